#pragma once
// The program's one menu bar, MenuBar1: five menus (files and year groups, the calculation
// windows, text editing, print settings and window snapshots, help) and three item arrays that
// grow at start-up (year groups, installed fonts, font sizes). On Linux every main window needs
// its own QMenuBar widget; all of them show the very same QMenu and QAction objects, so a text
// or enabled state changed here shows in every window.
//
// Items are reached by name (letter case ignored) and, for array members, by index. The
// application registers one handler per item name; choosing an item calls it with the member's
// index (-1 for items that are no array member). An item without a registered handler is
// disabled, so a command whose window does not exist yet cannot be chosen.

#include "platform/ui/text_commands.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <vector>

class Form;
class QAction;
class QHelpEvent;
class QMenu;
class QMenuBar;
class QWidget;

class MenuBar1 : public QObject {
    Q_OBJECT
public:
    // Answers whether it claimed the choice; only the quit item acts on false (it ends the program).
    using Handler = std::function<bool(int index)>;

    // The one menu bar, built on first use.
    static MenuBar1& instance();

    // A menu bar widget for window showing the shared menus; owned by window.
    QMenuBar* createBarFor(QWidget* window);

    // The item of that name anywhere in the bar (a menu's own item for a menu), or nullptr.
    QAction* item(const QString& name) const;
    // The array member of that name and index, or nullptr.
    QAction* item(const QString& name, int index) const;
    // The menu of that name, or nullptr.
    QMenu* menu(const QString& name) const;

    // Appends a member to the array of that name ("jahrgang", "FontsFont", "FSize") with the
    // array's design text and the next index, and returns it.
    QAction* addMember(const QString& arrayName);
    // Members of an array in index order.
    std::vector<QAction*> members(const QString& arrayName) const;
    // Has fill add the array's members (with addMember) only when they are first needed: when the
    // array's submenu is about to open, or when anything looks the array's members up by name.
    // The user sees the same menu; the start-up does not wait for items nobody has seen yet.
    void fillWhenNeeded(const QString& arrayName, std::function<void()> fill);
    // Takes a member out of its submenu (the catalogue window, when it deletes a year group).
    void removeMember(QAction* member);

    void setHandler(const QString& name, Handler handler);
    bool hasHandler(const QString& name) const;
    // Chooses an item as the user would: runs its handler and, for the unclaimed quit item,
    // ends the program. Items without a handler do nothing.
    void choose(QAction* action);

    // The window whose menu bar the choice now running came from (a window carries the shared
    // menus in a bar of its own); nullptr when the item was chosen by its key or by the program.
    // A command that acts on "this window" takes it, whichever window the system made active:
    // without a window manager none but the first shown ever is.
    QWidget* fensterDerWahl() const { return m_fensterDerWahl; }

    // Brings the enabled states up to date: items with a handler are enabled, the others not;
    // "AHR-Abschluss" and "FHR-Abschluss" only while a subject list is loaded (ok_faecher).
    void updateEnabled();

    // The text an item shows, without access-key marks; and setting a text the program
    // makes (a name, a font), shown literally.
    static QString text(const QAction* action);
    static void setText(QAction* action, const QString& literal);

    // Array index of a member, -1 for other items.
    static int indexOf(const QAction* action);

    // Builds a fresh bar with design texts and no run-time members (tests).
    static void resetForTests();

private:
    // While a text field has the focus, the keys of the items that open a window (Ctrl+A, Ctrl+F,
    // Ctrl+J) go to the field: Ctrl+A selects all there, and no key opens a window that the next
    // typed letters would go to. Elsewhere they choose their items. Sees every shortcut override
    // of the application (a key listener of the key state's filter).
    bool claimsKey(QObject* watched, QEvent* event) const;
    MenuBar1();
    ~MenuBar1() override;
    QMenu* addMenu(const QString& name, const QString& text);
    QMenu* addSubmenu(QMenu* parent, const QString& name, const QString& text);
    QAction* addItem(QMenu* parent, const QString& name, const QString& text, const QString& shortcut = {});
    QAction* addArrayMember(QMenu* parent, const QString& name, const QString& text, int index);
    void addSeparator(QMenu* parent, const QString& name);
    // The edit menu's command on the text widget that has the focus (platform/ui/text_commands.h).
    static void runEditCommand(TextBefehl befehl);
    // Runs the pending fill of the array of that name, if there is one.
    void fillPending(const QString& arrayName) const;
    // The edit items act on the focused text widget: cut, paste and delete not in a read-only one.
    void updateEditItems();

    bool eventFilter(QObject* watched, QEvent* event) override;
    // The tooltip of a title: the whole title while the bar draws it shortened, else none.
    static bool showWholeTitle(QMenuBar& bar, const QHelpEvent& event);
    // The window of the bar the user last clicked or reached by key; taken by the next choice.
    QPointer<QWidget> m_fensterDerBar;
    QPointer<QWidget> m_fensterDerWahl;

    std::vector<QMenu*> m_menus;            // top-level menus in bar order
    std::map<QString, QMenu*> m_arrayMenu;  // lower-case array name -> its submenu
    std::map<QString, QString> m_arrayText; // lower-case array name -> design text
    std::map<QString, Handler> m_handlers;  // lower-case item name -> handler
    // lower-case array name -> the fill that has not run yet
    mutable std::map<QString, std::function<void()>> m_pendingFill;
    static void destroyInstance();
};

// Puts a menu bar with the shared menus above the window's controls (Form::setMenuBar).
void showMenuBarIn(Form& window);

// Global item accessors (nullptr when the bar has no such item).
QAction* FileMenu();
QAction* DateienJhrg();
QAction* jahrgang(int index);
QAction* AufgabenAbschluss();
QAction* FHRBerechn();
QAction* SchriftFonts();
QAction* FontsFont(int index);
QAction* Fontgroesse();
QAction* FSize(int index);
QAction* DruckPageSetup();
QAction* Updatesuche();
