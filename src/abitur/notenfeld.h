#pragma once
// The grade matrix of the Abitur window: one row per subject of the current year group with
// its four semester points, raised level, role, subject area and weekly hours, built from
// the window's controls as they stand. It is the working data of the Block 1 course
// selection and of the admission and grade-overview sheets.

#include "abitur/abitur_input.h"
#include "model/pruefungsfaecher.h"
#include "platform/arrays.h"

// Columns of a NotenfeldMatrix.
constexpr Integer NotenSpalteEA = 0; // 1: raised level (and at least one grade), else -1
// columns 1..4: points of semesters 1 to 4, KeinWert (-1) for no grade
constexpr Integer NotenSpalteRolle = 5;   // role code
constexpr Integer NotenSpalteBereich = 6; // area code, -1 for none
constexpr Integer NotenSpalteStunden = 7; // weekly hours, at most 4, -1 without a grade

// Role codes: a core subject adds RolleKernfach, every examination chooser naming the subject
// adds RollePruefungsfach; a profile-giving examination subject holds RolleProfilfach instead.
constexpr Integer RolleKernfach = 1;
constexpr Integer RollePruefungsfach = 10;
constexpr Integer RolleProfilfach = 12;

// Area codes.
constexpr Integer BereichKU = 1;    // arts
constexpr Integer BereichGW = 2;    // social sciences
constexpr Integer BereichNW = 3;    // sciences
constexpr Integer BereichNSpr = 4;  // newly begun foreign language
constexpr Integer BereichMusPr = 5; // music practice

// The Block 1 matrix (rows 0..29) and the window property `noten` / the grade overview's
// matrix (rows 0..30, row 30 untouched).
using NotenfeldMatrix = BoundedMatrix<Integer, 29, 8>;
using NotenMatrix30 = BoundedMatrix<Integer, 30, 8>;

// The codes of the window's examination choosers (the first three characters of each caption) as
// every calculation reads them: a chooser that names a subject an earlier one names is empty.
Pruefungscodes wirksamePruefungen(const AbiturEingabe& ein);

// Fills rows 0..29, columns 0..7 of M from the window's data and the current subject list
// (Faechernam, fachanzahl; at most 30 subjects). Column 8, and row 30 where it exists, keep
// their values. eASport becomes true when the "Spo" row is on the raised level and has a
// semester-1 grade. Asks the catalogue for the subject areas; shows nothing.
void Notenfeld(const AbiturEingabe& ein, NotenfeldMatrix& M, bool& eASport);
void Notenfeld(const AbiturEingabe& ein, NotenMatrix30& M, bool& eASport);
void Notenfeld(const AbiturEingabe& ein, NotenfeldMatrix& M);
