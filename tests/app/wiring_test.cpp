// The program's own wiring: the menu reaches the real catalogue window, the manual and the
// update check, and none of them is left disabled.

#include "app_fixture.h"

#include "abitur/window/ahr_daten.h"
#include "app/snapshot.h"
#include "catalogue/faecher_fenster.h"
#include "fhr/window/fhr_daten.h"
#include "model/schueler_fenster.h"
#include "support/event_loop.h"
#include "update/auto_update.h"

#include <QCloseEvent>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPrinter>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QTcpServer>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

#include <memory>

namespace {

class Wiring : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // A port on the loopback that nobody answers: the check ends at once without information.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        savedSettings = updateSettings();
        updateSettings().server = QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort());
        probe.close();
        wireShellTargets(shellTargets());
        prefsWithPageSetup();
    }
    void TearDown() override
    {
        updateSettings() = savedSettings;
        AppTest::TearDown();
    }
    // The program started on the 2026 year group, the Abitur window opened through the menu.
    AHRDaten* abiturDurchsMenue()
    {
        jahrgang2026();
        start();
        clickRow(Startfenster::instance().Listbox1(), 0);
        MenuBar1::instance().item(QStringLiteral("AufgabenAbschluss"))->trigger();
        return AHRDaten::existing();
    }
    // The close box of the window the end let go: it closes, and asks no more.
    void schliesseOhneFrage(AHRDaten& w)
    {
        const std::size_t gefragt = rec.calls.size();
        QCloseEvent schliessen;
        QSpontaneKeyEvent::setSpontaneous(&schliessen);
        QCoreApplication::sendEvent(w.windowHandle(), &schliessen);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(rec.calls.size(), gefragt);
        EXPECT_EQ(AHRDaten::existing(), nullptr);
    }
    UpdateSettings savedSettings;
};

TEST_F(Wiring, TheMenuOpensTheCatalogueWindowTheManualAndTheUpdateCheck)
{
    start();
    MenuBar1& bar = MenuBar1::instance();
    for (const char* name : {"FileFaecherdatei", "HilfeAnleitung", "FileCheckForUpdates", "UpdateSuche"})
        EXPECT_TRUE(bar.item(QString::fromLatin1(name))->isEnabled()) << name;

    bar.item(QStringLiteral("FileFaecherdatei"))->trigger();
    EXPECT_NE(Faecher::existing(), nullptr);

    bar.item(QStringLiteral("HilfeAnleitung"))->trigger();
    EXPECT_EQ(rec.messages().back(),
              QStringLiteral("Die Bedienungsanleitung (AnlQuendoraPro.pdf) konnte nicht gefunden werden."));

    bar.item(QStringLiteral("FileCheckForUpdates"))->trigger();
    EXPECT_EQ(rec.messages().back(), QStringLiteral("Keine Information vorhanden."));
}

TEST_F(Wiring, TheHelpMenuOpensTheManualTheBuildMadeWithTheSystemsViewer)
{
    // The build's manual, beside the program as ./run leaves it.
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUENDORA_MANUAL_PDF), path(QStringLiteral("AnlQuendoraPro.pdf"))));
    start();
    rec.clear();
    MenuBar1::instance().item(QStringLiteral("HilfeAnleitung"))->trigger();
    ASSERT_EQ(rec.calls.size(), 1U);
    EXPECT_EQ(rec.calls[0].kind, QStringLiteral("external"));
    EXPECT_EQ(QUrl(rec.calls[0].text).toLocalFile(), path(QStringLiteral("AnlQuendoraPro.pdf")));
}

TEST_F(Wiring, TheStartWindowsCatalogueButtonsAreEnabled)
{
    start();
    Startfenster& s = Startfenster::instance();
    EXPECT_TRUE(s.ZensEingab11().isEnabled());
    EXPECT_TRUE(s.ZensEingab111().isEnabled());
}

