#include "printing_fixture.h"

#include "printing/print_preview.h"

#include <QApplication>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

class PrintRunTest : public PrintingTest {
protected:
    void SetUp() override
    {
        PrintingTest::SetUp();
        PrintPreview::setScreenSizeForTesting(QSize(1920, 1200));
        globalsModule.FontName = QStringLiteral("Arial");
        globalsModule.FontSize = 10;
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
        if (!ps)
            return;
        printSheet(*ps, preview, sheet());
    }

    struct Drawing {
        DrawTarget* g;
        Integer w, h;
        bool printer;
    };
    std::vector<Drawing> drawings;
};

void press(QWidget& window, const char* button)
{
    window.findChild<QAbstractButton*>(QString::fromLatin1(button))->click();
}

TEST_F(PrintRunTest, PreviewClosedPrintsNothing)
{
    dialogs.onModal = [](QWidget& w) { press(w, "CancelButton"); };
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
    dialogs.printerAnswers.push_back(false);
    run(false);
    EXPECT_TRUE(drawings.empty());
    EXPECT_EQ(previewPage(), nullptr);
    EXPECT_EQ(dialogs.count(QStringLiteral("printer")), 1);
    EXPECT_TRUE(ui.calls.empty());
}

TEST_F(PrintRunTest, NoPreviewPageEndsTheRun)
{
    // A page setup whose page cannot be made into a preview picture: nothing is drawn, no
    // preview window and no printer dialog follow the message.
    QPageLayout huge(QPageSize(QSizeF(20000, 20000), QPageSize::Point, QString(), QPageSize::ExactMatch),
                     QPageLayout::Portrait, QMarginsF());
    globalsModule.gThePrintSettings = PrinterSetup(huge).SetupString();
    run(true);
    ASSERT_EQ(drawings.size(), 1u);
    EXPECT_EQ(ui.messages(), std::vector<QString>{QStringLiteral("Es ist nicht genügend Speicher vorhanden.")});
    EXPECT_EQ(dialogs.count(QStringLiteral("beep")), 1);
    EXPECT_EQ(dialogs.count(QStringLiteral("modal")), 0);
    EXPECT_EQ(dialogs.count(QStringLiteral("printer")), 0);
}

TEST_F(PrintRunTest, ConfirmedPreviewPrintsTheSameSheetToPdf)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("blatt.pdf"));
    dialogs.onModal = [](QWidget& w) { press(w, "AutoButton1"); };
    dialogs.printerAnswers.push_back(true);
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
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("Gesamtergebnis für Jörg Müller"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Punktzahlen"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Durchschnittsnoten")));
    // Lines of the table, left to right: totals next to their grades.
    const QStringList lines = text.split(QLatin1Char('\n'));
    auto lineWith = [&](const QString& first) {
        for (const QString& l : lines)
            if (l.contains(first))
                return l.simplified();
        return QString();
    };
    EXPECT_EQ(lineWith(QStringLiteral("823")), QStringLiteral("823 1,0 643 2,0 463 3,0"));
    EXPECT_EQ(lineWith(QStringLiteral("661")), QStringLiteral("661 1,9 481 2,9 301 3,9 300 4,0"));
    EXPECT_EQ(text.count(QStringLiteral("\f")), 1); // one page

    // The page size of the PDF is the run's A4 page.
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString infoText = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(infoText.contains(QStringLiteral("(A4)"))) << infoText.toStdString();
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
    PainterTarget paper(printer);
    ASSERT_TRUE(paper.active());
    EXPECT_NEAR(paper.pageWidth(), 595, 1);
    EXPECT_NEAR(paper.pageHeight(), 842, 1);

    DrawTarget* g = nullptr;
    ASSERT_TRUE(SeiteEinrichten(g, 595, 842));
    for (DrawTarget* t : {g, static_cast<DrawTarget*>(&paper)}) {
        Texteigenschaft(*t);
    }
    const QString s = QStringLiteral("Punktzahlen   -  Durchschnittsnoten");
    EXPECT_NEAR(paper.textWidth(s), g->textWidth(s), 0.5);
    EXPECT_GT(g->textWidth(s), 100);
    paper.end();
}

} // namespace
