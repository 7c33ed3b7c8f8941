#include "controls/ios_button.h"

#include "platform/ui/pictures.h"

#include <QPainter>

class_iOS_Button::class_iOS_Button(QWidget* parent) : Canvas(parent)
{
    using T = PropertyTable;
    declare(QStringLiteral("xcaption"), T::String, [this](const PropertyValue& v) { m_caption = stringValue(v); });
    declare(QStringLiteral("xradio"), T::Boolean, [this](const PropertyValue& v) { m_radio = boolValue(v); });
    declare(QStringLiteral("Radiovalue"), T::Boolean, [this](const PropertyValue& v) { m_radioValue = boolValue(v); });
    declare(QStringLiteral("xtext"), T::Integer, [this](const PropertyValue& v) { m_textSize = int(intValue(v)); });
    declare(QStringLiteral("xcolor"), T::Color, [this](const PropertyValue& v) { m_checkedColor = colorValue(v); });
    declare(QStringLiteral("colorstart"), T::Color,
            [this](const PropertyValue& v) { m_uncheckedColor = colorValue(v); });
    // The control handles the canvas's mouse and paint events itself; of the canvas's events
    // only Open stays the window's.
    for (const char* own : {"MouseDown", "MouseDrag", "MouseUp", "Paint"})
        undeclareEvent(QString::fromLatin1(own));
    declareEvent(QStringLiteral("ValueChanged"), EventKind::Action);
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
    repaint();
    raiseAction(QStringLiteral("ValueChanged"));
}

void class_iOS_Button::paintContent(QPainter& g)
{
    QFont font = g.font();
    if (m_textSize > 0) {
        font.setPixelSize(m_textSize);
        g.setFont(font);
    }
    if (Picture* picture = statePicture())
        picture->draw(g, 0, 0);
    g.setPen(m_value ? m_checkedColor : m_uncheckedColor);
    g.drawText(QPoint(captionX(), 15), m_caption);
}
