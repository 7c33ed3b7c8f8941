// Buttons: push buttons and bevel buttons (with picture, caption placement and menu).

#include "platform/failures.h"
#include "platform/ui/controls.h"
#include "platform/ui/controls_common.h"
#include "platform/ui/pictures.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>

using namespace controls_common;

// ---------------------------------------------------------------- PushButton

PushButton::PushButton(QWidget* parent) : QPushButton(parent)
{
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    applyFont();
    useClass(controlClass());
    connect(this, &QPushButton::clicked, this, [this] { raiseAction(QStringLiteral("Action")); });
}

void PushButton::showEvent(QShowEvent* event)
{
    QPushButton::showEvent(event);
    shown();
}

const ControlClass& PushButton::controlClass()
{
    static const ControlClass table = [] {
        ControlClass t = standardClass(true);
        using C = PushButton;
        t.declare<C>(QStringLiteral("Caption"), T::String,
                     [](C& c, const PropertyValue& v) { c.setCaption(stringValue(v)); });
        t.declare<C>(
            QStringLiteral("Default"), T::Boolean, [](C& c, const PropertyValue& v) { c.setDefault(boolValue(v)); },
            false);
        t.declare<C>(
            QStringLiteral("Cancel"), T::Boolean, [](C& c, const PropertyValue& v) { c.m_cancel = boolValue(v); },
            false);
        t.declareKept(QStringLiteral("MacButtonStyle"), T::Integer);
        t.declareKept(QStringLiteral("ButtonStyle"), T::Integer);
        t.declareEvent(QStringLiteral("Action"), EventKind::Action);
        t.declareEvent(kKeyDown, EventKind::Key);
        return t;
    }();
    return table;
}

void PushButton::setCaption(const QString& caption)
{
    m_caption = caption;
    setText(escapeAmpersands(caption));
}

void PushButton::keyPressEvent(QKeyEvent* event)
{
    if (keyConsumed(*this, event)) {
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}
// ---------------------------------------------------------------- BevelButton

BevelButton::BevelButton(QWidget* parent) : QToolButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    applyFont();
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    useClass(controlClass());
    connect(this, &QToolButton::clicked, this, [this] {
        if (!m_hasMenu)
            raiseAction(QStringLiteral("Action"));
    });
}

void BevelButton::showEvent(QShowEvent* event)
{
    QToolButton::showEvent(event);
    shown();
}

const ControlClass& BevelButton::controlClass()
{
    static const ControlClass table = [] {
        ControlClass t = standardClass(true);
        using C = BevelButton;
        t.declare<C>(
            QStringLiteral("Caption"), T::String, [](C& c, const PropertyValue& v) { c.setCaption(stringValue(v)); },
            QString());
        t.declare<C>(QStringLiteral("Icon"), T::Picture,
                     [](C& c, const PropertyValue& v) { c.setIcon(pictureValue(v)); });
        t.declare<C>(QStringLiteral("TextColor"), T::Color,
                     [](C& c, const PropertyValue& v) { c.setTextColor(colorValue(v)); });
        t.declare<C>(
            QStringLiteral("HasMenu"), T::Integer, [](C& c, const PropertyValue& v) { c.setHasMenu(intValue(v) != 0); },
            std::int64_t(0));
        t.declare<C>(
            QStringLiteral("AllowFocus"), T::Boolean,
            [](C& c, const PropertyValue& v) { c.setFocusPolicy(boolValue(v) ? Qt::StrongFocus : Qt::NoFocus); },
            false);
        t.declare<C>(
            QStringLiteral("CaptionAlignment"), T::Integer,
            [](C& c, const PropertyValue& v) {
                const auto code = intValue(v);
                c.m_captionAlignment = code == 0 || code == 2 ? Qt::AlignLeft
                                       : code == 1            ? Qt::AlignRight
                                                              : Qt::AlignHCenter;
                c.update();
            },
            std::int64_t(3));
        for (const char* kept : {"CaptionPosition", "CaptionDelta", "IconAlignment", "IconDeltaX", "IconDeltaY",
                                 "BevelStyle", "MenuStyle", "ButtonStyle", "ButtonType"})
            t.declareKept(QString::fromLatin1(kept), T::Integer);
        t.declareKept(QStringLiteral("HasBackgroundColor"), T::Boolean);
        t.declareKept(QStringLiteral("BackgroundColor"), T::Color);
        t.declareKept(QStringLiteral("Value"), T::Boolean);
        t.declareEvent(QStringLiteral("Action"), EventKind::Action);
        t.declareEvent(kMouseDown, EventKind::Mouse);
        return t;
    }();
    return table;
}

void BevelButton::setCaption(const QString& caption)
{
    // A window that empties its grid sets hundreds of captions the buttons already show.
    if (caption == m_caption)
        return;
    m_caption = caption;
    // The caption is drawn here (paintEvent), never by the style, so Qt's own text of the button
    // stays empty: setting it would lay the button out anew and tell assistive tools each time,
    // and a window gives its grade buttons their captions twice as it opens.
    updateLook();
    update();
}

void BevelButton::setIcon(Picture* picture)
{
    // The same picture, shown already: nothing to change.
    if (picture == m_icon && (picture ? QToolButton::icon().cacheKey() == picture->icon().cacheKey() &&
                                            iconSize() == QSize(picture->width(), picture->height())
                                      : QToolButton::icon().isNull()))
        return;
    m_icon = picture;
    if (picture) {
        QToolButton::setIcon(picture->icon());
        setIconSize(QSize(picture->width(), picture->height()));
    } else {
        QToolButton::setIcon(QIcon());
    }
    updateLook();
}

