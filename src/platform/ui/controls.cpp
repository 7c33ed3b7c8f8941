/*
 * Wraps Qt widgets as controls whose properties are set by name and whose events run bound
 * handlers. The constructors declare each property with its type and mostly a setter that turns
 * the value into Qt calls, then declare the events and connect Qt's signals to them. Qt's event
 * overrides raise key and mouse events first and pass the input on to the Qt class only if the
 * handler did not take it. Several controls keep their own copy of a caption, colour, width list
 * or maximum, because Qt's state is derived from it and has to be set again later.
 */
#include "platform/ui/controls.h"

#include "platform/failures.h"
#include "platform/ui/pictures.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QStyledItemDelegate>

namespace {

// Used both to declare and to raise these events; the two must agree, since handlers are found by
// comparing the name.
const QString kKeyDown = QStringLiteral("KeyDown");
const QString kMouseDown = QStringLiteral("MouseDown");

using T = PropertyTable;

// Codes 1, 2 and 3 mean left, centre and right; any other code, 0 included, gives the fallback.
// Only the horizontal part is returned, so callers add the vertical flag themselves.
Qt::Alignment horizontalAlignment(int code, Qt::Alignment fallback)
{
    switch (code) {
    case 1:
        return Qt::AlignLeft;
    case 2:
        return Qt::AlignHCenter;
    case 3:
        return Qt::AlignRight;
    default:
        return fallback;
    }
}

// MouseDown is the left button's press, as on a canvas; the other buttons keep the control's
// own handling (a text field's context menu).

// Handler result for a key: only keys that have a text reach KeyDown (not a lone modifier).
bool keyConsumed(Control& control, QKeyEvent* event)
{
    const QString key = keyText(*event);
    if (key.isEmpty())
        return false;
    // True means the handler took the key; the callers then skip the Qt class's own handling, so a
    // typed character is not inserted.
    return control.raiseKey(kKeyDown, key);
}

// Qt reads a single ampersand in button and menu texts as the mark of a shortcut letter and hides
// it. Doubled, "Save & Close" becomes "Save && Close" and shows one ampersand again.
QString escapeAmpersands(QString text)
{
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

// ---------------------------------------------------------------- TextField

TextField::TextField(QWidget* parent) : QLineEdit(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setFont(controlFont(QStringLiteral("System"), 0, false, false, false));
    // Setting the length lays the text out anew, even to the value it has (Qt's default).
    if (maxLength() != 32767)
        setMaxLength(32767);
    declareCommonProperties();
    declareFontProperties();
    // Value and Text are two names for the same content, so both get this setter. The class name
    // is written out to call Qt's own setText.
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
        // The range is tested before the narrowing to int. A limit of 10 gives 10, while 0, a
        // negative number or 40000 gives 32767, Qt's own default.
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
    // textChanged also fires for a text set by code, unlike Qt's textEdited, so TextChange follows
    // typing and property changes alike.
    connect(this, &QLineEdit::textChanged, this, [this] { raiseAction(QStringLiteral("TextChange")); });
}

void TextField::setBackgroundColor(const QColor& color)
{
    m_background = color;
    // Base is the palette role Qt fills an input field with; the text is drawn in the role Text,
    // set by setTextColor.
    setPaletteColor(QPalette::Base, color);
}

void TextField::setTextColor(const QColor& color)
{
    m_textColor = color;
    setPaletteColor(QPalette::Text, color);
}

void TextField::setTextAlignment(int code)
{
    setAlignment(horizontalAlignment(code, Qt::AlignLeft) | Qt::AlignVCenter);
}

// Turns a mask of digit places into a validator that limits the length. An empty mask lifts the
// restriction.
void TextField::setValidationMask(const QString& mask)
{
    if (mask.isEmpty()) {
        setValidator(nullptr);
        return;
    }
    // The whole mask is checked before the validator is replaced, so a refused mask leaves the
    // earlier restriction in force.
    for (const QChar c : mask)
        if (c != QLatin1Char('9') && c != QLatin1Char('#') && c != QLatin1Char('0'))
            throw RuntimeException(QStringLiteral("TextField: unsupported ValidationMask \"%1\"").arg(mask));
    // Each place admits one digit; fewer digits are allowed, so the field can be emptied.
    const QRegularExpression digits(QStringLiteral("[0-9]{0,%1}").arg(mask.size()));
    // setValidator takes no ownership, so the field is made the validator's parent and deletes it
    // with itself.
    setValidator(new QRegularExpressionValidator(digits, this));
}

void TextField::keyPressEvent(QKeyEvent* event)
{
    // A taken key is accepted and goes no further: neither the line edit nor a parent widget gets
    // to act on it.
    if (keyConsumed(*this, event)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TextField::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    // The button is tested first, so the handler does not run for other buttons. If it returns
    // true, Qt does not place the cursor or start a selection; the position is relative to the
    // field.
    if (event->button() == Qt::LeftButton && raiseMouse(kMouseDown, p.x(), p.y())) {
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

// Qt sends the second press of a double click as this event instead of a press, so MouseDown is
// raised here too. An untaken one goes to Qt's double click handling, which selects a word, and
// not to mousePressEvent.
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
    // Qt's part runs first, so the handler finds the field with its focus already taken up.
    QLineEdit::focusInEvent(event);
    raiseAction(QStringLiteral("GotFocus"));
}

void TextField::focusOutEvent(QFocusEvent* event)
{
    // As on gaining the focus, Qt finishes its own work before the handler runs.
    QLineEdit::focusOutEvent(event);
    raiseAction(QStringLiteral("LostFocus"));
}

// ---------------------------------------------------------------- TextArea

TextArea::TextArea(QWidget* parent) : QPlainTextEdit(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setFont(controlFont(QStringLiteral("System"), 0, false, false, false));
    // Tab leaves the area unless AllowTabs is set to true, which turns this off again.
    setTabChangesFocus(true);
    declareCommonProperties();
    declareFontProperties();
    // Calls the class's own setText, which leaves an unchanged text alone.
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
        // With a horizontal scroll bar long lines stay whole and are scrolled; without one they
        // wrap at the width of the area, as their ends would otherwise be out of view.
        setLineWrapMode(boolValue(v) ? NoWrap : WidgetWidth);
    });
    declareEvent(kKeyDown, EventKind::Key);
    declareEvent(QStringLiteral("TextChange"), EventKind::Action);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        const QString now = toPlainText();
        // Qt emits textChanged for a change of formatting as well; comparing with the last text
        // lets only real changes of the text through.
        if (now == m_lastText)
            return;
        // Stored before the event is raised: a handler that sets the text comes back in here and
        // must be compared with the newest text, not the one before it.
        m_lastText = now;
        raiseAction(QStringLiteral("TextChange"));
    });
}

