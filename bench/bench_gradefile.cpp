// Saving and loading the 30-subject student's grade file, plain ("<Name>.txt") and enciphered
// ("<Name>"), through the program's own functions; the folder dialog is answered by the
// recording UI service. A load includes finding each subject line's subject.

#include "bench_student.h"
#include "model/gradefile.h"
#include "platform/ui_service.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

using bench::BenchKatalog;

const QString kSchluessel = QStringLiteral("geheimer Schlüssel");

RecordingUi& umgebung()
{
    static int argc = 1;
    static char name[] = "bench_gradefile";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static BenchKatalog katalog;
    static RecordingUi recorder;
    static ScopedUi scope(recorder);
    BenchKatalog::machAktuell();
    recorder.calls.clear();
    return recorder;
}

QString ordner()
{
    static const QString pfad = [] {
        static QTemporaryDir dir;
        return dir.path();
    }();
    return pfad;
}

void speichern(benchmark::State& state, bool verschluesselt)
{
    RecordingUi& ui = umgebung();
    for (auto _ : state) {
        ui.paths.push_back(ordner());
        const SaveResult r = verschluesselt ? SchSpeichere1(kSchluessel) : SchSpeichere();
        if (r != SaveResult::Saved)
            state.SkipWithError("not saved");
    }
}

void laden(benchmark::State& state, bool verschluesselt)
{
    RecordingUi& ui = umgebung();
    ui.paths.push_back(ordner());
    if ((verschluesselt ? SchSpeichere1(kSchluessel) : SchSpeichere()) != SaveResult::Saved)
        state.SkipWithError("not saved");
    const QString datei =
        QDir(ordner()).filePath(globalsModule.Name + (verschluesselt ? QString() : QStringLiteral(".txt")));
    for (auto _ : state) {
        const GradeFileLoad r = verschluesselt ? leseNotendatei1(datei, kSchluessel) : leseNotendatei(datei);
        if (!r.ok())
            state.SkipWithError("not loaded");
    }
}

void BM_Notendatei_speichern(benchmark::State& state)
{
    speichern(state, false);
}
void BM_Notendatei_speichern_verschluesselt(benchmark::State& state)
{
    speichern(state, true);
}
void BM_Notendatei_laden(benchmark::State& state)
{
    laden(state, false);
}
void BM_Notendatei_laden_verschluesselt(benchmark::State& state)
{
    laden(state, true);
}

// A valid record, then subject lines up to the reader's limit of 1 MB, none of them the name of
// a current subject: what a foreign or damaged file costs before it is taken or refused.
void BM_Notendatei_laden_fremd_1MB(benchmark::State& state)
{
    umgebung();
    QByteArray bytes = NotendateiText().toUtf8();
    const QByteArray line = "Unbekanntes Fach;1;2;3;4;5;6;7;8;9;10;11;12\n";
    while (bytes.size() + line.size() < 1024 * 1024)
        bytes += line;
    const QString datei = QDir(ordner()).filePath(QStringLiteral("Fremd.txt"));
    QFile f(datei);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        state.SkipWithError("not written");
    f.close();
    for (auto _ : state)
        if (!leseNotendatei(datei).ok())
            state.SkipWithError("not loaded");
}

} // namespace

BENCHMARK(BM_Notendatei_speichern)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Notendatei_speichern_verschluesselt)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Notendatei_laden)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Notendatei_laden_verschluesselt)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Notendatei_laden_fremd_1MB)->Unit(benchmark::kMillisecond);
