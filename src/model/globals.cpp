#include "model/globals.h"

#include <cmath>

GlobalsModule globalsModule;

void vergissSchueler()
{
    GlobalsModule& g = globalsModule;
    const GlobalsModule frisch;
    g.daten = frisch.daten;
    g.Wertung = frisch.Wertung;
    g.PF = frisch.PF;
    g.PFs = frisch.PFs;
    g.PFm = frisch.PFm;
    g.PFErg = frisch.PFErg;
    g.PFPro = frisch.PFPro;
    g.PFprkt1 = frisch.PFprkt1;
    g.PFprkt2 = frisch.PFprkt2;
    g.AHRT1 = frisch.AHRT1;
    g.AHRT2 = frisch.AHRT2;
    g.AHRErgebn = frisch.AHRErgebn;
    g.FHRT1 = frisch.FHRT1;
    g.FHRT2 = frisch.FHRT2;
    g.FHRErgebn = frisch.FHRErgebn;
    g.BLThema = frisch.BLThema;
    g.BL = frisch.BL;
    g.BLBlock = frisch.BLBlock;
    g.SpracheKernf = frisch.SpracheKernf;
    g.FrSpr2 = frisch.FrSpr2;
    g.whl = frisch.whl;
    g.nFrSpr = frisch.nFrSpr;
    g.block1NichtBestanden = frisch.block1NichtBestanden;
    g.notendateien = frisch.notendateien;
}

QString effektiveSchulform()
{
    // Text equality ignores letter case here as everywhere; the result is the canonical spelling.
    const QString& s = globalsModule.Schulform;
    if (text::same(s, QStringLiteral("AGy")))
        return QStringLiteral("AGy");
    if (text::same(s, QStringLiteral("HaK")))
        return QStringLiteral("HaK");
    return QStringLiteral("Gy");
}

Integer note1(const QString& t)
{
    const QString trimmed = text::trim(t);
    if (trimmed.isEmpty())
        return KeinWert;
    if (t == QStringLiteral("--"))
        return ZusatzNichtMoeglich;
    if (t == QStringLiteral("-"))
        return ZusatzVerzicht;
    if (text::isNumeric(trimmed))
        return text::intVal(trimmed);
    return 0;
}

QString note2(Integer v)
{
    if (v < -5)
        return QStringLiteral("--");
    if (v < -1)
        return QStringLiteral("-");
    if (v == -1)
        return {};
    return text::str(v);
}

QString note3(const QString& t)
{
    if (text::trim(t).isEmpty() || text::val(t) == -100.0)
        return {};
    return text::str(text::toInteger(std::fabs(text::val(t))));
}

Integer note4(const QString& t)
{
    if (text::isNumeric(t))
        return text::intVal(t);
    return KeineNote;
}

QString note5(Integer v)
{
    if (v < -20)
        return {};
    return text::str(v < 0 ? -v : v);
}

QString FachKurz(const QString& name)
{
    const QString l = text::left(name, 3);
    if (text::same(l, QStringLiteral("Pol")))
        return QStringLiteral("Pol./Ges./Wirtsch.");
    if (text::same(l, QStringLiteral("Dar")))
        return QStringLiteral("Darstell. Spiel");
    return name;
}
