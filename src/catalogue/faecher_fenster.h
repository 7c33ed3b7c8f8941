#pragma once
// The catalogue window "Fächerdatei / Jahrgangsfächer" (class Faecher). The user keeps the
// subjects of the catalogue and the year groups' subject lists here and exchanges the catalogue
// as the subject list file. Choosing, saving and deleting a year group here make a year group
// current for the whole program at once, and so does the opening while none is current.
//
// The window is built from its layout (resources/layouts/Faecher.txt) and carries the program's
// one menu bar. Its state lies in its controls; what it keeps lies in the catalogue database
// and in the shared state (Jhrg, jg, Fachfolge, Faechernam, fachanzahl, the area boundaries,
// ok_faecher). The rules of the subject and year-group writes, the file exchange and the
// database statements live in the window-free functions of faecher_daten.h, jahrgaenge.h and
// fachliste_datei.h; the handlers here move texts between those and the controls.
//
// At most one catalogue window exists. Opening it (instance(), or oeffneFaecher() of fenster.h)
// builds it on first use and fills it once: the subject list, the year groups (the current one
// shown), its list and the menu of "ersetzt das Fach:". A closed window is never used again.
//
// A year-group list or name typed and not saved is the user's work: before another year group
// replaces it, or the window closes (its close box, its exit button, the end of the program), the
// window asks whether to save it. So is a subject typed into the subject fields and not saved:
// before another subject chosen in the list replaces it, or the window closes. One question
// covers all that a road would drop.
//
// A name belongs to the list it was typed beside: a save stores that list under it, and when
// another year group's list takes the area the name goes with the list it was typed for. What was
// saved is no work until it is typed again; line ends count alike however they are written. A
// deletion leaves the list typed for a year group that stays.

#include "controls/auto_button.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace katalog {
struct FachEingabe;
}

class Faecher : public Form {
    Q_OBJECT
public:
    // The open catalogue window, or a new one whose opening has run. Not shown.
    static Faecher& instance();
    // The open catalogue window, or nullptr.
    static Faecher* existing();

    ListBox& FaecherList() const { return control<ListBox>(QStringLiteral("FaecherList")); }
    // The labels 15 to 29.
    ControlArray<Label> St{this, QStringLiteral("St")};
    Rectangle& Rectangle1() const { return control<Rectangle>(QStringLiteral("Rectangle1")); }
    Canvas& Canvas3() const { return control<Canvas>(QStringLiteral("Canvas3")); }
    TextArea& Fachlist() const { return control<TextArea>(QStringLiteral("Fachlist")); }
    Label& StaticText3() const { return control<Label>(QStringLiteral("StaticText3")); }
    Canvas& Canvas2() const { return control<Canvas>(QStringLiteral("Canvas2")); }
    TextField& JgBezeichnung() const { return control<TextField>(QStringLiteral("JgBezeichnung")); }
    PopupMenu& PopupJahrg() const { return control<PopupMenu>(QStringLiteral("PopupJahrg")); }
    AutoButton& Speichern() const { return control<AutoButton>(QStringLiteral("Speichern")); }
    AutoButton& Speichern1() const { return control<AutoButton>(QStringLiteral("Speichern1")); }
    Rectangle& Rectangle2() const { return control<Rectangle>(QStringLiteral("Rectangle2")); }
    TextField& FachKuerzel() const { return control<TextField>(QStringLiteral("FachKuerzel")); }
    TextArea& FachAufgfeld() const { return control<TextArea>(QStringLiteral("FachAufgfeld")); }
    TextField& FachZusatz() const { return control<TextField>(QStringLiteral("FachZusatz")); }
    TextField& FachName() const { return control<TextField>(QStringLiteral("FachName")); }
    Label& FachNummer() const { return control<Label>(QStringLiteral("FachNummer")); }
    BevelButton& ZuFach() const { return control<BevelButton>(QStringLiteral("ZuFach")); }
    PopupMenu& PopAufgf() const { return control<PopupMenu>(QStringLiteral("PopAufgf")); }
    PopupMenu& PopCode() const { return control<PopupMenu>(QStringLiteral("PopCode")); }
    Label& StaticText2() const { return control<Label>(QStringLiteral("StaticText2")); }
    Canvas& Canvas1() const { return control<Canvas>(QStringLiteral("Canvas1")); }
    BevelButton& BevelButton1() const { return control<BevelButton>(QStringLiteral("BevelButton1")); }
    BevelButton& BevelButton2() const { return control<BevelButton>(QStringLiteral("BevelButton2")); }
    BevelButton& BevelButton3() const { return control<BevelButton>(QStringLiteral("BevelButton3")); }
    AutoButton& FachSpeichern() const { return control<AutoButton>(QStringLiteral("FachSpeichern")); }
    AutoButton& Fachloeschen() const { return control<AutoButton>(QStringLiteral("Fachloeschen")); }
    AutoButton& Ausg() const { return control<AutoButton>(QStringLiteral("Ausg")); }

