#pragma once
// The program's widget style: Fusion on every desktop, so that background colours set through the
// palette show everywhere. It differs from plain Fusion in one thing only: the pictures of the
// extension buttons that a menu bar or tool bar shows when its items do not fit are loaded when
// such a button is first drawn, not when the bar is built. Loading the first picture from a file
// makes Qt load every image format plugin it finds, which is a good part of the start-up's time
// and memory, for a button that the start window never shows.

class QStyle;

// A new style object for QApplication::setStyle, which takes it over.
QStyle* createProgramStyle();
