// Labels and boxes: static texts, check boxes, rectangles and separators.

#include "platform/ui/controls.h"
#include "platform/ui/controls_common.h"

#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

using namespace controls_common;

// ---------------------------------------------------------------- Label

Label::Label(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    applyFont();
    setTextAlignment(0);
    useClass(controlClass());
}

void Label::showEvent(QShowEvent* event)
{
    QLabel::showEvent(event);
    shown();
}

const ControlClass& Label::controlClass()
{
    static const ControlClass table = [] {
        ControlClass t = standardClass(true);
        using C = Label;
        // A carriage return in a designed text starts a new line; Qt breaks only at a line feed.
        const auto setValue = [](C& c, const PropertyValue& v) {
            QString text = stringValue(v);
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
            c.setText(text);
        };
        t.declare<C>(QStringLiteral("Value"), T::String, setValue, QString());
        t.declare<C>(QStringLiteral("Text"), T::String, setValue, QString());
        t.declare<C>(
            QStringLiteral("Multiline"), T::Boolean,
            [](C& c, const PropertyValue& v) {
                c.setWordWrap(boolValue(v));
                c.m_cutKnown = false;
            },
            false);
        t.declare<C>(QStringLiteral("Selectable"), T::Boolean, [](C& c, const PropertyValue& v) {
            c.setTextInteractionFlags(boolValue(v) ? Qt::TextSelectableByMouse : Qt::NoTextInteraction);
        });
        t.declare<C>(QStringLiteral("TextColor"), T::Color,
                     [](C& c, const PropertyValue& v) { c.setTextColor(colorValue(v)); });
        t.declare<C>(
            QStringLiteral("TextAlignment"), T::Integer,
            [](C& c, const PropertyValue& v) { c.setTextAlignment(int(intValue(v))); }, std::int64_t(0));
        // An opaque label fills its area with the window's background colour.
        t.declare<C>(
            QStringLiteral("Transparent"), T::Boolean,
            [](C& c, const PropertyValue& v) { c.setAutoFillBackground(!boolValue(v)); }, true);
        t.declareEvent(kMouseDown, EventKind::Mouse);
        return t;
    }();
    return table;
}

void Label::setText(const QString& text)
{
    QLabel::setText(text);
    m_cutKnown = false;
}

namespace {

// The width of one line of text in a font. Every window shows the same designed texts in a
// handful of fonts, and laying a text out to measure it costs more than drawing it, so widths
// are kept; the table is emptied when it grows large (texts from elsewhere). (On the heap for
// the program's life: a font must not outlive the application in a static destroyed after it.)
int textWidth(const QFont& font, const QString& line)
{
    static auto* const widths = new QHash<std::pair<QFont, QString>, int>;
    auto key = std::make_pair(font, line);
    if (const auto it = widths->constFind(key); it != widths->constEnd())
        return *it;
    if (widths->size() >= 4096)
        widths->clear();
    const int width = QFontMetrics(font).horizontalAdvance(line);
    widths->insert(std::move(key), width);
    return width;
}

// One line cut to the room, ending in "…" at a whole character. Windows cut the same few texts
// to the same widths each time they are drawn, and cutting lays the text out; kept as widths are.
QString elidedLine(const QFont& font, const QString& line, int room)
{
    static auto* const cuts = new QHash<std::pair<std::pair<QFont, int>, QString>, QString>;
    auto key = std::make_pair(std::make_pair(font, room), line);
    if (const auto it = cuts->constFind(key); it != cuts->constEnd())
        return *it;
    if (cuts->size() >= 4096)
        cuts->clear();
    QString cut = QFontMetrics(font).elidedText(line, Qt::ElideRight, room);
    cuts->insert(std::move(key), cut);
    return cut;
}

} // namespace

void Label::measureCut()
{
    if (m_cutKnown)
        return;
    m_cutKnown = true;
    // A wrapped label breaks its lines itself; designed texts fit, so only a one-line label
    // with a text from elsewhere is ever cut.
    bool cut = false;
    if (!wordWrap() && !text().isEmpty()) {
        const int room = contentsRect().width();
        for (const QString& line : text().split(QLatin1Char('\n')))
            if (textWidth(font(), line) > room) {
                cut = true;
                break;
            }
    }
    tipWholeText(*this, m_cut, cut, text());
}

bool Label::textCut()
{
    measureCut();
    return m_cut;
}

QString Label::shownText()
{
    if (!textCut())
        return text();
    const int room = contentsRect().width();
    QStringList lines = text().split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = elidedLine(font(), line, room);
    return lines.join(QLatin1Char('\n'));
}

bool Label::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip)
        measureCut();
    return QLabel::event(event);
}

void Label::paintEvent(QPaintEvent* event)
{
    if (!textCut()) {
        QLabel::paintEvent(event);
        return;
    }
    // As QLabel draws a plain text, but each line that is too wide ends in "…" at a whole
    // character instead of being clipped in the middle of a letter.
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, contentsRect(), int(QStyle::visualAlignment(layoutDirection(), alignment())),
                          palette(), isEnabled(), shownText(), foregroundRole());
}

