// The obligatory courses of a Block 1 selection for its choices, what is missing, and the choices
// the rules leave open.
#include "abitur/block1_auswahl.h"

#include "abitur/block2.h"
#include "model/globals.h"
#include "model/pruefungsfaecher.h"

#include <algorithm>

namespace block1 {

namespace {

const QString kDeutsch = QStringLiteral("Deu");
const QString kMathe = QStringLiteral("Mat");

// "1., 2. und 4. Semester"
QString semester(const std::vector<Integer>& ks)
{
    QString t;
    for (std::size_t n = 0; n < ks.size(); ++n) {
        if (n > 0)
            t += n + 1 == ks.size() ? QStringLiteral(" und ") : QStringLiteral(", ");
        t += text::str(ks[n]) + QLatin1Char('.');
    }
    return t + QStringLiteral(" Semester");
}

// "stem: place; place." — the sentence of an obligatory course without points, naming where.
QString mitOrten(const QString& stamm, const QStringList& orte)
{
    return stamm + QStringLiteral(": ") + orte.join(QStringLiteral("; ")) + QLatin1Char('.');
}

// The courses a sentence names, subject by subject in the order met.
class Orte {
public:
    void add(const QString& fach, Integer k)
    {
        for (auto& [f, ks] : liste)
            if (f == fach) {
                ks.push_back(k);
                return;
            }
        liste.push_back({fach, {k}});
    }
    void addFach(const QString& fach) { liste.push_back({fach, {}}); }
    bool leer() const { return liste.empty(); }
    // "Bio, 3. Semester; Ges, 1. und 2. Semester"; without subject names "2. und 3. Semester".
    QStringList texte(bool mitFach = true) const
    {
        QStringList t;
        for (const auto& [f, ks] : liste) {
            if (ks.empty())
                t << f;
            else
                t << (mitFach ? f + QStringLiteral(", ") : QString()) + semester(ks);
        }
        return t;
    }

private:
    std::vector<std::pair<QString, std::vector<Integer>>> liste;
};

bool enthalten(const std::vector<Integer>& v, Integer x)
{
    return std::find(v.begin(), v.end(), x) != v.end();
}

// The steps that take the obligatory courses, for one set of choices. Subject i (list position)
// is row i - 1; a course taken is used up in rest, so no later step counts it again.
class Schritte {
public:
    Schritte(const Schueler& s, Wahl w) : s(s), w(w)
    {
        p.rest = s.M;
        // A subject that several examinations name is one examination subject, counted once
        // (mehrfachSaetze says the choice).
        const Pruefungscodes wirksame = wirksam(s.pruefungen);
        for (std::size_t j = 0; j < 4; ++j)
            liste[j] = wirksame[j];
        ku = s.kunstAbgedeckt && !s.abendgymnasium;
        neueSpracheOffen = s.neueSpracheOffen;
        kernfaecher = qualifizierteKernfaecher();
        profilfaecher = profilKandidaten();
    }

    Pflicht alle()
    {
        kernfach();
        profilfach();
        pruefungsfaecher();
        deutschMatheKernsprache();
        if (s.abendgymnasium) {
            einzelkurse(s.KUM + 1, s.GSW, gw, QStringLiteral("Es fehlen Kurse in einer Gesellschaftswissenschaft."));
            einzelkurse(s.GSW + 2, s.NTW, nw, QStringLiteral("Es fehlen Kurse in einer Naturwissenschaft."));
            if (neueSpracheOffen)
                neueSpracheEinKurs();
        } else {
            if (neueSpracheOffen)
                neueSpracheZweiKurse();
            bereiche();
        }
        if (s.lernleistung && s.lernleistungPunkte <= 0)
            p.fehlt.push_back(QStringLiteral("Die Note in der Besonderen Lernleistung fehlt noch."));
        return p;
    }

