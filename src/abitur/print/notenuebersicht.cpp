// The grade overview ("Notenübersicht"): every subject of the year group with its marks, points
// and weekly hours per semester in a ruled table, then the legend and the findings on missing
// examination subjects, raised core subjects, the core language and the hours.

#include "abitur/print/abitur_druck.h"

#include "abitur/hours.h"
#include "abitur/window/ahr_daten.h"
#include "model/globals.h"
#include "model/subjects.h"
#include "printing/printing.h"

namespace {

Integer H(Integer x)
{
    return SkaliereH(x);
}

Integer V(Integer y)
{
    return SkaliereV(y);
}

} // namespace

void Schuelernoten(AHRDaten& fenster, DrawTarget* g, Integer w, Integer h, bool b, Integer lastSem)
{
    // The flag changes nothing on this sheet.
    static_cast<void>(b);
    GlobalsModule& gm = globalsModule;

    // The figures of the findings, from the window as it stands.
    NotenMatrix30 matrix{};
    BoundedArray<Integer, 11> hours{};
    BoundedArray<bool, 4> areaPF{};
    Integer eACount = 0, pfCount = 0, profCount = 0;
    bool sciComplete = false;
    fenster.Notenfeld(matrix);
    PruefeStunden(matrix, hours, eACount, pfCount, profCount, areaPF, lastSem, sciComplete, fenster.CheckSpr().Value());

    if (!SeiteEinrichten(g, w, h))
        return;
    DrawTarget& t = *g;
    Texteigenschaft(t);
    gm.RaOb1 = gm.RaOb + 20;
    const Integer f = gm.factor;
    auto text = [&t](Integer x, Integer y, const QString& s) { t.drawText(s, double(x), double(y)); };
    auto linie = [&t](Integer x1, Integer y1, Integer x2, Integer y2) {
        t.drawLine(double(x1), double(y1), double(x2), double(y2));
    };
    auto regel = [&](Integer y) { linie(H(29), y, H(550), y); };

    // Page head
    text(H(30), V(15), QStringLiteral("Notenübersicht"));
    RightPrinting(t, H(550), V(15), QStringLiteral("Stand: ") + kurzesDatum(QDate::currentDate()));
    t.setTextSize((gm.FontSize + 2) * f);
    t.setBold(true);
    text(H(30), V(40), gm.Name);
    t.setBold(false);
    t.setTextSize(gm.FontSize * f);
    t.setPenWidth(0);

    // Table head
    linie(H(29), V(68), H(550), V(68));
    text(H(33), V(85), QStringLiteral("Fächer"));
    t.setTextSize((gm.FontSize - 2) * f);
    CntrPrinting(t, H(143), H(160), V(85), QStringLiteral("PF"));
    for (Integer k = 0; k <= 3; ++k)
        CntrPrinting(t, H(160 + 79 * k), H(239 + 79 * k), V(85), text::str(k + 1) + QStringLiteral(". Semester"));
    CntrPrinting(t, H(476), H(555), V(85), QStringLiteral("Stunden"));
    linie(H(160), V(88), H(550), V(88));
    for (Integer k = 0; k <= 3; ++k) {
        CntrPrinting(t, H(160 + 79 * k), H(188 + 79 * k), V(103), QStringLiteral("Pnkte"));
        CntrPrinting(t, H(188 + 79 * k), H(214 + 79 * k), V(103), QStringLiteral("Lhr"));
        CntrPrinting(t, H(214 + 79 * k), H(237 + 79 * k), V(103), QStringLiteral("Stdn"));
    }
    linie(H(29), V(106), H(550), V(106));
    t.setTextSize(gm.FontSize * f);

    // Subject rows; the rows of an area end with a band of two empty rows between heavier
    // rules, and so does the table.
    Integer lineNo = 1;
    const Integer rowBase = V(106);
    const Integer rowStep = 18 * f;
    auto regelUndWeiter = [&] {
        regel(rowBase + lineNo * rowStep);
        ++lineNo;
    };
    const Integer n = faecherZeilen();
    for (Integer i = 1; i <= n; ++i) {
        const QString code = gm.Faechernam[i];
        const Integer y = rowBase - 2 + lineNo * rowStep;
        if (text::same(code, QStringLiteral("Deu")) || text::same(code, QStringLiteral("Mat")) ||
            (!gm.SpracheKernf.isEmpty() && text::same(code, gm.SpracheKernf)))
            RightPrinting(t, H(138), y, QStringLiteral("K"));
        for (Integer j = 1; j <= 4; ++j) {
            if (gm.PF[j].isEmpty() || !text::same(gm.PF[j], code))
                continue;
            if (!gm.PFPro[j].isEmpty())
                RightPrinting(t, H(138), y, gm.PFPro[j]);
            CntrPrinting(t, H(143), H(160), y, text::str(j));
            break;
        }
        if (gm.daten(i, 11) == 1)
            text(H(33), y, QStringLiteral("*"));
        text(H(38), y, FachKurz(Fachname(code)));
        for (Integer k = 1; k <= 4; ++k) {
            if (gm.daten(i, k) == KeineNote)
                continue;
            RightPrinting(t, H(180 + 79 * (k - 1)), y, text::str(gm.daten(i, k)));
            RightPrinting(t, H(230 + 79 * (k - 1)), y, text::str(gm.daten(i, 7)));
        }
        if (i == gm.KUM || i == gm.GSW || i == gm.NTW) {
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

    // Vertical rules down to the last rule drawn.
    const Integer yEnd = V(88) + lineNo * rowStep;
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

    // Legend and findings
    t.setTextSize(9 * f);
    text(H(33), rowBase + lineNo * rowStep,
         QStringLiteral("'*' = Fach mit erhöhtem Anforderungsniveau, 'K' = Kernfach, 'P' = Profil gebendes "
                        "Prüfungsfach"));
    lineNo += 2;
    auto befund = [&](const QString& s) {
        text(H(33), rowBase + lineNo * rowStep, s);
        ++lineNo;
    };
    if (profCount == 0)
        befund(QStringLiteral("Es fehlt ein profilgebenes Prüfungsfach."));
    else if (pfCount < 4)
        befund(QStringLiteral("Es fehlt ein Prüfungsfach."));
    for (Integer j = 1; j <= 3; ++j)
        if (!areaPF[j])
            befund(QStringLiteral("Es fehlt ein Prüfungsfach im Aufgabenfeld ") + text::str(j) + QLatin1Char('.'));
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
