// The results on the paths around the calculations: a student travels between the Abitur and
// the FHR window (both directions) and through a saved and loaded grade file, and no path gives
// a failed Block 1 an average or lets semester points above 15 into a calculation.

#include "abitur/window/ahr_fixture.h"

#include "abitur/print/abitur_druck.h"
#include "fhr/window/fhr_daten.h"
#include "printing/printing.h"
#include "support/event_loop.h"
#include "support/open_windows.h"
#include "support/preview_clicks.h"

#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <tuple>

namespace {

class ResultPaths : public AHRTest {
protected:
    void SetUp() override
    {
        AHRTest::SetUp();
        // The two calculation windows hand the student over to each other, as the program wires them.
        ahrAnschluesse().FHRDatenZeigen = &FHRDaten::schuelerUebernehmen;
        fhrDatenHooks() = FHRDatenHooks{};
        fhrDatenHooks().abiturFenster = [](const QString& schluessel) { AHRDatenUebernehmen(schluessel); };
    }
    void TearDown() override
    {
        fhrSchliessen();
        fhrDatenHooks() = FHRDatenHooks{};
        AHRTest::TearDown();
    }

    static void fhrSchliessen()
    {
        if (FHRDaten* f = FHRDaten::existing())
            f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The open Abitur window, active so that typing reaches it.
    static AHRDaten& abitur() { return offenesAbiturfenster(); }
    static FHRDaten& fhr() { return offenesFhrFenster(); }

    // Abitur -> FHR -> Abitur with the windows' switch buttons.
    static void hinUndZurueck()
    {
        klick(abitur().zumAbschl());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        klick(fhr().zurueck1());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Saves the Abitur window's student as "Ada.txt" in the test folder.
    QString speichern()
    {
        AHRDaten& w = abitur();
        if (w.SchName().text().isEmpty())
            tippe(w.SchName(), QStringLiteral("Ada"));
        recorder.paths.push_back(dir.path());
        klick(w.SchSpeichern());
        return dir.filePath(QStringLiteral("Ada.txt"));
    }
    void ladeImAbitur(const QString& datei)
    {
        recorder.paths.push_back(datei);
        klick(abitur().LadeDaten());
    }
    // Loads the file in an FHR window opened from the menu, then switches to the Abitur window.
    void ladeImFhrUndZurueck(const QString& datei)
    {
        schliessen();
        FHRDaten::showWindow();
        recorder.paths.push_back(datei);
        klick(fhr().LadeDaten());
        klick(fhr().zurueck1());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Every grade 3: Block 1 fails with 120 points for too many deficits. Written examinations
    // 15, 15, 15 and the oral 15 give Block 2 300 points, so a total would be 420 and "3,3".
    void gescheiterterBlock1()
    {
        AHRDaten& w = oeffnen();
        gescheiterterWeg(w);
        klick(w.BerMax());
        ASSERT_EQ(w.AHRGk().text(), QStringLiteral("120"));
        ASSERT_EQ(recorder.messages().back(), QStringLiteral("Mehr als 1/5 der Noten ist nicht ausreichend!"));
        ASSERT_EQ(w.AHRErg().text(), QStringLiteral("---"));
    }
};

// A failed Block 1 stays failed after the hand-over: „---“. A grade file keeps its points but not
// that they failed: after a load there is neither a total nor an average until Block 1 runs.
TEST_F(ResultPaths, AFailedBlock1GetsNoAverageAfterAHandOverOrALoad)
{
    const std::vector<std::tuple<const char*, std::function<void()>, const char*>> wege = {
        {"Abitur -> FHR -> Abitur", [] { hinUndZurueck(); }, "---"},
        {"saved and loaded in the Abitur window", [this] { ladeImAbitur(speichern()); }, ""},
        {"saved, loaded in the FHR window, FHR -> Abitur", [this] { ladeImFhrUndZurueck(speichern()); }, ""},
    };
    for (const auto& [name, weg, schnitt] : wege) {
        SCOPED_TRACE(name);
        gescheiterterBlock1();
        weg();
        AHRDaten& w = abitur();
        ASSERT_EQ(w.AHRGk().text(), QStringLiteral("120"));
        klick(w.BerPruef());
        EXPECT_EQ(w.AHRPruef().text(), QStringLiteral("300"));
        EXPECT_EQ(AHRDaten::lampe(w.CanvasPr()), LampeGruen);
        EXPECT_EQ(w.AHRErg().text(), QString::fromUtf8(schnitt));
        EXPECT_EQ(w.AHRPunkte().text(), QString());
        schliessen();
        fhrSchliessen();
        recorder.clear();
        QFile::remove(dir.filePath(QStringLiteral("Ada.txt")));
    }
}

TEST_F(ResultPaths, APassedBlock1TravelsWithTheStudentAndALoadedOneIsPassedAgain)
{
    AHRDaten& w = oeffnen();
    hauptweg(w);
    pruefungen(w);
    klick(w.BerMax());
    ASSERT_EQ(AHRDaten::lampe(w.Canvas22()), LampeGruen);

    // A passed Block 1 still counts after the hand-over: Block 2 forms the total.
    hinUndZurueck();
    klick(abitur().BerPruef());
    EXPECT_EQ(abitur().AHRPunkte().text(), QStringLiteral("568"));
    EXPECT_EQ(abitur().AHRErg().text(), QStringLiteral("2,5"));

    // A loaded file does not say whether Block 1 passed: Block 2 waits for Block 1 to pass here.
    ladeImAbitur(speichern());
    klick(abitur().BerPruef());
    EXPECT_EQ(abitur().AHRPunkte().text(), QString());
    EXPECT_EQ(abitur().AHRErg().text(), QString());
    klick(abitur().BerMax());
    klick(abitur().BerPruef());
    EXPECT_EQ(abitur().AHRPunkte().text(), QStringLiteral("568"));
    EXPECT_EQ(abitur().AHRErg().text(), QStringLiteral("2,5"));
}

// A grade file holding 16 points for Mathematik in semester 2 and 17 for Biologie in semester 4
// reaches the windows by a load and by the hand-over; every calculation refuses it.
TEST_F(ResultPaths, GradesAbove15AreRefusedAfterALoadAndAHandOverInBothDirections)
{
    AHRDaten& w = oeffnen();
    hauptweg(w);
    const QString datei = speichern();
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QString inhalt = QString::fromUtf8(f.readAll());
        f.close();
        ASSERT_TRUE(inhalt.contains(QStringLiteral("\nMathematik;8;8;8;8;")));
        ASSERT_TRUE(inhalt.contains(QStringLiteral("\nBiologie;9;9;9;9;")));
        inhalt.replace(QStringLiteral("\nMathematik;8;8;8;8;"), QStringLiteral("\nMathematik;8;16;8;8;"));
        inhalt.replace(QStringLiteral("\nBiologie;9;9;9;9;"), QStringLiteral("\nBiologie;9;9;9;17;"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(inhalt.toUtf8());
    }
    // Both windows name the Abitur window's fields, where grades are typed; the FHR window, alone,
    // with the button that opens it.
    const auto meldung = [](const QString& zusatz) {
        return QStringLiteral("Fehler:\nNote fehlerhaft in: Mathematik – im Abiturfenster, Feld „Mathematik S2“%1\n"
                              "Note fehlerhaft in: Biologie – im Abiturfenster, Feld „Biologie S4“%1")
            .arg(zusatz);
    };

    // In the Abitur window: neither Block 1 nor the own selection's sum calculates.
    auto abiturVerweigert = [&] {
        AHRDaten& a = abitur();
        ASSERT_EQ(a.N2(zeile(QStringLiteral("Mat"))).text(), QStringLiteral("16"));
        while (hinten(a.N1(0)) != kGrau) // a grey mark of the user's (it goes with the student)
            klick(a.N1(0));
        const QStringList vorher{a.AHRGk().text(), a.Block1Text().text(), a.AHRPunkte().text(), a.AHRErg().text()};
        for (QWidget* knopf : {static_cast<QWidget*>(&a.BerMax()), static_cast<QWidget*>(&a.BevelButton1())}) {
            recorder.clear();
            klick(*knopf);
            EXPECT_EQ(recorder.messages(), std::vector<QString>{meldung(QString())});
            EXPECT_EQ(hinten(a.N1(0)), kGrau);
            EXPECT_EQ(hinten(a.N1(1)), kWeiss);
            EXPECT_EQ(AHRDaten::lampe(a.Canvas22()), LampeRot);
            EXPECT_EQ((QStringList{a.AHRGk().text(), a.Block1Text().text(), a.AHRPunkte().text(), a.AHRErg().text()}),
                      vorher);
        }
    };
    // In the FHR window: neither the calculation nor the own selection's sum.
    auto fhrVerweigert = [&] {
        FHRDaten& f = fhr();
        ASSERT_EQ(f.NS2(zeile(QStringLiteral("Mat"))).caption(), QStringLiteral("16"));
        f.FHRSem(0).setValue(true);
        f.FHRSem(1).setValue(true);
        while (f.NS1(0).icon() != pictures::grau()) // a grey mark of the user's
            klick(f.NS1(0));
        for (QWidget* knopf : {static_cast<QWidget*>(&f.BerFHR()), static_cast<QWidget*>(&f.FHRSumme())}) {
            recorder.clear();
            klick(*knopf);
            EXPECT_EQ(recorder.messages(),
                      std::vector<QString>{meldung(QStringLiteral(" (zu öffnen mit „zur AHR-Berechnung“)"))});
            EXPECT_EQ(f.NS1(0).icon(), pictures::grau());
            EXPECT_EQ(f.NS2(0).icon(), pictures::weiss());
            EXPECT_EQ((QStringList{f.Kurse1().text(), f.Kurse2().text(), f.FHRSum().text(), f.FHRErg().text()}),
                      (QStringList{"", "", "", ""}));
        }
    };

    {
        SCOPED_TRACE("loaded in the Abitur window");
        ladeImAbitur(datei);
        abiturVerweigert();
    }
    {
        SCOPED_TRACE("Abitur -> FHR");
        klick(abitur().zumAbschl());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        fhrVerweigert();
    }
    {
        SCOPED_TRACE("FHR -> Abitur");
        klick(fhr().zurueck1());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        abiturVerweigert();
    }
    {
        SCOPED_TRACE("loaded in the FHR window");
        schliessen();
        FHRDaten::showWindow();
        recorder.paths.push_back(datei);
        klick(fhr().LadeDaten());
        fhrVerweigert();
    }
}

} // namespace

namespace {

// Both windows save through the one writer, and neither follows a link named like the grade file:
// not to the file it points to, nor, dangling, to where it points.
TEST_F(ResultPaths, NeitherWindowSavesThroughALinkNamedLikeTheGradeFile)
{
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("fremd.txt"));
    const QString dangling = elsewhere.filePath(QStringLiteral("neu.txt"));
    const QString link = dir.filePath(QStringLiteral("Ada.txt"));
    for (const bool fhrWindow : {false, true}) {
        for (const bool toAFile : {true, false}) {
            SCOPED_TRACE(std::string(fhrWindow ? "FHR window" : "Abitur window") +
                         (toAFile ? ", link to a file" : ", dangling link"));
            QFile::remove(link);
            QFile::remove(dangling);
            QFile fremd(target);
            ASSERT_TRUE(fremd.open(QIODevice::WriteOnly));
            fremd.write("fremd\n");
            fremd.close();
            ASSERT_TRUE(QFile::link(toAFile ? target : dangling, link));
            AHRDaten& w = oeffnen();
            tippe(w.SchName(), QStringLiteral("Ada"));
            recorder.clear();
            recorder.paths.push_back(dir.path());
            recorder.answers = {DialogButton::Action};
            if (fhrWindow) {
                klick(w.zumAbschl());
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                klick(fhr().sichern1());
            } else {
                klick(w.SchSpeichern());
            }
            const std::vector<QString> messages = recorder.messages();
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Die Notendatei konnte nicht gespeichert werden.\nIm "
                                                              "gewählten Ordner steht unter dem Namen „Ada.txt“ "
                                                              "eine Verknüpfung")))
                << messages[0].toStdString();
            QFile back(target);
            ASSERT_TRUE(back.open(QIODevice::ReadOnly));
            EXPECT_EQ(back.readAll(), QByteArray("fremd\n"));
            EXPECT_FALSE(QFileInfo::exists(dangling));
            EXPECT_TRUE(QFileInfo(link).isSymLink());
            schliessen();
            fhrSchliessen();
        }
    }
}

// The result sheet counts the marked courses for its Block 1 formula: without them (after a
// load, after the other window, before Block 1) it would state "0 Kurse … E = (0 * 40) / 8 =",
// followed by the Block 1 sum that the window holds.
class ResultSheetPaths : public ResultPaths {
protected:
    void SetUp() override
    {
        ResultPaths::SetUp();
        PrintPreview::setScreenSizeForTesting(QSize(1920, 1200));
        globalsModule.FontName = QStringLiteral("Arial");
        globalsModule.FontSize = 10;
        globalsModule.gThePrintSettings = PrinterSetup().SetupString();
        ahrAnschluesse().druck = &abiturDruck();
        druckdialoge.onModal = clickCloseButton;
        druckdialoge.onPrinter = [this](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf());
        };
    }
    void TearDown() override
    {
        PrintPreview::setScreenSizeForTesting(std::nullopt);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        clearPreviewPage();
        ResultPaths::TearDown();
    }
    QString pdf() const { return dir.filePath(QStringLiteral("gesamtergebnis.pdf")); }
    QString pdfText() const
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf(), QStringLiteral("-")});
        return p.waitForFinished(kHangMs) ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
    }
    // "Gesamtergebnis" through the preview button and through the print button.
    void beideKnoepfe()
    {
        AHRDaten& w = abitur();
        w.RB(2).setValue(true);
        recorder.clear();
        druckdialoge.calls.clear();
        clearPreviewPage();
        QFile::remove(pdf());
        druckdialoge.printerAnswers.assign(1, true);
        klick(w.AutoButton3());
        druckdialoge.printerAnswers.assign(1, true);
        klick(w.AutoButton2());
    }
};

