#pragma once
// The Abitur window AHRDaten: one student's semester grades, raised levels, weekly hours,
// examination subjects and results, the special learning achievement, and the buttons that run
// the Abitur calculations, print, and save and load the grade file.
//
// The window is built from its layout resources/layouts/AHRDaten.txt. While it is open the user's
// working state lives in its controls: the points in the grade fields, a course's selection mark
// as the grade field's background colour (white, grey: counted once, rose: counted twice), the
// raised level as the level marker's picture, the state of a calculation as the lamp's picture.
// LeseDaten copies the controls into the shared state (before saving, Block 2, printing and the
// switch to the FHR window), schreibeDaten fills them from it (after loading and after the FHR
// window handed over). The calculations are window-independent (src/abitur): the handlers read
// the entries into an AbiturEingabe, call them, and make what they hand back the student's
// record; the result fields, the lamps and the learning achievement's Block 2 points show that
// record (ergebnisZeigen) and are read by nothing.
//
// There is at most one Abitur window. instance() returns the open one or builds a new one, whose
// opening logic (Event_Open) runs once, right after the construction; closing destroys it.
// Subject rows: control row r (0 to 29) shows subject r + 1 of Faechernam. Examinations: member j
// (0 to 3) of the examination arrays shows examination j + 1.

#include "abitur/abitur_input.h"
#include "abitur/notenfeld.h"
#include "controls/auto_button.h"
#include "controls/ios_button.h"
#include "model/ergebnisse.h"
#include "model/schueler_fenster.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "shell/schueler_form.h"

#include <array>

class QCloseEvent;

class AHRDaten : public SchuelerForm {
    Q_OBJECT
public:
    // The open Abitur window, or a new one, built and opened (not yet shown).
    static AHRDaten& instance();
    // The open Abitur window, or nullptr.
    static AHRDaten* existing();

    ~AHRDaten() override;

    // ---- The student and the subject list (SchuelerFenster)
    // The window as it opens: every input, mark, level and result empty, the lamps red, the name
    // and the weekly hours empty, the school-form boxes as the shared school form says.
    void schuelerLeeren() override;
    // The rows, labels and menus for the current subject list, and the student emptied.
    void fachlisteUebernehmen() override;
    QString schluessel() const override;
    // LeseDaten.
    void schuelerAbgeben() override;
    // LeseDaten without its message.
    void schuelerEintragen() override;
    // The name, the grades, the raised levels of semesters 3/4, the weekly hours, the school-form
    // boxes and the key, where they differ from the shared state. A grade field whose entry the
    // window refuses (above 15) keeps it: the shared state never took it.
    void schuelerAbgleichen(const QString& schluessel) override;
    // The window as after a switch from the FHR window: emptied, filled from the shared state,
    // the key field holding schluessel.
    void schuelerZeigen(const QString& schluessel) override;
    // schreibeDaten, and the result fields show the record.
    void schuelerAnzeigen();
    // A block whose result the shared state no longer holds shows none: its points, its course
    // count and lamp. Then the result fields show the record (ergebnisZeigen).
    void ergebnisseAnzeigen() override;
    // The result fields, the lamps and the learning achievement's Block 2 points show the
    // student's record: the Block 1 and Block 2 points, the examination results, and the total and
    // the average as the record gives them (gesamtergebnis). A field that shows its text already
    // is left as it is.
    void ergebnisZeigen();
    // What the save button does; true when the grade file was written.
    bool speichern() override;
    FensterArt art() const override { return FensterArt::Abitur; }
    bool zeigtFeld(const Zelle& zelle) const override;
    // Whether the window, opened now with the shared student, takes a typed entry in the cell's
    // field (the window's rule, see eingabeRegelSetzen): every field it has, the grades and hours
    // of every row, the written marks of the first three examinations and the oral marks of all
    // four, the practical parts of a sport examination (of one without a subject, as a new window
    // shows them) and the special learning achievement; no first pass. It shows each of them as
    // it opens: no box to tick.
    static std::optional<EingabeOrt> eingabeRegel(const Zelle& zelle);

    // ---- Properties
    // The admission sheet has something to show (set by Zulassung_Action, cleared by the sheet).
    bool drucke = false;
    // The grade matrix of the admission and examination-problems sheets (Notenfeld fills it).
    NotenMatrix30 noten{};
    // Sport is taken on the raised level (set by LeseDaten and Notenfeld).
    bool eASport = false;

