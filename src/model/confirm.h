#pragma once
// Confirmation before an action that cannot be undone: a two-button dialog through the UI
// service, true only when the user pressed the action button. `what` is joined into the
// question unchanged; callers bring the blank or word ending the sentence needs
// (" das Fach", "en alle Noten", "Fächer"). And the one question before unsaved work would go.

#include <QString>

// "Soll" + what + " wirklich gelöscht werden?" with the buttons "Löschen" and "Abbruch", the
// default: Return keeps what would be deleted.
bool ConfirmDelete(const QString& what);

// "Sollen " + what + "daten wirklich importiert werden?" with the buttons "Import" and "Abbruch".
bool ConfirmImport(const QString& what);

// The answer to the question before unsaved work would go.
enum class SaveChoice { Save, DontSave, Cancel };

// The question before a road that would drop unsaved work (a student's entries, the catalogue's
// typed year-group list): the question text, the explanation "Was nicht gespeichert ist, geht
// sonst verloren." with the caller's further lines, and the buttons "Speichern", "Nicht
// speichern" and "Abbrechen" (Escape). "Speichern" is the default unless cancelIsDefault.
SaveChoice ConfirmSave(const QString& question, const QString& moreExplanation, bool cancelIsDefault);
