#pragma once
// The windows that show one student in the rows of the current subject list (the Abitur and the
// FHR window) register here, so that neither the next student nor another year group ever meets
// what such a window still shows:
//
// - both windows show one student, the one of the shared state: while both are open, every entry
//   made in one of them is written into the shared state as soon as the event that made it has
//   been handled (eingabeGemacht), and the other window takes it from there at once, so that
//   what either window computes, prints and saves holds every entry made in either;
// - a window that opens while the other is open takes the other's student (and its key) as the
//   other's switch button would hand it over; a load fills every other registered window with
//   the loaded student;
// - a window that opens while no other is open begins a new student, as a new program run;
// - the current subject list changes only through wechsleFachliste(): when the student has
//   unsaved entries it asks first, as a load does, and "Abbrechen" leaves everything as it was;
//   once the list has changed, the student is forgotten and every registered window takes the new
//   list as it does when it opens, so that no row's grades are ever read against another subject.
//
// No widgets here: the windows implement the interface, questions go through the UI service.

#include "model/ergebnisse.h"
#include "model/globals.h"
#include "platform/text.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// The two windows that show the student, told apart by what they are.
enum class FensterArt { Abitur, FHR };

// The window as its messages name it: "Abiturfenster", "FHR-Fenster".
QString fensterName(FensterArt art);

class SchuelerFenster {
public:
    virtual ~SchuelerFenster() = default;
    // Empties every per-student control (grades, marks, levels, results, choices), as the window
    // stands after opening.
    virtual void schuelerLeeren() = 0;
    // Fits the rows to the current subject list, as opening does, and empties the student.
    virtual void fachlisteUebernehmen() = 0;
    // What the key field holds; it goes with the student to the other window.
    virtual QString schluessel() const = 0;
    // Copies the window's student into the shared state, as before a switch.
    virtual void schuelerAbgeben() = 0;
    // Writes what the window shows of the student into the shared state, as schuelerAbgeben
    // does but without a message: an entry the window would refuse leaves the shared value.
    virtual void schuelerEintragen() = 0;
    // Brings the window in line with the shared state and the key that goes with the student,
    // changing only what differs, as the user's own entries would have; what the window alone
    // holds (course marks, the semester pair) stays.
    virtual void schuelerAbgleichen(const QString& schluessel) = 0;

    // Empties the student and shows the one in the shared state, as after a switch, with the
    // given key in the key field.
    virtual void schuelerZeigen(const QString& schluessel) = 0;
    // Empties every result the window shows that the shared state no longer holds
    // (model/ergebnisse.h): a result shows only while its inputs are the student's.
    virtual void ergebnisseAnzeigen() = 0;
    // The message for the entries that stand refused in this window ("Fehler:" and a line each),
    // as the shared student holds them; empty when it refuses none.
    QString abgewiesen() const;
    // Saves the student as the window's save button does (a refused entry refuses it, with its
    // message); true only when the grade file was written.
    virtual bool speichern() = 0;
    // Which of the two windows this is.
    virtual FensterArt art() const = 0;
    QString fensterName() const { return ::fensterName(art()); }
    // Whether the window shows the field of the cell now (not hidden), where an entry in it
    // stands and is refused; a window without such fields shows none.
    virtual bool zeigtFeld(const Zelle& zelle) const
    {
        (void)zelle;
        return false;
    }
};

