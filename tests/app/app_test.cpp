/*
 * Checks that an exception escaping a button's handler ends as one recorded message instead of
 * stopping the program. main builds the App once, before the tests run, because widgets and event
 * delivery depend on it.
 */
#include "app/app.h"
#include "platform/failures.h"
#include "platform/ui/program_setup.h"
#include "platform/ui_service.h"
#include "support/own_folder.h"
#include "support/quiet_platform.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(UnhandledFailures, ReachTheHandlerAndTheProgramGoesOn)
{
    RecordingUi rec;
    ScopedUi scope(rec);
    QPushButton button;
    int presses = 0;
    QObject::connect(&button, &QPushButton::clicked, &button, [&] {
        ++presses;
        if (presses == 1)
            throw IOException(QStringLiteral("not shown"));
        // An int belongs to no exception class, so the second press covers the fallback, reported
        // as RuntimeException.
        throw 42;
    });
    // Sent as the window system sends them: the release whose handler failed stays unaccepted,
    // which a QTest click would report.
    const auto click = [&button] {
        const QPointF at(button.rect().center());
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // Qt's buttons argument is the state after the event, hence NoButton on release.
            QMouseEvent event(type, at, button.mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(&button, &event);
        }
    };
    click();
    click();
    EXPECT_EQ(presses, 2);
    ASSERT_EQ(rec.messages().size(), 2U);
    EXPECT_EQ(rec.messages()[0], QStringLiteral("IOException in Hauptprogramm"));
    EXPECT_EQ(rec.messages()[1], QStringLiteral("RuntimeException in Hauptprogramm"));
}

int main(int argc, char** argv)
{
    // Must precede the App: Qt picks its platform plugin when the application object is
    // constructed, and offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const auto runtime = quietPlatform();
    const OwnFolder own;
    App app(argc, argv);
    setUpProgram();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
