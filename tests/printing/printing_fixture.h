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
#include "support/preview_clicks.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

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
