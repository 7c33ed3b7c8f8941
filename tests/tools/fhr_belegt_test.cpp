// A subject the student never took changes nothing of her FHR: Jana, at the Hansa-Kolleg, with
// Französisch raised in every semester and no grade in it, gets the figures, marks and words she
// gets as she is, in either pair of semesters.

#include "beide_fenster.h"

#include "fhr/window/fhr_window_noten.h"

namespace {

class FhrBelegt : public BeideFenster {
protected:
    struct Stand {
        QStringList ergebnis;
        QString marken;
        std::vector<QString> meldungen;
    };
    Stand rechne(int paar)
    {
        FHRDaten& f = fhr();
        QApplication::setActiveWindow(&f);
        kreuze(f.FHRSem(paar - 1));
        ui.clear();
        klicke(f.BerFHR());
        return {fhrwin::results(f), fhrwin::marks(f), ui.messages()};
    }
};

TEST_F(FhrBelegt, JanaWithARaisedLanguageSheNeverTookGetsHerOwnResult)
{
    const struct {
        int paar;
        QStringList ergebnis;
    } faelle[] = {{3, {"96", "116", "212", "1,9"}}, {1, {"96", "112", "208", "2,0"}}};
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.paar);
        neuerLauf();
        lade(oeffneAbitur(Fensterwege::Weg::Startfenster).LadeDaten(), kJana.datei);
        FHRDaten& f = oeffneFhr(Fensterwege::Weg::Menue);
        const Stand wieSieIst = rechne(c.paar);
        ASSERT_EQ(wieSieIst.ergebnis, c.ergebnis);

        // Französisch raised in semesters 3 and 4 (the Abitur window) and 1 and 2 (the ball).
        const int fra = zeile(QStringLiteral("Frz"));
        ASSERT_TRUE(abitur().N(fra, 3).text().isEmpty());
        QApplication::setActiveWindow(&abitur());
        klicke(abitur().Niv(fra));
        QApplication::setActiveWindow(&f);
        klicke(f.niv(fra));
        ASSERT_EQ(f.niv(fra).backdrop(), pictures::Kugelblau1());
        ASSERT_EQ(f.niv(fra + 30).backdrop(), pictures::Kugelblau1());

        const Stand erhoeht = rechne(c.paar);
        EXPECT_EQ(erhoeht.ergebnis, wieSieIst.ergebnis);
        EXPECT_EQ(erhoeht.marken, wieSieIst.marken);
        EXPECT_EQ(erhoeht.meldungen, wieSieIst.meldungen);
        schliesseFenster();
    }
}

} // namespace
