#include "printing/print_preview.h"

#include "controls/auto_button.h"
#include "controls/layout_builder.h"
#include "model/globals.h"
#include "platform/ui/controls.h"
#include "printing/printing.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

QPointer<PrintPreview> g_window;
std::optional<QSize> g_screenOverride;

QSize pageSize()
{
    const QImage* page = previewPage();
    return page ? page->size() : QSize(0, 0);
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
    // Either bar's value only asks for a redraw; the page does not move with it.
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
    Event_Open();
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
    if (W < screen.width() - 10 && H < screen.height() - 50) {
        setContentSize(W + 100, H);
    } else {
        // Too large for the screen: the window takes the page's proportions at the screen's
        // height; the page itself is not scaled.
        setContentSize(width(), screen.height() - 80);
        const double wide = H > 0 ? static_cast<double>(height()) / H * W + 100 : 100;
        setContentSize(static_cast<int>(std::trunc(wide)), height());
    }
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    globalsModule.gPrintOkay = false;
    // Centred on the full first screen; a window wider than the screen gets a negative left edge.
    move(centredPosition(screen.width(), width()), centredPosition(screen.height(), height()));
}

void PrintPreview::Event_Resized()
{
    const QSize page = pageSize();
    m_horzMaximum = page.width() - Preview()->width();
    m_vertMaximum = page.height() - Preview()->height();
    // The page is always drawn centred; the bars only show how far it overhangs the canvas.
    horzScrollBar()->setRange(0, std::max(0, m_horzMaximum));
    vertScrollBar()->setRange(0, std::max(0, m_vertMaximum));
    horzScrollBar()->setValue(0);
    vertScrollBar()->setValue(0);
}

QPoint PrintPreview::pagePosition() const
{
    const QSize page = pageSize();
    // Cut toward zero: with an odd difference the right and bottom sides get the larger share.
    return {static_cast<int>(std::trunc((Preview()->width() - page.width()) / 2.0)),
            static_cast<int>(std::trunc((Preview()->height() - page.height()) / 2.0))};
}

void PrintPreview::Preview_Paint(QPainter& g)
{
    if (const QImage* page = previewPage())
        g.drawImage(pagePosition(), *page);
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
