#pragma once
// Making a year group current: its subject list is read from the catalogue table Jahrgaenge,
// split into Faechernam/fachanzahl, the subject-area boundaries are derived (Fachbereiche) and
// the file menu is titled "Jahrgang " and the name. The start window's list, the year-group
// menu and the catalogue window all make a year group current through this one function.
//
// The "?" entry (no year group yet) is the caller's to recognise: the start window compares the
// whole entry with "?", the menu looks at its first character; both then open the catalogue
// window instead of calling this.

#include <QObject>
#include <QString>

enum class YearGroupResult {
    NotFound,  // no row of that name, or the query failed: only Jhrg changed
    EmptyList, // the row's subject list is empty: Jhrg and Fachfolge changed, ok_faecher false
    Loaded,    // the list is current, ok_faecher true, the file menu titled
    Cancelled, // an open calculation window held grades and the user kept them: nothing changed
    InUse,     // another program holds the catalogue locked: nothing changed, the user was told
};

// The sentence that tells which year group stays chosen when another cannot be read: the
// current one by name, or that there still is none.
QString currentYearGroupStays();

// The windows show at most 30 subjects. A longer list is made current with its first 30
// subjects after a message saying so.
inline const QString kMehrAls30Faecher =
    QStringLiteral("Der Jahrgang hat mehr als 30 Fächer. Es werden nur die ersten 30 berücksichtigt.");

// Makes the year group of that name current, as described above. The name is bound as a query
// parameter, so any text, quotes included, is looked up exactly.
YearGroupResult makeYearGroupCurrent(const QString& name);

// Titles the file menu "Jahrgang " followed by the name.
void setFileMenuTitle(const QString& name);

// Shows the year groups of jg in the year-group menu: one member per name, in jg's order, the
// first in the member built with the bar; without a year group that member shows "??", which
// leads to the catalogue window.
void showYearGroupsInMenu();

// Year groups were saved or deleted in the catalogue window: the year-group menu shows jg afresh
// and every window that lists the year groups (the start window) fills its list again, so a new
// year group can be chosen at once.
void yearGroupsChanged();

// Another year group (the one Jhrg names, or none) became the current one, whichever window or
// menu made it so: every window that marks the current year group (the start window) follows.
void currentYearGroupChanged();

// The signals behind yearGroupsChanged() and currentYearGroupChanged(), for the windows that list
// the year groups.
class YearGroupNews : public QObject {
    Q_OBJECT
public:
    static YearGroupNews& instance();

signals:
    void changed();
    void currentChanged();
};
