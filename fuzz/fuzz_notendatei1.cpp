// The enciphered grade-file reader. The first byte chooses what the rest is: even, a plain text
// that the target enciphers under the key first (so that the reader's text handling is reached);
// odd, the file's bytes as they are (wrong keys, lengths that are no multiple of 8). A refused
// file leaves the shared state as it was; a loaded one saves to a text that loads back the same.

#include "fuzz_support.h"
#include "gradefile_fixture.h"
#include "model/blowfish.h"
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
    if (size < 1)
        return 0;
    const QString key = QStringLiteral("Schlüssel");
    QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    if (data[0] % 2 == 0) {
        Blowfish cipher;
        cipher.setKey(key.toUtf8());
        cipher.Encrypt(bytes);
    }
    const QString path = fuzz::scratchPath(QStringLiteral("Anna"));
    fuzz::writeScratch(path, bytes);
    fuzz::clearRecord();
    globalsModule.pfad = QStringLiteral("/vorher/Datei");
    fuzz::recorder().clear();
    const QString before = fuzz::recordFingerprint();

    const GradeFileLoad load = leseNotendatei1(path, key);
    if (!load.ok()) {
        FUZZ_CHECK(fuzz::recordFingerprint() == before, QStringLiteral("a refused file changed the shared state"));
        FUZZ_CHECK(fuzz::recorder().messages() == std::vector<QString>{load.message}, load.message);
        return 0;
    }
    FUZZ_CHECK(globalsModule.Name == QStringLiteral("Anna"), globalsModule.Name);
    fuzz::checkRoundTrip(NotendateiText(), true);
    return 0;
}