    // The doubled pairs to try: every core and every profile subject, and none.
    std::vector<Integer> kernfachOptionen() const { return mitKeinem(kernfaecher); }
    std::vector<Integer> profilfachOptionen() const { return mitKeinem(profilfaecher); }
    // Whether the rules allow doubling core subject k and profile subject pr together (keinFach:
    // the role stays empty). Never one subject in both roles; where some pair fills both roles,
    // both are filled; where none does, a toggled subject keeps the profile role, as its toggle
    // says, and of the toggled subjects one that leaves a raised core subject beside it: a raised
    // core subject whose courses lack points stays the core subject, whose missing courses are
    // named, and gives the profile only where no other toggled subject can.
    bool paarGilt(Integer k, Integer pr) const
    {
        if ((k != keinFach && !enthalten(kernfaecher, k)) || (pr != keinFach && !enthalten(profilfaecher, pr)) ||
            (k != keinFach && k == pr))
            return false;
        bool beide = false;
        for (Integer a : kernfaecher)
            for (Integer b : profilfaecher)
                beide = beide || a != b;
        if (beide)
            return k != keinFach && pr != keinFach;
        if (!profilfaecher.empty())
            return k == keinFach && pr != keinFach && (laesstKernfach(pr) || !irgendeinesLaesstKernfach());
        return pr == keinFach && (k == keinFach) == kernfaecher.empty();
    }
    // After the examination subjects: the subjects each uncovered area may take, and the owed
    // new languages.
    void nachPruefungen()
    {
        kernfach();
        profilfach();
        pruefungsfaecher();
        deutschMatheKernsprache();
    }
    std::vector<Integer> bereichsOptionen(std::size_t b) const
    {
        if (s.abendgymnasium || abgedeckt(b))
            return {keinFach};
        std::vector<Integer> o = bereichsKandidaten(b);
        return o.empty() ? std::vector<Integer>{keinFach} : o;
    }
    std::vector<Integer> neueSpracheOptionen() const
    {
        if (s.abendgymnasium || !neueSpracheOffen)
            return {keinFach};
        const std::vector<Integer> alle = neueSprachen();
        std::vector<Integer> gut;
        for (Integer r : alle)
            if (p.rest(r, 3) >= 1 && p.rest(r, 4) >= 1)
                gut.push_back(r);
        if (!gut.empty())
            return gut;
        return alle.empty() ? std::vector<Integer>{keinFach} : alle;
    }

private:
    const Schueler& s;
    const Wahl w;
    Pflicht p;
    std::array<QString, 4> liste;
    bool deutsch = false, mathe = false, kernsprache = false;
    bool nw = false, gw = false, ku = false;
    bool neueSpracheOffen = false;
    // Before any step: the raised core subjects among the examinations with four courses with
    // points, and the toggled examination subjects.
    std::vector<Integer> kernfaecher;
    std::vector<Integer> profilfaecher;

    static std::vector<Integer> mitKeinem(std::vector<Integer> v)
    {
        v.push_back(keinFach);
        return v;
    }

    bool abgedeckt(std::size_t b) const { return b == 0 ? nw : b == 1 ? ku : gw; }
    QString code(Integer r) const { return r >= 0 && r < s.zeilen ? s.code[r] : QString(); }
    Integer note(Integer r, Integer k) const { return r >= 0 && r < AbiturZeilen ? p.rest(r, k) : KeinWert; }
    // German, Mathematics and the core language, whether their examination is toggled or not.
    bool kernfachCode(Integer r) const
    {
        const QString c = code(r);
        return text::same(c, kDeutsch) || text::same(c, kMathe) ||
               (!s.kernsprache.isEmpty() && text::same(c, s.kernsprache));
    }

    bool inListe(const QString& c) const
    {
        return std::any_of(liste.begin(), liste.end(),
                           [&](const QString& e) { return !e.isEmpty() && text::same(e, c); });
    }
    void ausListe(const QString& c)
    {
        for (QString& e : liste)
            if (text::same(e, c))
                e.clear();
    }
    void pruefeWahl(Integer gewaehlt, const std::vector<Integer>& erlaubt)
    {
        if (gewaehlt == keinFach ? !erlaubt.empty() : !enthalten(erlaubt, gewaehlt))
            p.wahlGilt = false;
    }

    void nimm(Integer r, Integer k, bool doppelt)
    {
        if (r < 0 || r >= AbiturZeilen)
            return;
        p.kurse(r, k) = true;
        if (doppelt)
            p.doppelt(r, k) = true;
        p.rest(r, k) = KeinWert;
    }

    void kernfachFlags(const QString& c)
    {
        if (text::same(c, kDeutsch))
            deutsch = true;
        else if (text::same(c, kMathe))
            mathe = true;
        else if (text::same(c, s.kernsprache))
            kernsprache = true;
    }
    void bereichsFlags(Integer r)
    {
        const Integer b = p.rest(r, NotenSpalteBereich);
        if (!s.abendgymnasium && b == BereichKU)
            ku = true;
        if (b == BereichGW)
            gw = true;
        if (b == BereichNW)
            nw = true;
        // At the Gymnasium and the Hansa-Kolleg an examination subject counts for its area and
        // is no area subject of its own.
        if (!s.abendgymnasium)
            p.rest(r, NotenSpalteBereich) = 0;
    }

