#pragma once
// Every test program works in a folder of its own, made afresh for the run and removed after it:
// the program folder (where the catalogue "Quendora.sqlite" and the preferences "Quendora.pref"
// lie), the working folder and Qt's user settings (the file dialog's columns and folders). Test
// programs that run side by side, copies of one program in one build folder among them, share no
// file, and no run depends on what an earlier run left behind.
//
// Create one in main() before the application object; it lives until main() ends. A test that
// gives the program another folder for a while gives it back with ownProgramFolder().

#include "platform/program_folder.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace own_folder_detail {
inline QString g_path;
}

// The test program's own folder: the program folder between the tests that set another.
inline QString ownProgramFolder()
{
    return own_folder_detail::g_path;
}

class OwnFolder {
public:
    OwnFolder()
    {
        if (!m_dir.isValid()) {
            std::fprintf(stderr, "no temporary folder for the test program: %s\n", qPrintable(m_dir.errorString()));
            std::exit(1);
        }
        own_folder_detail::g_path = m_dir.path();
        const QString settings = QDir(m_dir.path()).filePath(QStringLiteral("Einstellungen"));
        QDir().mkpath(settings);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings);
        setProgramFolder(m_dir.path());
        QDir::setCurrent(m_dir.path());
    }
    ~OwnFolder()
    {
        // Out of the folder before it goes.
        QDir::setCurrent(QDir::tempPath());
        own_folder_detail::g_path.clear();
    }
    OwnFolder(const OwnFolder&) = delete;
    OwnFolder& operator=(const OwnFolder&) = delete;

private:
    QTemporaryDir m_dir{QDir::tempPath() + QStringLiteral("/quendora-test-XXXXXX")};
};
