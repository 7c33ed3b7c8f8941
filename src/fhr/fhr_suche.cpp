// The search for the best selection of FHR courses, by the one judge (fhr_auswahl.cpp).

#include "fhr/fhr_auswahl.h"
#include "fhr/fhr_auswahl_teile.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace fhr {

namespace {

using namespace teile;

// The key of a selection, the better the higher: one that passes, else one that reaches both
// minimums, else any; the higher total, the higher Teil 1, fewer courses below 5 points, fewer
// without points; then fewer steps (Teil 1 and the required areas) that found a course without
// points or no course, so that among failing selections of equal figures the one shown names only
// what no other choice of subject mends.
using Rang = std::tuple<int, Integer, Integer, Integer, Integer, Integer>;

Rang rang(const Urteil& u)
{
    const auto schlecht = std::count_if(u.schritte.begin(), u.schritte.end(), [](const auto& s) {
        return s.first != Schritt::Rest && s.second != Befund::Gut;
    });
    return {u.besteht    ? 2
            : u.erreicht ? 1
                         : 0,
            u.gesamt, u.stand.punkte1, -(u.stand.unterkurse1 + u.stand.unterkurse2), -u.ohnePunkte,
            -Integer(schlecht)};
}

// Where a course stands in the order of a selection's content: in Teil 1 first, then as the
// doubled course, then in Teil 2, then not taken.
int stelle(Teil t)
{
    switch (t) {
    case Teil::Eins:
        return 0;
    case Teil::Doppelt:
        return 1;
    case Teil::Zwei:
        return 2;
    case Teil::Keiner:
        break;
    }
    return 3;
}

// Whether selection a comes before selection b by its courses, the rows standing in the order of
// their codes: at the first course (by row, then semester) the two take differently, the one that
// counts it higher wins. False for the same courses in the same parts.
bool vorher(const Markierung& a, const Markierung& b)
{
    for (std::size_t r = 0; r < std::min(a.teil.size(), b.teil.size()); ++r)
        for (std::size_t s = 0; s < 2; ++s) {
            const int x = stelle(a.teil[r][s]), y = stelle(b.teil[r][s]);
            if (x != y)
                return x < y;
        }
    return false;
}

struct Kurs {
    Integer zeile = 0;
    int spalte = 0;
    Integer punkte = 0;
};

// What a subject gives an area of Teil 2 when it serves it: its courses and their figures.
struct Angebot {
    Integer zeile = 0;
    std::uint8_t bits = 0;
    Integer summe = 0, kurse = 0, unter = 0, ohne = 0;
};

// The figures of courses Teil 2 holds for certain: the areas chosen so far.
struct Fest {
    Integer summe = 0, kurse = 0, unter = 0, ohne = 0;
    Fest mit(const Angebot& a) const { return {summe + a.summe, kurse + a.kurse, unter + a.unter, ohne + a.ohne}; }
};

// What the areas from one on give at most (points, courses) and at least (courses, courses
// below 5 points and without points), whichever of their subjects serves them.
struct Uebrig {
    Integer summe = 0, kurseMin = 0, kurseMax = 0, unter = 0, ohne = 0;
};

// A Teil 1 and what the selections with it can reach.
struct Teil1 {
    std::vector<std::pair<Integer, std::uint8_t>> kurse;
    Integer summe = 0, anzahl = 0, unter = 0, ohne = 0;
    // The graded courses outside Teil 1: how many, with points, with 5 points or more, the best.
    Integer frei = 0, mitPunkten = 0, ab5 = 0, bester = 0;
    // Steps that no selection with this Teil 1 serves with points: Teil 1 itself with a course
    // without points, and areas none of whose subjects has an offer with points (or any).
    Integer schlecht = 0;
    bool ohneKurs = false; // an area without any subject held
    std::vector<std::vector<Angebot>> bereiche; // the offers of each area it leaves, in step order
    std::vector<Uebrig> uebrig;                 // what the areas from i on give; one more entry
    Rang hoechstens{};
};

// The search: every Teil 1 the rules allow, every subject of every area Teil 1 leaves, at the
// Hansa-Kolleg the doubled course inside Teil 2 or beside it; the fill takes the best graded
// courses left, which no other choice of fill beats. A choice is dropped as soon as the most its
// selections can reach cannot beat the best found: whether they can pass (Teil 1 free of courses
// without points, every area left with a subject whose courses have points, enough courses with
// points and with 5 points or more) or reach the minimums, their highest total and Teil 1, the
// fewest courses below 5 points and without points they must hold. Of equal keys the selection
// that comes first by its courses wins (vorher), wherever it is found; a choice of equal key is
// dropped only where none of its selections can come before the best found. The rows stand in the
// order of their codes, so that the search meets the subjects in that order and mostly finds that
// selection first.
class Suche {
public:
    explicit Suche(const Paar& p)
        : p(p), n(Integer(p.zeilen.size())), m(p.zeilen.size()), schritte(p.schritte()),
          deutschEinKurs(p.deutschEinKurs()), nehmbar(p.zeilen.size(), {false, false})
    {
        for (Integer r = 0; r < n; ++r) {
            const PaarZeile& z = p.zeilen[std::size_t(r)];
            const bool bereich =
                z.belegt() && std::any_of(schritte.begin(), schritte.end(), [&](Schritt s) { return dient(p, r, s); });
            for (int s = 0; s < 2; ++s) {
                if (z.note[std::size_t(s)])
                    kurse.push_back({r, s, z.punkte[std::size_t(s)]});
                nehmbar[std::size_t(r)][std::size_t(s)] = z.note[std::size_t(s)] || bereich;
            }
        }
        // Best first; among equal points the first by code (the rows' order), then semester.
        std::stable_sort(kurse.begin(), kurse.end(), [](const Kurs& a, const Kurs& b) { return a.punkte > b.punkte; });
    }

