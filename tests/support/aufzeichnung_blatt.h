#pragma once
// Sheets for the recording of outputs (support/aufzeichnung.h): every operation of a recording
// target with the style and pen in force, one a line, positions to the full precision.

#include "printing/draw_target.h"
#include "support/aufzeichnung.h"

namespace aufzeichnung {

inline QString zahl(double v)
{
    return QString::number(v, 'g', 17);
}

inline QStringList blattZeilen(const RecordingTarget& rec)
{
    QStringList z{QStringLiteral("Seite %1 x %2, %3 Seiten")
                      .arg(zahl(rec.pageWidth()), zahl(rec.pageHeight()))
                      .arg(rec.pageCount())};
    for (const RecordingTarget::Op& op : rec.ops) {
        QString text = op.text;
        text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
            .replace(QLatin1Char('\r'), QStringLiteral("\\r"))
            .replace(QLatin1Char('\n'), QStringLiteral("\\n"));
        z << QStringLiteral("%1 p%2 [%3] (%4 %5 %6 %7) %8 %9%10 %11 pen %12 ink (%13 %14 %15 %16)")
                 .arg(op.kind)
                 .arg(op.page)
                 .arg(text, zahl(op.x), zahl(op.y), zahl(op.x2), zahl(op.y2), op.font)
                 .arg(op.size)
                 .arg(op.bold ? QStringLiteral(" bold") : QString(), op.color.name(QColor::HexArgb), zahl(op.penWidth),
                      zahl(op.ink.x()), zahl(op.ink.y()), zahl(op.ink.width()), zahl(op.ink.height()));
    }
    return z;
}

// The sheet drawn into rec as the next recording of the running test; nothing for an empty one.
inline void blatt(const RecordingTarget& rec)
{
    if (an() && !rec.ops.empty())
        schreibe(QStringLiteral("blatt"), blattZeilen(rec));
}

} // namespace aufzeichnung
