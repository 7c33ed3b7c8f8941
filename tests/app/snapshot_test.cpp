// Window snapshots: the front window saved as a JPEG under its title, and printed on one
// landscape page that the printer copies; cancelled dialogs and no window do nothing.

#include "app_fixture.h"

#include "app/snapshot.h"
#include "support/file_size_limit.h"

#include <QDir>

#include <QFileInfo>
#include <QImageReader>
#include <QPrinter>
#include <QProcess>

namespace {

class Snapshot : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        prefsWithPageSetup();
        start();
        rec.clear();
    }
};

int pdfPages(const QByteArray& pdf)
{
    int pages = 0;
    for (qsizetype at = pdf.indexOf("/Type /Page"); at >= 0; at = pdf.indexOf("/Type /Page", at + 1))
        if (pdf.mid(at, 12) != "/Type /Pages")
            ++pages;
    return pages;
}

TEST_F(Snapshot, TheFrontWindowIsSavedAsJpegUnderItsTitle)
{
    Startfenster* w = Startfenster::existing();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(frontWindow(), w);
    // A name without an extension gets ".jpg" (the dialog is asked to add it before it asks
    // about replacing a file, and the program adds it when the dialog did not).
    rec.paths.push_back(path(QStringLiteral("bild")));
    MenuBar1::instance().item(QStringLiteral("BildschSpeichern"))->trigger();
    ASSERT_EQ(rec.calls.size(), 1U);
    EXPECT_EQ(rec.calls[0].kind, QStringLiteral("save"));
    EXPECT_EQ(rec.calls[0].request.suggestedName, QStringLiteral("Was wollen Sie tun?"));
    EXPECT_EQ(rec.calls[0].request.filter, QStringLiteral("image/jpeg (*.jfif *.jpe *.jpeg *.jpg)"));
    EXPECT_EQ(rec.calls[0].request.defaultSuffix, QStringLiteral("jpg"));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("bild"))));
    QImageReader reader(path(QStringLiteral("bild.jpg")));
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    // The content area only, without the menu bar.
    EXPECT_EQ(reader.size(), QSize(536, 256));

    // A name with an extension keeps it, whatever it is; the data are JPEG.
    for (const QString& name : {QStringLiteral("bild.jpeg"), QStringLiteral("bild.JPG"), QStringLiteral("bild.png")}) {
        rec.clear();
        rec.paths.push_back(path(name));
        MenuBar1::instance().item(QStringLiteral("BildschSpeichern"))->trigger();
        EXPECT_EQ(QImageReader(path(name)).format(), QByteArray("jpeg")) << name.toStdString();
    }

    // Cancelled: nothing written, nothing said.
    rec.clear();
    MenuBar1::instance().item(QStringLiteral("BildschSpeichern"))->trigger();
    EXPECT_TRUE(rec.messages().empty());
}

TEST_F(Snapshot, AFileThatCannotBeWrittenIsReported)
{
    rec.paths.push_back(path(QStringLiteral("fehlt/bild.jpg")));
    MenuBar1::instance().item(QStringLiteral("BildschSpeichern"))->trigger();
    EXPECT_EQ(rec.messages(), std::vector<QString>{QStringLiteral("Das Bild des Fensters konnte nicht gespeichert "
                                                                  "werden.\n\n") +
                                                   QDir::toNativeSeparators(path(QStringLiteral("fehlt/bild.jpg"))) +
                                                   QStringLiteral("\nDer Ordner oder die Datei ist nicht (mehr) "
                                                                  "vorhanden.")});
}

