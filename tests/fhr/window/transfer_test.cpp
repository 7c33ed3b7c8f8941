// The transfer between the FHR window and the shared model: points and level codes both ways,
// name and results into the model, school form and repeated year into the window's boxes.

#include "fhr_window_fixture.h"

namespace fhrwin {
namespace {

using Transfer = FhrWindowTest;

struct CellCase {
    Integer stored;
    const char* shown;
    Integer back;
};

TEST_F(Transfer, PointsTravelThroughCaptionsAndFields)
{
    const CellCase cases[] = {
        {0, "0", 0},  {7, "7", 7},     {15, "15", 15},       {KeineNote, "", KeineNote},
        {-5, "5", 5}, {-20, "20", 20}, {-21, "", KeineNote},
    };
    FHRDaten& w = open();
    GlobalsModule& g = globalsModule;
    for (const CellCase& c : cases) {
        SCOPED_TRACE(c.stored);
        for (int col = 1; col <= 6; ++col)
            g.daten(3, col) = c.stored;
        w.schreibeDaten();
        for (const QString& t : {w.NS1(2).caption(), w.NS2(2).caption(), w.NS3(2).caption(), w.NS4(2).caption(),
                                 w.SW1(2).text(), w.SW2(2).text()})
            EXPECT_EQ(t, QString::fromLatin1(c.shown));
        w.LeseDatenFHR();
        for (int col = 1; col <= 6; ++col)
            EXPECT_EQ(g.daten(3, col), c.back) << col;
    }
    // A text that is no number is refused, never a course with the points of its leading digits:
    // the cell keeps its value.
    g.daten(5, 6) = 9;
    w.SW2(4).setText(QStringLiteral("1o"));
    w.LeseDatenFHR();
    EXPECT_EQ(g.daten(5, 6), 9);
}

struct LevelCase {
    int column;
    Integer code;
    const char* ball;
    Integer back;
};

TEST_F(Transfer, LevelCodesTravelThroughTheMarkers)
{
    const LevelCase cases[] = {
        {10, 0, "weiss", 0}, {10, 1, "blau", 1},  {10, 3, "blauweis", 3}, {10, 4, "weissblau", 4}, {10, 2, "weiss", 0},
        {11, 1, "blau", 1},  {11, 3, "weiss", 0}, {12, 1, "blau", 1},     {12, 4, "weiss", 0},
    };
    FHRDaten& w = open();
    GlobalsModule& g = globalsModule;
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(QStringLiteral("column %1 code %2").arg(c.column).arg(c.code).toStdString());
        g.daten(8, c.column) = c.code;
        w.schreibeDaten();
        Canvas& marker = c.column == 10 ? w.niv(7) : c.column == 11 ? w.niv(37) : w.nivW(7);
        EXPECT_EQ(ballOf(marker), QString::fromLatin1(c.ball));
        w.LeseDatenFHR();
        EXPECT_EQ(g.daten(8, c.column), c.back);
    }
    // Half-blue balls travel only in column 10; a marker without a picture is the standard level.
    w.niv(37).setBackdrop(pictures::Kugelblauweis());
    w.nivW(7).setBackdrop(nullptr);
    w.LeseDatenFHR();
    EXPECT_EQ(g.daten(8, 11), 0);
    EXPECT_EQ(g.daten(8, 12), 0);
}

// The name goes into the shared student; what the result fields show never does: only the
// calculation writes a result.
TEST_F(Transfer, TheNameGoesIntoTheModelAndTheResultFieldsDoNot)
{
    FHRDaten& w = open();
    GlobalsModule& g = globalsModule;
    w.SchName1().setText(QStringLiteral("Clara Beispiel"));
    w.Kurse1().setText(QStringLiteral("48"));
    w.Kurse2().setText(QStringLiteral("-"));
    w.FHRErg().setText(QStringLiteral("---"));
    g.FHRT1 = 9;
    g.FHRErgebn = QStringLiteral("alt");
    w.LeseDatenFHR();
    EXPECT_EQ(g.Name, QStringLiteral("Clara Beispiel"));
    EXPECT_EQ(g.FHRT1, 9);
    EXPECT_EQ(g.FHRErgebn, QStringLiteral("alt"));
}

struct FormCase {
    const char* schulform;
    bool abend, hansa;
    const char* teil1;
    const char* teil2;
    const char* after;
};

TEST_F(Transfer, SchoolFormAndRepeatedYearTickTheBoxes)
{
    const FormCase cases[] = {
        {"AGy", true, false, "(45)", "(50)", "AGy"}, {"HaK", false, true, "(40)", "(55)", "HaK"},
        {"agy", true, false, "(45)", "(50)", "AGy"}, {"Gy", false, false, "(40)", "(55)", "Gy"},
        {"", false, false, "(40)", "(55)", ""}, // no box changes: the empty form stays and counts as "Gy"
    };
    FHRDaten& w = open();
    GlobalsModule& g = globalsModule;
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.schulform);
        g.Schulform = QString::fromLatin1(c.schulform);
        w.schreibeDaten();
        EXPECT_EQ(w.Abend().value(), c.abend);
        EXPECT_EQ(w.Hansa().value(), c.hansa);
        EXPECT_EQ(w.tei1().text(), QString::fromLatin1(c.teil1));
        EXPECT_EQ(w.Tei2().text(), QString::fromLatin1(c.teil2));
        EXPECT_EQ(g.Schulform, QString::fromLatin1(c.after));
    }

    g.whl = true;
    w.schreibeDaten();
    EXPECT_TRUE(w.wiederholung().value());
    EXPECT_TRUE(shown(w.SW1(15)) && shown(w.nivW(15)) && shown(w.Vermerke11()));
    EXPECT_FALSE(shown(w.SW1(16)));
    g.whl = false;
    w.schreibeDaten();
    EXPECT_FALSE(w.wiederholung().value());
    EXPECT_FALSE(shown(w.SW1(0)) || shown(w.Vermerke11()));
}

