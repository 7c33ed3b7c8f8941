// What a load says of the values of a grade file that their fields refuse, written for the window
// that loads: where each value stands, and what that window does with it.

#include "model/schueler_fenster.h"

#include "model/globals.h"
#include "model/subjects.h"
#include "platform/ui_service.h"

#include <QFileInfo>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

QString zellenName(const Zelle& z)
{
    using Feld = AbgewieseneEingabe::Feld;
    const GlobalsModule& g = globalsModule;
    const QString fach = z.zeile >= 1 && z.zeile <= faecherZeilen() ? listenFach(g.Faechernam[z.zeile]) : QString();
    // An examination without a subject by its number alone.
    const QString pruefungsFach = z.zeile >= 1 && z.zeile <= 4 ? listenFach(g.PF[z.zeile]) : QString();
    const QString pruefung = z.zeile < 1 || z.zeile > 4 ? QString()
                             : pruefungsFach.isEmpty()
                                 ? QStringLiteral("%1. Prüfung ").arg(z.zeile)
                                 : QStringLiteral("%1. Prüfung (%2) ").arg(z.zeile).arg(pruefungsFach);
    switch (z.feld) {
    case Feld::Note:
        return fach + QStringLiteral(" S%1").arg(z.spalte);
    case Feld::Erstdurchgang:
        return fach + QStringLiteral(" 1. Durchgang S%1").arg(z.spalte - 4);
    case Feld::Stunden:
        return fach + QStringLiteral(" Wochenstunden");
    case Feld::Pruefung:
        return pruefung + QStringLiteral("schriftlich");
    case Feld::Muendlich:
        return pruefung + QStringLiteral("mündlich");
    case Feld::Praktisch1:
        return pruefung + QStringLiteral("praktisch 1");
    case Feld::Praktisch2:
        return pruefung + QStringLiteral("praktisch 2");
    case Feld::Lernleistung:
        break;
    }
    return QStringLiteral("besondere Lernleistung");
}

namespace {

constexpr FensterArt kArten[] = {FensterArt::Abitur, FensterArt::FHR};

// A first pass that the open FHR window hides is read all the same by its calculation and its
// sheet of the first pass's semesters, which refuse it until it is corrected.
QString ersterDurchgangSatz(const std::vector<Zelle>& zellen, bool einer)
{
    const bool erstdurchgang = std::any_of(
        zellen.begin(), zellen.end(), [](const Zelle& z) { return z.feld == AbgewieseneEingabe::Feld::Erstdurchgang; });
    if (!erstdurchgang || !offenesFenster(FensterArt::FHR))
        return {};
    return einer ? QStringLiteral(" Die FHR-Rechnung und die FHR-Bestätigung mit den Semestern des 1. Durchgangs "
                                  "lesen ihn aber und weisen ihn zurück, bis er korrigiert ist.")
                 : QStringLiteral(" Die FHR-Rechnung und die FHR-Bestätigung mit den Semestern des 1. Durchgangs "
                                  "lesen die Werte des 1. Durchgangs aber und weisen sie zurück, bis sie korrigiert "
                                  "sind.");
}

// Where values are corrected, window by window, as every refusal names the place (korrekturOrt):
// each where its field is typed (eingabeOrt), with what shows the field there, and where no
// window's rule takes it, in the window sonst that shows it.
QString eingabeOrte(const std::vector<Zelle>& zellen, FensterArt sonst)
{
    std::vector<std::pair<EingabeOrt, std::vector<Zelle>>> orte;
    for (const FensterArt art : kArten)
        for (const Zelle& z : zellen) {
            const EingabeOrt ort = eingabeOrt(z).value_or(EingabeOrt{sonst, {}});
            if (ort.art != art)
                continue;
            const auto it = std::find_if(orte.begin(), orte.end(), [&ort](const auto& o) { return o.first == ort; });
            if (it == orte.end())
                orte.push_back({ort, {z}});
            else
                it->second.push_back(z);
        }
    QStringList texte;
    for (const auto& [ort, dort] : orte)
        texte << korrekturOrt(ort, dort);
    return texte.join(QStringLiteral(", und "));
}

// Where the values that no open window shows can be corrected (eingabeOrte; each of those named
// there has a window that takes it, so none falls to sonst); of a value that no window shows, it
// says so.
QString korrekturOrte(const std::vector<Zelle>& zellen, bool einer)
{
    std::vector<Zelle> mitFenster;
    QStringList ohneFenster;
    for (const Zelle& z : zellen) {
        if (eingabeOrt(z))
            mitFenster.push_back(z);
        else
            ohneFenster << QStringLiteral("„") + zellenName(z) + QStringLiteral("“");
    }
    QString text;
    if (!mitFenster.empty())
        text = QStringLiteral(" Korrigieren ") + (einer ? QStringLiteral("lässt er") : QStringLiteral("lassen sie")) +
               QStringLiteral(" sich ") + eingabeOrte(mitFenster, FensterArt::Abitur) + QLatin1Char('.');
    if (einer && !ohneFenster.isEmpty())
        text += QStringLiteral(" Kein Fenster zeigt ein Feld für ihn.");
    else if (!ohneFenster.isEmpty())
        text += QStringLiteral(" Kein Fenster zeigt ein Feld für ") + ohneFenster.join(QStringLiteral(", ")) +
                QLatin1Char('.');
    return text;
}

// What laedt does with the values no open window shows, which it counts nowhere: it calculates,
// prints and saves without them (once the values shown above are corrected, if any), saves them
// back as the file holds them, and names where they can be corrected.
QString ohneFeldSatz(const SchuelerFenster& laedt, const std::vector<Zelle>& zellen, bool auchGezeigte)
{
    const bool einer = zellen.size() == 1;
    const QString ihn = einer ? QStringLiteral("ihn") : QStringLiteral("sie");
    return QStringLiteral("Das ") + laedt.fensterName() +
           (einer ? QStringLiteral(" zeigt diesen Wert in keinem Feld und zählt ihn nicht: Es rechnet, druckt und "
                                   "speichert ohne ihn")
                  : QStringLiteral(" zeigt diese Werte in keinem Feld und zählt sie nicht: Es rechnet, druckt und "
                                   "speichert ohne sie")) +
           (auchGezeigte ? QStringLiteral(", sobald die Werte oben korrigiert sind,") : QString()) +
           QStringLiteral(" und schreibt ") + ihn + QStringLiteral(" beim Speichern so zurück, wie die Datei ") + ihn +
           QStringLiteral(" enthält.") + korrekturOrte(zellen, einer) + ersterDurchgangSatz(zellen, einer);
}

// Values that laedt does not show and the other open window does: they stand there, refused, and
// refuse laedt's calculations, prints and saves too, for both windows work on the same entries.
QString imAnderenSatz(const SchuelerFenster& laedt, const SchuelerFenster& anderes, const std::vector<Zelle>& zellen)
{
    const QString satz =
        zellen.size() == 1
            ? QStringLiteral("Das %1 zeigt diesen Wert in keinem Feld; er steht so, wie die Datei ihn enthält, im "
                             "%2 in seinem Feld und zählt nicht. Solange er dort steht, rechnet, druckt und "
                             "speichert auch das %1 nicht, denn beide Fenster rechnen mit denselben Eingaben; "
                             "korrigieren Sie ihn %3.")
            : QStringLiteral("Das %1 zeigt diese Werte in keinem Feld; sie stehen so, wie die Datei sie enthält, "
                             "im %2 in ihren Feldern und zählen nicht. Solange sie dort stehen, rechnet, druckt "
                             "und speichert auch das %1 nicht, denn beide Fenster rechnen mit denselben Eingaben; "
                             "korrigieren Sie sie %3.");
    return satz.arg(laedt.fensterName(), anderes.fensterName(), eingabeOrte(zellen, anderes.art()));
}

// Every value of the student's record that its field would refuse, as the field shows it: a text
// of the file that is no value ("1o", as dateiTexte holds it) and a number no field takes (points
// above 15). Read from the record, not from the windows' fields, so that a value is said whether
// an open window shows its field or not.
std::map<Zelle, QString> abgewieseneWerte()
{
    using Feld = AbgewieseneEingabe::Feld;
    const GlobalsModule& g = globalsModule;
    std::map<Zelle, QString> werte;
    const auto pruefe = [&werte](const Zelle& z, Integer wert) {
        const QString t = zellenText(z, wert);
        if (!eingabeZelle(z, t))
            werte.emplace(z, t);
    };
    for (Integer i = 1; i <= faecherZeilen(); ++i) {
        for (Integer c = 1; c <= 6; ++c)
            pruefe({c <= 4 ? Feld::Note : Feld::Erstdurchgang, i, c}, g.daten(i, c));
        pruefe({Feld::Stunden, i, 7}, g.daten(i, 7));
    }
    for (Integer k = 1; k <= 4; ++k) {
        pruefe({Feld::Pruefung, k, 0}, g.PFs[k]);
        pruefe({Feld::Muendlich, k, 0}, g.PFm[k]);
        pruefe({Feld::Praktisch1, k, 0}, g.PFprkt1[k]);
        pruefe({Feld::Praktisch2, k, 0}, g.PFprkt2[k]);
    }
    pruefe({Feld::Lernleistung, 0, 0}, g.BL);
    return werte;
}

} // namespace

