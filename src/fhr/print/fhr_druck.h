#pragma once
// The FHR confirmation sheet "Fachhochschulreife - schulischer Teil": one page with the date
// ("Stand: 12.12.26") and the student's name, the semester pair, block I (the results of the
// lower weight, grey marks, at the Hansa-Kolleg also the one doubled course) beside block II
// (the higher weight, rose marks), each closed by its weighted sum, the total with the average
// grade, and a table of the pair's results that count nowhere.
//
// The sheet reads the FHR window as it stands: the points and selection marks of the chosen pair
// (sem1) in the grade buttons or first-pass fields, the ticked semester-pair boxes, the name
// field; from the shared model the school form, the subject list and the print margins, and the
// result it confirms: its total and grade are the calculation's record (fhrFelder), never a
// window's field; each block's sum is the sum of the results it lists, as the teacher adds them
// up, and the print is refused unless the two make that total. It copies nothing into the
// shared model and changes no control.
//
// Every drawing pass first copies the pair into the window's table noten (NotenlesenFHR, print
// layout below); the row drawers then take results out of it, writing -1 over what they print,
// so that every result stands at one place of the sheet only. A second pass (the printer after
// the preview) starts again from a fresh copy.
//
// Print layout of noten, per subject row r (subject r + 1), rows 0..fachanzahl - 1 (row
// fachanzahl holds -1 and belongs to no subject):
//   column 0  where the pair's first semester counts (FHRRechnung::anteil): 1 Teil 1 (rose),
//             2 Teil 2 (grey), 3 the Hansa-Kolleg's doubled Teil 2 course (rose), -1 nowhere
//   column 1  points of the pair's first semester (1 or more), -1 none
//   column 2  mark of the pair's second semester, as column 0
//   column 3  points of the pair's second semester, as column 1
//
// The FHR window calls Druck through fhrDatenHooks().druck.

#include "fhr/fhr_rechnung.h"
#include "platform/text.h"

class DrawTarget;
class FHRDaten;

// Prints the sheet of the window: with preview true it is drawn into the preview page and shown
// in the print preview first, and goes to the printer dialog only when the user prints from
// there; with false it goes to the printer dialog at once. Ends after the message of the
// printing support when no page setup is saved.
void Druck(FHRDaten& window, bool preview);

// Why the sheet cannot be printed now, as the message says it; empty when it can. paar is the
// pair the ticked boxes give the heading, zeilenPaar the window's sem1 its rows come from. The
// sheet confirms only an FHR calculated for the inputs as they stand, one that passed, over the
// courses of that one pair.
QString fhrBlattVerweigert(Integer paar, Integer zeilenPaar);

// Why the sheet cannot confirm the result the window shows although it holds, as the message
// says it; empty when it can. The sheet's blocks must list every course the result counted and
// add up to its total: they list at most kFHRZeilenI and kFHRZeilenII subjects (only an own
// selection can count more). Fills window.noten.
QString fhrBlattUnvollstaendig(FHRDaten& window);

// Draws the sheet once. g is the printer's page, or nullptr on the preview pass (the sheet then
// draws into a new preview page of width by height points). Draws nothing when there is no page.
void FHRBestaetig(FHRDaten& window, DrawTarget* g, Integer width, Integer height);

// Copies the points and marks of the pair in window.sem1 into window.noten, columns 0..3.
void NotenlesenFHR(FHRDaten& window);

// The subject rows of the two blocks. Block I has room for every course the calculations count
// with the lower weight (at most eleven single courses, at the Gymnasium); block II for the two
// subjects of the higher weight.
inline constexpr Integer kFHRZeilenI = 11;
inline constexpr Integer kFHRZeilenII = 2;

// What the two blocks of the sheet list from a print layout: each block's sum of the results it
// prints, weighted as its caption says (a doubled course twice) by the calculation's weights
// (fhrGewichte: block I Teil 2's, block II Teil 1's), and whether a result of either block is
// left off for want of rows.
struct FHRBloecke {
    Integer summeI = 0;
    Integer summeII = 0;
    bool ausgelassen = false;
};
FHRBloecke fhrBloecke(FHRTabelle noten);

// The next row of block I after subject pos: y grows by 18 and the row is drawn there; the
// row's results are added to anzahl and its points (a doubled result twice) to summe; pos
// becomes the subject drawn, or fachanzahl when it was the last or none is left (then nothing
// is drawn and y, anzahl and summe stay).
void FHRFach1(DrawTarget& g, FHRTabelle& noten, Integer& y, Integer& anzahl, Integer& summe, Integer& pos);
// The next row of block II, drawn on the current y, which stays.
void FHRFach2(DrawTarget& g, FHRTabelle& noten, Integer& y, Integer& anzahl, Integer& summe, Integer& pos);
// The next cell of the table of results that count nowhere, on the current y between xFach and
// x3 (offsets from the left margin): the subject from xFach, its two semesters centred in
// x1..x2 and x2..x3. An empty cell of dashes when no subject is left.
void FHRFachA1(DrawTarget& g, FHRTabelle& noten, Integer& y, Integer& pos, Integer xFach, Integer x1, Integer x2,
               Integer x3);
