// The print dispatcher: its roads through the print settings, the print choice, the preview and
// the printer dialog; the last semester with grades; the page coordinates.

#include "druck_fixture.h"

#include "support/preview_clicks.h"

#include <QFile>
#include <QPrinter>

#include <tuple>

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

// "Zulassung" with nothing to print says so before any dialog: with the preview box and without,
// no page setup, printer or preview opens, and no file is written.
TEST_F(Dispatcher, AdmissionWithoutProblemsOpensNoDialog)
{
    AHRDaten& w = oeffnen();
    tippe(w.SchName(), QStringLiteral("Tim Test"));
    for (int r = 0; r < 4; ++r)
        tippe(w.N1(r), QStringLiteral("10"));
    w.Seme().setListIndex(1);
    ASSERT_FALSE(w.Seme().text().isEmpty());
    for (const bool vorschau : {false, true}) {
        SCOPED_TRACE(vorschau ? "mit Vorschau" : "ohne Vorschau");
        w.Vorschau1().setValue(vorschau);
        recorder.clear();
        druckdialoge.calls.clear();
        druckdialoge.printerAnswers.assign(2, true);
        clearPreviewPage();
        klick(w.Zulassung());
        EXPECT_EQ(recorder.messages(), std::vector<QString>{QStringLiteral("Keine Probleme erkannt.")});
        EXPECT_EQ(dialoge(), std::vector<QString>{});
        EXPECT_EQ(previewPage(), nullptr);
        EXPECT_FALSE(QFile::exists(pdf()));
    }
}

// A refused entry refuses the print with the window's message; without one, the user is asked
// for the sheet.
TEST_F(Dispatcher, WithoutPrintChoiceTheWindowIsCopiedThenTheUserIsAsked)
{
    AHRDaten& w = oeffnen();
    tippe(w.SchName(), QStringLiteral("Anna"));
    waehle(w.PFFach(0), QStringLiteral("Deu"));
    tippe(w.Ps(0), QStringLiteral("16"));
    klick(w.AutoButton3());
    EXPECT_EQ(recorder.messages(),
              (std::vector<QString>{QStringLiteral("Fehler:\nPrüfungsnote fehlerhaft in: Deutsch – im Abiturfenster, "
                                                   "Feld „1. Prüfung (Deutsch) schriftlich“")}));
    tippe(w.Ps(0), QStringLiteral("\b"));
    recorder.clear();
    klick(w.AutoButton3());
    EXPECT_EQ(recorder.messages(), (std::vector<QString>{QStringLiteral("Was soll gedruckt werden?")}));
    EXPECT_EQ(globalsModule.Name, QStringLiteral("Anna"));
    EXPECT_TRUE(druckdialoge.calls.empty());
    EXPECT_EQ(previewPage(), nullptr);
}

// Semester points above 15 reach no sheet and no check computed from the grades: every print
// road of the window, the admission sheet's two roads and the check for additional oral
// examinations refuse with one message naming every such field, and nothing is drawn, asked or
// changed.
TEST_F(Dispatcher, GradesAbove15AreRefusedOnEveryRoad)
{
    AHRDaten& w = oeffnen();
    hauptweg(w);
    pruefungen(w);
    for (const auto& [code, k, punkte] : {std::tuple{"Mat", 2, "16"}, std::tuple{"Bio", 4, "17"}}) {
        TextField& feld = w.N(zeile(QString::fromLatin1(code)), k);
        leere(feld);
        tippe(feld, QString::fromLatin1(punkte));
    }
    ASSERT_FALSE(w.Seme().text().isEmpty());
    const QString meldung =
        QStringLiteral("Fehler:\nNote fehlerhaft in: Mathematik – im Abiturfenster, Feld „Mathematik S2“\nNote "
                       "fehlerhaft in: Biologie – im Abiturfenster, Feld „Biologie S4“");
    const QStringList muendlich{w.Pm(0).text(), w.Pm(1).text(), w.Pm(2).text()};

    druckdialoge.onModal = clickPrintButton;
    const struct {
        const char* name;
        int blatt;     // the print choice ticked, -1 none
        bool vorschau; // the admission sheet's preview box
        QWidget* knopf;
    } wege[] = {
        {"Notenübersicht, Drucken", 0, false, &w.AutoButton2()},
        {"Notenübersicht, Vorschau", 0, false, &w.AutoButton3()},
        {"Prüfungen, Drucken", 1, false, &w.AutoButton2()},
        {"Prüfungen, Vorschau", 1, false, &w.AutoButton3()},
        {"Gesamtergebnis, Drucken", 2, false, &w.AutoButton2()},
        {"Gesamtergebnis, Vorschau", 2, false, &w.AutoButton3()},
        {"Zulassung ohne Vorschau", -1, false, &w.Zulassung()},
        {"Zulassung mit Vorschau", -1, true, &w.Zulassung()},
        {"mündliche Zusatzprüfungen", -1, false, &w.zumAbschl1()},
    };
    for (const auto& f : wege) {
        SCOPED_TRACE(f.name);
        for (int j = 0; j < 3; ++j)
            w.RB(j).setValue(j == f.blatt);
        w.Vorschau1().setValue(f.vorschau);
        recorder.clear();
        druckdialoge.calls.clear();
        druckdialoge.printerAnswers.assign(2, true);
        clearPreviewPage();
        QFile::remove(pdf());
        klick(*f.knopf);
        EXPECT_EQ(recorder.messages(), std::vector<QString>{meldung});
        EXPECT_TRUE(druckdialoge.calls.empty());
        EXPECT_EQ(previewPage(), nullptr);
        EXPECT_FALSE(QFile::exists(pdf()));
        EXPECT_EQ((QStringList{w.Pm(0).text(), w.Pm(1).text(), w.Pm(2).text()}), muendlich);
    }
}

