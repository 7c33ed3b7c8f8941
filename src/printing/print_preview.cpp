#include "printing/print_preview.h"

#include "model/globals.h"
#include "printing/printing.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include <cmath>

QPointer<PrintPreview> PrintPreview::s_instance;

namespace {

std::optional<QSize> g_screenOverride;

// The window's size at creation; the anchors keep the controls' distances to the right and
// bottom edges that these give.
constexpr int kDesignWidth = 775;
constexpr int kDesignHeight = 709;

QSize pageSize()
{
    const QImage* page = previewPage();
    return page ? page->size() : QSize(0, 0);
}

} // namespace

// The canvas: draws the page, nothing else; around it the window's background shows.
class PreviewCanvas : public QWidget {
public:
    PreviewCanvas(PrintPreview& window) : QWidget(&window), m_window(window) { setFocusPolicy(Qt::NoFocus); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        m_window.Preview_Paint(painter);
    }

private:
    PrintPreview& m_window;
};

PrintPreview* PrintPreview::instance()
{
    if (!s_instance || s_instance->m_closed)
        s_instance = new PrintPreview();
    return s_instance;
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

PrintPreview::PrintPreview() : QWidget(nullptr, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("PrintPreview"));
    setWindowTitle(QStringLiteral("Voransicht"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    resize(kDesignWidth, kDesignHeight);
    CreateControls();
    Event_Open();
}

void PrintPreview::CreateControls()
{
    m_preview = new PreviewCanvas(*this);
    m_preview->setObjectName(QStringLiteral("Preview"));
    m_preview->setAccessibleName(QStringLiteral("Preview"));

    auto makeBar = [this](Qt::Orientation orientation, const QString& name) {
        auto* bar = new QScrollBar(orientation, this);
        bar->setObjectName(name);
        bar->setAccessibleName(name);
        bar->setRange(0, 1);
        bar->setValue(0);
        bar->setSingleStep(1);
        bar->setPageStep(10);
        bar->setTracking(false);
        connect(bar, &QScrollBar::valueChanged, this, [this] { m_preview->update(); });
        return bar;
    };
    m_vert = makeBar(Qt::Vertical, QStringLiteral("vertScrollBar"));
    m_horz = makeBar(Qt::Horizontal, QStringLiteral("horzScrollBar"));

    m_cancel = new QPushButton(QStringLiteral("Schließen"), this);
    m_cancel->setObjectName(QStringLiteral("CancelButton"));
    m_cancel->setAccessibleName(QStringLiteral("Schließen"));
    m_cancel->setAutoDefault(false);
    connect(m_cancel, &QPushButton::clicked, this, [this] { CancelButton_Action(); });

    auto* print = new QPushButton(this);
    print->setObjectName(QStringLiteral("AutoButton1"));
    print->setAccessibleName(QStringLiteral("Drucken"));
    print->setAutoDefault(false);
    print->setFlat(true);
    const QString picture = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("print.png"));
    if (QFileInfo::exists(picture)) {
        print->setIcon(QIcon(picture));
        print->setIconSize(QSize(24, 24));
    } else {
        print->setText(QStringLiteral("⎙"));
    }
    connect(print, &QPushButton::clicked, this, [this] { AutoButton1_Action(); });
    m_print = print;

    setTabOrder(m_vert, m_horz);
    setTabOrder(m_horz, m_cancel);
    setTabOrder(m_cancel, m_print);
    placeControls();
}

void PrintPreview::placeControls()
{
    const int w = width();
    const int h = height();
    // Left, top, width, height at the design size, anchored as the window grows or shrinks.
    m_preview->setGeometry(-1, -1, w - 14, h - 62);
    m_vert->setGeometry(w - 15, -1, 16, h - 62);
    m_horz->setGeometry(-1, h - 63, w - 13, 16);
    m_cancel->setGeometry(w - 210, h - 35, 93, 20);
    m_print->setGeometry(w - 73, h - 38, 30, 27);
}

void PrintPreview::Event_Open()
{
    const QSize page = pageSize();
    const QSize screen = screenSize();
    const int W = width() - m_preview->width() + page.width();
    const int H = height() - m_preview->height() + page.height();
    if (W < screen.width() - 10 && H < screen.height() - 50) {
        resize(W + 100, H);
    } else {
        resize(width(), screen.height() - 80);
        const double wide = H > 0 ? static_cast<double>(height()) / H * W + 100 : 100;
        resize(static_cast<int>(std::trunc(wide)), height());
    }
    placeControls();
    globalsModule.gPrintOkay = false;
    // Centred on the full first screen, each coordinate cut toward zero.
    move(static_cast<int>(std::trunc((screen.width() - width()) / 2.0)),
         static_cast<int>(std::trunc((screen.height() - height()) / 2.0)));
}

void PrintPreview::Event_Resized()
{
    const QSize page = pageSize();
    m_horzMaximum = page.width() - m_preview->width();
    m_vertMaximum = page.height() - m_preview->height();
    // The page is always drawn centred; the bars only show how far it overhangs the canvas.
    m_horz->setRange(0, std::max(0, m_horzMaximum));
    m_vert->setRange(0, std::max(0, m_vertMaximum));
    m_horz->setValue(0);
    m_vert->setValue(0);
}

QPoint PrintPreview::pagePosition() const
{
    const QSize page = pageSize();
    return {static_cast<int>(std::trunc((m_preview->width() - page.width()) / 2.0)),
            static_cast<int>(std::trunc((m_preview->height() - page.height()) / 2.0))};
}

void PrintPreview::Preview_Paint(QPainter& painter)
{
    if (const QImage* page = previewPage())
        painter.drawImage(pagePosition(), *page);
}

void PrintPreview::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeControls();
    Event_Resized();
    m_preview->update();
}

void PrintPreview::keyPressEvent(QKeyEvent* event)
{
    // Return presses the default button "Schließen"; Escape is not bound.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        CancelButton_Action();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PrintPreview::closeEvent(QCloseEvent* event)
{
    m_closed = true;
    QWidget::closeEvent(event);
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
