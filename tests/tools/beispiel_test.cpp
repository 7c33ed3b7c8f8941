// The ready example of a first start: what is laid out beside the program and when, the start on
// it as a new user meets it, and the example students, whose results the README and the user
// manual state, loaded into the real windows and computed again.

#include "abitur/print/abitur_druck.h"
#include "abitur/window/ahr_daten.h"
#include "app/app.h"
#include "app/start_window.h"
#include "app/targets.h"
#include "beispiel/beispiel.h"
#include "beispiel_lauf.h"
#include "catalogue/jahrgaenge.h"
#include "fhr/window/fhr_daten.h"
#include "model/globals.h"
#include "platform/database.h"
#include "platform/ui/print_dialogs.h"
#include "platform/ui_service.h"
#include "printing/draw_target.h"
#include "printing/printer_setup.h"
#include "shell/catalogue_file.h"
#include "shell/menubar.h"
#include "shell/preferences.h"
#include "shell/program_folder.h"
#include "shell/year_group.h"
#include "support/own_folder.h"
#include "support/qstring_printer.h"
#include "support/quiet_platform.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <set>

namespace {

// Each test lays the example out in a temporary folder, drives the real windows with mouse clicks
// and compares what they show with the expected texts. The fixture resets the shared global state
// and puts recorders in place of the dialogs, so a test queues an answer in ui.paths before the
// click that opens a file dialog and reads ui.messages() afterwards. Where a test opens the
// catalogue itself, the order matters: lay it out, set the program folder, open it, make the year
// group current, then open a window. Result tables in the Markdown files become Zeile rows, which
// supply both the file to load and the values to expect.
const QString kQuelle = QStringLiteral(QUENDORA_SOURCE_DIR);
const QString kBeispiele = kQuelle + QStringLiteral("/examples");

// A file that cannot be opened gives an empty array, just as an empty file does; no test failure
// is raised here.
QByteArray lies(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces the whole content if the file exists. The QFile closes when it goes out of scope, so
// the bytes are on disk for the next reader. A failed ASSERT returns from this helper only, not
// from the test that called it.
void schreibe(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

class Beispiel : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, so no test runs without its
        // folder.
        ASSERT_TRUE(ordner.isValid());
        globalsModule = GlobalsModule{};
        MenuBar1::resetForTests();
    }
    void TearDown() override
    {
        // The windows go first, while the database and the global state they were opened on still
        // exist. The database is closed before the fixture's members are destroyed, because that
        // is when the temporary folder is deleted. The rest undoes what a test may have changed
        // for the whole process: shell targets, program folder, menu bar and globals.
        schliesseFenster();
        MarulDB().close();
        shellTargets() = ShellTargets{};
        setProgramFolder(ownProgramFolder());
        MenuBar1::resetForTests();
        globalsModule = GlobalsModule{};
    }
    QString pfad(const QString& name) const { return ordner.filePath(name); }

    QTemporaryDir ordner;
    // Each recorder is declared before the scope that refers to it. Members are destroyed in
    // reverse order, so a scope never outlives its recorder.
    RecordingUi ui;
    ScopedUi scope{ui};
    RecordingPrintDialogs druckdialoge;
    ScopedPrintDialogs druckScope{druckdialoge};
};

TEST_F(Beispiel, AFirstStartBeginsOnTheExampleYearGroup)
{
    const beispiel::Angelegt a = beispiel::legeAn(ordner.path(), kBeispiele);
    ASSERT_TRUE(a.fehler.isEmpty()) << a.fehler.toStdString();
    EXPECT_TRUE(a.katalog);
    EXPECT_EQ(a.schueler, beispiel::schuelerDateien());
    EXPECT_EQ(beispiel::bericht(a, QStringLiteral("build/release")),
              QStringLiteral("Beispiel angelegt in build/release: Fächerkatalog mit dem Jahrgang „Beispieljahrgang“"
                             ", Einstellungen (DIN A4 hoch), 3 Beispielschüler im Ordner „Beispiele“."));
    // The students and the subject list lie in a folder of their own, apart from the program's
    // files.
    QStringList imOrdner = beispiel::schuelerDateien() << QStringLiteral("Fachkürzel.txt");
    for (const QString& datei : imOrdner)
        EXPECT_EQ(lies(pfad(QStringLiteral("Beispiele/") + datei)), lies(kBeispiele + QLatin1Char('/') + datei))
            << datei.toStdString();
    for (const QString& datei : beispiel::schuelerDateien())
        EXPECT_FALSE(QFile::exists(pfad(datei))) << datei.toStdString();

    // The program started there, as ./run starts it: no question for the page setup, an upright
    // A4 page, the year group in the start window.
    setProgramFolder(ordner.path());
    wireShellTargets(shellTargets());
    ASSERT_EQ(App::instance()->startUp(), App::Start::Run);
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(MenuBar1::text(DruckPageSetup()), QStringLiteral("DIN A4"));
    EXPECT_EQ(PrinterSetup::fromSetupString(globalsModule.gThePrintSettings).layout().orientation(),
              QPageLayout::Portrait);
    Startfenster* start = Startfenster::existing();
    // existing() gives a null pointer when there is no such window, so the test has to stop here
    // before the pointer is used.
    ASSERT_NE(start, nullptr);
    ASSERT_EQ(start->Listbox1().listCount(), 1);
    EXPECT_EQ(start->Listbox1().cell(0, 0), beispiel::kJahrgang);

    // Choosing it makes the standard subject list current without a message; the Abitur and
    // FHR windows open with its subjects.
    const QRect zeile = start->Listbox1().visualItemRect(start->Listbox1().item(0, 0));
    // An item view takes its mouse events on the viewport, and visualItemRect() is in viewport
    // coordinates, so the click goes there and not to the list box itself.
    QTest::mouseClick(start->Listbox1().viewport(), Qt::LeftButton, Qt::NoModifier, zeile.center());
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(globalsModule.Fachfolge, katalog::standardFachliste());
    // Rows count from 0, so with 23 subjects FA(22), checked below, is the last one.
    EXPECT_EQ(globalsModule.fachanzahl, 23);
    ASSERT_TRUE(start->AHREin().isEnabled());
    ASSERT_TRUE(start->FHRein().isEnabled());
    klick(start->AHREin());
    AHRDaten* abitur = AHRDaten::existing();
    ASSERT_NE(abitur, nullptr);
    EXPECT_TRUE(abitur->isVisible());
    EXPECT_EQ(abitur->FA(0).text(), QStringLiteral("Deutsch"));
    EXPECT_EQ(abitur->FA(22).text(), QStringLiteral("Seminar"));
    // The load dialog starts among the example students, and loads Lena without a word.
    ui.paths = {pfad(QStringLiteral("Beispiele/Lena Hoffmann.txt"))};
    klick(abitur->LadeDaten());
    ASSERT_FALSE(ui.calls.empty());
    EXPECT_EQ(ui.calls.back().kind, QStringLiteral("open"));
    // Compared as QDir and not as text, so a different spelling of the same path, such as a
    // trailing slash, makes no difference.
    EXPECT_EQ(QDir(ui.calls.back().request.folder), QDir(pfad(QStringLiteral("Beispiele"))));
    EXPECT_EQ(abitur->SchName().text(), QStringLiteral("Lena Hoffmann"));
    EXPECT_TRUE(ui.messages().empty());
    klick(start->FHRein());
    FHRDaten* fhr = FHRDaten::existing();
    ASSERT_NE(fhr, nullptr);
    EXPECT_EQ(fhr->FA(21).text(), QStringLiteral("Sport"));
    EXPECT_TRUE(ui.messages().empty());
    schliesseFenster();
    MarulDB().close();

    // A second run lays out nothing.
    const beispiel::Angelegt wieder = beispiel::legeAn(ordner.path(), kBeispiele);
    EXPECT_FALSE(wieder.katalog);
    EXPECT_TRUE(wieder.schueler.isEmpty());
    EXPECT_TRUE(beispiel::bericht(wieder, QStringLiteral("build/release")).isEmpty());
}

// ./run lays the example out with the tool, a program without a window system: it writes the
// catalogue, the preferences and the students and ends well.
TEST_F(Beispiel, TheToolLaysTheExampleOutWithoutAWindowSystem)
{
    QProcess tool;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    // main() sets this variable to "offscreen" for the test process and the tool would inherit it.
    // With the two display variables gone as well, a tool that needed a window system could not
    // start.
    umgebung.remove(QStringLiteral("QT_QPA_PLATFORM"));
    umgebung.remove(QStringLiteral("DISPLAY"));
    umgebung.remove(QStringLiteral("WAYLAND_DISPLAY"));
    tool.setProcessEnvironment(umgebung);
    tool.start(QStringLiteral(QUENDORA_BEISPIEL_TOOL), {QStringLiteral("anlegen"), ordner.path(), kBeispiele});
    // Waits without a time limit. The result is also false when the tool could not be started, and
    // then the exit status below would say nothing.
    ASSERT_TRUE(tool.waitForFinished(-1));
    // Checked before the exit code, which means something only after a normal exit.
    EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit) << tool.readAllStandardError().toStdString();
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    EXPECT_TRUE(QFile::exists(pfad(kCatalogueFileName)));
    EXPECT_TRUE(QFile::exists(pfad(kPrefsFileName)));
    for (const QString& datei : beispiel::schuelerDateien())
        EXPECT_TRUE(QFile::exists(pfad(QStringLiteral("Beispiele/") + datei))) << datei.toStdString();
}

