// Where the shell meets the windows and services of the other areas. Each target joins with
// one line below (and its library in src/app/CMakeLists.txt); its menu item and buttons are
// enabled from then on. Until then they stay disabled.

#include "app/menu_commands.h"
#include "app/start_window.h"
#include "app/targets.h"
#include "catalogue/fenster.h"
#include "update/auto_update.h"

ShellTargets& shellTargets()
{
    static ShellTargets targets;
    return targets;
}

void wireShellTargets(ShellTargets& targets)
{
    targets.catalogueWindow = [] { oeffneFaecher(); };
    // targets.abiturWindow    = [] { /* AHRDaten: show the Abitur window */ };
    // targets.fhrWindow       = [] { /* FHRDaten: show the FHR window */ };
    targets.updateCheck = [](QWidget& about) {
        runUpdateCheck(about, [] { Startfenster::instance().showAndRaise(); });
    };
    targets.userManual = &openUserManual;
}