    // The raised core subjects among the examinations, but ausser (the pair's profile subject).
    std::vector<Integer> kernKandidaten(Integer ausser = keinFach) const
    {
        std::vector<Integer> c;
        for (Integer r = 0; r < s.zeilen; ++r)
            if (r != ausser && kernfachCode(r) && s.M(r, NotenSpalteEA) == 1 && inListe(code(r)))
                c.push_back(r);
        return c;
    }
    std::vector<Integer> qualifizierteKernfaecher(Integer ausser = keinFach) const
    {
        std::vector<Integer> q;
        for (Integer r : kernKandidaten(ausser)) {
            bool alle = true;
            for (Integer k = 1; k <= 4; ++k)
                alle = alle && s.M(r, k) > 0;
            if (alle)
                q.push_back(r);
        }
        return q;
    }
    // Whether a raised core subject among the examinations stays beside profile subject pr.
    bool laesstKernfach(Integer pr) const { return !kernKandidaten(pr).empty(); }
    bool irgendeinesLaesstKernfach() const
    {
        return std::any_of(profilfaecher.begin(), profilfaecher.end(), [&](Integer r) { return laesstKernfach(r); });
    }
    // The name of the examination subject in row r, as its chooser shows it.
    QString pruefungsName(Integer r) const
    {
        for (std::size_t j = 0; j < 4; ++j)
            if (text::same(s.pruefungen[j], code(r)))
                return s.pruefungsNamen[j];
        return code(r);
    }
    std::vector<Integer> profilKandidaten() const
    {
        std::vector<Integer> c;
        for (Integer r = 0; r < s.zeilen; ++r)
            if (s.M(r, NotenSpalteRolle) == RolleProfilfach && inListe(code(r)))
                c.push_back(r);
        return c;
    }

    // No raised core subject among the examinations but, perhaps, the profile subject: then it is
    // the only one that gives the profile (paarGilt), and the sentence says why it is not both.
    QString keinKernfach() const
    {
        const QString satz = QStringLiteral("Ein Kernfach mit erhöhtem Anforderungsniveau (Prüfungsfach) fehlt");
        if (kernKandidaten().empty())
            return satz + QLatin1Char('.');
        return satz + QStringLiteral(": ") + pruefungsName(w.profilfach) +
               QStringLiteral(" gibt als einziges Prüfungsfach das Profil und kann nicht zugleich das doppelt "
                              "gewertete Kernfach sein.");
    }

    // The core subject of the pair; a subject the pair doubles as its profile subject is none.
    void kernfach()
    {
        if (!paarGilt(w.kernfach, w.profilfach))
            p.wahlGilt = false;
        const std::vector<Integer> kandidaten = kernKandidaten(w.profilfach);
        const std::vector<Integer> q = qualifizierteKernfaecher(w.profilfach);
        if (kandidaten.empty()) {
            p.fehlt.push_back(keinKernfach());
            return;
        }
        if (q.empty()) {
            Orte orte;
            for (Integer r : kandidaten)
                for (Integer k = 1; k <= 4; ++k)
                    if (s.M(r, k) < 1)
                        orte.add(code(r), k);
            p.fehlt.push_back(mitOrten(
                QStringLiteral(
                    "Noten fehlen bzw. 0-Punkte-Kurs in Kernfach mit erhöhtem Anforderungsniveau (Prüfungsfach)"),
                orte.texte()));
            return;
        }
        if (!enthalten(q, w.kernfach))
            return;
        const Integer r = w.kernfach;
        for (Integer k = 1; k <= 4; ++k) {
            if (s.M(r, k) < 5)
                p.Z += 1;
            nimm(r, k, true);
        }
        kernfachFlags(code(r));
        ausListe(code(r));
    }

    void profilfach()
    {
        const std::vector<Integer> kandidaten = profilKandidaten();
        if (kandidaten.empty()) {
            p.fehlt.push_back(QStringLiteral("Ein Profil gebendes Fach (Prüfungsfach) fehlt."));
            return;
        }
        if (!enthalten(kandidaten, w.profilfach))
            return;
        const Integer r = w.profilfach;
        Orte orte;
        for (Integer k = 1; k <= 4; ++k) {
            const Integer g = note(r, k);
            if (g < 5)
                p.Z += 1;
            if (g < 1) {
                p.Z += 100;
                orte.add(code(r), k);
            }
            nimm(r, k, true);
        }
        ausListe(code(r));
        // A profile subject that is German, Mathematics, the core language or a newly begun
        // language meets that obligation: taking it again would find its courses used up.
        kernfachFlags(code(r));
        if (r + 1 > s.FSP && r + 1 <= s.NFS)
            neueSpracheOffen = false;
        bereichsFlags(r);
        if (!orte.leer())
            p.fehlt.push_back(
                mitOrten(QStringLiteral("Fehlende Noten bzw. 0-Punkte-Kurse im Profil gebenden Fach (Prüfungsfach)"),
                         orte.texte()));
    }

