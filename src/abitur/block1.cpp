/*
 * Calculates Block 1 in two ways that hand back the same kind of output. Block1 reads the entries
 * into a student, lets besteAuswahl choose the courses and translates its choice and verdict into
 * marks, labels, lamp and messages. BevelButton1_Action keeps the marks already set, counts them
 * with gezaehlteKurse and forms the points through zahlenVon and RundeE, without a verdict. Both
 * work on the entries passed in and show nothing themselves; the school form for the own
 * selection's minimum comes from globalsModule.
 */
#include "abitur/block1.h"

#include "abitur/block1_auswahl.h"
#include "abitur/durchschnitt.h"
#include "model/globals.h"
#include "model/kurswertung.h"

namespace {

// The courses a set of marks counts: every marked field with a grade (kursWertung), the rose
// ones twice; the special learning achievement is not among them.
struct GezaehlteKurse {
    Integer kurse = 0;
    Integer doppelt = 0;
    Integer punkte = 0; // the doubled twice
};

// A grey field with 10 points and a rose one with 12 give kurse 2, doppelt 1 and punkte 10 + 24 =
// 34. The mark is only a request: kursWertung decides from the grade text whether the field
// counts, so a marked field may add nothing.
GezaehlteKurse gezaehlteKurse(const AbiturEingabe& ein, const MarkenRaster& marken)
{
    GezaehlteKurse z;
    for (Integer r = 0; r < AbiturZeilen; ++r)
        for (Integer k = 1; k <= 4; ++k) {
            const Markierung marke = marken(r, k);
            const Integer wertung = kursWertung(ein.N(r, k), marke == Markierung::Rose   ? WertungDoppelt
                                                             : marke == Markierung::Grau ? WertungEinfach
                                                                                         : WertungKeine);
            const Integer punkte = text::intVal(ein.N(r, k));
            if (wertung == WertungDoppelt) {
                ++z.kurse;
                ++z.doppelt;
                z.punkte += 2 * punkte;
            } else if (wertung == WertungEinfach) {
                ++z.kurse;
                z.punkte += punkte;
            }
        }
    return z;
}

// Block 1's figures of the counted courses, with the special learning achievement's points once
// when it counts in Block 1.
Block1Zahlen zahlenVon(const AbiturEingabe& ein, const GezaehlteKurse& z)
{
    if (!ein.BLLBl1)
        return {z.kurse, z.punkte, block1::teiler(z.kurse, z.doppelt)};
    // The achievement enters the divisor as one more course that is not doubled, while the
    // returned kurse stays without it. Its points are added before the conversion to a whole
    // number, so the sum is converted once.
    return {z.kurse, text::toInteger(static_cast<double>(z.punkte) + text::val(ein.BLLPunkte)),
            block1::teiler(z.kurse + 1, z.doppelt)};
}

} // namespace

