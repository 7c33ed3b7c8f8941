/*
 * Text helpers that keep no state and count positions and fields from 1, while QString counts from
 * 0. Arguments out of range give an empty text, 0 or a clamped value instead of a failure.
 * isNumeric() and val() share numberLength() and so agree on what a number looks like; round()
 * relies on toInteger() for its limits.
 */
#include "platform/text.h"

#include <QStringList>

#include <array>
#include <cmath>
#include <limits>

namespace text {

namespace {

// The no-break space (0xA0) is not in this set, so trim() leaves it standing.
bool isTrimChar(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == QChar(0x0B) || c == QChar(0x0C) ||
           c == QChar(0x2028) || c == QChar(0x2029) || c == QChar(0x0085);
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Length of the plain decimal number starting at pos (sign, digits, optional point and digits);
// 0 when none starts there.
qsizetype numberLength(const QString& s, qsizetype pos)
{
    qsizetype i = pos;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        ++i;
    const qsizetype digitsStart = i;
    while (i < s.size() && isDigit(s[i]))
        ++i;
    if (i == digitsStart)
        return 0;
    // The point counts only with a digit after it: "12.5" has length 4, "12." has length 2, and
    // ".5" has already given 0 above.
    if (i + 1 < s.size() && s[i] == u'.' && isDigit(s[i + 1])) {
        ++i;
        while (i < s.size() && isDigit(s[i]))
            ++i;
    }
    return i - pos;
}

} // namespace

QString trim(const QString& s)
{
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && isTrimChar(s[b]))
        ++b;
    while (e > b && isTrimChar(s[e - 1]))
        --e;
    return s.mid(b, e - b);
}

bool isNumeric(const QString& s)
{
    // The number must fill the whole text, so " 12" and "1e5" are not numeric, though val() reads
    // 12 and 1 from them.
    return !s.isEmpty() && numberLength(s, 0) == s.size();
}

double val(const QString& s)
{
    qsizetype i = 0;
    while (i < s.size() && (s[i] == u' ' || s[i] == u'\t'))
        ++i;
    const qsizetype n = numberLength(s, i);
    if (n == 0)
        return 0.0;
    bool ok = false;
    const double v = s.mid(i, n).toDouble(&ok);
    return ok ? v : 0.0;
}

Integer toInteger(double v)
{
    // NaN fails every comparison below and would reach the cast, which is undefined for it.
    if (std::isnan(v))
        return 0;
    constexpr double maxI = 9.2233720368547748e18;
    // Casting a double beyond the integer's range is undefined too, so 1e30 ends at the largest
    // Integer and -1e30 at the smallest.
    if (v >= maxI)
        return std::numeric_limits<Integer>::max();
    if (v <= -maxI)
        return std::numeric_limits<Integer>::min();
    return static_cast<Integer>(std::trunc(v));
}

Integer round(double v)
{
    // Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
    return toInteger(std::round(v));
}

QString str(Integer v)
{
    return QString::number(v);
}

Integer countFields(const QString& s, const QString& sep)
{
    if (sep.isEmpty())
        return 1;
    // Occurrences read from the left without overlap, as split() finds them (QString::count
    // would also count overlapping ones: "aa" occurs twice in "aaa").
    Integer n = 1;
    for (qsizetype at = s.indexOf(sep); at >= 0; at = s.indexOf(sep, at + sep.size()))
        ++n;
    return n;
}

QString nthField(const QString& s, const QString& sep, Integer i)
{
    if (i < 1)
        return {};
    // split() would cut an empty separator between the characters; here the whole text is field 1,
    // in line with countFields().
    if (sep.isEmpty())
        return i == 1 ? s : QString();
    const QStringList parts = s.split(sep, Qt::KeepEmptyParts, Qt::CaseSensitive);
    return i <= parts.size() ? parts[static_cast<qsizetype>(i - 1)] : QString();
}

QString left(const QString& s, Integer k)
{
    // QString::left() returns the whole text for a negative count, hence the check.
    return k <= 0 ? QString() : s.left(static_cast<qsizetype>(k));
}

QString right(const QString& s, Integer k)
{
    return k <= 0 ? QString() : s.right(static_cast<qsizetype>(k));
}

QString mid(const QString& s, Integer start, Integer count)
{
    // A start before the text moves to 1 without shortening count: mid("abcd", -1, 2) gives "ab".
    if (start < 1)
        start = 1;
    if (start > s.size())
        return {};
    return count < 0 ? s.mid(static_cast<qsizetype>(start - 1))
                     : s.mid(static_cast<qsizetype>(start - 1), static_cast<qsizetype>(count));
}

QString asTextAreaReads(const QString& s)
{
    QString out = s;
    // The pair goes first; otherwise the loop would turn its "\r" into a second line break.
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (QChar& c : out) {
        if (c == u'\r' || c == QChar(0x2028) || c == QChar(0x2029) || c == QChar(0xFDD0) || c == QChar(0xFDD1))
            c = u'\n';
        else if (c == QChar(0x00A0))
            c = u' ';
    }
    return out;
}

bool readAlike(const QString& a, const QString& b)
{
    return a == b || asTextAreaReads(a) == asTextAreaReads(b);
}

bool same(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

Integer inStr(const QString& s, const QString& needle)
{
    if (needle.isEmpty())
        return s.isEmpty() ? 0 : 1;
    // indexOf() gives -1 for no match, which becomes 0; "ST" in "Kunst" is found at 4.
    return s.indexOf(needle, 0, Qt::CaseInsensitive) + 1;
}

QString fromWindows1252(const QByteArray& bytes)
{
    // Bytes 0x80 to 0x9F; from 0xA0 on the code page equals Latin-1.
    static constexpr std::array<char16_t, 32> typographic = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    QString s;
    s.reserve(bytes.size());
    for (const char c : bytes) {
        // char may be signed, and a negative value would miss the range test: 0x80 must arrive as
        // 128 to pick entry 0, while 0xE4 passes through as U+00E4.
        const auto b = static_cast<unsigned char>(c);
        s.append(QChar(b >= 0x80 && b < 0xA0 ? typographic[b - 0x80] : char16_t(b)));
    }
    return s;
}

} // namespace text
