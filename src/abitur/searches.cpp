/*
 * Builds up the Block 1 selection greedily, taking the highest free grades out of the matrix M.
 * Booking a course adds its points to P, marks it in courseSelected and overwrites its cell with
 * KeinWert, so M doubles as the pool of what is left, and successive searches must share the same
 * M, grid and counters. Three searches weigh a pick by the rounded E first. The area search needs
 * a subject whose four cells are all still positive, so it must run before single courses are
 * taken from that subject.
 */
#include "abitur/searches.h"

#include "abitur/durchschnitt.h"
#include "model/globals.h"

namespace {

constexpr Integer letzteZeile = AbiturZeilen - 1;

bool istMusikpraxis(const NotenfeldMatrix& M, Integer r)
{
    return M(r, NotenSpalteBereich) == BereichMusPr;
}

struct Kurs {
    Integer punkte = 0; // 0: nothing found
    Integer zeile = -1;
    Integer halbjahr = 0;
    bool gefunden() const { return zeile >= 0; }
};

// The free course with the most points, skipping music-practice rows while the counter is 3
// and the cells of earlier picks of a group.
Kurs besterKurs(const NotenfeldMatrix& M, Integer musicCount, const Kurs* ausgenommen = nullptr,
                Integer anzahlAusgenommen = 0)
{
    Kurs best;
    for (Integer r = 0; r <= letzteZeile; ++r) {
        for (Integer k = 1; k <= 4; ++k) {
            // Picks of an unfinished group still stand in M with their points, so they are told
            // apart by row and semester.
            bool frueherGewaehlt = false;
            for (Integer n = 0; n < anzahlAusgenommen; ++n)
                if (ausgenommen[n].zeile == r && ausgenommen[n].halbjahr == k)
                    frueherGewaehlt = true;
            if (frueherGewaehlt)
                continue;
            // Leaves only the semester loop; the scan goes on with the next row.
            if (istMusikpraxis(M, r) && musicCount == 3)
                break;
            // Starting at 0 with a strict comparison keeps out empty and used cells, and leaves
            // the first of equal grades in place.
            if (M(r, k) > best.punkte)
                best = Kurs{M(r, k), r, k};
        }
    }
    return best;
}

// Needs a found course: the default row -1 is no index into M.
void zaehle(const Kurs& kurs, Integer& S, Integer& P, KursRaster& courseSelected, NotenfeldMatrix& M,
            Integer& musicCount)
{
    P += kurs.punkte;
    S += 1;
    if (istMusikpraxis(M, kurs.zeile))
        musicCount += 1;
    M(kurs.zeile, kurs.halbjahr) = KeinWert;
    courseSelected(kurs.zeile, kurs.halbjahr) = true;
}

} // namespace

void suchemax(Integer& S, Integer& P, Integer& Z, KursRaster& courseSelected, NotenfeldMatrix& M,
              bool& /*neueSpracheOffen*/, Integer& musicCount)
{
    Kurs best;
    for (Integer r = 0; r <= letzteZeile; ++r) {
        // S is the value before this pick: at S = 31 a music course with 15 points still loses to
        // another with 6.
        const bool zugelassen = !istMusikpraxis(M, r) || (S >= 32 && musicCount < 3);
        if (!zugelassen)
            continue;
        for (Integer k = 1; k <= 4; ++k)
            if (M(r, k) > best.punkte)
                best = Kurs{M(r, k), r, k};
    }
    P += best.punkte;
    if (!best.gefunden()) {
        Z += 22;
        return;
    }
    if (best.punkte < 5)
        Z += 1;
    S += 1;
    M(best.zeile, best.halbjahr) = KeinWert;
    courseSelected(best.zeile, best.halbjahr) = true;
    if (istMusikpraxis(M, best.zeile))
        musicCount += 1;
}

void suchebest(Integer& S, Integer& P, KursRaster& courseSelected, NotenfeldMatrix& M, bool& stopSearch,
               Integer& musicCount)
{
    // With P = 200 and S = 20, E is 400: a 10 leaves it there and ends the search, an 11 gives 402
    // and is counted.
    const Kurs best = besterKurs(M, musicCount);
    // Without a course nothing can be counted, even where a negative P would let a larger
    // divisor raise E.
    if (best.gefunden() && RundeE(P + best.punkte, S + 1) > RundeE(P, S))
        zaehle(best, S, P, courseSelected, M, musicCount);
    else
        stopSearch = true;
}

