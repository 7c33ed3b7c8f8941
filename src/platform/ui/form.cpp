/*
 * Turns named property values into a window, finds its controls by name and index, and shifts or
 * stretches them when the window's size changes. The setters declared in the constructor feed
 * setContentSize and applyWindowFlags. AddControl appends to m_order and records the position in
 * m_slots, a hash table that lookUp probes for the find functions. m_anchoredSize is the content
 * size the controls were last laid out for; setContentSize and resizeEvent both compare with it
 * and update it, so one change of size is not applied twice. Content sizes leave out the menu
 * bar's height.
 */
#include "platform/ui/form.h"

#include "platform/ui/controls.h"
#include "platform/ui/key_state.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>

void HandlerTable::add(const QString& name, EventHandler handler)
{
    // Assigning to a name already present replaces the handler inside its element, and
    // unordered_map keeps elements at their address when it grows, so pointers from find stay
    // good.
    m_handlers[name] = std::move(handler);
}

// Unlike control names, handler names must match in letter case. An unknown name gives nullptr.
const EventHandler* HandlerTable::find(const QString& name) const
{
    const auto it = m_handlers.find(name);
    return it == m_handlers.end() ? nullptr : &it->second;
}

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window)
{
    // Handlers ask whether an arrow key is held; the tracker must see every key from the start.
    installKeyTracker();
    using T = PropertyTable;
    // Width and Height arrive one at a time, so each setter keeps the other dimension as it is:
    // Width 600 on a content area of 400 x 300 gives 600 x 300.
    auto size = [this](bool width) {
        return [this, width](const PropertyValue& v) {
            const int n = int(Control::intValue(v));
            const QSize content = contentSize();
            setContentSize(width ? n : content.width(), width ? content.height() : n);
        };
    };
    m_properties.declare(QStringLiteral("Width"), T::Integer, size(true));
    m_properties.declare(QStringLiteral("Height"), T::Integer, size(false));
    m_properties.declare(QStringLiteral("Title"), T::String,
                         [this](const PropertyValue& v) { setWindowTitle(Control::stringValue(v)); });
    // Setting the unchanged size again makes setContentSize swap between a fixed size and the
    // minimum and maximum limits.
    m_properties.declare(QStringLiteral("Resizeable"), T::Boolean, [this](const PropertyValue& v) {
        m_resizeable = Control::boolValue(v);
        setContentSize(contentSize().width(), contentSize().height());
    });
    // Only recorded here; shownWhenBuilt hands the wish on, and setting the property shows nothing
    // by itself.
    m_properties.declare(QStringLiteral("Visible"), T::Boolean,
                         [this](const PropertyValue& v) { m_visible = Control::boolValue(v); });
    auto flag = [this](bool Form::*member) {
        return [this, member](const PropertyValue& v) {
            this->*member = Control::boolValue(v);
            applyWindowFlags();
        };
    };
    m_properties.declare(QStringLiteral("HasCloseButton"), T::Boolean, flag(&Form::m_closeButton));
    m_properties.declare(QStringLiteral("HasMinimizeButton"), T::Boolean, flag(&Form::m_minimizeButton));
    m_properties.declare(QStringLiteral("HasMaximizeButton"), T::Boolean, flag(&Form::m_maximizeButton));
    // The colour and this switch can come in either order: the colour is kept in m_background even
    // while the switch is off, and whichever setter runs second puts it into the palette.
    m_properties.declare(QStringLiteral("HasBackgroundColor"), T::Boolean, [this](const PropertyValue& v) {
        m_hasBackground = Control::boolValue(v);
        setAutoFillBackground(m_hasBackground);
        if (m_hasBackground) {
            QPalette p = palette();
            p.setColor(QPalette::Window, m_background);
            setPalette(p);
        }
    });
    m_properties.declare(QStringLiteral("BackgroundColor"), T::Color, [this](const PropertyValue& v) {
        m_background = Control::colorValue(v);
        if (m_hasBackground) {
            QPalette p = palette();
            p.setColor(QPalette::Window, m_background);
            setPalette(p);
        }
    });
    // The size limits bound what the user can do to a resizable window.
    auto limit = [this](QSize Form::*member, bool width) {
        return [this, member, width](const PropertyValue& v) {
            // Clamped while still 64 bits wide, before the cast to int: 5000000000 becomes
            // QWIDGETSIZE_MAX instead of wrapping to some other number.
            const int n = int(std::clamp<std::int64_t>(Control::intValue(v), 0, QWIDGETSIZE_MAX));
            (width ? (this->*member).rwidth() : (this->*member).rheight()) = n;
            setContentSize(this->width(), height());
        };
    };
    m_properties.declare(QStringLiteral("MinimumWidth"), T::Integer, limit(&Form::m_minimumSize, true));
    m_properties.declare(QStringLiteral("MinimumHeight"), T::Integer, limit(&Form::m_minimumSize, false));
    m_properties.declare(QStringLiteral("MaximumWidth"), T::Integer, limit(&Form::m_maximumSize, true));
    m_properties.declare(QStringLiteral("MaximumHeight"), T::Integer, limit(&Form::m_maximumSize, false));
    // These names are declared with a type but without a setter, so setting them runs no code of
    // this class.
    for (const char* kept : {"Type", "MacProcID", "DefaultLocation", "Placement"})
        m_properties.declare(QString::fromLatin1(kept), T::Integer, nullptr);
    for (const char* kept :
         {"HasFullScreenButton", "Composite", "FullScreen", "MenuBarVisible", "LiveResize", "ImplicitInstance"})
        m_properties.declare(QString::fromLatin1(kept), T::Boolean, nullptr);
}