    Wahl finde()
    {
        std::vector<Teil1> teil1e;
        for (auto& t : teil1Wahlen())
            teil1e.push_back(vorbereitet(std::move(t)));
        if (teil1e.empty())
            teil1e.push_back(vorbereitet({}));
        std::stable_sort(teil1e.begin(), teil1e.end(),
                         [](const Teil1& a, const Teil1& b) { return a.hoechstens > b.hoechstens; });
        for (const Teil1& t : teil1e) {
            setze(t, Teil::Eins);
            if (!chancenlos(t.hoechstens))
                bereiche(t, 0, {});
            setze(t, Teil::Keiner);
        }
        return beste;
    }

private:
    const Paar& p;
    const Integer n;
    Markierung m;
    const std::vector<Schritt>& schritte;
    const bool deutschEinKurs;
    // The courses Teil 2 can take: those with a grade (the fill) and those of a subject held in
    // the pair that serves an area.
    std::vector<std::array<bool, 2>> nehmbar;
    std::vector<Kurs> kurse;
    Wahl beste;
    Rang besterRang{};

    void setze(Integer zeile, std::uint8_t bits, Teil t)
    {
        for (int s = 0; s < 2; ++s)
            if (bit(bits, s))
                m.teil[std::size_t(zeile)][std::size_t(s)] = t;
    }
    void setze(const Teil1& t1, Teil t)
    {
        for (const auto& [zeile, bits] : t1.kurse)
            setze(zeile, bits, t);
    }
    Teil& feld(const Kurs& k) { return m.teil[std::size_t(k.zeile)][std::size_t(k.spalte)]; }
    Teil feld(const Kurs& k) const { return m.teil[std::size_t(k.zeile)][std::size_t(k.spalte)]; }

    // Whether selections of key r, completed from the marking as it stands, cannot beat the best
    // found: a lower key, or an equal one where none of them can come before it by its courses.
    bool chancenlos(const Rang& r) const
    {
        return beste.gefunden && (r < besterRang || (r == besterRang && !kannVorher()));
    }

    // Whether a selection completed from the marking as it stands can come before the best found
    // by its courses. Teil 1 is fixed, and so are the courses of the areas chosen, which at the
    // Hansa-Kolleg may yet be doubled; any other course Teil 2 can take may yet be taken, at the
    // Hansa-Kolleg doubled. Course by course in the order of the content: where a completion can
    // count a course higher than the best, it may come first; where none can count it as high,
    // none does; where the highest is the best's, those that count it so go on to the next course.
    bool kannVorher() const
    {
        const int zwei = p.regeln.doppelteKurse > 0 ? stelle(Teil::Doppelt) : stelle(Teil::Zwei);
        for (std::size_t r = 0; r < m.teil.size(); ++r)
            for (std::size_t s = 0; s < 2; ++s) {
                const Teil t = m.teil[r][s];
                const int hoechstens = t == Teil::Eins                      ? stelle(Teil::Eins)
                                       : t != Teil::Keiner || nehmbar[r][s] ? zwei
                                                                            : stelle(Teil::Keiner);
                const int b = stelle(beste.markierung.teil[r][s]);
                if (hoechstens != b)
                    return hoechstens < b;
            }
        return false;
    }

