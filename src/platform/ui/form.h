#pragma once
// Form: the base of every window built from layout data. It is the window's control registry
// (a control is found by its name, letter case ignored, and its index; a single control has the
// index kSingleControlIndex), the table of the window's handlers that the layout binds by name,
// the window's own property list, the keyboard focus order by TabIndex, and the anchoring of
// controls to the window's edges when the window's size changes.
//
// A missing control is reported as a failure (NilObjectException), a control of another class
// as a RuntimeException; the find functions answer nullptr instead.

#include "platform/failures.h"
#include "platform/ui/control.h"

#include <QMenuBar>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

// The handlers a window offers to its layout, by name ("N1_KeyDown"). A handler stays in its
// place while the table lives: controls are bound to it there, and a name added again replaces
// it for them too.
class HandlerTable {
public:
    void add(const QString& name, EventHandler handler);

    // A method of the window whose first parameter is the control class it expects, e.g.
    //   bool N1_KeyDown(TextField& field, const QString& key);
    //   void BerPruef_Action(PushButton& button);
    // The control is converted when the event is raised; another class is a RuntimeException.
    template <class W, class C, class R, class... A> void add(const QString& name, W* window, R (W::*method)(C&, A...))
    {
        std::function<R(Control&, A...)> f = [window, method](Control& control, A... args) -> R {
            return (window->*method)(convert<C>(control), std::forward<A>(args)...);
        };
        add(name, EventHandler(std::move(f)));
    }

    const EventHandler* find(const QString& name) const;

    template <class C> static C& convert(Control& control)
    {
        if constexpr (std::is_same_v<C, Control>) {
            return control;
        } else {
            auto* c = dynamic_cast<C*>(&control);
            if (!c)
                throw RuntimeException(QStringLiteral("%1 is a %2").arg(control.name(), control.className()));
            return *c;
        }
    }

private:
    struct NameHash {
        std::size_t operator()(const QString& name) const { return qHash(name); }
    };
    std::unordered_map<QString, EventHandler, NameHash> m_handlers;
};

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // Registers a control under its name and index (set before). A second control under the
    // same name and index is refused (RuntimeException).
    void AddControl(Control* control);
    // Makes room for that many more controls at once.
    void reserveControls(std::size_t count);
    // The single control of that name, or nullptr.
    Control* ControlByName(const QString& name) const;
    // The control registered under that name and index, or nullptr.
    Control* ControlByNameIndex(const QString& name, int index) const;

    // The control as its class; a missing one is a NilObjectException, another class a
    // RuntimeException.
    template <class T> T& control(const QString& name) const
    {
        return HandlerTable::convert<T>(require(name, kSingleControlIndex));
    }
    template <class T> T& control(const QString& name, int index) const
    {
        return HandlerTable::convert<T>(require(name, index));
    }

    // The registered controls in the order of registration (creation).
    std::vector<Control*> controls() const;
    // Counts the registrations: a control found under a name and index stays the one registered
    // there while the count is unchanged and its widget lives.
    std::uint64_t registrations() const { return m_registrations; }
    // The indices of the members registered under a name, ascending.
    std::vector<int> indices(const QString& name) const;

    HandlerTable& handlers() { return *m_handlers; }
    const HandlerTable& handlers() const { return *m_handlers; }
    // What keeps the handler table for the controls bound to its handlers: the window's
    // controls go after the window's own members.
    std::shared_ptr<const void> handlersKeeper() const { return m_handlers; }

    // The window's own property list (Width, Height, Title, Resizeable, BackgroundColor, ...).
    void applyProperty(const QString& property, const PropertyValue& value);
    std::optional<PropertyValue> designValue(const QString& property) const;
    // Whether the property list asks the window to be shown once it is built.
    bool shownWhenBuilt() const { return m_visible; }

    // Orders the keyboard focus among these controls (those a build made, in the order it made
    // them) by ascending TabIndex, creation order among equal ones.
    void applyTabOrder(const std::vector<Control*>& controls);

    // Sets the size of the window's inner area; controls locked to the bottom or right edge
    // keep their distance to it (locked to both edges: they grow).
    void setContentSize(int width, int height);
    // The size of the area that holds the controls (the window without its menu bar).
    QSize contentSize() const;

    // Shows a menu bar above the controls, as a window on Linux carries its menus itself. The
    // controls move into a content area below the bar at unchanged positions, so layout
    // coordinates stay those of the content area, and the window grows by the bar's height.
    // Call once, after the window is built; a control made later belongs in contentArea().
    void setMenuBar(QWidget* bar);
    // Makes the content area now, for a window that will get a menu bar: the layout builder
    // then puts the controls in their final place, and setMenuBar need not move each of them
    // (reparenting a widget re-resolves its font, palette and style, hundreds of times in a
    // big window). Until the bar comes, the area covers the whole window.
    void prepareForMenuBar();
    QWidget* menuBar() const { return m_menuBar; }
    // The widget that holds the controls: the content area below the menu bar, or the window.
    QWidget* contentArea();

    // The room the menu bar takes at the window's top; 0 without one.
    int menuBarHeight() const;

    // Pressing Return presses the Default push button, Escape the Cancel push button.
    void keyPressEvent(QKeyEvent* event) override;

    // Called once an event of one of the window's controls (an action, a text change, a key or
    // a mouse press, bound or not) has been handled to its end, with everything it changed in
    // place; events that a handler raises on the way count as part of it. Not for paint and
    // mouse-move events. A window whose state others must follow overrides it.
    virtual void controlEventDone() {}

