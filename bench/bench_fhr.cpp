// The school part of the Fachhochschulreife.
//
// BM_FHR_<Schulform>: the calculation alone for the 30-subject student, semesters 1 and 2, German
// and Biology on the raised level, catalogue lookups (the notes that bar a language) included.
//
// BM_FHR_Abschluss_*: a press of „FHR-Abschluss“ in the real FHR window (offscreen), everything the
// button does: the refusal checks, the calculation, the marks and the figures it shows. For the
// 30-subject list with every subject raised and graded in every semester, each school form and
// each pair (the worst input of the search), and for the example students in every pair.

#include "bench_beispiel.h"
#include "bench_fenster.h"
#include "fhr/fhr_rechnung.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

using bench::BenchKatalog;

FHRRechnung vorlage(const char* schulform)
{
    bench::fensterUmgebung();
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

// Ticks the boxes of the pair (1, 2, 3, or 5 for the first pass) and only them.
void kreuze(FHRDaten& w, int paar)
{
    for (int i = 0; i <= 5; ++i)
        w.FHRSem(i).setValue(i == paar - 1 || i == paar);
}

// Presses „FHR-Abschluss“ as often as the benchmark asks; the label is what the window shows.
void druecke(benchmark::State& state, FHRDaten& w, RecordingUi& ui)
{
    bench::druecke(state, ui, [&w] { w.BerFHR_Action(w.BerFHR()); });
    state.SetLabel((w.Kurse1().text() + QLatin1Char(' ') + w.Kurse2().text() + QLatin1Char(' ') + w.FHRSum().text() +
                    QLatin1Char(' ') + w.FHRErg().text())
                       .toStdString());
}

// The 30 subjects, every one raised and graded in every semester and in the first pass.
void BM_FHR_Abschluss_30_erhoeht(benchmark::State& state)
{
    RecordingUi& ui = bench::fensterUmgebung();
    FHRDaten& w = FHRDaten::instance();
    bench::eintragen(w);
    // The school form's box, as the user ticks it.
    if (state.range(0) == 1)
        w.Abend().setValue(true);
    else if (state.range(0) == 2)
        w.Hansa().setValue(true);
    for (int r = 0; r < 30; ++r) {
        w.NS3(r).setCaption(QString::number(BenchKatalog::punkte(r, 3)));
        w.NS4(r).setCaption(QString::number(BenchKatalog::punkte(r, 4)));
        w.SW1(r).setText(QString::number(BenchKatalog::punkte(r, 2)));
        w.SW2(r).setText(QString::number(BenchKatalog::punkte(r, 3)));
        w.niv(r).setBackdrop(pictures::Kugelblau1());
        w.niv(r + 30).setBackdrop(pictures::Kugelblau1());
        w.nivW(r).setBackdrop(pictures::Kugelblau1());
    }
    kreuze(w, int(state.range(1)));
    druecke(state, w, ui);
    bench::schliesse(w);
}

// An example student loaded into the FHR window, in the school form of the file.
void BM_FHR_Abschluss_Beispiel(benchmark::State& state)
{
    RecordingUi& ui = bench::fensterUmgebung();
    FHRDaten* w = bench::beispielImFenster<FHRDaten>(state, ui, int(state.range(0)));
    if (!w)
        return;
    kreuze(*w, int(state.range(1)));
    druecke(state, *w, ui);
    // Nothing of the student is left to keep when the window closes.
    bench::schliesse(*w);
    globalsModule = GlobalsModule{};
}

} // namespace

BENCHMARK(BM_FHR_Gy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FHR_AGy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FHR_HaK)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FHR_Abschluss_30_erhoeht)
    ->ArgNames({"Gy_AGy_HaK", "Paar"})
    ->ArgsProduct({{0, 1, 2}, {1, 2, 3, 5}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FHR_Abschluss_Beispiel)
    ->ArgNames({"Schueler", "Paar"})
    ->ArgsProduct({{0, 1, 2}, {1, 2, 3, 5}})
    ->Unit(benchmark::kMicrosecond);
