#pragma once
// The application object. Its event dispatch is the last line for failures: whatever no
// handler caught is reported by class name and place, and the program goes on.

#include <QApplication>

class App : public QApplication {
    Q_OBJECT
public:
    App(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // The application's handler for failures no other handler caught.
    static void Event_UnhandledException(const std::exception& e);
};