void BevelButton::setTextColor(const QColor& color)
{
    m_textColor = color;
    setPaletteColor(QPalette::ButtonText, color);
}

void BevelButton::updateLook()
{
    const bool noCaption = m_caption.trimmed().isEmpty();
    if (m_icon && noCaption)
        setToolButtonStyle(Qt::ToolButtonIconOnly);
    else if (m_icon)
        setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    else
        setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_cutKnown = false;
}

void BevelButton::measureCut()
{
    if (m_cutKnown)
        return;
    m_cutKnown = true;
    // Points over a selection mark are short; only a caption beside the icon can be too long.
    const bool cut = !m_caption.isEmpty() && !captionOverIcon() &&
                     fontMetrics().horizontalAdvance(m_caption) > captionRect().width();
    tipWholeText(*this, m_cut, cut, m_caption);
}

bool BevelButton::captionCut()
{
    measureCut();
    return m_cut;
}

bool BevelButton::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip)
        measureCut();
    return QToolButton::event(event);
}

void BevelButton::resizeEvent(QResizeEvent* event)
{
    QToolButton::resizeEvent(event);
    m_cutKnown = false;
}

void BevelButton::changeEvent(QEvent* event)
{
    QToolButton::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        m_cutKnown = false;
    paletteContextChanged(*event);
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
    measureCut(); // also when the caption went: the tooltip of a cut one goes with it
    if (m_caption.isEmpty()) {
        if (!paintIconOnly())
            QToolButton::paintEvent(event);
        return;
    }
    // The bevel and the menu arrow come from the style; icon and caption are placed here, since
    // the style knows no caption alignment.
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    painter.setPen(isEnabled() ? m_textColor : palette().color(QPalette::Disabled, QPalette::ButtonText));
    if (captionOverIcon()) {
        const QImage& picture = m_icon->paintable();
        painter.drawImage((width() - picture.width()) / 2, (height() - picture.height()) / 2, picture);
        painter.drawText(rect(), Qt::AlignCenter, m_caption);
        return;
    }
    if (m_icon) {
        const QImage& picture = m_icon->paintable();
        painter.drawImage(kBevelPadding, (height() - picture.height()) / 2, picture);
    }
    const QRect room = captionRect();
    const QString shown = m_cut ? painter.fontMetrics().elidedText(m_caption, Qt::ElideRight, room.width()) : m_caption;
    painter.drawText(room, int(m_captionAlignment | Qt::AlignVCenter | Qt::TextSingleLine), shown);
}

// A grid of grade buttons shows a mark picture on each: the style would fetch the icon's pixmap
// and copy a part of it, where the whole picture can be drawn straight away. Only the plain case
// is drawn here, the picture whole and unscaled in the middle of the bevel, just where the style
// puts it; a pressed, disabled or menu button, or a picture that does not fit, is left to the style.
bool BevelButton::paintIconOnly()
{
    if (!m_icon || m_hasMenu || !isEnabled() || isDown() || isChecked() || autoRaise() ||
        toolButtonStyle() != Qt::ToolButtonIconOnly)
        return false;
    QStyleOptionToolButton option;
    initStyleOption(&option);
    if (option.state & (QStyle::State_Sunken | QStyle::State_On | QStyle::State_MouseOver))
        return false;
    const QImage& picture = m_icon->paintable();
    if (picture.isNull() || picture.size() != option.iconSize || picture.devicePixelRatio() != devicePixelRatioF())
        return false;
    const QStyle* s = style();
    const int frame = s->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    const QRect label = s->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton, this)
                            .adjusted(frame, frame, -frame, -frame);
    const QRect at = QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, picture.size(), label);
    if (!label.contains(at))
        return false;
    QStylePainter painter(this);
    option.icon = QIcon();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    painter.drawImage(at.topLeft(), picture);
    return true;
}

void BevelButton::setHasMenu(bool on)
{
    m_hasMenu = on;
    if (on && !m_menu) {
        m_menu = new QMenu(this);
        connect(m_menu, &QMenu::aboutToShow, this, [this] { fillMenu(); });
        connect(m_menu, &QMenu::triggered, this, [this](QAction* action) {
            // The rows are the menu's actions, in order.
            m_menuValue = int(m_menu->actions().indexOf(action));
            raiseAction(QStringLiteral("Action"));
        });
    }
    setMenu(on ? m_menu : nullptr);
    setPopupMode(on ? QToolButton::InstantPopup : QToolButton::DelayedPopup);
    m_cutKnown = false; // the menu arrow takes room from the caption
}

void BevelButton::addRow(const QString& text)
{
    if (!m_hasMenu)
        setHasMenu(true);
    m_rows.push_back(text);
}

void BevelButton::deleteAllRows()
{
    if (m_menu && m_rowsInMenu > 0)
        m_menu->clear();
    m_rowsInMenu = 0;
    m_rows.clear();
}

QMenu* BevelButton::menu() const
{
    fillMenu();
    return QToolButton::menu();
}

void BevelButton::fillMenu() const
{
    if (!m_menu)
        return;
    for (; m_rowsInMenu < m_rows.size(); ++m_rowsInMenu)
        m_menu->addAction(new QAction(escapeAmpersands(m_rows[m_rowsInMenu]), m_menu));
}

QString BevelButton::row(int i) const
{
    if (i < 0 || i >= int(m_rows.size()))
        throw OutOfBoundsException(QStringLiteral("BevelButton %1: no menu row %2").arg(name()).arg(i));
    return m_rows[std::size_t(i)];
}
