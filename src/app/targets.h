#pragma once
// The windows and services that other areas of the program supply and the shell opens: the
// subject catalogue window, the Abitur and FHR windows, the update check and the user manual.
// The shell reaches each through one function here. A target that is not wired leaves every
// command that would open it disabled (its menu item gets no handler, its start-window buttons
// and the About window's update button stay greyed), so no command pretends to work.
//
// wireShellTargets() (targets_wiring.cpp) is the one place where the program connects them;
// tests put their own functions in to see what the shell opens.

#include <functional>

class QWidget;

struct ShellTargets {
    // Shows the one subject catalogue window (created on first use) and brings it to the front.
    std::function<void()> catalogueWindow;
    // Shows the one Abitur window, likewise.
    std::function<void()> abiturWindow;
    // Shows the one FHR window, likewise.
    std::function<void()> fhrWindow;
    // Runs one update check with the About window as the parent of its messages; returns when
    // the check has ended (it may have closed the About window).
    std::function<void(QWidget& aboutWindow)> updateCheck;
    // Opens the user manual (see openUserManual in menu_commands.h).
    std::function<void()> userManual;
};

// The targets in use; empty until wireShellTargets() or a test fills them.
ShellTargets& shellTargets();

// Connects the targets that exist in this build.
void wireShellTargets(ShellTargets& targets);
