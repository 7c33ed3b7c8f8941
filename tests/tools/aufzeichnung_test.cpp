// Every output of the three example students, for the recording of outputs
// (support/aufzeichnung.h): loaded into the real windows and computed, the results of Block 1,
// Block 2, the trial Block 2 and the admission check, the Abitur window as it then shows them,
// every sheet of the Abitur window, the FHR result and sheet of each semester pair, and the grade
// files both windows save, plain and enciphered. Without recording the test only checks that
// each student gives every sheet.

#include "abitur/block1.h"
#include "abitur/block2.h"
#include "abitur/print/abitur_druck.h"
#include "abitur/pruef_probe.h"
#include "abitur/window/ahr_daten.h"
#include "beispiel/beispiel.h"
#include "beispiel_lauf.h"
#include "fhr/print/fhr_druck.h"
#include "fhr/window/fhr_daten.h"
#include "model/globals.h"
#include "platform/database.h"
#include "platform/ui/print_dialogs.h"
#include "platform/ui_service.h"
#include "printing/draw_target.h"
#include "shell/catalogue_file.h"
#include "shell/menubar.h"
#include "shell/program_folder.h"
#include "support/aufzeichnung_abitur.h"
#include "support/aufzeichnung_blatt.h"
#include "support/aufzeichnung_fhr.h"
#include "support/own_folder.h"
#include "support/window_state.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The path comes from a macro set at build time, so the examples are found whatever the working
// directory is.
const QString kBeispiele = QStringLiteral(QUENDORA_SOURCE_DIR) + QStringLiteral("/examples");

