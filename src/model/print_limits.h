#pragma once
// The ranges the print settings keep, whatever a preferences file, a setup string or a field
// gives. Every sheet adds the margins to its own positions and steps its lines by the font size,
// and the preview page is as large as the paper: a value outside these ranges would carry the
// sheet off the paper, make a page that cannot be drawn, or overflow the arithmetic on positions.

#include "platform/text.h"

// The print font size in points, and the size a value out of range falls back to.
inline constexpr Integer kMinFontSize = 1;
inline constexpr Integer kMaxFontSize = 100;
inline constexpr Integer kDefaultFontSize = 10;

// The top and left print margins in points, either way (500 points are about 17.6 cm); a value
// out of range falls back to 0.
inline constexpr Integer kMaxPrintMargin = 500;

// The paper's sides in points: at least one point, at most 200 inches, the largest page a PDF
// can hold.
inline constexpr double kMinPaperPoints = 1.0;
inline constexpr double kMaxPaperPoints = 14400.0;

inline Integer fontSizeInRange(Integer size)
{
    return size >= kMinFontSize && size <= kMaxFontSize ? size : kDefaultFontSize;
}

inline Integer printMarginInRange(Integer margin)
{
    return margin >= -kMaxPrintMargin && margin <= kMaxPrintMargin ? margin : 0;
}

// True for a side that a page may have; false for NaN and the infinities too.
inline bool paperSideInRange(double points)
{
    return points >= kMinPaperPoints && points <= kMaxPaperPoints;
}
