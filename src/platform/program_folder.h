#pragma once
// The folder that holds the program. The preferences file, the catalogue database and the user
// manual live there. It is the executable's folder unless the program or a test sets another.
// The example students and the example subject list lie in a folder of their own beside it, so
// that the file dialogs do not open among the build's files.

#include <QString>

QString programFolder();
void setProgramFolder(const QString& folder);
// The path of a file of that name in the program folder.
QString besideProgram(const QString& fileName);

// The name of the examples' folder beside the program.
inline const QString kBeispielOrdnerName = QStringLiteral("Beispiele");
// Where a file dialog for grade files or subject lists starts when no file was handled yet in
// this run: the examples' folder beside the program when it is there, else the program folder.
QString ersterDateiOrdner();
