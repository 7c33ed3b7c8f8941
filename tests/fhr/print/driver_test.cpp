// The print run behind the FHR window's two print buttons: without a page setup, with the
// preview closed or confirmed, with the printer dialog cancelled, straight to the printer, and
// one sheet on paper (a PDF) read back.

#include "fhr_druck_fixture.h"
#include "support/event_loop.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

namespace fhrdruck {
namespace {

class Driver : public FhrDruckTest {
protected:
    // Print and preview, with a printer that would take the page, for a sheet that is refused:
    // the messages of each road; neither road opens a dialog or draws anything.
    std::vector<std::vector<QString>> beideWegeVerweigert(FHRDaten& w)
    {
        dialogs.onModal = [](QWidget& window) { clickPrintButton(window); };
        std::vector<std::vector<QString>> meldungen;
        for (const bool preview : {false, true}) {
            SCOPED_TRACE(preview);
            ui.clear();
            dialogs.printerAnswers.assign(1, true);
            click(preview ? w.AutoButton3() : w.AutoButton2());
            meldungen.push_back(ui.messages());
            EXPECT_TRUE(dialogs.calls.empty());
            EXPECT_EQ(previewPage(), nullptr);
        }
        return meldungen;
    }
};

const QString kBitteSeitenformat =
    QStringLiteral("Bitte Seitenformat und Zeichensatz wählen\nund die Einstellungen sichern.");

// The sheet confirms only a passed FHR that the calculation left in the student's record for the
// inputs as they stand. Such a record for the window as it stands now (the first pair ticked when
// none is): its courses are the marked ones of the pair, its figures felder, or by default the
// sums of those courses as the sheet's blocks list them, with the grade "2,0". The drawing does not depend on how the
// result was reached.
void zeigeErgebnis(FHRDaten& w, QStringList felder = {})
{
    if (w.sem1 == 0)
        QTest::mouseClick(&w.FHRSem(0), Qt::LeftButton, Qt::NoModifier, QPoint(6, 10));
    w.LeseDatenFHR();
    if (felder.isEmpty()) {
        NotenlesenFHR(w);
        const FHRBloecke b = fhrBloecke(w.noten);
        felder = {text::str(b.summeII), text::str(b.summeI), text::str(b.summeI + b.summeII), QStringLiteral("2,0")};
    }
    GlobalsModule& g = globalsModule;
    g.fhrFelder = felder;
    g.satz.fhrSem1 = w.sem1;
    g.satz.fhrWertung = {};
    for (Integer i = 1; i <= faecherZeilen(); ++i)
        for (const Integer c : {w.sem1, w.sem1 + 1})
            g.satz.fhrWertung(i, c) = g.fhrWertung(i, c);
    ergebnisFesthalten(Ergebnis::FHR);
}

TEST_F(Driver, WithoutAPageSetupNothingHappensButTheMessage)
{
    globalsModule.gThePrintSettings.clear();
    FHRDaten& w = open();
    zeigeErgebnis(w);
    click(w.AutoButton3());
    click(w.AutoButton2());
    EXPECT_EQ(ui.messages(), (std::vector<QString>{kBitteSeitenformat, kBitteSeitenformat}));
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_EQ(previewPage(), nullptr);
}

// The sheet sums the grades of the pair: points above 15 in a grade button are refused on both
// roads with the calculation's one message naming every such subject, and nothing is drawn.
TEST_F(Driver, GradesAbove15AreRefusedBeforeAnythingIsDrawn)
{
    FHRDaten& w = open();
    zeigeErgebnis(w);
    s12(w, Deu, {"12", rose}, {"8", grau});
    s12(w, Mat, {"16", grau}, {"9", grau});
    s12(w, Bio, {"10"}, {"17", rose});
    clickBox(w.FHRSem(0));
    const QString meldung = QStringLiteral("Fehler:\nNote fehlerhaft in: ") + w.FA(Mat).text() +
                            QStringLiteral(" – im FHR-Fenster, Feld „Mathematik S1“\nNote fehlerhaft in: ") +
                            w.FA(Bio).text() + QStringLiteral(" – im FHR-Fenster, Feld „Biologie S2“");
    for (const std::vector<QString>& meldungen : beideWegeVerweigert(w))
        EXPECT_EQ(meldungen, std::vector<QString>{meldung});
}

// An own selection of more subjects than the blocks have rows for: the sheet cannot list every
// course the result counted, and its sums would not make the total; the print is refused on both
// roads, and nothing is drawn.
TEST_F(Driver, AResultWhoseCoursesTheBlocksCannotListIsRefused)
{
    FHRDaten& w = open();
    for (int r = Deu; r <= Spo; ++r)
        if (r != Mat && r != Bio)
            s12(w, r, {"8", grau}, {""});
    s12(w, Mat, {"10", rose}, {"11", rose});
    s12(w, Bio, {"12", rose}, {"9", rose});
    clickBox(w.FHRSem(0));
    FHRRechnung summe = w.rechnung();
    summe.FHRSumme_Action();
    ASSERT_EQ(summe.FHRSum, QStringLiteral("188")); // 13 x 8 + 42 x 2
    // The sum fails such a selection (too many courses); shown with a grade, the sheet still
    // cannot confirm it.
    zeigeErgebnis(w, {summe.Kurse1, summe.Kurse2, summe.FHRSum, FHRRechnung::FHRBerSchnitt(188)});
    for (const std::vector<QString>& meldungen : beideWegeVerweigert(w)) {
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Das Blatt führt höchstens elf Fächer in Block I")));
    }
}

// A first-pass field hidden by the repeated-year box still holds its points: the sheet of the
// first pass refuses a hidden 16 as it refuses a shown one; the sheet of semesters 1 and 2 does
// not read it and is drawn.
TEST_F(Driver, AHiddenFirstPassGradeAbove15IsRefusedWhenTheSheetReadsIt)
{
    FHRDaten& w = open();
    zeigeErgebnis(w);
    s12(w, Deu, {"12", rose}, {"8", grau});
    clickBox(w.wiederholung());
    setze(w.SW1(Mat), w.SW2(Mat), {"16", grau}, {"9", grau});
    clickBox(w.wiederholung());
    ASSERT_TRUE(w.SW1(Mat).isHidden());
    dialogs.onModal = [](QWidget& window) { clickCloseButton(window); };

    clickBox(w.FHRSem(4));
    click(w.AutoButton3());
    EXPECT_EQ(ui.messages(),
              std::vector<QString>{QStringLiteral("Fehler:\nNote fehlerhaft in: ") + w.FA(Mat).text() +
                                   QStringLiteral(" – im FHR-Fenster, Feld „Mathematik 1. Durchgang S1“")});
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_EQ(previewPage(), nullptr);

    ui.clear();
    clickBox(w.FHRSem(0));
    zeigeErgebnis(w);
    click(w.AutoButton3());
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_NE(previewPage(), nullptr);
}

TEST_F(Driver, PreviewClosedPrintsNothing)
{
    FHRDaten& w = open();
    w.SchName1().setText(QStringLiteral("Anna"));
    zeigeErgebnis(w);
    dialogs.onModal = [](QWidget& window) { clickCloseButton(window); };
    click(w.AutoButton3());
    EXPECT_EQ(dialogs.count(QStringLiteral("modal")), 1);
    EXPECT_EQ(dialogs.count(QStringLiteral("printer")), 0);
    EXPECT_FALSE(globalsModule.gPrintOkay);
    // The sheet was drawn into a preview page of the setup's size.
    const QImage* page = previewPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->size(), QSize(595, 842));
    // The name's underline on y = 52, from x = 318 to 533.
    auto dark = [&](int x) {
        for (int y = 50; y <= 54; ++y)
            if (page->pixel(x, y) != QColor(Qt::white).rgb())
                return true;
        return false;
    };
    EXPECT_TRUE(dark(470));
    EXPECT_FALSE(dark(300));
}

TEST_F(Driver, PrinterDialogCancelledAfterThePreviewPrintsNothing)
{
    FHRDaten& w = open();
    zeigeErgebnis(w);
    dialogs.onModal = [](QWidget& window) { clickPrintButton(window); };
    dialogs.printerAnswers.push_back(false);
    click(w.AutoButton3());
    EXPECT_EQ(dialogs.count(QStringLiteral("modal")), 1);
    EXPECT_EQ(dialogs.count(QStringLiteral("printer")), 1);
    // The next run starts from the preview again.
    dialogs.onModal = [](QWidget& window) { clickCloseButton(window); };
    clearPreviewPage();
    click(w.AutoButton3());
    EXPECT_EQ(dialogs.count(QStringLiteral("modal")), 2);
    EXPECT_EQ(dialogs.count(QStringLiteral("printer")), 1);
    EXPECT_NE(previewPage(), nullptr);
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(Driver, NoPreviewPageEndsTheRunAfterItsMessage)
{
    QPageLayout huge(QPageSize(QSizeF(12000, 12000), QPageSize::Point, QString(), QPageSize::ExactMatch),
                     QPageLayout::Portrait, QMarginsF());
    globalsModule.gThePrintSettings = PrinterSetup(huge).SetupString();
    FHRDaten& w = open();
    zeigeErgebnis(w);
    click(w.AutoButton3());
    EXPECT_EQ(ui.messages(), std::vector<QString>{QStringLiteral("Es ist nicht genügend Speicher vorhanden.")});
    EXPECT_EQ(dialogs.count(QStringLiteral("beep")), 1);
    EXPECT_EQ(dialogs.count(QStringLiteral("modal")), 0);
    EXPECT_EQ(dialogs.count(QStringLiteral("printer")), 0);
}

TEST_F(Driver, AWindowClosedDuringThePreviewIsNotPrintedFrom)
{
    FHRDaten& w = open();
    zeigeErgebnis(w);
    dialogs.onModal = [&](QWidget& window) {
        w.close();
        clickPrintButton(window);
    };
    dialogs.printerAnswers.push_back(true);
    click(w.AutoButton3());
    EXPECT_EQ(dialogs.count(QStringLiteral("printer")), 0);
}

// The words of a PDF's first page with their boxes, in points from the top-left corner.
struct PdfWord {
    QString text;
    double xMin, yMin, xMax, yMax;
};

std::vector<PdfWord> pdfWords(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    p.waitForFinished(kHangMs);
    const QString xml = QString::fromUtf8(p.readAllStandardOutput());
    std::vector<PdfWord> words;
    const QRegularExpression re(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    for (auto it = re.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        words.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                         m.captured(4).toDouble()});
    }
    return words;
}

QString pdfText(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    p.waitForFinished(kHangMs);
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(Driver, TheSheetOnPaper)
{
    GlobalsModule& g = globalsModule;
    g.RaLi = 30;
    g.RaOb = 40;
    g.FontName = QStringLiteral("Arial");
    for (const bool preview : {false, true}) {
        SCOPED_TRACE(preview);
        QTemporaryDir out;
        ASSERT_TRUE(out.isValid());
        const QString pdf = out.filePath(QStringLiteral("fhr.pdf"));
        FHRDaten& w = open();
        clickBox(w.Hansa());
        w.SchName1().setText(QStringLiteral("Jörg Müller"));
        s12(w, Deu, {"12", rose}, {"8", grau});
        s12(w, Eng, {"11", rose}, {"13", rose});
        s12(w, PGW, {"7"}, {"9", grau});
        clickBox(w.FHRSem(0));
        // The record's figures are drawn as they stand (a grade the layout needs to show).
        zeigeErgebnis(w, {"41", "48", "89", "4,0"});
        dialogs.onModal = [](QWidget& window) { clickPrintButton(window); };
        dialogs.printerAnswers.push_back(true);
        dialogs.onPrinter = [&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
        };
        clearPreviewPage();
        click(preview ? w.AutoButton3() : w.AutoButton2());
        EXPECT_EQ(dialogs.count(QStringLiteral("printer")), 1);
        EXPECT_EQ(previewPage() != nullptr, preview);
        // Printing sets the flag back.
        EXPECT_FALSE(g.gPrintOkay);

        const QString text = pdfText(pdf);
        EXPECT_EQ(text.count(QLatin1Char('\f')), 1) << text.toStdString(); // one page
        QStringList rows;
        for (const QString& line : text.split(QLatin1Char('\n')))
            if (!line.simplified().isEmpty())
                rows << line.simplified();
        // The date above the name, at the head's right as on every sheet.
        const QStringList want = {
            QStringLiteral("Stand: ") + kurzesDatum(QDate::currentDate()),
            "Jörg Müller",
            "Fachhochschulreife - schulischer Teil",
            "1. und 2. Semester",
            "I. Fächer in einfacher Wertung, 1x zweifach II. Fächer in zweifacher Wertung",
        };
        EXPECT_EQ(rows.mid(0, 5), want) << text.toStdString();
        auto rowWith = [&](const QString& start) {
            for (const QString& r : rows)
                if (r.startsWith(start))
                    return r;
            return QString();
        };
        EXPECT_EQ(rowWith(QStringLiteral("Deutsch")), QStringLiteral("Deutsch 2 12 (2fach) 8 Englisch 11 13"));
        EXPECT_EQ(rowWith(QStringLiteral("Pol./Gesell./Wirt.")),
                  QStringLiteral("Pol./Gesell./Wirt. 1 - 9 Summe aus 2"));
        EXPECT_EQ(rowWith(QStringLiteral("Fachergebnissen")), QStringLiteral("Fachergebnissen 48"));
        EXPECT_EQ(rowWith(QStringLiteral("Gesamtergebnis:")),
                  QStringLiteral("Gesamtergebnis: 89 Punkte Durchschnittsnote: 4,0"));
        EXPECT_TRUE(text.contains(QStringLiteral("Ergebnisse, die nicht in die Wertung eingehen:")));

        // The title stands on its baseline RaOb + 95, centred between RaLi + 47 and RaLi + 530.
        const auto words = pdfWords(pdf);
        const auto title = std::find_if(words.begin(), words.end(), [](const PdfWord& w) {
            return w.text == QStringLiteral("Fachhochschulreife");
        });
        ASSERT_NE(title, words.end());
        EXPECT_LT(title->yMin, 135);
        EXPECT_GT(title->yMax, 135);
        const auto teil =
            std::find_if(words.begin(), words.end(), [](const PdfWord& w) { return w.text == QStringLiteral("Teil"); });
        ASSERT_NE(teil, words.end());
        EXPECT_NEAR((title->xMin + teil->xMax) / 2, 30 + (47 + 530 + 1) / 2.0, 1.5);
        closeWindows();
        dialogs.calls.clear();
    }
}

} // namespace
} // namespace fhrdruck
