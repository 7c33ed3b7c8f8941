#include "app/app.h"

#include "app/about_window.h"
#include "app/start_window.h"
#include "app/targets.h"
#include "model/globals.h"
#include "model/schueler_fenster.h"
#include "platform/database.h"
#include "platform/failures.h"
#include "platform/ui_service.h"
#include "printing/printing.h"
#include "shell/catalogue_file.h"
#include "shell/menubar.h"
#include "shell/preferences.h"
#include "shell/year_group.h"

#include <QAction>
#include <QFontDatabase>
#include <QSessionManager>
#include <QWidget>

namespace {

const QString kHauptprogramm = QStringLiteral("Hauptprogramm");

const QString kBitteSeitenformat = QStringLiteral("Bitte Seitenformat und Zeichensatz wählen.");
const QString kEinrichtenFehler = QStringLiteral("Datenbankfehler\n\nFehler beim Einrichten der Datenbank.");
const QString kEntpackenHinweis = QStringLiteral(
    "Falls die Mac-Version meldet, dass die Datenbank nicht erzeugt werden kann, bedeutet das, dass Sie das "
    "Programm mit neutralen Routinen (z.B. Stuffit Expander o.ä.) extrahieren müssen. Holen Sie dazu die "
    "zip-Datei wieder aus dem Papierkorb und extrahieren Sie neu.");

const QString kUpdateAn = QStringLiteral("Beim Start nach Update suchen");
const QString kUpdateAus = QStringLiteral("keine Updatesuche");

class SitzungsManager : public Sitzungsende {
public:
    explicit SitzungsManager(QSessionManager& manager) : m_manager(manager) {}
    bool darfFragen() override { return m_manager.allowsInteraction(); }
    void abbrechen() override { m_manager.cancel(); }

private:
    QSessionManager& m_manager;
};

} // namespace

App::App(int& argc, char** argv) : QApplication(argc, argv)
{
    // The connection is closed when the program really ends, not when a quit is asked for:
    // a window may still refuse to close.
    connect(this, &QCoreApplication::aboutToQuit, this, [] { Event_Close(); });
    // Logging off or shutting down ends the program as "Ende" does: unsaved entries are asked for.
    connect(this, &QGuiApplication::commitDataRequest, this, [](QSessionManager& manager) {
        SitzungsManager sitzung(manager);
        sitzungEndet(sitzung);
        manager.release();
    });
}

App* App::instance()
{
    return qobject_cast<App*>(QCoreApplication::instance());
}

bool App::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        Event_UnhandledException(e);
    } catch (...) {
        HandleUnknownException(kHauptprogramm);
    }
    return false;
}

void App::Event_UnhandledException(const std::exception& e)
{
    HandleException(e, kHauptprogramm);
}

bool anyWindowShown()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        if (w->isVisible() && (type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet))
            return true;
    }
    return false;
}

// --- Start-up ----------------------------------------------------------------------------------

App::Start App::startUp()
{
    installMenuBar();
    try {
        if (!Event_Open())
            return Start::Quit;
    } catch (const std::exception& e) {
        Event_UnhandledException(e);
    } catch (...) {
        HandleUnknownException(kHauptprogramm);
    }
    if (!anyWindowShown()) {
        globalsModule.start = false;
        Startfenster::instance().showAndRaise();
    }
    return Start::Run;
}

void App::installMenuBar()
{
    MenuBar1::instance();
    registerMenuHandlers();
    setDruckPageSetupHandler([](const QString& text) { MenuBar1::setText(DruckPageSetup(), text); });
}

