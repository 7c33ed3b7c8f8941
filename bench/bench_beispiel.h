#pragma once
// The example students of examples/ for the window benchmarks: the example catalogue, laid out
// once by the program's own code beside a temporary program folder, its year group made current
// with a fresh shared state, and each student's grade file loaded into a window.

#include "beispiel/beispiel.h"
#include "model/globals.h"
#include "model/gradefile.h"
#include "platform/database.h"
#include "platform/ui_service.h"
#include "shell/year_group.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace bench {

inline constexpr const char* kBeispiele[] = {"Lena Hoffmann", "Murat Demir", "Jana Petersen"};

inline QString beispielKatalog()
{
    static QTemporaryDir ordner;
    static const QString datei = [] {
        beispiel::legeKatalogAn(ordner.path(), QStringLiteral(QUENDORA_SOURCE_DIR "/examples/Fachkürzel.txt"));
        return ordner.filePath(QStringLiteral("Quendora.sqlite"));
    }();
    return datei;
}

// The example catalogue open and its year group current in a fresh shared state; false when the
// year group did not load.
inline bool beispielJahrgang()
{
    MarulDB().close();
    MarulDB().open(beispielKatalog());
    globalsModule = GlobalsModule{};
    return makeYearGroupCurrent(beispiel::kJahrgang) == YearGroupResult::Loaded;
}

// The grade file of example student i (0 to 2).
inline QString beispielDatei(int i)
{
    return QStringLiteral(QUENDORA_SOURCE_DIR "/examples/") + QString::fromUtf8(kBeispiele[i]) + QStringLiteral(".txt");
}

// Example student i loaded into the window (Fenster::instance()) as the program loads a grade
// file, in the school form of the file; nullptr, and the benchmark skipped, when it did not load.
template <class Fenster> Fenster* beispielImFenster(benchmark::State& state, RecordingUi& ui, int i)
{
    const bool jahrgang = beispielJahrgang();
    Fenster& w = Fenster::instance();
    if (!jahrgang || !leseNotendatei(beispielDatei(i)).ok() || !ui.messages().empty()) {
        state.SkipWithError("example student not loaded");
        return nullptr;
    }
    w.schuelerZeigen(QString());
    return &w;
}

} // namespace bench
