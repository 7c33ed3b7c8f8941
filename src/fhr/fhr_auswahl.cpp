// The one judge of a selection of FHR courses, and what it shares with the search.

#include "fhr/fhr_auswahl.h"
#include "fhr/fhr_auswahl_teile.h"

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


namespace teile {

bool dient(const Paar& p, Integer r, Schritt s)
{
    const PaarZeile& z = p.zeilen[std::size_t(r)];
    switch (s) {
    case Schritt::Deutsch:
        return r == p.deutsch;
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

Angebote bereichsKurse(const Paar& p, Integer r, Schritt s, std::uint8_t teil1, bool deutschEinKurs,
                       bool jedeGleichwertige)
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
        for (int spalte = 0; spalte < 2 && (jedeGleichwertige || out.anzahl == 0); ++spalte)
            if (z.note[std::size_t(spalte)])
                out.add(std::uint8_t(1 << spalte));
    } else {
        out.add(Beide);
    }
    return out;
}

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

} // namespace teile

namespace {

using namespace teile;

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
    // a subject with one serves its area first; then one whose courses have points, so that a
    // course without points is the area's only where no subject of it held there has points;
    // then the one that gives more courses, one not doubled, the higher points; of subjects that
    // show the same, the first by code (what the subjects show and their codes decide, not their
    // rows, so that no mark of a Gymnasium calculation that stops at a later step moves with a row).
    Befund pruefeBereich(Schritt s)
    {
        const bool deutschEinKurs = p.deutschEinKurs();
        bool angeboten = false, markiert = false;
        Integer besteZeile = -1;
        std::uint8_t besteBits = 0;
        std::tuple<bool, bool, int, bool, Integer> besteWertung{};
        for (Integer r = 0; r < n; ++r) {
            if (!dient(p, r, s))
                continue;
            const std::uint8_t zwei = spalten(m, r, Teil::Zwei);
            const std::uint8_t doppelt = spalten(m, r, Teil::Doppelt);
            const PaarZeile& z = p.zeilen[std::size_t(r)];
            for (const std::uint8_t k : bereichsKurse(p, r, s, spalten(m, r, Teil::Eins), deutschEinKurs, true)) {
                angeboten = true;
                markiert = markiert || (zwei & k) != 0;
                if ((zwei & k) != k)
                    continue;
                const bool ohneNote = (bit(k, 0) && !z.note[0]) || (bit(k, 1) && !z.note[1]);
                const bool mitPunkten = (!bit(k, 0) || !z.ohnePunkte(0)) && (!bit(k, 1) || !z.ohnePunkte(1));
                const Integer punkte = (bit(k, 0) ? z.punkte[0] : 0) + (bit(k, 1) ? z.punkte[1] : 0);
                const std::tuple<bool, bool, int, bool, Integer> wertung{ohneNote, mitPunkten, anzahl(k),
                                                                         (doppelt & k) == 0, punkte};
                if (besteZeile < 0 || wertung > besteWertung ||
                    (wertung == besteWertung && z.rang < p.zeilen[std::size_t(besteZeile)].rang)) {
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

} // namespace fhr
