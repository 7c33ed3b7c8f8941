// The menu commands of the application object. Every item of the menu bar that the program
// handles itself is registered here under its name; the items whose window or service is not in
// this build (targets.h) get no handler and stay disabled.

#include "app/menu_commands.h"
#include "app/about_window.h"
#include "app/app.h"
#include "app/snapshot.h"
#include "app/start_window.h"
#include "app/targets.h"
#include "model/globals.h"
#include "model/schueler_fenster.h"
#include "platform/ui_service.h"
#include "shell/menubar.h"
#include "shell/preferences.h"
#include "shell/program_folder.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QWidget>

namespace {

const QString kUpdateAn = QStringLiteral("Beim Start nach Update suchen");
const QString kUpdateAus = QStringLiteral("keine Updatesuche");

bool run(const std::function<void()>& target)
{
    if (target)
        target();
    return false;
}

} // namespace

void App::registerMenuHandlers()
{
    MenuBar1& bar = MenuBar1::instance();
    const ShellTargets& t = shellTargets();
    const auto plain = [&bar](const char* name, bool (*handler)()) {
        bar.setHandler(QString::fromLatin1(name), [handler](int) { return handler(); });
    };
    const auto indexed = [&bar](const char* name, bool (*handler)(int)) {
        bar.setHandler(QString::fromLatin1(name), [handler](int index) { return handler(index); });
    };
    if (t.catalogueWindow)
        plain("FileFaecherdatei", &App::_FileFaecherdatei_Action);
    plain("AppleAboutMarul", &App::_AppleAboutMarul_Action);
    plain("DruckPageSetup", &App::_DruckPageSetup_Action);
    indexed("FontsFont", &App::_FontsFont_Action);
    indexed("FSize", &App::_FSize_Action);
    if (t.abiturWindow)
        plain("AufgabenAbschluss", &App::_AufgabenAbschluss_Action);
    if (t.userManual)
        plain("HilfeAnleitung", &App::_HilfeAnleitung_Action);
    plain("FileQuit", &App::_FileQuit_Action);
    plain("Druckeinst", &App::_Druckeinst_Action);
    indexed("jahrgang", &App::_jahrgang_Action);
    if (t.fhrWindow)
        plain("FHRBerechn", &App::_FHRBerechn_Action);
    if (t.updateCheck) {
        plain("FileCheckForUpdates", &App::_FileCheckForUpdates_Action);
        // The switch only makes sense where there is a check to run at start.
        plain("UpdateSuche", &App::_UpdateSuche_Action);
    }
    plain("BildschDruck", &App::_BildschDruck_Action);
    plain("BildschSpeichern", &App::_BildschSpeichern_Action);
}

// --- Windows ---------------------------------------------------------------------------------

bool App::_FileFaecherdatei_Action()
{
    return run(shellTargets().catalogueWindow);
}

bool App::_AppleAboutMarul_Action()
{
    AboutWindow& about = AboutWindow::instance();
    about.show();
    about.raise();
    about.activateWindow();
    return false;
}

bool App::_AufgabenAbschluss_Action()
{
    return run(shellTargets().abiturWindow);
}

bool App::_FHRBerechn_Action()
{
    run(shellTargets().fhrWindow);
    return true;
}

// --- Print settings --------------------------------------------------------------------------

bool App::_DruckPageSetup_Action()
{
    PageSetup2();
    prefspeichern();
    return false;
}

bool App::_Druckeinst_Action()
{
    return _DruckPageSetup_Action();
}

bool App::_FontsFont_Action(int index)
{
    auto& g = globalsModule;
    g.FontName = MenuBar1::text(FontsFont(index));
    MenuBar1::setText(SchriftFonts(), g.FontName);
    prefspeichern();
    return true;
}

bool App::_FSize_Action(int index)
{
    const QString t = MenuBar1::text(FSize(index));
    globalsModule.FontSize = text::intVal(t);
    MenuBar1::setText(Fontgroesse(), QStringLiteral("Größe ") + t);
    prefspeichern();
    return true;
}

// --- Year groups -----------------------------------------------------------------------------

bool App::_jahrgang_Action(int index)
{
    const QString name = MenuBar1::text(jahrgang(index));
    activateYearGroup(name, name.startsWith(QLatin1Char('?')));
    return true;
}

// --- Help, update check, quit ----------------------------------------------------------------

void openUserManual()
{
    const QString path = besideProgram(kManualFileName);
    if (!QFileInfo::exists(path)) {
        ui().message(QStringLiteral("Die Bedienungsanleitung (AnlQuendoraPro.pdf) konnte nicht gefunden werden."));
        return;
    }
    // Without a PDF viewer (or anything that starts one) the system takes the file and nothing
    // shows; the user must learn that, and where the file lies.
    if (!ui().openExternal(QUrl::fromLocalFile(path).toString()))
        ui().message(QStringLiteral("Die Bedienungsanleitung konnte nicht geöffnet werden: Das System fand kein "
                                    "Programm, das PDF-Dateien anzeigt.\n\nÖffnen Sie die Datei mit einem "
                                    "PDF-Betrachter:\n") +
                     QDir::toNativeSeparators(path));
}

bool App::_HilfeAnleitung_Action()
{
    return run(shellTargets().userManual);
}

bool App::_FileCheckForUpdates_Action()
{
    const auto& check = shellTargets().updateCheck;
    if (check)
        check(AboutWindow::instance());
    return false;
}

bool App::_UpdateSuche_Action()
{
    auto& g = globalsModule;
    // The item's text decides; start-up set it from the same setting.
    if (MenuBar1::text(Updatesuche()).left(10) == QStringLiteral("Beim Start")) {
        MenuBar1::setText(Updatesuche(), kUpdateAus);
        g.updatesuchen = false;
    } else {
        MenuBar1::setText(Updatesuche(), kUpdateAn);
        g.updatesuchen = true;
    }
    prefspeichern();
    return true;
}

bool App::_FileQuit_Action()
{
    // The quit item's own action ends the program; the database closes when it really ends.
    // Unsaved entries (the student's, the catalogue's typed ones) are asked for first:
    // "Abbrechen", or a save that wrote nothing, claims the choice, and the program goes on.
    return !arbeitDarfGehenBeimEnde();
}

// --- Window snapshots ------------------------------------------------------------------------

namespace {

// The window the snapshot commands act on: the one whose menu was used, else the front window.
QWidget* fensterFuerBild()
{
    QWidget* w = MenuBar1::instance().fensterDerWahl();
    return w && w->isVisible() ? w : frontWindow();
}

} // namespace

bool App::_BildschDruck_Action()
{
    QWidget* window = fensterFuerBild();
    if (!window)
        return true;
    const QImage picture = windowSnapshot(*window);
    printSnapshot(picture);
    return true;
}

bool App::_BildschSpeichern_Action()
{
    QWidget* window = fensterFuerBild();
    if (!window)
        return true;
    const QImage picture = windowSnapshot(*window);
    saveSnapshot(picture, window->windowTitle());
    return true;
}
