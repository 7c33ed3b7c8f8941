// The result sheet: the course grid with its counting marks, the Block 1 formula, the
// examination table with sport examinations and the learning achievement, the devaluation
// notes, the sums and the points-to-grade table.

#include "druck_fixture.h"
#include "model/ergebnisse.h"

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>

#include <functional>

namespace {

const QDate kTag(2024, 5, 17);
const QColor kRot(210, 6, 10);
const QColor kBlau(5, 10, 165);

class Kladde : public DruckTest {
protected:
    // RaOb 30: top = 50, gridTop = 167.
    static constexpr double gridTop = 167;

    void blatt(AHRDaten& w, bool lesen = true)
    {
        if (lesen)
            w.LeseDaten();
        zeichne([&](DrawTarget* g) { AbiKladde(w, g, kTag, 595, 842); });
    }

    // The window tests' main path with both blocks computed: Block 1 passes with 398 points from
    // 36 courses, Block 2 from written 10, 9, 8 and oral 7.
    void berechneterHauptweg(AHRDaten& w)
    {
        hauptweg(w);
        klick(w.BerMax());
        pruefungen(w);
        klick(w.BerPruef());
    }

    // The text ending at RaLi + x on baseline y (RightPrinting), or "".
    QString endetBei(int x, double y) const
    {
        for (const auto& op : rec.texts())
            if (op.y == y && ende(op) == 12 + x)
                return op.text;
        return {};
    }
    const RecordingTarget::Op* zelle(int i, int j) const
    {
        for (const auto& op : rec.ops)
            if (op.kind == QStringLiteral("text") && op.y == gridTop + 5 + 10 * j && ende(op) == 12 + 39 + 21 * i)
                return &op;
        return nullptr;
    }
};

TEST_F(Kladde, MainRoadFromHeadToTable)
{
    AHRDaten& w = oeffnen();
    tippe(w.SchName(), QStringLiteral("Anna Beispiel"));
    berechneterHauptweg(w);
    ASSERT_EQ(w.AHRGk().text(), QStringLiteral("398"));
    blatt(w);
    const GlobalsModule& g = globalsModule;

    const auto& stand = text(QStringLiteral("Stand: "));
    EXPECT_EQ(stand.text, QStringLiteral("Stand: ") + kurzesDatum(kTag));
    EXPECT_EQ(ende(stand), 542);
    EXPECT_EQ(stand.y, 65);
    EXPECT_EQ(stand.size, 10);
    EXPECT_EQ(text(QStringLiteral("Anna Beispiel")).size, 14);
    EXPECT_EQ(text(QStringLiteral("Anna Beispiel")).y, 95);
    const auto& kopf = text(QStringLiteral("Block 1: Ergebnisse in den Kursen: "));
    EXPECT_EQ(kopf.y, 145);
    EXPECT_EQ(kopf.size, 11);

    // Grid: 13 subject columns, right border at RaLi + 25 + 21 * 14.
    EXPECT_EQ(linie(32, 155, 331, 155), 0);
    EXPECT_EQ(linie(32, gridTop, 331, gridTop), 0);
    EXPECT_EQ(linie(32, gridTop + 50, 331, gridTop + 50), 0);
    EXPECT_EQ(text(QStringLiteral("Sem")).x, zentriertAb(32, 53, QStringLiteral("Sem"), 9));
    // A code is centred between the places of the rules, a point left of its column's edges.
    EXPECT_EQ(text(QStringLiteral("Deu")).x, zentriertAb(55, 76, QStringLiteral("Deu"), 9));
    EXPECT_EQ(text(QStringLiteral("4.")).y, gridTop + 45);
    // Separators after the arts (6), the social sciences (8) and the sciences (11), and none else.
    for (const double x : {331.0, 32.0, 52.0, 12 + 22 + 21.0 * 7, 12 + 22 + 21.0 * 9, 12 + 22 + 21.0 * 12})
        EXPECT_EQ(linie(x, 155, x, gridTop + 50), 0) << x;
    EXPECT_EQ(linie(12 + 22 + 21.0 * 4, 155, 12 + 22 + 21.0 * 4, gridTop + 50), -1);

    // The marks as the window shows them after Block 1, and P from them.
    Integer kurse = 0, P = 0;
    for (Integer i = 1; i <= g.fachanzahl; ++i)
        for (Integer j = 1; j <= 4; ++j) {
            const auto* op = zelle(int(i), int(j));
            const Integer wert = g.Wertung(i, j);
            const QString punkte = QString::number(g.daten(i, j));
            if (g.daten(i, j) == KeineNote) {
                EXPECT_EQ(op, nullptr);
                continue;
            }
            ASSERT_NE(op, nullptr) << i << "," << j;
            if (wert == WertungDoppelt) {
                EXPECT_EQ(op->text, QLatin1Char('*') + punkte);
                EXPECT_TRUE(op->bold);
                EXPECT_EQ(op->color, kRot);
            } else if (wert == WertungEinfach) {
                EXPECT_EQ(op->text, punkte);
                EXPECT_TRUE(op->bold);
                EXPECT_EQ(op->color, kBlau);
            } else {
                EXPECT_EQ(op->text, QLatin1Char('(') + punkte + QLatin1Char(')'));
                EXPECT_FALSE(op->bold);
                EXPECT_EQ(op->color, QColor(0, 0, 0));
            }
            if (wert == WertungDoppelt || wert == WertungEinfach) {
                ++kurse;
                P += wert * g.daten(i, j);
            }
        }
    ASSERT_EQ(kurse, 36);
    const QString p = QString::number(P);
    EXPECT_EQ(text(QStringLiteral("36 Kurse")).text,
              QStringLiteral("36 Kurse sind in die Wertung eingegangen, ") + p +
                  QStringLiteral(" Punkte wurden erreicht, (*-Kurse zählen doppelt)."));
    EXPECT_EQ(text(QStringLiteral("36 Kurse")).y, gridTop + 70);
    EXPECT_EQ(text(QStringLiteral("Die Punktsumme")).text,
              QStringLiteral("Die Punktsumme für den Block 1 ergibt sich nach der Formel: E = (") + p +
                  QStringLiteral(" * 40) / 44 = 398."));
    EXPECT_EQ(
        text(QStringLiteral("Dabei ergibt sich")).text,
        QStringLiteral("Dabei ergibt sich 44 aus der Anzahl der Kurse, wobei die *-Kurse doppelt gezählt werden."));
    EXPECT_EQ(text(QStringLiteral("Dabei ergibt sich")).y, gridTop + 90);
    EXPECT_EQ(linie(520, gridTop + 100, 547, gridTop + 100), 0);
    const auto& summe1 = text(QStringLiteral("Block 1: Punktsumme aus den Kursen"));
    EXPECT_EQ(summe1.x, 262);
    EXPECT_EQ(summe1.y, gridTop + 120);
    EXPECT_TRUE(summe1.bold);
    EXPECT_EQ(endetBei(530, gridTop + 120), QStringLiteral("398"));

    // Block 2
    const auto& kopf2 = text(QStringLiteral("Block 2: Abiturprüfung"));
    EXPECT_EQ(kopf2.text, QStringLiteral("Block 2: Abiturprüfung"));
    EXPECT_EQ(kopf2.y, gridTop + 150);
    EXPECT_EQ(linie(32, gridTop + 160, 512, gridTop + 160), 0);
    EXPECT_EQ(text(QStringLiteral("fünffache")).y, gridTop + 175);
    EXPECT_EQ(text(QStringLiteral("Wertung der")).y, gridTop + 185);
    EXPECT_EQ(linie(32, gridTop + 200, 512, gridTop + 200), 0);
    const struct {
        double y;
        const char* fach;
        const char* schrift;
        const char* muendlich;
    } reihen[] = {
        {gridTop + 215, "Deutsch", "10", ""},
        {gridTop + 225, "Biologie", "9", ""},
        {gridTop + 235, "Mathematik", "8", ""},
        {gridTop + 245, "Englisch", "- -", "7"},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(reihen[i].fach);
        const auto& fach = text(QString::fromUtf8(reihen[i].fach));
        EXPECT_EQ(fach.x, 37);
        EXPECT_EQ(fach.size, 11);
        EXPECT_EQ(endetBei(205, reihen[i].y), QString::fromUtf8(reihen[i].schrift));
        EXPECT_EQ(endetBei(355, reihen[i].y), QString::fromUtf8(reihen[i].muendlich));
        EXPECT_EQ(endetBei(468, reihen[i].y), note2(g.PFErg[i + 1]));
    }
    for (const double x : {32, 137, 287, 437, 512})
        EXPECT_EQ(linie(x, gridTop + 160, x, gridTop + 250), 0) << x;
    EXPECT_FALSE(hatText(QStringLiteral("Bes. Lernleistung")));

    ASSERT_GT(g.AHRT2, 0);
    const auto& summe2 = text(QStringLiteral("Block 2: Punktsumme aus den Prüfungen"));
    EXPECT_EQ(summe2.y, gridTop + 290);
    EXPECT_EQ(summe2.size, 11);
    EXPECT_TRUE(summe2.bold);
    EXPECT_EQ(endetBei(530, gridTop + 290), QString::number(g.AHRT2));
    EXPECT_EQ(linie(520, gridTop + 292, 547, gridTop + 292), 0);
    EXPECT_EQ(linie(520, gridTop + 294, 547, gridTop + 294), 0);
    EXPECT_EQ(text(QStringLiteral("Punktzahl der Gesamtqualifikation")).y, gridTop + 310);
    EXPECT_EQ(endetBei(530, gridTop + 310), QString::number(398 + g.AHRT2));
    EXPECT_EQ(text(QStringLiteral("Durchschnittsnote")).x, 302);
    EXPECT_EQ(endetBei(530, gridTop + 330), w.AHRErg().text());
    EXPECT_EQ(linie(547, gridTop + 100, 547, gridTop + 334), 0);
    const auto& tabelle = text(QStringLiteral("Punktzahlen   -  Durchschnittsnoten"));
    EXPECT_EQ(tabelle.y, gridTop + 330 + 45);
    EXPECT_EQ(tabelle.size, 11);
    EXPECT_FALSE(tabelle.bold);
}

// The whole road: the print button with "Gesamtergebnis" chosen, the printer dialog sending the
// page to a PDF file, and the file read back.
TEST_F(Kladde, PrintedThroughTheDispatcherIntoAPdf)
{
    const QString pdf = dir.filePath(QStringLiteral("gesamtergebnis.pdf"));
    druckdialoge.onPrinter = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    };
    druckdialoge.printerAnswers.push_back(true);
    AHRDaten& w = oeffnen();
    tippe(w.SchName(), QStringLiteral("Anna Beispiel"));
    berechneterHauptweg(w);
    klick(w.RB(2));
    klick(w.AutoButton2());
    const QString seite = pdfText(pdf);
    for (const QString& s :
         {QStringLiteral("Stand: ") + kurzesDatum(QDate::currentDate()), QStringLiteral("Anna Beispiel"),
          QStringLiteral("36 Kurse sind in die Wertung eingegangen"), QStringLiteral("/ 44 = 398."),
          QStringLiteral("Block 2: Abiturprüfung"), QStringLiteral("fünffache"),
          QStringLiteral("Punktzahl der Gesamtqualifikation"), QStringLiteral("Durchschnittsnote"),
          QStringLiteral("*10"), QStringLiteral("(3)")})
        EXPECT_TRUE(seite.contains(s)) << s.toStdString() << "\n" << seite.toStdString();
}

