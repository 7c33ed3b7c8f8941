/*
 * Checks where and in which style the print helpers put their texts, and how a page to draw on is
 * obtained. Most tests draw into a RecordingTarget, whose ops keep the text, position and style of
 * what was drawn, and replace its measure function so that widths can be worked out by hand. The
 * tests of the preview page and of line ends draw into real images and look at pixels instead.
 * Settings reach the code through globalsModule, so a test sets those it depends on before the
 * call; messages and beeps are read back from ui and dialogs.
 */
#include "printing_fixture.h"

#include "support/qstring_printer.h"

#include <QFontMetricsF>

#include <cmath>

namespace {

using DrawingTest = PrintingTest;

// Measures every character as 5 points, so positions can be checked by hand.
double fivePerChar(const QString& s, Integer, bool)
{
    // Size and bold are ignored, so expected positions do not depend on the style a test sets.
    return 5.0 * static_cast<double>(s.size());
}

TEST_F(DrawingTest, CntrAndRightPrintingPositions)
{
    struct Case {
        const char* what;
        double width;
        Integer x1, x2;
        double expected;
    };
    // The position is (x1 + x2 + 1 - width) / 2 with the fraction cut off. Just the sum of the two
    // edges counts, so swapping them changes nothing.
    const Case centred[] = {
        {"between 110 and 200, 20.5 wide", 20.5, 110, 200, 145}, // 145.25
        {"the same span swapped", 20.5, 200, 110, 145},
        {"negative, cut toward zero", 13, -5, 0, -8}, // (-5 + 0 + 1 - 13) / 2 = -8.5
        {"empty text", 0, 110, 200, 155},             // 311 / 2 = 155.5
    };
    for (const auto& c : centred) {
        RecordingTarget g;
        // The width comes from the case and not from the text, which lets a row use a fraction
        // such as 20.5 or the width 0 of an empty text.
        g.measure = [&](const QString&, Integer, bool) { return c.width; };
        CntrPrinting(g, c.x1, c.x2, 300, QStringLiteral("x"));
        ASSERT_EQ(g.ops.size(), 1u);
        EXPECT_DOUBLE_EQ(g.ops[0].x, c.expected) << c.what;
        EXPECT_DOUBLE_EQ(g.ops[0].y, 300) << c.what;
    }
    // (x1 + x2 + 1 - W) / 2 = -3.5: drawn at -3, not -4.
    RecordingTarget half;
    half.measure = [](const QString&, Integer, bool) { return 8.0; };
    CntrPrinting(half, -1, 1, 10, QStringLiteral("x"));
    EXPECT_DOUBLE_EQ(half.ops[0].x, -3);

    // Right alignment subtracts the width from the edge and keeps the fraction, unlike centring,
    // which cuts it off.
    RecordingTarget right;
    right.measure = [](const QString&, Integer, bool) { return 24.6; };
    RightPrinting(right, 530, 700, QStringLiteral("12,5"));
    EXPECT_DOUBLE_EQ(right.ops[0].x, 530 - 24.6); // not rounded
    EXPECT_DOUBLE_EQ(right.ops[0].y, 700);
    EXPECT_EQ(right.ops[0].text, QStringLiteral("12,5"));
}

TEST_F(DrawingTest, PlacementMeasuresInTheTargetsCurrentStyle)
{
    RecordingTarget g;
    g.setTextSize(9);
    g.setBold(true);
    // The width depends on both size and bold, so a placement that measured in another style would
    // land elsewhere: without bold "ab" would be 9 wide and start at 45 instead of 41.
    g.measure = [](const QString& s, Integer size, bool bold) {
        return static_cast<double>(s.size()) * static_cast<double>(size) * (bold ? 1.0 : 0.5);
    };
    CntrPrinting(g, 0, 99, 50, QStringLiteral("ab")); // (100 - 18) / 2 = 41
    EXPECT_DOUBLE_EQ(g.ops[0].x, 41);
    EXPECT_TRUE(g.ops[0].bold);
    EXPECT_EQ(g.ops[0].size, 9);
}

// A text wider than its room is drawn smaller, down to 6 points and no further: what is still
// too wide then is cut after a whole character (never inside a surrogate pair or between a
// letter and its accent), and "…" shows the cut. The three fitting placements alike.
TEST_F(DrawingTest, FittedTextsShrinkToSixPointsThenAreCut)
{
    const QString accent = QStringLiteral("e\u0301");                 // é as e and a combining accent
    const QString doppelstrich = QString::fromUcs4(U"\U0001D538", 1); // two UTF-16 units
    struct Case {
        const char* what;
        QString text;
        // A room of 20 therefore holds six units at 6 points, which leaves five for the text once
        // the mark takes one. Before that the size is lowered step by step: "Abcde" needs 22.5
        // points at size 9 and exactly 20 at size 8, so it is drawn at 8.
        Integer room; // at 6 points every UTF-16 unit is 3 points wide here
        QString drawn;
        Integer size;
    };
    // Where the cut after five units would split a character, the whole character goes: "Abcd" and
    // a surrogate pair make six units, so the pair is dropped. After "Abc" the same pair ends at
    // unit five and stays. Line ends are kept when a line is cut, trailing ones included.
    const Case cases[] = {
        {"fits at 10", QStringLiteral("Abc"), 20, QStringLiteral("Abc"), 10},
        {"fits smaller", QStringLiteral("Abcde"), 20, QStringLiteral("Abcde"), 8},
        {"fits at 6", QStringLiteral("Abcdef"), 20, QStringLiteral("Abcdef"), 6},
        {"cut", QStringLiteral("Abcdefghij"), 20, QStringLiteral("Abcde…"), 6},
        {"not inside a surrogate pair", QStringLiteral("Abcd") + doppelstrich + QStringLiteral("fgh"), 20,
         QStringLiteral("Abcd…"), 6},
        {"after a surrogate pair", QStringLiteral("Abc") + doppelstrich + QStringLiteral("fgh"), 20,
         QStringLiteral("Abc") + doppelstrich + QStringLiteral("…"), 6},
        {"not inside a combining sequence", QStringLiteral("Abcd") + accent + QStringLiteral("fgh"), 20,
         QStringLiteral("Abcd…"), 6},
        {"no blank before the mark", QStringLiteral("Abcd efghij"), 20, QStringLiteral("Abcd…"), 6},
        {"each line on its own", QStringLiteral("Abcdefghij\nAb\n\n"), 20, QStringLiteral("Abcde…\nAb\n\n"), 6},
        {"a room too small for the mark", QStringLiteral("Abcdef"), 2, QString(), 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Half the size per UTF-16 unit gives widths that are multiples of 0.5. Doubles hold these
        // exactly, which is why the positions below can be compared with EXPECT_EQ.
        const auto halbeGroesse = [](const QString& s, Integer size, bool) {
            return 0.5 * double(size) * double(s.size());
        };
        RecordingTarget links, mitte, rechts;
        for (RecordingTarget* g : {&links, &mitte, &rechts}) {
            g->measure = halbeGroesse;
            g->setTextSize(10);
        }
        FitPrinting(links, 100, 100 + c.room, 50, c.text);
        CntrFitPrinting(mitte, 100, 100 + c.room, 50, c.text);
        RightFitPrinting(rechts, 100, 100 + c.room, 50, c.text);
        // An empty expected text means that nothing may be drawn: the mark alone is 3 points wide
        // at size 6 and does not fit into 2.
        if (c.drawn.isEmpty()) {
            EXPECT_TRUE(links.ops.empty() && mitte.ops.empty() && rechts.ops.empty());
            continue;
        }
        // The first line is the widest in each of these cases, so its width is that of the whole
        // text and decides the position of the block.
        const double breite = 0.5 * double(c.size) * double(DrawTarget::splitLines(c.drawn).first().size());
        for (RecordingTarget* g : {&links, &mitte, &rechts}) {
            // Stops the test here if nothing was drawn, because ops[0] is read next.
            ASSERT_EQ(g->ops.size(), 1u);
            EXPECT_EQ(g->ops[0].text, c.drawn);
            EXPECT_EQ(g->ops[0].size, c.size);
            EXPECT_EQ(g->textSize(), 10); // the target's size stays
        }
        EXPECT_EQ(links.ops[0].x, 100);
        // 201 is 100 + 100 + 1 from the centring formula with the room added to the right edge.
        // For "Abcde…" the width is 18, so (201 + 20 - 18) / 2 = 101.5 is drawn at 101; the
        // right-aligned text starts at 102.
        EXPECT_EQ(mitte.ops[0].x, std::trunc((201.0 + double(c.room) - breite) / 2.0));
        EXPECT_EQ(rechts.ops[0].x, 100 + double(c.room) - breite);
    }
    // A text style already below 6 points is not made smaller still.
    RecordingTarget klein;
    klein.measure = [](const QString& s, Integer size, bool) { return 0.5 * double(size) * double(s.size()); };
    klein.setTextSize(4);
    FitPrinting(klein, 0, 20, 50, QStringLiteral("Abcdefghijkl"));
    // At size 4 a unit is 2 points wide, so the room of 20 holds ten units: nine letters and the
    // mark.
    EXPECT_EQ(klein.ops[0].size, 4);
    EXPECT_EQ(klein.ops[0].text, QStringLiteral("Abcdefghi…"));
}

TEST_F(DrawingTest, TexteigenschaftSetsThePrintStyle)
{
    globalsModule.FontName = QStringLiteral("Arial");
    globalsModule.FontSize = 10;
    RecordingTarget g;
    // Font, size, colour and pen start with values other than the expected ones, so a property
    // that is not set by the call shows up below.
    g.setTextFont(QStringLiteral("Courier"));
    g.setTextSize(24);
    g.setTextColor(QColor(210, 6, 10));
    g.setPenWidth(3);
    Texteigenschaft(g);
    EXPECT_EQ(g.textFont(), QStringLiteral("Arial"));
    EXPECT_EQ(g.textSize(), 10);
    EXPECT_EQ(g.textColor(), QColor(0, 0, 0));
    EXPECT_EQ(g.penWidth(), 0);
}

TEST_F(DrawingTest, TabelleTextsAndPositions)
{
    globalsModule.RaLi = 0;
    RecordingTarget g;
    g.setTextFont(QStringLiteral("Arial"));
    g.setTextSize(11);
    g.setBold(false);
    g.setTextColor(QColor(1, 2, 3));
    g.measure = fivePerChar;
    Tabelle(g, 500);

    const auto texts = g.texts();
    // Three columns of ten grades, 1,0 to 3,9, and the single pair for 4,0 make 31.
    ASSERT_EQ(texts.size(), 1u + 2u * 31u); // the title and 31 pairs
    EXPECT_EQ(texts[0].text, QStringLiteral("Punktzahlen   -  Durchschnittsnoten"));
    // The y passed in is the top of the table: the title stands 45 points below it and the first
    // row 70 points below.
    EXPECT_DOUBLE_EQ(texts[0].x, 20);
    EXPECT_DOUBLE_EQ(texts[0].y, 545);

    // Each pair: the total centred in its span, then the grade 30 points further right.
    auto at = [&](const QString& s) {
        // A text that is not found is reported here and gives the origin, so the remaining
        // comparisons still run instead of reading through a null pointer.
        const RecordingTarget::Op* op = g.findText(s);
        EXPECT_NE(op, nullptr) << s.toStdString();
        return op ? QPointF(op->x, op->y) : QPointF();
    };
    EXPECT_EQ(at(QStringLiteral("823")), QPointF(148, 570)); // (110 + 200 + 1 - 15) / 2
    EXPECT_EQ(at(QStringLiteral("1,0")), QPointF(178, 570)); // (140 + 230 + 1 - 15) / 2
    // Columns are 90 points apart: 148, 238, 328 and 418 for the totals.
    EXPECT_EQ(at(QStringLiteral("643")), QPointF(238, 570));
    EXPECT_EQ(at(QStringLiteral("2,0")), QPointF(268, 570));
    EXPECT_EQ(at(QStringLiteral("463")), QPointF(328, 570));
    EXPECT_EQ(at(QStringLiteral("661")), QPointF(148, 705));
    EXPECT_EQ(at(QStringLiteral("3,9")), QPointF(358, 705));
    EXPECT_EQ(at(QStringLiteral("301")), QPointF(328, 705));
    // This pair stands outside the step of 18: 3,9 has 301, and another step would give 283, but
    // 4,0 belongs to 300. It sits in a fourth column, on the row of the last tenths.
    EXPECT_EQ(at(QStringLiteral("300")), QPointF(418, 705)); // (380 + 470 + 1 - 15) / 2
    EXPECT_EQ(at(QStringLiteral("4,0")), QPointF(448, 705));
    EXPECT_EQ(g.findText(QStringLiteral("4,1")), nullptr);
    // "300" and "4,0" come first, right after the title.
    EXPECT_EQ(texts[1].text, QStringLiteral("300"));
    EXPECT_EQ(texts[2].text, QStringLiteral("4,0"));

    // Every total of the three columns is 823 - 18 per tenth, each next to its grade.
    for (Integer j = 1; j <= 3; ++j)
        for (Integer i = 0; i <= 9; ++i) {
            // For 2,3 that is 823 - 18 * 13 = 589, on the row at 570 + 15 * 3 = 615.
            const QString total = QString::number(823 - 18 * (10 * (j - 1) + i));
            const QString grade = QStringLiteral("%1,%2").arg(j).arg(i);
            const QPointF t = at(total), n = at(grade);
            EXPECT_DOUBLE_EQ(t.y(), 570 + 15 * i) << total.toStdString();
            EXPECT_DOUBLE_EQ(n.y(), t.y()) << grade.toStdString();
            EXPECT_DOUBLE_EQ(n.x() - t.x(), 30) << grade.toStdString();
        }

    // The table keeps the style it was drawn in.
    for (const auto& op : texts) {
        EXPECT_EQ(op.size, 11);
        EXPECT_EQ(op.color, QColor(1, 2, 3));
    }
    // The target itself also comes back with the style it had before the call.
    EXPECT_EQ(g.textSize(), 11);
    EXPECT_EQ(g.textFont(), QStringLiteral("Arial"));
    EXPECT_EQ(g.textColor(), QColor(1, 2, 3));
}

TEST_F(DrawingTest, TabelleFollowsTheLeftMargin)
{
    // The margin is added to both edges of a span, so a centred text moves by the full 12 points:
    // 148 becomes 160. The title moves from 20 to 32.
    globalsModule.RaLi = 12;
    RecordingTarget g;
    g.measure = fivePerChar;
    Tabelle(g, 0);
    EXPECT_DOUBLE_EQ(g.findText(QStringLiteral("Punktzahlen   -  Durchschnittsnoten"))->x, 32);
    EXPECT_DOUBLE_EQ(g.findText(QStringLiteral("823"))->x, 160);
    EXPECT_DOUBLE_EQ(g.findText(QStringLiteral("4,0"))->x, 460);
}

TEST_F(DrawingTest, RecordingMeasuresWithTheFont)
{
    // With no measure function set, the recording measures with the real font. A pixel size is
    // used for the comparison because a point size would make the width depend on the resolution
    // of the screen.
    RecordingTarget g;
    g.setTextFont(QStringLiteral("Arial"));
    g.setTextSize(10);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(10);
    font.setHintingPreference(QFont::PreferNoHinting);
    EXPECT_DOUBLE_EQ(g.textWidth(QStringLiteral("Punktzahlen")),
                     QFontMetricsF(font).horizontalAdvance(QStringLiteral("Punktzahlen")));
    // The style changes after a first measurement, so a width or font kept from before the change
    // would fail here.
    g.setBold(true);
    EXPECT_GT(g.textWidth(QStringLiteral("Punktzahlen")),
              QFontMetricsF(font).horizontalAdvance(QStringLiteral("Punktzahlen")));
    EXPECT_GT(g.textWidth(QStringLiteral("Punktzahlen")), 40);
}

TEST_F(DrawingTest, PreviewPageIsWhiteAt72Dpi)
{
    // The preview road needs no target from the caller: the null pointer is replaced by the page
    // created in the call.
    DrawTarget* g = nullptr;
    ASSERT_TRUE(SeiteEinrichten(g, 595, 842));
    ASSERT_NE(g, nullptr);
    EXPECT_DOUBLE_EQ(g->pageWidth(), 595);
    EXPECT_DOUBLE_EQ(g->pageHeight(), 842);
    g->setTextColor(Qt::black);
    g->setPenWidth(1);
    // A line one point wide centred on 200.5 covers 200 to 201, which is exactly pixel row 200.
    // Drawn at 200 it would lie across two rows.
    g->drawLine(100, 200.5, 300, 200.5);
    const QImage* page = previewPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->size(), QSize(595, 842));
    // 72 dots per inch are 72 / 0.0254 = 2834.6 dots per metre, rounded.
    EXPECT_EQ(page->dotsPerMeterX(), 2835);
    EXPECT_EQ(page->pixelColor(10, 10), QColor(Qt::white));
    // Pixel indices start at 0, so this is the last pixel of the page in both directions.
    EXPECT_EQ(page->pixelColor(594, 841), QColor(Qt::white));
    EXPECT_EQ(page->pixelColor(200, 200), QColor(Qt::black)); // one point is one pixel
    // Drawing after the page was handed out does nothing.
    g->drawLine(0, 10, 50, 10);
    EXPECT_EQ(previewPage()->pixelColor(20, 10), QColor(Qt::white));
}

TEST_F(DrawingTest, LineEndsStartNewLinesBelow)
{
    // A text with line ends looks exactly like its lines drawn one line spacing apart, whatever
    // the line end; the width is that of the widest line.
    const QString lines[] = {QStringLiteral("Kernfach mit 0 Punkten"), QString(), QStringLiteral("Zweite Zeile")};
    for (const QString& joint : {QStringLiteral("\n"), QStringLiteral("\r\n"), QStringLiteral("\r")}) {
        SCOPED_TRACE(joint.size());
        QImage joined(300, 100, QImage::Format_RGB32), apart(300, 100, QImage::Format_RGB32);
        for (QImage* image : {&joined, &apart}) {
            // Gives both images 72 dpi, the resolution of the preview page, so that one point is
            // one pixel here too.
            image->setDotsPerMeterX(2835);
            image->setDotsPerMeterY(2835);
            image->fill(Qt::white);
        }
        double spacing = 0;
        {
            // The target lives in its own block so that drawing on the image has ended before the
            // comparison. The spacing is carried out of the block because the second image is laid
            // out with it.
            PainterTarget g(joined);
            g.setTextFont(QStringLiteral("Arial"));
            g.setTextSize(10);
            spacing = g.lineSpacing();
            // The two line ends after the last line must leave no trace in the image.
            g.drawText(lines[0] + joint + lines[1] + joint + lines[2] + joint + joint, 30, 20);
            EXPECT_DOUBLE_EQ(g.textWidth(lines[0] + joint + lines[2]), g.textWidth(lines[0]));
            EXPECT_GT(g.textWidth(lines[0]), g.textWidth(lines[2]));
        }
        {
            PainterTarget g(apart);
            g.setTextFont(QStringLiteral("Arial"));
            g.setTextSize(10);
            g.drawText(lines[0], 30, 20);
            // The empty line is not drawn but still takes its space, so the third line lies two
            // spacings below the first.
            g.drawText(lines[2], 30, 20 + 2 * spacing);
        }
        EXPECT_GT(spacing, 10);
        EXPECT_LT(spacing, 14);
        EXPECT_TRUE(joined == apart);
        // Ink on the first and the third line, none on the empty second one.
        auto inkBetween = [&](double top, double bottom) {
            int n = 0;
            for (int y = static_cast<int>(top); y < static_cast<int>(bottom); ++y)
                for (int x = 0; x < apart.width(); ++x)
                    n += apart.pixel(x, y) != qRgb(255, 255, 255);
            return n;
        };
        EXPECT_GT(inkBetween(12, 20), 0);
        // The band starts 3 points below the first baseline, to leave room for descenders, and
        // ends 10 points above the third, before its letters begin.
        EXPECT_EQ(inkBetween(23, 20 + 2 * spacing - 10), 0);
        EXPECT_GT(inkBetween(20 + 2 * spacing - 8, 20 + 2 * spacing), 0);
    }
    // The recording keeps the text as the sheet drew it, in one op.
    RecordingTarget rec;
    rec.measure = fivePerChar;
    rec.drawText(QStringLiteral("ab\n\n"), 30, 58);
    ASSERT_EQ(rec.texts().size(), 1u);
    EXPECT_EQ(rec.texts()[0].text, QStringLiteral("ab\n\n"));
    // The widest line counts, not the sum: "abc" with 3 * 5 = 15 points.
    EXPECT_DOUBLE_EQ(rec.textWidth(QStringLiteral("abc\nab")), 15);
}

TEST_F(DrawingTest, SeiteEinrichtenOnThePrinterRoad)
{
    DrawTarget* g = nullptr;
    // Creates a preview page first, so that the printer call below has something it could wrongly
    // replace.
    ASSERT_TRUE(SeiteEinrichten(g, 100, 100));
    const QImage* earlier = previewPage();

    globalsModule.gPrintOkay = true;
    RecordingTarget printerPage;
    DrawTarget* target = &printerPage;
    // With gPrintOkay set, the caller's target is the page: it is kept as passed, and the size
    // given is not used to make an image.
    EXPECT_TRUE(SeiteEinrichten(target, 595, 842));
    EXPECT_EQ(target, &printerPage);
    EXPECT_EQ(previewPage(), earlier); // the earlier preview page stays
    EXPECT_EQ(previewPage()->size(), QSize(100, 100));

    DrawTarget* none = nullptr;
    // On this road there is no page to fall back on, so a null target gives false, without a
    // message.
    EXPECT_FALSE(SeiteEinrichten(none, 595, 842));
    EXPECT_TRUE(ui.calls.empty());
}

TEST_F(DrawingTest, NoPreviewPageMeansNoTarget)
{
    // A zero side, a negative side, and a page too large to allocate: at four bytes a pixel the
    // last would need 16 terabytes.
    for (const QSize size : {QSize(0, 842), QSize(595, -1), QSize(2000000, 2000000)}) {
        ui.clear();
        dialogs.calls.clear();
        DrawTarget* earlier = nullptr;
        // A valid page is made first, so the null preview page below shows that a failed call also
        // gives up the earlier one.
        ASSERT_TRUE(SeiteEinrichten(earlier, 50, 50));
        RecordingTarget other;
        DrawTarget* g = &other;
        EXPECT_FALSE(SeiteEinrichten(g, size.width(), size.height()));
        EXPECT_EQ(g, &other); // left as the caller passed it
        EXPECT_EQ(previewPage(), nullptr);
        EXPECT_EQ(ui.messages(), std::vector<QString>{QStringLiteral("Es ist nicht genügend Speicher vorhanden.")});
        EXPECT_EQ(dialogs.count(QStringLiteral("beep")), 1);
    }
}

} // namespace
