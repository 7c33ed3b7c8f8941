#pragma once
// Every blocking user interaction (message box, question, open, save and folder dialog) goes
// through one service. The program installs the Qt implementation at start; tests install a
// RecordingUi, which records every text and gives the answers the test set, so no test ever
// blocks on a modal dialog.

#include <QString>

#include <deque>
#include <vector>

class QWidget;

// A modal message dialog with an action button, a cancel button and an optional third one.
struct MessageDialog {
    QString title;
    QString message;
    QString explanation;      // the smaller text under the message
    QString actionCaption;    // the default button, unless cancelIsDefault
    QString cancelCaption;    // the button Escape presses; empty = no cancel button
    QString alternateCaption; // empty = no third button
    // For a question whose action destroys something: Return presses the cancel button too, so
    // that only a click on the action itself does it.
    bool cancelIsDefault = false;
    QWidget* parent = nullptr; // the window it is modal within, as its sheet; nullptr = the active window
};

enum class DialogButton { Action, Cancel, Alternate };

struct FileDialogRequest {
    QString title;
    QString folder;        // start folder; empty = the dialog's own choice
    QString filter;        // Qt name filter such as "Text (*.txt)"; empty = every file
    QString suggestedName; // save dialogs
    QString acceptCaption; // caption of the accept button; empty = the dialog's own
    QString defaultSuffix; // save dialogs: added to a chosen name without one (before the
                           // dialog asks about replacing a file); empty = none
};

class UiService {
public:
    virtual ~UiService() = default;
    // A plain message box with one button. The text is shown as plain text.
    virtual void message(const QString& text) = 0;
    // The same box with the information icon, modal within parent (nullptr: the active window).
    virtual void information(const QString& text, QWidget* parent)
    {
        (void)parent;
        message(text);
    }
    virtual DialogButton ask(const MessageDialog& dialog) = 0;
    // The chosen path, or the empty text when the user cancelled.
    virtual QString openFile(const FileDialogRequest& request) = 0;
    virtual QString saveFile(const FileDialogRequest& request) = 0;
    virtual QString selectFolder(const FileDialogRequest& request) = 0;
    // Hands an address (a web page, a mailto link, a file:// path) to the program the system
    // assigns to it: the browser, the mail program, a viewer. True when the system took it.
    virtual bool openExternal(const QString& url)
    {
        (void)url;
        return false;
    }
};

// The service in use. Before one is installed, messages go to standard error and every
// dialog is cancelled.
UiService& ui();
void setUi(UiService* service);

// Installs a service for the lifetime of the object and restores the previous one after.
class ScopedUi {
public:
    explicit ScopedUi(UiService& service);
    ~ScopedUi();
    ScopedUi(const ScopedUi&) = delete;
    ScopedUi& operator=(const ScopedUi&) = delete;

private:
    UiService* m_previous;
};

// Test double: records every call in order and answers from queues the test fills. An empty
// queue answers Cancel or the empty path.
class RecordingUi : public UiService {
public:
    struct Call {
        QString kind; // "message", "ask", "open", "save", "folder", "external"
        QString text; // the message, the dialog's message, the request's title or the address
        MessageDialog dialog;
        FileDialogRequest request;
    };

    void message(const QString& text) override;
    DialogButton ask(const MessageDialog& dialog) override;
    QString openFile(const FileDialogRequest& request) override;
    QString saveFile(const FileDialogRequest& request) override;
    QString selectFolder(const FileDialogRequest& request) override;
    // Records the address; answers externalOpens.
    bool openExternal(const QString& url) override;

    // The texts of the plain message boxes, in order.
    std::vector<QString> messages() const;
    void clear() { calls.clear(); }

    std::vector<Call> calls;
    std::deque<DialogButton> answers;
    std::deque<QString> paths;
    // A path of this value answers what pressing Return in the dialog gives: its start folder in
    // a folder dialog, the suggested name in the start folder in an open or save dialog.
    static inline const QString kReturn = QStringLiteral("<Return>");
    // Whether the system takes the addresses given to openExternal (false: no program for them).
    bool externalOpens = true;

private:
    QString nextPath(const FileDialogRequest& request);
};
