// The doubled core and profile subjects are chosen together, and a subject chosen for two
// examinations is said where it is chosen, counted once and never called missing.
//
// The student of the first cases, at the Gymnasium with Französisch as core language:
// examinations Deutsch, Französisch, Geschichte, Mathematik; Französisch and Geschichte raised;
// Deutsch 8, Französisch 15, Geschichte 12, and Mathematik, Kunst, Biologie, Sport and Seminar 10
// in all four semesters. 32 courses, so E is P: Französisch doubled as the core subject (2 · 60)
// and Geschichte as the profile subject (2 · 48), Deutsch 32 and five subjects of 40: 448. A
// toggle on Französisch too must not turn Französisch into the profile subject and leave Deutsch
// (2 · 32, 432) or nothing (a failure) as the core subject.

#include "ahr_fixture.h"

#include "support/grade_file_bytes.h"

#include <QDir>

namespace {

class Block1Rollen : public AHRTest, public ::testing::WithParamInterface<std::tuple<bool, bool>> {};

TEST_P(Block1Rollen, ASecondToggleNeverLowersBlock1)
{
    const auto& [zweiToggles, deutschErhoeht] = GetParam();
    AHRDaten& w = oeffnen();
    waehle(w.Fremdspr(), QStringLiteral("Frz"));
    waehle(w.PFFach(0), QStringLiteral("Deu"));
    waehle(w.PFFach(1), QStringLiteral("Frz"));
    waehle(w.PFFach(2), QStringLiteral("Ges"));
    waehle(w.PFFach(3), QStringLiteral("Mat"));
    klick(w.prof(2));
    if (zweiToggles)
        klick(w.prof(1));
    ASSERT_EQ(w.prof(1).Value(), zweiToggles);
    ASSERT_TRUE(w.prof(2).Value());
    klick(w.Niv(zeile(QStringLiteral("Frz"))));
    klick(w.Niv(zeile(QStringLiteral("Ges"))));
    if (deutschErhoeht)
        klick(w.Niv(zeile(QStringLiteral("Deu"))));
    noten(w, QStringLiteral("Deu"), {8, 8, 8, 8});
    noten(w, QStringLiteral("Frz"), {15, 15, 15, 15});
    noten(w, QStringLiteral("Ges"), {12, 12, 12, 12});
    for (const char* code : {"Mat", "Kun", "Bio", "Spo", "Sem"})
        noten(w, QString::fromLatin1(code), {10, 10, 10, 10});
    recorder.clear();

    klick(w.BerMax());
    EXPECT_EQ(w.AHRGk().text(), QStringLiteral("448"));
    EXPECT_EQ(w.Block1Text().text(), QStringLiteral("Block 1 (32 Kurse)"));
    EXPECT_EQ(AHRDaten::lampe(w.Canvas22()), LampeGruen);
    EXPECT_TRUE(recorder.messages().empty()) << recorder.messages().front().toStdString();
    EXPECT_EQ(marken(w, "Frz"), QStringLiteral("rrrr"));
    EXPECT_EQ(marken(w, "Ges"), QStringLiteral("rrrr"));
    EXPECT_EQ(marken(w, "Deu"), QStringLiteral("gggg"));

    // The sum over the marks says the same.
    klick(w.BevelButton1());
    EXPECT_EQ(w.AHRGk().text(), QStringLiteral("448"));
    EXPECT_TRUE(recorder.messages().empty()) << recorder.messages().front().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Toggles, Block1Rollen, ::testing::Combine(::testing::Bool(), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<bool, bool>>& info) {
                             return std::string(std::get<0>(info.param) ? "GeschichteUndFranzoesisch" : "Geschichte") +
                                    (std::get<1>(info.param) ? "_DeutschErhoeht" : "_DeutschGrundlegend");
                         });

// The same student with Französisch 15, 0, 15, 15 and every other subject 10. Französisch is the
// only raised core examination subject; with Geschichte toggled, a toggle on Französisch too leaves
// the profile to Geschichte, and what Block 1 lacks is the one course of Französisch, said the same
// with one toggle and with two. With the toggle on Französisch alone, no core subject stays beside
// it, and the sentence says why.
class Block1Gruende : public AHRTest {
protected:
    static void schueler(AHRDaten& w, bool geschichte, bool franzoesisch)
    {
        waehle(w.Fremdspr(), QStringLiteral("Frz"));
        waehle(w.PFFach(0), QStringLiteral("Deu"));
        waehle(w.PFFach(1), QStringLiteral("Frz"));
        waehle(w.PFFach(2), QStringLiteral("Ges"));
        waehle(w.PFFach(3), QStringLiteral("Mat"));
        if (geschichte)
            klick(w.prof(2));
        if (franzoesisch)
            klick(w.prof(1));
        klick(w.Niv(zeile(QStringLiteral("Frz"))));
        klick(w.Niv(zeile(QStringLiteral("Ges"))));
        for (const char* code : {"Deu", "Ges", "Mat", "Kun", "Bio", "Spo", "Sem"})
            noten(w, QString::fromLatin1(code), {10, 10, 10, 10});
    }
};

TEST_F(Block1Gruende, AZeroInTheCoreLanguageIsNamedWithOneToggleAndWithTwo)
{
    const QString fehler = QStringLiteral(
        "Fehler:\n"
        "Noten fehlen bzw. 0-Punkte-Kurs in Kernfach mit erhöhtem Anforderungsniveau (Prüfungsfach): Frz, 2. "
        "Semester.\n"
        "Fehlende Note oder 0-Punkte-Kurs in einem Prüfungsfach: Frz, 2. Semester.");
    for (bool zweiToggles : {false, true}) {
        SCOPED_TRACE(zweiToggles ? "Geschichte and Französisch" : "Geschichte");
        AHRDaten& w = oeffnen();
        schueler(w, true, zweiToggles);
        noten(w, QStringLiteral("Frz"), {15, 0, 15, 15});
        recorder.clear();
        klick(w.BerMax());
        EXPECT_EQ(AHRDaten::lampe(w.Canvas22()), LampeRot);
        ASSERT_FALSE(recorder.messages().empty());
        EXPECT_EQ(recorder.messages().front(), fehler);
        for (const QString& m : recorder.messages())
            EXPECT_FALSE(m.contains(QStringLiteral("Ein Kernfach"))) << m.toStdString();
        // Geschichte is doubled, Französisch counted once.
        EXPECT_EQ(marken(w, "Ges"), QStringLiteral("rrrr"));
        EXPECT_EQ(marken(w, "Frz"), QStringLiteral("gggg"));
        schliessen();
    }
}

TEST_F(Block1Gruende, OneSubjectForBothRolesIsNamedWithWhy)
{
    AHRDaten& w = oeffnen();
    schueler(w, false, true);
    noten(w, QStringLiteral("Frz"), {15, 15, 15, 15});
    recorder.clear();
    klick(w.BerMax());
    EXPECT_EQ(AHRDaten::lampe(w.Canvas22()), LampeRot);
    ASSERT_FALSE(recorder.messages().empty());
    EXPECT_EQ(recorder.messages().front(),
              QStringLiteral("Fehler:\nEin Kernfach mit erhöhtem Anforderungsniveau (Prüfungsfach) fehlt: Französisch "
                             "gibt als einziges Prüfungsfach das Profil und kann nicht zugleich das doppelt gewertete "
                             "Kernfach sein."));
}

const QString kSportZweimal = QStringLiteral("Sport ist als 2. und als 4. Prüfungsfach gewählt, kann aber nur in "
                                             "einer Prüfung geprüft werden. Bitte für eine der beiden Prüfungen ein "
                                             "anderes Fach wählen.");

using ZweimalGewaehlt = AHRTest;

// Deutsch, Sport (toggle), Geschichte (toggle), Sport (toggle): the choice is said as it is made;
// Block 1 counts Sport's graded courses once and says the choice, not that they are missing;
// Block 2 counts the second Sport examination as one without a subject.
TEST_F(ZweimalGewaehlt, IsSaidWhereItIsChosenAndCountedOnce)
{
    AHRDaten& w = oeffnen();
    waehle(w.Fremdspr(), QStringLiteral("Eng"));
    waehle(w.PFFach(0), QStringLiteral("Deu"));
    waehle(w.PFFach(1), QStringLiteral("Spo"));
    klick(w.prof(1));
    waehle(w.PFFach(2), QStringLiteral("Ges"));
    klick(w.prof(2));
    EXPECT_TRUE(recorder.messages().empty());
    waehle(w.PFFach(3), QStringLiteral("Spo"));
    ASSERT_EQ(recorder.messages(), std::vector<QString>{kSportZweimal});
    klick(w.prof(3));
    EXPECT_EQ(w.PFFach(3).caption(), QStringLiteral("Spo: Sport"));
    EXPECT_TRUE(w.prof(3).Value());

    klick(w.Niv(zeile(QStringLiteral("Deu"))));
    klick(w.Niv(zeile(QStringLiteral("Ges"))));
    noten(w, QStringLiteral("Ges"), {11, 11, 13, 14});
    noten(w, QStringLiteral("Spo"), {13, 12, 7, 14});
    for (const char* code : {"Deu", "Eng", "Mat", "Kun", "Bio", "Sem"})
        noten(w, QString::fromLatin1(code), {10, 10, 10, 10});
    recorder.clear();

    klick(w.BerMax());
    ASSERT_FALSE(recorder.messages().empty());
    EXPECT_EQ(recorder.messages().front(), QStringLiteral("Fehler:\n") + kSportZweimal);
    for (const QString& m : recorder.messages())
        EXPECT_FALSE(m.contains(QStringLiteral("Fehlende Note"))) << m.toStdString();
    EXPECT_EQ(AHRDaten::lampe(w.Canvas22()), LampeRot);
    // Sport's four courses count once; Geschichte (49) is the profile subject beside Deutsch.
    EXPECT_EQ(w.Block1Text().text(), QStringLiteral("Block 1 (32 Kurse)"));
    EXPECT_EQ(w.AHRGk().text(), QStringLiteral("424")); // 2 · (40 + 49) + 46 + 5 · 40
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(hinten(w.N(zeile(QStringLiteral("Ges")), k)), kRose);

    for (int j = 0; j < 3; ++j)
        tippe(w.Ps(j), QStringLiteral("10"));
    tippe(w.prkt1(1), QStringLiteral("10"));
    tippe(w.prkt2(1), QStringLiteral("10"));
    tippe(w.Pm(3), QStringLiteral("10"));
    recorder.clear();
    klick(w.BerPruef());
    ASSERT_FALSE(recorder.messages().empty());
    EXPECT_TRUE(recorder.messages().front().startsWith(kSportZweimal)) << recorder.messages().front().toStdString();
}

// A grade file that holds such a choice loads whole, says what to correct, and is saved back as it
// was.
TEST_F(ZweimalGewaehlt, AGradeFileWithItLoadsWholeAndSavesUnchanged)
{
    const QByteArray text = QByteArray("Prüfungsfächer;Gy;;\n"
                                       "Deu;11;-1;11;;-1;-1\n"
                                       "Spo;9;-1;9;P;8;7\n"
                                       "Ges;7;-1;7;P;-1;-1\n"
                                       "Spo;-1;10;10;;8;12\n"
                                       "Kernfach Fremdsprache\n"
                                       "Eng\n"
                                       "Abitur\n"
                                       ";;\n"
                                       "FHR\n"
                                       ";;\n"
                                       "besondere Lernleistung\n"
                                       ";-1;0\n") +
                            kStandardNoten;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("vorher")));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("nachher")));
    ASSERT_TRUE(writeGradeFile(dir.filePath(QStringLiteral("vorher/Ada.txt")), text, QString()));

    AHRDaten& w = oeffnen();
    recorder.paths.push_back(dir.filePath(QStringLiteral("vorher/Ada.txt")));
    klick(w.LadeDaten());
    ASSERT_EQ(recorder.messages(), std::vector<QString>{QStringLiteral("In der Notendatei „Ada.txt“ ist ein Fach für "
                                                                       "mehr als eine Prüfung gewählt:\n") +
                                                        kSportZweimal +
                                                        QStringLiteral("\nDie Prüfungsfächer werden im Abiturfenster "
                                                                       "gewählt.")});
    EXPECT_EQ(w.PFFach(1).caption(), QStringLiteral("Spo: Sport"));
    EXPECT_EQ(w.PFFach(3).caption(), QStringLiteral("Spo: Sport"));
    EXPECT_EQ(w.N1(zeile(QStringLiteral("Spo"))).text(), QStringLiteral("15"));

    recorder.clear();
    recorder.paths.push_back(dir.filePath(QStringLiteral("nachher")));
    klick(w.SchSpeichern());
    EXPECT_TRUE(recorder.messages().empty()) << recorder.messages().front().toStdString();
    EXPECT_EQ(
        QString::fromUtf8(readGradeFile(dir.filePath(QStringLiteral("nachher/Ada.txt")), QString())).toStdString(),
        QString::fromUtf8(text).toStdString());
}

} // namespace