TEST_F(Wiring, AYearGroupMadeCurrentOpensTheAbiturWindow)
{
    jahrgang2026();
    start();
    Startfenster& s = Startfenster::instance();
    clickRow(s.Listbox1(), 0);
    ASSERT_TRUE(s.AHREin().isEnabled());
    QTest::mouseClick(&s.AHREin(), Qt::LeftButton);
    ASSERT_NE(AHRDaten::existing(), nullptr);
    EXPECT_FALSE(AHRDaten::existing()->isHidden());

    // The print-outs are connected: without a chosen sheet the print button asks for one.
    const QPointF at(10, 10);
    AutoButton& drucken = AHRDaten::existing()->AutoButton2();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, drucken.mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&drucken, &event);
    }
    EXPECT_EQ(rec.messages().back(), QStringLiteral("Was soll gedruckt werden?"));

    // The two calculation windows hand the student over to each other.
    AHRDaten::existing()->SchName().setText(QStringLiteral("Muster"));
    QTest::mouseClick(&AHRDaten::existing()->zumAbschl(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(AHRDaten::existing(), nullptr);
    ASSERT_NE(FHRDaten::existing(), nullptr);
    EXPECT_FALSE(FHRDaten::existing()->isHidden());
    EXPECT_EQ(FHRDaten::existing()->SchName1().text(), QStringLiteral("Muster"));
    EXPECT_TRUE(FHRDaten::existing()->AutoButton2().isEnabled()); // the FHR sheet is connected
    EXPECT_TRUE(FHRDaten::existing()->AutoButton3().isEnabled());

    QTest::mouseClick(&FHRDaten::existing()->zurueck1(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FHRDaten::existing(), nullptr);
    ASSERT_NE(AHRDaten::existing(), nullptr);
    EXPECT_EQ(AHRDaten::existing()->SchName().text(), QStringLiteral("Muster"));
}

// Each window that carries the menus shows every title at the size it opens: none lies beyond the
// bar's edge, and the bar needs no "more" button that hides titles behind it. The file menu's
// title carries the year group's name, here a long one; the fixed titles stay whole.
TEST_F(Wiring, EveryMenuTitleIsInSightInEveryWindowAtItsOpeningSize)
{
    catalogue({{QStringLiteral("Abiturjahrgang 2026/27 Profiloberstufe"), QStringLiteral("Deu,Eng,Mat")}},
              {{QStringLiteral("Deu"), QStringLiteral("1")},
               {QStringLiteral("Eng"), QStringLiteral("1")},
               {QStringLiteral("Mat"), QStringLiteral("3")}});
    start();
    MenuBar1& menus = MenuBar1::instance();
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const auto expectAllTitlesInSight = [&](const char* name, QWidget* window) {
        ASSERT_NE(window, nullptr) << name;
        auto* bar = qobject_cast<QMenuBar*>(static_cast<Form*>(window)->menuBar());
        ASSERT_NE(bar, nullptr) << name;
        EXPECT_EQ(bar->width(), window->width()) << name;
        ASSERT_EQ(bar->actions().size(), 5) << name;
        for (QAction* title : bar->actions()) {
            const QString text = MenuBar1::text(title);
            const QRect at = bar->actionGeometry(title);
            EXPECT_TRUE(bar->rect().contains(at))
                << name << ": " << text.toStdString() << " ends at " << at.right() << " in a bar " << bar->width();
            if (title == menus.item(QStringLiteral("FileMenu")))
                continue;
            QStyleOptionMenuItem option;
            option.initFrom(bar);
            option.text = title->text();
            const QSize whole = fusion->sizeFromContents(
                QStyle::CT_MenuBarItem, &option, bar->fontMetrics().size(Qt::TextShowMnemonic, title->text()), bar);
            EXPECT_GE(at.width(), whole.width()) << name << ": " << text.toStdString() << " is cut short";
        }
        for (const QToolButton* more : bar->findChildren<QToolButton*>())
            EXPECT_TRUE(more->isHidden()) << name;
    };

    expectAllTitlesInSight("Startfenster", Startfenster::existing());
    clickRow(Startfenster::instance().Listbox1(), 0);
    ASSERT_EQ(MenuBar1::text(menus.item(QStringLiteral("FileMenu"))),
              QStringLiteral("Jahrgang Abiturjahrgang 2026/27 Profiloberstufe"));
    menus.item(QStringLiteral("AppleAboutMarul"))->trigger();
    menus.item(QStringLiteral("FileFaecherdatei"))->trigger();
    menus.item(QStringLiteral("AufgabenAbschluss"))->trigger();
    for (const auto& [name, window] :
         std::vector<std::pair<const char*, QWidget*>>{{"Startfenster", Startfenster::existing()},
                                                       {"AboutWindow", AboutWindow::existing()},
                                                       {"Faecher", Faecher::existing()},
                                                       {"AHRDaten", AHRDaten::existing()}})
        expectAllTitlesInSight(name, window);
    // The FHR window takes the Abitur window's place.
    menus.item(QStringLiteral("FHRBerechn"))->trigger();
    expectAllTitlesInSight("FHRDaten", FHRDaten::existing());
}

// "Fenster drucken" prints the window whose menu was used, whichever window the system keeps
// active: without a window manager the first window shown stays the active one.
TEST_F(Wiring, WindowPrintPrintsTheWindowWhoseMenuWasUsed)
{
    jahrgang2026();
    start();
    clickRow(Startfenster::instance().Listbox1(), 0);
    MenuBar1& menus = MenuBar1::instance();
    menus.item(QStringLiteral("AufgabenAbschluss"))->trigger();
    ASSERT_NE(AHRDaten::existing(), nullptr);
    const QString pdf = path(QStringLiteral("fenster.pdf"));
    dialogs.onPrinter = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    };
    // The picture's width as the PDF names it.
    const auto bildBreite = [&] {
        const QByteArray daten = readFile(QStringLiteral("fenster.pdf"));
        const qsizetype at = daten.indexOf("/Width ");
        return at < 0 ? -1 : daten.mid(at + 7, 6).split(' ').first().split('\n').first().toInt();
    };
    const auto druckeUeberMenue = [&](Form& fenster, QWidget& aktiv) {
        QApplication::setActiveWindow(&aktiv);
        QFile::remove(pdf);
        dialogs.pageSetupAnswers.push_back(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(), QPageLayout::Point));
        dialogs.printerAnswers.push_back(true);
        auto* bar = qobject_cast<QMenuBar*>(fenster.menuBar());
        ASSERT_NE(bar, nullptr);
        QAction* einstellungen = menus.item(QStringLiteral("Schrift"));
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(einstellungen).center());
        auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menue, nullptr);
        QAction* drucken = menus.item(QStringLiteral("BildschDruck"));
        QTest::mouseClick(menue, Qt::LeftButton, Qt::NoModifier, menue->actionGeometry(drucken).center());
        EXPECT_EQ(bildBreite(), windowSnapshot(fenster).width());
    };
    Startfenster& start = Startfenster::instance();
    AHRDaten& abitur = *AHRDaten::existing();
    ASSERT_NE(windowSnapshot(start).width(), windowSnapshot(abitur).width());
    {
        SCOPED_TRACE("Abiturfenster");
        druckeUeberMenue(abitur, start);
    }
    {
        SCOPED_TRACE("Startfenster");
        druckeUeberMenue(start, abitur);
    }
    menus.item(QStringLiteral("FHRBerechn"))->trigger();
    ASSERT_NE(FHRDaten::existing(), nullptr);
    {
        SCOPED_TRACE("FHR-Fenster");
        druckeUeberMenue(*FHRDaten::existing(), start);
    }
}

