#pragma once
// The subject list file "Fachkürzel.txt": one subject per line, name;code;note;task field.
// The export writes the whole catalogue as UTF-8 with LF line ends, ordered by name; the import
// reads a file in UTF-8, Windows Latin-1 or Windows ANSI (both Windows-1252) and appends its
// subjects to the catalogue, numbered on from the highest number, as one transaction.

#include "platform/text.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace katalog {

enum class Kodierung { Utf8, WindowsLatin1, WindowsAnsi };

// The encoding named by an item of the encoding pop-up: "UTF-8", an item beginning with "Win"
// (Windows Latin-1), an item beginning with "ANS" (Windows ANSI). Any other item names none, and
// the reader's default, UTF-8, applies.
Kodierung kodierungAusAuswahl(const QString& item);

// Bytes to text. UTF-8 drops a leading byte-order mark and gives U+FFFD for what is no text, the
// noncharacters U+FFFE and U+FFFF included; both Windows encodings are code page 1252.
QString dekodiere(const QByteArray& bytes, Kodierung kodierung);

// The lines of a text, each ended by LF, CR LF or CR; a last line without end counts too.
QStringList zeilen(const QString& text);

// One line of the file. Fields are trimmed, of a byte-order mark at their start too; fields the
// line does not have are empty.
struct FachlistenZeile {
    QString name;
    QString kuerzel;
    QString zusatz;
    QString aufgfeld;
};

// Splits one line at ";". No value for a line without a name (an empty line, a line of blanks,
// a line that begins with ";"); a line with more fields than four gives its first four.
std::optional<FachlistenZeile> zerlegeZeile(const QString& zeile);

enum class ImportErgebnis { Importiert, Datenbankfehler, KeineFachliste };

// Reads the file and appends one subject per line with a name whose fields the subject editing
// would take (fachAbweisung; a head line "Fachname;…" is no subject), with the code the editing
// would store (gespeichertesKuerzel). Afterwards a message says how many subjects were imported
// and names each line left out, a line without a name among them (an empty line or one of blanks
// is none), and each line stored with another code, with its reason; when no line is left to
// import, the catalogue is not touched (KeineFachliste). Without berichten (the
// example set up outside the program's windows) the message after a successful import is left
// out. A file that is no subject list (a
// grade file, plain or enciphered, bytes that are no text, or a file no line of which names a
// subject) is refused with a message before the catalogue is touched (KeineFachliste); the
// message quotes no byte that is no text. Either every line is stored or,
// after a database error (which is shown; another program's lock on the catalogue included),
// none. Raises IOException when the file cannot be read and NilObjectException when the highest
// number cannot be queried for another reason; nothing is stored then.
ImportErgebnis importiereFachliste(const QString& pfad, Kodierung kodierung, bool berichten = true);

// The export's bytes: every subject ordered by name, one line each, LF after every line. None
// when the catalogue cannot be read (another program's lock, a refused query); the reason is
// then on the connection.
std::optional<QByteArray> exportInhalt();

// Writes the export's bytes to the file, replacing it as a whole; IOException on failure, and an
// existing file then stays as it was.
void exportiereFachliste(const QString& pfad, const QByteArray& inhalt);
// Reads the whole catalogue first and writes only then; IOException, with the file untouched,
// when the catalogue cannot be read.
void exportiereFachliste(const QString& pfad);

} // namespace katalog
