// The one judge of a selection of FHR courses, and the search for the best selection.

#include "fhr/fhr_auswahl.h"

#include <algorithm>
#include <tuple>

namespace fhr {

const std::vector<Schritt>& Paar::schritte() const
{
    static const std::vector<Schritt> gymnasium = {Schritt::Teil1, Schritt::Deutsch, Schritt::Mathematik,
                                                   Schritt::Natur, Schritt::Sprache, Schritt::Gesellschaft,
                                                   Schritt::Rest};
    static const std::vector<Schritt> hansa = {Schritt::Teil1,        Schritt::Mathematik, Schritt::Natur,
                                               Schritt::Gesellschaft, Schritt::Deutsch,    Schritt::Sprache,
                                               Schritt::Rest};
    static const std::vector<Schritt> abend = {
        Schritt::Teil1, Schritt::Deutsch, Schritt::Mathematik, Schritt::Sprache, Schritt::GesellschaftOderNatur,
        Schritt::Rest};
    switch (form) {
    case Schulform::Hansa:
        return hansa;
    case Schulform::Abend:
        return abend;
    case Schulform::Gymnasium:
        break;
    }
    return gymnasium;
}

bool Paar::deutschEinKurs() const
{
    if (form != Schulform::Hansa)
        return false;
    return std::count_if(zeilen.begin(), zeilen.end(),
                         [](const PaarZeile& z) { return z.fremdsprache && z.erhoehtBelegt(); }) >= 2;
}

Stand Urteil::markenStand(const Regeln& r) const
{
    Stand s = stand;
    s.kurse1 = teil1Kurse + doppelte - r.doppelteKurse;
    s.kurse2 = grauKurse + r.doppelteKurse;
    return s;
}

namespace {

constexpr std::uint8_t Erste = 1, Zweite = 2, Beide = 3;

bool bit(std::uint8_t bits, int spalte)
{
    return (bits >> spalte) & 1;
}

// Whether row r serves the area of step s in Teil 2.
bool dient(const Paar& p, Integer r, Schritt s)
{
    const PaarZeile& z = p.zeilen[std::size_t(r)];
    switch (s) {
    case Schritt::Deutsch:
        return r == 0;
    case Schritt::Mathematik:
        return r == p.mathematik;
    case Schritt::Sprache:
        return z.sprache;
    case Schritt::Natur:
        return z.natur;
    case Schritt::Gesellschaft:
        return z.gesellschaft;
    case Schritt::GesellschaftOderNatur:
        return z.gesellschaft || z.natur;
    case Schritt::Teil1:
    case Schritt::Rest:
        break;
    }
    return false;
}

// Whether a Teil 1 subject of area b covers the area of step s, so that Teil 2 skips it.
bool deckt(Bereich b, Schritt s)
{
    switch (s) {
    case Schritt::Deutsch:
        return b == Bereich::Deutsch;
    case Schritt::Mathematik:
        return b == Bereich::Mathematik;
    case Schritt::Sprache:
        return b == Bereich::Sprache;
    case Schritt::Natur:
        return b == Bereich::Natur;
    case Schritt::Gesellschaft:
        return b == Bereich::Gesellschaft;
    case Schritt::GesellschaftOderNatur:
        return b == Bereich::Gesellschaft || b == Bereich::Natur;
    case Schritt::Teil1:
    case Schritt::Rest:
        break;
    }
    return false;
}

// The ways row r can serve an area of Teil 2, as the columns it gives, where Teil 1 holds the
// columns teil1: both courses; one course where its courses show only 0 points (either with a
// grade, the first first); the first course alone where Teil 1 took the second (the Abendgymnasium's single
// course); at the Hansa-Kolleg beside two raised languages (einKurs) one Deutsch course, the
// better first. None where the subject is not held or Teil 1 took its first course.
struct Angebote {
    std::array<std::uint8_t, 2> kurse{};
    int anzahl = 0;
    void add(std::uint8_t k) { kurse[std::size_t(anzahl++)] = k; }
    const std::uint8_t* begin() const { return kurse.data(); }
    const std::uint8_t* end() const { return kurse.data() + anzahl; }
};
Angebote bereichsKurse(const Paar& p, Integer r, Schritt s, std::uint8_t teil1, bool deutschEinKurs)
{
    const PaarZeile& z = p.zeilen[std::size_t(r)];
    Angebote out;
    if (!z.belegt() || bit(teil1, 0))
        return out;
    if (bit(teil1, 1)) {
        if (z.note[0])
            out.add(Erste);
    } else if (s == Schritt::Deutsch && deutschEinKurs) {
        // The better course; on equal points the second semester.
        const bool zweiteBesser = !z.note[0] || (z.note[1] && z.punkte[1] >= z.punkte[0]);
        for (int spalte : {zweiteBesser ? 1 : 0, zweiteBesser ? 0 : 1})
            if (z.note[std::size_t(spalte)])
                out.add(std::uint8_t(1 << spalte));
    } else if (z.punkte[0] + z.punkte[1] == 0) {
        // Either course with a grade, the first first.
        for (int spalte = 0; spalte < 2; ++spalte)
            if (z.note[std::size_t(spalte)])
                out.add(std::uint8_t(1 << spalte));
    } else {
        out.add(Beide);
    }
    return out;
}

// The columns of row r where the marking holds part t (Zwei also takes the doubled course).
std::uint8_t spalten(const Markierung& m, Integer r, Teil t)
{
    std::uint8_t bits = 0;
    for (int spalte = 0; spalte < 2; ++spalte) {
        const Teil x = m.teil[std::size_t(r)][std::size_t(spalte)];
        if (x == t || (t == Teil::Zwei && x == Teil::Doppelt))
            bits |= std::uint8_t(1 << spalte);
    }
    return bits;
}

int anzahl(std::uint8_t bits)
{
    return bit(bits, 0) + bit(bits, 1);
}

} // namespace

namespace {

// The judge's work on one selection, part by part.
class Richter {
public:
    Richter(const Paar& p, const Markierung& m) : p(p), m(m), n(Integer(p.zeilen.size())) {}

