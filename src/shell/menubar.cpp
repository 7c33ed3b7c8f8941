/*
 * Builds one set of menus that the menu bars of the windows share, and routes the choices made in
 * them. Items are found by object name without regard to letter case; members of a menu array
 * share a name and differ by an index kept as a property. A triggered item runs through choose to
 * the handler registered under its name, and an item without a handler is greyed out. The editing
 * items bypass the handlers and act on the widget with the focus. A bar's event filter notes its
 * window, so that a handler can learn where the choice was made. Arrays may be filled late, on the
 * first lookup or when their submenu opens.
 */
#include "shell/menubar.h"

#include "model/globals.h"
#include "platform/ui/form.h"
#include "platform/ui/key_state.h"
#include "platform/ui/program_style.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QToolTip>

namespace {

// Null until instance() is first called and again after destroyInstance(); the next call of
// instance() then builds a new set of menus.
MenuBar1* g_instance = nullptr;
// Outlives the instance, so that menus built again after resetForTests() do not register the
// clean-up a second time.
bool g_postRoutineAdded = false;

// The dynamic property that holds a member's place in its array. Items outside an array lack it,
// and indexOf() gives -1 for them.
const char* const kIndexProperty = "quendoraIndex";

// The maps are keyed by this lower-case form, which makes their lookups agree with the
// case-insensitive comparisons of object names.
QString key(const QString& name)
{
    return name.toLower();
}

// Editing items are left out of two mechanisms: addItem does not connect them to choose, and
// updateEnabled does not touch their state. The names in the list must be lower case, as they are
// compared with key(name).
bool isEditItem(const QString& name)
{
    static const QStringList names{QStringLiteral("editcut"), QStringLiteral("editcopy"), QStringLiteral("editpaste"),
                                   QStringLiteral("editclear"), QStringLiteral("editselectall")};
    return names.contains(key(name));
}

// Searches depth first and gives the first match. A submenu's own title is compared before its
// contents, so a submenu can be found by name too. With anyIndex the index is ignored; otherwise
// it must be equal, and an item outside an array matches only -1.
QAction* findIn(const QMenu* menu, const QString& name, int index, bool anyIndex)
{
    for (QAction* a : menu->actions()) {
        if (a->objectName().compare(name, Qt::CaseInsensitive) == 0 && (anyIndex || MenuBar1::indexOf(a) == index))
            return a;
        if (QMenu* sub = a->menu()) {
            if (QAction* found = findIn(sub, name, index, anyIndex))
                return found;
        }
    }
    return nullptr;
}

} // namespace

MenuBar1& MenuBar1::instance()
{
    if (!g_instance) {
        g_instance = new MenuBar1;
        if (!g_postRoutineAdded) {
            // Widgets must go before the application object does.
            qAddPostRoutine(&MenuBar1::destroyInstance);
            g_postRoutineAdded = true;
        }
    }
    return *g_instance;
}

// May run twice, from resetForTests() and again at the end of the application: deleting a null
// pointer does nothing.
void MenuBar1::destroyInstance()
{
    delete g_instance;
    g_instance = nullptr;
}

void MenuBar1::resetForTests()
{
    destroyInstance();
}

