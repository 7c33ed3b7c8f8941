// Where the shell meets the windows and services of the other areas. Each target joins with
// one line below (and its library in src/app/CMakeLists.txt); its menu item and buttons are
// enabled from then on. Until then they stay disabled.

#include "abitur/print/abitur_druck.h"
#include "abitur/window/ahr_anschluesse.h"
#include "abitur/window/ahr_daten.h"
#include "app/menu_commands.h"
#include "app/start_window.h"
#include "app/targets.h"
#include "catalogue/fenster.h"
#include "controls/message_window.h"
#include "fhr/print/fhr_druck.h"
#include "fhr/window/fhr_daten.h"
#include "update/auto_update.h"

ShellTargets& shellTargets()
{
    static ShellTargets targets;
    return targets;
}

void wireShellTargets(ShellTargets& targets)
{
    targets.catalogueWindow = [] { oeffneFaecher(); };
    targets.abiturWindow = [] { AHRDatenOeffnen(); };
    targets.fhrWindow = &FHRDaten::showWindow;
    targets.updateCheck = [](QWidget& about) {
        runUpdateCheck(about, [] { Startfenster::instance().showAndRaise(); });
    };
    targets.userManual = &openUserManual;

    // The two calculation windows hand the student over to each other; the Abitur window's
    // help notes go to the message window.
    ahrAnschluesse().FHRDatenZeigen = &FHRDaten::schuelerUebernehmen;
    ahrAnschluesse().ShowMessage = &ShowMessage;
    ahrAnschluesse().druck = &abiturDruck();
    fhrDatenHooks().abiturFenster = [](const QString& schluessel) { AHRDatenUebernehmen(schluessel); };
    fhrDatenHooks().druck = [](FHRDaten& window, bool preview) { Druck(window, preview); };
    // Each window answers which fields take a typed entry, also while it is not open.
    eingabeRegelSetzen(FensterArt::Abitur, &AHRDaten::eingabeRegel);
    eingabeRegelSetzen(FensterArt::FHR, &FHRDaten::eingabeRegel);
}
