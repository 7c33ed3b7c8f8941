// The events of a control: the kinds of handler, the key texts handlers receive, binding
// handlers to a control's events and raising them, with what a failing handler and the window
// that follows a user's event need.

#include "platform/ui/control.h"

#include "platform/failures.h"
#include "platform/ui/form.h"

#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace {

const QString kHauptprogramm = QStringLiteral("Hauptprogramm");

} // namespace

EventKind kindOf(const EventHandler& handler)
{
    // The variant's index is taken as the kind, so the enumerators of EventKind must stand in the
    // same order as the alternatives of EventHandler; a change to one list needs the same change
    // in the other.
    return static_cast<EventKind>(handler.index());
}

// Gives the signature a handler of this kind must have, as text for the message that bind throws
// on a mismatch.
QString kindName(EventKind kind)
{
    switch (kind) {
    case EventKind::Action:
        return QStringLiteral("void(Control&)");
    case EventKind::Key:
        return QStringLiteral("bool(Control&, const QString&)");
    case EventKind::Mouse:
        return QStringLiteral("bool(Control&, int, int)");
    case EventKind::MouseMove:
        return QStringLiteral("void(Control&, int, int)");
    case EventKind::Paint:
        return QStringLiteral("void(Control&, QPainter&)");
    case EventKind::CellPaint:
        return QStringLiteral("bool(Control&, QPainter&, int, int)");
    case EventKind::CellTextPaint:
        return QStringLiteral("bool(Control&, QPainter&, int, int, int, int)");
    }
    return {};
}

QString keyText(const QKeyEvent& event)
{
    auto chr = [](int code) { return QString(QChar(code)); };
    switch (event.key()) {
    case Qt::Key_Left:
        return chr(28);
    case Qt::Key_Right:
        return chr(29);
    case Qt::Key_Up:
        return chr(30);
    case Qt::Key_Down:
        return chr(31);
    case Qt::Key_Return:
        return chr(13);
    // The keypad's Enter gives 3 and the main Return key 13, so a handler can tell them apart by
    // the text alone.
    case Qt::Key_Enter:
        return chr(3);
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Backtab; both give 9, so the text does not show the direction.
    case Qt::Key_Backtab:
        return chr(9);
    case Qt::Key_Backspace:
        return chr(8);
    case Qt::Key_Delete:
        return chr(127);
    case Qt::Key_Escape:
        return chr(27);
    case Qt::Key_Home:
        return chr(1);
    case Qt::Key_End:
        return chr(4);
    case Qt::Key_PageUp:
        return chr(11);
    case Qt::Key_PageDown:
        return chr(12);
    default:
        return event.text();
    }
}

bool Control::hasEvent(const QString& event) const
{
    return eventKind(event).has_value();
}

std::optional<EventKind> Control::eventKind(const QString& event) const
{
    if (m_class)
        for (const auto& [name, kind] : m_class->events())
            if (name == event)
                return kind;
    return std::nullopt;
}

// Both checks throw before m_bindings is touched, so a refused binding leaves the earlier one in
// force. The handler is kept as a pointer, not copied: it must live as long as the binding, and
// keeper is stored beside it to hold shared ownership of what the caller passes.
void Control::bind(const QString& event, const EventHandler& handler, std::shared_ptr<const void> keeper)
{
    const auto kind = eventKind(event);
    if (!kind)
        throw RuntimeException(QStringLiteral("%1 has no event %2").arg(className(), event));
    if (kindOf(handler) != *kind)
        throw RuntimeException(QStringLiteral("%1.%2 takes a handler %3, not %4")
                                   .arg(className(), event, kindName(*kind), kindName(kindOf(handler))));
    // An event has one binding at most: binding it again replaces the handler and its keeper.
    for (Binding& b : m_bindings)
        if (b.event == event) {
            b.handler = &handler;
            b.keeper = std::move(keeper);
            return;
        }
    m_bindings.append(Binding{event, &handler, std::move(keeper)});
}

