#include "platform/file_reason.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

// Reasons a test cannot bring about with the system itself (a test run as root has every
// permission; a full disk, a read-only medium or a file in use need a machine of their own):
// each has its German text, and none is the system's own.
TEST(FileReason, EachCauseHasItsGermanText)
{
    const struct {
        int error;
        const char* reason;
    } cases[] = {
        {ENOSPC, "Auf dem Datenträger ist kein Platz mehr frei."},
        {EACCES, "Die Berechtigung fehlt: Zugriff verweigert."},
        {EROFS, "Der Datenträger ist schreibgeschützt."},
        {ETXTBSY, "Die Datei wird gerade von einem anderen Programm benutzt."},
        {ENAMETOOLONG, "Der Dateiname ist zu lang."},
        {ENOENT, "Der Ordner oder die Datei ist nicht (mehr) vorhanden."},
        {0, "Die Datei konnte nicht geschrieben werden."},
        {EHOSTDOWN, "Die Datei konnte nicht geschrieben werden."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(germanFileReason(c.error).toStdString(), c.reason);
    }
    EXPECT_EQ(germanFileReason(0, QFileDevice::OpenError), QStringLiteral("Die Datei konnte nicht geöffnet werden."));
}

// When the failing call's number is lost, the device's own (English) text still leads to the
// German reason.
TEST(FileReason, ADevicesSystemTextIsTranslated)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("fehlt/x.txt")));
    ASSERT_FALSE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(germanFileReason(file, 0), QStringLiteral("Der Ordner oder die Datei ist nicht (mehr) vorhanden."));
    EXPECT_EQ(germanFileReason(file, ENOSPC), QStringLiteral("Auf dem Datenträger ist kein Platz mehr frei."));
}
