// Where the shell meets the windows and services of the other areas. Each target joins with
// one line below (and its library in src/app/CMakeLists.txt); its menu item and buttons are
// enabled from then on. Until then they stay disabled.

#include "app/targets.h"

ShellTargets& shellTargets()
{
    static ShellTargets targets;
    return targets;
}

void wireShellTargets(ShellTargets& targets)
{
    // targets.catalogueWindow = [] { /* the catalogue's opening function */ };
    // targets.abiturWindow    = [] { /* AHRDaten: show the Abitur window */ };
    // targets.fhrWindow       = [] { /* FHRDaten: show the FHR window */ };
    // targets.updateCheck     = [](QWidget& about) { /* cAutoUpdate().CheckVersion(about) */ };
    // targets.userManual      = &openUserManual;  // once AnlQuendoraPro.pdf ships beside the program
    (void)targets;
}
