// Whether a total and an average stand beside the two blocks is decided by one rule, whichever
// calculation ran last: the same inputs give the same total and average, and an average never
// stands without its total.

#include "beide_fenster.h"

#include "shell/kursmarken.h"

namespace {

class GesamtRegel : public BeideFenster {
protected:
    static QStringList abiturErgebnis(const AHRDaten& w)
    {
        return {w.AHRGk().text(), w.AHRPruef().text(), w.AHRPunkte().text(), w.AHRErg().text()};
    }
};

// Lena, both blocks computed (665, 1,9); then 2 points typed into every course Block 1 counted:
// the own selection's sum gives 80 points, below the 100 beside which a total stands. Block 2
// pressed again on the same inputs gives the same: neither a total nor an average.
TEST_F(GesamtRegel, AnOwnSumBelowOneHundredMakesNoTotalWhicheverBlockRanLast)
{
    neuerLauf();
    AHRDaten& w = oeffneAbitur(Fensterwege::Weg::Startfenster);
    lade(w.LadeDaten(), kLena.datei);
    klicke(w.BerMax());
    klicke(w.BerPruef());
    ASSERT_EQ(abiturErgebnis(w), (QStringList{"445", "220", "665", "1,9"}));
    for (int r = 0; r < int(faecherZeilen()); ++r)
        for (int k = 1; k <= 4; ++k)
            if (kursmarken::wertung(w.N(r, k).backgroundColor()) != WertungKeine)
                tippeTasten(w.N(r, k), QStringLiteral("2"));
    klicke(w.BevelButton1());
    const QStringList summe = abiturErgebnis(w);
    EXPECT_EQ(summe, (QStringList{"80", "220", "", ""}));
    klicke(w.BerPruef());
    EXPECT_EQ(abiturErgebnis(w), summe);
    klicke(w.BevelButton1());
    EXPECT_EQ(abiturErgebnis(w), summe);
}

} // namespace
