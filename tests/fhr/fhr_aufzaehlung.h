#pragma once
// Every complete selection of the school part of the FHR in one pair, enumerated from the rules
// alone and written for the tests, apart from the calculation: its own reading of the grades, its
// own choices, its own figures and its own order of the selections. The calculation's result must
// be the best of them.
//
// The year group is the fixture's (fhr_fixture.h): Deutsch row 0, the continued languages 1 and 2,
// the new language Spanisch 3, the arts 4 and 5, the social sciences 6 to 8, Mathematik 9, the
// sciences Biologie, Physik, Chemie 10 to 12 and Informatik 13, then Sport and the seminar.
//
// The rules: Teil 1 takes both courses of two subjects held on the raised level (of one, or none,
// where there are fewer); at the Abendgymnasium both courses of one and the graded second course
// of another, or one alone where no other has a graded second course. Each required area that no
// Teil 1 subject covers takes one subject held in the pair: both courses, one (the first with a
// grade) where they show only 0 points, the first alone of the Abendgymnasium's Teil 1 subject
// whose second Teil 1 took, and at the Hansa-Kolleg beside two raised languages one Deutsch
// course. The Hansa-Kolleg doubles one graded course beside Teil 1. The fill takes the best graded
// courses left until Teil 2 holds 11 courses (Hansa-Kolleg 10, the doubled one among them;
// Abendgymnasium 5); no other fill gives more points, fewer courses below 5 or fewer without
// points. A selection passes when no course in it lacks points (0 points or no grade), every area
// has its course, the counts, the courses below 5 and the minimums hold.
//
// Of the selections that rank alike, the first by its courses: listed by subject code and
// semester, at the first course two take differently the one that takes it wins, in Teil 1 before
// doubled before in Teil 2. The fill takes equal points in that order too.

#include "fhr/fhr_rechnung.h"
#include "model/globals.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <tuple>
#include <vector>

namespace aufzaehlung {

enum class Form { Gy, HaK, AGy };

struct Zeile {
    int p[2] = {0, 0};
    bool note[2] = {false, false};
    bool hoch = false;
    bool gehalten() const { return note[0] || note[1]; }
};

// A course: row and column (0 or 1) of the pair.
using Kurs = std::pair<int, int>;

struct Ergebnis {
    bool besteht = false, grenzen = false;
    int teil1 = 0, teil2 = 0, unter5 = 0, ohnePunkte = 0;
    bool schrittOhne = false; // a course without points, or an area without a course
    // Teil 1 and the areas that find a course without points or none, as a judge of the marks
    // finds them: an area's course is one of its subjects' in Teil 2, with a field without a grade
    // first (only an area takes one), else one with points where there is one.
    int schlecht = 0;
    // Where each course (row, column) stands: 0 Teil 1, 1 doubled, 2 Teil 2, 3 not taken.
    std::array<std::int8_t, 32> stelle{};
    QString marken; // of the best: as the window shows them, in row order ("Deu1g Eng1r")
    int gesamt() const { return teil1 + teil2; }
    // As the window shows it.
    QStringList felder(Form form) const
    {
        if (form == Form::Gy && schrittOhne)
            return {"-", "-", "-", "---"};
        return {QString::number(teil1), QString::number(teil2), QString::number(gesamt()),
                besteht ? FHRRechnung::FHRBerSchnitt(gesamt()) : QStringLiteral("---")};
    }
    auto rang() const
    {
        return std::make_tuple(besteht ? 2 : grenzen ? 1 : 0, gesamt(), teil1, -unter5, -ohnePunkte, -schlecht);
    }
};

class Aufzaehlung {
public:
    // The pair's grades and levels as the window's controls show them.
    Aufzaehlung(const FHRRechnung& f, int paar, Form form) : form(form), erstesSemester(paar == 5 ? 5 : paar)
    {
        for (int r = 0; r < 16; ++r)
            codes[std::size_t(r)] = globalsModule.Faechernam[r + 1];
        for (int r = 0; r < 16; ++r)
            folge[std::size_t(r)] = r;
        std::stable_sort(folge.begin(), folge.end(), [&](int a, int b) {
            return QString::compare(codes[std::size_t(a)], codes[std::size_t(b)]) < 0;
        });
        for (int r = 0; r < 16; ++r) {
            const Kursfeld* k[2];
            bool hoch = false;
            switch (paar) {
            case 1:
                k[0] = &f.NS1[r], k[1] = &f.NS2[r], hoch = f.niv[r] == Kugel::Blau1;
                break;
            case 2:
                k[0] = &f.NS2[r], k[1] = &f.NS3[r];
                hoch = (f.niv[r] == Kugel::Blau1 || f.niv[r] == Kugel::Weissblau) && f.niv[r + 30] == Kugel::Blau1;
                break;
            case 3:
                k[0] = &f.NS3[r], k[1] = &f.NS4[r], hoch = f.niv[r + 30] == Kugel::Blau1;
                break;
            default:
                k[0] = &f.SW1[r], k[1] = &f.SW2[r], hoch = f.nivW[r] == Kugel::Blau1;
                break;
            }
            for (int s = 0; s < 2; ++s) {
                const QString t = k[s]->Text.trimmed();
                z[r].note[s] = !t.isEmpty();
                z[r].p[s] = t.toInt();
            }
            z[r].hoch = hoch;
        }
    }

