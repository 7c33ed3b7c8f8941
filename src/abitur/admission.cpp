#include "abitur/admission.h"

#include "model/globals.h"

#include <algorithm>

namespace {

// A subject of an area is complete when it has more than 0 points in every examined semester.
template <class Matrix>
Integer vollstaendigeFaecher(const Matrix& M, Integer von, Integer bis, Integer bereich, Integer semCount)
{
    Integer anzahl = 0;
    bis = std::min(bis, faecherZeilen());
    for (Integer K = std::max<Integer>(von, 1); K <= bis; ++K) {
        if (M(K - 1, NotenSpalteBereich) != bereich)
            continue;
        bool komplett = true;
        for (Integer k = 1; k <= semCount; ++k)
            komplett = komplett && M(K - 1, k) > 0;
        if (komplett)
            ++anzahl;
    }
    return anzahl;
}

// Whether a 0-point course of subject j belongs to a subject the student cannot drop: sport,
// a subject of an area with fewer than two complete subjects, or the obligatory new language.
template <class Matrix> bool pflichtfach(const Matrix& M, Integer j, Integer semCount, bool CheckSpr)
{
    const GlobalsModule& g = globalsModule;
    if (text::same(g.Faechernam[j], QStringLiteral("Spo")))
        return true;
    switch (M(j - 1, NotenSpalteBereich)) {
    case BereichKU:
        return vollstaendigeFaecher(M, g.NFS + 1, g.KUM, BereichKU, semCount) < 2;
    case BereichGW:
        return vollstaendigeFaecher(M, g.KUM + 1, g.GSW, BereichGW, semCount) < 2;
    case BereichNW:
        return vollstaendigeFaecher(M, g.GSW + 2, g.NTW, BereichNW, semCount) < 2;
    case BereichNSpr:
        return CheckSpr;
    default:
        return false;
    }
}

template <class Matrix>
void zulassPruef(Matrix& noten, bool CheckSpr, Integer& courses, Integer& zeroKern, Integer& zeroProf, Integer& points,
                 Integer& low, Integer& zeroPflicht, Integer semCount, std::vector<QString>& names)
{
    courses = zeroKern = zeroProf = points = low = zeroPflicht = 0;
    if (names.size() < 11)
        names.resize(11);
    std::fill(names.begin() + 1, names.begin() + 11, QString());

    const Integer zeilen = faecherZeilen();
    // The matrix holds semesters 1..4 only.
    semCount = std::clamp<Integer>(semCount, 0, 4);

    // Pass 1: 0-point courses of core and profile subjects. The sheet reports them through
    // these two counters, so they are taken out here and do not appear again below. The
    // 0-point courses of every other role stay for the obligatory test.
    for (Integer j = 1; j <= zeilen; ++j) {
        const Integer rolle = noten(j - 1, NotenSpalteRolle);
        const bool kern = rolle == RolleKernfach || rolle == RolleKernfach + RollePruefungsfach;
        const bool profil = rolle == RolleProfilfach;
        for (Integer k = 1; k <= semCount; ++k) {
            if (noten(j - 1, k) != 0)
                continue;
            if (kern)
                ++zeroKern;
            if (profil)
                ++zeroProf;
            if (kern || profil)
                noten(j - 1, k) = KeinWert;
        }
    }

    // Pass 2: course statistics and the 0-point courses of obligatory subjects.
    for (Integer j = 1; j <= zeilen; ++j) {
        for (Integer k = 1; k <= semCount; ++k) {
            const Integer v = noten(j - 1, k);
            if (v < 0)
                continue;
            ++courses;
            points += v;
            if (v < 5)
                ++low;
            if (v == 0 && pflichtfach(noten, j, semCount, CheckSpr)) {
                ++zeroPflicht;
                const auto index = static_cast<std::size_t>(zeroPflicht);
                if (names.size() <= index)
                    names.resize(index + 1);
                names[index] = globalsModule.Faechernam[j];
            }
        }
    }
}

} // namespace

void ZulassPruef(NotenMatrix30& noten, bool CheckSpr, Integer& courses, Integer& zeroKern, Integer& zeroProf,
                 Integer& points, Integer& low, Integer& zeroPflicht, Integer semCount, std::vector<QString>& names)
{
    zulassPruef(noten, CheckSpr, courses, zeroKern, zeroProf, points, low, zeroPflicht, semCount, names);
}

void ZulassPruef(NotenfeldMatrix& noten, bool CheckSpr, Integer& courses, Integer& zeroKern, Integer& zeroProf,
                 Integer& points, Integer& low, Integer& zeroPflicht, Integer semCount, std::vector<QString>& names)
{
    zulassPruef(noten, CheckSpr, courses, zeroKern, zeroProf, points, low, zeroPflicht, semCount, names);
}
