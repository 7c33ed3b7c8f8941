#pragma once
// The student's grade file: one text of fourteen fixed lines (header, four examinations, core
// language, Abitur and FHR results, special learning achievement, "Noten") and one line per
// subject of the current list, fields separated by ";", UTF-8, every line ended by LF. It is
// stored plain as "<Name>.txt" or enciphered with Blowfish under the user's key as "<Name>".
//
// Saving composes the whole text from the shared state first and writes it atomically. Loading
// is split in two, so that a window clears its inputs only once a file was chosen: choose the
// file (a cancelled dialog changes nothing), then read it. A file that is not a grade file, or
// that the key does not open, is refused with a message and leaves the shared state unchanged;
// so is a cut copy, whose text ends inside a line ("… ist unvollständig"). A plain file is read as
// UTF-8 or, when it is not valid UTF-8, as code page 1252 ("ANSI" of Windows editors); bytes
// that read as text are judged as a grade file, and only a file chosen without a key that reads
// as no text and looks enciphered is named so ("… ist verschlüsselt"). Subject lines whose subject the
// year group does not have are named in a message after the load, and a save over that file
// asks before it drops them.
// Every message and dialog goes through the UI service; nothing here throws to the caller.

#include <QString>
#include <QStringList>

// The lines of the grade file from the shared state, without line ends. Asks Fachname once per
// subject. In the free texts (BLThema, AHRErgebn, FHRErgebn) and the subject names a ";" is
// written as "," and a line end as a blank, so that every value stays in its field and line.
// A list of more than 30 subjects raises OutOfBoundsException.
QStringList NotendateiZeilen();
// The same lines, each followed by LF.
QString NotendateiText();

// Takes the lines of a grade file over into the shared state: header, examinations, results,
// special learning achievement, and the grade-matrix rows of every subject whose full name a
// subject line carries (lines 14 on; names compared trimmed and ignoring letter case). Rows of
// subjects without a line keep their values.
// The four result sums come back as they were written: an empty field as KeinWert, "-" as
// ZusatzVerzicht. Fields after the 14th of a line are ignored; a missing line reads as empty.
// When there are subject lines, Fachname is asked once per subject, however many lines the
// text has. The result: the subject lines whose name no subject of the current list has, in
// file order; their grades were not taken over.
QStringList NotendateiUebernehmen(const QStringList& lines);

enum class SaveResult {
    Saved,
    Cancelled, // the folder dialog was cancelled, or the user kept a file of that name
    Refused,   // no usable student name; the message was shown
    Failed,    // composing or writing failed; the message was shown, no file was changed
};

// A file of that name that exists and that this run did not load or save for the student now in
// the windows (notendateien) is replaced only when the user confirms; "Abbrechen", the default
// button, writes nothing. Neither is a save over the file the student was loaded from while it
// holds subject lines the year group could not place (fremdeZeilen). The folder dialog starts in
// the folder of the student's own file, else where the open dialog starts, so that Return saves
// a loaded student back over his file. A symbolic link of that name in the folder is never followed: the save
// says so and fails, writing nothing.
// Plain form: "<Name>.txt" in a folder the user picks.
SaveResult SchSpeichere();
// Enciphered form: "<Name>" in a folder the user picks, under the UTF-8 bytes of key.
SaveResult SchSpeichere1(const QString& key);

// The open dialogs ("Wählen Sie Ihre Notendatei"), starting in the folder of the file whose load
// was refused, when no load or save succeeded since; else in the folder of the grade file last
// saved or loaded, else in the first folder beside the program (ersterDateiOrdner). Both list
// every file, plain and enciphered grade files alike. The chosen path, or empty when cancelled.
QString waehleNotendatei();  // to be read plain
QString waehleNotendatei1(); // to be read with a key

struct GradeFileLoad {
    enum class Status {
        Loaded,
        Refused,    // not a grade file, or the key does not open it
        ReadFailed, // the file could not be read
    };
    Status status = Status::Refused;
    QString message; // the message that was shown; empty after a load
    bool ok() const { return status == Status::Loaded; }
};

// Reads a chosen grade file into the shared state, which starts from nothing (vergissSchueler,
// every cell of the grade matrix KeineNote), and sets Name, f, pfad and notendateien from its
// path. The block points it brings say no more than the points (model/ergebnisse.h, blockstand).
// Subject lines whose subject the year group lacks are left out, and with them every result that
// read them; the message says which: the subjects whose grades were not taken, and apart from
// them those without grades, which lose none. On refusal or read failure shows the message and
// changes nothing but the file the next open dialog starts beside.
GradeFileLoad leseNotendatei(const QString& path);
GradeFileLoad leseNotendatei1(const QString& path, const QString& key);

// Choose and read in one step: true when a file was chosen and loaded.
bool Datenladen();
bool Datenladen1(const QString& key);
