/*
 * Checks zumAbschl1_Action, which compares the written result of examinations 1 to 3 with the
 * subject's semester average and marks the oral field with "--" where the two are too close.
 * jahrgang() resets globalsModule and returns matching input, and each test then alters only what
 * its case needs. Results are read twice, as text in the returned Pm and as numbers in
 * globalsModule.PFm, so stale global state would falsify them. A parameterised test covers the
 * distance rule, and two further tests cover the question asked before oral points are deleted.
 */
#include "abitur/oral.h"

#include "model/globals.h"
#include "platform/ui_service.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// Deu, Eng, Mat, Bio: examination 2 is Mathematik (grid row 2).
AbiturEingabe jahrgang()
{
    // The reset comes first, so that subjects and oral points from an earlier test cannot leak
    // into this one.
    globalsModule = GlobalsModule{};
    const std::array<const char*, 4> codes{"Deu", "Eng", "Mat", "Bio"};
    // Faechernam counts from 1 while the grid rows of N count from 0, so "Mat" is Faechernam[3]
    // but row 2.
    for (Integer i = 1; i <= 4; ++i)
        globalsModule.Faechernam[i] = QString::fromUtf8(codes[static_cast<std::size_t>(i - 1)]);
    globalsModule.fachanzahl = 4;
    globalsModule.PF[1] = QStringLiteral("Deu");
    globalsModule.PF[2] = QStringLiteral("Mat");
    globalsModule.PF[3] = QStringLiteral("Eng");
    globalsModule.PF[4] = QStringLiteral("Bio");
    // The same 12 points as in Pm[3] below: PFm counts examinations from 1, Pm and Ps from 0.
    globalsModule.PFm[4] = 12;
    AbiturEingabe ein;
    // Deu averages 12, Eng 8: written 12 and 8 are too close, so both get "--".
    for (Integer k = 1; k <= 4; ++k) {
        ein.N(0, k) = QStringLiteral("12");
        ein.N(1, k) = QStringLiteral("8");
    }
    ein.Ps[0] = QStringLiteral("12");
    // Examination 3 is Eng, so this 8 is measured against grid row 1, not row 2.
    ein.Ps[2] = QStringLiteral("8");
    ein.Pm[3] = QStringLiteral("12");
    return ein;
}

struct AbstandFall {
    const char* name;
    std::array<const char*, 4> halbjahre; // Mathematik's four semester fields
    const char* schriftlich;
    const char* PF2;
    // Also true when examination 2 has no subject of its own, whatever the distance.
    bool nichtMoeglich; // "--": the written result is less than 4 points from the average
};

class MuendlAbstand : public ::testing::TestWithParam<AbstandFall> {};

TEST_P(MuendlAbstand, MarksTheOralFieldWhenTheWrittenResultIsCloseToTheAverage)
{
    const AbstandFall& f = GetParam();
    RecordingUi rec;
    // Declared after rec, so it is destroyed first, while rec still exists.
    ScopedUi scope(rec);
    AbiturEingabe ein = jahrgang();
    // Must follow jahrgang(), which sets PF[2] to "Mat" again.
    globalsModule.PF[2] = QString::fromUtf8(f.PF2);
    for (Integer k = 1; k <= 4; ++k)
        ein.N(2, k) = QString::fromUtf8(f.halbjahre[static_cast<std::size_t>(k - 1)]);
    ein.Ps[1] = QString::fromUtf8(f.schriftlich);

    const MuendlPruefErgebnis aus = zumAbschl1_Action(ein);
    EXPECT_FALSE(aus.abgebrochen);
    // Only examination 4 holds oral points here, and those raise no question.
    EXPECT_TRUE(rec.calls.empty());
    EXPECT_EQ(aus.Pm[1], f.nichtMoeglich ? QStringLiteral("--") : QString());
    EXPECT_EQ(globalsModule.PFm[2], f.nichtMoeglich ? ZusatzNichtMoeglich : KeinWert);
    // The other two written examinations and the oral examination 4.
    EXPECT_EQ(aus.Pm[0], QStringLiteral("--"));
    EXPECT_EQ(aus.Pm[2], QStringLiteral("--"));
    EXPECT_EQ(globalsModule.PFm[1], ZusatzNichtMoeglich);
    // Examination 4 keeps its oral points, since only the first three are recalculated.
    EXPECT_EQ(globalsModule.PFm[4], 12);
}

