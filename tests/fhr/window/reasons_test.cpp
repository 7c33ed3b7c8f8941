// The FHR window's result and reasons stand on the courses it shows: the school form's own
// minimums beside its figures, each course taken once, Teil 1 counted by its courses. The own sum
// of the marks the calculation set gives the same result.

#include "fhr_window_fixture.h"
#include "fhr_window_noten.h"

#include <QRegularExpression>

namespace fhrwin {
namespace {

using Reasons = FhrWindowTest;

const QString Keine = QStringLiteral("Keine Fachhochschulreife möglich.");

struct Case {
    const char* name;
    const char* form; // the ticked box: "Abend", "Hansa" or none
    int pair;         // 1: S1 + S2, 3: S3 + S4
    std::vector<Note> notes;
    QStringList results;
    const char* marks;
    QString reason; // the calculation's one message, none for a pass
};

// Kunst, Geschichte and Biologie raised, only Biologie with a second grade; Musik with only a
// first grade, raised or not.
std::vector<Note> mitMusik(bool erhoeht)
{
    return {{"Deu", 10, 10}, {"Eng", 10, 10},       {"Kun", 10, -1, true}, {"Mus", 10, -1, erhoeht},
            {"PGW", 10, 10}, {"Ges", 10, -1, true}, {"Mat", 10, 10},       {"Bio", 10, 10, true}};
}

const Case kCases[] = {
    // The Abendgymnasium judges by the minimums its window shows, 45 and 50: Teil 1 of
    // 3 x (12 + 11 + 10) = 99 and Teil 2 of 2 x (5 + 5 + 5 + 6 + 5) = 52 pass.
    {"AGy 99 / 52",
     "Abend",
     1,
     {{"Deu", 5, 5}, {"Eng", 12, 11, true}, {"Mat", 5, 6}, {"Bio", 5, 10, true}},
     {"99", "52", "151", "3,0"},
     "Deu1g Deu2g Eng1r Eng2r Mat1g Mat2g Bio1g Bio2r",
     {}},
    // Teil 1 of 3 x (5 + 4 + 5) = 42 is below its 45.
    {"AGy 42 / 90",
     "Abend",
     1,
     {{"Deu", 5, 4, true}, {"Eng", 5, 5, true}, {"PGW", 9, 9}, {"Mat", 9, 9}, {"Bio", 9, -1}},
     {"42", "90", "132", "---"},
     "Deu1r Deu2r Eng2r PGW1g PGW2g Mat1g Mat2g Bio1g",
     "Punktsumme in Teil 1 nicht erreicht. " + Keine},
    // The Hansa-Kolleg's fill runs out of graded courses after Französisch: it takes neither
    // Deutsch S3, a Teil 1 course, again nor a field without a grade, and says that Teil 2 is
    // short. Deutsch S3 keeps its rose mark.
    {"HaK fill reaches Deutsch S3",
     "Hansa",
     3,
     {{"Deu", 13, 12, true},
      {"Eng", 12, 12, true},
      {"Fra", 7, 7},
      {"PGW", 8, 8},
      {"Mat", 8, 8},
      {"Bio", 9, 9},
      {"Spo", 14, -1}},
     {"98", "92", "190", "---"},
     "Deu3r Deu4r Eng3r Eng4r Fra3g Fra4g PGW3g PGW4g Mat3g Mat4g Bio3g Bio4g Spo3r",
     "Anzahl der Kurse mit Note in Teil 2 ist < 10. " + Keine},
    // Mathematik S3 and S4 without grades, no science with points: each area without a course is
    // named by a sentence of its own and nothing of it is marked, and no count of courses below 5
    // points stands. The fill takes every graded course left and still falls short.
    {"HaK Mathematik without grades, no science",
     "Hansa",
     3,
     {{"Deu", 10, 10, true},
      {"Eng", 10, 10, true},
      {"Fra", 9, 9},
      {"PGW", 8, 8},
      {"Ges", 8, 8},
      {"Mat", -1, -1},
      {"Spo", 12, 12}},
     {"80", "86", "166", "---"},
     "Deu3r Deu4r Eng3r Eng4r Fra3g Fra4g PGW3g PGW4g Ges3g Ges4g Spo3r Spo4g",
     "Kein Kurs mit Note in Mathematik. Kein Kurs mit Note in einer Naturwissenschaft. Anzahl der Kurse mit Note "
     "in Teil 2 ist < 10. " +
         Keine},
    // Three raised subjects, Chemie without a grade: Chemie is no Teil 1 subject, so the one pass
    // of PGW and Biologie stands, which misses Teil 2's 55.
    {"Gy raised subject without a grade",
     nullptr,
     1,
     {{"Deu", 5, 5},
      {"Eng", 5, 5},
      {"Fra", 5, 5},
      {"Kun", 5, 5},
      {"PGW", 12, 12, true},
      {"Ges", 4, -1},
      {"Mat", 5, 5},
      {"Bio", 5, 5, true},
      {"Che", -1, -1, true}},
     {"68", "54", "122", "---"},
     "Deu1g Deu2g Eng1g Eng2g Fra1g Fra2g Kun1g Kun2g PGW1r PGW2r Ges1g Mat1g Mat2g Bio1r Bio2r",
     "Punktsumme in Teil 2 nicht erreicht. " + Keine},
    // The Abendgymnasium tries both raised subjects each way round: the one without a second
    // grade can only give both semesters, and its empty field is a Teil 1 course without points,
    // which no selection passes with. Both orders give the same figures and the same reason; a
    // third raised subject with only a first grade changes none of them. Biologie before PGW by
    // code serves the social science or science.
    {"AGy Deutsch full, Englisch without S2",
     "Abend",
     1,
     {{"Deu", 10, 10, true}, {"Eng", 10, -1, true}, {"Fra", 10, 10}, {"PGW", 10, 10}, {"Mat", 10, 10}, {"Bio", 10, 10}},
     {"60", "100", "160", "---"},
     "Deu1g Deu2r Eng1r Eng2r Mat1g Mat2g Bio1g Bio2g",
     "Fehlende Note oder 0-Punkte-Kurs auf erhöhtem Niveau. " + Keine},
    {"AGy Deutsch without S2, Englisch full",
     "Abend",
     1,
     {{"Deu", 10, -1, true}, {"Eng", 10, 10, true}, {"Fra", 10, 10}, {"PGW", 10, 10}, {"Mat", 10, 10}, {"Bio", 10, 10}},
     {"60", "100", "160", "---"},
     "Deu1r Deu2r Eng1g Eng2r Mat1g Mat2g Bio1g Bio2g",
     "Fehlende Note oder 0-Punkte-Kurs auf erhöhtem Niveau. " + Keine},
    {"AGy Geschichte raised with S1 only as well",
     "Abend",
     1,
     {{"Deu", 10, 10, true},
      {"Eng", 10, -1, true},
      {"Fra", 10, 10},
      {"PGW", 10, 10},
      {"Mat", 10, 10},
      {"Bio", 10, 10},
      {"Ges", 10, -1, true}},
     {"60", "100", "160", "---"},
     "Deu1g Deu2r Eng1r Eng2r Mat1g Mat2g Bio1g Bio2g",
     "Fehlende Note oder 0-Punkte-Kurs auf erhöhtem Niveau. " + Keine},
    // Every raised subject takes part, not the first three in row order: Biologie, the fourth,
    // gives the graded second semester, with the same figures as with Musik not raised. The
    // subject beside it that gives both semesters (Geschichte before Kunst by code) has no second
    // grade: no FHR.
    {"AGy four raised subjects",
     "Abend",
     1,
     mitMusik(true),
     {"60", "120", "180", "---"},
     "Deu1g Deu2g Eng1g Eng2g Ges1r Ges2r Mat1g Mat2g Bio2r",
     "Fehlende Note oder 0-Punkte-Kurs auf erhöhtem Niveau. " + Keine},
    {"AGy three raised subjects",
     "Abend",
     1,
     mitMusik(false),
     {"60", "120", "180", "---"},
     "Deu1g Deu2g Eng1g Eng2g Ges1r Ges2r Mat1g Mat2g Bio2r",
     "Fehlende Note oder 0-Punkte-Kurs auf erhöhtem Niveau. " + Keine},
};

TEST_F(Reasons, TheResultAndItsReasonStandOnTheCoursesTheWindowShows)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        globalsModule.Schulform = QStringLiteral("Gy");
        FHRDaten& w = open();
        if (c.form)
            clickBox(c.form == std::string("Abend") ? w.Abend() : w.Hansa());
        enterNotes(w, c.pair, c.notes);
        clickBox(w.FHRSem(c.pair - 1)); // ticks the pair
        ui.clear();
        click(w.BerFHR());
        EXPECT_EQ(results(w), c.results);
        EXPECT_EQ(marks(w), QString::fromLatin1(c.marks));
        EXPECT_EQ(ui.messages(), c.reason.isEmpty() ? std::vector<QString>{} : std::vector<QString>{c.reason});

