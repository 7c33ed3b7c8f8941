// Text fields: the one-line field with its digit mask and the multi-line area.

#include "platform/failures.h"
#include "platform/ui/controls.h"
#include "platform/ui/controls_common.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpressionValidator>

#include <map>

using namespace controls_common;

// ---------------------------------------------------------------- TextField

TextField::TextField(QWidget* parent) : QLineEdit(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    applyFont();
    // Setting the length lays the text out anew, even to the value it has (Qt's default).
    if (maxLength() != 32767)
        setMaxLength(32767);
    declareCommonProperties();
    declareFontProperties();
    auto setText = [this](const PropertyValue& v) { QLineEdit::setText(stringValue(v)); };
    declare(QStringLiteral("Value"), T::String, setText);
    declare(QStringLiteral("Text"), T::String, setText);
    declare(QStringLiteral("Password"), T::Boolean,
            [this](const PropertyValue& v) { setEchoMode(boolValue(v) ? Password : Normal); });
    declareKept(QStringLiteral("Format"), T::String);
    declare(QStringLiteral("ReadOnly"), T::Boolean, [this](const PropertyValue& v) { setReadOnly(boolValue(v)); });
    declare(QStringLiteral("BackgroundColor"), T::Color,
            [this](const PropertyValue& v) { setBackgroundColor(colorValue(v)); });
    declareKept(QStringLiteral("HasBackgroundColor"), T::Boolean);
    declare(QStringLiteral("TextColor"), T::Color, [this](const PropertyValue& v) { setTextColor(colorValue(v)); });
    declare(QStringLiteral("HasBorder"), T::Boolean, [this](const PropertyValue& v) { setFrame(boolValue(v)); });
    declare(QStringLiteral("Hint"), T::String, [this](const PropertyValue& v) { setPlaceholderText(stringValue(v)); });
    // Tab always moves the focus on in a one-line field.
    declareKept(QStringLiteral("AllowTabs"), T::Boolean);
    declareKept(QStringLiteral("AllowSpellChecking"), T::Boolean);
    declareKept(QStringLiteral("Multiline"), T::Boolean);
    declare(QStringLiteral("MaximumCharactersAllowed"), T::Integer, [this](const PropertyValue& v) {
        const auto n = intValue(v);
        setMaxLength(n > 0 && n < 32767 ? int(n) : 32767);
    });
    declare(QStringLiteral("ValidationMask"), T::String,
            [this](const PropertyValue& v) { setValidationMask(stringValue(v)); });
    declare(QStringLiteral("TextAlignment"), T::Integer,
            [this](const PropertyValue& v) { setTextAlignment(int(intValue(v))); });
    declareEvent(kKeyDown, EventKind::Key);
    declareEvent(QStringLiteral("TextChange"), EventKind::Action);
    declareEvent(kMouseDown, EventKind::Mouse);
    declareEvent(QStringLiteral("GotFocus"), EventKind::Action);
    declareEvent(QStringLiteral("LostFocus"), EventKind::Action);
    connect(this, &QLineEdit::textChanged, this, [this] { raiseAction(QStringLiteral("TextChange")); });
}

void TextField::setBackgroundColor(const QColor& color)
{
    m_background = color;
    setPaletteColor(QPalette::Base, color);
}

void TextField::setTextColor(const QColor& color)
{
    m_textColor = color;
    setPaletteColor(QPalette::Text, color);
}

void TextField::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    paletteContextChanged(*event);
}

void TextField::setTextAlignment(int code)
{
    setAlignment(horizontalAlignment(code, Qt::AlignLeft) | Qt::AlignVCenter);
}

void TextField::setValidationMask(const QString& mask)
{
    if (mask.isEmpty()) {
        setValidator(nullptr);
        return;
    }
    for (const QChar c : mask)
        if (c != QLatin1Char('9') && c != QLatin1Char('#') && c != QLatin1Char('0'))
            throw RuntimeException(QStringLiteral("TextField: unsupported ValidationMask \"%1\"").arg(mask));
    // Each place admits one digit; fewer digits are allowed, so the field can be emptied.
    // One validator per length, shared: a window has hundreds of such fields, and a validator
    // keeps nothing of the texts it checks. It lives with the application.
    static std::map<qsizetype, QPointer<QRegularExpressionValidator>> byLength;
    QPointer<QRegularExpressionValidator>& digits = byLength[mask.size()];
    if (!digits)
        digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(mask.size())),
                                                 QCoreApplication::instance());
    setValidator(digits);
}

