/*
 * Checks the menu bar that all windows share: its items and shortcuts, the lookup by name and
 * index, the enabling of items, the edit commands and the arrays filled on demand. Items live in
 * the single MenuBar1 instance, and createBarFor puts the same actions into each window's bar. A
 * handler is bound to a name and gets the index of the chosen member; whether an item is enabled
 * depends on its handler and, for some, on shared state or the focused field. Tests emit
 * aboutToShow to stand for the user opening a menu, since enabling and filling happen at that
 * moment.
 */
#include "shell_fixture.h"

#include "platform/ui/controls.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWidget>

using Menus = ShellTest;

namespace {
// Gives each item as text, bar and shortcut, such as "&Ende|Ctrl+Q". An item without a shortcut
// ends in the bar, so one with an empty text too is "|" and can't be mistaken for a separator,
// "-". The shortcut is in Qt's portable form, which doesn't change with the system's language.
QStringList itemTexts(QMenu* menu)
{
    QStringList out;
    for (QAction* a : menu->actions())
        out.append(a->isSeparator() ? QStringLiteral("-") : a->text() + QLatin1Char('|') + a->shortcut().toString());
    return out;
}
} // namespace

TEST_F(Menus, TheFiveMenusStandWithTheirItemsAndShortcuts)
{
    QWidget window;
    QMenuBar* bar = MenuBar1::instance().createBarFor(&window);
    QStringList titles;
    for (QAction* a : bar->actions())
        titles.append(a->text());
    EXPECT_EQ(titles, (QStringList{QStringLiteral("&Dateien"), QStringLiteral("Eingaben/Berechnungen"),
                                   QStringLiteral("Textbearbeitung"), QStringLiteral("Einstellungen ..."),
                                   QStringLiteral("Hilfe")}));
    MenuBar1& m = MenuBar1::instance();
    EXPECT_EQ(
        itemTexts(m.menu(QStringLiteral("FileMenu"))),
        (QStringList{QStringLiteral("Jahrgangsdaten laden|"), QStringLiteral("Jahrgang / Fächer des Jahrgangs|Ctrl+J"),
                     QStringLiteral("-"), QStringLiteral("Über \"Quendora\"|"), QStringLiteral("&Ende|Ctrl+Q")}));
    EXPECT_EQ(itemTexts(m.menu(QStringLiteral("EingabenBerechnungenMenu"))),
              (QStringList{QStringLiteral("AHR-Abschluss|Ctrl+A"), QStringLiteral("-"),
                           QStringLiteral("FHR-Abschluss|Ctrl+F")}));
    EXPECT_EQ(itemTexts(m.menu(QStringLiteral("EditMenu"))),
              (QStringList{QStringLiteral("Ausschneiden|Ctrl+X"), QStringLiteral("Kopieren|Ctrl+C"),
                           QStringLiteral("Einfügen|Ctrl+V"), QStringLiteral("Löschen|"), QStringLiteral("-"),
                           QStringLiteral("Alles auswählen|")}));
    EXPECT_EQ(
        itemTexts(m.menu(QStringLiteral("Schrift"))),
        (QStringList{QStringLiteral("Fonts|"), QStringLiteral("Fontgröße|"), QStringLiteral("Papierformat|"),
                     QStringLiteral("Druckereinstellungen|"), QStringLiteral("-"), QStringLiteral("Fenster speichern|"),
                     QStringLiteral("Fenster drucken|"), QStringLiteral("-"), QStringLiteral("|")}));
    EXPECT_EQ(itemTexts(m.menu(QStringLiteral("HilfeMenu"))),
              (QStringList{QStringLiteral("Bedienungsanleitung|"), QStringLiteral("Nach Update suchen|")}));
    // Member 0 of each array stands from the start with a placeholder text.
    EXPECT_EQ(MenuBar1::text(jahrgang(0)), QStringLiteral("??"));
    EXPECT_EQ(MenuBar1::text(FontsFont(0)), QStringLiteral("Font"));
    EXPECT_EQ(MenuBar1::text(FSize(0)), QStringLiteral("9"));
}

