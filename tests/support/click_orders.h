#pragma once
// The ways a click reaches a field of a window that is not active. After a message, a question
// or the message window closed no window is active at all (so it is offscreen and on a desktop
// without a window manager); otherwise another window is. Without a window manager the press
// comes first and the window is activated after it, the clicked field taking the focus as the
// window's; with one the window is activated first, its focus going back to the field that had
// it, and the press follows. Offscreen nothing activates the window unless the test does.

#include "controls/message_window.h"
#include "platform/ui/qt_ui_service.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>
#include <vector>

enum class Inactive { AfterMessage, AfterQuestion, AfterMessageWindow, OtherWindow, NoWindow };
enum class Activation { None, BeforePress, AfterPress };

struct ClickOrder {
    Inactive inactive;
    Activation activation;
    bool fieldHadFocus; // the clicked field was the window's focus widget

    std::string name() const
    {
        static const char* const inactives[] = {"after a message", "after a question", "after the message window",
                                                "another window active", "no window active"};
        static const char* const activations[] = {"not activated", "activated before the press",
                                                  "activated after the press"};
        return std::string(inactives[int(inactive)]) + ", " + activations[int(activation)] +
               (fieldHadFocus ? ", the field had the focus" : ", another field had the focus");
    }
};

// Every combination.
inline std::vector<ClickOrder> clickOrders()
{
    std::vector<ClickOrder> orders;
    for (Inactive i : {Inactive::AfterMessage, Inactive::AfterQuestion, Inactive::AfterMessageWindow,
                       Inactive::OtherWindow, Inactive::NoWindow})
        for (Activation a : {Activation::None, Activation::BeforePress, Activation::AfterPress})
            for (bool had : {false, true})
                orders.push_back({i, a, had});
    return orders;
}

// Shows a box through the real UI service, which the user closes by a click on its first button.
template <typename Show> void closedByAClick(Show show)
{
    bool clicked = false;
    // The step goes with this call if no box opens: it must not reach a later test.
    const QObject step;
    QTimer::singleShot(0, &step, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box->buttons().isEmpty())
            return;
        QTest::mouseClick(box->buttons().constFirst(), Qt::LeftButton);
        clicked = true;
    });
    QtUiService ui;
    show(ui);
    EXPECT_TRUE(clicked) << "no box was shown";
}

// Gives the focus to field or otherField as the order says, makes window inactive the order's way
// and clicks field.
inline void clickInactive(QWidget& window, QWidget& field, QWidget& otherField, const ClickOrder& order)
{
    QApplication::setActiveWindow(&window);
    (order.fieldHadFocus ? field : otherField).setFocus();
    QWidget other;
    switch (order.inactive) {
    case Inactive::AfterMessage:
        closedByAClick([](QtUiService& ui) { ui.message(QStringLiteral("Das Fach fehlt im Jahrgang.")); });
        break;
    case Inactive::AfterQuestion:
        closedByAClick([&](QtUiService& ui) {
            MessageDialog d;
            d.message = QStringLiteral("Weiter?");
            d.actionCaption = QStringLiteral("OK");
            d.parent = &window;
            ui.ask(d);
        });
        break;
    case Inactive::AfterMessageWindow:
        ShowMessage(QStringLiteral("Das Fach fehlt im Jahrgang."));
        QApplication::setActiveWindow(ShowMSG::existing());
        QTest::mouseClick(&ShowMSG::existing()->PushClose(), Qt::LeftButton);
        break;
    case Inactive::OtherWindow:
        other.show();
        QApplication::setActiveWindow(&other);
        break;
    case Inactive::NoWindow:
        QApplication::setActiveWindow(nullptr);
        break;
    }
    EXPECT_NE(QApplication::activeWindow(), &window);
    if (order.activation == Activation::BeforePress)
        QApplication::setActiveWindow(&window);
    const QPoint p = field.rect().center();
    QTest::mousePress(&field, Qt::LeftButton, Qt::NoModifier, p);
    if (order.activation == Activation::AfterPress)
        QApplication::setActiveWindow(&window);
    QTest::mouseRelease(&field, Qt::LeftButton, Qt::NoModifier, p);
    if (order.activation != Activation::None) {
        EXPECT_EQ(QApplication::focusWidget(), &field);
    }
}

// The ways a further click reaches a field that has the focus in the active window: sent to the
// field itself, or as the system delivers it, through the window, as a click of its own, as the
// second press of a double click (Qt makes a double click of it), or with the pointer moving by a
// pixel while the button is down. Each press is left of the text, where the caret would go.
enum class FurtherClick { ToTheField, ThroughTheWindow, DoubleClick, Trembling };

inline std::string name(FurtherClick how)
{
    static const char* const names[] = {"to the field", "through the window", "double click", "trembling"};
    return names[int(how)];
}

// The presses each way gives the field.
inline int presses(FurtherClick how)
{
    return how == FurtherClick::DoubleClick ? 2 : 1;
}

inline void clickAgain(QWidget& field, FurtherClick how)
{
    const QPoint inField(3, field.height() / 2);
    QWindow* window = field.window()->windowHandle();
    ASSERT_NE(window, nullptr);
    const QPoint p = field.mapTo(field.window(), inField);
    switch (how) {
    case FurtherClick::ToTheField:
        QTest::mouseClick(&field, Qt::LeftButton, Qt::NoModifier, inField);
        break;
    case FurtherClick::ThroughTheWindow:
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, p);
        break;
    case FurtherClick::DoubleClick:
        QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, p);
        break;
    case FurtherClick::Trembling:
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, p);
        QTest::mouseMove(window, p + QPoint(1, 0));
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, p + QPoint(1, 0));
        break;
    }
}
