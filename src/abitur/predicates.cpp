/*
 * Answers area questions about a subject code from its place in the current list and from its
 * catalogue note. GWFach, KUFach and NWFach hand their range and base codes to
 * bereichMitHauptfach, which falls back on HoleHauptfach for variants; NSprFach goes by position
 * alone, RePhiFach by code and note without a position. The list and its bounds are read from
 * globalsModule at each call, so an answer holds only for the year group loaded then.
 */
#include "abitur/predicates.h"

#include "model/globals.h"
#include "model/subjects.h"

#include <initializer_list>

namespace {

bool einerVon(const QString& code, std::initializer_list<const char*> codes)
{
    for (const char* c : codes)
        if (text::same(code, QLatin1String(c)))
            return true;
    return false;
}

// List positions von..bis, limited to the slots Faechernam has.
Integer obereGrenze(Integer bis)
{
    return std::min<Integer>(bis, std::min<Integer>(globalsModule.fachanzahl, globalsModule.Faechernam.upperBound()));
}

// The rule of the three area predicates with main-subject fallback: walk the range; where the
// list holds the code, accept it or replace it by its main subject and walk on.
bool bereichMitHauptfach(const QString& code, Integer von, Integer bis, std::initializer_list<const char*> codes)
{
    QString t = code;
    const Integer ende = obereGrenze(bis);
    for (Integer i = std::max<Integer>(von, 1); i <= ende; ++i) {
        if (!text::same(globalsModule.Faechernam[i], t))
            continue;
        if (einerVon(t, codes))
            return true;
        // The index never goes back, so a main subject that is not among the codes is looked for
        // in later rows only, and notes that name each other cannot cause an endless loop.
        t = HoleHauptfach(t);
        if (einerVon(t, codes))
            return true;
    }
    return false;
}

} // namespace

QString HoleHauptfach(const QString& code)
{
    const QString zusatz = HoleZusatz(code);
    return zusatz.isEmpty() ? code : zusatz;
}

bool GWFach(const QString& code)
{
    return bereichMitHauptfach(code, globalsModule.KUM + 1, globalsModule.GSW, {"PGW", "Geo", "Ges"});
}

bool KUFach(const QString& code)
{
    return bereichMitHauptfach(code, globalsModule.NFS + 1, globalsModule.KUM, {"Kun", "Mus", "DSp", "The"});
}

bool NWFach(const QString& code)
{
    return bereichMitHauptfach(code, globalsModule.GSW + 1, globalsModule.NTW, {"Bio", "Che", "Phy"});
}

bool NSprFach(const QString& code)
{
    const Integer ende = obereGrenze(globalsModule.NFS);
    for (Integer i = std::max<Integer>(globalsModule.FSP + 1, 1); i <= ende; ++i)
        if (text::same(globalsModule.Faechernam[i], code))
            return true;
    return false;
}

bool RePhiFach(const QString& code)
{
    if (einerVon(code, {"Rel", "Phi"}))
        return true;
    return einerVon(HoleHauptfach(code), {"Rel", "Phi"});
}

bool MusPrx(const QString& code)
{
    const Integer ende = obereGrenze(globalsModule.KUM);
    for (Integer i = std::max<Integer>(globalsModule.NFS + 1, 1); i <= ende; ++i) {
        if (!text::same(globalsModule.Faechernam[i], code))
            continue;
        if (text::same(code, QStringLiteral("Mpr")))
            return true;
        // Only the start of the note counts: "Musikpraxis" is cut to "Musikpr" and matches, while
        // "Musik" alone is too short.
        if (HoleZusatz(code).left(7).toUpper() == QLatin1String("MUSIKPR"))
            return true;
    }
    return false;
}