    // ---- Control arrays
    ControlArray<TextField> N1{this, QStringLiteral("N1")};
    ControlArray<TextField> N2{this, QStringLiteral("N2")};
    ControlArray<TextField> N3{this, QStringLiteral("N3")};
    ControlArray<TextField> N4{this, QStringLiteral("N4")};
    ControlArray<Label> FA{this, QStringLiteral("FA")};
    ControlArray<Label> S4{this, QStringLiteral("S4")};
    ControlArray<Label> S3{this, QStringLiteral("S3")};
    ControlArray<Label> S2{this, QStringLiteral("S2")};
    ControlArray<Label> S1{this, QStringLiteral("S1")};
    ControlArray<Label> at{this, QStringLiteral("at")};
    ControlArray<TextField> PG{this, QStringLiteral("PG")};
    ControlArray<TextField> Pm{this, QStringLiteral("Pm")};
    ControlArray<TextField> Ps{this, QStringLiteral("Ps")};
    ControlArray<Canvas> Niv{this, QStringLiteral("Niv")};
    ControlArray<TextField> wost{this, QStringLiteral("wost")};
    ControlArray<BevelButton> PFFach{this, QStringLiteral("PFFach")};
    ControlArray<TextField> prkt1{this, QStringLiteral("prkt1")};
    ControlArray<TextField> prkt2{this, QStringLiteral("prkt2")};
    ControlArray<class_iOS_Button> RB{this, QStringLiteral("RB")};
    ControlArray<class_iOS_Button> prof{this, QStringLiteral("prof")};

    // The grade field of row r and semester k (1 to 4).
    TextField& N(int r, int k) const;

