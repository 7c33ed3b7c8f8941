// Generated students against the exhaustive enumeration of block1_aufzaehlung.h: Block 1 passes
// exactly where some selection passes, never with less than the best E, and gives the same E,
// marks and messages whatever the order of the subjects within each area. No sentence it says is
// untrue: none calls a subject's graded courses missing, none says a core or profile subject is
// missing where a pair of them can be doubled, and a subject chosen for two examinations is said.
// A failed one says a core or profile subject is missing exactly where the rules say so (the
// enumeration's rollen), and every course it names has no points.

#include "abitur/block1.h"
#include "abitur/notenfeld.h"
#include "block1_aufzaehlung.h"
#include "block1_fixture.h"

#include <QRegularExpression>

#include <map>
#include <random>
#include <set>

namespace {

using aufzaehlung::Bereich;
using aufzaehlung::Plan;

// Subjects in list order with their areas; the groups whose order a student may change.
const std::vector<std::pair<std::string, Bereich>> kFaecher = {
    {"Deu", Bereich::Keiner}, {"Eng", Bereich::Keiner}, {"Frz", Bereich::Keiner}, {"Spn", Bereich::NSpr},
    {"Kun", Bereich::KU},     {"Mus", Bereich::KU},     {"Mpx", Bereich::MusPr},  {"PGW", Bereich::GW},
    {"Ges", Bereich::GW},     {"Geo", Bereich::GW},     {"Mat", Bereich::Keiner}, {"Bio", Bereich::NW},
    {"Che", Bereich::NW},     {"Phy", Bereich::NW},     {"Spo", Bereich::Keiner}, {"Sem", Bereich::Keiner},
};
const std::vector<std::vector<std::string>> kGruppen = {
    {"Eng", "Frz"}, {"Kun", "Mus", "Mpx"}, {"PGW", "Ges", "Geo"}, {"Bio", "Che", "Phy"}};

class Zufall {
public:
    explicit Zufall(unsigned seed) : gen(seed) {}
    int zahl(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(gen); }
    bool ja(double p) { return std::bernoulli_distribution(p)(gen); }
    template <class T> const T& eins(const std::vector<T>& v)
    {
        return v[static_cast<std::size_t>(zahl(0, int(v.size()) - 1))];
    }
    std::mt19937& motor() { return gen; }

private:
    std::mt19937 gen;
};

const std::vector<std::string> kPruefbar{"Deu", "Eng", "Frz", "Spn", "Kun", "Mus", "PGW",
                                         "Ges", "Geo", "Mat", "Bio", "Che", "Phy", "Spo"};

// A core subject as examination 1, a profile-giving one as examination 2 (nearly always toggled),
// two more; now and then a third toggle on another subject than Deu, Mat and the core language.
void pruefungenEinfach(Plan& p, Zufall& z, const std::string& kern)
{
    std::vector<std::string> pruefungen{z.eins(std::vector<std::string>{"Deu", "Mat", kern})};
    const std::vector<std::string> profile{"Kun", "Mus", "PGW", "Ges", "Geo", "Bio", "Che", "Phy", "Spo", "Spn"};
    pruefungen.push_back(z.eins(profile));
    while (pruefungen.size() < 4) {
        const std::string& c = z.eins(kPruefbar);
        if (std::find(pruefungen.begin(), pruefungen.end(), c) == pruefungen.end())
            pruefungen.push_back(c);
    }
    for (std::size_t j = 0; j < 4; ++j)
        p.pruefung[j] = pruefungen[j];
    p.profil[1] = z.ja(0.95);
    p.profil[2] = z.ja(0.06) && pruefungen[2] != "Deu" && pruefungen[2] != "Mat" && pruefungen[2] != kern;
}

// The levels of pruefungenEinfach's students: the first two examinations raised, German often.
void niveausEinfach(Plan& p, Zufall& z)
{
    p.faecher[0].erhoeht = p.pruefung[0] == "Deu" || z.ja(0.2);
    for (aufzaehlung::Fach& f : p.faecher)
        if (f.code == p.pruefung[0] || f.code == p.pruefung[1] || (f.code != "Deu" && z.ja(0.12)))
            f.erhoeht = true;
}

// The roles open: one, two or three toggles on any examinations, the core subjects among them;
// core subjects raised or not; now and then one subject chosen for two examinations.
void pruefungenMitRollen(Plan& p, Zufall& z, const std::string& kern)
{
    const std::vector<std::string> kernfaecher{"Deu", "Mat", kern};
    std::vector<std::string> pruefungen;
    if (z.ja(0.8))
        pruefungen.push_back(z.eins(kernfaecher));
    while (pruefungen.size() < 4) {
        const std::string& c = z.ja(0.4) ? z.eins(kernfaecher) : z.eins(kPruefbar);
        if (std::find(pruefungen.begin(), pruefungen.end(), c) == pruefungen.end())
            pruefungen.push_back(c);
    }
    std::shuffle(pruefungen.begin(), pruefungen.end(), z.motor());
    if (z.ja(0.04))
        pruefungen[3] = pruefungen[static_cast<std::size_t>(z.zahl(0, 2))];
    std::vector<std::size_t> stellen{0, 1, 2, 3};
    std::shuffle(stellen.begin(), stellen.end(), z.motor());
    const int toggles = z.zahl(1, 3);
    for (int n = 0; n < toggles; ++n)
        p.profil[stellen[static_cast<std::size_t>(n)]] = true;
    for (std::size_t j = 0; j < 4; ++j)
        p.pruefung[j] = pruefungen[j];
    for (aufzaehlung::Fach& f : p.faecher) {
        const bool pruefung = std::find(pruefungen.begin(), pruefungen.end(), f.code) != pruefungen.end();
        f.erhoeht = z.ja(pruefung ? 0.75 : 0.1);
    }
}

// Roles: the doubled pair and the examinations are left open (pruefungenMitRollen); the free
// courses are fewer then, for the enumeration over several pairs. Nullen: the obligatory subjects
// have a course without points more often.
Plan erzeuge(Zufall& z, const char* schulform, bool rollen = false, bool nullen = false)
{
    Plan p;
    for (const auto& [code, bereich] : kFaecher)
        p.faecher.push_back({code, bereich, {-1, -1, -1, -1}, false});
    p.KUM = 7;
    p.GSW = 10;
    p.NTW = 14;
    p.abendgymnasium = std::string(schulform) == "AGy";
    p.bim = std::string(schulform) == "HaK" && z.ja(0.3);
    if (rollen)
        p.kernsprache = z.ja(0.95) ? (z.ja(0.5) ? "Eng" : "Frz") : "";
    else
        p.kernsprache = z.ja(0.97) ? (z.ja(0.8) ? "Eng" : "Frz") : "";
    const std::string kern = p.kernsprache.empty() ? "Eng" : p.kernsprache;
    if (rollen)
        pruefungenMitRollen(p, z, kern);
    else
        pruefungenEinfach(p, z, kern);
    const std::vector<std::string> pruefungen(p.pruefung.begin(), p.pruefung.end());

    // Grades: the obligatory subjects nearly always complete, the others often partly; some
    // students from few values, so that many sums are equal.
    const bool wenigeWerte = z.ja(0.3);
    const auto note = [&](bool pflicht) {
        if (z.ja(pflicht ? (nullen ? 0.05 : 0.01) : 0.04))
            return 0;
        if (wenigeWerte)
            return z.eins(std::vector<int>{4, 5, 10, 10, 12});
        if (z.ja(pflicht ? 0.08 : 0.18))
            return z.zahl(1, 4);
        return z.zahl(5, 15);
    };
    for (aufzaehlung::Fach& f : p.faecher) {
        const bool pflicht = f.code == "Deu" || f.code == "Mat" || f.code == kern ||
                             std::find(pruefungen.begin(), pruefungen.end(), f.code) != pruefungen.end();
        if (!pflicht && !z.ja(f.code == "Mpx" ? 0.35 : 0.75))
            continue;
        for (int& g : f.noten)
            g = (pflicht ? z.ja(0.01) : z.ja(0.12)) ? -1 : note(pflicht);
    }
    if (!rollen)
        niveausEinfach(p, z);
    p.neueSprachePflicht = z.ja(0.2);
    if (z.ja(0.1))
        p.lernleistung = z.zahl(0, 15);

    // Most students have a whole subject in each area; which one is left to chance.
    std::set<std::string> geschuetzt;
    for (const std::vector<std::string>& bereich :
         {std::vector<std::string>{"Kun", "Mus"}, std::vector<std::string>{"PGW", "Ges", "Geo"},
          std::vector<std::string>{"Bio", "Che", "Phy"}}) {
        if (!z.ja(0.9))
            continue;
        const std::string& c = z.eins(bereich);
        geschuetzt.insert(c);
        for (aufzaehlung::Fach& f : p.faecher)
            if (f.code == c)
                for (int& g : f.noten)
                    g = g >= 1 ? g : note(false) + 1;
    }
    // Keep the free courses few enough to enumerate every selection.
    const auto frei = [&]() {
        std::vector<std::pair<std::size_t, std::size_t>> v;
        for (std::size_t i = 0; i < p.faecher.size(); ++i) {
            const std::string& c = p.faecher[i].code;
            if (c == "Deu" || c == "Mat" || c == p.kernsprache || geschuetzt.count(c) ||
                std::find(pruefungen.begin(), pruefungen.end(), c) != pruefungen.end())
                continue;
            for (std::size_t k = 0; k < 4; ++k)
                if (p.faecher[i].noten[k] >= 1)
                    v.push_back({i, k});
        }
        return v;
    };
    const std::size_t hoechstens = rollen ? 13 : 15;
    for (auto v = frei(); v.size() + 4 * geschuetzt.size() > hoechstens; v = frei()) {
        if (v.empty())
            break;
        const auto [i, k] = z.eins(v);
        p.faecher[i].noten[k] = -1;
    }
    return p;
}

// Whether a toggled raised core examination subject (Deu, Mat or the core language) whose four
// semesters satisfy noten stands beside another toggle.
template <class Pred> bool toggeltesKernfach(const Plan& p, Pred noten)
{
    int toggles = 0;
    bool kern = false;
    for (std::size_t j = 0; j < 4; ++j) {
        if (!p.profil[j])
            continue;
        ++toggles;
        for (const aufzaehlung::Fach& f : p.faecher)
            if (f.code == p.pruefung[j] && (f.code == "Deu" || f.code == "Mat" || f.code == p.kernsprache) &&
                f.erhoeht && noten(f.noten))
                kern = true;
    }
    return kern && toggles > 1;
}

// Whether a toggled examination subject could be the doubled core subject while another toggled
// one is the profile subject: raised Deu, Mat or the core language with four courses with points.
bool kernfachMitToggle(const Plan& p)
{
    return toggeltesKernfach(
        p, [](const auto& n) { return std::all_of(n.begin(), n.end(), [](int g) { return g >= 1; }); });
}

// Whether a toggled raised core examination subject has a course without points while another
// examination is toggled: the core subject's courses are missing, not the core subject.
bool nullImToggeltenKernfach(const Plan& p)
{
    return toggeltesKernfach(
        p, [](const auto& n) { return std::any_of(n.begin(), n.end(), [](int g) { return g < 1; }); });
}

// The plan with the subjects of each group in another order.
Plan umgestellt(Plan p, Zufall& z)
{
    for (const std::vector<std::string>& gruppe : kGruppen) {
        std::vector<std::size_t> stellen;
        for (std::size_t i = 0; i < p.faecher.size(); ++i)
            if (std::find(gruppe.begin(), gruppe.end(), p.faecher[i].code) != gruppe.end())
                stellen.push_back(i);
        std::vector<aufzaehlung::Fach> faecher;
        for (std::size_t i : stellen)
            faecher.push_back(p.faecher[i]);
        std::shuffle(faecher.begin(), faecher.end(), z.motor());
        for (std::size_t n = 0; n < stellen.size(); ++n)
            p.faecher[stellen[n]] = faecher[n];
    }
    return p;
}

struct Lauf {
    Block1Ergebnis erg;
    std::map<std::pair<std::string, int>, Markierung> marken; // by subject code and semester
};

class Block1Zufall : public AbiturTest {
protected:
    static Lauf rechne(const Plan& p, const char* schulform)
    {
        QStringList codes;
        for (const aufzaehlung::Fach& f : p.faecher)
            codes << QString::fromStdString(f.code);
        liste(codes, 3, 4, p.KUM, p.GSW, p.NTW);
        globalsModule.Schulform = QString::fromLatin1(schulform);
        AbiturEingabe ein;
        for (std::size_t i = 0; i < p.faecher.size(); ++i) {
            const aufzaehlung::Fach& f = p.faecher[i];
            noten(ein, f.code.c_str(), f.noten);
            ein.Niv[static_cast<Integer>(i)] = f.erhoeht;
        }
        for (std::size_t j = 0; j < 4; ++j)
            pruefung(ein, static_cast<Integer>(j) + 1, p.pruefung[j].c_str(), p.profil[j]);
        ein.Fremdspr =
            p.kernsprache.empty() ? QString() : QString::fromStdString(p.kernsprache) + QStringLiteral(": x");
        ein.BIM = p.bim;
        ein.CheckSpr = p.neueSprachePflicht;
        ein.BLLBl1 = p.lernleistung.has_value();
        ein.BLLPunkte = p.lernleistung ? QString::number(*p.lernleistung) : QString();
        Lauf l{Block1(ein), {}};
        for (std::size_t i = 0; i < p.faecher.size(); ++i)
            for (int k = 1; k <= 4; ++k)
                l.marken[{p.faecher[i].code, k}] = (*l.erg.fenster.Auswahl)(static_cast<Integer>(i), k);
        return l;
    }

