#pragma once
// FHR calculation results for the recording of outputs (support/aufzeichnung.h): the result
// fields, the messages, the marks of every course and the flags a run leaves, one a line.

#include "fhr/fhr_rechnung.h"
#include "support/aufzeichnung.h"

namespace aufzeichnung {

inline const FHRRechnung& ergebnis(const FHRRechnung& f)
{
    if (!an())
        return f;
    QStringList z{QStringLiteral("Kurse1 \"%1\" Kurse2 \"%2\" FHRSum \"%3\" FHRErg \"%4\"")
                      .arg(f.Kurse1, f.Kurse2, f.FHRSum, f.FHRErg),
                  QStringLiteral("sem1 %1 fl %2%3%4%5%6 nullPunkte %7")
                      .arg(f.sem1)
                      .arg(f.flDeu)
                      .arg(f.flSpr)
                      .arg(f.flMat)
                      .arg(f.flNw)
                      .arg(f.flGw)
                      .arg(f.nullPunkte)};
    for (const QString& m : f.Meldungen)
        z << QStringLiteral("Meldung: ") + m;
    z << QStringLiteral("Marken (S1 S2 S3 S4 W1 W2)");
    for (Integer r = 0; r <= 29; ++r) {
        QString zeile;
        for (const auto* feld : {&f.NS1, &f.NS2, &f.NS3, &f.NS4, &f.SW1, &f.SW2})
            zeile += QString::number(int((*feld)[r].Auswahl));
        z << zeile;
    }
    z << QStringLiteral("noten");
    for (Integer r = 0; r <= 30; ++r) {
        QStringList zeile;
        for (Integer c = 0; c <= 13; ++c)
            zeile << QString::number(f.noten(r, c));
        z << zeile.join(QLatin1Char(' '));
    }
    schreibe(QStringLiteral("fhr"), z);
    return f;
}

} // namespace aufzeichnung
