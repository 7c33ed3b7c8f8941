#pragma once
// What the Abitur window needs of parts of the program that are built on top of it: the
// Abitur print-outs, the FHR window and the message window. Each lives in a library that
// links this one, so the program connects them once at start (app/targets_wiring.cpp). A
// connection that is not made leaves its buttons without effect: nothing is printed and
// nothing is switched; the help notes fall back to a message box.

#include "platform/text.h"

#include <QString>

#include <functional>

class AHRDaten;
class DrawTarget;

// The Abitur print-outs.
class AbiturDruck {
public:
    virtual ~AbiturDruck() = default;
    // The print dispatcher behind the print button (vorschau false: straight to the printer
    // dialog) and the preview button (true): the sheet the print-choice toggles RB choose.
    virtual void Druck(AHRDaten& fenster, bool vorschau) = 0;
    // The admission problems sheet up to the semester chosen in Seme, drawn on g (nullptr: the
    // preview page) of w by h points. When it finds no problem it shows "Keine Probleme
    // erkannt.", sets fenster.drucke to false and draws nothing.
    virtual void ZulassProbleme(AHRDaten& fenster, DrawTarget* g, Integer w, Integer h) = 0;
    // Whether that sheet has a problem to show, as the window stands: asked before any print or
    // preview dialog opens.
    virtual bool ZulassHatProbleme(AHRDaten& fenster) = 0;
};

struct AHRAnschluesse {
    // The print-outs; nullptr: the print, preview and admission buttons do nothing.
    AbiturDruck* druck = nullptr;
    // Shows the FHR window filled from the shared state (zurueck is set): a new one fills itself
    // while it opens, an open one is emptied and filled; its key field takes the key that goes
    // with the student. Empty: the switch button does nothing.
    std::function<void(const QString& schluessel)> FHRDatenZeigen;
    // Shows a help note in the program's message window. Empty: a message box shows it.
    std::function<void(const QString&)> ShowMessage;
};

// The connections in use.
AHRAnschluesse& ahrAnschluesse();
