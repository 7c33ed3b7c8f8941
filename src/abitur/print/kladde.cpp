// The result sheet ("Gesamtergebnis"): how the student's Abitur result comes about, on one
// page. Above, the course grid of all subjects and semesters with the counting marks and the
// Block 1 formula; below, the examination table, the Block 2 sum, the total, the average grade
// and the points-to-grade table.

#include "abitur/print/abitur_druck.h"

#include "abitur/befund.h"
#include "abitur/block2.h"
#include "abitur/durchschnitt.h"
#include "abitur/window/ahr_daten.h"
#include "model/ergebnisse.h"
#include "model/globals.h"
#include "model/pruefungsfaecher.h"
#include "model/subjects.h"
#include "printing/printing.h"

#include <algorithm>
#include <cmath>

namespace {

const QColor kSchwarz(0, 0, 0);
const QColor kDoppelt(210, 6, 10); // a course counted twice
const QColor kEinfach(5, 10, 165); // a course counted once, and the BLL's points

QString str(Integer v)
{
    return text::str(v);
}

// A text broken into lines, and the size they are drawn in.
struct Umbruch {
    QStringList zeilen;
    Integer groesse = 0;
};

// s on one line in the room erste while it fits there at a size that is still read, as
// FitPrinting draws it; else in lines (zeilenVon), in the largest size from the current one down
// to kKleinsteGroesse in which two lines take it, or in the smallest size in as many lines as it
// needs. The target's size is left as it was.
Umbruch umbrechen(DrawTarget& g, const QString& s, double erste, double weitere)
{
    const Integer vorher = g.textSize();
    Umbruch u;
    u.groesse = passendeGroesse(g, s, erste);
    g.setTextSize(u.groesse);
    if (g.textWidth(s) <= erste) {
        u.zeilen = QStringList{s};
    } else {
        for (u.groesse = vorher; u.groesse >= std::min(vorher, kKleinsteGroesse); --u.groesse) {
            g.setTextSize(u.groesse);
            u.zeilen = zeilenVon(g, s, erste, weitere);
            if (u.zeilen.size() <= 2 || u.groesse <= kKleinsteGroesse)
                break;
        }
    }
    g.setTextSize(vorher);
    return u;
}

class Kladde {
public:
    // grund: why there is no total, drawn beside the empty total and the average. seiten: how
    // many pages the sheet takes (a long reason may need a second one), for their numbers.
    Kladde(AHRDaten& fenster, DrawTarget& g, Integer w, Integer h, const QDate& d, const QString& grund, int seiten)
        : fenster(fenster), g(g), gm(globalsModule), li(globalsModule.RaLi), rand(druckRechts(w) - globalsModule.RaLi),
          unten(druckUnten(h)), stand(QStringLiteral("Stand: ") + kurzesDatum(d)), grund(grund), seiten(seiten),
          ersteSeite(g.pageNumber())
    {
    }

    void block1();
    void block2();

private:
    // Positions are offsets from the left margin RaLi.
    void text(Integer x, Integer y, const QString& s) { g.drawText(s, double(li + x), double(y)); }
    void rechts(Integer x, Integer y, const QString& s)
    {
        if (!s.isEmpty())
            RightPrinting(g, li + x, y, s);
    }
    void zentriert(Integer x1, Integer x2, Integer y, const QString& s) { CntrPrinting(g, li + x1, li + x2, y, s); }
    // Texts that must keep within a room: drawn smaller when wider than it.
    void textBis(Integer x, Integer xMax, Integer y, const QString& s) { FitPrinting(g, li + x, li + xMax, y, s); }
    void rechtsAb(Integer xMin, Integer x, Integer y, const QString& s)
    {
        if (!s.isEmpty())
            RightFitPrinting(g, li + xMin, li + x, y, s);
    }
    void zentriertIn(Integer x1, Integer x2, Integer y, const QString& s)
    {
        CntrFitPrinting(g, li + x1, li + x2, y, s);
    }
    void linie(Integer x1, Integer y1, Integer x2, Integer y2)
    {
        g.drawLine(double(li + x1), double(y1), double(li + x2), double(y2));
    }
    Integer zeileY() const { return gridTop + 10 * line; }
    Integer thema(Integer erstesEnde, Integer weiteresEnde, Integer oben, const QString& s, Integer& y);

