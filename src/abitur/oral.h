#pragma once
// The check for possible additional oral examinations in the written examination subjects 1
// to 3: one is possible only when the written result lies at least 4 points away from the
// student's semester average in that subject. Where it is not, the oral field gets "--";
// every other oral field of examinations 1 to 3 is emptied. The oral examination 4 is not
// touched.
//
// Reads the examination subjects PF(1..3) and the subject list from globalsModule and the
// grade, written and oral fields as the window shows them; writes PFm(1..3) into
// globalsModule and returns the new texts of the oral fields.

#include "abitur/abitur_input.h"

#include <QString>

#include <array>

struct MuendlPruefErgebnis {
    bool abgebrochen = false;  // the user cancelled the question: nothing changed
    std::array<QString, 3> Pm; // new texts of the oral fields of examinations 1 to 3: "--" or empty
};

// The action of the button "sind mündl. Zusatzprüfungen möglich?". When an oral field of
// examinations 1 to 3 holds points above 0, asks first through the UI service whether they may
// be deleted ("Weiter" / "Abbruch").
MuendlPruefErgebnis zumAbschl1_Action(const AbiturEingabe& ein);
