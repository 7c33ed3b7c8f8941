#pragma once
// Printing support. Every printed sheet is drawn by one routine that takes a drawing target
// and knows nothing about where it draws: with gPrintOkay False its SeiteEinrichten makes a new
// preview page (a white picture of the page's size, one pixel per point) and draws there, and
// the print preview window shows it; with gPrintOkay True it draws on the printer's page that
// the run got from the printer dialog. This header holds the print state's operations (page
// setup, printer setup from the stored setup string, drawing target, print font), text
// placement, the points table, and the print run that ties them together.
//
// A sheet routine looks like this:
//
//     void Blatt(DrawTarget* g, Integer w, Integer h)
//     {
//         if (!SeiteEinrichten(g, w, h))
//             return;                     // no page to draw on: the run ends here
//         Texteigenschaft(*g);
//         CntrPrinting(*g, RaLi + 47, RaLi + 530, RaOb + 100, "...");
//     }
//
// and a print run (for preview True or False) like this:
//
//     if (!printerOk()) return;
//     std::optional<PrinterSetup> ps;
//     DruckerSetup(ps);
//     if (!ps) return;
//     printSheet(*ps, preview, [&](DrawTarget* g, Integer w, Integer h) { Blatt(g, w, h); });
//
// A run that shows the preview only on a condition (the admission list, which shows none when
// it found no problem) takes the steps itself: the sheet with nullptr and ps's page size, then
// showPrintPreview() when it should, then printOnPrinter(ps, sheet) when gPrintOkay is True.
//
// Dialogs, the preview window's modal show and the beep go through printDialogs(), messages
// through ui(); the print state lives in globalsModule.

#include "platform/text.h"
#include "printing/draw_target.h"
#include "printing/printer_setup.h"

#include <QDate>
#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QPrinter;

// --- Menu text of the paper format -----------------------------------------------------------

// The settings menu item DruckPageSetup shows the stored paper format or "Seitenformat". The
// shell installs a handler that sets the item's text; printing support calls it whenever the
// text changes. The last text set is kept for the shell's start and for tests.
void setDruckPageSetupHandler(std::function<void(const QString&)> handler);
void setDruckPageSetupText(const QString& text);
QString druckPageSetupText();

// --- Page setup and printer setup ------------------------------------------------------------

// The page-setup dialog: shows the stored setup (after the margin edits), stores the confirmed
// one in gThePrintSettings and sets the paper-format menu text; with nothing stored it sets
// "Seitenformat" and asks the user to choose a format. Writes no file.
void PageSetup();

// True when a page setup is stored; else sets "Seitenformat", tells the user and gives False.
bool printerOk();

// The run's printer setup from gThePrintSettings (running PageSetup first when nothing is
// stored), with gPrintOkay False. When still nothing is stored, ps and gPrintOkay stay as they
// were, and DruckerSetup beeps while printsettings shows "Druckeinstellungen fehlen.".
void DruckerSetup(std::optional<PrinterSetup>& ps);
void printsettings(std::optional<PrinterSetup>& ps);

// --- Drawing target --------------------------------------------------------------------------

// The drawing target of a sheet of w by h points. With gPrintOkay True g stays the caller's
// (the printer's page). With gPrintOkay False a new white preview page replaces the previous
// one and g becomes its target; when no page can be made, the beep and the message "Es ist
// nicht genügend Speicher vorhanden." follow, there is no preview page and g stays as it was
// (nullptr when it was the target of the released previous preview page).
// The result is True when g is a target to draw on; a sheet that gets False draws nothing.
bool SeiteEinrichten(DrawTarget*& g, Integer w, Integer h);

// The preview page p of the last preview drawing, complete (its drawing ended); nullptr before
// the first one and after a page could not be made.
const QImage* previewPage();
// Every page of the last preview drawing, p first: a sheet that goes on on a new page
// (DrawTarget::newPage) gets one more picture of the same size for each.
std::vector<const QImage*> previewPages();
// Drops the preview page (for tests and the end of the run).
void clearPreviewPage();

// Sets the print font FontName, black, the text size FontSize × factor and pen width 0.
void Texteigenschaft(DrawTarget& g);

// --- Text placement and the points table -----------------------------------------------------

// Draws s on baseline y from the whole-number part (toward zero) of (x1 + x2 + 1 − width) / 2.
void CntrPrinting(DrawTarget& g, Integer x1, Integer x2, Integer y, const QString& s);
// Draws s on baseline y so that it ends at x (position x − width, not rounded).
void RightPrinting(DrawTarget& g, Integer x, Integer y, const QString& s);
// Printers cannot print on the outer edge of the paper: a sheet keeps everything it draws this
// many points (a quarter inch) inside each edge of its page.
inline constexpr Integer kDruckRand = 18;
// The rightmost x and the lowest y that a sheet of w by h points may draw at.
Integer druckRechts(Integer w);
Integer druckUnten(Integer h);

