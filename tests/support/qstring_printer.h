#pragma once
// Readable texts in failure messages: GoogleTest prints a QString in quotes instead of its bytes.

#include <QString>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
