// The print dispatcher and the page coordinates of the grade overview.

#include "abitur/print/abitur_druck.h"

#include "abitur/durchschnitt.h"
#include "abitur/window/ahr_daten.h"
#include "model/ergebnisse.h"
#include "model/globals.h"
#include "platform/ui_service.h"
#include "printing/printing.h"

#include <optional>

void AbiturDrucke::Druck(AHRDaten& fenster, bool vorschau)
{
    ::Druck(fenster, vorschau);
}

void AbiturDrucke::ZulassProbleme(AHRDaten& fenster, DrawTarget* g, Integer w, Integer h)
{
    ::ZulassProbleme(fenster, g, w, h);
}

bool AbiturDrucke::ZulassHatProbleme(AHRDaten& fenster)
{
    return ZulassZeilen(fenster).size() > 1;
}

AbiturDrucke& abiturDruck()
{
    static AbiturDrucke druck;
    return druck;
}

Integer lastSem()
{
    const GlobalsModule& g = globalsModule;
    const Integer n = faecherZeilen();
    for (Integer s = 4; s >= 1; --s)
        for (Integer i = 1; i <= n; ++i)
            if (g.daten(i, s) >= 0)
                return s;
    return 0;
}

namespace {

// Whether the student holds Block 1 points with the formula its calculation formed them by, for
// the inputs as they stand, and the formula gives them (no course with points, say, gives none).
bool block1MitFormel()
{
    const GlobalsModule& g = globalsModule;
    return ergebnisGilt(Ergebnis::Block1) && g.satz.block1 && g.AHRT1 >= 0 && g.satz.block1->S > 0 &&
           RundeE(g.satz.block1->P, g.satz.block1->S) == g.AHRT1;
}

} // namespace

Integer SkaliereV(Integer y)
{
    return (y + globalsModule.RaOb1) * globalsModule.factor;
}

Integer SkaliereH(Integer x)
{
    return (x + globalsModule.RaLi) * globalsModule.factor;
}

// The sheet is chosen once per run, and with it what it prints beside the shared state (the
// last semester with grades, the date), so that a confirmed preview and the printed page are
// drawn from the same values.
// Every sheet is computed from the student's entries: while a window refuses one, the print is
// refused with that window's message, and nothing is drawn.
void Druck(AHRDaten& fenster, bool vorschau)
{
    if (!printerOk())
        return;
    if (fenster.eingabenAbgewiesen())
        return;
    fenster.LeseDaten();
    // A result whose inputs changed is no result to print.
    ergebnisseAbgleichen();
    fenster.ergebnisseAnzeigen();
    std::optional<PrinterSetup> ps;
    printsettings(ps);
    if (!ps)
        return;

    SheetRoutine blatt;
    if (fenster.RB(0).Value()) {
        const Integer sem = lastSem();
        blatt = [&fenster, sem](DrawTarget* g, Integer w, Integer h) { Schuelernoten(fenster, g, w, h, false, sem); };
    } else if (fenster.RB(1).Value()) {
        blatt = [&fenster](DrawTarget* g, Integer w, Integer h) { AbiProblem(fenster, g, w, h, true); };
    } else if (fenster.RB(2).Value()) {
        // The result sheet prints the Block 1 formula its calculation formed: without one (before
        // Block 1, points from a grade file, points emptied by a change) there is none to print.
        // Block 2's points from the grade file would give no total either: the refusal asks for
        // every calculation the sheet needs, not one after the other.
        if (!block1MitFormel()) {
            const Blockstand block2 = blockstand(Ergebnis::Block2);
            ui().message(block2.punkte && block2.ausgang == Ausgang::Unbekannt
                             ? QStringLiteral("Bitte zuerst Block 1 und Block 2 berechnen (Knöpfe „Block 1 : Kurse“ "
                                              "und „Block 2 : Prüfungen“).")
                             : QStringLiteral("Bitte zuerst Block 1 berechnen (Knopf „Block 1 : Kurse“)."));
            return;
        }
        const QDate heute = QDate::currentDate();
        blatt = [&fenster, heute](DrawTarget* g, Integer w, Integer h) { AbiKladde(fenster, g, heute, w, h); };
    } else {
        ui().message(QStringLiteral("Was soll gedruckt werden?"));
        return;
    }
    printSheet(*ps, vorschau, blatt);
}
