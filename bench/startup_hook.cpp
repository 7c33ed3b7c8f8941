// Loaded into a program under start-up measurement with LD_PRELOAD by bench/startup; no program
// links it. When the environment names a report file (QUENDORA_FIRST_WINDOW_REPORT), it waits for
// the first window that the window system exposes, lets that expose (and the painting it causes)
// finish, then writes one line - the CLOCK_MONOTONIC time in nanoseconds and the peak resident
// memory so far (VmHWM, in kB) - and ends the process at once. Without the variable it does
// nothing, so the program itself keeps no trace of the measurement. QUENDORA_FIRST_WINDOW_SMAPS
// names a file for a copy of the process's memory mappings (/proc/self/smaps) at that moment.

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QWindow>

#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

long peakKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

class FirstWindow : public QObject {
public:
    explicit FirstWindow(const char* reportPath) : m_reportPath(reportPath) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_seen || event->type() != QEvent::Expose || !watched->isWindowType())
            return false;
        const auto* window = static_cast<QWindow*>(watched);
        const Qt::WindowType type = window->type();
        if (type != Qt::Window && type != Qt::Dialog)
            return false;
        m_seen = true;
        // Queued: runs once the expose and the painting it triggers are done.
        QMetaObject::invokeMethod(this, &FirstWindow::report, Qt::QueuedConnection);
        return false;
    }

private:
    void report()
    {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const std::string line = std::to_string(std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec) + ' ' +
                                 std::to_string(peakKilobytes()) + '\n';
        const int fd = ::open(m_reportPath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            [[maybe_unused]] const ssize_t written = ::write(fd, line.data(), line.size());
            ::close(fd);
        }
        // For a look at where the memory goes: the process's mappings at this moment.
        if (const char* maps = std::getenv("QUENDORA_FIRST_WINDOW_SMAPS"); maps && *maps) {
            QFile in(QStringLiteral("/proc/self/smaps"));
            QFile out(QString::fromLocal8Bit(maps));
            if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly))
                out.write(in.readAll());
        }
        // The measurement is complete; what the program does on quitting is no part of it.
        std::_Exit(0);
    }

    const char* m_reportPath;
    bool m_seen = false;
};

void install()
{
    const char* path = std::getenv("QUENDORA_FIRST_WINDOW_REPORT");
    if (!path || !*path)
        return;
    auto* hook = new FirstWindow(path);
    QCoreApplication::instance()->installEventFilter(hook);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install)
