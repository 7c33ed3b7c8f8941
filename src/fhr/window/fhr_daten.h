#pragma once
// The FHR window FHRDaten: the school part of the Fachhochschulreife for one student.
//
// The window shows the points of the four semesters (and, for a student who repeats a year, of
// the first pass) as a grid of 30 subject rows built from its layout (FHRDaten.txt). Its working
// state lives in its controls: the points in the captions of the grade buttons NS1..NS4 and the
// texts of the first-pass fields SW1/SW2, the selection marks in their icons and background
// colours, the levels in the backdrops of the level markers niv/nivW, the semester pair in the
// ticked boxes FHRSem and in sem1. The results in Kurse1, Kurse2, FHRSum and FHRErg are no
// working state: read-only, they show the calculation's record in the shared model, or the
// result the student's grade file brought, while it holds.
//
// The shared model (globalsModule) is the only channel to the grade file and to the Abitur
// window: LeseDatenFHR copies the window into it before saving and before switching windows,
// schreibeDaten fills the window from it after loading and when the window opens as the second
// half of a switch (zurueck). The FHR calculation (fhr/fhr_rechnung.h) knows no widget: the
// window copies its controls into an FHRRechnung, runs it, and applies the marks, results and
// messages it returns.
//
// There is at most one FHR window. FHRDaten::instance() returns the open one or builds a new
// one (layout, then the opening logic, once); FHRDaten::showWindow() is what the menu item
// "FHR-Abschluss", the start window's button and the Abitur window's switch button call.
// Closing ends the window; the next call builds a new one.
//
// Two neighbours are connected from outside (fhrDatenHooks): the FHR confirmation sheet behind
// the print and preview buttons, and the Abitur window behind the switch button. A button whose
// neighbour is not connected is disabled when the window opens, so that it never pretends to work.

#include "controls/auto_button.h"
#include "fhr/fhr_rechnung.h"
#include "model/schueler_fenster.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "shell/schueler_form.h"

#include <functional>
#include <optional>
#include <vector>

class QCloseEvent;

class FHRDaten;

// What other areas supply to the FHR window. The program connects both once, before the window
// is first opened; tests put their own functions in.
struct FHRDatenHooks {
    // Prints the FHR confirmation sheet from the window as it stands: with preview true the sheet
    // is shown in the print preview first, with false it goes to the printer dialog at once.
    std::function<void(FHRDaten& window, bool preview)> druck;
    // Shows the one Abitur window filled from the shared model (zurueck is set): a new one fills
    // itself while it opens, an open one is emptied and filled; its key field takes the key that
    // goes with the student.
    std::function<void(const QString& schluessel)> abiturFenster;
};

FHRDatenHooks& fhrDatenHooks();

class FHRDaten : public SchuelerForm {
    Q_OBJECT
public:
    // The open FHR window, or a new one whose opening logic has run. Never a closed window.
    static FHRDaten& instance();
    // The open FHR window, or nullptr.
    static FHRDaten* existing();
    // Gets the window from instance() and shows it in front: the menu item and the start
    // window's button call this.
    static void showWindow();
    // What the Abitur window's switch button calls once it has copied itself into the shared
    // state and set zurueck: a new window fills itself from the shared state while it opens; an
    // open one shows the same student already and is brought in line with him
    // (schuelerAbgleichen), so that an entry standing refused in it stays. Its key field then
    // holds schluessel, the key that goes with the student.
    static void schuelerUebernehmen(const QString& schluessel);

    ~FHRDaten() override;

