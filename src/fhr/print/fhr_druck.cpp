// The FHR confirmation sheet and its print run. Every position is the left margin RaLi plus a
// fixed offset, every baseline grows from the top margin RaOb in fixed steps; the lowest
// baseline stays at RaOb + 594 (RaOb + 522 while block I needs no more than seven rows) and the
// rightmost point at RaLi + 533, so the sheet is one page.

#include "fhr/print/fhr_druck.h"

#include "fhr/window/fhr_daten.h"
#include "model/ergebnisse.h"
#include "model/globals.h"
#include "platform/ui_service.h"
#include "printing/printing.h"

#include <QDate>
#include <QPointer>

#include <optional>

namespace {

// The block titles and the captions of the sums, in the words of the calculation's weights
// (fhrGewichte): block I Teil 2's, at the Hansa-Kolleg with its one doubled course, block II
// Teil 1's.
struct Wertung {
    QString titel1, zeile1;
    QString titel2, zeile2;
};

// A weight in words: "einfach", "zweifach", "dreifach".
QString fach(Integer gewicht)
{
    static const QStringList woerter = {QStringLiteral("einfach"), QStringLiteral("zweifach"),
                                        QStringLiteral("dreifach")};
    return woerter.value(qsizetype(gewicht - 1));
}

Wertung wertung()
{
    const FHRGewichte gewicht = fhrGewichte();
    // The Hansa-Kolleg's doubled course counts twice at Teil 2's weight.
    const QString einmalDoppelt =
        effektiveSchulform() == QStringLiteral("HaK") ? QStringLiteral("1x ") + fach(2 * gewicht.teil2) : QString();
    const QString I = QStringLiteral("I. Fächer in ") + fach(gewicht.teil2) + QStringLiteral("er Wertung");
    return {einmalDoppelt.isEmpty() ? I : I + QStringLiteral(", ") + einmalDoppelt,
            QStringLiteral("ergebnissen (") + (einmalDoppelt.isEmpty() ? fach(gewicht.teil2) : einmalDoppelt) +
                QLatin1Char(')'),
            QStringLiteral("II. Fächer in ") + fach(gewicht.teil1) + QStringLiteral("er Wertung"),
            QLatin1Char('(') + fach(gewicht.teil1) + QLatin1Char(')')};
}

// The semester pair of the heading, from the ticked boxes: boxes i and i + 1 for i = 0, 1, 2
// and 4 (the last regular box and the first first-pass box form no pair), a later pair winning.
Integer semesterpaar(FHRDaten& window)
{
    Integer s = 0;
    for (int i : {0, 1, 2, 4})
        if (window.FHRSem(i).value() && window.FHRSem(i + 1).value())
            s = i + 1;
    return s;
}

QString semesterzeile(Integer s)
{
    if (s == 5)
        return QStringLiteral("Semester des 1. Durchgangs");
    return text::str(s) + QStringLiteral(". und ") + text::str(s + 1) + QStringLiteral(". Semester");
}

// One drawing of the sheet, in offsets from the margins: the head, the two blocks side by side
// with their sums, the total and the average grade, and the table of the results that count
// nowhere. Each step goes on below the baseline y the one before it left.
class Blatt {
public:
    Blatt(FHRDaten& window, DrawTarget& g)
        : window(window), g(g), noten(window.noten), w(wertung()), gewicht(fhrGewichte()), n(faecherZeilen()),
          links(globalsModule.RaLi)
    {
    }

    void kopf(Integer s);
    void blockkoepfe();
    void ersteZeilen();
    void summeBlockII();
    void restUndSummeBlockI();
    void gesamtergebnis();
    void ohneWertung();

private:
    void at(Integer x, Integer y, const QString& s) { g.drawText(s, d(links + x), d(y)); }
    void centred(Integer a, Integer b, Integer y, const QString& s) { CntrPrinting(g, links + a, links + b, y, s); }
    // Texts that must keep within a room are drawn smaller when wider than it.
    void centredIn(Integer a, Integer b, Integer y, const QString& s)
    {
        CntrFitPrinting(g, links + a, links + b, y, s);
    }
    void atUpTo(Integer x, Integer xMax, Integer y, const QString& s) { FitPrinting(g, links + x, links + xMax, y, s); }
    void line(Integer a, Integer b, Integer y) { g.drawLine(d(links + a), d(y), d(links + b), d(y)); }
    void vertical(Integer x, Integer von, Integer bis) { g.drawLine(d(links + x), d(von), d(links + x), d(bis)); }

