/*
 * Keeps one application object, scratch folder and recording UI for the whole process, and turns a
 * failed check into an abort. init() must run first, because scratchPath() and recorder()
 * dereference what it creates. A target then writes its input to a scratch path, runs the code
 * under test and reads the messages from the recorder.
 */
#include "fuzz_support.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace fuzz {

namespace {

// Never destroyed: the catalogue connection and Qt's own statics outlive every input and the
// process ends without tearing the application down.
QCoreApplication* g_app = nullptr;
std::unique_ptr<QTemporaryDir> g_scratch;
std::unique_ptr<RecordingUi> g_ui;

} // namespace

void init()
{
    if (g_app)
        return;
    // QCoreApplication keeps references to argc and argv, so both must outlive it.
    static int argc = 1;
    static char name[] = "quendora_fuzz";
    static char* argv[] = {name, nullptr};
    g_app = new QCoreApplication(argc, argv);
    g_scratch = std::make_unique<QTemporaryDir>();
    if (!g_scratch->isValid())
        broken("scratch folder", g_scratch->errorString());
    g_ui = std::make_unique<RecordingUi>();
    setUi(g_ui.get());
}

QString scratchPath(const QString& name)
{
    return g_scratch->filePath(name);
}

void writeScratch(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Truncating drops the tail of a longer earlier input, and a short write counts as a failure.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        broken("scratch file", file.errorString());
}

void writeScratch(const QString& path, const std::uint8_t* data, std::size_t size)
{
    writeScratch(path, QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
}

RecordingUi& recorder()
{
    return *g_ui;
}

void broken(const char* check, const QString& detail)
{
    std::fprintf(stderr, "\nFUZZ CHECK FAILED: %s\n%s\n", check, detail.toUtf8().constData());
    std::abort();
}

} // namespace fuzz
