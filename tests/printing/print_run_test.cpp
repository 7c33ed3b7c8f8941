/*
 * Runs whole print-outs from the stored page setup to the finished page, with queued answers in
 * place of the user. A run turns the setup string into a PrinterSetup and hands it to printSheet
 * with a drawing routine, which is called once for the preview and, after the print button and an
 * accepted printer dialog, once more for the printer. The fixture records the arguments of each
 * call, so a test can tell how far a run came. Printed sheets go to PDF files in temporary folders
 * and are read back with the command-line tools pdftotext and pdfinfo.
 */
#include "printing_fixture.h"

#include "printing/print_preview.h"
#include "support/event_loop.h"

#include <QApplication>
#include <QDir>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

class PrintRunTest : public PrintingTest {
protected:
    void SetUp() override
    {
        PrintingTest::SetUp();
        // A fixed screen keeps the preview's geometry independent of the machine; it stays in
        // force until TearDown takes it back.
        PrintPreview::setScreenSizeForTesting(QSize(1920, 1200));
        globalsModule.FontName = QStringLiteral("Arial");
        globalsModule.FontSize = 10;
        // The default setup gives the 595 x 842 page that the tests below expect; a test that
        // needs another page overwrites the string before its run.
        globalsModule.gThePrintSettings = PrinterSetup().SetupString();
    }
    void TearDown() override
    {
        PrintPreview::setScreenSizeForTesting(std::nullopt);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PrintingTest::TearDown();
    }

    // A sheet as the print-outs write it: its page, the print font, a title and the table.
    SheetRoutine sheet()
    {
        // The call is recorded before SeiteEinrichten, so a page that cannot be made still counts
        // as one drawing. SeiteEinrichten takes g by reference and fills in the preview page when
        // it is null; the record keeps the null that came in.
        return [this](DrawTarget* g, Integer w, Integer h) {
            drawings.push_back({g, w, h, globalsModule.gPrintOkay});
            if (!SeiteEinrichten(g, w, h))
                return;
            Texteigenschaft(*g);
            g->setBold(true);
            CntrPrinting(*g, 47, 530, 80, QStringLiteral("Gesamtergebnis für Jörg Müller"));
            g->setBold(false);
            Tabelle(*g, 100);
        };
    }

    // Runs the print sequence of a sheet print, as the windows do.
    void run(bool preview)
    {
        if (!printerOk())
            return;
        std::optional<PrinterSetup> ps;
        DruckerSetup(ps);
        // An empty ps ends the run before printSheet, so no drawing is recorded.
        if (!ps)
            return;
        printSheet(*ps, preview, sheet());
    }

    struct Drawing {
        DrawTarget* g;
        Integer w, h;
        // gPrintOkay at the time of the call: in a confirmed preview it is false for the first
        // drawing and true for the second.
        bool printer;
    };
    std::vector<Drawing> drawings;
};

TEST_F(PrintRunTest, PreviewClosedPrintsNothing)
{
    dialogs.onModal = [](QWidget& w) { clickCloseButton(w); };
    run(true);
    ASSERT_EQ(drawings.size(), 1u);
    EXPECT_EQ(drawings[0].g, nullptr);
    EXPECT_EQ(drawings[0].w, 595);
    EXPECT_EQ(drawings[0].h, 842);
    EXPECT_EQ(dialogs.count(QStringLiteral("modal")), 1);
    EXPECT_EQ(dialogs.count(QStringLiteral("printer")), 0);
    ASSERT_NE(previewPage(), nullptr); // the preview page stays
    EXPECT_FALSE(globalsModule.gPrintOkay);
}

TEST_F(PrintRunTest, NoPageSetupEndsTheRunAtOnce)
{
    globalsModule.gThePrintSettings.clear();
    run(true);
    run(false);
    EXPECT_TRUE(drawings.empty());
    EXPECT_TRUE(dialogs.calls.empty()); // neither page-setup nor printer dialog
    EXPECT_EQ(ui.messages().size(), 2u);
}

