#pragma once
// Subject rules against the catalogue: the lookups of a subject code in the table Faecher
// (full name, task field, note), the subject-area boundaries derived from the order of the
// current year group's list, and the check of a list that was just saved. The lookups run on
// MarulDB() and bind the code as a parameter; the database compares it exactly, letter case
// included, while the program's own comparisons of codes ignore letter case.
//
// Task fields: 1 languages and arts, 2 social sciences, 3 mathematics and sciences, 4 sport,
// 5 seminar; 0 means none (also for a code without a catalogue row).

#include "platform/text.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// The full name of a three-character code, with " (neu)" appended when its note begins with
// "neu" (any letter case). A code of another length comes back unchanged without a lookup.
// A code without a catalogue row shows "Datenfehler" and comes back unchanged.
QString Fachname(const QString& code);

// The full name of a subject of the current list (Fachname), quietly: its code where the list
// does not hold it, so that no catalogue lookup can fail and show "Datenfehler".
QString listenFach(const QString& code);

// Fachname of Faechernam(1..n), in that order, with one catalogue query for all of them; the
// messages for codes without a row come in list order, one per position, as Fachname shows them.
QStringList Fachnamen(Integer n);

// The task field of the code at position i (1 to fachanzahl) of Faechernam: the leading whole
// number of its FachAufgfeld; 0 when the text holds no number or the code has no row.
Integer AufgFeld(Integer i);

// The stored note FachZusatz of a code, untrimmed; the empty text when the code has no row.
QString HoleZusatz(const QString& code);

// What the catalogue holds for the codes Faechernam(1..n), in list order: each code's first row
// (name, code, note, task field), as the lookups above read it, or none. A result reads these
// rows, so they belong to the inputs it was computed from. Empty when the catalogue cannot be read.
QByteArray katalogStand(Integer n);

// Sets FSP, NFS, KUM, GSW, NTW and SPO from Faechernam(1..fachanzahl) and shows one message
// box per problem of the list: missing arts, PGW or mathematics, German not first, a task
// field that does not fit its area. Afterwards always
// 1 <= FSP <= NFS <= KUM <= GSW <= NTW <= SPO <= max(fachanzahl, 1). With melden false the
// boundaries come out the same and nothing is shown.
void Fachbereiche(bool melden = true);

// A view of the current subject list that stays open while the list changes (the overview of the
// year group's subjects) registers here; Fachbereiche calls it each time the boundaries are
// derived, so that it never shows the list of another year group. One function per view.
void meldeFachlistenAnsicht(const void* ansicht, std::function<void()> zeigeNeu);
void entferneFachlistenAnsicht(const void* ansicht);

// Checks a saved year-group list: runs Fachbereiche, reports every code the catalogue does not
// know, then shows at most one further message, for the first misplaced subject.
void pruefeFachfolge();