Form::~Form() = default;

void Form::applyWindowFlags()
{
    // CustomizeWindowHint turns off the default title bar hints; without it, a button left out
    // below could still appear.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    if (m_closeButton)
        flags |= Qt::WindowCloseButtonHint;
    if (m_minimizeButton)
        flags |= Qt::WindowMinimizeButtonHint;
    if (m_maximizeButton && m_resizeable)
        flags |= Qt::WindowMaximizeButtonHint;
    // setWindowFlags hides the window, so its visibility is read beforehand and a shown window is
    // shown again.
    const bool shown = isVisible();
    setWindowFlags(flags);
    if (shown)
        show();
}

void Form::applyProperty(const QString& property, const PropertyValue& value)
{
    m_properties.apply(QStringLiteral("Window"), property, value);
}

std::optional<PropertyValue> Form::designValue(const QString& property) const
{
    return m_properties.designValue(property);
}

namespace {

// A letter as its case-folded form, the ASCII ones without asking the Unicode tables.
char16_t folded(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u;
    return c.toCaseFolded().unicode();
}

// Members of a control array share the name's hash, so the index must separate them. The factor is
// odd, which gives indices 0 to 63 different low six bits and so 64 different starting slots in a
// table of 64. The cast to unsigned gives a negative index a defined value too.
std::size_t slotOf(std::size_t nameHash, int index)
{
    return nameHash ^ (std::size_t(unsigned(index)) * 0x9E3779B97F4A7C15ull);
}

} // namespace

// Must fold letters just as sameName does, or equal names would land in different slots. "Ab" and
// "AB" both give 97 * 31 + 98 = 3105; overflow in long names simply wraps.
std::size_t Form::nameHash(const QString& name)
{
    std::size_t h = 0;
    for (const QChar c : name)
        h = h * 31 + folded(c);
    return h;
}

bool Form::sameName(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    // Identical characters skip the folding. Folding maps one UTF-16 unit to one unit, which is
    // why names of different length were ruled out above.
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && folded(a[i]) != folded(b[i]))
            return false;
    return true;
}

std::pair<int, std::size_t> Form::lookUp(const QString& name, std::size_t hash, int index) const
{
    // Before the first registration there is no slot to offer; the 0 is not a usable slot, and
    // AddControl grows the table then instead of writing to it.
    if (m_slots.empty())
        return {-1, 0};
    // The mask works as a remainder only because the table size is a power of two. The probe steps
    // to the next slot on a collision and ends at the latest at an empty one, which exists because
    // the table is at most half full.
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = slotOf(hash, index) & mask;; i = (i + 1) & mask) {
        const int at = m_slots[i];
        if (at < 0)
            return {-1, i};
        const Entry& e = m_order[std::size_t(at)];
        if (e.nameHash == hash && e.index == index && sameName(e.name, name))
            return {at, i};
    }
}

void Form::growSlots()
{
    // Half full at most; a later registration under the same name and index replaces the earlier.
    std::size_t size = 64;
    // Runs after the new entry is in m_order: the 33rd registration finds 64 slots, needs 2 * 34 =
    // 68, and gets 128.
    while (size < 2 * (m_order.size() + 1))
        size *= 2;
    m_slots.assign(size, -1);
    // Going in registration order lets a later entry with the same name and index find the earlier
    // one's slot and overwrite it, so lookups reach the newest.
    for (std::size_t at = 0; at < m_order.size(); ++at) {
        const Entry& e = m_order[at];
        m_slots[lookUp(e.name, e.nameHash, e.index).second] = int(at);
    }
}

