// The grade overview ("Notenübersicht"): every subject of the year group with its marks, points
// and weekly hours per semester in a ruled table, then the legend and the findings on missing
// examination subjects, raised core subjects, the core language and the hours.

#include "abitur/print/abitur_druck.h"

#include "abitur/hours.h"
#include "abitur/window/ahr_daten.h"
#include "model/globals.h"
#include "model/pruefungsfaecher.h"
#include "model/subjects.h"
#include "printing/printing.h"

#include <cmath>

namespace {

Integer H(Integer x)
{
    return SkaliereH(x);
}

Integer V(Integer y)
{
    return SkaliereV(y);
}

// The figures of the findings.
struct Befunde {
    BoundedArray<Integer, 11> hours{};
    BoundedArray<bool, 4> areaPF{};
    Integer eACount = 0, pfCount = 0, profCount = 0;
    bool sciComplete = false;
};

// One drawing of the sheet on t, from the page t stands on: the page head, the table of the
// subjects under its head, then the legend and the findings. A sheet of seiten pages numbers
// each of them.
class Uebersicht {
public:
    Uebersicht(AHRDaten& fenster, DrawTarget& t, Integer w, Integer h, Integer lastSem, const Befunde& befunde,
               int seiten)
        : fenster(fenster), t(t), gm(globalsModule), befunde(befunde), lastSem(lastSem), seiten(seiten),
          ersteSeite(t.pageNumber()), f(globalsModule.factor), rechts(druckRechts(w)), unten(druckUnten(h)),
          stand(QStringLiteral("Stand: ") + kurzesDatum(QDate::currentDate())), rowBase(V(106)),
          rowStep(18 * globalsModule.factor)
    {
    }

    void seitenkopf();
    void tabellenkopf();
    void faecher();
    void legendeUndBefunde();

private:
    void text(Integer x, Integer y, const QString& s) { t.drawText(s, double(x), double(y)); }
    void linie(Integer x1, Integer y1, Integer x2, Integer y2)
    {
        t.drawLine(double(x1), double(y1), double(x2), double(y2));
    }
    void regel(Integer y) { linie(H(29), y, H(550), y); }
    void regelUndWeiter()
    {
        regel(rowBase + lineNo * rowStep);
        ++lineNo;
    }
    void senkrechte(Integer yEnd);
    void fachzeile(Integer i);
    void zeilenende(bool bereichsEnde, bool letzte);
    void fliesstext(const QString& s, Integer danach);
    void befund(const QString& s) { fliesstext(s, rowStep); }

    AHRDaten& fenster;
    DrawTarget& t;
    GlobalsModule& gm;
    const Befunde& befunde;
    const Integer lastSem;
    const int seiten;
    const int ersteSeite;
    const Integer f;
    const Integer rechts;
    const Integer unten;
    const QString stand;
    const Integer rowBase;
    const Integer rowStep;

