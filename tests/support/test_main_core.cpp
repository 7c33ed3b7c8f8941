/*
 * Runs the linked tests under a QCoreApplication while one OwnFolder stays alive.
 */
#include "support/own_folder.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    const OwnFolder own;
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
