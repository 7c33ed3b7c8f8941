// Choices outside the grade grid: examination subjects and the core language, the profile
// warnings, the special learning achievement, the result fields, the school form and the
// print choice.

#include "ahr_fixture.h"

namespace {

using Options = AHRTest;

TEST_F(Options, ChoosingAnExaminationSubjectShowsThePracticalPartsOfSportAndColoursTheRows)
{
    liste({QStringLiteral("Deu"), QStringLiteral("Eng"), QStringLiteral("Mat"), QStringLiteral("Spo"),
           QStringLiteral("STh")},
          2, 2, 2, 2, 3);
    AHRDaten& w = oeffnen();
    waehle(w.PFFach(3), QStringLiteral("Eng"));
    klick(w.prof(3));
    waehle(w.PFFach(3), QStringLiteral("Spo"));
    EXPECT_EQ(w.PFFach(3).caption(), QStringLiteral("Spo: Sport"));
    EXPECT_EQ(globalsModule.PF[4], QStringLiteral("Spo"));
    EXPECT_FALSE(w.prkt1(3).isHidden());
    EXPECT_FALSE(w.prkt2(3).isHidden());
    EXPECT_EQ(w.FA(3).textColor(), QColor(0, 0, 255));
    EXPECT_TRUE(w.prof(3).Value()); // another subject keeps the profile toggle's value

    waehle(w.PFFach(0), QStringLiteral("Mat"));
    EXPECT_TRUE(w.prkt1(0).isHidden());
    EXPECT_TRUE(w.prkt2(0).isHidden());
    EXPECT_FALSE(w.prkt1(3).isHidden()); // other rows keep theirs
    EXPECT_EQ(w.FA(2).textColor(), QColor(207, 0, 0));

    waehle(w.PFFach(0), QStringLiteral("STh"));
    EXPECT_FALSE(w.prkt1(0).isHidden());
    EXPECT_EQ(w.FA(2).textColor(), QColor(0, 0, 0));
    // The same subject twice is kept and said, with what to correct.
    waehle(w.PFFach(1), QStringLiteral("Spo"));
    EXPECT_EQ(w.PFFach(1).caption(), QStringLiteral("Spo: Sport"));
    EXPECT_EQ(recorder.messages(),
              std::vector<QString>{QStringLiteral("Sport ist als 2. und als 4. Prüfungsfach gewählt, kann aber nur in "
                                                  "einer Prüfung geprüft werden. Bitte für eine der beiden Prüfungen "
                                                  "ein anderes Fach wählen.")});
    recorder.clear();

    // The empty first row takes the subject away; the practical parts show as in a new window,
    // as they do when the window is filled again with no subject there (after the FHR window).
    waehle(w.PFFach(3), 0);
    EXPECT_EQ(w.PFFach(3).caption(), QString());
    EXPECT_EQ(globalsModule.PF[4], QString());
    EXPECT_FALSE(w.prkt1(3).isHidden());
    EXPECT_FALSE(w.prkt2(3).isHidden());
    EXPECT_EQ(w.FA(3).textColor(), QColor(207, 0, 0)); // still examination 2
}

// An examination without a subject gives no profile, as Block 1 says: its toggle is not ticked,
// whether the subject is taken away, the tick is clicked on an empty row, or a grade file brings
// a profile mark without a subject.
TEST_F(Options, AnExaminationWithoutASubjectHasNoProfileTick)
{
    AHRDaten& w = oeffnen();
    waehle(w.PFFach(1), QStringLiteral("Bio"));
    klick(w.prof(1));
    ASSERT_TRUE(w.prof(1).Value());
    waehle(w.PFFach(1), 0);
    EXPECT_FALSE(w.prof(1).Value());

    recorder.clear();
    klick(w.prof(2));
    EXPECT_FALSE(w.prof(2).Value());
    EXPECT_EQ(recorder.messages(), std::vector<QString>{"Beim 3.PF ist kein Fach gewählt. Bitte zuerst das Fach "
                                                        "wählen."});

    GlobalsModule& g = globalsModule;
    g.PF[4].clear();
    g.PFPro[4] = QStringLiteral("P");
    g.PF[2] = QStringLiteral("Bio");
    g.PFPro[2] = QStringLiteral("P");
    w.schreibeDaten();
    EXPECT_FALSE(w.prof(3).Value());
    EXPECT_TRUE(w.prof(1).Value());
}

TEST_F(Options, ChoosingTheCoreLanguageSetsTheCaption)
{
    AHRDaten& w = oeffnen();
    waehle(w.Fremdspr(), QStringLiteral("Frz"));
    EXPECT_EQ(w.Fremdspr().caption(), QStringLiteral("Frz: Französisch"));
    waehle(w.Fremdspr(), 0);
    EXPECT_EQ(w.Fremdspr().caption(), QString());
}

struct Profil {
    const char* pf;       // caption of the chooser
    const char* kernfach; // caption of the core-language chooser
    const char* meldung;  // "" for none
};

class OptionsProfile : public AHRTest, public ::testing::WithParamInterface<Profil> {};

// A refused profile subject is unticked again, and the focus stays in the field the user was in.
TEST_P(OptionsProfile, WarnsAboutForbiddenProfileSubjectsAndUndoesTheTick)
{
    AHRDaten& w = oeffnen();
    w.PFFach(2).setCaption(QString::fromUtf8(GetParam().pf));
    w.Fremdspr().setCaption(QString::fromUtf8(GetParam().kernfach));
    w.Ps(2).setFocus();
    klick(w.prof(2));
    const QString meldung = QString::fromUtf8(GetParam().meldung);
    EXPECT_EQ(recorder.messages(), meldung.isEmpty() ? std::vector<QString>{} : std::vector<QString>{meldung});
    EXPECT_EQ(QApplication::focusWidget(), &w.Ps(2));
    if (!meldung.isEmpty()) {
        EXPECT_FALSE(w.prof(2).Value());
        // Typing goes on into the field, not into the box.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
        EXPECT_EQ(w.Ps(2).text(), QStringLiteral("7"));
        EXPECT_FALSE(w.prof(2).Value());
        return;
    }
    EXPECT_TRUE(w.prof(2).Value());
    // Unticking says nothing.
    recorder.clear();
    klick(w.prof(2));
    EXPECT_FALSE(w.prof(2).Value());
    EXPECT_TRUE(recorder.calls.empty());
}

const char* const kDeuMat = "Deutsch und Mathematik können keine Profilfächer mit schriftlicher Prüfung sein.";
const char* const kEng = "Das Kernfach Englisch kann kein Profilfach mit schriftlicher Prüfung sein.";
INSTANTIATE_TEST_SUITE_P(Faecher, OptionsProfile,
                         ::testing::Values(Profil{"Deu: Deutsch", "", kDeuMat}, Profil{"Mat:Mathematik", "", kDeuMat},
                                           Profil{"Eng: Englisch", "Eng: Englisch", kEng},
                                           Profil{"Eng:Englisch", "Frz: Französisch", ""},
                                           Profil{"Bio: Biologie", "Eng: Englisch", ""}));

TEST_F(Options, PointsOfTheLearningAchievementShowItsBlockChoice)
{
    AHRDaten& w = oeffnen();
    AHRDaten::setLampe(w.CanvasPr(), LampeGruen);
    tippe(w.BLLPunkte(), QStringLiteral("1"));
    EXPECT_EQ(AHRDaten::lampe(w.CanvasPr()), LampeRot);
    for (QWidget* c : std::initializer_list<QWidget*>{&w.BLLBl1(), &w.BLLBl2(), &w.BLLPunkte1(), &w.at(11)})
        EXPECT_FALSE(c->isHidden()) << c->objectName().toStdString();

    klick(w.BLLBl1());
    EXPECT_TRUE(recorder.calls.empty());
    klick(w.BLLBl2());
    EXPECT_EQ(recorder.messages(),
              (std::vector<QString>{QStringLiteral("Bitte entweder Block 1 oder Block 2 wählen.")}));
    EXPECT_TRUE(w.BLLBl1().Value());
    EXPECT_FALSE(w.BLLBl2().Value());

    // Emptying the points unticks the block, hides the choice and empties the Block 2 points.
    recorder.clear();
    w.BLLPunkte1().setText(QStringLiteral("40"));
    leere(w.BLLPunkte());
    EXPECT_FALSE(w.BLLBl1().Value());
    EXPECT_FALSE(w.BLLBl2().Value());
    EXPECT_EQ(w.BLLPunkte1().text(), QString());
    for (QWidget* c : std::initializer_list<QWidget*>{&w.BLLBl1(), &w.BLLBl2(), &w.BLLPunkte1(), &w.at(11)})
        EXPECT_TRUE(c->isHidden()) << c->objectName().toStdString();
    EXPECT_TRUE(recorder.calls.empty());
}

// A result shows no negative points: the Block 1 of a student without grades gives a negative E,
// which the window shows, and the student's record keeps, as 0. A result field shows that record
// and nothing else: a text set there by anything but a calculation does not stand.
TEST_F(Options, ResultFieldsShowNoNegativePointsAndOnlyTheRecord)
{
    AHRDaten& w = oeffnen();
    klick(w.BerMax());
    EXPECT_EQ(w.AHRGk().text(), QStringLiteral("0"));
    EXPECT_EQ(globalsModule.AHRT1, 0);
    for (TextField* f : {&w.AHRGk(), &w.AHRPruef(), &w.AHRPunkte(), &w.AHRErg(), &w.PG(0)}) {
        const QString vorher = f->text();
        tippe(*f, QStringLiteral("-7"));
        EXPECT_EQ(f->text(), vorher) << f->objectName().toStdString();
        f->setText(QStringLiteral("-7"));
        EXPECT_EQ(f->text(), vorher) << f->objectName().toStdString();
    }
}

struct Schulform {
    const char* vorher;
    std::vector<const char*> klicks; // "Abend", "Hansa", "BIM"
    bool abend, hansa, bim;
    const char* nachher;
};

class OptionsSchoolForm : public AHRTest, public ::testing::WithParamInterface<Schulform> {};

TEST_P(OptionsSchoolForm, TheBoxesSetTheSchoolForm)
{
    const Schulform& f = GetParam();
    // The school form of a student handed over by the FHR window.
    vergissSchueler();
    globalsModule.Schulform = QString::fromUtf8(f.vorher);
    globalsModule.zurueck = true;
    AHRDaten& w = oeffnen();
    for (const char* name : f.klicks) {
        AHRDaten::setLampe(w.Canvas22(), LampeGruen);
        CheckBox& box = w.control<CheckBox>(QString::fromUtf8(name));
        const bool vorher = box.value();
        klick(box);
        ASSERT_NE(box.value(), vorher) << name;
        EXPECT_EQ(AHRDaten::lampe(w.Canvas22()), LampeRot);
    }
    EXPECT_EQ(w.Abend().value(), f.abend);
    EXPECT_EQ(w.Hansa().value(), f.hansa);
    EXPECT_EQ(w.BIM().value(), f.bim);
    EXPECT_EQ(globalsModule.Schulform, QString::fromUtf8(f.nachher));
}

INSTANTIATE_TEST_SUITE_P(Klicks, OptionsSchoolForm,
                         ::testing::Values(Schulform{"", {"Abend"}, true, false, false, "AGy"},
                                           Schulform{"HaK", {"Abend"}, true, false, false, "AGy"},
                                           Schulform{"AGy", {"Hansa"}, false, true, false, "HaK"},
                                           Schulform{"AGy", {"Abend"}, false, false, false, "Gy"},
                                           Schulform{"HaK", {"Hansa"}, false, false, false, "Gy"},
                                           // BIM is taught by the Hansa-Kolleg's rules, also together with "Hansa-K.".
                                           Schulform{"", {"BIM"}, false, false, true, "HaK"},
                                           Schulform{"AGy", {"BIM"}, false, false, true, "HaK"},
                                           Schulform{"HaK", {"BIM", "BIM"}, false, true, false, "HaK"},
                                           Schulform{"", {"BIM", "Hansa", "BIM"}, false, true, false, "HaK"},
                                           Schulform{"", {"BIM", "Abend"}, true, false, false, "AGy"},
                                           Schulform{"", {"BIM", "BIM"}, false, false, false, "Gy"}));

TEST_F(Options, OnePrintChoiceAtATime)
{
    AHRDaten& w = oeffnen();
    auto stand = [&] { return std::array<bool, 3>{w.RB(0).Value(), w.RB(1).Value(), w.RB(2).Value()}; };
    EXPECT_EQ(stand(), (std::array<bool, 3>{false, false, false}));
    klick(w.RB(1));
    EXPECT_EQ(stand(), (std::array<bool, 3>{false, true, false}));
    klick(w.RB(1)); // the choice that is on stays on
    EXPECT_EQ(stand(), (std::array<bool, 3>{false, true, false}));
    klick(w.RB(2));
    EXPECT_EQ(stand(), (std::array<bool, 3>{false, false, true}));
    // The second-language toggle switches.
    klick(w.CheckSpr());
    EXPECT_TRUE(w.CheckSpr().Value());
    EXPECT_TRUE(recorder.calls.empty());
}

} // namespace
