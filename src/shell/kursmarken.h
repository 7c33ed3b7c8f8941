#pragma once
// The course marks of both calculation windows: a field's background colour says whether its
// course counts, white not at all, grey once, rose twice. The shared student keeps them in the
// codes of Wertung (WertungKeine, WertungEinfach, WertungDoppelt).

#include "model/globals.h"
#include "platform/ui/control.h"

#include <QColor>

namespace kursmarken {

inline const QColor kWeiss(0xFF, 0xFF, 0xFF);
inline const QColor kGrau(0xA8, 0xA8, 0xA8);
inline const QColor kRose(0xFF, 0xCB, 0xCB);

// The code of a colour: exactly the grey or rose mark, else none.
inline Integer wertung(const QColor& farbe)
{
    const ColorValue v = fromQColor(farbe);
    return v == fromQColor(kRose) ? WertungDoppelt : v == fromQColor(kGrau) ? WertungEinfach : WertungKeine;
}

inline QColor farbe(Integer wertung)
{
    return wertung == WertungDoppelt ? kRose : wertung == WertungEinfach ? kGrau : kWeiss;
}

// A click's next mark: white, grey, rose, white; any colour that is no mark becomes white.
inline QColor naechste(const QColor& jetzt)
{
    const ColorValue v = fromQColor(jetzt);
    return v == fromQColor(kWeiss) ? kGrau : v == fromQColor(kGrau) ? kRose : kWeiss;
}

} // namespace kursmarken
