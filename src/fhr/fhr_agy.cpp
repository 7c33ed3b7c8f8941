// The Abendgymnasium calculation: Teil 1 is both courses of one raised-level subject and the
// second-semester course of another (three courses, weight 3), the best of every such
// arrangement of the raised subjects held in the pair; Teil 2 is Deutsch, Mathematik, a language
// and one social science or science, filled up to five courses (weight 2).

#include "fhr/fhr_intern.h"
#include "fhr/fhr_rechnung.h"

#include <algorithm>
#include <optional>
#include <tuple>

// What Teil 2 took: its plain points, its courses, its Unterkurs counter (each 0-point course and
// each area without a course counted once), and the sentences naming those.
struct FHRRechnung::AGyTeil2 {
    Integer punkte = 0, kurse = 0, unterkurse = 0;
    QString text;
    bool nullKurs = false;
};

void FHRRechnung::nimmAGyTeil1(Integer zeileA, Integer zeileB)
{
    noten(zeileA, 1) = fhr::Vergeben;
    noten(zeileA, 2) = fhr::Vergeben;
    bereich(zeileA);
    markiere(zeileA, 1, Marke::Rose);
    markiere(zeileA, 2, Marke::Rose);
    if (zeileB >= 0) {
        noten(zeileB, 2) = fhr::Vergeben; // its first semester stays available to Teil 2
        bereich(zeileB);
        markiere(zeileB, 2, Marke::Rose);
    }
}

void FHRRechnung::FHRAGyTeil1(Integer& punkte, Integer& unterkurse, Integer& kurse)
{
    kurse = 0;
    punkte = 0;
    // Every raised subject held in the pair, at any points: its courses below 5 count as such.
    std::vector<AGyEintrag> liste;
    for (Integer r = 0; r < fhr::zeilen(); ++r) {
        if (!erhoehtBelegt(r))
            continue;
        const Integer p1 = noten(r, 1), p2 = noten(r, 2);
        liste.push_back({r, p1 + p2, p2, (p1 < 5 ? 1 : 0) + (p2 < 5 ? 1 : 0)});
    }
    if (liste.empty()) {
        meldung(QStringLiteral("Es fehlen brauchbare Noten auf erhöhtem Niveau."));
        return;
    }
    if (FHRAGyTest(liste, punkte, unterkurse, kurse))
        return;
    // No other subject has a second semester with a grade to give: the subject with the highest
    // total (the first among equals) stands with both semesters, and Teil 1 is short of a course.
    const AGyEintrag& wahl = *std::max_element(
        liste.begin(), liste.end(), [](const AGyEintrag& a, const AGyEintrag& b) { return a.summe < b.summe; });
    nimmAGyTeil1(wahl.zeile, -1);
    punkte = wahl.summe;
    unterkurse = wahl.unterkurs;
    kurse = 2;
}

bool FHRRechnung::FHRAGyTest(const std::vector<AGyEintrag>& liste, Integer& punkte, Integer& unterkurse, Integer& kurse)
{
    // Each arrangement is judged by the figures of the whole calculation on it: one that passes
    // before one that reaches both minimums, before any other; then the highest total, then the
    // higher Teil 1, so that the order of the rows decides nothing but the marks of equal
    // arrangements (the first stands). Fewer Unterkurse decide between equal sums, so that the
    // reasons do not depend on the order either.
    const fhr::Regeln regel = fhr::regeln();
    using Rang = std::tuple<int, Integer, Integer, Integer>;
    std::optional<Rang> bester;
    const AGyEintrag* besteA = nullptr;
    const AGyEintrag* besteB = nullptr;
    for (const AGyEintrag& a : liste) {
        for (const AGyEintrag& b : liste) {
            if (&a == &b || !mitNote(b.zeile, 2, noten))
                continue;
            FHRTabelle kopie = noten;
            bool null = false;
            const fhr::Stand s = FHRAGyTestBerechne(a, b, kopie, null);
            const bool besteht = !null && fhr::verletzteRegeln(s).empty();
            const bool erreicht = s.punkte1 >= regel.mindestTeil1 && s.punkte2 >= regel.mindestTeil2;
            const Rang rang{besteht    ? 2
                            : erreicht ? 1
                                       : 0,
                            s.punkte1 + s.punkte2, s.punkte1, -(s.unterkurse1 + s.unterkurse2)};
            if (!bester || rang > *bester) {
                bester = rang;
                besteA = &a;
                besteB = &b;
            }
        }
    }
    if (!bester)
        return false;
    nimmAGyTeil1(besteA->zeile, besteB->zeile);
    punkte = besteA->summe + besteB->zweites;
    unterkurse = besteA->unterkurs + (besteB->zweites < 5 ? 1 : 0);
    kurse = 3;
    return true;
}

