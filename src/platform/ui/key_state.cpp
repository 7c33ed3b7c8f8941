#include "platform/ui/key_state.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>

namespace {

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

class KeyTracker : public QObject, public KeyState {
public:
    using QObject::QObject;
    bool isDown(int keyCode) const override { return m_held.count(keyCode) > 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(event);
            const int code = codeOf(key->key());
            // The filter sees the event once per widget it travels through; sets make that harmless.
            if (code >= 0 && !key->isAutoRepeat()) {
                if (event->type() == QEvent::KeyPress)
                    m_held.insert(code);
                else
                    m_held.erase(code);
            }
            break;
        }
        case QEvent::ApplicationDeactivate:
            m_held.clear();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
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
