#pragma once
// Confirmation before an action that cannot be undone: a two-button dialog through the UI
// service, true only when the user pressed the action button. `what` is joined into the
// question unchanged; callers bring the blank or word ending the sentence needs
// (" das Fach", "en alle Noten", "Fächer").

#include <QString>

// "Soll" + what + " wirklich gelöscht werden?" with the buttons "Löschen" and "Abbruch", the
// default: Return keeps what would be deleted.
bool ConfirmDelete(const QString& what);

// "Sollen " + what + "daten wirklich importiert werden?" with the buttons "Import" and "Abbruch".
bool ConfirmImport(const QString& what);
