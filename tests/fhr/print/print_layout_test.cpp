// The print layout that every pass copies from the window, and the row drawers' own contract:
// where their scan stops, what they write over, what they leave of y and the counters.

#include "fhr_druck_fixture.h"

namespace fhrdruck {
namespace {

using PrintLayout = FhrDruckTest;

// Columns 0..3 of a row: mark and points of the pair's first and second semester.
std::vector<Integer> spalten(const FHRTabelle& t, Integer r)
{
    return {t(r, 0), t(r, 1), t(r, 2), t(r, 3)};
}

struct KnopfCase {
    const char* caption;
    int clicks;            // on a white button: 1 grey, 2 rose
    bool keinBild = false; // no picture at all
    Integer marke, punkte;
};

TEST_F(PrintLayout, GradeButtonsGiveMarksAndPoints)
{
    const KnopfCase cases[] = {
        {"12", 2, false, 1, 12}, {"12", 1, false, 2, 12}, {"12", 0, false, -1, 12}, {"12", 0, true, -1, 12},
        {"0", 2, false, -1, -1}, {"", 1, false, -1, -1},  {"20", 1, false, 2, 20},
    };
    FHRDaten& w = open();
    clickBox(w.FHRSem(0));
    for (const KnopfCase& c : cases) {
        SCOPED_TRACE(c.caption);
        w.NS1(Eng).setIcon(c.keinBild ? nullptr : pictures::weiss());
        setzeEins(w.NS1(Eng), {c.caption, Marke(c.clicks)});
        NotenlesenFHR(w);
        EXPECT_EQ(spalten(w.noten, Eng), (std::vector<Integer>{c.marke, c.punkte, -1, -1}));
    }
    // Another picture is no mark, even one that looks alike: only the registry's objects count.
    w.NS1(Eng).setCaption(QStringLiteral("9"));
    w.NS1(Eng).setIcon(pictures::Kugelblau1());
    NotenlesenFHR(w);
    EXPECT_EQ(spalten(w.noten, Eng), (std::vector<Integer>{-1, 9, -1, -1}));
}

TEST_F(PrintLayout, ThePairChoosesTheControls)
{
    FHRDaten& w = open();
    clickBox(w.wiederholung());
    setzeEins(w.NS1(Deu), {"1", grau});
    setzeEins(w.NS2(Deu), {"2", rose});
    setzeEins(w.NS3(Deu), {"3", grau});
    setzeEins(w.NS4(Deu), {"4"});
    setzeEins(w.SW1(Deu), {"99", rose});
    setzeEins(w.SW2(Deu), {"6", grau});
    w.SW1(Eng).setText(QStringLiteral("8"));
    w.SW1(Eng).setBackgroundColor(QColor(0xFF, 0xCB, 0xCA)); // one bit off the rose mark

    struct {
        int box;
        Integer sem1;
        std::vector<Integer> deu;
    } const cases[] = {
        {0, 1, {2, 1, 1, 2}},
        {1, 2, {1, 2, 2, 3}},
        {2, 3, {2, 3, -1, 4}},
        {5, 5, {1, 99, 2, 6}},
    };
    for (const auto& c : cases) {
        clickBox(w.FHRSem(c.box));
        ASSERT_EQ(w.sem1, c.sem1);
        NotenlesenFHR(w);
        EXPECT_EQ(spalten(w.noten, Deu), c.deu) << c.sem1;
    }
    EXPECT_EQ(spalten(w.noten, Eng), (std::vector<Integer>{-1, 8, -1, -1}));
}

TEST_F(PrintLayout, OnlyColumnsZeroToThreeOfTheRowsInUseAndTheOneAfter)
{
    setzeJahrgang(5);
    FHRDaten& w = open();
    w.noten.fill(7);
    setzeEins(w.NS1(Deu), {"9", rose});
    // No pair chosen: nothing is read.
    NotenlesenFHR(w);
    for (Integer r = 0; r <= 5; ++r)
        EXPECT_EQ(spalten(w.noten, r), (std::vector<Integer>{-1, -1, -1, -1})) << r;
    EXPECT_EQ(spalten(w.noten, 6), (std::vector<Integer>{7, 7, 7, 7}));
    EXPECT_EQ(w.noten(0, 4), 7);
    EXPECT_EQ(w.noten(30, 13), 7);

    // An empty list: only row 0 is reset.
    closeWindows();
    setzeJahrgang(0);
    FHRDaten& leer = open();
    leer.noten.fill(7);
    leer.sem1 = 1;
    NotenlesenFHR(leer);
    EXPECT_EQ(spalten(leer.noten, 0), (std::vector<Integer>{-1, -1, -1, -1}));
    EXPECT_EQ(spalten(leer.noten, 1), (std::vector<Integer>{7, 7, 7, 7}));
}

TEST_F(PrintLayout, RowDrawersScanOnAndTakeWhatTheyPrint)
{
    setzeJahrgang(3);
    RecordingTarget g;
    FHRTabelle t;
    t.fill(-1);
    // Deutsch grey 9 and 11; Englisch unmarked 5, rose 12; Französisch rose 7, grey 6.
    const Integer rows[3][4] = {{2, 9, 2, 11}, {-1, 5, 1, 12}, {1, 7, 2, 6}};
    for (Integer r = 0; r < 3; ++r)
        for (Integer c = 0; c < 4; ++c)
            t(r, c) = rows[r][c];

    Integer y = 100, n = 0, s = 0, pos = 0;
    FHRFach1(g, t, y, n, s, pos);
    EXPECT_EQ(std::tuple(y, n, s, pos), std::tuple(118, 2, 20, 1));
    EXPECT_EQ(spalten(t, 0), (std::vector<Integer>{2, -1, -1, -1})); // S1 keeps its grey mark
    FHRFach1(g, t, y, n, s, pos);                                    // Französisch, the last: pos = 3
    EXPECT_EQ(std::tuple(y, n, s, pos), std::tuple(136, 3, 26, 3));
    FHRFach1(g, t, y, n, s, pos); // nothing left: nothing changes but pos
    EXPECT_EQ(std::tuple(y, n, s, pos), std::tuple(136, 3, 26, 3));

    Integer n2 = 0, s2 = 0, pos2 = 0;
    FHRFach2(g, t, y, n2, s2, pos2);
    EXPECT_EQ(std::tuple(y, n2, s2, pos2), std::tuple(136, 1, 12, 2));
    EXPECT_EQ(spalten(t, 1), (std::vector<Integer>{-1, 5, 1, -1})); // marks stay
    FHRFach2(g, t, y, n2, s2, pos2);
    EXPECT_EQ(std::tuple(y, n2, s2, pos2), std::tuple(136, 2, 19, 3));

    Integer pA = 0;
    FHRFachA1(g, t, y, pA, 47, 132, 169, 205);
    EXPECT_EQ(std::tuple(y, pA), std::tuple(136, 2));
    EXPECT_EQ(spalten(t, 1), (std::vector<Integer>{-1, -1, 1, -1}));
    const size_t before = g.texts().size();
    FHRFachA1(g, t, y, pA, 211, 292, 329, 369); // nothing left: an empty cell
    EXPECT_EQ(pA, 3);
    const auto texts = g.texts();
    ASSERT_EQ(texts.size(), before + 3);
    EXPECT_EQ(texts[before].text, QStringLiteral("-"));
    EXPECT_EQ(texts[before].x, 214);
    EXPECT_EQ(texts[before].y, 133);
    EXPECT_EQ(g.lines().back().y, 136);
}

} // namespace
} // namespace fhrdruck