    // Nothing the messages say is untrue: no subject whose four courses have points is named with
    // a semester, German or Mathematics with all points is not said to lack any, no core or profile
    // subject is said to be missing where a pair can be doubled, and a subject chosen for two
    // examinations is said exactly then.
    static void nichtsUnwahres(const Plan& p, const aufzaehlung::Bestes& best, const std::vector<QString>& meldungen)
    {
        const QString text = QStringList(meldungen.begin(), meldungen.end()).join(u'\n');
        for (const aufzaehlung::Fach& f : p.faecher) {
            if (!std::all_of(f.noten.begin(), f.noten.end(), [](int g) { return g >= 1; }))
                continue;
            const QString code = QString::fromStdString(f.code);
            EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\\b") + code + QStringLiteral(", \\d"))))
                << f.code << ": " << text.toStdString();
            if (f.code == "Deu" || f.code == "Mat") {
                EXPECT_FALSE(
                    text.contains(QStringLiteral("0-Punkte-Kurs in ") +
                                  (f.code == "Deu" ? QStringLiteral("Deutsch") : QStringLiteral("Mathematik"))))
                    << text.toStdString();
            }
        }
        if (best.paar) {
            EXPECT_FALSE(text.contains(QStringLiteral("Ein Kernfach mit erhöhtem Anforderungsniveau")))
                << text.toStdString();
            EXPECT_FALSE(text.contains(QStringLiteral("Noten fehlen bzw. 0-Punkte-Kurs in Kernfach")))
                << text.toStdString();
            EXPECT_FALSE(text.contains(QStringLiteral("Ein Profil gebendes Fach"))) << text.toStdString();
        }
        EXPECT_EQ(
            text.contains(QStringLiteral(" Prüfungsfach gewählt, kann aber nur in einer Prüfung geprüft werden.")),
            !best.verschieden)
            << text.toStdString();
    }

