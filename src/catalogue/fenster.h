#pragma once
// Opening the catalogue's two windows, for the menus and the start window. Each window exists
// at most once: opening shows the open window as it stands and brings it to the front, or builds
// a new one, which fills itself from the catalogue and the shared state.

class Faecher;
class JgFaecher;

// The catalogue window "Fächerdatei / Jahrgangsfächer" (menu item "FileFaecherdatei", the
// year-group menu's "??" item, the start window's catalogue buttons).
Faecher& oeffneFaecher();

// The overview "Fächer des Jahrgangs" of the current year group (the catalogue window's info
// sign opens it).
JgFaecher& oeffneJgFaecher();
