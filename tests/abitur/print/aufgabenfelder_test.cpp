// Examinations that leave a task field out are named where the student is judged: in Block 2's
// message, on the admission sheet and on the examination problems sheet, in the grade
// overview's words.

#include "druck_fixture.h"

#include "support/preview_clicks.h"

namespace {

const QString kFeld2 = QStringLiteral("Es fehlt ein Prüfungsfach im Aufgabenfeld 2.");

class Aufgabenfelder : public DruckTest {
protected:
    // A typed student at the Gymnasium: English as the core language, German and Physics on the
    // raised level, 10 points in every course but Spanish, examinations Physics (profile-giving),
    // Mathematics, German and English with 10 points each: nothing of task field 2.
    void schueler(AHRDaten& w)
    {
        tippe(w.SchName(), QStringLiteral("Tim Test"));
        waehle(w.Fremdspr(), QStringLiteral("Eng"));
        klick(w.Niv(zeile(QStringLiteral("Deu"))));
        klick(w.Niv(zeile(QStringLiteral("Phy"))));
        for (const QString& code : standardCodes())
            if (code != QStringLiteral("Spn"))
                noten(w, code, {10, 10, 10, 10});
        const char* const faecher[] = {"Phy", "Mat", "Deu", "Eng"};
        for (int j = 0; j < 4; ++j)
            waehle(w.PFFach(j), QString::fromLatin1(faecher[j]));
        klick(w.prof(0));
        for (int j = 0; j < 3; ++j)
            tippe(w.Ps(j), QStringLiteral("10"));
        tippe(w.Pm(3), QStringLiteral("10"));
    }
    void problemblatt(AHRDaten& w)
    {
        w.LeseDaten();
        zeichne([&](DrawTarget* g) { AbiProblem(w, g, 595, 842, false); });
    }
};

TEST_F(Aufgabenfelder, AMissingTaskFieldIsNamedByBlockTwoTheAdmissionAndTheProblemsSheet)
{
    AHRDaten& w = oeffnen();
    schueler(w);
    klick(w.BerMax());
    recorder.clear();
    klick(w.BerPruef());
    // The points are what they are: Block 2 passes, and says what these examinations lack.
    EXPECT_EQ(recorder.messages(), std::vector<QString>{kFeld2});
    EXPECT_EQ(AHRDaten::lampe(w.CanvasPr()), LampeGruen);
    EXPECT_EQ(w.AHRPruef().text(), QStringLiteral("200"));

    // The admission button finds a problem: the preview comes instead of "Keine Probleme erkannt.".
    recorder.clear();
    klick(w.AutoButton4());
    druckdialoge.onModal = clickCloseButton;
    klick(w.Zulassung());
    EXPECT_TRUE(recorder.messages().empty());
    EXPECT_EQ(druckdialoge.count(QStringLiteral("modal")), 1);
    zeichne([&](DrawTarget* g) { ZulassProbleme(w, g, 595, 842); });
    EXPECT_TRUE(alleTexte().contains(kFeld2)) << alleTexte().join(u'|').toStdString();

    // The problems sheet lists it instead of the congratulation.
    problemblatt(w);
    EXPECT_FALSE(hatText(QStringLiteral("Glückwunsch")));
    EXPECT_EQ(text(kFeld2).y, 30 + 80 + 16 * 13);

    // Politics instead of English covers task field 2: nothing to say any more.
    waehle(w.PFFach(3), QStringLiteral("PGW"));
    recorder.clear();
    klick(w.BerPruef());
    EXPECT_TRUE(recorder.messages().empty());
    EXPECT_EQ(AHRDaten::lampe(w.CanvasPr()), LampeGruen);
    druckdialoge.calls.clear();
    klick(w.Zulassung());
    EXPECT_EQ(recorder.messages(), std::vector<QString>{QStringLiteral("Keine Probleme erkannt.")});
    EXPECT_TRUE(druckdialoge.calls.empty());
    problemblatt(w);
    EXPECT_TRUE(hatText(QStringLiteral("Glückwunsch! Kein Problemfall.")));
}

// Which examination choices Block 2 names: each task field without an examination, one line each
// in one message; while a choice is still missing, only that (the examination is named). Sport
// gives no task field.
TEST_F(Aufgabenfelder, BlockTwoNamesEachTaskFieldTheFourExaminationsLeaveOut)
{
    const struct {
        const char* faecher[4];
        QStringList fehlen;
    } faelle[] = {
        {{"Deu", "PGW", "Bio", "Eng"}, {}},
        {{"Kun", "Mus", "Deu", "Eng"}, {kFeld2, QStringLiteral("Es fehlt ein Prüfungsfach im Aufgabenfeld 3.")}},
        {{"Ges", "Mat", "Phy", "Spo"}, {QStringLiteral("Es fehlt ein Prüfungsfach im Aufgabenfeld 1.")}},
        {{"Phy", "Mat", "Deu", ""}, {QStringLiteral("Es fehlt ein Prüfungsfach: Beim 4.PF ist kein Fach gewählt.")}},
    };
    AHRDaten& w = oeffnen();
    // Every examination has its marks, Sport its practical ones too; each choice has a written
    // examination on the raised level, so that the points pass.
    for (const char* code : {"Deu", "Kun", "Ges"})
        klick(w.Niv(zeile(QString::fromLatin1(code))));
    for (int j = 0; j < 3; ++j)
        tippe(w.Ps(j), QStringLiteral("10"));
    tippe(w.Pm(3), QStringLiteral("10"));
    tippe(w.prkt1(3), QStringLiteral("10"));
    tippe(w.prkt2(3), QStringLiteral("10"));
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.faecher[0]);
        for (int j = 0; j < 4; ++j) {
            if (*f.faecher[j])
                waehle(w.PFFach(j), QString::fromLatin1(f.faecher[j]));
            else
                waehle(w.PFFach(j), 0); // the empty row
        }
        recorder.clear();
        klick(w.BerPruef());
        EXPECT_EQ(recorder.messages(),
                  f.fehlen.isEmpty() ? std::vector<QString>{} : std::vector<QString>{f.fehlen.join(u'\n')});
    }
}

} // namespace
