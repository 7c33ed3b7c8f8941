// Opening the Abitur window for the current year group, the hand-over from the FHR window, and
// clearing all inputs.

#include "ahr_fixture.h"
#include "support/key_answers.h"

namespace {

using Opening = AHRTest;

struct Zeilen {
    int fachanzahl;
    bool dritterBlockKopf; // the third block's heads are shown
    bool hinweis;          // the arrow-key hint is shown
};

class OpeningRows : public AHRTest, public ::testing::WithParamInterface<Zeilen> {};

TEST_P(OpeningRows, ShowsTheRowsOfTheSubjectList)
{
    const Zeilen& z = GetParam();
    listeMit(z.fachanzahl);
    AHRDaten& w = oeffnen();
    for (int r = 0; r < 30; ++r) {
        const bool shown = r < z.fachanzahl;
        for (QWidget* c :
             std::initializer_list<QWidget*>{&w.FA(r), &w.Niv(r), &w.wost(r), &w.N1(r), &w.N2(r), &w.N3(r), &w.N4(r)})
            EXPECT_EQ(!c->isHidden(), shown) << c->objectName().toStdString();
    }
    for (Label* head : {&w.S1(2), &w.S2(2), &w.S3(2), &w.S4(2), &w.StaticText37()})
        EXPECT_EQ(!head->isHidden(), z.dritterBlockKopf);
    EXPECT_FALSE(w.S1(1).isHidden());
    EXPECT_FALSE(w.S4(0).isHidden());
    EXPECT_FALSE(w.StaticText38().isHidden());
    EXPECT_EQ(!w.Infotext().isHidden(), z.hinweis);
    // Every examination menu offers the empty row and every subject of the list.
    for (int j = 0; j < 4; ++j)
        EXPECT_EQ(w.PFFach(j).rowCount(), z.fachanzahl + 1);
    EXPECT_TRUE(recorder.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(Fachanzahl, OpeningRows,
                         ::testing::Values(Zeilen{0, false, true}, Zeilen{13, false, true}, Zeilen{22, false, true},
                                           Zeilen{23, true, true}, Zeilen{26, true, true}, Zeilen{27, true, false},
                                           Zeilen{30, true, false}));

TEST_F(Opening, NamesTheRowsAndFillsTheMenus)
{
    AHRDaten& w = oeffnen();
    EXPECT_EQ(w.FA(0).text(), QStringLiteral("Deutsch"));
    EXPECT_EQ(w.FA(3).text(), QStringLiteral("Spanisch (neu)"));
    EXPECT_EQ(w.FA(12).text(), QStringLiteral("Seminar"));
    EXPECT_EQ(w.FA(13).text(), QStringLiteral(" ")); // hidden, as the layout made it
    const BevelButton& pf = w.PFFach(3);
    EXPECT_EQ(pf.row(0), QString());
    EXPECT_EQ(pf.row(1), QStringLiteral("Deu: Deutsch"));
    EXPECT_EQ(pf.row(13), QStringLiteral("Sem: Seminar"));
    EXPECT_EQ(pf.caption(), QString());
    // The core-language menu offers the continued foreign languages only.
    ASSERT_EQ(w.Fremdspr().rowCount(), 3);
    EXPECT_EQ(w.Fremdspr().row(1), QStringLiteral("Eng: Englisch"));
    EXPECT_EQ(w.Fremdspr().row(2), QStringLiteral("Frz: Französisch"));
    EXPECT_EQ(w.Fremdspr().caption(), QString());
}

TEST_F(Opening, AListWithoutContinuedLanguagesGivesAnEmptyCoreLanguageMenu)
{
    liste({QStringLiteral("Deu"), QStringLiteral("Mat")}, 1, 1, 1, 1, 2);
    AHRDaten& w = oeffnen();
    EXPECT_EQ(w.Fremdspr().rowCount(), 1);
}

TEST_F(Opening, ACodeTheCatalogueLacksIsReportedOnceAndShownAsItIs)
{
    liste({QStringLiteral("Deu"), QStringLiteral("Xyz")}, 2, 2, 2, 2, 2);
    AHRDaten& w = oeffnen();
    EXPECT_EQ(recorder.messages(),
              (std::vector<QString>{QStringLiteral("Datenfehler\n\nKonnte den Fachnamen zu 'Xyz' nicht finden.")}));
    EXPECT_EQ(w.FA(1).text(), QStringLiteral("Xyz"));
    EXPECT_EQ(w.PFFach(0).row(2), QStringLiteral("Xyz: Xyz"));
    EXPECT_EQ(w.Fremdspr().row(1), QStringLiteral("Xyz: Xyz"));
}

struct Form {
    const char* schulform;
    bool abend, hansa;
    const char* danach;
};

class OpeningSchoolForm : public AHRTest, public ::testing::WithParamInterface<Form> {};

// The school form of a student handed over by the FHR window; a window opened alone begins a new
// student, with no box ticked.
TEST_P(OpeningSchoolForm, TicksTheBoxOfTheSchoolForm)
{
    globalsModule.Schulform = QString::fromUtf8(GetParam().schulform);
    globalsModule.zurueck = true;
    AHRDaten& w = oeffnen();
    EXPECT_EQ(w.Abend().value(), GetParam().abend);
    EXPECT_EQ(w.Hansa().value(), GetParam().hansa);
    EXPECT_FALSE(w.BIM().value());
    EXPECT_EQ(globalsModule.Schulform, QString::fromUtf8(GetParam().danach));
    EXPECT_EQ(AHRDaten::lampe(w.Canvas22()), LampeRot);
}

INSTANTIATE_TEST_SUITE_P(Schulformen, OpeningSchoolForm,
                         ::testing::Values(Form{"", false, false, ""}, Form{"Gy", false, false, "Gy"},
                                           Form{"AGy", true, false, "AGy"}, Form{"HaK", false, true, "HaK"}));

TEST_F(Opening, MarginsPreviewBoxLampsAndCleanInputs)
{
    globalsModule.RaLi = 12;
    globalsModule.vorschau = true;
    // Left over from an earlier student: a new window does not show it.
    globalsModule.Name = QStringLiteral("Ada");
    globalsModule.daten(1, 1) = 11;
    AHRDaten& w = oeffnen();
    EXPECT_EQ(w.RaLinks2().text(), QStringLiteral("12"));
    EXPECT_EQ(w.RaOben2().text(), QStringLiteral("0"));
    EXPECT_TRUE(w.Vorschau1().value());
    // The layout's green Block 1 lamp turns red.
    EXPECT_EQ(AHRDaten::lampe(w.Canvas22()), LampeRot);
    EXPECT_EQ(AHRDaten::lampe(w.CanvasPr()), LampeRot);
    EXPECT_EQ(w.Niv(5).backdrop(), pictures::Kugelweiss1());
    EXPECT_EQ(w.N1(0).text(), QString());
    EXPECT_EQ(w.SchName().text(), QString());
    // Without points of the special learning achievement its companions stay out of sight.
    EXPECT_TRUE(w.BLLBl1().isHidden());
    EXPECT_TRUE(w.BLLBl2().isHidden());
    EXPECT_TRUE(w.BLLPunkte1().isHidden());
    EXPECT_TRUE(w.at(11).isHidden());
    EXPECT_FALSE(globalsModule.zurueck);
}

TEST_F(Opening, AfterTheFhrWindowHandedOverShowsTheSharedStateWithoutAnAverage)
{
    GlobalsModule& g = globalsModule;
    g.zurueck = true;
    g.Name = QStringLiteral("Ada");
    g.PF[1] = QStringLiteral("Deu");
    g.PF[4] = QStringLiteral("Eng");
    g.PFs[1] = 12;
    g.PFm[1] = ZusatzVerzicht;
    g.daten(1, 1) = 13;
    g.daten(1, 11) = 1;
    g.daten(9, 2) = 4;
    g.AHRT1 = 312;
    g.AHRT2 = 250;
    // Both blocks hold for these inputs, as a grade file brought them: points that do not say
    // whether their block passed make no total and no average.
    ergebnisFesthalten(Ergebnis::Block1, false);
    ergebnisFesthalten(Ergebnis::Block2, false);
    AHRDaten& w = oeffnen();
    EXPECT_EQ(w.SchName().text(), QStringLiteral("Ada"));
    EXPECT_EQ(w.PFFach(0).caption(), QStringLiteral("Deu: Deutsch"));
    EXPECT_EQ(w.Ps(0).text(), QStringLiteral("12"));
    EXPECT_EQ(w.Pm(0).text(), QStringLiteral("-"));
    EXPECT_EQ(w.N1(0).text(), QStringLiteral("13"));
    EXPECT_TRUE(blau(w.Niv(0)));
    EXPECT_EQ(w.N2(8).text(), QStringLiteral("4"));
    EXPECT_EQ(w.AHRGk().text(), QStringLiteral("312"));
    EXPECT_EQ(w.AHRPruef().text(), QStringLiteral("250"));
    EXPECT_EQ(w.AHRPunkte().text(), QString());
    EXPECT_EQ(w.AHRErg().text(), QString());
    EXPECT_FALSE(g.zurueck);

    // The flag is used up: the next new window starts cleared.
    schliessen();
    AHRDaten& neu = oeffnen();
    EXPECT_EQ(neu.N1(0).text(), QString());
    EXPECT_EQ(neu.AHRErg().text(), QString());
}

TEST_F(Opening, ClearingAllAsksAndKeepsHoursNameAndSchoolForm)
{
    AHRDaten& w = oeffnen();
    klick(w.Hansa());
    tippe(w.N1(0), QStringLiteral("3"));
    klick(w.N1(0)); // grey mark
    klick(w.Niv(2));
    tippe(w.wost(0), QStringLiteral("4"));
    tippe(w.SchName(), QStringLiteral("Ada"));
    tippe(w.AHRGk(), QStringLiteral("300"));
    waehle(w.PFFach(0), QStringLiteral("Spo"));
    tippe(w.prkt1(0), QStringLiteral("9"));
    klick(w.prof(0));
    waehle(w.Fremdspr(), QStringLiteral("Eng"));
    tippe(w.BLLPunkte(), QStringLiteral("12"));
    klick(w.BLLBl2());
    klick(w.CheckSpr());
    w.FA(0).setTextColor(Qt::red);
    w.N1(0).setTextColor(Qt::red);
    ASSERT_EQ(w.N1(0).text(), QStringLiteral("3"));

    // "Abbruch" changes nothing.
    recorder.answers.push_back(DialogButton::Cancel);
    klick(w.AuswLoesch1());
    ASSERT_EQ(recorder.calls.size(), 1u);
    EXPECT_EQ(recorder.calls[0].dialog.message, QStringLiteral("Sollen alle Noten wirklich gelöscht werden?"));
    EXPECT_EQ(recorder.calls[0].dialog.explanation,
              QStringLiteral("Dieser Vorgang kann nicht rückgängig gemacht werden."));
    EXPECT_EQ(recorder.calls[0].dialog.actionCaption, QStringLiteral("Löschen"));
    EXPECT_EQ(w.N1(0).text(), QStringLiteral("3"));
    EXPECT_TRUE(w.prof(0).Value());

    // Return, pressed by habit at the real question, deletes nothing either.
    {
        KeyAnsweringUi taste(Qt::Key_Return);
        const ScopedUi mitTaste(taste);
        klick(w.AuswLoesch1());
        ASSERT_EQ(taste.calls.size(), 1u);
        EXPECT_EQ(w.N1(0).text(), QStringLiteral("3"));
        EXPECT_EQ(w.prkt1(0).text(), QStringLiteral("9"));
    }

    recorder.answers.push_back(DialogButton::Action);
    klick(w.AuswLoesch1());
    EXPECT_EQ(w.N1(0).text(), QString());
    EXPECT_EQ(hinten(w.N1(0)), kWeiss);
    EXPECT_EQ(schrift(w.N1(0)), kSchwarz);
    EXPECT_EQ(fromQColor(w.FA(0).textColor()), kSchwarz);
    EXPECT_FALSE(blau(w.Niv(2)));
    EXPECT_EQ(w.PFFach(0).caption(), QString());
    EXPECT_EQ(w.prkt1(0).text(), QString());
    EXPECT_FALSE(w.prof(0).Value());
    EXPECT_EQ(w.Fremdspr().caption(), QString());
    EXPECT_EQ(w.BLLPunkte().text(), QString());
    EXPECT_FALSE(w.BLLBl2().Value());
    EXPECT_TRUE(w.BLLBl2().isHidden());
    EXPECT_FALSE(w.CheckSpr().Value());
    // Kept: hours, name and school form. The results go: kept, they would give the next student's
    // total from this one's Block 2.
    EXPECT_EQ(w.wost(0).text(), QStringLiteral("4"));
    EXPECT_EQ(w.SchName().text(), QStringLiteral("Ada"));
    EXPECT_EQ(w.AHRGk().text(), QString());
    EXPECT_TRUE(w.Hansa().value());
    EXPECT_EQ(globalsModule.Schulform, QStringLiteral("HaK"));
    EXPECT_FALSE(w.prkt1(0).isHidden());
    // Emptying the grade turned the Block 1 lamp red.
    EXPECT_EQ(AHRDaten::lampe(w.Canvas22()), LampeRot);
}

} // namespace