TEST_F(ResultSheetPaths, WithoutMarkedCoursesTheSheetAsksForBlock1First)
{
    const QString bitte = QStringLiteral("Bitte zuerst Block 1 berechnen (Knopf „Block 1 : Kurse“).");
    const std::vector<std::pair<const char*, std::function<void()>>> wege = {
        {"before Block 1", [] {}},
        {"saved and loaded in the Abitur window",
         [this] {
             klick(abitur().BerMax());
             ladeImAbitur(speichern());
         }},
        {"saved, loaded in the FHR window, FHR -> Abitur",
         [this] {
             klick(abitur().BerMax());
             ladeImFhrUndZurueck(speichern());
         }},
    };
    for (const auto& [name, weg] : wege) {
        SCOPED_TRACE(name);
        AHRDaten& w = oeffnen();
        hauptweg(w);
        weg();
        beideKnoepfe();
        EXPECT_EQ(recorder.messages(), (std::vector<QString>{bitte, bitte}));
        EXPECT_TRUE(druckdialoge.calls.empty());
        EXPECT_EQ(previewPage(), nullptr);
        EXPECT_FALSE(QFile::exists(pdf()));
        schliessen();
        fhrSchliessen();
        QFile::remove(dir.filePath(QStringLiteral("Ada.txt")));
    }
}

