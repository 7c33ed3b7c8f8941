#pragma once
// When a result still holds. Every result of the student (the Block 1 points, the Block 2
// points with the examination results, the FHR result) holds only while the inputs it was
// computed from are the student's inputs now. So each result is kept together with the stand
// of its inputs, a fingerprint of exactly what its calculation reads from the shared student;
// whichever window, load or hand-over changed an input, the fingerprint differs and the result
// is gone: from the shared student, and so from both windows, the sheets and the grade file.
//
// The subject catalogue is an input too: the fingerprint holds the catalogue rows of the list's
// subjects (katalogStand), so that a subject saved or deleted in the catalogue empties every
// result (katalogGeaendert in model/schueler_fenster.h brings the windows in line at once).
// What a calculation gave beyond its points (the Block 1 formula, the courses the FHR counted) is its record in the
// shared student (ErgebnisSatz), emptied with it.
//
// The fingerprint is taken from the shared student as the windows write it, normalised to what
// a window shows and writes back, so that filling a window and reading it again changes nothing.
// An entry that stands refused (a grade above 15, GlobalsModule::abweisungen) changes the
// fingerprint of every result that reads it while it stands: nothing is computed from it, and
// nothing computed before it is shown as if it still held. Once nothing refuses it any more (it
// is corrected, emptied, hidden where nothing reads it, or the student is forgotten), it is no
// part of any fingerprint, and a result loaded or computed after it holds for its own inputs.

#include "platform/text.h"

#include <QByteArray>

#include <optional>
#include <vector>

enum class Ergebnis { Block1, Block2, FHR };

// The inputs a result was computed from. mitWahl: the user's own choices (course marks, the FHR
// pair) belong to them; a result read from a grade file, which keeps no such choice, leaves
// them out.
struct ErgebnisStand {
    QByteArray eingaben;
    bool mitWahl = true;
    bool operator==(const ErgebnisStand&) const = default;
};

// The fingerprint of the inputs of e as the shared student holds them now.
QByteArray eingabenStand(Ergebnis e, bool mitWahl);

// The result e now in the shared student (it may be a failed one) was computed from the
// student's inputs as they stand: it holds until one of them changes. It counts as an automatic
// calculation's; the caller marks an own selection's (ErgebnisSatz::block1AusAuswahl).
void ergebnisFesthalten(Ergebnis e, bool mitWahl = true);
// A student just read from a grade file: his entries become what the windows show of them and
// read back (a file may hold a level code without a ball, blanks around the topic, a value no
// field shows), whichever window shows him, and every result the file brought holds for them.
void dateiErgebnisseFesthalten();
// The result e is gone (its calculation was refused): nothing of it stays in the shared student.
void ergebnisVerwerfen(Ergebnis e);
// Whether the shared student holds a result e (possibly a failed one) that still holds.
bool ergebnisGilt(Ergebnis e);

// What the record says of a block's result now. A calculation of this sitting judged its points:
// passed (its lamp is green) or failed. Points read from a grade file say no more than the points:
// the file does not record whether the block passed, so they are of no known outcome until the
// block's own calculation runs again. So are the points of the own selection's sum beside a red
// Block 1 lamp: the sum judges nothing and leaves the lamp as it was.
enum class Ausgang { Unbekannt, Bestanden, NichtBestanden };
struct Blockstand {
    std::optional<Integer> punkte; // none: there is no result of the block that holds
    Ausgang ausgang = Ausgang::Unbekannt;
    bool ausDatei = false; // the points were read from a grade file, no calculation of this sitting's
};
// Block e's result (Block1 or Block2) as the shared student holds it, while it holds.
Blockstand blockstand(Ergebnis e);

// The results of the shared student whose inputs changed since they were computed.
std::vector<Ergebnis> veralteteErgebnisse();
// Empties every result of the shared student whose inputs changed since it was computed.
void ergebnisseAbgleichen();
