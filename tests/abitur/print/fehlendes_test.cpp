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

namespace {

// A subject chosen for two or three examinations is one examination subject: the later
// examinations count as ones without a subject in the admission, the oral offers and every sheet,
// and one sentence names the subject with all its examinations, wherever it is said.
class Mehrfach : public Fehlendes {
protected:
    // Gymnasium, core language English, German and Biology raised; ten subjects at 10, 11, 12
    // and 9 points; examinations German, Biology (profile), politics and sport unless told.
    void schueler(AHRDaten& w, std::array<const char*, 4> pruefungen)
    {
        waehle(w.Fremdspr(), QStringLiteral("Eng"));
        for (int j = 0; j < 4; ++j)
            waehle(w.PFFach(j), QString::fromLatin1(pruefungen[std::size_t(j)]));
        klick(w.prof(1));
        ASSERT_TRUE(w.prof(1).Value());
        klick(w.Niv(zeile(QStringLiteral("Deu"))));
        klick(w.Niv(zeile(QStringLiteral("Bio"))));
        for (const char* c : {"Deu", "Eng", "Mat", "Kun", "PGW", "Ges", "Bio", "Phy", "Spo", "Sem"})
            noten(w, QString::fromLatin1(c), {10, 11, 12, 9});
        recorder.clear();
    }
    // The sheet's texts as one text: a sentence that goes on in the next line reads as one.
    static QString zusammen(const QStringList& texte) { return texte.join(QLatin1Char(' ')); }
    static QString satz(const char* fach, const char* pruefungen, const char* welche)
    {
        return QString::fromUtf8(fach) + QStringLiteral(" ist als ") + QString::fromUtf8(pruefungen) +
               QStringLiteral(" Prüfungsfach gewählt, kann aber nur in einer Prüfung geprüft werden. Bitte für ") +
               QString::fromUtf8(welche) + QStringLiteral(" ein anderes Fach wählen.");
    }
};

// German S1 0: the admission names the 0-point core course whether German is chosen once or
// also as the 4th examination; chosen twice, the admission says that too, without any mark.
TEST_F(Mehrfach, TheAdmissionNamesACoreZeroAndTheChoiceBeforeAnyMark)
{
    const QString kern = QStringLiteral("Kernfach mit 0 Punkten: Eine Zulassung zum Abitur ist ausgeschlossen.");
    const QString deutsch = satz("Deutsch", "1. und als 4.", "eine der beiden Prüfungen");
    for (const auto& pruefungen : {std::array<const char*, 4>{"Deu", "Bio", "PGW", "Spo"},
                                   std::array<const char*, 4>{"Deu", "Bio", "PGW", "Deu"}}) {
        SCOPED_TRACE(pruefungen[3]);
        AHRDaten& w = oeffnen();
        schueler(w, pruefungen);
        leere(w.N1(zeile(QStringLiteral("Deu"))));
        tippe(w.N1(zeile(QStringLiteral("Deu"))), QStringLiteral("0"));
        zulassungKnopf(w);
        EXPECT_TRUE(recorder.messages().empty()) << recorder.messages().front().toStdString();
        const QString blatt = zusammen(zulassungsblatt(w));
        EXPECT_TRUE(blatt.contains(kern)) << blatt.toStdString();
        EXPECT_EQ(blatt.contains(deutsch), pruefungen[3] == std::string("Deu")) << blatt.toStdString();
        schliessen();
    }
}

// All grades, no examination mark: with Biology as the 4th examination too, Block 1 and the
// admission say it, where the same student with sport as the 4th has no problem.
TEST_F(Mehrfach, TheAdmissionSaysTheChoiceWithoutExaminationMarks)
{
    const QString biologie = satz("Biologie", "2. und als 4.", "eine der beiden Prüfungen");
    for (const char* vierte : {"Spo", "Bio"}) {
        SCOPED_TRACE(vierte);
        AHRDaten& w = oeffnen();
        schueler(w, {"Deu", "Bio", "PGW", vierte});
        klick(w.BerMax());
        const bool doppelt = std::string(vierte) == "Bio";
        EXPECT_EQ(recorder.messages().empty(), !doppelt);
        if (doppelt) {
            EXPECT_EQ(recorder.messages().front(), QStringLiteral("Fehler:\n") + biologie);
        }
        zulassungKnopf(w);
        if (doppelt) {
            EXPECT_TRUE(recorder.messages().empty()) << recorder.messages().front().toStdString();
            EXPECT_TRUE(zusammen(zulassungsblatt(w)).contains(biologie));
        } else {
            EXPECT_EQ(recorder.messages(), std::vector<QString>{QStringLiteral("Keine Probleme erkannt.")});
        }
        schliessen();
    }
}

// Biology as the 3rd examination too, written 2 against its average of 10.5: the oral button
// closes its oral field, and with 15 typed there the problems sheet offers no additional oral
// examination and no gain. Politics in its place (average 10.5, written 2) is offered one.
TEST_F(Mehrfach, TheExaminationThatCountsNoneIsOfferedNoOralExamination)
{
    for (const char* dritte : {"PGW", "Bio"}) {
        SCOPED_TRACE(dritte);
        const bool doppelt = std::string(dritte) == "Bio";
        AHRDaten& w = oeffnen();
        schueler(w, {"Deu", "Bio", dritte, "Spo"});
        tippe(w.Ps(0), QStringLiteral("10"));
        tippe(w.Ps(1), QStringLiteral("10"));
        tippe(w.Ps(2), QStringLiteral("2"));
        tippe(w.Pm(3), QStringLiteral("10"));
        tippe(w.prkt1(3), QStringLiteral("10"));
        tippe(w.prkt2(3), QStringLiteral("10"));
        klick(w.zumAbschl1());
        EXPECT_EQ(w.Pm(2).text(), doppelt ? QStringLiteral("--") : QString());
        ersetze(w.Pm(2), QStringLiteral("15"));
        const QStringList probleme = problemblatt(w);
        EXPECT_EQ(probleme.contains(QStringLiteral("Gewinn durch eine zusätzliche Prüfung")), !doppelt)
            << probleme.join(u'|').toStdString();
        EXPECT_EQ(probleme.contains(QStringLiteral("+22")), !doppelt);
        if (doppelt) {
            EXPECT_TRUE(zusammen(probleme).contains(satz("Biologie", "2. und als 3.", "eine der beiden Prüfungen")));
            // The row of the 3rd examination names no subject: Biology stands once.
            EXPECT_EQ(probleme.count(QStringLiteral("Biologie")), 1);
        }
        schliessen();
    }
}

// Sport chosen three times: one sentence, naming all three examinations, in the chooser, Block 1,
// Block 2 and on every sheet.
TEST_F(Mehrfach, ASubjectChosenThreeTimesIsOneSentenceEverywhere)
{
    const QString sport = satz("Sport", "2., als 3. und als 4.", "zwei dieser Prüfungen");
    AHRDaten& w = oeffnen();
    schueler(w, {"Deu", "Bio", "Spo", "Spo"});
    waehle(w.PFFach(1), QStringLiteral("Spo"));
    EXPECT_EQ(recorder.messages(), std::vector<QString>{sport});
    for (int j = 0; j < 3; ++j)
        tippe(w.Ps(j), QStringLiteral("10"));
    tippe(w.Pm(3), QStringLiteral("10"));

    const auto einmal = [&](const QString& text) {
        EXPECT_EQ(text.count(sport), 1) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("eine der beiden"))) << text.toStdString();
    };
    recorder.clear();
    klick(w.BerMax());
    ASSERT_FALSE(recorder.messages().empty());
    einmal(recorder.messages().front());
    recorder.clear();
    klick(w.BerPruef());
    ASSERT_FALSE(recorder.messages().empty());
    einmal(recorder.messages().front());

    w.Seme().setListIndex(4);
    einmal(zusammen(zulassungsblatt(w)));
    einmal(zusammen(notenuebersicht(w)));
    // The problems sheet says Block 1's reasons and what the examinations lack, the sentence once.
    einmal(zusammen(problemblatt(w)));
    // The result sheet names each failed block with its reasons: the sentence under each.
    const QString gesamt = gesamtergebnis(w).at(2);
    EXPECT_EQ(gesamt.count(sport), 2) << gesamt.toStdString();
    EXPECT_FALSE(gesamt.contains(QStringLiteral("eine der beiden")));
}

} // namespace
