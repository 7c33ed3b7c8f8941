// The FHR window's buttons: the calculation and the own-selection sum applied to the grid, clearing
// the marks, saving and loading the grade file, switching to the Abitur window, printing, closing
// and the two help icons.

#include "fhr/agy_sprache_faelle.h"
#include "fhr_window_fixture.h"
#include "fhr_window_noten.h"
#include "model/gradefile.h"
#include "model/schueler_fenster.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace fhrwin {
namespace {

using Buttons = FhrWindowTest;

void enter(FHRDaten& w, std::initializer_list<Note> notes)
{
    for (const Note& n : notes) {
        const int r = rowOf(n.code);
        w.NS1(r).setCaption(n.p1 < 0 ? QString() : QString::number(n.p1));
        w.NS2(r).setCaption(n.p2 < 0 ? QString() : QString::number(n.p2));
        w.niv(r).setBackdrop(n.raised ? pictures::Kugelblau1() : pictures::Kugelweiss1());
    }
}

const std::initializer_list<Note> kGrund = {{"Deu", 9, 8}, {"Eng", 12, 13, true}, {"Fra", 7, 6},  {"Kun", 10, 9},
                                            {"PGW", 8, 9}, {"Ges", 7, 7},         {"Mat", 6, 7},  {"Bio", 11, 10, true},
                                            {"Phy", 9, 9}, {"Che", 5, 6},         {"Spo", 14, 13}};

TEST_F(Buttons, TheCalculationButtonMarksTheCoursesAndWritesTheResult)
{
    FHRDaten& w = open();
    // Before a pair is chosen: the message, and nothing else changes.
    enter(w, kGrund);
    w.NS3(0).setIcon(pictures::rose());
    click(w.BerFHR());
    EXPECT_EQ(ui.messages(), std::vector<QString>{"Bitte zwei aufeinanderfolgende Semester für die Berechnung wählen"});
    EXPECT_EQ(markOf(w.NS3(0)), QStringLiteral("rose"));
    EXPECT_EQ(w.sem1, 0);

    ui.clear();
    clickBox(w.FHRSem(1)); // S2 + S3, then moved to S1 + S2
    clickBox(w.FHRSem(0));
    click(w.BerFHR());
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(results(w), (QStringList{"92", "102", "194", "2,2"}));
    EXPECT_EQ(
        marks(w),
        QStringLiteral("Deu1g Deu2g Eng1r Eng2r Kun1g Kun2g PGW1g PGW2g Mat1g Mat2g Bio1r Bio2r Phy1g Spo1g Spo2g"));
    EXPECT_EQ(w.sem1, 1);
    // Every other course shows the white mark now.
    EXPECT_EQ(markOf(w.NS3(0)), QStringLiteral("weiss"));
    EXPECT_EQ(markOf(w.NS1(20)), QStringLiteral("weiss"));
}

TEST_F(Buttons, TheCalculationsMessagesComeInOrderAndStopAtAZeroPointCourse)
{
    FHRDaten& w = open();
    enter(w,
          {{"Deu", 9, 8}, {"Eng", 12, 13, true}, {"Fra", 11, 12, true}, {"Mat", 6, 7}, {"Bio", 8, 0}});
    clickBox(w.FHRSem(0));
    click(w.BerFHR());
    EXPECT_EQ(results(w), (QStringList{"-", "-", "-", "---"}));
    EXPECT_EQ(marks(w), QStringLiteral("Deu1g Deu2g Eng1r Eng2r Fra1r Fra2r Mat1g Mat2g Bio1g Bio2g"));
    EXPECT_EQ(ui.messages(),
              (std::vector<QString>{"Fehlende Note oder 0-Punkte-Kurs in der Naturwissenschaft = FHR nicht erreicht. ",
                                    "! Keine Fachhochschulreife möglich."}));
    EXPECT_TRUE(w.nullPunkte);
}

// A student typed by hand has no raised level for semesters 1 and 2: the refusal says so.
TEST_F(Buttons, TheRefusalNamesTheMissingRaisedLevelsOfTheChosenSemesters)
{
    FHRDaten& w = open();
    enter(w, kGrund);
    for (int r = 0; r < 30; ++r)
        w.niv(r).setBackdrop(pictures::Kugelweiss1());
    clickBox(w.FHRSem(0));
    click(w.BerFHR());
    EXPECT_EQ(ui.messages(), std::vector<QString>{"Anzahl der Kurse in Teil 1 ist < 4. Punktsumme in Teil 1 nicht "
                                                  "erreicht. Für das 1. und 2. Semester ist kein Fach auf erhöhtem "
                                                  "Niveau gesetzt. Keine Fachhochschulreife möglich."});
    EXPECT_EQ(w.FHRErg().text(), QStringLiteral("---"));

    // With one raised level the refusal names the points alone.
    ui.clear();
    w.niv(rowOf("Eng")).setBackdrop(pictures::Kugelblau1());
    w.NS1(rowOf("Eng")).setCaption(QStringLiteral("1"));
    w.NS2(rowOf("Eng")).setCaption(QStringLiteral("1"));
    click(w.BerFHR());
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_FALSE(ui.messages().front().contains(QStringLiteral("erhöhtem Niveau gesetzt")));
    EXPECT_TRUE(ui.messages().front().endsWith(QStringLiteral("Keine Fachhochschulreife möglich.")));
}

// Teil 1 needs a subject raised in both semesters of the pair: a refusal without one names what
// is missing, a raised level in the one semester that has none, or one subject raised in both.
TEST_F(Buttons, TheRefusalNamesWhatThePairLacks)
{
    using Ball = Picture* (*)();
    const Ball weiss = pictures::Kugelweiss1, blau = pictures::Kugelblau1, nurS1 = pictures::Kugelblauweis,
               nurS2 = pictures::Kugelweissblau;
    struct Level {
        const char* code;
        Ball s12;
        bool s34 = false;
    };
    const struct {
        const char* what;
        int box; // the clicked box: 0 S1+S2, 1 S2+S3, 2 S3+S4, 4 first pass
        std::vector<Level> levels;
        const char* sentence; // none when a subject is raised in both
    } cases[] = {
        {"S2+S3, raised in S3 only",
         1,
         {{"Deu", weiss, true}, {"Mat", weiss, true}, {"Bio", weiss, true}},
         "Im 2. Semester ist kein Fach auf erhöhtem Niveau gesetzt."},
        {"S2+S3, raised in S1 and S3",
         1,
         {{"Eng", nurS1}, {"Bio", weiss, true}},
         "Im 2. Semester ist kein Fach auf erhöhtem Niveau gesetzt."},
        {"S2+S3, raised in S1 and S2", 1, {{"Eng", blau}}, "Im 3. Semester ist kein Fach auf erhöhtem Niveau gesetzt."},
        {"S2+S3, raised in S2 and S3 in other subjects",
         1,
         {{"Eng", nurS2}, {"Bio", weiss, true}},
         "Kein Fach ist im 2. und im 3. Semester zugleich auf erhöhtem Niveau gesetzt."},
        {"S2+S3, nothing raised", 1, {}, "Für das 2. und 3. Semester ist kein Fach auf erhöhtem Niveau gesetzt."},
        {"S2+S3, one subject raised in both", 1, {{"Eng", nurS2, true}}, nullptr},
        {"S1+S2, raised in S1 only",
         0,
         {{"Eng", nurS1}, {"Bio", nurS1, true}},
         "Im 2. Semester ist kein Fach auf erhöhtem Niveau gesetzt."},
        {"S1+S2, raised in S2 only", 0, {{"Eng", nurS2}}, "Im 1. Semester ist kein Fach auf erhöhtem Niveau gesetzt."},
        {"S1+S2, raised in S1 and S2 in other subjects",
         0,
         {{"Eng", nurS1}, {"Bio", nurS2}},
         "Kein Fach ist im 1. und im 2. Semester zugleich auf erhöhtem Niveau gesetzt."},
        {"S3+S4, raised in S1 and S2",
         2,
         {{"Eng", blau}, {"Bio", blau}},
         "Für das 3. und 4. Semester ist kein Fach auf erhöhtem Niveau gesetzt."},
        {"first pass, raised in the later semesters",
         4,
         {{"Eng", blau, true}},
         "Für die Semester des 1. Durchgangs ist kein Fach auf erhöhtem Niveau gesetzt."},
    };
    FHRDaten& w = open();
    enter(w, kGrund);
    for (const Note& n : kGrund) {
        w.NS3(rowOf(n.code)).setCaption(QString::number(n.p1));
        w.NS4(rowOf(n.code)).setCaption(QString::number(n.p2));
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int r = 0; r < 30; ++r) {
            w.niv(r).setBackdrop(weiss());
            w.niv(r + 30).setBackdrop(weiss());
            w.nivW(r).setBackdrop(weiss());
        }
        for (const Level& l : c.levels) {
            w.niv(rowOf(l.code)).setBackdrop(l.s12());
            w.niv(rowOf(l.code) + 30).setBackdrop(l.s34 ? blau() : weiss());
        }
        clickBox(w.FHRSem(c.box));
        ui.clear();
        click(w.BerFHR());
        const std::vector<QString> messages = ui.messages();
        const QString said = QStringList(messages.begin(), messages.end()).join(u'|');
        if (!c.sentence) {
            EXPECT_FALSE(said.contains(QStringLiteral("erhöhtem Niveau gesetzt"))) << said.toStdString();
            continue;
        }
        EXPECT_EQ(w.FHRErg().text(), QStringLiteral("---"));
        EXPECT_TRUE(said.contains(QString::fromUtf8(c.sentence) + QStringLiteral(" Keine Fachhochschulreife möglich.")))
            << said.toStdString();
        EXPECT_EQ(said.count(QStringLiteral("erhöhtem Niveau gesetzt")), 1) << said.toStdString();
    }
}