void TextArea::setText(const QString& text)
{
    // Setting a plain text anew puts the cursor back to the start and drops the undo history, so
    // an equal text is left untouched.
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

void TextArea::keyPressEvent(QKeyEvent* event)
{
    // A key the handler takes, Return for example, is not entered into the text.
    if (keyConsumed(*this, event)) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

// ---------------------------------------------------------------- Label

Label::Label(QWidget* parent) : QLabel(parent)
{
    // Without this Qt would guess the format and show a text that looks like HTML as rich text,
    // with its tags gone.
    setTextFormat(Qt::PlainText);
    setFont(controlFont(QStringLiteral("System"), 0, false, false, false));
    // Code 0 falls back to left and also sets the top alignment; Qt's own default would centre the
    // text vertically.
    setTextAlignment(0);
    declareCommonProperties();
    declareFontProperties();
    // A carriage return in a designed text starts a new line; Qt breaks only at a line feed.
    auto setValue = [this](const PropertyValue& v) {
        QString text = stringValue(v);
        // The pair must be replaced before the single carriage return. "a\r\nb" becomes "a\nb"; in
        // the other order the pair would turn into two line feeds and show an empty line.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        setText(text);
    };
    declare(QStringLiteral("Value"), T::String, setValue);
    declare(QStringLiteral("Text"), T::String, setValue);
    declare(QStringLiteral("Multiline"), T::Boolean, [this](const PropertyValue& v) { setWordWrap(boolValue(v)); });
    declare(QStringLiteral("Selectable"), T::Boolean, [this](const PropertyValue& v) {
        setTextInteractionFlags(boolValue(v) ? Qt::TextSelectableByMouse : Qt::NoTextInteraction);
    });
    declare(QStringLiteral("TextColor"), T::Color, [this](const PropertyValue& v) { setTextColor(colorValue(v)); });
    declare(QStringLiteral("TextAlignment"), T::Integer,
            [this](const PropertyValue& v) { setTextAlignment(int(intValue(v))); });
    // An opaque label fills its area with the window's background colour.
    declare(QStringLiteral("Transparent"), T::Boolean,
            [this](const PropertyValue& v) { setAutoFillBackground(!boolValue(v)); });
    declareEvent(kMouseDown, EventKind::Mouse);
}

void Label::setTextColor(const QColor& color)
{
    m_textColor = color;
    setPaletteColor(QPalette::WindowText, color);
}

void Label::setTextAlignment(int code)
{
    // The code itself is kept beside the Qt flags, since several codes lead to the same alignment:
    // 0 and 1 both give left.
    m_alignment = code;
    setAlignment(horizontalAlignment(code, Qt::AlignLeft) | Qt::AlignTop);
}

void Label::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    // A press the handler takes does not reach QLabel, so it starts no text selection even in a
    // selectable label.
    if (event->button() == Qt::LeftButton && raiseMouse(kMouseDown, p.x(), p.y())) {
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

// Raises MouseDown for the second press of a double click as well, which Qt does not deliver
// through mousePressEvent.
void Label::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton && raiseMouse(kMouseDown, p.x(), p.y())) {
        event->accept();
        return;
    }
    QLabel::mouseDoubleClickEvent(event);
}

// ---------------------------------------------------------------- PushButton

PushButton::PushButton(QWidget* parent) : QPushButton(parent)
{
    // In a dialog Qt makes push buttons auto-default, so that the focused one answers Enter. With
    // this off the choice is left to the Default property.
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    setFont(controlFont(QStringLiteral("System"), 0, false, false, false));
    declareCommonProperties();
    declareFontProperties();
    declare(QStringLiteral("Caption"), T::String, [this](const PropertyValue& v) { setCaption(stringValue(v)); });
    declare(QStringLiteral("Default"), T::Boolean, [this](const PropertyValue& v) { setDefault(boolValue(v)); });
    declare(QStringLiteral("Cancel"), T::Boolean, [this](const PropertyValue& v) { m_cancel = boolValue(v); });
    declareKept(QStringLiteral("MacButtonStyle"), T::Integer);
    declareKept(QStringLiteral("ButtonStyle"), T::Integer);
    declareEvent(QStringLiteral("Action"), EventKind::Action);
    declareEvent(kKeyDown, EventKind::Key);
    // clicked comes from the mouse and from the keyboard alike, so Action needs no separate
    // handling of keys.
    connect(this, &QPushButton::clicked, this, [this] { raiseAction(QStringLiteral("Action")); });
}

void PushButton::setCaption(const QString& caption)
{
    // The caption is kept as it was given; the button's own text has its ampersands doubled and
    // could not be handed back unchanged.
    m_caption = caption;
    setText(escapeAmpersands(caption));
}

void PushButton::keyPressEvent(QKeyEvent* event)
{
    // A taken key does not work the button: if the handler returns true for the space bar, no
    // click and no Action follow.
    if (keyConsumed(*this, event)) {
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

// ---------------------------------------------------------------- BevelButton

BevelButton::BevelButton(QWidget* parent) : QToolButton(parent)
{
    // A bevel button stays out of the focus order until AllowFocus is set to true.
    setFocusPolicy(Qt::NoFocus);
    setFont(controlFont(QStringLiteral("System"), 0, false, false, false));
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    declareCommonProperties();
    declareFontProperties();
    declare(QStringLiteral("Caption"), T::String, [this](const PropertyValue& v) { setCaption(stringValue(v)); });
    declare(QStringLiteral("Icon"), T::Picture, [this](const PropertyValue& v) { setIcon(pictureValue(v)); });
    declare(QStringLiteral("TextColor"), T::Color, [this](const PropertyValue& v) { setTextColor(colorValue(v)); });
    declare(QStringLiteral("HasMenu"), T::Integer, [this](const PropertyValue& v) { setHasMenu(intValue(v) != 0); });
    declare(QStringLiteral("AllowFocus"), T::Boolean,
            [this](const PropertyValue& v) { setFocusPolicy(boolValue(v) ? Qt::StrongFocus : Qt::NoFocus); });
    declare(QStringLiteral("CaptionAlignment"), T::Integer, [this](const PropertyValue& v) {
        const auto code = intValue(v);
        // Codes 0 and 2 give left, 1 gives right and any other code centre. These differ from the
        // codes of horizontalAlignment, so the two must not be exchanged. Only paintEvent reads
        // the result, hence the update.
        m_captionAlignment = code == 0 || code == 2 ? Qt::AlignLeft : code == 1 ? Qt::AlignRight : Qt::AlignHCenter;
        update();
    });
    for (const char* kept : {"CaptionPosition", "CaptionDelta", "IconAlignment", "IconDeltaX", "IconDeltaY",
                             "BevelStyle", "MenuStyle", "ButtonStyle", "ButtonType"})
        declareKept(QString::fromLatin1(kept), T::Integer);
    declareKept(QStringLiteral("HasBackgroundColor"), T::Boolean);
    declareKept(QStringLiteral("BackgroundColor"), T::Color);
    declareKept(QStringLiteral("Value"), T::Boolean);
    declareEvent(QStringLiteral("Action"), EventKind::Action);
    declareEvent(kMouseDown, EventKind::Mouse);
    connect(this, &QToolButton::clicked, this, [this] {
        // With a menu, Action is raised by the choice of a row in setHasMenu, so the click itself
        // stays silent.
        if (!m_hasMenu)
            raiseAction(QStringLiteral("Action"));
    });
}

void BevelButton::setCaption(const QString& caption)
{
    m_caption = caption;
    setText(escapeAmpersands(caption));
    updateLook();
}

// A null picture takes the icon away. The style depends on whether there is an icon and a caption,
// so both setters end with updateLook.
void BevelButton::setIcon(Picture* picture)
{
    m_icon = picture;
    if (picture) {
        QToolButton::setIcon(QIcon(QPixmap::fromImage(picture->drawable())));
        // The icon size is set to the picture's own size; otherwise Qt would fit the picture into
        // the style's default icon size.
        setIconSize(QSize(picture->width(), picture->height()));
    } else {
        QToolButton::setIcon(QIcon());
    }
    updateLook();
}

void BevelButton::setTextColor(const QColor& color)
{
    // Kept besides the palette because paintEvent draws the caption itself and takes its colour
    // from here.
    m_textColor = color;
    setPaletteColor(QPalette::ButtonText, color);
}

void BevelButton::updateLook()
{
    // A caption of nothing but spaces counts as none, so a picture with such a caption gets the
    // icon-only style.
    const bool noCaption = m_caption.trimmed().isEmpty();
    if (m_icon && noCaption)
        setToolButtonStyle(Qt::ToolButtonIconOnly);
    else if (m_icon)
        setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    else
        setToolButtonStyle(Qt::ToolButtonTextOnly);
}

bool BevelButton::captionOverIcon() const
{
    if (!m_icon || m_caption.trimmed().isEmpty())
        return false;
    // Beside an icon that takes more than half of the button a caption has no readable room.
    return 2 * m_icon->width() > width();
}

void BevelButton::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    // A press the handler takes does not reach QToolButton: no click follows and no menu opens, so
    // neither raises Action.
    if (event->button() == Qt::LeftButton && raiseMouse(kMouseDown, p.x(), p.y())) {
        event->accept();
        return;
    }
    QToolButton::mousePressEvent(event);
}

void BevelButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is a press like the first.
    mousePressEvent(event);
}

namespace {

// Room kept between the bevel's edge and the caption or icon.
constexpr int kBevelPadding = 3;

} // namespace

// The area the caption may fill, used by paintEvent for shortening and aligning it. For a button
// 100 wide with a 16 pixel icon and no menu, the room runs from 3 + 16 + 3 = 22 to 96, which is 75
// pixels. The height is left whole, as the text is centred vertically.
QRect BevelButton::captionRect() const
{
    QRect room = rect().adjusted(kBevelPadding, 0, -kBevelPadding, 0);
    if (m_icon && !captionOverIcon())
        room.setLeft(room.left() + m_icon->width() + kBevelPadding);
    if (m_hasMenu) {
        // The style draws the menu arrow in the bottom right corner.
        room.setRight(room.right() - style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, this) / 2);
    }
    return room;
}