// Smaller print than this many points is no longer read without effort: a text is never made
// smaller than this to fit its room.
inline constexpr Integer kKleinsteGroesse = 6;

// A text that is wider than its room is drawn smaller: the largest text size, at most the
// target's current one and at least kKleinsteGroesse (or the current size when that is smaller
// still), in which s is no wider than width, or the smallest one when none is.
Integer passendeGroesse(DrawTarget& g, const QString& s, double width);
// s as it is drawn in width in the target's current style: whole when it fits; else each line
// that is too wide is cut after a whole character (a letter with its accents, never half a
// surrogate pair), without the blanks before the cut, and ends in "…". Empty when not even "…"
// fits.
QString passenderText(const DrawTarget& g, const QString& s, double width);
// The lines of s in the target's current style: the first no wider than erste, each further one
// no wider than weitere, broken after a word, or inside a word longer than the room after a whole
// character. The first line stays empty when not even one character fits there.
QStringList zeilenVon(const DrawTarget& g, const QString& s, double erste, double weitere);
// A sentence of a sheet's running text in the target's current style: whole where it fits in
// breite, else in lines of breite (zeilenVon), so that no sentence is drawn smaller than the
// sentences around it.
QStringList satzZeilen(const DrawTarget& g, const QString& s, double breite);
// s from x on baseline y, ending at xMax at the latest.
void FitPrinting(DrawTarget& g, Integer x, Integer xMax, Integer y, const QString& s);
// s centred between x1 and x2 as CntrPrinting does, no wider than x2 - x1 less pad on each side.
void CntrFitPrinting(DrawTarget& g, Integer x1, Integer x2, Integer y, const QString& s, Integer pad = 0);
// s ending at x as RightPrinting does, beginning at xMin at the earliest.
void RightFitPrinting(DrawTarget& g, Integer xMin, Integer x, Integer y, const QString& s);
// Each of the three draws s in the size passendeGroesse gives, cut by passenderText when it is
// still too wide then (nothing at all when that leaves nothing), and leaves the target's text
// size as it was.

// --- The head of every page ------------------------------------------------------------------

// The German short date ("12.12.26"), as every sheet prints it after "Stand: " at the head of
// each of its pages, whatever the system's language.
QString kurzesDatum(const QDate& datum);

// --- Sheets of more than one page ------------------------------------------------------------

// The number of pages that a drawing fills on pages of w by h points (1 plus its newPage calls),
// found by letting it draw once where nothing is kept. Texts are measured as vorbild, the target
// the sheet is then drawn on, measures them (in the counting run's text style), so that lines
// broken by their width break alike in both runs; without vorbild by the font's metrics.
int seitenzahl(Integer w, Integer h, const std::function<void(DrawTarget&)>& zeichnen, DrawTarget* vorbild = nullptr);
// The page number "Seite 2 von 3" of a sheet of more than one page, centred between x1 and x2
// on baseline y and fitted there; a sheet of one page shows none.
void Seitenangabe(DrawTarget& g, Integer x1, Integer x2, Integer y, int seite, int seiten);

// The table "Punktzahlen   -  Durchschnittsnoten" below y, from the left margin RaLi, in the
// target's current text style.
void Tabelle(DrawTarget& g, Integer y);

// --- The print run ---------------------------------------------------------------------------

// A sheet routine: draws its page on g (nullptr on the preview road) of w by h points, and
// further pages through g's newPage when it needs them.
using SheetRoutine = std::function<void(DrawTarget* g, Integer w, Integer h)>;

// Draws the sheet into a new preview page and, when there is one, shows the print preview
// window modally. The result is gPrintOkay afterwards: True when the user chose to print.
// Expects gPrintOkay False, as DruckerSetup and printsettings leave it.
bool previewSheet(const PrinterSetup& ps, const SheetRoutine& sheet);
// Shows the print preview window modally for the current preview page and gives its answer
// (gPrintOkay). Without a preview page it shows nothing and gives False.
bool showPrintPreview();
// The printer step: the printer dialog for ps; when confirmed, the sheet is drawn once on the
// printer's page (Qt makes the copies) with the page size the dialog left. True when printed.
// A page the printer did not take raises RuntimeException, unless the printer wrote into a file
// (a PDF): then the message names the file and the German reason, and the answer is False.
bool printOnPrinter(PrinterSetup& ps, const SheetRoutine& sheet);
// For a printer that did not take a page: when it was to write into a file, shows "Die Datei …
// konnte nicht geschrieben werden." with the German reason and answers True.
bool reportPrintFileFailure(const QPrinter& printer);
// The whole run after the printer setup: with preview, previewSheet and, when confirmed, the
// printer step; without, gPrintOkay True and the printer step at once.
void printSheet(PrinterSetup& ps, bool preview, const SheetRoutine& sheet);