void Form::AddControl(Control* control)
{
    const QString& name = control->name();
    const int index = control->Index();
    const std::size_t hash = nameHash(name);
    auto [at, slot] = lookUp(name, hash, index);
    // A registration whose widget is gone does not block its name: the new entry takes over the
    // slot, while the old one stays in m_order and is skipped for its null widget.
    if (at >= 0 && m_order[std::size_t(at)].widget)
        throw RuntimeException(QStringLiteral("%1(%2) is registered twice").arg(name).arg(index));
    m_order.push_back(Entry{control, QPointer<QWidget>(control->widget()), name, index, hash});
    if (2 * m_order.size() > m_slots.size())
        growSlots();
    else
        m_slots[slot] = int(m_order.size() - 1);
    // ControlArray compares this count to know when the members it kept must be looked up afresh.
    ++m_registrations;
}

void Form::reserveControls(std::size_t count)
{
    m_order.reserve(m_order.size() + count);
}

Control* Form::ControlByNameIndex(const QString& name, int index) const
{
    const int at = lookUp(name, nameHash(name), index).first;
    // The QPointer is tested before the control pointer is handed out, so a control whose widget
    // was destroyed counts as missing.
    if (at < 0 || !m_order[std::size_t(at)].widget)
        return nullptr;
    return m_order[std::size_t(at)].control;
}

Control* Form::ControlByName(const QString& name) const
{
    return ControlByNameIndex(name, kSingleControlIndex);
}

Control& Form::require(const QString& name, int index) const
{
    Control* c = ControlByNameIndex(name, index);
    if (!c) {
        if (index == kSingleControlIndex)
            throw NilObjectException(QStringLiteral("no control %1").arg(name));
        throw NilObjectException(QStringLiteral("no control %1(%2)").arg(name).arg(index));
    }
    return *c;
}

std::vector<Control*> Form::controls() const
{
    std::vector<Control*> list;
    list.reserve(m_order.size());
    for (const Entry& e : m_order)
        if (e.widget)
            list.push_back(e.control);
    return list;
}

std::vector<int> Form::indices(const QString& name) const
{
    std::vector<int> list;
    // The slot table answers only for a known index, so the whole list is walked; comparing hashes
    // first spares most of the name comparisons.
    const std::size_t hash = nameHash(name);
    for (const Entry& e : m_order)
        if (e.nameHash == hash && sameName(e.name, name) && e.widget)
            list.push_back(e.index);
    std::sort(list.begin(), list.end());
    return list;
}

void Form::applyTabOrder(const std::vector<Control*>& controls)
{
    std::vector<Control*> chain;
    // A control that Tab passes by for now (a read-only field) keeps its place in the order.
    for (Control* c : controls)
        if (c->tabStop() && c->widget()->focusPolicy() != Qt::NoFocus)
            chain.push_back(c);
    const auto byTabIndex = [](const Control* a, const Control* b) { return a->tabIndex() < b->tabIndex(); };
    // Controls made in the order of their TabIndex stand in that order in the focus chain
    // already: Qt links each new widget at the chain's end.
    if (std::is_sorted(chain.begin(), chain.end(), byTabIndex))
        return;
    // Must be stable, so that controls with equal TabIndex keep the order in which they were
    // passed in.
    std::stable_sort(chain.begin(), chain.end(), byTabIndex);
    // setTabOrder places the second widget right after the first, so the pairs have to be linked
    // from front to back.
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1]->widget(), chain[i]->widget());
}

void Form::setContentSize(int w, int h)
{
    const QSize target(w, h);
    // The first call finds an invalid size and moves nothing, since there is no earlier layout to
    // measure from.
    if (m_anchoredSize.isValid() && m_anchoredSize != target)
        anchor(m_anchoredSize, target);
    // Recorded before the resize below, so the resizeEvent it causes sees no difference and does
    // not shift the controls again. If the limits hold the window to another size, that event
    // anchors the remainder.
    m_anchoredSize = target;
    const QSize outer(w, h + menuBarHeight());
    if (m_resizeable) {
        // The limits are the content's; the menu bar sits on top of them.
        const int bar = menuBarHeight();
        setMinimumSize(m_minimumSize.width(), std::min(QWIDGETSIZE_MAX, m_minimumSize.height() + bar));
        setMaximumSize(m_maximumSize.width(), std::min(QWIDGETSIZE_MAX, m_maximumSize.height() + bar));
        resize(outer);
    } else {
        setFixedSize(outer);
    }
    // A hidden window gets its resize event only when it is shown, so the bar and content area are
    // placed here as well.
    placeMenuBar();
}

