// What is missing is said, and every sheet says what the window says: an examination without its
// subject or a mark fails Block 2 and is named by the window, the admission and the problems
// sheet; a Block 1 that says an error is red and forms no total; a student who fails is never
// congratulated, and the result sheet gives the reason beside its "---".

#include "druck_fixture.h"

#include "support/preview_clicks.h"

namespace {

class Fehlendes : public DruckTest {
protected:
    // Replaces what a field holds, as the user does: select all, type.
    static void ersetze(TextField& feld, const QString& text)
    {
        leere(feld);
        if (!text.isEmpty())
            tippe(feld, text);
    }

    // The student whom every check passes, with Sport as the oral examination (practical parts
    // 13 and 13, oral 10) and politics as the third written one (12 against an average of 12).
    static void mitSport(AHRDaten& w)
    {
        ohneProblemfall(w);
        waehle(w.PFFach(2), QStringLiteral("PGW"));
        ersetze(w.Ps(2), QStringLiteral("12"));
        waehle(w.PFFach(3), QStringLiteral("Spo"));
        tippe(w.prkt1(3), QStringLiteral("13"));
        tippe(w.prkt2(3), QStringLiteral("13"));
    }

    // The texts of a sheet drawn as the print button draws it, from the window as it stands.
    QStringList blatt(AHRDaten& w, const std::function<void(DrawTarget*)>& zeichnen)
    {
        w.LeseDaten(false);
        zeichne(zeichnen);
        return alleTexte();
    }
    QStringList problemblatt(AHRDaten& w)
    {
        return blatt(w, [&](DrawTarget* g) { AbiProblem(w, g, 595, 842, false); });
    }
    QStringList zulassungsblatt(AHRDaten& w)
    {
        return blatt(w, [&](DrawTarget* g) { ZulassProbleme(w, g, 595, 842); });
    }
    QStringList notenuebersicht(AHRDaten& w)
    {
        return blatt(w, [&](DrawTarget* g) { Schuelernoten(w, g, 595, 842, false, 4); });
    }
    // The result sheet; gives the total, the average and the reason beside them (the lines left
    // of the total and the average, joined).
    QStringList gesamtergebnis(AHRDaten& w)
    {
        blatt(w, [&](DrawTarget* g) { AbiKladde(w, g, QDate::currentDate(), 595, 842); });
        const RecordingTarget::Op& gesamt = text(QStringLiteral("Punktzahl der Gesamtqualifikation"));
        const RecordingTarget::Op& schnitt = text(QStringLiteral("Durchschnittsnote"));
        QString gesamtWert, schnittWert;
        QStringList grund;
        for (const RecordingTarget::Op& op : rec.texts()) {
            if (op.x > 12 + 500 && op.y == gesamt.y)
                gesamtWert = op.text;
            if (op.x > 12 + 500 && op.y == schnitt.y)
                schnittWert = op.text;
            // The reason's lines, drawn one after the other at its left edge.
            if (op.x == 12 + 25 &&
                (grund.isEmpty() ? op.text.startsWith(QStringLiteral("Kein Gesamtergebnis")) : op.y > gesamt.y - 100))
                grund << op.text;
        }
        return {gesamtWert, schnittWert, grund.join(QLatin1Char(' '))};
    }

