#pragma once
// What every fuzz target shares: the Qt application object, a scratch folder for the file an
// input becomes, the recording UI service, and a stop that names a broken property. A check
// that fails aborts, so that libFuzzer keeps the input as a crash.

#include "platform/ui_service.h"

#include <QString>

#include <cstddef>
#include <cstdint>

namespace fuzz {

// Once per process: the application object, a scratch folder (on $TMPDIR) and the recording UI.
void init();

// The path of a file of that name in the scratch folder, and writing an input there.
QString scratchPath(const QString& name);
void writeScratch(const QString& path, const std::uint8_t* data, std::size_t size);
void writeScratch(const QString& path, const QByteArray& bytes);

// Every message and dialog of the code under test; cleared by the targets per input.
RecordingUi& recorder();

[[noreturn]] void broken(const char* check, const QString& detail);

} // namespace fuzz

#define FUZZ_CHECK(cond, detail)                                                                                       \
    do {                                                                                                               \
        if (!(cond))                                                                                                   \
            ::fuzz::broken(#cond, (detail));                                                                           \
    } while (false)