// "Ende" (the quit item and the start window's button) asks for the student's unsaved entries:
// "Abbrechen" and a refused save keep the program and the student, "Nicht speichern" and a
// written file let it end, and the windows that close then ask no more.
TEST_F(Wiring, EndAsksForUnsavedEntries)
{
    AHRDaten* w = abiturDurchsMenue();
    ASSERT_NE(w, nullptr);
    // Nothing typed: nothing asked.
    rec.clear();
    EXPECT_FALSE(App::_FileQuit_Action());
    EXPECT_TRUE(rec.calls.empty());

    QTest::keyClicks(&w->SchName(), QStringLiteral("Tim Test"));
    QTest::keyClicks(&w->N1(0), QStringLiteral("11"));
    const auto frage = QStringLiteral("Änderungen an „Tim Test“ speichern?");

    // "Abbrechen", at the quit item and at the start window's "Ende".
    rec.clear();
    rec.answers = {DialogButton::Cancel};
    EXPECT_TRUE(App::_FileQuit_Action()) << "the choice is claimed: the program goes on";
    ASSERT_EQ(rec.calls.size(), 1u);
    EXPECT_EQ(rec.calls[0].dialog.message, frage);
    rec.clear();
    rec.answers = {DialogButton::Cancel};
    QTest::mouseClick(&Startfenster::instance().ZeugnKonf1(), Qt::LeftButton);
    ASSERT_EQ(rec.calls.size(), 1u);
    EXPECT_EQ(rec.calls[0].dialog.message, frage);
    EXPECT_EQ(AHRDaten::existing(), w);

    // A refused entry refuses "Speichern": the program goes on, the message says why.
    QTest::keyClicks(&w->N2(0), QStringLiteral("16"));
    rec.clear();
    rec.answers = {DialogButton::Action};
    EXPECT_TRUE(App::_FileQuit_Action());
    ASSERT_EQ(rec.messages().size(), 1u);
    EXPECT_TRUE(rec.messages()[0].startsWith(QStringLiteral("Fehler:\nNote fehlerhaft in: ")));
    EXPECT_EQ(w->N2(0).text(), QStringLiteral("16"));
    QTest::keyClick(&w->N2(0), Qt::Key_Backspace);
    QTest::keyClick(&w->N2(0), Qt::Key_Backspace);

    // "Speichern": the file is written, and the program may end.
    rec.clear();
    rec.answers = {DialogButton::Action};
    rec.paths = {folder.path()};
    EXPECT_FALSE(App::_FileQuit_Action());
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("Tim Test.txt"))));

    // "Nicht speichern": the program may end, and the window closing with it asks no more.
    QTest::keyClicks(&w->N3(0), QStringLiteral("9"));
    rec.clear();
    rec.answers = {DialogButton::Alternate};
    EXPECT_FALSE(App::_FileQuit_Action());
    EXPECT_EQ(rec.calls.size(), 1u);
    schliesseOhneFrage(*w);
}

