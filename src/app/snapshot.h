#pragma once
// Window snapshots: a picture of the program's front window, printed on a landscape page or
// saved as a JPEG file ("Fenster drucken", "Fenster speichern"). The picture is taken before any
// dialog opens, so it shows the window as it was when the command was chosen.

#include <QImage>
#include <QString>

class QWidget;

// The save dialog's filter: the JPEG file type with its four extensions.
inline const QString kJpegFilter = QStringLiteral("image/jpeg (*.jfif *.jpe *.jpeg *.jpg)");

// The program's front window: the active one, else the last shown window that is still open;
// nullptr when no window is open.
QWidget* frontWindow();

// The window's content area (without its menu bar) as drawn by itself, 32 bits per pixel.
QImage windowSnapshot(QWidget& window);

// A landscape page setup, then the printer dialog; the picture is stretched over the page's
// printable area, each direction on its own. One page is drawn; the printer makes the copies
// the user asked for. False when a dialog was cancelled.
bool printSnapshot(const QImage& picture);

// The save dialog proposing the title as the file name; the picture is written as JPEG at the
// default quality, whatever the chosen name's extension; a name without one gets ".jpg". False when cancelled or not
// written (then the user is told).
bool saveSnapshot(const QImage& picture, const QString& title);
