#pragma once
// Helpers shared by the FHR calculation's source files; not part of its interface.

#include "model/globals.h"
#include "platform/text.h"

namespace fhr {

// Pass minimums of the weighted part sums, for every school form.
constexpr Integer MindestTeil1 = 40;
constexpr Integer MindestTeil2 = 55;

// Subject area of a window row by the boundaries of the current subject list.
enum class Bereich { Deutsch, Sprache, Gesellschaft, Mathematik, Natur, Keiner };
Bereich bereichVon(Integer zeile);

// The school form decides the calculation; its letter case does not matter.
inline bool istHansa()
{
    return text::same(globalsModule.Schulform, QStringLiteral("HaK"));
}
inline bool istAbend()
{
    return text::same(globalsModule.Schulform, QStringLiteral("AGy"));
}

// Most courses below 5 points each part may hold and still pass; a Teil 2 course with 0 points
// fails it whatever the count. The calculations and the sum of the own selection decide by them.
constexpr Integer HoechstUnterkurse1 = 2;
inline Integer hoechstUnterkurse2()
{
    return istHansa() ? 3 : 4;
}

// Window rows that hold subjects of the current list (0 .. zeilen() - 1), at most 30.
inline Integer zeilen()
{
    return faecherZeilen();
}

// A row the calculation may read: a subject of the list.
inline bool gueltigeZeile(Integer zeile)
{
    return zeile >= 0 && zeile < zeilen();
}

// Marks the courses of a row that a Teil 2 step took as used (0). A second semester that the
// Abendgymnasium's Teil 1 took (-1) stays taken, so no later step counts it again.
void raeumeZeile(BoundedMatrix<Integer, 30, 13>& tabelle, Integer zeile);

// Number of 0-point courses behind a rise of the Unterkurs counter: each adds 50, every other
// Unterkurs 1, and no step takes 50 courses.
inline Integer nullKurse(Integer vorher, Integer nachher)
{
    return (nachher - vorher) / 50;
}

} // namespace fhr
