// The judge of a complete Block 1 selection and the search for the one that ranks highest.
#include "abitur/block1_auswahl.h"

#include "abitur/durchschnitt.h"
#include "model/kuerzel_rang.h"
#include "model/pruefungsfaecher.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace block1 {

namespace {

// A further course: one the obligatory steps left, with at least 1 point.
struct Kurs {
    Integer zeile = 0;
    Integer halbjahr = 0;
    Integer punkte = 0;
};

// The order in which equal things are decided: by subject code, never by row.
std::vector<Integer> codeRang(const Schueler& s)
{
    QStringList codes;
    for (Integer r = 0; r < s.zeilen; ++r)
        codes << s.code[r];
    std::vector<Integer> rang = kuerzelRang(codes);
    rang.resize(static_cast<std::size_t>(AbiturZeilen), AbiturZeilen);
    return rang;
}

// What ranks a judged selection: one that passes; then how near it comes to the course count,
// the share of deficits, E, fewer deficits, more courses, more points.
using Rang = std::tuple<bool, Integer, bool, Integer, Integer, Integer, Integer>;

Rang rangVon(const Schueler& s, const Urteil& u)
{
    return {u.bestanden, std::min(u.ohneMusikpraxis, s.minimum()), u.defiziteReichen, u.E, -u.Z, u.kurse, u.P};
}

// The content of a selection as its courses in the order of subject codes and semesters: of two
// selections that rank alike, the one whose list comes first is shown.
std::vector<Integer> inhalt(const Auswahl& a, const std::vector<Integer>& rang)
{
    std::vector<Integer> v;
    for (Integer r = 0; r < AbiturZeilen; ++r)
        for (Integer k = 1; k <= 4; ++k)
            if (a.kurse(r, k))
                v.push_back((rang[static_cast<std::size_t>(r)] * 5 + k) * 2 + (a.doppelt(r, k) ? 0 : 1));
    std::sort(v.begin(), v.end());
    return v;
}

// The search over the further courses of one set of choices: of every number of further courses
// (and of music-practice courses among them, at most 3), the best courses are the ones with the
// most points, which also have the fewest deficits.
class Suche {
public:
    explicit Suche(const Schueler& s) : s(s), rang(codeRang(s))
    {
        // Every course with points, best first; a choice's further courses keep this order.
        for (Integer r = 0; r < s.zeilen; ++r)
            for (Integer k = 1; k <= 4; ++k)
                if (s.M(r, k) >= 1)
                    alle.push_back({r, k, s.M(r, k)});
        std::sort(alle.begin(), alle.end(), [&](const Kurs& a, const Kurs& b) {
            if (a.punkte != b.punkte)
                return a.punkte > b.punkte;
            const Integer ra = rang[static_cast<std::size_t>(a.zeile)];
            const Integer rb = rang[static_cast<std::size_t>(b.zeile)];
            return ra != rb ? ra < rb : a.halbjahr < b.halbjahr;
        });
    }

    void versuche(const Wahl& w)
    {
        const Pflicht p = pflichtKurse(s, w);
        if (!p.wahlGilt)
            return;
        Zahlen pflicht{s.lernleistung ? 1 : 0, 0, 0, p.Z};
        for (Integer r = 0; r < AbiturZeilen; ++r)
            for (Integer k = 1; k <= 4; ++k)
                if (p.kurse(r, k) && s.M(r, k) >= 0) {
                    ++pflicht.kurse;
                    pflicht.punkte += s.M(r, k) * (p.doppelt(r, k) ? 2 : 1);
                    pflicht.doppelt += p.doppelt(r, k) ? 1 : 0;
                }
        std::vector<Kurs> andere;
        std::vector<Kurs> musik;
        for (const Kurs& c : alle)
            if (p.rest(c.zeile, c.halbjahr) >= 1)
                (p.rest(c.zeile, NotenSpalteBereich) == BereichMusPr ? musik : andere).push_back(c);

        // The best number of further courses (and of music-practice courses among them) by the
        // figures alone; of those that rank alike, the one whose content comes first.
        const Integer weitere = s.maximum() ? std::max<Integer>(0, *s.maximum() - pflicht.kurse) : 1000;
        std::optional<Rang> hier;
        std::vector<std::pair<std::size_t, std::size_t>> gleich;
        for (std::size_t j = 0; j <= std::min<std::size_t>(3, musik.size()); ++j) {
            Zahlen mitMusik = pflicht;
            for (std::size_t n = 0; n < j; ++n)
                mitMusik.dazu(musik[n]);
            Zahlen z = mitMusik;
            for (std::size_t a = 0; a <= andere.size() && static_cast<Integer>(a + j) <= weitere; ++a) {
                if (a > 0)
                    z.dazu(andere[a - 1]);
                const Rang r = rangVon(s, schnell(z, static_cast<Integer>(j), p.fehlt.empty()));
                if (hier && r < *hier)
                    continue;
                if (!hier || *hier < r)
                    gleich.clear();
                hier = r;
                gleich.push_back({a, j});
            }
        }
        if (!hier || (gefunden && *hier < besterRang))
            return;
        for (const auto& [a, j] : gleich) {
            Auswahl aus{w, p.kurse, p.doppelt};
            for (std::size_t n = 0; n < a; ++n)
                aus.kurse(andere[n].zeile, andere[n].halbjahr) = true;
            for (std::size_t n = 0; n < j; ++n)
                aus.kurse(musik[n].zeile, musik[n].halbjahr) = true;
            nimm(aus, *hier);
        }
    }