TEST_F(Beispiel, NothingThereIsReplaced)
{
    // Either file alone means the user has set the program up: neither is made or changed.
    for (const QString& vorhanden : {kCatalogueFileName, kPrefsFileName}) {
        // A new folder for each round, so the file left by the first round cannot influence the
        // second.
        QTemporaryDir dir;
        schreibe(dir.filePath(vorhanden), "eigene Datei");
        const QString erster = QStringLiteral("Beispiele/") + beispiel::schuelerDateien().first();
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Beispiele")));
        schreibe(dir.filePath(erster), "eigene Noten");
        const beispiel::Angelegt a = beispiel::legeAn(dir.path(), kBeispiele);
        EXPECT_FALSE(a.katalog);
        EXPECT_EQ(lies(dir.filePath(vorhanden)), QByteArray("eigene Datei"));
        // The counterpart must not appear: with the preferences there, no catalogue is made, and
        // with the catalogue there, no preferences.
        EXPECT_FALSE(QFile::exists(dir.filePath(vorhanden == kPrefsFileName ? kCatalogueFileName : kPrefsFileName)));
        EXPECT_EQ(lies(dir.filePath(erster)), QByteArray("eigene Noten"));
        // Students are handled one by one, unlike the two program files: the first of the three
        // was already there and is kept, so only the other two are reported, which gives the "2
        // Beispielschüler" below.
        EXPECT_EQ(a.schueler, beispiel::schuelerDateien().mid(1));
        EXPECT_EQ(beispiel::bericht(a, QStringLiteral("x")),
                  QStringLiteral("Beispiel angelegt in x: 2 Beispielschüler im Ordner „Beispiele“."));
    }
}

