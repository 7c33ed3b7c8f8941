// The admission problems sheet: what in the grades entered so far puts the admission to the
// Abitur examinations at risk, one line per problem.

#include "abitur/print/abitur_druck.h"

#include "abitur/admission.h"
#include "abitur/window/ahr_daten.h"
#include "model/globals.h"
#include "model/subjects.h"
#include "platform/ui_service.h"
#include "printing/printing.h"

namespace {

const QString kAusgeschlossen = QStringLiteral(" mit 0 Punkten: Eine Zulassung zum Abitur ist ausgeschlossen.\n\n");

} // namespace

// The sheet counts the window as it stands (not the shared state), up to the semester in Seme.
void ZulassProbleme(AHRDaten& fenster, DrawTarget* g, Integer w, Integer h)
{
    // Index 0 stays empty: the first problem line stands one line step below the start.
    std::vector<QString> Zeilen(1);
    std::vector<QString> Pflichtfaecher(21);

    fenster.Notenfeld(fenster.noten);
    if (!SeiteEinrichten(g, w, h))
        return;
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
    if (Kurse < 5 * Unterkurse)
        Zeilen.push_back(QStringLiteral("Die Anzahl der Unterkurse ist größer als 1/5. Das Abitur ist mit diesen "
                                        "Leistungen stark gefährdet."));
    else if (Kurse == 5 * Unterkurse)
        Zeilen.push_back(QStringLiteral("Die Anzahl der Unterkurse beträgt 1/5. Das Abitur ist mit diesen Leistungen "
                                        "stark gefährdet."));
    else if (Kurse < 6 * Unterkurse)
        Zeilen.push_back(QStringLiteral("Wegen der großen Anzahl der Unterkurse kann das Abitur gefährdet sein."));

    if (Zeilen.size() > 1) {
        ZulassDruck(*g, Zeilen, h);
    } else {
        ui().message(QStringLiteral("Keine Probleme erkannt."));
        fenster.drucke = false;
    }
}

// A line whose baseline would fall below the page is not drawn, nor is any after it: the
// sheet is one page, and what the paper cannot hold is not sent to it.
void ZulassDruck(DrawTarget& g, const std::vector<QString>& Zeilen, Integer h)
{
    const GlobalsModule& gm = globalsModule;
    g.setTextFont(gm.FontName);
    g.setTextSize(gm.FontSize);
    for (std::size_t i = 0; i < Zeilen.size(); ++i) {
        const Integer y = gm.RaOb + 55 + Integer(i) * (gm.FontSize + 3);
        if (y > h)
            break;
        if (!Zeilen[i].isEmpty())
            g.drawText(Zeilen[i], double(gm.RaLi + 30), double(y));
    }
}
