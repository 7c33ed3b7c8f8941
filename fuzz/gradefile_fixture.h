#pragma once
// The grade-file targets' world: a catalogue in memory with subjects whose names test the
// matching (a ";" in a name, blanks around one, a shared name, an umlaut, a code without a row),
// a current list of them, and a record cleared as a window clears it before it loads.

#include <QString>
#include <QStringList>

namespace fuzz {

void openGradeFileCatalogue();

// The record as a window leaves it before a load: fresh, the list kept, every cell "no grade".
void clearRecord();

// Everything of the shared state a load may change, as one text.
QString recordFingerprint();

// The checks after a load of a file the program wrote: it loads, and composing the text again
// gives the same text.
void checkRoundTrip(const QString& text, bool enciphered);

// The text the program composes, line by line; a file the program wrote reads back to the same
// text, the result sums included.
QStringList comparableLines(const QString& text);

} // namespace fuzz