    // An empty cell of the table at the foot; the dash of the subject stands at xFach + dash.
    void leereZelle(Integer y, Integer xFach, Integer dash, Integer x1, Integer x2, Integer x3)
    {
        line(xFach, x3, y);
        at(xFach + dash, y - 3, QStringLiteral("-"));
        centred(x1, x2, y - 2, QStringLiteral("-"));
        centred(x2, x3, y - 2, QStringLiteral("-"));
    }
    void zeileBeiderBloecke();

    static double d(Integer v) { return static_cast<double>(v); }

    FHRDaten& window;
    DrawTarget& g;
    FHRTabelle& noten;
    const Wertung w;
    const FHRGewichte gewicht;
    const Integer n;
    const Integer links;

    Integer y = 0;    // the baseline the last step left
    Integer top = 0;  // the top rule of the blocks, then of the frame and the table below
    Integer head = 0; // the rule under the blocks' column heads, then under the table's
    Integer row2 = 0; // block I's second row
    // Rows: each block's next subject, the rows drawn and the sum of their results.
    Integer pI = 0, nI = 0, sI = 0;
    Integer pII = 0, nII = 0, sII = 0;
    Integer letzteII = 0; // block II's last row, the heads' line before the first
};

// The date at the head's right, where every sheet has it; below it the name, the title and the
// semester pair.
void Blatt::kopf(Integer s)
{
    const GlobalsModule& gm = globalsModule;
    g.setTextSize(10);
    RightPrinting(g, gm.RaLi + 530, gm.RaOb + 35, QStringLiteral("Stand: ") + kurzesDatum(QDate::currentDate()));
    y = gm.RaOb + 50;
    centredIn(318, 533, y, window.SchName1().text());
    line(318, 533, y + 2);
    y += 45;
    g.setBold(true);
    g.setTextSize(12);
    centred(47, 530, y, QStringLiteral("Fachhochschulreife - schulischer Teil"));
    y += 16;
    centred(47, 530, y, semesterzeile(s));
}

// The two blocks side by side: titles and column heads.
void Blatt::blockkoepfe()
{
    y += 40;
    g.setTextSize(10);
    atUpTo(50, 308, y, w.titel1);
    atUpTo(323, 528, y, w.titel2);
    g.setBold(false);
    y += 4;
    top = y;
    line(47, 310, y);
    line(320, 530, y);
    y += 16;
    at(50, y + 5, QStringLiteral("Fach"));
    // The captions of two and three lines stand 10 apart: in size 9 their descenders clear the
    // line below them and the rule under the heads.
    g.setTextSize(9);
    centred(130, 190, y - 5, QStringLiteral("Zahl der"));
    centred(130, 190, y + 5, QStringLiteral("Semester-"));
    centred(130, 190, y + 15, QStringLiteral("ergebnisse"));
    centred(190, 310, y, QStringLiteral("Bewertung"));
    centred(190, 310, y + 10, QStringLiteral("(einfach)"));
    centred(410, 530, y, QStringLiteral("Bewertung"));
    centred(410, 530, y + 10, QStringLiteral("(einfach)"));
    g.setTextSize(10);
    at(323, y + 5, QStringLiteral("Fach"));
    y += 17;
    head = y;
    line(47, 310, y);
    line(320, 530, y);
}

// Rows: block II has at most two, on the baselines of block I's first two rows. Where block I has
// no row there, block II's row takes a row of its own, and its sum one below its last row: nothing
// of block II is drawn over another of its texts or the heads.
void Blatt::ersteZeilen()
{
    letzteII = y;
    zeileBeiderBloecke();
    zeileBeiderBloecke();
    row2 = y;
    const Integer vorher = y;
    FHRFach1(g, noten, y, nI, sI, pI);
    if (y == vorher && y == letzteII)
        y += 18;
}

void Blatt::zeileBeiderBloecke()
{
    const Integer vorher = y;
    FHRFach1(g, noten, y, nI, sI, pI);
    Integer yII = y == vorher ? y + 18 : y;
    const Integer vorherII = nII;
    FHRFach2(g, noten, yII, nII, sII, pII);
    if (nII != vorherII)
        y = letzteII = yII;
}

// Block II closes beside block I's third row.
void Blatt::summeBlockII()
{
    // Three lines 9 apart: in size 9, with the middle one a point higher, the descenders of
    // "Fachergebnissen" clear the brackets of the line below.
    g.setTextSize(9);
    at(323, y - 5, QStringLiteral("Summe aus ") + text::str(nII));
    at(323, y + 3, QStringLiteral("Fachergebnissen"));
    at(323, effektiveSchulform() == QStringLiteral("AGy") ? y + 13 : y + 12, w.zeile2);
    g.setTextSize(10);
    // Each block closes with the sum of the results it lists, weighted as its caption says: the
    // teacher adds up the rows above it. Together they are the total the calculation gave, or the
    // print was refused (fhrBlattPasst).
    sII *= gewicht.teil1;
    centred(470, 530, y, text::str(sII));
    line(320, 530, y + 17);
    for (Integer x : {320, 410, 530})
        vertical(x, top, y + 17);
    vertical(470, head, row2);
}

// Block I goes on to at most kFHRZeilenI rows, as many as its results need, and closes with its sum.
void Blatt::restUndSummeBlockI()
{
    for (Integer k = 3; k < kFHRZeilenI; ++k)
        if (pI < n)
            FHRFach1(g, noten, y, nI, sI, pI);
    const Integer last = y;

    y += 18;
    at(62, y - 2, QStringLiteral("Summe aus ") + text::str(nI) + QStringLiteral(" Fach-"));
    at(62, y + 8, w.zeile1);
    sI *= gewicht.teil2;
    centred(250, 310, y, text::str(sI));
    y += 14;
    line(47, 310, y);
    for (Integer x : {47, 190, 310})
        vertical(x, top, y);
    vertical(130, top, last);
    vertical(250, head, last);
}

// Total and average grade in their frame, and the rule below it.
void Blatt::gesamtergebnis()
{
    const GlobalsModule& gm = globalsModule;
    y += 20;
    top = y;
    line(147, 430, y);
    y += 18;
    at(158, y, QStringLiteral("Gesamtergebnis: "));
    // The total and the grade are the calculation's, as the window shows them; the blocks' own
    // sum only where there is none, as when the sheet is drawn without the print's checks.
    const bool satz = gm.fhrFelder.size() == 4;
    at(242, y, (satz ? gm.fhrFelder[2] : text::str(sI + sII)) + QStringLiteral(" Punkte"));
    at(313, y, QStringLiteral("Durchschnittsnote:"));
    at(408, y, satz ? gm.fhrFelder[3] : FHRRechnung::FHRBerSchnitt(sI + sII));
    y += 6;
    line(147, 430, y);
    for (Integer x : {300, 430, 147})
        vertical(x, top, y);

    y += 25;
    line(47, 530, y);
}

// The results that count nowhere: three cells to a row, at most three rows.
void Blatt::ohneWertung()
{
    struct Zelle {
        Integer xFach, x1, x2, x3;
    };
    const Zelle zellen[] = {{47, 132, 169, 205}, {211, 292, 329, 369}, {375, 457, 494, 530}};
    auto kopfLinien = [&] {
        for (const Zelle& z : zellen)
            line(z.xFach, z.x3, y);
    };
    y += 25;
    at(50, y, QStringLiteral("Ergebnisse, die nicht in die Wertung eingehen:"));
    y += 5;
    top = y;
    kopfLinien();
    y += 20;
    for (const Zelle& z : zellen) {
        at(z.xFach + 3, y - 5, QStringLiteral("Fach"));
        centred(z.x1, z.x3, y - 5, QStringLiteral("Bewertung"));
    }
    y += 3;
    head = y;
    kopfLinien();

    // Every subject of the list is examined, the first one too.
    Integer pA = 0;
    auto tabellenzeile = [&] {
        FHRFachA1(g, noten, y, pA, zellen[0].xFach, zellen[0].x1, zellen[0].x2, zellen[0].x3);
        for (int k = 1; k <= 2; ++k) {
            const Zelle& z = zellen[k];
            if (pA < n)
                FHRFachA1(g, noten, y, pA, z.xFach, z.x1, z.x2, z.x3);
            else
                leereZelle(y, z.xFach, k == 1 ? 2 : 3, z.x1, z.x2, z.x3);
        }
    };
    y += 18;
    tabellenzeile();
    for (int k = 0; k < 2 && pA < n; ++k) {
        y += 18;
        tabellenzeile();
    }

    for (Integer x : {47, 132, 205, 211, 292, 369, 375, 457, 530})
        vertical(x, top, y);
    for (Integer x : {169, 329, 494})
        vertical(x, head, y);
}

} // namespace

