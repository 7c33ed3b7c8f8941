/*
 * Draws and switches a two-state canvas control. Picture, caption colour and position are worked
 * out from the fields at each paint, so a change of state only has to set m_value and ask for a
 * redraw. Layout properties reach the same fields through the setters of the class table, while a
 * mouse release flips the state and tells the window.
 */
#include "controls/ios_button.h"

#include "platform/ui/pictures.h"

#include <QPainter>

class_iOS_Button::class_iOS_Button(QWidget* parent) : Canvas(parent)
{
    useClass(controlClass());
}

const ControlClass& class_iOS_Button::controlClass()
{
    // Runs once, at the first call, and extends a copy, so the canvas's own table keeps the events
    // removed here.
    static const ControlClass table = [] {
        using T = PropertyTable;
        using C = class_iOS_Button;
        ControlClass t = Canvas::controlClass();
        t.declare<C>(QStringLiteral("xcaption"), T::String,
                     [](C& c, const PropertyValue& v) { c.m_caption = stringValue(v); });
        t.declare<C>(QStringLiteral("xradio"), T::Boolean, [](C& c, const PropertyValue& v) { c.m_radio = boolValue(v); });
        t.declare<C>(QStringLiteral("Radiovalue"), T::Boolean,
                     [](C& c, const PropertyValue& v) { c.m_radioValue = boolValue(v); });
        t.declare<C>(QStringLiteral("xtext"), T::Integer,
                     [](C& c, const PropertyValue& v) { c.m_textSize = int(intValue(v)); });
        t.declare<C>(QStringLiteral("xcolor"), T::Color,
                     [](C& c, const PropertyValue& v) { c.m_checkedColor = colorValue(v); });
        t.declare<C>(QStringLiteral("colorstart"), T::Color,
                     [](C& c, const PropertyValue& v) { c.m_uncheckedColor = colorValue(v); });
        // The control handles the canvas's mouse and paint events itself; of the canvas's events
        // only Open stays the window's.
        for (const char* own : {"MouseDown", "MouseDrag", "MouseUp", "Paint"})
            t.undeclareEvent(QString::fromLatin1(own));
        t.declareEvent(QStringLiteral("ValueChanged"), EventKind::Action);
        return t;
    }();
    return table;
}

void class_iOS_Button::setValue(bool on)
{
    if (on == m_value)
        return;
    m_value = on;
    repaint();
}

void class_iOS_Button::Change(bool on)
{
    m_value = on;
    update();
}

void class_iOS_Button::Initialize(int textSize, const QString& caption, bool radio, const QColor& unchecked,
                                  const QColor& checked)
{
    // Only stores the values: the state stays as it was and no redraw is requested.
    m_caption = caption;
    m_radio = radio;
    m_textSize = textSize;
    m_uncheckedColor = unchecked;
    m_checkedColor = checked;
}

Picture* class_iOS_Button::statePicture() const
{
    if (m_radio)
        return m_value ? pictures::round1() : pictures::round2();
    return m_value ? pictures::ButtonQuadrChecked() : pictures::ButtonQuadr();
}

bool class_iOS_Button::mouseDownEvent(int, int)
{
    return true;
}

void class_iOS_Button::mouseUpEvent(int, int)
{
    // Where the release happens does not matter.
    m_value = !m_value;
    // The new state is stored and drawn before the event, so the window's handler already reads
    // the switched value.
    repaint();
    raiseAction(QStringLiteral("ValueChanged"));
}

void class_iOS_Button::paintContent(QPainter& g)
{
    QFont font = g.font();
    // With 0 or less the painter keeps the font it came with.
    if (m_textSize > 0) {
        font.setPixelSize(m_textSize);
        g.setFont(font);
    }
    if (Picture* picture = statePicture())
        picture->draw(g, 0, 0);
    g.setPen(m_value ? m_checkedColor : m_uncheckedColor);
    // The 15 is the baseline of the text, not its top. A box with text size 14 starts its caption
    // at 24, one with size 11 at 22.
    g.drawText(QPoint(captionX(), 15), m_caption);
}
