#pragma once
// Grades of a subject as the FHR window's tests enter them, and the marks and results read
// back as short texts.

#include "fhr/window/fhr_daten.h"
#include "model/globals.h"
#include "platform/ui/pictures.h"

#include <gtest/gtest.h>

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

// Teil 1, Teil 2, their sum and the result as the window shows them.
inline QStringList results(FHRDaten& w)
{
    return {w.Kurse1().text(), w.Kurse2().text(), w.FHRSum().text(), w.FHRErg().text()};
}

} // namespace fhrwin
