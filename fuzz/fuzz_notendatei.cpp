// The plain grade-file reader on any bytes: a refused file leaves the shared state as it was and
// shows its one message; a loaded one sets the name from the file and saves to a text that loads
// back to the same text.

#include "fuzz_support.h"
#include "gradefile_fixture.h"
#include "model/globals.h"
#include "model/gradefile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::init();
    fuzz::openGradeFileCatalogue();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = fuzz::scratchPath(QStringLiteral("Anna Beispiel.txt"));
    fuzz::writeScratch(path, data, size);
    fuzz::clearRecord();
    globalsModule.pfad = QStringLiteral("/vorher/Datei.txt");
    fuzz::recorder().clear();
    const QString before = fuzz::recordFingerprint();

    const GradeFileLoad load = leseNotendatei(path);
    if (!load.ok()) {
        FUZZ_CHECK(fuzz::recordFingerprint() == before, QStringLiteral("a refused file changed the shared state"));
        FUZZ_CHECK(fuzz::recorder().messages() == std::vector<QString>{load.message}, load.message);
        return 0;
    }
    FUZZ_CHECK(globalsModule.Name == QStringLiteral("Anna Beispiel"), globalsModule.Name);
    FUZZ_CHECK(globalsModule.pfad == path, globalsModule.pfad);
    fuzz::checkRoundTrip(NotendateiText(), false);
    return 0;
}
