#pragma once
// Block 2 of the Abitur: the four examinations weighted into the examination block and its pass
// rules. The total with Block 1 is the student's record's (gesamtergebnis).
//
// The Abitur window copies its entries into the shared state first (its LeseDaten), then hands
// over what the calculation reads of its controls (AbiturEingabe: the toggle BLLBl2, which
// practical fields are shown) and its property eASport. The calculation reads the examinations, the special learning
// achievement, the subject list and the level codes daten(k, 11) from globalsModule, and for an oral sport examination
// it may fill one empty practical part from the other (PFprkt1(4) / PFprkt2(4)). It hands back its whole result
// (Block2Ergebnis); the window makes it the student's record.

#include "abitur/abitur_input.h"
#include "platform/text.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

// What Block 2 gives.
struct Block2Ergebnis {
    std::vector<QString> Meldungen;      // message boxes, shown in this order before the result
    std::optional<Integer> lernleistung; // 4 x BL when the BLL counts in Block 2 and BL > 0
    // The weighted result of examination 1..4 in r[1..4] (0 when not evaluated); r[0] unused.
    std::array<Integer, 5> r{};
    Integer summe = 0; // the Block 2 points
    bool bestanden = false;
    Integer defizite = 0;
    bool eABestanden = false; // a raised-level written examination reached 5 x weight
    Integer gewicht = 5;
};

// The Block 2 calculation behind the button "Block 2 : Prüfungen", after LeseDaten has run.
// An examination counts as a sport examination when either of its practical fields is shown.
Block2Ergebnis BerechnePruefSch(const AbiturEingabe& ein, bool eASport);