QSize Form::contentSize() const
{
    return QSize(width(), std::max(0, height() - menuBarHeight()));
}

int Form::menuBarHeight() const
{
    return m_menuBar ? m_menuBarHeight : 0;
}

QWidget* Form::contentArea()
{
    return m_content ? m_content.data() : this;
}

void Form::setMenuBar(QWidget* bar)
{
    if (!bar || m_menuBar)
        return;
    // Measured while the bar still counts as 0 high. With content of 400 x 300 and a bar 25 high,
    // the last call makes the window 400 x 325 and the content stays 400 x 300, so no control is
    // shifted.
    const QSize content = contentSize();
    prepareForMenuBar();
    // Every child moves into the content area at the same position; setParent hides a widget,
    // so the ones that were shown are shown again.
    const auto children = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        // Child windows such as dialogs stay put: setParent resets the window flags and would
        // embed them in the content area.
        if (child == m_content || child == bar || child->isWindow())
            continue;
        const QRect geometry = child->geometry();
        const bool hidden = child->isHidden();
        child->setParent(m_content);
        child->setGeometry(geometry);
        if (!hidden && child->isHidden())
            child->show();
    }
    // Under a window not yet shown, a widget not hidden appears with the window; showing it
    // now would polish all its children before their window needs it.
    if (m_content->isHidden())
        m_content->show();
    if (bar->parentWidget() != this)
        bar->setParent(this);
    if (bar->isHidden())
        bar->show();
    m_menuBar = bar;
    // Must be set before setContentSize, which adds this height to the window.
    m_menuBarHeight = bar->sizeHint().height();
    setContentSize(content.width(), content.height());
}

void Form::prepareForMenuBar()
{
    if (m_content)
        return;
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("content"));
    placeMenuBar();
}

void Form::placeMenuBar()
{
    if (!m_content)
        return;
    const int h = menuBarHeight();
    if (m_menuBar)
        m_menuBar->setGeometry(0, 0, width(), h);
    m_content->setGeometry(0, h, width(), std::max(0, height() - h));
}

void Form::mousePressEvent(QMouseEvent* event)
{
    // The focus widget is the application's, so the window test keeps a press here from clearing
    // the focus in another window.
    if (QWidget* fokus = QApplication::focusWidget(); fokus && fokus->window() == this)
        fokus->clearFocus();
    QWidget::mousePressEvent(event);
}

void Form::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QSize content = contentSize();
    if (m_anchoredSize.isValid() && m_anchoredSize != content)
        anchor(m_anchoredSize, content);
    m_anchoredSize = content;
    placeMenuBar();
}

// When the width grows from 400 to 500, a control locked only to the right moves 100 to the right,
// one locked to both sides becomes 100 wider, and one not locked to the right stays. Height works
// the same way.
void Form::anchor(QSize from, QSize to)
{
    const int dw = to.width() - from.width();
    const int dh = to.height() - from.height();
    for (Control* c : controls()) {
        QRect r = c->widget()->geometry();
        if (c->lockRight()) {
            if (c->lockLeft())
                r.setWidth(r.width() + dw);
            else
                r.moveLeft(r.left() + dw);
        }
        if (c->lockBottom()) {
            if (c->lockTop())
                r.setHeight(r.height() + dh);
            else
                r.moveTop(r.top() + dh);
        }
        c->widget()->setGeometry(r);
    }
}

void Form::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool escape = event->key() == Qt::Key_Escape;
    if (enter || escape) {
        for (Control* c : controls()) {
            auto* button = dynamic_cast<PushButton*>(c);
            // A hidden or disabled button is passed over and the search goes on, in registration
            // order, to the next one that fits.
            if (!button || button->isHidden() || !button->isEnabled())
                continue;
            if ((enter && button->isDefault()) || (escape && button->isCancel())) {
                event->accept();
                button->click();
                // Leaving after the first click keeps one key press from triggering two buttons.
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}

// 1080 and 601 give 239. A window larger than the screen gets a negative position: 800 and 1001
// give -100, not -101.
int centredPosition(int screenExtent, int windowExtent)
{
    // Integer division cuts toward zero, as the framework's conversion of (s − w) / 2 does.
    return (screenExtent - windowExtent) / 2;
}

void WindowToCenter(QWidget& window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect g = screen->geometry();
    const int left = centredPosition(g.width(), window.width());
    const int top = centredPosition(g.height(), window.height());
    // The screen's own origin is added because it need not be 0: a screen 1920 wide that starts at
    // 1280 puts a window 800 wide at 1280 + 560 = 1840.
    window.move(g.left() + left, g.top() + top);
}
