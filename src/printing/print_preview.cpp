#include "printing/print_preview.h"

#include "controls/auto_button.h"
#include "controls/layout_builder.h"
#include "model/globals.h"
#include "platform/ui/controls.h"
#include "printing/printing.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

QPointer<PrintPreview> g_window;
std::optional<QSize> g_screenOverride;

// Pages of a sheet stand one under another, this many points apart.
constexpr int kPageGap = 10;

// One turn of the mouse wheel's notch (120 eighths of a degree) scrolls this many points for
// each of the lines the system scrolls by a notch.
constexpr int kPunkteJeRadZeile = 20;

// What the window shows: every preview page, one under another.
QSize pageSize()
{
    QSize size(0, 0);
    for (const QImage* page : previewPages()) {
        size.setWidth(std::max(size.width(), page->width()));
        size.setHeight(size.height() + (size.height() > 0 ? kPageGap : 0) + page->height());
    }
    return size;
}

} // namespace

PrintPreview* PrintPreview::instance()
{
    // A closed window is only deleted later; it is never shown again.
    if (!g_window || g_window->m_closed)
        g_window = new PrintPreview();
    return g_window;
}

QSize PrintPreview::screenSize()
{
    if (g_screenOverride)
        return *g_screenOverride;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1024, 768);
}

void PrintPreview::setScreenSizeForTesting(std::optional<QSize> size)
{
    g_screenOverride = size;
}

PrintPreview::PrintPreview()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("PrintPreview"));
    handlers().add(QStringLiteral("Preview_Paint"), PaintHandler([this](Control&, QPainter& g) { Preview_Paint(g); }));
    // Either bar's value asks for a redraw, which moves a page that overhangs the canvas.
    handlers().add(QStringLiteral("vertScrollBar_ValueChanged"),
                   ActionHandler([this](Control&) { Preview()->refresh(true); }));
    handlers().add(QStringLiteral("horzScrollBar_ValueChanged"),
                   ActionHandler([this](Control&) { Preview()->refresh(true); }));
    handlers().add(QStringLiteral("CancelButton_Action"), ActionHandler([this](Control&) { CancelButton_Action(); }));
    handlers().add(QStringLiteral("AutoButton1_Action"), ActionHandler([this](Control&) { AutoButton1_Action(); }));
    LayoutBuilder::build(*this, QStringLiteral("PrintPreview"));
    // The bars change their value when the user lets go.
    vertScrollBar()->setTracking(false);
    horzScrollBar()->setTracking(false);
    // The wheel scrolls the pages wherever it is turned over them or the bars.
    for (QWidget* w : std::initializer_list<QWidget*>{Preview(), vertScrollBar(), horzScrollBar()})
        w->installEventFilter(this);
    Event_Open();
}

bool PrintPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel) {
        Preview_Wheel(*static_cast<QWheelEvent*>(event));
        return true;
    }
    return Form::eventFilter(watched, event);
}

// The wheel scrolls down and up through the pages, with Shift sideways; a sideways wheel or
// trackpad scrolls sideways. The page moves as the bars move it.
void PrintPreview::Preview_Wheel(const QWheelEvent& event)
{
    QPoint delta = event.pixelDelta();
    if (delta.isNull()) {
        const double jeAchtel = QApplication::wheelScrollLines() * kPunkteJeRadZeile / 120.0;
        delta = QPoint(int(std::lround(event.angleDelta().x() * jeAchtel)),
                       int(std::lround(event.angleDelta().y() * jeAchtel)));
    }
    if ((event.modifiers() & Qt::ShiftModifier) && delta.x() == 0)
        delta = QPoint(delta.y(), 0);
    horzScrollBar()->setValue(horzScrollBar()->value() - delta.x());
    vertScrollBar()->setValue(vertScrollBar()->value() - delta.y());
}

Canvas* PrintPreview::Preview() const
{
    return &control<Canvas>(QStringLiteral("Preview"));
}

ScrollBar* PrintPreview::vertScrollBar() const
{
    return &control<ScrollBar>(QStringLiteral("vertScrollBar"));
}

ScrollBar* PrintPreview::horzScrollBar() const
{
    return &control<ScrollBar>(QStringLiteral("horzScrollBar"));
}

PushButton* PrintPreview::CancelButton() const
{
    return &control<PushButton>(QStringLiteral("CancelButton"));
}

AutoButton* PrintPreview::AutoButton1() const
{
    return &control<AutoButton>(QStringLiteral("AutoButton1"));
}

void PrintPreview::Event_Open()
{
    const QSize page = pageSize();
    const QSize screen = screenSize();
    // The window size at which the canvas is exactly as large as the page.
    const int W = width() - Preview()->width() + page.width();
    const int H = height() - Preview()->height() + page.height();
    // Pages that fit the screen open 100 points wider than a page and exactly as high. Pages too
    // high for it (a tall page on a laptop, or a sheet of several pages, which stand one under
    // another) open as high as the screen allows and just as wide, so that a page's whole width
    // is in sight and only the height needs scrolling.
    setContentSize(W + 100, W < screen.width() - 10 && H < screen.height() - 50 ? H : screen.height() - 80);
    // Whatever the page, the window keeps inside the screen, with the room for its frame that the
    // fit test above keeps free; the scroll bars reach what the canvas cannot show.
    setContentSize(std::min(width(), screen.width() - 10), std::min(height(), screen.height() - 50));
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    globalsModule.gPrintOkay = false;
    // Centred on the full first screen.
    move(std::max(0, centredPosition(screen.width(), width())),
         std::max(0, centredPosition(screen.height(), height())));
}

void PrintPreview::Event_Resized()
{
    const QSize page = pageSize();
    m_horzMaximum = page.width() - Preview()->width();
    m_vertMaximum = page.height() - Preview()->height();
    // A page that overhangs the canvas is scrolled over its whole overhang.
    horzScrollBar()->setRange(0, std::max(0, m_horzMaximum));
    vertScrollBar()->setRange(0, std::max(0, m_vertMaximum));
    horzScrollBar()->setValue(0);
    vertScrollBar()->setValue(0);
}

// In a direction in which the page fits the canvas it stands centred, cut toward zero (with an
// odd difference the right and bottom sides get the larger share). In a direction in which it
// overhangs, its edge stands at the canvas's edge, moved by the scroll bar's value: at 0 the
// page's top-left corner, with the name and the date, is in sight.
QPoint PrintPreview::pagePosition() const
{
    const QSize page = pageSize();
    auto place = [](int canvas, int pageLength, const ScrollBar* bar) {
        if (pageLength > canvas)
            return -std::clamp(bar->value(), 0, pageLength - canvas);
        return static_cast<int>(std::trunc((canvas - pageLength) / 2.0));
    };
    return {place(Preview()->width(), page.width(), horzScrollBar()),
            place(Preview()->height(), page.height(), vertScrollBar())};
}

void PrintPreview::Preview_Paint(QPainter& g)
{
    QPoint at = pagePosition();
    for (const QImage* page : previewPages()) {
        g.drawImage(at, *page);
        at.ry() += page->height() + kPageGap;
    }
}

void PrintPreview::resizeEvent(QResizeEvent* event)
{
    Form::resizeEvent(event);
    Event_Resized();
    Preview()->update();
}

void PrintPreview::closeEvent(QCloseEvent* event)
{
    m_closed = true;
    Form::closeEvent(event);
}

void PrintPreview::CancelButton_Action()
{
    globalsModule.gPrintOkay = false;
    close();
}

void PrintPreview::AutoButton1_Action()
{
    globalsModule.gPrintOkay = true;
    close();
}