TEST_F(Menus, ItemsAreFoundByNameInAnyCaseAndMembersByIndex)
{
    MenuBar1& m = MenuBar1::instance();
    EXPECT_EQ(m.item(QStringLiteral("druckpagesetup")), DruckPageSetup());
    EXPECT_EQ(m.item(QStringLiteral("UPDATESUCHE")), Updatesuche());
    EXPECT_EQ(m.item(QStringLiteral("Gibtsnicht")), nullptr);
    EXPECT_EQ(jahrgang(1), nullptr);
    // The name is matched in any case here too: both new members join the array of member 0 and
    // take the next free indexes, 1 and 2, with the placeholder text of member 0.
    QAction* second = m.addMember(QStringLiteral("jahrgang"));
    QAction* third = m.addMember(QStringLiteral("JAHRGANG"));
    EXPECT_EQ(jahrgang(1), second);
    EXPECT_EQ(jahrgang(2), third);
    EXPECT_EQ(MenuBar1::text(third), QStringLiteral("??"));
    EXPECT_EQ(MenuBar1::indexOf(third), 2);
    EXPECT_EQ(m.members(QStringLiteral("jahrgang")).size(), 3U);
    // New members also appear in the submenu that holds the array.
    EXPECT_EQ(DateienJhrg()->menu()->actions().size(), 3);

    // No member has this index, so the check below can't pass without the handler having run.
    int chosen = -99;
    m.setHandler(QStringLiteral("jahrgang"), [&](int i) {
        chosen = i;
        return true;
    });
    third->trigger();
    EXPECT_EQ(chosen, 2);

    // Removing a member leaves a gap: index 1 then finds nothing and the third member keeps index
    // 2, so indexes handed out earlier stay valid.
    m.removeMember(second);
    EXPECT_EQ(jahrgang(1), nullptr);
    EXPECT_EQ(jahrgang(2), third);
}

TEST_F(Menus, OnlyItemsWithAHandlerAreEnabledAndTheCalculationsNeedASubjectList)
{
    MenuBar1& m = MenuBar1::instance();
    EXPECT_FALSE(m.item(QStringLiteral("FileFaecherdatei"))->isEnabled());
    // Enabled although this test sets no handler for it: it carries a submenu.
    EXPECT_TRUE(DateienJhrg()->isEnabled());
    int opened = 0;
    m.setHandler(QStringLiteral("AufgabenAbschluss"), [&](int) {
        ++opened;
        return false;
    });
    // A handler alone is not enough here; ok_faecher must be set as well.
    EXPECT_FALSE(AufgabenAbschluss()->isEnabled());
    globalsModule.ok_faecher = true;
    // Carries the changed flag into the actions; it has to follow each change of ok_faecher, in
    // both directions.
    m.updateEnabled();
    EXPECT_TRUE(AufgabenAbschluss()->isEnabled());
    EXPECT_FALSE(FHRBerechn()->isEnabled()); // no handler yet
    AufgabenAbschluss()->trigger();
    EXPECT_EQ(opened, 1);
    globalsModule.ok_faecher = false;
    m.updateEnabled();
    AufgabenAbschluss()->trigger(); // a disabled action does not fire
    EXPECT_EQ(opened, 1);
}

// Cut, paste and delete change nothing in a read-only field, chosen from the edit menu or by their
// keys, and the menu offers them there no more; copy and select all act there, and in a field that
// takes entries every item acts.
TEST_F(Menus, TheEditItemsChangeNothingInAReadOnlyField)
{
    QWidget fenster;
    MenuBar1::instance().createBarFor(&fenster);
    // The fields are declared after their parent and so destroyed before it. Each then leaves the
    // parent's list of children; in the other order the window would delete objects that live on
    // the stack.
    TextField nurLesen(&fenster);
    nurLesen.setReadOnly(true);
    nurLesen.setText(QStringLiteral("445"));
    TextArea bereich(&fenster);
    bereich.setReadOnly(true);
    bereich.setText(QStringLiteral("Deu, Mat"));
    TextField frei(&fenster);
    fenster.show();
    // Focus is only reported for the active window, and the edit items act on the focused field.
    QApplication::setActiveWindow(&fenster);
    MenuBar1& m = MenuBar1::instance();
    QMenu* menu = m.menu(QStringLiteral("EditMenu"));
    // The menu opened, and its items as it offers them.
    const auto angeboten = [&] {
        // Opening the menu matches its items to the field that has the focus now; without it they
        // would show the state of an earlier field.
        emit menu->aboutToShow();
        QStringList an;
        for (const char* name : {"EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"})
            if (m.item(QString::fromLatin1(name))->isEnabled())
                an << QString::fromLatin1(name);
        return an;
    };
    // Chooses an item as a user would: the menu opens first, then the item is triggered.
    // Triggering a disabled action does nothing, so a forbidden item may be chosen here without
    // harm.
    const auto waehle = [&](const char* name) {
        emit menu->aboutToShow();
        m.item(QString::fromLatin1(name))->trigger();
    };
    QClipboard* ablage = QGuiApplication::clipboard();

    for (QWidget* feld : {static_cast<QWidget*>(&nurLesen), static_cast<QWidget*>(&bereich)}) {
        SCOPED_TRACE(feld == &nurLesen ? "TextField" : "TextArea");
        const auto text = [&] { return feld == &nurLesen ? nurLesen.text() : bereich.text(); };
        const QString vorher = text();
        feld->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), feld);
        EXPECT_EQ(angeboten(), (QStringList{QStringLiteral("EditCopy"), QStringLiteral("EditSelectAll")}));
        for (const char* name : {"EditPaste", "EditCut", "EditClear"}) {
            // With everything selected, a cut or delete that got through would empty the field and
            // a paste would replace its text. The clipboard text "300" differs from both "445" and
            // "Deu, Mat", so each of these would show in the comparison below.
            waehle("EditSelectAll");
            ablage->setText(QStringLiteral("300"));
            waehle(name);
            EXPECT_EQ(text(), vorher) << name;
        }
        for (const Qt::Key taste : {Qt::Key_V, Qt::Key_X}) {
            waehle("EditSelectAll");
            ablage->setText(QStringLiteral("300"));
            // The key goes to the field itself and does not pass through a triggered menu item, so
            // the field has to refuse the change on this path too.
            QTest::keyClick(feld, taste, Qt::ControlModifier);
            EXPECT_EQ(text(), vorher) << taste;
        }
        waehle("EditSelectAll");
        waehle("EditCopy");
        // The clipboard last held "300", so finding the field's text there proves that the copy
        // took place.
        EXPECT_EQ(ablage->text(), vorher);
    }

    frei.setFocus();
    EXPECT_EQ(angeboten().size(), 5);
    ablage->setText(QStringLiteral("300"));
    waehle("EditPaste");
    EXPECT_EQ(frei.text(), QStringLiteral("300"));
    waehle("EditSelectAll");
    // The paste above left "300" on the clipboard. Without clearing it, the last check would pass
    // even if the cut put nothing there.
    ablage->clear();
    waehle("EditCut");
    EXPECT_EQ(frei.text(), QString());
    EXPECT_EQ(ablage->text(), QStringLiteral("300"));
}

