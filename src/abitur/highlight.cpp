#include "abitur/highlight.h"

#include "model/globals.h"
#include "model/pruefungsfaecher.h"
#include "model/subjects.h"

#include <map>

std::vector<Farbe> PFFaerben(const BoundedArray<QString, 29>& FA)
{
    const Integer zeilen = faecherZeilen();
    std::vector<Farbe> farben(static_cast<std::size_t>(zeilen), FarbeSchwarz);
    // Each subject's name is looked up once, so that an unknown code is reported once, not once
    // per row or per examination that names it.
    std::map<QString, QString> namen;
    for (Integer j = 1; j <= 4; ++j) {
        // A subject that an earlier examination names keeps that examination's colour.
        const QString code = pruefungsfach(j);
        auto it = namen.find(code);
        if (it == namen.end())
            it = namen.emplace(code, Fachname(code)).first;
        const QString& name = it->second;
        if (name.isEmpty())
            continue;
        const Farbe farbe = j <= 3 ? FarbeSchriftlich : FarbeMuendlich;
        for (Integer k = 1; k <= zeilen; ++k) {
            if (text::same(FA[k - 1], name))
                farben[static_cast<std::size_t>(k - 1)] = farbe;
        }
    }
    return farben;
}