void FHRBestaetig(FHRDaten& window, DrawTarget* g, Integer width, Integer height)
{
    const Integer s = semesterpaar(window);
    if (!SeiteEinrichten(g, width, height))
        return;
    Texteigenschaft(*g);
    NotenlesenFHR(window);

    Blatt b(window, *g);
    b.kopf(s);
    b.blockkoepfe();
    b.ersteZeilen();
    b.summeBlockII();
    b.restUndSummeBlockI();
    b.gesamtergebnis();
    b.ohneWertung();
}

QString fhrBlattVerweigert(Integer paar, Integer zeilenPaar)
{
    // A result whose inputs changed is none.
    ergebnisseAbgleichen();
    if (FHRDaten* offen = FHRDaten::existing())
        offen->ergebnisseAnzeigen();
    const GlobalsModule& g = globalsModule;
    // A grade file's result came without the pair and the marks the sheet lists: it asks for the
    // calculation too.
    if (!ergebnisGilt(Ergebnis::FHR) || !g.standFhr->mitWahl || g.fhrFelder.size() != 4)
        return QStringLiteral("Bitte zuerst die FHR berechnen (Knopf „FHR-Abschluss“).");
    const QString note = g.fhrFelder[3];
    // A failed result is refused with the reasons its calculation gave.
    if (note.isEmpty() || note.startsWith(QStringLiteral("---")) || !text::isNumeric(text::trim(g.fhrFelder[2]))) {
        QString grund = QStringLiteral("Keine Fachhochschulreife zu bestätigen: die Berechnung hat keine "
                                       "Fachhochschulreife ergeben.");
        for (const QString& satz : g.satz.fhrGruende)
            grund += QLatin1Char('\n') + text::trim(satz);
        return grund;
    }
    // The sheet lists the courses of one pair of semesters: a result that counted others, or was
    // reached with another pair, is not the one it would confirm.
    const Integer s1 = g.satz.fhrSem1;
    const bool paarGilt = (s1 == 1 || s1 == 2 || s1 == 3 || s1 == 5) && s1 == paar && s1 == zeilenPaar;
    bool ausserhalb = !paarGilt;
    for (Integer i = 1; i <= faecherZeilen() && !ausserhalb; ++i)
        for (Integer c = 1; c <= 6; ++c)
            if (g.satz.fhrWertung(i, c) != WertungKeine && c != s1 && c != s1 + 1)
                ausserhalb = true;
    if (ausserhalb)
        return QStringLiteral("Das Blatt bestätigt die Kurse zweier aufeinander folgender Semester; die angezeigte "
                              "Berechnung zählt Kurse außerhalb des gewählten Semesterpaars. Bitte das Semesterpaar "
                              "wählen und „FHR-Abschluss“ drücken.");
    return {};
}

