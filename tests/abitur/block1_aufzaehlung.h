#pragma once
// An exhaustive enumeration of complete Block 1 selections, written for the tests from the rules
// alone: it knows nothing of the calculation's search, its steps or its order of preference. A
// student is a plain plan (subjects by code with their area, grades, levels and examinations);
// every course that no rule fixes is tried in and out of the selection, every allowed doubled
// core and profile subject is tried, and each selection is checked against every rule.
//
// The rules: the four examinations are in four different subjects; the eight doubled courses are
// the four of a raised core subject (Deu, Mat or the core language) that is an examination subject
// with four grades of at least 1 point, and the four of a profile-giving (toggled) examination
// subject, two different subjects, whatever else either of them is; every examination subject, Deu, Mat and the core
// language count with all four semesters, none at 0 points or without a grade; an owed new
// language counts with semesters 3 and 4 (Abendgymnasium: one semester) of at least 1 point;
// every area that no examination subject covers has a whole subject of at least 1 point in each
// semester (Abendgymnasium: two courses of the social-science range and two of the science range,
// or as many as there are); the special learning achievement counts as one course and needs its
// points; further courses have at least 1 point, at most 3 of them music practice, which do not
// count towards the minimum of 32 courses (Abendgymnasium 20); at most 40 courses with further
// ones (none at the Abendgymnasium); at most a fifth of the courses below 5 points;
// E = Round(40 · P / S) with the doubled courses twice, and E of at least 200.

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace aufzaehlung {

enum class Bereich { Keiner, KU, GW, NW, NSpr, MusPr };

struct Fach {
    std::string code;
    Bereich bereich = Bereich::Keiner;
    std::array<int, 4> noten{-1, -1, -1, -1}; // -1: no grade
    bool erhoeht = false;
};

struct Plan {
    std::vector<Fach> faecher;           // in list order
    int KUM = 0, GSW = 0, NTW = 0;       // list positions (1-based) ending the arts, the social sciences, the sciences
    std::array<std::string, 4> pruefung; // examination subjects
    std::array<bool, 4> profil{};        // profile toggles
    std::string kernsprache;             // empty: none chosen
    bool abendgymnasium = false;
    bool bim = false;
    bool neueSprachePflicht = false;
    std::optional<int> lernleistung; // points when it counts in Block 1
};

struct Bestes {
    bool moeglich = false;   // some selection passes
    int E = 0;               // the highest E of a passing selection
    bool paar = false;       // a core and a profile subject can be doubled together
    bool verschieden = true; // the four examinations are in four subjects
};

namespace detail {

inline int runde(long p, long s)
{
    return static_cast<int>(std::lround(40.0 * static_cast<double>(p) / static_cast<double>(s)));
}

inline int index(const Plan& plan, const std::string& code)
{
    for (std::size_t i = 0; i < plan.faecher.size(); ++i)
        if (plan.faecher[i].code == code)
            return static_cast<int>(i);
    return -1;
}

inline bool istPruefung(const Plan& plan, int i)
{
    return std::find(plan.pruefung.begin(), plan.pruefung.end(), plan.faecher[static_cast<std::size_t>(i)].code) !=
           plan.pruefung.end();
}

// A subject's role is the one its first examination gives it: the toggle of a later examination
// that names it again gives nothing.
inline bool istProfil(const Plan& plan, int i)
{
    for (std::size_t j = 0; j < 4; ++j)
        if (plan.pruefung[j] == plan.faecher[static_cast<std::size_t>(i)].code)
            return plan.profil[j];
    return false;
}

inline bool alleMitPunkten(const Fach& f)
{
    return std::all_of(f.noten.begin(), f.noten.end(), [](int g) { return g >= 1; });
}

} // namespace detail

// What Block 1 may call missing of its doubled subjects, by the rules: a raised core subject is
// missing where no raised core examination subject (Deu, Mat, the core language) stands beside the
// one subject that alone can give the profile; a profile subject where no examination is toggled.
struct Rollen {
    bool kernfachFehlt = false;
    bool profilfachFehlt = false;
    std::string beideRollen; // the one subject that alone could fill both roles, if any
};

inline Rollen rollen(const Plan& plan)
{
    std::vector<int> kern;
    std::vector<int> profil;
    for (int i = 0; i < static_cast<int>(plan.faecher.size()); ++i) {
        const Fach& f = plan.faecher[static_cast<std::size_t>(i)];
        if (!detail::istPruefung(plan, i))
            continue;
        if (f.erhoeht && (f.code == "Deu" || f.code == "Mat" || f.code == plan.kernsprache))
            kern.push_back(i);
        if (detail::istProfil(plan, i))
            profil.push_back(i);
    }
    Rollen r;
    r.profilfachFehlt = profil.empty();
    const bool einesFuerBeide = kern.size() == 1 && profil.size() == 1 && kern.front() == profil.front();
    r.kernfachFehlt = kern.empty() || einesFuerBeide;
    if (einesFuerBeide)
        r.beideRollen = plan.faecher[static_cast<std::size_t>(kern.front())].code;
    return r;
}

inline Bestes bestesE(const Plan& plan)
{
    using namespace detail;
    const int n = static_cast<int>(plan.faecher.size());
    const auto note = [&](int i, int k) {
        return plan.faecher[static_cast<std::size_t>(i)].noten[static_cast<std::size_t>(k)];
    };
    const auto bereich = [&](int i) { return plan.faecher[static_cast<std::size_t>(i)].bereich; };

    // Courses every selection counts: the examination subjects, Deu, Mat and the core language.
    std::vector<std::array<bool, 4>> fest(static_cast<std::size_t>(n), {false, false, false, false});
    bool scheitert = false;
    std::vector<int> festeFaecher;
    for (int i = 0; i < n; ++i)
        if (istPruefung(plan, i))
            festeFaecher.push_back(i);
    for (const std::string& c : {std::string("Deu"), std::string("Mat"), plan.kernsprache}) {
        const int i = c.empty() ? -1 : index(plan, c);
        if (i < 0)
            scheitert = true; // no core language chosen
        else if (std::find(festeFaecher.begin(), festeFaecher.end(), i) == festeFaecher.end())
            festeFaecher.push_back(i);
    }
    for (int i : festeFaecher)
        for (int k = 0; k < 4; ++k) {
            fest[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] = true;
            if (note(i, k) < 1)
                scheitert = true;
        }
    if (plan.lernleistung && *plan.lernleistung <= 0)
        scheitert = true;
    Bestes best;
    for (std::size_t a = 0; a < 4; ++a)
        for (std::size_t b = a + 1; b < 4; ++b)
            if (!plan.pruefung[a].empty() && plan.pruefung[a] == plan.pruefung[b])
                best.verschieden = false;
    if (!best.verschieden)
        scheitert = true;

    // The doubled subjects that may be chosen.
    std::vector<int> kern;
    std::vector<int> profil;
    for (int i = 0; i < n; ++i) {
        const std::string& c = plan.faecher[static_cast<std::size_t>(i)].code;
        const bool kernfach = c == "Deu" || c == "Mat" || c == plan.kernsprache;
        const Fach& f = plan.faecher[static_cast<std::size_t>(i)];
        const bool mitNote = std::any_of(f.noten.begin(), f.noten.end(), [](int g) { return g >= 0; });
        if (istPruefung(plan, i) && istProfil(plan, i))
            profil.push_back(i);
        if (istPruefung(plan, i) && kernfach && f.erhoeht && mitNote && alleMitPunkten(f))
            kern.push_back(i);
    }

    // What the examination subjects cover.
    bool ku = plan.bim && !plan.abendgymnasium, gw = false, nw = false, neu = !plan.neueSprachePflicht;
    for (int i : festeFaecher) {
        if (!istPruefung(plan, i))
            continue;
        ku = ku || bereich(i) == Bereich::KU;
        gw = gw || bereich(i) == Bereich::GW;
        nw = nw || bereich(i) == Bereich::NW;
        neu = neu || bereich(i) == Bereich::NSpr;
    }

    // The free courses.
    std::vector<std::pair<int, int>> frei;
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < 4; ++k)
            if (!fest[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] && note(i, k) >= 1)
                frei.push_back({i, k});
    const std::size_t m = frei.size();

    long festP = 0;
    int festKurse = 0, festDefizite = 0;
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < 4; ++k)
            if (fest[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] && note(i, k) >= 0) {
                festP += note(i, k);
                ++festKurse;
                festDefizite += note(i, k) < 5 ? 1 : 0;
            }
    long bestesDoppelt = 0; // the doubled points: any core and any profile subject, the best pair
    for (int a : kern)
        for (int b : profil) {
            if (a == b)
                continue;
            long d = 0;
            for (int k = 0; k < 4; ++k)
                d += note(a, k) + note(b, k);
            bestesDoppelt = best.paar ? std::max(bestesDoppelt, d) : d;
            best.paar = true;
        }
    if (!best.paar)
        scheitert = true;

    // In the Abendgymnasium's social-science and science ranges, how many free courses there are.
    const auto inSpanne = [&](int i, int von, int bis) { return i + 1 >= von && i + 1 <= bis; };
    int freiGW = 0, freiNW = 0;
    for (const auto& [i, k] : frei) {
        freiGW += inSpanne(i, plan.KUM + 1, plan.GSW) ? 1 : 0;
        freiNW += inSpanne(i, plan.GSW + 2, plan.NTW) ? 1 : 0;
    }

    if (scheitert)
        return best;
    const int minimum = plan.abendgymnasium ? 20 : 32;
    for (unsigned long maske = 0; maske < (1UL << m); ++maske) {
        std::vector<std::array<bool, 4>> in = fest;
        int kurse = festKurse, defizite = festDefizite, musik = 0, gwKurse = 0, nwKurse = 0;
        long P = festP + bestesDoppelt;
        for (std::size_t b = 0; b < m; ++b) {
            if (!(maske & (1UL << b)))
                continue;
            const auto [i, k] = frei[b];
            in[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] = true;
            ++kurse;
            P += note(i, k);
            defizite += note(i, k) < 5 ? 1 : 0;
            musik += bereich(i) == Bereich::MusPr ? 1 : 0;
            gwKurse += inSpanne(i, plan.KUM + 1, plan.GSW) ? 1 : 0;
            nwKurse += inSpanne(i, plan.GSW + 2, plan.NTW) ? 1 : 0;
        }
        const auto ganz = [&](int i) {
            return std::all_of(in[static_cast<std::size_t>(i)].begin(), in[static_cast<std::size_t>(i)].end(),
                               [](bool x) { return x; }) &&
                   alleMitPunkten(plan.faecher[static_cast<std::size_t>(i)]);
        };
        const auto ganzesFach = [&](Bereich b) {
            for (int i = 0; i < n; ++i)
                if (bereich(i) == b && !istPruefung(plan, i) && ganz(i))
                    return true;
            return false;
        };
        bool ok = musik <= 3;
        if (plan.abendgymnasium) {
            ok = ok && (gw || gwKurse >= std::min(2, freiGW)) && (gw || freiGW > 0);
            ok = ok && (nw || nwKurse >= std::min(2, freiNW)) && (nw || freiNW > 0);
        } else {
            ok = ok && (nw || ganzesFach(Bereich::NW)) && (ku || ganzesFach(Bereich::KU)) &&
                 (gw || ganzesFach(Bereich::GW));
        }
        if (!neu) {
            bool gedeckt = false;
            for (int i = 0; i < n; ++i) {
                if (bereich(i) != Bereich::NSpr)
                    continue;
                const auto& c = in[static_cast<std::size_t>(i)];
                if (plan.abendgymnasium)
                    gedeckt = gedeckt || c[0] || c[1] || c[2] || c[3];
                else
                    gedeckt = gedeckt || (c[2] && c[3] && note(i, 2) >= 1 && note(i, 3) >= 1);
            }
            ok = ok && gedeckt;
        }
        if (!ok)
            continue;
        long Pges = P;
        if (plan.lernleistung) {
            ++kurse;
            Pges += *plan.lernleistung;
        }
        if (kurse - musik < minimum)
            continue;
        if (!plan.abendgymnasium && kurse > 40 && maske != 0)
            continue;
        if (5 * defizite > kurse)
            continue;
        const int E = runde(Pges, kurse + 8);
        if (E < 200)
            continue;
        if (!best.moeglich || E > best.E) {
            best.moeglich = true;
            best.E = E;
        }
    }
    return best;
}

} // namespace aufzaehlung
