#pragma once
// What every GUI test program sets up before its application object, so that a passing test
// prints nothing of Qt's own:
// - a runtime folder of its own where the session has none (a container, a login over ssh):
//   without one Qt warns "XDG_RUNTIME_DIR not set" in every program;
// - the offscreen platform's notes that it cannot raise a window or pass size hints to a window
//   manager, which it does not have. The program raises its windows and fixes their sizes as it
//   should on a desktop; every other message still reaches the output.

#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>

#include <memory>

namespace quiet_platform_detail {
inline QtMessageHandler g_next = nullptr;

inline void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && (message == QLatin1String("This plugin does not support raise()") ||
                                 message == QLatin1String("This plugin does not support propagateSizeHints()")))
        return;
    if (g_next)
        g_next(type, context, message);
}
} // namespace quiet_platform_detail

// Call first in main(); the returned folder (or nothing) lives until main() ends.
[[nodiscard]] inline std::unique_ptr<QTemporaryDir> quietPlatform()
{
    std::unique_ptr<QTemporaryDir> runtime;
    const QByteArray given = qgetenv("XDG_RUNTIME_DIR");
    if (given.isEmpty()) {
        // A temporary folder is its owner's alone (0700), as Qt asks of a runtime folder.
        runtime = std::make_unique<QTemporaryDir>();
        if (runtime->isValid())
            qputenv("XDG_RUNTIME_DIR", runtime->path().toLocal8Bit());
    }
    if (qgetenv("QT_QPA_PLATFORM").startsWith("offscreen"))
        quiet_platform_detail::g_next = qInstallMessageHandler(&quiet_platform_detail::handler);
    return runtime;
}