void BevelButton::paintEvent(QPaintEvent* event)
{
    // Without a caption nothing needs placing, so the style draws the whole button.
    if (m_caption.isEmpty()) {
        QToolButton::paintEvent(event);
        return;
    }
    // The bevel and the menu arrow come from the style; icon and caption are placed here, since
    // the style knows no caption alignment.
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // Text and icon are emptied in the option so that the style draws neither; they would
    // otherwise appear twice, once at the style's place and once at ours.
    option.text.clear();
    option.icon = QIcon();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    // A disabled button shows the palette's disabled colour instead of its own text colour.
    painter.setPen(isEnabled() ? m_textColor : palette().color(QPalette::Disabled, QPalette::ButtonText));
    if (captionOverIcon()) {
        const QImage& picture = m_icon->drawable();
        painter.drawImage((width() - picture.width()) / 2, (height() - picture.height()) / 2, picture);
        // The caption is centred over the centred picture and drawn after it, so that it lies on
        // top.
        painter.drawText(rect(), Qt::AlignCenter, m_caption);
        return;
    }
    if (m_icon) {
        const QImage& picture = m_icon->drawable();
        painter.drawImage(kBevelPadding, (height() - picture.height()) / 2, picture);
    }
    const QRect room = captionRect();
    // A caption too long for its room is cut at the end and marked with an ellipsis, so it does
    // not run over the menu arrow or the edge.
    const QString shown = painter.fontMetrics().elidedText(m_caption, Qt::ElideRight, room.width());
    painter.drawText(room, int(m_captionAlignment | Qt::AlignVCenter | Qt::TextSingleLine), shown);
}