// Gives the test a temporary program folder with a catalogue of its own. abitur and fhr each take
// one student through their window and hand what comes out to aufzeichnung; meldungen, speichere
// and blatt are the recording steps they share.
class Aufzeichnung : public ::testing::Test {
protected:
    // The order matters: the catalogue is created in the temporary folder, that folder becomes the
    // program folder, and then the catalogue is opened. A failed ASSERT here keeps the test body
    // from running, but TearDown still runs.
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        ASSERT_TRUE(ablage.isValid());
        globalsModule = GlobalsModule{};
        MenuBar1::resetForTests();
        ASSERT_TRUE(beispiel::legeKatalogAn(ordner.path(), kBeispiele + QStringLiteral("/Fachkürzel.txt")).isEmpty());
        setProgramFolder(ordner.path());
        ASSERT_EQ(openCatalogue(), CatalogueOpen::Ok);
    }
    // The windows go first, while the database and the shared state they work on still stand. The
    // program folder is set back because the temporary one is deleted with the fixture.
    void TearDown() override
    {
        schliesseFenster();
        MarulDB().close();
        setProgramFolder(ownProgramFolder());
        MenuBar1::resetForTests();
        globalsModule = GlobalsModule{};
    }

    // Clearing after the write ties each batch of messages to the steps since the previous call.
    void meldungen()
    {
        QStringList m;
        for (const QString& s : ui.messages())
            m << s;
        aufzeichnung::schreibe(QStringLiteral("meldungen"), m);
        ui.clear();
    }

    // Saves through the button into the emptied folder, with the key when one is given, and
    // records every file it then holds.
    void speichere(BevelButton& knopf, TextField& schluessel, const QString& key)
    {
        // This removes the folder itself as well, so it is made again; the count below then covers
        // this save alone.
        QDir(ablage.path()).removeRecursively();
        QDir().mkpath(ablage.path());
        schluessel.setText(key);
        ui.paths.push_back(ablage.path());
        klick(knopf);
        const QStringList dateien = QDir(ablage.path()).entryList(QDir::Files, QDir::Name);
        // An EXPECT, so that a wrong number of files is reported and those present are still
        // recorded.
        EXPECT_EQ(dateien.size(), 1) << key.toStdString();
        for (const QString& d : dateien)
            aufzeichnung::notendateiAus(QDir(ablage.path()).filePath(d));
        schluessel.setText(QString());
        meldungen();
    }

    // A sheet drawn on its own A4 page; it must draw something.
    void blatt(const std::function<void(DrawTarget*)>& zeichne, bool leerErlaubt = false)
    {
        RecordingTarget rec;
        // Set before every sheet, so that a value left by an earlier one does not carry over.
        globalsModule.gPrintOkay = true;
        zeichne(&rec);
        EXPECT_TRUE(leerErlaubt || !rec.ops.empty());
        aufzeichnung::blatt(rec);
    }

    // The window is recorded right after the calculations, before the semester choice and the key
    // field are changed further down.
    void abitur(const QString& datei)
    {
        AHRDaten& w = AHRDatenOeffnen();
        ui.paths.push_back(kBeispiele + QLatin1Char('/') + datei);
        klick(w.LadeDaten());
        klick(w.BerMax());
        klick(w.BerPruef());
        meldungen();
        aufzeichnung::schreibe(QStringLiteral("abiturfenster"), windowState(w));

        w.LeseDaten(false);
        // One input taken from the window feeds the three calculations that follow, so they all
        // work on the same entries.
        const AbiturEingabe ein = w.eingabe();
        aufzeichnung::ergebnis(Block1(ein));
        aufzeichnung::ergebnis(BevelButton1_Action(ein));
        aufzeichnung::ergebnis(BerechnePruefSch(ein, w.eASport));
        std::array<bool, 5> praktisch{};
        // Examinations count from 1 here and from 0 in the window: j = 4 reads prkt1(3) and
        // prkt2(3). Entry 0 of the array stays false.
        for (int j = 1; j <= 4; ++j)
            praktisch[std::size_t(j)] = !w.prkt1(j - 1).isHidden() || !w.prkt2(j - 1).isHidden();
        NotenMatrix30 M{};
        w.Notenfeld(M);
        aufzeichnung::ergebnis(PruefProbeRechnen(M, w.eASport, false, QString(), praktisch));

        // 595 by 842 is A4 in points, 210 by 297 mm at 72 points to the inch.
        blatt([&](DrawTarget* g) { Schuelernoten(w, g, 595, 842, false, lastSem()); });
        blatt([&](DrawTarget* g) { AbiProblem(w, g, 595, 842, true); });
        // A fixed date keeps the recorded sheet the same on whatever day the test runs.
        blatt([&](DrawTarget* g) { AbiKladde(w, g, QDate(2026, 1, 1), 595, 842); });
        // The semester is chosen before the lines and the sheet are made, as both are given the
        // window. This sheet may stay empty, hence the true passed to blatt.
        for (int s = 1; s <= 4; ++s) {
            w.Seme().setListIndex(s);
            const std::vector<QString> zeilen = ZulassZeilen(w);
            aufzeichnung::schreibe(QStringLiteral("zulassung"), QStringList(zeilen.begin(), zeilen.end()));
            blatt([&](DrawTarget* g) { ZulassProbleme(w, g, 595, 842); }, true);
            meldungen();
        }
        speichere(w.SchSpeichern(), w.Schluessel(), QString());
        speichere(w.SchSpeichern(), w.Schluessel(), QStringLiteral("Schlüssel 7"));
        schliesseFenster();
    }

    // Each pair gets a newly opened window and a new load, so that no box ticked for the pair
    // before is still set.
    void fhr(const QString& datei)
    {
        for (int paar = 1; paar <= 3; ++paar) {
            FHRDaten::showWindow();
            FHRDaten& f = FHRDaten::instance();
            ui.paths.push_back(kBeispiele + QLatin1Char('/') + datei);
            klick(f.LadeDaten());
            QCheckBox& box = f.FHRSem(paar - 1);
            // Clicks near the left edge, where the tick square is; the middle of a wide check box
            // can lie beyond the part that reacts to the mouse.
            QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box.height() / 2));
            klick(f.BerFHR());
            meldungen();
            aufzeichnung::schreibe(QStringLiteral("fhrfenster"), windowState(f));
            aufzeichnung::ergebnis(f.rechnung());
            // A pair for which the sheet is reported incomplete is recorded without one and does
            // not fail the test.
            if (fhrBlattUnvollstaendig(f).isEmpty())
                blatt([&](DrawTarget* g) { FHRBestaetig(f, g, 595, 842); });
            // Both files, plain and with a key, are saved for the first pair alone.
            if (paar == 1) {
                speichere(f.sichern1(), f.Schluessel(), QString());
                speichere(f.sichern1(), f.Schluessel(), QStringLiteral("Schlüssel 7"));
            }
            schliesseFenster();
        }
    }

    QTemporaryDir ordner;
    QTemporaryDir ablage;
    // Each scope is declared after the object it refers to, so it is destroyed before that object.
    RecordingUi ui;
    ScopedUi scope{ui};
    RecordingPrintDialogs druckdialoge;
    ScopedPrintDialogs druckScope{druckdialoge};
};

TEST_F(Aufzeichnung, EveryOutputOfTheExampleStudents)
{
    for (const QString& datei : beispiel::schuelerDateien()) {
        SCOPED_TRACE(datei.toStdString());
        aufzeichnung::schreibe(QStringLiteral("schueler"), datei + QLatin1Char('\n'));
        // The year group is set up anew before each half, so that the FHR part does not start from
        // what the Abitur part left. A fatal failure inside a helper leaves just that helper; the
        // macro makes it end the test too.
        ASSERT_NO_FATAL_FAILURE(beispielJahrgangFrisch());
        ASSERT_NO_FATAL_FAILURE(abitur(datei));
        ASSERT_NO_FATAL_FAILURE(beispielJahrgangFrisch());
        ASSERT_NO_FATAL_FAILURE(fhr(datei));
    }
}

} // namespace
