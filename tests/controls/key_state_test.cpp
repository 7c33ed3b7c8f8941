// Whether an arrow key is held, as the grade grid asks it while handling a key.

#include "platform/ui/form.h"
#include "platform/ui/key_state.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(KeyState, TracksArrowKeysFromPressToRelease)
{
    Form form; // a window installs the tracker
    QTest::keyPress(&form, Qt::Key_Down);
    EXPECT_TRUE(AsyncKeyDown(kKeyCodeDown));
    EXPECT_FALSE(AsyncKeyDown(kKeyCodeUp));
    // An auto-repeated release while the key is held changes nothing.
    QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(&form, &repeat);
    EXPECT_TRUE(AsyncKeyDown(kKeyCodeDown));
    QTest::keyRelease(&form, Qt::Key_Down);
    EXPECT_FALSE(AsyncKeyDown(kKeyCodeDown));

    // Losing the application's focus releases every key.
    QTest::keyPress(&form, Qt::Key_Left);
    EXPECT_TRUE(AsyncKeyDown(kKeyCodeLeft));
    QEvent deactivate(QEvent::ApplicationDeactivate);
    QCoreApplication::sendEvent(qApp, &deactivate);
    EXPECT_FALSE(AsyncKeyDown(kKeyCodeLeft));
}

TEST(KeyState, TestsCanReplaceTheAnswer)
{
    FixedKeyState held;
    held.held = {kKeyCodeRight};
    {
        ScopedKeyState scope(held);
        EXPECT_TRUE(AsyncKeyDown(kKeyCodeRight));
        EXPECT_FALSE(AsyncKeyDown(kKeyCodeUp));
    }
    EXPECT_FALSE(AsyncKeyDown(kKeyCodeRight));
}

} // namespace