// Creates the menu on first use and keeps it when switched off, so its rows are still there when
// it is switched on again.
void BevelButton::setHasMenu(bool on)
{
    m_hasMenu = on;
    if (on && !m_menu) {
        // setMenu takes no ownership; the button owns the menu as its parent.
        m_menu = new QMenu(this);
        connect(m_menu, &QMenu::triggered, this, [this](QAction* action) {
            // The index that addRow stored in the action. It is set before Action is raised, so
            // the handler already finds the chosen row.
            m_menuValue = action->data().toInt();
            raiseAction(QStringLiteral("Action"));
        });
    }
    setMenu(on ? m_menu : nullptr);
    // InstantPopup opens the menu on the press itself, without a click of the button; DelayedPopup
    // is Qt's default.
    setPopupMode(on ? QToolButton::InstantPopup : QToolButton::DelayedPopup);
}

void BevelButton::addRow(const QString& text)
{
    // Switching the menu on also makes sure that m_menu exists, which the next step relies on.
    if (!m_hasMenu)
        setHasMenu(true);
    QAction* action = m_menu->addAction(escapeAmpersands(text));
    // The size before the row is appended is its index: the first row gets 0, the second 1. The
    // action must get its number before push_back.
    action->setData(int(m_rows.size()));
    m_rows.push_back(text);
}

void BevelButton::deleteAllRows()
{
    // There is no menu object until one has been asked for. Clearing both lists together keeps
    // actions and rows matched, and numbering starts from 0 again.
    if (m_menu)
        m_menu->clear();
    m_rows.clear();
}

QString BevelButton::row(int i) const
{
    // Rows count from 0; a negative index, or one equal to the number of rows, throws.
    if (i < 0 || i >= int(m_rows.size()))
        throw OutOfBoundsException(QStringLiteral("BevelButton %1: no menu row %2").arg(name()).arg(i));
    return m_rows[std::size_t(i)];
}

// ---------------------------------------------------------------- CheckBox

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setFont(controlFont(QStringLiteral("System"), 0, false, false, false));
    declareCommonProperties();
    declareFontProperties();
    declare(QStringLiteral("Caption"), T::String, [this](const PropertyValue& v) { setCaption(stringValue(v)); });
    declare(QStringLiteral("Value"), T::Boolean, [this](const PropertyValue& v) { setChecked(boolValue(v)); });
    declare(QStringLiteral("TextColor"), T::Color,
            [this](const PropertyValue& v) { setPaletteColor(QPalette::WindowText, colorValue(v)); });
    declareKept(QStringLiteral("State"), T::Integer);
    // 0 unchecked, 1 checked, 2 neither (a mixed state).
    declare(QStringLiteral("VisualState"), T::Integer, [this](const PropertyValue& v) {
        const auto state = intValue(v);
        // The third state is allowed only while the box is to show it; for other values a click
        // switches between checked and unchecked. Any value except 1 and 2 counts as unchecked.
        setTristate(state == 2);
        setCheckState(state == 2 ? Qt::PartiallyChecked : state == 1 ? Qt::Checked : Qt::Unchecked);
    });
    declareEvent(QStringLiteral("Action"), EventKind::Action);
    declareEvent(kMouseDown, EventKind::Mouse);
    // toggled fires for a click and for a value set by code, but not when the value set is the one
    // the box already has.
    connect(this, &QCheckBox::toggled, this, [this] { raiseAction(QStringLiteral("Action")); });
}

