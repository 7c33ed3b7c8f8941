#pragma once
// The order in which the calculations decide between things that rank alike: by subject code,
// never by the row a subject stands in, so that the order of a year group's list decides nothing.

#include "platform/text.h"

#include <QStringList>

#include <vector>

// The place of each code among the codes sorted: member i for codes[i]. Codes compare character
// by character by the characters' Unicode values, not as a dictionary does: digits before capitals,
// capitals before small letters, and umlauts and "ß" after every plain letter ("Phi" before "Päd").
// The manual states this order. Equal codes keep their order in the list.
std::vector<Integer> kuerzelRang(const QStringList& codes);