// The order of the addMenu calls is the order of the titles in the bars. Each array gets one
// member with index 0 here, whose text also serves as the initial text of members added later.
MenuBar1::MenuBar1()
{
    // Menu 1: year groups, catalogue, About, quit.
    QMenu* file = addMenu(QStringLiteral("FileMenu"), QStringLiteral("&Dateien"));
    // Its title becomes "Jahrgang " and the year group's name, as long as that is: in a narrow
    // window it is the title that gives way, so that the fixed ones stay whole.
    file->menuAction()->setProperty(kShortenFirstProperty, true);
    QMenu* years = addSubmenu(file, QStringLiteral("DateienJhrg"), QStringLiteral("Jahrgangsdaten laden"));
    addArrayMember(years, QStringLiteral("jahrgang"), QStringLiteral("??"), 0);
    addItem(file, QStringLiteral("FileFaecherdatei"), QStringLiteral("Jahrgang / Fächer des Jahrgangs"),
            QStringLiteral("Ctrl+J"));
    addSeparator(file, QStringLiteral("UntitledSeparator5"));
    addItem(file, QStringLiteral("AppleAboutMarul"), QStringLiteral("Über \"Quendora\""));
    addItem(file, QStringLiteral("FileQuit"), QStringLiteral("&Ende"), QStringLiteral("Ctrl+Q"));

    // Menu 2: the calculation windows.
    QMenu* calc = addMenu(QStringLiteral("EingabenBerechnungenMenu"), QStringLiteral("Eingaben/Berechnungen"));
    addItem(calc, QStringLiteral("AufgabenAbschluss"), QStringLiteral("AHR-Abschluss"), QStringLiteral("Ctrl+A"));
    addSeparator(calc, QStringLiteral("UntitledSeparator"));
    addItem(calc, QStringLiteral("FHRBerechn"), QStringLiteral("FHR-Abschluss"), QStringLiteral("Ctrl+F"));

    // Menu 3: text editing, performed by the text field that has the focus.
    QMenu* edit = addMenu(QStringLiteral("EditMenu"), QStringLiteral("Textbearbeitung"));
    // The editing items are connected here one by one, because addItem leaves them without a
    // connection to choose.
    connect(addItem(edit, QStringLiteral("EditCut"), QStringLiteral("Ausschneiden"), QStringLiteral("Ctrl+X")),
            &QAction::triggered, this, [] { runEditCommand(TextBefehl::Ausschneiden); });
    connect(addItem(edit, QStringLiteral("EditCopy"), QStringLiteral("Kopieren"), QStringLiteral("Ctrl+C")),
            &QAction::triggered, this, [] { runEditCommand(TextBefehl::Kopieren); });
    connect(addItem(edit, QStringLiteral("EditPaste"), QStringLiteral("Einfügen"), QStringLiteral("Ctrl+V")),
            &QAction::triggered, this, [] { runEditCommand(TextBefehl::Einfuegen); });
    connect(addItem(edit, QStringLiteral("EditClear"), QStringLiteral("Löschen")), &QAction::triggered, this,
            [] { runEditCommand(TextBefehl::Loeschen); });
    addSeparator(edit, QStringLiteral("UntitledSeparator7"));
    connect(addItem(edit, QStringLiteral("EditSelectAll"), QStringLiteral("Alles auswählen")), &QAction::triggered,
            this, [] { runEditCommand(TextBefehl::AllesAuswaehlen); });
    // What can be cut, copied or pasted depends on the focused widget at that moment, so the state
    // is worked out each time the menu opens.
    connect(edit, &QMenu::aboutToShow, this, [this] { updateEditItems(); });

    // Menu 4: print font and size, paper format, window snapshots, update check at start.
    QMenu* settings = addMenu(QStringLiteral("Schrift"), QStringLiteral("Einstellungen ..."));
    QMenu* fonts = addSubmenu(settings, QStringLiteral("SchriftFonts"), QStringLiteral("Fonts"));
    addArrayMember(fonts, QStringLiteral("FontsFont"), QStringLiteral("Font"), 0);
    QMenu* sizes = addSubmenu(settings, QStringLiteral("Fontgroesse"), QStringLiteral("Fontgröße"));
    addArrayMember(sizes, QStringLiteral("FSize"), QStringLiteral("9"), 0);
    addItem(settings, QStringLiteral("DruckPageSetup"), QStringLiteral("Papierformat"));
    addItem(settings, QStringLiteral("Druckeinst"), QStringLiteral("Druckereinstellungen"));
    addSeparator(settings, QStringLiteral("UntitledSeparator1"));
    addItem(settings, QStringLiteral("BildschSpeichern"), QStringLiteral("Fenster speichern"));
    addItem(settings, QStringLiteral("BildschDruck"), QStringLiteral("Fenster drucken"));
    addSeparator(settings, QStringLiteral("UntitledSeparator6"));
    addItem(settings, QStringLiteral("Updatesuche"), QString());

    // Menu 5: help.
    QMenu* help = addMenu(QStringLiteral("HilfeMenu"), QStringLiteral("Hilfe"));
    addItem(help, QStringLiteral("HilfeAnleitung"), QStringLiteral("Bedienungsanleitung"));
    addItem(help, QStringLiteral("FileCheckForUpdates"), QStringLiteral("Nach Update suchen"));

    // Covers the top menus only; addSubmenu makes the same connection for each submenu.
    for (QMenu* m : m_menus)
        connect(m, &QMenu::aboutToShow, this, [this] { updateEnabled(); });
    // No handler is registered yet, so this greys out everything but the editing items and the
    // submenu titles. Each setHandler call then enables its own items.
    updateEnabled();
    // The keys that open a window leave a text field's keys alone.
    addKeyListener(this, [this](QObject* watched, QEvent* event) { return claimsKey(watched, event); });
}