void CheckBox::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    // If the handler takes the press, the box does not see it and so does not change its state.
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

void CheckBox::setCaption(const QString& caption)
{
    // The raw caption is kept, since the displayed text has its ampersands doubled.
    m_caption = caption;
    setText(escapeAmpersands(caption));
}

// ---------------------------------------------------------------- PopupMenu

PopupMenu::PopupMenu(QWidget* parent) : QComboBox(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setFont(controlFont(QStringLiteral("System"), 0, false, false, false));
    declareCommonProperties();
    declareFontProperties();
    // The rows, one per line.
    declare(QStringLiteral("InitialValue"), T::String, [this](const PropertyValue& v) {
        deleteAllRows();
        const QString rows = stringValue(v);
        // Splitting an empty string yields one empty part, which would add a blank row; the test
        // keeps the list empty instead.
        if (!rows.isEmpty())
            for (const QString& row : rows.split(QLatin1Char('\n')))
                addRow(row);
    });
    declare(QStringLiteral("ListIndex"), T::Integer,
            [this](const PropertyValue& v) { setListIndex(int(intValue(v))); });
    declareEvent(QStringLiteral("Change"), EventKind::Action);
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        // m_quiet is set while addRow and deleteAllRows change the list, to hold back the index
        // changes Qt reports in between.
        if (!m_quiet)
            raiseAction(QStringLiteral("Change"));
    });
}

void PopupMenu::addRow(const QString& text)
{
    // QComboBox chooses the first row added to an empty list; the framework does not.
    const int before = currentIndex();
    m_quiet = true;
    addItem(text);
    // In an empty list before is -1 and Qt moves to 0 on adding; setting -1 again leaves the menu
    // without a choice. In a list with a choice the index stays and nothing is done.
    if (currentIndex() != before)
        setCurrentIndex(before);
    m_quiet = false;
}

void PopupMenu::deleteAllRows()
{
    // Noted before clearing, which resets the index to -1. Change is raised once, after the list
    // is empty and m_quiet is off again, and only if a choice was lost.
    const bool hadChoice = currentIndex() >= 0;
    m_quiet = true;
    clear();
    m_quiet = false;
    if (hadChoice)
        raiseAction(QStringLiteral("Change"));
}

// ---------------------------------------------------------------- ListBox

class ListBoxDelegate : public QStyledItemDelegate {
public:
    // The list is passed on as the parent too, so it owns the delegate and the plain pointer needs
    // no deletion here.
    explicit ListBoxDelegate(ListBox* list) : QStyledItemDelegate(list), m_list(list) {}

    // Draws a cell in two stages, background then text, each offered to a handler first. The base
    // class's paint is not called, so whatever is to be seen in a cell has to be drawn here.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int row = index.row();
        const int column = index.column();
        const QRect r = option.rect;
        const bool selected = option.state & QStyle::State_Selected;
        painter->save();
        // The handler works in the cell's own coordinates, with 0, 0 at its top left corner, and
        // is clipped to the cell. Saving and restoring the painter undoes this and any pen or font
        // the handler leaves behind.
        painter->translate(r.topLeft());
        painter->setClipRect(QRect(0, 0, r.width(), r.height()));
        const bool background = m_list->raiseCellPaint(QStringLiteral("CellBackgroundPaint"), *painter, row, column);
        painter->restore();
        // The selection is drawn only when the handler did not take the background; a handler that
        // returns true has to show it itself. The painter is restored by now, so the full cell
        // rectangle applies.
        if (!background && selected)
            painter->fillRect(r, option.palette.brush(QPalette::Highlight));

        painter->save();
        painter->translate(r.topLeft());
        painter->setClipRect(QRect(0, 0, r.width(), r.height()));
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        QFont font = m_list->font();
        // The family and size come from the list; of the item's own font only the bold setting is
        // used.
        font.setBold(m_list->cellBold(row, column));
        painter->setFont(font);
        const int x = 3;
        // The baseline that centres a line of text. For a row 20 high, ascent 12 and descent 3, it
        // is (20 + 12 - 3) / 2 = 14, so the text reaches from 2 to 17.
        const int y = (r.height() + painter->fontMetrics().ascent() - painter->fontMetrics().descent()) / 2;
        // The handler gets the same starting point the default text would use, and returning true
        // replaces that text.
        if (!m_list->raiseCellTextPaint(QStringLiteral("CellTextPaint"), *painter, row, column, x, y))
            painter->drawText(QPoint(x, y), m_list->cell(row, column));
        painter->restore();
    }

private:
    ListBox* m_list;
};