TEST_F(Beispiel, AFailedCatalogueLeavesNothingBehind)
{
    // A subject list file that cannot be read: the import fails, and the next start tries again.
    QTemporaryDir leer;
    const beispiel::Angelegt a = beispiel::legeAn(ordner.path(), leer.path());
    EXPECT_FALSE(a.fehler.isEmpty());
    EXPECT_FALSE(a.katalog);
    // Either file alone counts as a program already set up, so one left over from the failed
    // import would keep the next start from laying the catalogue out.
    EXPECT_FALSE(QFile::exists(pfad(kCatalogueFileName)));
    EXPECT_FALSE(QFile::exists(pfad(kPrefsFileName)));
}

// ---- The stated results

struct Zeile {
    QString quelle; // the Markdown file and line
    // In the column order of kKopf; tabellen() fills them by position, so the two must change
    // together.
    QString datei, schulform, block1, block2, gesamt, durchschnitt, fhr;
};

// Matched as a whole line, inner spaces included. If the README's header is worded differently,
// its table is not found and the comparison of the student names fails.
const QString kKopf = QStringLiteral("| Datei | Schulform | Block 1 | Block 2 | Gesamt | Durchschnitt | FHR |");

// The rows of every table with the example students' header in the file.
std::vector<Zeile> tabellen(const QString& pfad)
{
    std::vector<Zeile> zeilen;
    const QStringList text = QString::fromUtf8(lies(pfad)).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].trimmed() != kKopf)
            continue;
        // i + 2 skips the header and the separator line under it; the table ends at the first line
        // that does not begin with a bar.
        for (qsizetype k = i + 2; k < text.size() && text[k].trimmed().startsWith(QLatin1Char('|')); ++k) {
            // The outer bars leave an empty piece at each end: a row of seven cells splits into
            // nine pieces, and mid(1, 7) keeps the cells.
            QStringList zellen = text[k].trimmed().split(QLatin1Char('|'));
            zellen = zellen.mid(1, zellen.size() - 2);
            for (QString& z : zellen)
                z = z.trimmed().remove(QLatin1Char('`'));
            const QString quelle = QFileInfo(pfad).fileName() + QStringLiteral(":") + QString::number(k + 1);
            if (zellen.size() != 7) {
                // ADD_FAILURE and not ASSERT, which cannot be used in a function that returns a
                // value. Skipping the row keeps the indexes up to 6 below in range.
                ADD_FAILURE() << quelle.toStdString() << ": not seven cells";
                continue;
            }
            zeilen.push_back({quelle, zellen[0], zellen[1], zellen[2], zellen[3], zellen[4], zellen[5], zellen[6]});
        }
    }
    return zeilen;
}

