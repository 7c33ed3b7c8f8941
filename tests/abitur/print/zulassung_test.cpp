// The admission problems sheet: its lines, their order, places and font, the share of courses
// below 5 points, the semesters checked, the page foot, and the button's road.

#include "druck_fixture.h"

#include "support/preview_clicks.h"

namespace {

const QString kAus = QStringLiteral(" mit 0 Punkten: Eine Zulassung zum Abitur ist ausgeschlossen.\n\n");
const QString kMehrAlsFuenftel = QStringLiteral(
    "Die Anzahl der Unterkurse ist größer als 1/5. Das Abitur ist mit diesen Leistungen stark gefährdet.");
const QString kFuenftel =
    QStringLiteral("Die Anzahl der Unterkurse beträgt 1/5. Das Abitur ist mit diesen Leistungen stark gefährdet.");
const QString kGefaehrdet = QStringLiteral("Wegen der großen Anzahl der Unterkurse kann das Abitur gefährdet sein.");

class Zulassung : public DruckTest {
protected:
    void blatt(AHRDaten& w, Integer h = 842)
    {
        zeichne([&](DrawTarget* g) { ZulassProbleme(w, g, 595, h); });
    }
    // The problem lines in drawing order, without the page head (date, name, page number).
    std::vector<RecordingTarget::Op> zeilen() const
    {
        std::vector<RecordingTarget::Op> z;
        for (const auto& op : rec.texts())
            if (op.y > globalsModule.RaOb + 65 + 0.5)
                z.push_back(op);
        return z;
    }
    QStringList zeilenTexte() const
    {
        QStringList t;
        for (const auto& op : zeilen())
            t << op.text;
        return t;
    }
    // Points into the grade fields as the program sets them, row by row, semesters 1 to 4.
    static void setze(AHRDaten& w, const QString& code, std::array<int, 4> n)
    {
        const int r = zeile(code);
        for (int k = 1; k <= 4; ++k)
            w.N(r, k).setText(n[std::size_t(k - 1)] < 0 ? QString() : QString::number(n[std::size_t(k - 1)]));
    }
};

TEST_F(Zulassung, ZeroPointLinesComeFirstEachOnceAndOnTheirOwnLines)
{
    AHRDaten& w = oeffnen();
    waehle(w.PFFach(1), QStringLiteral("Bio"));
    klick(w.prof(1));
    uebrigePruefungsfaecher(w);
    klick(w.CheckSpr());
    for (const char* c : {"Eng", "Frz", "PGW", "Ges", "Kun", "Mus", "Phy"})
        setze(w, QString::fromUtf8(c), {10, 10, -1, -1});
    setze(w, QStringLiteral("Deu"), {0, 0, -1, -1}); // three 0-point core courses: one line
    setze(w, QStringLiteral("Mat"), {0, 10, -1, -1});
    setze(w, QStringLiteral("Bio"), {0, 10, -1, -1}); // the profile subject
    setze(w, QStringLiteral("Spn"), {0, 10, -1, -1}); // obligatory with "2. Fremdsprache Pflicht"
    setze(w, QStringLiteral("Spo"), {0, 0, -1, -1});  // obligatory: named once
    w.Seme().setListIndex(2);
    recorder.calls.clear();
    w.drucke = true;
    blatt(w);
    EXPECT_EQ(zeilenTexte(), (QStringList{QStringLiteral("Kernfach") + kAus, QStringLiteral("Prüfungsfach") + kAus,
                                          QStringLiteral("Pflichtfach Spanisch (neu)") + kAus,
                                          QStringLiteral("Pflichtfach Sport") + kAus}));
    const auto texte = zeilen();
    for (std::size_t i = 0; i < texte.size(); ++i) {
        EXPECT_EQ(texte[i].x, 42);
        // Under the page head: RaOb + 85 and one line step per line.
        EXPECT_EQ(texte[i].y, 30 + 85 + 13 * double(i + 1));
        EXPECT_EQ(texte[i].font, QStringLiteral("Arial"));
        EXPECT_EQ(texte[i].size, 10);
        EXPECT_FALSE(texte[i].bold);
    }
    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_TRUE(w.drucke);
}

TEST_F(Zulassung, ACoreZeroAndMoreThanAFifthBelowFivePoints)
{
    AHRDaten& w = oeffnen();
    setze(w, QStringLiteral("Deu"), {0, -1, -1, -1});
    setze(w, QStringLiteral("Mat"), {3, -1, -1, -1});
    setze(w, QStringLiteral("Eng"), {10, -1, -1, -1});
    w.Seme().setListIndex(1);
    blatt(w);
    ASSERT_EQ(zeilenTexte(), (QStringList{QStringLiteral("Kernfach") + kAus, kMehrAlsFuenftel}));
    EXPECT_EQ(zeilen()[0].y, 30 + 88 + 10);
    EXPECT_EQ(zeilen()[1].y, 30 + 91 + 2 * 10);
}

// Every page of the list says whose it is, as the other sheets' pages do: the date at the top
// right, the name in size 14 below it; a one-page list has no page number.
TEST_F(Zulassung, PageHeadWithDateAndName)
{
    AHRDaten& w = oeffnen();
    tippe(w.SchName(), QStringLiteral("Anna Beispiel"));
    setze(w, QStringLiteral("Deu"), {0, -1, -1, -1});
    w.Seme().setListIndex(1);
    blatt(w);
    const auto& stand = text(QStringLiteral("Stand: "));
    EXPECT_EQ(stand.text, QStringLiteral("Stand: ") + kurzesDatum(QDate::currentDate()));
    EXPECT_EQ(ende(stand), 12 + 530);
    EXPECT_EQ(stand.y, 30 + 35);
    EXPECT_EQ(stand.size, 10);
    const auto& name = text(QStringLiteral("Anna Beispiel"));
    EXPECT_EQ(name.x, 12 + 20);
    EXPECT_EQ(name.y, 30 + 65);
    EXPECT_EQ(name.size, 14);
    EXPECT_FALSE(name.bold);
    EXPECT_FALSE(hatText(QStringLiteral("Seite ")));
    EXPECT_EQ(rec.pageCount(), 1);
}

// Courses counted and below 5 points over all four semesters.
TEST_F(Zulassung, ShareOfCoursesBelowFivePoints)
{
    const struct {
        int kurse, unter;
        QString zeile; // empty: no problem
    } faelle[] = {
        {25, 5, kFuenftel},   {24, 5, kMehrAlsFuenftel}, {26, 5, kGefaehrdet},
        {29, 5, kGefaehrdet}, {30, 5, QString()},        {0, 0, QString()}, // no counted course: no share to judge
    };
    AHRDaten& w = oeffnen();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.kurse);
        int n = 0;
        for (int r = 0; r < 13; ++r)
            for (int k = 1; k <= 4; ++k, ++n)
                w.N(r, k).setText(n < f.unter ? QStringLiteral("3") : n < f.kurse ? QStringLiteral("10") : QString());
        w.Seme().setListIndex(4);
        recorder.calls.clear();
        w.drucke = true;
        blatt(w);
        if (f.zeile.isEmpty()) {
            EXPECT_TRUE(rec.ops.empty());
            EXPECT_EQ(recorder.messages(), std::vector<QString>{QStringLiteral("Keine Probleme erkannt.")});
            EXPECT_FALSE(w.drucke);
        } else {
            EXPECT_EQ(zeilenTexte(), QStringList{f.zeile});
            EXPECT_TRUE(recorder.calls.empty());
        }
    }
}