void dateiWerteMelden(const QString& pfad, const SchuelerFenster& laedt)
{
    const std::map<Zelle, QString> werte = abgewieseneWerte();
    if (werte.empty())
        return;
    const SchuelerFenster* anderes = anderesSchuelerFenster(&laedt);
    QString hier;
    QString dort;
    QString ungezeigt;
    std::vector<Zelle> gezeigt;
    std::vector<Zelle> imAnderen;
    std::vector<Zelle> ohneFeld;
    for (const auto& [z, t] : werte) {
        const QString zeile = QLatin1Char('\n') + zellenName(z) + QStringLiteral(": „") + t + QStringLiteral("“");
        if (laedt.zeigtFeld(z)) {
            hier += zeile;
            gezeigt.push_back(z);
        } else if (anderes && anderes->zeigtFeld(z)) {
            dort += zeile;
            imAnderen.push_back(z);
        } else {
            ungezeigt += zeile;
            ohneFeld.push_back(z);
        }
    }
    QString text = QStringLiteral("Die Notendatei „") + QFileInfo(pfad).fileName() +
                   QStringLiteral("“ enthält Werte, die keine gültigen Eingaben sind:");
    // A value stands where the window shows it and is corrected where it can be typed: a grade
    // that the FHR window shows in a grade button is typed in the Abitur window.
    if (!gezeigt.empty())
        text += hier +
                QStringLiteral("\nSie stehen so, wie die Datei sie enthält, in ihren Feldern und zählen "
                               "nicht. Solange ein solcher Wert angezeigt wird, wird nicht gerechnet, "
                               "gedruckt oder gespeichert; korrigieren Sie ihn ") +
                eingabeOrte(gezeigt, laedt.art()) + QLatin1Char('.');
    if (!imAnderen.empty())
        text += dort + QLatin1Char('\n') + imAnderenSatz(laedt, *anderes, imAnderen);
    if (!ohneFeld.empty())
        text += ungezeigt + QLatin1Char('\n') + ohneFeldSatz(laedt, ohneFeld, !gezeigt.empty() || !imAnderen.empty());
    ui().message(text);
}
