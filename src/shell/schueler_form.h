#pragma once
// A window that shows the one student (the Abitur and the FHR window): a form built from its
// layout that registers as a SchuelerFenster. Every event of the user's, once handled, goes to
// eingabeGemacht, so that the student's results and the other window follow it at once; not
// while the window opens, after it closed, or while it fills itself from the shared state.

#include "model/schueler_fenster.h"
#include "platform/ui/form.h"

class SchuelerForm : public Form, public SchuelerFenster {
protected:
    void controlEventDone() override
    {
        if (m_offen && !m_geschlossen && !m_fuellt)
            eingabeGemacht(*this);
    }

    // Opened: events from now on are the user's.
    bool m_offen = false;
    // Closed: the window is never handed out again.
    bool m_geschlossen = false;
    // schreibeDaten is filling the window.
    bool m_fuellt = false;
};
