#pragma once
// The hours and course-count checks behind the grade overview: per hour group the weekly
// hours of the courses taken in semesters 1..semCount, the core subjects on the raised level,
// the examination subjects and the profile-giving ones, the task fields that hold an
// examination subject, and whether some science was taken in every semester.
//
// The grade overview builds its own grade matrix with Notenfeld and passes fresh counters; the
// checks read the subject list, SpracheKernf and the area bounds from globalsModule and ask the
// catalogue through the subject-area predicates. They show nothing. The task-field findings are
// shared with Block 2's message, the admission sheet and the examination problems sheet.

#include "abitur/notenfeld.h"
#include "platform/arrays.h"
#include "platform/text.h"

#include <QStringList>

// Hour groups, the indices into hours.
constexpr Integer StundenDeutsch = 1;
constexpr Integer StundenKernsprache = 2;
constexpr Integer StundenMathematik = 3;
constexpr Integer StundenKuenste = 4;
constexpr Integer StundenGesellschaft = 5;
constexpr Integer StundenRelPhi = 6;
constexpr Integer StundenNaturwInformatik = 7;
constexpr Integer StundenSport = 8;
constexpr Integer StundenNeueSprache = 9;

// Adds to hours[1..9], eACount, pfCount and profCount and sets areaPF[1..3] to true where an
// examination subject of that task field exists (never to false); the caller passes them at 0
// and false. sciComplete is set to false first and becomes true when a science (Bio, Che, Phy
// or a variant) has points above 0 in every semester 1..semCount. semCount is 0 to 4;
// CheckSpr is the toggle "2. Fremdsprache Pflicht". Subjects 1..fachanzahl, at most 30.
void PruefeStunden(const NotenMatrix30& M, BoundedArray<Integer, 11>& hours, Integer& eACount, Integer& pfCount,
                   Integer& profCount, BoundedArray<bool, 4>& areaPF, Integer semCount, bool& sciComplete,
                   bool CheckSpr);
void PruefeStunden(const NotenfeldMatrix& M, BoundedArray<Integer, 11>& hours, Integer& eACount, Integer& pfCount,
                   Integer& profCount, BoundedArray<bool, 4>& areaPF, Integer semCount, bool& sciComplete,
                   bool CheckSpr);

// The findings on the task fields: "Es fehlt ein Prüfungsfach im Aufgabenfeld f." for each task
// field f of 1..3, in this order, whose areaPF element (as PruefeStunden sets it) is false.
QStringList aufgabenfeldBefunde(const BoundedArray<bool, 4>& areaPF);

// The same findings for the examinations chosen in the window's entries, as the grade overview
// finds them; none until all four examinations have a subject, so that a choice still being made
// is not taken for a wrong one.
QStringList fehlendeAufgabenfelder(const AbiturEingabe& ein);
