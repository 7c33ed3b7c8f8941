#pragma once
// The program's event loop as the tests run it, and how long a test waits before it calls a wait
// a hang.
//
// Both the first step and the guard belong to this run alone and go with it: nothing of one run
// is left pending to end a later run's loop. The guard ends only a loop that the program never
// ends (a hang, reported with kLoopHung), long after any machine, however loaded, has done what
// the step asks; no test waits for it.

#include <QApplication>
#include <QObject>
#include <QTimer>

#include <functional>

inline constexpr int kLoopHung = 99;
// How long a wait for what the program does may take before the test calls it a hang: far
// beyond what any step needs on a loaded machine, so that only a hang ever reaches it.
inline constexpr int kHangMs = 120000;

// Runs the program's event loop as App::exec() does: the user's first step, then the loop until
// the program ends it; returns the loop's exit code.
inline int runUntilTheProgramEnds(const std::function<void()>& user)
{
    QObject run;
    QTimer::singleShot(0, &run, user);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &run, [] { QCoreApplication::exit(kLoopHung); });
    guard.start(kHangMs);
    return QApplication::exec();
}
