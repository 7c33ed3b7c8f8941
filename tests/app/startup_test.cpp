// The start-up as the user meets it: the first start on an empty program folder, a start with
// preferences and year groups, the database failures, the update check at start, and the
// start window shown wherever the start-up would otherwise leave no window.

#include "app_fixture.h"

#include "model/catalogue_schema.h"
#include "support/catalogue_lock.h"

#include <QFontDatabase>
#include <QMenu>
#include <QMenuBar>

namespace {

using Startup = AppTest;

// Neither a preference nor a catalogue file is written before start(), so one pass covers the
// defaults, the creation of the tables, and the menus and list as they look without a year group.
TEST_F(Startup, FirstStartCreatesTheCatalogueAndShowsTheStartWindow)
{
    // The test WithoutUpdateCodeTheSwitchedOnCheckGivesWayToTheStartWindow leaves this call out
    // and finds ZensEingab11 and ZensEingab111 disabled. The enabled checks on them further down
    // therefore depend on it.
    fakeTargets();
    ASSERT_EQ(start(), App::Start::Run);

    // Without preferences the user is asked for a page setup, before any window shows.
    EXPECT_EQ(rec.messages(), std::vector<QString>{QStringLiteral("Bitte Seitenformat und Zeichensatz wählen.")});
    // With no page setup stored the menu item keeps this general text; a stored one replaces it,
    // for example with "DIN A4, quer" in AStartReadsThePreferencesAndTheYearGroups.
    EXPECT_EQ(MenuBar1::text(DruckPageSetup()), QStringLiteral("Seitenformat"));
    EXPECT_EQ(MenuBar1::text(Updatesuche()), QStringLiteral("keine Updatesuche"));
    EXPECT_EQ(globalsModule.FontName, QStringLiteral("Arial"));
    EXPECT_EQ(globalsModule.FontSize, 10);

    // The catalogue file with its two tables, created by exactly these statements, and no rows.
    ASSERT_TRUE(QFile::exists(path(QStringLiteral("Quendora.sqlite"))));
    ASSERT_TRUE(MarulDB().isOpen());
    // SQLite stores the text of a CREATE statement in sqlite_master, and rowid follows the order
    // of creation. Faecher must therefore be created before Jahrgaenge for rows 0 and 1 to match.
    const auto schema = MarulDB().SQLSelect(QStringLiteral("SELECT name, sql FROM sqlite_master ORDER BY rowid"));
    ASSERT_TRUE(schema);
    ASSERT_EQ(schema->RecordCount(), 2);
    // Rows count from 0 but columns from 1: field(0, 2) is the first row's sql, the second column
    // of the SELECT.
    EXPECT_EQ(schema->field(0, 2), QString::fromLatin1(CreateTableFaecher));
    EXPECT_EQ(schema->field(1, 2), QString::fromLatin1(CreateTableJahrgaenge));
    EXPECT_EQ(MarulDB().SQLSelect(QStringLiteral("SELECT * FROM Faecher"))->RecordCount(), 0);
    EXPECT_EQ(MarulDB().SQLSelect(QStringLiteral("SELECT * FROM Jahrgaenge"))->RecordCount(), 0);

    // The menus filled at run time.
    MenuBar1& bar = MenuBar1::instance();
    // Without year groups the menu still has one member, a placeholder with two question marks.
    // The list in the start window has its own with one, and the check on jg below shows that no
    // placeholder gets into the stored names.
    EXPECT_EQ(texts(bar.members(QStringLiteral("jahrgang"))), QStringList{QStringLiteral("??")});
    EXPECT_EQ(texts(bar.members(QStringLiteral("FSize"))),
              (QStringList{QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12"),
                           QStringLiteral("14"), QStringLiteral("24")}));
    // The installed fonts join their submenu when it first opens.
    QMenu* fonts = bar.menu(QStringLiteral("SchriftFonts"));
    ASSERT_NE(fonts, nullptr);
    // Before the first opening the submenu holds a single entry. Afterwards the number equals that
    // of the font families, not one more, so the first entry must be reused or removed when the
    // fonts are filled in.
    EXPECT_EQ(fonts->actions().size(), 1);
    // No user opens the menu here, so the signal that Qt sends just before showing it is emitted
    // by hand to set off the filling.
    emit fonts->aboutToShow();
    EXPECT_EQ(fonts->actions().size(), QFontDatabase::families().size());
    EXPECT_EQ(texts(bar.members(QStringLiteral("FontsFont"))), QFontDatabase::families());
    EXPECT_TRUE(globalsModule.jg.isEmpty());

    // The start window with its one row "?", nothing chosen, the calculations unavailable.
    Startfenster* w = Startfenster::existing();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Was wollen Sie tun?"));
    EXPECT_EQ(w->contentSize(), QSize(536, 256));
    ASSERT_EQ(w->Listbox1().listCount(), 1);
    EXPECT_EQ(w->Listbox1().cell(0, 0), QStringLiteral("?"));
    // -1 means that no row is selected. The placeholder row must not count as a chosen year group,
    // or the three buttons checked next would have something to work on.
    EXPECT_EQ(w->Listbox1().listIndex(), -1);
    EXPECT_FALSE(w->ZensEingab1().isEnabled());
    EXPECT_FALSE(w->AHREin().isEnabled());
    EXPECT_FALSE(w->FHRein().isEnabled());
    EXPECT_TRUE(w->ZensEingab11().isEnabled());
    EXPECT_TRUE(w->ZensEingab111().isEnabled());
    EXPECT_TRUE(w->ZeugnKonf1().isEnabled());
    EXPECT_FALSE(globalsModule.ok_faecher);
    EXPECT_FALSE(AufgabenAbschluss()->isEnabled());
    EXPECT_FALSE(FHRBerechn()->isEnabled());
    // The flag is still true while an update check runs, as the test of that check records. Here
    // it must be down again once start() has returned.
    EXPECT_FALSE(globalsModule.start);
    // A check would leave the entry "update" in this list, as the test of the update check
    // expects. An empty list shows that a start without preferences runs none.
    EXPECT_TRUE(opened.isEmpty());
}

// Pins the position, size, text, colour and focus order of the controls, so a deliberate change of
// the layout has to be repeated in the table and in the focus list.
TEST_F(Startup, TheStartWindowStandsAsDesignedUnderTheMenuBar)
{
    fakeTargets();
    start();
    Startfenster* w = Startfenster::existing();
    ASSERT_NE(w, nullptr);
    auto* bar = qobject_cast<QMenuBar*>(w->menuBar());
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 5);
    EXPECT_EQ(bar->actions().first(), FileMenu());
    struct Case {
        const char* name;
        QRect geometry;
        const char* text;
    };
    // The rows stand in the order in which controls() returns the controls, because both are
    // walked with the same index. A new control needs its row at the same place.
    const Case cases[] = {
        {"AHREin", {309, 126, 207, 20}, "AHR berechnen"},
        {"Label1", {35, 20, 188, 20}, "Abiturjahrgang wählen"},
        {"ZensEingab1", {309, 46, 207, 20}, "Noten eingeben"},
        {"FHRein", {309, 158, 207, 20}, "FHR berechnen"},
        {"Label2", {309, 94, 207, 20}, "Berechnungen"},
        {"ZensEingab11", {29, 216, 218, 20}, "Fächer des Jahrgangs ändern"},
        {"Listbox1", {29, 46, 218, 94}, ""},
        {"ZensEingab111", {29, 177, 218, 20}, "neuen Jahrgang anlegen"},
        {"ZeugnKonf1", {449, 216, 67, 20}, "Ende"},
    };
    const auto controls = w->controls();
    // Must end the test on a mismatch: with more controls than rows the loop would read past the
    // end of cases.
    ASSERT_EQ(controls.size(), std::size(cases));
    for (std::size_t i = 0; i < controls.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        Control* c = controls[i];
        EXPECT_EQ(c->name(), QString::fromLatin1(cases[i].name));
        EXPECT_EQ(c->widget()->geometry(), cases[i].geometry);
        // The text is compared for buttons and labels, which offer it under different names.
        // Listbox1 is neither, so its empty text in the table is not compared with anything.
        if (auto* b = dynamic_cast<PushButton*>(c)) {
            EXPECT_EQ(b->caption(), QString::fromUtf8(cases[i].text));
        }
        if (auto* l = dynamic_cast<Label*>(c)) {
            EXPECT_EQ(l->text(), QString::fromUtf8(cases[i].text));
        }
    }
    // Keyboard focus runs through the buttons and the list in this order.
    QStringList chain;
    // Qt's focus chain is a ring, so the starting point is a free choice; AHREin is taken and
    // therefore comes first in the expected list.
    QWidget* next = &w->AHREin();
    // The ring has no end to stop at. The loop ends after 7 names, or after 40 steps if too few
    // widgets take the focus, so a missing one gives a failed comparison instead of an endless
    // loop.
    for (int i = 0; i < 40 && chain.size() < 7; ++i, next = next->nextInFocusChain())
        if (next->focusPolicy() & Qt::TabFocus)
            chain << next->objectName();
    EXPECT_EQ(chain, (QStringList{QStringLiteral("AHREin"), QStringLiteral("ZensEingab1"), QStringLiteral("FHRein"),
                                  QStringLiteral("ZensEingab11"), QStringLiteral("Listbox1"),
                                  QStringLiteral("ZensEingab111"), QStringLiteral("ZeugnKonf1")}));
    EXPECT_TRUE(w->Label1().font().bold());
    EXPECT_EQ(w->Label1().textColor(), QColor(210, 6, 11));
    EXPECT_EQ(w->Label2().textColor(), QColor(0, 0, 255));
    // The alignment can carry a vertical flag as well, so the horizontal bit is tested on its own
    // instead of comparing the whole value.
    EXPECT_TRUE(w->Label2().alignment() & Qt::AlignHCenter);
}

