// Drawing each print-out of the 30-subject student into a page picture, as the print preview
// does: a white A4 page (595 x 842 points, one pixel per point) made by the sheet itself.

#include "abitur/print/abitur_druck.h"
#include "bench_fenster.h"
#include "fhr/print/fhr_druck.h"
#include "printing/printing.h"

#include <QDate>
#include <benchmark/benchmark.h>

#include <functional>

namespace {

constexpr Integer kBreite = 595;
constexpr Integer kHoehe = 842;

// The Abitur window with the student, both blocks calculated and copied into the shared state,
// as the print dispatcher leaves it before it draws.
AHRDaten& abiturFenster()
{
    bench::fensterUmgebung();
    if (AHRDaten* w = AHRDaten::existing())
        return *w;
    AHRDaten& w = AHRDaten::instance();
    bench::eintragen(w, bench::schueler());
    w.Block1();
    w.BerechnePruefSch();
    w.Seme().setListIndex(4);
    w.LeseDaten();
    return w;
}

void blatt(benchmark::State& state, const std::function<void()>& zeichne)
{
    for (auto _ : state) {
        globalsModule.gPrintOkay = false; // the preview road: the sheet makes its page picture
        zeichne();
        benchmark::DoNotOptimize(previewPage());
    }
    clearPreviewPage();
}

void BM_Druck_Notenuebersicht(benchmark::State& state)
{
    AHRDaten& w = abiturFenster();
    blatt(state, [&] { Schuelernoten(w, nullptr, kBreite, kHoehe, false, lastSem()); });
}

void BM_Druck_Pruefungsprobleme(benchmark::State& state)
{
    AHRDaten& w = abiturFenster();
    blatt(state, [&] { AbiProblem(w, nullptr, kBreite, kHoehe, false); });
}

void BM_Druck_Gesamtergebnis(benchmark::State& state)
{
    AHRDaten& w = abiturFenster();
    const QDate tag(2026, 6, 30);
    blatt(state, [&] { AbiKladde(w, nullptr, tag, kBreite, kHoehe); });
}

void BM_Druck_Zulassungsprobleme(benchmark::State& state)
{
    AHRDaten& w = abiturFenster();
    blatt(state, [&] { ZulassProbleme(w, nullptr, kBreite, kHoehe); });
}

void BM_Druck_FHRBestaetigung(benchmark::State& state)
{
    bench::fensterUmgebung();
    FHRDaten& w = FHRDaten::instance();
    bench::eintragen(w);
    w.BerFHR_Action(w.BerFHR());
    blatt(state, [&] { FHRBestaetig(w, nullptr, kBreite, kHoehe); });
}

} // namespace

BENCHMARK(BM_Druck_Notenuebersicht)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Druck_Pruefungsprobleme)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Druck_Gesamtergebnis)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Druck_Zulassungsprobleme)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Druck_FHRBestaetigung)->Unit(benchmark::kMillisecond);
