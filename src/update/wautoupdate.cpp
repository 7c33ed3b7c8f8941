#include "update/wautoupdate.h"

#include "controls/layout_builder.h"
#include "update/auto_update.h"

#include <QCloseEvent>
#include <QPointer>

namespace {

QPointer<wAutoUpdate> g_window;

} // namespace

wAutoUpdate::wAutoUpdate()
{
    setAttribute(Qt::WA_DeleteOnClose);
    handlers().add(QStringLiteral("btnCancel_Action"), this, &wAutoUpdate::btnCancel_Action);
    LayoutBuilder::build(*this, QStringLiteral("wAutoUpdate"));
}

wAutoUpdate::~wAutoUpdate() = default;

wAutoUpdate& wAutoUpdate::instance()
{
    // A closed window waits for its deletion and is no longer found.
    if (!g_window || g_window->m_closed) {
        g_window = new wAutoUpdate;
        if (g_window->shownWhenBuilt())
            g_window->show();
    }
    return *g_window;
}

wAutoUpdate* wAutoUpdate::existing()
{
    return g_window && !g_window->m_closed ? g_window.data() : nullptr;
}

void wAutoUpdate::Associate(std::shared_ptr<cAutoUpdate> updater)
{
    m_updater = std::move(updater);
}

void wAutoUpdate::btnCancel_Action(PushButton&)
{
    // The button may be pressed in a window that never got a download.
    if (m_updater)
        m_updater->Close();
    close();
}

void wAutoUpdate::closeEvent(QCloseEvent* event)
{
    Form::closeEvent(event);
    if (!event->isAccepted())
        return;
    m_closed = true;
    // The window's close box ends the download too: a later report would otherwise open a
    // fresh window for a transfer nobody can stop any more.
    if (m_updater)
        m_updater->Close();
}