    Integer lineNo = 1;
    Integer y = 0; // the baseline of the next legend or finding
};

// Every page begins with the title, the date and the student's name; a sheet of more than one
// page has the page's number between title and date.
void Uebersicht::seitenkopf()
{
    t.setTextSize(gm.FontSize * f);
    const QString titel = QStringLiteral("Notenübersicht");
    text(H(30), V(15), titel);
    RightPrinting(t, H(550), V(15), stand);
    Seitenangabe(t, H(30) + Integer(std::ceil(t.textWidth(titel))) + 10,
                 H(550) - Integer(std::ceil(t.textWidth(stand))) - 10, V(15), t.pageNumber() - ersteSeite + 1, seiten);
    t.setTextSize((gm.FontSize + 2) * f);
    t.setBold(true);
    FitPrinting(t, H(30), rechts, V(40), gm.Name);
    t.setBold(false);
    t.setTextSize(gm.FontSize * f);
    t.setPenWidth(0);
}

// Table head; a table that goes on on a further page gets it again there.
void Uebersicht::tabellenkopf()
{
    linie(H(29), V(68), H(550), V(68));
    FitPrinting(t, H(33), H(143) - 2, V(85), QStringLiteral("Fächer"));
    t.setTextSize((gm.FontSize - 2) * f);
    CntrFitPrinting(t, H(143), H(160), V(85), QStringLiteral("PF"), 1);
    for (Integer k = 0; k <= 3; ++k)
        CntrFitPrinting(t, H(160 + 79 * k), H(239 + 79 * k), V(85), text::str(k + 1) + QStringLiteral(". Semester"), 1);
    CntrFitPrinting(t, H(476), H(555), V(85), QStringLiteral("Stunden"), 3);
    linie(H(160), V(88), H(550), V(88));
    for (Integer k = 0; k <= 3; ++k) {
        CntrFitPrinting(t, H(160 + 79 * k), H(188 + 79 * k), V(103), QStringLiteral("Pnkte"), 1);
        CntrFitPrinting(t, H(188 + 79 * k), H(214 + 79 * k), V(103), QStringLiteral("Lhr"), 1);
        CntrFitPrinting(t, H(214 + 79 * k), H(237 + 79 * k), V(103), QStringLiteral("Stdn"), 1);
    }
    linie(H(29), V(106), H(550), V(106));
    t.setTextSize(gm.FontSize * f);
}

// Vertical rules from the table head down to the last rule drawn on the page.
void Uebersicht::senkrechte(Integer yEnd)
{
    t.setPenWidth(0);
    linie(H(29), V(68), H(29), yEnd);
    linie(H(143), V(68), H(143), yEnd);
    for (Integer k = 0; k <= 3; ++k) {
        t.setPenWidth(1);
        linie(H(160 + 79 * k), V(68), H(160 + 79 * k), yEnd);
        t.setPenWidth(0);
        linie(H(188 + 79 * k), V(88), H(188 + 79 * k), yEnd);
        linie(H(214 + 79 * k), V(88), H(214 + 79 * k), yEnd);
    }
    t.setPenWidth(1);
    linie(H(474), V(68), H(474), yEnd);
    t.setPenWidth(0);
    linie(H(550), V(68), H(550), yEnd);
}

// Subject rows; the rows of an area end with a band of two empty rows between heavier rules,
// and so does the table. A row that the page's foot would cut, with its band, goes on a new page
// under the table head.
void Uebersicht::faecher()
{
    const Integer n = faecherZeilen();
    for (Integer i = 1; i <= n; ++i) {
        const bool bereichsEnde = i == gm.KUM || i == gm.GSW || i == gm.NTW;
        const Integer zeilen = (bereichsEnde ? 3 : i == n ? 2 : 1) + (i == n ? 1 : 0);
        if (lineNo > 1 && rowBase + (lineNo + zeilen - 1) * rowStep > unten) {
            senkrechte(rowBase + (lineNo - 1) * rowStep);
            t.newPage();
            seitenkopf();
            tabellenkopf();
            lineNo = 1;
        }
        fachzeile(i);
        zeilenende(bereichsEnde, i == n);
    }
    regelUndWeiter();
    t.setPenWidth(0);
    senkrechte(V(88) + lineNo * rowStep);
}

// The row of subject i: its examination number, its marks (profile, core, raised level), its
// name, and the points and weekly hours of each semester with a grade.
void Uebersicht::fachzeile(Integer i)
{
    const QString code = gm.Faechernam[i];
    // The text stands far enough above the rule under its row that descenders clear it.
    const Integer zy = rowBase + lineNo * rowStep - (2 + gm.FontSize * f / 4);
    // The marks end at H(138), the profile mark right of the core mark when both stand.
    Integer markenEnde = H(138);
    Integer markenLinks = H(143) - 1; // left edge of the marks drawn
    auto marke = [&](const QString& m) {
        RightPrinting(t, markenEnde, zy, m);
        markenLinks = markenEnde - Integer(std::ceil(t.textWidth(m)));
        markenEnde = markenLinks - 1;
    };
    QString profil;
    for (Integer j = 1; j <= 4; ++j) {
        if (pruefungsfach(j).isEmpty() || !text::same(pruefungsfach(j), code))
            continue;
        profil = gm.PFPro[j];
        CntrFitPrinting(t, H(143), H(160), zy, text::str(j), 1);
        break;
    }
    if (!profil.isEmpty())
        marke(profil);
    if (text::same(code, QStringLiteral("Deu")) || text::same(code, QStringLiteral("Mat")) ||
        (!gm.SpracheKernf.isEmpty() && text::same(code, gm.SpracheKernf)))
        marke(QStringLiteral("K"));
    if (gm.daten(i, 11) == 1)
        text(H(33), zy, QStringLiteral("*"));
    FitPrinting(t, H(38), markenLinks - 2, zy, FachKurz(Fachname(code)));
    for (Integer k = 1; k <= 4; ++k) {
        if (gm.daten(i, k) == KeineNote)
            continue;
        RightFitPrinting(t, H(160 + 79 * (k - 1)) + 1, H(180 + 79 * (k - 1)), zy, text::str(gm.daten(i, k)));
        RightFitPrinting(t, H(214 + 79 * (k - 1)) + 1, H(230 + 79 * (k - 1)), zy, text::str(gm.daten(i, 7)));
    }
}

// The rules under a row: the band after an area, and the heavier rule before the table's end.
void Uebersicht::zeilenende(bool bereichsEnde, bool letzte)
{
    if (bereichsEnde) {
        regelUndWeiter();
        t.setPenWidth(1);
        regelUndWeiter();
        regelUndWeiter();
        t.setPenWidth(0);
    } else {
        if (letzte) {
            regelUndWeiter();
            t.setPenWidth(1);
        }
        regelUndWeiter();
    }
}

// A line of the legend or the findings; a sentence too long for one line goes on in the next
// ones, a row apart, and what the page's foot would cut goes on a new page that begins with the
// page head.
void Uebersicht::fliesstext(const QString& s, Integer danach)
{
    t.setTextSize(9 * f);
    const QStringList teile = satzZeilen(t, s, double(rechts - H(33)));
    for (qsizetype i = 0; i < teile.size(); ++i) {
        if (y + 3 * f > unten) {
            t.newPage();
            seitenkopf();
            t.setTextSize(9 * f);
            y = V(85);
        }
        FitPrinting(t, H(33), rechts, y, teile[i]);
        y += i + 1 == teile.size() ? danach : rowStep;
    }
}

// Legend and findings, one under another, below the table.
void Uebersicht::legendeUndBefunde()
{
    const auto& hours = befunde.hours;
    y = rowBase + lineNo * rowStep;
    fliesstext(QStringLiteral("'*' = Fach mit erhöhtem Anforderungsniveau, 'K' = Kernfach, 'P' = Profil gebendes "
                              "Prüfungsfach"),
               2 * rowStep);
    // A subject chosen for several examinations is said by its own sentence, which names them;
    // an examination is missing beyond those.
    Integer spaetere = 0;
    for (const std::vector<Integer>& gruppe : mehrfachGewaehlt(pruefungscodes()))
        spaetere += Integer(gruppe.size()) - 1;
    if (befunde.profCount == 0)
        befund(QStringLiteral("Es fehlt ein Profil gebendes Prüfungsfach."));
    else if (befunde.pfCount + spaetere < 4)
        befund(QStringLiteral("Es fehlt ein Prüfungsfach."));
    for (const QString& satz : mehrfachSaetze())
        befund(satz);
    for (const QString& fehlt : aufgabenfeldBefunde(befunde.areaPF))
        befund(fehlt);
    if (befunde.eACount < 2)
        befund(QStringLiteral("Es fehlt ein Kernfach auf erhöhtem Anforderungsniveau."));
    if (fenster.Fremdspr().caption().isEmpty())
        befund(QStringLiteral("Es fehlt das Kernfach Fremdsprache."));
    const Integer voll = 4 * lastSem;
    const Integer halb = 2 * lastSem;
    if (fenster.CheckSpr().Value() && hours[StundenNeueSprache] < voll)
        befund(QStringLiteral("Es fehlen Stunden in der neuaufgenommenen Fremdsprache."));
    if (hours[StundenDeutsch] < voll)
        befund(QStringLiteral("Es fehlen Stunden in Deutsch."));
    if (hours[StundenKernsprache] < voll)
        befund(QStringLiteral("Es fehlen Stunden in der weitergeführten Fremdsprache."));
    if (hours[StundenMathematik] < voll)
        befund(QStringLiteral("Es fehlen Stunden in Mathematik."));
    if (hours[StundenGesellschaft] < voll)
        befund(QStringLiteral("Es fehlen Stunden in den Gesellschaftswissenschaften."));
    if (hours[StundenNaturwInformatik] < voll)
        befund(QStringLiteral("Es fehlen Stunden in den Naturwissenschaften."));
    if (!befunde.sciComplete)
        befund(QStringLiteral("Es fehlen Stunden in Biologie, Chemie, Physik."));
    if (hours[StundenKuenste] < halb)
        befund(QStringLiteral("Es fehlen Stunden im künstlerisch-musischen Bereich."));
    if (hours[StundenRelPhi] < halb)
        befund(QStringLiteral("Es fehlen Stunden in Religion/Philosophie."));
    if (hours[StundenSport] < halb)
        befund(QStringLiteral("Es fehlen Stunden in Sport, (befreit ?)."));
}

// Draws the sheet on t from the page t stands on; a sheet of seiten pages numbers each of them.
void zeichne(AHRDaten& fenster, DrawTarget& t, Integer w, Integer h, Integer lastSem, const Befunde& befunde,
             int seiten)
{
    Texteigenschaft(t);
    globalsModule.RaOb1 = globalsModule.RaOb + 20;
    Uebersicht blatt(fenster, t, w, h, lastSem, befunde, seiten);
    blatt.seitenkopf();
    blatt.tabellenkopf();
    blatt.faecher();
    blatt.legendeUndBefunde();
}

} // namespace

void Schuelernoten(AHRDaten& fenster, DrawTarget* g, Integer w, Integer h, bool b, Integer lastSem)
{
    // The flag changes nothing on this sheet.
    static_cast<void>(b);

    // The figures of the findings, from the window as it stands.
    NotenMatrix30 matrix{};
    Befunde befunde;
    fenster.Notenfeld(matrix);
    PruefeStunden(matrix, befunde.hours, befunde.eACount, befunde.pfCount, befunde.profCount, befunde.areaPF, lastSem,
                  befunde.sciComplete, fenster.CheckSpr().Value());

    if (!SeiteEinrichten(g, w, h))
        return;
    // Each page says which of how many it is: the sheet is laid out once to count them.
    const int seiten =
        seitenzahl(w, h, [&](DrawTarget& probe) { zeichne(fenster, probe, w, h, lastSem, befunde, 1); }, g);
    zeichne(fenster, *g, w, h, lastSem, befunde, seiten);
}
