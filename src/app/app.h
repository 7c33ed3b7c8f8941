#pragma once
// The application object. It carries out the start-up (preferences, the catalogue database, the
// run-time parts of the menu bar, the start window), handles every menu command, closes the
// database when the program really ends, and is the last line for failures: whatever no handler
// caught is reported by class name and place, and the program goes on.
//
// main() builds it, wires the other areas' windows (targets.h) and calls startUp(); tests do the
// same on a temporary program folder and read back what the start-up left.

#include <QApplication>

#include <exception>

class QSessionManager;

// What the system's session lets the program do while it ends (logging off, shutting down): the
// program's adapter passes it on to the session manager; tests put their own in.
class Sitzungsende {
public:
    virtual ~Sitzungsende() = default;
    // Whether the program may ask the user now.
    virtual bool darfFragen() = 0;
    // Asks the session to stop ending: the program goes on.
    virtual void abbrechen() = 0;
};

class App : public QApplication {
    Q_OBJECT
public:
    App(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // The application object.
    static App* instance();

    // The application's handler for failures no other handler caught.
    static void Event_UnhandledException(const std::exception& e);

    // --- Start-up and end ---------------------------------------------------------------------

    enum class Start {
        Run,  // the event loop may start
        Quit, // the catalogue database could not be created or opened: the program ends (code 0)
    };
    // The whole start-up: the menu bar with its handlers, then Event_Open. A failure that ends
    // Event_Open early is reported; whenever the start-up would leave no window on the screen,
    // the start window is shown, since a program without a window cannot be reached here.
    Start startUp();

    // Builds the menu bar, registers the menu handlers of the commands whose targets exist and
    // lets printing support set the paper-format item's text.
    void installMenuBar();
    // The Open event: preferences, update item, database, year-group, font and size menus,
    // then the update check or the start window. False when the program must end.
    bool Event_Open();
    // Closes the database; runs when the program really ends (never when a quit is refused).
    static void Event_Close();
    // Reads the preferences file and shows what it set in the menus; without a stored page
    // setup it says "Bitte Seitenformat und Zeichensatz wählen.".
    static void loadPrefs();
    // "Datenbankfehler: " with the connection's error code, two line ends and its message.
    static void DisplayDatabaseError();
    // The update check at start, with the About window as the parent of its messages.
    static void SucheUpdate();
    // The page setup dialog; keeps the result in the print settings and the paper-format item.
    static void PageSetup2();
    // Ends the program as the quit item and the start window's "Ende" do, once the unsaved work
    // is saved or given up (arbeitDarfGehenBeimEnde).
    static void quitProgram();
    // Whether the unsaved work may go: the catalogue window's typed, unsaved year-group entries
    // (typedWorkMayGo) and the student's unsaved entries (model/schueler_fenster.h), each asked
    // for once; false as soon as the user keeps either.
    static bool arbeitDarfGehen();
    // Before the end: arbeitDarfGehen; true when the program may end, and the windows then ask
    // nothing more as they close.
    static bool arbeitDarfGehenBeimEnde();
    // The system's session ends the program: asked as "Ende" asks (arbeitDarfGehen), "Abbrechen" (or a save that
    // wrote nothing) asks the session to stop. Where it lets the program ask nothing, nothing is
    // asked and nothing stopped. Entries given up here still count as unsaved: the session may
    // not end after all, and only the program's end lets them go.
    static void sitzungEndet(Sitzungsende& sitzung);

    // --- Menu commands (menu_commands.cpp); each answers whether it claimed the choice ------

    static bool _FileFaecherdatei_Action();
    static bool _AppleAboutMarul_Action();
    static bool _DruckPageSetup_Action();
    static bool _FontsFont_Action(int index);
    static bool _FSize_Action(int index);
    static bool _AufgabenAbschluss_Action();
    static bool _HilfeAnleitung_Action();
    static bool _FileQuit_Action();
    static bool _Druckeinst_Action();
    static bool _jahrgang_Action(int index);
    static bool _FHRBerechn_Action();
    static bool _FileCheckForUpdates_Action();
    static bool _BildschDruck_Action();
    static bool _BildschSpeichern_Action();
    static bool _UpdateSuche_Action();

private:
    static void registerMenuHandlers();
    static void fillYearGroupMenu();
    static void fillFontMenus();
};

// Whether the program shows a window the user can reach (a menu or a tooltip does not count).
bool anyWindowShown();
