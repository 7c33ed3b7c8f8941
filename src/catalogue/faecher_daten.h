#pragma once
// The subjects of the catalogue (table Faecher) as the catalogue window edits them: the rows of
// its list, loading one subject, the required-field check, saving a new or an edited subject
// with every check and message, and deleting a subject. No widgets: the window hands in what its
// fields hold and gets back what happened. Every value reaches the database as a bound value.

#include "platform/text.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace katalog {

// One row of the catalogue list: code, name and task field as stored.
struct FachZeile {
    QString kuerzel;
    QString name;
    QString aufgfeld;
};

// Every subject, ordered by task field, then name, in byte order of the stored texts; none when
// the query fails (the reason is on the connection).
std::optional<std::vector<FachZeile>> faecherFuerListe();

// One stored subject.
struct Fach {
    Integer nummer = 0;
    QString name;
    QString kuerzel;
    QString zusatz;
    QString aufgfeld;
};

// The first row with exactly this code; none when there is none or the query fails.
std::optional<Fach> ladeFach(const QString& kuerzel);
// The row of this number; none when there is none or the query fails.
std::optional<Fach> ladeFach(Integer nummer);

// The code of the subject a note says this one replaces: the text between a leading "(" and the
// first ")"; empty for any other note.
QString ersetztesFach(const QString& zusatz);

// The required-field check: for every empty field, from the last to the first, one line
// "     - " + its label in the dialog "Es fehlen notwendige Eingaben". True when none is empty.
bool CheckMandatoryFields(const std::vector<bool>& leer, const QStringList& bezeichnungen);

// What the subject editing fields hold when the save button is pressed.
struct FachEingabe {
    QString nummer; // text of the number label; empty for a new subject
    QString name;
    QString kuerzel;
    QString zusatz;
    QString aufgfeld;
    QString ersetzt; // caption of the "ersetzt das Fach:" button
};

enum class Speicherergebnis {
    Abgewiesen,      // a check failed; its message was shown
    KeinMaximum,     // the highest number could not be read: the window beeps
    NichtGefunden,   // the edited subject's row is gone; "Database Error" was shown
    Datenbankfehler, // the write failed; the database error was shown
    Gespeichert,
};

// Why the subject editing refuses a subject of this code, note and task field: the message it
// shows, or empty when it takes the subject. A code has three characters and no "/", a newly
// begun foreign language's code ends in "n", a task field is empty or a number from 0 to 5. The
// import of a subject list takes only what the editing would take.
QString fachAbweisung(const QString& kuerzel, const QString& zusatz, const QString& aufgfeld);

// The code the subject editing stores for a subject of this name, given this code: "The" for
// "Theater", whatever was given, else the code as given. With it the message the editing shows
// when it stores another code than the one given; empty when it stores that one.
struct GespeichertesKuerzel {
    QString kuerzel;
    QString hinweis;
};
GespeichertesKuerzel gespeichertesKuerzel(const QString& name, const QString& kuerzel);

// The row a save of these inputs writes (the number only for an edited subject): the code by
// gespeichertesKuerzel, the note with the replaced subject's mark (a new subject's note always
// takes it, as typed; an edited one's only once, trimmed), name and task field as given.
Fach zuSpeichern(const FachEingabe& eingabe);

// Checks the code, name and note, then inserts the new subject or updates the edited one.
// The required-field check runs before, in the window.
Speicherergebnis speichereFach(const FachEingabe& eingabe);

// Whether the inputs hold nothing that a save would add: all four texts empty, or the subject
// they stand for (an edited one by its number, a new one by the code it would be stored under)
// is stored as they show it, either as it was loaded or as a save of them stored it. False when
// that subject is not stored, or cannot be read.
bool eingabeGespeichert(const FachEingabe& eingabe);

// Inserting and changing are each one transaction: another program's lock on the catalogue
// shows that the catalogue is in use and stores nothing (Datenbankfehler).

// Deletes every subject with exactly this code. False after a database error, which was shown.
bool loescheFach(const QString& kuerzel);

} // namespace katalog
