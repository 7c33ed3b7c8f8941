#pragma once
// Replacing a user's file in one step. The new bytes go into a temporary file beside the old
// one, unbuffered, so that a full disk or a file-size limit shows at the write itself; only when
// every byte has reached the disk does the temporary file take the old file's place. On any
// failure the old file stays exactly as it was and no temporary file is left behind.

#include <QByteArray>
#include <QString>

struct FileWrite {
    bool ok = false;
    bool created = false; // the temporary file could be created: the failure came while writing
    QString reason;       // why, in German, when ok is false (germanFileReason)
    explicit operator bool() const { return ok; }
};

// Writes bytes as the whole new content of the file at path.
FileWrite writeFileAtomically(const QString& path, const QByteArray& bytes);
