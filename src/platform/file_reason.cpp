/*
 * Finds the German sentence for a failed file operation, going from the most exact clue to the
 * vaguest. Both overloads look the error number up in kReasons and end at byKind(), which has a
 * sentence for whatever kind it is given. The overload that takes a device tries one more clue in
 * between, the error text the device holds.
 */
#include "platform/file_reason.h"

#include <cerrno>
#include <cstring>
#include <initializer_list>

namespace {

// The texts are UTF-8 literals and are decoded with fromUtf8 only when a row matches.
struct Reason {
    int error;
    const char* text;
};

// The numbers a file operation can leave, each with its German reason.
const std::initializer_list<Reason> kReasons = {
    {ENOSPC, "Auf dem Datenträger ist kein Platz mehr frei."},
    {EDQUOT, "Der Speicherplatz, der Ihnen auf dem Datenträger zusteht, ist aufgebraucht."},
    {EFBIG, "Die Datei wäre größer, als das System erlaubt."},
    {EACCES, "Die Berechtigung fehlt: Zugriff verweigert."},
    {EPERM, "Die Berechtigung fehlt: Der Vorgang ist nicht erlaubt."},
    {EROFS, "Der Datenträger ist schreibgeschützt."},
    {ENOENT, "Der Ordner oder die Datei ist nicht (mehr) vorhanden."},
    {ENOTDIR, "Ein Teil des Pfades ist kein Ordner."},
    {ENAMETOOLONG, "Der Dateiname ist zu lang."},
    {ETXTBSY, "Die Datei wird gerade von einem anderen Programm benutzt."},
    {EBUSY, "Die Datei wird gerade von einem anderen Programm benutzt."},
    {EISDIR, "Unter diesem Namen steht ein Ordner."},
    {EEXIST, "Unter diesem Namen steht schon etwas anderes."},
    {ELOOP, "Der Pfad führt über zu viele Verknüpfungen."},
    {EMFILE, "Es sind zu viele Dateien geöffnet."},
    {ENFILE, "Es sind zu viele Dateien geöffnet."},
    {EIO, "Der Datenträger meldet einen Ein-/Ausgabefehler."},
    {ENXIO, "Das Gerät ist nicht erreichbar."},
    {ENODEV, "Das Gerät ist nicht erreichbar."},
    {EINVAL, "Der Name ist für diesen Datenträger ungültig."},
};

// The default branch covers WriteError, NoError and the kinds without a case of their own, so the
// result is never empty.
QString byKind(QFileDevice::FileError kind)
{
    switch (kind) {
    case QFileDevice::ReadError:
        return QStringLiteral("Die Datei konnte nicht gelesen werden.");
    case QFileDevice::OpenError:
        return QStringLiteral("Die Datei konnte nicht geöffnet werden.");
    case QFileDevice::ResourceError:
        return QStringLiteral("Dem System fehlen die Mittel dafür, etwa freier Platz oder Speicher.");
    case QFileDevice::RenameError:
    case QFileDevice::CopyError:
        return QStringLiteral("Die fertige Datei konnte nicht an ihren Platz gelegt werden.");
    case QFileDevice::RemoveError:
        return QStringLiteral("Die alte Datei konnte nicht entfernt werden.");
    case QFileDevice::PermissionsError:
        return QStringLiteral("Die Berechtigung fehlt: Zugriff verweigert.");
    default:
        return QStringLiteral("Die Datei konnte nicht geschrieben werden.");
    }
}

} // namespace

QString germanFileReason(int systemError, QFileDevice::FileError kind)
{
    // No row holds 0, so an unknown number falls through: germanFileReason(0) ends at
    // byKind(WriteError) and says that the file could not be written.
    for (const Reason& r : kReasons)
        if (r.error == systemError)
            return QString::fromUtf8(r.text);
    return byKind(kind);
}

QString germanFileReason(const QFileDevice& file, int systemError)
{
    // The number goes first because it needs no comparison of texts, which depend on the system's
    // language.
    for (const Reason& r : kReasons)
        if (r.error == systemError)
            return QString::fromUtf8(r.text);
    // The device reports the system's text: the number behind it tells the reason.
    const QString said = file.errorString();
    // Each row's number is turned into the system's wording and searched for within the device's
    // text, so extra words around it do no harm. A device text containing strerror(ENOSPC) gives
    // the sentence about missing space. The first matching row wins.
    for (const Reason& r : kReasons)
        if (!said.isEmpty() && said.contains(QString::fromLocal8Bit(std::strerror(r.error)), Qt::CaseInsensitive))
            return QString::fromUtf8(r.text);
    // A device that recorded no error is treated as a failed write.
    return byKind(file.error() == QFileDevice::NoError ? QFileDevice::WriteError : file.error());
}
