#include "model/kuerzel_rang.h"

#include <algorithm>
#include <numeric>

std::vector<Integer> kuerzelRang(const QStringList& codes)
{
    std::vector<Integer> zeilen(static_cast<std::size_t>(codes.size()));
    std::iota(zeilen.begin(), zeilen.end(), 0);
    std::stable_sort(zeilen.begin(), zeilen.end(),
                     [&](Integer a, Integer b) { return QString::compare(codes[a], codes[b]) < 0; });
    std::vector<Integer> rang(zeilen.size());
    for (std::size_t n = 0; n < zeilen.size(); ++n)
        rang[static_cast<std::size_t>(zeilen[n])] = static_cast<Integer>(n);
    return rang;
}
