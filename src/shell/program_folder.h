#pragma once
// The folder that holds the program. The preferences file, the catalogue database and the user
// manual live there. It is the executable's folder unless the program or a test sets another.

#include <QString>

QString programFolder();
void setProgramFolder(const QString& folder);
// The path of a file of that name in the program folder.
QString besideProgram(const QString& fileName);
