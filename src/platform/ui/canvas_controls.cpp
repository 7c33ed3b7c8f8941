// Canvases and bars: the drawing canvas, scroll bars and progress bars.

#include "platform/ui/controls.h"
#include "platform/ui/controls_common.h"
#include "platform/ui/pictures.h"

#include <QMouseEvent>
#include <QPainter>

using namespace controls_common;

// ---------------------------------------------------------------- Canvas

Canvas::Canvas(QWidget* parent) : QWidget(parent)
{
    // AllowFocus is false on a new canvas, and its setter in the class table is what gives a focus
    // policy. Until then TabStop has no effect on focus, because Control::applyFocusPolicy leaves
    // a NoFocus widget alone.
    setFocusPolicy(Qt::NoFocus);
    useClass(controlClass());
}

void Canvas::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Gives the widget the accessible name that setIdentity may have put off until the first show;
    // does nothing when none is waiting.
    shown();
}

const ControlClass& Canvas::controlClass()
{
    // Built on the first call and shared by all canvases, so the setters get the canvas as an
    // argument instead of capturing one.
    static const ControlClass table = [] {
        ControlClass t = standardClass(false);
        using C = Canvas;
        t.declare<C>(QStringLiteral("Backdrop"), T::Picture,
                     [](C& c, const PropertyValue& v) { c.setBackdrop(pictureValue(v)); });
        t.declare<C>(
            QStringLiteral("AllowFocus"), T::Boolean,
            [](C& c, const PropertyValue& v) { c.setFocusPolicy(boolValue(v) ? Qt::StrongFocus : Qt::NoFocus); },
            false);
        t.declareKept(QStringLiteral("AcceptFocus"), T::Boolean);
        t.declareKept(QStringLiteral("AcceptTabs"), T::Boolean);
        t.declareKept(QStringLiteral("AllowTabs"), T::Boolean);
        t.declareKept(QStringLiteral("UseFocusRing"), T::Boolean);
        t.declareKept(QStringLiteral("EraseBackground"), T::Boolean);
        t.declareEvent(QStringLiteral("Paint"), EventKind::Paint);
        t.declareEvent(kMouseDown, EventKind::Mouse);
        t.declareEvent(QStringLiteral("MouseDrag"), EventKind::MouseMove);
        t.declareEvent(QStringLiteral("MouseUp"), EventKind::MouseMove);
        return t;
    }();
    return table;
}

void Canvas::setBackdrop(Picture* picture)
{
    // Null takes the backdrop away: paintContent then draws just what the Paint event draws.
    m_backdrop = picture;
    update();
}

void Canvas::refresh(bool eraseBackground)
{
    Q_UNUSED(eraseBackground);
    // Paints before returning, unlike the update() of setBackdrop, which Qt carries out later and
    // merges with others. The flag makes no difference to the result.
    repaint();
}

void Canvas::paintContent(QPainter& g)
{
    if (m_backdrop)
        m_backdrop->draw(g, 0, 0);
    // Comes after the backdrop, so whatever the event draws lies on top of it.
    raisePaint(QStringLiteral("Paint"), g);
}

void Canvas::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    paintContent(g);
}

void Canvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_tracking)
        return;
    const QPoint p = event->position().toPoint();
    // The answer to the press decides the rest of the gesture: drags and the release are passed on
    // only when it was true. While a gesture runs, further presses are ignored.
    m_tracking = mouseDownEvent(p.x(), p.y());
}

void Canvas::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends a double click in place of the second press; passed on as a press, it can start a
    // drag as well.
    mousePressEvent(event);
}

void Canvas::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_tracking)
        return;
    const QPoint p = event->position().toPoint();
    // Qt keeps sending moves to the pressed widget, so the point may lie outside the canvas, with
    // negative coordinates too.
    mouseDragEvent(p.x(), p.y());
}

void Canvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_tracking || event->button() != Qt::LeftButton)
        return;
    // Cleared before the event is raised, so a press that arrives while its handler still runs
    // starts a new gesture.
    m_tracking = false;
    const QPoint p = event->position().toPoint();
    mouseUpEvent(p.x(), p.y());
}
// ---------------------------------------------------------------- ScrollBar

