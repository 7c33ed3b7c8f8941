// The Abitur calculations for the 30-subject student on a real catalogue file, catalogue lookups
// included: Block 1 (the grade matrix asks the catalogue for the notes of the variant subjects,
// then the selection and its search run), Block 2, both as the two buttons run them one after
// the other, and the admission counters behind the admission sheet.
//
// BM_Block1_Kurse_*: a press of „Block 1 : Kurse“ in the real Abitur window (offscreen), everything
// the button does: the refusal checks, the search over every selection the rules allow, the marks,
// the figures and the shared state it writes. For the 30-subject list graded in all four semesters
// with many equal sums, each school form, and for the example students.

#include "abitur/admission.h"
#include "abitur/block1.h"
#include "abitur/block2.h"
#include "bench_beispiel.h"
#include "bench_fenster.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

// The 30-subject year group current in the school form; the catalogue holds just its subjects.
void katalog(const char* schulform = "Gy")
{
    bench::fensterUmgebung(30);
    globalsModule.Schulform = QString::fromLatin1(schulform);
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

// Presses „Block 1 : Kurse“ as often as the benchmark asks; the label is what the window shows.
void druecke(benchmark::State& state, AHRDaten& w, RecordingUi& ui)
{
    bench::druecke(state, ui, [&w] { w.BerMax().click(); });
    state.SetLabel((w.Block1Text().text() + QLatin1Char(' ') + w.AHRGk().text()).toStdString());
}

// The 30 subjects graded in all four semesters, every subject with the sum 40: 10/10/10/10
// (muster 0), or four different grades turned by row (muster 1: 12/8/11/9, 8/11/9/12, ...), so
// that the subjects of every area tie in sum and differ in their courses.
//
// Examinations (pruefungen 0): the shared student's German, Biology (profile), Mathematics and
// English, with German, English, Mathematics and Biology raised: three core subjects may be the
// doubled one, Biology covers the sciences. Pruefungen 1, the most choices a list of 30 leaves:
// German and Mathematics raised, French and Latin raised and both carrying the profile toggle, so
// that no examination covers an area: 2 core subjects × 2 profile subjects × 6 sciences × 4 arts
// × 5 social sciences.
AbiturEingabe gleicheSummen(int muster, int pruefungen)
{
    static const int gedreht[4] = {12, 8, 11, 9};
    AbiturEingabe ein = bench::schueler();
    for (int r = 0; r < 30; ++r)
        for (int k = 1; k <= 4; ++k)
            ein.N(r, k) = QString::number(muster == 0 ? 10 : gedreht[(r + k) % 4]);
    const std::vector<int> erhoeht = pruefungen == 0 ? std::vector<int>{0, 1, 15, 16} : std::vector<int>{0, 2, 3, 15};
    for (int r = 0; r < 30; ++r)
        ein.Niv[r] = std::find(erhoeht.begin(), erhoeht.end(), r) != erhoeht.end();
    if (pruefungen == 1) {
        const char* const pf[4] = {"Deu: Deutsch", "Mat: Mathematik", "Frz: Französisch", "Lat: Latein"};
        for (int j = 0; j < 4; ++j) {
            ein.PFFach[j] = QString::fromUtf8(pf[j]);
            ein.prof[j] = j >= 2;
        }
    }
    return ein;
}

void BM_Block1_Kurse_30(benchmark::State& state)
{
    RecordingUi& ui = bench::fensterUmgebung(30);
    AHRDaten& w = AHRDaten::instance();
    bench::eintragen(w, gleicheSummen(int(state.range(1)), int(state.range(2))));
    // The school form's box, as the user ticks it.
    if (state.range(0) == 1)
        w.Abend().setValue(true);
    else if (state.range(0) == 2)
        w.Hansa().setValue(true);
    druecke(state, w, ui);
    bench::schliesse(w);
}

// An example student loaded into the Abitur window, in the school form of the file.
void BM_Block1_Kurse_Beispiel(benchmark::State& state)
{
    RecordingUi& ui = bench::fensterUmgebung(30);
    AHRDaten* w = bench::beispielImFenster<AHRDaten>(state, ui, int(state.range(0)));
    if (!w)
        return;
    druecke(state, *w, ui);
    bench::schliesse(*w);
    globalsModule = GlobalsModule{};
}

} // namespace

BENCHMARK(BM_Block1_Gy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Block1_AGy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Block2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Block1_und_Block2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Zulassung)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Block1_Kurse_30)
    ->ArgNames({"Gy_AGy_HaK", "Muster", "Pruefungen"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Block1_Kurse_Beispiel)->ArgName("Schueler")->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