    // The best of all complete selections, and how many there were.
    Ergebnis beste(int* anzahl = nullptr)
    {
        Ergebnis best;
        bool gefunden = false;
        int n = 0;
        jedeAuswahl([&](const Ergebnis& e) {
            ++n;
            if (!gefunden || e.rang() > best.rang() || (e.rang() == best.rang() && vorher(e, best)))
                best = e;
            gefunden = true;
        });
        if (anzahl)
            *anzahl = n;
        QStringList marken;
        for (int r = 0; r < 16; ++r)
            for (int s = 0; s < 2; ++s)
                if (const int st = best.stelle[std::size_t(2 * r + s)]; st < 3)
                    marken << codes[std::size_t(r)] + QString::number(erstesSemester + s) + (st < 2 ? "r" : "g");
        best.marken = marken.join(QLatin1Char(' '));
        return best;
    }

private:
    struct Bereich {
        char name;
        std::function<bool(int)> zeilen;
    };
    using Offen = std::vector<std::vector<std::vector<Kurs>>>;

    Form form;
    int erstesSemester;
    std::array<Zeile, 16> z;
    std::array<QString, 16> codes;
    std::array<int, 16> folge{}; // the rows in the order of their codes

    static bool sprache(int r) { return r >= 1 && r <= 3; }
    static bool gesellschaft(int r) { return r >= 6 && r <= 8; }
    static bool natur(int r) { return r >= 10 && r <= 12; }
    // The area a Teil 1 subject covers: 'D', 'S' (the continued languages), 'G', 'M', 'N'.
    static char deckt(int r)
    {
        if (r == 0)
            return 'D';
        if (r == 1 || r == 2)
            return 'S';
        if (r >= 6 && r <= 8)
            return 'G';
        if (r == 9)
            return 'M';
        if (r >= 10 && r <= 13)
            return 'N';
        return '-';
    }

    // Whether a comes before b by its courses: by code, then semester, the first course the two
    // take differently; the one that counts it higher wins.
    bool vorher(const Ergebnis& a, const Ergebnis& b) const
    {
        for (int r : folge)
            for (std::size_t i = std::size_t(2 * r); i < std::size_t(2 * r + 2); ++i)
                if (a.stelle[i] != b.stelle[i])
                    return a.stelle[i] < b.stelle[i];
        return false;
    }

    bool ohnePunkte(const Kurs& k) const { return !z[k.first].note[k.second] || z[k.first].p[k.second] <= 0; }
    int punkte(const Kurs& k) const { return z[k.first].note[k.second] ? z[k.first].p[k.second] : 0; }

    std::vector<std::vector<Kurs>> teil1Wahlen() const
    {
        std::vector<int> hoch;
        for (int r = 0; r < 16; ++r)
            if (z[r].hoch && z[r].gehalten())
                hoch.push_back(r);
        std::vector<std::vector<Kurs>> out;
        if (form == Form::AGy) {
            for (int a : hoch)
                for (int b : hoch)
                    if (a != b && z[b].note[1])
                        out.push_back({{a, 0}, {a, 1}, {b, 1}});
            if (out.empty())
                for (int a : hoch)
                    out.push_back({{a, 0}, {a, 1}});
        } else if (hoch.size() < 2) {
            for (int a : hoch)
                out.push_back({{a, 0}, {a, 1}});
        } else {
            for (std::size_t i = 0; i < hoch.size(); ++i)
                for (std::size_t j = i + 1; j < hoch.size(); ++j)
                    out.push_back({{hoch[i], 0}, {hoch[i], 1}, {hoch[j], 0}, {hoch[j], 1}});
        }
        if (out.empty())
            out.push_back({});
        return out;
    }

