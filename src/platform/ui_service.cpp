/*
 * Routes user interaction through one process-wide pointer, which ui() reads at each call and
 * which setUi() and ScopedUi change. While it is null, a built-in service takes over. For a
 * dialog, RecordingUi first stores the call and then takes the front entry of a queue, so a test
 * fills answers and paths in the order the dialogs will come.
 */
#include "platform/ui_service.h"

#include <cstdio>

namespace {

class StderrUi : public UiService {
public:
    void message(const QString& text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    DialogButton ask(const MessageDialog& dialog) override
    {
        message(dialog.message);
        return DialogButton::Cancel;
    }
    QString openFile(const FileDialogRequest&) override { return {}; }
    QString saveFile(const FileDialogRequest&) override { return {}; }
    QString selectFolder(const FileDialogRequest&) override { return {}; }
};

StderrUi g_fallback;
// Not owned: nothing here deletes the service, so it must stay alive for as long as it is
// installed.
UiService* g_current = nullptr;

} // namespace

UiService& ui()
{
    return g_current ? *g_current : g_fallback;
}

void setUi(UiService* service)
{
    g_current = service;
}

ScopedUi::ScopedUi(UiService& service) : m_previous(g_current)
{
    g_current = &service;
}

// Puts back what was current at construction, which may be null. Nested objects must therefore end
// in reverse order.
ScopedUi::~ScopedUi()
{
    g_current = m_previous;
}

void RecordingUi::message(const QString& text)
{
    calls.push_back({QStringLiteral("message"), text, {}, {}});
}

DialogButton RecordingUi::ask(const MessageDialog& dialog)
{
    calls.push_back({QStringLiteral("ask"), dialog.message, dialog, {}});
    if (answers.empty())
        return DialogButton::Cancel;
    const DialogButton b = answers.front();
    answers.pop_front();
    return b;
}

// All three path dialogs share this one queue. With kReturn queued, folder "/tmp" and name "a.txt"
// give "/tmp/a.txt"; without a name the result is "/tmp", without a folder "a.txt".
QString RecordingUi::nextPath(const FileDialogRequest& request)
{
    if (paths.empty())
        return {};
    QString p = paths.front();
    paths.pop_front();
    if (p != kReturn)
        return p;
    if (request.suggestedName.isEmpty())
        return request.folder;
    return request.folder.isEmpty() ? request.suggestedName : request.folder + u'/' + request.suggestedName;
}

QString RecordingUi::openFile(const FileDialogRequest& request)
{
    calls.push_back({QStringLiteral("open"), request.title, {}, request});
    return nextPath(request);
}

QString RecordingUi::saveFile(const FileDialogRequest& request)
{
    calls.push_back({QStringLiteral("save"), request.title, {}, request});
    return nextPath(request);
}

QString RecordingUi::selectFolder(const FileDialogRequest& request)
{
    calls.push_back({QStringLiteral("folder"), request.title, {}, request});
    return nextPath(request);
}

bool RecordingUi::openExternal(const QString& url)
{
    calls.push_back({QStringLiteral("external"), url, {}, {}});
    return externalOpens;
}

std::vector<QString> RecordingUi::messages() const
{
    std::vector<QString> out;
    for (const Call& c : calls)
        if (c.kind == QStringLiteral("message"))
            out.push_back(c.text);
    return out;
}
