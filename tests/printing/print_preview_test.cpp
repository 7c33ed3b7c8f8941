#include "printing_fixture.h"

#include "platform/ui/pictures.h"
#include "printing/print_preview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

class PrintPreviewTest : public PrintingTest {
protected:
    void TearDown() override
    {
        PrintPreview::setScreenSizeForTesting(std::nullopt);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<PrintPreview*>(w))
                w->close();
        // Windows closed with WA_DeleteOnClose go now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PrintingTest::TearDown();
    }

    // A preview page of the given size drawn through the drawing target.
    void makePage(int w, int h)
    {
        DrawTarget* g = nullptr;
        ASSERT_TRUE(SeiteEinrichten(g, w, h));
    }
};

struct SizeCase {
    const char* what;
    QSize page, screen;
    QRect window; // left, top, width, height after the open step
    QSize canvas;
    QPoint pageAt;
    int horzMax, vertMax;
};

TEST_F(PrintPreviewTest, SizeAndPlacementFollowPageAndScreen)
{
    const SizeCase cases[] = {
        {"fits", {500, 700}, {800, 900}, {93, 69, 614, 762}, {600, 700}, {50, 0}, -100, 0},
        {"height 762 is not below 762", {500, 700}, {800, 812}, {93, 40, 614, 732}, {600, 670}, {50, 0}, -100, 30},
        {"height fits on 813", {500, 700}, {800, 813}, {93, 25, 614, 762}, {600, 700}, {50, 0}, -100, 0},
        // The window never comes out wider than the screen allows (its width less 10).
        {"fits, but the screen is narrow", {500, 700}, {525, 900}, {5, 69, 515, 762}, {501, 700}, {0, 0}, -1, 0},
        {"width does not fit", {500, 700}, {524, 900}, {5, 40, 514, 820}, {500, 758}, {0, 29}, 0, -58},
        // A page too tall for the screen: as tall as the screen allows, and one page wide (as
        // wide as a page that fits), so that only the height needs scrolling.
        {"A4 on 800 x 600", {595, 842}, {800, 600}, {45, 40, 709, 520}, {695, 458}, {50, 0}, -100, 384},
        // A page larger than the canvas shows its top-left corner first, where the name and the
        // date stand; the scroll bars reach the rest.
        {"overhangs both ways", {595, 842}, {600, 600}, {5, 40, 590, 520}, {576, 458}, {0, 0}, 19, 384},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        makePage(c.page.width(), c.page.height());
        PrintPreview::setScreenSizeForTesting(c.screen);
        globalsModule.gPrintOkay = true;
        PrintPreview* window = PrintPreview::instance();
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Voransicht"));
        EXPECT_FALSE(globalsModule.gPrintOkay); // the open step
        EXPECT_EQ(QRect(window->pos(), window->size()), c.window);
        EXPECT_EQ(window->Preview()->size(), c.canvas);
        EXPECT_EQ(window->pagePosition(), c.pageAt);

        // Shown, the window runs the resize step; the page stays where the paint step puts it.
        dialogs.onModal = [&](QWidget&) {
            EXPECT_EQ(window->horzMaximum(), c.horzMax);
            EXPECT_EQ(window->vertMaximum(), c.vertMax);
            EXPECT_EQ(window->horzScrollBar()->value(), 0);
            EXPECT_EQ(window->vertScrollBar()->value(), 0);
        };
        printDialogs().showModal(*window);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// On a narrow screen an A4 page is larger than the canvas both ways: the window keeps inside
// the screen, and the scroll bars bring every edge of the page into sight.
TEST_F(PrintPreviewTest, ScrollBarsMoveALargePageOnASmallScreen)
{
    DrawTarget* g = nullptr;
    ASSERT_TRUE(SeiteEinrichten(g, 595, 842));
    g->setPenWidth(6);
    g->drawLine(0, 3, 595, 3);     // along the top edge
    g->drawLine(3, 0, 3, 842);     // along the left edge
    g->drawLine(0, 839, 595, 839); // along the bottom edge
    g->drawLine(592, 0, 592, 842); // along the right edge
    PrintPreview::setScreenSizeForTesting(QSize(600, 768));
    PrintPreview* window = PrintPreview::instance();
    EXPECT_LE(window->width(), 600);
    EXPECT_LE(window->height(), 768 - 50);
    EXPECT_GE(window->x(), 0);
    EXPECT_GE(window->y(), 0);
    dialogs.onModal = [&](QWidget&) {
        Canvas& canvas = *window->Preview();
        auto schwarz = [&](QPoint p) { return canvas.grab().toImage().pixelColor(p) == QColor(Qt::black); };
        const QSize c = canvas.size();
        ASSERT_LT(c.width(), 595);
        ASSERT_LT(c.height(), 842);
        EXPECT_EQ(window->horzScrollBar()->maximum(), 595 - c.width());
        EXPECT_EQ(window->vertScrollBar()->maximum(), 842 - c.height());
        // At first the top-left corner: the top and left edges are in sight.
        EXPECT_EQ(window->pagePosition(), QPoint(0, 0));
        EXPECT_TRUE(schwarz({c.width() / 2, 2}));
        EXPECT_TRUE(schwarz({2, c.height() / 2}));
        EXPECT_FALSE(schwarz({c.width() - 3, c.height() / 2}));
        // Scrolled to the end, the bottom and right edges.
        window->horzScrollBar()->setValue(window->horzScrollBar()->maximum());
        window->vertScrollBar()->setValue(window->vertScrollBar()->maximum());
        EXPECT_EQ(window->pagePosition(), QPoint(c.width() - 595, c.height() - 842));
        EXPECT_TRUE(schwarz({c.width() / 2, c.height() - 3}));
        EXPECT_TRUE(schwarz({c.width() - 3, c.height() / 2}));
        EXPECT_FALSE(schwarz({2, c.height() / 2}));
    };
    printDialogs().showModal(*window);
}

// A sheet of two pages shows both, one under the other, 10 points apart.
TEST_F(PrintPreviewTest, PagesStandOneUnderAnother)
{
    DrawTarget* g = nullptr;
    ASSERT_TRUE(SeiteEinrichten(g, 200, 100));
    g->newPage();
    g->setPenWidth(4);
    g->drawLine(0, 50, 200, 50);
    ASSERT_EQ(previewPages().size(), 2u);
    EXPECT_EQ(previewPage(), previewPages().front());
    PrintPreview::setScreenSizeForTesting(QSize(1920, 1080));
    PrintPreview* window = PrintPreview::instance();
    dialogs.onModal = [&](QWidget&) {
        const QImage shot = window->Preview()->grab().toImage();
        const QPoint at = window->pagePosition();
        EXPECT_EQ(window->Preview()->size(), QSize(300, 210));
        EXPECT_EQ(shot.pixelColor(at + QPoint(100, 50)), QColor(Qt::white));
        EXPECT_EQ(shot.pixelColor(at + QPoint(100, 110 + 50)), QColor(Qt::black));
    };
    printDialogs().showModal(*window);
}

// The user's turn of the mouse wheel over a control, by notches (120 eighths of a degree each,
// positive away from the user).
void dreheRad(QWidget& target, int notches, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPointF at(target.width() / 2.0, target.height() / 2.0);
    QWheelEvent event(at, target.mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&target, &event);
}

// A sheet of several A4 pages on a laptop screen opens as wide as one page, as a one-page
// sheet does, and as tall as the screen allows; the wheel scrolls down through the pages, with
// Shift sideways.
TEST_F(PrintPreviewTest, ASheetOfSeveralPagesOpensOnePageWide)
{
    for (const int seiten : {1, 2, 4}) {
        SCOPED_TRACE(seiten);
        DrawTarget* g = nullptr;
        ASSERT_TRUE(SeiteEinrichten(g, 595, 842));
        for (int i = 1; i < seiten; ++i)
            g->newPage();
        ASSERT_EQ(previewPages().size(), std::size_t(seiten));
        PrintPreview::setScreenSizeForTesting(QSize(1366, 768));
        PrintPreview* window = PrintPreview::instance();
        const QRect frame(window->pos(), window->size());
        EXPECT_EQ(frame.size(), QSize(595 + 14 + 100, 768 - 80)) << "width " << frame.width();
        EXPECT_TRUE(QRect(0, 0, 1366, 768).contains(frame));
        dialogs.onModal = [&](QWidget&) {
            Canvas& canvas = *window->Preview();
            EXPECT_GE(canvas.width(), 595);
            // The whole width of the page in sight, the top of the first page first.
            EXPECT_GE(window->pagePosition().x(), 0);
            EXPECT_EQ(window->pagePosition().y(), 0);
            const int hoehe = seiten * 842 + (seiten - 1) * 10;
            EXPECT_EQ(window->vertScrollBar()->maximum(), hoehe - canvas.height());
            dreheRad(canvas, -1); // towards the user: down the page
            const int unten = window->vertScrollBar()->value();
            EXPECT_GT(unten, 0);
            EXPECT_EQ(window->pagePosition().y(), -unten);
            dreheRad(*window->vertScrollBar(), -100); // over the bar too, and not past the end
            EXPECT_EQ(window->vertScrollBar()->value(), window->vertScrollBar()->maximum());
            dreheRad(canvas, 100);
            EXPECT_EQ(window->pagePosition().y(), 0);
        };
        printDialogs().showModal(*window);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // On a screen narrower than a page, Shift turns the wheel sideways.
    DrawTarget* g = nullptr;
    ASSERT_TRUE(SeiteEinrichten(g, 595, 842));
    g->newPage();
    PrintPreview::setScreenSizeForTesting(QSize(600, 768));
    PrintPreview* window = PrintPreview::instance();
    dialogs.onModal = [&](QWidget&) {
        Canvas& canvas = *window->Preview();
        ASSERT_GT(window->horzScrollBar()->maximum(), 0);
        dreheRad(canvas, -1, Qt::ShiftModifier);
        EXPECT_GT(window->horzScrollBar()->value(), 0);
        EXPECT_EQ(window->pagePosition(), QPoint(-window->horzScrollBar()->value(), 0));
        EXPECT_EQ(window->vertScrollBar()->value(), 0);
    };
    printDialogs().showModal(*window);
}

TEST_F(PrintPreviewTest, ControlsKeepTheirDistancesToTheEdges)
{
    makePage(500, 700);
    PrintPreview::setScreenSizeForTesting(QSize(800, 900));
    PrintPreview* window = PrintPreview::instance();
    dialogs.onModal = [&](QWidget&) {
        window->resize(775, 709); // the design size
        QCoreApplication::processEvents();
        EXPECT_EQ(window->Preview()->geometry(), QRect(-1, -1, 761, 647));
        EXPECT_EQ(window->vertScrollBar()->geometry(), QRect(760, -1, 16, 647));
        EXPECT_EQ(window->horzScrollBar()->geometry(), QRect(-1, 646, 762, 16));
        EXPECT_EQ(window->CancelButton()->geometry(), QRect(565, 674, 93, 20));
        EXPECT_EQ(window->AutoButton1()->geometry(), QRect(702, 671, 30, 27));
        EXPECT_EQ(window->CancelButton()->text(), QStringLiteral("Schließen"));

        window->resize(900, 800);
        QCoreApplication::processEvents();
        EXPECT_EQ(window->Preview()->size(), QSize(886, 738));
        EXPECT_EQ(window->pagePosition(), QPoint(193, 19)); // still centred
        EXPECT_EQ(window->CancelButton()->geometry().topLeft(), QPoint(690, 765));

        // Moving a bar redraws, but a page that the canvas holds stays put.
        window->vertScrollBar()->setRange(0, 50);
        window->vertScrollBar()->setValue(30);
        EXPECT_EQ(window->pagePosition(), QPoint(193, 19));
    };
    printDialogs().showModal(*window);
}

TEST_F(PrintPreviewTest, AnswersOfTheWindow)
{
    auto key = [](QWidget& target, Qt::Key k) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QCoreApplication::sendEvent(&target, &press);
    };
    struct Case {
        const char* what;
        std::function<void(PrintPreview&)> act;
        bool answer;
        bool closes; // the action itself closes the window
    };
    const Case cases[] = {
        {"print button", [](PrintPreview& w) { clickPrintButton(w); }, true, true},
        {"Schließen", [](PrintPreview& w) { w.CancelButton()->click(); }, false, true},
        {"Return", [&](PrintPreview& w) { key(w, Qt::Key_Return); }, false, true},
        {"Enter on the keypad", [&](PrintPreview& w) { key(w, Qt::Key_Enter); }, false, true},
        {"Return while a scroll bar has the focus", [&](PrintPreview& w) { key(*w.vertScrollBar(), Qt::Key_Return); },
         false, true},
        {"close box", [](PrintPreview& w) { w.close(); }, false, true},
        {"Escape is not bound", [&](PrintPreview& w) { key(w, Qt::Key_Escape); }, false, false},
        {"minimised and scrolled, then closed",
         [](PrintPreview& w) {
             w.showMinimized();
             w.vertScrollBar()->setValue(1);
         },
         false, false},
    };
    makePage(500, 700);
    PrintPreview::setScreenSizeForTesting(QSize(1920, 1080));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The window's own open step sets False; the print button alone sets True.
        globalsModule.gPrintOkay = true;
        bool closed = false;
        dialogs.onModal = [&](QWidget& w) {
            c.act(static_cast<PrintPreview&>(w));
            closed = w.isHidden();
        };
        EXPECT_EQ(showPrintPreview(), c.answer);
        EXPECT_EQ(globalsModule.gPrintOkay, c.answer);
        EXPECT_EQ(closed, c.closes);
    }
    // Each preview got a window of its own, titled "Voransicht", and no message.
    EXPECT_EQ(dialogs.count(QStringLiteral("modal")), static_cast<int>(std::size(cases)));
    EXPECT_EQ(dialogs.calls.back().windowTitle, QStringLiteral("Voransicht"));
    EXPECT_TRUE(ui.calls.empty());
}

TEST_F(PrintPreviewTest, BuiltAsDesigned)
{
    makePage(500, 700);
    PrintPreview::setScreenSizeForTesting(QSize(1920, 1080));
    PrintPreview* window = PrintPreview::instance();
    // The print button is the picture button with the project picture Print itself.
    ASSERT_NE(pictures::Print(), nullptr);
    EXPECT_EQ(window->AutoButton1()->enabledIcon(), pictures::Print());
    EXPECT_EQ(window->AutoButton1()->backdrop(), pictures::Print());
    EXPECT_TRUE(window->CancelButton()->isDefault());
    EXPECT_FALSE(window->CancelButton()->isCancel());
    // Only the bars and "Schließen" take the focus, in this order; the bars move on release.
    EXPECT_EQ(window->Preview()->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(window->vertScrollBar()->nextInFocusChain(), window->horzScrollBar());
    EXPECT_EQ(window->horzScrollBar()->nextInFocusChain(), window->CancelButton());
    EXPECT_EQ(window->vertScrollBar()->orientation(), Qt::Vertical);
    EXPECT_EQ(window->horzScrollBar()->orientation(), Qt::Horizontal);
    EXPECT_FALSE(window->vertScrollBar()->hasTracking());
    EXPECT_FALSE(window->horzScrollBar()->hasTracking());
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(window->minimumSize(), QSize(64, 64));
    window->close();
}

TEST_F(PrintPreviewTest, SecondPreviewGetsAFreshWindow)
{
    PrintPreview::setScreenSizeForTesting(QSize(1920, 1080));
    makePage(500, 700);
    PrintPreview* first = PrintPreview::instance();
    EXPECT_EQ(PrintPreview::instance(), first); // one window at a time
    dialogs.onModal = [](QWidget& w) { clickPrintButton(w); };
    EXPECT_TRUE(showPrintPreview());

    globalsModule.gPrintOkay = false;
    makePage(842, 595);
    PrintPreview* second = PrintPreview::instance();
    EXPECT_NE(second, first);
    EXPECT_FALSE(globalsModule.gPrintOkay);
    EXPECT_EQ(second->size(), QSize(842 + 114, 595 + 62));
}

TEST_F(PrintPreviewTest, PaintedPageIsThePreviewPage)
{
    DrawTarget* g = nullptr;
    ASSERT_TRUE(SeiteEinrichten(g, 200, 100));
    g->setPenWidth(4);
    g->drawLine(0, 50, 200, 50);
    PrintPreview::setScreenSizeForTesting(QSize(1920, 1080));
    PrintPreview* window = PrintPreview::instance();
    dialogs.onModal = [&](QWidget&) {
        const QImage shot = window->Preview()->grab().toImage();
        const QPoint at = window->pagePosition();
        EXPECT_EQ(at, QPoint(50, 0));
        EXPECT_EQ(shot.pixelColor(at + QPoint(100, 50)), QColor(Qt::black));
        EXPECT_EQ(shot.pixelColor(at + QPoint(100, 10)), QColor(Qt::white));
    };
    printDialogs().showModal(*window);
}

} // namespace