// Block 1 points that have not passed give the sheet no total and no average, as the window
// gives none: a Block 1 that failed. One loaded from a grade file and not passed again since has
// no marked courses: the sheet is not drawn and the user is asked to compute Block 1 first.
// Printed through the print button with "Gesamtergebnis" chosen into a PDF.
TEST_F(Kladde, NoTotalAndNoAverageWithoutAPassedBlock1)
{
    const QString pdf = dir.filePath(QStringLiteral("gesamtergebnis.pdf"));
    druckdialoge.onPrinter = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    };
    // Every grade 3 fails Block 1 with 120 points for too many deficits; examinations of 15
    // points pass Block 2 with 300, so a total would be 420 and "3,3".
    auto gescheitert = [](AHRDaten& w) {
        gescheiterterWeg(w);
        klick(w.BerMax());
        klick(w.BerPruef());
    };
    auto bestanden = [this](AHRDaten& w) { berechneterHauptweg(w); };
    // Saved and loaded in the window; Block 2 calculated again.
    auto geladen = [this](AHRDaten& w) {
        QFile::remove(dir.filePath(QStringLiteral("Ada.txt")));
        berechneterHauptweg(w);
        recorder.paths.push_back(dir.path());
        klick(w.SchSpeichern());
        recorder.paths.push_back(dir.filePath(QStringLiteral("Ada.txt")));
        klick(w.LadeDaten());
        klick(w.BerPruef());
    };
    auto wiederBestanden = [&](AHRDaten& w) {
        geladen(w);
        klick(w.BerMax());
        klick(w.BerPruef());
    };
    const struct {
        const char* name;
        std::function<void(AHRDaten&)> weg;
        const char *gesamt, *note;
    } faelle[] = {
        {"Block 1 failed", gescheitert, "---", "---"},
        {"both blocks passed", bestanden, "568", "2,5"},
        {"loaded", geladen, nullptr, ""},
        {"loaded, Block 1 passed again", wiederBestanden, "568", "2,5"},
    };
    // The value on the line of a label, as pdftotext lays the page out.
    auto wert = [](const QString& seite, const QString& label) {
        const QRegularExpression re(QRegularExpression::escape(label) + QStringLiteral("\\s+(\\S+)\\s*$"),
                                    QRegularExpression::MultilineOption);
        return re.match(seite).captured(1);
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        schliessen();
        AHRDaten& w = oeffnen();
        tippe(w.SchName(), QStringLiteral("Ada"));
        f.weg(w);
        ASSERT_EQ(w.AHRErg().text(), QString::fromUtf8(f.note));
        QFile::remove(pdf);
        recorder.clear();
        w.RB(2).setValue(true);
        druckdialoge.printerAnswers.push_back(true);
        klick(w.AutoButton2());
        if (!f.gesamt) {
            EXPECT_EQ(recorder.messages(), std::vector<QString>{QStringLiteral(
                                               "Bitte zuerst Block 1 berechnen (Knopf „Block 1 : Kurse“).")});
            EXPECT_FALSE(QFile::exists(pdf));
            druckdialoge.printerAnswers.clear();
            continue;
        }
        EXPECT_TRUE(recorder.messages().empty());
        const QString seite = pdfText(pdf);
        // The sheet prints no total the window does not show.
        EXPECT_EQ(wert(seite, QStringLiteral("Punktzahl der Gesamtqualifikation")), w.AHRPunkte().text())
            << seite.toStdString();
        EXPECT_EQ(wert(seite, QStringLiteral("Durchschnittsnote")), QString::fromUtf8(f.note));
    }
}

