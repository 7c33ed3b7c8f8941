// The settings the menus change and keep: print font and size, paper format, the update check
// at start, all written to the preferences file at once and read back at the next start; and
// the help and About commands.

#include "app_fixture.h"

#include "app/menu_commands.h"

#include <QFontDatabase>
#include <QUrl>

namespace {

using MenuCommands = AppTest;

// Triggers menu items and checks each change where it shows: in a menu title, in a field of
// globalsModule or in the text of Quendora.pref. Preferences and fake targets have to be in place
// before start(), which is why prefsWithPageSetup() and fakeTargets() come first. A restart()
// followed by a second start() stands for the next program start. Messages and external opens are
// recorded in rec, and paper choices are queued in dialogs.pageSetupAnswers before the item that
// uses them is triggered.
QPageLayout pageOf(QPageSize::PageSizeId id, QPageLayout::Orientation o)
{
    // Margins are zero in every layout built here, so the cases differ only in paper size and
    // orientation.
    return QPageLayout(QPageSize(id), o, QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

TEST_F(MenuCommands, FontAndSizeMenusSetThePrintFontAndKeepIt)
{
    prefsWithPageSetup();
    start();
    const QStringList families = QFontDatabase::families();
    // With two or more families the last index is not 0, so the test chooses an entry other than
    // the first.
    ASSERT_GE(families.size(), 2);
    const int last = int(families.size()) - 1;
    // Menu entries follow the order of QFontDatabase::families(): the entry at index last carries
    // families[last].
    ASSERT_EQ(MenuBar1::text(FontsFont(last)), families[last]);
    EXPECT_TRUE(FontsFont(last)->isEnabled());

    FontsFont(last)->trigger();
    EXPECT_EQ(globalsModule.FontName, families[last]);
    EXPECT_EQ(MenuBar1::text(SchriftFonts()), families[last]);
    // The newline in the searched text pins the whole value: a longer family name that merely
    // begins with this one would not match.
    EXPECT_TRUE(readFile(QStringLiteral("Quendora.pref")).contains("#Font " + families[last].toUtf8() + "\n"));

    const QStringList sizes{QStringLiteral("9"),  QStringLiteral("10"), QStringLiteral("11"),
                            QStringLiteral("12"), QStringLiteral("14"), QStringLiteral("24")};
    // The index selects the menu entry, not the size: FSize(3) sets 12 and FSize(5) sets 24. As 24
    // comes last, it is the size expected after the restart.
    for (int i = 0; i < int(sizes.size()); ++i) {
        SCOPED_TRACE(i);
        FSize(i)->trigger();
        EXPECT_EQ(globalsModule.FontSize, sizes[i].toInt());
        EXPECT_EQ(MenuBar1::text(Fontgroesse()), QStringLiteral("Größe ") + sizes[i]);
        EXPECT_TRUE(readFile(QStringLiteral("Quendora.pref")).contains("#Size " + sizes[i].toUtf8() + "\n"));
    }
    // Only paper changes; nothing asked the user.
    EXPECT_TRUE(rec.messages().empty());

    // The next start shows the chosen font and size in the menu titles.
    restart();
    start();
    EXPECT_EQ(globalsModule.FontName, families[last]);
    EXPECT_EQ(globalsModule.FontSize, 24);
    EXPECT_EQ(MenuBar1::text(SchriftFonts()), families[last]);
    EXPECT_EQ(MenuBar1::text(Fontgroesse()), QStringLiteral("Größe 24"));
}

TEST_F(MenuCommands, ThePaperFormatIsChosenShownAndKept)
{
    start(); // no preferences: "Seitenformat"
    ASSERT_EQ(MenuBar1::text(DruckPageSetup()), QStringLiteral("Seitenformat"));
    // The next check compares the complete message list, so whatever start() recorded has to go
    // first.
    rec.clear();

    // Cancelled with nothing stored: the two-line request; the file is still written.
    DruckPageSetup()->trigger();
    EXPECT_EQ(rec.messages(), std::vector<QString>{QStringLiteral(
                                  "Bitte Seitenformat und Zeichensatz wählen\nund die Einstellungen sichern.")});
    EXPECT_EQ(MenuBar1::text(DruckPageSetup()), QStringLiteral("Seitenformat"));
    EXPECT_FALSE(readFile(QStringLiteral("Quendora.pref")).contains("#Seitenformat"));

    struct Case {
        QPageSize::PageSizeId size;
        QPageLayout::Orientation orientation;
        const char* text;
    };
    const Case cases[] = {{QPageSize::A4, QPageLayout::Portrait, "DIN A4"},
                          {QPageSize::A4, QPageLayout::Landscape, "DIN A4, quer"},
                          {QPageSize::A3, QPageLayout::Portrait, "DIN A3"},
                          {QPageSize::A3, QPageLayout::Landscape, "DIN A3, quer"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // One queued answer serves one trigger. After four cases the queue is used up, so the
        // trigger behind the loop counts as cancelled.
        dialogs.pageSetupAnswers.push_back(pageOf(c.size, c.orientation));
        // "Druckereinstellungen" runs the same dialog as "Papierformat".
        (c.size == QPageSize::A3 ? MenuBar1::instance().item(QStringLiteral("Druckeinst")) : DruckPageSetup())
            ->trigger();
        // The title is read from DruckPageSetup() even when "Druckeinst" ran the dialog, so both
        // items must update the same text. Landscape adds ", quer", portrait adds nothing.
        EXPECT_EQ(MenuBar1::text(DruckPageSetup()), QString::fromLatin1(c.text));
        EXPECT_FALSE(globalsModule.gThePrintSettings.isEmpty());
        EXPECT_TRUE(readFile(QStringLiteral("Quendora.pref"))
                        .contains("#Seitenformat " + globalsModule.gThePrintSettings.toUtf8() + "\n"));
    }

    // Cancelled with a stored setup: the setup stays and its format shows.
    DruckPageSetup()->trigger();
    // The fourth case, A3 landscape, was the last one accepted.
    EXPECT_EQ(MenuBar1::text(DruckPageSetup()), QStringLiteral("DIN A3, quer"));

    restart();
    start();
    // With a stored page format the start has nothing to ask for.
    EXPECT_TRUE(rec.messages().empty());
    EXPECT_EQ(MenuBar1::text(DruckPageSetup()), QStringLiteral("DIN A3, quer"));
    EXPECT_TRUE(globalsModule.vorschau);
}

TEST_F(MenuCommands, TheUpdateSwitchTogglesItsTextAndTheSetting)
{
    fakeTargets();
    prefsWithPageSetup();
    start();
    // The title states the current setting, not what a click would do: "keine Updatesuche" goes
    // with updatesuchen being false.
    ASSERT_EQ(MenuBar1::text(Updatesuche()), QStringLiteral("keine Updatesuche"));
    Updatesuche()->trigger();
    EXPECT_EQ(MenuBar1::text(Updatesuche()), QStringLiteral("Beim Start nach Update suchen"));
    EXPECT_TRUE(globalsModule.updatesuchen);
    // The entry must be the first line of the file. A switch that only appended its line would
    // leave "#Update ja" in front and fail the second check below.
    EXPECT_TRUE(readFile(QStringLiteral("Quendora.pref")).startsWith("#Update ja\n"));
    Updatesuche()->trigger();
    EXPECT_EQ(MenuBar1::text(Updatesuche()), QStringLiteral("keine Updatesuche"));
    EXPECT_FALSE(globalsModule.updatesuchen);
    EXPECT_TRUE(readFile(QStringLiteral("Quendora.pref")).startsWith("#Update nein\n"));
    EXPECT_TRUE(opened.isEmpty()); // switching runs no check
}

TEST_F(MenuCommands, TheUpdateCheckOpensTheAboutWindowAsItsParent)
{
    fakeTargets();
    prefsWithPageSetup();
    start();
    // No About window may exist yet, otherwise the one found after the trigger would prove
    // nothing.
    ASSERT_EQ(AboutWindow::existing(), nullptr);
    MenuBar1::instance().item(QStringLiteral("FileCheckForUpdates"))->trigger();
    ASSERT_NE(AboutWindow::existing(), nullptr);
    EXPECT_EQ(opened, QStringList{QStringLiteral("update")});
    // The size is asserted first because the next line reads element 0.
    ASSERT_EQ(updateParents.size(), 1U);
    EXPECT_EQ(updateParents[0], AboutWindow::existing());
}

TEST_F(MenuCommands, TheManualOpensBesideTheProgramOrTheUserIsToldWhyNot)
{
    fakeTargets();
    prefsWithPageSetup();
    start();
    // The menu item ends at the fake target, which only notes "manual". The checks below therefore
    // call openUserManual() directly.
    MenuBar1::instance().item(QStringLiteral("HilfeAnleitung"))->trigger();
    EXPECT_EQ(opened, QStringList{QStringLiteral("manual")});

    openUserManual();
    EXPECT_EQ(rec.messages(), std::vector<QString>{QStringLiteral(
                                  "Die Bedienungsanleitung (AnlQuendoraPro.pdf) konnte nicht gefunden werden.")});
    // A header line is enough content, since the open is only recorded in rec.
    writeFile(QStringLiteral("AnlQuendoraPro.pdf"), "%PDF-1.4\n");
    rec.clear();
    openUserManual();
    ASSERT_EQ(rec.calls.size(), 1U);
    EXPECT_EQ(rec.calls[0].kind, QStringLiteral("external"));
    // The recorded text is a URL, so it is turned back into a local path before the comparison.
    EXPECT_EQ(QUrl(rec.calls[0].text).toLocalFile(), path(QStringLiteral("AnlQuendoraPro.pdf")));

    // A system without a PDF viewer takes nothing: the user learns where the manual lies.
    rec.clear();
    rec.externalOpens = false;
    openUserManual();
    // The open is still attempted first; the message follows only once it has failed.
    ASSERT_EQ(rec.calls.size(), 2U);
    EXPECT_EQ(rec.calls[0].kind, QStringLiteral("external"));
    EXPECT_EQ(rec.calls[1].kind, QStringLiteral("message"));
    EXPECT_EQ(rec.calls[1].text, QStringLiteral("Die Bedienungsanleitung konnte nicht geöffnet werden: Das System fand "
                                                "kein Programm, das PDF-Dateien anzeigt.\n\nÖffnen Sie die Datei mit "
                                                "einem PDF-Betrachter:\n") +
                                     path(QStringLiteral("AnlQuendoraPro.pdf")));
}

} // namespace
