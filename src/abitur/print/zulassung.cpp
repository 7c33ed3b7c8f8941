// The admission problems sheet: what in the grades entered so far puts the admission to the
// Abitur examinations at risk, one line per problem.

#include "abitur/print/abitur_druck.h"

#include "abitur/admission.h"
#include "abitur/block2.h"
#include "abitur/hours.h"
#include "abitur/window/ahr_daten.h"
#include "model/globals.h"
#include "model/subjects.h"
#include "platform/ui_service.h"
#include "printing/printing.h"

#include <cmath>

namespace {

const QString kAusgeschlossen = QStringLiteral(" mit 0 Punkten: Eine Zulassung zum Abitur ist ausgeschlossen.\n\n");

} // namespace

// The sheet counts the window as it stands (not the shared state), up to the semester in Seme.
void ZulassProbleme(AHRDaten& fenster, DrawTarget* g, Integer w, Integer h)
{
    const std::vector<QString> Zeilen = ZulassZeilen(fenster);
    if (Zeilen.size() <= 1) {
        ui().message(QStringLiteral("Keine Probleme erkannt."));
        fenster.drucke = false;
        return;
    }
    if (!SeiteEinrichten(g, w, h))
        return;
    ZulassDruck(*g, Zeilen, fenster.SchName().text(), QDate::currentDate(), w, h);
}

std::vector<QString> ZulassZeilen(AHRDaten& fenster)
{
    // Index 0 stays empty: the first problem line stands one line step below the start.
    std::vector<QString> Zeilen(1);
    std::vector<QString> Pflichtfaecher(21);

    fenster.Notenfeld(fenster.noten);
    const Integer Semesterzahl = text::intVal(text::left(fenster.Seme().text(), 1));

    Integer Kurse = 0, NullKern = 0, NullPruef = 0, Notensumme = 0, Unterkurse = 0, NullPflicht = 0;
    ZulassPruef(fenster.noten, fenster.CheckSpr().Value(), Kurse, NullKern, NullPruef, Notensumme, Unterkurse,
                NullPflicht, Semesterzahl, Pflichtfaecher);

    if (NullKern > 0)
        Zeilen.push_back(QStringLiteral("Kernfach") + kAusgeschlossen);
    if (NullPruef > 0)
        Zeilen.push_back(QStringLiteral("Prüfungsfach") + kAusgeschlossen);
    // The check lists an obligatory subject once per 0-point course; the sheet names each
    // subject once.
    QStringList genannt;
    for (Integer i = 1; i <= NullPflicht && i < Integer(Pflichtfaecher.size()); ++i) {
        const QString& code = Pflichtfaecher[std::size_t(i)];
        if (genannt.contains(code, Qt::CaseInsensitive))
            continue;
        genannt << code;
        Zeilen.push_back(QStringLiteral("Pflichtfach ") + Fachname(code) + kAusgeschlossen);
    }
    // Without a counted course there is no share to speak of: 0 courses are not "a fifth" of 0.
    if (Kurse > 0) {
        if (Kurse < 5 * Unterkurse)
            Zeilen.push_back(QStringLiteral("Die Anzahl der Unterkurse ist größer als 1/5. Das Abitur ist mit diesen "
                                            "Leistungen stark gefährdet."));
        else if (Kurse == 5 * Unterkurse)
            Zeilen.push_back(QStringLiteral("Die Anzahl der Unterkurse beträgt 1/5. Das Abitur ist mit diesen "
                                            "Leistungen stark gefährdet."));
        else if (Kurse < 6 * Unterkurse)
            Zeilen.push_back(QStringLiteral("Wegen der großen Anzahl der Unterkurse kann das Abitur gefährdet sein."));
    }
    // What the examinations lack is said as Block 2 says it, as far as their choice and their
    // marks have begun, and so is a practical mark that stands for an empty one; examinations
    // that leave a task field out cannot be sat as they are chosen.
    const AbiturEingabe ein = fenster.eingabe();
    for (const QString& fehlt : pruefungsluecken(ein))
        Zeilen.push_back(fehlt);
    for (const QString& ergaenzt : ergaenztePruefungsteile(ein))
        Zeilen.push_back(ergaenzt);
    for (const QString& fehlt : fehlendeAufgabenfelder(ein))
        Zeilen.push_back(fehlt);
    return Zeilen;
}

// Nothing is lost at the page's edges: a line too long for the paper is drawn smaller, and a
// line that the page's foot would cut goes on the next page. Every page says whose it is, as the
// other sheets' pages do: the date at the top right, the student's name below it at the left,
// and, when the list runs onto further pages, the page's number between them.
void ZulassDruck(DrawTarget& g, const std::vector<QString>& Zeilen, const QString& name, const QDate& datum, Integer w,
                 Integer h)
{
    const GlobalsModule& gm = globalsModule;
    const QString stand = QStringLiteral("Stand: ") + kurzesDatum(datum);
    const Integer step = gm.FontSize + 3;
    const Integer x = gm.RaLi + 30;
    // The lines begin under the page head.
    const Integer oben = gm.RaOb + 85;

    auto zeichne = [&](DrawTarget& t, int seiten) {
        const int ersteSeite = t.pageNumber();
        t.setTextFont(gm.FontName);
        auto seitenkopf = [&] {
            t.setTextSize(gm.FontSize);
            RightPrinting(t, gm.RaLi + 530, gm.RaOb + 35, stand);
            Seitenangabe(t, gm.RaLi + 20, gm.RaLi + 520 - Integer(std::ceil(t.textWidth(stand))), gm.RaOb + 35,
                         t.pageNumber() - ersteSeite + 1, seiten);
            if (!name.isEmpty()) {
                t.setTextSize(14);
                FitPrinting(t, gm.RaLi + 20, druckRechts(w), gm.RaOb + 65, name);
                t.setTextSize(gm.FontSize);
            }
        };
        seitenkopf();
        // Index 0 is always empty: on every page the first line stands one step below the start.
        // A sentence too long for one line goes on in the next ones, in the same size.
        Integer zeile = 0;
        for (std::size_t i = 0; i < Zeilen.size(); ++i) {
            if (Zeilen[i].isEmpty()) {
                ++zeile;
                continue;
            }
            for (const QString& teil : satzZeilen(t, Zeilen[i], double(druckRechts(w) - x))) {
                Integer y = oben + zeile * step;
                if (y + gm.FontSize / 3 > druckUnten(h) && zeile > 1) {
                    t.newPage();
                    seitenkopf();
                    zeile = 1;
                    y = oben + step;
                }
                FitPrinting(t, x, druckRechts(w), y, teil);
                ++zeile;
            }
        }
    };
    // Each page says which of how many it is: the list is laid out once to count them.
    zeichne(g, seitenzahl(w, h, [&](DrawTarget& probe) { zeichne(probe, 1); }, &g));
}
