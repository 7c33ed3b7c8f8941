#include "platform/ui/program_setup.h"
#include "support/own_folder.h"
#include "support/quiet_platform.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const auto runtime = quietPlatform();
    const OwnFolder own;
    QApplication app(argc, argv);
    // The style, font, language and name the program sets up, so that tests see what users see.
    setUpProgram();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
