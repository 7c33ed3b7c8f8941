#include "platform/ui/program_setup.h"
#include "support/quiet_platform.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const auto runtime = quietPlatform();
    // Qt's file dialog keeps its columns and folders in the user's settings. The tests keep theirs
    // apart: no test depends on an earlier run, and none changes what the user's dialogs show.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    QApplication app(argc, argv);
    // The style, font, language and name the program sets up, so that tests see what users see.
    setUpProgram();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