    // ---- The student and the subject list (SchuelerFenster) ---------------------------------
    // Points in a grade button or a first-pass field.
    bool hatEintraege() const;
    // The window as it opens: ClearNoten, no semester pair, the name empty, the boxes unticked,
    // the calculation's properties at their start values; the shared state keeps its school form
    // and repeated year.
    void schuelerLeeren() override;
    // The rows for the current subject list, as opening fits them, and the student emptied.
    void fachlisteUebernehmen() override;
    QString schluessel() const override;
    // LeseDatenFHR; a window that holds no student (zeigtSchueler) begins a new one instead.
    void schuelerAbgeben() override;
    // LeseDatenFHR.
    void schuelerEintragen() override;
    // Whatever differs from the shared state (name, grades, levels, school form, repeated
    // year) and the key; a result the change touched is emptied.
    void schuelerAbgleichen(const QString& schluessel) override;
    // The result fields show the student's record (ergebnisfeldZeigen): the result of the last
    // calculation, or the one his grade file brought, while it holds; nothing otherwise.
    void ergebnisseAnzeigen() override;
    // The message for the entries that stand refused in the window.
    using SchuelerFenster::abgewiesen;
    // The entries the window refuses as they stand: a grade button or a shown first-pass field
    // above 15 points. (A hidden first-pass field is refused only by what reads it:
    // notenFehlerhaft.) With verborgene, the hidden first-pass fields' too: what the window holds
    // refused, which goes with it when it closes.
    std::vector<AbgewieseneEingabe> abweisungen(bool verborgene = false) const;
    // What the save button does; true when the grade file was written.
    bool speichern() override;
    FensterArt art() const override { return FensterArt::FHR; }
    bool zeigtFeld(const Zelle& zelle) const override;
    // Whether the window, opened now with the shared student, takes a typed entry in the cell's
    // field (the window's rule, see eingabeRegelSetzen): the first pass of every row, which the
    // repeated-year box shows; while that box is not ticked (in the open window, or for a student
    // who repeated no year, whl, in the window as it would open), the place names it by its
    // label. Its grade buttons show the four semester grades and take none: a click steps a
    // button's mark, and the grades are typed in the Abitur window.
    static std::optional<EingabeOrt> eingabeRegel(const Zelle& zelle);
    // Whether the window holds anything of a student: it was filled from the shared state, or a
    // name, a grade, a box, a raised level or a result was entered since it opened.
    bool zeigtSchueler() const;
    // The window as after a switch from the Abitur window: emptied, filled from the shared state,
    // the key field holding schluessel.
    void schuelerZeigen(const QString& schluessel) override;

    // ---- Properties shared by the calculation, the print-out and the handlers ----------------
    // First semester of the chosen pair: 1 S1+S2, 2 S2+S3, 3 S3+S4, 5 the first pass; 0 none.
    Integer sem1 = 0;
    // Areas whose course the calculation has already taken into Teil 1.
    bool flDeu = false, flSpr = false, flMat = false, flNw = false, flGw = false;
    // Scratch table of the calculation and of the print-out (rows 0..30, columns 0..13).
    FHRTabelle noten;
    // The last Gymnasium pass stopped at a course with 0 points.
    bool nullPunkte = false;

    // ---- Controls: arrays (indexed by subject row r = 0..29, subject r + 1) ---------------
    ControlArray<Label> FA{this, QStringLiteral("FA")};            // subject names
    ControlArray<TextField> SW1{this, QStringLiteral("SW1")};      // first pass, first semester
    ControlArray<TextField> SW2{this, QStringLiteral("SW2")};      // first pass, second semester
    ControlArray<CheckBox> FHRSem{this, QStringLiteral("FHRSem")}; // pair boxes 0..5
    ControlArray<Label> at{this, QStringLiteral("at")};            // captions 0, 2..12, 14
    ControlArray<BevelButton> NS1{this, QStringLiteral("NS1")};    // S1 points and mark
    ControlArray<BevelButton> NS2{this, QStringLiteral("NS2")};    // S2
    ControlArray<BevelButton> NS3{this, QStringLiteral("NS3")};    // S3
    ControlArray<BevelButton> NS4{this, QStringLiteral("NS4")};    // S4
    ControlArray<Canvas> niv{this, QStringLiteral("niv")};         // r: S1/S2 level, r + 30: S3/S4
    ControlArray<Canvas> nivW{this, QStringLiteral("nivW")};       // first-pass level

