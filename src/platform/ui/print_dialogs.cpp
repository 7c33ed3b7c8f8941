#include "platform/ui/print_dialogs.h"

#include "platform/ui/warnungen.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

class CancellingPrintDialogs : public PrintDialogs {
public:
    bool pageSetup(QPageLayout&) override { return false; }
    bool printerDialog(QPrinter&) override { return false; }
    void showModal(QWidget& window) override { window.close(); }
    void beep() override {}
};

CancellingPrintDialogs g_fallback;
PrintDialogs* g_current = nullptr;

// Ends a local event loop when the watched window is closed or hidden by the program. A window
// that the user minimises is hidden by the system only and keeps the loop running.
class CloseWatcher : public QObject {
public:
    CloseWatcher(QWidget& window, QEventLoop& loop) : m_loop(loop) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && static_cast<QWidget*>(watched)->isHidden())
            m_loop.quit();
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop& m_loop;
};

// While Qt's own page-setup and printer dialogs are open: the program sets its fonts by pixel
// size, which leaves the application font without a point size, and the dialogs' page preview
// draws its sample text at a quarter of the default font's point size: Qt warned "QFont::
// setPointSizeF: Point size <= 0" on every paint. The same size in points serves meanwhile. And
// Qt's dialog on Linux serves a PDF printer (all there is without a printer installed) as well as
// a real one, but says "Cannot be used on non-native printers" on the console all the same: that
// one line, and no other, is left out.
class QtDialogRuhe {
public:
    QtDialogRuhe() : m_schrift(QApplication::font())
    {
        if (m_schrift.pointSizeF() <= 0 && m_schrift.pixelSize() > 0) {
            QFont punkte = m_schrift;
            const QScreen* screen = QGuiApplication::primaryScreen();
            const qreal dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
            punkte.setPointSizeF(m_schrift.pixelSize() * 72.0 / dpi);
            QApplication::setFont(punkte);
            m_gesetzt = true;
        }
    }
    ~QtDialogRuhe()
    {
        if (m_gesetzt)
            QApplication::setFont(m_schrift);
    }
    QtDialogRuhe(const QtDialogRuhe&) = delete;
    QtDialogRuhe& operator=(const QtDialogRuhe&) = delete;

private:
    static bool nichtNativ(const QString& text)
    {
        return text.startsWith(QStringLiteral("QPageSetupDialog: Cannot be used on non-native"));
    }
    QFont m_schrift;
    bool m_gesetzt = false;
    const Warnungsfilter m_ruhe{&nichtNativ};
};

} // namespace

PrintDialogs& printDialogs()
{
    return g_current ? *g_current : g_fallback;
}

void setPrintDialogs(PrintDialogs* service)
{
    g_current = service;
}

ScopedPrintDialogs::ScopedPrintDialogs(PrintDialogs& service) : m_previous(g_current)
{
    g_current = &service;
}

ScopedPrintDialogs::~ScopedPrintDialogs()
{
    g_current = m_previous;
}

bool QtPrintDialogs::pageSetup(QPageLayout& layout)
{
    const QtDialogRuhe ruhe;
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setPageLayout(layout);
    QPageSetupDialog dialog(&printer, nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The caller's mode (full page or printable area) is the caller's, whatever the dialog did.
    QPageLayout chosen = printer.pageLayout();
    chosen.setMode(layout.mode());
    layout = chosen;
    return true;
}

bool QtPrintDialogs::printerDialog(QPrinter& printer)
{
    const QtDialogRuhe ruhe;
    QPrintDialog dialog(&printer, nullptr);
    return dialog.exec() == QDialog::Accepted;
}

void QtPrintDialogs::showModal(QWidget& window)
{
    QPointer<QWidget> guard(&window);
    QEventLoop loop;
    CloseWatcher watcher(window, loop);
    QObject::connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    if (!window.isHidden())
        loop.exec(QEventLoop::DialogExec);
    if (guard)
        guard->removeEventFilter(&watcher);
}

void QtPrintDialogs::beep()
{
    QApplication::beep();
}

bool RecordingPrintDialogs::pageSetup(QPageLayout& layout)
{
    calls.push_back({QStringLiteral("pageSetup"), layout, {}});
    if (pageSetupAnswers.empty())
        return false;
    const std::optional<QPageLayout> answer = pageSetupAnswers.front();
    pageSetupAnswers.pop_front();
    if (!answer)
        return false;
    layout = *answer;
    return true;
}

bool RecordingPrintDialogs::printerDialog(QPrinter& printer)
{
    calls.push_back({QStringLiteral("printer"), printer.pageLayout(), {}});
    if (printerAnswers.empty())
        return false;
    const bool answer = printerAnswers.front();
    printerAnswers.pop_front();
    if (answer && onPrinter)
        onPrinter(printer);
    return answer;
}

void RecordingPrintDialogs::showModal(QWidget& window)
{
    calls.push_back({QStringLiteral("modal"), {}, window.windowTitle()});
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    if (onModal)
        onModal(window);
    // A window closed with Qt::WA_DeleteOnClose is only deleted later, so it is still there.
    if (!window.isHidden())
        window.close();
}

void RecordingPrintDialogs::beep()
{
    calls.push_back({QStringLiteral("beep"), {}, {}});
}

int RecordingPrintDialogs::count(const QString& kind) const
{
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const Call& c) { return c.kind == kind; }));
}
