// A key that a points field cannot take is never dropped without a word: a letter among digits
// ("1o" meant as 10, "o9", "l2") stands in the field as typed, and the field refuses the whole
// entry as it refuses points above 15. Both windows say so and compute, print and save nothing
// while it stands; no figure is ever taken from the digits around the letter.

#include "beide_fenster.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

class Buchstaben : public BeideFenster {
protected:
    // Lena's grade file as saved last into ziel; empty when none was written.
    QByteArray lenasDatei() const { return inhalt(ziel.filePath(QStringLiteral("Lena Hoffmann.txt"))); }
    // The messages since the last clear.
    std::vector<QString> meldungen() const { return ui.messages(); }
};

const QString kKunst = QStringLiteral("Fehler:\nNote fehlerhaft in: Kunst – im Abiturfenster, Feld „Kunst S1“");

// Lena's Kunst S1 (12) or her first written examination (Deutsch, 11) overtyped with a letter
// among digits, or the same text pasted: it stands as typed, Block 1 (a grade) or Block 2 (an
// examination) and the save refuse it with the words of a grade above 15, and the correction counts
// at once. Lena's figures are 445 | 220 | 665 | 1,9; the lost key gave 434 | 220 | 654 | 2,0 for
// "1o" over Kunst S1.
TEST_F(Buchstaben, ALetterAmongDigitsStandsRefusedAndIsSaid)
{
    struct Fall {
        const char* tasten;
        bool pruefung;
        bool eingefuegt;
    };
    for (const Fall& fall : {Fall{"1o", false, false}, Fall{"o9", false, false}, Fall{"l2", false, false},
                             Fall{"1o", true, false}, Fall{"1o", false, true}}) {
        const QString tasten = QString::fromLatin1(fall.tasten);
        SCOPED_TRACE(
            QStringLiteral("%1 %2%3")
                .arg(fall.pruefung ? "1. Prüfung schriftlich" : "Kunst S1", tasten, fall.eingefuegt ? " eingefügt" : "")
                .toStdString());
        ui.answers = {DialogButton::Alternate}; // "Nicht speichern", should the last case ask
        neuerLauf();
        ui.answers.clear();
        AHRDaten& w = oeffneAbitur(Fensterwege::Weg::Startfenster);
        lade(w.LadeDaten(), kLena.datei);
        TextField& feld = fall.pruefung ? w.Ps(0) : w.N(zeile(QStringLiteral("Kun")), 1);
        ASSERT_EQ(feld.text(), fall.pruefung ? QStringLiteral("11") : QStringLiteral("12"));
        if (fall.eingefuegt) {
            QGuiApplication::clipboard()->setText(tasten);
            feld.setFocus(Qt::TabFocusReason);
            feld.selectAll();
            QTest::keyClick(&feld, Qt::Key_V, Qt::ControlModifier);
        } else {
            tippeTasten(feld, tasten);
        }
        EXPECT_EQ(feld.text(), tasten);
        const QString meldung = fall.pruefung ? QStringLiteral("Fehler:\nPrüfungsnote fehlerhaft in: Deutsch – im "
                                                               "Abiturfenster, Feld „1. Prüfung (Deutsch) schriftlich“")
                                              : kKunst;
        EXPECT_EQ(w.abgewiesen(), meldung);

        ui.clear();
        klicke(fall.pruefung ? w.BerPruef() : w.BerMax());
        EXPECT_EQ(meldungen(), std::vector<QString>{meldung});
        if (fall.pruefung)
            EXPECT_EQ(w.AHRPruef().text(), QString());
        else
            EXPECT_EQ(w.AHRGk().text(), QString());
        EXPECT_EQ(w.AHRPunkte().text(), QString());
        ui.clear();
        speichere(w.SchSpeichern());
        EXPECT_EQ(meldungen(), std::vector<QString>{meldung});
        EXPECT_EQ(lenasDatei(), QByteArray());
        ui.paths.clear(); // the refused save asked for no folder
        ui.paths.clear(); // the refused save asked for no folder

        // Corrected, the entry counts without a word.
        tippeTasten(feld, fall.pruefung ? QStringLiteral("11") : QStringLiteral("10"));
        ui.clear();
        klicke(w.BerMax());
        klicke(w.BerPruef());
        EXPECT_EQ(meldungen(), std::vector<QString>{});
        EXPECT_EQ(abiturErgebnis(w), fall.pruefung ? QStringList({"445", "220", "665", "1,9"})
                                                   : QStringList({"443", "220", "663", "1,9"}));
    }
}