TEST_F(Buttons, TheOwnSelectionSumCountsTheMarksTheUserSet)
{
    FHRDaten& w = open();
    enter(w, kGrund);
    clickBox(w.Abend()); // weights 3 and 2
    clicks(w.NS1(1), 2); // Eng S1 rose: 12
    clicks(w.NS2(1), 2); // Eng S2 rose: 13
    clicks(w.NS1(0), 1); // Deu S1 grey: 9
    clickBox(w.wiederholung());
    w.SW1(3).setText(QStringLiteral("6"));
    click(w.SW1(3)); // first pass, grey: 6
    click(w.FHRSumme());
    EXPECT_EQ(results(w), (QStringList{"75", "30", "105", "---"}));
    // The marks count, but they lie in no pair of semesters, and Deutsch has one of its two.
    EXPECT_EQ(ui.messages(),
              (std::vector<QString>{
                  "Die ausgewählten Kurse liegen nicht in zwei aufeinanderfolgenden Semestern. Es sind nicht beide "
                  "Kurse in Deutsch ausgewählt. Es ist kein Kurs in Mathematik ausgewählt. Es ist kein Kurs in einem "
                  "gesellschaftsw. Fach oder einer Naturwissenschaft ausgewählt. Es sind nicht genügend dreifach "
                  "gewertete Kurse ausgewählt. Es sind nicht genügend auf grundlegendem Niveau Kurse ausgewählt. "
                  "Punktsumme in Teil 2 nicht erreicht. Keine Fachhochschulreife möglich."}));
    // The sum moves no mark.
    EXPECT_EQ(marks(w), QStringLiteral("Deu1g Eng1r Eng2r"));
    EXPECT_EQ(rgb(w.SW1(3)), QStringLiteral("a8a8a8"));
}

