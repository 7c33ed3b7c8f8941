#pragma once
// Grades of a subject as the FHR window's tests enter them, and the marks and results read
// back as short texts.

#include "fhr/window/fhr_daten.h"
#include "model/globals.h"
#include "platform/ui/pictures.h"

#include <gtest/gtest.h>

#include <vector>

namespace fhrwin {

struct Note {
    const char* code;
    int p1, p2; // -1: no entry
    bool raised = false;
};

// The window row of a subject code.
inline int rowOf(const char* code)
{
    for (int i = 1; i <= globalsModule.fachanzahl; ++i)
        if (globalsModule.Faechernam[i] == QLatin1String(code))
            return i - 1;
    ADD_FAILURE() << code;
    return 0;
}

// The grades entered into the grade buttons of the pair (1: S1 + S2, 3: S3 + S4), and each
// subject's level marker of that pair.
inline void enterNotes(FHRDaten& w, int pair, const std::vector<Note>& notes)
{
    for (const Note& n : notes) {
        const int r = rowOf(n.code);
        BevelButton& first = pair == 1 ? w.NS1(r) : w.NS3(r);
        BevelButton& second = pair == 1 ? w.NS2(r) : w.NS4(r);
        first.setCaption(n.p1 < 0 ? QString() : QString::number(n.p1));
        second.setCaption(n.p2 < 0 ? QString() : QString::number(n.p2));
        w.niv(pair == 1 ? r : r + 30).setBackdrop(n.raised ? pictures::Kugelblau1() : pictures::Kugelweiss1());
    }
}

// The marked courses in row order, as "Eng1r Deu2g".
inline QString marks(FHRDaten& w)
{
    QStringList out;
    for (int r = 0; r < 30; ++r) {
        const BevelButton* buttons[] = {&w.NS1(r), &w.NS2(r), &w.NS3(r), &w.NS4(r)};
        for (int k = 0; k < 4; ++k) {
            const Picture* p = buttons[k]->icon();
            if (p == pictures::rose() || p == pictures::grau())
                out << globalsModule.Faechernam[r + 1] + QString::number(k + 1) +
                           (p == pictures::rose() ? QStringLiteral("r") : QStringLiteral("g"));
        }
    }
    return out.join(QLatin1Char(' '));
}

// The marked courses by subject and semester, as "Deu2g Eng1r": what no row order changes.
inline QString sortedMarks(FHRDaten& w)
{
    QStringList out = marks(w).split(QLatin1Char(' '));
    out.sort();
    return out.join(QLatin1Char(' '));
}

// Teil 1, Teil 2, their sum and the result as the window shows them.
inline QStringList results(FHRDaten& w)
{
    return {w.Kurse1().text(), w.Kurse2().text(), w.FHRSum().text(), w.FHRErg().text()};
}

} // namespace fhrwin
