#pragma once
// Block 1 of the Abitur: which semester courses count, and how often, by the rules of the
// school form, and the Block 1 points E = Round(40 · P / S), where P is the point sum and S
// the number of courses with the doubled courses counted twice. Both are formed from the courses
// the marks show, as the own selection's sum and the sheets count them (kursWertung): a run that
// fails to place the eight doubled courses, or takes a course without a grade, owes none of them.
//
// Block1 is what the button "Block 1 : Kurse" runs: it clears the marks, lets the search of
// block1_auswahl.h choose the selection that ranks highest by the rules of the school form ("AGy"
// has its own; "Gy", "HaK" and the empty school form share theirs), marks the chosen courses (rose
// for doubled, grey for single), gives E, the course count and the Block 1 lamp, all from the
// chosen selection and its judgement. What the selection found missing ("Fehler:" and one line
// each) fails Block 1; figures that fail add one message that says why. BevelButton1_Action sums
// the courses the user marked by hand. Neither forms the total with Block 2: the student's record
// gives it (gesamtergebnis).
//
// Input: the window's entries (AbiturEingabe) and the shared state (Faechernam, fachanzahl, the
// area boundaries, PF, Schulform). Output: the result and what the window shows beside it
// (AbiturAusgabe).

#include "abitur/abitur_input.h"
#include "abitur/block1_auswahl.h"

// The outcome of one Block 1 run: the result with what the window shows beside it, and the
// figures behind it.
struct Block1Ergebnis {
    AbiturAusgabe fenster; // marks, labels, points, formula, lamp, messages
    Integer E = 0;         // Block 1 points
    Integer Kurse = 0;     // distinct courses (the special learning achievement included)
    Integer S = 0;         // divisor of E: Kurse + the doubled courses
    Integer P = 0;         // point sum of the counted courses, the doubled twice
    Integer Z = 0;
    KursRaster courseSelected{};
    KursRaster courseFixed{};
};

// One press of "Block 1 : Kurse". Block 1 passes only when the chosen selection has everything
// it requires (no "Fehler:" message) and its figures reach the limits; a failed one gives a
// message that says why.
Block1Ergebnis Block1(const AbiturEingabe& ein);

// The sum over the courses the user marked (rose twice, grey once), for the sigma button; a
// marked field without a grade is no course (kursWertung). Checks only the minimum number of
// courses (AGy 20, HaK 28, otherwise 32); leaves the lamp. Its points count as no failure: the
// total takes them as they are.
AbiturAusgabe BevelButton1_Action(const AbiturEingabe& ein);

// The fewest courses the sum over one's own marks asks for at a school form: "AGy" 20, "HaK" 28,
// otherwise 32. The Block 1 note names it.
Integer eigeneAuswahlMinimum(const QString& schulform);