Block1Ergebnis Block1(const AbiturEingabe& ein)
{
    Block1Ergebnis erg;
    // A reference into erg: whatever is written to aus is already part of the returned result.
    AbiturAusgabe& aus = erg.fenster;
    Auswahlloesch(aus);

    bool eASport = false;
    const block1::Schueler schueler = block1::lies(ein, eASport);
    aus.eASport = eASport;
    const block1::Ergebnis gewaehlt = block1::besteAuswahl(schueler);
    const block1::Urteil& u = gewaehlt.urteil;

    // Without the achievement the label is only hidden; its text stays empty here and so is left
    // as it was.
    if (ein.BLLBl1) {
        aus.inclBL = QStringLiteral("incl.BL: ") + ein.BLLPunkte;
        aus.inclBLSichtbar = true;
    } else {
        aus.inclBLSichtbar = false;
    }
    // All missing requirements go into one message, one per line under the heading; abiturBefund
    // splits it at these line breaks again.
    if (!u.fehlt.empty()) {
        QString meldung = QStringLiteral("Fehler:");
        for (const QString& satz : u.fehlt)
            meldung += QLatin1Char('\n') + satz;
        aus.Meldungen.push_back(meldung);
    }

    // Every field starts white, so marks from an earlier selection do not survive in the new grid.
    MarkenRaster marken;
    marken.fill(Markierung::Weiss);
    for (Integer r = 0; r < AbiturZeilen; ++r)
        for (Integer k = 1; k <= 4; ++k) {
            // The doubled set is asked first, so a course that stands in both sets becomes rose
            // and not grey.
            if (gewaehlt.auswahl.doppelt(r, k))
                marken(r, k) = Markierung::Rose;
            else if (gewaehlt.auswahl.kurse(r, k))
                marken(r, k) = Markierung::Grau;
        }
    aus.Auswahl = marken;

    // Only the shown points are held at 0 or above; erg.E below keeps the judge's figure, which
    // may be negative.
    aus.punkte = std::max<Integer>(u.E, 0);
    aus.Block1Text = QStringLiteral("Block 1 (") + text::str(u.kurse) + QStringLiteral(" Kurse)");
    // u.kurse includes the achievement, and the formula's count must not: 33 courses with it stand
    // as 33 in the label and as 32 here.
    aus.formel = Block1Zahlen{u.kurse - (ein.BLLBl1 ? 1 : 0), u.P, u.S};
    aus.lampe = u.bestanden ? LampeGruen : LampeRot;
    aus.nichtBestanden = !u.bestanden;
    // Where the figures fail, the judge says why, after what the selection found missing.
    if (!u.bestanden && !u.grund.isEmpty())
        aus.Meldungen.push_back(u.grund);

    erg.E = u.E;
    erg.Kurse = u.kurse;
    erg.S = u.S;
    erg.P = u.P;
    erg.Z = u.Z;
    erg.courseSelected = gewaehlt.auswahl.kurse;
    erg.courseFixed = gewaehlt.auswahl.doppelt;
    return erg;
}

// Any school form other than the two named, an empty one included, needs 32 courses.
Integer eigeneAuswahlMinimum(const QString& schulform)
{
    return text::same(schulform, QStringLiteral("AGy"))   ? 20
           : text::same(schulform, QStringLiteral("HaK")) ? 28
                                                          : 32;
}

// Judges only the number of courses, and sets neither new marks nor the lamp, so both stay as they
// are in the window.
AbiturAusgabe BevelButton1_Action(const AbiturEingabe& ein)
{
    AbiturAusgabe aus;
    const GezaehlteKurse gezaehlt = gezaehlteKurse(ein, ein.Auswahl);
    const Integer kurse = gezaehlt.kurse;

    const Integer minimum = eigeneAuswahlMinimum(globalsModule.Schulform);
    auto kursText = [](Integer n) { return QStringLiteral("Block 1 (") + text::str(n) + QStringLiteral(" Kurse)"); };

    // The achievement does not help to reach the minimum: with 32 required, 31 courses and the
    // achievement still lack one. A count equal to the minimum is enough.
    if (kurse < minimum) {
        aus.punkte = std::nullopt;
        aus.Block1Text = kursText(kurse);
        if (minimum - kurse == 1)
            aus.Meldungen.push_back(QStringLiteral("Es fehlt noch 1 Pflichtkurs (") + text::str(minimum) +
                                    QStringLiteral(" sind erforderlich)."));
        else
            aus.Meldungen.push_back(QStringLiteral("Es fehlen noch ") + text::str(minimum - kurse) +
                                    QStringLiteral(" Pflichtkurse (") + text::str(minimum) +
                                    QStringLiteral(" sind erforderlich)."));
        // Too few courses means no points, not a failed block. formel stays empty too, as it
        // belongs to points only.
        aus.nichtBestanden = false;
        return aus;
    }

    if (ein.BLLBl1)
        aus.inclBL = QStringLiteral("incl.BL: ") + ein.BLLPunkte;
    // The label counts the achievement as a course, as in Block1, while zahlen.kurse does not: 32
    // marked courses with it show as 33.
    aus.Block1Text = kursText(kurse + (ein.BLLBl1 ? 1 : 0));
    const Block1Zahlen zahlen = zahlenVon(ein, gezaehlt);
    aus.punkte = std::max<Integer>(RundeE(zahlen.P, zahlen.S), 0);
    aus.formel = zahlen;
    // The sum judges nothing: its points are no failed calculation's.
    aus.nichtBestanden = false;
    return aus;
}