    // The course grid's place on the page and its columns.
    struct Raster {
        Integer n = 0;       // subject columns
        Integer top = 0;     // the sheet's top, from which the grid's rows are placed
        Integer c = 0;       // column width
        Integer xRight = 0;  // the grid's right edge
        Integer groesse = 0; // text size of the codes and grades
        Integer spalteLinks(Integer i) const { return 23 + c * i; }
    };
    Raster raster() const;
    void rasterKopf(const Raster& r);
    void semesterZeilen(const Raster& r, const Block1Formel& formel);
    void rasterRahmen(const Raster& r);
    void lernleistungBlock1(const Raster& r);
    void block1Formel(const Block1Formel& formel, bool bll1);
    void block1Summe();

    void pruefungen();
    void sportHinweis();
    void summen();
    // The date, the page's number (on a sheet of more than one page) and the student's name, at
    // the head of every page.
    void seitenkopf();
    // The reason why there is no total: beside the total and the average, its lines from above
    // the Block 2 sum (below oben, the last line the examinations drew) to above the points
    // table, while they fit there in a size that is still read with ease; else below the points
    // table (whose average line is y) across the page, going on on the next page.
    void grundZeichnen(Integer oben, Integer y);

    AHRDaten& fenster;
    DrawTarget& g;
    const GlobalsModule& gm;
    const Integer li;
    // The right edge of the printable area, as an offset from the left margin.
    const Integer rand;
    // The lowest baseline the printable area takes.
    const Integer unten;
    const QString stand;
    const QString grund;
    const int seiten;
    const int ersteSeite;

