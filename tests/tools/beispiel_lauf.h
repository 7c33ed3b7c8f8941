#pragma once
// A new start of the program for the tests of the example: nothing of a student, the example
// year group current, the print font "Arial" 10 and an A4 page set up.

#include "beispiel/beispiel.h"
#include "model/globals.h"
#include "printing/printer_setup.h"
#include "shell/year_group.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

inline void beispielJahrgangFrisch()
{
    globalsModule = GlobalsModule{};
    ASSERT_EQ(makeYearGroupCurrent(beispiel::kJahrgang), YearGroupResult::Loaded);
    GlobalsModule& g = globalsModule;
    g.FontName = QStringLiteral("Arial");
    g.FontSize = 10;
    g.gThePrintSettings = PrinterSetup().SetupString();
}

inline void klick(QWidget& w)
{
    QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, w.rect().center());
}

// Every window of the run closed and gone, as at the end of the program.
inline void schliesseFenster()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isWindow() && w->isVisible())
            w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
