#pragma once
// What the judge of a selection and the search for the best one share: the columns of a row's
// marks, which rows serve an area of Teil 2, which areas a Teil 1 subject covers, and the courses
// a subject can give its area. Not part of the calculation's interface.

#include "fhr/fhr_auswahl.h"

#include <array>
#include <cstdint>

namespace fhr::teile {

// A row's courses as bits: the pair's first semester, its second, both.
constexpr std::uint8_t Erste = 1, Zweite = 2, Beide = 3;

inline bool bit(std::uint8_t bits, int spalte)
{
    return (bits >> spalte) & 1;
}

inline int anzahl(std::uint8_t bits)
{
    return bit(bits, 0) + bit(bits, 1);
}

// Whether row r serves the area of step s in Teil 2.
bool dient(const Paar& p, Integer r, Schritt s);

// Whether a Teil 1 subject of area b covers the area of step s, so that Teil 2 skips it.
bool deckt(Bereich b, Schritt s);

// The ways a row can serve its area, as the columns it gives (at most two).
struct Angebote {
    std::array<std::uint8_t, 2> kurse{};
    int anzahl = 0;
    void add(std::uint8_t k) { kurse[std::size_t(anzahl++)] = k; }
    const std::uint8_t* begin() const { return kurse.data(); }
    const std::uint8_t* end() const { return kurse.data() + anzahl; }
};

// The ways row r can serve the area of step s in Teil 2, where Teil 1 holds the columns teil1:
// both courses; one course where its courses show only 0 points (either with a grade, the first
// first; with jedeGleichwertige false only the first, since the other fails alike); the first
// course alone where Teil 1 took the second (the Abendgymnasium's single course); at the
// Hansa-Kolleg beside two raised languages (deutschEinKurs) one Deutsch course, the better first.
// None where the subject is not held or Teil 1 took its first course.
Angebote bereichsKurse(const Paar& p, Integer r, Schritt s, std::uint8_t teil1, bool deutschEinKurs,
                       bool jedeGleichwertige);

// The columns of row r where the marking holds part t (Zwei also takes the doubled course).
std::uint8_t spalten(const Markierung& m, Integer r, Teil t);

} // namespace fhr::teile