fhr::Stand FHRRechnung::FHRAGyTestBerechne(const AGyEintrag& a, const AGyEintrag& b, FHRTabelle& kopie, bool& null)
{
    kopie(a.zeile, 1) = fhr::Vergeben;
    kopie(a.zeile, 2) = fhr::Vergeben;
    kopie(b.zeile, 2) = fhr::Vergeben;
    Bereiche bereiche;
    bereichAGy1(a.zeile, bereiche.deu, bereiche.spr, bereiche.gw, bereiche.mat, bereiche.nw);
    bereichAGy1(b.zeile, bereiche.deu, bereiche.spr, bereiche.gw, bereiche.mat, bereiche.nw);
    const AGyTeil2 teil2 = FHRAGyTeil2(kopie, false, bereiche);
    null = teil2.nullKurs;

    const FHRGewichte gewicht = fhrGewichte();
    const Integer unter1 = a.unterkurs + (b.zweites < 5 ? 1 : 0);
    return {
        3, teil2.kurse, unter1, teil2.unterkurse, gewicht.teil1 * (a.summe + b.zweites), gewicht.teil2 * teil2.punkte};
}

// A Teil 2 course without points (an empty field reads 0) is named by its step and fails the
// calculation; it counts once among the courses below 5 points.
FHRRechnung::AGyTeil2 FHRRechnung::FHRAGyTeil2(FHRTabelle& tabelle, bool markieren, const Bereiche& bereiche)
{
    AGyTeil2 t;
    Integer vorher = 0;
    auto nullRegel = [&](const char* meldungstext) {
        t.nullKurs = fhr::nullRegel(vorher, t.unterkurse, t.text, meldungstext) || t.nullKurs;
    };
    if (!bereiche.deu) {
        vorher = t.unterkurse;
        Check(0, t.punkte, t.kurse, markieren, t.unterkurse, tabelle);
        nullRegel("Fehlende Note oder 0-Punkte-Kurs in Deutsch. ");
    }
    if (!bereiche.mat) {
        vorher = t.unterkurse;
        Check(globalsModule.GSW, t.punkte, t.kurse, markieren, t.unterkurse, tabelle);
        nullRegel("Fehlende Note oder 0-Punkte-Kurs in Mathematik. ");
    }
    if (!bereiche.spr) {
        vorher = t.unterkurse;
        Integer zeile = 0;
        FHRCheckSpr(t.punkte, t.kurse, markieren, t.unterkurse, zeile, tabelle);
        if (zeile >= 0)
            fhr::raeumeZeile(tabelle, zeile);
        nullRegel("Fehlende Note oder 0-Punkte-Kurs in einer Sprache. ");
    }
    if (!bereiche.gw && !bereiche.nw) {
        vorher = t.unterkurse;
        FHRCheckGwNw(t.punkte, t.kurse, markieren, t.unterkurse, tabelle);
        nullRegel("Fehlende Note oder 0-Punkte-Kurs in einem gesellschaftsw. Fach oder einer "
                  "Naturwissenschaft. ");
    }
    if (t.kurse < fhr::kurseTeil2(fhr::regeln())) {
        vorher = t.unterkurse;
        FHRCheck11Alle(t.punkte, t.kurse, markieren, t.unterkurse, tabelle);
        nullRegel("Fehlende Note oder 0-Punkte-Kurs. ");
    }
    return t;
}

void FHRRechnung::FHRBerAGy()
{
    datenlesen();
    const FHRGewichte gewicht = fhrGewichte();
    Integer punkte1 = 0, unterkurse1 = 0, kurse1 = 0;
    FHRAGyTeil1(punkte1, unterkurse1, kurse1);
    punkte1 *= gewicht.teil1;

    AGyTeil2 teil2 = FHRAGyTeil2(noten, true, {flDeu, flSpr, flGw, flMat, flNw});
    const Integer punkte2 = teil2.punkte * gewicht.teil2;
    const Integer gesamt = punkte1 + punkte2;

    Kurse1 = text::str(punkte1);
    Kurse2 = text::str(punkte2);
    FHRSum = text::str(gesamt);
    const QString verletzt =
        fhr::verletzteRegelnSaetze({kurse1, teil2.kurse, unterkurse1, teil2.unterkurse, punkte1, punkte2});
    if (!teil2.nullKurs && verletzt.isEmpty()) {
        FHRErg = FHRBerSchnitt(gesamt);
        return;
    }
    // Beside the 0-point courses named above, every rule that fails.
    QString& text = teil2.text;
    text += verletzt;
    text += fhr::Schluss;
    FHRErg = QStringLiteral("---");
    meldung(text);
}
