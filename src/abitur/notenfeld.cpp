/*
 * Turns the window's entries into the numeric grade matrix that the calculations and checks read.
 * The Notenfeld overloads share the template fuelle, which first resets the columns it fills and
 * then writes one row per subject in list order, so that row r belongs to Faechernam[r + 1].
 * Examination roles come from wirksamePruefungen, subject areas from the predicates by way of
 * bereichVon.
 */
#include "abitur/notenfeld.h"

#include "abitur/predicates.h"
#include "model/globals.h"

namespace {

// The first predicate that holds decides, so a music-practice code that KUFach accepts as well
// gets BereichKU, not BereichMusPr.
Integer bereichVon(const QString& code)
{
    if (NWFach(code))
        return BereichNW;
    if (GWFach(code))
        return BereichGW;
    if (KUFach(code))
        return BereichKU;
    if (NSprFach(code))
        return BereichNSpr;
    if (MusPrx(code))
        return BereichMusPr;
    return -1;
}

// Fills rows 0..29, columns 0..7 of any matrix with at least 30 rows and 8 columns.
template <class Matrix> void fuelle(const AbiturEingabe& ein, Matrix& M, bool& eASport)
{
    eASport = false;
    // Roles start at 0 because they are added up below; the other columns start at -1, so that a
    // missing grade stays distinct from 0 points.
    for (Integer c = 0; c <= 7; ++c)
        for (Integer r = 0; r < AbiturZeilen; ++r)
            M(r, c) = (c == NotenSpalteRolle) ? 0 : -1;

    const QString kernsprache = text::left(ein.Fremdspr, 3);
    // A subject that several choosers name is one examination subject, with the role its first
    // examination gives it: the later choosers count as empty, their toggles too.
    const Pruefungscodes pruefungen = wirksamePruefungen(ein);
    for (Integer i = 1; i <= faecherZeilen(); ++i) {
        const Integer r = i - 1;
        const QString s = globalsModule.Faechernam[i];

        if (text::same(s, QStringLiteral("Deu")) || text::same(s, QStringLiteral("Mat")) || text::same(s, kernsprache))
            M(r, NotenSpalteRolle) = RolleKernfach;
        // Deu as an examination subject reaches 1 + 10 = 11; with the profile toggle of that
        // examination on, 12 replaces the sum.
        for (std::size_t j = 0; j < 4; ++j)
            if (!pruefungen[j].isEmpty() && text::same(s, pruefungen[j]))
                M(r, NotenSpalteRolle) =
                    ein.prof[static_cast<Integer>(j)] ? RolleProfilfach : M(r, NotenSpalteRolle) + RollePruefungsfach;

        M(r, NotenSpalteBereich) = bereichVon(s);

        for (Integer k = 1; k <= 4; ++k) {
            const QString& t = ein.N(r, k);
            if (text::trim(t).isEmpty())
                continue;
            M(r, k) = text::intVal(t);
            if (ein.Niv[r]) {
                if (k == 1 && text::same(s, QStringLiteral("Spo")))
                    eASport = true;
                M(r, NotenSpalteEA) = 1;
            }
            // A calculation runs only while no hours are refused (eingabeStunden).
            const Integer stunden = eingabeStunden(ein.wost[r]).value_or(0);
            // Reached only for a semester with a grade, so a row without grades keeps -1; 5 weekly
            // hours are stored as 4.
            M(r, NotenSpalteStunden) = stunden >= 4 ? 4 : stunden;
        }
    }
}

} // namespace

Pruefungscodes wirksamePruefungen(const AbiturEingabe& ein)
{
    Pruefungscodes gewaehlt;
    for (std::size_t j = 0; j < 4; ++j)
        gewaehlt[j] = text::left(ein.PFFach[static_cast<Integer>(j)], 3);
    return wirksam(gewaehlt);
}

void Notenfeld(const AbiturEingabe& ein, NotenfeldMatrix& M, bool& eASport)
{
    fuelle(ein, M, eASport);
}

void Notenfeld(const AbiturEingabe& ein, NotenMatrix30& M, bool& eASport)
{
    fuelle(ein, M, eASport);
}

void Notenfeld(const AbiturEingabe& ein, NotenfeldMatrix& M)
{
    bool eASport = false;
    fuelle(ein, M, eASport);
}