    Urteil urteil()
    {
        zaehleKurse();
        pruefeTeil1();
        u.schrittVon.assign(std::size_t(n), {-1, -1});
        for (const Schritt s : p.schritte()) {
            if (s == Schritt::Teil1) {
                for (Integer r = 0; r < n; ++r)
                    ordne(r, spalten(m, r, Teil::Eins));
                u.schritte.emplace_back(s, teil1);
            } else if (s != Schritt::Rest &&
                       std::none_of(gedeckt.begin(), gedeckt.end(), [&](Bereich b) { return deckt(b, s); })) {
                u.schritte.emplace_back(s, pruefeBereich(s));
            }
        }
        pruefeRest();
        entscheide();
        return u;
    }

private:
    const Paar& p;
    const Markierung& m;
    const Integer n;
    Urteil u;
    Integer summe1 = 0, summe2 = 0;
    std::vector<Bereich> gedeckt; // the areas Teil 1's subjects cover
    Befund teil1 = Befund::Gut;
    std::vector<std::uint8_t> bereich; // the columns each row gives its area
    Integer bereichsKurse2 = 0;

    // Records that the courses of row r in bits count in the step about to be added.
    void ordne(Integer r, std::uint8_t bits)
    {
        for (int s = 0; s < 2; ++s)
            if (bit(bits, s))
                u.schrittVon[std::size_t(r)][std::size_t(s)] = std::int8_t(u.schritte.size());
    }

