#pragma once
// What the program sets up right after its application object exists, before any window:
// the Fusion style, the screen font, German texts in Qt's own dialogs and the program's name.
//
// The windows' fixed control sizes were drawn for a narrow Helvetica-like sans-serif. The
// screen font is therefore chosen by name, metric-compatible families first, and not left to
// the machine's font defaults (DejaVu Sans, wider, would cut designed texts). Qt's own dialogs
// (file, folder, printer, page setup, the buttons of message boxes) speak German through Qt's
// translations and a German default locale. A window without a title of its own is named
// "Quendora" by the window system, never after the executable.
//
// Tests call the same function, so that they measure and see what the user sees.

#include <QFont>
#include <QStringList>

// The screen font families, the preferred one first.
QStringList screenFontFamilies();
// The application font: the families above at the standard pixel size of the "System" font.
QFont screenFont();
// Does everything above; call once, after the QApplication is constructed.
void setUpProgram();