TEST_F(Beispiel, TheReadmeAndTheManualStateWhatTheProgramComputes)
{
    std::vector<Zeile> readme = tabellen(kQuelle + QStringLiteral("/README.md"));
    // Sets, so the order of the rows and repeated names do not matter, while a name found on one
    // side only fails.
    std::set<std::string> genannt, vorhanden;
    for (const Zeile& z : readme)
        genannt.insert(z.datei.toStdString());
    const QStringList dateien = beispiel::schuelerDateien();
    for (const QString& d : dateien)
        vorhanden.insert(d.toStdString());
    EXPECT_EQ(genannt, vorhanden) << "the README names every example student";

    std::vector<Zeile> alle = readme;
    const QDir docs(kQuelle + QStringLiteral("/docs"));
    for (const QString& md : docs.entryList({QStringLiteral("*.md")}, QDir::Files))
        for (const Zeile& z : tabellen(docs.filePath(md)))
            alle.push_back(z);

    // An empty text means success. Only the catalogue is laid out, since the students are loaded
    // straight from the examples folder.
    ASSERT_TRUE(beispiel::legeKatalogAn(ordner.path(), kBeispiele + QStringLiteral("/Fachkürzel.txt")).isEmpty());
    setProgramFolder(ordner.path());
    ASSERT_EQ(openCatalogue(), CatalogueOpen::Ok);
    for (const Zeile& z : alle) {
        SCOPED_TRACE(z.quelle.toStdString());
        ASSERT_TRUE(dateien.contains(z.datei)) << z.datei.toStdString();
        // Every row starts from fresh globals, so no grade or result of the previous student can
        // carry over. The messages are cleared too, and the check at the end of the round then
        // covers both windows.
        globalsModule = GlobalsModule{};
        ASSERT_EQ(makeYearGroupCurrent(beispiel::kJahrgang), YearGroupResult::Loaded);
        ui.clear();

        AHRDaten& abitur = AHRDatenOeffnen();
        ui.paths.push_back(kBeispiele + QLatin1Char('/') + z.datei);
        klick(abitur.LadeDaten());
        EXPECT_EQ(globalsModule.Schulform, z.schulform);
        // The total and the average need both blocks, so both buttons are pressed before any
        // result is read.
        klick(abitur.BerMax());
        klick(abitur.BerPruef());
        EXPECT_EQ(abitur.AHRGk().text(), z.block1);
        EXPECT_EQ(abitur.AHRPruef().text(), z.block2);
        EXPECT_EQ(abitur.AHRPunkte().text(), z.gesamt);
        EXPECT_EQ(abitur.AHRErg().text(), z.durchschnitt);
        schliesseFenster();

        // "2,0 (S1+S2)": the FHR average of the two semesters named.
        static const QRegularExpression fhrForm(QStringLiteral("^(\\S+) \\(S([1-3])\\+S([2-4])\\)$"));
        const QRegularExpressionMatch m = fhrForm.match(z.fhr);
        ASSERT_TRUE(m.hasMatch()) << z.fhr.toStdString();
        // The pattern alone would accept "S1+S3"; the two semesters must follow each other.
        ASSERT_EQ(m.captured(3).toInt(), m.captured(2).toInt() + 1);
        FHRDaten::showWindow();
        FHRDaten& fhr = FHRDaten::instance();
        ui.paths.push_back(kBeispiele + QLatin1Char('/') + z.datei);
        klick(fhr.LadeDaten());
        // The box index is the first semester less one: "(S2+S3)" captures 2 and takes box 1.
        QCheckBox& paar = fhr.FHRSem(m.captured(2).toInt() - 1);
        // Clicked near the left edge, where the box is drawn: a check box reacts only on its
        // indicator and label, and the centre of a wide one may lie beyond both.
        QTest::mouseClick(&paar, Qt::LeftButton, Qt::NoModifier, QPoint(6, paar.height() / 2));
        klick(fhr.BerFHR());
        EXPECT_EQ(fhr.FHRErg().text(), m.captured(1));
        schliesseFenster();

        // The example students are complete: nothing is missing, nothing is wrong.
        EXPECT_EQ(ui.messages(), std::vector<QString>{});
    }
}