// Points above 15 in a shown grade button or first-pass field: the calculation and the sum are
// refused with one message naming every such field, and results and marks stay as they were.
TEST_F(Buttons, GradesAbove15AreRefusedByTheCalculationAndTheSum)
{
    FHRDaten& w = open();
    enter(w, kGrund);
    clickBox(w.FHRSem(0));
    click(w.BerFHR());
    ASSERT_EQ(results(w), (QStringList{"92", "102", "194", "2,2"}));
    const QString vorher = marks(w);

    clickBox(w.wiederholung());
    QTest::keyClicks(&w.SW1(rowOf("Spn")), QStringLiteral("16"));
    QTest::keyClicks(&w.SW2(rowOf("Kun")), QStringLiteral("15")); // 15 is a grade
    enter(w, {{"Mat", 6, 17}});
    for (QWidget* button : {static_cast<QWidget*>(&w.BerFHR()), static_cast<QWidget*>(&w.FHRSumme())}) {
        ui.clear();
        click(*button);
        EXPECT_EQ(
            ui.messages(),
            std::vector<QString>{"Fehler:\nNote fehlerhaft in: Spanisch – im FHR-Fenster, Feld „Spanisch 1. Durchgang "
                                 "S1“\nNote fehlerhaft in: Mathematik – im FHR-Fenster, Feld „Mathematik S2“"});
        // A refused calculation leaves no result that is not its own.
        EXPECT_EQ(results(w), (QStringList{"", "", "", ""}));
        EXPECT_EQ(marks(w), vorher);
    }

    // A first-pass field that is not shown does not count.
    clickBox(w.wiederholung());
    ui.clear();
    click(w.FHRSumme());
    EXPECT_EQ(ui.messages(),
              std::vector<QString>{"Fehler:\nNote fehlerhaft in: Mathematik – im FHR-Fenster, Feld „Mathematik S2“"});
}

