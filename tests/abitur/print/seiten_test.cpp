// Every Abitur sheet on paper: drawn with the fonts' own metrics, each text lies inside the
// printable area of its page, crosses no rule and no other text and is no smaller than 6 points,
// for short and long subject lists, long names and topics, and large print sizes; what does not
// fit on one page goes on the next, and every page carries the name and the date, numbered when
// there are more than one. The long sheets also go to PDF and are read back.

#include "druck_fixture.h"

#include "model/subjects.h"

#include <QFile>
#include <QPrinter>

#include <algorithm>
#include <functional>

namespace {

class Seiten : public DruckTest {
protected:
    void SetUp() override
    {
        DruckTest::SetUp();
        echteSchrift();
        druckdialoge.onPrinter = [this](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf());
        };
    }
    QString pdf() const { return dir.filePath(QStringLiteral("seiten.pdf")); }

    void notenuebersicht(AHRDaten& w)
    {
        w.LeseDaten();
        zeichne([&](DrawTarget* g) { Schuelernoten(w, g, 595, 842, false, lastSem()); });
    }
    void kladde(AHRDaten& w)
    {
        w.LeseDaten();
        zeichne([&](DrawTarget* g) { AbiKladde(w, g, QDate(2026, 12, 12), 595, 842); });
    }
    // "Anna Beispiel" with a full grid, examinations in the given subject and in PGW, and the
    // special learning achievement with the 200-character topic and 13 points counted in Block 1
    // or Block 2; the result sheet drawn.
    void mitLangemThema(AHRDaten& w, const QString& fach, bool block1)
    {
        tippe(w.SchName(), QStringLiteral("Anna Beispiel"));
        vollesRaster(w);
        waehle(w.PFFach(0), fach);
        waehle(w.PFFach(3), QStringLiteral("PGW"));
        w.BLLThema().setText(kLongTopic);
        tippe(w.BLLPunkte(), QStringLiteral("13"));
        klick(block1 ? w.BLLBl1() : w.BLLBl2());
        kladde(w);
    }
    // Five subjects with 0 points in semester 1, art with 3, biology a profile examination,
    // semester 1 chosen: an admission list of several lines.
    static void mitNullPunkten(AHRDaten& w)
    {
        for (const char* c : {"Deu", "Mat", "Bio", "Spo", "Eng"})
            w.N1(zeile(QString::fromUtf8(c))).setText(QStringLiteral("0"));
        waehle(w.PFFach(1), QStringLiteral("Bio"));
        klick(w.prof(1));
        uebrigePruefungsfaecher(w);
        w.N1(zeile(QStringLiteral("Kun"))).setText(QStringLiteral("3"));
        w.Seme().setListIndex(1);
    }
    void probleme(AHRDaten& w)
    {
        w.LeseDaten();
        zeichne([&](DrawTarget* g) { AbiProblem(w, g, 595, 842, false); });
    }
    // Points in every semester of every subject, 0 to 15 in turn, and the marks of the window's
    // Block 1 calculation.
    void vollesRaster(AHRDaten& w)
    {
        int n = 0;
        for (int r = 0; r < int(globalsModule.fachanzahl); ++r)
            for (int k = 1; k <= 4; ++k)
                w.N(r, k).setText(QString::number(n++ % 16));
        klick(w.BerMax());
    }
    // The texts of page p in drawing order.
    QStringList seite(int p) const
    {
        QStringList t;
        for (const auto& op : rec.texts())
            if (op.page == p)
                t << op.text;
        return t;
    }
    // The topic of the special learning achievement as the result sheet shows it: the text that
    // begins with its label and the lines under it that go on from the same place, joined by
    // blanks; the ops drawn go to zeilen.
    QString thema(const QString& label, std::vector<RecordingTarget::Op>* zeilen = nullptr) const
    {
        const auto texte = rec.texts();
        auto op = std::find_if(texte.begin(), texte.end(), [&](const auto& t) { return t.text.startsWith(label); });
        QStringList teile;
        for (auto it = op; it != texte.end() && it->x == op->x; ++it) {
            teile << it->text;
            if (zeilen)
                zeilen->push_back(*it);
        }
        return teile.join(QLatin1Char(' '));
    }
    // The PDF's text with its pages; the print button with the print choice t.
    QStringList gedruckt(AHRDaten& w, int t)
    {
        QFile::remove(pdf());
        klick(w.RB(t));
        druckdialoge.printerAnswers.push_back(true);
        klick(w.AutoButton2());
        return pdfText(pdf()).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    }
};

