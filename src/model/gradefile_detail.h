#pragma once
// What the grade file's writing (gradefile.cpp) and reading (gradefile_lesen.cpp) share: the
// header word of its first line, the place named in a failure's report, and the folder and the
// words both take for their dialogs and messages.

#include <QString>
#include <QStringList>

namespace gradefile_detail {

// The first field of a grade file's first line.
inline const QString kHeaderWord = QStringLiteral("Prüfungsfächer");
inline const QString kPlace = QStringLiteral("Hauptprogramm");

// Where the open dialog starts: the folder of the grade file last saved or loaded in this run,
// else the first folder beside the program (the examples' folder when there is one).
QString gradeFileFolder();
// "der Jahrgang „…“", or "der Jahrgang" when none is current.
QString jahrgangsName();
// The subject names of subject lines, in file order, each once.
QString fachNamen(const QStringList& zeilen);

// The subject lines the year group does not know, those with grades and those without: only the
// first lose grades, the others are left out of the list.
struct FremdeZeilen {
    QStringList mitNoten;
    QStringList ohneNoten;
};
FremdeZeilen fremdeZeilen(const QStringList& zeilen);

} // namespace gradefile_detail