TEST_F(Transfer, OnlyTheRowsOfTheListTravel)
{
    FHRDaten& w = open();
    GlobalsModule& g = globalsModule;
    g.daten.fill(3);
    w.NS1(20).setCaption(QStringLiteral("8"));
    w.LeseDatenFHR();
    EXPECT_EQ(g.daten(17, 1), 3);
    EXPECT_EQ(g.daten(21, 1), 3);
    EXPECT_EQ(g.daten(0, 1), 3);
    EXPECT_EQ(g.daten(16, 7), 3); // hours and the other columns never travel
    g.daten(17, 1) = 12;
    w.schreibeDaten();
    EXPECT_TRUE(w.NS1(16).caption().isEmpty());
    EXPECT_EQ(w.NS1(20).caption(), QStringLiteral("8"));
    // The marks and the semester pair go with the student.
    w.NS2(0).setIcon(pictures::rose());
    w.SW1(1).setBackgroundColor(QColor(0xA8, 0xA8, 0xA8));
    w.FHRSem(1).setValue(true);
    w.FHRSem(2).setValue(true);
    w.sem1 = 2;
    w.LeseDatenFHR();
    w.NS2(0).setIcon(pictures::grau());
    w.SW1(1).setBackgroundColor(Qt::white);
    w.FHRSem(1).setValue(false);
    w.sem1 = 0;
    w.schreibeDaten();
    EXPECT_EQ(markOf(w.NS2(0)), QStringLiteral("rose"));
    EXPECT_EQ(w.SW1(1).backgroundColor(), QColor(0xA8, 0xA8, 0xA8));
    EXPECT_TRUE(w.FHRSem(1).value() && w.FHRSem(2).value());
    EXPECT_EQ(w.sem1, 2);

    // No subjects: only the name, the boxes and the results travel.
    setzeJahrgang(0);
    g.daten.fill(3);
    g.Name = QStringLiteral("Dora");
    w.schreibeDaten();
    EXPECT_EQ(w.SchName1().text(), QStringLiteral("Dora"));
    w.LeseDatenFHR();
    EXPECT_EQ(g.daten(1, 1), 3);
    EXPECT_EQ(g.FHRErgebn, QString());
}

} // namespace
} // namespace fhrwin