// Cells as the Block 1 calculation's record holds them: how it counted each course decides the
// look; its course count, point sum and divisor stand in the formula.
TEST_F(Kladde, CellsByTheirMarks)
{
    AHRDaten& w = oeffnen();
    w.LeseDaten();
    GlobalsModule& g = globalsModule;
    Block1Formel formel{5, false, 24, 13, {}};
    const struct {
        Integer i, j, punkte, wertung;
        const char* text; // "" nothing drawn
        bool fett;
        QColor farbe;
    } zellen[] = {
        {1, 1, KeineNote, WertungDoppelt, "*", true, kRot}, {1, 2, KeineNote, WertungEinfach, "", false, {}},
        {1, 3, 0, WertungDoppelt, "*0", true, kRot},        {1, 4, 7, WertungKeine, "(7)", false, QColor(0, 0, 0)},
        {2, 1, 0, WertungEinfach, "0", true, kBlau},        {2, 2, 12, WertungDoppelt, "*12", true, kRot},
        {2, 3, KeineNote, WertungKeine, "", false, {}},
    };
    for (const auto& z : zellen) {
        g.daten(z.i, z.j) = z.punkte;
        formel.wertung(z.i, z.j) = z.wertung;
    }
    g.satz.block1 = formel;
    blatt(w, false);
    for (const auto& z : zellen) {
        SCOPED_TRACE(z.text);
        const auto* op = zelle(int(z.i), int(z.j));
        if (QString::fromUtf8(z.text).isEmpty()) {
            EXPECT_EQ(op, nullptr);
            continue;
        }
        ASSERT_NE(op, nullptr);
        EXPECT_EQ(op->text, QString::fromUtf8(z.text));
        EXPECT_EQ(op->bold, z.fett);
        EXPECT_EQ(op->color, z.farbe);
    }
    // Five counted cells, 2 * 12 points; an empty Block 1 field shows its stored value.
    EXPECT_EQ(text(QStringLiteral("5 Kurse")).text,
              QStringLiteral("5 Kurse sind in die Wertung eingegangen, 24 Punkte wurden erreicht, (*-Kurse zählen "
                             "doppelt)."));
    EXPECT_TRUE(hatText(QStringLiteral("Die Punktsumme für den Block 1 ergibt sich nach der Formel: E = (24 * 40) / "
                                       "13 = -1.")));
    EXPECT_EQ(endetBei(530, gridTop + 120), QString());
}

