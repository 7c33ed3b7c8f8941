// The page setup string on its way through the preferences file: written by the shell's
// writer after a page setup, read back at the next start, it gives the same page.

#include "printing_fixture.h"

#include "shell/preferences.h"
#include "shell/program_folder.h"
#include "support/own_folder.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

class PreferencesRoundTrip : public PrintingTest {
protected:
    void SetUp() override
    {
        PrintingTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        setProgramFolder(folder.path());
    }
    void TearDown() override
    {
        setProgramFolder(ownProgramFolder());
        PrintingTest::TearDown();
    }

    QStringList fileLines() const
    {
        QFile f(folder.filePath(kPrefsFileName));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // A new start: fresh shared state, then the shell reads the file.
    void restart()
    {
        globalsModule = GlobalsModule{};
        readPrefs();
    }

    QTemporaryDir folder;
};

TEST_F(PreferencesRoundTrip, ChosenPageComesBackAfterARestart)
{
    QPageLayout chosen(QPageSize(QPageSize::A3), QPageLayout::Landscape, QMarginsF(), QPageLayout::Point);
    chosen.setMode(QPageLayout::FullPageMode);
    chosen.setMargins(QMarginsF(20, 30, 10, 5));
    dialogs.pageSetupAnswers.push_back(chosen);
    PageSetup();
    EXPECT_EQ(druckPageSetupText(), QStringLiteral("DIN A3, quer"));
    const QString stored = globalsModule.gThePrintSettings;
    prefspeichern();

    const QStringList lines = fileLines();
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines.last(), QStringLiteral("#Seitenformat ") + stored);

    restart();
    EXPECT_EQ(globalsModule.gThePrintSettings, stored);
    EXPECT_TRUE(globalsModule.vorschau);
    const PrinterSetup ps = PrinterSetup::fromSetupString(globalsModule.gThePrintSettings);
    EXPECT_EQ(paperFormatText(ps), QStringLiteral("DIN A3, quer"));
    EXPECT_EQ(ps.PageWidth(), 1191);
    EXPECT_EQ(ps.PageHeight(), 842);
    EXPECT_EQ(ps.layout().margins(QPageLayout::Point), QMarginsF(20, 30, 10, 5));

    // The page-setup dialog of the next run is shown the stored page.
    PageSetup();
    ASSERT_EQ(dialogs.count(QStringLiteral("pageSetup")), 2);
    EXPECT_EQ(dialogs.calls.back().layout.pageSize().id(), QPageSize::A3);
    EXPECT_EQ(dialogs.calls.back().layout.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(globalsModule.gThePrintSettings, stored); // cancelled: kept
}

TEST_F(PreferencesRoundTrip, WriterEditsTheMarginsInMemoryToo)
{
    globalsModule.gThePrintSettings =
        QStringLiteral("Paper=A4;Width=595;Height=842;Orientation=Portrait;MarginLeft=2500;MarginTop=2500;"
                       "MarginRight=0;MarginBottom=0");
    prefspeichern();
    const QString edited = QStringLiteral(
        "Paper=A4;Width=595;Height=842;Orientation=Portrait;MarginLeft=0;MarginTop=0;MarginRight=0;MarginBottom=0");
    EXPECT_EQ(globalsModule.gThePrintSettings, edited);
    EXPECT_EQ(fileLines().last(), QStringLiteral("#Seitenformat ") + edited);
    restart();
    EXPECT_EQ(globalsModule.gThePrintSettings, edited);
    EXPECT_EQ(paperFormatText(PrinterSetup::fromSetupString(globalsModule.gThePrintSettings)),
              QStringLiteral("DIN A4"));
}

TEST_F(PreferencesRoundTrip, SetupBrokenOverTwoLinesReadsAsOne)
{
    // An edited file may carry the setup over two lines; the reader joins them.
    QFile f(folder.filePath(kPrefsFileName));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#Font Arial\n#Seitenformat Paper=A4;Width=595;Height=842;Orient\nation=Landscape;MarginLeft=12\n");
    f.close();
    restart();
    const PrinterSetup ps = PrinterSetup::fromSetupString(globalsModule.gThePrintSettings);
    EXPECT_EQ(paperFormatText(ps), QStringLiteral("DIN A4, quer"));
    EXPECT_EQ(ps.layout().margins(QPageLayout::Point).left(), 12);
}

} // namespace
