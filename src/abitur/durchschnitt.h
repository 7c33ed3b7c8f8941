#pragma once
// The average grade of an Abitur total and the clearing of the course marks, shared by
// Block 1, the manual sum, Block 2 and the result sheet.

#include "abitur/abitur_input.h"

// The average grade text of a total: "---" below 300 points, "1,0" from 823 points on,
// otherwise (1020 - total) / 18 cut to one decimal and written with a decimal comma.
QString BerechneAHR(Integer punkte);

// Gives every grade field of all 30 rows the white mark and turns the Block 1 lamp red.
void Auswahlloesch(AbiturAusgabe& aus);

// E = Round(40 · P / S) with the division in double precision, half away from zero.
// S is at least 1 wherever the calculations use it; 0 is answered with 0.
Integer RundeE(Integer P, Integer S);