ListBox::ListBox(QWidget* parent) : QTableWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setFont(controlFont(QStringLiteral("System"), 0, false, false, false));
    setColumnCount(1);
    verticalHeader()->hide();
    horizontalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);
    // The default row height follows the system font's size with 7 pixels to spare;
    // DefaultRowHeight can replace it.
    verticalHeader()->setDefaultSectionSize(kSystemFontPixelSize + 7);
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setShowGrid(false);
    setWordWrap(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Installs the delegate through which the cells' background and text reach the paint handlers.
    setItemDelegate(new ListBoxDelegate(this));
    declareCommonProperties();
    declareFontProperties();
    declare(QStringLiteral("ColumnCount"), T::Integer, [this](const PropertyValue& v) {
        // A list keeps at least one column: 0 or -3 gives 1. The widths are applied again because
        // added columns start at Qt's default width.
        setColumnCount(std::max(1, int(intValue(v))));
        applyColumnWidths();
    });
    declare(QStringLiteral("ColumnWidths"), T::String,
            [this](const PropertyValue& v) { setColumnWidths(stringValue(v)); });
    declare(QStringLiteral("HasHeading"), T::Boolean,
            [this](const PropertyValue& v) { horizontalHeader()->setVisible(boolValue(v)); });
    // Headings of the columns, separated by tabs.
    declare(QStringLiteral("Headings"), T::String,
            [this](const PropertyValue& v) { setHeadings(stringValue(v).split(QLatin1Char('\t'))); });
    // Rows, one per line, cells separated by tabs.
    declare(QStringLiteral("InitialValue"), T::String, [this](const PropertyValue& v) {
        deleteAllRows();
        const QString rows = stringValue(v);
        // An empty text must add no row, whereas splitting it would give one row with an empty
        // cell.
        if (!rows.isEmpty())
            for (const QString& row : rows.split(QLatin1Char('\n')))
                addRow(row.split(QLatin1Char('\t')));
    });
    declare(QStringLiteral("SelectionType"), T::Integer, [this](const PropertyValue& v) {
        // 0 allows one selected row; any other value allows several.
        setSelectionMode(intValue(v) == 0 ? SingleSelection : ExtendedSelection);
    });
    declare(QStringLiteral("ScrollbarVertical"), T::Boolean, [this](const PropertyValue& v) {
        setVerticalScrollBarPolicy(boolValue(v) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    });
    declare(QStringLiteral("ScrollbarHorizontal"), T::Boolean, [this](const PropertyValue& v) {
        setHorizontalScrollBarPolicy(boolValue(v) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    });
    declare(QStringLiteral("ColumnsResizable"), T::Boolean, [this](const PropertyValue& v) {
        horizontalHeader()->setSectionResizeMode(boolValue(v) ? QHeaderView::Interactive : QHeaderView::Fixed);
        // The last column goes on filling the remaining width, whichever resize mode the columns
        // get.
        horizontalHeader()->setStretchLastSection(true);
    });
    declare(QStringLiteral("DefaultRowHeight"), T::Integer, [this](const PropertyValue& v) {
        // Zero and negative heights are ignored and leave the present row height as it is.
        if (intValue(v) > 0)
            verticalHeader()->setDefaultSectionSize(int(intValue(v)));
    });
    declare(QStringLiteral("HasBorder"), T::Boolean,
            [this](const PropertyValue& v) { setFrameShape(boolValue(v) ? QFrame::StyledPanel : QFrame::NoFrame); });
    declare(QStringLiteral("GridLinesVertical"), T::Integer,
            [this](const PropertyValue& v) { setShowGrid(intValue(v) != 0); });
    for (const char* kept : {"HeadingIndex", "GridLinesHorizontal"})
        declareKept(QString::fromLatin1(kept), T::Integer);
    for (const char* kept :
         {"RequiresSelection", "EnableDrag", "EnableDragReorder", "AutoHideScrollbars", "Hierarchical", "UseFocusRing"})
        declareKept(QString::fromLatin1(kept), T::Boolean);
    declareEvent(QStringLiteral("Change"), EventKind::Action);
    declareEvent(QStringLiteral("CellBackgroundPaint"), EventKind::CellPaint);
    declareEvent(QStringLiteral("CellTextPaint"), EventKind::CellTextPaint);
    // Fires for a selection made by the user and for one made by code, setListIndex included.
    connect(this, &QTableWidget::itemSelectionChanged, this, [this] { raiseAction(QStringLiteral("Change")); });
}

// Appends a row with an item in every column. Missing cells become empty and surplus ones are
// dropped: with two columns, three cells lose the third. The table takes ownership of the items.
void ListBox::addRow(const QStringList& cells)
{
    const int row = rowCount();
    insertRow(row);
    for (int c = 0; c < columnCount(); ++c)
        setItem(row, c, new QTableWidgetItem(c < cells.size() ? cells[c] : QString()));
}

void ListBox::deleteAllRows()
{
    // Done while the rows still exist: if a row was selected, the Change handler runs here and
    // sees listIndex -1 with the old rows still in place.
    clearSelection();
    setRowCount(0);
}

// A place without an item, outside the table or never filled, reads as an empty text; setCell, by
// contrast, throws for a place outside the table.
QString ListBox::cell(int row, int column) const
{
    const QTableWidgetItem* it = item(row, column);
    return it ? it->text() : QString();
}

void ListBox::setCell(int row, int column, const QString& text)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        throw OutOfBoundsException(QStringLiteral("ListBox %1: no cell %2, %3").arg(name()).arg(row).arg(column));
    // A cell may lack its item, for instance in a column added after the row; one is then created.
    if (QTableWidgetItem* it = item(row, column))
        it->setText(text);
    else
        setItem(row, column, new QTableWidgetItem(text));
}

bool ListBox::cellBold(int row, int column) const
{
    const QTableWidgetItem* it = item(row, column);
    return it && it->font().bold();
}

void ListBox::setCellBold(int row, int column, bool bold)
{
    // The bold setting lives in the item's font, from where the delegate reads it through
    // cellBold. Without an item there is nothing to mark, and the call does nothing.
    if (QTableWidgetItem* it = item(row, column)) {
        QFont f = it->font();
        f.setBold(bold);
        it->setFont(f);
    }
}

int ListBox::listIndex() const
{
    const auto rows = selectionModel()->selectedRows();
    // Gives -1 when no row is selected. With several selected rows it is the first in the
    // selection model's list.
    return rows.isEmpty() ? -1 : rows.first().row();
}

void ListBox::setListIndex(int row)
{
    // An index outside the list, such as -1, takes the selection away instead of failing.
    if (row < 0 || row >= rowCount())
        clearSelection();
    else
        selectRow(row);
}

bool ListBox::selected(int row) const
{
    return selectionModel()->isRowSelected(row, QModelIndex());
}

void ListBox::setColumnWidths(const QString& widths)
{
    // The text is kept because the widths have to be applied again when the number of columns or
    // the size of the list changes.
    m_columnWidths = widths;
    applyColumnWidths();
}

void ListBox::applyColumnWidths()
{
    const QStringList parts = m_columnWidths.split(QLatin1Char(','));
    // The last column is left out, as it takes the rest. With three columns, "80,120,50" sets 80
    // and 120 and passes over 50.
    for (int c = 0; c < columnCount() - 1 && c < parts.size(); ++c) {
        bool ok = false;
        const int w = parts[c].trimmed().toInt(&ok);
        // A part that is not a whole number leaves its column at the width it has.
        if (ok)
            setColumnWidth(c, w);
    }
    // The last column takes the rest. Qt stretches a last section but never below the size it
    // had before, which for a new column is the default width: start it from the smallest.
    QHeaderView* header = horizontalHeader();
    if (columnCount() > 1 && header->stretchLastSection())
        header->resizeSection(columnCount() - 1, header->minimumSectionSize());
}

void ListBox::setHeadings(const QStringList& headings)
{
    // Qt drops labels beyond the last column, so the columns are added first: three headings on a
    // list of two columns make it three. Fewer headings do not remove columns.
    if (headings.size() > columnCount())
        setColumnCount(int(headings.size()));
    setHorizontalHeaderLabels(headings);
}

QString ListBox::heading(int column) const
{
    const QTableWidgetItem* it = horizontalHeaderItem(column);
    return it ? it->text() : QString();
}

void ListBox::paintEvent(QPaintEvent* event)
{
    // The delegate paints the existing rows in here; what follows only adds the empty area beneath
    // them.
    QTableWidget::paintEvent(event);
    if (!isBound(QStringLiteral("CellBackgroundPaint")))
        return;
    // Rows below the last entry are painted by the same handler, as rows that are not selected.
    const int rowHeight = verticalHeader()->defaultSectionSize();
    // The lower edge of the last row, or 0 for an empty list. Three rows of 20 without scrolling
    // give 40 + 20 = 60, so a viewport 100 high gets rows 3 and 4 painted at 60 and 80.
    int top = rowCount() == 0 ? 0 : rowViewportPosition(rowCount() - 1) + rowHeight;
    QPainter painter(viewport());
    // Row numbers go on from rowCount, so a CellBackgroundPaint handler must cope with rows that
    // hold no data. The test for a positive height keeps the loop from running without end.
    for (int row = rowCount(); top < viewport()->height() && rowHeight > 0; ++row, top += rowHeight) {
        for (int c = 0; c < columnCount(); ++c) {
            const int left = columnViewportPosition(c);
            const int width = columnWidth(c);
            painter.save();
            painter.translate(left, top);
            painter.setClipRect(QRect(0, 0, width, rowHeight));
            // The result does not matter here: below the entries there is no selection to draw in
            // its place.
            raiseCellPaint(QStringLiteral("CellBackgroundPaint"), painter, row, c);
            painter.restore();
        }
    }
}

void ListBox::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
    // The last column has to be fitted to the new width and must be able to shrink, for which
    // applyColumnWidths starts it from its smallest size.
    applyColumnWidths();
}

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
    // Asks for a paint later, through the event loop; refresh below paints before it returns.
    update();
}

