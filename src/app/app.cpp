#include "app/app.h"

#include "platform/failures.h"

namespace {
const QString kHauptprogramm = QStringLiteral("Hauptprogramm");
}

App::App(int& argc, char** argv) : QApplication(argc, argv) {}

bool App::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        Event_UnhandledException(e);
    } catch (...) {
        HandleUnknownException(kHauptprogramm);
    }
    return false;
}

void App::Event_UnhandledException(const std::exception& e) { HandleException(e, kHauptprogramm); }
