#include "platform/ui/key_state.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

struct Listener {
    const void* owner;
    KeyListener listener;
};

std::vector<Listener>& keyListeners()
{
    static std::vector<Listener> listeners;
    return listeners;
}

int codeOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Left:
        return kKeyCodeLeft;
    case Qt::Key_Right:
        return kKeyCodeRight;
    case Qt::Key_Down:
        return kKeyCodeDown;
    case Qt::Key_Up:
        return kKeyCodeUp;
    default:
        return -1;
    }
}

// A press into a window that is not the active one makes it the active one, as a window manager
// does on a click. Without one (a bare X server, the offscreen platform) the window would stay
// inactive: the control clicked would not get the keyboard focus, and the next keys would go to
// the window the system keeps active, or nowhere. Popups and tooltips are no such windows.
void activateClickedWindow(QObject* watched)
{
    if (!watched->isWidgetType())
        return;
    QWidget* window = static_cast<QWidget*>(watched)->window();
    switch (window->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Drawer:
    case Qt::Tool:
        break;
    default:
        return;
    }
    if (window->isVisible() && !window->isActiveWindow() && !QApplication::activePopupWidget())
        window->activateWindow();
}

class KeyTracker : public QObject, public KeyState {
public:
    using QObject::QObject;
    bool isDown(int keyCode) const override { return m_held.count(keyCode) > 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Every event of every widget passes here: all but the key events leave at the first test.
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
            auto* key = static_cast<QKeyEvent*>(event);
            const int code = codeOf(key->key());
            // The filter sees the event once per widget it travels through; sets make that harmless.
            if (code >= 0 && !key->isAutoRepeat()) {
                if (type == QEvent::KeyPress)
                    m_held.insert(code);
                else
                    m_held.erase(code);
            }
            if (type == QEvent::KeyRelease)
                return false;
        } else if (type == QEvent::ApplicationDeactivate) {
            m_held.clear();
            return false;
        } else if (type == QEvent::MouseButtonPress) {
            activateClickedWindow(watched);
            return false;
        } else if (type != QEvent::ShortcutOverride) {
            return false;
        }
        // By index: a listener may add or remove listeners.
        for (std::size_t i = 0; i < keyListeners().size(); ++i) {
            const KeyListener listener = keyListeners()[i].listener;
            if (listener && listener(watched, event))
                return true;
        }
        return false;
    }

private:
    std::set<int> m_held;
};

QPointer<KeyTracker> g_tracker;
const KeyState* g_override = nullptr;

} // namespace

void installKeyTracker()
{
    if (g_tracker || !QCoreApplication::instance())
        return;
    g_tracker = new KeyTracker(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(g_tracker);
}

void addKeyListener(const void* owner, KeyListener listener)
{
    installKeyTracker();
    for (Listener& l : keyListeners())
        if (l.owner == owner) {
            l.listener = std::move(listener);
            return;
        }
    keyListeners().push_back(Listener{owner, std::move(listener)});
}

void removeKeyListener(const void* owner)
{
    auto& listeners = keyListeners();
    listeners.erase(
        std::remove_if(listeners.begin(), listeners.end(), [owner](const Listener& l) { return l.owner == owner; }),
        listeners.end());
}

bool AsyncKeyDown(int keyCode)
{
    if (g_override)
        return g_override->isDown(keyCode);
    return g_tracker && g_tracker->isDown(keyCode);
}

ScopedKeyState::ScopedKeyState(const KeyState& state) : m_previous(g_override)
{
    g_override = &state;
}
ScopedKeyState::~ScopedKeyState()
{
    g_override = m_previous;
}