// The system's session ends the program (logging off, shutting down): the same question as
// "Ende"; "Abbrechen" asks the session to stop, "Nicht speichern" lets it end. Should the session
// not end after all, the program goes on with the entries still unsaved; when it does, the
// program's end closes the windows without another question. Where the session lets the program
// ask nothing, it asks nothing and stops nothing.
TEST_F(Wiring, LoggingOffAsksAsEndDoes)
{
    struct Sitzung : Sitzungsende {
        bool fragen = true;
        int abgebrochen = 0;
        bool darfFragen() override { return fragen; }
        void abbrechen() override { ++abgebrochen; }
    } sitzung;
    AHRDaten* w = abiturDurchsMenue();
    ASSERT_NE(w, nullptr);
    rec.clear();
    App::sitzungEndet(sitzung);
    EXPECT_TRUE(rec.calls.empty()) << "nothing typed, nothing asked";
    QTest::keyClicks(&w->SchName(), QStringLiteral("Tim Test"));
    QTest::keyClicks(&w->N1(0), QStringLiteral("11"));

    rec.clear();
    rec.answers = {DialogButton::Cancel};
    App::sitzungEndet(sitzung);
    ASSERT_EQ(rec.calls.size(), 1u);
    EXPECT_EQ(rec.calls[0].dialog.message, QStringLiteral("Änderungen an „Tim Test“ speichern?"));
    EXPECT_EQ(sitzung.abgebrochen, 1);
    EXPECT_EQ(w->N1(0).text(), QStringLiteral("11"));

    sitzung.fragen = false;
    rec.clear();
    App::sitzungEndet(sitzung);
    EXPECT_TRUE(rec.calls.empty());
    EXPECT_EQ(sitzung.abgebrochen, 1);

    // "Nicht speichern", and the session does not end: the close box asks again, and
    // "Abbrechen" keeps the window and the entries.
    sitzung.fragen = true;
    rec.clear();
    rec.answers = {DialogButton::Alternate};
    App::sitzungEndet(sitzung);
    EXPECT_EQ(rec.calls.size(), 1u);
    EXPECT_EQ(sitzung.abgebrochen, 1);
    EXPECT_TRUE(ungesicherteEingaben());
    rec.clear();
    rec.answers = {DialogButton::Cancel};
    QCloseEvent schliessen;
    QSpontaneKeyEvent::setSpontaneous(&schliessen);
    QCoreApplication::sendEvent(w->windowHandle(), &schliessen);
    ASSERT_EQ(rec.calls.size(), 1u);
    EXPECT_EQ(rec.calls[0].dialog.message, QStringLiteral("Änderungen an „Tim Test“ speichern?"));
    ASSERT_EQ(AHRDaten::existing(), w);
    EXPECT_EQ(w->N1(0).text(), QStringLiteral("11"));

    // "Nicht speichern" once more, and the session ends: the program's end closes the window and
    // asks nothing.
    rec.clear();
    rec.answers = {DialogButton::Alternate};
    App::sitzungEndet(sitzung);
    EXPECT_EQ(rec.calls.size(), 1u);
    rec.clear();
    EXPECT_EQ(runUntilTheProgramEnds([] { QCoreApplication::quit(); }), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(rec.calls.empty());
    EXPECT_EQ(AHRDaten::existing(), nullptr);
}

} // namespace
