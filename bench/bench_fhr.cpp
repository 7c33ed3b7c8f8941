// The school part of the Fachhochschulreife.
//
// BM_FHR_<Schulform>: the calculation alone for the 30-subject student, semesters 1 and 2, German
// and Biology on the raised level, catalogue lookups (the notes that bar a language) included.
//
// BM_FHR_Abschluss_*: a press of „FHR-Abschluss“ in the real FHR window (offscreen), everything the
// button does: the refusal checks, the calculation, the marks and the figures it shows. For the
// 30-subject list with every subject raised, each school form and each pair, in the grade patterns
// that make the search work hardest (Muster: graded, all at 0, all at 1 to 5, all without a grade,
// equal sums, a student who passes only at the Hansa-Kolleg; Bereich: one area alone with points,
// or one area alone at 0), and for the example students in every pair.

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

// The grade patterns of the 30-subject list (bench_student.h: Deutsch row 0, the languages 1 to 4,
// the arts 5 to 9, the social sciences 10 to 14, Mathematik 15, the sciences of Teil 2 Biologie,
// Chemie, Physik 16 to 18, further sciences to 22, then Sport and the subjects beside the areas).
enum Muster {
    Benotet,         // 3 to 15 points, spread over the rows
    AlleNull,        // every course at 0
    EinsBisFuenf,    // every course at 1 to 5
    OhneNote,        // every field empty
    GleicheSummen,   // 8 and 10 in turn: every subject the same sum in every pair
    HansaBestanden,  // 10 points, but the languages beside Englisch, the social sciences beside PGW
                     // and the sciences beside Biologie at 0: passes at the Hansa-Kolleg
    NurBereichPunkte, // every course at 0 but those of one required area (graded)
    BereichNull,      // graded, but the courses of one required area at 0: nothing can pass
};

// The required areas as rows of the list.
enum Bereich { Deutsch, Sprachen, Gesellschaft, Mathematik, Natur };
bool imBereich(int r, int bereich)
{
    switch (bereich) {
    case Deutsch:
        return r == 0;
    case Sprachen:
        return r >= 1 && r <= 4;
    case Gesellschaft:
        return r >= 10 && r <= 14;
    case Mathematik:
        return r == 15;
    default:
        return r >= 16 && r <= 18;
    }
}

// The points of row r in semester k (1 to 4, 5 and 6 the first pass); -1 for an empty field.
int punkte(int muster, int bereich, int r, int k)
{
    const int benotet = int(BenchKatalog::punkte(r, k <= 4 ? k : k - 3));
    switch (muster) {
    case AlleNull:
        return 0;
    case EinsBisFuenf:
        return 1 + (r * 7 + k * 5) % 5;
    case OhneNote:
        return -1;
    case GleicheSummen:
        return (r + k) % 2 == 0 ? 10 : 8;
    case HansaBestanden:
        return (r >= 2 && r <= 4) || (r >= 11 && r <= 14) || (r >= 17 && r <= 22) ? 0 : 10;
    case NurBereichPunkte:
        return imBereich(r, bereich) ? benotet : 0;
    case BereichNull:
        return imBereich(r, bereich) ? 0 : benotet;
    default:
        return benotet;
    }
}

// The 30 subjects, every one raised in every semester and in the first pass, in the grade pattern
// muster (for the area patterns, of area bereich), at school form form (0 Gy, 1 AGy, 2 HaK), the
// pair paar ticked.
void dreissigErhoeht(benchmark::State& state, int muster, int bereich, int form, int paar)
{
    RecordingUi& ui = bench::fensterUmgebung();
    FHRDaten& w = FHRDaten::instance();
    bench::eintragen(w);
    // The school form's box, as the user ticks it.
    if (form == 1)
        w.Abend().setValue(true);
    else if (form == 2)
        w.Hansa().setValue(true);
    auto text = [&](int r, int k) {
        const int p = punkte(muster, bereich, r, k);
        return p < 0 ? QString() : QString::number(p);
    };
    for (int r = 0; r < 30; ++r) {
        w.NS1(r).setCaption(text(r, 1));
        w.NS2(r).setCaption(text(r, 2));
        w.NS3(r).setCaption(text(r, 3));
        w.NS4(r).setCaption(text(r, 4));
        w.SW1(r).setText(text(r, 5));
        w.SW2(r).setText(text(r, 6));
        w.niv(r).setBackdrop(pictures::Kugelblau1());
        w.niv(r + 30).setBackdrop(pictures::Kugelblau1());
        w.nivW(r).setBackdrop(pictures::Kugelblau1());
    }
    kreuze(w, paar);
    druecke(state, w, ui);
    bench::schliesse(w);
}

void BM_FHR_Abschluss_30_erhoeht(benchmark::State& state)
{
    dreissigErhoeht(state, int(state.range(0)), 0, int(state.range(1)), int(state.range(2)));
}

void BM_FHR_Abschluss_30_erhoeht_Bereich(benchmark::State& state)
{
    dreissigErhoeht(state, int(state.range(0)), int(state.range(1)), int(state.range(2)), int(state.range(3)));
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
    ->ArgNames({"Muster", "Gy_AGy_HaK", "Paar"})
    ->ArgsProduct({{Benotet, AlleNull, EinsBisFuenf, OhneNote, GleicheSummen, HansaBestanden}, {0, 1, 2}, {1, 2, 3, 5}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FHR_Abschluss_30_erhoeht_Bereich)
    ->ArgNames({"Muster", "Bereich", "Gy_AGy_HaK", "Paar"})
    ->ArgsProduct({{NurBereichPunkte, BereichNull}, {Deutsch, Sprachen, Gesellschaft, Mathematik, Natur}, {0, 1, 2},
                   {1, 2, 3, 5}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FHR_Abschluss_Beispiel)
    ->ArgNames({"Schueler", "Paar"})
    ->ArgsProduct({{0, 1, 2}, {1, 2, 3, 5}})
    ->Unit(benchmark::kMicrosecond);
