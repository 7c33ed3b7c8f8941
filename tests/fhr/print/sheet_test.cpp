// The FHR sheet drawn from the window: the whole page of one student, the school forms, the
// doubled course of the Hansa-Kolleg, the first pass of a repeated year, the semester line, the
// limits of the blocks and the table, the subject names.

#include "fhr_druck_fixture.h"

#include "support/sheet_geometry.h"

namespace fhrdruck {
namespace {

using Sheet = FhrDruckTest;

// A text op as "size[b] x y text", a line as "x1,y1-x2,y2".
QString textOp(const RecordingTarget::Op& op)
{
    return QStringLiteral("%1%2 %3 %4 %5")
        .arg(op.size)
        .arg(op.bold ? QStringLiteral("b") : QString())
        .arg(op.x)
        .arg(op.y)
        .arg(op.text);
}
QString lineOp(const RecordingTarget::Op& op)
{
    return QStringLiteral("%1,%2-%3,%4").arg(op.x).arg(op.y).arg(op.x2).arg(op.y2);
}
QStringList texts(const RecordingTarget& rec)
{
    QStringList out;
    for (const auto& op : rec.texts())
        out << textOp(op);
    return out;
}
QStringList lines(const RecordingTarget& rec)
{
    QStringList out;
    for (const auto& op : rec.lines())
        out << lineOp(op);
    return out;
}

TEST_F(Sheet, TheWholePageOfAGymnasiumStudent)
{
    GlobalsModule& g = globalsModule;
    g.RaLi = 10;
    g.RaOb = 20;
    FHRDaten& w = open();
    g.Name = QStringLiteral("Im Modell");
    w.SchName1().setText(QStringLiteral("Anna Beispiel"));
    s12(w, Deu, {"9", grau}, {"8"});
    s12(w, Eng, {"12", rose}, {"13", rose});
    s12(w, Fra, {"7"}, {"6", grau});
    s12(w, Spn, {"0", grau}, {""});      // no points: shown nowhere
    s12(w, Kun, {"", rose}, {"", grau}); // a mark without points likewise
    s12(w, PGW, {"8", grau}, {"9", rose});
    s12(w, Mat, {"6", grau}, {"7", grau});
    s12(w, Bio, {"11", rose}, {"10", rose}); // a third block II subject: no room for it
    s12(w, Spo, {"14"}, {"13"});
    w.NS3(Phy).setCaption(QStringLiteral("15")); // outside the pair
    click(w.NS3(Phy));
    clickBox(w.FHRSem(0));

    RecordingTarget rec;
    zeichne(w, rec);

    const Integer li = g.RaLi;
    QStringList want;
    auto L = [&](const char* style, Integer x, Integer y, const QString& s) {
        want << QStringLiteral("%1 %2 %3 %4").arg(QString::fromLatin1(style)).arg(li + x).arg(y).arg(s);
    };
    auto C = [&](const char* style, Integer a, Integer b, Integer y, const QString& s) {
        want << QStringLiteral("%1 %2 %3 %4").arg(QString::fromLatin1(style)).arg(mitte(a, b, s)).arg(y).arg(s);
    };
    const QString stand = QStringLiteral("Stand: ") + kurzesDatum(QDate::currentDate());
    want << QStringLiteral("10 %1 55 %2").arg(li + 530 - 5 * stand.size()).arg(stand);
    C("10", 318, 533, 70, "Anna Beispiel");
    C("12b", 47, 530, 115, "Fachhochschulreife - schulischer Teil");
    C("12b", 47, 530, 131, "1. und 2. Semester");
    L("10b", 50, 171, "I. Fächer in einfacher Wertung");
    L("10b", 323, 171, "II. Fächer in zweifacher Wertung");
    L("10", 50, 196, "Fach");
    C("9", 130, 190, 186, "Zahl der");
    C("9", 130, 190, 196, "Semester-");
    C("9", 130, 190, 206, "ergebnisse");
    C("9", 190, 310, 191, "Bewertung");
    C("9", 190, 310, 201, "(einfach)");
    C("9", 410, 530, 191, "Bewertung");
    C("9", 410, 530, 201, "(einfach)");
    L("10", 323, 196, "Fach");
    // Block I row 1 and block II row 1 on one line, then row 2 of each, then block I row 3.
    auto rowI = [&](Integer y, const QString& fach, const QString& n, const QString& a, const QString& b) {
        L("10", 50, y - 3, fach);
        C("10", 130, 190, y - 3, n);
        C("10", 190, 250, y - 3, a);
        C("10", 250, 310, y - 3, b);
    };
    auto rowII = [&](Integer y, const QString& fach, const QString& a, const QString& b) {
        L("10", 323, y - 3, fach);
        C("10", 410, 470, y - 3, a);
        C("10", 470, 530, y - 3, b);
    };
    rowI(226, "Deutsch", "1", "9", "-");
    rowII(226, "Englisch", "12", "13");
    rowI(244, "Französisch", "1", "-", "6");
    rowII(244, "Pol./Gesell./Wirt.", "-", "9");
    rowI(262, "Pol./Gesell./Wirt.", "1", "8", "-");
    L("9", 323, 257, "Summe aus 3");
    L("9", 323, 265, "Fachergebnissen");
    L("9", 323, 274, "(zweifach)");
    C("10", 470, 530, 262, "68");
    rowI(280, "Mathematik", "2", "6", "7");
    L("10", 62, 296, "Summe aus 5 Fach-");
    L("10", 62, 306, "ergebnissen (einfach)");
    C("10", 250, 310, 298, "36");
    L("10", 158, 350, "Gesamtergebnis: ");
    L("10", 242, 350, "104 Punkte");
    L("10", 313, 350, "Durchschnittsnote:");
    L("10", 408, 350, "3,8");
    L("10", 50, 406, "Ergebnisse, die nicht in die Wertung eingehen:");
    for (const auto& [xFach, x1, x3] : {std::tuple{47, 132, 205}, {211, 292, 369}, {375, 457, 530}}) {
        L("10", xFach + 3, 426, "Fach");
        C("10", x1, x3, 426, "Bewertung");
    }
    auto cell = [&](Integer y, Integer dash, Integer xFach, Integer x1, Integer x2, Integer x3, const QString& fach,
                    const QString& a, const QString& b) {
        L("10", xFach + dash, y - 3, fach);
        C("10", x1, x2, y - 2, a);
        C("10", x2, x3, y - 2, b);
    };
    // The first subject's unmarked result is listed too.
    cell(452, 3, 47, 132, 169, 205, "Deutsch", "-", "8");
    cell(452, 3, 211, 292, 329, 369, "Französisch", "7", "-");
    cell(452, 3, 375, 457, 494, 530, "Sport", "14", "13");
    cell(470, 3, 47, 132, 169, 205, "-", "-", "-");
    cell(470, 2, 211, 292, 329, 369, "-", "-", "-");
    cell(470, 3, 375, 457, 494, 530, "-", "-", "-");
    EXPECT_EQ(texts(rec), want);

    QStringList wantLines;
    auto H = [&](Integer a, Integer b, Integer y) {
        wantLines << QStringLiteral("%1,%2-%3,%4").arg(li + a).arg(y).arg(li + b).arg(y);
    };
    auto V = [&](Integer x, Integer from, Integer to) {
        wantLines << QStringLiteral("%1,%2-%3,%4").arg(li + x).arg(from).arg(li + x).arg(to);
    };
    H(318, 533, 72);
    H(47, 310, 175);
    H(320, 530, 175);
    H(47, 310, 208);
    H(320, 530, 208);
    H(47, 310, 226);
    H(320, 530, 226);
    H(47, 310, 244);
    H(320, 530, 244);
    H(47, 310, 262);
    H(320, 530, 279);
    V(320, 175, 279);
    V(410, 175, 279);
    V(530, 175, 279);
    V(470, 208, 244);
    H(47, 310, 280);
    H(47, 310, 312);
    V(47, 175, 312);
    V(190, 175, 312);
    V(310, 175, 312);
    V(130, 175, 280);
    V(250, 208, 280);
    H(147, 430, 332);
    H(147, 430, 356);
    V(300, 332, 356);
    V(430, 332, 356);
    V(147, 332, 356);
    H(47, 530, 381);
    for (Integer y : {411, 434, 452, 470}) {
        H(47, 205, y);
        H(211, 369, y);
        H(375, 530, y);
    }
    for (Integer x : {47, 132, 205, 211, 292, 369, 375, 457, 530})
        V(x, 411, 470);
    for (Integer x : {169, 329, 494})
        V(x, 434, 470);
    EXPECT_EQ(lines(rec), wantLines);

    // One font in black, the thinnest pen; nothing else is drawn.
    for (const auto& op : rec.ops) {
        EXPECT_EQ(op.font, QStringLiteral("Liberation Serif"));
        EXPECT_EQ(op.color, QColor(Qt::black));
        EXPECT_EQ(op.penWidth, 0);
    }
    EXPECT_EQ(rec.ops.size(), rec.texts().size() + rec.lines().size());
    // Neither the window nor the shared model changed.
    EXPECT_EQ(markOf(w.NS1(Deu)), QStringLiteral("grau"));
    EXPECT_EQ(w.Kurse1().text(), QString());
    EXPECT_EQ(g.Name, QStringLiteral("Im Modell"));
    EXPECT_EQ(g.daten(1, 1), KeineNote);
    EXPECT_TRUE(ui.messages().empty());
}

struct FormCase {
    const char* box; // "", "Abend", "Hansa", or a form set in the model alone
    const char* schulform;
    const char* titel1;
    const char* zeile1;
    const char* titel2;
    const char* zeile2;
    int zeile2Tiefe;
    const char* summe1;
    const char* summe2;
    const char* gesamt;
};

TEST_F(Sheet, TheSchoolFormSetsTitlesCaptionsAndWeights)
{
    // Deutsch 9 + 8 grey, Englisch 12 + 13 rose.
    const FormCase cases[] = {
        {"", "", "I. Fächer in einfacher Wertung", "ergebnissen (einfach)", "II. Fächer in zweifacher Wertung",
         "(zweifach)", 12, "17", "50", "67 Punkte"},
        {"", "Gy", "I. Fächer in einfacher Wertung", "ergebnissen (einfach)", "II. Fächer in zweifacher Wertung",
         "(zweifach)", 12, "17", "50", "67 Punkte"},
        {"Abend", "AGy", "I. Fächer in zweifacher Wertung", "ergebnissen (zweifach)",
         "II. Fächer in dreifacher Wertung", "(dreifach)", 13, "34", "75", "109 Punkte"},
        {"Hansa", "HaK", "I. Fächer in einfacher Wertung, 1x zweifach", "ergebnissen (1x zweifach)",
         "II. Fächer in zweifacher Wertung", "(zweifach)", 12, "17", "50", "67 Punkte"},
        {"", "hak", "I. Fächer in einfacher Wertung, 1x zweifach", "ergebnissen (1x zweifach)",
         "II. Fächer in zweifacher Wertung", "(zweifach)", 12, "17", "50", "67 Punkte"},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.schulform);
        FHRDaten& w = open();
        if (QLatin1String(c.box) == QLatin1String("Abend"))
            clickBox(w.Abend());
        else if (QLatin1String(c.box) == QLatin1String("Hansa"))
            clickBox(w.Hansa());
        else
            globalsModule.Schulform = QString::fromLatin1(c.schulform);
        EXPECT_EQ(globalsModule.Schulform, QString::fromLatin1(c.schulform));
        s12(w, Deu, {"9", grau}, {"8", grau});
        s12(w, Eng, {"12", rose}, {"13", rose});
        clickBox(w.FHRSem(0));
        RecordingTarget rec;
        zeichne(w, rec);

        const QString titel1 = QString::fromUtf8(c.titel1);
        EXPECT_EQ(zeile(rec, 151), (QStringList{titel1, QString::fromUtf8(c.titel2)}));
        EXPECT_TRUE(rec.findText(titel1)->bold);
        EXPECT_EQ(rec.findText(titel1)->size, 10);
        // One row in each block (line 206); block II closes in the row below (line 224).
        EXPECT_EQ(zeile(rec, 219), (QStringList{QStringLiteral("Summe aus 2")}));
        EXPECT_EQ(zeile(rec, 224), (QStringList{QString::fromLatin1(c.summe2)}));
        const RecordingTarget::Op* z2 = rec.findText(QString::fromUtf8(c.zeile2));
        ASSERT_NE(z2, nullptr);
        EXPECT_EQ(z2->y, 224 + c.zeile2Tiefe);
        EXPECT_EQ(zeile(rec, 240), (QStringList{QStringLiteral("Summe aus 2 Fach-")}));
        EXPECT_EQ(zeile(rec, 242), (QStringList{QString::fromLatin1(c.summe1)}));
        EXPECT_EQ(zeile(rec, 250), (QStringList{QString::fromUtf8(c.zeile1)}));
        ASSERT_NE(rec.findText(QString::fromLatin1(c.gesamt)), nullptr);
        EXPECT_EQ(rec.findText(QString::fromLatin1(c.gesamt))->y, 294);
        closeWindows();
    }
}

TEST_F(Sheet, TheHansaKollegsDoubledCourse)
{
    FHRDaten& w = open();
    clickBox(w.Hansa());
    s12(w, Deu, {"12", rose}, {"8", grau});  // doubled S1 and a single S2
    s12(w, Eng, {""}, {"10", rose});         // doubled S2 alone
    s12(w, Fra, {"11", rose}, {"12", rose}); // Teil 1: block II alone
    s12(w, PGW, {"7", grau}, {"9", rose});   // single S1, doubled S2
    s12(w, Mat, {"11", rose}, {"5"});        // doubled S1; the unmarked S2 counts nowhere
    clickBox(w.FHRSem(0));
    RecordingTarget rec;
    zeichne(w, rec);

    // Block I rows: name, number of results, S1, S2; block II beside the first.
    EXPECT_EQ(zeile(rec, 203), (QStringList{"Deutsch", "2", "12 (2fach)", "8", "Französisch", "11", "12"}));
    EXPECT_EQ(zeile(rec, 221), (QStringList{"Englisch", "1", "-", "10 (2fach)"}));
    EXPECT_EQ(zeile(rec, 239), (QStringList{"Pol./Gesell./Wirt.", "2", "7", "9 (2fach)"}));
    EXPECT_EQ(zeile(rec, 257), (QStringList{"Mathematik", "1", "11 (2fach)", "-"}));
    // Block I: 24 + 8 + 20 + 7 + 18 + 22 from 6 results; block II (11 + 12) x 2.
    EXPECT_EQ(zeile(rec, 276), (QStringList{"Summe aus 6 Fach-"}));
    EXPECT_EQ(zeile(rec, 278), (QStringList{"99"}));
    EXPECT_EQ(zeile(rec, 242), (QStringList{"46"}));
    EXPECT_EQ(zeile(rec, 330), (QStringList{"Gesamtergebnis: ", "145 Punkte", "Durchschnittsnote:", "3,1"}));
    // The table lists Mathematik's unmarked S2 alone: the doubled S1 results keep their marks.
    EXPECT_EQ(tabelle(rec, 432), (QStringList{"Mathematik", "-", "5", "-", "-", "-", "-", "-", "-"}));
}

// Where a result counts is the own selection's rule: a subject rose in both semesters is a Teil 1
// subject, also where one of them has 0 points and the sheet lists no result for it; its other
// result is no doubled course.
TEST_F(Sheet, AHansaKollegTeil1SubjectWithAZeroPointCourseStaysInBlockII)
{
    FHRDaten& w = open();
    clickBox(w.Hansa());
    s12(w, Eng, {"15", rose}, {"0", rose});
    s12(w, Deu, {"12", rose}, {"8", grau});
    clickBox(w.FHRSem(0));
    NotenlesenFHR(w);
    const FHRBloecke b = fhrBloecke(w.noten);
    EXPECT_EQ(b.summeII, 30);
    EXPECT_EQ(b.summeI, 32);
    FHRRechnung f = w.rechnung();
    f.FHRSumme_Action();
    EXPECT_EQ(QStringList({f.Kurse1, f.Kurse2}), QStringList({"30", "32"}));
}

TEST_F(Sheet, OtherSchoolFormsPutEveryRoseResultInBlockII)
{
    FHRDaten& w = open();
    s12(w, Deu, {"12", rose}, {"8", grau});
    s12(w, Eng, {""}, {"10", rose});
    s12(w, Fra, {"7", grau}, {""});
    clickBox(w.FHRSem(0));
    RecordingTarget rec;
    zeichne(w, rec);
    EXPECT_EQ(zeile(rec, 203), (QStringList{"Deutsch", "1", "-", "8", "Deutsch", "12", "-"}));
    EXPECT_EQ(zeile(rec, 221), (QStringList{"Französisch", "1", "7", "-", "Englisch", "-", "10"}));
    for (const auto& op : rec.texts())
        EXPECT_FALSE(op.text.contains(QStringLiteral("2fach"))) << op.text.toStdString();
}

TEST_F(Sheet, TheFirstPassOfARepeatedYear)
{
    FHRDaten& w = open();
    clickBox(w.wiederholung());
    setze(w.SW1(Deu), w.SW2(Deu), {"10", grau}, {"11", rose});
    setze(w.SW1(Eng), w.SW2(Eng), {"99", grau}, {"7"});
    s12(w, Fra, {"13", grau}, {"13", grau}); // S1 and S2 are not the pair
    // A field whose colour is near grey but no mark.
    w.SW1(Mat).setText(QStringLiteral("6"));
    w.SW1(Mat).setBackgroundColor(QColor(0xA8, 0xA8, 0xA9));
    clickBox(w.FHRSem(5));
    ASSERT_EQ(w.sem1, 5);
    // The first-pass fields are read also while the window hides them.
    clickBox(w.wiederholung());
    ASSERT_TRUE(w.SW1(Deu).isHidden());

    RecordingTarget rec;
    zeichne(w, rec);
    EXPECT_EQ(zeile(rec, 111), (QStringList{"Semester des 1. Durchgangs"}));
    EXPECT_EQ(zeile(rec, 203), (QStringList{"Deutsch", "1", "10", "-", "Deutsch", "-", "11"}));
    EXPECT_EQ(zeile(rec, 221), (QStringList{"Englisch", "1", "99", "-"}));
    EXPECT_EQ(rec.findText(QStringLiteral("Französisch")), nullptr);
    EXPECT_EQ(tabelle(rec, 396), (QStringList{"Englisch", "-", "7", "Mathematik", "6", "-", "-", "-", "-"}));
}

struct PaarCase {
    std::vector<int> boxes;
    const char* zeile;
};

TEST_F(Sheet, TheSemesterLineFollowsTheTickedBoxes)
{
    const PaarCase cases[] = {
        {{}, "0. und 1. Semester"},
        {{3, 4}, "0. und 1. Semester"},
        {{0, 1}, "1. und 2. Semester"},
        {{0, 1, 2}, "2. und 3. Semester"},
        {{2, 3}, "3. und 4. Semester"},
        {{4, 5}, "Semester des 1. Durchgangs"},
        {{0, 1, 4, 5}, "Semester des 1. Durchgangs"},
    };
    FHRDaten& w = open();
    for (const PaarCase& c : cases) {
        for (int i = 0; i <= 5; ++i)
            w.FHRSem(i).setValue(std::find(c.boxes.begin(), c.boxes.end(), i) != c.boxes.end());
        RecordingTarget rec;
        zeichne(w, rec);
        EXPECT_EQ(zeile(rec, 111), QStringList{QString::fromLatin1(c.zeile)});
        EXPECT_EQ(rec.findText(QString::fromLatin1(c.zeile))->size, 12);
        EXPECT_TRUE(rec.findText(QString::fromLatin1(c.zeile))->bold);
    }
}

TEST_F(Sheet, BlocksAndTableHaveTheirLimits)
{
    FHRDaten& w = open();
    // Twelve grey subjects, three rose ones, unmarked S2 results in fifteen: block I shows eleven,
    // as many as a calculation ever counts there, block II two, the table nine; the others stand
    // nowhere, and a print would be refused.
    for (int r = Deu; r <= Spo; ++r)
        if (r != Mat && r != Bio && r != Phy)
            s12(w, r, {"5", grau}, {""});
    for (int r : {Mat, Bio, Phy})
        s12(w, r, {"10", rose}, {""});
    for (int r = Deu; r <= Sem; ++r)
        if (r != Inf)
            w.NS2(r).setCaption(QString::number(r + 1));
    clickBox(w.FHRSem(0));
    RecordingTarget rec;
    zeichne(w, rec);

    QStringList blockI;
    for (int y = 203; y <= 383; y += 18)
        blockI << zeile(rec, y).value(0);
    blockI << zeile(rec, 402).value(0);
    EXPECT_EQ(blockI,
              (QStringList{"Deutsch", "Englisch", "Französisch", "Spanisch", "Kunst", "Musik", "Pol./Gesell./Wirt.",
                           "Geschichte", "Geografie", "Chemie", "Informatik", "Summe aus 11 Fach-"}));
    EXPECT_EQ(zeile(rec, 203).mid(4), (QStringList{"Mathematik", "10", "-"}));
    EXPECT_EQ(zeile(rec, 221).mid(4), (QStringList{"Biologie", "10", "-"}));
    EXPECT_EQ(rec.findText(QStringLiteral("Physik")), nullptr);
    EXPECT_EQ(rec.findText(QStringLiteral("Sport")), nullptr);
    // 11 x 5 in block I; block II (10 + 10) x 2.
    EXPECT_EQ(zeile(rec, 404), QStringList{QStringLiteral("55")});
    EXPECT_EQ(zeile(rec, 456),
              (QStringList{"Gesamtergebnis: ", "95 Punkte", "Durchschnittsnote:", FHRRechnung::FHRBerSchnitt(95)}));
    // Three table rows of three: the S2 results of the first nine subjects; the lowest line at
    // RaOb + 594.
    EXPECT_EQ(tabelle(rec, 558), (QStringList{"Deutsch", "-", "1", "Englisch", "-", "2", "Französisch", "-", "3"}));
    EXPECT_EQ(tabelle(rec, 594),
              (QStringList{"Pol./Gesell./Wirt.", "-", "7", "Geschichte", "-", "8", "Geografie", "-", "9"}));
    double lowest = 0, rightmost = 0;
    for (const auto& op : rec.ops) {
        const bool line = op.kind == QStringLiteral("line");
        lowest = std::max({lowest, op.y, line ? op.y2 : 0.0});
        rightmost = std::max(rightmost, line ? op.x2 : op.x);
    }
    EXPECT_EQ(lowest, 594);
    EXPECT_EQ(rightmost, 533);

    // What the blocks list, and what they leave off: Sport in block I, Physik in block II.
    NotenlesenFHR(w);
    FHRBloecke b = fhrBloecke(w.noten);
    EXPECT_EQ(b.summeI, 55);
    EXPECT_EQ(b.summeII, 40);
    EXPECT_TRUE(b.ausgelassen);
    for (BevelButton* k : {&w.NS1(Spo), &w.NS1(Phy)})
        clicks(*k, k == &w.NS1(Spo) ? 2 : 1); // back to white
    NotenlesenFHR(w);
    b = fhrBloecke(w.noten);
    EXPECT_EQ(b.summeI, 55);
    EXPECT_EQ(b.summeII, 40);
    EXPECT_FALSE(b.ausgelassen);
}

TEST_F(Sheet, AnEmptyBlockIAndNoBlockII)
{
    FHRDaten& w = open();
    clickBox(w.FHRSem(2));
    s12(w, Deu, {"9", grau}, {""}); // S1 + S2 are not the pair
    w.NS3(Eng).setCaption(QStringLiteral("11"));
    clicks(w.NS3(Eng), 2);
    RecordingTarget rec;
    zeichne(w, rec);
    // Block II's row takes the first row under the column heads (line 206), its sum the next.
    EXPECT_EQ(zeile(rec, 203), (QStringList{"Englisch", "11", "-"}));
    EXPECT_EQ(zeile(rec, 186), (QStringList{"ergebnisse"}));
    EXPECT_EQ(zeile(rec, 219), (QStringList{"Summe aus 1"}));
    EXPECT_EQ(zeile(rec, 224), (QStringList{"22"}));
    EXPECT_EQ(zeile(rec, 240), (QStringList{"Summe aus 0 Fach-"}));
    EXPECT_EQ(zeile(rec, 242), (QStringList{"0"}));
    EXPECT_TRUE(layoutFaults(rec).isEmpty()) << layoutFaults(rec).join(u'\n').toStdString();

    // No pair at all: every sum 0, in the first row under the heads; one table row of empty
    // cells, the first drawn like a cell.
    w.sem1 = 0;
    RecordingTarget leer;
    zeichne(w, leer);
    EXPECT_EQ(zeile(leer, 201), (QStringList{"Summe aus 0"}));
    EXPECT_EQ(zeile(leer, 276), (QStringList{"Gesamtergebnis: ", "0 Punkte", "Durchschnittsnote:", "---"}));
    EXPECT_EQ(tabelle(leer, 378), (QStringList{"-", "-", "-", "-", "-", "-", "-", "-", "-"}));
    const double li = globalsModule.RaLi;
    EXPECT_EQ(leer.findText(QStringLiteral("-"))->x, li + 50);
    EXPECT_TRUE(tabelle(leer, 396).isEmpty());
}

TEST_F(Sheet, SubjectNames)
{
    setzeJahrgang(4);
    GlobalsModule& g = globalsModule;
    g.Faechernam[2] = QStringLiteral("pgw");
    g.Faechernam[3] = QStringLiteral("DSp");
    g.Faechernam[4] = QStringLiteral("Xyz");
    FHRDaten& w = open();
    ui.clear();
    for (int r = 0; r < 4; ++r)
        s12(w, r, {"9", grau}, {""});
    clickBox(w.FHRSem(0));
    RecordingTarget rec;
    zeichne(w, rec);
    QStringList names;
    for (int y = 203; y <= 257; y += 18)
        names << zeile(rec, y).value(0);
    EXPECT_EQ(names, (QStringList{"Deutsch", "Pol./Gesell./Wirt.", "Darstell. Spiel", "Xyz"}));
    // The catalogue does not know the code: its message, once for the row drawn.
    EXPECT_EQ(ui.messages(), std::vector<QString>{"Datenfehler\n\nKonnte den Fachnamen zu 'Xyz' nicht finden."});
}

// Drawn with the fonts' own metrics, a full sheet stays inside the printable area, no text
// crosses a rule or another text and none is smaller than 6 points, also with subject names too
// long for their columns (drawn smaller, and cut with "…" when too long at 6 points) and a long
// student name, at every school form.
TEST_F(Sheet, EveryTextStaysOnThePaperAndApart)
{
    ASSERT_TRUE(MarulDB().SQLExecute(QStringLiteral("UPDATE Faecher SET FachName = ? WHERE FachKuerzel = 'Ges'"),
                                     {QStringLiteral("Geschichte und Politische Bildung im europäischen Vergleich")}));
    ASSERT_TRUE(MarulDB().SQLExecute(QStringLiteral("UPDATE Faecher SET FachName = ? WHERE FachKuerzel = 'Inf'"),
                                     {QStringLiteral("Informatik mit Schwerpunkt Datenbanken")}));
    // A name of 97 characters in block I and in the table of results that count nowhere.
    for (const char* code : {"Mat", "Phy"})
        ASSERT_TRUE(MarulDB().SQLExecute(QStringLiteral("UPDATE Faecher SET FachName = ? WHERE FachKuerzel = ?"),
                                         {kLongSubjectName, QString::fromLatin1(code)}));
    for (const char* form : {"Gy", "AGy", "HaK"}) {
        SCOPED_TRACE(form);
        globalsModule.Schulform = QString::fromLatin1(form);
        FHRDaten& w = open();
        w.SchName1().setText(QStringLiteral("Maximiliane Johanna von Großschönberg-Wittgenstein"));
        s12(w, Deu, {"9", grau}, {"8", grau});
        s12(w, Eng, {"12", rose}, {"13", rose});
        s12(w, Ges, {"7", rose}, {"6", rose});
        s12(w, Inf, {"11", grau}, {"10", grau});
        s12(w, Mat, {"6", grau}, {"7"});
        s12(w, Bio, {"5"}, {"9"});
        s12(w, Spo, {"14"}, {"13"});
        s12(w, Phy, {"15"}, {"12"});
        clickBox(w.FHRSem(0));
        RecordingTarget rec;
        zeichneGeprueft(w, rec);
        // A name is shown whole, or, when it does not fit at 6 points, its beginning cut after a
        // whole character and marked "…".
        auto gezeigt = [&](const QString& name) {
            int n = 0;
            for (const auto& op : rec.texts())
                if (op.text == name || (op.text.endsWith(QStringLiteral("…")) && op.text.size() > 8 &&
                                        name.startsWith(op.text.chopped(1))))
                    ++n;
            return n;
        };
        EXPECT_EQ(gezeigt(QStringLiteral("Informatik mit Schwerpunkt Datenbanken")), 1);
        // Mathematics in block I and, for its unmarked semester, at the foot; Physics at the foot.
        EXPECT_EQ(gezeigt(kLongSubjectName), 3);
        EXPECT_EQ(rec.findText(kLongSubjectName), nullptr);
        closeWindows();
    }
}

TEST_F(Sheet, BlockIIStaysApartBesideAShortBlockI)
{
    // Block II's two rows and its sum stand beside block I's first three rows, also where
    // block I has fewer.
    const std::vector<std::vector<int>> bloeckeI = {{}, {Deu}, {Deu, Mat}};
    for (const std::vector<int>& blockI : bloeckeI) {
        SCOPED_TRACE(blockI.size());
        FHRDaten& w = open();
        w.SchName1().setText(QStringLiteral("Anna Meier"));
        for (int r : blockI)
            s12(w, r, {"9", grau}, {"8", grau});
        s12(w, Eng, {"12", rose}, {"13", rose});
        s12(w, Ges, {"7", rose}, {"6", rose});
        clickBox(w.FHRSem(0));
        RecordingTarget rec;
        zeichneGeprueft(w, rec);
        EXPECT_NE(rec.findText(QStringLiteral("Geschichte")), nullptr);
        EXPECT_NE(rec.findText(QStringLiteral("Summe aus 4")), nullptr);
        closeWindows();
    }
}

TEST_F(Sheet, EveryPassStartsFromTheWindowAgain)
{
    FHRDaten& w = open();
    s12(w, Deu, {"9", grau}, {"8"});
    s12(w, Eng, {"12", rose}, {"13", rose});
    clickBox(w.FHRSem(0));
    RecordingTarget first;
    zeichne(w, first);
    RecordingTarget second;
    zeichne(w, second);
    EXPECT_EQ(texts(second), texts(first));
    EXPECT_EQ(lines(second), lines(first));
    EXPECT_NE(first.findText(QStringLiteral("Englisch")), nullptr);
}

} // namespace
} // namespace fhrdruck