TEST_F(Zulassung, OnlyTheChosenSemestersAreChecked)
{
    AHRDaten& w = oeffnen();
    setze(w, QStringLiteral("Deu"), {10, 0, 0, 0});
    w.Seme().setListIndex(1);
    recorder.calls.clear();
    blatt(w);
    EXPECT_TRUE(rec.ops.empty());
    EXPECT_EQ(recorder.messages(), std::vector<QString>{QStringLiteral("Keine Probleme erkannt.")});
}

// In size 24 the lines stand 27 points apart; a sentence too long for the paper goes on in the
// next lines in the same size, broken after a word, and what the page's foot would cut goes on
// the next page, from the first line's place, under the page head, which numbers the pages.
TEST_F(Zulassung, LargePrintSizeAndThePageFoot)
{
    globalsModule.FontSize = 24;
    AHRDaten& w = oeffnen();
    tippe(w.SchName(), QStringLiteral("Anna Beispiel"));
    waehle(w.PFFach(1), QStringLiteral("Bio"));
    klick(w.prof(1));
    uebrigePruefungsfaecher(w);
    setze(w, QStringLiteral("Deu"), {0, -1, -1, -1});
    setze(w, QStringLiteral("Bio"), {0, -1, -1, -1});
    setze(w, QStringLiteral("Spo"), {0, -1, -1, -1});
    w.Seme().setListIndex(1);
    // core, profile, sport and the share of low courses
    const QStringList saetze{(QStringLiteral("Kernfach") + kAus).trimmed(),
                             (QStringLiteral("Prüfungsfach") + kAus).trimmed(),
                             (QStringLiteral("Pflichtfach Sport") + kAus).trimmed(), kMehrAlsFuenftel};
    const auto zusammen = [&] {
        QStringList t;
        for (const auto& op : zeilen())
            t << op.text.trimmed();
        return t.join(QLatin1Char(' '));
    };
    blatt(w, 842);
    const std::vector<RecordingTarget::Op> linien = zeilen();
    const std::size_t n = linien.size();
    EXPECT_GT(n, 4u);
    EXPECT_EQ(zusammen(), saetze.join(QLatin1Char(' ')));
    // 12 points per character in size 24: every line in the sheet's size, inside the printable
    // area (577).
    for (std::size_t i = 0; i < n; ++i) {
        const auto& t = linien[i];
        EXPECT_EQ(t.size, 24);
        EXPECT_EQ(t.y, 30 + 85 + double(i + 1) * 27);
        EXPECT_LE(t.x + 0.5 * double(t.size) * double(DrawTarget::splitLines(t.text).first().size()), 577);
    }
    EXPECT_EQ(rec.pageCount(), 1);
    kopfAufJederSeite(rec, QStringLiteral("Anna Beispiel"));
    // On a page 200 high the foot lies at 182: two lines on each page, from the first line's place.
    blatt(w, 200);
    ASSERT_EQ(zeilen().size(), n);
    EXPECT_EQ(zusammen(), saetze.join(QLatin1Char(' ')));
    for (std::size_t i = 0; i < n; ++i) {
        EXPECT_EQ(zeilen()[i].page, 1 + int(i) / 2) << i;
        EXPECT_EQ(zeilen()[i].y, 30 + 85 + double(1 + i % 2) * 27) << i;
    }
    EXPECT_EQ(rec.pageCount(), int(n + 1) / 2);
    kopfAufJederSeite(rec, QStringLiteral("Anna Beispiel"));
}

TEST_F(Zulassung, TheButtonShowsThePreviewOnlyWithProblems)
{
    AHRDaten& w = oeffnen();
    tippe(w.N1(zeile(QStringLiteral("Mat"))), QStringLiteral("9"));
    klick(w.AutoButton4());
    klick(w.Zulassung());
    EXPECT_EQ(recorder.messages(), std::vector<QString>{QStringLiteral("Keine Probleme erkannt.")});
    EXPECT_TRUE(druckdialoge.calls.empty());

    tippe(w.N1(zeile(QStringLiteral("Deu"))), QStringLiteral("0"));
    druckdialoge.onModal = clickCloseButton;
    klick(w.Zulassung());
    EXPECT_EQ(druckdialoge.count(QStringLiteral("modal")), 1);
    EXPECT_EQ(druckdialoge.count(QStringLiteral("printer")), 0);
    EXPECT_NE(previewPage(), nullptr);
}

} // namespace
