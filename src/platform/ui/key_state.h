#pragma once
// Whether a key is held at this moment. Qt cannot ask the system for a non-modifier key, so an
// application-wide event filter tracks key presses and releases (auto-repeat ignored, all keys
// released when the application loses the focus). The handlers ask AsyncKeyDown with the
// framework's virtual key codes; tests replace the answer with their own KeyState.
//
// The same filter hands key presses and shortcut overrides to the key listeners of the program
// (the menu bar's keys), and makes a window that a mouse button is pressed in the active one, as
// a window manager would (without one a click activates nothing, and the control clicked gets no
// keyboard focus): a second application-wide filter would make every event of every widget pass
// one more filter, where one filter lets the events of no interest go at a single test.

#include <functional>
#include <set>

class QEvent;
class QObject;

// Virtual key codes of the arrow keys.
inline constexpr int kKeyCodeLeft = 123;
inline constexpr int kKeyCodeRight = 124;
inline constexpr int kKeyCodeDown = 125;
inline constexpr int kKeyCodeUp = 126;

class KeyState {
public:
    virtual ~KeyState() = default;
    virtual bool isDown(int keyCode) const = 0;
};

// A key state that a test sets by hand.
class FixedKeyState : public KeyState {
public:
    bool isDown(int keyCode) const override { return held.count(keyCode) > 0; }
    std::set<int> held;
};

// Whether the key with that code is held now.
bool AsyncKeyDown(int keyCode);

// Installs the application-wide tracker once (the windows do it when they are built).
void installKeyTracker();

// Sees every key press and shortcut override before the widget it is meant for, as an
// application-wide event filter would; answering true stops the event there.
using KeyListener = std::function<bool(QObject* watched, QEvent* event)>;
// Adds the listener of owner (installing the tracker if need be) or replaces its listener;
// removeKeyListener takes it away again. Listeners are asked in the order they were added.
void addKeyListener(const void* owner, KeyListener listener);
void removeKeyListener(const void* owner);

// Replaces the key state for the lifetime of the object.
class ScopedKeyState {
public:
    explicit ScopedKeyState(const KeyState& state);
    ~ScopedKeyState();
    ScopedKeyState(const ScopedKeyState&) = delete;
    ScopedKeyState& operator=(const ScopedKeyState&) = delete;

private:
    const KeyState* m_previous;
};