    // The other examination subjects, counted once. One that is not in the subject list (a grade
    // file of another year group) counts as four missing courses.
    void pruefungsfaecher()
    {
        Orte orte;
        for (QString& c : liste) {
            if (c.isEmpty())
                continue;
            const QString fach = c;
            c.clear();
            Integer r = -1;
            for (Integer n = 0; n < s.zeilen && r < 0; ++n)
                if (text::same(code(n), fach))
                    r = n;
            if (r < 0) {
                p.Z += 400;
                orte.addFach(fach + QStringLiteral(", ") + semester(std::vector<Integer>{1, 2, 3, 4}));
                continue;
            }
            for (Integer k = 1; k <= 4; ++k) {
                const Integer g = note(r, k);
                if (g < 1) {
                    p.Z += 100;
                    orte.add(code(r), k);
                } else if (g < 5) {
                    p.Z += 1;
                }
                nimm(r, k, false);
            }
            const Integer i = r + 1;
            if (text::same(fach, kDeutsch))
                deutsch = true;
            else if (text::same(fach, kMathe))
                mathe = true;
            else if (i >= 2 && i <= s.FSP && text::same(fach, s.kernsprache))
                kernsprache = true;
            else if (neueSpracheOffen && i > s.FSP && i <= s.NFS)
                neueSpracheOffen = false;
            bereichsFlags(r);
        }
        if (!orte.leer())
            p.fehlt.push_back(
                mitOrten(QStringLiteral("Fehlende Note oder 0-Punkte-Kurs in einem Prüfungsfach"), orte.texte()));
    }

    // All four semesters of an obligatory subject, counted once; one sentence names its
    // semesters without points.
    void pflichtfach(Integer r, const QString& stamm, bool mitFach)
    {
        Orte orte;
        for (Integer k = 1; k <= 4; ++k) {
            const Integer g = note(r, k);
            if (g < 1) {
                orte.add(code(r), k);
                p.Z += 100;
            } else if (g < 5) {
                p.Z += 1;
            }
            nimm(r, k, false);
        }
        if (!orte.leer())
            p.fehlt.push_back(mitOrten(stamm, orte.texte(mitFach)));
    }

    void deutschMatheKernsprache()
    {
        if (!deutsch)
            pflichtfach(0, QStringLiteral("Fehlende Note oder 0-Punkte-Kurs in Deutsch"), false);
        if (!mathe)
            pflichtfach(s.GSW, QStringLiteral("Fehlende Note oder 0-Punkte-Kurs in Mathematik"), false);
        if (!kernsprache) {
            Integer r = -1;
            for (Integer i = 2; i <= std::min(s.FSP, s.zeilen) && r < 0; ++i)
                if (s.M(i - 1, NotenSpalteRolle) == RolleKernfach)
                    r = i - 1;
            if (r < 0)
                p.fehlt.push_back(QStringLiteral("Das Kernfach Fremdsprache fehlt."));
            else
                pflichtfach(r, QStringLiteral("Fehlende Note oder 0-Punkte-Kurs im Kernfach Fremdsprache"), true);
        }
    }

    std::vector<Integer> neueSprachen() const
    {
        std::vector<Integer> o;
        for (Integer i = std::max<Integer>(s.FSP + 1, 1); i <= std::min(s.NFS, s.zeilen); ++i)
            if (p.rest(i - 1, NotenSpalteBereich) == BereichNSpr)
                o.push_back(i - 1);
        return o;
    }