    // The courses each subject of an area can give it; an empty list: no offer. Of a subject with
    // only 0 points the first graded course, or with jede each (as a judge of marks reads them).
    std::vector<std::vector<Kurs>> angebote(const std::function<bool(int)>& imBereich, bool deutsch,
                                            const std::vector<Kurs>& teil1, bool jede = false) const
    {
        int hoheSprachen = 0;
        for (int r = 1; r <= 3; ++r)
            hoheSprachen += z[r].hoch && z[r].gehalten() ? 1 : 0;
        std::vector<std::vector<Kurs>> out;
        for (int r = 0; r < 16; ++r) {
            if (!imBereich(r) || !z[r].gehalten())
                continue;
            const bool erstes = std::count(teil1.begin(), teil1.end(), Kurs{r, 0}) > 0;
            const bool zweites = std::count(teil1.begin(), teil1.end(), Kurs{r, 1}) > 0;
            if (erstes)
                continue;
            if (zweites) {
                if (z[r].note[0])
                    out.push_back({{r, 0}});
            } else if (deutsch && form == Form::HaK && hoheSprachen >= 2) {
                for (int s = 0; s < 2; ++s)
                    if (z[r].note[s])
                        out.push_back({{r, s}});
            } else if (punkte({r, 0}) + punkte({r, 1}) == 0) {
                for (int s = 0; s < 2; ++s)
                    if (z[r].note[s] && (jede || out.empty() || out.back().front().first != r))
                        out.push_back({{r, s}});
            } else {
                out.push_back({{r, 0}, {r, 1}});
            }
        }
        return out;
    }

    void jedeAuswahl(const std::function<void(const Ergebnis&)>& melde) const
    {
        for (const std::vector<Kurs>& teil1 : teil1Wahlen()) {
            std::string gedeckt;
            for (const Kurs& k : teil1)
                gedeckt += deckt(k.first);
            std::vector<Bereich> bereiche = {
                {'D', [](int r) { return r == 0; }}, {'M', [](int r) { return r == 9; }}, {'S', sprache}};
            if (form == Form::AGy) {
                bereiche.push_back({'X', [](int r) { return gesellschaft(r) || natur(r); }});
            } else {
                bereiche.push_back({'N', natur});
                bereiche.push_back({'G', gesellschaft});
            }
            std::vector<std::vector<std::vector<Kurs>>> wahlen;
            Offen offen; // the offers of the areas Teil 1 leaves, as a judge of marks reads them
            bool ohneKurs = false;
            for (const Bereich& b : bereiche) {
                const bool ist =
                    b.name == 'X' ? (gedeckt.find('G') != std::string::npos || gedeckt.find('N') != std::string::npos)
                                  : gedeckt.find(b.name) != std::string::npos;
                if (ist)
                    continue;
                offen.push_back(angebote(b.zeilen, b.name == 'D', teil1, true));
                auto a = angebote(b.zeilen, b.name == 'D', teil1);
                if (a.empty())
                    ohneKurs = true;
                else
                    wahlen.push_back(a);
            }
            // Every combination of the areas' offers.
            std::vector<std::size_t> i(wahlen.size(), 0);
            while (true) {
                std::vector<Kurs> teil2;
                for (std::size_t b = 0; b < wahlen.size(); ++b)
                    for (const Kurs& k : wahlen[b][i[b]])
                        teil2.push_back(k);
                mitDoppeltemKurs(teil1, teil2, offen, ohneKurs, melde);
                std::size_t b = 0;
                while (b < i.size() && ++i[b] == wahlen[b].size())
                    i[b++] = 0;
                if (b == i.size())
                    break;
            }
        }
    }

    // The Hansa-Kolleg: every graded course beside Teil 1 may be the doubled one, inside the
    // areas' courses or beside them; then the fill.
    void mitDoppeltemKurs(const std::vector<Kurs>& teil1, const std::vector<Kurs>& bereiche, const Offen& offen,
                          bool ohneKurs, const std::function<void(const Ergebnis&)>& melde) const
    {
        if (form != Form::HaK) {
            fuelle(teil1, bereiche, {}, offen, ohneKurs, melde);
            return;
        }
        bool einer = false;
        for (int r = 0; r < 16; ++r)
            for (int s = 0; s < 2; ++s) {
                const Kurs d{r, s};
                if (!z[r].note[s] || std::count(teil1.begin(), teil1.end(), d))
                    continue;
                einer = true;
                fuelle(teil1, bereiche, {d}, offen, ohneKurs, melde);
            }
        if (!einer)
            fuelle(teil1, bereiche, {}, offen, ohneKurs, melde);
    }