    // Every marked course: the sums, the counts, those below 5 points and without points.
    void zaehleKurse()
    {
        auto zaehle = [&](Integer zeile, Integer semester, Teil teil, Integer punkte, bool note) {
            if (teil == Teil::Keiner)
                return;
            const bool eins = teil == Teil::Eins;
            (eins ? summe1 : summe2) += teil == Teil::Doppelt ? 2 * punkte : punkte;
            (eins ? u.teil1Kurse : teil == Teil::Doppelt ? u.doppelte : u.grauKurse) += 1;
            if (punkte < 5)
                ++(eins ? u.stand.unterkurse1 : u.stand.unterkurse2);
            if (!note)
                u.ohneNote.push_back({zeile, semester});
            else if (punkte <= 0)
                u.nullPunkte.push_back({zeile, semester});
        };
        for (Integer r = 0; r < n; ++r) {
            const PaarZeile& z = p.zeilen[std::size_t(r)];
            for (std::size_t s = 0; s < 2; ++s)
                zaehle(r, p.semester[s], m.teil[std::size_t(r)][s], z.punkte[s], z.note[s]);
        }
        for (const FremderKurs& k : m.ausserhalb)
            zaehle(k.zeile, k.semester, k.teil, k.punkte, k.note);
        u.ausserhalb = !m.ausserhalb.empty();
        u.ohnePunkte = Integer(u.ohneNote.size() + u.nullPunkte.size());
    }

    // Teil 1: both courses of subjects held on the raised level; at the Abendgymnasium one
    // subject may give its second course alone. The areas of its subjects are covered.
    void pruefeTeil1()
    {
        bool zweitesAllein = false; // the Abendgymnasium's one second course without its first
        for (Integer r = 0; r < n; ++r) {
            const std::uint8_t bits = spalten(m, r, Teil::Eins);
            if (bits == 0)
                continue;
            const PaarZeile& z = p.zeilen[std::size_t(r)];
            for (int s = 0; s < 2; ++s) {
                if (!bit(bits, s))
                    continue;
                const Kursplatz k{r, p.semester[std::size_t(s)]};
                if (!z.erhoehtBelegt())
                    u.nichtErhoeht.push_back(k);
                bool allein = !bit(bits, 1 - s);
                if (allein && p.form == Schulform::Abend && s == 1 && !zweitesAllein) {
                    zweitesAllein = true;
                    allein = false;
                }
                if (allein)
                    u.einzeln.push_back(k);
                if (z.ohnePunkte(s))
                    teil1 = Befund::OhnePunkte;
            }
            gedeckt.push_back(z.bereich);
        }
        bereich.assign(std::size_t(n), 0);
    }

    // A required area not covered by Teil 1: one subject whose courses the marking holds.
    // Only an area's subject gives a course without a grade (the fill takes graded courses), so
    // a subject with one serves its area first; then the one that gives more courses.
    Befund pruefeBereich(Schritt s)
    {
        const bool deutschEinKurs = p.deutschEinKurs();
        bool angeboten = false, markiert = false;
        Integer besteZeile = -1;
        std::uint8_t besteBits = 0;
        std::tuple<bool, int, bool> besteWertung{};
        for (Integer r = 0; r < n; ++r) {
            if (!dient(p, r, s))
                continue;
            const std::uint8_t zwei = spalten(m, r, Teil::Zwei);
            const std::uint8_t doppelt = spalten(m, r, Teil::Doppelt);
            const PaarZeile& z = p.zeilen[std::size_t(r)];
            for (const std::uint8_t k : bereichsKurse(p, r, s, spalten(m, r, Teil::Eins), deutschEinKurs)) {
                angeboten = true;
                markiert = markiert || (zwei & k) != 0;
                if ((zwei & k) != k)
                    continue;
                const bool ohneNote = (bit(k, 0) && !z.note[0]) || (bit(k, 1) && !z.note[1]);
                const std::tuple<bool, int, bool> wertung{ohneNote, anzahl(k), (doppelt & k) == 0};
                if (besteZeile < 0 || wertung > besteWertung) {
                    besteZeile = r;
                    besteBits = k;
                    besteWertung = wertung;
                }
            }
        }
        if (besteZeile < 0)
            return !angeboten ? Befund::KeinKurs : markiert ? Befund::Unvollstaendig : Befund::NichtGewaehlt;
        bereich[std::size_t(besteZeile)] = besteBits;
        ordne(besteZeile, besteBits);
        bereichsKurse2 += anzahl(besteBits);
        const PaarZeile& z = p.zeilen[std::size_t(besteZeile)];
        const bool ohne = (bit(besteBits, 0) && z.ohnePunkte(0)) || (bit(besteBits, 1) && z.ohnePunkte(1));
        return ohne ? Befund::OhnePunkte : Befund::Gut;
    }