// A grade above 15 after both blocks: each refused calculation leaves no result of its own and
// no green lamp (Block 2, which reads no semester grade, keeps its result until its own button is
// refused), and once the grade is mended the result sheet waits for Block 1 again.
TEST_F(Dispatcher, AfterAGradeAbove15NoResultStaysAndTheResultSheetIsRefused)
{
    AHRDaten& w = oeffnen();
    hauptweg(w);
    klick(w.BerMax());
    pruefungen(w);
    klick(w.BerPruef());
    ASSERT_EQ(AHRDaten::lampe(w.CanvasPr()), LampeGruen);
    ASSERT_FALSE(w.AHRErg().text().isEmpty());
    TextField& deutsch = w.N2(zeile(QStringLiteral("Deu")));
    leere(deutsch);
    tippe(deutsch, QStringLiteral("16"));
    for (QWidget* knopf : {static_cast<QWidget*>(&w.BerMax()), static_cast<QWidget*>(&w.BerPruef())}) {
        recorder.clear();
        klick(*knopf);
        EXPECT_EQ(recorder.messages(),
                  std::vector<QString>{
                      QStringLiteral("Fehler:\nNote fehlerhaft in: Deutsch – im Abiturfenster, Feld „Deutsch S2“")});
        for (TextField* f : {&w.AHRGk(), &w.AHRPunkte(), &w.AHRErg()})
            EXPECT_EQ(f->text(), QString()) << f->objectName().toStdString();
        EXPECT_EQ(AHRDaten::lampe(w.Canvas22()), LampeRot);
        const bool block2Abgewiesen = knopf == &w.BerPruef();
        for (TextField* f : {&w.AHRPruef(), &w.PG(0)})
            EXPECT_EQ(f->text().isEmpty(), block2Abgewiesen) << f->objectName().toStdString();
        EXPECT_EQ(AHRDaten::lampe(w.CanvasPr()), block2Abgewiesen ? LampeRot : LampeGruen);
    }
    leere(deutsch);
    tippe(deutsch, QStringLiteral("10"));
    recorder.clear();
    klick(w.RB(2));
    klick(w.AutoButton3());
    EXPECT_EQ(recorder.messages(),
              std::vector<QString>{QStringLiteral("Bitte zuerst Block 1 berechnen (Knopf „Block 1 : Kurse“).")});
    EXPECT_TRUE(druckdialoge.calls.empty());
    EXPECT_EQ(previewPage(), nullptr);
}

TEST_F(Dispatcher, PreviewClosedOpensNoPrinterDialogAndKeepsThePage)
{
    AHRDaten& w = oeffnen();
    hauptweg(w);
    klick(w.BerMax()); // the result sheet needs the marked courses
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
        if (f.toggle == 2) { // the result sheet needs the marked courses
            hauptweg(w);
            klick(w.BerMax());
        }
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