void Canvas::refresh(bool eraseBackground)
{
    Q_UNUSED(eraseBackground);
    repaint();
}

void Canvas::paintContent(QPainter& g)
{
    // The backdrop goes first, so whatever the Paint handler draws lies over it.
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
    // Only the left button starts tracking, and a further press is ignored until the release of
    // the first has ended it.
    if (event->button() != Qt::LeftButton || m_tracking)
        return;
    const QPoint p = event->position().toPoint();
    // The result decides what follows: only after true do moves and the release reach
    // mouseDragEvent and mouseUpEvent.
    m_tracking = mouseDownEvent(p.x(), p.y());
}

void Canvas::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends the second press of a double click separately; treated as a press, it can start
    // tracking again.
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
    // Ended before mouseUpEvent is called, so that a press arriving while it runs is not taken for
    // part of the old one.
    m_tracking = false;
    const QPoint p = event->position().toPoint();
    mouseUpEvent(p.x(), p.y());
}

// ---------------------------------------------------------------- Rectangle

Rectangle::Rectangle(QWidget* parent) : QWidget(parent)
{
    declareCommonProperties();
    declare(QStringLiteral("FillColor"), T::Color, [this](const PropertyValue& v) {
        m_fill = colorValue(v);
        update();
    });
    declare(QStringLiteral("BorderColor"), T::Color, [this](const PropertyValue& v) {
        m_border = colorValue(v);
        update();
    });
    declare(QStringLiteral("BorderWidth"), T::Integer, [this](const PropertyValue& v) {
        m_borderWidth = int(intValue(v));
        update();
    });
    declareKept(QStringLiteral("CornerWidth"), T::Integer);
    declareKept(QStringLiteral("CornerHeight"), T::Integer);
}