    Integer gridTop = 0;
    Integer line = 0;
    Integer sumRuleY = 0;
    bool zeroInWritten = false;
    bool lowInWritten = false;
    bool zeroInOral = false;
    bool lowInOral = false;
};

// The text s of a row of the special learning achievement whose box begins at oben, from 25 on;
// the row's other texts stand on y. The topic is kept whole: on the row's line (oben + 15), up
// to erstesEnde, while it fits there at a size that is still read; else in lines from oben + 12
// on, the first up to erstesEnde, the further ones up to weiteresEnde, and the row grows by the
// whole lines of the sheet that they need. Gives that number of lines.
Integer Kladde::thema(Integer erstesEnde, Integer weiteresEnde, Integer oben, const QString& s, Integer& y)
{
    const Umbruch u = umbrechen(g, s, double(erstesEnde - 25), double(weiteresEnde - 25));
    y = oben + 15;
    if (u.zeilen.size() == 1) {
        textBis(25, erstesEnde, y, s);
        return 0;
    }
    y = oben + 12;
    const Integer schritt = u.groesse + 2;
    const Integer vorher = g.textSize();
    g.setTextSize(u.groesse);
    Integer yz = y;
    for (const QString& z : u.zeilen) {
        if (!z.isEmpty())
            text(25, yz, z);
        yz += schritt;
    }
    g.setTextSize(vorher);
    // The last line's descenders and a little room above the row's lower rule.
    const Integer unten = yz - schritt + 4;
    return std::max<Integer>(0, (unten - (oben + 20) + 9) / 10);
}

void Kladde::seitenkopf()
{
    const Integer top = gm.RaOb + 20;
    const Integer vorher = g.textSize();
    rechts(530, top + 15, stand);
    Seitenangabe(g, li + 20, li + 520 - Integer(std::ceil(g.textWidth(stand))), top + 15,
                 g.pageNumber() - ersteSeite + 1, seiten);
    g.setTextSize(14);
    textBis(20, rand, top + 45, gm.Name);
    g.setTextSize(vorher);
}

// The course grid's geometry: subject columns are 21 wide while the grid fits the page; a longer
// list gets narrower columns, and its texts a smaller size, so that the grid ends inside the
// printable area.
Kladde::Raster Kladde::raster() const
{
    Raster r;
    r.n = faecherZeilen();
    r.top = gm.RaOb + 20;
    r.c = std::clamp<Integer>((rand - 25) / (r.n + 1), 1, 21);
    r.xRight = 25 + r.c * (r.n + 1);
    r.groesse = std::max<Integer>(1, 9 * r.c / 21);
    return r;
}

// The grid's head: "Sem" and the subjects' codes between two rules.
void Kladde::rasterKopf(const Raster& r)
{
    g.setTextSize(9);
    linie(20, r.top + 105, r.xRight, r.top + 105);
    zentriert(20, 41, r.top + 115, QStringLiteral("Sem"));
    g.setTextSize(r.groesse);
    // A code is fitted between the places where a rule may stand beside its column (a point left
    // of either column edge, where an area ends), with a point of room on either side: fitted to
    // the whole column it would touch such a rule.
    for (Integer i = 1; i <= r.n; ++i) {
        const Integer links = li + r.spalteLinks(i) - 1, rechts = li + r.spalteLinks(i + 1) - 1;
        CntrFitPrinting(g, links, rechts, r.top + 115, gm.Faechernam[i], 1);
    }
    g.setTextSize(9);
    linie(20, r.top + 117, r.xRight, r.top + 117);
    gridTop = r.top + 117;
}

// The grades of the four semesters, each as the calculation counted it: red with a star when
// twice, blue when once, in brackets when not at all.
void Kladde::semesterZeilen(const Raster& r, const Block1Formel& formel)
{
    g.setTextSize(9);
    for (Integer j = 1; j <= 4; ++j) {
        line = j;
        const Integer y = gridTop + 5 + 10 * line;
        zentriert(20, 41, y, str(j) + QLatin1Char('.'));
        g.setTextSize(r.groesse);
        for (Integer i = 1; i <= r.n; ++i) {
            QString t = note3(str(gm.daten(i, j)));
            switch (formel.wertung(i, j)) {
            case WertungDoppelt:
                t = QLatin1Char('*') + t;
                g.setBold(true);
                g.setTextColor(kDoppelt);
                break;
            case WertungEinfach:
                g.setBold(true);
                g.setTextColor(kEinfach);
                break;
            default:
                if (!t.isEmpty())
                    t = QLatin1Char('(') + t + QLatin1Char(')');
                g.setBold(false);
                g.setTextColor(kSchwarz);
                break;
            }
            // Five units inside the column's right edge, and not left of its left edge.
            rechtsAb(r.spalteLinks(i) + 1, r.spalteLinks(i + 1) - 5 * r.c / 21, y, t);
            g.setBold(false);
            g.setTextColor(kSchwarz);
        }
        g.setTextSize(9);
    }
    line = 5;
}

// The grid's frame and the separators after the arts, the social sciences and the sciences.
void Kladde::rasterRahmen(const Raster& r)
{
    linie(20, gridTop + 50, r.xRight, gridTop + 50);
    for (const Integer x : {r.xRight, Integer(20), Integer(40), 22 + r.c * (gm.KUM + 1), 22 + r.c * (gm.GSW + 1),
                            22 + r.c * (gm.NTW + 1)})
        linie(x, r.top + 105, x, gridTop + 50);
}

// The special learning achievement counted in Block 1: a box under the grid with its topic and
// its points.
void Kladde::lernleistungBlock1(const Raster& r)
{
    const Integer gridBottom = gridTop + 50;
    ++line;
    g.setTextSize(9);
    const Integer boxRechts = 22 + r.c * (gm.NTW + 1);
    const Integer punkte = boxRechts - 10;
    // The points and "Punkte:" keep their places at the box's right side; the topic takes
    // the room left of them.
    g.setBold(true);
    // Without points the learning achievement counts as one with none: no "-1" is printed.
    const Integer punkteBreite = Integer(std::ceil(g.textWidth(note2(gm.BL))));
    g.setBold(false);
    const Integer punkteLinks = std::min(punkte - 50, punkte - punkteBreite - 4);
    const Integer labelLinks = punkteLinks - Integer(std::ceil(g.textWidth(QStringLiteral("Punkte:"))));
    Integer punkteY = 0;
    const Integer mehr = thema(labelLinks - 4, boxRechts - 3, gridBottom,
                               QStringLiteral("Besondere Lernleistung: ") + gm.BLThema, punkteY);
    line += mehr;
    const Integer boxUnten = gridTop + 70 + 10 * mehr;
    rechtsAb(22, punkteLinks, punkteY, QStringLiteral("Punkte:"));
    g.setBold(true);
    g.setTextColor(kEinfach);
    rechtsAb(22, punkte, punkteY, note2(gm.BL));
    g.setBold(false);
    g.setTextColor(kSchwarz);
    ++line;
    linie(20, boxUnten, boxRechts, boxUnten);
    linie(20, gridBottom, 20, boxUnten);
    linie(boxRechts, gridBottom, boxRechts, boxUnten);
}

// How the Block 1 points come about: the courses and points counted, and the formula.
void Kladde::block1Formel(const Block1Formel& formel, bool bll1)
{
    line += 2;
    g.setBold(false);
    g.setTextSize(9);
    textBis(20, rand, zeileY(),
            str(formel.kurse) + QStringLiteral(" Kurse") +
                (bll1 ? QStringLiteral(" und die Besondere Lernleistung") : QString()) +
                QStringLiteral(" sind in die Wertung eingegangen, ") + str(formel.P) +
                QStringLiteral(" Punkte wurden erreicht, (*-Kurse zählen doppelt)."));
    ++line;
    const QString S = str(formel.S);
    textBis(20, rand, zeileY(),
            QStringLiteral("Die Punktsumme für den Block 1 ergibt sich nach der Formel: E = (") + str(formel.P) +
                QStringLiteral(" * 40) / ") + S + QStringLiteral(" = ") + str(gm.AHRT1) + QLatin1Char('.'));
    ++line;
    textBis(20, rand, zeileY(),
            QStringLiteral("Dabei ergibt sich ") + S +
                QStringLiteral(" aus der Anzahl der Kurse, wobei die *-Kurse doppelt gezählt werden") +
                (bll1 ? QStringLiteral(", und der Besonderen Lernleistung.") : QStringLiteral(".")));
    line += 3;
}

// The Block 1 points under their rule.
void Kladde::block1Summe()
{
    sumRuleY = zeileY() - 20;
    linie(508, sumRuleY, 535, sumRuleY);
    g.setBold(true);
    g.setTextSize(11);
    text(250, zeileY(), QStringLiteral("Block 1: Punktsumme aus den Kursen"));
    g.setBold(false);
    if (gm.AHRT1 > 0)
        rechts(530, zeileY(), str(gm.AHRT1));
    line += 3;
}

void Kladde::block1()
{
    const bool bll1 = fenster.BLLBl1().Value();
    const Raster r = raster();

    seitenkopf();
    rasterKopf(r);

    g.setTextSize(11);
    // The courses, the sums and the divisor are those of the calculation behind the Block 1
    // points (the print refuses without one); the grid shows how it counted each course.
    const Block1Formel formel = gm.satz.block1.value_or(Block1Formel{});
    text(20, r.top + 95,
         bll1 ? QStringLiteral("Block 1: Ergebnisse in den Kursen und in der Besonderen Lernleistung:")
              : QStringLiteral("Block 1: Ergebnisse in den Kursen: "));

    semesterZeilen(r, formel);
    rasterRahmen(r);
    if (bll1)
        lernleistungBlock1(r);
    block1Formel(formel, bll1);
    block1Summe();
}

void Kladde::block2()
{
    const bool bll2 = fenster.BLLBl2().Value();
    text(20, zeileY(),
         bll2 ? QStringLiteral("Block 2: Abiturprüfung und besondere Lernleistung")
              : QStringLiteral("Block 2: Abiturprüfung"));
    ++line;
    Integer tableTop = zeileY();
    linie(20, tableTop, 500, tableTop);
    ++line;
    g.setTextSize(9);
    zentriert(20, 125, zeileY() + 5, QStringLiteral("Prüfungsfach"));
    zentriert(125, 275, zeileY() + 5, QStringLiteral("schriftliche Prüfung"));
    zentriert(275, 425, zeileY() + 5, QStringLiteral("mündliche Prüfung"));
    zentriert(425, 500, zeileY() + 5, bll2 ? QStringLiteral("vierfache") : QStringLiteral("fünffache"));
    ++line;
    zentriert(425, 500, zeileY() + 5, QStringLiteral("Wertung der"));
    ++line;
    zentriert(425, 500, zeileY() + 5, QStringLiteral("Prüfung"));
    ++line;
    linie(20, zeileY(), 500, zeileY());

    pruefungen();

    ++line;
    const Integer y = zeileY();
    linie(20, y, 500, y);
    for (const Integer x : {20, 125, 275, 425, 500})
        linie(x, tableTop, x, y);
    tableTop = y;

    if (bll2) {
        const Integer oben = zeileY();
        ++line;
        Integer yb = zeileY() + 5;
        g.setTextSize(9);
        // The topic runs across the first two columns, up to "Punkte:".
        line += thema(272, 272, oben, QStringLiteral("Bes. Lernleistung: ") + gm.BLThema, yb);
        g.setTextSize(11);
        zentriertIn(275, 350, yb, QStringLiteral("Punkte:"));
        rechts(393, yb, note2(gm.BL));
        if (gm.BL >= 0)
            rechts(468, yb, str(4 * gm.BL));
        ++line;
        linie(20, zeileY(), 500, zeileY());
        for (const Integer x : {20, 275, 425, 500})
            linie(x, tableTop, x, zeileY());
    }

    sportHinweis();
    summen();
}

// The oral cell of an examination that is not printed as a sport examination.
QString muendlich(Integer m)
{
    if (m >= 0)
        return str(m);
    if (m == ZusatzNichtMoeglich)
        return QStringLiteral("- -");
    if (m == ZusatzVerzicht)
        return QStringLiteral("-");
    return {};
}

// An examination is printed as a sport examination only while the window shows its practical
// fields: parts typed for sport and left behind when another subject was chosen do not count.
// Only entered values decide the devaluation notes: an empty written or oral field, or a
// practical part that is still missing, is no insufficient grade.
void Kladde::pruefungen()
{
    for (Integer i = 1; i <= 3; ++i) {
        const Integer s = gm.PFs[i], m = gm.PFm[i], p1 = gm.PFprkt1[i], p2 = gm.PFprkt2[i];
        ++line;
        g.setTextSize(11);
        const Integer y = zeileY() + 5;
        const QString fach = pruefungsfach(i);
        textBis(25, 123, y,
                fach.toUpper() == QStringLiteral("PGW") ? QStringLiteral("Pol./Ges./Wirtsch.") : Fachname(fach));
        const bool gezeigt = !fenster.prkt1(i - 1).isHidden() || !fenster.prkt2(i - 1).isHidden();
        if (gezeigt && (p1 >= 0 || p2 >= 0)) {
            zentriertIn(125, 275, y,
                        QStringLiteral("prakt.: ") + note2(p1) + QStringLiteral(" + ") + note2(p2) +
                            QStringLiteral(", schriftl.: ") + note2(s));
            const bool beide = p1 >= 0 && p2 >= 0;
            if (s == 0 || (beide && p1 + p2 == 0))
                zeroInWritten = true;
            else if ((s >= 0 && s < 4) || (beide && p1 + p2 < 8))
                lowInWritten = true;
        } else {
            rechts(205, y, note2(s));
        }
        rechts(355, y, muendlich(m));
        rechts(468, y, note2(gm.PFErg[i]));
    }

    const Integer m = gm.PFm[4], p1 = gm.PFprkt1[4], p2 = gm.PFprkt2[4];
    ++line;
    const Integer y = zeileY() + 5;
    // The full name of a fourth examination subject ("Politik/Gesellschaft/Wirtschaft") is drawn
    // smaller rather than across the column's rule.
    textBis(25, 123, y, Fachname(pruefungsfach(4)));
    rechts(205, y, QStringLiteral("- -"));
    const bool gezeigt = !fenster.prkt1(3).isHidden() || !fenster.prkt2(3).isHidden();
    if (gezeigt && (p1 >= 0 || p2 >= 0)) {
        // The marks as entered; the devaluation notes by the marks as they count, a single one
        // standing for both.
        const QString praktisch =
            p1 >= 0 && p2 >= 0 ? note2(p1) + QLatin1Char('/') + note2(p2) : note2(std::max(p1, p2));
        zentriertIn(275, 425, y, QStringLiteral("prakt.: ") + praktisch + QStringLiteral(", mündl.: ") + note2(m));
        const Pruefungsteile teile = pruefungsteile(4, true, {});
        if (m == 0 || teile.p1 + teile.p2 == 0)
            zeroInOral = true;
        else if ((m >= 0 && m < 4) || teile.p1 + teile.p2 < 8)
            lowInOral = true;
    } else {
        rechts(355, y, muendlich(m));
    }
    rechts(468, y, note2(gm.PFErg[4]));
}

void Kladde::sportHinweis()
{
    QString erste, zweite;
    if (zeroInWritten || zeroInOral) {
        erste = QStringLiteral("0 Punkte im praktischen oder schriftlichen Teil der Sportprüfung führt zur Abwertung "
                               "der Prüfungsnote");
        zweite = QStringLiteral("auf höchstens 3 Punkte in einfacher Wertung.");
        if (zeroInOral)
            erste.replace(erste.indexOf(QStringLiteral("schriftlichen")), 13, QStringLiteral("mündlichen"));
    } else if (lowInWritten || lowInOral) {
        erste = QStringLiteral("Eine nicht ausreichende Note im praktischen oder schriftlichen Teil der Sportprüfung "
                               "führt zur Abwertung");
        zweite = QStringLiteral("der Prüfungsnote auf höchstens 6 Punkte in einfacher Wertung.");
        if (lowInOral)
            erste.replace(erste.indexOf(QStringLiteral("schriftlichen")), 13, QStringLiteral("mündlichen"));
    } else {
        return;
    }
    g.setTextSize(9);
    ++line;
    textBis(25, rand, zeileY(), erste);
    ++line;
    textBis(25, rand, zeileY(), zweite);
}

// An empty result field is stored as -1; it is no points. The Block 2 sum shows only a Block 2
// that is there; the total and the average are the record's, as the window shows them: where it
// shows none (a block missing or not known to have passed, or "---" for a failed one) the sheet
// shows none either.
void Kladde::summen()
{
    const bool block2Da = gm.AHRT2 >= 0;
    const Gesamtergebnis gesamt = gesamtergebnis();
    const QString& gesamtText = gesamt.gesamt;
    const QString& noteText = gesamt.durchschnitt;
    const Integer oben = zeileY();

    line += 4;
    Integer y = zeileY();
    g.setBold(true);
    text(250, y, QStringLiteral("Block 2: Punktsumme aus den Prüfungen"));
    g.setBold(false);
    g.setTextSize(11);
    if (block2Da)
        rechts(530, y, str(gm.AHRT2));
    linie(508, y + 2, 535, y + 2);
    linie(508, y + 4, 535, y + 4);

    line += 2;
    y = zeileY();
    g.setBold(true);
    text(290, y, QStringLiteral("Punktzahl der Gesamtqualifikation"));
    g.setBold(false);
    g.setTextSize(11);
    rechts(530, y, gesamtText);
    linie(508, y + 2, 535, y + 2);

    line += 2;
    y = zeileY();
    g.setBold(true);
    text(290, y, QStringLiteral("Durchschnittsnote"));
    g.setBold(false);
    g.setTextSize(11);
    rechts(530, y, noteText);
    linie(508, y + 2, 535, y + 2);
    linie(508, y + 4, 535, y + 4);
    linie(535, sumRuleY, 535, y + 4);

    Tabelle(g, y);
    if (!grund.isEmpty())
        grundZeichnen(oben, y);
}

// The reason is read by whoever finds no total: it is never drawn smaller than 8 points. Beside
// the total it ends on the average's line while the room above takes it, and goes on below that
// line down to the points table's title; a reason that the room beside the total cannot take
// stands whole below the points table.
void Kladde::grundZeichnen(Integer oben, Integer y)
{
    const Integer vorher = g.textSize();
    const auto zeichne = [this](const QStringList& zeilen, Integer groesse, Integer yz, Integer bisY) {
        g.setTextSize(groesse);
        for (const QString& z : zeilen) {
            // A line the page's foot would cut goes on the next page, under its head.
            if (yz > bisY) {
                g.newPage();
                g.setTextSize(gm.FontSize * gm.factor);
                seitenkopf();
                g.setTextSize(groesse);
                yz = gm.RaOb + 20 + 75;
            }
            text(25, yz, z);
            yz += groesse + 2;
        }
    };
    // Beside the totals: from a line's room below the examinations' last line to above the
    // points table's title (drawn at y + 45 in the size of the totals).
    for (const Integer groesse : {Integer(9), Integer(8)}) {
        g.setTextSize(groesse);
        const QStringList zeilen = zeilenVon(g, grund, 220.0, 220.0);
        const Integer schritt = groesse + 2;
        const Integer oberste = oben + groesse + 2;
        const Integer unterste = y + 45 - 11 - 1;
        const Integer erste = std::max(y - schritt * Integer(zeilen.size() - 1), oberste);
        if (erste + schritt * Integer(zeilen.size() - 1) <= unterste) {
            zeichne(zeilen, groesse, erste, unterste);
            g.setTextSize(vorher);
            return;
        }
    }
    g.setTextSize(9);
    const QStringList zeilen = zeilenVon(g, grund, double(rand - 25), double(rand - 25));
    // Below the table's last row (y + 205), a line's room apart.
    zeichne(zeilen, 9, y + 205 + 25, unten);
    g.setTextSize(vorher);
}

} // namespace

void AbiKladde(AHRDaten& fenster, DrawTarget* g, const QDate& d, Integer w, Integer h)
{
    if (!SeiteEinrichten(g, w, h))
        return;
    const QString grund = keinGesamtergebnis(fenster.gesamtHindernisse(), QStringLiteral(" "));
    const auto zeichne = [&](DrawTarget& t, int seiten) {
        Texteigenschaft(t);
        t.setBold(false);
        Kladde kladde(fenster, t, w, h, d, grund, seiten);
        kladde.block1();
        kladde.block2();
    };
    // Each page says which of how many it is: the sheet is laid out once to count them.
    zeichne(*g, seitenzahl(w, h, [&](DrawTarget& probe) { zeichne(probe, 1); }, g));
}
