// The Info sign beside "Block 1 : Kurse" does the arithmetic of the calculation: the courses it
// says are doubled, and its S for the minimum of courses, are those of the result sheet's formula
// for the same student, at every school form.
//
// The student: core language Französisch; examinations Deutsch, Französisch (toggle), Geschichte
// (toggle), Mathematik; Französisch and Geschichte raised; Französisch 15, Deutsch 8, Geschichte
// 12 and every other subject 10 in all semesters. At the Gymnasium Block 1 counts 32 courses with
// 448 points and the sheet says "E = (448 * 40) / 40 = 448".

#include "druck_fixture.h"

#include <QRegularExpression>

namespace {

const QDate kTag(2024, 5, 17);

struct Form {
    const char* name;
    const char* kurse; // the Block 1 label at that school form
};

class Block1Vermerk : public DruckTest, public ::testing::WithParamInterface<Form> {
protected:
    static void schueler(AHRDaten& w)
    {
        waehle(w.Fremdspr(), QStringLiteral("Frz"));
        waehle(w.PFFach(0), QStringLiteral("Deu"));
        waehle(w.PFFach(1), QStringLiteral("Frz"));
        waehle(w.PFFach(2), QStringLiteral("Ges"));
        waehle(w.PFFach(3), QStringLiteral("Mat"));
        klick(w.prof(1));
        klick(w.prof(2));
        klick(w.Niv(zeile(QStringLiteral("Frz"))));
        klick(w.Niv(zeile(QStringLiteral("Ges"))));
        noten(w, QStringLiteral("Deu"), {8, 8, 8, 8});
        noten(w, QStringLiteral("Frz"), {15, 15, 15, 15});
        noten(w, QStringLiteral("Ges"), {12, 12, 12, 12});
        for (const char* code : {"Mat", "Kun", "Bio", "Spo", "Sem"})
            noten(w, QString::fromLatin1(code), {10, 10, 10, 10});
    }
    // The first capture of pattern in text, as a number; -1 when it is not there.
    static int zahl(const QString& text, const QString& muster)
    {
        const QRegularExpressionMatch m = QRegularExpression(muster).match(text);
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    }
};

TEST_P(Block1Vermerk, SaysTheDoubledCoursesAndTheDivisorOfTheSheet)
{
    AHRDaten& w = oeffnen();
    const QString form = QString::fromLatin1(GetParam().name);
    if (form == QStringLiteral("HaK"))
        klick(w.Hansa());
    else if (form == QStringLiteral("AGy"))
        klick(w.Abend());
    schueler(w);
    klick(w.BerMax());
    ASSERT_EQ(AHRDaten::lampe(w.Canvas22()), LampeGruen);
    ASSERT_EQ(w.Block1Text().text(), QString::fromLatin1(GetParam().kurse));

    w.LeseDaten();
    zeichne([&](DrawTarget* g) { AbiKladde(w, g, kTag, 595, 842); });
    const QString blatt = alleTexte().join(u'\n');
    const int kurse = zahl(blatt, QStringLiteral("(\\d+) Kurse sind in die Wertung eingegangen"));
    const int teiler = zahl(blatt, QStringLiteral("E = \\(\\d+ \\* 40\\) / (\\d+) = "));
    ASSERT_GT(kurse, 0) << blatt.toStdString();
    ASSERT_GT(teiler, kurse) << blatt.toStdString();

    hinweise.clear();
    klick(w.Vermerke());
    ASSERT_EQ(hinweise.size(), 1u);
    const QString vermerk = hinweise.front();
    const int minimum = zahl(vermerk, QStringLiteral("(\\d+) Kursergebnisse müssen als Minimum"));
    const int doppelt = zahl(vermerk, QStringLiteral("davon werden (\\d+) doppelt gezählt"));
    const int s = zahl(vermerk, QStringLiteral("Kursergebnissen S = (\\d+)\\."));
    EXPECT_EQ(doppelt, teiler - kurse) << vermerk.toStdString();
    EXPECT_EQ(s, minimum + teiler - kurse) << vermerk.toStdString();
    // Where the sheet counts the note's minimum of courses, both give the same S.
    if (kurse == minimum) {
        EXPECT_EQ(s, teiler) << vermerk.toStdString();
    }
    if (form == QStringLiteral("Gy")) {
        EXPECT_TRUE(blatt.contains(QStringLiteral("E = (448 * 40) / 40 = 448."))) << blatt.toStdString();
        EXPECT_EQ(s, 40);
    }
}

INSTANTIATE_TEST_SUITE_P(Schulformen, Block1Vermerk,
                         ::testing::Values(Form{"Gy", "Block 1 (32 Kurse)"}, Form{"AGy", "Block 1 (20 Kurse)"},
                                           Form{"HaK", "Block 1 (32 Kurse)"}),
                         [](const ::testing::TestParamInfo<Form>& info) { return std::string(info.param.name); });

} // namespace