TEST_F(Kladde, LearningAchievementInBlock1)
{
    AHRDaten& w = oeffnen();
    noten(w, QStringLiteral("Deu"), {10, -1, -1, -1});
    klick(w.N1(0));
    tippe(w.BLLThema(), QStringLiteral("Stadtklima"));
    tippe(w.BLLPunkte(), QStringLiteral("13"));
    klick(w.BLLBl1());
    // The record a calculation over this one course and the learning achievement leaves.
    w.LeseDaten();
    Block1Formel formel{1, true, 23, 10, {}};
    formel.wertung(1, 1) = WertungEinfach;
    globalsModule.satz.block1 = formel;
    blatt(w, false);
    EXPECT_TRUE(hatText(QStringLiteral("Block 1: Ergebnisse in den Kursen und in der Besonderen Lernleistung:")));
    const auto& bll = text(QStringLiteral("Besondere Lernleistung: Stadtklima"));
    EXPECT_EQ(bll.x, 37);
    EXPECT_EQ(bll.y, gridTop + 65);
    EXPECT_EQ(endetBei(12 + 21 * 12 - 50, gridTop + 65), QStringLiteral("Punkte:"));
    const QString punkte = endetBei(12 + 21 * 12, gridTop + 65);
    EXPECT_EQ(punkte, QStringLiteral("13"));
    EXPECT_EQ(linie(32, gridTop + 70, 12 + 22 + 21 * 12, gridTop + 70), 0);
    EXPECT_EQ(linie(32, gridTop + 50, 32, gridTop + 70), 0);
    EXPECT_EQ(linie(12 + 22 + 21 * 12, gridTop + 50, 12 + 22 + 21 * 12, gridTop + 70), 0);
    // One course plus the learning achievement: S = 1 + 1 + 8.
    const auto& satz = text(QStringLiteral("1 Kurse"));
    EXPECT_EQ(satz.text, QStringLiteral("1 Kurse und die Besondere Lernleistung sind in die Wertung eingegangen, 23 "
                                        "Punkte wurden erreicht, (*-Kurse zählen doppelt)."));
    EXPECT_EQ(satz.y, gridTop + 90);
    EXPECT_TRUE(hatText(QStringLiteral("Dabei ergibt sich 10 aus der Anzahl der Kurse, wobei die *-Kurse doppelt "
                                       "gezählt werden, und der Besonderen Lernleistung.")));
    EXPECT_EQ(text(QStringLiteral("Block 1: Punktsumme")).y, gridTop + 140);
    EXPECT_EQ(text(QStringLiteral("Block 2: Abiturprüfung")).y, gridTop + 170);
    EXPECT_EQ(text(QStringLiteral("Durchschnittsnote")).y, gridTop + 350);
}

