#pragma once
// The admission counters behind the admission sheet ("Zulassung zum Abitur"): over the
// semesters taken so far, the number of graded courses, their point sum, the courses below 5
// points, the 0-point courses of core subjects and of the profile subject, and the 0-point
// courses of obligatory subjects by name.
//
// The sheet fills the window's grade matrix with Notenfeld right before the call. The
// counters read it together with the subject list and the area bounds of globalsModule; they
// take the 0-point courses of core and profile subjects out of the matrix once they have
// counted them, so the caller rebuilds it before any further use.

#include "abitur/notenfeld.h"
#include "platform/text.h"

#include <QString>

#include <vector>

// Counts for semesters 1..semCount (0 to 4) of subjects 1..fachanzahl (at most 30).
// courses: courses with a grade; zeroKern, zeroProf: 0-point courses of core subjects (role 1
// or 11) and of the profile-giving examination subject (role 12); points: their point sum;
// low: courses below 5 points; zeroPflicht: 0-point courses of obligatory subjects, whose codes
// stand in names[1..zeroPflicht] in scan order (names[0] is not used; the list grows as needed
// and holds at least the elements 0 to 10, 1 to 10 emptied first). CheckSpr is the toggle
// "2. Fremdsprache Pflicht". All six counters are set, not added to.
void ZulassPruef(NotenMatrix30& noten, bool CheckSpr, Integer& courses, Integer& zeroKern, Integer& zeroProf,
                 Integer& points, Integer& low, Integer& zeroPflicht, Integer semCount, std::vector<QString>& names);
void ZulassPruef(NotenfeldMatrix& noten, bool CheckSpr, Integer& courses, Integer& zeroKern, Integer& zeroProf,
                 Integer& points, Integer& low, Integer& zeroPflicht, Integer semCount, std::vector<QString>& names);