    // Reloads the subject list from the catalogue; the import hint shows while it is empty.
    void FachlistUpdate();
    // Empties the number, code, note, name and task-field inputs.
    void ClearFach();
    // True when every control holds input; otherwise the dialog "Es fehlen notwendige Eingaben"
    // names the empty ones (from the last to the first) and the answer is false.
    bool CheckMandatoryFields(const std::vector<Control*>& felder, const QStringList& bezeichnungen);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Faecher();
    void Event_Open();

    // Subject list and subject editing
    void FaecherList_Change(ListBox& list);
    // Fills the subject fields with the subject of that row of the list (-1: empties them).
    void zeigeFach(int row);
    // Selects that row of the list (-1: none) without choosing it.
    void waehleFachZeile(int row);
    void FaecherList_Open(ListBox& list);
    bool FaecherList_CellBackgroundPaint(ListBox& list, QPainter& g, int row, int column);
    void ZuFach_Action(BevelButton& button);
    void PopAufgf_Change(PopupMenu& popup);
    void BevelButton1_Action(BevelButton& button);
    void FachSpeichern_Action(AutoButton& button);
    void Fachloeschen_Action(AutoButton& button);
    QString loeschFrage(const QString& kuerzel);
    // Year groups
    bool Canvas3_MouseDown(Canvas& canvas, int x, int y);
    void PopupJahrg_Change(PopupMenu& popup);
    void Speichern_Action(AutoButton& button);
    void Speichern1_Action(AutoButton& button);
    void Ausg_Action(AutoButton& button);
    // Subject list file
    void BevelButton2_Action(BevelButton& button);
    void BevelButton3_Action(BevelButton& button);

    // Removes the rows of the year-group pop-up at these positions (highest first); the
    // year-group menu and the start window follow jg. When the deleted year group was current,
    // the one the pop-up shows then (zeileDanach) becomes current, with folgeListe when its list
    // was read and asked for before the deletion; otherwise no other year group is chosen. The
    // list area shows the pop-up's year group; a list typed for the one it showed stays while
    // that one stays.
    void entferneJahrgangsZeilen(const std::vector<int>& positionen, bool warAktuell,
                                 const std::optional<QString>& folgeListe);
    // The row the pop-up shows once the rows at these positions are gone, when the current year
    // group went with them: the shown one when it stays, else the one that took its row (the
    // last one when it was the last); the first one when none was shown; -1 when none is left.
    static int zeileDanach(const std::vector<int>& positionen, int gezeigt, int verbleibend);
    // Makes the year group the pop-up shows current (with the list already asked for, when
    // given); when the pop-up shows none, no year group is current. When that is refused, the
    // deleted one stays current.
    void macheGezeigtenAktuell(const std::optional<QString>& gefragteListe);
    // Shows the year group current now, when another place made it current and it is listed.
    void folgeAktuellemJahrgang();
    // Shows that row of the year-group pop-up (-1: none) without choosing it.
    void zeigeJahrgang(int zeile);
    // Shows this stored list in the list area, as the stored list of the year group shown; a name
    // other than that year group's leaves its field.
    void zeigeListe(const QString& liste);

    // Typed, unsaved year-group entries: the list area reads otherwise than the stored list it
    // showed; a name typed that a save would store (a new year group, or one whose list differs).
    bool listeGeaendert() const;
    bool nameGeaendert() const;
    // What the subject fields hold, as the subject save takes it.
    katalog::FachEingabe fachEingabe() const;
    // Typed, unsaved subject entries: a save would store what the stored subject they show does
    // not hold (katalog::eingabeGespeichert).
    bool fachGeaendert() const;
    // Before a road drops the typed entries (another year group made current, naechster; the
    // window closed or the program ended, none): asks whether to save them, as the calculation
    // windows ask for their student, with "Abbrechen" the default. True when the road may go on:
    // nothing would be lost, "Nicht speichern", or a save that stored the year group.
    bool eingabenDuerfenGehen(const std::optional<QString>& naechster);
    // The one question before a road drops the typed year-group entries, the typed subject, or
    // both; nothing is asked when neither is. "Speichern" saves the subject, then the year group,
    // and stops at the first that is refused. True when the road may go on.
    bool eingabenFragen(bool jahrgang, bool fach);
    // Saves the subject as "Fach speichern" does, with its checks and their messages. True when
    // it was stored.
    bool fachSpeichern();
    // Saves the year group as "speichern" does: the typed name, else the one shown, with the list
    // area's text; its checks refuse with their message. True when it was stored.
    bool jahrgangSpeichern();
    // The pop-up's row of the year group of that name, -1 when it has none.
    int zeileVon(const QString& name) const;

    // Set while the program itself moves a pop-up's selection: that is no choice of the user,
    // and the change handlers leave the fields and the shared state alone.
    bool m_programmWaehlt = false;
    // The year group the pop-up shows and whose list the area shows; empty for none.
    QString m_gezeigt;
    // The stored list the area showed last (filled or saved): what it holds beyond it is typed.
    QString m_gespeicherteListe;
    // The row of the subject list chosen last (-1: none): a kept subject stays chosen.
    int m_fachZeile = -1;
    // Set while the subject list reloads: its lost selection is no choice of the user.
    bool m_listeLaedt = false;
    bool m_geschlossen = false;
};