// The first-pass columns hidden by the repeated-year box keep their points and marks, and a
// reader that takes them in refuses a hidden value above 15 as it refuses a shown one: the
// calculation with the first pass ticked, the own selection's sum for a marked field. Where a
// reader does not take the field in, it does not count.
TEST_F(Buttons, HiddenFirstPassGradesAbove15AreRefusedWhereTheyAreRead)
{
    FHRDaten& w = open();
    enter(w, kGrund);
    clickBox(w.wiederholung());
    QTest::keyClicks(&w.SW1(rowOf("Spn")), QStringLiteral("16"));
    QTest::keyClicks(&w.SW2(rowOf("Kun")), QStringLiteral("9"));
    clickBox(w.wiederholung());
    ASSERT_TRUE(w.SW1(rowOf("Spn")).isHidden());

    // Semesters 1 and 2 do not read the first pass.
    clickBox(w.FHRSem(0));
    click(w.BerFHR());
    EXPECT_TRUE(ui.messages().empty());
    ASSERT_EQ(results(w), (QStringList{"92", "102", "194", "2,2"}));
    const QString vorher = marks(w);

    // The first pass: refused, no mark changes and no result stays.
    clickBox(w.FHRSem(4));
    ASSERT_EQ(w.sem1, 5);
    click(w.BerFHR());
    EXPECT_EQ(ui.messages(),
              std::vector<QString>{
                  "Fehler:\nNote fehlerhaft in: Spanisch – im FHR-Fenster, Feld „Spanisch 1. Durchgang S1“"});
    EXPECT_EQ(results(w), (QStringList{"", "", "", ""}));
    EXPECT_EQ(marks(w), vorher);
    EXPECT_EQ(rgb(w.SW2(rowOf("Kun"))), QStringLiteral("ffffff"));

    // The sum reads every marked course, whatever the pair: a grey mark given while the column
    // was shown.
    clickBox(w.wiederholung());
    click(w.SW1(rowOf("Spn")));
    clickBox(w.wiederholung());
    clickBox(w.FHRSem(0));
    ui.clear();
    click(w.FHRSumme());
    EXPECT_EQ(ui.messages(),
              std::vector<QString>{
                  "Fehler:\nNote fehlerhaft in: Spanisch – im FHR-Fenster, Feld „Spanisch 1. Durchgang S1“"});
    EXPECT_EQ(results(w), (QStringList{"", "", "", ""}));
}

// Abendgymnasium: Teil 1 takes Biologie's two courses and the second course of the newly begun
// Spanisch, the only graded language. The language step then takes Spanisch's free first course
// as one course, instead of counting the language as missing.
TEST_F(Buttons, TheAbendgymnasiumsLanguageStepTakesTheFreeCourseOfATeil1Language)
{
    FHRDaten& w = open();
    clickBox(w.Abend());
    enter(w, {{"Deu", 10, 10}, {"Spn", 9, 8, true}, {"Mat", 8, 8}, {"Bio", 12, 10, true}});
    clickBox(w.FHRSem(0));
    click(w.BerFHR());
    EXPECT_TRUE(ui.messages().empty());
    // Teil 1: 3 x (12 + 10 + 8) = 90; Teil 2: 2 x (10 + 10 + 8 + 8 + 9) = 90, five courses.
    EXPECT_EQ(results(w), (QStringList{"90", "90", "180", FHRRechnung::FHRBerSchnitt(180)}));
    EXPECT_EQ(marks(w), QStringLiteral("Deu1g Deu2g Spn1g Spn2r Mat1g Mat2g Bio1r Bio2r"));
}

