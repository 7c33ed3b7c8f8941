#pragma once
// The colours of the subject labels of the Abitur window's grade grid: the subjects of the
// written examinations 1 to 3 red, the subject of the oral examination 4 blue, every other
// subject row in use black. Labels are matched by the full subject name they show.

#include "platform/arrays.h"
#include "platform/text.h"

#include <QString>

#include <vector>

// A text colour as its red, green and blue parts.
struct Farbe {
    int rot = 0;
    int gruen = 0;
    int blau = 0;
    bool operator==(const Farbe&) const = default;
};

constexpr Farbe FarbeSchwarz{0, 0, 0};
constexpr Farbe FarbeSchriftlich{207, 0, 0}; // examinations 1 to 3
constexpr Farbe FarbeMuendlich{0, 0, 255};   // examination 4

// The text colours of the labels FA(0) .. FA(n - 1), n = fachanzahl (at most 30), from the
// examination subjects PF(1..4) of globalsModule and the labels' texts FA(0..29). Labels from n on
// keep their colours. Each examination subject's full name is looked up once (Fachname, which
// reports an unknown code itself); a later examination's colour wins over an earlier one's.
std::vector<Farbe> PFFaerben(const BoundedArray<QString, 29>& FA);