    // A failed Block 1 says a core or profile subject is missing exactly where the rules say so,
    // and why where one subject would fill both roles; every course it names has no points. Gives
    // the number of courses named.
    static int sagtNurWasFehlt(const Plan& p, const std::vector<QString>& meldungen)
    {
        const QString text = QStringList(meldungen.begin(), meldungen.end()).join(u'\n');
        const aufzaehlung::Rollen r = aufzaehlung::rollen(p);
        const QString kern = QStringLiteral("Ein Kernfach mit erhöhtem Anforderungsniveau (Prüfungsfach) fehlt");
        EXPECT_EQ(text.contains(kern), r.kernfachFehlt) << text.toStdString();
        EXPECT_EQ(text.contains(QStringLiteral("Ein Profil gebendes Fach (Prüfungsfach) fehlt.")), r.profilfachFehlt)
            << text.toStdString();
        if (!r.beideRollen.empty()) {
            EXPECT_TRUE(text.contains(kern + QStringLiteral(": ") + QString::fromStdString(r.beideRollen) +
                                      QStringLiteral(" gibt als einziges Prüfungsfach das Profil")))
                << text.toStdString();
        }
        int genannt = 0;
        const auto keinePunkte = [&](const QString& code, const QString& semester) {
            for (const aufzaehlung::Fach& f : p.faecher)
                if (QString::fromStdString(f.code) == code) {
                    for (const QString& k :
                         semester.split(QRegularExpression(QStringLiteral("\\.(, | und )?")), Qt::SkipEmptyParts)) {
                        EXPECT_LT(f.noten[static_cast<std::size_t>(k.toInt() - 1)], 1)
                            << code.toStdString() << " " << k.toStdString() << ": " << text.toStdString();
                        ++genannt;
                    }
                    return;
                }
            ADD_FAILURE() << "no subject " << code.toStdString() << ": " << text.toStdString();
        };
        const QString semester = QStringLiteral("((?:\\d\\., )*\\d\\.(?: und \\d\\.)?) Semester");
        auto mitFach = QRegularExpression(QStringLiteral("(\\w+), ") + semester).globalMatch(text);
        while (mitFach.hasNext()) {
            const QRegularExpressionMatch m = mitFach.next();
            keinePunkte(m.captured(1), m.captured(2));
        }
        auto ohneFach = QRegularExpression(QStringLiteral("in (Deutsch|Mathematik): ") + semester).globalMatch(text);
        while (ohneFach.hasNext()) {
            const QRegularExpressionMatch m = ohneFach.next();
            keinePunkte(m.captured(1) == QStringLiteral("Deutsch") ? QStringLiteral("Deu") : QStringLiteral("Mat"),
                        m.captured(2));
        }
        return genannt;
    }

