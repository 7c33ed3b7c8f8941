#pragma once
// What the menu commands need besides the application object (app.h holds the handlers).

#include <QString>

inline const QString kManualFileName = QStringLiteral("AnlQuendoraPro.pdf");

// Opens the user manual beside the program with the system's viewer, or says that it is
// missing, or, when the system has no program to show it, where it lies so that the user can
// open it by hand.
void openUserManual();
