#pragma once
// What a selection of courses is and how it is judged, and the search for the best one.
//
// A selection of the school part of the Fachhochschulreife takes courses of two consecutive
// semesters (a pair): Teil 1 from the subjects held on the raised level, Teil 2 from the required
// areas that Teil 1 does not cover (each by one subject held in the pair) and filled up with the
// best graded courses left; at the Hansa-Kolleg one Teil 2 course counts twice. `beurteile` is the
// one judge of a selection: the calculation ranks its candidates by it, and the sum of the user's
// own marks fails or passes by it. `besteAuswahl` tries every choice the rules leave open and
// returns the best candidate by that judge, so that no figure depends on the order of the subject
// list and „Keine Fachhochschulreife möglich.“ stands only where no selection passes. Where the
// judge ranks two selections alike, their courses decide, in the order of the subjects' codes and
// the semesters, never the rows: no mark depends on where a subject stands in the list.
//
// Everything here is plain data: the caller reads the window (or the shared state) into a `Paar`
// once per press, the catalogue included, and writes the chosen marks back.

#include "fhr/fhr_intern.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace fhr {

enum class Schulform { Gymnasium, Hansa, Abend };

// The steps of a calculation that take courses, each with the sentence it says of a course
// without points (0 points or no grade) or of an area without a course: Teil 1, the required
// areas, and the rest (the fill and the Hansa-Kolleg's doubled course).
enum class Schritt { Teil1, Deutsch, Mathematik, Sprache, Natur, Gesellschaft, GesellschaftOderNatur, Rest };
// The words a sentence names a step's courses by: „in Deutsch“, „in einer Sprache“, at the
// Gymnasium's calculation „in der Sprache“ …; none for the rest.
QString bereichsWorte(Schritt s, bool gymnasium);

// One subject of the list in the pair, window row r.
struct PaarZeile {
    std::array<Integer, 2> punkte{0, 0};    // points of the pair's first and second semester (0 without a grade)
    std::array<bool, 2> note{false, false}; // the course has a grade (0 points is one)
    bool erhoeht = false;                   // on the raised level in both semesters of the pair
    Bereich bereich = Bereich::Keiner;      // the area Teil 1 covers when it takes the subject
    bool sprache = false, natur = false, gesellschaft = false; // what it serves in Teil 2
    bool fremdsprache = false; // a continued or newly begun foreign language, barred or not
    Integer rang = 0;          // the place of the subject's code among the list's (kuerzelRang)
    bool belegt() const { return note[0] || note[1]; }
    bool erhoehtBelegt() const { return erhoeht && belegt(); }
    // A course without points: no grade, or 0 points. School rules count it as not taken.
    bool ohnePunkte(int spalte) const { return !note[spalte] || punkte[spalte] <= 0; }
};

// The student in one pair, as the calculation and the own sum read it.
struct Paar {
    Schulform form = Schulform::Gymnasium;
    Regeln regeln;
    Integer gewicht1 = 2, gewicht2 = 1;    // the weights of the two parts
    std::array<Integer, 2> semester{1, 2}; // the semesters of the pair: 1..4, or 5 and 6 (first pass)
    Integer deutsch = 0;                   // the row of Deutsch
    Integer mathematik = -1;               // the row of Mathematik
    std::vector<PaarZeile> zeilen;
    // The steps of the school form in the order it takes and names them.
    const std::vector<Schritt>& schritte() const;
    // At the Hansa-Kolleg, beside two foreign languages held on the raised level, Deutsch gives
    // one course.
    bool deutschEinKurs() const;
};

// Where a marked course counts: Teil 1, Teil 2, or at the Hansa-Kolleg Teil 2's doubled course.
enum class Teil : std::uint8_t { Keiner, Eins, Zwei, Doppelt };

// A course marked outside the pair (the own sum counts every mark); no selection of the pair.
struct FremderKurs {
    Integer zeile = 0, semester = 0;
    Teil teil = Teil::Keiner;
    Integer punkte = 0;
    bool note = false;
};

// A selection: the part of every course of the pair, by row and column (0 and 1).
struct Markierung {
    std::vector<std::array<Teil, 2>> teil;
    std::vector<FremderKurs> ausserhalb;
    explicit Markierung(std::size_t zeilen = 0) : teil(zeilen, {Teil::Keiner, Teil::Keiner}) {}
};

// What a step found on a selection.
enum class Befund : std::uint8_t {
    Gut,           // its courses have points
    OhnePunkte,    // a course without points
    KeinKurs,      // its area has no subject held in the pair (not covered by Teil 1)
    NichtGewaehlt, // no course of its area selected, though a subject is held
    Unvollstaendig // courses of its area selected, but not all of one subject
};

struct Kursplatz {
    Integer zeile = 0, semester = 0;
};

// The judgement of a selection: its figures, what each step found, and whether it passes.
struct Urteil {
    // Courses per part, below 5 points per part, weighted sums; kurse2 counts the doubled course.
    Stand stand;
    Integer gesamt = 0;
    Integer teil1Kurse = 0, grauKurse = 0, doppelte = 0; // the marks: Teil 1's, the grey, the doubled
    Integer ohnePunkte = 0;                              // courses without points in either part
    std::vector<std::pair<Schritt, Befund>> schritte;    // in the school form's order
    // The step each course of the pair counts in, an index into schritte; -1 for none.
    std::vector<std::array<std::int8_t, 2>> schrittVon;
    std::vector<Kursplatz> ohneNote, nullPunkte; // the marked courses without a grade, with 0 points
    std::vector<Kursplatz> nichtErhoeht;         // Teil 1 courses of a subject not held on the raised level
    std::vector<Kursplatz> einzeln;              // Teil 1 courses without the other course their subject gives
    bool zuVieleTeil1 = false;                   // more rose courses than Teil 1 and the doubled course hold
    bool zuVieleTeil2 = false;                   // more Teil 2 courses than the areas and the fill need
    bool ausserhalb = false;                     // courses marked outside the pair
    bool besteht = false;                        // a complete selection that breaks no rule
    bool erreicht = false;                       // both part sums reach their minimums
    // The course counts as the marks count them: the rose ones (Teil 1's and the doubled) and the
    // grey ones, by the rules' numbers; a selection whose doubled course is missing is short of a
    // rose course.
    Stand markenStand(const Regeln& regeln) const;
};

Urteil beurteile(const Paar& paar, const Markierung& markierung);

struct Wahl {
    Markierung markierung;
    Urteil urteil;
    bool gefunden = false; // false: no selection at all (an empty list)
};
// The best selection the rules allow in the pair: one that passes, else one that reaches both
// minimums, else any; then the higher total, the higher Teil 1, fewer courses below 5 points and
// fewer without points; then fewer steps that find a course without points or none (so that a
// failing selection names what no other choice of subject would mend). Of equal keys, passing and
// failing selections alike, the one that comes first by its courses: listed in the order of the
// subjects' codes (PaarZeile::rang) and, within a subject, of the semesters, the first course the
// two take differently decides; the selection that takes it wins, and of two that both take it, the
// one that counts it higher: in Teil 1, then as the doubled course, then in Teil 2.
Wahl besteAuswahl(const Paar& paar);

} // namespace fhr
