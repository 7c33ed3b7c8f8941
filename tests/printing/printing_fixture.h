#pragma once
// Common set-up of the printing tests: fresh shared state, recording message and print
// dialogs, no preview page and the menu text of the paper format captured.

#include "controls/auto_button.h"
#include "model/globals.h"
#include "platform/ui/controls.h"
#include "platform/ui/print_dialogs.h"
#include "platform/ui_service.h"
#include "printing/print_preview.h"
#include "printing/printing.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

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

class PrintingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        globalsModule = GlobalsModule{};
        clearPreviewPage();
        setDruckPageSetupText(QStringLiteral("Papierformat"));
        setDruckPageSetupHandler([this](const QString& t) { menuTexts.push_back(t); });
    }
    void TearDown() override
    {
        setDruckPageSetupHandler({});
        clearPreviewPage();
    }

    static QPageLayout layoutOf(QPageSize::PageSizeId id, QPageLayout::Orientation o)
    {
        return QPageLayout(QPageSize(id), o, QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    }

    RecordingUi ui;
    ScopedUi uiScope{ui};
    RecordingPrintDialogs dialogs;
    ScopedPrintDialogs dialogScope{dialogs};
    std::vector<QString> menuTexts;
};