TEST_F(Startup, AStartReadsThePreferencesAndTheYearGroups)
{
    // Each setting is a line with "#", a key, a blank and the value. The value runs to the end of
    // the line, which is why the font name may contain blanks. "#Update nein" keeps the check at
    // start switched off, so the start window is what shows.
    writeFile(QStringLiteral("Quendora.pref"),
              "#Update nein\n#Download /weg\n#Font Times New Roman\n#Size 12\n#RaOben 5\n#RaLinks 7\n"
              "#Seitenformat Paper=A4;Orientation=Landscape\n");
    // The nameless row stands in the middle on purpose: 2020 is the third row stored but must
    // become member 1, which shows that numbering happens after the filtering.
    catalogue({{QStringLiteral("2019"), QStringLiteral("Deu")},
               {QString(), QStringLiteral("Deu")},
               {QStringLiteral("2020"), QStringLiteral("Deu")}});
    ASSERT_EQ(start(), App::Start::Run);

    // The stored page setup spares the user the question that a start without preferences asks.
    EXPECT_TRUE(rec.messages().empty());
    EXPECT_EQ(MenuBar1::text(SchriftFonts()), QStringLiteral("Times New Roman"));
    EXPECT_EQ(MenuBar1::text(Fontgroesse()), QStringLiteral("Größe 12"));
    EXPECT_EQ(MenuBar1::text(DruckPageSetup()), QStringLiteral("DIN A4, quer"));
    EXPECT_TRUE(globalsModule.vorschau);
    EXPECT_EQ(globalsModule.RaOb, 5);
    EXPECT_EQ(globalsModule.RaLi, 7);

    // The nameless year group is left out; the two others are members 0 and 1.
    EXPECT_EQ(globalsModule.jg, (QStringList{QStringLiteral("2019"), QStringLiteral("2020")}));
    EXPECT_EQ(MenuBar1::text(jahrgang(0)), QStringLiteral("2019"));
    EXPECT_EQ(MenuBar1::text(jahrgang(1)), QStringLiteral("2020"));
    // An index one past the last year group gives a null pointer, and once real year groups exist
    // no placeholder member remains behind them.
    EXPECT_EQ(jahrgang(2), nullptr);

    Startfenster* w = Startfenster::existing();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Listbox1().listCount(), 2);
    EXPECT_EQ(w->Listbox1().cell(0, 0), QStringLiteral("2019"));
    EXPECT_EQ(w->Listbox1().cell(1, 0), QStringLiteral("2020"));
}

