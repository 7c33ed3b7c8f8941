#pragma once
// The total of both blocks and its average grade, and the clearing of the course marks, shared by
// Block 1, the manual sum, Block 2, the window and the result sheet.

#include "abitur/abitur_input.h"
#include "model/ergebnisse.h"

// The total of Block 1 and Block 2 and its average grade; empty texts where there is none.
struct Gesamtergebnis {
    QString gesamt;
    QString durchschnitt;
    bool operator==(const Gesamtergebnis&) const = default;
};

// Whether a total and an average stand beside the two blocks, decided here alone, whichever
// calculation ran last: a block that failed gives no total and the average "---"; two blocks
// that passed (both lamps green) give their total and its average, Block 1 with more than 99
// points. Everything else gives neither: points from a grade file, which do not say whether their
// block passed, and the own selection's sum beside a red Block 1 lamp, which checks none of
// Block 1's rules.
Gesamtergebnis gesamtergebnis(const Blockstand& block1, const Blockstand& block2);
// The same for the student's record as it holds now: what the window shows, the result sheet
// prints and every check compares.
Gesamtergebnis gesamtergebnis();

// The average grade text of a total: "---" below 300 points, "1,0" from 823 points on,
// otherwise (1020 - total) / 18 cut to one decimal and written with a decimal comma.
QString BerechneAHR(Integer punkte);

// Gives every grade field of all 30 rows the white mark and turns the Block 1 lamp red.
void Auswahlloesch(AbiturAusgabe& aus);

// E = Round(40 · P / S) with the division in double precision, half away from zero.
// S is at least 1 wherever the calculations use it; 0 is answered with 0.
Integer RundeE(Integer P, Integer S);
