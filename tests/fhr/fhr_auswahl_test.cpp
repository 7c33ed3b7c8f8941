// The judge of a selection on markings the calculation itself never sets but a teacher may, and
// the catalogue's note that bars a language from Teil 2.

#include "fhr/fhr_auswahl.h"
#include "fhr_fixture.h"

#include "platform/database.h"
#include "support/catalogue_file.h"

#include <QTemporaryDir>

namespace fhrtest {
namespace {

using fhr::Befund;
using fhr::Schritt;
using fhr::Teil;

class Richter : public FhrTest {
protected:
    // Grades of semesters 1 and 2, "^" for a subject raised in both; "r"/"g"/"d" marks a course
    // Teil 1's, Teil 2's or the doubled one: "^Eng:r10,r12 Deu:g0,0".
    fhr::Urteil urteil(const char* kurse)
    {
        fhr::Markierung m(16);
        for (QString fach : QString::fromUtf8(kurse).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const bool hoch = fach.startsWith(QLatin1Char('^'));
            fach.remove(0, hoch ? 1 : 0);
            const Integer r = zeileVon(fach.section(QLatin1Char(':'), 0, 0).toLatin1().constData());
            f.niv[r] = hoch ? Kugel::Blau1 : Kugel::Weiss1;
            const QStringList zellen = fach.section(QLatin1Char(':'), 1).split(QLatin1Char(','));
            for (int s = 0; s < 2; ++s) {
                QString zelle = zellen[s];
                const QChar art = zelle.isEmpty() ? QChar() : zelle[0];
                const Teil teil = art == QLatin1Char('r')   ? Teil::Eins
                                  : art == QLatin1Char('g') ? Teil::Zwei
                                  : art == QLatin1Char('d') ? Teil::Doppelt
                                                            : Teil::Keiner;
                zelle.remove(0, teil == Teil::Keiner ? 0 : 1);
                (s == 0 ? f.NS1 : f.NS2)[r].Text = zelle;
                m.teil[std::size_t(r)][std::size_t(s)] = teil;
            }
        }
        return fhr::beurteile(f.paar(1), m);
    }
    static Befund befund(const fhr::Urteil& u, Schritt s)
    {
        for (const auto& [schritt, b] : u.schritte)
            if (schritt == s)
                return b;
        ADD_FAILURE() << "no such step";
        return Befund::Gut;
    }
};

// An area takes both courses of one subject, either one where they show only 0 points; the
// Abendgymnasium's language the first course of the subject whose second Teil 1 took; the
// Hansa-Kolleg's Deutsch beside two raised languages either course.
TEST_F(Richter, EachAreaTakesItsSubjectsCoursesAsTheRulesGiveThem)
{
    const char* const gym = "^Kun:r10,r10 ^Mus:r10,r10 Deu:g10,g10 Mat:g10,g10 Bio:g10,g10 PGW:g10,g10 ";
    const struct {
        const char* form;
        std::string kurse;
        Schritt schritt;
        Befund befund;
    } faelle[] = {
        {"Gy", std::string(gym) + "Eng:g10,g10 Fra:g10,", Schritt::Sprache, Befund::Gut},
        {"Gy", std::string(gym) + "Eng:g10,10 Fra:g10,g10", Schritt::Sprache, Befund::Gut},
        {"Gy", std::string(gym) + "Eng:g10,10 Spo:g10,g10", Schritt::Sprache, Befund::Unvollstaendig},
        {"Gy", std::string(gym) + "Eng:10,10 Spo:g10,g10 Sem:g10,", Schritt::Sprache, Befund::NichtGewaehlt},
        {"Gy", std::string(gym) + "Spo:g10,g10 Sem:g10,", Schritt::Sprache, Befund::KeinKurs},
        // Only 0 points: one course, the first with a grade, names the area.
        {"Gy", std::string(gym) + "Eng:0,g0 Spo:g10,g10 Sem:g10,g10", Schritt::Sprache, Befund::OhnePunkte},
        {"Gy", std::string(gym) + "Eng:g0,0 Spo:g10,g10 Sem:g10,g10", Schritt::Sprache, Befund::OhnePunkte},
        {"Gy", std::string(gym) + "Eng:,g0 Spo:g10,g10 Sem:g10,g10", Schritt::Sprache, Befund::OhnePunkte},
        // A subject with one grade: its empty field is its second course.
        {"Gy", std::string(gym) + "Eng:g12, Spo:g10,g10 Sem:g10,", Schritt::Sprache, Befund::Unvollstaendig},
        {"AGy", "^Kun:r10,r10 ^Spn:g9,r8 Deu:g10,g10 Mat:g10,g10", Schritt::Sprache, Befund::Gut},
        {"AGy", "^Kun:r10,r10 ^Spn:9,r8 Deu:g10,g10 Mat:g10,g10 Spo:g10,", Schritt::Sprache, Befund::NichtGewaehlt},
        {"HaK", "^Eng:r10,r10 ^Fra:r10,r10 Deu:g8,9 Mat:g10,g10", Schritt::Deutsch, Befund::Gut},
        {"HaK", "^Eng:r10,r10 ^Fra:r10,r10 Deu:8,g9 Mat:g10,g10", Schritt::Deutsch, Befund::Gut},
        {"HaK", "^Eng:r10,r10 Fra:10,10 Deu:8,g9 Mat:g10,g10", Schritt::Deutsch, Befund::Unvollstaendig},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.form + (" " + c.kurse));
        globalsModule.Schulform = QString::fromLatin1(c.form);
        f = FHRRechnung{};
        EXPECT_EQ(befund(urteil(c.kurse.c_str()), c.schritt), c.befund);
    }
}

// Teil 2 holds the areas' courses and is filled up to its number, no further: eleven courses at
// the Gymnasium, at the Hansa-Kolleg ten with the doubled one, or eleven where the areas give ten
// and the doubled course stands beside them.
TEST_F(Richter, TheFillTakesTeil2ToItsNumberAndNoFurther)
{
    const struct {
        const char* form;
        const char* kurse;
        bool zuViele, besteht;
    } faelle[] = {
        {"Gy", "^Kun:r10,r10 ^Mus:r10,r10 Deu:g10,g10 Mat:g10,g10 Bio:g10,g10 PGW:g10,g10 Eng:g10,g10 Spo:g10,", false,
         true},
        {"Gy", "^Kun:r10,r10 ^Mus:r10,r10 Deu:g10,g10 Mat:g10,g10 Bio:g10,g10 PGW:g10,g10 Eng:g10,g10 Spo:g10,g10",
         true, false},
        {"HaK", "^Kun:r10,r10 ^Mus:r10,r10 Deu:g10,g10 Mat:g10,g10 Bio:g10,g10 PGW:g10,g10 Eng:g10,g10 Spo:d10,", false,
         true},
        {"HaK", "^Kun:r10,r10 ^Mus:r10,r10 Deu:g10,g10 Mat:g10,g10 Bio:g10,g10 PGW:g10,g10 Eng:g10,d10 Spo:g10,", true,
         false},
        {"HaK", "^Eng:r10,r10 ^Mus:r10,r10 Deu:g10,g10 Mat:g10,g10 Bio:g10,g10 PGW:g10,g10 Spo:d10,g10", false, true},
        {"HaK", "^Eng:r10,r10 ^Mus:r10,r10 Deu:g10,g10 Mat:g10,g10 Bio:g10,g10 PGW:g10,g10 Spo:d10,g10 Sem:g10,", true,
         false},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(std::string(c.form) + " " + c.kurse);
        globalsModule.Schulform = QString::fromLatin1(c.form);
        f = FHRRechnung{};
        const fhr::Urteil u = urteil(c.kurse);
        EXPECT_EQ(u.zuVieleTeil2, c.zuViele);
        EXPECT_EQ(u.besteht, c.besteht);
    }
}

// A language whose catalogue note says "---" is no language of Teil 2: the calculation takes
// another, and the own sum does not count it for the area.
TEST_F(FhrTest, ALanguageTheCatalogueBarsServesNoArea)
{
    QTemporaryDir dir;
    ASSERT_TRUE(openCatalogue(dir));
    const SubjectRow zeilen[] = {
        {"Eng", "Fach 1", "1", ""}, {"Fra", "Fach 2", "1", "--- kein Zeugnisfach"}, {"Spn", "Fach 3", "1", "neu"}};
    ASSERT_TRUE(insertSubjects(zeilen));
    EXPECT_EQ(FHRRechnung::HoleZeugnisfach("Fra"), "---");
    EXPECT_EQ(FHRRechnung::HoleZeugnisfach("Eng"), QString());
    EXPECT_EQ(FHRRechnung::HoleZeugnisfach("Xyz"), QString());

    grundnoten();
    paar("Kun", 10, 9, true);
    paar("Eng", 5, 6);
    paar("Fra", 15, 15);
    paar("Spn", 9, 6);
    rechneS1S2();
    EXPECT_TRUE(marken().contains(QStringLiteral("Spn1g Spn2g"))) << marken().toStdString();
    EXPECT_EQ(f.FHRErg.startsWith(QStringLiteral("---")), false);

    // Französisch marked as the only language: no language is selected.
    f.auswahlloesch();
    for (Integer r = 0; r < 16; ++r)
        f.NS1[r].Auswahl = f.NS2[r].Auswahl = Marke::Weiss;
    f.NS1[zeileVon("Fra")].Auswahl = f.NS2[zeileVon("Fra")].Auswahl = Marke::Grau;
    f.FHRSumme_Action();
    ASSERT_EQ(f.Meldungen.size(), 1);
    EXPECT_TRUE(f.Meldungen[0].contains(QStringLiteral("Es ist kein Kurs in einer Sprache ausgewählt.")))
        << f.Meldungen[0].toStdString();
    MarulDB().close();
}

} // namespace
} // namespace fhrtest
