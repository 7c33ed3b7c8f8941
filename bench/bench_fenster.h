#pragma once
// The windows of the window and print-out benchmarks: a GUI application on the offscreen platform
// with the shared student's catalogue, every message recorded instead of shown, and helpers that
// type the student into the Abitur and FHR windows as the user would leave them.

#include "abitur/window/ahr_daten.h"
#include "bench_student.h"
#include "fhr/window/fhr_daten.h"
#include "platform/ui/pictures.h"
#include "platform/ui_service.h"

#include <QApplication>
#include <QSqlDatabase>
#include <QStyleFactory>
#include <benchmark/benchmark.h>

namespace bench {

// The application, the catalogue of faecherImKatalog subjects (the first 30 are the year group)
// and the recording UI service, made once per program; every call makes the student's year
// group current again, in that catalogue.
inline RecordingUi& fensterUmgebung(int faecherImKatalog = 200)
{
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    static bool platform = qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's registry of database connections must outlive the application: the application's
    // destructor runs a clean-up of Qt Sql that still asks it (otherwise a crash at exit).
    static const bool sqlRegistry = QSqlDatabase::contains(QString());
    static QApplication app(argc, argv);
    static bool style = [] {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        return true;
    }();
    static BenchKatalog katalog(faecherImKatalog);
    static RecordingUi recorder;
    static ScopedUi scope(recorder);
    (void)platform;
    (void)sqlRegistry;
    (void)style;
    recorder.calls.clear();
    const QString datei = katalog.ordner() + QStringLiteral("/Quendora.sqlite");
    if (MarulDB().path() != datei) {
        MarulDB().close();
        MarulDB().open(datei);
    }
    BenchKatalog::machAktuell();
    return recorder;
}

// Closes every window and lets Qt destroy it.
inline void allesSchliessen()
{
    QApplication::closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The window emptied, closed and gone: the next benchmark opens its own.
template <class Fenster> void schliesse(Fenster& w)
{
    w.schuelerLeeren();
    w.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Presses a window's button (druck) as often as the benchmark asks; the messages it recorded
// are dropped outside the timing.
template <class Druck> void druecke(benchmark::State& state, RecordingUi& ui, Druck druck)
{
    for (auto _ : state) {
        druck();
        state.PauseTiming();
        ui.calls.clear();
        state.ResumeTiming();
    }
}

// The student typed into the Abitur window.
inline void eintragen(AHRDaten& w, const AbiturEingabe& ein)
{
    w.Fremdspr().setCaption(ein.Fremdspr);
    for (int j = 0; j < 4; ++j) {
        w.PFFach(j).setCaption(ein.PFFach[j]);
        w.prof(j).setValue(ein.prof[j]);
        w.Ps(j).setText(ein.Ps[j]);
        w.Pm(j).setText(ein.Pm[j]);
    }
    for (int r = 0; r < 30; ++r) {
        for (int k = 1; k <= 4; ++k)
            w.N(r, k).setText(ein.N(r, k));
        w.wost(r).setText(ein.wost[r]);
        if (ein.Niv[r])
            w.Niv(r).setBackdrop(pictures::Kugelblau1());
    }
    w.BLLPunkte().setText(ein.BLLPunkte);
    w.BLLBl1().setValue(ein.BLLBl1);
    w.SchName().setText(globalsModule.Name);
}

// The student's first two semesters in the FHR window, the pair S1 + S2 ticked.
inline void eintragen(FHRDaten& w)
{
    for (int r = 0; r < 30; ++r) {
        w.NS1(r).setCaption(QString::number(BenchKatalog::punkte(r, 1)));
        w.NS2(r).setCaption(QString::number(BenchKatalog::punkte(r, 2)));
    }
    w.SchName1().setText(globalsModule.Name);
    w.FHRSem(0).setValue(true);
    w.FHRSem(1).setValue(true);
}

} // namespace bench
