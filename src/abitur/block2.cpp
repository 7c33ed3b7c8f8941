#include "abitur/block2.h"

#include "model/globals.h"

#include <algorithm>

namespace {

// Round of a real quotient of two whole numbers, halves away from zero.
Integer rundeQuotient(Integer zaehler, Integer nenner)
{
    return text::round(static_cast<double>(zaehler) / static_cast<double>(nenner));
}

// The caps of a sport examination with a theory or oral part: nothing from one side at all
// leaves at most 3 points, a weak side at most 6.
Integer sportKappe(Integer x, Integer praktSumme, Integer anderer)
{
    if (praktSumme == 0 || anderer == 0)
        return std::min<Integer>(3, x);
    if (praktSumme < 8 || anderer < 4)
        return std::min<Integer>(6, x);
    return x;
}

// Level code of the first subject row whose code is the examination's.
bool aufErhoehtemNiveau(const QString& code)
{
    const GlobalsModule& g = globalsModule;
    const Integer zeilen = std::min<Integer>(g.fachanzahl, g.daten.upperRow());
    for (Integer k = 1; k <= zeilen; ++k) {
        if (text::same(g.Faechernam[k], code))
            return g.daten(k, 11) == 1;
    }
    return false;
}

const QString kFehlenPraktische = QStringLiteral("Es fehlen praktische Noten in Sport.");
const QString kFehltPraktische = QStringLiteral("Es fehlt eine praktische Note in Sport.");

} // namespace

Block2Ergebnis BerechnePruefSch(const AbiturEingabe& ein, bool eASport)
{
    GlobalsModule& g = globalsModule;
    Block2Ergebnis aus;
    const Integer w = ein.BLLBl2 ? 4 : 5;
    aus.gewicht = w;

    // An examination is a sport examination when either of its practical fields is shown: a
    // record loaded from a grade file may show only the second one.
    auto istSport = [&](Integer j) { return ein.prkt1Sichtbar[j - 1] || ein.prkt2Sichtbar[j - 1]; };

    // Written examinations 1 to 3.
    for (Integer j = 1; j <= 3; ++j) {
        const Integer s = g.PFs[j];
        if (s < 0)
            continue;
        const Integer m = g.PFm[j];
        Integer r = 0;
        if (!istSport(j)) {
            r = m >= 0 ? rundeQuotient((2 * s + m) * w, 3) : w * s;
        } else {
            const Integer p1 = g.PFprkt1[j];
            const Integer p2 = g.PFprkt2[j];
            if (p1 < 0 || p2 < 0) {
                aus.Meldungen.push_back(kFehlenPraktische);
                r = 0;
            } else {
                const Integer t = m >= 0 ? rundeQuotient(2 * s + m, 3) : s;
                const Integer p = rundeQuotient(p1 + p2, 2);
                const Integer x = sportKappe(rundeQuotient(p + t, 2), p1 + p2, t);
                r = w * x;
            }
        }
        aus.r[j] = r;
        aus.summe += r;
        if (r < 5 * w)
            ++aus.defizite;
        else if (aufErhoehtemNiveau(g.PF[j]))
            aus.eABestanden = true;
    }

    // Oral examination 4.
    const Integer m = g.PFm[4];
    if (m >= 0) {
        Integer r = 0;
        if (!istSport(4)) {
            r = w * m;
        } else if (g.PFprkt1[4] < 0 && g.PFprkt2[4] < 0) {
            // Nothing to fill from: the examination fails like a written one without practical parts.
            aus.Meldungen.push_back(kFehlenPraktische);
            r = 0;
        } else {
            if (g.PFprkt1[4] < 0 || g.PFprkt2[4] < 0) {
                if (g.PFprkt2[4] < 0)
                    g.PFprkt2[4] = g.PFprkt1[4];
                else
                    g.PFprkt1[4] = g.PFprkt2[4];
                if (eASport)
                    aus.Meldungen.push_back(kFehltPraktische);
            }
            const Integer p1 = g.PFprkt1[4];
            const Integer p2 = g.PFprkt2[4];
            const Integer p = rundeQuotient(p1 + p2, 2);
            Integer x = 0;
            if (!eASport)
                x = rundeQuotient(35 * m + 65 * p, 100);
            else
                x = sportKappe(rundeQuotient(p + m, 2), p1 + p2, m);
            r = w * x;
        }
        aus.r[4] = r;
        if (r < 5 * w)
            ++aus.defizite;
        aus.summe += r;
    }

    // The special learning achievement counts four times in Block 2.
    if (ein.BLLBl2 && g.BL > 0) {
        aus.summe += 4 * g.BL;
        aus.lernleistung = 4 * g.BL;
    }

    aus.bestanden = aus.summe > 99 && aus.defizite < 3 && aus.eABestanden;
    return aus;
}