// Which window shows a field and which one takes an entry in it are two answers. An open window
// says what it shows (zeigtFeld): a value refused there stands in its field and stops what reads
// it. Where a cell's field is typed is each window's rule, answered also while it is not open:
// the Abitur window takes every field it has, the FHR window its first pass only (its grade
// buttons show the grades and take none). A refused value is corrected where it can be typed, and
// every message that names that place names what shows the field there. A window's rule is
// handed in where the windows are wired.
//
// Where a field is typed: the window, and the box of that window that shows the field, by the
// label beside it ("Bei Wiederholung: Ergebnisse des 1. Durchgangs anzeigen"), while that box is
// not ticked (in the open window, or in the window as it would open with the student); empty
// where the window shows the field without one.
struct EingabeOrt {
    FensterArt art = FensterArt::Abitur;
    QString ankreuzen;
    bool operator==(const EingabeOrt&) const = default;
};
// A window's rule: the place, where the window takes a typed entry in the cell's field.
using EingabeRegel = std::function<std::optional<EingabeOrt>(const Zelle&)>;
void eingabeRegelSetzen(FensterArt art, EingabeRegel regel);
// Where a typed entry in the cell's field goes (the windows' rules); none where no window shows
// such a field. The one answer for every message that names a field: the load, the refusals and
// the switches.
std::optional<EingabeOrt> eingabeOrt(const Zelle& zelle);
// Where the values of zellen, all typed at ort, are corrected, as a message names the place:
// "im Abiturfenster, Feld „Kunst S3“", "Felder „Kunst S3“ und „Kunst S4“" for more than one.
// While that window is not open when the message is read (offenBeimLesen), the switch button that
// opens it follows, and the box that shows the fields there: " (zu öffnen mit „zur
// FHR-Berechnung“, dort „…“ ankreuzen, nach der Korrektur das Kreuz wieder entfernen)"; in an
// open window the box alone: " (dort „…“ ankreuzen, …)". The box is named only while it is not
// ticked, and its tick is the student's own state (the repeated year, which a save writes): the
// teacher who ticks it only to reach a field takes the tick back, so that following the message
// changes nothing but the value it names.
QString korrekturOrt(const EingabeOrt& ort, const std::vector<Zelle>& zellen);
// The open window of the kind, or nullptr.
SchuelerFenster* offenesFenster(FensterArt art);
// A switch closes its window and opens the other, and what it says on the way is read once the
// switch is done. While one lives, a message names the places as they will be then: the window of
// the kind schliesst closed, so that the button that opens it again is named, and the other open.
class Fensterwechsel {
public:
    explicit Fensterwechsel(FensterArt schliesst);
    ~Fensterwechsel();
    Fensterwechsel(const Fensterwechsel&) = delete;
    Fensterwechsel& operator=(const Fensterwechsel&) = delete;

private:
    std::optional<FensterArt> m_vorher;
};
// Whether the window of the kind is open when the teacher reads a message said now: the open
// window, or during a switch (Fensterwechsel) the one it opens.
bool offenBeimLesen(FensterArt art);
// The button of the other window that opens the window of the kind ("zur AHR-Berechnung"): only
// the two windows say where something is corrected, so while one of them is closed the other,
// which says it, holds that button.
QString wechselKnopf(FensterArt art);

// Where a value stands in the student's record, as the user finds its field: "Religion S1",
// "Kunst 1. Durchgang S1", "4. Prüfung (Sport) mündlich".
QString zellenName(const Zelle& zelle);

// The line of a refused entry in a message: what is wrong, and where it is corrected, the window
// where its field is typed (eingabeOrt, korrekturOrt): "Note fehlerhaft in: Kunst – im
// FHR-Fenster, Feld „Kunst 1. Durchgang S1“". Where no window's rule takes it, the place is
// eingabe.fenster's field; a line without an open window is the entry's message alone.
QString abweisungsZeile(const AbgewieseneEingabe& eingabe);

void meldeAn(SchuelerFenster& fenster);
void meldeAb(SchuelerFenster& fenster);
// A registered window other than ausser, or nullptr.
SchuelerFenster* anderesSchuelerFenster(const SchuelerFenster* ausser);

// An event in quelle has been handled: every result whose inputs changed is emptied, in the
// shared state and in quelle. While another window is registered, quelle's student goes into
// the shared state and the other window takes it, with quelle's key.
void eingabeGemacht(SchuelerFenster& quelle);

// The subject catalogue changed (a subject saved or deleted): every result that read it is
// emptied, in the shared state and in every registered window, as after an entry.
void katalogGeaendert();

// What stands refused lives in the shared student (GlobalsModule::abweisungen), derived from the
// entries as they stand: each window writes the refused entries of its own fields whenever it
// reads them (schuelerEintragen) or they are filled or emptied, and a window that closes, the
// student forgotten (a load, "Alles löschen", a new student, another year group) refuse nothing
// any more. Both windows read the same place.
//
// The refused entries in fenster's fields as they stand now replace those it had.
void abweisungenSetzen(const SchuelerFenster& fenster, std::vector<AbgewieseneEingabe> eingaben);
// Every refused entry, as one message ("Fehler:" and a line each); empty when none.
QString abgewieseneEingaben();
// While an entry stands refused, no save, calculation or print may use the student: shows the
// message of every refused entry (those in quelle first) and answers true.
bool eingabeAbgewiesen(const SchuelerFenster& quelle);

