// The print dispatcher: its roads through the print settings, the print choice, the preview and
// the printer dialog; the last semester with grades; the page coordinates.

#include "druck_fixture.h"

#include "support/preview_clicks.h"

#include <QFile>
#include <QPrinter>

namespace {

class Dispatcher : public DruckTest {
protected:
    void SetUp() override
    {
        DruckTest::SetUp();
        druckdialoge.onPrinter = [this](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf());
        };
    }
    QString pdf() const { return dir.filePath(QStringLiteral("blatt.pdf")); }
    std::vector<QString> dialoge() const
    {
        std::vector<QString> k;
        for (const auto& c : druckdialoge.calls)
            k.push_back(c.kind);
        return k;
    }
};

TEST_F(Dispatcher, WithoutPrintSettingsNothingIsCopiedOrDrawn)
{
    globalsModule.gThePrintSettings.clear();
    AHRDaten& w = oeffnen();
    tippe(w.SchName(), QStringLiteral("Anna"));
    klick(w.RB(2));
    klick(w.AutoButton2());
    EXPECT_EQ(recorder.messages(), std::vector<QString>{QStringLiteral(
                                       "Bitte Seitenformat und Zeichensatz wählen\nund die Einstellungen sichern.")});
    EXPECT_EQ(druckPageSetupText(), QStringLiteral("Seitenformat"));
    EXPECT_TRUE(globalsModule.Name.isEmpty());
    EXPECT_TRUE(druckdialoge.calls.empty());
}

TEST_F(Dispatcher, WithoutPrintChoiceTheWindowIsCopiedThenTheUserIsAsked)
{
    AHRDaten& w = oeffnen();
    tippe(w.SchName(), QStringLiteral("Anna"));
    tippe(w.N1(0), QStringLiteral("16"));
    klick(w.AutoButton3());
    EXPECT_EQ(recorder.messages(), (std::vector<QString>{QStringLiteral("Fehler:\nNote fehlerhaft in: Deutsch"),
                                                         QStringLiteral("Was soll gedruckt werden?")}));
    EXPECT_EQ(globalsModule.Name, QStringLiteral("Anna"));
    EXPECT_TRUE(druckdialoge.calls.empty());
    EXPECT_EQ(previewPage(), nullptr);
}

TEST_F(Dispatcher, PreviewClosedOpensNoPrinterDialogAndKeepsThePage)
{
    AHRDaten& w = oeffnen();
    klick(w.RB(2));
    druckdialoge.onModal = clickCloseButton;
    klick(w.AutoButton3());
    EXPECT_EQ(dialoge(), std::vector<QString>{QStringLiteral("modal")});
    ASSERT_NE(previewPage(), nullptr);
    EXPECT_EQ(previewPage()->width(), 595);
    EXPECT_FALSE(globalsModule.gPrintOkay);
}

TEST_F(Dispatcher, PreviewConfirmedAndPrinterCancelledPrintsNothingAndTheNextRunPrints)
{
    AHRDaten& w = oeffnen();
    klick(w.RB(0));
    druckdialoge.onModal = clickPrintButton;
    druckdialoge.printerAnswers.push_back(false);
    klick(w.AutoButton3());
    EXPECT_EQ(dialoge(), (std::vector<QString>{QStringLiteral("modal"), QStringLiteral("printer")}));
    EXPECT_FALSE(QFile::exists(pdf()));

    druckdialoge.calls.clear();
    druckdialoge.printerAnswers.push_back(true);
    klick(w.AutoButton3());
    EXPECT_EQ(dialoge(), (std::vector<QString>{QStringLiteral("modal"), QStringLiteral("printer")}));
    EXPECT_TRUE(pdfText(pdf()).contains(QStringLiteral("Notenübersicht")));
    EXPECT_TRUE(recorder.messages().empty());
}

TEST_F(Dispatcher, PrintButtonWithCancelledDialogDrawsNoPageAtAll)
{
    AHRDaten& w = oeffnen();
    klick(w.RB(1));
    druckdialoge.printerAnswers.push_back(false);
    klick(w.AutoButton2());
    EXPECT_EQ(dialoge(), std::vector<QString>{QStringLiteral("printer")});
    EXPECT_EQ(previewPage(), nullptr);
    EXPECT_FALSE(QFile::exists(pdf()));
}

// Each print-choice toggle prints its sheet, straight to the printer.
TEST_F(Dispatcher, EachToggleChoosesItsSheet)
{
    const struct {
        int toggle;
        const char* text;
    } faelle[] = {
        {0, "Notenübersicht"},
        {1, "Es fehlen noch 100 Punkte in den Prüfungsfächern."},
        {2, "Block 1: Ergebnisse in den Kursen"},
    };
    AHRDaten& w = oeffnen();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.toggle);
        QFile::remove(pdf());
        klick(w.RB(f.toggle));
        druckdialoge.printerAnswers.push_back(true);
        klick(w.AutoButton2());
        EXPECT_EQ(previewPage(), nullptr);
        EXPECT_TRUE(pdfText(pdf()).contains(QString::fromUtf8(f.text)));
    }
    EXPECT_EQ(druckdialoge.count(QStringLiteral("modal")), 0);
}

TEST_F(Dispatcher, LastSemesterWithAGrade)
{
    AHRDaten& w = oeffnen();
    w.LeseDaten();
    EXPECT_EQ(lastSem(), 0);
    noten(w, QStringLiteral("Mat"), {9, 8, -1, -1});
    w.LeseDaten();
    EXPECT_EQ(lastSem(), 2);
    tippe(w.N3(zeile(QStringLiteral("Sem"))), QStringLiteral("0"));
    w.LeseDaten();
    EXPECT_EQ(lastSem(), 3);
}

// "Stand: " is followed by the German short date, whatever language the system and the
// program's default locale speak.
TEST_F(Dispatcher, DatesAreGermanWhateverTheLanguage)
{
    const QLocale vorher;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(kurzesDatum(QDate(2026, 12, 12)), QStringLiteral("12.12.26"));
    EXPECT_EQ(kurzesDatum(QDate(2027, 3, 5)), QStringLiteral("05.03.27"));
    AHRDaten& w = oeffnen();
    w.LeseDaten();
    zeichne([&](DrawTarget* g) { Schuelernoten(w, g, 595, 842, false, 0); });
    EXPECT_TRUE(hatText(QStringLiteral("Stand: ") + QDate::currentDate().toString(QStringLiteral("dd.MM.yy"))));
    QLocale::setDefault(vorher);
}

TEST_F(Dispatcher, PageCoordinates)
{
    globalsModule.RaOb1 = 30;
    globalsModule.RaLi = 12;
    EXPECT_EQ(SkaliereV(15), 45);
    EXPECT_EQ(SkaliereH(30), 42);
}

} // namespace