    // ---- Controls: single ------------------------------------------------------------------
    PushButton& BerFHR() const { return control<PushButton>(QStringLiteral("BerFHR")); }
    Canvas& Canvas1() const { return control<Canvas>(QStringLiteral("Canvas1")); }
    Canvas& Canvas2() const { return control<Canvas>(QStringLiteral("Canvas2")); }
    Canvas& Canvas3() const { return control<Canvas>(QStringLiteral("Canvas3")); }
    Canvas& Canvas4() const { return control<Canvas>(QStringLiteral("Canvas4")); }
    Separator& Separator1() const { return control<Separator>(QStringLiteral("Separator1")); }
    Canvas& Canvas5() const { return control<Canvas>(QStringLiteral("Canvas5")); }
    TextField& SchName1() const { return control<TextField>(QStringLiteral("SchName1")); }
    CheckBox& Abend() const { return control<CheckBox>(QStringLiteral("Abend")); }
    BevelButton& zurueck1() const { return control<BevelButton>(QStringLiteral("zurueck1")); }
    BevelButton& sichern1() const { return control<BevelButton>(QStringLiteral("sichern1")); }
    BevelButton& LadeDaten() const { return control<BevelButton>(QStringLiteral("LadeDaten")); }
    Separator& Separator2() const { return control<Separator>(QStringLiteral("Separator2")); }
    BevelButton& AuswLoesch() const { return control<BevelButton>(QStringLiteral("AuswLoesch")); }
    CheckBox& Hansa() const { return control<CheckBox>(QStringLiteral("Hansa")); }
    Label& durchgPrf1() const { return control<Label>(QStringLiteral("durchgPrf1")); }
    Label& durchgPrf() const { return control<Label>(QStringLiteral("durchgPrf")); }
    CheckBox& wiederholung() const { return control<CheckBox>(QStringLiteral("wiederholung")); }
    Canvas& Vermerke1() const { return control<Canvas>(QStringLiteral("Vermerke1")); }
    TextField& FHRErg() const { return control<TextField>(QStringLiteral("FHRErg")); }
    TextField& FHRSum() const { return control<TextField>(QStringLiteral("FHRSum")); }
    Separator& Separator3() const { return control<Separator>(QStringLiteral("Separator3")); }
    TextField& Kurse1() const { return control<TextField>(QStringLiteral("Kurse1")); }
    Label& StaticText2() const { return control<Label>(QStringLiteral("StaticText2")); }
    TextField& Kurse2() const { return control<TextField>(QStringLiteral("Kurse2")); }
    Label& StaticText1() const { return control<Label>(QStringLiteral("StaticText1")); }
    BevelButton& FHRSumme() const { return control<BevelButton>(QStringLiteral("FHRSumme")); }
    Label& StaticText3() const { return control<Label>(QStringLiteral("StaticText3")); }
    Label& StaticText4() const { return control<Label>(QStringLiteral("StaticText4")); }
    Label& StaticText5() const { return control<Label>(QStringLiteral("StaticText5")); }
    TextField& Schluessel() const { return control<TextField>(QStringLiteral("Schluessel")); }
    Label& tei1() const { return control<Label>(QStringLiteral("tei1")); }
    Label& Tei2() const { return control<Label>(QStringLiteral("Tei2")); }
    Label& Label3() const { return control<Label>(QStringLiteral("Label3")); }
    Label& Label1() const { return control<Label>(QStringLiteral("Label1")); }
    AutoButton& AutoButton2() const { return control<AutoButton>(QStringLiteral("AutoButton2")); }
    AutoButton& AutoButton3() const { return control<AutoButton>(QStringLiteral("AutoButton3")); }
    Canvas& Vermerke11() const { return control<Canvas>(QStringLiteral("Vermerke11")); }
    AutoButton& Ausg1() const { return control<AutoButton>(QStringLiteral("Ausg1")); }

