// The Teil 2 steps shared by the school forms: both courses of a fixed subject (Deutsch,
// Mathematik), the choice of one science, foreign language or social science, the
// Abendgymnasium's one social science or science, and the filling with the best single courses.
//
// A step whose area offers no course in the pair counts two 0-point courses: no points, two
// courses and 100 on the Unterkurs counter, so the caller's 0-point test fires. It marks,
// takes and clears nothing; falling back to another row could count a course twice or take
// points from a subject outside the area.

#include "fhr/fhr_intern.h"
#include "fhr/fhr_rechnung.h"

#include "model/globals.h"
#include "model/subjects.h"

namespace {

void keinKurs(Integer& kurse, Integer& unterkurse)
{
    kurse += 2;
    unterkurse += 100;
}

// A row whose second semester the Abendgymnasium's Teil 1 has taken (column 2 negative) is no
// longer a pair of courses.
bool paarFrei(const FHRTabelle& t, Integer r)
{
    return t(r, 1) >= 0 && t(r, 2) >= 0;
}

// A row whose second semester Teil 1 took and whose first is still there: one course.
bool einzelFrei(const FHRTabelle& t, Integer r)
{
    return t(r, 1) >= 0 && t(r, 2) < 0;
}

bool istNaturwissenschaft(const QString& code)
{
    return text::inStr(QStringLiteral("Bio,Phy,Che"), code) > 0;
}
bool istZeugnisSprache(const QString& code)
{
    return FHRRechnung::HoleZeugnisfach(code).isEmpty();
}
bool jedesFach(const QString&)
{
    return true;
}

} // namespace

QString FHRRechnung::HoleZeugnisfach(const QString& code)
{
    return text::inStr(HoleZusatz(code), QStringLiteral("---")) > 0 ? QStringLiteral("---") : QString();
}

void FHRRechnung::nimmPaar(Integer zeile, Integer& punkte, Integer& kurse, bool markieren, Integer& unterkurse,
                           const FHRTabelle& tabelle)
{
    if (markieren) {
        markiere(zeile, 1, Marke::Grau);
        markiere(zeile, 2, Marke::Grau);
    }
    nimmKurs(tabelle(zeile, 1), punkte, unterkurse);
    nimmKurs(tabelle(zeile, 2), punkte, unterkurse);
    kurse += 2;
}

void FHRRechnung::Check(Integer zeile, Integer& punkte, Integer& kurse, bool markieren, Integer& unterkurse,
                        FHRTabelle& tabelle)
{
    if (!fhr::gueltigeZeile(zeile)) {
        keinKurs(kurse, unterkurse);
        return;
    }
    if (tabelle(zeile, 2) < 0)
        return;
    nimmPaar(zeile, punkte, kurse, markieren, unterkurse, tabelle);
    tabelle(zeile, 1) = 0;
    tabelle(zeile, 2) = 0;
}

void FHRRechnung::waehleFach(Integer von, Integer bis, bool (*test)(const QString& code), bool einzelKurse,
                             Integer& punkte, Integer& kurse, bool markieren, Integer& unterkurse, Integer& zeile,
                             FHRTabelle& tabelle)
{
    Integer besteSumme = 0, besteZeile = -1;
    Integer ohneSumme = 0, ohneZeile = -1;   // no course at 4 points or fewer
    Integer zweitSumme = 0, zweitZeile = -1; // a pair with exactly one course at 4 points or fewer
    for (Integer i = std::max<Integer>(von, 1); i <= bis && i <= fhr::zeilen(); ++i) {
        const Integer r = i - 1;
        if (!test(globalsModule.Faechernam[i]))
            continue;
        const Integer p1 = tabelle(r, 1), p2 = tabelle(r, 2);
        Integer w = 0;
        bool ohne = false, zweit = false;
        if (paarFrei(tabelle, r)) {
            w = p1 + p2;
            ohne = p1 > 4 && p2 > 4;
            zweit = (p1 <= 4) != (p2 <= 4);
        } else if (einzelKurse && einzelFrei(tabelle, r)) {
            // One course on its own: its points against the pairs' sums.
            w = p1;
            ohne = p1 > 4;
        } else {
            continue;
        }
        if (w > besteSumme) {
            besteSumme = w;
            besteZeile = r;
        }
        if (ohne && w > ohneSumme) {
            ohneSumme = w;
            ohneZeile = r;
        }
        if (zweit && w > zweitSumme) {
            zweitSumme = w;
            zweitZeile = r;
        }
    }
    // With Unterkurse already counted, a subject without (or with fewer) Unterkurse is preferred.
    if (unterkurse > 2 && ohneZeile >= 0)
        besteZeile = ohneZeile;
    else if (unterkurse > 3 && zweitZeile >= 0)
        besteZeile = zweitZeile;

    zeile = besteZeile;
    if (zeile < 0) {
        keinKurs(kurse, unterkurse);
        return;
    }
    if (paarFrei(tabelle, zeile)) {
        nimmPaar(zeile, punkte, kurse, markieren, unterkurse, tabelle);
        return;
    }
    // The first course alone; the second stays Teil 1's.
    if (markieren)
        markiere(zeile, 1, Marke::Grau);
    nimmKurs(tabelle(zeile, 1), punkte, unterkurse);
    kurse += 1;
}

