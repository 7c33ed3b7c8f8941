#include "abitur/oral.h"

#include "model/globals.h"
#include "model/pruefungsfaecher.h"
#include "platform/ui_service.h"

#include <cmath>

namespace {

// Row of the first subject whose code is the examination's; -1 when the list has none.
Integer zeileVon(const QString& code)
{
    if (code.isEmpty())
        return -1;
    const GlobalsModule& g = globalsModule;
    const Integer zeilen = faecherZeilen();
    for (Integer k = 1; k <= zeilen; ++k) {
        if (text::same(g.Faechernam[k], code))
            return k - 1;
    }
    return -1;
}

} // namespace

MuendlPruefErgebnis zumAbschl1_Action(const AbiturEingabe& ein)
{
    MuendlPruefErgebnis aus;
    if (text::val(ein.Pm[0]) > 0 || text::val(ein.Pm[1]) > 0 || text::val(ein.Pm[2]) > 0) {
        MessageDialog frage;
        frage.message = QStringLiteral("Eventuell vorhandene mündliche Prüfungsoten im 1. - 3. Prüfungsfach werden "
                                       "gelöscht.");
        frage.actionCaption = QStringLiteral("Weiter");
        frage.cancelCaption = QStringLiteral("Abbruch");
        if (ui().ask(frage) == DialogButton::Cancel) {
            aus.abgebrochen = true;
            for (Integer i = 0; i < 3; ++i)
                aus.Pm[i] = ein.Pm[i];
            return aus;
        }
    }

    GlobalsModule& g = globalsModule;
    for (Integer i = 1; i <= 3; ++i) {
        // An examination without a subject of its own (none chosen, or one an earlier examination
        // names) is no examination: no additional oral one is possible in it.
        if (pruefungsfach(i).isEmpty()) {
            aus.Pm[i - 1] = QStringLiteral("--");
            g.PFm[i] = ZusatzNichtMoeglich;
            continue;
        }
        double summe = 0;
        const Integer r = zeileVon(pruefungsfach(i));
        if (r >= 0) {
            for (Integer k = 1; k <= 4; ++k)
                summe += text::val(ein.N(r, k));
        }
        // The average always divides by four, however many semesters are filled.
        const double schnitt = static_cast<double>(text::toInteger(summe)) / 4.0;
        const Integer schriftlich = text::intVal(ein.Ps[i - 1]);
        if (schriftlich >= 0 && std::fabs(static_cast<double>(schriftlich) - schnitt) < 4.0) {
            aus.Pm[i - 1] = QStringLiteral("--");
            g.PFm[i] = ZusatzNichtMoeglich;
        } else {
            aus.Pm[i - 1] = QString();
            g.PFm[i] = KeinWert;
        }
    }
    return aus;
}