    // ---- Control handlers (bound by the layout) -----------------------------------------------
    // Mouse-down handlers answer false: the control's own handling of the press follows.
    bool SW1_MouseDown(TextField& field, int x, int y);
    bool SW2_MouseDown(TextField& field, int x, int y);
    bool FHRSem_MouseDown(CheckBox& box, int x, int y);
    void BerFHR_Action(PushButton& button);
    bool NS1_MouseDown(BevelButton& button, int x, int y);
    bool NS2_MouseDown(BevelButton& button, int x, int y);
    bool NS3_MouseDown(BevelButton& button, int x, int y);
    bool NS4_MouseDown(BevelButton& button, int x, int y);
    void Canvas1_Paint(Canvas& canvas, QPainter& g);
    void Canvas2_Paint(Canvas& canvas, QPainter& g);
    void Canvas3_Paint(Canvas& canvas, QPainter& g);
    void Canvas4_Paint(Canvas& canvas, QPainter& g);
    bool niv_MouseDown(Canvas& marker, int x, int y);
    bool nivW_MouseDown(Canvas& marker, int x, int y);
    void Canvas5_Paint(Canvas& canvas, QPainter& g);
    void Abend_Action(CheckBox& box);
    void zurueck1_Action(BevelButton& button);
    void sichern1_Action(BevelButton& button);
    void LadeDaten_Action(BevelButton& button);
    void AuswLoesch_Action(BevelButton& button);
    void Hansa_Action(CheckBox& box);
    void wiederholung_Action(CheckBox& box);
    bool Vermerke1_MouseDown(Canvas& icon, int x, int y);
    void FHRSum_TextChange(TextField& field);
    void Kurse1_TextChange(TextField& field);
    void Kurse2_TextChange(TextField& field);
    void FHRSumme_Action(BevelButton& button);
    void AutoButton2_Action(AutoButton& button);
    void AutoButton3_Action(AutoButton& button);
    bool Vermerke11_MouseDown(Canvas& icon, int x, int y);
    void Ausg1_Action(AutoButton& button);

    // ---- Methods ----------------------------------------------------------------------------
    // Empties the result fields and every row of the grid, hides the spare rows.
    void ClearNoten();
    // Window -> shared model: points, level codes, name, the semester pair and the marks. No
    // result: only a calculation writes one (rechne).
    void LeseDatenFHR();
    // Shared model -> window: name, school form, repeated year, points and levels, the semester
    // pair and the marks. With abgewieseneBehalten a first-pass field that holds an entry above 15
    // keeps it (the student keeps the value from before it); otherwise only one typed in the
    // current run does.
    void schreibeDaten(bool abgewieseneBehalten = false);
    // Every grade button and first-pass field of the 30 rows gets the white mark.
    void auswahlloesch();

    // What reads the grades: the calculation the pair of the ticked boxes, the own selection's
    // sum every marked course, the FHR sheet the pair in sem1.
    enum class Leser { Rechnung, Summe, Bogen };
    // Shows one message naming every grade button or first-pass field above 15 points that is
    // shown, or hidden but read by leser, and answers true; the calculation, the own
    // selection's sum and the print-out then change and draw nothing.
    bool notenFehlerhaft(Leser leser);
    // Before a calculation, a save or a print: the window goes into the shared state; while
    // an entry is refused (notenFehlerhaft for leser, or any that stands refused in the shared
    // state) its message is shown, the FHR result is gone and true answered.
    bool abgewiesen(Leser leser);

    // The calculation's view of the window: what the controls and properties hold now, no
    // result (the result fields are read by nothing).
    FHRRechnung rechnung() const;
    // Applies a finished calculation's changed marks and properties. Its result goes into the
    // record, which the result fields then show, and its messages follow (rechne).
    void uebernimm(const FHRRechnung& vorher, const FHRRechnung& nachher);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    FHRDaten();
    void addHandlers();
    void Event_Open();
    // The subject names of the rows in use, the spare rows hidden.
    void zeilenEinrichten();
    void Event_Close();
    // The FHR confirmation sheet, printed (preview false) or previewed first.
    void Druck(bool preview);
    // Ticks the school-form boxes as the shared school form says.
    void schulformZeigen();
    // Applies the school form of a ticked or unticked box pair and shows its minimums.
    void schulform(CheckBox& box, CheckBox& other, const QString& form);
    bool markCycle(BevelButton& button);
    bool colourCycle(TextField& field);
    void guard(TextField& field);
    void redLine(Canvas& canvas, QPainter& g);
    // Runs a calculation on the window's view and applies it; its result (the sums, the grade,
    // the courses it counted and its pair) becomes the student's record and holds for the inputs
    // as they are.
    void rechne(void (FHRRechnung::*lauf)());

    // Filled from the shared state since the window was last emptied.
    bool m_gefuellt = false;
    // The window shows a result: the student's record holds one.
    bool m_fhrDa = false;
};
