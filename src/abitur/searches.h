#pragma once
// The searches of the Block 1 course selection. All of them work on the Block 1 working set
// alone: the course grid courseSelected, the grade matrix M (a counted course's cell becomes
// KeinWert, so it leaves the pool; only cells above 0 are candidates), the counters S and P
// and the music-practice counter. E is RundeE(P, S).
//
// - suchemax: the best admissible remaining course, whatever it does to E (filling phase).
// - suchebest: the best remaining course, only when it raises E.
// - suchebest2: the best two, three or four remaining courses together, when they raise E.
// - suchebestalle: best remaining courses of at least 5 points while E stays the same.
// - HoleNotenBereich: all four courses of the best whole subject of one area.
//
// Music practice: no search takes a course of a BereichMusPr row once the music-practice
// counter is 3; suchemax takes none before S reaches 32.

#include "abitur/notenfeld.h"
#include "platform/arrays.h"

// A course grid: (row 0..29, semester 1..4); columns 0 and 5 are not used.
using KursRaster = BoundedMatrix<bool, 29, 5>;

// Takes the free course with the most points (first in row-major order among equals) that
// the music-practice rule admits: P and S grow, its cell is used up and selected, Z grows by 1
// for 1 to 4 points. Nothing admissible: Z grows by 22 and nothing else changes.
// neueSpracheOffen is the callers' flag for an owed new language; the search does not use it.
void suchemax(Integer& S, Integer& P, Integer& Z, KursRaster& courseSelected, NotenfeldMatrix& M,
              bool& neueSpracheOffen, Integer& musicCount);

// Counts the best remaining course when Round(40(P+g)/(S+1)) > Round(40P/S); otherwise sets
// stopSearch and changes nothing else. Never clears stopSearch.
void suchebest(Integer& S, Integer& P, KursRaster& courseSelected, NotenfeldMatrix& M, bool& stopSearch,
               Integer& musicCount);

// Counts the first of the groups best 2, best 3, best 4 remaining courses (each above 4 points,
// S + group size at most 48) that raises E; otherwise sets stopSearch.
void suchebest2(Integer& S, Integer& P, KursRaster& courseSelected, NotenfeldMatrix& M, bool& stopSearch,
                Integer& musicCount);

// Counts best remaining courses above 4 points one after another as long as each leaves E
// unchanged. With bisS, it also stops once S has reached bisS.
void suchebestalle(Integer& S, Integer& P, KursRaster& courseSelected, NotenfeldMatrix& M, Integer& musicCount,
                   std::optional<Integer> bisS = std::nullopt);

// Area codes BereichKU (1), BereichGW (2), BereichNW (3): takes all four courses of the best
// subject of the area (list range NFS+1..KUM, KUM+1..GSW or GSW+2..NTW; only rows whose area
// column equals the code). Found: P grows by its sum, Z by 1 per course below 5 (100 for
// 0 points), its courses are selected and used up, meldung stays. None: Z = 100 and meldung
// becomes the area's sentence.
void HoleNotenBereich(Integer bereich, NotenfeldMatrix& M, KursRaster& courseSelected, Integer& P, Integer& Z,
                      QString& meldung);