    // Gymnasium and Hansa-Kolleg: semesters 3 and 4 of the owed new language.
    void neueSpracheZweiKurse()
    {
        const QString satz =
            QStringLiteral("Fehlende Noten oder 0-Punkte-Kurse im Pflichtfach neuaufgen. Fremdsprache");
        const std::vector<Integer> alle = neueSprachen();
        pruefeWahl(w.neueSprache, alle);
        if (alle.empty()) {
            p.fehlt.push_back(satz + QLatin1Char('.'));
            return;
        }
        if (!enthalten(alle, w.neueSprache))
            return;
        Orte orte;
        for (Integer k = 3; k <= 4; ++k) {
            const Integer g = note(w.neueSprache, k);
            if (g < 1) {
                p.Z += 100;
                orte.add(code(w.neueSprache), k);
            } else if (g < 5) {
                p.Z += 1;
            }
            nimm(w.neueSprache, k, false);
        }
        if (!orte.leer())
            p.fehlt.push_back(mitOrten(satz, orte.texte()));
    }

    // Abendgymnasium: one course of the owed new language, its best.
    void neueSpracheEinKurs()
    {
        const QString satz =
            QStringLiteral("Fehlende Noten oder 0-Punkte-Kurse im Pflichtfach neuaufgen. Fremdsprache");
        const std::vector<Integer> alle = neueSprachen();
        if (alle.empty()) {
            p.fehlt.push_back(satz + QLatin1Char('.'));
            return;
        }
        const auto [r, k] = besterKurs(alle);
        if (r < 0) {
            p.Z += 100;
            Orte faecher;
            for (Integer n : alle)
                faecher.addFach(code(n));
            p.fehlt.push_back(mitOrten(satz, faecher.texte()));
            return;
        }
        if (p.rest(r, k) < 5)
            p.Z += 1;
        nimm(r, k, false);
    }

    // The free course of the rows with the most points (at least 1); of equal points the
    // subject code first in the alphabet, then the earlier semester. {-1, 0}: none.
    std::pair<Integer, Integer> besterKurs(const std::vector<Integer>& zeilen) const
    {
        std::pair<Integer, Integer> best{-1, 0};
        for (Integer r : zeilen)
            for (Integer k = 1; k <= 4; ++k) {
                const Integer g = p.rest(r, k);
                if (g < 1)
                    continue;
                if (best.first < 0)
                    best = {r, k};
                const Integer b = p.rest(best.first, best.second);
                const int c = QString::compare(code(r), code(best.first));
                if (g > b || (g == b && (c < 0 || (c == 0 && k < best.second))))
                    best = {r, k};
            }
        return best;
    }

    // Abendgymnasium: two single courses of a list range, unless an examination subject covers it.
    void einzelkurse(Integer von, Integer bis, bool abgedeckt, const QString& satz)
    {
        if (abgedeckt)
            return;
        std::vector<Integer> zeilen;
        for (Integer i = std::max<Integer>(von, 1); i <= std::min(bis, s.zeilen); ++i)
            zeilen.push_back(i - 1);
        for (int n = 0; n < 2; ++n) {
            const auto [r, k] = besterKurs(zeilen);
            if (r < 0) {
                if (n == 0)
                    p.fehlt.push_back(satz);
                return;
            }
            if (p.rest(r, k) < 5)
                p.Z += 1;
            nimm(r, k, false);
        }
    }

    std::pair<Integer, Integer> bereichsSpanne(std::size_t b) const
    {
        if (b == 0)
            return {s.GSW + 2, s.NTW};
        if (b == 1)
            return {s.NFS + 1, s.KUM};
        return {s.KUM + 1, s.GSW};
    }
    static Integer bereichsCode(std::size_t b) { return b == 0 ? BereichNW : b == 1 ? BereichKU : BereichGW; }

    // Subjects of the area with all four courses at 1 point or more.
    std::vector<Integer> bereichsKandidaten(std::size_t b) const
    {
        const auto [von, bis] = bereichsSpanne(b);
        std::vector<Integer> o;
        for (Integer i = std::max<Integer>(von, 1); i <= std::min(bis, s.zeilen); ++i) {
            const Integer r = i - 1;
            if (p.rest(r, NotenSpalteBereich) != bereichsCode(b))
                continue;
            bool alle = true;
            for (Integer k = 1; k <= 4; ++k)
                alle = alle && p.rest(r, k) >= 1;
            if (alle)
                o.push_back(r);
        }
        return o;
    }