// With both windows open, a letter among digits in a first-pass field of the FHR window refuses
// the FHR calculation there and Block 1 and the save in the Abitur window; one in a grade of the
// Abitur window refuses the FHR calculation and the save there. The student keeps his grades from
// before, and no refusal is left once they are typed right.
TEST_F(Buchstaben, ALetterAmongDigitsInOneWindowRefusesTheOther)
{
    neuerLauf();
    AHRDaten& w = oeffneAbitur(Fensterwege::Weg::Startfenster);
    lade(w.LadeDaten(), kLena.datei);
    FHRDaten& f = oeffneFhr(Fensterwege::Weg::Menue);
    const int deu = zeile(QStringLiteral("Deu"));
    const int kun = zeile(QStringLiteral("Kun"));
    // Said in either window, the line names the FHR window, where the entry stands.
    const QString deutsch =
        QStringLiteral("Fehler:\nNote fehlerhaft in: Deutsch – im FHR-Fenster, Feld „Deutsch 1. Durchgang S1“");

    QApplication::setActiveWindow(&f);
    kreuze(f.wiederholung());
    tippeTasten(f.SW1(deu), QStringLiteral("1o"));
    EXPECT_EQ(f.SW1(deu).text(), QStringLiteral("1o"));
    EXPECT_EQ(f.abgewiesen(), deutsch);
    kreuze(f.FHRSem(0));
    ui.clear();
    klicke(f.BerFHR());
    EXPECT_EQ(meldungen(), std::vector<QString>{deutsch});
    EXPECT_EQ(f.FHRSum().text(), QString());
    EXPECT_EQ(globalsModule.daten(deu + 1, 5), KeineNote) << "the 1 of 1o is no grade";

    QApplication::setActiveWindow(&w);
    ui.clear();
    klicke(w.BerMax());
    EXPECT_EQ(meldungen(), std::vector<QString>{deutsch});
    EXPECT_EQ(w.AHRGk().text(), QString());
    ui.clear();
    speichere(w.SchSpeichern());
    EXPECT_EQ(meldungen(), std::vector<QString>{deutsch});
    EXPECT_EQ(lenasDatei(), QByteArray());
    ui.paths.clear(); // the refused save asked for no folder

    // The other way round: the first-pass field emptied, a letter among a grade's digits.
    QApplication::setActiveWindow(&f);
    tippeTasten(f.SW1(deu), QString());
    EXPECT_EQ(abgewieseneEingaben(), QString());
    QApplication::setActiveWindow(&w);
    tippeTasten(w.N(kun, 1), QStringLiteral("o9"));
    EXPECT_EQ(w.N(kun, 1).text(), QStringLiteral("o9"));
    EXPECT_EQ(f.NS1(kun).caption(), QStringLiteral("12")) << "the FHR window shows the grade from before";
    QApplication::setActiveWindow(&f);
    ui.clear();
    klicke(f.BerFHR());
    EXPECT_EQ(meldungen(), std::vector<QString>{kKunst});
    EXPECT_EQ(f.FHRSum().text(), QString());
    ui.clear();
    speichere(f.sichern1());
    EXPECT_EQ(meldungen(), std::vector<QString>{kKunst});
    EXPECT_EQ(lenasDatei(), QByteArray());
    ui.paths.clear(); // the refused save asked for no folder

    QApplication::setActiveWindow(&w);
    tippeTasten(w.N(kun, 1), QStringLiteral("10"));
    EXPECT_EQ(f.NS1(kun).caption(), QStringLiteral("10"));
    QApplication::setActiveWindow(&f);
    ui.clear();
    klicke(f.BerFHR());
    EXPECT_EQ(meldungen(), std::vector<QString>{});
    EXPECT_FALSE(f.FHRSum().text().isEmpty());
    QApplication::setActiveWindow(&w);
    klicke(w.BerMax());
    klicke(w.BerPruef());
    EXPECT_EQ(abiturErgebnis(w), QStringList({"443", "220", "663", "1,9"}));
}

} // namespace