// A learning achievement without points, counted in either block: its box shows no points, and
// no "-1" or "-4" stands for the empty field.
TEST_F(Kladde, ALearningAchievementWithoutPointsPrintsNone)
{
    for (const bool block1 : {true, false}) {
        SCOPED_TRACE(block1 ? "Block 1" : "Block 2");
        AHRDaten& w = oeffnen();
        noten(w, QStringLiteral("Deu"), {10, -1, -1, -1});
        tippe(w.BLLThema(), QStringLiteral("Stadtklima"));
        klick(block1 ? w.BLLBl1() : w.BLLBl2());
        w.LeseDaten();
        globalsModule.satz.block1 = Block1Formel{1, block1, 10, block1 ? 2 : 1, {}};
        blatt(w, false);
        const double y = text(block1 ? QStringLiteral("Besondere Lernleistung: Stadtklima")
                                     : QStringLiteral("Bes. Lernleistung: Stadtklima"))
                             .y;
        for (const RecordingTarget::Op& op : rec.texts()) {
            if (op.y == y) {
                EXPECT_FALSE(op.text.startsWith(QLatin1Char('-'))) << op.text.toStdString();
            }
        }
        schliessen();
    }
}

TEST_F(Kladde, OralCodesSubjectNamesAndTheLearningAchievementInBlock2)
{
    AHRDaten& w = oeffnen();
    waehle(w.PFFach(0), QStringLiteral("PGW"));
    waehle(w.PFFach(1), QStringLiteral("Deu"));
    waehle(w.PFFach(2), QStringLiteral("Mat"));
    waehle(w.PFFach(3), QStringLiteral("Ges"));
    tippe(w.Ps(0), QStringLiteral("9"));
    w.Pm(0).setText(QStringLiteral("--"));
    w.Pm(1).setText(QStringLiteral("-"));
    tippe(w.Pm(3), QStringLiteral("5"));
    tippe(w.BLLThema(), QStringLiteral("Stadtklima"));
    tippe(w.BLLPunkte(), QStringLiteral("12"));
    klick(w.BLLBl2());
    // The first examination's result as Block 2 left it.
    w.LeseDaten();
    globalsModule.PFErg[1] = 0;
    blatt(w, false);
    EXPECT_TRUE(hatText(QStringLiteral("Block 2: Abiturprüfung und besondere Lernleistung")));
    EXPECT_TRUE(hatText(QStringLiteral("vierfache")));
    const double y1 = gridTop + 215, y2 = gridTop + 225, y3 = gridTop + 235, y4 = gridTop + 245;
    EXPECT_EQ(text(QStringLiteral("Pol./Ges./Wirtsch.")).y, y1);
    // The fourth examination's subject by its full name.
    EXPECT_EQ(text(QStringLiteral("Geschichte")).y, y4);
    EXPECT_EQ(endetBei(205, y1), QStringLiteral("9"));
    EXPECT_EQ(endetBei(355, y1), QStringLiteral("- -"));
    EXPECT_EQ(endetBei(355, y2), QStringLiteral("-"));
    EXPECT_EQ(endetBei(355, y3), QString());
    EXPECT_EQ(endetBei(355, y4), QStringLiteral("5"));
    EXPECT_EQ(endetBei(468, y1), QStringLiteral("0"));
    EXPECT_EQ(endetBei(468, y2), QString());

    const auto& bll = text(QStringLiteral("Bes. Lernleistung: Stadtklima"));
    EXPECT_EQ(bll.y, gridTop + 265);
    EXPECT_EQ(bll.size, 9);
    EXPECT_EQ(text(QStringLiteral("Punkte:")).x, zentriertAb(287, 362, QStringLiteral("Punkte:"), 11));
    EXPECT_EQ(endetBei(393, gridTop + 265), QStringLiteral("12"));
    EXPECT_EQ(endetBei(468, gridTop + 265), QStringLiteral("48"));
    EXPECT_EQ(linie(32, gridTop + 270, 512, gridTop + 270), 0);
    for (const double x : {32, 287, 437, 512})
        EXPECT_EQ(linie(x, gridTop + 250, x, gridTop + 270), 0) << x;
    EXPECT_EQ(linie(137, gridTop + 250, 137, gridTop + 270), -1);
    EXPECT_EQ(text(QStringLiteral("Block 2: Punktsumme")).y, gridTop + 310);
}