const QStringList kAlleBefundeOhneNoten = {
    QStringLiteral("Es fehlt ein Profil gebendes Prüfungsfach."),
    QStringLiteral("Es fehlt ein Prüfungsfach im Aufgabenfeld 1."),
    QStringLiteral("Es fehlt ein Prüfungsfach im Aufgabenfeld 2."),
    QStringLiteral("Es fehlt ein Prüfungsfach im Aufgabenfeld 3."),
    QStringLiteral("Es fehlt ein Kernfach auf erhöhtem Anforderungsniveau."),
    QStringLiteral("Es fehlt das Kernfach Fremdsprache."),
};

// The standard 23 subjects with nothing typed: the table fills the first page, and the findings
// that the foot would cut continue on a second page that carries the name and the date.
TEST_F(Seiten, GradeOverviewFindingsGoOnToASecondPage)
{
    standardliste23();
    AHRDaten& w = oeffnen();
    tippe(w.SchName(), QStringLiteral("Anna Beispiel"));
    notenuebersicht(w);
    ohneUeberlappung(rec);
    ASSERT_EQ(rec.pageCount(), 2);
    kopfAufJederSeite(rec, QStringLiteral("Anna Beispiel"));
    const QStringList zwei = seite(2);
    const QString stand = QStringLiteral("Stand: ") + kurzesDatum(QDate::currentDate());
    EXPECT_TRUE(zwei.contains(QStringLiteral("Anna Beispiel")));
    EXPECT_TRUE(zwei.contains(stand));
    QStringList befunde;
    for (const QString& t : seite(1) + zwei)
        if (t.startsWith(QStringLiteral("Es fehl")))
            befunde << t;
    EXPECT_EQ(befunde, kAlleBefundeOhneNoten);
    EXPECT_TRUE(zwei.contains(kAlleBefundeOhneNoten.last()));
}

