#pragma once
// The program's widget style: Fusion on every desktop, so that background colours set through the
// palette show everywhere. It differs from plain Fusion in two things:
// - The pictures of the extension buttons that a menu bar or tool bar shows when its items do not
//   fit are loaded when such a button is first drawn, not when the bar is built. Loading the first
//   picture from a file makes Qt load every image format plugin it finds, which is a good part of
//   the start-up's time and memory, for a button that the start window never shows.
// - A menu bar keeps every title in sight at its width instead of hiding the last ones behind
//   that button: when the titles do not fit, the gaps between them go first, then titles are
//   shortened, those whose action carries kShortenFirstProperty (a title the program makes from
//   a name, "Jahrgang " and the name) before the others. A fixed title keeps its beginning and its
//   end ("Einst…gen ..."), one made from a name its end, where the name stands ("…ispieljahrgang").
//   A bar wide enough shows Fusion's.

class QAction;
class QMenuBar;
class QStyle;

// A menu title whose action has this property set to true is shortened before the fixed ones.
inline constexpr char kShortenFirstProperty[] = "quendoraShortenFirst";

// A new style object for QApplication::setStyle, which takes it over.
QStyle* createProgramStyle();

// Whether the bar draws the title shortened at its present width (only the program's style
// shortens titles).
bool menuTitleCut(const QMenuBar& bar, QAction* title);
