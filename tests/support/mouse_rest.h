#pragma once
// Resting the mouse on a widget, as the application answers it. Once the pointer has stood still
// on a widget, QApplication sends that widget a ToolTip help event at the pointer's place, but only
// while the widget's window (or a window it belongs to) is the active one, or when the window
// carries Qt::WA_AlwaysShowToolTips. restMouseOn sends the event under the same rule, without the
// application's wait, and answers the tooltip then shown (empty for none).

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

// A tooltip told to hide stays on the screen a moment longer: it is taken away at once, so that
// what is read after a rest is that rest's.
inline void removeToolTip()
{
    QToolTip::hideText();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("qtooltip_label"))
            w->hide();
}

inline QString restMouseOn(QWidget& widget, const QPoint& at)
{
    removeToolTip();
    QWidget* window = widget.window();
    bool asks = window->testAttribute(Qt::WA_AlwaysShowToolTips);
    for (QWidget* w = window; w && !asks; w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
        asks = w->isActiveWindow();
    if (asks) {
        QHelpEvent rest(QEvent::ToolTip, at, widget.mapToGlobal(at));
        QApplication::sendEvent(&widget, &rest);
    }
    const QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
    removeToolTip();
    return shown;
}