    // Teil 1 choices: two subjects held on the raised level (fewer where there are fewer); at the
    // Abendgymnasium both courses of one and the graded second course of another, or, where no
    // other has one, one subject alone.
    std::vector<std::vector<std::pair<Integer, std::uint8_t>>> teil1Wahlen() const
    {
        std::vector<Integer> hoch;
        for (Integer r = 0; r < n; ++r)
            if (p.zeilen[std::size_t(r)].erhoehtBelegt())
                hoch.push_back(r);
        std::vector<std::vector<std::pair<Integer, std::uint8_t>>> out;
        if (p.form == Schulform::Abend) {
            for (Integer a : hoch)
                for (Integer b : hoch)
                    if (a != b && p.zeilen[std::size_t(b)].note[1])
                        out.push_back({{a, Beide}, {b, Zweite}});
            if (out.empty())
                for (Integer a : hoch)
                    out.push_back({{a, Beide}});
            return out;
        }
        if (hoch.size() < 2) {
            for (Integer a : hoch)
                out.push_back({{a, Beide}});
            return out;
        }
        for (std::size_t i = 0; i < hoch.size(); ++i)
            for (std::size_t j = i + 1; j < hoch.size(); ++j)
                out.push_back({{hoch[i], Beide}, {hoch[j], Beide}});
        return out;
    }

    bool gedeckt(Schritt s) const
    {
        for (Integer r = 0; r < n; ++r)
            if (spalten(m, r, Teil::Eins) != 0 && deckt(p.zeilen[std::size_t(r)].bereich, s))
                return true;
        return false;
    }

    Angebot angebot(Integer r, std::uint8_t bits) const
    {
        const PaarZeile& z = p.zeilen[std::size_t(r)];
        Angebot a{r, bits};
        for (int s = 0; s < 2; ++s)
            if (bit(bits, s)) {
                a.summe += z.punkte[std::size_t(s)];
                ++a.kurse;
                a.unter += z.punkte[std::size_t(s)] < 5 ? 1 : 0;
                a.ohne += z.ohnePunkte(s) ? 1 : 0;
            }
        return a;
    }

    // The Teil 1 with its figures, the offers of the areas it leaves and the most its selections
    // can reach.
    Teil1 vorbereitet(std::vector<std::pair<Integer, std::uint8_t>> kurse1)
    {
        Teil1 t;
        t.kurse = std::move(kurse1);
        setze(t, Teil::Eins);
        for (const auto& [zeile, bits] : t.kurse) {
            const Angebot a = angebot(zeile, bits);
            t.summe += a.summe;
            t.anzahl += a.kurse;
            t.unter += a.unter;
            t.ohne += a.ohne;
        }
        t.schlecht = t.ohne > 0 ? 1 : 0;
        for (const Kurs& k : kurse) {
            if (feld(k) != Teil::Keiner)
                continue;
            t.bester = t.frei == 0 ? k.punkte : t.bester;
            ++t.frei;
            t.mitPunkten += k.punkte > 0 ? 1 : 0;
            t.ab5 += k.punkte >= 5 ? 1 : 0;
        }
        for (const Schritt s : schritte) {
            if (s == Schritt::Teil1 || s == Schritt::Rest || gedeckt(s))
                continue;
            std::vector<Angebot> angebote;
            for (Integer r = 0; r < n; ++r)
                if (dient(p, r, s))
                    for (const std::uint8_t k : bereichsKurse(p, r, s, spalten(m, r, Teil::Eins), deutschEinKurs, false))
                        angebote.push_back(angebot(r, k));
            t.ohneKurs = t.ohneKurs || angebote.empty();
            t.schlecht += std::none_of(angebote.begin(), angebote.end(), [](const Angebot& a) { return a.ohne == 0; });
            t.bereiche.push_back(std::move(angebote));
        }
        t.uebrig.assign(t.bereiche.size() + 1, {});
        for (std::size_t i = t.bereiche.size(); i-- > 0;) {
            Uebrig u = t.uebrig[i + 1];
            const std::vector<Angebot>& a = t.bereiche[i];
            if (!a.empty()) {
                Integer summe = a[0].summe, kMin = a[0].kurse, kMax = a[0].kurse, unter = a[0].unter,
                        ohne = a[0].ohne;
                for (const Angebot& x : a) {
                    summe = std::max(summe, x.summe);
                    kMin = std::min(kMin, x.kurse);
                    kMax = std::max(kMax, x.kurse);
                    unter = std::min(unter, x.unter);
                    ohne = std::min(ohne, x.ohne);
                }
                u.summe += summe;
                u.kurseMin += kMin;
                u.kurseMax += kMax;
                u.unter += unter;
                u.ohne += ohne;
            }
            t.uebrig[i] = u;
        }
        t.hoechstens = hoechstens(t, 0, {});
        setze(t, Teil::Keiner);
        return t;
    }

