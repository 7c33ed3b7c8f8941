#pragma once
// The blocking parts of printing go through one service: the page-setup dialog, the printer
// dialog, the modal show of the print preview window and the system beep. The program installs
// QtPrintDialogs at start; tests install a RecordingPrintDialogs, which records every call and
// answers as the test says, so that no test ever blocks on a modal dialog or window.

#include <QPageLayout>
#include <QString>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

class QPrinter;
class QWidget;

class PrintDialogs {
public:
    virtual ~PrintDialogs() = default;
    // The page-setup dialog for a page layout, modal and without a parent window. True when the
    // user confirmed; layout then holds the chosen paper, orientation and margins, in the mode
    // (full page or printable area) it was given.
    virtual bool pageSetup(QPageLayout& layout) = 0;
    // The printer dialog for a printer that already carries the run's page layout, modal and
    // without a parent window. True when the user confirmed; the printer is then ready to print.
    virtual bool printerDialog(QPrinter& printer) = 0;
    // Shows a top-level window modally and returns once it has closed.
    virtual void showModal(QWidget& window) = 0;
    virtual void beep() = 0;
};

// The service in use. Before one is installed every dialog is cancelled, a modal window is
// closed at once and the beep is silent.
PrintDialogs& printDialogs();
void setPrintDialogs(PrintDialogs* service);

// Installs a service for the lifetime of the object and restores the previous one after.
class ScopedPrintDialogs {
public:
    explicit ScopedPrintDialogs(PrintDialogs& service);
    ~ScopedPrintDialogs();
    ScopedPrintDialogs(const ScopedPrintDialogs&) = delete;
    ScopedPrintDialogs& operator=(const ScopedPrintDialogs&) = delete;

private:
    PrintDialogs* m_previous;
};

// The real dialogs of Qt.
class QtPrintDialogs : public PrintDialogs {
public:
    bool pageSetup(QPageLayout& layout) override;
    bool printerDialog(QPrinter& printer) override;
    void showModal(QWidget& window) override;
    void beep() override;
};

// Test double. Every call is recorded in order. The page-setup dialog takes its answers from
// pageSetupAnswers (a layout = confirmed with that layout, nullopt = cancelled; an empty queue
// cancels), the printer dialog from printerAnswers (an empty queue cancels) and lets onPrinter
// adjust a confirmed printer (a test sends the page to a PDF file there). A modal window is
// handed to onModal, which acts on it as the user would (presses a button, closes it); when
// onModal is empty, or leaves the window open, the window is closed.
class RecordingPrintDialogs : public PrintDialogs {
public:
    struct Call {
        QString kind;        // "pageSetup", "printer", "modal", "beep"
        QPageLayout layout;  // the layout the dialog was shown with
        QString windowTitle; // for "modal"
    };

    bool pageSetup(QPageLayout& layout) override;
    bool printerDialog(QPrinter& printer) override;
    void showModal(QWidget& window) override;
    void beep() override;

    int count(const QString& kind) const;

    std::vector<Call> calls;
    std::deque<std::optional<QPageLayout>> pageSetupAnswers;
    std::deque<bool> printerAnswers;
    std::function<void(QPrinter&)> onPrinter;
    std::function<void(QWidget&)> onModal;
};
