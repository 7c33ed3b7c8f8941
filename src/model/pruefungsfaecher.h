#pragma once
// A student sits his four examinations in four subjects. A subject that two examination choosers
// name (a slip in the window, or a grade file that holds it) is an entry to correct, not a second
// examination: every calculation counts the subject once, with the first examination that names
// it, and an examination that names a subject an earlier one names counts as one without a
// subject. Wherever such a choice is met, one sentence names the subject and its examinations and
// says what to correct. Codes are compared as the program compares codes, ignoring letter case.

#include "platform/text.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// The codes of examinations 1 to 4 (index 0 to 3); empty for an examination without a subject.
using Pruefungscodes = std::array<QString, 4>;

// The codes of the shared state, PF(1..4).
Pruefungscodes pruefungscodes();

// For each subject that more than one examination names: its examinations (1..4) in order, in the
// order of their first examination.
std::vector<std::vector<Integer>> mehrfachGewaehlt(const Pruefungscodes& codes);

// Whether examination j (1..4) names a subject that an earlier examination names.
bool frueherGewaehlt(const Pruefungscodes& codes, Integer j);

// The examinations as every calculation and sheet reads them: an examination that names a
// subject an earlier one names is one without a subject (its code empty).
Pruefungscodes wirksam(Pruefungscodes codes);

// The subject of examination j (1..4) as every calculation reads it: PF(j), or the empty code
// where an earlier examination names the same subject.
QString pruefungsfach(Integer j);

// "Sport ist als 2. und als 4. Prüfungsfach gewählt, kann aber nur in einer Prüfung geprüft
// werden. Bitte für eine der beiden Prüfungen ein anderes Fach wählen." fach is the subject as
// the caller names it; pruefungen the examinations that name it (at least two).
QString mehrfachSatz(const QString& fach, const std::vector<Integer>& pruefungen);

// The sentence of each subject that several of codes name, the subject named as namen names its
// first examination (member j - 1 for examination j); empty where every examination has a subject
// of its own.
QStringList mehrfachSaetze(const Pruefungscodes& codes, const Pruefungscodes& namen);
// The same for the examinations of the shared state, the subject named as the subject list names it.
QStringList mehrfachSaetze();

// After a load from the grade file pfad: each subject that several examinations of the loaded
// student name is said, with what to correct and where the examinations are chosen (with the
// button that opens the Abitur window while it is closed). The choice stays as the file holds it. Nothing is said without one.
void mehrfachePruefungenMelden(const QString& pfad);