// A showcase needs no excuse: loaded and computed, each example student's grade overview ends
// with its legend (no missing examination subject, raised core subject or weekly hours), the
// admission check finds nothing, and the examination problems page congratulates.
TEST_F(Beispiel, TheExampleStudentsNeedNoRemark)
{
    ASSERT_TRUE(beispiel::legeKatalogAn(ordner.path(), kBeispiele + QStringLiteral("/Fachkürzel.txt")).isEmpty());
    setProgramFolder(ordner.path());
    ASSERT_EQ(openCatalogue(), CatalogueOpen::Ok);
    for (const QString& datei : beispiel::schuelerDateien()) {
        SCOPED_TRACE(datei.toStdString());
        // An ASSERT that fails inside the helper leaves only the helper; this wrapper ends the
        // test as well.
        ASSERT_NO_FATAL_FAILURE(beispielJahrgangFrisch());
        // Set after the helper, which replaces globalsModule as a whole and would undo it.
        globalsModule.gPrintOkay = true;
        ui.clear();

        AHRDaten& abitur = AHRDatenOeffnen();
        ui.paths.push_back(kBeispiele + QLatin1Char('/') + datei);
        klick(abitur.LadeDaten());
        klick(abitur.BerMax());
        klick(abitur.BerPruef());
        ASSERT_EQ(ui.messages(), std::vector<QString>{});
        abitur.LeseDaten();
        ASSERT_EQ(lastSem(), 4);

        RecordingTarget blatt;
        Schuelernoten(abitur, &blatt, 595, 842, false, lastSem());
        QStringList nachLegende;
        bool legende = false;
        // The flag is raised after the test of it, so the legend itself is not collected, only the
        // texts drawn after it.
        for (const auto& op : blatt.texts()) {
            if (legende)
                nachLegende << op.text;
            legende = legende || op.text.startsWith(QStringLiteral("'*' = Fach"));
        }
        // Without this check a sheet that has no legend would also give an empty list and pass.
        EXPECT_TRUE(legende);
        EXPECT_EQ(nachLegende, QStringList{}) << "the grade overview's findings";

        blatt.clear();
        abitur.Seme().setListIndex(4);
        // Makes sure that entry 4 of the list really is semester 4 before the admission check
        // relies on the choice.
        ASSERT_EQ(abitur.Seme().text(), QStringLiteral("4"));
        ZulassProbleme(abitur, &blatt, 595, 842);
        // With nothing to report, the check answers with this one message and leaves the sheet
        // empty. AbiProblem below differs: its congratulation is drawn on the sheet.
        EXPECT_EQ(ui.messages(), std::vector<QString>{QStringLiteral("Keine Probleme erkannt.")});
        EXPECT_TRUE(blatt.texts().empty());

        blatt.clear();
        AbiProblem(abitur, &blatt, 595, 842, true);
        EXPECT_NE(blatt.findText(QStringLiteral("Glückwunsch! Kein Problemfall.")), nullptr);
        schliesseFenster();
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Qt chooses its platform when the application object is made, so this must come before App.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const auto runtime = quietPlatform();
    // Declared before App, as is the runtime above, so both are still there when App is destroyed.
    const OwnFolder own;
    App app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