    static void pruefe(const char* schulform, unsigned seed, int anzahl, bool rollen = false, bool nullen = false)
    {
        Zufall z(seed);
        int bestanden = 0;
        int zweiRollen = 0;
        int nullImKern = 0;
        int genannt = 0;
        for (int n = 0; n < anzahl; ++n) {
            const Plan p = erzeuge(z, schulform, rollen, nullen);
            SCOPED_TRACE(std::string(schulform) + " student " + std::to_string(n));
            const aufzaehlung::Bestes best = aufzaehlung::bestesE(p);
            const Lauf lauf = rechne(p, schulform);
            const bool gruen = lauf.erg.fenster.lampe == LampeGruen;
            ASSERT_EQ(gruen, best.moeglich)
                << "E " << lauf.erg.E << ", best " << best.E << ": "
                << QStringList(lauf.erg.fenster.Meldungen.begin(), lauf.erg.fenster.Meldungen.end())
                       .join(u'|')
                       .toStdString();
            if (best.moeglich) {
                ++bestanden;
                ASSERT_EQ(lauf.erg.E, best.E);
            }
            nichtsUnwahres(p, best, lauf.erg.fenster.Meldungen);
            if (!gruen)
                genannt += sagtNurWasFehlt(p, lauf.erg.fenster.Meldungen);
            zweiRollen += kernfachMitToggle(p) ? 1 : 0;
            nullImKern += nullImToggeltenKernfach(p) ? 1 : 0;
            const Lauf anders = rechne(umgestellt(p, z), schulform);
            ASSERT_EQ(anders.erg.E, lauf.erg.E);
            ASSERT_EQ(anders.erg.fenster.lampe, lauf.erg.fenster.lampe);
            ASSERT_EQ(anders.erg.fenster.Meldungen, lauf.erg.fenster.Meldungen);
            ASSERT_EQ(anders.marken, lauf.marken);
        }
        // The generated students are a mix: many pass, many do not. With the roles open, fewer
        // pass, and many have a toggled core subject that a second toggle leaves to the core role.
        EXPECT_GT(bestanden, anzahl / (nullen ? 20 : rollen ? 10 : 5));
        EXPECT_LT(bestanden, anzahl - anzahl / 10);
        if (rollen) {
            EXPECT_GT(zweiRollen, anzahl / 20);
        }
        // With more courses without points, many a toggled raised core subject lacks points.
        if (nullen) {
            EXPECT_GT(nullImKern, anzahl / 50) << nullImKern;
            EXPECT_GT(genannt, anzahl / 10) << genannt;
        }
    }
};

// The areas the enumeration assumes are the ones the grade matrix reads from the catalogue.
TEST_F(Block1Zufall, TheListsAreasAreTheOnesTheEnumerationKnows)
{
    QStringList codes;
    for (const auto& [code, bereich] : kFaecher)
        codes << QString::fromStdString(code);
    liste(codes, 3, 4, 7, 10, 14);
    AbiturEingabe ein;
    NotenfeldMatrix M;
    Notenfeld(ein, M);
    const std::map<Bereich, Integer> code{{Bereich::Keiner, -1},        {Bereich::KU, BereichKU},
                                          {Bereich::GW, BereichGW},     {Bereich::NW, BereichNW},
                                          {Bereich::NSpr, BereichNSpr}, {Bereich::MusPr, BereichMusPr}};
    for (std::size_t i = 0; i < kFaecher.size(); ++i)
        EXPECT_EQ(M(static_cast<Integer>(i), NotenSpalteBereich), code.at(kFaecher[i].second)) << kFaecher[i].first;
}

TEST_F(Block1Zufall, GymnasiumIsTheBestSelectionInEveryOrder)
{
    pruefe("Gy", 11, 1000);
}

TEST_F(Block1Zufall, HansaKollegIsTheBestSelectionInEveryOrder)
{
    pruefe("HaK", 12, 1000);
}

TEST_F(Block1Zufall, AbendgymnasiumIsTheBestSelectionInEveryOrder)
{
    pruefe("AGy", 13, 1000);
}

// One to three toggles on any examinations, core languages Englisch and Französisch: the doubled
// core and profile subjects are chosen together.
TEST_F(Block1Zufall, GymnasiumChoosesTheDoubledPairTogether)
{
    pruefe("Gy", 21, 2000, true);
}

TEST_F(Block1Zufall, HansaKollegChoosesTheDoubledPairTogether)
{
    pruefe("HaK", 22, 2000, true);
}

TEST_F(Block1Zufall, AbendgymnasiumChoosesTheDoubledPairTogether)
{
    pruefe("AGy", 23, 2000, true);
}

// The same with more courses without points in the obligatory subjects: a failed Block 1 says a
// core or profile subject is missing only where the rules say so, and names only courses without
// points.
TEST_F(Block1Zufall, GymnasiumNamesWhatIsMissing)
{
    pruefe("Gy", 31, 1500, true, true);
}

TEST_F(Block1Zufall, HansaKollegNamesWhatIsMissing)
{
    pruefe("HaK", 32, 1500, true, true);
}

TEST_F(Block1Zufall, AbendgymnasiumNamesWhatIsMissing)
{
    pruefe("AGy", 33, 1500, true, true);
}

} // namespace
