// The Block 1 formula „Gesamtergebnis“ prints follows from the course grid printed beside it, for
// a failed Block 1 as for a passed one: the course count, the points, the divisor S and E are
// those of the courses the grid marks, and E is the one the window shows.

#include "beide_fenster.h"

#include "abitur/print/abitur_druck.h"

#include <QRegularExpression>
#include <QScopedValueRollback>

namespace {

class Block1Formel : public BeideFenster {
protected:
    // Lena in the Abitur window, changed by aendern, then Block 1 and Block 2 computed.
    void lena(const std::function<void(AHRDaten&)>& aendern)
    {
        neuerLauf();
        lade(oeffneAbitur(Fensterwege::Weg::Startfenster).LadeDaten(), kLena.datei);
        AHRDaten& w = abitur();
        QApplication::setActiveWindow(&w);
        aendern(w);
        ui.clear();
        klicke(w.BerMax());
        block1Meldungen = ui.messages();
        klicke(w.BerPruef());
        ui.clear();
    }
    std::vector<QString> block1Meldungen;
    // The texts of the sheet, in drawing order.
    static QStringList blatt()
    {
        RecordingTarget rec;
        frisch::zeichneKladde(abitur(), rec);
        QStringList t;
        for (const RecordingTarget::Op& op : rec.texts())
            t << op.text;
        return t;
    }
    // The two lines of the sheet that state Block 1's figures.
    static QStringList formel()
    {
        const QStringList t = blatt();
        return {t.filter(QStringLiteral("sind in die Wertung eingegangen")).value(0),
                t.filter(QStringLiteral("ergibt sich nach der Formel")).value(0)};
    }
    static void leereSubjektwahl(BevelButton& wahl) { wahl.menu()->actions().at(0)->trigger(); }
};

// Lena without her second examination subject (the profile-giving Biology): Block 1 fails and
// doubles only German's four courses. The window and the sheet count what the grid marks:
// 34 courses, 4 of them twice, 419 points, E = 419 · 40 / 38; both say what is missing.
TEST_F(Block1Formel, AFailedRunWithoutItsProfileSubjectCountsTheCoursesItMarks)
{
    lena([](AHRDaten& w) { leereSubjektwahl(w.PFFach(1)); });
    AHRDaten& w = abitur();
    const QString profil = QStringLiteral("Ein Profil gebendes Fach (Prüfungsfach) fehlt.");
    ASSERT_EQ(block1Meldungen.size(), 1u);
    EXPECT_TRUE(block1Meldungen.front().contains(profil));
    EXPECT_TRUE(blatt().join(u' ').contains(profil));
    EXPECT_EQ(AHRDaten::lampe(w.Canvas22()), LampeRot);
    EXPECT_EQ(w.AHRGk().text(), QStringLiteral("441"));
    EXPECT_EQ(w.Block1Text().text(), QStringLiteral("Block 1 (34 Kurse)"));
    ASSERT_EQ(abiturVorschau(2), 1);
    EXPECT_EQ(formel(),
              (QStringList{"34 Kurse sind in die Wertung eingegangen, 419 Punkte wurden erreicht, (*-Kurse zählen "
                           "doppelt).",
                           "Die Punktsumme für den Block 1 ergibt sich nach der Formel: E = (419 * 40) / 38 = 441."}));
    EXPECT_EQ(frisch::kladdeFehler(w), QStringList{});
}

// Every way a Block 1 fails to place what it owes, and a passed one: the sheet is printed, and
// its figures are those of its grid and the window's.
TEST_F(Block1Formel, TheSheetsFiguresFollowFromItsGridPassedOrFailed)
{
    const struct Fall {
        const char* name;
        std::function<void(AHRDaten&)> aendern;
        bool bestanden;
    } faelle[] = {
        {"bestanden", [](AHRDaten&) {}, true},
        // German's first semester empty: no core subject to double, German counted with a course
        // that has no grade.
        {"Deutsch S1 leer", [](AHRDaten& w) { tippe(w.N(zeile(QStringLiteral("Deu")), 1), QString()); }, false},
        // The profile subject with an empty semester: doubled, one of its courses without a grade.
        {"Biologie S2 leer", [](AHRDaten& w) { tippe(w.N(zeile(QStringLiteral("Bio")), 2), QString()); }, false},
        {"ohne 2.PF, mit Lernleistung",
         [](AHRDaten& w) {
             leereSubjektwahl(w.PFFach(1));
             tippe(w.BLLThema(), QStringLiteral("Robotik"));
             tippe(w.BLLPunkte(), QStringLiteral("12"));
             klicke(w.BLLBl1());
         },
         false},
        {"ohne 1.PF und 2.PF",
         [](AHRDaten& w) {
             leereSubjektwahl(w.PFFach(0));
             leereSubjektwahl(w.PFFach(1));
         },
         false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        lena(f.aendern);
        AHRDaten& w = abitur();
        EXPECT_EQ(AHRDaten::lampe(w.Canvas22()), f.bestanden ? LampeGruen : LampeRot);
        if (f.bestanden) {
            EXPECT_EQ(w.AHRGk().text() + QLatin1Char(' ') + w.Block1Text().text(),
                      QStringLiteral("445 Block 1 (34 Kurse)"));
        }
        ASSERT_EQ(abiturVorschau(2), 1);
        EXPECT_EQ(frisch::kladdeFehler(w), QStringList{});
        // The window counts the courses the sheet counts, the learning achievement among them.
        const QString kurse = formel().value(0).section(u' ', 0, 0);
        EXPECT_EQ(w.Block1Text().text(),
                  QStringLiteral("Block 1 (%1 Kurse)").arg(kurse.toInt() + (w.BLLBl1().Value() ? 1 : 0)));
    }
}

} // namespace