        // The own sum of those very marks: the same figures, and a refusal where the
        // calculation refused.
        ui.clear();
        click(w.FHRSumme());
        if (c.reason.isEmpty()) {
            EXPECT_EQ(results(w), c.results);
            EXPECT_TRUE(ui.messages().empty());
        } else {
            EXPECT_EQ(w.FHRErg().text(), QStringLiteral("---"));
            EXPECT_FALSE(ui.messages().empty());
            // An area without a course: the own sum names it, in its one message, as the
            // calculation did.
            const std::vector<QString> said = ui.messages();
            ASSERT_EQ(said.size(), 1u);
            const bool ohneNw = c.reason.contains(QStringLiteral("Kein Kurs mit Note in einer Naturwissenschaft"));
            EXPECT_EQ(said[0].count(QStringLiteral("Es ist kein Kurs in einer Naturwissenschaft ausgewählt.")),
                      ohneNw ? 1 : 0);
        }
        closeWindows();
    }
}

// Gymnasium, S1 + S2: Kunst and Musik raised, Englisch 15/0 beside Französisch 6/9, no social
// science. Whichever language the list puts first, Französisch, whose courses have points, serves
// the language, and the window names what no choice of subject mends: the social science. The
// same marks, sentences and figures in both orders; the own sum of the marks says it too.
TEST_F(Reasons, AFailingCalculationSaysTheSameWhateverTheOrderOfTheLanguages)
{
    const std::vector<Note> notes = {{"Deu", 10, 10},       {"Eng", 15, 0},  {"Fra", 6, 9},  {"Kun", 12, 12, true},
                                     {"Mus", 12, 12, true}, {"Mat", 10, 10}, {"Bio", 10, 10}};
    for (const bool swapped : {false, true}) {
        SCOPED_TRACE(swapped ? "Französisch above Englisch" : "Englisch above Französisch");
        QStringList codes;
        for (const SubjectRow& f : kFaecher)
            codes << f.code;
        if (swapped)
            codes.swapItemsAt(1, 2);
        liste(codes, 3, 4, 6, 9, 14);
        globalsModule.Schulform = QStringLiteral("Gy");
        FHRDaten& w = open();
        enterNotes(w, 1, notes);
        clickBox(w.FHRSem(0));
        ui.clear();
        click(w.BerFHR());
        EXPECT_EQ(results(w), (QStringList{"-", "-", "-", "---"}));
        EXPECT_EQ(sortedMarks(w),
                  QStringLiteral("Bio1g Bio2g Deu1g Deu2g Fra1g Fra2g Kun1r Kun2r Mat1g Mat2g Mus1r Mus2r"));
        EXPECT_EQ(
            ui.messages(),
            (std::vector<QString>{"Kein Kurs mit Note im gesellschaftsw. Fach = FHR nicht erreicht. ", "! " + Keine}));
        ui.clear();
        click(w.FHRSumme());
        ASSERT_EQ(ui.messages().size(), 1u);
        EXPECT_TRUE(
            ui.messages()[0].contains(QStringLiteral("Es ist kein Kurs in einem gesellschaftsw. Fach ausgewählt.")))
            << ui.messages()[0].toStdString();
        EXPECT_FALSE(ui.messages()[0].contains(QStringLiteral("0 Punkten"))) << ui.messages()[0].toStdString();
        closeWindows();
    }
}