    // The most the selections with Teil 1 t can reach, key by key, where the areas before i are
    // chosen (fest, marked) and those from i on are not.
    Rang hoechstens(const Teil1& t, std::size_t i, const Fest& fest) const
    {
        const Regeln& regel = p.regeln;
        const Uebrig& u = t.uebrig[i];
        const Integer voll = kurseTeil2(regel);
        // Teil 2's points: the chosen areas' and the best graded courses left, as many as Teil 2
        // can still hold; or the areas left at their best and as many courses beside them as the
        // fill can still take (the doubled one beside the areas at least). At the Hansa-Kolleg the
        // best course counts once more.
        const Integer platzA = std::max(voll, fest.kurse + u.kurseMax + regel.doppelteKurse) - fest.kurse;
        const Integer platzB = std::max(voll - fest.kurse - u.kurseMin, regel.doppelteKurse);
        Integer besteA = 0, besteB = 0, genommen = 0;
        for (const Kurs& k : kurse) {
            if (genommen >= std::max(platzA, platzB))
                break;
            if (feld(k) != Teil::Keiner)
                continue;
            besteA += genommen < platzA ? k.punkte : 0;
            besteB += genommen < platzB ? k.punkte : 0;
            ++genommen;
        }
        const Integer doppelt = regel.doppelteKurse > 0 ? t.bester : 0;
        const Integer summe2 = fest.summe + std::min(besteA, u.summe + besteB) + doppelt;
        // Teil 2 holds the areas' courses and is filled up to its number where graded courses
        // are left; of them only so many have points, or 5 points and more.
        const Integer kurse2 = std::max(std::min(voll, t.frei), fest.kurse + u.kurseMin);
        const Integer unter2 = std::max({kurse2 - t.ab5, fest.unter + u.unter, Integer(0)});
        const Integer ohne2 = std::max({kurse2 - t.mitPunkten, fest.ohne + u.ohne, Integer(0)});
        const Integer punkte1 = p.gewicht1 * t.summe, punkte2 = p.gewicht2 * summe2;
        int klasse = 0;
        if (punkte1 >= regel.mindestTeil1 && punkte2 >= regel.mindestTeil2) {
            const bool kannBestehen = t.schlecht == 0 && ohne2 == 0 && t.anzahl >= regel.kurseTeil1 &&
                                      t.unter <= regel.hoechstUnter5Teil1 && unter2 <= regel.hoechstUnter5Teil2 &&
                                      t.mitPunkten >= voll;
            klasse = kannBestehen ? 2 : 1;
        }
        return {klasse, punkte1 + punkte2, punkte1, -(t.unter + unter2), -(t.ohne + ohne2), -t.schlecht};
    }

    // Every subject of every area from the i-th on, each choice kept only while it can beat the
    // best found; an area without a subject takes none.
    void bereiche(const Teil1& t, std::size_t i, const Fest& fest)
    {
        if (i == t.bereiche.size()) {
            fuelle(t);
            return;
        }
        if (t.bereiche[i].empty()) {
            bereiche(t, i + 1, fest);
            return;
        }
        for (const Angebot& a : t.bereiche[i]) {
            setze(a.zeile, a.bits, Teil::Zwei);
            const Fest mit = fest.mit(a);
            if (!chancenlos(hoechstens(t, i + 1, mit)))
                bereiche(t, i + 1, mit);
            setze(a.zeile, a.bits, Teil::Keiner);
        }
    }

    // Teil 2 filled up with the best graded courses left; at the Hansa-Kolleg its best course
    // doubled, or, where the areas fill it already, the best course left beside them.
    void fuelle(const Teil1& t)
    {
        Integer imTeil2 = 0;
        for (Integer r = 0; r < n; ++r)
            imTeil2 += anzahl(spalten(m, r, Teil::Zwei));
        std::vector<const Kurs*> gefuellt;
        for (const Kurs& k : kurse) {
            if (imTeil2 >= kurseTeil2(p.regeln))
                break;
            if (feld(k) != Teil::Keiner)
                continue;
            feld(k) = Teil::Zwei;
            gefuellt.push_back(&k);
            ++imTeil2;
        }
        if (p.regeln.doppelteKurse == 0) {
            pruefe(t);
        } else {
            // The best graded course that stands as wo, doubled for one check; false where there is none.
            auto verdopple = [&](Teil wo) {
                const auto k = std::find_if(kurse.begin(), kurse.end(), [&](const Kurs& x) { return feld(x) == wo; });
                if (k == kurse.end())
                    return false;
                feld(*k) = Teil::Doppelt;
                pruefe(t);
                feld(*k) = wo;
                return true;
            };
            bool geprueft = verdopple(Teil::Zwei);
            if (gefuellt.empty())
                geprueft = verdopple(Teil::Keiner) || geprueft;
            // No graded course left to double: the selection without one.
            if (!geprueft)
                pruefe(t);
        }
        for (const Kurs* k : gefuellt)
            feld(*k) = Teil::Keiner;
    }