protected:
    void resizeEvent(QResizeEvent* event) override;
    // A press that no control takes (on the window's ground, a label, or where a hidden field
    // stands) takes the focus from the field that had it: the keys typed next change no field the
    // user has left.
    void mousePressEvent(QMouseEvent* event) override;

private:
    Control& require(const QString& name, int index) const;
    void anchor(QSize from, QSize to);
    void applyWindowFlags();
    void placeMenuBar();

    // One registration: the control under its name and index, while its widget lives.
    struct Entry {
        Control* control;
        QPointer<QWidget> widget;
        QString name;
        int index;
        std::size_t nameHash; // of the name, letter case ignored
    };
    // Names are matched regardless of case, without making a lower-case copy of each name
    // looked up.
    static std::size_t nameHash(const QString& name);
    static bool sameName(const QString& a, const QString& b);
    // The position in m_order of the latest registration under the name and index, and the
    // slot of m_slots that holds it or would hold it.
    std::pair<int, std::size_t> lookUp(const QString& name, std::size_t hash, int index) const;
    void growSlots();

    // Every registration in order; looked up for every control a window's code touches,
    // hundreds of times per opening, through an open-addressed table of positions (-1: none).
    std::vector<Entry> m_order;
    std::vector<int> m_slots;
    std::uint64_t m_registrations = 0;
    std::shared_ptr<HandlerTable> m_handlers = std::make_shared<HandlerTable>();
    PropertyTable m_properties;
    QSize m_anchoredSize;
    QPointer<QWidget> m_menuBar;
    QPointer<QWidget> m_content;
    int m_menuBarHeight = 0;
    bool m_resizeable = true;
    QSize m_minimumSize{0, 0};
    QSize m_maximumSize{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    bool m_visible = true;
    bool m_closeButton = true, m_minimizeButton = true, m_maximizeButton = true;
    bool m_hasBackground = false;
    QColor m_background = Qt::white;
};

// A control array of a window: N1(3) is the member with index 3 as a TextField. A missing
// member is a NilObjectException.
//
// A window's code walks its arrays row by row, hundreds of times per opening; each member is
// looked up by name once and then kept, until another control is registered or the member's
// widget is gone.
template <class T> class ControlArray {
public:
    ControlArray(const Form* form, QString name) : m_form(form), m_name(std::move(name)) {}
    T& operator()(int index) const
    {
        if (m_seen == m_form->registrations() && index >= 0 && std::size_t(index) < m_members.size()) {
            const Member& m = m_members[std::size_t(index)];
            if (m.control && m.widget)
                return *m.control;
        }
        return lookUp(index);
    }
    T* find(int index) const { return dynamic_cast<T*>(m_form->ControlByNameIndex(m_name, index)); }
    std::vector<int> indices() const { return m_form->indices(m_name); }
    const QString& name() const { return m_name; }

private:
    // Arrays hold a few dozen members; an index beyond this is looked up each time.
    static constexpr int kKeptIndices = 256;

    T& lookUp(int index) const
    {
        T& control = m_form->control<T>(m_name, index);
        if (m_seen != m_form->registrations()) {
            m_members.clear();
            m_seen = m_form->registrations();
        }
        if (index >= 0 && index < kKeptIndices) {
            if (std::size_t(index) >= m_members.size())
                m_members.resize(std::size_t(index) + 1);
            m_members[std::size_t(index)] = Member{&control, QPointer<QWidget>(control.widget())};
        }
        return control;
    }

    struct Member {
        T* control = nullptr;
        QPointer<QWidget> widget;
    };
    const Form* m_form;
    QString m_name;
    mutable std::vector<Member> m_members;
    mutable std::uint64_t m_seen = 0;
};

// (screen − window) / 2 with the fraction dropped toward zero.
int centredPosition(int screenExtent, int windowExtent);
// Centres the window on the main screen (screen 0), whatever screen it is on.
void WindowToCenter(QWidget& window);
