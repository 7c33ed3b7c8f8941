// The Hansa-Kolleg calculation: Teil 1 as at the Gymnasium, Teil 2 with one doubled course
// (the best single course left after Teil 1), Deutsch reduced to its better course when two
// foreign languages are on the raised level, filled up to ten courses. 0-point courses do not
// stop it: their messages are collected and shown with the other reasons at the end.

#include "fhr/fhr_intern.h"
#include "fhr/fhr_rechnung.h"

#include <algorithm>

void FHRRechnung::FHRHansaSucheBest(Integer& fach, Integer& spalte) const
{
    fach = -1;
    Integer beste = -2;
    for (Integer i = 1; i <= fhr::zeilen(); ++i) {
        for (Integer j = 1; j <= 2; ++j) {
            if (noten(i - 1, j) > beste) {
                beste = noten(i - 1, j);
                fach = i;
                spalte = j;
            }
        }
    }
}

void FHRRechnung::FHRHansaSpr(Integer& punkte, Integer& kurse, Integer& unterkurse, Integer& fach, Integer spalte)
{
    Integer sprachen = 0;
    for (Integer r = 1; r <= globalsModule.NFS - 1 && r < fhr::zeilen(); ++r) {
        if (noten(r, 0) == 1)
            ++sprachen;
    }
    if (sprachen < 2)
        return;

    const Integer gewaehlt = noten(0, 2) < noten(0, 1) ? 1 : 2;
    const Integer v = noten(0, gewaehlt);
    if (fach == 1 && spalte == gewaehlt) {
        punkte += v; // the doubled course: its points once more
        fach = 0;
    }
    // The single Deutsch course is a Teil 2 course like any other: it counts as an Unterkurs
    // and as a 0-point course.
    nimmKurs(v, punkte, unterkurse);
    noten(0, gewaehlt) = 0;
    markiere(0, gewaehlt, Marke::Grau);
    kurse += 1;
    flDeu = true;
}

