/*
 * Turns the results of the Abitur calculations into lines of text and passes them to schreibe,
 * each type of result under a kind of its own. The overloads of ergebnis are chosen by the type of
 * the result; small helpers format optional values, number rows and course grids, and the Block 1
 * record includes the lines of its output window. Labels, order and ranges are fixed, so a change
 * to them shows up as a difference between two recordings. Files are numbered in the order of the
 * calls, so swapping wrapped calls in a test also changes the file names.
 */
#pragma once
// Abitur calculation results for the recording of outputs (support/aufzeichnung.h): every field
// of a Block 1, Block 2 and trial Block 2 result, one a line. Each function records its result
// when recording is on and hands it back unchanged, so that a test wraps its call in it.

#include "abitur/block1.h"
#include "abitur/block2.h"
#include "abitur/pruef_probe.h"
#include "support/aufzeichnung.h"

namespace aufzeichnung {

// Keeps a missing value apart from an empty one: no value gives -, an empty string gives "" in
// quotes. Anything else is written as a whole number, so true reads 1.
template <class T> QString wert(const std::optional<T>& v)
{
    if (!v)
        return QStringLiteral("-");
    // The choice has to be made at compile time, because the cast to a number in the other branch
    // would not compile for a QString.
    if constexpr (std::is_same_v<T, QString>)
        return QLatin1Char('"') + *v + QLatin1Char('"');
    else
        return QString::number(static_cast<long long>(*v));
}

// Both ends are included: 0 to 4 gives five numbers. Flags and enumerations come out as numbers
// too, for example "1 0 0 1 0".
template <class A> QString reihe(const A& a, std::size_t von, std::size_t bis)
{
    QStringList z;
    for (std::size_t i = von; i <= bis; ++i)
        z << QString::number(static_cast<long long>(a[static_cast<Integer>(i)]));
    return z.join(QLatin1Char(' '));
}

// The name, then 30 lines of six characters, one for each column. A row with only columns 0 and 2
// set reads "x.x...".
inline QStringList kursRaster(const QString& name, const KursRaster& k)
{
    QStringList z{name};
    for (Integer r = 0; r <= 29; ++r) {
        QString zeile;
        for (Integer c = 0; c <= 5; ++c)
            zeile += k(r, c) ? QLatin1Char('x') : QLatin1Char('.');
        z << zeile;
    }
    return z;
}

inline QStringList ausgabe(const AbiturAusgabe& a)
{
    QStringList z;
    if (a.Auswahl) {
        z << QStringLiteral("Auswahl");
        for (Integer r = 0; r <= 29; ++r) {
            QString zeile;
            // The cells are written as numbers without a space between them, so a row holding 0,
            // 1, 2, 0, 0 reads "01200".
            for (Integer c = 0; c <= 4; ++c)
                zeile += QString::number(int((*a.Auswahl)(r, c)));
            z << zeile;
        }
    } else {
        // A missing grid leaves this one line, which differs from a grid that is present but all
        // zero.
        z << QStringLiteral("Auswahl -");
    }
    // The plus binds tighter than the shift operator, so each label and its value form one line of
    // the list.
    z << QStringLiteral("Block1Text ") + wert(a.Block1Text) << QStringLiteral("inclBL ") + wert(a.inclBL)
      << QStringLiteral("inclBLSichtbar ") + wert(a.inclBLSichtbar) << QStringLiteral("eASport ") + wert(a.eASport)
      << QStringLiteral("punkte ") + wert(a.punkte)
      << QStringLiteral("formel ") +
             (a.formel ? QStringLiteral("%1 %2 %3").arg(a.formel->kurse).arg(a.formel->P).arg(a.formel->S)
                       : QStringLiteral("-"))
      << QStringLiteral("lampe ") + wert(a.lampe) << QStringLiteral("nichtBestanden ") + wert(a.nichtBestanden);
    // The messages come last because their number varies; the lines above them keep their places.
    for (const QString& m : a.Meldungen)
        z << QStringLiteral("Meldung: ") + m;
    return z;
}

inline const Block1Ergebnis& ergebnis(const Block1Ergebnis& e)
{
    // Returning here spares the formatting when recording is off. The reference handed back is the
    // argument itself, so if a test passes a temporary it must copy the result or use it within
    // the same expression.
    if (!an())
        return e;
    QStringList z = ausgabe(e.fenster);
    z << QStringLiteral("E %1 Kurse %2 S %3 P %4 Z %5").arg(e.E).arg(e.Kurse).arg(e.S).arg(e.P).arg(e.Z);
    z << kursRaster(QStringLiteral("courseSelected"), e.courseSelected)
      << kursRaster(QStringLiteral("courseFixed"), e.courseFixed);
    schreibe(QStringLiteral("block1"), z);
    return e;
}

// For output that comes without a Block 1 result around it; the lines are the same as those that
// open a Block 1 record.
inline const AbiturAusgabe& ergebnis(const AbiturAusgabe& a)
{
    if (an())
        schreibe(QStringLiteral("ausgabe"), ausgabe(a));
    return a;
}

inline const Block2Ergebnis& ergebnis(const Block2Ergebnis& e)
{
    if (!an())
        return e;
    QStringList z;
    for (const QString& m : e.Meldungen)
        z << QStringLiteral("Meldung: ") + m;
    for (const QString& f : e.fehlt)
        z << QStringLiteral("fehlt: ") + f;
    z << QStringLiteral("lernleistung ") + wert(e.lernleistung) << QStringLiteral("r ") + reihe(e.r, 0, 4)
      << QStringLiteral("summe %1 bestanden %2 defizite %3 eABestanden %4 gewicht %5")
             .arg(e.summe)
             .arg(e.bestanden)
             .arg(e.defizite)
             .arg(e.eABestanden)
             .arg(e.gewicht);
    // The reasons are not a field of the result but are worked out from it here, so a change in
    // block2Gruende shows in the recording even when the fields stay the same.
    for (const QString& g : block2Gruende(e))
        z << QStringLiteral("Grund: ") + g;
    schreibe(QStringLiteral("block2"), z);
    return e;
}

inline const PruefProbe& ergebnis(const PruefProbe& p)
{
    if (!an())
        return p;
    // The record has nine lines whatever the values are, with the rows always covering indexes 0
    // to 4. The last value, problemBlatt, is computed by a call, while the others are read from
    // the fields.
    schreibe(QStringLiteral("pruefprobe"),
             QStringList{QStringLiteral("Gewicht %1 Mindestpunkte %2 BLLPunkteBl2 %3")
                             .arg(p.Gewicht)
                             .arg(p.Mindestpunkte)
                             .arg(p.BLLPunkteBl2),
                         QStringLiteral("SchriftPunkte ") + reihe(p.SchriftPunkte, 0, 4),
                         QStringLiteral("MuendPunkte ") + reihe(p.MuendPunkte, 0, 4),
                         QStringLiteral("Semestersumme ") + reihe(p.Semestersumme, 0, 4),
                         QStringLiteral("PruefNiveau ") + reihe(p.PruefNiveau, 0, 4),
                         QStringLiteral("ZusatzMoeglich ") + reihe(p.ZusatzMoeglich, 0, 4),
                         QStringLiteral("ZusatzBeantragt ") + reihe(p.ZusatzBeantragt, 0, 4),
                         QStringLiteral("PruefErgebnis ") + reihe(p.PruefErgebnis, 0, 4),
                         QStringLiteral("Block2Summe %1 Fehlpunkte %2 UnterMinimum %3 EANiveauErreicht %4 "
                                        "Problemfall %5 problemBlatt %6")
                             .arg(p.Block2Summe)
                             .arg(p.Fehlpunkte)
                             .arg(p.UnterMinimum)
                             .arg(p.EANiveauErreicht)
                             .arg(p.Problemfall)
                             .arg(p.problemBlatt())});
    return p;
}

} // namespace aufzeichnung