// Long lists, large print, German as profile subject: everything stays on paper and apart.
TEST_F(Seiten, GradeOverviewStaysOnThePaper)
{
    const struct {
        const char* name;
        int faecher;
        Integer groesse;
        bool profilDeutsch;
        bool langerName = false;
    } faelle[] = {
        {"Standard list, German profile", 23, 10, true},
        {"30 subjects", 30, 10, false},
        {"Print size 14", 13, 14, true},
        {"Print size 9, a subject name of 97 characters", 13, 9, false, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        globalsModule.FontSize = f.groesse;
        if (f.faecher == 23)
            standardliste23();
        else
            listeMit(f.faecher);
        if (f.langerName)
            langerName(QStringLiteral("Bio"));
        AHRDaten& w = oeffnen();
        tippe(w.SchName(), QStringLiteral("Anna Beispiel"));
        if (f.profilDeutsch) {
            waehle(w.Fremdspr(), QStringLiteral("Eng"));
            waehle(w.PFFach(0), QStringLiteral("Deu"));
            klick(w.prof(0));
        }
        vollesRaster(w);
        notenuebersicht(w);
        ohneUeberlappung(rec);
        kopfAufJederSeite(rec, QStringLiteral("Anna Beispiel"));
        // Every subject has its row, once.
        for (Integer i = 1; i <= globalsModule.fachanzahl; ++i) {
            const QString name = FachKurz(Fachname(globalsModule.Faechernam[i]));
            if (name != kLongSubjectName) {
                EXPECT_EQ(alleTexte().count(name), 1) << globalsModule.Faechernam[i].toStdString();
            }
        }
        EXPECT_EQ(gekuerztGezeigt(kLongSubjectName), f.langerName);
        schliessen();
    }
}

// The long grade overview through the print button: both pages in the PDF, every subject and
// every finding on them.
TEST_F(Seiten, LongGradeOverviewOnPaper)
{
    listeMit(30);
    AHRDaten& w = oeffnen();
    tippe(w.SchName(), QStringLiteral("Anna Beispiel"));
    const QStringList seiten = gedruckt(w, 0);
    ASSERT_EQ(seiten.size(), 2);
    const QString alles = seiten.join(QLatin1Char('\n'));
    for (Integer i = 1; i <= 30; ++i)
        EXPECT_TRUE(alles.contains(FachKurz(Fachname(globalsModule.Faechernam[i])))) << i;
    for (const QString& b : kAlleBefundeOhneNoten)
        EXPECT_TRUE(alles.contains(b)) << b.toStdString();
    EXPECT_TRUE(seiten[1].contains(QStringLiteral("Anna Beispiel")));
}

// The course grid fits the page for every list up to 30 subjects, with every cell kind; long
// names and topics are drawn smaller rather than across rules and neighbours.
TEST_F(Seiten, ResultSheetStaysOnThePaper)
{
    const QString langesThema =
        QStringLiteral("Die Entwicklung des Stadtklimas in Hamburg zwischen 1950 und 2020 im Vergleich");
    for (const int n : {13, 23, 26, 27, 28, 30}) {
        SCOPED_TRACE(n);
        if (n == 23)
            standardliste23();
        else
            listeMit(n);
        AHRDaten& w = oeffnen();
        tippe(w.SchName(), QStringLiteral("Anna Beispiel"));
        vollesRaster(w);
        waehle(w.PFFach(0), QStringLiteral("Deu"));
        waehle(w.PFFach(1), QStringLiteral("Spo"));
        tippe(w.prkt1(1), QStringLiteral("10"));
        tippe(w.prkt2(1), QStringLiteral("13"));
        tippe(w.Ps(1), QStringLiteral("12"));
        waehle(w.PFFach(3), QStringLiteral("PGW"));
        tippe(w.BLLThema(), langesThema);
        tippe(w.BLLPunkte(), QStringLiteral("13"));
        klick(w.BLLBl1());
        kladde(w);
        ohneUeberlappung(rec);
        EXPECT_EQ(rec.pageCount(), 1);
        kopfAufJederSeite(rec, QStringLiteral("Anna Beispiel"));
        const QStringList texte = alleTexte();
        for (Integer i = 1; i <= n; ++i)
            EXPECT_TRUE(texte.contains(globalsModule.Faechernam[i])) << i;
        // Where the topic does not fit beside the points even at 6 points, it goes on on further lines.
        EXPECT_EQ(thema(QStringLiteral("Besondere Lernleistung: ")),
                  QStringLiteral("Besondere Lernleistung: ") + langesThema);
        if (n == 23) {
            EXPECT_TRUE(texte.contains(QStringLiteral("Politik/Gesellschaft/Wirtschaft")));
        }
        schliessen();
    }
    // The topic in Block 2 runs up to "Punkte:".
    AHRDaten& w = oeffnen();
    tippe(w.BLLThema(), langesThema);
    tippe(w.BLLPunkte(), QStringLiteral("12"));
    klick(w.BLLBl2());
    kladde(w);
    ohneUeberlappung(rec);
    EXPECT_EQ(thema(QStringLiteral("Bes. Lernleistung: ")), QStringLiteral("Bes. Lernleistung: ") + langesThema);
}

// A subject name of 97 characters in the grid's examination table and a topic of 200 in either
// block: drawn no smaller than 6 points; the name is cut with "…" where it does not fit then, the
// topic goes on on further lines.
TEST_F(Seiten, ResultSheetWithALongNameAndTopic)
{
    langerName(QStringLiteral("Bio"));
    for (const bool block1 : {true, false}) {
        SCOPED_TRACE(block1 ? "Block 1" : "Block 2");
        AHRDaten& w = oeffnen();
        mitLangemThema(w, QStringLiteral("Bio"), block1);
        ohneUeberlappung(rec);
        kopfAufJederSeite(rec, QStringLiteral("Anna Beispiel"));
        EXPECT_TRUE(gekuerztGezeigt(kLongSubjectName));
        const QString label =
            block1 ? QStringLiteral("Besondere Lernleistung: ") : QStringLiteral("Bes. Lernleistung: ");
        EXPECT_EQ(thema(label), label + kLongTopic);
        schliessen();
    }
}

// A topic of 200 characters beside the short list of 13 subjects, counted in either block: kept
// whole, in lines no smaller than 6 points inside the row's box on the page, above the text that
// follows the row.
TEST_F(Seiten, ALongTopicIsKeptWholeOnTheResultSheet)
{
    for (const bool block1 : {true, false}) {
        SCOPED_TRACE(block1 ? "Block 1" : "Block 2");
        AHRDaten& w = oeffnen();
        mitLangemThema(w, QStringLiteral("Deu"), block1);
        ohneUeberlappung(rec);
        EXPECT_EQ(rec.pageCount(), 1);
        const QString label =
            block1 ? QStringLiteral("Besondere Lernleistung: ") : QStringLiteral("Bes. Lernleistung: ");
        std::vector<RecordingTarget::Op> zeilen;
        EXPECT_EQ(thema(label, &zeilen), label + kLongTopic);
        ASSERT_GE(zeilen.size(), 2u);
        // The row's box holds every line: two of its rules run down past all of them (none of them
        // crosses a line, as the check above finds).
        const QRectF erste = zeilen.front().ink, letzte = zeilen.back().ink;
        int seiten = 0;
        for (const auto& l : rec.lines())
            if (l.x == l.x2 && l.y < erste.top() && l.y2 > letzte.bottom())
                ++seiten;
        EXPECT_GE(seiten, 2) << "the box does not hold every line of the topic";
        for (const auto& z : zeilen) {
            EXPECT_GE(z.size, kKleinsteGroesse) << z.text.toStdString();
            EXPECT_LE(z.ink.right(), 595 - kDruckRand) << z.text.toStdString();
        }
        // The text that follows the row stands below the topic's last line.
        const QString folgt =
            block1 ? QStringLiteral("Kurse und die Besondere Lernleistung") : QStringLiteral("Block 2: Punktsumme");
        const auto texte = rec.texts();
        const auto danach =
            std::find_if(texte.begin(), texte.end(), [&](const auto& t) { return t.text.contains(folgt); });
        ASSERT_NE(danach, texte.end());
        EXPECT_GT(danach->ink.top(), letzte.bottom());
        schliessen();
    }
}

// The codes at the head of the grid keep clear of the rules beside them: fitted to the room
// between the rules, not to the whole column. PGW stands right after a separator in the
// standard list and right before one when it closes the social sciences.
TEST_F(Seiten, GridCodesKeepClearOfTheRules)
{
    QStringList pgwZuletzt = standardCodes();
    pgwZuletzt.swapItemsAt(6, 7);
    const struct {
        const char* was;
        std::function<void()> liste;
    } faelle[] = {
        {"standard list", [] { standardListe(); }},
        {"PGW closes the social sciences", [&] { liste(pgwZuletzt, 3, 4, 6, 8, 11); }},
        {"30 subjects", [] { listeMit(30); }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        f.liste();
        AHRDaten& w = oeffnen();
        kladde(w);
        const double kopf = globalsModule.RaOb + 20 + 115;
        int codes = 0;
        for (const auto& t : rec.texts()) {
            if (t.y != kopf || t.x < globalsModule.RaLi + 40) // the grid's own head "Sem"
                continue;
            ++codes;
            for (const auto& l : rec.lines()) {
                if (l.x == l.x2 && l.y <= t.ink.bottom() && l.y2 >= t.ink.top()) {
                    EXPECT_TRUE(l.x < t.ink.left() - 0.5 || l.x > t.ink.right() + 0.5)
                        << t.text.toStdString() << " from " << t.ink.left() << " to " << t.ink.right() << ", rule at "
                        << l.x;
                }
            }
        }
        EXPECT_EQ(codes, globalsModule.fachanzahl);
        schliessen();
    }
}

// The 30-subject result sheet on paper: every subject code in the grid.
TEST_F(Seiten, ThirtySubjectResultSheetOnPaper)
{
    listeMit(30);
    AHRDaten& w = oeffnen();
    vollesRaster(w);
    const QStringList seiten = gedruckt(w, 2);
    ASSERT_EQ(seiten.size(), 1);
    for (Integer i = 1; i <= 30; ++i)
        EXPECT_TRUE(seiten[0].contains(globalsModule.Faechernam[i])) << i;
    EXPECT_TRUE(seiten[0].contains(QStringLiteral("Punktzahl der Gesamtqualifikation")));
}

// The examination problems with every table and sentence, long names in both tables.
TEST_F(Seiten, ExaminationProblemsStayOnThePaper)
{
    standardliste23();
    for (const bool lang : {false, true}) {
        SCOPED_TRACE(lang ? "a subject name of 97 characters" : "the catalogue's names");
        if (lang)
            langerName(QStringLiteral("Inf"));
        AHRDaten& w = oeffnen();
        tippe(w.SchName(), QStringLiteral("Anna Beispiel"));
        for (const char* c : {"Päd", "Mpr", "Inf"})
            noten(w, QString::fromUtf8(c), {12, 12, 12, 12});
        waehle(w.PFFach(0), QStringLiteral("Päd"));
        waehle(w.PFFach(1), QStringLiteral("Mpr"));
        waehle(w.PFFach(2), QStringLiteral("Inf"));
        waehle(w.PFFach(3), QStringLiteral("PGW"));
        for (int j = 0; j < 3; ++j)
            tippe(w.Ps(j), QStringLiteral("3"));
        tippe(w.BLLPunkte(), QStringLiteral("12"));
        klick(w.BLLBl2());
        probleme(w);
        ohneUeberlappung(rec);
        kopfAufJederSeite(rec, QStringLiteral("Anna Beispiel"));
        EXPECT_TRUE(hatText(QStringLiteral("Gewinn durch zusätzliche Prüfungen")));
        EXPECT_TRUE(hatText(QStringLiteral("In einem weiteren Prüfungsfach")));
        EXPECT_EQ(gekuerztGezeigt(kLongSubjectName), lang);
        schliessen();
    }
}

// Every sheet says on every page whose it is and from when: the student's name and the date in
// its head, and the page's number where there are several; the page of a student without a
// problem and the lists that go on on a second page included.
TEST_F(Seiten, EveryPageOfEverySheetNamesTheStudentAndTheDate)
{
    const QString name = QStringLiteral("Anna Beispiel");
    auto dispatched = [](std::function<void(AHRDaten&, DrawTarget*, Integer, Integer)> blatt) {
        return [blatt](AHRDaten& w, RecordingTarget& r) {
            w.LeseDaten();
            globalsModule.gPrintOkay = true;
            blatt(w, &r, Integer(r.pageWidth()), Integer(r.pageHeight()));
        };
    };
    const auto uebersicht = dispatched(
        [](AHRDaten& w, DrawTarget* g, Integer bw, Integer bh) { Schuelernoten(w, g, bw, bh, false, lastSem()); });
    const auto probleme =
        dispatched([](AHRDaten& w, DrawTarget* g, Integer bw, Integer bh) { AbiProblem(w, g, bw, bh, false); });
    const auto ergebnis = dispatched(
        [](AHRDaten& w, DrawTarget* g, Integer bw, Integer bh) { AbiKladde(w, g, QDate::currentDate(), bw, bh); });
    const auto zulassung = [](AHRDaten& w, RecordingTarget& r) {
        globalsModule.gPrintOkay = true;
        ZulassProbleme(w, &r, Integer(r.pageWidth()), Integer(r.pageHeight()));
    };
    const auto pruefung = [](AHRDaten& w, int j, const char* code, const char* schrift, const char* muendlich) {
        waehle(w.PFFach(j - 1), QString::fromUtf8(code));
        tippe(w.Ps(j - 1), QString::fromLatin1(schrift));
        tippe(w.Pm(j - 1), QString::fromLatin1(muendlich));
    };
    const auto nullPunkte = [](AHRDaten& w) { mitNullPunkten(w); };
    const struct {
        const char* blatt;
        bool lang; // the standard list of 23 subjects, else the window tests' 13
        Integer hoehe;
        Integer groesse;
        std::function<void(AHRDaten&)> eingabe;
        std::function<void(AHRDaten&, RecordingTarget&)> zeichnen;
        int seiten;
    } faelle[] = {
        {"grade overview", false, 842, 10, [](AHRDaten&) {}, uebersicht, 1},
        {"grade overview of two pages", true, 842, 10, [](AHRDaten&) {}, uebersicht, 2},
        {"grade overview of two pages with every grade", false, 842, 10, [this](AHRDaten& w) { vollesRaster(w); },
         uebersicht, 2},
        {"result sheet", false, 842, 10, [this](AHRDaten& w) { vollesRaster(w); }, ergebnis, 1},
        {"examination problems", false, 842, 10,
         [&](AHRDaten& w) {
             noten(w, QStringLiteral("Deu"), {10, 10, 10, 10});
             noten(w, QStringLiteral("Mat"), {8, 8, 8, 8});
             pruefung(w, 1, "Deu", "6", "9");
             pruefung(w, 2, "Mat", "8", "");
             pruefung(w, 3, "Eng", "", "");
         },
         probleme, 1},
        {"no problem case", false, 842, 10,
         [&](AHRDaten& w) {
             klick(w.Niv(zeile(QStringLiteral("Deu"))));
             noten(w, QStringLiteral("Deu"), {10, 10, 10, 10});
             noten(w, QStringLiteral("Mat"), {8, 8, 8, 8});
             noten(w, QStringLiteral("Eng"), {9, 9, 9, 9});
             pruefung(w, 1, "Deu", "10", "");
             pruefung(w, 2, "Mat", "8", "");
             pruefung(w, 3, "Eng", "9", "");
             pruefung(w, 4, "Bio", "", "10");
         },
         probleme, 1},
        {"admission problems", false, 842, 10, nullPunkte, zulassung, 1},
        // Each sentence too long for the line goes on in the next one, in the same size.
        {"admission problems of four pages", false, 200, 24, nullPunkte, zulassung, 4},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.blatt);
        if (f.lang)
            standardliste23();
        else
            standardListe();
        globalsModule.FontSize = f.groesse;
        AHRDaten& w = oeffnen();
        tippe(w.SchName(), name);
        f.eingabe(w);
        RecordingTarget r(595, double(f.hoehe));
        f.zeichnen(w, r);
        EXPECT_EQ(r.pageCount(), f.seiten);
        ohneUeberlappung(r);
        kopfAufJederSeite(r, name);
        schliessen();
    }
}

// The page of a student without a problem, printed through the print button: the PDF names the
// student and the date above the congratulation.
TEST_F(Seiten, NoProblemPageOnPaper)
{
    AHRDaten& w = oeffnen();
    ohneProblemfall(w);
    const QStringList seiten = gedruckt(w, 1);
    ASSERT_EQ(seiten.size(), 1);
    QStringList zeilen;
    for (const QString& z : seiten[0].split(QLatin1Char('\n')))
        if (!z.simplified().isEmpty())
            zeilen << z.simplified();
    EXPECT_EQ(zeilen, (QStringList{QStringLiteral("Abitur Stand: ") + kurzesDatum(QDate::currentDate()),
                                   QStringLiteral("Anna Beispiel"), QStringLiteral("Glückwunsch! Kein Problemfall.")}))
        << seiten[0].toStdString();
}

// The admission list: no counted course gives no line and, on the printer road, no dialog at all;
// long lines in large print are drawn smaller, and lines the foot would cut go on a next page.
TEST_F(Seiten, AdmissionList)
{
    langerName(QStringLiteral("Spo"));
    AHRDaten& w = oeffnen();
    tippe(w.SchName(), QStringLiteral("Anna Beispiel"));
    w.Seme().setListIndex(4);
    globalsModule.gPrintOkay = true;
    w.drucke = true;
    ZulassProbleme(w, &rec, 595, 842);
    EXPECT_TRUE(rec.ops.empty());
    EXPECT_EQ(recorder.messages(), std::vector<QString>{QStringLiteral("Keine Probleme erkannt.")});

    if (w.Vorschau1().value()) // off: straight to the printer
        klick(w.Vorschau1());
    ASSERT_FALSE(w.Vorschau1().value());
    druckdialoge.printerAnswers.push_back(true);
    klick(w.Zulassung());
    // Nothing to print: said before the printer dialog, which does not open.
    EXPECT_EQ(druckdialoge.count(QStringLiteral("printer")), 0);
    EXPECT_FALSE(QFile::exists(pdf())) << "a blank page was printed";
    druckdialoge.printerAnswers.clear();

    for (const char* c : {"Deu", "Mat", "Bio", "Spo", "Eng"})
        w.N1(zeile(QString::fromUtf8(c))).setText(QStringLiteral("0"));
    waehle(w.PFFach(1), QStringLiteral("Bio"));
    klick(w.prof(1));
    uebrigePruefungsfaecher(w);
    w.N1(zeile(QStringLiteral("Kun"))).setText(QStringLiteral("3"));
    for (const Integer groesse : {Integer(12), Integer(24)}) {
        for (const Integer hoehe : {Integer(842), Integer(200)}) {
            SCOPED_TRACE(std::to_string(groesse) + " " + std::to_string(hoehe));
            globalsModule.FontSize = groesse;
            RecordingTarget seite(595, double(hoehe));
            ZulassProbleme(w, &seite, 595, hoehe);
            ohneUeberlappung(seite);
            kopfAufJederSeite(seite, QStringLiteral("Anna Beispiel"));
            QStringList zeilen;
            for (const auto& op : seite.texts())
                if (op.text != QStringLiteral("Anna Beispiel") && !op.text.startsWith(QStringLiteral("Stand: ")) &&
                    !op.text.startsWith(QStringLiteral("Seite ")))
                    zeilen << op.text;
            // The four sentences, a sentence too long for one line going on in the next ones.
            QStringList saetze;
            for (const QString& z : ZulassZeilen(w))
                if (!z.isEmpty())
                    saetze << z.trimmed();
            for (QString& z : zeilen)
                z = z.trimmed();
            EXPECT_EQ(saetze.size(), 4);
            EXPECT_EQ(zeilen.join(QLatin1Char(' ')), saetze.join(QLatin1Char(' ')));
            EXPECT_EQ(seite.pageCount() > 1, hoehe == 200);
        }
    }
}

// The admission list on a short page, printed through its button into a PDF: each of its two
// pages says whose it is, from when, and which page of how many.
TEST_F(Seiten, TwoPageAdmissionListOnPaper)
{
    globalsModule.FontSize = 24;
    globalsModule.gThePrintSettings =
        PrinterSetup(QPageLayout(QPageSize(QSizeF(595, 200), QPageSize::Point), QPageLayout::Portrait, QMarginsF()))
            .SetupString();
    AHRDaten& w = oeffnen();
    tippe(w.SchName(), QStringLiteral("Anna Beispiel"));
    mitNullPunkten(w);
    if (w.Vorschau1().value())
        klick(w.Vorschau1());
    druckdialoge.printerAnswers.push_back(true);
    klick(w.Zulassung());
    const QStringList seiten = pdfText(pdf()).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    // Each sentence wider than the page goes on in the next line, in the same size.
    ASSERT_EQ(seiten.size(), 4);
    const QString stand = QStringLiteral("Stand: ") + kurzesDatum(QDate::currentDate());
    for (int p = 0; p < 4; ++p) {
        SCOPED_TRACE(p + 1);
        EXPECT_TRUE(seiten[p].contains(QStringLiteral("Anna Beispiel"))) << seiten[p].toStdString();
        EXPECT_TRUE(seiten[p].contains(stand)) << seiten[p].toStdString();
        EXPECT_TRUE(seiten[p].contains(QStringLiteral("Seite %1 von 4").arg(p + 1))) << seiten[p].toStdString();
    }
    EXPECT_TRUE(seiten[0].contains(QStringLiteral("Kernfach mit 0 Punkten")));
    EXPECT_TRUE(seiten[3].contains(QStringLiteral("Unterkurse")));
}

} // namespace