// Gymnasium, S1 + S2, no subject raised: Chemie 11/13 and Physik 14/10 give the science the same
// 24 points, and the fill has room for neither beside Kunst's 15; Informatik has no grade. In
// whichever order the list holds the three sciences, the courses decide by code: Chemie serves the
// science, and the window shows the same marks on the same subjects' courses, the same figures and
// the same sentences.
TEST_F(Reasons, TwoSciencesOfEqualPointsAreDecidedByCodeWhereverTheyStand)
{
    const std::vector<Note> notes = {{"Deu", 14, 14}, {"Eng", 14, 14}, {"Kun", 15, -1}, {"PGW", 14, 14},
                                     {"Mat", 13, 13}, {"Che", 11, 13}, {"Phy", 14, 10}};
    const QStringList orders[] = {{"Che", "Phy", "Inf"}, {"Che", "Inf", "Phy"}, {"Phy", "Che", "Inf"}};
    std::vector<QString> first;
    for (const QStringList& order : orders) {
        SCOPED_TRACE(order.join(QLatin1Char(' ')).toStdString());
        const QStringList codes = QStringList{"Deu", "Eng", "Fra", "Spn", "Kun", "Mus", "PGW", "Ges", "Geo", "Mat"} +
                                  order + QStringList{"Spo", "Sem"};
        globalsModule.Faechernam[16] = QString();
        liste(codes, 3, 4, 6, 9, 13);
        globalsModule.Schulform = QStringLiteral("Gy");
        FHRDaten& w = open();
        enterNotes(w, 1, notes);
        clickBox(w.FHRSem(0));
        ui.clear();
        click(w.BerFHR());
        EXPECT_EQ(results(w), (QStringList{"0", "149", "149", "---"}));
        EXPECT_EQ(sortedMarks(w), QStringLiteral("Che1g Che2g Deu1g Deu2g Eng1g Eng2g Kun1g Mat1g Mat2g PGW1g PGW2g"));
        ASSERT_EQ(ui.messages().size(), 1u);
        EXPECT_TRUE(ui.messages()[0].endsWith(Keine)) << ui.messages()[0].toStdString();
        if (first.empty())
            first = ui.messages();
        EXPECT_EQ(ui.messages(), first);
        closeWindows();
    }
}