// Qt sends ShortcutOverride to the focused widget before it looks for a matching shortcut.
// Accepting the event makes Qt deliver the key as an ordinary key press instead. With the cursor
// in a line edit, Ctrl+A therefore does not open the window of AufgabenAbschluss; with the focus
// on a button, it still does.
bool MenuBar1::claimsKey(QObject* watched, QEvent* event) const
{
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    // For an object that is no widget the cast gives null, the three casts below give null as
    // well, and the key is not claimed.
    auto* widget = qobject_cast<QWidget*>(watched);
    const bool textfeld =
        qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget) || qobject_cast<QTextEdit*>(widget);
    if (!textfeld)
        return false;
    const QKeySequence gedrueckt(static_cast<QKeyEvent*>(event)->keyCombination());
    for (const char* name : {"AufgabenAbschluss", "FHRBerechn", "FileFaecherdatei"}) {
        const QAction* a = item(QString::fromLatin1(name));
        // Compared with the action's present shortcut rather than a fixed key, so a changed
        // shortcut is respected here without further work.
        if (a && !a->shortcut().isEmpty() && gedrueckt == a->shortcut()) {
            // The field takes the key: Ctrl+A selects all, the others do nothing there.
            event->accept();
            return true;
        }
    }
    return false;
}

MenuBar1::~MenuBar1()
{
    // Comes first, so that no key event reaches claimsKey while the menus it searches are being
    // deleted.
    removeKeyListener(this);
    // Only the top menus are deleted by hand; submenus and items are children of their menu and go
    // with it.
    for (QMenu* m : m_menus)
        delete m;
}

// The menu has no parent, and a QMenuBar does not take ownership of a menu added to it, so it
// belongs to m_menus until the destructor. The name is set twice because item() compares the
// menu's own name, while callers receive the title's action.
QMenu* MenuBar1::addMenu(const QString& name, const QString& text)
{
    auto* m = new QMenu(text);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    m_menus.push_back(m);
    return m;
}

// The parent menu owns the submenu. findIn compares the names of actions, so without the name on
// menuAction() the submenu could not be found.
QMenu* MenuBar1::addSubmenu(QMenu* parent, const QString& name, const QString& text)
{
    QMenu* m = parent->addMenu(text);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    connect(m, &QMenu::aboutToShow, this, [this] { updateEnabled(); });
    return m;
}

// The text may contain "&" as a mnemonic mark, as in "&Dateien"; literal text has to go through
// setText. An empty shortcut leaves the item without a key.
QAction* MenuBar1::addItem(QMenu* parent, const QString& name, const QString& text, const QString& shortcut)
{
    QAction* a = parent->addAction(text);
    a->setObjectName(name);
    if (!shortcut.isEmpty())
        a->setShortcut(QKeySequence(shortcut));
    if (!isEditItem(name))
        connect(a, &QAction::triggered, this, [this, a] { choose(a); });
    return a;
}

// Remembers the menu and the initial text under the array's name; addMember needs both, even after
// all members have been removed.
QAction* MenuBar1::addArrayMember(QMenu* parent, const QString& name, const QString& text, int index)
{
    m_arrayMenu[key(name)] = parent;
    m_arrayText[key(name)] = text;
    QAction* a = addItem(parent, name, text);
    a->setProperty(kIndexProperty, index);
    return a;
}