    void fuelle(const std::vector<Kurs>& teil1, std::vector<Kurs> teil2, const std::vector<Kurs>& doppelt,
                const Offen& offen, bool ohneKurs, const std::function<void(const Ergebnis&)>& melde) const
    {
        for (const Kurs& d : doppelt)
            if (!std::count(teil2.begin(), teil2.end(), d))
                teil2.push_back(d);
        const int zahl = form == Form::Gy ? 11 : form == Form::HaK ? 10 : 5;
        std::vector<Kurs> rest;
        for (int r : folge)
            for (int s = 0; s < 2; ++s) {
                const Kurs k{r, s};
                if (z[r].note[s] && !std::count(teil1.begin(), teil1.end(), k) &&
                    !std::count(teil2.begin(), teil2.end(), k))
                    rest.push_back(k);
            }
        std::stable_sort(rest.begin(), rest.end(), [&](const Kurs& a, const Kurs& b) { return punkte(a) > punkte(b); });
        for (std::size_t i = 0; i < rest.size() && int(teil2.size()) < zahl; ++i)
            teil2.push_back(rest[i]);

        const bool abend = form == Form::AGy;
        Ergebnis e;
        int unter1 = 0, unter2 = 0, summe1 = 0, summe2 = 0;
        bool ohne = false;
        for (const Kurs& k : teil1) {
            summe1 += punkte(k);
            unter1 += punkte(k) < 5;
            ohne = ohne || ohnePunkte(k);
            e.ohnePunkte += ohnePunkte(k);
        }
        const bool ohne1 = ohne;
        for (const Kurs& k : teil2) {
            const bool d = std::count(doppelt.begin(), doppelt.end(), k) > 0;
            summe2 += (d ? 2 : 1) * punkte(k);
            unter2 += punkte(k) < 5;
            ohne = ohne || ohnePunkte(k);
            e.ohnePunkte += ohnePunkte(k);
        }
        e.teil1 = (abend ? 3 : 2) * summe1;
        e.teil2 = (abend ? 2 : 1) * summe2;
        e.unter5 = unter1 + unter2;
        e.schrittOhne = ohne || ohneKurs;
        const int min1 = abend ? 45 : 40, min2 = abend ? 50 : 55;
        e.grenzen = e.teil1 >= min1 && e.teil2 >= min2;
        const int kurse1 = abend ? 3 : 4;
        const int hoechstUnter2 = form == Form::HaK ? 3 : 4;
        e.besteht = !e.schrittOhne && int(teil1.size()) == kurse1 && int(teil2.size()) >= zahl && unter1 <= 2 &&
                    unter2 <= hoechstUnter2 && e.grenzen && (form != Form::HaK || doppelt.size() == 1);
        inhalt(teil1, teil2, doppelt, e);
        e.schlecht = (ohne1 ? 1 : 0) + schlechteBereiche(e, offen);
        melde(e);
    }

    // The areas Teil 1 leaves that find no course or one without points: no subject of the area
    // whose courses Teil 2 holds has them all with points, or one of them has a field without a
    // grade, which only an area takes.
    int schlechteBereiche(const Ergebnis& e, const Offen& offen) const
    {
        const auto inTeil2 = [&](const Kurs& k) {
            const int st = e.stelle[std::size_t(2 * k.first + k.second)];
            return st == 1 || st == 2;
        };
        int schlecht = 0;
        for (const std::vector<std::vector<Kurs>>& bereich : offen) {
            bool mitPunkten = false, ohneNote = false;
            for (const std::vector<Kurs>& a : bereich) {
                if (!std::all_of(a.begin(), a.end(), inTeil2))
                    continue;
                ohneNote = ohneNote ||
                           std::any_of(a.begin(), a.end(), [&](const Kurs& k) { return !z[k.first].note[k.second]; });
                mitPunkten =
                    mitPunkten || std::none_of(a.begin(), a.end(), [&](const Kurs& k) { return ohnePunkte(k); });
            }
            schlecht += mitPunkten && !ohneNote ? 0 : 1;
        }
        return schlecht;
    }

    // Where each course of the selection stands.
    static void inhalt(const std::vector<Kurs>& teil1, const std::vector<Kurs>& teil2, const std::vector<Kurs>& doppelt,
                       Ergebnis& e)
    {
        e.stelle.fill(3);
        for (const Kurs& k : teil2)
            e.stelle[std::size_t(2 * k.first + k.second)] = 2;
        for (const Kurs& k : doppelt)
            e.stelle[std::size_t(2 * k.first + k.second)] = 1;
        for (const Kurs& k : teil1)
            e.stelle[std::size_t(2 * k.first + k.second)] = 0;
    }
};

} // namespace aufzaehlung
