#include "platform/save_file.h"

#include <QSaveFile>

FileWrite writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // Unbuffered: a buffered write only fills memory, and a flush that fails later would go
    // unseen, so that commit() puts a short file in the old one's place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {false, false, file.errorString()};
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        FileWrite failed{false, true, file.errorString()};
        file.cancelWriting();
        file.commit(); // removes the temporary file and keeps the old one
        return failed;
    }
    if (!file.commit())
        return {false, true, file.errorString()};
    return {true, true, QString()};
}