void MenuBar1::addSeparator(QMenu* parent, const QString& name)
{
    parent->addSeparator()->setObjectName(name);
}

// The bar is a child of the window and dies with it, while the shared menus live on in this
// object.
QMenuBar* MenuBar1::createBarFor(QWidget* window)
{
    auto* bar = new QMenuBar(window);
    for (QMenu* m : m_menus)
        bar->addMenu(m);
    // Every bar shows the same menus: which window a choice came from, only its bar knows.
    bar->installEventFilter(this);
    // A shortened title is read whole in its tooltip (showWholeTitle), also where the mouse rests
    // on a window that is not the active one: the start window's title beside the catalogue
    // window in which the year group was just made current. Qt asks a widget for its tooltip only
    // in the active window, unless the window says to always show them.
    window->setAttribute(Qt::WA_AlwaysShowToolTips);
    return bar;
}

// The window is noted before the bar handles the event, and the event is then passed on. By the
// time an item is triggered, m_fensterDerBar is already set.
bool MenuBar1::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::Shortcut:
        if (auto* bar = qobject_cast<QMenuBar*>(watched))
            m_fensterDerBar = bar->window();
        break;
    case QEvent::ToolTip:
        if (auto* bar = qobject_cast<QMenuBar*>(watched))
            return showWholeTitle(*bar, static_cast<QHelpEvent&>(*event));
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool MenuBar1::showWholeTitle(QMenuBar& bar, const QHelpEvent& event)
{
    // A title the bar had to shorten (a long year group's name in a narrow window) is read whole
    // in its tooltip.
    QAction* title = bar.actionAt(event.pos());
    // The event ends here for a title shown whole too, and a tooltip left over from a neighbouring
    // title disappears.
    if (!title || !menuTitleCut(bar, title)) {
        QToolTip::hideText();
        return true;
    }
    // The rectangle makes Qt hide the tooltip as soon as the mouse leaves this title. The text is
    // shown without its mnemonic mark.
    QToolTip::showText(event.globalPos(), text(title), &bar, bar.actionGeometry(title));
    return true;
}