    // Gymnasium and Hansa-Kolleg: one whole subject of each area no examination subject covers.
    void bereiche()
    {
        static const QString saetze[] = {
            QStringLiteral("Die notwendigen Noten in Biologie, Chemie oder Physik fehlen."),
            QStringLiteral("Die notwendigen Noten in Kunst, Musik oder Darst. Spiel fehlen."),
            QStringLiteral("Die notwendigen Noten in PGW, Geografie oder Geschichte fehlen."),
        };
        for (std::size_t b = 0; b < 3; ++b) {
            const Integer gewaehlt = w.bereichsfach[b];
            if (abgedeckt(b)) {
                if (gewaehlt != keinFach)
                    p.wahlGilt = false;
                continue;
            }
            const std::vector<Integer> o = bereichsKandidaten(b);
            pruefeWahl(gewaehlt, o);
            if (o.empty()) {
                p.Z = 100;
                p.fehlt.push_back(saetze[b]);
                continue;
            }
            if (!enthalten(o, gewaehlt))
                continue;
            for (Integer k = 1; k <= 4; ++k) {
                if (p.rest(gewaehlt, k) < 5)
                    p.Z += 1;
                nimm(gewaehlt, k, false);
            }
        }
    }
};

} // namespace

Schueler lies(const AbiturEingabe& ein, bool& eASport)
{
    Schueler s;
    Notenfeld(ein, s.M, eASport);
    s.zeilen = faecherZeilen();
    for (Integer r = 0; r < s.zeilen; ++r)
        s.code[r] = globalsModule.Faechernam[r + 1];
    for (std::size_t j = 0; j < 4; ++j) {
        s.pruefungen[j] = globalsModule.PF[static_cast<Integer>(j) + 1];
        s.pruefungsNamen[j] = nameInCaption(ein.PFFach[static_cast<Integer>(j)], s.pruefungen[j]);
    }
    s.kernsprache = text::left(ein.Fremdspr, 3);
    s.abendgymnasium = text::same(globalsModule.Schulform, QStringLiteral("AGy"));
    s.kunstAbgedeckt = ein.BIM;
    s.neueSpracheOffen = ein.CheckSpr;
    s.lernleistung = ein.BLLBl1;
    s.lernleistungPunkte = ein.BLLBl1 ? text::val(ein.BLLPunkte) : 0.0;
    s.FSP = globalsModule.FSP;
    s.NFS = globalsModule.NFS;
    s.KUM = globalsModule.KUM;
    s.GSW = globalsModule.GSW;
    s.NTW = globalsModule.NTW;
    return s;
}

Pflicht pflichtKurse(const Schueler& s, const Wahl& w)
{
    return Schritte(s, w).alle();
}
namespace {

// The pairs the rules allow that can rank highest. Every pair counts the same courses, the doubled
// ones among them; of pairs whose doubled courses all have grades, one with a lower sum gives less P
// with the same S and never ranks higher, so only those of the highest sum are kept (all of them,
// for the content to decide between equals). A pair with a course without a grade, or with a role
// left empty, doubles fewer courses and is kept.
std::vector<std::pair<Integer, Integer>> paare(const Schueler& s, const Schritte& vorher)
{
    struct Paar {
        Integer k, pr, summe;
        bool ganz;
    };
    std::vector<Paar> gueltig;
    Integer hoechste = -1;
    for (Integer k : vorher.kernfachOptionen())
        for (Integer pr : vorher.profilfachOptionen()) {
            if (!vorher.paarGilt(k, pr))
                continue;
            Paar p{k, pr, 0, false};
            Integer mitNote = 0;
            for (Integer r : {k, pr})
                for (Integer n = 1; n <= 4 && r != keinFach; ++n) {
                    mitNote += s.M(r, n) >= 0 ? 1 : 0;
                    p.summe += std::max<Integer>(s.M(r, n), 0);
                }
            p.ganz = mitNote == doppelteKurse;
            if (p.ganz)
                hoechste = std::max(hoechste, p.summe);
            gueltig.push_back(p);
        }
    std::vector<std::pair<Integer, Integer>> aus;
    for (const Paar& p : gueltig)
        if (!p.ganz || p.summe == hoechste)
            aus.push_back({p.k, p.pr});
    return aus;
}

} // namespace

std::vector<Wahl> wahlen(const Schueler& s)
{
    const Schritte vorher(s, Wahl{});
    std::vector<Wahl> alle;
    for (const auto& [k, pr] : paare(s, vorher)) {
        Schritte nach(s, Wahl{k, pr, {keinFach, keinFach, keinFach}, keinFach});
        nach.nachPruefungen();
        for (Integer nw : nach.bereichsOptionen(0))
            for (Integer ku : nach.bereichsOptionen(1))
                for (Integer gw : nach.bereichsOptionen(2))
                    for (Integer sp : nach.neueSpracheOptionen())
                        alle.push_back(Wahl{k, pr, {nw, ku, gw}, sp});
    }
    return alle;
}

} // namespace block1