    // The rest: the courses of Teil 2 beyond the areas. It fills Teil 2 up to its number, beside
    // the areas and the doubled course, and no further.
    void pruefeRest()
    {
        Befund rest = Befund::Gut;
        Integer teil2 = 0, doppeltAusserhalb = 0;
        for (Integer r = 0; r < n; ++r) {
            const std::uint8_t zwei = spalten(m, r, Teil::Zwei);
            const std::uint8_t doppelt = spalten(m, r, Teil::Doppelt);
            teil2 += anzahl(zwei);
            doppeltAusserhalb += anzahl(doppelt & ~bereich[std::size_t(r)]);
            const std::uint8_t uebrig = zwei & ~bereich[std::size_t(r)];
            ordne(r, uebrig);
            for (int s = 0; s < 2; ++s)
                if (bit(uebrig, s) && p.zeilen[std::size_t(r)].ohnePunkte(s))
                    rest = Befund::OhnePunkte;
        }
        for (const FremderKurs& k : m.ausserhalb)
            if (k.teil == Teil::Zwei || k.teil == Teil::Doppelt)
                ++teil2;
        u.schritte.emplace_back(Schritt::Rest, rest);
        u.zuVieleTeil2 = teil2 > std::max(kurseTeil2(p.regeln), bereichsKurse2 + doppeltAusserhalb);
    }