void Rectangle::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.fillRect(rect(), m_fill);
    // A width of 0 or less draws no border; Qt would otherwise draw a pen of width 0 as a line one
    // pixel wide.
    if (m_borderWidth > 0) {
        QPen pen(m_border);
        pen.setWidth(m_borderWidth);
        g.setPen(pen);
        // Qt centres a stroke on its path, so the path is moved inwards to keep the border inside
        // the widget. At width 1 a 10 by 10 area passes 9 by 9 to drawRect, whose outline then
        // covers 10 by 10.
        const int half = m_borderWidth / 2;
        g.drawRect(rect().adjusted(half, half, -half - 1 + (m_borderWidth % 2 == 0 ? 1 : 0), -half - 1));
    }
}

// ---------------------------------------------------------------- Separator

Separator::Separator(QWidget* parent) : QFrame(parent)
{
    setFrameShape(HLine);
    setFrameShadow(Sunken);
    declareCommonProperties();
}

void Separator::geometryApplied()
{
    // The line follows the longer side, so this must run once the size is set. A square counts as
    // vertical.
    setFrameShape(width() > height() ? HLine : VLine);
}

// ---------------------------------------------------------------- ScrollBar

ScrollBar::ScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent)
{
    declareCommonProperties();
    // Qt keeps the value within the range, so the range should be set before a Value outside the
    // old one: 150 set under Qt's default maximum of 99 becomes 99 and does not return when
    // Maximum rises.
    declare(QStringLiteral("Minimum"), T::Integer, [this](const PropertyValue& v) { setMinimum(int(intValue(v))); });
    declare(QStringLiteral("Maximum"), T::Integer, [this](const PropertyValue& v) { setMaximum(int(intValue(v))); });
    declare(QStringLiteral("Value"), T::Integer, [this](const PropertyValue& v) { setValue(int(intValue(v))); });
    declare(QStringLiteral("LineStep"), T::Integer,
            [this](const PropertyValue& v) { setSingleStep(int(intValue(v))); });
    declare(QStringLiteral("PageStep"), T::Integer, [this](const PropertyValue& v) { setPageStep(int(intValue(v))); });
    // Without tracking, Qt reports the new value only when the slider is released, so ValueChanged
    // comes once per drag.
    declare(QStringLiteral("LiveScroll"), T::Boolean, [this](const PropertyValue& v) { setTracking(boolValue(v)); });
    declareKept(QStringLiteral("AcceptFocus"), T::Boolean);
    declareEvent(QStringLiteral("ValueChanged"), EventKind::Action);
    connect(this, &QScrollBar::valueChanged, this, [this] { raiseAction(QStringLiteral("ValueChanged")); });
}

void ScrollBar::geometryApplied()
{
    // Wider than high means horizontal; a square bar stays vertical, as the constructor made it.
    setOrientation(width() > height() ? Qt::Horizontal : Qt::Vertical);
}

// ---------------------------------------------------------------- ProgressBar

ProgressBar::ProgressBar(QWidget* parent) : QProgressBar(parent)
{
    setTextVisible(false);
    setRange(0, 100);
    // A new Qt progress bar has no value yet, one below its minimum; this starts it at 0.
    setValue(0);
    declareCommonProperties();
    auto maximum = [this](const PropertyValue& v) { setMaximumValue(int(intValue(v))); };
    declare(QStringLiteral("Maximum"), T::Integer, maximum);
    declare(QStringLiteral("MaximumValue"), T::Integer, maximum);
    declare(QStringLiteral("Minimum"), T::Integer, [this](const PropertyValue& v) { setMinimum(int(intValue(v))); });
    // Qt ignores a value outside the range: with the range 0 to 100, 150 has no effect unless the
    // maximum was raised first.
    declare(QStringLiteral("Value"), T::Integer, [this](const PropertyValue& v) { setValue(int(intValue(v))); });
    declare(QStringLiteral("Indeterminate"), T::Boolean,
            [this](const PropertyValue& v) { setIndeterminate(boolValue(v)); });
}

void ProgressBar::setMaximumValue(int maximum)
{
    m_maximumValue = maximum;
    // While the bar is busy the new maximum is only remembered, since setting it would end the
    // busy display.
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
