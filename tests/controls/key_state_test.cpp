// Whether an arrow key is held, as the grade grid asks it while handling a key.

#include "platform/ui/form.h"
#include "platform/ui/key_state.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QResizeEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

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

// A key listener sees the key presses and shortcut overrides of every widget before the widget
// does; claiming one stops it there. Other events, and key releases, never reach it.
TEST(KeyState, ListenersSeeKeyPressesAndShortcutOverridesFirst)
{
    Form form;
    QLineEdit field(&form);
    std::vector<QEvent::Type> seen;
    int owner = 0;
    addKeyListener(&owner, [&](QObject* watched, QEvent* event) {
        if (watched != &field)
            return false;
        seen.push_back(event->type());
        return static_cast<QKeyEvent*>(event)->key() == Qt::Key_B;
    });
    QTest::keyClick(&field, Qt::Key_A);
    QTest::keyClick(&field, Qt::Key_B);
    QResizeEvent resize(QSize(10, 10), QSize(5, 5));
    QCoreApplication::sendEvent(&field, &resize);
    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_C, Qt::ControlModifier);
    QCoreApplication::sendEvent(&field, &override);
    EXPECT_EQ(field.text(), QStringLiteral("a")); // the claimed B never reached the field
    // A typed key asks for a shortcut override first.
    const std::vector<QEvent::Type> typed{QEvent::ShortcutOverride, QEvent::KeyPress};
    std::vector<QEvent::Type> expected = typed;
    expected.insert(expected.end(), typed.begin(), typed.end());
    expected.push_back(QEvent::ShortcutOverride);
    EXPECT_EQ(seen, expected);
    // The arrow keys are still tracked while a listener is there.
    QTest::keyPress(&field, Qt::Key_Up);
    EXPECT_TRUE(AsyncKeyDown(kKeyCodeUp));
    QTest::keyRelease(&field, Qt::Key_Up);
    EXPECT_FALSE(AsyncKeyDown(kKeyCodeUp));

    removeKeyListener(&owner);
    seen.clear();
    QTest::keyClick(&field, Qt::Key_B);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(field.text(), QStringLiteral("ab"));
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
