#include "platform/save_file.h"

#include "platform/file_reason.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

FileWrite writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // The error number is taken right after the failing call, before the clean-up below can
    // overwrite it.
    errno = 0;
    // Unbuffered: a buffered write only fills memory, and a flush that fails later would go
    // unseen, so that commit() puts a short file in the old one's place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // A folder of that name is refused before the system is asked, without an error number.
        const int error = errno == 0 && QFileInfo(path).isDir() ? EISDIR : errno;
        return {false, false, germanFileReason(file, error)};
    }
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        FileWrite failed{false, true, germanFileReason(file, errno)};
        file.cancelWriting();
        file.commit(); // removes the temporary file and keeps the old one
        return failed;
    }
    errno = 0;
    if (!file.commit())
        return {false, true, germanFileReason(file, errno)};
    return {true, true, QString()};
}