// Gives the title's action for a menu and the first member for an array, or null for an unknown
// name. A pending fill for this name runs first, so even a const lookup can add items.
QAction* MenuBar1::item(const QString& name) const
{
    fillPending(name);
    for (QMenu* m : m_menus) {
        if (m->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return m->menuAction();
        if (QAction* a = findIn(m, name, 0, true))
            return a;
    }
    return nullptr;
}

QAction* MenuBar1::item(const QString& name, int index) const
{
    fillPending(name);
    for (QMenu* m : m_menus) {
        if (QAction* a = findIn(m, name, index, false))
            return a;
    }
    return nullptr;
}

QMenu* MenuBar1::menu(const QString& name) const
{
    QAction* a = item(name);
    return a ? a->menu() : nullptr;
}

// The new index is one above the highest in use: members 0, 1 and 3 are followed by 4, and an
// emptied array starts again at 0. Gaps are not filled, so existing members keep their index. An
// unknown array gives null.
QAction* MenuBar1::addMember(const QString& arrayName)
{
    const auto it = m_arrayMenu.find(key(arrayName));
    if (it == m_arrayMenu.end())
        return nullptr;
    int next = 0;
    for (QAction* a : members(arrayName))
        next = std::max(next, indexOf(a) + 1);
    // Takes over the spelling of the existing members' name; the caller's spelling is used only
    // when the array is empty.
    QAction* a =
        addItem(it->second, item(arrayName) ? item(arrayName)->objectName() : arrayName, m_arrayText[key(arrayName)]);
    a->setProperty(kIndexProperty, next);
    // A new member changes no other item's state: only its own needs setting, as updateEnabled
    // would set it (array members depend on their handler alone).
    a->setEnabled(hasHandler(a->objectName()));
    return a;
}

// A later call replaces a fill that has not run yet. The map entry stays after the fill has run,
// so a new registration for the same array does not connect to the submenu again. An unknown array
// is ignored.
void MenuBar1::fillWhenNeeded(const QString& arrayName, std::function<void()> fill)
{
    const auto it = m_arrayMenu.find(key(arrayName));
    if (it == m_arrayMenu.end())
        return;
    const bool first = m_pendingFill.count(key(arrayName)) == 0;
    m_pendingFill[key(arrayName)] = std::move(fill);
    if (first)
        connect(it->second, &QMenu::aboutToShow, this, [this, arrayName] { fillPending(arrayName); });
}

void MenuBar1::fillPending(const QString& arrayName) const
{
    const auto it = m_pendingFill.find(key(arrayName));
    if (it == m_pendingFill.end() || !it->second)
        return;
    // Taken out first: the fill looks its own array up while it adds the members.
    const std::function<void()> fill = std::move(it->second);
    // A moved-from std::function has no defined content; the explicit null marks the fill as done.
    // Lookups made by the fill itself then return above instead of starting it again.
    it->second = nullptr;
    fill();
}

// Gives the members in menu order, which need not be the order of their indices. Other items in
// the same menu are skipped by name.
std::vector<QAction*> MenuBar1::members(const QString& arrayName) const
{
    fillPending(arrayName);
    std::vector<QAction*> out;
    const auto it = m_arrayMenu.find(key(arrayName));
    if (it == m_arrayMenu.end())
        return out;
    for (QAction* a : it->second->actions()) {
        if (a->objectName().compare(arrayName, Qt::CaseInsensitive) == 0)
            out.push_back(a);
    }
    return out;
}

// Searches only menus that hold an array; an action found in none of them is left alone. The
// remaining members keep their indices.
void MenuBar1::removeMember(QAction* member)
{
    if (!member)
        return;
    for (auto& [name, menu] : m_arrayMenu) {
        if (menu->actions().contains(member)) {
            menu->removeAction(member);
            // The deletion waits for the event loop, so a handler can remove the very member that
            // was chosen: choose still reads the action's name after the handler returns.
            member->deleteLater();
            return;
        }
    }
}

// One handler serves all members of an array and tells them apart by the index it receives. A
// second call for the same name replaces the first.
void MenuBar1::setHandler(const QString& name, Handler handler)
{
    m_handlers[key(name)] = std::move(handler);
    updateEnabled();
}

bool MenuBar1::hasHandler(const QString& name) const
{
    return m_handlers.count(key(name)) > 0;
}

void MenuBar1::choose(QAction* action)
{
    if (!action)
        return;
    const auto it = m_handlers.find(key(action->objectName()));
    if (it == m_handlers.end())
        return;
    // A copy: the handler may replace its own registration.
    const Handler handler = it->second;
    // Taken by this choice alone: a later one by key has no bar.
    m_fensterDerWahl = m_fensterDerBar;
    m_fensterDerBar = nullptr;
    // An item outside an array passes -1. The result says whether the handler has dealt with the
    // choice, which matters below for FileQuit alone.
    const bool claimed = handler(indexOf(action));
    m_fensterDerWahl = nullptr;
    // Quitting is the default action, and a handler that returns true prevents it. Without a
    // registered handler this point is not reached.
    if (!claimed && key(action->objectName()) == QStringLiteral("filequit"))
        QCoreApplication::quit();
    // The handler may have changed what the states depend on, such as ok_faecher.
    updateEnabled();
}

void MenuBar1::updateEnabled()
{
    // A std::function, because the lambda has to call itself for submenus.
    const std::function<void(QMenu*)> walk = [&](QMenu* menu) {
        for (QAction* a : menu->actions()) {
            if (a->isSeparator())
                continue;
            // A submenu's title keeps its own state; only its contents are set.
            if (QMenu* sub = a->menu()) {
                walk(sub);
                continue;
            }
            const QString name = key(a->objectName());
            if (isEditItem(name))
                continue;
            bool on = hasHandler(name);
            // The two calculation items need ok_faecher as well as a handler. The names compared
            // here are lower case, as key() returns them.
            if (name == QStringLiteral("aufgabenabschluss") || name == QStringLiteral("fhrberechn"))
                on = on && globalsModule.ok_faecher;
            a->setEnabled(on);
        }
    };
    for (QMenu* m : m_menus)
        walk(m);
}

// The shortcuts reach the command whether or not the menu was opened: a read-only field is
// asked here, not only by the items' enabled state.
void MenuBar1::runEditCommand(TextBefehl befehl)
{
    textBefehl(QApplication::focusWidget(), befehl);
}

void MenuBar1::updateEditItems()
{
    const QWidget* w = QApplication::focusWidget();
    const std::pair<const char*, TextBefehl> items[] = {{"EditCut", TextBefehl::Ausschneiden},
                                                        {"EditCopy", TextBefehl::Kopieren},
                                                        {"EditPaste", TextBefehl::Einfuegen},
                                                        {"EditClear", TextBefehl::Loeschen},
                                                        {"EditSelectAll", TextBefehl::AllesAuswaehlen}};
    for (const auto& [name, befehl] : items) {
        if (QAction* a = item(QString::fromLatin1(name)))
            a->setEnabled(textBefehlMoeglich(w, befehl));
    }
}

// Gives the text as the user reads it: "&&" becomes "&" and a single "&" is dropped, so "A && &B"
// becomes "A & B".
QString MenuBar1::text(const QAction* action)
{
    if (!action)
        return {};
    const QString raw = action->text();
    QString out;
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] == QLatin1Char('&')) {
            if (i + 1 < raw.size() && raw[i + 1] == QLatin1Char('&')) {
                out += QLatin1Char('&');
                // Steps over the second "&" of a pair, which would otherwise be taken as the start
                // of another mark.
                ++i;
            }
            continue;
        }
        out += raw[i];
    }
    return out;
}