ScrollBar::ScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent)
{
    useClass(controlClass());
    // Qt emits this for changes made by code as well as by the user, but not when the value stays
    // the same.
    connect(this, &QScrollBar::valueChanged, this, [this] { raiseAction(QStringLiteral("ValueChanged")); });
}

void ScrollBar::showEvent(QShowEvent* event)
{
    QScrollBar::showEvent(event);
    shown();
}

const ControlClass& ScrollBar::controlClass()
{
    static const ControlClass table = [] {
        ControlClass t = standardClass(false);
        using C = ScrollBar;
        t.declare<C>(QStringLiteral("Minimum"), T::Integer,
                     [](C& c, const PropertyValue& v) { c.setMinimum(int(intValue(v))); });
        t.declare<C>(QStringLiteral("Maximum"), T::Integer,
                     [](C& c, const PropertyValue& v) { c.setMaximum(int(intValue(v))); });
        // Qt bounds the value to the current range, so the range has to come first: with Qt's
        // initial maximum of 99, a Value of 150 set before a Maximum of 200 ends as 99.
        t.declare<C>(QStringLiteral("Value"), T::Integer,
                     [](C& c, const PropertyValue& v) { c.setValue(int(intValue(v))); });
        t.declare<C>(QStringLiteral("LineStep"), T::Integer,
                     [](C& c, const PropertyValue& v) { c.setSingleStep(int(intValue(v))); });
        t.declare<C>(QStringLiteral("PageStep"), T::Integer,
                     [](C& c, const PropertyValue& v) { c.setPageStep(int(intValue(v))); });
        // When off, dragging the slider reports its value at the release and not during the drag.
        t.declare<C>(QStringLiteral("LiveScroll"), T::Boolean,
                     [](C& c, const PropertyValue& v) { c.setTracking(boolValue(v)); });
        t.declareKept(QStringLiteral("AcceptFocus"), T::Boolean);
        t.declareEvent(QStringLiteral("ValueChanged"), EventKind::Action);
        return t;
    }();
    return table;
}

void ScrollBar::geometryApplied()
{
    // The longer side gives the direction, so this has to follow each change of size. A square
    // bar, say 16 by 16, is vertical.
    setOrientation(width() > height() ? Qt::Horizontal : Qt::Vertical);
}
// ---------------------------------------------------------------- ProgressBar

ProgressBar::ProgressBar(QWidget* parent) : QProgressBar(parent)
{
    setTextVisible(false);
    setRange(0, 100);
    setValue(0);
    useClass(controlClass());
}

void ProgressBar::showEvent(QShowEvent* event)
{
    QProgressBar::showEvent(event);
    shown();
}

const ControlClass& ProgressBar::controlClass()
{
    static const ControlClass table = [] {
        ControlClass t = standardClass(false);
        using C = ProgressBar;
        // Maximum and MaximumValue are two names for one setter; the one applied last counts.
        const auto maximum = [](C& c, const PropertyValue& v) { c.setMaximumValue(int(intValue(v))); };
        t.declare<C>(QStringLiteral("Maximum"), T::Integer, maximum);
        t.declare<C>(QStringLiteral("MaximumValue"), T::Integer, maximum);
        t.declare<C>(QStringLiteral("Minimum"), T::Integer,
                     [](C& c, const PropertyValue& v) { c.setMinimum(int(intValue(v))); });
        t.declare<C>(QStringLiteral("Value"), T::Integer,
                     [](C& c, const PropertyValue& v) { c.setValue(int(intValue(v))); });
        t.declare<C>(QStringLiteral("Indeterminate"), T::Boolean,
                     [](C& c, const PropertyValue& v) { c.setIndeterminate(boolValue(v)); });
        return t;
    }();
    return table;
}

void ProgressBar::setMaximumValue(int maximum)
{
    // Remembered in the busy state too, where setting it on the bar would end the 0 to 0 range.
    // With Indeterminate on, a Maximum of 50 shows once Indeterminate goes off, as the range 0 to
    // 50.
    m_maximumValue = maximum;
    if (!m_indeterminate)
        setMaximum(maximum);
}

void ProgressBar::setIndeterminate(bool on)
{
    m_indeterminate = on;
    // A range of 0 to 0 is Qt's busy indicator.
    if (on)
        setRange(0, 0);
    else
        setRange(0, m_maximumValue);
}
