// The grade overview: page head and table head, the subject rows with their marks, points and
// hours, the bands after the subject areas and the table, the vertical rules, the legend and
// the findings.

#include "druck_fixture.h"

namespace {

// Each test fills the form, draws the overview through blatt() into the recording target and then
// looks up texts and lines at exact coordinates, so a moved column or row fails as surely as a
// wrong text. The lookups search by place where the content is in question, and by content where
// the place is.
class Notenuebersicht : public DruckTest {
protected:
    // Call this after all input: LeseDaten() runs just before the drawing, so anything typed or
    // clicked later does not reach the recorded sheet.
    void blatt(AHRDaten& w)
    {
        w.LeseDaten();
        zeichne([&](DrawTarget* g) { Schuelernoten(w, g, 595, 842, false, lastSem()); });
    }
    // The texts after the legend, which must stand one under another from two lines below it.
    QStringList befunde() const
    {
        // Besides collecting the findings, this checks their position, font size and left edge, so
        // a layout fault is reported even if the list of texts is right. Without a legend on the
        // sheet the list stays empty.
        QStringList t;
        const auto texte = rec.texts();
        double legende = -1;
        for (const auto& op : texte) {
            if (op.text.startsWith(QStringLiteral("'*' = Fach"))) {
                legende = op.y;
                // The legend itself is no finding; it only sets the baseline for what follows in
                // drawing order.
                continue;
            }
            if (legende < 0)
                continue;
            // t.size() is still the index of the current finding, as the text is appended last:
            // the first is expected 36 below the legend, the second 54, the third 72.
            EXPECT_EQ(op.y, legende + 36 + 18 * t.size()) << op.text.toStdString();
            EXPECT_EQ(op.x, SkaliereH(33));
            EXPECT_EQ(op.size, 9);
            t << op.text;
        }
        return t;
    }
    // Finds the first text on baseline y whose left edge, or with ende set whose right edge, is
    // exactly x. The parameter hides the fixture's function of the same name, hence the qualified
    // call. The pointer leads into rec.ops and is good only while that list is unchanged.
    const RecordingTarget::Op* bei(double x, double y, bool ende) const
    {
        for (const auto& op : rec.ops)
            if (op.kind == QStringLiteral("text") && op.y == y && (ende ? DruckTest::ende(op) : op.x) == x)
                return &op;
        return nullptr;
    }
    // For left-aligned cells. An empty result means that no text starts there, which is how the
    // tests assert a blank cell.
    QString beginntBei(double x, double y) const
    {
        const auto* op = bei(x, y, false);
        return op ? op->text : QString();
    }
    // For right-aligned cells such as points and hours, whose left edge would shift with the
    // number of digits.
    QString endetBei(double x, double y) const
    {
        const auto* op = bei(x, y, true);
        return op ? op->text : QString();
    }
};

TEST_F(Notenuebersicht, HeadAndFirstRowsWithoutMargins)
{
    // With both margins at zero the expected coordinates are the plain layout values; the other
    // tests that keep the margins see them shifted.
    globalsModule.RaOb = 0;
    globalsModule.RaLi = 0;
    AHRDaten& w = oeffnen();
    tippe(w.SchName(), QStringLiteral("Anna Beispiel"));
    blatt(w);
    EXPECT_EQ(globalsModule.RaOb1, 20);
    const auto& titel = text(QStringLiteral("Notenübersicht"));
    EXPECT_EQ(titel.x, 30);
    EXPECT_EQ(titel.y, 35);
    EXPECT_EQ(titel.size, 10);
    EXPECT_FALSE(titel.bold);
    const auto& stand = text(QStringLiteral("Stand: "));
    // The lookup is given only the beginning of the text, so the whole string with today's date is
    // compared here.
    EXPECT_EQ(stand.text, QStringLiteral("Stand: ") + kurzesDatum(QDate::currentDate()));
    EXPECT_EQ(ende(stand), 550);
    const auto& name = text(QStringLiteral("Anna Beispiel"));
    EXPECT_EQ(name.y, 60);
    EXPECT_EQ(name.size, 12);
    EXPECT_TRUE(name.bold);

    EXPECT_EQ(linie(29, 88, 550, 88), 0);
    EXPECT_EQ(text(QStringLiteral("Fächer")).y, 105);
    EXPECT_EQ(text(QStringLiteral("Fächer")).size, 10);
    const auto& pf = text(QStringLiteral("PF"));
    EXPECT_EQ(pf.size, 8);
    EXPECT_EQ(pf.x, zentriertAb(143, 160, QStringLiteral("PF"), 8));
    // Semester blocks are 79 wide from 160 on, so the fourth runs from 160 + 3 * 79 = 397 to 476.
    EXPECT_EQ(text(QStringLiteral("4. Semester")).x, zentriertAb(397, 476, QStringLiteral("4. Semester"), 8));
    EXPECT_EQ(text(QStringLiteral("Stunden")).x, zentriertAb(476, 555, QStringLiteral("Stunden"), 8));
    EXPECT_EQ(linie(160, 108, 550, 108), 0);
    EXPECT_EQ(text(QStringLiteral("Pnkte")).y, 123);
    EXPECT_EQ(text(QStringLiteral("Stdn")).x, zentriertAb(214, 237, QStringLiteral("Stdn"), 8));
    EXPECT_EQ(linie(29, 126, 550, 126), 0);

    const auto& deutsch = text(QStringLiteral("Deutsch"));
    EXPECT_EQ(deutsch.x, 38);
    EXPECT_EQ(deutsch.y, 140); // descenders clear the rule at 144
    EXPECT_EQ(deutsch.size, 10);
    EXPECT_EQ(linie(29, 144, 550, 144), 0);
    EXPECT_EQ(text(QStringLiteral("Englisch")).y, 158);
}

TEST_F(Notenuebersicht, RowMarksPointsAndHours)
{
    AHRDaten& w = oeffnen();
    waehle(w.Fremdspr(), QStringLiteral("Eng"));
    waehle(w.PFFach(0), QStringLiteral("Deu"));
    w.prof(0).setValue(true); // German as profile subject, as a grade file may give it: "K" and "P"
    waehle(w.PFFach(1), QStringLiteral("Bio"));
    klick(w.prof(1));
    waehle(w.PFFach(2), QStringLiteral("Bio")); // the same subject twice: only the lower number
    klick(w.Niv(zeile(QStringLiteral("Deu"))));
    // -1 stands for a semester without a grade; here the third and fourth stay blank.
    noten(w, QStringLiteral("Deu"), {10, 11, -1, -1});
    tippe(w.wost(zeile(QStringLiteral("Deu"))), QStringLiteral("4"));
    noten(w, QStringLiteral("Mat"), {9, -1, -1, -1}); // no hours typed
    blatt(w);

    // RaOb 30, RaLi 12: rows 1 to 5 stand on lines 1 to 5 below V(106) = 156.
    const double yDeu = 156 - 4 + 18;
    EXPECT_EQ(beginntBei(45, yDeu), QStringLiteral("*"));
    EXPECT_EQ(beginntBei(50, yDeu), QStringLiteral("Deutsch"));
    // "P" ends at H(138) and "K" stands left of it, one point apart, not printed over it.
    EXPECT_EQ(endetBei(150, yDeu), QStringLiteral("P"));
    EXPECT_EQ(endetBei(150 - 5 - 1, yDeu), QStringLiteral("K"));
    EXPECT_EQ(beginntBei(zentriertAb(155, 172, QStringLiteral("1"), 10), yDeu), QStringLiteral("1"));
    EXPECT_EQ(endetBei(192, yDeu), QStringLiteral("10"));
    EXPECT_EQ(endetBei(242, yDeu), QStringLiteral("4"));
    // The hours are typed once per subject but expected beside each graded semester, one block of
    // 79 further on.
    EXPECT_EQ(endetBei(192 + 79, yDeu), QStringLiteral("11"));
    EXPECT_EQ(endetBei(242 + 79, yDeu), QStringLiteral("4"));
    // Semester 3 has no grade, so its hours are left out too, although 4 was typed for the
    // subject.
    EXPECT_EQ(endetBei(192 + 158, yDeu), QString());
    EXPECT_EQ(endetBei(242 + 158, yDeu), QString());

    const double yEng = yDeu + 18;
    EXPECT_EQ(endetBei(150, yEng), QStringLiteral("K"));
    EXPECT_EQ(beginntBei(45, yEng), QString());
    const double ySpn = yDeu + 3 * 18;
    EXPECT_EQ(beginntBei(50, ySpn), QStringLiteral("Spanisch (neu)"));
    EXPECT_EQ(endetBei(150, ySpn), QString());

    // After the arts band (row 6 on line 6, then two empty lines): PGW on line 9; after the
    // social sciences' band Mat on line 13, Bio on 14.
    EXPECT_EQ(beginntBei(50, 152 + 18 * 9), QStringLiteral("Pol./Ges./Wirtsch."));
    const double yMat = 152 + 18 * 13;
    EXPECT_EQ(endetBei(150, yMat), QStringLiteral("K"));
    EXPECT_EQ(endetBei(192, yMat), QStringLiteral("9"));
    // A graded semester without typed hours shows 0, unlike an ungraded one, which shows nothing.
    EXPECT_EQ(endetBei(242, yMat), QStringLiteral("0"));
    const double yBio = 152 + 18 * 14;
    EXPECT_EQ(endetBei(150, yBio), QStringLiteral("P"));
    // Goes through everything within the number cell instead of one position, so a second number
    // printed over or beside the 2 would be counted.
    int nummern = 0;
    for (const auto& op : rec.texts())
        if (op.y == yBio && op.x > 155 && op.x < 172) {
            EXPECT_EQ(op.text, QStringLiteral("2"));
            ++nummern;
        }
    EXPECT_EQ(nummern, 1);
}

// Five subjects, each of the first four closing an area or not: rows, bands and pens.
TEST_F(Notenuebersicht, BandsAfterTheAreasAndTheTable)
{
    globalsModule.RaOb = 0;
    globalsModule.RaLi = 0;
    liste({QStringLiteral("Deu"), QStringLiteral("Kun"), QStringLiteral("PGW"), QStringLiteral("Bio"),
           QStringLiteral("Spo")},
          1, 1, 2, 3, 4);
    AHRDaten& w = oeffnen();
    blatt(w);
    const struct {
        const char* name;
        int zeile;
    } reihen[] = {{"Deutsch", 1}, {"Kunst", 2}, {"Pol./Ges./Wirtsch.", 5}, {"Biologie", 8}, {"Sport", 11}};
    // The jump from row 2 to row 5 is the band of two empty lines that follows each area.
    for (const auto& r : reihen)
        EXPECT_EQ(text(QString::fromUtf8(r.name)).y, 122 + 18 * r.zeile) << r.name;
    // Thin rules under the rows, heavier ones in the bands.
    const double stift[] = {0, 0, 1, 1, 0, 1, 1, 0, 1, 1, 0, 1, 1};
    for (int n = 1; n <= 13; ++n)
        EXPECT_EQ(linie(29, 126 + 18 * n, 550, 126 + 18 * n), stift[n - 1]) << n;
    EXPECT_EQ(linie(29, 126 + 18 * 14, 550, 126 + 18 * 14), -1);

    const double yEnd = 126 + 18 * 13;
    EXPECT_EQ(linie(29, 88, 29, yEnd), 0);
    EXPECT_EQ(linie(143, 88, 143, yEnd), 0);
    for (int k = 0; k <= 3; ++k) {
        EXPECT_EQ(linie(160 + 79 * k, 88, 160 + 79 * k, yEnd), 1) << k;
        // The rules within a semester start at 108, below the semester titles, while the block
        // borders run from the top at 88.
        EXPECT_EQ(linie(188 + 79 * k, 108, 188 + 79 * k, yEnd), 0) << k;
        EXPECT_EQ(linie(214 + 79 * k, 108, 214 + 79 * k, yEnd), 0) << k;
    }
    EXPECT_EQ(linie(474, 88, 474, yEnd), 1);
    EXPECT_EQ(linie(550, 88, 550, yEnd), 0);
    const auto& legende = text(QStringLiteral("'*' = Fach"));
    EXPECT_EQ(legende.text, QStringLiteral("'*' = Fach mit erhöhtem Anforderungsniveau, 'K' = Kernfach, 'P' = Profil "
                                           "gebendes Prüfungsfach"));
    EXPECT_EQ(legende.y, 126 + 18 * 14);
    EXPECT_EQ(legende.x, 33);
    EXPECT_EQ(legende.size, 9);
}

TEST_F(Notenuebersicht, Findings)
{
    // Examinations in task fields 1 and 3, German and Mathematics raised, grades in semesters 1
    // and 2 with the hours each group needs, but for Mathematics (3 hours) and no religion or
    // philosophy at all.
    auto belegt = [](AHRDaten& w) {
        pruefungsfaecher(w);
        klick(w.Niv(zeile(QStringLiteral("Deu"))));
        klick(w.Niv(zeile(QStringLiteral("Mat"))));
        const struct {
            const char* code;
            const char* stunden;
        } faecher[] = {{"Deu", "4"}, {"Eng", "4"}, {"Mat", "3"}, {"PGW", "2"},
                       {"Ges", "2"}, {"Bio", "4"}, {"Kun", "2"}, {"Spo", "2"}};
        for (const auto& f : faecher) {
            const QString code = QString::fromUtf8(f.code);
            noten(w, code, {10, 10, -1, -1});
            tippe(w.wost(zeile(code)), QString::fromUtf8(f.stunden));
        }
    };
    const struct {
        const char* name;
        std::function<void(AHRDaten&)> setup;
        QStringList befunde;
    } faelle[] = {
        {"NothingEntered",
         [](AHRDaten&) {},
         {QStringLiteral("Es fehlt ein Profil gebendes Prüfungsfach."),
          QStringLiteral("Es fehlt ein Prüfungsfach im Aufgabenfeld 1."),
          QStringLiteral("Es fehlt ein Prüfungsfach im Aufgabenfeld 2."),
          QStringLiteral("Es fehlt ein Prüfungsfach im Aufgabenfeld 3."),
          QStringLiteral("Es fehlt ein Kernfach auf erhöhtem Anforderungsniveau."),
          QStringLiteral("Es fehlt das Kernfach Fremdsprache.")}},
        {"TwoSemesters",
         belegt,
         {QStringLiteral("Es fehlt ein Prüfungsfach im Aufgabenfeld 2."),
          QStringLiteral("Es fehlen Stunden in Mathematik."),
          QStringLiteral("Es fehlen Stunden in Religion/Philosophie.")}},
        {"ShortGermanAndNewLanguage",
         [&](AHRDaten& w) {
             belegt(w);
             // belegt() has already typed 4 here, so the field is emptied before the 3 goes in.
             leere(w.wost(zeile(QStringLiteral("Deu"))));
             tippe(w.wost(zeile(QStringLiteral("Deu"))), QStringLiteral("3"));
             klick(w.CheckSpr());
             noten(w, QStringLiteral("Spn"), {10, 10, -1, -1});
             tippe(w.wost(zeile(QStringLiteral("Spn"))), QStringLiteral("3"));
         },
         {QStringLiteral("Es fehlt ein Prüfungsfach im Aufgabenfeld 2."),
          QStringLiteral("Es fehlen Stunden in der neuaufgenommenen Fremdsprache."),
          QStringLiteral("Es fehlen Stunden in Deutsch."), QStringLiteral("Es fehlen Stunden in Mathematik."),
          QStringLiteral("Es fehlen Stunden in Religion/Philosophie.")}},
    };
    for (const auto& f : faelle) {
        // Names the case in every failure below, including those raised inside befunde().
        SCOPED_TRACE(f.name);
        AHRDaten& w = oeffnen();
        f.setup(w);
        blatt(w);
        EXPECT_EQ(befunde(), f.befunde);
        // Closes the form so that the next case starts from a newly opened one, without the
        // entries of this case.
        schliessen();
    }
}

} // namespace