void TextField::keyPressEvent(QKeyEvent* event)
{
    if (keyConsumed(*this, event)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TextField::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton && raiseMouse(kMouseDown, p.x(), p.y())) {
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void TextField::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton && raiseMouse(kMouseDown, p.x(), p.y())) {
        event->accept();
        return;
    }
    QLineEdit::mouseDoubleClickEvent(event);
}

void TextField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    raiseAction(QStringLiteral("GotFocus"));
}

void TextField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    raiseAction(QStringLiteral("LostFocus"));
}
// ---------------------------------------------------------------- TextArea

TextArea::TextArea(QWidget* parent) : QPlainTextEdit(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    applyFont();
    setTabChangesFocus(true);
    declareCommonProperties();
    declareFontProperties();
    auto setValue = [this](const PropertyValue& v) { setText(stringValue(v)); };
    declare(QStringLiteral("Value"), T::String, setValue);
    declare(QStringLiteral("Text"), T::String, setValue);
    declareKept(QStringLiteral("Multiline"), T::Boolean);
    declareKept(QStringLiteral("Styled"), T::Boolean);
    declareKept(QStringLiteral("Format"), T::String);
    declareKept(QStringLiteral("AllowSpellChecking"), T::Boolean);
    declareKept(QStringLiteral("MaximumCharactersAllowed"), T::Integer);
    declareKept(QStringLiteral("TextAlignment"), T::Integer);
    declareKept(QStringLiteral("HasBackgroundColor"), T::Boolean);
    declare(QStringLiteral("ReadOnly"), T::Boolean, [this](const PropertyValue& v) { setReadOnly(boolValue(v)); });
    declare(QStringLiteral("HasBorder"), T::Boolean,
            [this](const PropertyValue& v) { setFrameShape(boolValue(v) ? QFrame::StyledPanel : QFrame::NoFrame); });
    declare(QStringLiteral("BackgroundColor"), T::Color,
            [this](const PropertyValue& v) { setBackgroundColor(colorValue(v)); });
    declare(QStringLiteral("TextColor"), T::Color, [this](const PropertyValue& v) { setTextColor(colorValue(v)); });
    declare(QStringLiteral("Hint"), T::String, [this](const PropertyValue& v) { setPlaceholderText(stringValue(v)); });
    declare(QStringLiteral("AllowTabs"), T::Boolean,
            [this](const PropertyValue& v) { setTabChangesFocus(!boolValue(v)); });
    declare(QStringLiteral("ScrollbarVertical"), T::Boolean, [this](const PropertyValue& v) {
        setVerticalScrollBarPolicy(boolValue(v) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    });
    declare(QStringLiteral("ScrollbarHorizontal"), T::Boolean, [this](const PropertyValue& v) {
        setHorizontalScrollBarPolicy(boolValue(v) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        setLineWrapMode(boolValue(v) ? NoWrap : WidgetWidth);
    });
    declareEvent(kKeyDown, EventKind::Key);
    declareEvent(QStringLiteral("TextChange"), EventKind::Action);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        const QString now = toPlainText();
        if (now == m_lastText)
            return;
        m_lastText = now;
        raiseAction(QStringLiteral("TextChange"));
    });
}

void TextArea::setText(const QString& text)
{
    if (text != toPlainText())
        setPlainText(text);
}

void TextArea::setBackgroundColor(const QColor& color)
{
    m_background = color;
    setPaletteColor(QPalette::Base, color);
}

void TextArea::setTextColor(const QColor& color)
{
    m_textColor = color;
    setPaletteColor(QPalette::Text, color);
}

void TextArea::changeEvent(QEvent* event)
{
    QPlainTextEdit::changeEvent(event);
    paletteContextChanged(*event);
}

void TextArea::keyPressEvent(QKeyEvent* event)
{
    if (keyConsumed(*this, event)) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}
