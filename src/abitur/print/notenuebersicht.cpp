// The grade overview ("Notenübersicht"): every subject of the year group with its marks, points
// and weekly hours per semester in a ruled table, then the legend and the findings on missing
// examination subjects, raised core subjects, the core language and the hours.

#include "abitur/print/abitur_druck.h"

#include "abitur/hours.h"
#include "abitur/window/ahr_daten.h"
#include "model/globals.h"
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

// Draws the sheet on t from the page t stands on; a sheet of seiten pages numbers each of them.
void zeichne(AHRDaten& fenster, DrawTarget& t, Integer w, Integer h, Integer lastSem, const Befunde& befunde,
             int seiten)
{
    GlobalsModule& gm = globalsModule;
    const auto& hours = befunde.hours;
    const auto& areaPF = befunde.areaPF;
    const Integer eACount = befunde.eACount, pfCount = befunde.pfCount, profCount = befunde.profCount;
    const bool sciComplete = befunde.sciComplete;
    const int ersteSeite = t.pageNumber();

    Texteigenschaft(t);
    gm.RaOb1 = gm.RaOb + 20;
    const Integer f = gm.factor;
    const Integer rechts = druckRechts(w);
    const Integer unten = druckUnten(h);
    auto text = [&t](Integer x, Integer y, const QString& s) { t.drawText(s, double(x), double(y)); };
    auto linie = [&t](Integer x1, Integer y1, Integer x2, Integer y2) {
        t.drawLine(double(x1), double(y1), double(x2), double(y2));
    };
    auto regel = [&](Integer y) { linie(H(29), y, H(550), y); };
    const QString stand = QStringLiteral("Stand: ") + kurzesDatum(QDate::currentDate());

    // Every page begins with the title, the date and the student's name; a sheet of more than
    // one page has the page's number between title and date.
    auto seitenkopf = [&] {
        t.setTextSize(gm.FontSize * f);
        const QString titel = QStringLiteral("Notenübersicht");
        text(H(30), V(15), titel);
        RightPrinting(t, H(550), V(15), stand);
        Seitenangabe(t, H(30) + Integer(std::ceil(t.textWidth(titel))) + 10,
                     H(550) - Integer(std::ceil(t.textWidth(stand))) - 10, V(15), t.pageNumber() - ersteSeite + 1,
                     seiten);
        t.setTextSize((gm.FontSize + 2) * f);
        t.setBold(true);
        FitPrinting(t, H(30), rechts, V(40), gm.Name);
        t.setBold(false);
        t.setTextSize(gm.FontSize * f);
        t.setPenWidth(0);
    };

    // Table head; a table that goes on on a further page gets it again there.
    auto tabellenkopf = [&] {
        linie(H(29), V(68), H(550), V(68));
        FitPrinting(t, H(33), H(143) - 2, V(85), QStringLiteral("Fächer"));
        t.setTextSize((gm.FontSize - 2) * f);
        CntrFitPrinting(t, H(143), H(160), V(85), QStringLiteral("PF"), 1);
        for (Integer k = 0; k <= 3; ++k)
            CntrFitPrinting(t, H(160 + 79 * k), H(239 + 79 * k), V(85), text::str(k + 1) + QStringLiteral(". Semester"),
                            1);
        CntrFitPrinting(t, H(476), H(555), V(85), QStringLiteral("Stunden"), 3);
        linie(H(160), V(88), H(550), V(88));
        for (Integer k = 0; k <= 3; ++k) {
            CntrFitPrinting(t, H(160 + 79 * k), H(188 + 79 * k), V(103), QStringLiteral("Pnkte"), 1);
            CntrFitPrinting(t, H(188 + 79 * k), H(214 + 79 * k), V(103), QStringLiteral("Lhr"), 1);
            CntrFitPrinting(t, H(214 + 79 * k), H(237 + 79 * k), V(103), QStringLiteral("Stdn"), 1);
        }
        linie(H(29), V(106), H(550), V(106));
        t.setTextSize(gm.FontSize * f);
    };

    // Vertical rules from the table head down to the last rule drawn on the page.
    auto senkrechte = [&](Integer yEnd) {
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
    };

    seitenkopf();
    tabellenkopf();

    // Subject rows; the rows of an area end with a band of two empty rows between heavier
    // rules, and so does the table. A row that the page's foot would cut, with its band, goes
    // on a new page under the table head.
    Integer lineNo = 1;
    const Integer rowBase = V(106);
    const Integer rowStep = 18 * f;
    auto regelUndWeiter = [&] {
        regel(rowBase + lineNo * rowStep);
        ++lineNo;
    };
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
        const QString code = gm.Faechernam[i];
        // The text stands far enough above the rule under its row that descenders clear it.
        const Integer y = rowBase + lineNo * rowStep - (2 + gm.FontSize * f / 4);
        // The marks end at H(138), the profile mark right of the core mark when both stand.
        Integer markenEnde = H(138);
        Integer markenLinks = H(143) - 1; // left edge of the marks drawn
        auto marke = [&](const QString& m) {
            RightPrinting(t, markenEnde, y, m);
            markenLinks = markenEnde - Integer(std::ceil(t.textWidth(m)));
            markenEnde = markenLinks - 1;
        };
        QString profil;
        for (Integer j = 1; j <= 4; ++j) {
            if (gm.PF[j].isEmpty() || !text::same(gm.PF[j], code))
                continue;
            profil = gm.PFPro[j];
            CntrFitPrinting(t, H(143), H(160), y, text::str(j), 1);
            break;
        }
        if (!profil.isEmpty())
            marke(profil);
        if (text::same(code, QStringLiteral("Deu")) || text::same(code, QStringLiteral("Mat")) ||
            (!gm.SpracheKernf.isEmpty() && text::same(code, gm.SpracheKernf)))
            marke(QStringLiteral("K"));
        if (gm.daten(i, 11) == 1)
            text(H(33), y, QStringLiteral("*"));
        FitPrinting(t, H(38), markenLinks - 2, y, FachKurz(Fachname(code)));
        for (Integer k = 1; k <= 4; ++k) {
            if (gm.daten(i, k) == KeineNote)
                continue;
            RightFitPrinting(t, H(160 + 79 * (k - 1)) + 1, H(180 + 79 * (k - 1)), y, text::str(gm.daten(i, k)));
            RightFitPrinting(t, H(214 + 79 * (k - 1)) + 1, H(230 + 79 * (k - 1)), y, text::str(gm.daten(i, 7)));
        }
        if (bereichsEnde) {
            regelUndWeiter();
            t.setPenWidth(1);
            regelUndWeiter();
            regelUndWeiter();
            t.setPenWidth(0);
        } else {
            if (i == n) {
                regelUndWeiter();
                t.setPenWidth(1);
            }
            regelUndWeiter();
        }
    }
    regelUndWeiter();
    t.setPenWidth(0);
    senkrechte(V(88) + lineNo * rowStep);

    // Legend and findings, one under another; what the page's foot would cut goes on a new
    // page that begins with the page head.
    Integer y = rowBase + lineNo * rowStep;
    auto fliesstext = [&](const QString& s, Integer danach) {
        t.setTextSize(9 * f);
        if (y + 3 * f > unten) {
            t.newPage();
            seitenkopf();
            t.setTextSize(9 * f);
            y = V(85);
        }
        FitPrinting(t, H(33), rechts, y, s);
        y += danach;
    };
    fliesstext(QStringLiteral("'*' = Fach mit erhöhtem Anforderungsniveau, 'K' = Kernfach, 'P' = Profil gebendes "
                              "Prüfungsfach"),
               2 * rowStep);
    auto befund = [&](const QString& s) { fliesstext(s, rowStep); };
    if (profCount == 0)
        befund(QStringLiteral("Es fehlt ein Profil gebendes Prüfungsfach."));
    else if (pfCount < 4)
        befund(QStringLiteral("Es fehlt ein Prüfungsfach."));
    for (const QString& fehlt : aufgabenfeldBefunde(areaPF))
        befund(fehlt);
    if (eACount < 2)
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
    if (!sciComplete)
        befund(QStringLiteral("Es fehlen Stunden in Biologie, Chemie, Physik."));
    if (hours[StundenKuenste] < halb)
        befund(QStringLiteral("Es fehlen Stunden im künstlerisch-musischen Bereich."));
    if (hours[StundenRelPhi] < halb)
        befund(QStringLiteral("Es fehlen Stunden in Religion/Philosophie."));
    if (hours[StundenSport] < halb)
        befund(QStringLiteral("Es fehlen Stunden in Sport, (befreit ?)."));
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
    const int seiten = seitenzahl(w, h, [&](DrawTarget& probe) { zeichne(fenster, probe, w, h, lastSem, befunde, 1); });
    zeichne(fenster, *g, w, h, lastSem, befunde, seiten);
}
