#pragma once
// The user's two answers in the print preview window, for every test that meets the preview.

#include "controls/auto_button.h"
#include "printing/print_preview.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPushButton>

// The user's click on the preview window's picture button: press and release inside it.
inline void clickPrintButton(QWidget& window)
{
    AutoButton* button = static_cast<PrintPreview&>(window).AutoButton1();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const QPointF at(10, 10);
        QMouseEvent event(type, at, button->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(button, &event);
    }
}

// The user's click on "Schließen".
inline void clickCloseButton(QWidget& window)
{
    static_cast<PrintPreview&>(window).CancelButton()->click();
}
