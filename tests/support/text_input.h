#pragma once
// Emptying a text input as the user does: select from the end to the start, delete. Ctrl+A is
// no way for it: it belongs to the menu item "AHR-Abschluss".

#include <QLineEdit>
#include <QTest>

inline void leereEingabe(QWidget& w)
{
    if (qobject_cast<QLineEdit*>(&w)) {
        QTest::keyClick(&w, Qt::Key_End);
        QTest::keyClick(&w, Qt::Key_Home, Qt::ShiftModifier);
    } else {
        QTest::keyClick(&w, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(&w, Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
    }
    QTest::keyClick(&w, Qt::Key_Delete);
}
