// The school part of the Fachhochschulreife for the 30-subject student: semesters 1 and 2 of
// every subject, German and Biology on the raised level, for each school form, catalogue
// lookups (the notes that bar a language) included.

#include "bench_student.h"
#include "fhr/fhr_rechnung.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

using bench::BenchKatalog;

FHRRechnung vorlage(const char* schulform)
{
    static int argc = 1;
    static char name[] = "bench_fhr";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static BenchKatalog katalog;
    BenchKatalog::machAktuell();
    globalsModule.Schulform = QString::fromLatin1(schulform);
    FHRRechnung r;
    for (int z = 0; z < 30; ++z) {
        r.NS1[z].Text = QString::number(BenchKatalog::punkte(z, 1));
        r.NS2[z].Text = QString::number(BenchKatalog::punkte(z, 2));
        r.niv[z] = BenchKatalog::erhoeht(z) ? Kugel::Blau1 : Kugel::Weiss1;
    }
    r.FHRSem[0] = true; // the pair S1 + S2
    r.FHRSem[1] = true;
    return r;
}

void fhr(benchmark::State& state, const char* schulform)
{
    const FHRRechnung eingabe = vorlage(schulform);
    FHRRechnung r = eingabe;
    for (auto _ : state) {
        r = eingabe;
        r.BerFHR_Action();
        benchmark::DoNotOptimize(r.FHRSum);
    }
    state.SetLabel(
        (r.FHRSum + QLatin1Char(' ') + r.FHRErg + QLatin1Char(' ') + r.Meldungen.join(QLatin1Char('|'))).toStdString());
}

void BM_FHR_Gy(benchmark::State& state)
{
    fhr(state, "Gy");
}
void BM_FHR_AGy(benchmark::State& state)
{
    fhr(state, "AGy");
}
void BM_FHR_HaK(benchmark::State& state)
{
    fhr(state, "HaK");
}

} // namespace

BENCHMARK(BM_FHR_Gy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FHR_AGy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FHR_HaK)->Unit(benchmark::kMicrosecond);
