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
    Integer beste = fhr::Vergeben; // a taken cell is no course, nor is a field without a grade
    for (Integer i = 1; i <= fhr::zeilen(); ++i) {
        for (Integer j = 1; j <= 2; ++j) {
            if (noten(i - 1, j) > beste && mitNote(i - 1, j, noten)) {
                beste = noten(i - 1, j);
                fach = i;
                spalte = j;
            }
        }
    }
}

void FHRRechnung::FHRHansaSpr(Integer& punkte, Integer& kurse, Integer& unterkurse, Integer& fach, Integer spalte)
{
    // A raised language without a grade in the pair is no language taken.
    Integer sprachen = 0;
    for (Integer r = 1; r <= globalsModule.NFS - 1 && r < fhr::zeilen(); ++r) {
        if (erhoehtBelegt(r))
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
    noten(0, gewaehlt) = fhr::Vergeben;
    markiere(0, gewaehlt, Marke::Grau);
    kurse += 1;
    flDeu = true;
}

// The running figures of the Hansa-Kolleg calculation, from Teil 1 to the result.
struct FHRRechnung::HansaStand {
    FHRGewichte gewicht;
    // Teil 1: points (weighted once it is taken), courses, courses below 5 points, raised subjects.
    Integer punkte1 = 0, kurse1 = 0, unterkurse1 = 0, anzahl = 0;
    // Teil 2: points, courses, courses below 5 points; the sentences naming its 0-point courses.
    Integer punkte2 = 0, kurse = 0, unterkurse2 = 0;
    QString text;
    bool nullKurs = false;
    // The doubled course: subject number (1-based), column, row, points; the subject number
    // becomes 0 once a step has counted it twice.
    Integer doppelFach = -1, doppelSpalte = 1, doppelZeile = -1, doppelPunkte = 0;

    // A step that took a 0-point course names it and fails the calculation; the course counts
    // once among the courses below 5 points.
    void nullRegel(Integer vorher, const char* meldungstext)
    {
        nullKurs = fhr::nullRegel(vorher, unterkurse2, text, meldungstext) || nullKurs;
    }
};

// The obligatory subjects of Teil 2 that Teil 1 has not taken, in their order: Mathematik, a
// science, a social science, Deutsch (under the language rule, else both courses), a language.
// A picked subject's row is cleared for the later steps.
void FHRRechnung::FHRHansaPflichtfaecher(HansaStand& s)
{
    auto leere = [&](Integer zeile) {
        if (zeile >= 0)
            fhr::raeumeZeile(noten, zeile);
    };

    // A step that took the doubled course, which so carries the step's grey mark: its points
    // once more.
    auto doppelt = [&] {
        const Kursfeld* k = kursfeld(s.doppelZeile, s.doppelSpalte);
        if (s.doppelFach >= 1 && k && k->Auswahl == Marke::Grau) {
            s.punkte2 += s.doppelPunkte;
            s.doppelFach = 0;
        }
    };

    const Integer gsw = globalsModule.GSW;
    Integer zeile = 0;
    Integer vorher = 0;
    if (!flMat) {
        vorher = s.unterkurse2;
        Check(gsw, s.punkte2, s.kurse, true, s.unterkurse2, noten);
        s.nullRegel(vorher, "Fehlende Note oder 0-Punkte-Kurs in Mathematik. ");
        doppelt();
    }
    if (!flNw) {
        vorher = s.unterkurse2;
        FHRCheckNw(s.punkte2, s.kurse, true, s.unterkurse2, zeile, noten);
        s.nullRegel(vorher, "Fehlende Note oder 0-Punkte-Kurs in einer Naturwissenschaft. ");
        doppelt();
        leere(zeile);
    }
    if (!flGw) {
        vorher = s.unterkurse2;
        FHRCheckGw(s.punkte2, s.kurse, true, s.unterkurse2, zeile, noten);
        s.nullRegel(vorher, "Fehlende Note oder 0-Punkte-Kurs in einem gesellschaftsw. Fach. ");
        doppelt();
        leere(zeile);
    }
    if (!flDeu) {
        vorher = s.unterkurse2;
        FHRHansaSpr(s.punkte2, s.kurse, s.unterkurse2, s.doppelFach, s.doppelSpalte);
        s.nullRegel(vorher, "Fehlende Note oder 0-Punkte-Kurs in Deutsch. ");
    }
    if (!flDeu) {
        vorher = s.unterkurse2;
        Check(0, s.punkte2, s.kurse, true, s.unterkurse2, noten);
        s.nullRegel(vorher, "Fehlende Note oder 0-Punkte-Kurs in Deutsch. ");
        doppelt();
    }
    if (!flSpr) {
        vorher = s.unterkurse2;
        FHRCheckSpr(s.punkte2, s.kurse, true, s.unterkurse2, zeile, noten);
        s.nullRegel(vorher, "Fehlende Note oder 0-Punkte-Kurs in einer Sprache. ");
        doppelt();
        leere(zeile);
    }
}

// The doubled course gets the rose mark; when no obligatory step took it, it counts twice now,
// as one course.
void FHRRechnung::FHRHansaDoppelkurs(HansaStand& s)
{
    if (s.doppelZeile < 0)
        return;
    markiere(s.doppelZeile, s.doppelSpalte, Marke::Rose);
    if (s.doppelFach >= 1) {
        const Integer vorher = s.unterkurse2;
        nimmKurs(s.doppelPunkte, s.punkte2, s.unterkurse2);
        s.punkte2 += s.doppelPunkte;
        s.nullRegel(vorher, "Fehlende Note oder 0-Punkte-Kurs. ");
        noten(s.doppelZeile, s.doppelSpalte) = fhr::Vergeben;
        s.kurse += 1;
    }
}

// Teil 2 at its weight, the total, and the result: the average grade, or "---" with the reasons.
void FHRRechnung::FHRHansaErgebnis(HansaStand& s)
{
    // The doubled course is in twice already: the weight is Teil 2's.
    s.punkte2 *= s.gewicht.teil2;
    const Integer gesamt = s.punkte1 + s.punkte2;
    Kurse2 = text::str(s.punkte2);
    FHRSum = text::str(gesamt);

    const QString verletzt =
        fhr::verletzteRegelnSaetze({s.kurse1, s.kurse, s.unterkurse1, s.unterkurse2, s.punkte1, s.punkte2});
    if (!s.nullKurs && verletzt.isEmpty()) {
        FHRErg = FHRBerSchnitt(gesamt);
        return;
    }
    // Beside the 0-point courses named above, every rule that fails.
    QString& text = s.text;
    text += verletzt;
    text += fhr::Schluss;
    FHRErg = QStringLiteral("---");
    meldung(text);
}

void FHRRechnung::FHRBerHansa()
{
    datenlesen();
    HansaStand s;
    s.gewicht = fhrGewichte();

    // Teil 1 as at the Gymnasium, at its weight.
    s.kurse1 = FHRCheckNiveauGym(s.punkte1, s.unterkurse1, s.anzahl, true);
    s.punkte1 *= s.gewicht.teil1;
    Kurse1 = text::str(s.punkte1);

    // The doubled course: the best single course left after Teil 1.
    FHRHansaSucheBest(s.doppelFach, s.doppelSpalte);
    s.doppelZeile = s.doppelFach - 1;
    s.doppelPunkte = s.doppelFach >= 1 ? noten(s.doppelZeile, s.doppelSpalte) : 0;

    FHRHansaPflichtfaecher(s);
    FHRHansaDoppelkurs(s);

    // Filled up with the best single courses left to ten courses.
    if (s.kurse < fhr::kurseTeil2(fhr::regeln())) {
        const Integer vorher = s.unterkurse2;
        FHRCheck11Alle(s.punkte2, s.kurse, true, s.unterkurse2, noten);
        s.nullRegel(vorher, "Fehlende Note oder 0-Punkte-Kurs. ");
    }

    FHRHansaErgebnis(s);
}