    // The figures and whether the selection passes.
    void entscheide()
    {
        const Regeln& regel = p.regeln;
        u.stand.kurse1 = u.teil1Kurse;
        u.stand.kurse2 = u.grauKurse + u.doppelte;
        u.stand.punkte1 = p.gewicht1 * summe1;
        u.stand.punkte2 = p.gewicht2 * summe2;
        u.gesamt = u.stand.punkte1 + u.stand.punkte2;
        u.erreicht = u.stand.punkte1 >= regel.mindestTeil1 && u.stand.punkte2 >= regel.mindestTeil2;
        u.zuVieleTeil1 = u.teil1Kurse + u.doppelte > regel.kurseTeil1 + regel.doppelteKurse;
        const bool schritteGut = std::all_of(u.schritte.begin(), u.schritte.end(),
                                             [](const auto& schritt) { return schritt.second == Befund::Gut; });
        u.besteht = schritteGut && u.ohnePunkte == 0 && !u.ausserhalb && u.nichtErhoeht.empty() && u.einzeln.empty() &&
                    !u.zuVieleTeil1 && !u.zuVieleTeil2 && u.doppelte == regel.doppelteKurse &&
                    verletzteRegeln(u.markenStand(regel), regel).empty();
    }
};

} // namespace

Urteil beurteile(const Paar& p, const Markierung& m)
{
    return Richter(p, m).urteil();
}

namespace {

// The order of the keys of two selections: one that passes, else one that reaches both
// minimums, else any; the higher total, the higher Teil 1, fewer courses below 5 points, fewer
// without points.
using Rang = std::tuple<int, Integer, Integer, Integer, Integer>;
Rang rang(const Urteil& u)
{
    return {u.besteht    ? 2
            : u.erreicht ? 1
                         : 0,
            u.gesamt, u.stand.punkte1, -(u.stand.unterkurse1 + u.stand.unterkurse2), -u.ohnePunkte};
}

int ordnung(Teil t)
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

// The first in row order: Teil 1's courses compared first, then all; where the two first differ,
// the course marked wins, Teil 1 before the doubled course before Teil 2. Negative when a comes
// first.
int zeilenfolge(const Markierung& ma, const Markierung& mb, bool nurTeil1)
{
    const std::size_t n = std::min(ma.teil.size(), mb.teil.size());
    for (std::size_t r = 0; r < n; ++r)
        for (std::size_t s = 0; s < 2; ++s) {
            Teil x = ma.teil[r][s], y = mb.teil[r][s];
            if (nurTeil1) {
                x = x == Teil::Eins ? x : Teil::Keiner;
                y = y == Teil::Eins ? y : Teil::Keiner;
            }
            if (ordnung(x) != ordnung(y))
                return ordnung(x) - ordnung(y);
        }
    return 0;
}

int zeilenfolge(const Markierung& ma, const Markierung& mb)
{
    const int teil1 = zeilenfolge(ma, mb, true);
    return teil1 != 0 ? teil1 : zeilenfolge(ma, mb, false);
}

} // namespace

bool besser(const Urteil& a, const Markierung& ma, const Urteil& b, const Markierung& mb)
{
    const Rang ra = rang(a), rb = rang(b);
    if (ra != rb)
        return ra > rb;
    return zeilenfolge(ma, mb) < 0;
}

namespace {

struct Kurs {
    Integer zeile = 0;
    int spalte = 0;
    Integer punkte = 0;
};

// The search: every Teil 1 the rules allow, every subject of every area Teil 1 leaves, at the
// Hansa-Kolleg the doubled course inside Teil 2 or beside it; the fill takes the best graded
// courses left, which no other choice of fill beats. A choice is dropped as soon as it cannot
// beat the best selection found: a Teil 1 by the most its selections can reach (whether they can
// pass or reach the minimums, their highest total, Teil 1 and the fewest courses below 5 points),
// a complete selection by its own figures before it is judged.
class Suche {
public:
    explicit Suche(const Paar& p)
        : p(p), n(Integer(p.zeilen.size())), m(p.zeilen.size()), schritte(p.schritte()),
          deutschEinKurs(p.deutschEinKurs())
    {
        for (Integer r = 0; r < n; ++r)
            for (int s = 0; s < 2; ++s)
                if (p.zeilen[std::size_t(r)].note[std::size_t(s)])
                    kurse.push_back({r, s, p.zeilen[std::size_t(r)].punkte[std::size_t(s)]});
        // Best first; among equal points the first in row order.
        std::stable_sort(kurse.begin(), kurse.end(), [](const Kurs& a, const Kurs& b) { return a.punkte > b.punkte; });
    }

    Wahl finde()
    {
        struct Teil1 {
            std::vector<std::pair<Integer, std::uint8_t>> kurse;
            Rang hoechstens{};
        };
        std::vector<Teil1> teil1e;
        for (const auto& t : teil1Wahlen())
            teil1e.push_back({t, hoechstens(t)});
        if (teil1e.empty())
            teil1e.push_back({{}, hoechstens({})});
        std::stable_sort(teil1e.begin(), teil1e.end(),
                         [](const Teil1& a, const Teil1& b) { return a.hoechstens > b.hoechstens; });
        for (const Teil1& t : teil1e) {
            for (const auto& [zeile, bits] : t.kurse)
                setze(zeile, bits, Teil::Eins);
            const bool chance = !beste.gefunden || t.hoechstens > besterRang ||
                                (t.hoechstens == besterRang && zeilenfolge(m, beste.markierung, true) < 0);
            if (chance)
                bereiche(0, false);
            for (const auto& [zeile, bits] : t.kurse)
                setze(zeile, bits, Teil::Keiner);
        }
        return beste;
    }

private:
    const Paar& p;
    const Integer n;
    Markierung m;
    const std::vector<Schritt>& schritte;
    const bool deutschEinKurs;
    std::vector<Kurs> kurse;
    Wahl beste;
    Rang besterRang{};

