/*
 * Sums weekly hours and counts course facts in one pass over the subject rows of a grade matrix.
 * klassifiziere turns a row's code and list position into a Klasse, and the pruefeStunden template
 * adds that row's hours, raised level, examination role and task field to the caller's counters.
 * The public overloads differ only in the matrix type. fehlendeAufgabenfelder builds its own
 * matrix with Notenfeld, runs the same pass and lets aufgabenfeldBefunde word the gaps. The
 * subject list in globalsModule must still be the one the matrix was built from, since matrix row
 * r is read as subject r + 1.
 */
#include "abitur/hours.h"

#include "abitur/predicates.h"
#include "model/globals.h"

#include <algorithm>

namespace {

enum class Stundenregel { Keine, ProHalbjahr, AllesOderNichts };

// The class of a subject row: its hour group, how its hours count, whether it counts on the
// raised level, the task field it gives as examination subject and whether it counts as a
// profile subject. The first test that holds decides.
struct Klasse {
    Integer gruppe = 0; // 0: no hour group
    Stundenregel regel = Stundenregel::Keine;
    bool eAZaehlt = false;
    Integer aufgabenfeld = 0; // 0: none
    bool profilZaehlt = false;
    bool naturwissenschaft = false;
};

// The order of the tests matters: the core language is caught before NSprFach could put it into
// the group of newly begun languages, and Deu, Mat and Spo are settled by their code before any
// area predicate is asked.
Klasse klassifiziere(const QString& s, Integer i, bool CheckSpr)
{
    const GlobalsModule& g = globalsModule;
    using R = Stundenregel;
    if (text::same(s, QStringLiteral("Deu")))
        return {StundenDeutsch, R::ProHalbjahr, true, 1, false, false};
    if (text::same(s, g.SpracheKernf))
        return {StundenKernsprache, R::ProHalbjahr, true, 1, false, false};
    if (text::same(s, QStringLiteral("Mat")))
        return {StundenMathematik, R::ProHalbjahr, true, 3, false, false};
    if (text::same(s, QStringLiteral("Spo")))
        return {StundenSport, R::ProHalbjahr, false, 0, true, false};
    if (KUFach(s))
        return {StundenKuenste, R::AllesOderNichts, false, 1, true, false};
    if (GWFach(s))
        return {StundenGesellschaft, R::AllesOderNichts, false, 2, true, false};
    if (NWFach(s))
        return {StundenNaturwInformatik, R::AllesOderNichts, false, 3, true, true};
    if (text::same(s, QStringLiteral("Inf")))
        return {StundenNaturwInformatik, R::AllesOderNichts, false, 3, true, false};
    if (RePhiFach(s))
        return {StundenRelPhi, R::AllesOderNichts, false, 2, true, false};
    if (NSprFach(s) && CheckSpr)
        return {StundenNeueSprache, R::AllesOderNichts, false, 1, false, false};
    // Any other row: its task field follows its place in the list.
    Integer feld = 0;
    // The bounds are tested in list order, so a row takes the first field whose upper bound it
    // does not exceed, and a row beyond NTW keeps 0. A newly begun language with CheckSpr off
    // lands here too and gets no hour group.
    if (i <= g.KUM)
        feld = 1;
    else if (i <= g.GSW)
        feld = 2;
    else if (i <= g.NTW)
        feld = 3;
    return {0, R::Keine, false, feld, false, false};
}

template <class Matrix>
void pruefeStunden(const Matrix& M, BoundedArray<Integer, 11>& hours, Integer& eACount, Integer& pfCount,
                   Integer& profCount, BoundedArray<bool, 4>& areaPF, Integer semCount, bool& sciComplete,
                   bool CheckSpr)
{
    sciComplete = false;
    // The matrix holds semesters 1..4 only.
    semCount = std::clamp<Integer>(semCount, 0, 4);
    const Integer zeilen = faecherZeilen();
    for (Integer i = 1; i <= zeilen; ++i) {
        const Integer r = i - 1;
        const Klasse kl = klassifiziere(globalsModule.Faechernam[i], i, CheckSpr);
        const Integer rolle = M(r, NotenSpalteRolle);

        if (kl.eAZaehlt && M(r, NotenSpalteEA) == 1)
            ++eACount;
        // A core subject alone holds 1, an examination subject 10 or 11 and a profile-giving one
        // 12, so a value above 9 means examined. Sport raises pfCount but marks no task field.
        if (rolle > 9) {
            ++pfCount;
            if (kl.aufgabenfeld > 0)
                areaPF[kl.aufgabenfeld] = true;
        }
        if (kl.profilZaehlt && rolle == RolleProfilfach)
            ++profCount;

        const Integer stunden = M(r, NotenSpalteStunden);
        if (kl.regel == Stundenregel::ProHalbjahr) {
            for (Integer k = 1; k <= semCount; ++k) {
                if (M(r, k) > 0)
                    hours[kl.gruppe] += stunden;
            }
        } else if (kl.regel == Stundenregel::AllesOderNichts) {
            // Points of 0 break the run just as a missing grade does: with 3 weekly hours and
            // points 8, 0, 7, 9 over four semesters this rule adds nothing, while ProHalbjahr
            // would add 9.
            bool komplett = true;
            for (Integer k = 1; k <= semCount; ++k)
                komplett = komplett && M(r, k) > 0;
            if (komplett) {
                if (kl.naturwissenschaft)
                    sciComplete = true;
                hours[kl.gruppe] += semCount * stunden;
            }
        }
    }
}

} // namespace

QStringList aufgabenfeldBefunde(const BoundedArray<bool, 4>& areaPF)
{
    QStringList befunde;
    for (Integer f = 1; f <= 3; ++f)
        if (!areaPF[f])
            befunde << QStringLiteral("Es fehlt ein Prüfungsfach im Aufgabenfeld ") + text::str(f) + QLatin1Char('.');
    return befunde;
}

QStringList fehlendeAufgabenfelder(const AbiturEingabe& ein)
{
    // Judged once all four examinations have a subject of their own.
    for (const QString& code : wirksamePruefungen(ein))
        if (code.isEmpty() || code.startsWith(QLatin1Char(':')))
            return {};
    NotenfeldMatrix M{};
    Notenfeld(ein, M);
    BoundedArray<Integer, 11> hours{};
    Integer eACount = 0, pfCount = 0, profCount = 0;
    BoundedArray<bool, 4> areaPF{};
    bool sciComplete = false;
    // Zero semesters are enough, because areaPF depends on the roles, which Notenfeld sets even
    // without grades. With 0 any science row makes sciComplete true, but that result is not read
    // here.
    pruefeStunden(M, hours, eACount, pfCount, profCount, areaPF, 0, sciComplete, ein.CheckSpr);
    return aufgabenfeldBefunde(areaPF);
}

void PruefeStunden(const NotenMatrix30& M, BoundedArray<Integer, 11>& hours, Integer& eACount, Integer& pfCount,
                   Integer& profCount, BoundedArray<bool, 4>& areaPF, Integer semCount, bool& sciComplete,
                   bool CheckSpr)
{
    pruefeStunden(M, hours, eACount, pfCount, profCount, areaPF, semCount, sciComplete, CheckSpr);
}

void PruefeStunden(const NotenfeldMatrix& M, BoundedArray<Integer, 11>& hours, Integer& eACount, Integer& pfCount,
                   Integer& profCount, BoundedArray<bool, 4>& areaPF, Integer semCount, bool& sciComplete,
                   bool CheckSpr)
{
    pruefeStunden(M, hours, eACount, pfCount, profCount, areaPF, semCount, sciComplete, CheckSpr);
}
