#pragma once
// Finding a subject where the windows show it: its grid row in the current subject list, and
// its row in the menu of an examination or core-language chooser.

#include "model/globals.h"
#include "platform/ui/controls.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

// The grid row (0 to 29) of a code in the current list; fails the test when it is not there.
inline int zeileVon(const QString& code)
{
    for (Integer i = 1; i <= globalsModule.fachanzahl; ++i)
        if (globalsModule.Faechernam[i] == code)
            return int(i - 1);
    ADD_FAILURE() << "no row for " << code.toStdString();
    return 0;
}

// Chooses the menu row of a chooser that begins with the code and ":", as the user does.
inline void waehleFach(BevelButton& button, const QString& code)
{
    for (int i = 0; i < button.rowCount(); ++i)
        if (button.row(i).startsWith(code + QLatin1Char(':'))) {
            button.menu()->actions().at(i)->trigger();
            return;
        }
    ADD_FAILURE() << "no menu row " << code.toStdString();
}
