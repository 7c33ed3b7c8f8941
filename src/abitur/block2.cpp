#include "abitur/block2.h"

#include "model/globals.h"
#include "model/pruefungsfaecher.h"

#include <algorithm>

namespace {

// Round of a real quotient of two whole numbers, halves away from zero.
Integer rundeQuotient(Integer zaehler, Integer nenner)
{
    return text::round(static_cast<double>(zaehler) / static_cast<double>(nenner));
}

// The caps of a sport examination with a theory or oral part: nothing from one side at all
// leaves at most 3 points, a weak side at most 6.
Integer sportKappe(Integer x, Integer praktSumme, Integer anderer)
{
    if (praktSumme == 0 || anderer == 0)
        return std::min<Integer>(3, x);
    if (praktSumme < 8 || anderer < 4)
        return std::min<Integer>(6, x);
    return x;
}

// Level code of the first subject row whose code is the examination's.
bool aufErhoehtemNiveau(const QString& code)
{
    const GlobalsModule& g = globalsModule;
    const Integer zeilen = std::min<Integer>(g.fachanzahl, g.daten.upperRow());
    for (Integer k = 1; k <= zeilen; ++k) {
        if (text::same(g.Faechernam[k], code))
            return g.daten(k, 11) == 1;
    }
    return false;
}

// An examination is a sport examination when either of its practical fields is shown: a record
// loaded from a grade file may show only the second one.
bool istSport(const AbiturEingabe& ein, Integer j)
{
    return ein.prkt1Sichtbar[j - 1] || ein.prkt2Sichtbar[j - 1];
}

} // namespace

QString nameInCaption(const QString& caption, const QString& code)
{
    const qsizetype doppelpunkt = caption.indexOf(QLatin1Char(':'));
    const QString name = doppelpunkt < 0 ? QString() : text::trim(caption.mid(doppelpunkt + 1));
    return name.isEmpty() ? code : name;
}

Pruefungsteile pruefungsteile(Integer j, bool sport, const QString& name)
{
    const GlobalsModule& g = globalsModule;
    Pruefungsteile teile;
    const Integer leer = (g.PFprkt1[j] < 0 ? 1 : 0) + (g.PFprkt2[j] < 0 ? 1 : 0);
    if (sport) {
        teile.p1 = g.PFprkt1[j];
        teile.p2 = g.PFprkt2[j];
        // The oral examination is sat with what there is: the given mark counts for both parts.
        if (j == 4 && leer == 1)
            teile.p1 = teile.p2 = std::max(teile.p1, teile.p2);
    }
    if (g.PF[j].isEmpty()) {
        teile.fehlt << QStringLiteral("Es fehlt ein Prüfungsfach: Beim ") + text::str(j) +
                           QStringLiteral(".PF ist kein Fach gewählt.");
        return teile;
    }
    // A subject an earlier examination names is no examination of its own: it counts nothing. Each
    // of the subject's later examinations says the one sentence that names all of them; the lists
    // of sentences say it once.
    const Pruefungscodes codes = pruefungscodes();
    if (frueherGewaehlt(codes, j)) {
        for (const std::vector<Integer>& gruppe : mehrfachGewaehlt(codes))
            if (std::find(gruppe.begin(), gruppe.end(), j) != gruppe.end())
                teile.fehlt << mehrfachSatz(name, gruppe);
        return teile;
    }
    if (j <= 3 && g.PFs[j] < 0)
        teile.fehlt << QStringLiteral("Es fehlt die schriftliche Note in ") + name + QLatin1Char('.');
    if (j == 4 && g.PFm[4] < 0)
        teile.fehlt << QStringLiteral("Es fehlt die mündliche Note in ") + name + QLatin1Char('.');
    if (sport && leer == 2)
        teile.fehlt << QStringLiteral("Es fehlen praktische Noten in Sport.");
    else if (sport && leer == 1 && j <= 3)
        teile.fehlt << QStringLiteral("Es fehlt eine praktische Note in Sport.");
    else if (sport && leer == 1)
        teile.ergaenzt = kEinePraktischeFuerBeide;
    return teile;
}

QStringList fehlendePruefungsteile(const AbiturEingabe& ein)
{
    QStringList fehlt;
    for (Integer j = 1; j <= 4; ++j)
        fehlt << pruefungsteile(j, istSport(ein, j), nameInCaption(ein.PFFach[j - 1], globalsModule.PF[j])).fehlt;
    fehlt.removeDuplicates();
    return fehlt;
}

QStringList ergaenztePruefungsteile(const AbiturEingabe& ein)
{
    QStringList ergaenzt;
    for (Integer j = 1; j <= 4; ++j)
        if (const QString satz = pruefungsteile(j, istSport(ein, j), {}).ergaenzt; !satz.isEmpty())
            ergaenzt << satz;
    return ergaenzt;
}

QStringList pruefungsluecken(const AbiturEingabe& ein)
{
    const GlobalsModule& g = globalsModule;
    bool faecherBegonnen = false;
    bool notenBegonnen = false;
    for (Integer j = 1; j <= 4; ++j) {
        faecherBegonnen = faecherBegonnen || !g.PF[j].isEmpty();
        for (const Integer v : {g.PFs[j], g.PFm[j], g.PFprkt1[j], g.PFprkt2[j]})
            notenBegonnen = notenBegonnen || v >= 0;
    }
    // A subject chosen for a second examination is said as soon as it is chosen, as an
    // examination without a subject is.
    QStringList luecken;
    for (Integer j = 1; j <= 4; ++j)
        if (pruefungsfach(j).isEmpty() ? faecherBegonnen : notenBegonnen)
            luecken << pruefungsteile(j, istSport(ein, j), nameInCaption(ein.PFFach[j - 1], g.PF[j])).fehlt;
    luecken.removeDuplicates();
    return luecken;
}

