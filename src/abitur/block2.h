#pragma once
// Block 2 of the Abitur: the four examinations weighted into the examination block, its pass
// rules, and - when Block 1 is already there - the total and the average grade.
//
// The Abitur window copies its controls into the shared state first (its LeseDaten), then
// hands over its controls (AbiturEingabe: the toggle BLLBl2, which practical fields are shown,
// the text of AHRErg) and its property eASport, and writes Block2Ergebnis back into its
// controls in the order the fields are listed there. The calculation reads the
// examinations, the special learning achievement, AHRT1, the subject list and the level codes
// daten(k, 11) from globalsModule and writes AHRT2 there, and for an oral sport examination
// it may fill one empty practical part from the other (PFprkt1(4) / PFprkt2(4)).

#include "abitur/abitur_input.h"
#include "platform/text.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

// What Block 2 writes into the window, in this order. An empty optional leaves the field as it is.
struct Block2Ergebnis {
    std::vector<QString> Meldungen;    // message boxes, shown in this order before any field is written
    std::optional<QString> BLLPunkte1; // 4 x BL when the BLL counts in Block 2 and BL > 0
    std::array<QString, 4> PG;         // weighted result of each examination ("0" when not evaluated)
    QString AHRPruef;                  // the Block 2 sum
    std::optional<Lampe> CanvasPr;     // LampeGruen when Block 2 is passed; else the lamp stays as it is
    std::optional<QString> AHRPunkte;  // total of Block 1 and Block 2
    std::optional<QString> AHRErg;     // "---" on failure, else the average grade with the total

    // The numbers behind the texts, for callers that want them.
    std::array<Integer, 5> r{}; // r[1..4], r[0] unused
    Integer summe = 0;
    bool bestanden = false;
    Integer defizite = 0;
    bool eABestanden = false; // a raised-level written examination reached 5 x weight
    Integer gewicht = 5;
};

// The Block 2 calculation behind the button "Block 2 : Prüfungen", after LeseDaten has run.
// An examination counts as a sport examination when either of its practical fields is shown.
//
// block1Gescheitert: the Block 1 points carry no passed Block 1 (the shared state's
// block1NichtBestanden: Block 1 failed on them, or they came from a grade file); the "---" in
// AHRErg then stands for that, possibly covered since by the "---" of a failed Block 2. Block 2
// never changes it.
// Only such a "---" keeps a passed Block 2 from writing the total and the average; a "---" of
// an earlier failed Block 2, or of a passed Block 1 whose total was still below 300 points for
// want of Block 2, does not.
Block2Ergebnis BerechnePruefSch(const AbiturEingabe& ein, bool eASport, bool block1Gescheitert);