    // "Zulassung zum Abitur" up to semester 4, with the preview box: a problem shows the preview
    // (closed here) instead of "Keine Probleme erkannt.".
    void zulassungKnopf(AHRDaten& w)
    {
        w.Seme().setListIndex(4);
        if (!w.Vorschau1().value())
            klick(w.AutoButton4());
        druckdialoge.onModal = clickCloseButton;
        recorder.clear();
        klick(w.Zulassung());
    }
};

// The 2.PF chooser set to its first, empty entry, its written mark left as it was ("Profil" goes
// with the subject):
// Block 1 says what is missing and its lamp stays red; Block 2 names the examination and counts
// nothing for it; neither forms a total. The admission and the problems sheet name it too, the
// problems sheet congratulates nobody, and the result sheet says why it has no total.
TEST_F(Fehlendes, AnExaminationWithoutItsSubjectFailsAndEverySheetNamesIt)
{
    AHRDaten& w = oeffnen();
    ohneProblemfall(w);
    klick(w.BerMax());
    klick(w.BerPruef());
    ASSERT_EQ(AHRDaten::lampe(w.Canvas22()), LampeGruen);
    ASSERT_EQ(AHRDaten::lampe(w.CanvasPr()), LampeGruen);
    ASSERT_FALSE(w.AHRPunkte().text().isEmpty());
    ASSERT_TRUE(problemblatt(w).contains(QStringLiteral("Glückwunsch! Kein Problemfall.")));

    waehle(w.PFFach(1), 0);
    ASSERT_EQ(w.Ps(1).text(), QStringLiteral("9"));
    ASSERT_FALSE(w.prof(1).Value());
    const QString profil = QStringLiteral("Ein Profil gebendes Fach (Prüfungsfach) fehlt.");
    const QString pruefungsfach = QStringLiteral("Es fehlt ein Prüfungsfach: Beim 2.PF ist kein Fach gewählt.");

    recorder.clear();
    klick(w.BerMax());
    EXPECT_EQ(recorder.messages(), std::vector<QString>{QStringLiteral("Fehler:\n") + profil});
    EXPECT_EQ(AHRDaten::lampe(w.Canvas22()), LampeRot);
    EXPECT_EQ(w.AHRPunkte().text(), QString());
    EXPECT_EQ(w.AHRErg().text(), QStringLiteral("---"));

    recorder.clear();
    klick(w.BerPruef());
    EXPECT_EQ(recorder.messages(), std::vector<QString>{pruefungsfach});
    EXPECT_EQ(w.PG(1).text(), QStringLiteral("0"));
    EXPECT_EQ(w.AHRPruef().text(), QStringLiteral("140"));
    EXPECT_EQ(AHRDaten::lampe(w.CanvasPr()), LampeRot);
    EXPECT_EQ(w.AHRPunkte().text(), QString());
    EXPECT_EQ(w.AHRErg().text(), QStringLiteral("---"));

    zulassungKnopf(w);
    EXPECT_TRUE(recorder.messages().empty());
    EXPECT_EQ(druckdialoge.count(QStringLiteral("modal")), 1);
    EXPECT_TRUE(zulassungsblatt(w).contains(pruefungsfach));

    const QStringList probleme = problemblatt(w);
    EXPECT_FALSE(probleme.contains(QStringLiteral("Glückwunsch! Kein Problemfall.")));
    for (const QString& satz : {QStringLiteral("Block 1 ist nicht bestanden:"), profil, pruefungsfach})
        EXPECT_TRUE(probleme.contains(satz)) << satz.toStdString() << "\n" << probleme.join(u'\n').toStdString();

    // Both blocks stand in the way of a total: the sheet names both.
    EXPECT_EQ(gesamtergebnis(w),
              (QStringList{QString(), QStringLiteral("---"),
                           QStringLiteral("Kein Gesamtergebnis: Block 1 ist nicht bestanden: ") + profil +
                               QStringLiteral(" Block 2 ist nicht bestanden: ") + pruefungsfach}));

    EXPECT_TRUE(notenuebersicht(w).contains(QStringLiteral("Es fehlt ein Profil gebendes Prüfungsfach.")));
}

// More than a fifth of the courses below 5 points, the examinations all fine: the window says
// why Block 1 fails, and so do the problems sheet, which congratulates nobody, and the result
// sheet beside its "---".
TEST_F(Fehlendes, AStudentWhoFailsBlock1IsNotCongratulated)
{
    AHRDaten& w = oeffnen();
    ohneProblemfall(w);
    for (const char* code : {"Eng", "Kun", "Mus", "Ges", "Phy", "Spo", "Sem"})
        for (int k = 1; k <= 4; ++k)
            ersetze(w.N(zeile(QString::fromLatin1(code)), k), QStringLiteral("3"));
    const QString fuenftel = QStringLiteral("Mehr als 1/5 der Noten ist nicht ausreichend!");

    recorder.clear();
    klick(w.BerMax());
    EXPECT_EQ(recorder.messages(), std::vector<QString>{fuenftel});
    EXPECT_EQ(AHRDaten::lampe(w.Canvas22()), LampeRot);
    klick(w.BerPruef());
    EXPECT_EQ(AHRDaten::lampe(w.CanvasPr()), LampeGruen);

    const QStringList probleme = problemblatt(w);
    EXPECT_FALSE(probleme.contains(QStringLiteral("Glückwunsch! Kein Problemfall.")));
    EXPECT_TRUE(probleme.contains(fuenftel)) << probleme.join(u'\n').toStdString();

    EXPECT_EQ(gesamtergebnis(w),
              (QStringList{QString(), QStringLiteral("---"),
                           QStringLiteral("Kein Gesamtergebnis: Block 1 ist nicht bestanden: ") + fuenftel}));
}

// Four semesters without a grade in one obligatory subject are one reason that names them: the
// window's message, the problems sheet and the result sheet say it once.
TEST_F(Fehlendes, ASubjectsMissingSemestersAreOneSentenceOnTheSheets)
{
    AHRDaten& w = oeffnen();
    ohneProblemfall(w);
    for (int k = 1; k <= 4; ++k)
        leere(w.N(zeile(QStringLiteral("Eng")), k));
    const QString satz =
        QStringLiteral("Fehlende Note oder 0-Punkte-Kurs im Kernfach Fremdsprache: Eng, 1., 2., 3. und 4. Semester.");
    recorder.clear();
    klick(w.BerMax());
    ASSERT_FALSE(recorder.messages().empty());
    EXPECT_EQ(recorder.messages().front().count(satz), 1);
    EXPECT_EQ(problemblatt(w).count(satz), 1);
    EXPECT_EQ(gesamtergebnis(w).value(2).count(satz), 1);
}

// Both practical marks of the oral Sport examination emptied, then the written mark of Biology:
// Block 2 names what is missing in the manual's words, counts nothing for it, forms no passing
// result and no total; the admission and the problems sheet name it too.
TEST_F(Fehlendes, AnEmptiedPracticalOrWrittenMarkIsNamedAndCountsNothing)
{
    AHRDaten& w = oeffnen();
    mitSport(w);
    klick(w.BerMax());
    recorder.clear();
    klick(w.BerPruef());
    ASSERT_TRUE(recorder.messages().empty());
    ASSERT_EQ(AHRDaten::lampe(w.CanvasPr()), LampeGruen);
    const QString pg3 = w.PG(3).text();
    ASSERT_NE(pg3, QStringLiteral("0"));

    const struct {
        const char* name;
        std::vector<TextField*> felder;
        const char* vorher;
        int pruefung;
        QString satz;
    } faelle[] = {
        {"prakt.", {&w.prkt1(3), &w.prkt2(3)}, "13", 3, QStringLiteral("Es fehlen praktische Noten in Sport.")},
        {"schriftl.", {&w.Ps(1)}, "9", 1, QStringLiteral("Es fehlt die schriftliche Note in Biologie.")},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        for (TextField* feld : f.felder)
            leere(*feld);
        recorder.clear();
        klick(w.BerPruef());
        EXPECT_EQ(recorder.messages(), std::vector<QString>{f.satz});
        EXPECT_EQ(w.PG(f.pruefung).text(), QStringLiteral("0"));
        EXPECT_EQ(AHRDaten::lampe(w.CanvasPr()), LampeRot);
        EXPECT_EQ(w.AHRPunkte().text(), QString());
        EXPECT_EQ(w.AHRErg().text(), QStringLiteral("---"));

        zulassungKnopf(w);
        EXPECT_TRUE(recorder.messages().empty());
        EXPECT_TRUE(zulassungsblatt(w).contains(f.satz));
        const QStringList probleme = problemblatt(w);
        EXPECT_TRUE(probleme.contains(f.satz)) << probleme.join(u'\n').toStdString();
        EXPECT_FALSE(probleme.contains(QStringLiteral("Glückwunsch! Kein Problemfall.")));

        for (TextField* feld : f.felder)
            tippe(*feld, QString::fromLatin1(f.vorher));
        recorder.clear();
        klick(w.BerPruef());
        EXPECT_TRUE(recorder.messages().empty());
        EXPECT_EQ(AHRDaten::lampe(w.CanvasPr()), LampeGruen);
        EXPECT_EQ(w.PG(3).text(), pg3);
    }
}

} // namespace
