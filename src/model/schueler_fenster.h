#pragma once
// The windows that show one student in the rows of the current subject list (the Abitur and the
// FHR window) register here, so that neither the next student nor another year group ever meets
// what such a window still shows:
//
// - both windows show one student: a window that opens while the other is open takes the other's
//   student (and its key) as the other's switch button would hand it over; a load fills every
//   other registered window with the loaded student, "Alles löschen" empties them; a switch
//   button that refills the open other window first takes what was entered there, then what
//   was entered in its own window, so that nothing entered in either is lost;
// - a window that opens while no other is open begins a new student, as a new program run;
// - the current subject list changes only through wechsleFachliste(): when a registered window
//   holds entries it asks first, and "Abbrechen" leaves everything as it was; once the list has
//   changed, the student is forgotten and every registered window takes the new list as it does
//   when it opens, so that no row's grades are ever read against another subject.
//
// No widgets here: the windows implement the interface, questions go through the UI service.

#include "platform/text.h"

#include <QString>

#include <functional>
#include <vector>

// What both windows show and let the user change: the name and, for each row (index 0 for the
// first), whether semesters 3 and 4 are on the raised level (1) or not (0).
struct GemeinsameEingaben {
    QString name;
    std::vector<Integer> erhoeht34;
};

class SchuelerFenster {
public:
    virtual ~SchuelerFenster() = default;
    // How the question names the window: "im Abiturfenster".
    virtual QString imFenster() const = 0;
    // Whether the user has grades or examination points in the window.
    virtual bool hatEintraege() const = 0;
    // Empties every per-student control (grades, marks, levels, results, choices), as the window
    // stands after opening.
    virtual void schuelerLeeren() = 0;
    // Fits the rows to the current subject list, as opening does, and empties the student.
    virtual void fachlisteUebernehmen() = 0;
    // What the key field holds; it goes with the student to the other window.
    virtual QString schluessel() const = 0;
    // Copies the window's student into the shared state, as before a switch.
    virtual void schuelerAbgeben() = 0;
    // Copies what the window shows of its student into the shared state, and nothing while it
    // holds no student: the other window's switch button, which then writes its own entries over
    // it and refills this window, keeps what was entered here.
    virtual void eingabenBewahren() = 0;
    // The name and raised levels of semesters 3/4 the window shows now.
    virtual GemeinsameEingaben gemeinsameEingaben() const = 0;

    // Empties the student and shows the one in the shared state, as after a switch, with the
    // given key in the key field.
    virtual void schuelerZeigen(const QString& schluessel) = 0;

    // What gemeinsameEingaben() gave when the window was last filled, emptied or handed over:
    // what both windows showed alike, unless the user changed it in one of them since.
    void merkeGemeinsameEingaben() { m_gefuellt = gemeinsameEingaben(); }
    const GemeinsameEingaben& gefuellt() const { return m_gefuellt; }

private:
    GemeinsameEingaben m_gefuellt;
};

void meldeAn(SchuelerFenster& fenster);
void meldeAb(SchuelerFenster& fenster);
// A registered window other than ausser, or nullptr.
SchuelerFenster* anderesSchuelerFenster(const SchuelerFenster* ausser);

// What a switch button of quelle copies into the shared state before the other window is
// refilled from it: first what the other open window shows (eingabenBewahren), then quelle's
// own entries (lies) over it. The name and the raised levels of semesters 3/4, which both
// windows show, are quelle's unless the user changed them only in the other window.
void lieseFuerWechsel(SchuelerFenster& quelle, const std::function<void()>& lies);

// Every registered window but ausser shows the student of the shared state, with that key.
void zeigeSchuelerInAnderen(const SchuelerFenster* ausser, const QString& schluessel);

// Every registered window but ausser empties its student.
void leereAndereSchuelerFenster(const SchuelerFenster* ausser);

// Whether the list that teile would write (into Faechernam and fachanzahl, nothing else) may
// replace the current one: yes when the codes of the rows stay the same or no registered window
// holds entries; otherwise the user is asked. Changes nothing.
bool fachlisteDarfWechseln(const std::function<void()>& teile);
// Writes the list with teile. When the codes of the rows changed, the student is forgotten
// (vergissSchueler, and no window hand-over is pending) and every registered window takes the
// new list, with the area boundaries derived for it without a message; the caller derives them
// as before, with the list's messages. Asks nothing.
void setzeFachliste(const std::function<void()>& teile);
// Both: false, with nothing changed, when the user keeps the entries.
bool wechsleFachliste(const std::function<void()>& teile);
