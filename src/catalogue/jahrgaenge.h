#pragma once
// The year groups (table Jahrgaenge) as the catalogue window edits them: saving a new or a
// changed list with its checks; deleting one. Making a year group current, also one chosen,
// saved or left over here, is the shell's makeYearGroupCurrent/makeListCurrent. No widgets: the
// window hands in its texts and applies what comes back to its pop-up, text area and the menu bar.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace katalog {

// The list a new year group gets when its text area is empty.
QString standardFachliste();

// The most codes a year group's list may hold; the shared subject list has no room for more.
constexpr int MaxJahrgangsfaecher = 35;

// Number of codes in a list as it is split: fields at ",", one empty last field not counted.
int anzahlFaecher(const QString& liste);

// The stored list of the first year group of that name; none when there is no such year group
// or the database refuses the query (then there is nothing to show either).
std::optional<QString> jahrgangsliste(const QString& name);

struct JahrgangGespeichert {
    enum class Art { OhneName, ZuVieleFaecher, Abgebrochen, Datenbankfehler, Geaendert, Neu };
    Art art = Art::OhneName;
    QString name;  // the year group's name
    QString liste; // the stored list; for a new year group with an empty area the default list
};

// Saving: the name is the typed name when there is one, else the chosen year group's. A stored
// year group takes the area's text as it stands; a new one is inserted and appended to jg. The
// saved year group then is the current one (makeListCurrent): the whole program shows it and
// works with its list. A missing name, a list of more than 35 codes and a failed write are
// refused with a message and change nothing. When the list differs from the current one while
// an Abitur or FHR window holds unsaved work, the user is asked first; "Abbrechen" saves nothing
// (Abgebrochen). The write, a new year group's number included, is one transaction: when another
// program holds the catalogue locked, the user is told so and nothing changes (Datenbankfehler).
// A query the database refuses for another reason raises NilObjectException. The checks of
// the saved list follow with pruefeGespeicherteListe().
// A program without windows (the example's layout) writes the year group alone: nothing there
// shows a current year group, and its menu bar would need a window system (Aktuell::Nicht).
enum class Aktuell { Machen, Nicht };
JahrgangGespeichert speichereJahrgang(const QString& getippt, const QString& gewaehlt, const QString& fachlistText,
                                      Aktuell aktuell = Aktuell::Machen);

// Warns about sport theory ("SpT"/"Spt", once per entry), then runs the list order check.
void pruefeGespeicherteListe();

// Deleting: the year group of that name is removed from the table and every entry of jg with
// exactly that name from jg. Gives the removed positions of jg, highest first, so the window
// can remove the same rows of its pop-up and menu; none after a database error (shown). Jhrg
// stays as it is: when it named the deleted year group, the window makes another one current.
std::optional<std::vector<int>> loescheJahrgang(const QString& name);

} // namespace katalog
