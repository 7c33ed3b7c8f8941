// Level markers, school-form boxes, the repeated-year box, the result-field guards and the red
// dividers, driven through the window's controls.

#include "fhr_window_fixture.h"

#include <QPainter>

namespace fhrwin {
namespace {

using Levels = FhrWindowTest;

TEST_F(Levels, MarkersCycleThroughTheirLevels)
{
    setzeJahrgang(30);
    FHRDaten& w = open();
    clickBox(w.wiederholung());
    for (int i : {0, 18, 19, 29})
        EXPECT_EQ(cycle(w.niv(i), 4), (QStringList{"blau", "blauweis", "weissblau", "weiss"})) << i;
    for (int i : {30, 48, 49, 59})
        EXPECT_EQ(cycle(w.niv(i), 2), (QStringList{"blau", "weiss"})) << i;
    for (int r : {0, 29})
        EXPECT_EQ(cycle(w.nivW(r), 2), (QStringList{"blau", "weiss"})) << r;

    // A marker without a picture, or with one outside its cycle, keeps it.
    w.niv(3).setBackdrop(nullptr);
    w.nivW(3).setBackdrop(pictures::Kugelblauweis());
    w.niv(33).setBackdrop(pictures::Kugelweissblau());
    EXPECT_EQ(cycle(w.niv(3), 1), QStringList{"none"});
    EXPECT_EQ(cycle(w.nivW(3), 1), QStringList{"blauweis"});
    // On an S3/S4 marker a half-blue ball still moves on, as on the S1/S2 marker.
    EXPECT_EQ(cycle(w.niv(33), 1), QStringList{"weiss"});
    EXPECT_EQ(globalsModule.daten(1, 10), 0); // a click reaches the model only through the transfer
}

struct FormClick {
    const char* box;
    bool abend, hansa;
    const char* schulform;
    const char* teil1;
    const char* teil2;
};

TEST_F(Levels, SchoolFormBoxesAreAPairWithTheirMinimumSums)
{
    const FormClick steps[] = {
        {"Hansa", false, true, "HaK", "(40)", "(55)"}, {"Abend", true, false, "AGy", "(45)", "(50)"},
        {"Hansa", false, true, "HaK", "(40)", "(55)"}, {"Hansa", false, false, "Gy", "(40)", "(55)"},
        {"Abend", true, false, "AGy", "(45)", "(50)"}, {"Abend", false, false, "Gy", "(40)", "(55)"},
    };
    FHRDaten& w = open();
    for (const FormClick& s : steps) {
        SCOPED_TRACE(s.box);
        clickBox(QString::fromLatin1(s.box) == QLatin1String("Abend") ? static_cast<QWidget&>(w.Abend())
                                                                      : static_cast<QWidget&>(w.Hansa()));
        EXPECT_EQ(w.Abend().value(), s.abend);
        EXPECT_EQ(w.Hansa().value(), s.hansa);
        EXPECT_EQ(globalsModule.Schulform, QString::fromLatin1(s.schulform));
        EXPECT_EQ(w.tei1().text(), QString::fromLatin1(s.teil1));
        EXPECT_EQ(w.Tei2().text(), QString::fromLatin1(s.teil2));
        EXPECT_EQ(w.Label3().text(), QStringLiteral("(95)"));
    }
}

TEST_F(Levels, TheRepeatedYearBoxShowsTheFirstPass)
{
    FHRDaten& w = open();
    w.SW1(3).setText(QStringLiteral("9"));
    w.SW1(3).setBackgroundColor(QColor(0xFF, 0xCB, 0xCB));
    w.nivW(3).setBackdrop(pictures::Kugelblau1());
    clickBox(w.wiederholung());
    EXPECT_TRUE(globalsModule.whl);
    EXPECT_TRUE(shown(w.durchgPrf()) && shown(w.durchgPrf1()) && shown(w.Vermerke11()));
    for (int r = 0; r < 30; ++r)
        EXPECT_EQ(shown(w.SW1(r)) && shown(w.SW2(r)) && shown(w.nivW(r)), r < 16) << r;
    clickBox(w.wiederholung());
    EXPECT_FALSE(globalsModule.whl);
    EXPECT_FALSE(shown(w.durchgPrf()) || shown(w.Vermerke11()) || shown(w.SW1(3)) || shown(w.nivW(3)));
    // Hiding keeps the contents; the pair boxes 4 and 5 stay.
    EXPECT_EQ(w.SW1(3).text(), QStringLiteral("9"));
    EXPECT_EQ(rgb(w.SW1(3)), QStringLiteral("ffcbcb"));
    EXPECT_EQ(ballOf(w.nivW(3)), QStringLiteral("blau"));
    EXPECT_TRUE(shown(w.FHRSem(4)) && shown(w.FHRSem(5)));

    // Without subjects only the headings and the red icon follow the box.
    closeWindows();
    setzeJahrgang(0);
    FHRDaten& empty = open();
    clickBox(empty.wiederholung());
    EXPECT_TRUE(shown(empty.durchgPrf()) && shown(empty.Vermerke11()));
    EXPECT_FALSE(shown(empty.SW1(0)));
}

// A result field shows the student's record and nothing else: a text set there by anything but a
// calculation does not stand. A result shows no negative points: a negative figure in the record
// shows as 0.
TEST_F(Levels, SumFieldsShowOnlyTheRecordAndNoNegativePoints)
{
    FHRDaten& w = open();
    clickBox(w.Hansa());
    click(w.niv(0));
    clickBox(w.FHRSem(0));
    click(w.BerFHR());
    const QStringList record = globalsModule.fhrFelder;
    ASSERT_EQ(record.size(), 4);
    const std::vector<TextField*> felder = {&w.Kurse1(), &w.Kurse2(), &w.FHRSum(), &w.FHRErg()};
    for (std::size_t i = 0; i < felder.size(); ++i) {
        TextField* f = felder[i];
        SCOPED_TRACE(f->objectName().toStdString());
        EXPECT_EQ(f->text(), record[qsizetype(i)]);
        f->setFocus();
        QTest::keyClicks(f, QStringLiteral("-3"));
        EXPECT_EQ(f->text(), record[qsizetype(i)]);
        for (const char* fremd : {"-3", "-", "", "0", "12", "-0"}) {
            f->setText(QString::fromLatin1(fremd));
            EXPECT_EQ(f->text(), record[qsizetype(i)]);
        }
    }
    globalsModule.fhrFelder = {QStringLiteral("-4"), QStringLiteral("-2"), QStringLiteral("-6"), QStringLiteral("---")};
    w.ergebnisseAnzeigen();
    EXPECT_EQ((QStringList{w.Kurse1().text(), w.Kurse2().text(), w.FHRSum().text(), w.FHRErg().text()}),
              (QStringList{"0", "0", "0", "---"}));
}

TEST_F(Levels, DividersDrawTheirRedLine)
{
    FHRDaten& w = open();
    const QColor red(0xFF, 0, 0);
    auto painted = [](Canvas& c) {
        QImage image(c.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        c.render(&image);
        return image;
    };
    for (Canvas* c : {&w.Canvas1(), &w.Canvas2(), &w.Canvas3(), &w.Canvas4(), &w.Canvas5()}) {
        SCOPED_TRACE(c->objectName().toStdString());
        const QImage image = painted(*c);
        for (int y : {0, c->height() / 2, c->height() - 1})
            EXPECT_EQ(image.pixelColor(0, y), red);
        // Of a wider canvas only its left pixel column turns red.
        if (c->width() > 1) {
            EXPECT_NE(image.pixelColor(1, c->height() / 2), red);
        }
    }
}

} // namespace
} // namespace fhrwin