TEST_F(PrintRunTest, PrinterDialogCancelledDrawsNothing)
{
    // Without a preview the printer dialog comes before the sheet is drawn, so cancelling leaves
    // neither a drawing nor a preview page, and no message.
    dialogs.printerAnswers.push_back(false);
    run(false);
    EXPECT_TRUE(drawings.empty());
    EXPECT_EQ(previewPage(), nullptr);
    EXPECT_EQ(dialogs.count(QStringLiteral("printer")), 1);
    EXPECT_TRUE(ui.calls.empty());
}

TEST_F(PrintRunTest, NoPreviewPageEndsTheRun)
{
    // A page setup whose page cannot be made into a preview picture (a page may be larger than
    // the largest preview): nothing is drawn, no preview window and no printer dialog follow
    // the message.
    QPageLayout huge(QPageSize(QSizeF(12000, 12000), QPageSize::Point, QString(), QPageSize::ExactMatch),
                     QPageLayout::Portrait, QMarginsF());
    globalsModule.gThePrintSettings = PrinterSetup(huge).SetupString();
    run(true);
    // The single drawing is the attempt for the preview, which stopped when SeiteEinrichten
    // returned false.
    ASSERT_EQ(drawings.size(), 1u);
    EXPECT_EQ(previewPage(), nullptr);
    EXPECT_EQ(ui.messages(), std::vector<QString>{QStringLiteral("Es ist nicht genügend Speicher vorhanden.")});
    EXPECT_EQ(dialogs.count(QStringLiteral("beep")), 1);
    EXPECT_EQ(dialogs.count(QStringLiteral("modal")), 0);
    EXPECT_EQ(dialogs.count(QStringLiteral("printer")), 0);
}

// A PDF that cannot be written says why in German, names the file and leaves nothing behind.
TEST_F(PrintRunTest, APdfThatCannotBeWrittenSaysWhyInGerman)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Ordner.pdf")));
    const struct {
        const char* name;
        QString file;
        QString reason;
    } cases[] = {
        {"folder gone", dir.filePath(QStringLiteral("fehlt/blatt.pdf")),
         QStringLiteral("Der Ordner oder die Datei ist nicht (mehr) vorhanden.")},
        {"a folder of that name", dir.filePath(QStringLiteral("Ordner.pdf")),
         QStringLiteral("Unter diesem Namen steht ein Ordner.")},
        {"name too long", dir.filePath(QString(300, u'n') + QStringLiteral(".pdf")),
         QStringLiteral("Der Dateiname ist zu lang.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui.clear();
        // Sets the queue to exactly one acceptance, so no answer left from an earlier case can
        // carry over.
        dialogs.printerAnswers.assign(1, true);
        dialogs.onPrinter = [&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(c.file);
        };
        EXPECT_NO_THROW(run(false));
        EXPECT_EQ(ui.messages(), std::vector<QString>{QStringLiteral("Die Datei konnte nicht geschrieben werden.\n\n") +
                                                      QDir::toNativeSeparators(c.file) + u'\n' + c.reason});
    }
    // Only the folder made above remains, hidden entries included: the failed runs left no partial
    // file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Ordner.pdf")});
}

TEST_F(PrintRunTest, ConfirmedPreviewPrintsTheSameSheetToPdf)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("blatt.pdf"));
    dialogs.onModal = [](QWidget& w) { clickPrintButton(w); };
    dialogs.printerAnswers.push_back(true);
    // Plays the user choosing a PDF file in the printer dialog; it has to happen there, before
    // painting on the printer begins.
    dialogs.onPrinter = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    };
    run(true);

    ASSERT_EQ(drawings.size(), 2u);
    EXPECT_FALSE(drawings[0].printer);
    EXPECT_TRUE(drawings[1].printer);
    EXPECT_NE(drawings[1].g, nullptr);
    EXPECT_EQ(drawings[1].w, 595);
    EXPECT_EQ(drawings[1].h, 842);
    // The printer was given the run's page.
    ASSERT_EQ(dialogs.count(QStringLiteral("printer")), 1);
    EXPECT_EQ(dialogs.calls.back().layout.fullRectPoints().size(), QSize(595, 842));

    QProcess pdftotext;
    // With -layout the columns of the table stay side by side on one text line, and the final "-"
    // sends the text to standard output.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(kHangMs));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("Gesamtergebnis für Jörg Müller"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Punktzahlen"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Durchschnittsnoten")));
    // Lines of the table, left to right: totals next to their grades.
    const QStringList lines = text.split(QLatin1Char('\n'));
    auto lineWith = [&](const QString& first) {
        // The first line that holds the text wins, with runs of blanks shrunk to one so that
        // column gaps do not matter. No match gives an empty string, which fails the comparison.
        for (const QString& l : lines)
            if (l.contains(first))
                return l.simplified();
        return QString();
    };
    EXPECT_EQ(lineWith(QStringLiteral("823")), QStringLiteral("823 1,0 643 2,0 463 3,0"));
    EXPECT_EQ(lineWith(QStringLiteral("661")), QStringLiteral("661 1,9 481 2,9 301 3,9 300 4,0"));
    // pdftotext closes each page with a form feed, so their number is the number of pages.
    EXPECT_EQ(text.count(QStringLiteral("\f")), 1); // one page

    // The page size of the PDF is the run's A4 page.
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(info.waitForFinished(kHangMs));
    const QString infoText = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(infoText.contains(QStringLiteral("(A4)"))) << infoText.toStdString();
}

