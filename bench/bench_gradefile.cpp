// The grade file of a year group of 30 subjects: composing and writing it (the save), reading it
// back (the load), and reading a foreign file of many subject lines up to the 1 MB limit.

#include "model/catalogue_schema.h"
#include "model/globals.h"
#include "model/gradefile.h"
#include "platform/database.h"
#include "platform/ui_service.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

const char* const codes[30] = {"Deu", "Eng", "Frz", "Lat", "Spn", "Kun", "Mus", "The", "Mpr", "KuV",
                               "PGW", "Geo", "Ges", "PGV", "GeV", "Mat", "Bio", "Che", "Phy", "BiV",
                               "ChV", "PhV", "Inf", "Spo", "SpT", "Rel", "Phi", "Psy", "Wir", "Sem"};

struct Umgebung {
    QTemporaryDir dir;
    RecordingUi ui;
    ScopedUi scope{ui};

    Umgebung()
    {
        if (!dir.isValid() || !MarulDB().open(dir.filePath(QStringLiteral("Quendora.sqlite"))) ||
            !createCatalogueTables(MarulDB()))
            std::abort();
        for (int i = 0; i < 30; ++i)
            MarulDB().SQLExecute(QStringLiteral("INSERT INTO Faecher (FachNummer, FachName, FachKuerzel, "
                                                "FachAufgfeld, FachZusatz) VALUES (?, ?, ?, ?, ?)"),
                                 {i + 1, QStringLiteral("Fach ") + QString::fromLatin1(codes[i]),
                                  QString::fromLatin1(codes[i]), QStringLiteral("1"), QString()});
        globalsModule = GlobalsModule{};
        for (int i = 0; i < 30; ++i)
            globalsModule.Faechernam[i + 1] = QString::fromLatin1(codes[i]);
        globalsModule.fachanzahl = 30;
        globalsModule.Name = QStringLiteral("Anna Beispiel");
        for (Integer j = 1; j <= 30; ++j)
            for (Integer c = 1; c <= 12; ++c)
                globalsModule.daten(j, c) = (j * 7 + c) % 16;
    }

    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
};

Umgebung& umgebung()
{
    static int argc = 1;
    static char name[] = "bench_gradefile";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static Umgebung u;
    return u;
}

void Save30(benchmark::State& state)
{
    Umgebung& u = umgebung();
    for (auto _ : state) {
        u.ui.paths = {u.dir.path()};
        if (SchSpeichere() != SaveResult::Saved)
            state.SkipWithError("not saved");
    }
}
BENCHMARK(Save30)->Unit(benchmark::kMicrosecond);

void Load30(benchmark::State& state)
{
    Umgebung& u = umgebung();
    u.ui.paths = {u.dir.path()};
    if (SchSpeichere() != SaveResult::Saved)
        std::abort();
    const QString file = u.path("Anna Beispiel.txt");
    for (auto _ : state)
        if (!leseNotendatei(file).ok())
            state.SkipWithError("not loaded");
}
BENCHMARK(Load30)->Unit(benchmark::kMicrosecond);

// A valid record, then subject lines up to the reader's limit of 1 MB, none of them the name of
// a current subject but the last.
void LoadForeign1MB(benchmark::State& state)
{
    Umgebung& u = umgebung();
    QByteArray bytes = NotendateiText().toUtf8();
    const QByteArray line = "Unbekanntes Fach;1;2;3;4;5;6;7;8;9;10;11;12\n";
    while (bytes.size() + 2 * line.size() < 1024 * 1024)
        bytes += line;
    bytes += "Fach Sem;15;15;15;15\n";
    const QString file = u.path("Fremd.txt");
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        std::abort();
    f.close();
    for (auto _ : state)
        if (!leseNotendatei(file).ok())
            state.SkipWithError("not loaded");
}
BENCHMARK(LoadForeign1MB)->Unit(benchmark::kMillisecond);

} // namespace
