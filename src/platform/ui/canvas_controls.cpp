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
    setFocusPolicy(Qt::NoFocus);
    declareCommonProperties();
    declare(QStringLiteral("Backdrop"), T::Picture, [this](const PropertyValue& v) { setBackdrop(pictureValue(v)); });
    declare(QStringLiteral("AllowFocus"), T::Boolean,
            [this](const PropertyValue& v) { setFocusPolicy(boolValue(v) ? Qt::StrongFocus : Qt::NoFocus); });
    declareKept(QStringLiteral("AcceptFocus"), T::Boolean);
    declareKept(QStringLiteral("AcceptTabs"), T::Boolean);
    declareKept(QStringLiteral("AllowTabs"), T::Boolean);
    declareKept(QStringLiteral("UseFocusRing"), T::Boolean);
    declareKept(QStringLiteral("EraseBackground"), T::Boolean);
    declareEvent(QStringLiteral("Paint"), EventKind::Paint);
    declareEvent(kMouseDown, EventKind::Mouse);
    declareEvent(QStringLiteral("MouseDrag"), EventKind::MouseMove);
    declareEvent(QStringLiteral("MouseUp"), EventKind::MouseMove);
}

void Canvas::setBackdrop(Picture* picture)
{
    m_backdrop = picture;
    update();
}

void Canvas::refresh(bool eraseBackground)
{
    Q_UNUSED(eraseBackground);
    repaint();
}

void Canvas::paintContent(QPainter& g)
{
    if (m_backdrop)
        m_backdrop->draw(g, 0, 0);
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
    m_tracking = mouseDownEvent(p.x(), p.y());
}

void Canvas::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

void Canvas::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_tracking)
        return;
    const QPoint p = event->position().toPoint();
    mouseDragEvent(p.x(), p.y());
}

void Canvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_tracking || event->button() != Qt::LeftButton)
        return;
    m_tracking = false;
    const QPoint p = event->position().toPoint();
    mouseUpEvent(p.x(), p.y());
}
// ---------------------------------------------------------------- ScrollBar

ScrollBar::ScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent)
{
    declareCommonProperties();
    declare(QStringLiteral("Minimum"), T::Integer, [this](const PropertyValue& v) { setMinimum(int(intValue(v))); });
    declare(QStringLiteral("Maximum"), T::Integer, [this](const PropertyValue& v) { setMaximum(int(intValue(v))); });
    declare(QStringLiteral("Value"), T::Integer, [this](const PropertyValue& v) { setValue(int(intValue(v))); });
    declare(QStringLiteral("LineStep"), T::Integer,
            [this](const PropertyValue& v) { setSingleStep(int(intValue(v))); });
    declare(QStringLiteral("PageStep"), T::Integer, [this](const PropertyValue& v) { setPageStep(int(intValue(v))); });
    declare(QStringLiteral("LiveScroll"), T::Boolean, [this](const PropertyValue& v) { setTracking(boolValue(v)); });
    declareKept(QStringLiteral("AcceptFocus"), T::Boolean);
    declareEvent(QStringLiteral("ValueChanged"), EventKind::Action);
    connect(this, &QScrollBar::valueChanged, this, [this] { raiseAction(QStringLiteral("ValueChanged")); });
}

void ScrollBar::geometryApplied()
{
    setOrientation(width() > height() ? Qt::Horizontal : Qt::Vertical);
}
// ---------------------------------------------------------------- ProgressBar

ProgressBar::ProgressBar(QWidget* parent) : QProgressBar(parent)
{
    setTextVisible(false);
    setRange(0, 100);
    setValue(0);
    declareCommonProperties();
    auto maximum = [this](const PropertyValue& v) { setMaximumValue(int(intValue(v))); };
    declare(QStringLiteral("Maximum"), T::Integer, maximum);
    declare(QStringLiteral("MaximumValue"), T::Integer, maximum);
    declare(QStringLiteral("Minimum"), T::Integer, [this](const PropertyValue& v) { setMinimum(int(intValue(v))); });
    declare(QStringLiteral("Value"), T::Integer, [this](const PropertyValue& v) { setValue(int(intValue(v))); });
    declare(QStringLiteral("Indeterminate"), T::Boolean,
            [this](const PropertyValue& v) { setIndeterminate(boolValue(v)); });
}

void ProgressBar::setMaximumValue(int maximum)
{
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
