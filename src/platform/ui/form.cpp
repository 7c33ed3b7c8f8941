#include "platform/ui/form.h"

#include "platform/ui/controls.h"
#include "platform/ui/key_state.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>

void HandlerTable::add(const QString& name, EventHandler handler)
{
    m_handlers[name] = std::move(handler);
}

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
    m_properties.declare(QStringLiteral("Resizeable"), T::Boolean, [this](const PropertyValue& v) {
        m_resizeable = Control::boolValue(v);
        setContentSize(contentSize().width(), contentSize().height());
    });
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
            const int n = int(std::clamp<std::int64_t>(Control::intValue(v), 0, QWIDGETSIZE_MAX));
            (width ? (this->*member).rwidth() : (this->*member).rheight()) = n;
            setContentSize(this->width(), height());
        };
    };
    m_properties.declare(QStringLiteral("MinimumWidth"), T::Integer, limit(&Form::m_minimumSize, true));
    m_properties.declare(QStringLiteral("MinimumHeight"), T::Integer, limit(&Form::m_minimumSize, false));
    m_properties.declare(QStringLiteral("MaximumWidth"), T::Integer, limit(&Form::m_maximumSize, true));
    m_properties.declare(QStringLiteral("MaximumHeight"), T::Integer, limit(&Form::m_maximumSize, false));
    for (const char* kept : {"Type", "MacProcID", "DefaultLocation", "Placement"})
        m_properties.declare(QString::fromLatin1(kept), T::Integer, nullptr);
    for (const char* kept :
         {"HasFullScreenButton", "Composite", "FullScreen", "MenuBarVisible", "LiveResize", "ImplicitInstance"})
        m_properties.declare(QString::fromLatin1(kept), T::Boolean, nullptr);
}

Form::~Form() = default;

void Form::applyWindowFlags()
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    if (m_closeButton)
        flags |= Qt::WindowCloseButtonHint;
    if (m_minimizeButton)
        flags |= Qt::WindowMinimizeButtonHint;
    if (m_maximizeButton && m_resizeable)
        flags |= Qt::WindowMaximizeButtonHint;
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

void Form::AddControl(Control* control)
{
    const auto key = std::make_pair(control->name(), control->Index());
    const auto it = m_registry.find(key);
    if (it != m_registry.end() && it->second.widget)
        throw RuntimeException(QStringLiteral("%1(%2) is registered twice").arg(control->name()).arg(control->Index()));
    Entry entry{control, QPointer<QWidget>(control->widget())};
    m_registry[key] = entry;
    m_order.push_back(entry);
    ++m_registrations;
}

void Form::reserveControls(std::size_t count)
{
    m_registry.reserve(m_registry.size() + count);
    m_order.reserve(m_order.size() + count);
}

Control* Form::ControlByNameIndex(const QString& name, int index) const
{
    const auto it = m_registry.find(std::make_pair(name, index));
    if (it == m_registry.end() || !it->second.widget)
        return nullptr;
    return it->second.control;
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
    for (const Entry& e : m_order)
        if (e.widget)
            list.push_back(e.control);
    return list;
}

std::vector<int> Form::indices(const QString& name) const
{
    std::vector<int> list;
    // Nearly every name differs from the one asked for in its first letters already.
    const auto same = [&name](const QString& other) {
        if (other.size() != name.size())
            return false;
        for (qsizetype i = 0; i < name.size(); ++i)
            if (other[i] != name[i] && other[i].toCaseFolded() != name[i].toCaseFolded())
                return false;
        return true;
    };
    for (const auto& [k, e] : m_registry)
        if (same(k.first) && e.widget)
            list.push_back(k.second);
    std::sort(list.begin(), list.end());
    return list;
}

void Form::applyTabOrder()
{
    std::vector<Control*> chain;
    // A control that Tab passes by for now (a read-only field) keeps its place in the order.
    for (Control* c : controls())
        if (c->tabStop() && c->widget()->focusPolicy() != Qt::NoFocus)
            chain.push_back(c);
    std::stable_sort(chain.begin(), chain.end(),
                     [](const Control* a, const Control* b) { return a->tabIndex() < b->tabIndex(); });
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1]->widget(), chain[i]->widget());
}

void Form::setContentSize(int w, int h)
{
    const QSize target(w, h);
    if (m_anchoredSize.isValid() && m_anchoredSize != target)
        anchor(m_anchoredSize, target);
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
    const QSize content = contentSize();
    prepareForMenuBar();
    // Every child moves into the content area at the same position; setParent hides a widget,
    // so the ones that were shown are shown again.
    const auto children = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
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

void Form::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QSize content = contentSize();
    if (m_anchoredSize.isValid() && m_anchoredSize != content)
        anchor(m_anchoredSize, content);
    m_anchoredSize = content;
    placeMenuBar();
}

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
            if (!button || button->isHidden() || !button->isEnabled())
                continue;
            if ((enter && button->isDefault()) || (escape && button->isCancel())) {
                event->accept();
                button->click();
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}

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
    window.move(g.left() + left, g.top() + top);
}