    void setze(Integer zeile, std::uint8_t bits, Teil t)
    {
        for (int s = 0; s < 2; ++s)
            if (bit(bits, s))
                m.teil[std::size_t(zeile)][std::size_t(s)] = t;
    }
    Teil& feld(const Kurs& k) { return m.teil[std::size_t(k.zeile)][std::size_t(k.spalte)]; }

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

    // The most the selections with Teil 1 t can reach, key by key: whether they can pass or reach
    // the minimums, their highest total (Teil 2 as the best graded courses left, as many as it can
    // hold, the best of them twice at the Hansa-Kolleg), Teil 1, the fewest courses below 5
    // points (Teil 2 needs its courses, and only so many left have 5 points or more) and without
    // points.
    Rang hoechstens(const std::vector<std::pair<Integer, std::uint8_t>>& t) const
    {
        const Regeln& regel = p.regeln;
        auto inTeil1 = [&](Integer zeile, int spalte) {
            return std::any_of(t.begin(), t.end(),
                               [&](const auto& e) { return e.first == zeile && bit(e.second, spalte); });
        };
        Integer summe1 = 0, kurse1 = 0, unter1 = 0, ohne1 = 0;
        for (const auto& [zeile, bits] : t)
            for (int s = 0; s < 2; ++s)
                if (bit(bits, s)) {
                    const PaarZeile& z = p.zeilen[std::size_t(zeile)];
                    summe1 += z.punkte[std::size_t(s)];
                    ++kurse1;
                    unter1 += z.punkte[std::size_t(s)] < 5 ? 1 : 0;
                    ohne1 += z.ohnePunkte(s) ? 1 : 0;
                }
        const Integer platz = std::max(kurseTeil2(regel), regel.hoechstKurseTeil2 + regel.doppelteKurse);
        Integer summe2 = 0, genommen = 0, frei = 0, ab5 = 0;
        for (const Kurs& k : kurse) {
            if (inTeil1(k.zeile, k.spalte))
                continue;
            ++frei;
            ab5 += k.punkte >= 5 ? 1 : 0;
            if (genommen < platz) {
                summe2 += (genommen == 0 && regel.doppelteKurse > 0 ? 2 : 1) * k.punkte;
                ++genommen;
            }
        }
        const Integer punkte1 = p.gewicht1 * summe1, punkte2 = p.gewicht2 * summe2;
        const Integer unter2 = std::max<Integer>(0, std::min(kurseTeil2(regel), frei) - ab5);
        int klasse = 0;
        if (punkte1 >= regel.mindestTeil1 && punkte2 >= regel.mindestTeil2) {
            const bool kannBestehen = ohne1 == 0 && kurse1 >= regel.kurseTeil1 && unter1 <= regel.hoechstUnter5Teil1 &&
                                      unter2 <= regel.hoechstUnter5Teil2;
            klasse = kannBestehen ? 2 : 1;
        }
        return {klasse, punkte1 + punkte2, punkte1, -(unter1 + unter2), -ohne1};
    }

    bool gedeckt(Schritt s) const
    {
        for (Integer r = 0; r < n; ++r)
            if (spalten(m, r, Teil::Eins) != 0 && deckt(p.zeilen[std::size_t(r)].bereich, s))
                return true;
        return false;
    }