TEST_F(Startup, ACatalogueFileThatIsNoCatalogueIsLeftAsItIsAndEndsTheProgram)
{
    // What the user must be told: which file, that it stays as it is, and what to do.
    const auto expectExplained = [this](const QString& m) {
        EXPECT_TRUE(m.contains(QStringLiteral("„") + path(QStringLiteral("Quendora.sqlite")) + QStringLiteral("“")))
            << m.toStdString();
        EXPECT_TRUE(m.contains(QStringLiteral("Das Programm verändert sie nicht.")));
        EXPECT_TRUE(m.contains(QStringLiteral("Verschieben Sie die Datei an einen anderen Ort und starten Sie das "
                                              "Programm neu, dann beginnt es mit einem leeren Fächerkatalog.")));
        // The name of an internal error class must not reach the user.
        EXPECT_FALSE(m.contains(QStringLiteral("Exception")));
    };

    // Not an SQLite file at all: the database's code and its own text follow the German words.
    writeFile(QStringLiteral("Quendora.sqlite"), QByteArray(4096, 'x'));
    // With a page setup stored, the request to choose one does not appear, so the database message
    // is the single message counted below.
    prefsWithPageSetup();
    EXPECT_EQ(start(), App::Start::Quit);
    auto msgs = rec.messages();
    ASSERT_EQ(msgs.size(), 1U);
    // 26 is SQLite's result code for a file that is not a database. The code comes first and
    // SQLite's own English text last, with the German explanation between them.
    EXPECT_TRUE(msgs[0].startsWith(QStringLiteral("Datenbankfehler: 26\n\nDie Datei „"))) << msgs[0].toStdString();
    EXPECT_TRUE(msgs[0].endsWith(QStringLiteral("\n\n(file is not a database)"))) << msgs[0].toStdString();
    expectExplained(msgs[0]);
    EXPECT_EQ(readFile(QStringLiteral("Quendora.sqlite")), QByteArray(4096, 'x'));
    EXPECT_EQ(Startfenster::existing(), nullptr);
    // Checked apart from the start window, because another window, such as the About window, could
    // have been left open.
    EXPECT_FALSE(anyWindowShown());
}