TEST_F(Snapshot, AFullDiskKeepsTheOldPicture)
{
    if (!inFileSizeLimitedRerun()) {
        EXPECT_TRUE(rerunUnderFileSizeLimit(1024));
        return;
    }
    writeFile(QStringLiteral("bild.jpg"), "das alte Bild");
    const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    limitFileSize(); // the picture of the start window takes several kilobytes
    rec.paths.push_back(path(QStringLiteral("bild.jpg")));
    MenuBar1::instance().item(QStringLiteral("BildschSpeichern"))->trigger();
    EXPECT_EQ(rec.messages(), std::vector<QString>{QStringLiteral("Das Bild des Fensters konnte nicht gespeichert "
                                                                  "werden.\n\n") +
                                                   QDir::toNativeSeparators(path(QStringLiteral("bild.jpg"))) +
                                                   QStringLiteral("\nDie Datei wäre größer, als das System "
                                                                  "erlaubt.")});
    EXPECT_EQ(readFile(QStringLiteral("bild.jpg")), QByteArray("das alte Bild"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
}

TEST_F(Snapshot, PrintingDrawsOnePageThatThePrinterCopies)
{
    const QString pdf = path(QStringLiteral("fenster.pdf"));
    QPageLayout chosen(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    dialogs.pageSetupAnswers.push_back(chosen);
    dialogs.printerAnswers.push_back(true);
    dialogs.onPrinter = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setCopyCount(3);
    };
    const QString before = globalsModule.gThePrintSettings;
    MenuBar1::instance().item(QStringLiteral("BildschDruck"))->trigger();
    ASSERT_EQ(dialogs.calls.size(), 2U);
    EXPECT_EQ(dialogs.calls[0].kind, QStringLiteral("pageSetup"));
    EXPECT_EQ(dialogs.calls[0].layout.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(dialogs.calls[1].kind, QStringLiteral("printer"));
    EXPECT_EQ(dialogs.calls[1].layout.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(pdfPages(readFile(QStringLiteral("fenster.pdf"))), 1);
    // The stored page setup of the sheets is neither used nor changed.
    EXPECT_EQ(globalsModule.gThePrintSettings, before);
    EXPECT_TRUE(rec.calls.empty());
}

TEST_F(Snapshot, ACancelledDialogEndsThePrint)
{
    MenuBar1::instance().item(QStringLiteral("BildschDruck"))->trigger();
    ASSERT_EQ(dialogs.calls.size(), 1U); // no printer dialog after a cancelled page setup
    EXPECT_EQ(dialogs.calls[0].kind, QStringLiteral("pageSetup"));

    dialogs.calls.clear();
    dialogs.pageSetupAnswers.push_back(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(), QPageLayout::Point));
    MenuBar1::instance().item(QStringLiteral("BildschDruck"))->trigger();
    EXPECT_EQ(dialogs.count(QStringLiteral("printer")), 1);
    EXPECT_TRUE(rec.calls.empty());
}

TEST_F(Snapshot, WithoutAWindowNothingHappens)
{
    closeWindows();
    ASSERT_EQ(frontWindow(), nullptr);
    MenuBar1::instance().item(QStringLiteral("BildschDruck"))->trigger();
    MenuBar1::instance().item(QStringLiteral("BildschSpeichern"))->trigger();
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_TRUE(rec.calls.empty());
}

TEST_F(Snapshot, ThePictureStretchesOverThePrintableArea)
{
    // A window 932 by 584 on a landscape page: both directions fill the page, each on its own.
    QImage picture(932, 584, QImage::Format_RGB32);
    picture.fill(Qt::black);
    const QString pdf = path(QStringLiteral("voll.pdf"));
    dialogs.pageSetupAnswers.push_back(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(), QPageLayout::Point));
    dialogs.printerAnswers.push_back(true);
    QRect area;
    dialogs.onPrinter = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        area = printer.pageLayout().paintRectPixels(printer.resolution());
    };
    ASSERT_TRUE(printSnapshot(picture));
    EXPECT_GT(area.width(), area.height());
    EXPECT_EQ(pdfPages(readFile(QStringLiteral("voll.pdf"))), 1);

    // The page as a picture: black up to every edge, so neither direction kept the proportions.
    const QString prefix = path(QStringLiteral("voll"));
    ASSERT_EQ(QProcess::execute(QStringLiteral("pdftoppm"),
                                {QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-gray"),
                                 QStringLiteral("-singlefile"), pdf, prefix}),
              0);
    const QImage page(prefix + QStringLiteral(".pgm"));
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(page.width(), page.height());
    for (const QPoint p : {QPoint(1, 1), QPoint(page.width() - 2, 1), QPoint(1, page.height() - 2),
                           QPoint(page.width() - 2, page.height() - 2)})
        EXPECT_LT(qGray(page.pixel(p)), 64) << p.x() << "," << p.y();
}

} // namespace
