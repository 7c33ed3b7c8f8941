#pragma once
// The order in which the calculations decide between things that rank alike: by subject code,
// never by the row a subject stands in, so that the order of a year group's list decides nothing.

#include "platform/text.h"

#include <QStringList>

#include <vector>

// The place of each code among the codes sorted (exact comparison, letter case included): member
// i for codes[i]. Equal codes keep their order in the list.
std::vector<Integer> kuerzelRang(const QStringList& codes);
