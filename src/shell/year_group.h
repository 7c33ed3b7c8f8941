#pragma once
// The current year group. One function makes a year group current, whichever place asks for it
// (the start window's list, the year-group menu, the catalogue window when it chooses, saves or
// deletes a year group, the start-up): its subject list is split into Faechernam/fachanzahl, the
// subject-area boundaries are derived (Fachbereiche), ok_faecher is set, the file menu is titled
// "Jahrgang " and the name, the open Abitur and FHR windows take the list (asking first when they
// hold unsaved work) and every window that marks the current year group follows; what the
// catalogue window has typed and not saved is asked for before it is replaced. A choice that is
// refused (not found, the catalogue locked) or cancelled changes none of it.
//
// The "?" entry (no year group yet) is the caller's to recognise: the start window compares the
// whole entry with "?", the menu looks at its first character; both then open the catalogue
// window instead of calling this.

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

enum class YearGroupResult {
    NotFound,  // no row of that name, or the query failed: nothing changed
    EmptyList, // the row's subject list is empty: it is current by name (Jhrg, Fachfolge, the file
               // menu), but nothing can be calculated: ok_faecher false, the split list stays
    Loaded,    // the list is current, ok_faecher true, the file menu titled
    Cancelled, // the user kept typed catalogue entries or the grades of an open calculation
               // window (or their save was refused): the current year group did not change
    InUse,     // another program holds the catalogue locked: nothing changed, the user was told
};

// The sentence that tells which year group stays chosen when another cannot be read: the
// current one by name, or that there still is none.
QString currentYearGroupStays();

// The windows show at most 30 subjects. A longer list is made current with its first 30
// subjects after a message saying so.
inline const QString kMehrAls30Faecher =
    QStringLiteral("Der Jahrgang hat mehr als 30 Fächer. Es werden nur die ersten 30 berücksichtigt.");

// Makes the year group of that name current with the list the catalogue holds for it, as
// described above. The name is bound as a query parameter, so any text, quotes included, is
// looked up exactly.
YearGroupResult makeYearGroupCurrent(const QString& name);

// How a caller that has done part of the work itself makes a list current.
struct CurrentListSteps {
    // The caller asked already whether the open windows may take the list (listMayBecomeCurrent)
    // and wrote it since, or is the catalogue window acting on its own entries: it becomes
    // current without a second question.
    bool askedBefore = false;
    // The caller checks the list next with the areas' messages (pruefeFachfolge): the boundaries
    // are derived here without them, so that no message comes twice.
    bool callerChecksList = false;
    // The catalogue's typed work was asked for already (typedWorkMayGo): its "Speichern" may have
    // stored the very list that becomes current, so that list was read after the question.
    bool typedWorkAsked = false;
};

// The one function behind makeYearGroupCurrent: the year group of that name becomes current with
// this list (the catalogue window, which has just saved it, hands it in). Unless the caller asked
// before, typed work that the change would drop is asked for first (typedWorkMayGo).
YearGroupResult makeListCurrent(const QString& name, const QString& fachfolge, CurrentListSteps steps = {});

// Typed, unsaved work that another current year group or the end of the program would drop (the
// catalogue window's year-group list and name): the window that holds it registers its question
// here, and makeListCurrent and the end of the program ask it once per road. It answers whether
// the road may go on: true when nothing would be lost, the work was saved or given up; false when
// the user keeps it ("Abbrechen", or a save that was refused). The year group about to become
// current is named; none when the program ends. Without a question nothing is asked.
using TypedWorkQuestion = std::function<bool(const std::optional<QString>& nextYearGroup)>;
void setTypedWorkQuestion(TypedWorkQuestion question);
bool typedWorkMayGo(const std::optional<QString>& nextYearGroup);

// Whether the list may become current: the question an open Abitur or FHR window with unsaved
// work asks before its rows change; true when they stay the same. Changes nothing.
bool listMayBecomeCurrent(const QString& fachfolge);

// No year group is current: at the start, when the catalogue window has deleted the current one
// and none is left, and when the catalogue entry ("?") was chosen instead of one, whose text Jhrg
// then holds. Nothing can be calculated and the file menu bears its own title.
void makeNoYearGroupCurrent(const QString& entry = QString());

// Titles the file menu "Jahrgang " followed by the name; without a name, its own title.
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
// menu made it so: every window that shows the current year group (the start window's list, the
// catalogue window's chooser) follows.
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