// The help (i) beside „FHR-Abschluss“ names the number of grey courses as the calculation marks
// them: at the Abendgymnasium Deutsch, Mathematik, a language and a social science give eight
// when Teil 1 serves none of them, at the Hansa-Kolleg its five areas ten beside the doubled
// course.
TEST_F(Reasons, TheHelpNamesTheNumberOfGreyCoursesTheCalculationMarks)
{
    struct Help {
        const char* form;
        std::vector<Note> notes;
        int grey;
    };
    const Help cases[] = {
        {"Abend",
         {{"Deu", 8, 8}, {"Eng", 8, 8}, {"Kun", 12, 12, true}, {"Mus", 11, 11, true}, {"PGW", 8, 8}, {"Mat", 8, 8}},
         8},
        {"Hansa",
         {{"Deu", 8, 8},
          {"Eng", 8, 8},
          {"Kun", 12, 12, true},
          {"Mus", 11, 11, true},
          {"PGW", 8, 8},
          {"Mat", 8, 8},
          {"Bio", 8, 8},
          {"Spo", 15, 9}},
         10},
    };
    static const QRegularExpression zahl(QStringLiteral("Teil2: (\\d+)(?: (?:bis|oder) (\\d+))? Kurse"));
    for (const Help& c : cases) {
        SCOPED_TRACE(c.form);
        globalsModule.Schulform = QStringLiteral("Gy");
        FHRDaten& w = open();
        clickBox(c.form == std::string("Abend") ? w.Abend() : w.Hansa());
        enterNotes(w, 1, c.notes);
        clickBox(w.FHRSem(0));
        click(w.BerFHR());
        ASSERT_NE(w.FHRErg().text(), QStringLiteral("---"));
        EXPECT_EQ(marks(w).split(QLatin1Char(' ')).filter(QRegularExpression(QStringLiteral("g$"))).size(), c.grey)
            << marks(w).toStdString();

        click(w.Vermerke1());
        ASSERT_NE(ShowMSG::existing(), nullptr);
        const QString hilfe = ShowMSG::existing()->message().text();
        const QRegularExpressionMatch m = zahl.match(hilfe);
        ASSERT_TRUE(m.hasMatch()) << hilfe.toStdString();
        const int bis = m.captured(2).isEmpty() ? m.captured(1).toInt() : m.captured(2).toInt();
        EXPECT_LE(m.captured(1).toInt(), c.grey) << hilfe.toStdString();
        EXPECT_GE(bis, c.grey) << hilfe.toStdString();
        closeWindows();
    }
}

} // namespace
} // namespace fhrwin