// These files are valid SQLite databases, so opening them succeeds and the refusal has to come
// from looking at their tables and columns. That is why the message has no database code.
TEST_F(Startup, ADatabaseWithoutTheCatalogueTablesIsLeftAsItIsAndEndsTheProgram)
{
    // Another program's database, one that lost a table, and ones whose tables bear the
    // catalogue's names with other columns: the message says which it is.
    struct Case {
        // Run in order on a new database before the start, to build the file that the program then
        // finds.
        std::vector<const char*> statements;
        const char* wrong;
    };
    // The wording depends on how many tables are missing or have wrong columns: two missing take
    // the plural, one the singular, and the last case joins both faults in one sentence. The
    // lower-case jahrgaenge counts as present, as SQLite ignores case in table names, and is
    // faulted for its columns alone.
    const Case cases[] = {
        {{"CREATE TABLE Andere (x Integer)"}, "Ihr fehlen die Tabellen Faecher und Jahrgaenge."},
        {{CreateTableFaecher}, "Ihr fehlt die Tabelle Jahrgaenge."},
        {{"CREATE TABLE Faecher (Name Text, Kuerzel Text)", "CREATE TABLE Jahrgaenge (Name Text)"},
         "Ihre Tabellen Faecher und Jahrgaenge haben nicht die Spalten des Fächerkatalogs."},
        {{CreateTableFaecher, "CREATE TABLE jahrgaenge (Jahrgang Text)"},
         "Ihre Tabelle Jahrgaenge hat nicht die Spalten des Fächerkatalogs."},
        {{"CREATE TABLE Faecher (FachName Text)"},
         "Ihr fehlt die Tabelle Jahrgaenge, und ihre Tabelle Faecher hat nicht die Spalten des Fächerkatalogs."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statements.front());
        // Ends the previous round's program, so that the messages and windows counted below belong
        // to this case alone.
        restart();
        // The file of the previous round has to go first, or its tables would still be there
        // beside those of this case. Opening the missing file then creates it anew.
        QFile::remove(path(QStringLiteral("Quendora.sqlite")));
        ASSERT_TRUE(MarulDB().open(path(QStringLiteral("Quendora.sqlite"))));
        for (const char* statement : c.statements)
            ASSERT_TRUE(MarulDB().SQLExecute(QString::fromLatin1(statement)));
        // Closed before the bytes are read and the program starts, so that the comparison copy is
        // the finished file and start() opens it by itself.
        MarulDB().close();
        const QByteArray before = readFile(QStringLiteral("Quendora.sqlite"));
        prefsWithPageSetup();
        EXPECT_EQ(start(), App::Start::Quit);
        const auto msgs = rec.messages();
        ASSERT_EQ(msgs.size(), 1U);
        EXPECT_EQ(msgs[0], QStringLiteral("Die Datei „") + path(QStringLiteral("Quendora.sqlite")) +
                               QStringLiteral("“ ist kein Fächerkatalog: ") + QString::fromUtf8(c.wrong) +
                               QStringLiteral(" Das Programm verändert sie nicht.\n\nVerschieben Sie die "
                                              "Datei an einen anderen Ort und starten Sie das Programm neu, dann "
                                              "beginnt es mit einem leeren Fächerkatalog."));
        // A refused database must not stay open, or the user could be hindered in moving the file
        // away as the message advises.
        EXPECT_FALSE(MarulDB().isOpen());
        EXPECT_EQ(readFile(QStringLiteral("Quendora.sqlite")), before);
        EXPECT_EQ(Startfenster::existing(), nullptr);
        EXPECT_FALSE(anyWindowShown());
    }
}