// Sport examinations and the one devaluation note they may cause.
TEST_F(Kladde, SportExaminationsAndTheDevaluationNote)
{
    const QString null = QStringLiteral(
        "0 Punkte im praktischen oder schriftlichen Teil der Sportprüfung führt zur Abwertung der Prüfungsnote");
    const QString nullMuendlich = QStringLiteral(
        "0 Punkte im praktischen oder mündlichen Teil der Sportprüfung führt zur Abwertung der Prüfungsnote");
    const QString schwach = QStringLiteral(
        "Eine nicht ausreichende Note im praktischen oder schriftlichen Teil der Sportprüfung führt zur Abwertung");
    const QString schwachMuendlich = QStringLiteral(
        "Eine nicht ausreichende Note im praktischen oder mündlichen Teil der Sportprüfung führt zur Abwertung");
    const struct {
        const char* name;
        int pruefung;     // 2 (written) or 4 (oral)
        const char* p[3]; // practical parts and the written or oral points
        QString hinweis;  // first line of the note, empty: none
        const char* zelle;
    } faelle[] = {
        {"WrittenSufficient", 2, {"6", "8", "5"}, QString(), "prakt.: 6 + 8, schriftl.: 5"},
        {"WrittenWeakPoints", 2, {"6", "8", "3"}, schwach, "prakt.: 6 + 8, schriftl.: 3"},
        {"WrittenZeroPractical", 2, {"0", "0", "5"}, null, "prakt.: 0 + 0, schriftl.: 5"},
        {"WrittenPracticalBelowFour", 2, {"3", "4", "5"}, schwach, "prakt.: 3 + 4, schriftl.: 5"},
        {"WrittenPracticalFour", 2, {"4", "4", "5"}, QString(), "prakt.: 4 + 4, schriftl.: 5"},
        {"WrittenOnlySecondPart", 2, {"", "6", "5"}, QString(), "prakt.:  + 6, schriftl.: 5"},
        {"WrittenNoPointsYet", 2, {"6", "8", ""}, QString(), "prakt.: 6 + 8, schriftl.: "},
        {"OralSufficient", 4, {"5", "7", "9"}, QString(), "prakt.: 5/7, mündl.: 9"},
        {"OralZero", 4, {"5", "7", "0"}, nullMuendlich, "prakt.: 5/7, mündl.: 0"},
        // One practical mark of the oral examination counts for both, whichever field holds it:
        // 3 for both is a weak practical side, 0 for both none at all.
        {"OralOnlySecondPart", 4, {"", "7", "9"}, QString(), "prakt.: 7, mündl.: 9"},
        {"OralOnlyFirstPartWeak", 4, {"3", "", "9"}, schwachMuendlich, "prakt.: 3, mündl.: 9"},
        {"OralOnlySecondPartZero", 4, {"", "0", "9"}, nullMuendlich, "prakt.: 0, mündl.: 9"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        AHRDaten& w = oeffnen();
        const int j = f.pruefung - 1;
        waehle(w.PFFach(j), QStringLiteral("Spo"));
        for (int k = 0; k < 3; ++k) {
            TextField& feld = k == 0 ? w.prkt1(j) : k == 1 ? w.prkt2(j) : f.pruefung == 4 ? w.Pm(j) : w.Ps(j);
            if (*f.p[k])
                tippe(feld, QString::fromUtf8(f.p[k]));
        }
        blatt(w);
        const double y = gridTop + 5 + 10 * (20 + f.pruefung);
        const auto& zelle = text(QString::fromUtf8(f.zelle));
        EXPECT_EQ(zelle.text, QString::fromUtf8(f.zelle));
        EXPECT_EQ(zelle.y, y);
        if (f.pruefung == 4) {
            EXPECT_EQ(zelle.x, zentriertAb(287, 437, zelle.text, 11));
            EXPECT_EQ(endetBei(205, y), QStringLiteral("- -"));
        } else {
            EXPECT_EQ(zelle.x, zentriertAb(137, 287, zelle.text, 11));
        }
        if (f.hinweis.isEmpty()) {
            EXPECT_FALSE(hatText(QStringLiteral("0 Punkte im")));
            EXPECT_FALSE(hatText(QStringLiteral("Eine nicht ausreichende")));
            EXPECT_EQ(text(QStringLiteral("Block 2: Punktsumme")).size, 11);
        } else {
            const auto& erste = text(f.hinweis);
            EXPECT_EQ(erste.text, f.hinweis);
            EXPECT_EQ(erste.x, 37);
            EXPECT_EQ(erste.y, gridTop + 260);
            EXPECT_EQ(erste.size, 9);
            EXPECT_EQ(text(f.hinweis.startsWith(QLatin1Char('0')) ? QStringLiteral("auf höchstens 3 Punkte")
                                                                  : QStringLiteral("der Prüfungsnote auf höchstens 6"))
                          .y,
                      gridTop + 270);
            // The label takes the note's size, its value size 11.
            const auto& summe = text(QStringLiteral("Block 2: Punktsumme"));
            EXPECT_EQ(summe.y, gridTop + 310);
            EXPECT_EQ(summe.size, 9);
        }
        schliessen();
    }
}

// Practical parts typed for sport stay in their fields when another subject is chosen; the
// examination is then printed as a written one.
TEST_F(Kladde, PracticalPartsLeftBehindDoNotMakeASportExamination)
{
    AHRDaten& w = oeffnen();
    waehle(w.PFFach(1), QStringLiteral("Spo"));
    tippe(w.prkt1(1), QStringLiteral("0"));
    tippe(w.prkt2(1), QStringLiteral("0"));
    waehle(w.PFFach(1), QStringLiteral("Deu"));
    tippe(w.Ps(1), QStringLiteral("5"));
    blatt(w);
    EXPECT_EQ(endetBei(205, gridTop + 225), QStringLiteral("5"));
    EXPECT_FALSE(hatText(QStringLiteral("prakt.")));
    EXPECT_FALSE(hatText(QStringLiteral("0 Punkte im")));
}

// The Block 2 line shows what the block holds, an empty block no points; the total and the
// average are those the record gives (and the window shows), and no others.
TEST_F(Kladde, SumsAndAverage)
{
    const struct {
        Integer t1, t2;
        bool block2Gescheitert;
        const char *block2, *gesamt, *note;
    } faelle[] = {
        {-1, -1, false, "", "", ""},
        {250, -1, false, "", "", ""},
        {199, 100, false, "100", "299", "---"},
        {200, 100, false, "100", "300", "4,0"},
        {400, 100, false, "100", "500", "2,8"},
        {600, 223, false, "223", "823", "1,0"},
        {400, 90, true, "90", "", "---"},
    };
    AHRDaten& w = oeffnen();
    w.LeseDaten();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.t1 + f.t2);
        // Both blocks as their calculations of this sitting left them.
        globalsModule.AHRT1 = f.t1;
        globalsModule.AHRT2 = f.t2;
        globalsModule.block2NichtBestanden = f.block2Gescheitert;
        globalsModule.lampe1Gruen = true;
        globalsModule.lampe2Gruen = !f.block2Gescheitert;
        ergebnisFesthalten(Ergebnis::Block1);
        ergebnisFesthalten(Ergebnis::Block2);
        blatt(w, false);
        EXPECT_EQ(endetBei(530, gridTop + 120), f.t1 > 0 ? QString::number(f.t1) : QString());
        EXPECT_EQ(endetBei(530, gridTop + 290), QString::fromUtf8(f.block2));
        EXPECT_EQ(endetBei(530, gridTop + 310), QString::fromUtf8(f.gesamt));
        EXPECT_EQ(endetBei(530, gridTop + 330), QString::fromUtf8(f.note));
    }
}

