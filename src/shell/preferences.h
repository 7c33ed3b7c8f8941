#pragma once
// The preferences file "Quendora.pref" beside the program: the update check at start, the
// download folder (written, never read back), the print font and size, the top and left print
// margins and the page setup string. Each directive is a line "#name value"; a line that does
// not begin with "#" continues the value of the directive before it. The file is read once at
// start and written whole whenever one of these settings changes.

#include <QString>

inline const QString kPrefsFileName = QStringLiteral("Quendora.pref");

// Splits the file at path into directives appended to globalsModule.gDirectives. False when
// path is empty or the file cannot be read. Lines before the first directive are ignored.
bool extractDirectives(const QString& path);

// What reading the preferences set, for the menu texts that show them.
struct PrefsRead {
    bool fontSet = false;   // a Font directive was applied
    bool sizeSet = false;   // a Size directive was applied
    bool pageSetup = false; // a non-empty page setup is stored (gThePrintSettings)
};

// Sets the print font "Arial" and size 10, then applies the directives of the preferences file
// beside the program: Update, Font, Size, RaOben, RaLinks, Seitenformat (names in any case, a
// later directive overriding an earlier one). A font size or margin outside its range
// (model/print_limits.h), a value that is no number included, gives its default. Sets vorschau
// when a page setup was found. Shows
// no message and touches no menu; the caller does both.
PrefsRead readPrefs();

// Replaces the first "MarginLeft=2500" by "MarginLeft=0", then the first "MarginTop=2500" by
// "MarginTop=0", in the page setup string itself.
void zeroDefaultMargins(QString& setup);

// Writes the whole preferences file beside the program from the current settings (replacing the
// margins in gThePrintSettings first, see zeroDefaultMargins). A directive whose value holds a
// line end is left out. A file that cannot be created is not written, without a message; a
// write that fails on the way leaves the old file as it was, and the message names it and the
// reason.
void prefspeichern();
