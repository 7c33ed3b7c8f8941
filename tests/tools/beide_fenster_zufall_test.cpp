// Seeded random roads through both windows: each is run side by side and as a fresh run with one
// window at a time, compared step by step and checked after every step; a failure is reported with
// its seed and shortened to the fewest steps that still fail.
//
// QUENDORA_WEGE sets the number of random roads (default 40), QUENDORA_WEGE_SEED the first seed.

#include "beide_fenster.h"

namespace {

class BeideFensterZufall : public BeideFenster {};

// ---- Random roads

TEST_F(BeideFensterZufall, RandomRoadsThroughBothWindowsGiveWhatAFreshRunGives)
{
    const int wege = qEnvironmentVariableIsSet("QUENDORA_WEGE") ? qEnvironmentVariableIntValue("QUENDORA_WEGE") : 40;
    const unsigned erster = qEnvironmentVariableIsSet("QUENDORA_WEGE_SEED")
                                ? unsigned(qEnvironmentVariableIntValue("QUENDORA_WEGE_SEED"))
                                : 1u;
    int fehler = 0;
    for (unsigned seed = erster; seed < erster + unsigned(wege) && fehler < 3; ++seed) {
        std::mt19937 zufall(seed);
        const Strecke weg = zufallsweg(zufall, 10);
        if (abweichung(weg).isEmpty())
            continue;
        ++fehler;
        const Strecke kurz = kuerze(weg);
        ADD_FAILURE() << "road of seed " << seed << " (QUENDORA_WEGE_SEED=" << seed
                      << " QUENDORA_WEGE=1), shortened to " << kurz.size() << " steps:\n  "
                      << beschreibe(kurz).toStdString() << "\n"
                      << abweichung(kurz).join('\n').toStdString();
    }
}

} // namespace