    // The key of the marking as it stands, from its own figures: what the judge gives a
    // selection the search built, or more (the steps it names are at least those of Teil 1).
    Rang schaetze(const Teil1& t) const
    {
        const Regeln& regel = p.regeln;
        Integer summe1 = 0, summe2 = 0, kurse1 = 0, kurse2 = 0, doppelte = 0, unter1 = 0, unter2 = 0, ohne = 0;
        for (Integer r = 0; r < n; ++r)
            for (std::size_t s = 0; s < 2; ++s) {
                const Teil x = m.teil[std::size_t(r)][s];
                if (x == Teil::Keiner)
                    continue;
                const PaarZeile& z = p.zeilen[std::size_t(r)];
                const Integer punkte = z.punkte[s];
                const bool unter = punkte < 5;
                ohne += z.ohnePunkte(int(s)) ? 1 : 0;
                if (x == Teil::Eins) {
                    summe1 += punkte;
                    ++kurse1;
                    unter1 += unter;
                } else {
                    summe2 += x == Teil::Doppelt ? 2 * punkte : punkte;
                    ++kurse2;
                    unter2 += unter;
                    doppelte += x == Teil::Doppelt ? 1 : 0;
                }
            }
        Urteil u;
        u.stand = {kurse1, kurse2, unter1, unter2, p.gewicht1 * summe1, p.gewicht2 * summe2};
        u.teil1Kurse = kurse1;
        u.doppelte = doppelte;
        u.grauKurse = kurse2 - doppelte;
        u.gesamt = u.stand.punkte1 + u.stand.punkte2;
        u.ohnePunkte = ohne;
        u.erreicht = u.stand.punkte1 >= regel.mindestTeil1 && u.stand.punkte2 >= regel.mindestTeil2;
        u.besteht = !t.ohneKurs && ohne == 0 && doppelte == regel.doppelteKurse &&
                    verletzteRegeln(u.markenStand(regel), regel).empty();
        Rang r = rang(u);
        std::get<5>(r) = -t.schlecht;
        return r;
    }

    void pruefe(const Teil1& t)
    {
        const Rang geschaetzt = schaetze(t);
        if (beste.gefunden && (geschaetzt < besterRang || (geschaetzt == besterRang && !vorher(m, beste.markierung))))
            return;
        Urteil u = beurteile(p, m);
        const Rang r = rang(u);
        if (!beste.gefunden || r > besterRang || (r == besterRang && vorher(m, beste.markierung))) {
            beste.markierung = m;
            beste.urteil = std::move(u);
            beste.gefunden = true;
            besterRang = r;
        }
    }
};

// The rows in the order of their codes: new place i holds row folge[i].
std::vector<Integer> kuerzelFolge(const Paar& p)
{
    std::vector<Integer> folge(p.zeilen.size());
    std::iota(folge.begin(), folge.end(), Integer(0));
    std::stable_sort(folge.begin(), folge.end(), [&](Integer a, Integer b) {
        return p.zeilen[std::size_t(a)].rang < p.zeilen[std::size_t(b)].rang;
    });
    return folge;
}

} // namespace

Wahl besteAuswahl(const Paar& paar)
{
    const std::vector<Integer> folge = kuerzelFolge(paar);
    Paar geordnet = paar;
    geordnet.deutsch = geordnet.mathematik = -1;
    for (std::size_t i = 0; i < folge.size(); ++i) {
        geordnet.zeilen[i] = paar.zeilen[std::size_t(folge[i])];
        geordnet.zeilen[i].rang = Integer(i);
        if (folge[i] == paar.deutsch)
            geordnet.deutsch = Integer(i);
        if (folge[i] == paar.mathematik)
            geordnet.mathematik = Integer(i);
    }
    const Wahl wahl = Suche(geordnet).finde();
    if (!wahl.gefunden)
        return wahl;
    Wahl out;
    out.markierung = Markierung(paar.zeilen.size());
    for (std::size_t i = 0; i < folge.size(); ++i)
        out.markierung.teil[std::size_t(folge[i])] = wahl.markierung.teil[i];
    out.urteil = beurteile(paar, out.markierung);
    out.gefunden = true;
    return out;
}

} // namespace fhr
