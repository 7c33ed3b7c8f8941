// Copying the Abitur window into the shared state (LeseDaten) with its checks and its one
// collected message, and filling the window from the shared state (schreibeDaten).

#include "ahr_fixture.h"

namespace {

using Transfer = AHRTest;

TEST_F(Transfer, ReadsEveryInputIntoTheSharedState)
{
    GlobalsModule& g = globalsModule;
    AHRDaten& w = oeffnen();
    const int deu = zeile(QStringLiteral("Deu"));
    const int mat = zeile(QStringLiteral("Mat"));
    tippe(w.SchName(), QStringLiteral("Ada Muster"));
    tippe(w.N1(deu), QStringLiteral("0"));
    tippe(w.N2(deu), QStringLiteral("07"));
    klick(w.N2(deu)); // grey: counted once
    klick(w.N3(deu));
    klick(w.N3(deu)); // rose, but empty
    g.Wertung(1, 3) = 9;
    tippe(w.N4(mat), QStringLiteral("15"));
    klick(w.N4(mat));
    klick(w.N4(mat)); // rose: counted twice
    tippe(w.wost(deu), QStringLiteral("4"));
    klick(w.Niv(mat));
    waehle(w.Fremdspr(), QStringLiteral("Eng"));
    klick(w.CheckSpr());
    tippe(w.N1(zeile(QStringLiteral("Spn"))), QStringLiteral("8"));
    waehle(w.PFFach(0), QStringLiteral("Deu"));
    waehle(w.PFFach(2), QStringLiteral("Bio"));
    klick(w.prof(2));
    w.PFFach(1).setCaption(QStringLiteral(":Mat"));
    tippe(w.Ps(0), QStringLiteral("11"));
    tippe(w.BLLThema(), QStringLiteral("Robotik"));
    tippe(w.BLLPunkte(), QStringLiteral("13"));
    klick(w.BLLBl1());
    klick(w.BLLBl2()); // refused: Block 1 stays the choice
    // Figures typed into result fields: the fields take none, and no result is read from them.
    tippe(w.PG(0), QStringLiteral("60"));
    tippe(w.AHRPruef(), QStringLiteral("--"));
    recorder.clear();

    w.LeseDaten();

    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_EQ(g.Name, QStringLiteral("Ada Muster"));
    EXPECT_EQ(g.daten(1, 1), 0);
    EXPECT_EQ(g.daten(1, 2), 7);
    EXPECT_EQ(g.Wertung(1, 2), WertungEinfach);
    EXPECT_EQ(g.Wertung(1, 1), WertungKeine);
    EXPECT_EQ(g.daten(1, 3), KeineNote);
    EXPECT_EQ(g.Wertung(1, 3), WertungKeine); // an empty field counts nowhere, whatever it held
    EXPECT_EQ(g.daten(mat + 1, 4), 15);
    EXPECT_EQ(g.Wertung(mat + 1, 4), WertungDoppelt);
    EXPECT_EQ(g.daten(1, 7), 4);
    EXPECT_EQ(g.daten(2, 7), 0);
    EXPECT_EQ(g.daten(mat + 1, 11), 1);
    EXPECT_EQ(g.daten(1, 11), 0);
    EXPECT_EQ(g.SpracheKernf, QStringLiteral("Eng"));
    EXPECT_TRUE(g.FrSpr2);
    EXPECT_TRUE(g.nFrSpr);
    EXPECT_EQ(g.PF[1], QStringLiteral("Deu"));
    EXPECT_EQ(g.PF[2], QString()); // a caption that begins with ":"
    EXPECT_EQ(g.PF[3], QStringLiteral("Bio"));
    EXPECT_EQ(g.PFPro[3], QStringLiteral("P"));
    EXPECT_EQ(g.PFPro[1], QString());
    EXPECT_EQ(g.PFs[1], 11);
    EXPECT_EQ(g.PFs[4], KeinWert); // the hidden written field of the oral examination
    EXPECT_EQ(g.PFErg[1], KeinWert);
    EXPECT_EQ(g.PFErg[2], KeinWert);
    EXPECT_EQ(g.BLThema, QStringLiteral("Robotik"));
    EXPECT_EQ(g.BL, 13);
    EXPECT_EQ(g.BLBlock, 1);
    EXPECT_EQ(g.AHRT1, KeinWert);
    EXPECT_EQ(g.AHRT2, KeinWert);
}

TEST_F(Transfer, CollectsRejectedEntriesInOneMessageAndTakesNoneOfThem)
{
    GlobalsModule& g = globalsModule;
    AHRDaten& w = oeffnen();
    const int mat = zeile(QStringLiteral("Mat"));
    g.daten(mat + 1, 2) = 8;
    g.Wertung(mat + 1, 2) = WertungDoppelt;
    g.PFm[1] = 3;
    g.BL = 9;
    tippe(w.N2(mat), QStringLiteral("16"));
    tippe(w.N4(zeile(QStringLiteral("Spn"))), QStringLiteral("20"));
    waehle(w.PFFach(0), QStringLiteral("Spo"));
    tippe(w.prkt2(0), QStringLiteral("19"));
    tippe(w.Pm(0), QStringLiteral("17"));
    tippe(w.Ps(2), QStringLiteral("99"));
    tippe(w.BLLPunkte(), QStringLiteral("16"));
    klick(w.CheckSpr());
    recorder.clear();

    w.LeseDaten();

    // Grid row by row, then the examinations (written, practical, oral), the missing new
    // language (its entry in semester 4 counts although rejected) and the learning achievement.
    EXPECT_EQ(recorder.messages(),
              (std::vector<QString>{QStringLiteral(
                  "Fehler:\n"
                  "Note fehlerhaft in: Spanisch (neu) – im Abiturfenster, Feld „Spanisch (neu) S4“\n"
                  "Note fehlerhaft in: Mathematik – im Abiturfenster, Feld „Mathematik S2“\n"
                  "Praktische Note fehlerhaft in: Sport – im Abiturfenster, Feld „1. Prüfung (Sport) praktisch 2“\n"
                  "Prüfungsnote fehlerhaft in: Sport – im Abiturfenster, Feld „1. Prüfung (Sport) mündlich“\n"
                  "Prüfungsnote fehlerhaft – im Abiturfenster, Feld „3. Prüfung schriftlich“\n"
                  "Besondere Lernleistung: Note fehlerhaft – im Abiturfenster, Feld „besondere Lernleistung“")}));
    // A refused entry gives the field's value from before it was typed (here: empty), never a
    // value of its own.
    EXPECT_EQ(g.daten(mat + 1, 2), KeineNote);
    EXPECT_EQ(g.Wertung(mat + 1, 2), WertungKeine);
    EXPECT_EQ(g.PFm[1], KeinWert);
    EXPECT_EQ(g.BL, KeinWert);
    EXPECT_TRUE(g.nFrSpr);
}

struct Muendlich {
    const char* text;
    Integer wert;
};

class TransferOral : public AHRTest, public ::testing::WithParamInterface<Muendlich> {};

TEST_P(TransferOral, OralFieldValuesPassWithoutMessage)
{
    AHRDaten& w = oeffnen();
    tippe(w.Pm(1), QString::fromUtf8(GetParam().text));
    w.LeseDaten();
    EXPECT_EQ(globalsModule.PFm[2], GetParam().wert);
    EXPECT_TRUE(recorder.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(Eintraege, TransferOral,
                         ::testing::Values(Muendlich{"", KeinWert}, Muendlich{"-", ZusatzVerzicht},
                                           Muendlich{"--", ZusatzNichtMoeglich}, Muendlich{"7", 7},
                                           Muendlich{"15", 15}));

struct NeueSprache {
    int semester; // 0: no entry
    const char* eintrag;
    std::vector<QString> meldungen;
};

class TransferNewLanguage : public AHRTest, public ::testing::WithParamInterface<NeueSprache> {};

TEST_P(TransferNewLanguage, AnObligatoryNewLanguageNeedsAnEntry)
{
    AHRDaten& w = oeffnen();
    klick(w.CheckSpr());
    if (GetParam().semester > 0)
        tippe(w.N(zeile(QStringLiteral("Spn")), GetParam().semester), QString::fromUtf8(GetParam().eintrag));
    w.LeseDaten();
    EXPECT_EQ(recorder.messages(), GetParam().meldungen);
}

// The refused grade of the new language in semester k.
QString falsch(int k)
{
    return QStringLiteral("\nNote fehlerhaft in: Spanisch (neu) – im Abiturfenster, Feld „Spanisch (neu) S%1“").arg(k);
}
const QString kFehlt = QStringLiteral("\nNeu aufgenommene Fremdsprache fehlt.");
INSTANTIATE_TEST_SUITE_P(Eintraege, TransferNewLanguage,
                         ::testing::Values(NeueSprache{0, "", {QStringLiteral("Fehler:") + kFehlt}},
                                           NeueSprache{2, "9", {}},
                                           // Rejected in semester 1 the entry does not count; in semester 3 it does.
                                           NeueSprache{1, "51", {QStringLiteral("Fehler:") + falsch(1) + kFehlt}},
                                           NeueSprache{3, "51", {QStringLiteral("Fehler:") + falsch(3)}}));

TEST_F(Transfer, RaisedSportIsTheRaisedMarkerOfTheSportRowByIdentity)
{
    AHRDaten& w = oeffnen();
    klick(w.Niv(zeile(QStringLiteral("Bio"))));
    w.LeseDaten();
    EXPECT_FALSE(w.eASport);
    klick(w.Niv(zeile(QStringLiteral("Spo"))));
    w.LeseDaten();
    EXPECT_TRUE(w.eASport);
    // A picture that only looks like the blue ball is the standard level.
    Picture lookalike(pictures::Kugelblau1()->image());
    w.Niv(zeile(QStringLiteral("Spo"))).setBackdrop(&lookalike);
    w.LeseDaten();
    EXPECT_FALSE(w.eASport);
    EXPECT_EQ(globalsModule.daten(zeile(QStringLiteral("Spo")) + 1, 11), 0);
    w.Niv(zeile(QStringLiteral("Spo"))).setBackdrop(pictures::Kugelweiss1());
}

TEST_F(Transfer, FillsTheWindowFromTheSharedState)
{
    GlobalsModule& g = globalsModule;
    AHRDaten& w = oeffnen();
    tippe(w.wost(2), QStringLiteral("9"));
    g.Name = QStringLiteral("Ada");
    g.SpracheKernf = QStringLiteral("Eng");
    g.FrSpr2 = true;
    g.PF[1] = QStringLiteral("STh");
    g.PF[2] = QStringLiteral("Mat");
    g.PF[3] = QStringLiteral("Deu");
    g.PF[4] = QStringLiteral("Spo");
    g.PFPro[3] = QStringLiteral("P");
    g.PFs = {}; // all 0
    g.PFs[2] = KeinWert;
    g.PFm[1] = ZusatzVerzicht;
    g.PFm[2] = ZusatzNichtMoeglich;
    g.PFm[3] = 7;
    g.PFprkt2[4] = 11;
    g.PFErg[1] = 60;
    g.BLThema = QStringLiteral("Robotik");
    g.BL = 12;
    g.BLBlock = 2;
    g.AHRT1 = 300;
    g.AHRT2 = KeinWert;
    for (int i = 1; i <= 13; ++i)
        for (int k = 1; k <= 4; ++k)
            g.daten(i, k) = KeineNote;
    g.daten(1, 1) = 4;
    g.daten(1, 2) = 0;
    g.daten(1, 3) = 5;
    g.daten(2, 10) = 1; // raised in semesters 1/2 in the FHR window: not the marker's semesters
    g.daten(3, 11) = 1;
    g.daten(2, 7) = 3;
    g.daten(3, 7) = 0;
    // The results hold for these inputs.
    dateiErgebnisseFesthalten();

    w.schreibeDaten();

    EXPECT_EQ(w.SchName().text(), QStringLiteral("Ada"));
    EXPECT_EQ(w.Fremdspr().caption(), QStringLiteral("Eng: Englisch"));
    EXPECT_TRUE(w.CheckSpr().Value());
    EXPECT_EQ(w.PFFach(1).caption(), QStringLiteral("Mat: Mathematik"));
    // Practical parts: shown for STh and for an oral sport exam, as choosing them shows them
    // (both count), hidden for others.
    EXPECT_FALSE(w.prkt1(0).isHidden());
    EXPECT_FALSE(w.prkt2(0).isHidden());
    EXPECT_TRUE(w.prkt1(1).isHidden());
    EXPECT_TRUE(w.prkt2(2).isHidden());
    EXPECT_FALSE(w.prkt1(3).isHidden());
    EXPECT_FALSE(w.prkt2(3).isHidden());
    EXPECT_EQ(w.prkt2(3).text(), QStringLiteral("11"));
    EXPECT_EQ(w.Ps(0).text(), QStringLiteral("0"));
    EXPECT_EQ(w.Ps(1).text(), QString());
    EXPECT_EQ(w.Ps(3).text(), QStringLiteral("0"));
    EXPECT_EQ(w.Pm(0).text(), QStringLiteral("-"));
    EXPECT_EQ(w.Pm(1).text(), QStringLiteral("--"));
    EXPECT_EQ(w.Pm(2).text(), QStringLiteral("7"));
    EXPECT_EQ(w.PG(0).text(), QStringLiteral("60"));
    EXPECT_TRUE(w.prof(2).Value());
    EXPECT_FALSE(w.prof(0).Value());
    // Examination subjects coloured: written red, oral blue.
    EXPECT_EQ(w.FA(8).textColor(), QColor(207, 0, 0));
    EXPECT_EQ(w.FA(0).textColor(), QColor(207, 0, 0));
    EXPECT_EQ(w.FA(11).textColor(), QColor(0, 0, 255));
    EXPECT_EQ(w.FA(1).textColor(), QColor(0, 0, 0));
    EXPECT_EQ(w.AHRGk().text(), QStringLiteral("300"));
    EXPECT_EQ(w.AHRPruef().text(), QString());
    EXPECT_EQ(w.AHRPunkte().text(), QString()); // Block 1 alone makes no total
    EXPECT_EQ(w.BLLThema().text(), QStringLiteral("Robotik"));
    EXPECT_EQ(w.BLLPunkte().text(), QStringLiteral("12"));
    EXPECT_TRUE(w.BLLBl2().Value());
    EXPECT_FALSE(w.BLLBl1().Value());
    EXPECT_FALSE(w.BLLBl2().isHidden());
    // Grades: under 5 points red, empty cells empty.
    EXPECT_EQ(w.N1(0).text(), QStringLiteral("4"));
    EXPECT_EQ(schrift(w.N1(0)), kRot);
    EXPECT_EQ(w.N2(0).text(), QStringLiteral("0"));
    EXPECT_EQ(schrift(w.N2(0)), kRot);
    EXPECT_EQ(w.N3(0).text(), QStringLiteral("5"));
    EXPECT_EQ(schrift(w.N3(0)), kSchwarz);
    EXPECT_EQ(w.N4(0).text(), QString());
    EXPECT_FALSE(blau(w.Niv(1)));
    EXPECT_TRUE(blau(w.Niv(2)));
    EXPECT_FALSE(blau(w.Niv(0)));
    EXPECT_EQ(w.wost(1).text(), QStringLiteral("3"));
    EXPECT_EQ(w.wost(2).text(), QStringLiteral("9")); // hours 0 leave the field alone
    // Filling grades and examination fields turned both lamps red.
    EXPECT_EQ(AHRDaten::lampe(w.Canvas22()), LampeRot);
    EXPECT_EQ(AHRDaten::lampe(w.CanvasPr()), LampeRot);
}

TEST_F(Transfer, WhatIsReadComesBackThroughTheHandOver)
{
    AHRDaten& w = oeffnen();
    tippe(w.SchName(), QStringLiteral("Ada"));
    noten(w, QStringLiteral("Deu"), {12, 3, -1, 9});
    klick(w.N1(0)); // a grey mark, which goes with the student
    klick(w.Niv(0));
    tippe(w.wost(0), QStringLiteral("4"));
    waehle(w.PFFach(3), QStringLiteral("Spo"));
    tippe(w.prkt1(3), QStringLiteral("8"));
    tippe(w.Pm(3), QStringLiteral("-"));
    waehle(w.Fremdspr(), QStringLiteral("Frz"));
    tippe(w.BLLPunkte(), QStringLiteral("10"));
    klick(w.BLLBl1());
    klick(w.BLLBl2());
    recorder.clear();
    w.LeseDaten();
    schliessen();
    globalsModule.zurueck = true;

    AHRDaten& neu = oeffnen();
    EXPECT_EQ(neu.SchName().text(), QStringLiteral("Ada"));
    EXPECT_EQ(neu.N1(0).text(), QStringLiteral("12"));
    EXPECT_EQ(neu.N2(0).text(), QStringLiteral("3"));
    EXPECT_EQ(neu.N3(0).text(), QString());
    EXPECT_EQ(neu.N4(0).text(), QStringLiteral("9"));
    EXPECT_EQ(hinten(neu.N1(0)), fromQColor(QColor(0xA8, 0xA8, 0xA8)));
    EXPECT_EQ(hinten(neu.N2(0)), kWeiss);
    EXPECT_TRUE(blau(neu.Niv(0)));
    EXPECT_EQ(neu.wost(0).text(), QStringLiteral("4"));
    EXPECT_EQ(neu.PFFach(3).caption(), QStringLiteral("Spo: Sport"));
    // An oral sport examination shows both practical parts after the switch as before it.
    EXPECT_FALSE(neu.prkt1(3).isHidden());
    EXPECT_EQ(neu.prkt1(3).text(), QStringLiteral("8"));
    EXPECT_EQ(neu.Pm(3).text(), QStringLiteral("-"));
    EXPECT_EQ(neu.Fremdspr().caption(), QStringLiteral("Frz: Französisch"));
    EXPECT_TRUE(neu.BLLBl1().Value());
    EXPECT_FALSE(neu.BLLBl2().Value());
    EXPECT_TRUE(recorder.calls.empty());
}

} // namespace