    // ---- Single controls, in the order of their creation
    TextField& SchName() const { return control<TextField>(QStringLiteral("SchName")); }
    Label& StaticText1() const { return control<Label>(QStringLiteral("StaticText1")); }
    PushButton& BerPruef() const { return control<PushButton>(QStringLiteral("BerPruef")); }
    Label& StaticText13() const { return control<Label>(QStringLiteral("StaticText13")); }
    Label& StaticText16() const { return control<Label>(QStringLiteral("StaticText16")); }
    TextField& BLLPunkte() const { return control<TextField>(QStringLiteral("BLLPunkte")); }
    TextField& BLLThema() const { return control<TextField>(QStringLiteral("BLLThema")); }
    TextField& AHRErg() const { return control<TextField>(QStringLiteral("AHRErg")); }
    TextField& AHRPunkte() const { return control<TextField>(QStringLiteral("AHRPunkte")); }
    Separator& Separator1() const { return control<Separator>(QStringLiteral("Separator1")); }
    Label& StaticText22() const { return control<Label>(QStringLiteral("StaticText22")); }
    TextField& AHRPruef() const { return control<TextField>(QStringLiteral("AHRPruef")); }
    TextField& AHRGk() const { return control<TextField>(QStringLiteral("AHRGk")); }
    Label& Block1Text() const { return control<Label>(QStringLiteral("Block1Text")); }
    Label& StaticText25() const { return control<Label>(QStringLiteral("StaticText25")); }
    TextField& RaOben2() const { return control<TextField>(QStringLiteral("RaOben2")); }
    TextField& RaLinks2() const { return control<TextField>(QStringLiteral("RaLinks2")); }
    CheckBox& Abend() const { return control<CheckBox>(QStringLiteral("Abend")); }
    PushButton& Zulassung() const { return control<PushButton>(QStringLiteral("Zulassung")); }
    PopupMenu& Seme() const { return control<PopupMenu>(QStringLiteral("Seme")); }
    Label& At1() const { return control<Label>(QStringLiteral("At1")); }
    Canvas& Canvas22() const { return control<Canvas>(QStringLiteral("Canvas22")); }
    Canvas& CanvasPr() const { return control<Canvas>(QStringLiteral("CanvasPr")); }
    BevelButton& zumAbschl() const { return control<BevelButton>(QStringLiteral("zumAbschl")); }
    BevelButton& SchSpeichern() const { return control<BevelButton>(QStringLiteral("SchSpeichern")); }
    BevelButton& LadeDaten() const { return control<BevelButton>(QStringLiteral("LadeDaten")); }
    BevelButton& LadeDaten1() const { return control<BevelButton>(QStringLiteral("LadeDaten1")); }
    Separator& Separator4() const { return control<Separator>(QStringLiteral("Separator4")); }
    CheckBox& Hansa() const { return control<CheckBox>(QStringLiteral("Hansa")); }
    Canvas& Canvas15() const { return control<Canvas>(QStringLiteral("Canvas15")); }
    Label& StaticText10() const { return control<Label>(QStringLiteral("StaticText10")); }
    Label& StaticText20() const { return control<Label>(QStringLiteral("StaticText20")); }
    Label& StaticText37() const { return control<Label>(QStringLiteral("StaticText37")); }
    Separator& Separator6() const { return control<Separator>(QStringLiteral("Separator6")); }
    Separator& Separator7() const { return control<Separator>(QStringLiteral("Separator7")); }
    Separator& Separator10() const { return control<Separator>(QStringLiteral("Separator10")); }
    PushButton& BerMax() const { return control<PushButton>(QStringLiteral("BerMax")); }
    Label& StaticText40() const { return control<Label>(QStringLiteral("StaticText40")); }
    BevelButton& Fremdspr() const { return control<BevelButton>(QStringLiteral("Fremdspr")); }
    Canvas& Vermerke() const { return control<Canvas>(QStringLiteral("Vermerke")); }
    Label& inclBL() const { return control<Label>(QStringLiteral("inclBL")); }
    TextField& BLLPunkte1() const { return control<TextField>(QStringLiteral("BLLPunkte1")); }
    Label& Infotext() const { return control<Label>(QStringLiteral("Infotext")); }
    Label& StaticText38() const { return control<Label>(QStringLiteral("StaticText38")); }
    Label& StaticText26() const { return control<Label>(QStringLiteral("StaticText26")); }
    Separator& Separator11() const { return control<Separator>(QStringLiteral("Separator11")); }
    BevelButton& BevelButton1() const { return control<BevelButton>(QStringLiteral("BevelButton1")); }
    Label& StaticText21() const { return control<Label>(QStringLiteral("StaticText21")); }
    BevelButton& AuswLoesch1() const { return control<BevelButton>(QStringLiteral("AuswLoesch1")); }
    TextField& Schluessel() const { return control<TextField>(QStringLiteral("Schluessel")); }
    Label& StaticText41() const { return control<Label>(QStringLiteral("StaticText41")); }
    Label& StaticText42() const { return control<Label>(QStringLiteral("StaticText42")); }
    Label& StaticText17() const { return control<Label>(QStringLiteral("StaticText17")); }
    Canvas& Canvas1() const { return control<Canvas>(QStringLiteral("Canvas1")); }
    Label& Label1() const { return control<Label>(QStringLiteral("Label1")); }
    AutoButton& AutoButton2() const { return control<AutoButton>(QStringLiteral("AutoButton2")); }
    AutoButton& AutoButton3() const { return control<AutoButton>(QStringLiteral("AutoButton3")); }
    AutoButton& AutoButton4() const { return control<AutoButton>(QStringLiteral("AutoButton4")); }
    CheckBox& Vorschau1() const { return control<CheckBox>(QStringLiteral("Vorschau1")); }
    Separator& Separator5() const { return control<Separator>(QStringLiteral("Separator5")); }
    AutoButton& AutoButton5() const { return control<AutoButton>(QStringLiteral("AutoButton5")); }
    BevelButton& zumAbschl1() const { return control<BevelButton>(QStringLiteral("zumAbschl1")); }
    CheckBox& BIM() const { return control<CheckBox>(QStringLiteral("BIM")); }
    Separator& Separator12() const { return control<Separator>(QStringLiteral("Separator12")); }
    Canvas& Vermerke1() const { return control<Canvas>(QStringLiteral("Vermerke1")); }
    class_iOS_Button& CheckSpr() const { return control<class_iOS_Button>(QStringLiteral("CheckSpr")); }
    class_iOS_Button& BLLBl1() const { return control<class_iOS_Button>(QStringLiteral("BLLBl1")); }
    class_iOS_Button& BLLBl2() const { return control<class_iOS_Button>(QStringLiteral("BLLBl2")); }
    Label& StaticText221() const { return control<Label>(QStringLiteral("StaticText221")); }
    Label& StaticText2211() const { return control<Label>(QStringLiteral("StaticText2211")); }
    AutoButton& Ausg1() const { return control<AutoButton>(QStringLiteral("Ausg1")); }

