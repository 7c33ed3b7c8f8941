// Opening the big windows for the 30-subject year group on the offscreen platform: built from
// their layouts with their Open handlers (catalogue lookups included), shown and painted once.
// The catalogue window lists a catalogue of 200 subjects.

#include "bench_fenster.h"
#include "catalogue/faecher_fenster.h"

#include <benchmark/benchmark.h>

namespace {

template <typename Oeffnen> void oeffnen(benchmark::State& state, Oeffnen oeffne)
{
    bench::fensterUmgebung();
    for (auto _ : state) {
        QWidget& w = oeffne();
        w.show();
        QCoreApplication::processEvents(); // the expose, and with it the first painting
        state.PauseTiming();
        bench::allesSchliessen();
        bench::BenchKatalog::machAktuell();
        state.ResumeTiming();
    }
}

void BM_Abiturfenster_oeffnen(benchmark::State& state)
{
    oeffnen(state, []() -> QWidget& { return AHRDaten::instance(); });
}

void BM_FHRFenster_oeffnen(benchmark::State& state)
{
    oeffnen(state, []() -> QWidget& { return FHRDaten::instance(); });
}

void BM_Faecherfenster_oeffnen_200_Faecher(benchmark::State& state)
{
    oeffnen(state, []() -> QWidget& { return Faecher::instance(); });
}

} // namespace

BENCHMARK(BM_Abiturfenster_oeffnen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FHRFenster_oeffnen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Faecherfenster_oeffnen_200_Faecher)->Unit(benchmark::kMillisecond);
