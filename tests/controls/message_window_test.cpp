// The message window: its size for a short and a long text, one window for two messages, and
// the keys that close it.

#include "controls/message_window.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void closeMessageWindow()
{
    if (ShowMSG* w = ShowMSG::existing())
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class MessageWindow : public ::testing::Test {
protected:
    void TearDown() override { closeMessageWindow(); }
};

TEST_F(MessageWindow, FitsWindowLabelAndButtonToTheText)
{
    const QString shortText = QStringLiteral("Kurz.");
    QString longText;
    for (int i = 0; i < 12; ++i)
        longText += QStringLiteral("Block 1 wird aus den Kursen der vier Semester berechnet, die zählen. ");
    longText += QStringLiteral("\nZweiter Absatz.\nDritter Absatz.");

    ShowMessage(shortText);
    ShowMSG* window = ShowMSG::existing();
    ASSERT_NE(window, nullptr);
    const QFont font = window->message().font();
    EXPECT_EQ(font.pixelSize(), 14);
    const int lineHeight = QFontMetrics(font).height();
    // One line: h is about the font's line height.
    const int one = measureMessageHeight(font, 622, shortText);
    EXPECT_GE(one, lineHeight);
    EXPECT_LT(one, 2 * lineHeight);
    EXPECT_EQ(window->width(), 662);
    EXPECT_EQ(window->height(), one + 73);
    EXPECT_EQ(window->message().geometry(), QRect(20, 16, 622, one + 12));
    EXPECT_EQ(window->PushClose().geometry(), QRect(309, one + 42, 44, 20));
    EXPECT_EQ(window->message().text(), shortText);
    EXPECT_FALSE(window->isHidden());

    // A long text wraps at 622 and runs over many lines; the same window takes it.
    ShowMessage(longText);
    EXPECT_EQ(ShowMSG::existing(), window);
    const int h = window->height() - 73;
    EXPECT_GE(h, 8 * lineHeight);
    EXPECT_EQ(h, measureMessageHeight(font, 622, longText));
    EXPECT_EQ(window->message().height(), h + 12);
    EXPECT_EQ(window->PushClose().y(), h + 42);
    EXPECT_EQ(window->message().text(), longText);
    // The label shows the whole text: it needs no more height than it got.
    EXPECT_LE(window->message().heightForWidth(622), h + 12);
}

TEST_F(MessageWindow, EscapeOnTheButtonAndReturnCloseIt)
{
    ShowMessage(QStringLiteral("Eins"));
    ShowMSG* window = ShowMSG::existing();
    ASSERT_NE(window, nullptr);
    // Other keys are not handled by the button's key handler.
    QTest::keyClick(&window->PushClose(), Qt::Key_A);
    EXPECT_FALSE(window->isHidden());
    QTest::keyClick(&window->PushClose(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ShowMSG::existing(), nullptr);

    // A new window starts again from the designed height before it is fitted.
    ShowMessage(QStringLiteral("Zwei"));
    window = ShowMSG::existing();
    ASSERT_NE(window, nullptr);
    QTest::keyClick(window, Qt::Key_Return); // reaches the default button
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ShowMSG::existing(), nullptr);
}

TEST(WindowCentring, DropsTheFractionTowardZero)
{
    EXPECT_EQ(centredPosition(1440, 775), 332);
    EXPECT_EQ(centredPosition(900, 709), 95);
    EXPECT_EQ(centredPosition(1280, 1341), -30);
    EXPECT_EQ(centredPosition(1280, 1280), 0);

    QWidget w;
    w.resize(300, 100);
    WindowToCenter(w);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(w.pos(), QPoint((screen.width() - 300) / 2, (screen.height() - 100) / 2));
}

} // namespace