// The same language step with a competing language, case by case as in the calculation's
// tests: the free first course against the other languages' pairs, in the window's marks.
class AGySpracheImFenster : public FhrWindowTest, public ::testing::WithParamInterface<agysprache::Fall> {};

TEST_P(AGySpracheImFenster, TheFreeCourseCompetesWithThePairs)
{
    const agysprache::Fall& c = GetParam();
    FHRDaten& w = open();
    clickBox(w.Abend());
    for (const agysprache::Note& n : c.noten)
        enter(w, {{n.code, n.p1, n.p2, n.erhoeht}});
    clickBox(w.FHRSem(0));
    click(w.BerFHR());
    // A failed result says why; a passed one says nothing.
    EXPECT_EQ(ui.messages().empty(), c.ergebnis[3] != QStringLiteral("---"));
    EXPECT_EQ(results(w), c.ergebnis);
    EXPECT_EQ(marks(w), QString::fromUtf8(c.marken));
}

INSTANTIATE_TEST_SUITE_P(Faelle, AGySpracheImFenster, ::testing::ValuesIn(agysprache::faelle()),
                         [](const auto& info) { return std::string(info.param.name); });

// The marks are what the result was counted from: without them it holds no more.
TEST_F(Buttons, ClearingTheMarksKeepsThePointsAndEmptiesTheResults)
{
    FHRDaten& w = open();
    enter(w, kGrund);
    clickBox(w.FHRSem(0));
    click(w.BerFHR());
    w.NS4(25).setIcon(pictures::grau()); // a spare row too
    w.SW2(7).setBackgroundColor(QColor(0xFF, 0xCB, 0xCB));
    click(w.AuswLoesch());
    EXPECT_TRUE(marks(w).isEmpty());
    EXPECT_EQ(markOf(w.NS4(25)), QStringLiteral("weiss"));
    EXPECT_EQ(rgb(w.SW2(7)), QStringLiteral("ffffff"));
    EXPECT_EQ(results(w), (QStringList{"", "", "", ""}));
    EXPECT_EQ(w.NS1(1).caption(), QStringLiteral("12"));
    EXPECT_EQ(ticked(w), QStringLiteral("01"));
}

class GradeFile : public FhrWindowTest {
protected:
    // Fills a window with a student's record and saves it; returns the file written.
    QString saveRecord(const QString& key)
    {
        FHRDaten& w = open();
        w.SchName1().setText(QStringLiteral("Anna"));
        enter(w, {{"Deu", 9, 8}, {"Eng", 12, 13, true}, {"Sem", 11, 0}});
        w.NS3(1).setCaption(QStringLiteral("14"));
        w.niv(31).setBackdrop(pictures::Kugelblau1());
        clickBox(w.Hansa());
        w.Schluessel().setText(key);
        ui.paths.push_back(dir.path());
        click(w.sichern1());
        return dir.filePath(key.isEmpty() ? QStringLiteral("Anna.txt") : QStringLiteral("Anna"));
    }
    // A window that shows something else than the record.
    FHRDaten& otherWindow(const QString& key)
    {
        closeWindows();
        globalsModule = GlobalsModule{};
        setzeJahrgang(16);
        FHRDaten& w = open();
        w.NS1(5).setCaption(QStringLiteral("3"));
        w.Schluessel().setText(key);
        // What it shows is given up at the next load: "Nicht speichern".
        ui.answers.push_back(DialogButton::Alternate);
        return w;
    }
};