    Ergebnis ergebnis() const { return best; }

private:
    // The figures of the obligatory courses and the further ones added so far.
    struct Zahlen {
        Integer kurse = 0;
        Integer doppelt = 0;
        Integer punkte = 0;
        Integer Z = 0;
        void dazu(const Kurs& c)
        {
            ++kurse;
            punkte += c.punkte;
            Z += c.punkte < 5 ? 1 : 0;
        }
    };

    const Schueler& s;
    const std::vector<Integer> rang;
    std::vector<Kurs> alle;
    bool gefunden = false;
    Rang besterRang{};
    std::vector<Integer> besterInhalt;
    Ergebnis best;

    // What the judge would say of these figures, as far as ranking needs it.
    Urteil schnell(const Zahlen& z, Integer musik, bool fehltNichts) const
    {
        Urteil u;
        u.kurse = z.kurse;
        u.doppelt = z.doppelt;
        u.P = s.lernleistung ? text::toInteger(static_cast<double>(z.punkte) + s.lernleistungPunkte) : z.punkte;
        u.S = teiler(u.kurse, u.doppelt);
        u.E = RundeE(u.P, u.S);
        u.Z = z.Z;
        u.ohneMusikpraxis = u.kurse - musik;
        u.anzahlReicht = u.ohneMusikpraxis >= s.minimum();
        u.defiziteReichen = 5 * u.Z <= u.kurse;
        u.bestanden = fehltNichts && u.anzahlReicht && u.defiziteReichen && u.E > 199;
        return u;
    }

    // A candidate that ranks with the best is taken when it ranks higher or its content comes
    // first; the judge then gives the figures and sentences shown.
    void nimm(const Auswahl& a, const Rang& r)
    {
        std::vector<Integer> i = inhalt(a, rang);
        if (gefunden && r == besterRang && !(i < besterInhalt))
            return;
        const Urteil u = beurteile(s, a);
        if (!u.haeltRegeln || rangVon(s, u) != r)
            return; // the figures above and the judge's agree for every selection built here
        gefunden = true;
        besterRang = r;
        besterInhalt = std::move(i);
        best = {a, u};
    }
};

} // namespace

Urteil beurteile(const Schueler& s, const Auswahl& a)
{
    const Pflicht p = pflichtKurse(s, a.wahl);
    Urteil u;
    u.haeltRegeln = p.wahlGilt;
    u.fehlt = p.fehlt;
    u.Z = p.Z;
    Integer weitere = 0;
    Integer musik = 0;
    for (Integer r = 0; r < AbiturZeilen; ++r)
        for (Integer k = 1; k <= 4; ++k) {
            if (a.doppelt(r, k) != p.doppelt(r, k) || (p.kurse(r, k) && !a.kurse(r, k)))
                u.haeltRegeln = false;
            if (!a.kurse(r, k))
                continue;
            if (!p.kurse(r, k)) {
                // A further course: a free one with at least 1 point.
                const Integer g = p.rest(r, k);
                if (r >= s.zeilen || g < 1)
                    u.haeltRegeln = false;
                ++weitere;
                if (p.rest(r, NotenSpalteBereich) == BereichMusPr)
                    ++musik;
                if (g >= 1 && g < 5)
                    ++u.Z;
            }
            const Integer g = s.M(r, k);
            if (g < 0)
                continue; // marked without a grade: no course
            ++u.kurse;
            u.P += g;
            if (a.doppelt(r, k)) {
                ++u.doppelt;
                u.P += g;
            }
        }
    if (musik > 3)
        u.haeltRegeln = false;
    if (s.lernleistung) {
        ++u.kurse;
        u.P = text::toInteger(static_cast<double>(u.P) + s.lernleistungPunkte);
    }
    if (weitere > 0 && s.maximum() && u.kurse > *s.maximum())
        u.haeltRegeln = false;
    u.S = teiler(u.kurse, u.doppelt);
    u.E = RundeE(u.P, u.S);
    u.ohneMusikpraxis = u.kurse - musik;
    u.anzahlReicht = u.ohneMusikpraxis >= s.minimum();
    u.defiziteReichen = 5 * u.Z <= u.kurse;
    const bool zahlenReichen = u.anzahlReicht && u.defiziteReichen && u.E > 199;
    u.bestanden = u.haeltRegeln && u.fehlt.empty() && zahlenReichen;
    if (zahlenReichen)
        return u;
    const Integer fehlen = s.minimum() - u.ohneMusikpraxis;
    if (u.Z > 99)
        u.grund = QStringLiteral("Fehlende Note oder 0-Punkte-Kurs: Kein Abschluss möglich.");
    else if (!u.anzahlReicht)
        u.grund =
            fehlen == 1
                ? QStringLiteral("Es fehlt noch 1 Pflichtkurs (%1 sind erforderlich).").arg(s.minimum())
                : QStringLiteral("Es fehlen noch %1 Pflichtkurse (%2 sind erforderlich).").arg(fehlen).arg(s.minimum());
    else if (!u.defiziteReichen)
        u.grund = QStringLiteral("Mehr als 1/5 der Noten ist nicht ausreichend!");
    else
        u.grund = QStringLiteral("Notwendige Punktzahl in Block 1 ist nicht erreicht!");
    return u;
}

Ergebnis besteAuswahl(const Schueler& s)
{
    Suche suche(s);
    for (const Wahl& w : wahlen(s))
        suche.versuche(w);
    Ergebnis e = suche.ergebnis();
    // The choice is said with the subject's name as its first chooser shows it.
    const QStringList mehrfach = mehrfachSaetze(s.pruefungen, s.pruefungsNamen);
    e.urteil.fehlt.insert(e.urteil.fehlt.begin(), mehrfach.begin(), mehrfach.end());
    e.urteil.bestanden = e.urteil.bestanden && mehrfach.empty();
    return e;
}

} // namespace block1
