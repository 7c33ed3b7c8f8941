#pragma once
// What a marked grade field of the Abitur window counts: one rule for its own selection's sum,
// for the student's record of its marks (Wertung) and so for every sheet that prints the courses
// that counted. (The FHR's own sum reads a marked field without a grade as the FHR calculation
// does, as a course without points, and fails it with its name.)

#include "model/globals.h"
#include "platform/text.h"

// A grade field counts as its selection mark says (marke in the codes of Wertung: the rose mark
// WertungDoppelt, the grey WertungEinfach), but only while it holds a grade (note, its text): a
// field without one is no course, whatever its mark, and counts nowhere (WertungKeine): in no
// course count, no points, no sheet. The mark stays on the field: a course marked before its
// grade is there counts once the grade is typed.
inline Integer kursWertung(const QString& note, Integer marke)
{
    return text::trim(note).isEmpty() ? WertungKeine : marke;
}
