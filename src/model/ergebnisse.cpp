#include "model/ergebnisse.h"

#include "model/globals.h"
#include "model/subjects.h"

#include <QDataStream>
#include <QIODevice>

#include <cstdlib>

namespace {

// A semester cell as a window shows it and reads it back: no grade below -20, else its amount.
qint64 zelle(Integer v)
{
    return v < -20 ? KeineNote : std::abs(v);
}

// An examination or entry field as a window shows it ("", "-", "--", a number) and reads it back.
qint64 eintrag(Integer v)
{
    return note1(note2(v));
}

// The semester-1/2 level codes that the FHR window shows as a ball of their own.
qint64 niveau12(Integer code)
{
    return code == 1 || code == 3 || code == 4 ? code : 0;
}

// A chooser's code as the Abitur window shows it in its caption and reads it back.
QString fachCode(const QString& code)
{
    return code.startsWith(QLatin1Char(':')) ? QString() : text::left(code, 3);
}

// A text as a window shows it and reads it back: no text is no text, whether a file gave an empty
// field or a window never set one (the stream tells a null text from an empty one).
QString textStand(const QString& t)
{
    return t.isEmpty() ? QString() : t;
}

std::optional<ErgebnisStand>& stand(Ergebnis e)
{
    GlobalsModule& g = globalsModule;
    switch (e) {
    case Ergebnis::Block1:
        return g.standBlock1;
    case Ergebnis::Block2:
        return g.standBlock2;
    case Ergebnis::FHR:
        break;
    }
    return g.standFhr;
}

// Whether the shared student holds anything of e.
bool hatErgebnis(Ergebnis e)
{
    const GlobalsModule& g = globalsModule;
    switch (e) {
    case Ergebnis::Block1:
        return g.AHRT1 >= 0;
    case Ergebnis::Block2:
        if (g.AHRT2 >= 0)
            return true;
        for (Integer k = 1; k <= 4; ++k)
            if (g.PFErg[k] >= 0)
                return true;
        return false;
    case Ergebnis::FHR:
        break;
    }
    return !g.FHRErgebn.isEmpty() || g.FHRT1 != 0 || g.FHRT2 != 0;
}

void leere(Ergebnis e)
{
    GlobalsModule& g = globalsModule;
    stand(e).reset();
    switch (e) {
    case Ergebnis::Block1:
        g.AHRT1 = KeinWert;
        g.lampe1Gruen = false;
        g.block1NichtBestanden = false;
        g.AHRErgebn.clear();
        g.satz.block1.reset();
        g.satz.block1AusAuswahl = false;
        return;
    case Ergebnis::Block2:
        g.AHRT2 = KeinWert;
        g.block2NichtBestanden = false;
        g.lampe2Gruen = false;
        g.satz.lernleistungBlock2 = KeinWert;
        for (Integer k = 1; k <= 4; ++k)
            g.PFErg[k] = KeinWert;
        g.AHRErgebn.clear();
        return;
    case Ergebnis::FHR:
        break;
    }
    g.FHRT1 = 0;
    g.FHRT2 = 0;
    g.FHRErgebn.clear();
    g.fhrFelder.clear();
    g.satz.fhrWertung = {};
    g.satz.fhrSem1 = 0;
    g.satz.fhrAusAuswahl = false;
    g.satz.fhrGruende.clear();
}

constexpr Ergebnis kAlle[] = {Ergebnis::Block1, Ergebnis::Block2, Ergebnis::FHR};

// The refused entries that e reads, as the shared student holds them (field, value): Block 1 and
// the FHR read the semester grades (Block 2 reads only the levels, which no refusal touches),
// only Block 1 the hours, only the FHR the first pass, only Block 2 the examinations, and the
// learning achievement Block 2 and, while it counts there, Block 1. A field that both windows show
// refused counts once.
QStringList abgewieseneZeilen(Ergebnis e, bool bllInBlock1)
{
    using Feld = AbgewieseneEingabe::Feld;
    QStringList zeilen;
    for (const AbgewieseneEingabe& a : globalsModule.abweisungen) {
        bool liest = e == Ergebnis::Block2;
        if (a.feld == Feld::Note)
            liest = e != Ergebnis::Block2;
        else if (a.feld == Feld::Stunden)
            liest = e == Ergebnis::Block1;
        else if (a.feld == Feld::Erstdurchgang)
            liest = e == Ergebnis::FHR;
        else if (a.feld == Feld::Lernleistung)
            liest = liest || (e == Ergebnis::Block1 && bllInBlock1);
        if (liest)
            zeilen << QStringLiteral("%1 %2 %3 ").arg(int(a.feld)).arg(a.zeile).arg(a.spalte) + a.text;
    }
    zeilen.sort();
    zeilen.removeDuplicates();
    return zeilen;
}

// Every entry of the shared student becomes what a window shows of it and reads back, whichever
// window shows him.
void eingabenAngleichen()
{
    GlobalsModule& g = globalsModule;
    g.SpracheKernf = fachCode(g.SpracheKernf);
    g.BLThema = text::trim(g.BLThema);
    g.BL = eintrag(g.BL);
    if (g.BLBlock != 1 && g.BLBlock != 2)
        g.BLBlock = 0;
    for (Integer k = 1; k <= 4; ++k) {
        g.PF[k] = fachCode(g.PF[k]);
        // No window ticks the profile of an examination without a subject.
        if (g.PFPro[k] != QStringLiteral("P") || g.PF[k].isEmpty())
            g.PFPro[k].clear();
        for (Integer* v : {&g.PFs[k], &g.PFm[k], &g.PFprkt1[k], &g.PFprkt2[k]})
            *v = eintrag(*v);
    }
    for (Integer i = 1; i <= faecherZeilen(); ++i) {
        for (Integer c = 1; c <= 6; ++c)
            g.daten(i, c) = zelle(g.daten(i, c));
        // The hours show only above 0; columns 8 and 9 no window shows: they stay as they are.
        g.daten(i, 7) = std::max<Integer>(g.daten(i, 7), 0);
        g.daten(i, 10) = niveau12(g.daten(i, 10));
        g.daten(i, 11) = g.daten(i, 11) == 1 ? 1 : 0;
        g.daten(i, 12) = g.daten(i, 12) == 1 ? 1 : 0;
    }
}

} // namespace