// The counterpart of text(): "A & B" is stored as "A && B", and text() returns "A & B" again.
// Without the doubling, Qt would take the "&" for a mnemonic mark.
void MenuBar1::setText(QAction* action, const QString& literal)
{
    if (!action)
        return;
    QString escaped = literal;
    escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
    action->setText(escaped);
}

int MenuBar1::indexOf(const QAction* action)
{
    if (!action)
        return -1;
    const QVariant v = action->property(kIndexProperty);
    return v.isValid() ? v.toInt() : -1;
}

// Does nothing for a window that already has a bar, so repeated calls do not add a second one.
void showMenuBarIn(Form& window)
{
    if (!window.menuBar())
        window.setMenuBar(MenuBar1::instance().createBarFor(&window));
}

// This and the functions below look the item up by name at each call and keep no pointer, so they
// stay valid after the menus have been rebuilt.
QAction* FileMenu()
{
    return MenuBar1::instance().item(QStringLiteral("FileMenu"));
}
QAction* DateienJhrg()
{
    return MenuBar1::instance().item(QStringLiteral("DateienJhrg"));
}
QAction* jahrgang(int index)
{
    // Runs a pending fill of the year groups first, and gives null when no member has this index.
    return MenuBar1::instance().item(QStringLiteral("jahrgang"), index);
}
QAction* AufgabenAbschluss()
{
    return MenuBar1::instance().item(QStringLiteral("AufgabenAbschluss"));
}
QAction* FHRBerechn()
{
    return MenuBar1::instance().item(QStringLiteral("FHRBerechn"));
}
QAction* SchriftFonts()
{
    // The action is the submenu's title; its menu() holds the members that FontsFont finds.
    return MenuBar1::instance().item(QStringLiteral("SchriftFonts"));
}
QAction* FontsFont(int index)
{
    return MenuBar1::instance().item(QStringLiteral("FontsFont"), index);
}
QAction* Fontgroesse()
{
    return MenuBar1::instance().item(QStringLiteral("Fontgroesse"));
}
QAction* FSize(int index)
{
    return MenuBar1::instance().item(QStringLiteral("FSize"), index);
}
QAction* DruckPageSetup()
{
    return MenuBar1::instance().item(QStringLiteral("DruckPageSetup"));
}
QAction* Updatesuche()
{
    return MenuBar1::instance().item(QStringLiteral("Updatesuche"));
}
