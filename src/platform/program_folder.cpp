/*
 * Works out the program folder and the paths in it afresh at every call, so a changed g_folder
 * counts at once.
 */
#include "platform/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
QString g_folder;
}

QString programFolder()
{
    return g_folder.isEmpty() ? QCoreApplication::applicationDirPath() : g_folder;
}

void setProgramFolder(const QString& folder)
{
    // An empty folder brings back the executable's own.
    g_folder = folder;
}

QString besideProgram(const QString& fileName)
{
    return QDir(programFolder()).filePath(fileName);
}

QString ersterDateiOrdner()
{
    const QString beispiele = besideProgram(kBeispielOrdnerName);
    return QFileInfo(beispiele).isDir() ? beispiele : programFolder();
}
