// The Abendgymnasium calculation: Teil 1 is both courses of one raised-level subject and the
// second-semester course of another (three courses, weight 3), chosen directly from one or two
// usable subjects or by trying six arrangements of the first three; Teil 2 is Deutsch,
// Mathematik, a language and one social science or science, filled up to five courses
// (weight 2).

#include "fhr/fhr_intern.h"
#include "fhr/fhr_rechnung.h"

namespace {

// Both-semester entry and single-course entry (1-based list entries) of the six variants.
constexpr Integer Varianten[7][2] = {{0, 0}, {1, 2}, {1, 3}, {2, 1}, {2, 3}, {3, 1}, {3, 2}};

} // namespace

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
    std::vector<AGyEintrag> liste;
    for (Integer r = 0; r < fhr::zeilen(); ++r) {
        const Integer p1 = noten(r, 1), p2 = noten(r, 2);
        if (noten(r, 0) == 1 && (p1 >= 5 || p2 >= 5))
            liste.push_back({r, p1 + p2, p2, (p1 < 5 || p2 < 5) ? 1 : 0});
    }
    if (liste.empty()) {
        punkte = 0;
        meldung(QStringLiteral("Es fehlen brauchbare Noten auf erhöhtem Niveau."));
        return;
    }
    if (liste.size() >= 3) {
        // The variant search judges the arrangements by their sums alone and leaves the
        // Unterkurs count as it was passed in. Where none of the first three subjects has a
        // second-semester grade to give, there is no arrangement: the direct choice among them
        // takes both semesters of one and no single course.
        if (FHRAGyTest(liste, punkte, kurse))
            return;
        liste.resize(3);
    }

    // Which subject gives both semesters: the arrangement with more points, the earlier
    // subject on equality.
    std::size_t wahl = 0;
    for (std::size_t k = 1; k < liste.size(); ++k) {
        if (liste[k].summe + liste[wahl].zweites > liste[wahl].summe + liste[k].zweites)
            wahl = k;
    }
    const AGyEintrag* einzel = nullptr;
    for (std::size_t k = 0; k < liste.size(); ++k) {
        if (k != wahl && liste[k].zweites > 0 && (!einzel || liste[k].zweites > einzel->zweites))
            einzel = &liste[k];
    }
    nimmAGyTeil1(liste[wahl].zeile, einzel ? einzel->zeile : -1);
    punkte = liste[wahl].summe + (einzel ? einzel->zweites : 0);
    kurse = einzel ? 3 : 2;
    // A usable subject has at most one course below 5 points, so with the single course the
    // count stays at 2 or below.
    unterkurse = liste[wahl].unterkurs + ((einzel && einzel->zweites < 5) ? 1 : 0);
}

bool FHRRechnung::FHRAGyTest(const std::vector<AGyEintrag>& liste, Integer& punkte, Integer& kurse)
{
    AGyVarianten ergebnis;
    ergebnis.fill(0);
    const fhr::Regeln regel = fhr::regeln();
    // The arrangement with the highest total among those that reach both minimums; where none
    // does, the one with the highest total of all (the first among equals), so that the window
    // shows an arrangement's Teil 1 and sums and the reasons name the minimum it misses.
    // An arrangement whose single course has no grade counts no course held: it is not tried.
    Integer beste = 0, hoechste = 0;
    for (Integer v = 1; v <= 6; ++v) {
        const Integer einzel = liste.at(static_cast<std::size_t>(Varianten[v][1] - 1)).zeile;
        if (!mitNote(einzel, 2, noten))
            continue;
        FHRTabelle kopie = noten;
        FHRAGyTestBerechne(Varianten[v][0], Varianten[v][1], v, ergebnis, liste, kopie);
        if (ergebnis(v, 0) > ergebnis(beste, 0) && ergebnis(v, 4) >= regel.mindestTeil1 &&
            ergebnis(v, 5) >= regel.mindestTeil2)
            beste = v;
        if (hoechste == 0 || ergebnis(v, 0) > ergebnis(hoechste, 0))
            hoechste = v;
    }
    if (beste == 0)
        beste = hoechste;
    if (beste == 0)
        return false;
    nimmAGyTeil1(ergebnis(beste, 1), ergebnis(beste, 2));
    punkte = ergebnis(beste, 3);
    kurse = 3;
    return true;
}