namespace {

// Written examinations 1 to 3, each weighted w: written and additional oral points, for sport
// with its practical parts; an examination that lacks anything counts nothing.
void schriftlichePruefungen(const AbiturEingabe& ein, const std::array<Pruefungsteile, 5>& teile, Integer w,
                            Block2Ergebnis& aus)
{
    const GlobalsModule& g = globalsModule;
    for (Integer j = 1; j <= 3; ++j) {
        const Pruefungsteile& t = teile[std::size_t(j)];
        if (!t.fehlt.isEmpty())
            continue;
        const Integer s = g.PFs[j];
        const Integer m = g.PFm[j];
        Integer r = 0;
        if (!istSport(ein, j)) {
            r = m >= 0 ? rundeQuotient((2 * s + m) * w, 3) : w * s;
        } else {
            const Integer t1 = m >= 0 ? rundeQuotient(2 * s + m, 3) : s;
            const Integer p = rundeQuotient(t.p1 + t.p2, 2);
            const Integer x = sportKappe(rundeQuotient(p + t1, 2), t.p1 + t.p2, t1);
            r = w * x;
        }
        aus.r[j] = r;
        aus.summe += r;
        if (r < 5 * w)
            ++aus.defizite;
        else if (aufErhoehtemNiveau(g.PF[j]))
            aus.eABestanden = true;
    }
}

// Oral examination 4, weighted w; as a sport examination with its practical parts.
void muendlichePruefung(const AbiturEingabe& ein, const Pruefungsteile& t, Integer w, bool eASport, Block2Ergebnis& aus)
{
    if (!t.fehlt.isEmpty())
        return;
    const Integer m = globalsModule.PFm[4];
    Integer r = 0;
    if (!istSport(ein, 4)) {
        r = w * m;
    } else {
        const Integer p = rundeQuotient(t.p1 + t.p2, 2);
        Integer x = 0;
        if (!eASport)
            x = rundeQuotient(35 * m + 65 * p, 100);
        else
            x = sportKappe(rundeQuotient(p + m, 2), t.p1 + t.p2, m);
        r = w * x;
    }
    aus.r[4] = r;
    if (r < 5 * w)
        ++aus.defizite;
    aus.summe += r;
}

} // namespace

Block2Ergebnis BerechnePruefSch(const AbiturEingabe& ein, bool eASport)
{
    const GlobalsModule& g = globalsModule;
    Block2Ergebnis aus;
    const Integer w = ein.BLLBl2 ? 4 : 5;
    aus.gewicht = w;

    // An examination that lacks its subject or a mark counts nothing, and no Block 2 passes
    // without it; a practical mark that stands for an empty one counts. Both are said, in one
    // message, in the examinations' order, with the pass rules a failed Block 2 missed.
    std::array<Pruefungsteile, 5> teile;
    QStringList saetze;
    for (Integer j = 1; j <= 4; ++j) {
        teile[std::size_t(j)] = pruefungsteile(j, istSport(ein, j), nameInCaption(ein.PFFach[j - 1], g.PF[j]));
        const Pruefungsteile& t = teile[std::size_t(j)];
        aus.fehlt << t.fehlt;
        saetze << t.fehlt;
        if (!t.ergaenzt.isEmpty())
            saetze << t.ergaenzt;
    }
    aus.fehlt.removeDuplicates();
    saetze.removeDuplicates();

    schriftlichePruefungen(ein, teile, w, aus);
    muendlichePruefung(ein, teile[4], w, eASport, aus);

    // The special learning achievement counts four times in Block 2.
    if (ein.BLLBl2 && g.BL > 0) {
        aus.summe += 4 * g.BL;
        aus.lernleistung = 4 * g.BL;
    }

    aus.bestanden = aus.fehlt.isEmpty() && aus.summe > 99 && aus.defizite < 3 && aus.eABestanden;
    // A Block 2 that fails says why, in the sentences the sheets print: what is missing, else the
    // rules its points missed.
    if (!aus.bestanden && aus.fehlt.isEmpty())
        saetze << block2Gruende(aus);
    if (!saetze.isEmpty())
        aus.Meldungen.push_back(saetze.join(u'\n'));
    return aus;
}

QStringList block2Gruende(const Block2Ergebnis& erg)
{
    if (erg.bestanden)
        return {};
    if (!erg.fehlt.isEmpty())
        return erg.fehlt;
    const QString mindest = text::str(5 * erg.gewicht);
    QStringList gruende;
    if (erg.summe <= 99)
        gruende << QStringLiteral("Block 2 hat weniger als 100 Punkte.");
    if (erg.defizite >= 3)
        gruende << QStringLiteral("Mindestens drei Prüfungen haben weniger als ") + mindest +
                       QStringLiteral(" Punkte.");
    if (!erg.eABestanden)
        gruende << QStringLiteral("Keine schriftliche Prüfung auf erhöhtem Anforderungsniveau hat ") + mindest +
                       QStringLiteral(" Punkte.");
    return gruende;
}
