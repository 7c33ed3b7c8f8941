#include "app/about_window.h"

#include "app/targets.h"
#include "controls/layout_builder.h"
#include "platform/ui_service.h"
#include "shell/menubar.h"

#include <QPointer>

namespace {
QPointer<AboutWindow> g_window;
}

AboutWindow::AboutWindow()
{
    setAttribute(Qt::WA_DeleteOnClose);
    handlers().add(QStringLiteral("StaticText11_MouseDown"), this, &AboutWindow::StaticText11_MouseDown);
    handlers().add(QStringLiteral("StaticText12_MouseDown"), this, &AboutWindow::StaticText12_MouseDown);
    handlers().add(QStringLiteral("BevelButton1_Action"), this, &AboutWindow::BevelButton1_Action);
    prepareForMenuBar(); // the controls are made below the menu bar that comes after them
    LayoutBuilder::build(*this, QStringLiteral("AboutWindow"));
    // Without update code in this build the button would look for nothing.
    BevelButton1().setEnabled(bool(shellTargets().updateCheck));
    // The window may be the only one open (an update offered at start), so it carries the menus.
    showMenuBarIn(*this);
    Event_Open();
}

AboutWindow& AboutWindow::instance()
{
    if (!g_window) {
        g_window = new AboutWindow;
        if (g_window->shownWhenBuilt())
            g_window->show();
    }
    return *g_window;
}

AboutWindow* AboutWindow::existing()
{
    return g_window.data();
}

void AboutWindow::Event_Open()
{
    WindowToCenter(*this);
}

bool AboutWindow::StaticText11_MouseDown(Label&, int, int)
{
    ui().openExternal(kMakerWebAddress);
    return false;
}

bool AboutWindow::StaticText12_MouseDown(Label&, int, int)
{
    ui().openExternal(kMakerMailLink);
    return false;
}

void AboutWindow::BevelButton1_Action(BevelButton&)
{
    if (const auto& check = shellTargets().updateCheck)
        check(*this);
}
