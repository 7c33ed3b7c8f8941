#include "abitur/pruef_probe.h"

#include "abitur/block2.h"
#include "model/globals.h"
#include "model/pruefungsfaecher.h"

#include <cmath>

namespace {

// Quotient of whole numbers in double precision, rounded half away from zero.
Integer rund(Integer zaehler, Integer nenner)
{
    return text::round(static_cast<double>(zaehler) / static_cast<double>(nenner));
}

// The matrix row of an examination subject: the row of the first list entry with its code, or
// the row after the last subject (no grades, not raised) when no entry has it.
Integer zeileVon(const QString& code)
{
    const Integer n = faecherZeilen();
    if (!code.isEmpty())
        for (Integer j = 1; j <= n; ++j)
            if (text::same(globalsModule.Faechernam[j], code))
                return j - 1;
    return n;
}

// The weight of every examination: 5, or 4 with the special learning achievement in Block 2.
void gewichtFestlegen(PruefProbe& p, bool BLLBl2, const QString& BLLPunkte)
{
    if (BLLBl2) {
        p.Gewicht = 4;
        p.Mindestpunkte = 20;
        p.BLLPunkteBl2 = text::intVal(BLLPunkte);
    } else {
        p.Gewicht = 5;
        p.Mindestpunkte = 25;
    }
    p.Problemfall = false;
}

// The semester points of each written examination's subject, and every examination's level.
void semesterUndNiveau(PruefProbe& p, const NotenMatrix30& noten)
{
    // An examination without a subject of its own has no semester average and no level.
    for (Integer i = 1; i <= 3; ++i) {
        const Integer r = zeileVon(pruefungsfach(i));
        for (Integer k = 1; k <= 4; ++k)
            if (noten(r, k) > 0)
                p.Semestersumme[i] += noten(r, k);
        p.PruefNiveau[i] = noten(r, NotenSpalteEA);
    }
    p.PruefNiveau[4] = noten(zeileVon(pruefungsfach(4)), NotenSpalteEA);
}

// The points of the written examinations and of the oral one.
void pruefungspunkte(PruefProbe& p, bool eASport, const std::array<bool, 5>& praktisch)
{
    const GlobalsModule& g = globalsModule;
    // Written examinations; a sport examination on the raised level combines the written points
    // with the mean of its practical parts.
    for (Integer i = 1; i <= 3; ++i) {
        if (g.PFs[i] < 0)
            continue;
        if (praktisch[std::size_t(i)] && g.PFprkt1[i] >= 0 && g.PFprkt2[i] >= 0 && eASport)
            p.SchriftPunkte[i] = rund(g.PFs[i] + rund(g.PFprkt1[i] + g.PFprkt2[i], 2), 2);
        else
            p.SchriftPunkte[i] = g.PFs[i];
        p.MuendPunkte[i] = g.PFm[i];
    }

    // The oral examination; as a sport examination its oral points are combined with the
    // practical parts as Block 2 counts them (one given mark stands for an empty one), and only
    // when there are oral points: an empty oral field gives no result.
    p.MuendPunkte[4] = g.PFm[4];
    if (const Pruefungsteile teile = pruefungsteile(4, praktisch[4], {}); praktisch[4] && teile.fehlt.isEmpty()) {
        const Integer x = rund(teile.p1 + teile.p2, 2);
        p.MuendPunkte[4] = eASport ? rund(g.PFm[4] + x, 2) : rund(35 * g.PFm[4] + 65 * x, 100);
    }
}

// The weighted results: a written examination whose result lies at least 4 points from its
// semester average allows an additional oral one, which counts when it is taken.
void pruefungsergebnisse(PruefProbe& p, const std::array<bool, 5>& praktisch)
{
    for (Integer i = 1; i <= 3; ++i) {
        const double mittel = static_cast<double>(p.Semestersumme[i]) / 4.0;
        if (p.Semestersumme[i] > 0 && std::abs(static_cast<double>(p.SchriftPunkte[i]) - mittel) >= 4.0) {
            p.ZusatzMoeglich[i] = true;
            p.ZusatzBeantragt[i] = true;
            p.Problemfall = true;
        } else {
            p.ZusatzMoeglich[i] = false;
        }
        if (p.MuendPunkte[i] == ZusatzVerzicht)
            p.ZusatzBeantragt[i] = false;
        if (p.ZusatzMoeglich[i] && p.ZusatzBeantragt[i] && p.MuendPunkte[i] >= 0)
            p.PruefErgebnis[i] = rund(2 * p.Gewicht * p.SchriftPunkte[i] + p.Gewicht * p.MuendPunkte[i], 3);
        else
            p.PruefErgebnis[i] = p.Gewicht * p.SchriftPunkte[i];
    }
    if (p.MuendPunkte[4] > -1)
        p.PruefErgebnis[4] = p.Gewicht * p.MuendPunkte[4];
    // An examination that lacks its subject or a mark counts nothing, as in Block 2.
    for (Integer i = 1; i <= 4; ++i)
        if (!pruefungsteile(i, praktisch[std::size_t(i)], {}).fehlt.isEmpty())
            p.PruefErgebnis[std::size_t(i)] = 0;
}

// The Block 2 sum, the points missing to 100, and the examinations below the minimum.
void block2Bilanz(PruefProbe& p)
{
    for (Integer i = 1; i <= 4; ++i)
        p.Block2Summe += p.PruefErgebnis[i];
    if (p.Gewicht == 4)
        p.Block2Summe += 4 * p.BLLPunkteBl2;

    if (p.Block2Summe < 100) {
        p.Fehlpunkte = 100 - p.Block2Summe;
        p.Problemfall = true;
    }

    for (Integer i = 1; i <= 4; ++i) {
        if (p.PruefErgebnis[i] < p.Mindestpunkte)
            ++p.UnterMinimum;
        else if (p.PruefNiveau[i] == 1)
            p.EANiveauErreicht = true;
    }
}

} // namespace

PruefProbe PruefProbeRechnen(const NotenMatrix30& noten, bool eASport, bool BLLBl2, const QString& BLLPunkte,
                             const std::array<bool, 5>& praktisch)
{
    PruefProbe p;
    gewichtFestlegen(p, BLLBl2, BLLPunkte);
    semesterUndNiveau(p, noten);
    pruefungspunkte(p, eASport, praktisch);
    pruefungsergebnisse(p, praktisch);
    block2Bilanz(p);
    return p;
}
