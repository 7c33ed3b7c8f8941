// The Teil 2 steps shared by the school forms: both courses of a fixed subject (Deutsch,
// Mathematik), the choice of one science, foreign language or social science, the
// Abendgymnasium's one social science or science, and the filling with the best single courses.
//
// A step whose area offers no course with a grade in the pair counts two stand-in courses: no points, two
// courses and 2 fhr::Ersatz on the Unterkurs counter, so the caller's test fires and names the
// area. It marks, takes and clears nothing; falling back to another row could count a course
// twice or take points from a subject outside the area.

#include "fhr/fhr_intern.h"
#include "fhr/fhr_rechnung.h"

#include "model/globals.h"
#include "model/subjects.h"

namespace {

void keinKurs(Integer& kurse, Integer& unterkurse)
{
    kurse += 2;
    unterkurse += 2 * fhr::Ersatz;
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

// A picker's best offer so far: a higher sum wins; among equal sums the one with fewer courses
// without points (0 points or no grade), so that the row order never makes a course that fails the
// result the area's course where another subject of the same sum has none; then the earlier row.
struct Wahl {
    Integer zeile = -1;
    Integer summe = 0;
    Integer ohnePunkte = 0;
    void nimm(const Wahl& w)
    {
        if (zeile < 0 || w.summe > summe || (w.summe == summe && w.ohnePunkte < ohnePunkte))
            *this = w;
    }
};

bool istNaturwissenschaft(const QString& code)
{
    return text::inStr(QStringLiteral("Bio,Phy,Che"), code) > 0;
}

bool naturFach(Integer zeile)
{
    return fhr::teil2Fach(fhr::Bereich::Natur, zeile);
}
bool sprachFach(Integer zeile)
{
    return fhr::teil2Fach(fhr::Bereich::Sprache, zeile);
}
bool gesellschaftsFach(Integer zeile)
{
    return fhr::teil2Fach(fhr::Bereich::Gesellschaft, zeile);
}

} // namespace

bool fhr::teil2Fach(Bereich bereich, Integer zeile)
{
    const GlobalsModule& g = globalsModule;
    if (!gueltigeZeile(zeile))
        return false;
    const QString& code = g.Faechernam[zeile + 1];
    switch (bereich) {
    case Bereich::Deutsch:
        return zeile == 0;
    case Bereich::Mathematik:
        return zeile == g.GSW;
    case Bereich::Sprache:
        return zeile >= 1 && zeile <= g.NFS - 1 && FHRRechnung::HoleZeugnisfach(code).isEmpty();
    case Bereich::Gesellschaft:
        return zeile >= g.KUM && zeile <= g.GSW - 1;
    case Bereich::Natur:
        return zeile >= g.GSW + 1 && zeile <= g.NTW - 1 && istNaturwissenschaft(code);
    case Bereich::Keiner:
        break;
    }
    return false;
}

QString FHRRechnung::HoleZeugnisfach(const QString& code)
{
    return text::inStr(HoleZusatz(code), QStringLiteral("---")) > 0 ? QStringLiteral("---") : QString();
}

void FHRRechnung::nimmPaar(Integer zeile, Integer& punkte, Integer& kurse, bool markieren, Integer& unterkurse,
                           const FHRTabelle& tabelle)
{
    if (tabelle(zeile, 1) + tabelle(zeile, 2) == 0) {
        const Integer spalte = mitNote(zeile, 1, tabelle) ? 1 : 2;
        if (markieren)
            markiere(zeile, spalte, Marke::Grau);
        nimmKurs(0, punkte, unterkurse);
        kurse += 1;
        return;
    }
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
    // Deutsch or Mathematik without a grade in the pair is an area without a course, as in the
    // pickers: named by its sentence, nothing marked.
    if (!belegt(zeile)) {
        keinKurs(kurse, unterkurse);
        return;
    }
    nimmPaar(zeile, punkte, kurse, markieren, unterkurse, tabelle);
    fhr::raeumeZeile(tabelle, zeile);
}

void FHRRechnung::waehleFach(bool (*test)(Integer zeile), bool einzelKurse, Integer& punkte, Integer& kurse,
                             bool markieren, Integer& unterkurse, Integer& zeile, FHRTabelle& tabelle)
{
    // A subject with a grade in the pair is an offer, 0 points included: its area has a course,
    // and a 0-point course is named as the reason. Only an area without any grade has none.
    Wahl beste, ohne, zweit; // ohne: no course at 4 points or fewer; zweit: exactly one
    for (Integer r = 0; r < fhr::zeilen(); ++r) {
        if (!test(r))
            continue;
        const Integer p1 = tabelle(r, 1), p2 = tabelle(r, 2);
        Wahl w{r};
        bool ohneUnter = false, zweitUnter = false;
        if (paarFrei(tabelle, r)) {
            if (!belegt(r))
                continue;
            w.summe = p1 + p2;
            w.ohnePunkte = (p1 <= 0 ? 1 : 0) + (p2 <= 0 ? 1 : 0);
            ohneUnter = p1 > 4 && p2 > 4;
            zweitUnter = (p1 <= 4) != (p2 <= 4);
        } else if (einzelKurse && einzelFrei(tabelle, r) && mitNote(r, 1, tabelle)) {
            // One course on its own: its points against the pairs' sums.
            w.summe = p1;
            w.ohnePunkte = p1 <= 0 ? 1 : 0;
            ohneUnter = p1 > 4;
        } else {
            continue;
        }
        beste.nimm(w);
        if (ohneUnter)
            ohne.nimm(w);
        if (zweitUnter)
            zweit.nimm(w);
    }
    Integer besteZeile = beste.zeile;
    const Integer ohneZeile = ohne.zeile, zweitZeile = zweit.zeile;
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
    waehleFach(naturFach, false, punkte, kurse, markieren, unterkurse, zeile, tabelle);
}

// At the Abendgymnasium Teil 1 may take a language's second semester as its single course; the
// first semester is then that language's one countable course, an offer like any pair of
// another language. The caller's clearing of the row leaves Teil 1's course as it is.
void FHRRechnung::FHRCheckSpr(Integer& punkte, Integer& kurse, bool markieren, Integer& unterkurse, Integer& zeile,
                              FHRTabelle& tabelle)
{
    waehleFach(sprachFach, true, punkte, kurse, markieren, unterkurse, zeile, tabelle);
}

void fhr::raeumeZeile(FHRTabelle& tabelle, Integer zeile)
{
    tabelle(zeile, 1) = fhr::Vergeben;
    tabelle(zeile, 2) = fhr::Vergeben;
}

void FHRRechnung::FHRCheckGw(Integer& punkte, Integer& kurse, bool markieren, Integer& unterkurse, Integer& zeile,
                             FHRTabelle& tabelle)
{
    waehleFach(gesellschaftsFach, false, punkte, kurse, markieren, unterkurse, zeile, tabelle);
}

void FHRRechnung::FHRCheckGwNw(Integer& punkte, Integer& kurse, bool markieren, Integer& unterkurse,
                               FHRTabelle& tabelle)
{
    // As in the other pickers, a subject with a grade is an offer, 0 points included.
    Wahl beste;
    auto pruefe = [&](Integer r) {
        if (!paarFrei(tabelle, r) || !belegt(r))
            return;
        const Integer p1 = tabelle(r, 1), p2 = tabelle(r, 2);
        beste.nimm({r, p1 + p2, (p1 <= 0 ? 1 : 0) + (p2 <= 0 ? 1 : 0)});
    };
    // Every social science comes before every science: a science needs a strictly higher sum.
    for (Integer r = 0; r < fhr::zeilen(); ++r)
        if (gesellschaftsFach(r))
            pruefe(r);
    for (Integer r = 0; r < fhr::zeilen(); ++r)
        if (naturFach(r))
            pruefe(r);
    const Integer zeile = beste.zeile;
    if (zeile < 0) {
        keinKurs(kurse, unterkurse);
        return;
    }
    nimmPaar(zeile, punkte, kurse, markieren, unterkurse, tabelle);
    fhr::raeumeZeile(tabelle, zeile);
}

void FHRRechnung::FHRCheck11Alle(Integer& punkte, Integer& kurse, bool markieren, Integer& unterkurse,
                                 FHRTabelle& tabelle)
{
    const Integer grenze = fhr::kurseTeil2(fhr::regeln());
    while (kurse < grenze) {
        // The best course no step has taken, lowest row and first semester first among equals.
        // When none is left, Teil 2 stays short of its number.
        Integer beste = -1, zeile = -1, spalte = 0;
        for (Integer r = 0; r < fhr::zeilen(); ++r) {
            for (Integer s = 1; s <= 2; ++s) {
                if (tabelle(r, s) > beste && mitNote(r, s, tabelle)) {
                    beste = tabelle(r, s);
                    zeile = r;
                    spalte = s;
                }
            }
        }
        if (zeile < 0)
            return;
        kurse += 1;
        nimmKurs(beste, punkte, unterkurse);
        tabelle(zeile, spalte) = fhr::Vergeben;
        if (markieren)
            markiere(zeile, spalte, Marke::Grau);
    }
}