// After a load from the grade file pfad into the window laedt, once the windows show the student:
// the values of the file that their fields refuse (a text that is no grade or no number of hours,
// as dateiTexte holds it, and points above 15), whether an open window shows the field or not, are
// said, one line each, with the subject and the semester or the examination. Those that an open
// window shows in a field stop every calculation, print and save until corrected, and the message
// names the window and the field where each is typed (korrekturOrt); those that no open window
// shows stop nothing in laedt, which saves them back as the file holds them, and the message names
// the window, the field and what shows it where they can be corrected (korrekturOrt), or says that
// no window shows a field for them. Nothing is said when there are none.
void dateiWerteMelden(const QString& pfad, const SchuelerFenster& laedt);

// Every registered window but ausser shows the student of the shared state, with that key.
void zeigeSchuelerInAnderen(const SchuelerFenster* ausser, const QString& schluessel);

// Whether the list that teile would write (into Faechernam and fachanzahl, nothing else) may
// replace the current one: yes when the codes of the rows stay the same; otherwise the student
// goes, and his unsaved entries are asked for as before a load (schuelerDarfGehen). Changes
// nothing but what "Speichern" saves.
bool fachlisteDarfWechseln(const std::function<void()>& teile);
// Writes the list with teile. When the codes of the rows changed, the student is forgotten
// (vergissSchueler, and no window hand-over is pending) and every registered window takes the
// new list, with the area boundaries derived for it without a message; the caller derives them
// as before, with the list's messages. Asks nothing.
void setzeFachliste(const std::function<void()>& teile);
// Both: false, with nothing changed, when the user keeps the entries.
bool wechsleFachliste(const std::function<void()>& teile);

// ---- Unsaved entries
// The student has unsaved entries when anything a save would write of his entries (the name, the
// school form, grades, levels, hours, examinations and their points, the core language, the
// special learning achievement) is not what it was when he was last loaded, saved or begun, or
// while a window refuses an entry. Each value counts as a window shows it and reads it back. The
// results of the automatic calculations are no entries: a press makes them again from the
// entries. The user's own selection of courses is work no press gives again:
// - course marks that either window shows (some mark, in the Abitur or the FHR window, the one
//   closed by a switch included) and that are not those its automatic calculation set, nor those
//   the student had when he was last loaded, saved or begun; no grade file keeps them, so the
//   question says so;
// - a result of such a selection (the Σ sum of Block 1, the FHR window's own sum): while it
//   holds, and a save would write other figures (points, grade) than the grade file held then.
// With one window open its entries are read on a copy, as eingabeGemacht reads them; with two,
// the shared student holds every entry already.

// The course marks of the window whose automatic calculation gives e (Block1: the Abitur window,
// FHR: the FHR window), as the shared student holds them now, are that calculation's: no own
// selection of the user's. The calculation calls it once it has set them.
void markenDerRechnung(Ergebnis e);

// The student's entries as they stand now count as saved, and his results as what his file
// holds: after a load or a new student.
void schuelerEingabenFesthalten();
// The same after a save that wrote the grade file. Marks of an own selection of courses count as
// saved from now on, though no file keeps them, so no way out asks for them any more: the save
// says "Die eigene Kursauswahl wird nicht in der Notendatei gespeichert." while they still stand
// to be printed, unless the question before a way out has just said it.
void schuelerGespeichert();
// Whether the student the registered windows show has unsaved entries; false without a window.
bool ungesicherteEingaben();
// Before an action that would drop the student (a load, the end of the program, closing the
// last window that shows him): with unsaved entries asks "Änderungen an „<Name>“ speichern?" with
// "Speichern" (the default), "Nicht speichern" and "Abbrechen" (Escape); while a window shows an
// own selection of courses, its explanation adds "Die eigene Kursauswahl wird nicht in der
// Notendatei gespeichert.". "Speichern" saves through speichernIn (the first registered window
// when nullptr), as its save button does. True when the action may go on: nothing unsaved,
// "Nicht speichern", or a save that wrote the file.
bool schuelerDarfGehen(SchuelerFenster* speichernIn = nullptr);
// Before fenster closes (its close box, its exit button): while the other window still shows the
// student nothing is lost; as the last one, schuelerDarfGehen asks. True when it may close.
bool fensterDarfSchliessen(SchuelerFenster& fenster);
