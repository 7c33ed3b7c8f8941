#pragma once
// Why a file could not be written or read, in German. The system's own texts ("No space left on
// device") are English on most machines; every message the program shows names the reason in
// its own language instead: no space left, no permission, folder gone, name too long, in use.

#include <QFileDevice>
#include <QString>

// The German reason for a system error number (errno) of a file operation. For 0, or a number
// without a reason of its own, the general reason of the kind of failure.
QString germanFileReason(int systemError, QFileDevice::FileError kind = QFileDevice::WriteError);

// The reason for a failed operation on file: the error number the failing call left (0 when
// unknown), else the one whose system text the device reports, else the device's kind of failure.
// Never the system's English text.
QString germanFileReason(const QFileDevice& file, int systemError);