TEST_F(Menus, EveryWindowShowsTheSameMenusAndTitles)
{
    QWidget a, b;
    QMenuBar* barA = MenuBar1::instance().createBarFor(&a);
    QMenuBar* barB = MenuBar1::instance().createBarFor(&b);
    MenuBar1::setText(FileMenu(), QStringLiteral("Jahrgang 2026"));
    // Both bars hold the very same action object, not copies with equal text, so one setText
    // retitles the menu in every window.
    EXPECT_EQ(barA->actions().first(), barB->actions().first());
    EXPECT_EQ(barB->actions().first()->text(), QStringLiteral("Jahrgang 2026"));
}

TEST_F(Menus, AnArrayFilledWhenNeededFillsOnceWhenItsSubmenuOpensOrItsMembersAreLookedUp)
{
    MenuBar1& m = MenuBar1::instance();
    // Set before the array is filled: members added later are enabled by it as well, which the
    // texts without "(off)" below show.
    m.setHandler(QStringLiteral("FontsFont"), [](int) { return true; });
    int runs = 0;
    // Renames the placeholder, member 0, and adds a second member. Both steps look up the array
    // that is being filled, so a lookup during the fill must not start it again, or it would call
    // itself without end; the count of runs shows that it doesn't.
    const auto fill = [&runs] {
        ++runs;
        // The fill reaches its own array through the usual lookups.
        MenuBar1::setText(FontsFont(0), QStringLiteral("Alpha"));
        MenuBar1::setText(MenuBar1::instance().addMember(QStringLiteral("FontsFont")), QStringLiteral("Beta"));
    };
    const auto texts = [&m] {
        QStringList out;
        for (QAction* a : m.members(QStringLiteral("FontsFont")))
            out << MenuBar1::text(a) + (a->isEnabled() ? QString() : QStringLiteral(" (off)"));
        return out;
    };

    // Opening the submenu fills it, once.
    m.fillWhenNeeded(QStringLiteral("FontsFont"), fill);
    // Fetching the submenu and counting its actions is no lookup of a member, so the array still
    // holds just its placeholder until the menu opens.
    QMenu* fonts = m.menu(QStringLiteral("SchriftFonts"));
    ASSERT_NE(fonts, nullptr);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(fonts->actions().size(), 1);
    emit fonts->aboutToShow();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(fonts->actions().size(), 2);
    emit fonts->aboutToShow();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta")}));

    // Looking a member up fills the array first; other items do not.
    MenuBar1::resetForTests();
    runs = 0;
    // The reset makes a new menu bar, so the instance is fetched again and needs its own handler
    // and fill.
    MenuBar1& fresh = MenuBar1::instance();
    fresh.setHandler(QStringLiteral("FontsFont"), [](int) { return true; });
    fresh.fillWhenNeeded(QStringLiteral("FontsFont"), fill);
    ASSERT_NE(SchriftFonts(), nullptr);
    ASSERT_NE(FSize(0), nullptr);
    EXPECT_EQ(runs, 0);
    // Index 1 exists only after the fill, so the lookup has to run the fill before it searches;
    // otherwise this would be null.
    ASSERT_NE(FontsFont(1), nullptr);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(MenuBar1::text(FontsFont(1)), QStringLiteral("Beta"));
    EXPECT_TRUE(FontsFont(1)->isEnabled());
}
