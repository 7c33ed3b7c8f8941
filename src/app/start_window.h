#pragma once
// The start window Startfenster, the first window the user sees. Under "Abiturjahrgang wählen"
// it lists the year groups of the catalogue and marks the current one, however it became current
// (this list, the year-group menu, the catalogue window); picking one makes its subject list
// current, which the Abitur and FHR windows depend on. Its buttons open the Abitur window, the FHR
// window or the subject catalogue window, or end the program. The list is filled when the window
// is built and again whenever the catalogue window saves or deletes a year group; the window
// carries the program's menu bar.
//
// A button whose window does not exist in this build (targets.h) stays disabled.

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

class Startfenster : public Form {
    Q_OBJECT
public:
    Startfenster();

    // The open start window, or a new one.
    static Startfenster& instance();
    // The open start window, or nullptr.
    static Startfenster* existing();

    // Shows the window and brings it to the front.
    void showAndRaise();

    PushButton& AHREin() const { return control<PushButton>(QStringLiteral("AHREin")); }
    Label& Label1() const { return control<Label>(QStringLiteral("Label1")); }
    PushButton& ZensEingab1() const { return control<PushButton>(QStringLiteral("ZensEingab1")); }
    PushButton& FHRein() const { return control<PushButton>(QStringLiteral("FHRein")); }
    Label& Label2() const { return control<Label>(QStringLiteral("Label2")); }
    PushButton& ZensEingab11() const { return control<PushButton>(QStringLiteral("ZensEingab11")); }
    ListBox& Listbox1() const { return control<ListBox>(QStringLiteral("Listbox1")); }
    PushButton& ZensEingab111() const { return control<PushButton>(QStringLiteral("ZensEingab111")); }
    PushButton& ZeugnKonf1() const { return control<PushButton>(QStringLiteral("ZeugnKonf1")); }

private:
    void AHREin_Action(PushButton& button);
    void ZensEingab1_Action(PushButton& button);
    void FHRein_Action(PushButton& button);
    void ZensEingab11_Action(PushButton& button);
    void Listbox1_Open(ListBox& list);
    void Listbox1_Change(ListBox& list);
    void ZensEingab111_Action(PushButton& button);
    void ZeugnKonf1_Action(PushButton& button);
    void Event_Open();

    // Enables the three calculation buttons as far as their windows exist.
    void setCalculationButtons(bool on);
    // Fills the list again from the catalogue and marks the current year group; nothing is made
    // current on the way.
    void refillList();
    // Marks the current year group (none where it is not listed), however it became current, and
    // enables the calculation buttons while its subject list is loaded.
    void markCurrent();

    bool eventFilter(QObject* watched, QEvent* event) override;

    bool m_refilling = false;
    // The marked row that the mouse button went down on, -1 for none.
    int m_markedRowPressed = -1;
};

// Making the year group of that name current from the start window or the year-group menu.
// The catalogue entry (isCatalogueEntry) instead makes none current and opens the subject
// catalogue window; what is typed in an open catalogue is asked for first, as before a choice.
// Answers true when a subject list became current.
bool activateYearGroup(const QString& name, bool isCatalogueEntry);
