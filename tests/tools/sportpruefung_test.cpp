// The oral Sport examination with one practical mark: the mark given stands for the empty one.
// Block 2, the admission, the problems sheet and its trial calculation count it alike and say so
// in one sentence; without any practical mark the examination counts nothing.

#include "beide_fenster.h"

#include "abitur/print/abitur_druck.h"
#include "abitur/pruef_probe.h"
#include "support/aufzeichnung_abitur.h"

#include <QScopedValueRollback>

namespace {

class Sportpruefung : public BeideFenster {
protected:
    // Lena in the Abitur window, her oral Sport examination with the practical marks a and b,
    // Sport on the raised level with erhoeht; Block 1 computed.
    void lena(const QString& a, const QString& b, bool erhoeht = false)
    {
        neuerLauf();
        lade(oeffneAbitur(Fensterwege::Weg::Startfenster).LadeDaten(), kLena.datei);
        AHRDaten& w = abitur();
        QApplication::setActiveWindow(&w);
        if (erhoeht)
            klicke(w.Niv(zeile(QStringLiteral("Spo"))));
        tippe(w.prkt1(3), a);
        tippe(w.prkt2(3), b);
        klicke(w.BerMax());
        ui.clear();
    }
    // Block 2 computed: what the window shows (Block 1, Block 2, total, average, the oral
    // examination's points) and says.
    QStringList block2()
    {
        AHRDaten& w = abitur();
        ui.clear();
        klicke(w.BerPruef());
        return {w.AHRGk().text(), w.AHRPruef().text(), w.AHRPunkte().text(), w.AHRErg().text(), w.PG(3).text()};
    }
    // The texts of the problems sheet as the print button draws it now.
    static QStringList problemblatt()
    {
        AHRDaten& w = abitur();
        w.LeseDaten(false);
        RecordingTarget rec;
        const QScopedValueRollback<bool> okay(globalsModule.gPrintOkay, true);
        AbiProblem(w, &rec, 595, 842, false);
        QStringList t;
        for (const RecordingTarget::Op& op : rec.texts())
            t << op.text;
        return t;
    }
    // The oral examination's weighted result by the trial calculation behind that sheet.
    static Integer probeErgebnis4()
    {
        AHRDaten& w = abitur();
        w.LeseDaten(false);
        w.Notenfeld(w.noten);
        std::array<bool, 5> praktisch{};
        for (int j = 0; j < 4; ++j)
            praktisch[std::size_t(j + 1)] = !w.prkt1(j).isHidden() || !w.prkt2(j).isHidden();
        return aufzeichnung::ergebnis(PruefProbeRechnen(w.noten, w.eASport, false, QString(), praktisch))
            .PruefErgebnis[4];
    }
};

// Lena's second practical mark emptied: Block 2 counts the first for both (the figures of 13 and
// 13), passes, and says so; the admission and the problems sheet say the same sentence, and the
// trial calculation counts what Block 2 counts. The empty field stays empty.
TEST_F(Sportpruefung, OnePracticalMarkOfTheOralExaminationCountsForBoth)
{
    lena(QStringLiteral("13"), QStringLiteral("13"));
    const QStringList beide = block2();
    ASSERT_EQ(beide, (QStringList{"445", "225", "670", "1,9", "65"}));
    ASSERT_EQ(ui.messages(), std::vector<QString>{});

    AHRDaten& w = abitur();
    tippe(w.prkt2(3), QString());
    EXPECT_EQ(block2(), beide);
    EXPECT_EQ(ui.messages(), std::vector<QString>{kEinePraktischeFuerBeide});
    EXPECT_EQ(AHRDaten::lampe(w.CanvasPr()), LampeGruen);
    EXPECT_EQ(w.prkt2(3).text(), QString());
    EXPECT_EQ(frisch::kladdeFehler(w), QStringList{});

    const QStringList probleme = problemblatt();
    EXPECT_TRUE(probleme.contains(kEinePraktischeFuerBeide)) << probleme.join(u'\n').toStdString();
    EXPECT_EQ(probeErgebnis4(), 65);
    w.Seme().setListIndex(4);
    const std::vector<QString> zulassung = ZulassZeilen(w);
    EXPECT_NE(std::find(zulassung.begin(), zulassung.end(), kEinePraktischeFuerBeide), zulassung.end());
}

// Which mark is missing, what the one given is, and Sport's level decide the figures; without any
// practical mark the examination still counts nothing and fails Block 2 with its sentence.
TEST_F(Sportpruefung, TheGivenMarkStandsForTheEmptyOneOnBothLevels)
{
    const QString fehlen = QStringLiteral("Es fehlen praktische Noten in Sport.");
    const struct Fall {
        const char* name;
        const char* p1;
        const char* p2;
        bool erhoeht;
        QStringList zeigt; // Block 1, Block 2, total, average, oral examination
        QString satz;
    } faelle[] = {
        // 35 · 12 + 65 · 13 = 1265: 13 single, 65 weighted.
        {"zweite leer", "13", "", false, {"445", "225", "670", "1,9", "65"}, kEinePraktischeFuerBeide},
        {"erste leer", "", "13", false, {"445", "225", "670", "1,9", "65"}, kEinePraktischeFuerBeide},
        // 35 · 12 + 65 · 5 = 745: 7, where 5 and 13 would give Round(8.5) = 9 → 10.
        {"fünf für beide", "5", "", false, {"445", "195", "640", "2,1", "35"}, kEinePraktischeFuerBeide},
        // Raised level: Round((5 + 12) / 2) = 9, no cap (5 + 5 = 10 is no weak side).
        {"erhöht", "", "5", true, {"445", "205", "650", "2,0", "45"}, kEinePraktischeFuerBeide},
        {"keine", "", "", false, {"445", "160", "", "---", "0"}, fehlen},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        lena(QString::fromUtf8(f.p1), QString::fromUtf8(f.p2), f.erhoeht);
        EXPECT_EQ(block2(), f.zeigt);
        EXPECT_EQ(ui.messages(), std::vector<QString>{f.satz});
        EXPECT_EQ(probeErgebnis4(), f.zeigt[4].toLongLong());
        EXPECT_TRUE(problemblatt().contains(f.satz));
    }
}

} // namespace
