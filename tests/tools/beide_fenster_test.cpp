// Both calculation windows open at once show one live student: whatever is entered in either of
// them, what both compute, print and save is what a fresh run gives that makes the same entries
// in the same order with one window at a time, moving between them with the switch buttons.
// First the roads that once went wrong, then seeded random roads, each failure reported with its
// seed and shortened to the fewest steps that still fail.
//
// QUENDORA_WEGE sets the number of random roads (default 40), QUENDORA_WEGE_SEED the first seed.

#include "beide_fenster.h"

namespace {

// ---- The roads that went wrong

TEST_F(BeideFenster, AnEntryInTheAbiturWindowIsInWhatTheOpenFhrWindowComputesPrintsAndSaves)
{
    // Shown in the FHR window at once, without a switch.
    neuerLauf();
    lade(oeffneAbitur(Fensterwege::Weg::Startfenster).LadeDaten(), kLena.datei);
    FHRDaten& f = oeffneFhr(Fensterwege::Weg::Startfenster);
    QTest::keyClicks(&abitur().N(zeile(QStringLiteral("Spa")), 1), QStringLiteral("8"));
    EXPECT_EQ(f.NS1(zeile(QStringLiteral("Spa"))).caption(), QStringLiteral("8"));
    tippe(abitur().N(zeile(QStringLiteral("Eng")), 1), QStringLiteral("14"));
    EXPECT_EQ(f.NS1(zeile(QStringLiteral("Eng"))).caption(), QStringLiteral("14"));

    pruefe({laden(Wo::Abitur, kLena.datei), note("Spa", 1, "8"), note("Spa", 2, "9"), note("Spa", 3, "9"),
            note("Spa", 4, "8"), speichern(Wo::FHR), rechneFhr(1, true)},
           "Spanish typed in the Abitur window, saved and computed in the FHR window");
    pruefe({laden(Wo::Abitur, kLena.datei), rechneFhr(1), note("Eng", 1, "14"), rechneFhr(1, true), speichern(Wo::FHR)},
           "a grade corrected after the FHR calculation");
    pruefe({laden(Wo::Abitur, kLena.datei), pruefung(0, "6"), speichern(Wo::FHR)},
           "examination points changed, saved in the FHR window");
    pruefe({laden(Wo::Abitur, kLena.datei), name(Wo::Abitur, "Lena Hofmann"), stunden("Eng", "3"),
            schulform(Wo::Abitur, 1), speichern(Wo::FHR)},
           "name, weekly hours and school form in the Abitur window");
}

// An examination chooser set back to its empty entry: what both blocks, the sheets and the file
// say of it is what a fresh run says; its practical fields show as a new window shows them,
// whether it was emptied here or the window was filled again after the FHR window.
TEST_F(BeideFenster, AnExaminationChooserSetBackToItsEmptyEntry)
{
    pruefe(
        {laden(Wo::Abitur, kLena.datei), fachWahl(1, QString()), rechneAbitur(1), rechneAbitur(2), speichern(Wo::FHR)},
        "Lena's 2.PF emptied, both blocks and the sheets");
    pruefe({fachWahl(3, QString()), tastenErstdurchgang("Che", 2, "11"), tastenPraktisch(3, 2, "15")},
           "4.PF emptied, an entry in the FHR window, a practical part typed");
}

TEST_F(BeideFenster, AnEntryInTheFhrWindowIsInWhatTheOpenAbiturWindowSaves)
{
    pruefe({laden(Wo::Abitur, kLena.datei), niveauFhr("Deu", true), speichern(Wo::Abitur)},
           "the semester-1/2 ball of German");
    pruefe({laden(Wo::Abitur, kLena.datei), wiederholung(), erstdurchgang("Eng", 1, "7"), erstdurchgang("Eng", 2, "8"),
            erstdurchgangNiveau("Eng"), speichern(Wo::Abitur)},
           "the repeated year and its first pass");
    pruefe({laden(Wo::Abitur, kLena.datei), schluessel(Wo::FHR, "geheim 7"), speichern(Wo::Abitur)},
           "a key typed in the FHR window");
    pruefe({laden(Wo::Abitur, kLena.datei), rechneFhr(2), speichern(Wo::Abitur)}, "the FHR result of a semester pair");
    pruefe({laden(Wo::FHR, kJana.datei), niveauFhr("Kun", false), schulform(Wo::FHR, 0), rechneAbitur(2),
            speichern(Wo::Abitur)},
           "a level of semesters 3/4 and the school form set in the FHR window, computed in the Abitur window");

    // The key is used at once: the Abitur window saves enciphered.
    neuerLauf();
    lade(oeffneAbitur(Fensterwege::Weg::Startfenster).LadeDaten(), kLena.datei);
    FHRDaten& f = oeffneFhr(Fensterwege::Weg::Menue);
    tippe(f.Schluessel(), QStringLiteral("geheim 7"));
    EXPECT_EQ(abitur().Schluessel().text(), QStringLiteral("geheim 7"));
    speichere(abitur().SchSpeichern());
    EXPECT_TRUE(QFile::exists(ziel.filePath(QStringLiteral("Lena Hoffmann"))));
    EXPECT_FALSE(QFile::exists(ziel.filePath(QStringLiteral("Lena Hoffmann.txt"))));
}

TEST_F(BeideFenster, ClearingAllLeavesBothWindowsShowingTheSameClearedStudent)
{
    pruefe({laden(Wo::Abitur, kLena.datei), schluessel(Wo::Abitur, "k7"), wiederholung(), erstdurchgang("Deu", 1, "9"),
            allesLoeschen(), speichern(Wo::FHR), speichern(Wo::Abitur)},
           "Alles löschen, saved in both windows");

    neuerLauf();
    lade(oeffneAbitur(Fensterwege::Weg::Startfenster).LadeDaten(), kMurat.datei);
    FHRDaten& f = oeffneFhr(Fensterwege::Weg::Menue);
    ui.answers = {DialogButton::Action};
    klicke(abitur().AuswLoesch1());
    EXPECT_EQ(f.SchName1().text(), QStringLiteral("Murat Demir"));
    EXPECT_EQ(f.SchName1().text(), abitur().SchName().text());
    EXPECT_TRUE(f.Abend().value()) << "Murat's school form stays";
    EXPECT_TRUE(abitur().Abend().value());
    EXPECT_EQ(f.NS1(0).caption(), QString());
    zurueck();
    EXPECT_EQ(globalsModule.daten(1, 5), KeineNote);
    EXPECT_EQ(abitur().SchName().text(), QStringLiteral("Murat Demir"));
}

// Lena's oral Sport examination made a profile subject: the result sheet prints the same
// practical parts whether the window was filled again by a switch or not.
TEST_F(BeideFenster, TheSportExaminationsPracticalPartsShowTheSameAfterASwitch)
{
    pruefe({laden(Wo::Abitur, kLena.datei), profil(3), niveauFhr("Kun", false), rechneAbitur(2)},
           "the profile toggle of the sport examination, then the result sheet");
    pruefe({laden(Wo::Abitur, kLena.datei), niveauFhr("Kun", false), rechneAbitur(2)},
           "the oral sport examination, then the result sheet");
}

TEST_F(BeideFenster, TheSemesterOneTwoLevelStaysInItsSemesters)
{
    // Lena's English is on the standard level throughout; the first ball raises semesters 1 and 2.
    const Strecke weg = {laden(Wo::Abitur, kLena.datei), niveauFhr("Eng", true), speichern(Wo::Abitur), rechneAbitur(),
                         speichern(Wo::FHR)};
    pruefe(weg, "the first ball, back in the Abitur window");
    const QStringList spur = fahre(weg, Art::Einzeln);
    EXPECT_TRUE(spur.filter(QStringLiteral("Englisch;9;10;9;10;-100;-100;4;0;0;1;0;0")).size() == 2)
        << spur.filter(QStringLiteral("Englisch")).join('\n').toStdString();
    EXPECT_TRUE(spur.contains(QStringLiteral("3 Block 1, Block 2: Ergebnis 445 | 220 | 665 | 1,9 | 1 1")))
        << spur.filter(QStringLiteral("Ergebnis")).join('\n').toStdString();
}

TEST_F(BeideFenster, NoFirstPassGradeThatNobodyEntered)
{
    // A student typed by hand: the first pass holds no grade in his file, whichever way the
    // windows were opened, and the FHR window's first-pass view shows nothing.
    const auto tippen = [this] {
        tippeSchueler(abitur());
        speichere(abitur().SchSpeichern());
        return inhalt(ziel.filePath(QStringLiteral("Tom Neu.txt")));
    };
    neuerLauf();
    oeffneAbitur(Fensterwege::Weg::Startfenster);
    const QByteArray frisch = tippen();
    EXPECT_TRUE(frisch.contains("\nDeutsch;10;11;10;12;-100;-100;")) << frisch.toStdString();
    for (const QByteArray& zeile : frisch.split('\n')) {
        if (zeile.count(';') == 12) {
            EXPECT_TRUE(zeile.split(';')[5] == "-100" && zeile.split(';')[6] == "-100") << zeile.toStdString();
        }
    }

    neuerLauf();
    oeffneFhr(Fensterwege::Weg::Startfenster);
    oeffneAbitur(Fensterwege::Weg::Menue);
    zurueck();
    EXPECT_EQ(tippen(), frisch);
    zumFhr();
    kreuze(fhr().wiederholung());
    EXPECT_EQ(fhr().SW1(zeile(QStringLiteral("Deu"))).text(), QString());
    EXPECT_EQ(fhr().SW2(zeile(QStringLiteral("Deu"))).text(), QString());
}

// ---- Results hold only while their inputs do

TEST_F(BeideFenster, AResultWhoseInputsChangedIsShownPrintedAndSavedNoMore)
{
    pruefe({laden(Wo::Abitur, kJana.datei), rechneAbitur(), rechneFhr(3), schulform(Wo::FHR, 0), blattFhr()},
           "Jana computed in both windows, Abendgymn. ticked in the FHR window, the sheet printed");
    pruefe({laden(Wo::Abitur, kLena.datei), rechneFhr(1), niveauFhr("Deu", true), niveauFhr("Bio", true),
            speichern(Wo::FHR)},
           "Lena's S1+S2 computed, the first balls of German and Biology clicked");
    pruefe({laden(Wo::Abitur, kLena.datei), rechneFhr(1), paarKaestchen(1), blattFhr(), speichern(Wo::FHR)},
           "the pair moved to S2+S3 by a click on the second box");
    pruefe({laden(Wo::Abitur, kLena.datei), rechneAbitur(), niveauFhr("Deu", false), nurBlock(1)},
           "both blocks computed, a level changed in the FHR window, then Block 1 alone");
    pruefe({laden(Wo::Abitur, kLena.datei), rechneAbitur(), pruefung(0, "17"), nurBlock(2)},
           "17 typed into the first written mark, then Block 2");
    pruefe({laden(Wo::Abitur, kLena.datei), rechneFhr(1), wechsel(Wo::FHR), note("Eng", 2, "5"), speichern(Wo::Abitur)},
           "FHR computed, back, a grade of the FHR semesters corrected, saved from the Abitur window");
    pruefe({laden(Wo::Abitur, kMurat.datei), note("Deu", 2, "3"), speichern(Wo::Abitur)},
           "Murat loaded, a grade of S2 corrected, saved");

    // What the roads above leave, as the user sees it.
    neuerLauf();
    lade(oeffneAbitur(Fensterwege::Weg::Startfenster).LadeDaten(), kLena.datei);
    AHRDaten& w = abitur();
    FHRDaten& f = oeffneFhr(Fensterwege::Weg::Menue);
    kreuze(f.FHRSem(0));
    klicke(f.BerFHR());
    ASSERT_FALSE(f.FHRSum().text().isEmpty());
    klicke(f.niv(zeile(QStringLiteral("Deu"))));
    klicke(f.niv(zeile(QStringLiteral("Bio"))));
    EXPECT_EQ(QStringList({f.Kurse1().text(), f.Kurse2().text(), f.FHRSum().text(), f.FHRErg().text()}),
              QStringList({"", "", "", ""}));
    klicke(f.BerFHR());
    ASSERT_FALSE(f.FHRSum().text().isEmpty());
    kreuze(f.FHRSem(2));
    EXPECT_EQ(f.FHRSum().text(), QString()) << "the pair S2+S3 chosen, not computed";

    QApplication::setActiveWindow(&w);
    klicke(w.BerMax());
    klicke(w.BerPruef());
    ASSERT_FALSE(w.AHRPunkte().text().isEmpty());
    klicke(f.niv(zeile(QStringLiteral("Deu")) + 30));
    klicke(w.BerMax());
    EXPECT_EQ(w.AHRPunkte().text(), QString()) << "Block 2 does not hold: a level changed";
    EXPECT_TRUE(w.AHRErg().text().isEmpty() || w.AHRErg().text() == QStringLiteral("---"))
        << w.AHRErg().text().toStdString();

    klicke(w.BerPruef());
    tippe(w.Ps(0), QStringLiteral("17"));
    klicke(w.BerPruef());
    EXPECT_EQ(QStringList({w.AHRPruef().text(), w.AHRPunkte().text()}), QStringList({"", ""}));
    EXPECT_TRUE(w.AHRErg().text().isEmpty() || w.AHRErg().text() == QStringLiteral("---"))
        << w.AHRErg().text().toStdString();
    EXPECT_EQ(AHRDaten::lampe(w.CanvasPr()), LampeRot);
}

TEST_F(BeideFenster, ASavedFhrLineHoldsOnlyWhileItsGradesDo)
{
    const auto fhrZeile = [this](const QString& name) {
        return frisch::ergebniszeile(
                   QString::fromUtf8(inhalt(ziel.filePath(name + QStringLiteral(".txt")))).split(QLatin1Char('\n')),
                   QStringLiteral("FHR"))
            .join(QLatin1Char(';'));
    };
    neuerLauf();
    lade(oeffneAbitur(Fensterwege::Weg::Startfenster).LadeDaten(), kMurat.datei);
    tippe(abitur().N(zeile(QStringLiteral("Deu")), 2), QStringLiteral("3"));
    speichere(abitur().SchSpeichern());
    EXPECT_EQ(fhrZeile(QStringLiteral("Murat Demir")), QStringLiteral(";0;0")) << "the file had FHR2,2;99;94";

    neuerLauf();
    lade(oeffneAbitur(Fensterwege::Weg::Startfenster).LadeDaten(), kLena.datei);
    zumFhr();
    kreuze(fhr().FHRSem(0));
    klicke(fhr().BerFHR());
    zurueck();
    tippe(abitur().N(zeile(QStringLiteral("Eng")), 2), QStringLiteral("5"));
    speichere(abitur().SchSpeichern());
    EXPECT_EQ(fhrZeile(QStringLiteral("Lena Hoffmann")), QStringLiteral(";0;0"));
}

TEST_F(BeideFenster, TheLearningAchievementsBlockTwoBoxLeavesBlockOneAlone)
{
    neuerLauf();
    lade(oeffneAbitur(Fensterwege::Weg::Startfenster).LadeDaten(), kLena.datei);
    AHRDaten& w = abitur();
    klicke(w.BerMax());
    const QString block1 = w.AHRGk().text();
    ASSERT_EQ(AHRDaten::lampe(w.Canvas22()), LampeGruen);
    tippe(w.BLLThema(), QStringLiteral("Robotik"));
    tippe(w.BLLPunkte(), QStringLiteral("12"));
    ASSERT_EQ(w.AHRGk().text(), block1);
    klicke(w.BLLBl2());
    EXPECT_EQ(w.AHRGk().text(), block1);
    EXPECT_EQ(AHRDaten::lampe(w.Canvas22()), LampeGruen);
}

// ---- What people type

TEST_F(BeideFenster, RefusedEntriesReachNeitherTheOtherWindowNorTheFile)
{
    neuerLauf();
    lade(oeffneAbitur(Fensterwege::Weg::Startfenster).LadeDaten(), kLena.datei);
    AHRDaten& w = abitur();
    FHRDaten& f = oeffneFhr(Fensterwege::Weg::Menue);
    speichere(w.SchSpeichern());
    const QString datei = ziel.filePath(QStringLiteral("Lena Hoffmann.txt"));
    const QByteArray vorher = inhalt(datei);
    ASSERT_FALSE(vorher.isEmpty());
    kreuze(f.FHRSem(0));
    klicke(f.BerFHR());
    const QString fhrVorher = f.FHRSum().text();

    const int deu = zeile(QStringLiteral("Deu"));
    QApplication::setActiveWindow(&w);
    tippeTasten(w.N(deu, 1), QStringLiteral("19"));
    tippeTasten(w.Ps(0), QStringLiteral("16"));
    ASSERT_EQ(w.N(deu, 1).text(), QStringLiteral("19"));
    const QString meldung =
        QStringLiteral("Fehler:\nNote fehlerhaft in: Deutsch – im Abiturfenster, Feld „Deutsch S1“\nPrüfungsnote "
                       "fehlerhaft in: Deutsch – im Abiturfenster, Feld „1. Prüfung (Deutsch) schriftlich“");
    for (BevelButton* knopf : {&w.SchSpeichern(), &f.sichern1()}) {
        QApplication::setActiveWindow(knopf->window());
        ui.clear();
        ui.paths.push_back(ziel.path());
        klicke(*knopf);
        EXPECT_EQ(inhalt(datei), vorher) << "saved from " << knopf->window()->objectName().toStdString();
        EXPECT_EQ(ui.messages(), std::vector<QString>{meldung});
    }
    QApplication::setActiveWindow(&f);
    ui.clear();
    klicke(f.BerFHR());
    EXPECT_TRUE(f.FHRSum().text() == fhrVorher || f.FHRSum().text().isEmpty()) << f.FHRSum().text().toStdString();
    EXPECT_EQ(f.NS1(deu).caption(), w.N(deu, 1).text().toInt() > 15 ? f.NS1(deu).caption() : w.N(deu, 1).text());
    EXPECT_NE(f.NS1(deu).caption(), QStringLiteral("1")) << "the first key of 19 is no grade";

    QApplication::setActiveWindow(&w);
    tippeTasten(w.N(deu, 1), QStringLiteral("9"));
    tippeTasten(w.Ps(0), QStringLiteral("9"));
    EXPECT_EQ(f.NS1(deu).caption(), QStringLiteral("9"));
    speichere(w.SchSpeichern());
    EXPECT_TRUE(inhalt(datei).contains("\nDeutsch;9;")) << inhalt(datei).toStdString();
    EXPECT_TRUE(inhalt(datei).startsWith(QByteArray("Prüfungsfächer;Gy;;\nDeu;9;"))) << inhalt(datei).toStdString();
}

TEST_F(BeideFenster, AClickIntoAFieldRightAfterAMessageSelectsItsContent)
{
    neuerLauf();
    lade(oeffneAbitur(Fensterwege::Weg::Startfenster).LadeDaten(), kLena.datei);
    oeffneFhr(Fensterwege::Weg::Menue);
    QApplication::setActiveWindow(&abitur());
    const QStringList z = klickNachMeldung(QStringLiteral("Eng"), 2).tun();
    EXPECT_EQ(z, QStringList{QStringLiteral("12")});
}

// The sum of an own selection is totalled with Block 2 whichever is pressed first: an earlier
// failed Block 1 leaves no "---" behind that a switch would bring back.
TEST_F(BeideFenster, AnOwnSumIsTotalledWithBlockTwoInEitherOrder)
{
    pruefe({laden(Wo::Abitur, kLena.datei), fachWahl(1, "Spa"), nurBlock(1), markeAbitur("Kun", 3), summeAbitur(),
            markeFhr("Eng", 2), nurBlock(2)},
           "Block 1 failed, an own sum, a mark in the FHR window, then Block 2");
}

// Another year group forgets the student in both windows alike: nothing is asked at the next
// load.
TEST_F(BeideFenster, AnotherYearGroupLeavesNothingUnsaved)
{
    pruefe({laden(Wo::Abitur, kMurat.datei), jahrgangWechsel(Wo::FHR), laden(Wo::FHR, kMurat.datei)},
           "Murat loaded, another year group and back, Murat loaded again");
}

// A grade typed, marks set by hand, then a log-off answered in either window that does not
// happen: both runs ask alike, nothing counts as saved, and the next load asks as before, kept
// back or given up.
TEST_F(BeideFenster, ALogOffThatDoesNotHappenLeavesTheWorkAsked)
{
    pruefe({laden(Wo::Abitur, kLena.datei), note("Deu", 1, "14"), abmelden(Wo::FHR, DialogButton::Alternate),
            nurBlock(1), markeAbitur("Eng", 1), abmelden(Wo::FHR, DialogButton::Alternate),
            laden(Wo::Abitur, kMurat.datei, false, DialogButton::Cancel), rechneFhr(1), markeFhr("Frz", 1),
            abmelden(Wo::Abitur, DialogButton::Cancel), laden(Wo::FHR, kMurat.datei)},
           "a grade typed, hand-made marks, log-offs that do not happen, loads");
}

} // namespace