TEST_F(GradeFile, SaveAndLoadPlain)
{
    const QString file = saveRecord(QString());
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_EQ(globalsModule.daten(1, 1), 9); // the window went into the model first
    EXPECT_EQ(globalsModule.Schulform, QStringLiteral("HaK"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral("Prüfungsfächer;HaK;")));
    EXPECT_TRUE(text.contains(QStringLiteral("\nEnglisch;12;13;14;-100;-100;-100;0;0;0;1;1;0\n")));

    FHRDaten& w = otherWindow(QString());
    ui.paths.push_back(file);
    click(w.LadeDaten());
    EXPECT_EQ(ui.calls.back().request.title, QStringLiteral("Wählen Sie Ihre Notendatei"));
    EXPECT_EQ(w.SchName1().text(), QStringLiteral("Anna"));
    EXPECT_EQ(w.NS1(0).caption(), QStringLiteral("9"));
    EXPECT_EQ(w.NS3(1).caption(), QStringLiteral("14"));
    EXPECT_EQ(ballOf(w.niv(1)), QStringLiteral("blau"));
    EXPECT_EQ(ballOf(w.niv(31)), QStringLiteral("blau"));
    EXPECT_EQ(w.NS2(15).caption(), QStringLiteral("0"));
    EXPECT_TRUE(w.NS1(5).caption().isEmpty());
    EXPECT_TRUE(w.Hansa().value());
    EXPECT_EQ(globalsModule.Schulform, QStringLiteral("HaK"));
}

TEST_F(GradeFile, AnyKeyEvenABlankEnciphersAndTheSameKeyOpens)
{
    const QString file = saveRecord(QStringLiteral(" "));
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Anna.txt"))));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(f.readAll().startsWith("Pr"));

    FHRDaten& w = otherWindow(QStringLiteral(" "));
    ui.paths.push_back(file);
    click(w.LadeDaten());
    EXPECT_TRUE(ui.calls.back().request.filter.isEmpty()); // every file can be picked
    EXPECT_EQ(w.NS2(1).caption(), QStringLiteral("13"));
    EXPECT_EQ(w.SchName1().text(), QStringLiteral("Anna"));
}

TEST_F(GradeFile, ALoadedStudentIsSavedBackIntoHisFolderWithOneReturn)
{
    for (const QString& key : {QString(), QStringLiteral("k")}) {
        SCOPED_TRACE(key.toStdString());
        const QString file = saveRecord(key);
        // An old file: the save below must write it anew.
        QFile alt(file);
        ASSERT_TRUE(alt.open(QIODevice::ReadWrite));
        const QDateTime frueher = QDateTime::currentDateTime().addDays(-3);
        ASSERT_TRUE(alt.setFileTime(frueher, QFileDevice::FileModificationTime));
        alt.close();

        FHRDaten& w = otherWindow(key);
        ui.paths = {file};
        click(w.LadeDaten());
        ui.calls.clear();
        ui.paths = {RecordingUi::kReturn};
        click(w.sichern1());
        ASSERT_EQ(ui.calls.size(), 1u) << "no question for his own file";
        EXPECT_EQ(ui.calls[0].kind, QStringLiteral("folder"));
        EXPECT_EQ(QDir(ui.calls[0].request.folder), QDir(dir.path()));
        EXPECT_GT(QFileInfo(file).lastModified(), frueher.addDays(1));
        closeWindows();
    }
}

// The message of an enciphered file chosen without a key says to type the key and load again:
// the dialog then starts where the file lies, not where the last load was.
TEST_F(GradeFile, TheRetryAfterAnEncipheredFileStartsInItsFolder)
{
    const QString saved = saveRecord(QStringLiteral("geheim"));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("post")));
    const QString file = dir.filePath(QStringLiteral("post/Anna"));
    ASSERT_TRUE(QFile::rename(saved, file));
    FHRDaten& w = open();
    w.Schluessel().setText(QString());
    ui.calls.clear();
    ui.paths = {file};
    click(w.LadeDaten());
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_TRUE(ui.messages()[0].contains(QStringLiteral("ist verschlüsselt")));
    EXPECT_EQ(QDir(ui.calls.front().request.folder), QDir(dir.path())) << "where the last save was";

    w.Schluessel().setText(QStringLiteral("geheim"));
    ui.calls.clear();
    ui.paths = {file};
    click(w.LadeDaten());
    ASSERT_EQ(ui.calls.size(), 1u) << "loaded without a message";
    EXPECT_EQ(QDir(ui.calls[0].request.folder), QDir(dir.filePath(QStringLiteral("post"))));
    EXPECT_EQ(w.NS3(1).caption(), QStringLiteral("14"));
}