const EventHandler* Control::boundHandler(const QString& event) const
{
    for (const Binding& b : m_bindings)
        if (b.event == event)
            return b.handler;
    return nullptr;
}

bool Control::isBound(const QString& event) const
{
    return boundHandler(event) != nullptr;
}

void Control::open()
{
    if (m_opened)
        return;
    // Set before onOpen and the Open event, so that a call of open from inside either returns at
    // once.
    m_opened = true;
    onOpen();
    // An Open event that no handler takes changes nothing for the window to follow.
    const QString open = QStringLiteral("Open");
    if (isBound(open))
        raiseAction(open);
}

// Must be called from within a catch block: the bare throw raises the current exception again to
// sort it by type, and without one the program would terminate.
void Control::reportFailure()
{
    try {
        throw;
    } catch (const std::exception& e) {
        HandleException(e, kHauptprogramm);
    } catch (...) {
        HandleUnknownException(kHauptprogramm);
    }
}

template <class H, class... A> auto Control::call(const QString& event, A&&... args)
{
    using R = typename H::result_type;
    const EventHandler* bound = boundHandler(event);
    // An unbound event, or a handler of another type, yields R{}: false for the bool kinds, which
    // callers read as not handled.
    if (!bound || !std::holds_alternative<H>(*bound)) {
        if constexpr (std::is_same_v<R, void>)
            return;
        else
            return R{};
    }
    // Copy: the handler may close the window and with it this control.
    const H handler = std::get<H>(*bound);
    try {
        return handler(*this, std::forward<A>(args)...);
    } catch (...) {
        reportFailure();
    }
    // Reached after a failure: a bool handler that threw counts as one that did not handle the
    // event.
    if constexpr (!std::is_same_v<R, void>)
        return R{};
}

namespace {

// Events raised while another one is being handled (a handler that sets a text raises the
// field's TextChange) belong to the outer one: only the outermost tells its window.
int g_eventDepth = 0;

} // namespace

template <class F> auto Control::userEvent(F&& handle)
{
    // A QPointer turns null when the form is destroyed, so a handler may close its window; the
    // follow-up is then left out.
    QPointer<Form> form = qobject_cast<Form*>(widget()->window());
    ++g_eventDepth;
    struct Leave {
        QPointer<Form>& form;
        ~Leave()
        {
            // Runs after handle has produced its result, or when it throws. Example: a KeyDown
            // handler at depth 1 sets a text, whose TextChange runs at depth 2 and leaves without
            // telling the form; KeyDown then leaves at depth 1 and tells it once.
            if (g_eventDepth == 1 && form) {
                // What the window does to follow up may raise events again: they are part of it.
                try {
                    form->controlEventDone();
                } catch (...) {
                    // An exception must not leave a destructor, as that would terminate the
                    // program.
                    reportFailure();
                }
            }
            // Lowered only after controlEventDone, so events raised in there run at depth 2 and do
            // not call it again.
            --g_eventDepth;
        }
    } leave{form};
    return handle();
}

void Control::raiseAction(const QString& event)
{
    userEvent([&] { call<ActionHandler>(event); });
}
bool Control::raiseKey(const QString& event, const QString& key)
{
    return userEvent([&] { return call<KeyHandler>(event, key); });
}
bool Control::raiseMouse(const QString& event, int x, int y)
{
    return userEvent([&] { return call<MouseHandler>(event, x, y); });
}
void Control::raiseMouseMove(const QString& event, int x, int y)
{
    // Calls the handler without userEvent, as the paint events below do, so these events by
    // themselves do not bring the form's controlEventDone.
    call<MouseMoveHandler>(event, x, y);
}
void Control::raisePaint(const QString& event, QPainter& g)
{
    call<PaintHandler>(event, g);
}
bool Control::raiseCellPaint(const QString& event, QPainter& g, int row, int column)
{
    return call<CellPaintHandler>(event, g, row, column);
}
bool Control::raiseCellTextPaint(const QString& event, QPainter& g, int row, int column, int x, int y)
{
    return call<CellTextPaintHandler>(event, g, row, column, x, y);
}