void Label::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    m_cutKnown = false;
}

void Label::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        m_cutKnown = false;
    paletteContextChanged(*event);
}

void Label::setTextColor(const QColor& color)
{
    m_textColor = color;
    setPaletteColor(QPalette::WindowText, color);
}

void Label::setTextAlignment(int code)
{
    m_alignment = code;
    setAlignment(horizontalAlignment(code, Qt::AlignLeft) | Qt::AlignTop);
}

void Label::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton && raiseMouse(kMouseDown, p.x(), p.y())) {
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void Label::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton && raiseMouse(kMouseDown, p.x(), p.y())) {
        event->accept();
        return;
    }
    QLabel::mouseDoubleClickEvent(event);
}
// ---------------------------------------------------------------- CheckBox

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    applyFont();
    useClass(controlClass());
    connect(this, &QCheckBox::toggled, this, [this] { raiseAction(QStringLiteral("Action")); });
}

void CheckBox::showEvent(QShowEvent* event)
{
    QCheckBox::showEvent(event);
    shown();
}

const ControlClass& CheckBox::controlClass()
{
    static const ControlClass table = [] {
        ControlClass t = standardClass(true);
        using C = CheckBox;
        t.declare<C>(QStringLiteral("Caption"), T::String,
                     [](C& c, const PropertyValue& v) { c.setCaption(stringValue(v)); });
        t.declare<C>(
            QStringLiteral("Value"), T::Boolean, [](C& c, const PropertyValue& v) { c.setChecked(boolValue(v)); },
            false);
        t.declare<C>(QStringLiteral("TextColor"), T::Color,
                     [](C& c, const PropertyValue& v) { c.setPaletteColor(QPalette::WindowText, colorValue(v)); });
        t.declareKept(QStringLiteral("State"), T::Integer);
        // 0 unchecked, 1 checked, 2 neither (a mixed state).
        t.declare<C>(QStringLiteral("VisualState"), T::Integer, [](C& c, const PropertyValue& v) {
            const auto state = intValue(v);
            c.setTristate(state == 2);
            c.setCheckState(state == 2 ? Qt::PartiallyChecked : state == 1 ? Qt::Checked : Qt::Unchecked);
        });
        t.declareEvent(QStringLiteral("Action"), EventKind::Action);
        t.declareEvent(kMouseDown, EventKind::Mouse);
        return t;
    }();
    return table;
}

void CheckBox::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton && raiseMouse(kMouseDown, p.x(), p.y())) {
        event->accept();
        return;
    }
    QCheckBox::mousePressEvent(event);
}

void CheckBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is a press like the first.
    mousePressEvent(event);
}

void CheckBox::changeEvent(QEvent* event)
{
    QCheckBox::changeEvent(event);
    paletteContextChanged(*event);
}

void CheckBox::setCaption(const QString& caption)
{
    m_caption = caption;
    setText(escapeAmpersands(caption));
}
// ---------------------------------------------------------------- Rectangle

Rectangle::Rectangle(QWidget* parent) : QWidget(parent)
{
    useClass(controlClass());
}

void Rectangle::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    shown();
}

const ControlClass& Rectangle::controlClass()
{
    static const ControlClass table = [] {
        ControlClass t = standardClass(false);
        using C = Rectangle;
        t.declare<C>(QStringLiteral("FillColor"), T::Color, [](C& c, const PropertyValue& v) {
            c.m_fill = colorValue(v);
            c.update();
        });
        t.declare<C>(QStringLiteral("BorderColor"), T::Color, [](C& c, const PropertyValue& v) {
            c.m_border = colorValue(v);
            c.update();
        });
        t.declare<C>(QStringLiteral("BorderWidth"), T::Integer, [](C& c, const PropertyValue& v) {
            c.m_borderWidth = int(intValue(v));
            c.update();
        });
        t.declareKept(QStringLiteral("CornerWidth"), T::Integer);
        t.declareKept(QStringLiteral("CornerHeight"), T::Integer);
        return t;
    }();
    return table;
}

void Rectangle::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.fillRect(rect(), m_fill);
    if (m_borderWidth > 0) {
        QPen pen(m_border);
        pen.setWidth(m_borderWidth);
        g.setPen(pen);
        const int half = m_borderWidth / 2;
        g.drawRect(rect().adjusted(half, half, -half - 1 + (m_borderWidth % 2 == 0 ? 1 : 0), -half - 1));
    }
}
// ---------------------------------------------------------------- Separator

Separator::Separator(QWidget* parent) : QFrame(parent)
{
    setFrameShape(HLine);
    setFrameShadow(Sunken);
    useClass(controlClass());
}

void Separator::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    shown();
}

const ControlClass& Separator::controlClass()
{
    static const ControlClass table = standardClass(false);
    return table;
}

void Separator::geometryApplied()
{
    setFrameShape(width() > height() ? HLine : VLine);
}