    // Every subject of every area step from step i on; an area without an offer takes none, and
    // its selections cannot pass (ohneKurs).
    void bereiche(std::size_t i, bool ohneKurs)
    {
        if (i == schritte.size()) {
            fuelle(ohneKurs);
            return;
        }
        const Schritt s = schritte[i];
        if (s == Schritt::Teil1 || s == Schritt::Rest || gedeckt(s)) {
            bereiche(i + 1, ohneKurs);
            return;
        }
        bool angeboten = false;
        for (Integer r = 0; r < n; ++r) {
            if (!dient(p, r, s))
                continue;
            const std::uint8_t eins = spalten(m, r, Teil::Eins);
            for (const std::uint8_t k : bereichsKurse(p, r, s, eins, deutschEinKurs)) {
                angeboten = true;
                setze(r, k, Teil::Zwei);
                bereiche(i + 1, ohneKurs);
                setze(r, k, Teil::Keiner);
            }
        }
        if (!angeboten)
            bereiche(i + 1, true);
    }

    // Teil 2 filled up with the best graded courses left; at the Hansa-Kolleg its best course
    // doubled, or, where the areas fill it already, the best course left beside them.
    void fuelle(bool ohneKurs)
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
            pruefe(ohneKurs);
        } else {
            // The best graded course that stands as wo, doubled for one check; false where there is none.
            auto verdopple = [&](Teil wo) {
                const auto k = std::find_if(kurse.begin(), kurse.end(), [&](const Kurs& x) { return feld(x) == wo; });
                if (k == kurse.end())
                    return false;
                feld(*k) = Teil::Doppelt;
                pruefe(ohneKurs);
                feld(*k) = wo;
                return true;
            };
            // The doubled course: the best graded course of Teil 2; beside areas that fill Teil 2
            // already, also the best course left beside them.
            bool geprueft = verdopple(Teil::Zwei);
            if (gefuellt.empty())
                geprueft = verdopple(Teil::Keiner) || geprueft;
            // No graded course left to double: the selection without one.
            if (!geprueft)
                pruefe(ohneKurs);
        }
        for (const Kurs* k : gefuellt)
            feld(*k) = Teil::Keiner;
    }

    // The key of the marking as it stands, from its own figures: what the judge gives a
    // selection the search built, or more.
    Rang schaetze(bool ohneKurs) const
    {
        const Regeln& regel = p.regeln;
        Integer summe1 = 0, summe2 = 0, kurse1 = 0, kurse2 = 0, doppelte = 0, unter1 = 0, unter2 = 0, ohne = 0;
        for (Integer r = 0; r < n; ++r)
            for (std::size_t s = 0; s < 2; ++s) {
                const Teil t = m.teil[std::size_t(r)][s];
                if (t == Teil::Keiner)
                    continue;
                const PaarZeile& z = p.zeilen[std::size_t(r)];
                const Integer punkte = z.punkte[s];
                const bool unter = punkte < 5;
                ohne += z.ohnePunkte(int(s)) ? 1 : 0;
                if (t == Teil::Eins) {
                    summe1 += punkte;
                    ++kurse1;
                    unter1 += unter;
                } else {
                    summe2 += t == Teil::Doppelt ? 2 * punkte : punkte;
                    ++kurse2;
                    unter2 += unter;
                    doppelte += t == Teil::Doppelt ? 1 : 0;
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
        u.besteht = !ohneKurs && ohne == 0 && doppelte == regel.doppelteKurse &&
                    verletzteRegeln(u.markenStand(regel), regel).empty();
        return rang(u);
    }

    void pruefe(bool ohneKurs)
    {
        if (beste.gefunden) {
            const Rang geschaetzt = schaetze(ohneKurs);
            if (geschaetzt < besterRang || (geschaetzt == besterRang && zeilenfolge(m, beste.markierung) >= 0))
                return;
        }
        Urteil u = beurteile(p, m);
        if (!beste.gefunden || besser(u, m, beste.urteil, beste.markierung)) {
            beste.markierung = m;
            beste.urteil = std::move(u);
            beste.gefunden = true;
            besterRang = rang(beste.urteil);
        }
    }
};

} // namespace

Wahl besteAuswahl(const Paar& paar)
{
    return Suche(paar).finde();
}

} // namespace fhr