// The sum is divided by 4 even when a semester is empty. With an average of 9.25, a written 13 is
// 3.75 away and gets "--", while 14 is 4.75 away and stays possible. For 10, 10, 10 and an empty
// field the average is 30 / 4 = 7.5, so 12 is 4.5 away; an average of 10 would have marked it.
INSTANTIATE_TEST_SUITE_P(Faelle, MuendlAbstand,
                         ::testing::Values(
                             // Average 9.25.
                             AbstandFall{"Schriftlich13", {"9", "9", "10", "9"}, "13", "Mat", true},
                             AbstandFall{"Schriftlich14", {"9", "9", "10", "9"}, "14", "Mat", false},
                             AbstandFall{"Schriftlich6", {"9", "9", "10", "9"}, "6", "Mat", true},
                             AbstandFall{"Schriftlich5", {"9", "9", "10", "9"}, "5", "Mat", false},
                             // Exactly 4 points away: possible.
                             AbstandFall{"GenauVierDarueber", {"10", "10", "10", "10"}, "14", "Mat", false},
                             AbstandFall{"GenauVierDarunter", {"10", "10", "10", "10"}, "6", "Mat", false},
                             // Three semesters 10, 10, 10: the average is 7.5, not 10.
                             AbstandFall{"DreiHalbjahre", {"10", "10", "10", ""}, "11", "Mat", true},
                             AbstandFall{"DreiHalbjahreWeit", {"10", "10", "10", ""}, "12", "Mat", false},
                             // An empty written field counts 0.
                             AbstandFall{"LeerSchnittUnter4", {"3", "4", "4", "4"}, "", "Mat", true},
                             AbstandFall{"LeerSchnitt4", {"4", "4", "4", "4"}, "", "Mat", false},
                             // No subject: no examination, so no additional oral one, whatever
                             // the written field holds. A code outside the list: the average is 0.
                             AbstandFall{"KeinFach", {"10", "10", "10", "10"}, "3", "", true},
                             AbstandFall{"KeinFachWeit", {"10", "10", "10", "10"}, "4", "", true},
                             // Deutsch again, which examination 1 names (average 12, written 4):
                             // the second examination counts as one without a subject.
                             AbstandFall{"FachDerErstenPruefung", {"10", "10", "10", "10"}, "4", "Deu", true},
                             AbstandFall{"FachNichtInDerListe", {"10", "10", "10", "10"}, "4", "Lat", false}),
                         [](const ::testing::TestParamInfo<AbstandFall>& info) {
                             // GoogleTest accepts only letters and digits in these names, and each
                             // must be unique within the suite.
                             return std::string(info.param.name);
                         });

TEST(MuendlFrage, AsksBeforeDeletingOralPointsAndCancelChangesNothing)
{
    RecordingUi rec;
    ScopedUi scope(rec);
    AbiturEingabe ein = jahrgang();
    ein.Pm[1] = QStringLiteral("7");
    ein.Ps[1] = QStringLiteral("9");
    // Values that differ from any outcome of the calculation, so that a write despite Cancel would
    // show.
    globalsModule.PFm[1] = 3;
    globalsModule.PFm[2] = 7;
    rec.answers.push_back(DialogButton::Cancel);

    MuendlPruefErgebnis aus = zumAbschl1_Action(ein);
    // An ASSERT, because the next lines index calls[0].
    ASSERT_EQ(rec.calls.size(), 1u);
    EXPECT_EQ(rec.calls[0].kind, QStringLiteral("ask"));
    EXPECT_EQ(rec.calls[0].dialog.message,
              QStringLiteral("Eventuell vorhandene mündliche Prüfungsoten im 1. - 3. Prüfungsfach werden gelöscht."));
    EXPECT_EQ(rec.calls[0].dialog.actionCaption, QStringLiteral("Weiter"));
    EXPECT_EQ(rec.calls[0].dialog.cancelCaption, QStringLiteral("Abbruch"));
    EXPECT_TRUE(aus.abgebrochen);
    EXPECT_EQ(aus.Pm[1], QStringLiteral("7"));
    EXPECT_EQ(globalsModule.PFm[1], 3);
    EXPECT_EQ(globalsModule.PFm[2], 7);

    // The same input runs again, as the cancelled call left it unchanged; rec keeps the first
    // question, hence two calls afterwards.
    rec.answers.push_back(DialogButton::Action);
    aus = zumAbschl1_Action(ein);
    EXPECT_EQ(rec.calls.size(), 2u);
    EXPECT_FALSE(aus.abgebrochen);
    EXPECT_EQ(aus.Pm[1], QString()); // Mathematik without grades, written 9: possible
    EXPECT_EQ(globalsModule.PFm[1], ZusatzNichtMoeglich);
    // Without grades the average is 0, so the written 9 is 9 points away and the old 7 is cleared.
    EXPECT_EQ(globalsModule.PFm[2], KeinWert);
}

TEST(MuendlFrage, WaiversZeroAndExaminationFourDoNotAsk)
{
    struct Fall {
        std::array<const char*, 4> Pm;
    };
    // Waivers "-" and "--", a "0" and empty fields are no points to lose in examinations 1 to 3;
    // the 15 and the 9 belong to examination 4.
    const std::array<Fall, 3> faelle{Fall{{"-", "", "", ""}}, Fall{{"--", "0", "", "15"}}, Fall{{"", "", "", "9"}}};
    for (const Fall& f : faelle) {
        // A fresh recorder for each case, so that a question in one cannot count against the next.
        RecordingUi rec;
        ScopedUi scope(rec);
        AbiturEingabe ein = jahrgang();
        for (Integer i = 0; i < 4; ++i)
            ein.Pm[i] = QString::fromUtf8(f.Pm[static_cast<std::size_t>(i)]);
        const MuendlPruefErgebnis aus = zumAbschl1_Action(ein);
        EXPECT_TRUE(rec.calls.empty()) << f.Pm[0] << "|" << f.Pm[1];
        EXPECT_EQ(aus.Pm[0], QStringLiteral("--")); // the "-" is gone
    }
}

} // namespace