void suchebest2(Integer& S, Integer& P, KursRaster& courseSelected, NotenfeldMatrix& M, bool& stopSearch,
                Integer& musicCount)
{
    // A copy, so that a dropped group leaves the caller's counter as it was.
    Integer musicLocal = musicCount;
    const Integer E0 = RundeE(P, S);
    Kurs gruppe[4];
    Integer summe = 0;

    // Books the first g picks; summe must hold exactly their points, so it is called right after
    // pick g was added.
    auto zaehleGruppe = [&](Integer g) {
        musicCount = musicLocal;
        for (Integer n = 0; n < g; ++n) {
            M(gruppe[n].zeile, gruppe[n].halbjahr) = KeinWert;
            courseSelected(gruppe[n].zeile, gruppe[n].halbjahr) = true;
        }
        S += g;
        P += summe;
    };

    // Picks 1 to 4; the group of n is counted when it raises E (a single pick never is).
    // Pick n needs more than 4 points and, from the second on, S below 49 - n.
    for (Integer n = 1; n <= 4; ++n) {
        gruppe[n - 1] = besterKurs(M, musicLocal, gruppe, n - 1);
        const Kurs& pick = gruppe[n - 1];
        // Picks come in falling order, so after one of 4 points or less no better one follows.
        // This also catches an empty result before its row is used.
        if (pick.punkte <= 4 || (n >= 2 && S >= 49 - n)) {
            stopSearch = true;
            return;
        }
        if (istMusikpraxis(M, pick.zeile))
            musicLocal += 1;
        summe += pick.punkte;
        // A group can lift E where one course is lost in rounding: with P = 420 and S = 40, one 11
        // leaves E at 420, two give 421.
        if (n >= 2 && RundeE(P + summe, S + n) > E0) {
            zaehleGruppe(n);
            return;
        }
    }
    stopSearch = true;
}

void suchebestalle(Integer& S, Integer& P, KursRaster& courseSelected, NotenfeldMatrix& M, Integer& musicCount,
                   std::optional<Integer> bisS)
{
    for (;;) {
        if (bisS && S >= *bisS)
            return;
        const Kurs best = besterKurs(M, musicCount);
        if (best.punkte <= 4)
            return;
        // A rise ends the run just as a fall does. From P = 420 and S = 40 a first 11 is counted,
        // a second would make E 421 and is left.
        if (RundeE(P + best.punkte, S + 1) != RundeE(P, S))
            return;
        zaehle(best, S, P, courseSelected, M, musicCount);
    }
}

void HoleNotenBereich(Integer bereich, NotenfeldMatrix& M, KursRaster& courseSelected, Integer& P, Integer& Z,
                      QString& meldung)
{
    Integer von = 0;
    // An unknown area keeps this empty range and ends in the branch for nothing found.
    Integer bis = -1;
    switch (bereich) {
    case BereichKU:
        von = globalsModule.NFS + 1;
        bis = globalsModule.KUM;
        break;
    case BereichGW:
        von = globalsModule.KUM + 1;
        bis = globalsModule.GSW;
        break;
    case BereichNW:
        von = globalsModule.GSW + 2;
        bis = globalsModule.NTW;
        break;
    default:
        break;
    }
    // List positions map to rows 0..29; a position beyond the window's rows has no row.
    von = std::max<Integer>(von, 1);
    bis = std::min<Integer>(bis, AbiturZeilen);

    Integer F = 0;
    Integer E = 0;
    Integer n = 0;
    Integer D = 20;
    for (Integer a = von; a <= bis; ++a) {
        const Integer r = a - 1;
        if (M(r, NotenSpalteBereich) != bereich)
            continue;
        Integer J = 0;
        Integer I = 20;
        Integer i = 0;
        for (Integer k = 1; k <= 4; ++k) {
            const Integer g = M(r, k);
            J += g;
            // Puts a subject with a missing or used cell out of the running: 15, 15, 15 and 0 give
            // 45 - 100 = -55, below the starting E of 0.
            if (g <= 0)
                J -= 100;
            I = std::min(I, g);
            if (g >= 1 && g <= 4)
                ++i;
        }
        // On equal sums, fewer courses of 1 to 4 points or a higher lowest grade is enough to
        // displace the earlier subject: 10, 10, 10, 10 replaces 4, 12, 12, 12. On a full tie the
        // earlier one stays.
        if (J > E || (J == E && i < n) || (J == E && I > D)) {
            F = a;
            E = J;
            n = i;
            D = I;
        }
    }

    if (F == 0) {
        Z = 100;
        switch (bereich) {
        case BereichKU:
            meldung = QStringLiteral("Die notwendigen Noten in Kunst, Musik oder Darst. Spiel fehlen.");
            break;
        case BereichGW:
            meldung = QStringLiteral("Die notwendigen Noten in PGW, Geografie oder Geschichte fehlen.");
            break;
        default:
            meldung = QStringLiteral("Die notwendigen Noten in Biologie, Chemie oder Physik fehlen.");
            break;
        }
        return;
    }
    // S is not passed in, so raising it for these four courses is left to the caller.
    P += E;
    const Integer r = F - 1;
    for (Integer j = 1; j <= 4; ++j) {
        courseSelected(r, j) = true;
        if (M(r, j) == 0)
            Z += 100;
        else if (M(r, j) < 5)
            Z += 1;
        // Comes after the tests above, which need the grade itself.
        M(r, j) = KeinWert;
    }
}
