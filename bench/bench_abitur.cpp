// The Abitur calculations for the 30-subject student on a real catalogue file, catalogue lookups
// included: Block 1 (the grade matrix asks the catalogue for the notes of the variant subjects,
// then the selection and all searches run), Block 2, both as the two buttons run them one after
// the other, and the admission counters behind the admission sheet.

#include "abitur/admission.h"
#include "abitur/block1.h"
#include "abitur/block2.h"
#include "bench_student.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

using bench::BenchKatalog;

BenchKatalog& katalog(const char* schulform = "Gy")
{
    static int argc = 1;
    static char name[] = "bench_abitur";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static BenchKatalog k;
    BenchKatalog::machAktuell();
    globalsModule.Schulform = QString::fromLatin1(schulform);
    return k;
}

void block1(benchmark::State& state, const char* schulform)
{
    katalog(schulform);
    const AbiturEingabe ein = bench::schueler();
    Block1Ergebnis erg;
    for (auto _ : state) {
        erg = Block1(ein);
        benchmark::DoNotOptimize(erg);
    }
    state.SetLabel(QStringLiteral("Block 1: %1 points from %2 courses").arg(erg.E).arg(erg.Kurse).toStdString());
}

void BM_Block1_Gy(benchmark::State& state)
{
    block1(state, "Gy");
}
void BM_Block1_AGy(benchmark::State& state)
{
    block1(state, "AGy");
}

void BM_Block2(benchmark::State& state)
{
    katalog();
    const AbiturEingabe ein = bench::schueler();
    Block2Ergebnis erg;
    for (auto _ : state) {
        erg = BerechnePruefSch(ein, false);
        benchmark::DoNotOptimize(erg);
    }
    state.SetLabel(QStringLiteral("Block 2: %1 %2")
                       .arg(text::str(erg.summe), erg.Meldungen.empty() ? QString() : erg.Meldungen.front())
                       .toStdString());
}

// What a teacher waits for after the two buttons "Block 1" and "Block 2 : Prüfungen".
void BM_Block1_und_Block2(benchmark::State& state)
{
    katalog();
    const AbiturEingabe ein = bench::schueler();
    for (auto _ : state) {
        Block1Ergebnis b1 = Block1(ein);
        Block2Ergebnis b2 = BerechnePruefSch(ein, false);
        benchmark::DoNotOptimize(b1);
        benchmark::DoNotOptimize(b2);
    }
}

// The grade matrix (with its catalogue lookups) and the admission counters over four semesters.
void BM_Zulassung(benchmark::State& state)
{
    katalog();
    const AbiturEingabe ein = bench::schueler();
    for (auto _ : state) {
        NotenMatrix30 noten{};
        bool eASport = false;
        Notenfeld(ein, noten, eASport);
        Integer kurse = 0, nullKern = 0, nullProf = 0, summe = 0, unter = 0, nullPflicht = 0;
        std::vector<QString> namen;
        ZulassPruef(noten, true, kurse, nullKern, nullProf, summe, unter, nullPflicht, 4, namen);
        benchmark::DoNotOptimize(summe);
    }
}

} // namespace

BENCHMARK(BM_Block1_Gy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Block1_AGy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Block2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Block1_und_Block2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Zulassung)->Unit(benchmark::kMicrosecond);