void FHRRechnung::FHRAGyTestBerechne(Integer a, Integer b, Integer variante, AGyVarianten& ergebnis,
                                     const std::vector<AGyEintrag>& liste, FHRTabelle& kopie)
{
    const AGyEintrag& ea = liste.at(static_cast<std::size_t>(a - 1));
    const AGyEintrag& eb = liste.at(static_cast<std::size_t>(b - 1));
    const Integer teil1 = ea.summe + eb.zweites;
    kopie(ea.zeile, 1) = fhr::Vergeben;
    kopie(ea.zeile, 2) = fhr::Vergeben;
    kopie(eb.zeile, 2) = fhr::Vergeben;

    bool deu = false, spr = false, gw = false, mat = false, nw = false;
    bereichAGy1(ea.zeile, deu, spr, gw, mat, nw);
    bereichAGy1(eb.zeile, deu, spr, gw, mat, nw);

    Integer punkte = 0, kurse = 0, unterkurse = 0;
    if (!deu)
        Check(0, punkte, kurse, false, unterkurse, kopie);
    if (!mat)
        Check(globalsModule.GSW, punkte, kurse, false, unterkurse, kopie);
    if (!spr) {
        Integer zeile = 0;
        FHRCheckSpr(punkte, kurse, false, unterkurse, zeile, kopie);
        if (zeile >= 0)
            fhr::raeumeZeile(kopie, zeile);
    }
    if (!gw && !nw)
        FHRCheckGwNw(punkte, kurse, false, unterkurse, kopie);
    if (kurse < fhr::kurseTeil2(fhr::regeln()))
        FHRCheck11Alle(punkte, kurse, false, unterkurse, kopie);

    const FHRGewichte gewicht = fhrGewichte();
    ergebnis(variante, 0) = gewicht.teil1 * teil1 + gewicht.teil2 * punkte;
    ergebnis(variante, 1) = ea.zeile;
    ergebnis(variante, 2) = eb.zeile;
    ergebnis(variante, 3) = teil1;
    ergebnis(variante, 4) = gewicht.teil1 * teil1;
    ergebnis(variante, 5) = gewicht.teil2 * punkte;
}

void FHRRechnung::FHRBerAGy()
{
    datenlesen();
    const FHRGewichte gewicht = fhrGewichte();
    Integer punkte1 = 0, unterkurse1 = 0, kurse1 = 0;
    FHRAGyTeil1(punkte1, unterkurse1, kurse1);
    punkte1 *= gewicht.teil1;

    // A Teil 2 course without points (an empty field reads 0) is named by its step and fails the
    // calculation; it counts once among the courses below 5 points.
    Integer punkte2 = 0, kurse = 0, unterkurse2 = 0;
    QString text;
    bool nullKurs = false;
    auto nullRegel = [&](Integer vorher, const char* meldungstext) {
        nullKurs = fhr::nullRegel(vorher, unterkurse2, text, meldungstext) || nullKurs;
    };
    Integer vorher = 0;
    if (!flDeu) {
        vorher = unterkurse2;
        Check(0, punkte2, kurse, true, unterkurse2, noten);
        nullRegel(vorher, "Fehlende Note oder 0-Punkte-Kurs in Deutsch. ");
    }
    if (!flMat) {
        vorher = unterkurse2;
        Check(globalsModule.GSW, punkte2, kurse, true, unterkurse2, noten);
        nullRegel(vorher, "Fehlende Note oder 0-Punkte-Kurs in Mathematik. ");
    }
    if (!flSpr) {
        vorher = unterkurse2;
        Integer zeile = 0;
        FHRCheckSpr(punkte2, kurse, true, unterkurse2, zeile, noten);
        if (zeile >= 0)
            fhr::raeumeZeile(noten, zeile);
        nullRegel(vorher, "Fehlende Note oder 0-Punkte-Kurs in einer Sprache. ");
    }
    if (!flGw && !flNw) {
        vorher = unterkurse2;
        FHRCheckGwNw(punkte2, kurse, true, unterkurse2, noten);
        nullRegel(vorher, "Fehlende Note oder 0-Punkte-Kurs in einem gesellschaftsw. Fach oder einer "
                          "Naturwissenschaft. ");
    }
    if (kurse < fhr::kurseTeil2(fhr::regeln())) {
        vorher = unterkurse2;
        FHRCheck11Alle(punkte2, kurse, true, unterkurse2, noten);
        nullRegel(vorher, "Fehlende Note oder 0-Punkte-Kurs. ");
    }
    punkte2 *= gewicht.teil2;
    const Integer gesamt = punkte1 + punkte2;

    Kurse1 = text::str(punkte1);
    Kurse2 = text::str(punkte2);
    FHRSum = text::str(gesamt);
    const QString verletzt = fhr::verletzteRegelnSaetze({kurse1, kurse, unterkurse1, unterkurse2, punkte1, punkte2});
    if (!nullKurs && verletzt.isEmpty()) {
        FHRErg = FHRBerSchnitt(gesamt);
        return;
    }
    // Beside the 0-point courses named above, every rule that fails.
    text += verletzt;
    text += fhr::Schluss;
    FHRErg = QStringLiteral("---");
    meldung(text);
}