bool App::Event_Open()
{
    auto& g = globalsModule;

    // 1. Preferences (with their message before any window shows).
    loadPrefs();

    // 2. The update item shows whether the check runs at start.
    MenuBar1::setText(Updatesuche(), g.updatesuchen ? kUpdateAn : kUpdateAus);

    // 3. to 5. The catalogue database, created with its two empty tables on the first start.
    const CatalogueOpen catalogue = openCatalogue();
    switch (catalogue) {
    case CatalogueOpen::CreateFailed:
        ui().message(kEinrichtenFehler);
        ui().message(kEntpackenHinweis);
        return false;
    case CatalogueOpen::OpenFailed:
    case CatalogueOpen::NotACatalogue:
    case CatalogueOpen::InUse:
        // Which file is wrong and what to do; the database's own text alone would help nobody.
        ui().message(catalogueProblemMessage(catalogue));
        return false;
    case CatalogueOpen::Ok:
        break;
    }

    // 6. No subject list yet.
    makeNoYearGroupCurrent();

    // 7. to 9. The year groups, the installed fonts and the sizes.
    fillYearGroupMenu();
    fillFontMenus();

    // 10. The update check at start, or the start window. Without update code in this build
    // there is no check to run, and the start window shows.
    if (g.updatesuchen && shellTargets().updateCheck) {
        g.start = true;
        SucheUpdate();
    } else {
        g.start = false;
        Startfenster::instance().showAndRaise();
    }
    return true;
}

void App::fillYearGroupMenu()
{
    auto& g = globalsModule;
    QStringList names;
    try {
        names = yearGroupNames();
    } catch (const NilObjectException&) {
        if (!MarulDB().Busy())
            throw;
        // Locked since the file was opened: the menu offers the catalogue window, and says why.
        ui().message(catalogueInUseMessage(QStringLiteral("Die Jahrgänge werden nicht angezeigt.")));
    }
    for (const QString& name : names)
        g.jg.append(name);
    showYearGroupsInMenu();
}

void App::fillFontMenus()
{
    MenuBar1& bar = MenuBar1::instance();
    // The installed fonts join their submenu when it first opens (or when anything asks for its
    // members): asking the platform for every installed font and making an item of each is work
    // the start window need not wait for.
    bar.fillWhenNeeded(QStringLiteral("FontsFont"), [] {
        MenuBar1& menu = MenuBar1::instance();
        const QStringList families = QFontDatabase::families();
        for (qsizetype i = 0; i < families.size(); ++i) {
            QAction* member = i == 0 ? FontsFont(0) : menu.addMember(QStringLiteral("FontsFont"));
            MenuBar1::setText(member, families[i]);
        }
    });
    MenuBar1::setText(FSize(0), QStringLiteral("9"));
    for (const char* size : {"10", "11", "12", "14", "24"})
        MenuBar1::setText(bar.addMember(QStringLiteral("FSize")), QString::fromLatin1(size));
}

void App::Event_Close()
{
    MarulDB().close();
}

void App::loadPrefs()
{
    const auto& g = globalsModule;
    const PrefsRead read = readPrefs();
    if (read.fontSet)
        MenuBar1::setText(SchriftFonts(), g.FontName);
    if (read.sizeSet)
        MenuBar1::setText(Fontgroesse(), QStringLiteral("Größe ") + text::str(g.FontSize));
    if (read.pageSetup) {
        setDruckPageSetupText(paperFormatText(PrinterSetup::fromSetupString(g.gThePrintSettings)));
    } else {
        setDruckPageSetupText(QStringLiteral("Seitenformat"));
        ui().message(kBitteSeitenformat);
    }
}

void App::DisplayDatabaseError()
{
    ::DisplayDatabaseError();
}

void App::SucheUpdate()
{
    const auto& check = shellTargets().updateCheck;
    if (!check)
        return;
    AboutWindow& about = AboutWindow::instance();
    check(about);
}

void App::PageSetup2()
{
    // Printing support runs the very same dialog, with the same texts and margin edits.
    PageSetup();
}

bool App::arbeitDarfGehen()
{
    // The catalogue's typed entries first, then the student: "Abbrechen" to either keeps both.
    return typedWorkMayGo(std::nullopt) && schuelerDarfGehen();
}

bool App::arbeitDarfGehenBeimEnde()
{
    if (!arbeitDarfGehen())
        return false;
    // Answered once for the whole end: the windows that close now ask no more.
    schuelerEingabenFesthalten();
    return true;
}

void App::sitzungEndet(Sitzungsende& sitzung)
{
    // The session may still not end (another program, or the user in the desktop's own dialog,
    // stops it), and the program goes on: what was given up here stays unsaved until the end
    // comes. When it comes, the program closes its windows itself, and they ask nothing then.
    if (sitzung.darfFragen() && !arbeitDarfGehen())
        sitzung.abbrechen();
}

void App::quitProgram()
{
    if (!arbeitDarfGehenBeimEnde())
        return;
    QCoreApplication::quit();
}