TEST_F(GradeFile, AFailedOrCancelledLoadLosesNothing)
{
    const QString file = saveRecord(QStringLiteral("geheim"));
    FHRDaten& w = otherWindow(QStringLiteral("falsch"));
    w.NS1(5).setIcon(pictures::rose());
    w.SchName1().setText(QStringLiteral("Ben"));
    globalsModule.daten(6, 1) = 3;

    // The wrong key: a message, and window and grade matrix stay as they were.
    ui.paths.push_back(file);
    click(w.LadeDaten());
    EXPECT_EQ(ui.messages(), std::vector<QString>{"Die Notendatei kann mit diesem Schlüssel nicht gelesen werden."});
    // The user cancels the dialog: nothing changes either.
    click(w.LadeDaten());
    for (FHRDaten* same : {&w}) {
        EXPECT_EQ(same->NS1(5).caption(), QStringLiteral("3"));
        EXPECT_EQ(markOf(same->NS1(5)), QStringLiteral("rose"));
        EXPECT_EQ(same->SchName1().text(), QStringLiteral("Ben"));
    }
    EXPECT_EQ(globalsModule.daten(6, 1), 3);
    EXPECT_EQ(globalsModule.Name, QString());
}

// "laden" in the FHR window asks for unsaved entries as the Abitur window does.
TEST_F(GradeFile, LoadingOverUnsavedEntriesAsksFirst)
{
    const QString file = saveRecord(QString());
    closeWindows();
    globalsModule = GlobalsModule{};
    setzeJahrgang(16);
    ui.calls.clear();
    FHRDaten& w = open();
    EXPECT_FALSE(ungesicherteEingaben());
    w.SchName1().setText(QStringLiteral("Tim Test"));
    enter(w, {{"Deu", 11, 11}});
    ui.answers = {DialogButton::Cancel};
    ui.paths = {file};
    click(w.LadeDaten());
    ASSERT_EQ(ui.calls.size(), 1u) << "no file dialog after „Abbrechen“";
    EXPECT_EQ(ui.calls[0].dialog.message, QStringLiteral("Änderungen an „Tim Test“ speichern?"));
    EXPECT_EQ(w.SchName1().text(), QStringLiteral("Tim Test"));

    ui.answers = {DialogButton::Alternate};
    click(w.LadeDaten());
    EXPECT_EQ(w.SchName1().text(), QStringLiteral("Anna"));
    EXPECT_FALSE(ungesicherteEingaben());
}

