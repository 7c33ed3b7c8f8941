// The examination problems and helps sheet: the congratulation, the head and the examination
// table, the sentences on what is missing, and the gain table.

#include "druck_fixture.h"

namespace {

class PruefProbleme : public DruckTest {
protected:
    // Examination j (1 to 4) in the subject code with written and oral points as typed ("" empty).
    void pruefung(AHRDaten& w, int j, const QString& code, const QString& schrift, const QString& muendlich)
    {
        // j counts from 1 as on the sheet, while the window's fields count from 0, so examination
        // 1 goes into PFFach(0).
        waehle(w.PFFach(j - 1), code);
        // An empty string leaves the field untouched, so the sheet sees an examination without
        // points and not one with 0 points.
        if (!schrift.isEmpty())
            tippe(w.Ps(j - 1), schrift);
        if (!muendlich.isEmpty())
            tippe(w.Pm(j - 1), muendlich);
    }
    void blatt(AHRDaten& w)
    {
        w.LeseDaten();
        zeichne([&](DrawTarget* g) { AbiProblem(w, g, 595, 842, false); });
    }
    // The baseline of line n of the sheet, with RaOb 30.
    static double y(int n) { return 30 + 80 + 16 * n; }
    // The text drawn on baseline yy whose left end lies within [RaLi + von, RaLi + bis).
    QString zelle(double yy, int von, int bis) const
    {
        // Comparing doubles with == works because the expected baselines are whole numbers. The
        // first match in drawing order wins. An empty result means that no text starts there, and
        // it equals the "" used in the expectation tables.
        for (const auto& op : rec.texts())
            if (op.y == yy && op.x >= 12 + von && op.x < 12 + bis)
                return op.text;
        return {};
    }
    // Column c of the examination table.
    QString spalte(double yy, int c) const
    {
        // Nine borders make eight columns, so c runs from 0 to 7. A text that starts exactly on a
        // border belongs to the column on its right: offset 193 is column 1, not column 0.
        static const int grenzen[] = {140, 193, 246, 299, 352, 405, 458, 511, 554};
        return zelle(yy, grenzen[c], grenzen[c + 1]);
    }
};

// Without a problem the page holds the congratulation, under the head that names the student
// and the date as the problem sheet's does, where the examination table would begin.
TEST_F(PruefProbleme, NoProblemCaseGivesTheHeadAndTheCongratulation)
{
    AHRDaten& w = oeffnen();
    ohneProblemfall(w);
    blatt(w);
    EXPECT_EQ(alleTexte(),
              (QStringList{QStringLiteral("Abitur"), QStringLiteral("Stand: ") + kurzesDatum(QDate::currentDate()),
                           QStringLiteral("Anna Beispiel"), QStringLiteral("Glückwunsch! Kein Problemfall.")}));
    // Four texts and four operations: no rule or other piece of the table may be drawn on this
    // page.
    EXPECT_EQ(rec.ops.size(), 4u);
    const auto& abitur = text(QStringLiteral("Abitur"));
    EXPECT_EQ(abitur.x, 32);
    EXPECT_EQ(abitur.y, 65);
    EXPECT_EQ(abitur.size, 11);
    const auto& stand = text(QStringLiteral("Stand: "));
    // The date is set against the right edge, so its right end is the fixed point and its left end
    // depends on the text's width.
    EXPECT_EQ(ende(stand), 542);
    EXPECT_EQ(stand.y, 65);
    const auto& name = text(QStringLiteral("Anna Beispiel"));
    EXPECT_EQ(name.x, 32);
    EXPECT_EQ(name.y, 95);
    EXPECT_EQ(name.size, 14);
    const auto& op = text(QStringLiteral("Glückwunsch! Kein Problemfall."));
    EXPECT_EQ(op.x, 32);
    EXPECT_EQ(op.y, y(1));
    EXPECT_EQ(op.size, 11);
    EXPECT_EQ(op.font, QStringLiteral("Arial"));
}

// German 6 against an average of 10 and PGW 10 against 14: additional oral examinations are
// possible in both; Mathematics 8 against 8 is not; the oral examination has no points yet.
TEST_F(PruefProbleme, ProblemSheetWithExaminationAndGainTables)
{
    AHRDaten& w = oeffnen();
    tippe(w.SchName(), QStringLiteral("Anna Beispiel"));
    klick(w.Niv(zeile(QStringLiteral("Deu"))));
    noten(w, QStringLiteral("Deu"), {10, 10, 10, 10});
    noten(w, QStringLiteral("PGW"), {14, 14, 14, 14});
    noten(w, QStringLiteral("Mat"), {8, 8, 8, 8});
    pruefung(w, 1, QStringLiteral("Deu"), QStringLiteral("6"), QStringLiteral("9"));
    pruefung(w, 2, QStringLiteral("PGW"), QStringLiteral("10"), {});
    pruefung(w, 3, QStringLiteral("Mat"), QStringLiteral("8"), {});
    pruefung(w, 4, QStringLiteral("Eng"), {}, {});
    blatt(w);

    const auto& abitur = text(QStringLiteral("Abitur"));
    EXPECT_EQ(abitur.x, 32);
    EXPECT_EQ(abitur.y, 65);
    EXPECT_EQ(abitur.size, 11);
    const auto& stand = text(QStringLiteral("Stand: "));
    EXPECT_EQ(stand.text, QStringLiteral("Stand: ") + kurzesDatum(QDate::currentDate()));
    EXPECT_EQ(ende(stand), 542);
    EXPECT_EQ(stand.y, 65);
    const auto& name = text(QStringLiteral("Anna Beispiel"));
    EXPECT_EQ(name.size, 14);
    EXPECT_EQ(name.y, 95);

    const auto& kopf = text(QStringLiteral("Prüfungsfächer"));
    EXPECT_EQ(kopf.y, y(1));
    EXPECT_EQ(kopf.size, 9);
    EXPECT_EQ(text(QStringLiteral("beantragt?")).x, zentriertAb(12 + 246, 12 + 299, QStringLiteral("beantragt?"), 9));
    EXPECT_EQ(text(QStringLiteral("beantragt?")).y, y(1) + 12);
    // The last column holds nothing and has no head.
    EXPECT_EQ(zelle(y(1), 511, 554), QString());
    EXPECT_EQ(linie(32, y(1) + 14, 562, y(1) + 14), 0);

    // Written points count five times without an oral examination: 10 gives 50 and 8 gives 40.
    // With one, the written part counts double: Deutsch has 5 * (2 * 6 + 9) / 3 = 35. Mathematik
    // allows no additional examination, so the request and the oral points show "---"; for PGW,
    // where one is possible but has no points, both stay empty.
    const struct {
        int zeile;
        const char* fach;
        std::array<const char*, 7> zellen;
    } reihen[] = {
        {3, "Deutsch", {"6", "ja", "ja", "9", "35", "", "35"}},
        {4, "Pol./Ges./Wirtsch.", {"10", "ja", "", "", "50", "", "50"}},
        {5, "Mathematik", {"8", "nein", "---", "---", "40", "", "40"}},
        {6, "Englisch", {"---", "---", "---", "", "", "", "0"}},
    };
    for (const auto& r : reihen) {
        SCOPED_TRACE(r.fach);
        EXPECT_EQ(zelle(y(r.zeile), 20, 140), QString::fromUtf8(r.fach));
        for (int c = 0; c < 7; ++c)
            EXPECT_EQ(spalte(y(r.zeile), c), QString::fromUtf8(r.zellen[std::size_t(c)])) << "column " << c;
    }
    EXPECT_EQ(linie(32, y(6) + 4, 562, y(6) + 4), 0);
    EXPECT_FALSE(hatText(QStringLiteral("Besondere Lernleistung")));
    EXPECT_EQ(spalte(y(8), 6), QStringLiteral("125"));
    for (const int x : {140, 193, 458})
        EXPECT_EQ(linie(12 + x, 110, 12 + x, y(8)), 0) << x;
    // 125 points are above the 100 needed, and Deutsch with 35 and another subject with at least
    // 25 meet both further demands.
    EXPECT_FALSE(hatText(QStringLiteral("Es fehlen")));
    EXPECT_FALSE(hatText(QStringLiteral("In einem")));

    // No sentence: the gain table begins on line 13, plural for two examinations.
    EXPECT_EQ(text(QStringLiteral("Gewinn durch zusätzliche Prüfungen")).y, y(13));
    EXPECT_EQ(text(QStringLiteral("Fach")).y, y(15));
    EXPECT_EQ(text(QStringLiteral("mündliche Zusatzprüfung")).x,
              zentriertAb(12 + 135, 12 + 550, QStringLiteral("mündliche Zusatzprüfung"), 9));
    // Each possible oral result has a column 25 wide, starting at offset 135 for 0 points; the one
    // for 15 starts at 510.
    EXPECT_EQ(zelle(y(15) + 12, 135 + 25 * 15, 160 + 25 * 15), QStringLiteral("15"));
    EXPECT_EQ(linie(32, y(15) + 14, 562, y(15) + 14), 0);
    EXPECT_EQ(zelle(y(17), 20, 100), QStringLiteral("Deutsch"));
    EXPECT_EQ(zelle(y(17), 100, 135), QStringLiteral("6"));
    EXPECT_EQ(zelle(y(18), 20, 100), QStringLiteral("Pol./Ges./Wirtsch."));
    // Index k is the oral result, and each value is 5 * (2 * 10 + k) / 3, rounded to the nearest
    // whole number, less the present 50. For k = 0 that is 33 - 50 = -17, for k = 10 it is 0, and
    // for k = 11 it is 52 - 50 = +2.
    const char* gewinne[] = {"-17", "-15", "-13", "-12", "-10", "-8", "-7", "-5",
                             "-3",  "-2",  "0",   "+2",  "+3",  "+5", "+7", "+8"};
    for (int k = 0; k <= 15; ++k) {
        const QString g = QString::fromUtf8(gewinne[k]);
        EXPECT_EQ(zelle(y(18), 135 + 25 * k, 160 + 25 * k), g) << k;
    }
    // Mathematik gets no row, since no additional examination is possible there.
    EXPECT_TRUE(zelle(y(19), 20, 100).isEmpty());
    for (const int x : {100, 135})
        EXPECT_EQ(linie(12 + x, y(15) - 16, 12 + x, y(19)), 0) << x;
    for (const auto& op : rec.ops)
        EXPECT_FALSE(op.bold);
}

// Which sentences stand on lines 10 to 12, and where the gain table begins.
TEST_F(PruefProbleme, SentencesOnWhatIsMissing)
{
    // The missing points are 100 less those reached: 12 * 4 = 48 leaves 52, 8 * 5 = 40 leaves 60,
    // and 50 + 10 = 60 leaves 40. The sum asked of a single subject is 20 with the learning
    // achievement in Block 2 and 25 otherwise. In the last case only Mathematik, 2 against an
    // average of 8, allows an additional examination, hence the singular heading.
    const struct {
        const char* name;
        std::function<void(AHRDaten&)> setup;
        std::array<const char*, 3> saetze; // lines 10, 11, 12; "" none
        int gewinnZeile;                   // 0: no gain table
    } faelle[] = {
        {"NothingChosenWithTheLearningAchievementInBlock2",
         [](AHRDaten& w) {
             tippe(w.BLLPunkte(), QStringLiteral("12"));
             klick(w.BLLBl2());
         },
         {"Es fehlen noch 52 Punkte in den Prüfungsfächern.",
          "In einem Prüfungsfach mit erhöhtem Niveau muss noch eine Punktsumme von 20 erreicht werden.",
          "In einem weiteren Prüfungsfach muss eine Punktsumme von 20 erreicht werden."},
         0},
        {"ThreeBelowTheMinimumWithoutARaisedExamination",
         [this](AHRDaten& w) {
             noten(w, QStringLiteral("Mat"), {8, 8, 8, 8});
             pruefung(w, 1, QStringLiteral("Mat"), QStringLiteral("8"), {});
         },
         {"Es fehlen noch 60 Punkte in den Prüfungsfächern.",
          "In einem Prüfungsfach mit erhöhtem Niveau muss noch eine Punktsumme von 25 erreicht werden.", ""},
         0},
        {"ThreeBelowTheMinimumWithARaisedExamination",
         [this](AHRDaten& w) {
             klick(w.Niv(zeile(QStringLiteral("Deu"))));
             noten(w, QStringLiteral("Deu"), {10, 10, 10, 10});
             noten(w, QStringLiteral("Mat"), {8, 8, 8, 8});
             pruefung(w, 1, QStringLiteral("Deu"), QStringLiteral("10"), {});
             pruefung(w, 2, QStringLiteral("Mat"), QStringLiteral("2"), {});
         },
         {"Es fehlen noch 40 Punkte in den Prüfungsfächern.", "",
          "In einem weiteren Prüfungsfach muss eine Punktsumme von 25 erreicht werden."},
         14},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        AHRDaten& w = oeffnen();
        f.setup(w);
        blatt(w);
        // The range of one point accepts only a sentence starting at the left text edge, and all
        // three lines are checked so that an unwanted sentence fails too.
        for (int n = 10; n <= 12; ++n)
            EXPECT_EQ(zelle(y(n), 20, 21), QString::fromUtf8(f.saetze[std::size_t(n - 10)])) << "line " << n;
        if (f.gewinnZeile == 0) {
            // The short search text covers both the singular and the plural heading.
            EXPECT_FALSE(hatText(QStringLiteral("Gewinn")));
        } else {
            EXPECT_EQ(text(QStringLiteral("Gewinn durch eine zusätzliche Prüfung")).y, y(f.gewinnZeile));
        }
        // Each case needs a fresh window, or the entries of the one before would count in its
        // sums.
        schliessen();
    }
}

TEST_F(PruefProbleme, LearningAchievementRowInBlock2)
{
    AHRDaten& w = oeffnen();
    tippe(w.BLLPunkte(), QStringLiteral("12"));
    klick(w.BLLBl2());
    blatt(w);
    EXPECT_EQ(zelle(y(7), 20, 140), QStringLiteral("Besondere Lernleistung"));
    EXPECT_EQ(spalte(y(7), 0), QStringLiteral("12"));
    EXPECT_EQ(spalte(y(7), 6), QStringLiteral("48"));
    EXPECT_EQ(linie(32, y(7) + 4, 562, y(7) + 4), 0);
    EXPECT_EQ(spalte(y(8), 6), QStringLiteral("48"));
}

} // namespace
