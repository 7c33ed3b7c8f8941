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

} // namespace