TEST_F(Startup, ACatalogueLockedByAnotherProgramIsSaidToBeInUseNotBroken)
{
    jahrgang2026();
    prefsWithPageSetup();
    const QByteArray before = readFile(QStringLiteral("Quendora.sqlite"));
    {
        // The lock lives just for this block, so it is gone before the file is read back and the
        // program is started again.
        CatalogueLock lock(path(QStringLiteral("Quendora.sqlite")), CatalogueLock::Exclusive);
        EXPECT_EQ(start(), App::Start::Quit);
    }
    const auto msgs = rec.messages();
    ASSERT_EQ(msgs.size(), 1U);
    // The lock gets a text of its own, without a database code and without the advice to move the
    // file, since the catalogue is intact and waiting is enough.
    EXPECT_EQ(msgs[0], QStringLiteral("Der Fächerkatalog „") + path(QStringLiteral("Quendora.sqlite")) +
                           QStringLiteral("“ wird gerade von einem anderen Programm benutzt. Das Programm verändert "
                                          "ihn nicht und wird beendet.\n\nBitte schließen Sie das andere Programm "
                                          "oder warten Sie, bis es seine Arbeit am Katalog beendet hat, und starten "
                                          "Sie dieses Programm dann neu."));
    EXPECT_EQ(readFile(QStringLiteral("Quendora.sqlite")), before);
    EXPECT_FALSE(anyWindowShown());

    // Another program that writes leaves reading free: the start goes on as always.
    restart();
    {
        CatalogueLock lock(path(QStringLiteral("Quendora.sqlite")), CatalogueLock::Writing);
        // Starting on a complete catalogue must manage with reading alone, because the other
        // program holds the right to write throughout this call.
        EXPECT_EQ(start(), App::Start::Run);
    }
    EXPECT_TRUE(rec.messages().empty());
    EXPECT_EQ(texts(MenuBar1::instance().members(QStringLiteral("jahrgang"))), QStringList{QStringLiteral("2026")});
    ASSERT_NE(Startfenster::existing(), nullptr);
    EXPECT_EQ(Startfenster::existing()->Listbox1().cell(0, 0), QStringLiteral("2026"));
}

// SQLite takes a file of 0 bytes as a database without tables, so no error 26 arises. The start
// creates the tables here, whereas it refuses a database that holds a foreign table instead.
TEST_F(Startup, AnEmptyCatalogueFileIsSetUpLikeANewOne)
{
    // A failed copy leaves a file of 0 bytes.
    writeFile(QStringLiteral("Quendora.sqlite"), QByteArray());
    prefsWithPageSetup();
    ASSERT_EQ(start(), App::Start::Run);
    EXPECT_TRUE(rec.messages().empty());
    const auto schema = MarulDB().SQLSelect(QStringLiteral("SELECT name, sql FROM sqlite_master ORDER BY rowid"));
    ASSERT_TRUE(schema);
    ASSERT_EQ(schema->RecordCount(), 2);
    EXPECT_EQ(schema->field(0, 2), QString::fromLatin1(CreateTableFaecher));
    EXPECT_EQ(schema->field(1, 2), QString::fromLatin1(CreateTableJahrgaenge));
    Startfenster* w = Startfenster::existing();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(texts(MenuBar1::instance().members(QStringLiteral("jahrgang"))), QStringList{QStringLiteral("??")});
}

TEST_F(Startup, ACatalogueThatCannotBeCreatedEndsTheProgram)
{
    // A program folder that does not exist can hold no new file.
    setProgramFolder(path(QStringLiteral("fehlt/auch")));
    EXPECT_EQ(start(), App::Start::Quit);
    const auto msgs = rec.messages();
    // No preferences were written, so the request for a page setup comes first. The failure itself
    // accounts for the two others: the error, then the hint on what to do.
    ASSERT_EQ(msgs.size(), 3U);
    EXPECT_EQ(msgs[0], QStringLiteral("Bitte Seitenformat und Zeichensatz wählen."));
    EXPECT_EQ(msgs[1], QStringLiteral("Datenbankfehler\n\nFehler beim Einrichten der Datenbank."));
    EXPECT_TRUE(msgs[2].startsWith(QStringLiteral("Falls die Mac-Version meldet, dass die Datenbank nicht erzeugt")));
    EXPECT_TRUE(msgs[2].endsWith(QStringLiteral("extrahieren Sie neu.")));
    EXPECT_EQ(Startfenster::existing(), nullptr);
    EXPECT_FALSE(anyWindowShown());
}