// Many reasons (only German has grades, no examination has a subject): the reason beside the empty
// total is printed whole, each of the window's sentences once, in 8 points or more, on lines that
// stay on the page and touch no other text of the sheet. Block 1's reasons, with Block 2 not yet
// calculated, fit beside the total; with Block 2's the reason stands below the points table, and
// on a shorter page it goes on on a second one, under the date, the page's number and the name.
TEST_F(Kladde, ManyReasonsArePrintedWholeAndLegible)
{
    const auto saetze = [](const std::vector<QString>& meldungen) {
        QStringList s;
        for (const QString& meldung : meldungen)
            for (const QString& satz : meldung.split(QLatin1Char('\n')))
                if (satz != QStringLiteral("Fehler:") && !s.contains(satz))
                    s << satz;
        return s;
    };
    AHRDaten& w = oeffnen();
    tippe(w.SchName(), QStringLiteral("Ada"));
    noten(w, QStringLiteral("Deu"), {10, 10, 10, 10});
    recorder.clear();
    klick(w.BerMax());
    const QStringList block1 = saetze(recorder.messages());
    ASSERT_GE(block1.size(), 5);
    const QString nurBlock1 = QStringLiteral("Kein Gesamtergebnis: Block 1 ist nicht bestanden: ") + block1.join(' ');

    const struct {
        const char* was;
        bool block2;
        Integer hoehe;
        int seiten;
    } faelle[] = {
        {"Block 1 beside the total", false, 842, 1},
        {"both blocks below the table", true, 842, 1},
        {"both blocks onto a second page", true, 760, 2},
    };
    QString beide;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        if (f.block2 && beide.isEmpty()) {
            recorder.clear();
            klick(w.BerPruef());
            ASSERT_FALSE(recorder.messages().empty());
            beide = nurBlock1 + QStringLiteral(" Block 2 ist nicht bestanden: ") +
                    saetze({recorder.messages().front()}).join(' ');
        }
        zeichne([&](DrawTarget* g) { AbiKladde(w, g, kTag, 595, f.hoehe); });
        const std::vector<RecordingTarget::Op> texte = rec.texts();
        std::size_t erste = 0;
        while (erste < texte.size() && !texte[erste].text.startsWith(QStringLiteral("Kein Gesamtergebnis")))
            ++erste;
        ASSERT_LT(erste, texte.size());
        // The reason's lines: what is drawn at its left edge from its beginning on.
        std::vector<std::size_t> grund;
        for (std::size_t j = erste; j < texte.size(); ++j)
            if (texte[j].x == texte[erste].x)
                grund.push_back(j);
        QStringList zeilen;
        for (const std::size_t j : grund) {
            const RecordingTarget::Op& z = texte[j];
            zeilen << z.text;
            EXPECT_GE(z.size, 8) << z.text.toStdString();
            EXPECT_LE(z.ink.right(), 595 - kDruckRand) << z.text.toStdString();
            EXPECT_LE(z.ink.bottom(), f.hoehe - kDruckRand) << z.text.toStdString();
            for (std::size_t i = 0; i < texte.size(); ++i) {
                if (std::find(grund.begin(), grund.end(), i) == grund.end() && texte[i].page == z.page) {
                    EXPECT_FALSE(z.ink.intersects(texte[i].ink))
                        << z.text.toStdString() << " / " << texte[i].text.toStdString();
                }
            }
        }
        // Before its calculation Block 2 stands in the way too.
        EXPECT_EQ(zeilen.join(QLatin1Char(' ')),
                  f.block2
                      ? beide
                      : nurBlock1 + QStringLiteral(" Block 2 ist noch nicht berechnet (Knopf „Block 2 : Prüfungen“)."));
        // Beside the total, or below the points table's title.
        EXPECT_EQ(texte[erste].y > text(QStringLiteral("Punktzahlen")).y, f.block2);
        EXPECT_EQ(texte[grund.back()].page, f.seiten);
        if (f.seiten > 1) {
            QStringList zweite;
            for (const RecordingTarget::Op& op : texte)
                if (op.page == 2 && op.y < texte[grund.back()].y && op.x != texte[erste].x)
                    zweite << op.text;
            EXPECT_EQ(zweite, (QStringList{QStringLiteral("Stand: 17.05.24"), QStringLiteral("Seite 2 von 2"),
                                           QStringLiteral("Ada")}));
            EXPECT_TRUE(hatText(QStringLiteral("Seite 1 von 2")));
        }
    }
}

TEST_F(Kladde, GridWidthFollowsTheSubjectCount)
{
    // Columns 21 wide while the grid fits the page; longer lists get narrower columns, so that
    // the grid ends inside the printable area (577 on A4, RaLi 12).
    const struct {
        int n, spalte;
    } faelle[] = {{0, 21}, {24, 21}, {25, 20}, {30, 17}};
    for (const auto [n, spalte] : faelle) {
        SCOPED_TRACE(n);
        listeMit(n);
        AHRDaten& w = oeffnen();
        blatt(w);
        const double rechts = 12 + 25 + spalte * (n + 1);
        EXPECT_LE(rechts, 577);
        EXPECT_EQ(linie(32, 155, rechts, 155), 0);
        EXPECT_EQ(linie(32, gridTop + 50, rechts, gridTop + 50), 0);
        schliessen();
    }
}

} // namespace