// With Block 1 calculated the sheet prints its formula; a figure typed over the Block 1 points
// never gets there: the field takes none.
TEST_F(ResultSheetPaths, WithMarkedCoursesTheSheetPrintsTheBlock1FormulaOfTheCalculation)
{
    hauptweg(oeffnen());
    ladeImAbitur(speichern());
    klick(abitur().BerMax());
    ASSERT_EQ(abitur().AHRGk().text(), QStringLiteral("398"));
    leere(abitur().AHRGk());
    tippe(abitur().AHRGk(), QStringLiteral("401"));
    EXPECT_EQ(abitur().AHRGk().text(), QStringLiteral("398"));
    beideKnoepfe();
    EXPECT_TRUE(recorder.messages().empty());
    EXPECT_NE(previewPage(), nullptr);
    const QString seite = pdfText();
    EXPECT_TRUE(seite.contains(QStringLiteral("36 Kurse sind in die Wertung eingegangen"))) << seite.toStdString();
    EXPECT_TRUE(seite.contains(QStringLiteral("/ 44 = 398."))) << seite.toStdString();
}

// The marks go with the student to the FHR window and back: the sheet is the one before.
TEST_F(ResultSheetPaths, AfterTheFhrWindowAndBackTheSheetCountsTheSameCourses)
{
    hauptweg(oeffnen());
    klick(abitur().BerMax());
    beideKnoepfe();
    const QString vorher = pdfText();
    ASSERT_TRUE(vorher.contains(QStringLiteral("36 Kurse sind in die Wertung eingegangen"))) << vorher.toStdString();
    hinUndZurueck();
    beideKnoepfe();
    EXPECT_TRUE(recorder.messages().empty());
    // The same courses and points; the average shows as the window shows it after a hand-over.
    QString nachher = pdfText();
    EXPECT_EQ(nachher.replace(QStringLiteral("---"), QString()).simplified(), QString(vorher).simplified())
        << nachher.toStdString() << "\n----\n"
        << vorher.toStdString();
}

} // namespace