void FHRRechnung::FHRBerHansa()
{
    datenlesen();
    const FHRGewichte gewicht = fhrGewichte();
    Integer punkte1 = 0, unterkurse1 = 0, anzahl = 0;
    FHRCheckNiveauGym(punkte1, unterkurse1, anzahl, true);
    punkte1 *= gewicht.teil1;
    Kurse1 = text::str(punkte1);

    Integer punkte2 = 0, kurse = 0, unterkurse2 = 0;
    QString text;

    // The doubled course: subject number (1-based), column, points; the subject number
    // becomes 0 once a step has counted it twice.
    Integer doppelFach = -1, doppelSpalte = 1;
    FHRHansaSucheBest(doppelFach, doppelSpalte);
    const Integer doppelZeile = doppelFach - 1;
    const Integer d = doppelFach >= 1 ? noten(doppelZeile, doppelSpalte) : 0;

    // A step that took a 0-point course names it and fails the calculation; the course counts
    // once among the courses below 5 points.
    bool nullKurs = false;
    auto nullRegel = [&](Integer vorher, const char* meldungstext) {
        nullKurs = fhr::nullRegel(vorher, unterkurse2, text, meldungstext) || nullKurs;
    };
    auto doppelIn = [&](Integer zeile) {
        if (zeile >= 0 && doppelFach >= 1 && doppelFach == zeile + 1) {
            punkte2 += d;
            doppelFach = 0;
        }
    };
    auto leere = [&](Integer zeile) {
        if (zeile >= 0) {
            noten(zeile, 1) = 0;
            noten(zeile, 2) = 0;
        }
    };

    const Integer gsw = globalsModule.GSW;
    Integer zeile = 0;
    Integer vorher = 0;
    if (!flMat) {
        vorher = unterkurse2;
        const bool genommen = fhr::gueltigeZeile(gsw) && noten(gsw, 2) >= 0;
        Check(gsw, punkte2, kurse, true, unterkurse2, noten);
        nullRegel(vorher, "Fehlende Note oder 0-Punkte-Kurs in Mathematik. ");
        if (genommen)
            doppelIn(gsw);
    }
    if (!flNw) {
        vorher = unterkurse2;
        FHRCheckNw(punkte2, kurse, true, unterkurse2, zeile, noten);
        nullRegel(vorher, "Fehlende Note oder 0-Punkte-Kurs in einer Naturwissenschaft. ");
        doppelIn(zeile);
        leere(zeile);
    }
    if (!flGw) {
        vorher = unterkurse2;
        FHRCheckGw(punkte2, kurse, true, unterkurse2, zeile, noten);
        nullRegel(vorher, "Fehlende Note oder 0-Punkte-Kurs in einem gesellschaftsw. Fach. ");
        doppelIn(zeile);
        leere(zeile);
    }
    if (!flDeu) {
        vorher = unterkurse2;
        FHRHansaSpr(punkte2, kurse, unterkurse2, doppelFach, doppelSpalte);
        nullRegel(vorher, "Fehlende Note oder 0-Punkte-Kurs in Deutsch. ");
    }
    if (!flDeu) {
        vorher = unterkurse2;
        const bool genommen = fhr::gueltigeZeile(0) && noten(0, 2) >= 0;
        Check(0, punkte2, kurse, true, unterkurse2, noten);
        nullRegel(vorher, "Fehlende Note oder 0-Punkte-Kurs in Deutsch. ");
        if (genommen)
            doppelIn(0);
    }
    if (!flSpr) {
        vorher = unterkurse2;
        FHRCheckSpr(punkte2, kurse, true, unterkurse2, zeile, noten);
        nullRegel(vorher, "Fehlende Note oder 0-Punkte-Kurs in einer Sprache. ");
        doppelIn(zeile);
        leere(zeile);
    }

    if (doppelZeile >= 0) {
        markiere(doppelZeile, doppelSpalte, Marke::Rose);
        if (doppelFach >= 1) { // no obligatory step took it: it counts twice now, as one course
            vorher = unterkurse2;
            nimmKurs(d, punkte2, unterkurse2);
            punkte2 += d;
            nullRegel(vorher, "Fehlende Note oder 0-Punkte-Kurs. ");
            noten(doppelZeile, doppelSpalte) = 0;
            kurse += 1;
        }
    }

    if (kurse < 10) {
        vorher = unterkurse2;
        FHRCheck11Alle(punkte2, kurse, true, unterkurse2, noten);
        nullRegel(vorher, "Fehlende Note oder 0-Punkte-Kurs. ");
    }

    // The doubled course is in twice already: the weight is Teil 2's.
    punkte2 *= gewicht.teil2;
    const Integer gesamt = punkte1 + punkte2;
    Kurse2 = text::str(punkte2);
    FHRSum = text::str(gesamt);

    const fhr::Regeln regel = fhr::regeln();
    // Teil 1 takes both courses of each of at most two raised subjects.
    const bool teil1Voll = 2 * std::min<Integer>(anzahl, 2) >= regel.kurseTeil1;
    const bool bestanden = !nullKurs && teil1Voll && unterkurse1 <= regel.hoechstUnter5Teil1 &&
                           punkte1 >= fhr::MindestTeil1 && punkte2 >= fhr::MindestTeil2 &&
                           unterkurse2 <= regel.hoechstUnter5Teil2;
    if (bestanden) {
        FHRErg = FHRBerSchnitt(gesamt);
        return;
    }
    // Beside the 0-point courses named above, the first rule that fails.
    if (!teil1Voll)
        text += fhr::zuWenigKurseTeil1(regel);
    else if (unterkurse1 > regel.hoechstUnter5Teil1)
        text += fhr::zuVieleUnterkurseTeil1(regel);
    else if (punkte1 < fhr::MindestTeil1)
        text += QStringLiteral("Punktsumme in Teil 1 nicht erreicht. ");
    else if (punkte2 < fhr::MindestTeil2)
        text += QStringLiteral("Punktsumme in Teil 2 nicht erreicht. ");
    else if (unterkurse2 > regel.hoechstUnter5Teil2)
        text += fhr::zuVieleUnterkurseTeil2(regel);
    text += fhr::Schluss;
    FHRErg = QStringLiteral("---");
    meldung(text);
}
