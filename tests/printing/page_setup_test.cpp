/*
 * Follows the page setup from its text form to the dialog that changes it. The first tests need no
 * fixture: they name the paper from its size, write a PrinterSetup as a string and read it back,
 * and feed the reader damaged strings. The fixture tests then run the functions that work on
 * globalsModule.gThePrintSettings, where an empty string means that no format is chosen. Such a
 * test stores the setting and queues the dialog's answer before the call; afterwards the dialog
 * calls, messages and menu texts tell what happened.
 */
#include "printing_fixture.h"

namespace {

// The line break is part of one message, so a test that expects this text alone sees one entry in
// ui.messages(), not two.
const QString kBitte = QStringLiteral("Bitte Seitenformat und Zeichensatz wählen\nund die Einstellungen sichern.");

struct FormatCase {
    // Height comes first here, as in paperFormatText; the tables further down list width first.
    Integer height, width;
    const char* text;
};

TEST(PaperFormat, FollowsHeightAndWidth)
{
    // In these cases a side above 1100 points makes the paper A3, otherwise it is A4, and "quer"
    // is added just when the width exceeds the height. A square page therefore counts as upright,
    // and 1100 by 1101 is already "DIN A3, quer".
    const FormatCase cases[] = {
        {842, 595, "DIN A4"},   {595, 842, "DIN A4, quer"}, {1191, 842, "DIN A3"},       {842, 1191, "DIN A3, quer"},
        {1100, 780, "DIN A4"},  {1101, 780, "DIN A3"},      {842, 1101, "DIN A3, quer"}, {1100, 700, "DIN A4"},
        {1100, 1100, "DIN A4"}, {600, 600, "DIN A4"},       {1101, 1101, "DIN A3"},      {1100, 1101, "DIN A3, quer"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(paperFormatText(c.height, c.width), QString::fromUtf8(c.text)) << c.height << " x " << c.width;
}

TEST(SetupString, KeepsPaperOrientationAndMargins)
{
    struct Case {
        QPageSize size;
        QPageLayout::Orientation orientation;
        QMarginsF margins;
        // The size after turning: A4 in landscape is 842 wide and 595 high.
        Integer width, height;
        const char* format;
    };
    // Letter and the 500 by 700 paper are also named "DIN A4", since the name follows from the
    // sides and not from the kind of paper.
    const Case cases[] = {
        {QPageSize(QPageSize::A4), QPageLayout::Portrait, {0, 0, 0, 0}, 595, 842, "DIN A4"},
        {QPageSize(QPageSize::A4), QPageLayout::Landscape, {10, 20, 30, 40}, 842, 595, "DIN A4, quer"},
        {QPageSize(QPageSize::A3), QPageLayout::Portrait, {0, 0, 0, 0}, 842, 1191, "DIN A3"},
        {QPageSize(QPageSize::A3), QPageLayout::Landscape, {36, 36, 0, 0}, 1191, 842, "DIN A3, quer"},
        {QPageSize(QPageSize::Letter), QPageLayout::Portrait, {0, 0, 0, 0}, 612, 792, "DIN A4"},
        {QPageSize(QSizeF(500, 700), QPageSize::Point, QString(), QPageSize::ExactMatch),
         QPageLayout::Portrait,
         {5, 5, 5, 5},
         500,
         700,
         "DIN A4"},
    };
    for (const auto& c : cases) {
        QPageLayout layout(c.size, c.orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Point);
        // Full-page mode comes before the margins, because in standard mode QPageLayout checks new
        // margins against a minimum and a maximum.
        layout.setMode(QPageLayout::FullPageMode);
        layout.setMargins(c.margins);
        const QString setup = PrinterSetup(layout).SetupString();
        EXPECT_FALSE(setup.contains(QLatin1Char('\n')));
        const PrinterSetup back = PrinterSetup::fromSetupString(setup);
        EXPECT_EQ(back.PageWidth(), c.width) << setup.toStdString();
        EXPECT_EQ(back.PageHeight(), c.height) << setup.toStdString();
        EXPECT_EQ(back.layout().orientation(), c.orientation);
        EXPECT_EQ(back.layout().margins(QPageLayout::Point), c.margins) << setup.toStdString();
        // Writing the setup again gives the same text, so repeated loading and saving does not
        // change it bit by bit.
        EXPECT_EQ(back.SetupString(), setup);
        EXPECT_EQ(paperFormatText(back), QString::fromUtf8(c.format));
    }
}

TEST(SetupString, FormAndUnreadableText)
{
    // Pins the names, order and separators of the fields as well as the defaults: strings stored
    // earlier can be read only while this form stays.
    EXPECT_EQ(PrinterSetup().SetupString(),
              QStringLiteral("Paper=A4;Width=595;Height=842;Orientation=Portrait;MarginLeft=0;MarginTop=0;"
                             "MarginRight=0;MarginBottom=0"));
    // A text that is no setup string gives an upright A4 page.
    for (const QString& junk : {QStringLiteral("abcdefghi"), QString(), QStringLiteral("Paper=Nonsense;Width=x")}) {
        const PrinterSetup ps = PrinterSetup::fromSetupString(junk);
        EXPECT_EQ(ps.PageWidth(), 595);
        EXPECT_EQ(ps.PageHeight(), 842);
    }
    // Margins that do not fit on the page are dropped, the rest of the setup stays.
    const PrinterSetup wide =
        PrinterSetup::fromSetupString(QStringLiteral("Paper=A3;Orientation=Landscape;MarginLeft=2500;MarginTop=2500"));
    // A3 turned on its side is 1191 by 842 points, so margins of 2500 cannot fit. The width shows
    // that paper and orientation were still taken over.
    EXPECT_EQ(wide.PageWidth(), 1191);
    EXPECT_EQ(wide.layout().margins(QPageLayout::Point), QMarginsF(0, 0, 0, 0));
}

TEST(SetupString, HostileSizesAndMarginsGiveAUsablePage)
{
    struct Case {
        const char* setup;
        Integer width, height;
    };
    // Width and Height describe the upright sheet, and the orientation is applied afterwards: 1 by
    // 14400 in landscape gives a page 14400 wide and 1 high. A single bad side is enough to fall
    // back to A4. NaN needs care in such a check, since comparing it with either bound gives
    // false.
    const Case cases[] = {
        // Sides under one point, beyond the largest page, or no number at all give A4.
        {"Width=0.5;Height=842", 595, 842},
        {"Width=595;Height=0.99", 595, 842},
        {"Width=-595;Height=-842", 595, 842},
        {"Width=14401;Height=842", 595, 842},
        {"Width=999999;Height=999999", 595, 842},
        {"Width=1e300;Height=1e300", 595, 842},
        {"Width=nan;Height=nan", 595, 842},
        {"Width=inf;Height=842", 595, 842},
        // The bounds themselves are pages.
        {"Width=1;Height=1", 1, 1},
        {"Width=14400;Height=14400", 14400, 14400},
        {"Width=1;Height=14400;Orientation=Landscape", 14400, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setup);
        const PrinterSetup ps = PrinterSetup::fromSetupString(QString::fromUtf8(c.setup));
        EXPECT_EQ(ps.PageWidth(), c.width);
        EXPECT_EQ(ps.PageHeight(), c.height);
    }
    // Margins that are no finite number that fits are dropped.
    for (const char* margins : {"MarginLeft=nan;MarginTop=inf", "MarginRight=-1;MarginBottom=1e308",
                                "MarginLeft=-inf;MarginTop=300;MarginBottom=600"}) {
        SCOPED_TRACE(margins);
        const PrinterSetup ps = PrinterSetup::fromSetupString(QStringLiteral("Paper=A4;") + QString::fromUtf8(margins));
        EXPECT_EQ(ps.layout().margins(QPageLayout::Point), QMarginsF(0, 0, 0, 0));
    }
}

TEST(SetupString, APaperOfItsOwnKeepsItsFraction)
{
    // ExactMatch keeps Qt from taking this size for the nearly equal A4, which would lose the
    // fractions.
    const QPageSize own(QSizeF(595.5, 842.25), QPageSize::Point, QString(), QPageSize::ExactMatch);
    QPageLayout layout(own, QPageLayout::Landscape, QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    layout.setMode(QPageLayout::FullPageMode);
    // Halves, quarters and eighths have exact binary forms, so a difference after reading back
    // would come from the text and not from rounding.
    layout.setMargins(QMarginsF(10.25, 0, 0, 0.125));
    const QString setup = PrinterSetup(layout).SetupString();
    const PrinterSetup back = PrinterSetup::fromSetupString(setup);
    // The paper size stays that of the upright sheet even though the layout is landscape.
    EXPECT_EQ(back.layout().pageSize().size(QPageSize::Point), QSizeF(595.5, 842.25)) << setup.toStdString();
    EXPECT_EQ(back.layout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(back.layout().margins(QPageLayout::Point), QMarginsF(10.25, 0, 0, 0.125));
    EXPECT_EQ(back.SetupString(), setup);
}

TEST(SetupString, MarginEditsChangeOnlyTheFirstOccurrence)
{
    // Just the value 2500 is replaced by 0, and for each of the two names once; the second pair
    // stays as it was. A margin of 25 is left alone, and a text without such a margin comes back
    // unchanged.
    EXPECT_EQ(editSetupMargins(QStringLiteral("MarginLeft=2500;MarginTop=2500;MarginLeft=2500;MarginTop=2500")),
              QStringLiteral("MarginLeft=0;MarginTop=0;MarginLeft=2500;MarginTop=2500"));
    EXPECT_EQ(editSetupMargins(QStringLiteral("MarginLeft=25;MarginTop=2500")),
              QStringLiteral("MarginLeft=25;MarginTop=0"));
    EXPECT_EQ(editSetupMargins(QStringLiteral("abc")), QStringLiteral("abc"));
    EXPECT_EQ(editSetupMargins(QString()), QString());
}

using PageSetupTest = PrintingTest;

TEST_F(PageSetupTest, CancelledDialogKeepsTheEditedString)
{
    globalsModule.gThePrintSettings =
        QStringLiteral("Paper=A4;Orientation=Landscape;MarginLeft=2500;MarginTop=2500;MarginLeft=2500;MarginTop=2500");
    // An empty optional stands for a cancelled dialog.
    dialogs.pageSetupAnswers.push_back(std::nullopt);
    PageSetup();
    // The edited string is stored even though the dialog was cancelled; the old margins are not
    // put back.
    EXPECT_EQ(globalsModule.gThePrintSettings,
              QStringLiteral("Paper=A4;Orientation=Landscape;MarginLeft=0;MarginTop=0;MarginLeft=2500;MarginTop=2500"));
    // Must hold before calls[0] is read below.
    ASSERT_EQ(dialogs.count(QStringLiteral("pageSetup")), 1);
    // The dialog was shown the edited setup: its orientation and no margins.
    EXPECT_EQ(dialogs.calls[0].layout.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(menuTexts, std::vector<QString>{QStringLiteral("DIN A4, quer")});
    EXPECT_TRUE(ui.calls.empty());
}

TEST_F(PageSetupTest, ConfirmedDialogStoresItsSetup)
{
    globalsModule.gThePrintSettings = PrinterSetup().SetupString();
    QPageLayout chosen = layoutOf(QPageSize::A3, QPageLayout::Portrait);
    chosen.setMode(QPageLayout::FullPageMode);
    chosen.setMargins(QMarginsF(20, 30, 0, 0));
    // The answer has to be queued before PageSetup runs, because the dialog is asked during the
    // call.
    dialogs.pageSetupAnswers.push_back(chosen);
    PageSetup();
    const PrinterSetup stored = PrinterSetup::fromSetupString(globalsModule.gThePrintSettings);
    EXPECT_EQ(stored.PageHeight(), 1191);
    // Margins chosen in the dialog are stored as they are; the edit to 0 concerns the string the
    // dialog starts from.
    EXPECT_EQ(stored.layout().margins(QPageLayout::Point), QMarginsF(20, 30, 0, 0));
    EXPECT_EQ(menuTexts, std::vector<QString>{QStringLiteral("DIN A3")});
}

TEST_F(PageSetupTest, NothingStoredAndCancelledAsksForAFormat)
{
    // Drops earlier entries, so that the comparison below sees just the text set by this call.
    menuTexts.clear();
    // No answer is queued, which here has the effect of a cancelled dialog: the setting stays
    // empty and the menu asks for a format.
    PageSetup();
    EXPECT_TRUE(globalsModule.gThePrintSettings.isEmpty());
    EXPECT_EQ(menuTexts, std::vector<QString>{QStringLiteral("Seitenformat")});
    EXPECT_EQ(ui.messages(), std::vector<QString>{kBitte});
}

TEST_F(PageSetupTest, PrinterOk)
{
    setDruckPageSetupText(QStringLiteral("DIN A4"));
    globalsModule.gThePrintSettings = PrinterSetup().SetupString();
    EXPECT_TRUE(printerOk());
    EXPECT_EQ(druckPageSetupText(), QStringLiteral("DIN A4"));
    EXPECT_TRUE(ui.calls.empty());

    // With nothing stored, printerOk resets the menu text, shows the message and returns false. It
    // leaves choosing a format to a later step and opens no dialog itself.
    globalsModule.gThePrintSettings.clear();
    EXPECT_FALSE(printerOk());
    EXPECT_EQ(druckPageSetupText(), QStringLiteral("Seitenformat"));
    EXPECT_EQ(ui.messages(), std::vector<QString>{kBitte});
    EXPECT_EQ(dialogs.calls.size(), 0u); // no dialog of any kind
}

TEST_F(PageSetupTest, PrinterSetupFromTheStoredString)
{
    globalsModule.gThePrintSettings = PrinterSetup(layoutOf(QPageSize::A4, QPageLayout::Landscape)).SetupString();
    // Set to true first, so that the false below proves that the call cleared it. The same is done
    // before DruckerSetup.
    globalsModule.gPrintOkay = true;
    std::optional<PrinterSetup> ps;
    printsettings(ps);
    ASSERT_TRUE(ps);
    EXPECT_EQ(ps->PageWidth(), 842);
    EXPECT_FALSE(globalsModule.gPrintOkay);

    globalsModule.gPrintOkay = true;
    std::optional<PrinterSetup> ps2;
    DruckerSetup(ps2);
    ASSERT_TRUE(ps2);
    // Both functions build the same setup from the stored string, and neither opens a dialog while
    // there is one.
    EXPECT_EQ(ps2->SetupString(), ps->SetupString());
    EXPECT_FALSE(globalsModule.gPrintOkay);
    EXPECT_EQ(dialogs.calls.size(), 0u);
}

TEST_F(PageSetupTest, MissingSettingsAfterTheDialog)
{
    // printsettings: the two-line message, then "Druckeinstellungen fehlen."; nothing given back.
    globalsModule.gPrintOkay = true;
    std::optional<PrinterSetup> ps;
    printsettings(ps);
    EXPECT_FALSE(ps);
    // On failure the flag keeps its value; it is cleared only where a setup is given back. The
    // caller recognises the failure by the empty optional.
    EXPECT_TRUE(globalsModule.gPrintOkay);
    // The extra parentheses keep the preprocessor from splitting the macro argument at the comma
    // inside the braces.
    EXPECT_EQ(ui.messages(), (std::vector<QString>{kBitte, QStringLiteral("Druckeinstellungen fehlen.")}));
    EXPECT_EQ(dialogs.count(QStringLiteral("pageSetup")), 1);
    EXPECT_EQ(dialogs.count(QStringLiteral("beep")), 0);

    // DruckerSetup: the two-line message and a beep.
    ui.clear();
    // Calls add up over the test, so they are cleared before the second function is counted.
    dialogs.calls.clear();
    DruckerSetup(ps);
    EXPECT_FALSE(ps);
    EXPECT_EQ(ui.messages(), std::vector<QString>{kBitte});
    EXPECT_EQ(dialogs.count(QStringLiteral("beep")), 1);

    // A format chosen in the dialog of the run serves the run.
    dialogs.pageSetupAnswers.push_back(layoutOf(QPageSize::A3, QPageLayout::Portrait));
    DruckerSetup(ps);
    ASSERT_TRUE(ps);
    EXPECT_EQ(ps->PageHeight(), 1191);
    EXPECT_FALSE(globalsModule.gPrintOkay);
}

} // namespace