// The words of a PDF's first page with their boxes in points from the page's top-left corner.
struct PdfWord {
    QString text;
    double xMin, yMin, xMax, yMax;
};
struct PdfPage {
    double width = 0, height = 0;
    std::vector<PdfWord> words;
    // Matches the whole word, not a part of it, and returns the first hit or null. The pointer
    // leads into words, so it holds only while the page lives and the vector is unchanged.
    const PdfWord* find(const QString& text) const
    {
        for (const PdfWord& w : words)
            if (w.text == text)
                return &w;
        return nullptr;
    }
};

// Reads the XML that pdftotext writes with -bbox, by regular expression. If the tool yields
// nothing, the page stays 0 x 0 without words, and the checks of the caller fail. Word text is
// kept as it stands in the XML, with entities such as &amp; undecoded, so search for plain words.
PdfPage readPdf(const QString& path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    pdftotext.waitForFinished(kHangMs);
    const QString xml = QString::fromUtf8(pdftotext.readAllStandardOutput());
    PdfPage page;
    const QRegularExpression pageRe(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">"));
    if (const auto m = pageRe.match(xml); m.hasMatch()) {
        page.width = m.captured(1).toDouble();
        page.height = m.captured(2).toDouble();
    }
    const QRegularExpression wordRe(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    for (auto it = wordRe.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        page.words.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                              m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return page;
}

TEST_F(PrintRunTest, PaperKeepsThePositionsInPointsFromTheCorner)
{
    // A landscape A3 setup whose margins the dialog showed: the sheet still counts from the
    // paper's corner, and only RaLi and RaOb move it.
    globalsModule.gThePrintSettings = QStringLiteral(
        "Paper=A3;Width=842;Height=1191;Orientation=Landscape;MarginLeft=72;MarginTop=72;MarginRight=0;MarginBottom=0");
    // With these offsets "Kernfach" belongs at x = 30 + 30 = 60 on baseline 10 + 58 = 68; had the
    // margins of 72 counted as well, it would land further right and lower.
    globalsModule.RaLi = 30;
    globalsModule.RaOb = 10;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("quer.pdf"));
    dialogs.printerAnswers.push_back(true);
    dialogs.onPrinter = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    };
    double spacing = 0;
    std::optional<PrinterSetup> ps;
    DruckerSetup(ps);
    ASSERT_TRUE(ps);
    printSheet(*ps, false, [&](DrawTarget* g, Integer w, Integer h) {
        drawings.push_back({g, w, h, globalsModule.gPrintOkay});
        if (!SeiteEinrichten(g, w, h))
            return;
        Texteigenschaft(*g);
        // Taken from the printer target itself, as "Zweite" stands two lines below "Kernfach",
        // after the empty line.
        spacing = g->lineSpacing();
        g->drawText(QStringLiteral("Kernfach\n\nZweite"), static_cast<double>(globalsModule.RaLi + 30),
                    static_cast<double>(globalsModule.RaOb + 58));
        Tabelle(*g, globalsModule.RaOb + 100);
    });
    ASSERT_EQ(drawings.size(), 1u);
    EXPECT_EQ(drawings[0].w, 1191);
    EXPECT_EQ(drawings[0].h, 842);

    const PdfPage page = readPdf(pdf);
    EXPECT_DOUBLE_EQ(page.width, 1191);
    EXPECT_DOUBLE_EQ(page.height, 842);
    // Where the same drawing lands on a recording in the same style.
    RecordingTarget expected(1191, 842);
    // The recording reads the same RaLi and RaOb as the print did, so its positions already
    // contain both offsets.
    Texteigenschaft(expected);
    Tabelle(expected, globalsModule.RaOb + 100);
    // The box of a word must start within half a point of x and span the baseline, reaching less
    // than 4 points below it.
    auto expectAt = [&](const QString& text, double x, double baseline) {
        const PdfWord* word = page.find(text);
        ASSERT_NE(word, nullptr) << text.toStdString();
        EXPECT_NEAR(word->xMin, x, 0.5) << text.toStdString();
        EXPECT_LT(word->yMin, baseline) << text.toStdString();
        EXPECT_GT(word->yMax, baseline) << text.toStdString();
        EXPECT_LT(word->yMax - baseline, 4) << text.toStdString(); // the descent only
    };
    // Fixed numbers, not taken from the recording, so an error that moved both drawings alike
    // would still show: 155 is 45 below the table's top at 10 + 100.
    expectAt(QStringLiteral("Punktzahlen"), 50, 155);
    for (const QString& s : {QStringLiteral("823"), QStringLiteral("1,0"), QStringLiteral("301"), QStringLiteral("300"),
                             QStringLiteral("4,0")}) {
        const RecordingTarget::Op* op = expected.findText(s);
        ASSERT_NE(op, nullptr);
        expectAt(s, op->x, op->y);
    }
    expectAt(QStringLiteral("Kernfach"), 60, 68);
    expectAt(QStringLiteral("Zweite"), 60, 68 + 2 * spacing);
}

