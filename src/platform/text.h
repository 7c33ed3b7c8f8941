#pragma once
// Text and number functions with the exact semantics the program's rules are written
// against: the numeric value of a text is its leading number (0 when there is none),
// whole numbers cut fractions toward zero, Round goes half away from zero, fields are
// counted between separators, and text equality ignores letter case.

#include <QByteArray>
#include <QString>
#include <cstdint>

using Integer = std::int64_t;

namespace text {

// Removes blanks, tabs and line-end characters at both ends.
QString trim(const QString& s);

// True when the whole text is one decimal number: optional sign, digits, optionally a point
// followed by digits; nothing else, not even blanks. The empty text, "-" and "--" are not numeric.
bool isNumeric(const QString& s);

// The value of the decimal number the text begins with, after leading blanks; 0 when none.
double val(const QString& s);

// A double cut toward zero, clamped to the range of Integer.
Integer toInteger(double v);

// val() cut toward zero.
inline Integer intVal(const QString& s)
{
    return toInteger(val(s));
}

// Half away from zero, as a whole number.
Integer round(double v);

// Decimal text of a whole number: "-" for negatives, digits, nothing else.
QString str(Integer v);

// Number of fields at a separator: one more than the occurrences (the empty text is one field).
Integer countFields(const QString& s, const QString& sep);

// Field i (1-based) at a separator; the empty text when i is out of range.
QString nthField(const QString& s, const QString& sep, Integer i);

// The first k characters, or the whole text when it is shorter.
QString left(const QString& s, Integer k);

// The last k characters, or the whole text when it is shorter.
QString right(const QString& s, Integer k);

// Characters from 1-based position start, count of them (all to the end when count < 0).
QString mid(const QString& s, Integer start, Integer count = -1);

// Text equality that ignores letter case.
bool same(const QString& a, const QString& b);

// The text as a text area gives it back once it is set: every line end written as one line feed
// (CR LF, a lone CR, LF, U+2028, U+2029, and the area's frame marks U+FDD0 and U+FDD1 are each one
// line end), a no-break space as a blank.
QString asTextAreaReads(const QString& s);

// Whether two texts read alike: the same characters, letter case included, once each is read as a
// text area gives it back (the same line breaks however each is written, a no-break space a blank).
bool readAlike(const QString& a, const QString& b);

// 1-based position of the first occurrence of needle ignoring case, 0 when not found.
Integer inStr(const QString& s, const QString& needle);

// Bytes in code page 1252 ("ANSI" of Windows editors) as text: every byte one character. The
// five bytes the code page leaves undefined become the C1 control of the same number.
QString fromWindows1252(const QByteArray& bytes);

} // namespace text