    // ---- Transfer between the controls and the shared state
    // Copies the window's entries into the shared state (no result: only a calculation writes
    // one); rejected entries are reported in one message (unless melden is false: then nothing
    // is said). A refused entry leaves the student the value from before it and stands refused
    // in the shared state.
    void LeseDaten(bool melden = true);
    // The entries the window refuses as they stand: a grade, examination or learning
    // achievement field that is shown and holds no points of 0 to 15 (in the oral fields also
    // "-" and "--"), in the order of LeseDaten's message.
    std::vector<AbgewieseneEingabe> abweisungen() const;
    // They go into the shared state, replacing what stood refused in this window.
    void abweisungenEintragen();
    // Fills the window from the shared state; the caller has cleared it with NotenClear.
    void schreibeDaten();
    // The entries as the calculations read them.
    AbiturEingabe eingabe() const;
    // What stands in the way of a total as the record holds the blocks, every obstacle
    // (gesamtHindernisse), a failed block's reasons from the window's entries: the result sheet
    // prints them and the tooltip of the total and the average names them.
    QStringList gesamtHindernisse() const;
    // What the window takes of a calculation as it is: the course marks, the labels beside the
    // Block 1 points and eASport. The result itself goes into the record (block1Festhalten).
    void anwenden(const AbiturAusgabe& aus);

    // ---- Calculations run in the window
    // Colours the subject labels of the examination subjects.
    void PFFaerben();
    // The Block 1 calculation behind "Block 1 : Kurse".
    void Block1();
    // Gives every grade field the white mark. The Block 1 lamp shows the record: a calculated Block 1
    // counts its marks, so the change empties it and the lamp turns red.
    void Auswahlloesch();
    // Before a save, a calculation or a print: the window goes into the shared state, and while
    // an entry stands refused in either window (a grade or examination field above 15 points or
    // no number), the message naming every such entry is shown and true answered; nothing is then
    // calculated, drawn or saved.
    bool eingabenAbgewiesen();
    // The Block 2 calculation behind "Block 2 : Prüfungen" (copies the window first).
    void BerechnePruefSch();
    // The grade matrix of the window as it stands (for the print-outs); sets eASport.
    void Notenfeld(NotenMatrix30& M);

    // Whether a lamp shows green (LampeGruen) or red.
    static Lampe lampe(const Canvas& canvas);
    static void setLampe(Canvas& canvas, Lampe state);

protected:
    void closeEvent(QCloseEvent* event) override;
    // The tooltip of the total and the average: where their figure comes from and, without a
    // total, what stands in its way, as it stands when the mouse rests on the field.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AHRDaten();
    void registerHandlers();

    // Opening and clearing (controller: opening, clearing and closing)
    void Event_Open();
    // Labels, shown rows, heads and examination menus for the current subject list.
    void zeilenEinrichten();
    void NotenClear();
    // Besides NotenClear: the results, lamps, admission semester, the shown practical fields,
    // the companions of the special learning achievement and the window's calculation state, as
    // after opening. Also the name, the weekly hours and the school-form boxes unless
    // eingabenBehalten ("Alles löschen" keeps them).
    void leeren(bool eingabenBehalten);
    void AuswLoesch1_Action(BevelButton& button);
    void Ausg1_Action(AutoButton& button);

    // Grade grid and examination fields
    // The Block 1 result no longer holds: the course count and the label beside it go back to
    // the layout's. block2Veraltet: the Block 2 result no longer holds.
    void block1Veraltet();
    void block2Veraltet();
    // What Block 1 or the own selection's sum handed back: the window takes its marks and
    // labels, the result becomes the student's record, with the formula behind its points, for
    // the window's inputs as they are, and the window shows it; then its messages.
    void block1Festhalten(const AbiturAusgabe& aus);
    // eingabenAbgewiesen before a calculation of e: a refused calculation writes nothing, and what
    // it would have written is gone, since a result beside the refused entry would not be its own.
    bool rechnungAbgewiesen(Ergebnis e);