QByteArray eingabenStand(Ergebnis e, bool mitWahl)
{
    const GlobalsModule& g = globalsModule;
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    const Integer n = faecherZeilen();
    s << int(e) << mitWahl << abgewieseneZeilen(e, g.BLBlock == 1);
    for (Integer i = 1; i <= n; ++i)
        s << textStand(g.Faechernam[i]);
    // The catalogue's rows of the list's subjects: the calculations read their notes and task
    // fields, the sheets their names.
    s << katalogStand(n);
    switch (e) {
    case Ergebnis::Block1:
        s << effektiveSchulform() << g.bim << g.FrSpr2 << textStand(g.SpracheKernf.left(3));
        for (Integer k = 1; k <= 4; ++k)
            s << textStand(g.PF[k]) << (g.PFPro[k] == QStringLiteral("P"));
        s << (g.BLBlock == 1) << (g.BLBlock == 1 ? eintrag(g.BL) : 0);
        for (Integer i = 1; i <= n; ++i) {
            s << (g.daten(i, 11) == 1) << qint64(std::max<Integer>(g.daten(i, 7), 0));
            for (Integer k = 1; k <= 4; ++k) {
                s << zelle(g.daten(i, k));
                if (mitWahl)
                    s << qint64(g.abiturMarken(i, k));
            }
        }
        break;
    case Ergebnis::Block2:
        s << (g.BLBlock == 2) << (g.BLBlock == 2 ? eintrag(g.BL) : 0);
        for (Integer k = 1; k <= 4; ++k)
            s << textStand(g.PF[k]) << (g.PFPro[k] == QStringLiteral("P")) << eintrag(g.PFs[k]) << eintrag(g.PFm[k])
              << eintrag(g.PFprkt1[k]) << eintrag(g.PFprkt2[k]);
        for (Integer i = 1; i <= n; ++i)
            s << (g.daten(i, 11) == 1);
        break;
    case Ergebnis::FHR:
        s << effektiveSchulform() << g.whl;
        for (Integer i = 1; i <= n; ++i) {
            for (Integer c = 1; c <= 6; ++c)
                s << zelle(g.daten(i, c));
            s << niveau12(g.daten(i, 10)) << (g.daten(i, 11) == 1) << (g.daten(i, 12) == 1);
            if (mitWahl)
                for (Integer c = 1; c <= 6; ++c)
                    s << qint64(g.fhrWertung(i, c));
        }
        // A result is its semester pair's, a grade file's too: the file does not say which pair
        // gave it, so it holds only while the pair stands as the load left it.
        for (const bool b : g.fhrPaar)
            s << b;
        s << qint64(g.fhrSem1);
        break;
    }
    return bytes;
}

void ergebnisFesthalten(Ergebnis e, bool mitWahl)
{
    stand(e) = ErgebnisStand{eingabenStand(e, mitWahl), mitWahl};
    if (e == Ergebnis::Block1)
        globalsModule.satz.block1AusAuswahl = false;
    else if (e == Ergebnis::FHR)
        globalsModule.satz.fhrAusAuswahl = false;
}

void dateiErgebnisseFesthalten()
{
    // The file may hold what no window shows so: its student is as the windows will hold him.
    eingabenAngleichen();
    for (const Ergebnis e : kAlle)
        if (hatErgebnis(e))
            ergebnisFesthalten(e, false);
        else
            stand(e).reset();
}

void ergebnisVerwerfen(Ergebnis e)
{
    leere(e);
}

bool ergebnisGilt(Ergebnis e)
{
    const std::optional<ErgebnisStand>& s = stand(e);
    return s && s->eingaben == eingabenStand(e, s->mitWahl);
}

Blockstand blockstand(Ergebnis e)
{
    const GlobalsModule& g = globalsModule;
    const Integer punkte = e == Ergebnis::Block1 ? g.AHRT1 : g.AHRT2;
    if (e == Ergebnis::FHR || punkte < 0 || !ergebnisGilt(e))
        return {};
    // Only a result taken from a grade file is held without the user's own choices.
    if (!stand(e)->mitWahl)
        return {punkte, Ausgang::Unbekannt, true};
    // The block passed when its lamp is green: the lamp and the total beside it say the same. The
    // own selection's sum judges nothing and leaves the lamp: beside a red one its points are of
    // no known outcome.
    const bool gruen = e == Ergebnis::Block1 ? g.lampe1Gruen : g.lampe2Gruen;
    const bool gescheitert = e == Ergebnis::Block1 ? g.block1NichtBestanden : g.block2NichtBestanden;
    return {punkte, gruen ? Ausgang::Bestanden : gescheitert ? Ausgang::NichtBestanden : Ausgang::Unbekannt};
}

std::vector<Ergebnis> veralteteErgebnisse()
{
    std::vector<Ergebnis> veraltet;
    for (const Ergebnis e : kAlle) {
        // A result without the stand of its inputs is of no known inputs: it holds for none.
        if (stand(e) ? !ergebnisGilt(e) : hatErgebnis(e))
            veraltet.push_back(e);
    }
    return veraltet;
}

void ergebnisseAbgleichen()
{
    for (const Ergebnis e : veralteteErgebnisse())
        leere(e);
}