void FHRRechnung::FHRCheckNw(Integer& punkte, Integer& kurse, bool markieren, Integer& unterkurse, Integer& zeile,
                             FHRTabelle& tabelle)
{
    waehleFach(globalsModule.GSW + 2, globalsModule.NTW, istNaturwissenschaft, false, punkte, kurse, markieren,
               unterkurse, zeile, tabelle);
}

// At the Abendgymnasium Teil 1 may take a language's second semester as its single course; the
// first semester is then that language's one countable course, an offer like any pair of
// another language. The caller's clearing of the row leaves Teil 1's course as it is.
void FHRRechnung::FHRCheckSpr(Integer& punkte, Integer& kurse, bool markieren, Integer& unterkurse, Integer& zeile,
                              FHRTabelle& tabelle)
{
    waehleFach(2, globalsModule.NFS, istZeugnisSprache, true, punkte, kurse, markieren, unterkurse, zeile, tabelle);
}

void fhr::raeumeZeile(FHRTabelle& tabelle, Integer zeile)
{
    tabelle(zeile, 1) = 0;
    if (tabelle(zeile, 2) > 0)
        tabelle(zeile, 2) = 0;
}

void FHRRechnung::FHRCheckGw(Integer& punkte, Integer& kurse, bool markieren, Integer& unterkurse, Integer& zeile,
                             FHRTabelle& tabelle)
{
    waehleFach(globalsModule.KUM + 1, globalsModule.GSW, jedesFach, false, punkte, kurse, markieren, unterkurse, zeile,
               tabelle);
}

void FHRRechnung::FHRCheckGwNw(Integer& punkte, Integer& kurse, bool markieren, Integer& unterkurse,
                               FHRTabelle& tabelle)
{
    const GlobalsModule& g = globalsModule;
    Integer beste = 0, zeile = -1;
    auto pruefe = [&](Integer i) {
        const Integer r = i - 1;
        if (r < 0 || r >= fhr::zeilen() || !paarFrei(tabelle, r))
            return;
        const Integer w = tabelle(r, 1) + tabelle(r, 2);
        if (w > beste) {
            beste = w;
            zeile = r;
        }
    };
    // Every social science comes before every science: a science needs a strictly higher sum.
    for (Integer i = g.KUM + 1; i <= g.GSW; ++i)
        pruefe(i);
    for (Integer i = g.GSW + 2; i <= g.NTW && i <= fhr::zeilen(); ++i) {
        if (istNaturwissenschaft(g.Faechernam[i]))
            pruefe(i);
    }
    if (zeile < 0) {
        keinKurs(kurse, unterkurse);
        return;
    }
    nimmPaar(zeile, punkte, kurse, markieren, unterkurse, tabelle);
    tabelle(zeile, 1) = 0;
    tabelle(zeile, 2) = 0;
}

void FHRRechnung::FHRCheck11Alle(Integer& punkte, Integer& kurse, bool markieren, Integer& unterkurse,
                                 FHRTabelle& tabelle)
{
    const Integer grenze = fhr::istAbend() ? 5 : fhr::istHansa() ? 10 : 11;
    while (kurse < grenze) {
        // The best cell, lowest row and first semester first among equals. Used courses read 0
        // and stay in the scan: when nothing above 0 is left, 0-point courses fill up.
        Integer beste = -2, zeile = -1, spalte = 0;
        for (Integer r = 0; r < fhr::zeilen(); ++r) {
            for (Integer s = 1; s <= 2; ++s) {
                if (tabelle(r, s) >= 0 && tabelle(r, s) > beste) {
                    beste = tabelle(r, s);
                    zeile = r;
                    spalte = s;
                }
            }
        }
        kurse += 1;
        if (zeile < 0) { // no course at all: counts as a 0-point course
            nimmKurs(0, punkte, unterkurse);
            continue;
        }
        nimmKurs(beste, punkte, unterkurse);
        tabelle(zeile, spalte) = 0;
        if (markieren)
            markiere(zeile, spalte, Marke::Grau);
    }
}