    bool gradeKeyDown(TextField& field, int k);
    void gradeTextChange(TextField& field, int k);
    bool N1_KeyDown(TextField& field, const QString& key);
    bool N2_KeyDown(TextField& field, const QString& key);
    bool N3_KeyDown(TextField& field, const QString& key);
    bool N4_KeyDown(TextField& field, const QString& key);
    void N1_TextChange(TextField& field);
    void N2_TextChange(TextField& field);
    void N3_TextChange(TextField& field);
    void N4_TextChange(TextField& field);
    bool N_MouseDown(TextField& field, int x, int y);
    bool Niv_MouseDown(Canvas& marker, int x, int y);
    bool Ps_KeyDown(TextField& field, const QString& key);
    bool Pm_KeyDown(TextField& field, const QString& key);
    bool prkt_KeyDown(TextField& field, const QString& key);

    // Examination subjects, school form and option toggles
    void PFFach_Action(BevelButton& button);
    void Fremdspr_Action(BevelButton& button);
    void BLLPunkte_TextChange(TextField& field);
    void BLLPunkte1_TextChange(TextField& field);
    void Ergebnis_TextChange(TextField& field);
    void Abend_Action(CheckBox& box);
    void Hansa_Action(CheckBox& box);
    void BIM_Action(CheckBox& box);
    void RB_Open(class_iOS_Button& toggle);
    void RB_ValueChanged(class_iOS_Button& toggle);
    void CheckSpr_Open(class_iOS_Button& toggle);
    void BLLBl1_Open(class_iOS_Button& toggle);
    void BLLBl2_Open(class_iOS_Button& toggle);
    void BLL_ValueChanged(class_iOS_Button& toggle);
    void prof_Open(class_iOS_Button& toggle);
    void prof_ValueChanged(class_iOS_Button& toggle);
    // The school form the three boxes show: "AGy", "HaK" or "Gy".
    QString schulformDerBoxen() const;
    // The school form (with the Hansa-Kolleg's boxes) from the three boxes into the shared state.
    void schulformAusBoxen();
    // Sets the school-form boxes from Schulform, as opening and loading do.
    void boxenAusSchulform();
    // Shows the companions of the special learning achievement's points while they hold text.
    void bllSichtbarkeit();

    // Command buttons and help notes
    void BerMax_Action(PushButton& button);
    void BerPruef_Action(PushButton& button);
    void BevelButton1_Action(BevelButton& button);
    void zumAbschl1_Action(BevelButton& button);
    void Zulassung_Action(PushButton& button);
    void zumAbschl_Action(BevelButton& button);
    void SchSpeichern_Action(BevelButton& button);
    void LadeDaten_Action(BevelButton& button);
    void LadeDaten1_Action(BevelButton& button);
    void AutoButton2_Action(AutoButton& button);
    void AutoButton3_Action(AutoButton& button);
    void AutoButton4_Action(AutoButton& button);
    void AutoButton5_Action(AutoButton& button);
    bool Vermerke_MouseDown(Canvas& canvas, int x, int y);
    bool Vermerke1_MouseDown(Canvas& canvas, int x, int y);
    // RaOb and RaLi from the margin fields; a value out of range gives 0.
    void raenderLesen();
    // PF(1..4) from the examination choosers' captions, as the calculations read it.
    void PFAbgleichen();
    // The practical fields of examination j (0 to 3) for its subject's code: shown for Sport,
    // hidden for another subject, as a new window shows them for none.
    void praktischeFelder(int j, const QString& code);

    // What the layout gives the controls that a calculation changes, for leeren().
    struct Entwurf {
        QString block1Text;
        QString inclBLText;
        bool inclBLSichtbar = true;
        std::array<bool, 4> prkt1Sichtbar{};
        std::array<bool, 4> prkt2Sichtbar{};
    };
    Entwurf m_entwurf;
    // The window shows a result of Block 1 or Block 2 (a failed one too) that the shared state
    // held when it was shown.
    bool m_block1Da = false;
    bool m_block2Da = false;
};

// What the menu item "AHR-Abschluss" and the start window's buttons call: the open Abitur
// window, or a new one, shown and brought to the front.
AHRDaten& AHRDatenOeffnen();
// What the FHR window's switch back calls once it has copied itself into the shared state and
// set zurueck: a new Abitur window fills itself from the shared state while it opens; an open
// one shows the same student already and is brought in line with him (schuelerAbgleichen), so
// that an entry standing refused in it stays. Either way its key field then holds schluessel,
// the key that goes with the student.
AHRDaten& AHRDatenUebernehmen(const QString& schluessel);
