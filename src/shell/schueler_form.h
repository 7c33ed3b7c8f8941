#pragma once
// A window that shows the one student (the Abitur and the FHR window): a form built from its
// layout that registers as a SchuelerFenster. Every event of the user's, once handled, goes to
// eingabeGemacht, so that the student's results and the other window follow it at once; not
// while the window opens, after it closed, or while it fills itself from the shared state.
//
// Both windows show the student's results by one rule: after every event (eingabeGemacht calls
// ergebnisseAnzeigen) each result field shows what the student's record gives it, through
// ergebnisfeldZeigen. Whatever else got into a result field (an assistive tool's „set text“, say)
// is gone again once that event is handled.

#include "model/schueler_fenster.h"
#include "platform/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

class SchuelerForm : public Form, public SchuelerFenster {
protected:
    void controlEventDone() override
    {
        if (m_offen && !m_geschlossen && !m_fuellt)
            eingabeGemacht(*this);
    }

    // A result field shows text, the record's: a negative figure as 0 (a result shows no
    // negative points). A field that shows it already is left alone, so that a selection made
    // in it for copying stays.
    static void ergebnisfeldZeigen(TextField& feld, const QString& text)
    {
        const QString gezeigt = text::val(text) < 0 ? QStringLiteral("0") : text;
        if (feld.text() != gezeigt)
            feld.setText(gezeigt);
    }

    // Opened: events from now on are the user's.
    bool m_offen = false;
    // Closed: the window is never handed out again.
    bool m_geschlossen = false;
    // schreibeDaten is filling the window.
    bool m_fuellt = false;
};