QString fhrBlattUnvollstaendig(FHRDaten& window)
{
    NotenlesenFHR(window);
    const FHRBloecke b = fhrBloecke(window.noten);
    if (b.ausgelassen)
        return QStringLiteral(
            "Das Blatt führt höchstens elf Fächer in Block I und zwei in Block II auf; die angezeigte "
            "Berechnung zählt Kurse weiterer Fächer. Bitte die Auswahl ändern oder „FHR-Abschluss“ "
            "drücken.");
    const QStringList& felder = globalsModule.fhrFelder;
    if (felder.size() != 4 || text::str(b.summeI + b.summeII) != text::trim(felder[2]))
        return QStringLiteral("Die Summen der beiden Blöcke ergeben nicht das angezeigte Gesamtergebnis. Bitte "
                              "„FHR-Abschluss“ drücken.");
    return {};
}

// The sheet sums the grades of the pair: while a grade button or first-pass field holds more
// than 15 points, or the other window refuses an entry, the print is refused with that message,
// and nothing is drawn; a hidden first-pass field counts when the sheet's pair is the first pass.
// The sheet confirms the result the window shows, the calculation's record: without one that
// holds (none calculated yet, or its inputs changed since), after a failed one, or for one that
// counted courses outside the pair, it is refused too (fhrBlattVerweigert), and so is one whose
// courses its blocks cannot all list (fhrBlattUnvollstaendig).
void Druck(FHRDaten& window, bool preview)
{
    if (!printerOk())
        return;
    window.LeseDatenFHR();
    if (window.notenFehlerhaft(FHRDaten::Leser::Bogen) || eingabeAbgewiesen(window))
        return;
    QString grund = fhrBlattVerweigert(semesterpaar(window), window.sem1);
    if (grund.isEmpty())
        grund = fhrBlattUnvollstaendig(window);
    if (!grund.isEmpty()) {
        ui().message(grund);
        return;
    }
    std::optional<PrinterSetup> ps;
    DruckerSetup(ps);
    if (!ps)
        return;

    const QPointer<FHRDaten> guard(&window);
    const SheetRoutine sheet = [&window](DrawTarget* g, Integer w, Integer h) { FHRBestaetig(window, g, w, h); };
    if (preview) {
        if (!previewSheet(*ps, sheet))
            return;
    } else {
        globalsModule.gPrintOkay = true;
    }
    if (!globalsModule.gPrintOkay)
        return;
    // The sheet is drawn from the window a second time; a window closed meanwhile has nothing
    // left to print from.
    if (!guard || FHRDaten::existing() != guard)
        return;
    if (printOnPrinter(*ps, sheet))
        globalsModule.gPrintOkay = false;
}