TEST_F(GradeFile, ASubjectWithoutALineComesBackEmpty)
{
    const QString file = saveRecord(QString());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(f.readAll());
    f.close();
    // The last subject (Seminar) loses its line.
    text.remove(QRegularExpression(QStringLiteral("Seminar;[^\n]*\n")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
    f.close();

    FHRDaten& w = otherWindow(QString());
    globalsModule.daten(16, 1) = 7;
    w.NS1(15).setCaption(QStringLiteral("7"));
    ui.paths.push_back(file);
    click(w.LadeDaten());
    EXPECT_EQ(w.NS1(0).caption(), QStringLiteral("9"));
    EXPECT_TRUE(w.NS1(15).caption().isEmpty());
    EXPECT_EQ(globalsModule.daten(16, 1), KeineNote);
    // The standard level, as the window shows it and reads it back.
    EXPECT_EQ(globalsModule.daten(16, 10), 0);
    EXPECT_EQ(ballOf(w.niv(15)), QStringLiteral("weiss"));
}

TEST_F(GradeFile, SavingWithoutANameWritesNothing)
{
    FHRDaten& w = open();
    w.NS1(0).setCaption(QStringLiteral("9"));
    ui.paths.push_back(dir.path());
    click(w.sichern1());
    EXPECT_EQ(ui.messages(), std::vector<QString>{"Schülername fehlt."});
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Quendora.sqlite"});
    EXPECT_EQ(globalsModule.daten(1, 1), KeineNote) << "a refused save leaves the shared student as it was";
}

TEST_F(Buttons, SwitchingToTheAbiturWindowHandsTheWindowOver)
{
    FHRDaten& w = open();
    w.NS1(2).setCaption(QStringLiteral("11"));
    w.SchName1().setText(QStringLiteral("Carl"));
    click(w.zurueck1());
    EXPECT_EQ(abiturShown, QStringList{"FHR closed"});
    EXPECT_FALSE(globalsModule.zurueck) << "the hand-over is for the Abitur window alone";
    EXPECT_EQ(globalsModule.daten(3, 1), 11);
    EXPECT_EQ(globalsModule.Name, QStringLiteral("Carl"));
    EXPECT_EQ(FHRDaten::existing(), nullptr);

    // A window that the Abitur window hands the student to fills itself from the model; one
    // opened alone begins a new student.
    globalsModule.zurueck = true;
    FHRDaten& again = open();
    EXPECT_EQ(again.NS1(2).caption(), QStringLiteral("11"));
    globalsModule.zurueck = false;
    again.close();
    EXPECT_EQ(open().NS1(2).caption(), QString());
}

TEST_F(Buttons, PrintPreviewAndClose)
{
    FHRDaten& w = open();
    w.NS1(0).setCaption(QStringLiteral("9"));
    click(w.AutoButton2());
    click(w.AutoButton3());
    EXPECT_EQ(printed, (QStringList{"print", "preview"}));
    EXPECT_EQ(printedFrom, &w);
    EXPECT_EQ(globalsModule.daten(1, 1), KeineNote); // printing copies nothing into the model

    globalsModule.zurueck = true;
    ui.answers.push_back(DialogButton::Alternate); // "Nicht speichern"
    click(w.Ausg1());
    EXPECT_FALSE(globalsModule.zurueck);
    EXPECT_EQ(FHRDaten::existing(), nullptr);
    // The close box leaves the flag.
    globalsModule.zurueck = true;
    open().close();
    EXPECT_TRUE(globalsModule.zurueck);
}

struct NoteCase {
    const char* schulform;
    const char* text;
};

TEST_F(Buttons, HelpIconsShowTheirNotes)
{
    const NoteCase cases[] = {
        {"HaK", "Hansa-Kolleg:\n\nTeil1: 4 Kurse in 2 Fächern auf erhöhtem Niveau zählen doppelt, (rosa unterlegt),\n"
                "Teil2: 9 oder 10 Kurse einfach, (grau unterlegt) +  1 Kurs (doppelt, rosa)."},
        // The Abendgymnasium's Teil 1 counts three-fold, as its calculation weighs it; Teil 2 takes
        // five to eight courses, the Hansa-Kolleg's nine or ten beside the doubled one.
        {"AGy", "Abendgymnasium:\n\nTeil1: 3 Kurse auf erhöhtem Niveau zählen dreifach, (rosa unterlegt),\n"
                "Teil2: 5 bis 8 Kurse doppelt (grau unterlegt)."},
        {"", "Gymnasium/Stadtteilschule:\n\nTeil1: 4 Kurse auf erhöhtem Niveau zählen doppelt, (rosa unterlegt),\n"
             "Teil2: 11 Kurse einfach, (grau unterlegt)."},
    };
    FHRDaten& w = open();
    for (const NoteCase& c : cases) {
        globalsModule.Schulform = QString::fromLatin1(c.schulform);
        click(w.Vermerke1());
        ASSERT_NE(ShowMSG::existing(), nullptr);
        EXPECT_EQ(ShowMSG::existing()->message().text(), QString::fromUtf8(c.text)) << c.schulform;
    }
    globalsModule.Schulform = QStringLiteral("Gy");
    click(w.Vermerke1());
    EXPECT_TRUE(ShowMSG::existing()->message().text().startsWith(QStringLiteral("Gymnasium/Stadtteilschule:")));

    clickBox(w.wiederholung());
    click(w.Vermerke11());
    EXPECT_EQ(ShowMSG::existing()->message().text(),
              QStringLiteral("Die für die FHR-Berechnung benutzten Semester müssen zeitlich aufeinander folgen!\n"
                             "Beachten Sie: Das ist nicht für alle Kombinationsmöglichkeiten im Programm realisiert."));
    EXPECT_TRUE(ui.calls.empty()); // the message window does not block
}

} // namespace
} // namespace fhrwin