// The check can close the About window and clear the start flag, and the start-up has to react to
// both. Whatever the outcome, a window must remain: the start window if the About window was
// closed, otherwise the About window.
TEST_F(Startup, TheUpdateCheckAtStartRunsWithTheAboutWindowAsParent)
{
    struct Case {
        const char* what;
        bool closesAbout; // the check closed the About window
        bool clearsStart; // the check found the installed version current
        bool aboutOpen;   // afterwards
        bool startWindow; // afterwards
    };
    const Case cases[] = {
        {"current version", true, true, false, true},
        {"no information", true, false, false, true}, // no window left: the start window shows
        {"newer version offered", false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        // Both lists grow with each check, so they are emptied to let the expected single entry
        // stand for this round.
        opened.clear();
        updateParents.clear();
        fakeTargets();
        writeFile(QStringLiteral("Quendora.pref"), "#Update ja\n#Seitenformat Paper=A4\n");
        bool startDuringCheck = false;
        // Plays the result of the check. It notes the flag before changing it, so startDuringCheck
        // tells what the check found on entry and not what it left behind.
        onUpdateCheck = [&](QWidget& about) {
            startDuringCheck = globalsModule.start;
            if (c.clearsStart)
                globalsModule.start = false;
            if (c.closesAbout)
                about.close();
        };
        ASSERT_EQ(start(), App::Start::Run);
        // Qt carries out deleteLater() from an event loop, and none runs here once start() has
        // returned. Sending these events by hand completes such deletions before existing() is
        // asked about the windows.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(MenuBar1::text(Updatesuche()), QStringLiteral("Beim Start nach Update suchen"));
        EXPECT_EQ(opened, QStringList{QStringLiteral("update")});
        EXPECT_TRUE(startDuringCheck);
        ASSERT_EQ(updateParents.size(), 1U);
        // The parent is compared only where the About window stays open, in the third case; after
        // a close the noted pointer may refer to a deleted window.
        EXPECT_TRUE(c.closesAbout || updateParents[0] == AboutWindow::existing());
        EXPECT_EQ(AboutWindow::existing() != nullptr, c.aboutOpen);
        EXPECT_EQ(Startfenster::existing() != nullptr, c.startWindow);
        EXPECT_TRUE(anyWindowShown());
    }
}

// The preferences are the same as in the test before, but fakeTargets() is not called. The start
// must then not wait for a check that cannot run, nor leave the About window standing.
TEST_F(Startup, WithoutUpdateCodeTheSwitchedOnCheckGivesWayToTheStartWindow)
{
    writeFile(QStringLiteral("Quendora.pref"), "#Update ja\n#Seitenformat Paper=A4\n");
    ASSERT_EQ(start(), App::Start::Run);
    EXPECT_EQ(MenuBar1::text(Updatesuche()), QStringLiteral("Beim Start nach Update suchen"));
    EXPECT_NE(Startfenster::existing(), nullptr);
    EXPECT_EQ(AboutWindow::existing(), nullptr);
    // No check was there to clear the flag, so the start-up itself has to do it.
    EXPECT_FALSE(globalsModule.start);
    // The commands of what this build lacks stay disabled.
    for (const char* name : {"FileFaecherdatei", "AufgabenAbschluss", "FHRBerechn", "HilfeAnleitung",
                             "FileCheckForUpdates", "Updatesuche"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(MenuBar1::instance().item(QString::fromLatin1(name))->isEnabled());
    }
    // These commands are available without fakeTargets(), so the disabling must be limited to the
    // commands above and not take in the whole menu.
    for (const char* name :
         {"AppleAboutMarul", "DruckPageSetup", "Druckeinst", "FileQuit", "BildschDruck", "BildschSpeichern"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(MenuBar1::instance().item(QString::fromLatin1(name))->isEnabled());
    }
    Startfenster* w = Startfenster::existing();
    // The window's buttons follow the same rule as the menu: both are enabled in the first test,
    // which calls fakeTargets().
    EXPECT_FALSE(w->ZensEingab11().isEnabled());
    EXPECT_FALSE(w->ZensEingab111().isEnabled());
}

} // namespace
