#pragma once
// The Abitur print-outs: the print dispatcher behind the Abitur window's print and preview
// buttons and the window's four sheets.
//
// - Schuelernoten, the grade overview ("Notenübersicht"): every subject with its marks, points
//   and weekly hours per semester, and the findings on missing examination subjects, raised
//   core subjects and hours up to the last semester with grades;
// - AbiProblem, the examination problems and helps ("Prüfungen -  Probleme, Hilfen"): a trial
//   Block 2 (PruefProbeRechnen), the points still missing and the gains of additional oral
//   examinations, or, under the same head with the name and the date, only the congratulation;
// - AbiKladde, the result sheet ("Gesamtergebnis"): the course grid with the marks the Block 1
//   calculation counted, its formula, the examination table, the totals and the points-to-grade
//   table, all as the calculations' record holds them (the dispatcher refuses without one);
// - ZulassProbleme, the admission problems behind "Zulassung zum Abitur", which the window's
//   own handler runs with or without the preview.
//
// Every sheet draws a page on the target it is given (nullptr on the preview road: it then
// gets the new preview page from SeiteEinrichten, and returns at once when there is none) of w
// by h points, at positions that add the margins RaLi and RaOb to the sheet's own constants.
// Nothing falls off the paper: the grade overview and the admission list go on on a further
// page where the foot of the printable area would cut them, and number their pages when they
// do; a text wider than its cell is drawn smaller, down to a size that is still read, and cut
// with "…" when it does not fit even then.
// The first three read the shared state as the dispatcher has just copied the window into it,
// and a few controls of the window; the admission sheet reads only the window.
//
// The program connects these print-outs to the window with
//     ahrAnschluesse().druck = &abiturDruck();

#include "abitur/window/ahr_anschluesse.h"
#include "platform/text.h"

#include <QDate>
#include <QString>

#include <vector>

class AHRDaten;
class DrawTarget;

// The print-outs as the Abitur window reaches them.
class AbiturDrucke : public AbiturDruck {
public:
    void Druck(AHRDaten& fenster, bool vorschau) override;
    void ZulassProbleme(AHRDaten& fenster, DrawTarget* g, Integer w, Integer h) override;
    bool ZulassHatProbleme(AHRDaten& fenster) override;
};

// The program's one instance.
AbiturDrucke& abiturDruck();

// ---- The dispatcher

// The print run of the sheet that the print-choice toggles RB choose: with the print settings
// checked and the window copied into the shared state, straight to the printer dialog
// (vorschau false), or first into the preview window, from which the user may go on to the
// printer (true).
void Druck(AHRDaten& fenster, bool vorschau);

// The last semester (1 to 4) in which the shared grade matrix holds a grade, 0 when none.
Integer lastSem();

// Page coordinates of the grade overview: (y + RaOb1) x factor and (x + RaLi) x factor.
Integer SkaliereV(Integer y);
Integer SkaliereH(Integer x);

// ---- The sheets

// The grade overview; b changes nothing. Sets RaOb1 to RaOb + 20.
void Schuelernoten(AHRDaten& fenster, DrawTarget* g, Integer w, Integer h, bool b, Integer lastSem);
// The examination problems and helps; b changes nothing.
void AbiProblem(AHRDaten& fenster, DrawTarget* g, Integer w, Integer h, bool b);
// The result sheet, dated d.
void AbiKladde(AHRDaten& fenster, DrawTarget* g, const QDate& d, Integer w, Integer h);

// The admission problems up to the semester chosen in Seme: one line per problem, or, when
// there is none, the message "Keine Probleme erkannt." with fenster.drucke set to false and
// nothing drawn.
void ZulassProbleme(AHRDaten& fenster, DrawTarget* g, Integer w, Integer h);
// The problem lines of that sheet (index 0 empty, as ZulassDruck takes them): only index 0 when
// there is none.
std::vector<QString> ZulassZeilen(AHRDaten& fenster);
// Draws the lines from index 0 on, FontSize + 3 points apart, each line no wider than the page
// of w by h points allows; a line that would stand below the page's foot goes on a new page,
// where the lines continue from the first line's place. Every page carries the date d and the
// student's name above the lines, and, when there are several, its number.
void ZulassDruck(DrawTarget& g, const std::vector<QString>& Zeilen, const QString& name, const QDate& d, Integer w,
                 Integer h);