TEST_F(PrintRunTest, PreviewAndPrinterPageMatch)
{
    // The sheet lands on the same points of the page in the preview picture and on paper: the
    // printer target measures and places in points, whatever its resolution.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    QTemporaryDir dir;
    printer.setOutputFileName(dir.filePath(QStringLiteral("x.pdf")));
    printer.setFullPage(true);
    printer.setPageLayout(PrinterSetup().layout());
    // The target opens a painter on the printer, so format, file name and page are set before
    // this.
    PainterTarget paper(printer);
    ASSERT_TRUE(paper.active());
    EXPECT_NEAR(paper.pageWidth(), 595, 1);
    EXPECT_NEAR(paper.pageHeight(), 842, 1);

    DrawTarget* g = nullptr;
    ASSERT_TRUE(SeiteEinrichten(g, 595, 842));
    // The cast gives both list entries one type, without which the loop's list could not be
    // deduced.
    for (DrawTarget* t : {g, static_cast<DrawTarget*>(&paper)}) {
        Texteigenschaft(*t);
    }
    const QString s = QStringLiteral("Punktzahlen   -  Durchschnittsnoten");
    EXPECT_NEAR(paper.textWidth(s), g->textWidth(s), 0.5);
    // Rules out that the two widths agree merely because both are close to zero.
    EXPECT_GT(g->textWidth(s), 100);
    paper.end();
}

} // namespace
