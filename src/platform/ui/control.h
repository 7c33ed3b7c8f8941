#pragma once
// The base of every control that a window builds from its layout data.
//
// A control is a Qt widget that also carries what the program's windows rely on: the name and
// index under which its window registers it, the typed design values of its property list, and
// the handlers the window binds to its events. Handlers receive the control first and the
// event's own arguments after it; a Boolean result answers whether the event was consumed.
// A failure thrown by a handler is caught where the event is raised and reported like every
// uncaught failure ("<Class> in Hauptprogramm"), so no exception crosses the Qt event loop.

#include <QColor>
#include <QRect>
#include <QFont>
#include <QHash>
#include <QPalette>
#include <QString>
#include <QVarLengthArray>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

class QPainter;
class QWidget;
class QKeyEvent;
class QEvent;
class Picture;

// The index of a control that belongs to no control array.
inline constexpr int kSingleControlIndex = -2147483648;

// A colour value &hRRGGBB of a property list.
struct ColorValue {
    std::uint32_t rgb = 0;
    bool operator==(const ColorValue&) const = default;
};

// A project picture named in a property list (resolved through the picture registry).
struct PictureName {
    QString name;
    bool operator==(const PictureName&) const = default;
};

// One typed value of a property list: Integer, Single, Boolean, String, Color or picture.
using PropertyValue = std::variant<std::int64_t, double, bool, QString, ColorValue, PictureName>;

// One property of a property list: its name and value.
struct NamedValue {
    QString name;
    PropertyValue value;
};

// Text of a value as a layout file writes it; for messages.
QString describeValue(const PropertyValue& value);

QColor toQColor(ColorValue c);
ColorValue fromQColor(const QColor& c);

// The event handler kinds. The first argument is always the control that raised the event.
using ActionHandler = std::function<void(class Control&)>; // Action, TextChange, Change, Open, ValueChanged
using KeyHandler = std::function<bool(class Control&, const QString& key)>;                     // KeyDown
using MouseHandler = std::function<bool(class Control&, int x, int y)>;                         // MouseDown
using MouseMoveHandler = std::function<void(class Control&, int x, int y)>;                     // MouseDrag, MouseUp
using PaintHandler = std::function<void(class Control&, QPainter& g)>;                          // Paint
using CellPaintHandler = std::function<bool(class Control&, QPainter& g, int row, int column)>; // CellBackgroundPaint
using CellTextPaintHandler =
    std::function<bool(class Control&, QPainter& g, int row, int column, int x, int y)>; // CellTextPaint
using EventHandler = std::variant<ActionHandler, KeyHandler, MouseHandler, MouseMoveHandler, PaintHandler,
                                  CellPaintHandler, CellTextPaintHandler>;

enum class EventKind { Action, Key, Mouse, MouseMove, Paint, CellPaint, CellTextPaint };
EventKind kindOf(const EventHandler& handler);
QString kindName(EventKind kind);

// The key text a KeyDown handler receives: the typed character, or the framework's control
// character for a special key (arrows left 28, right 29, up 30, down 31; Return 13, Enter 3,
// Tab 9, Backspace 8, Delete 127, Escape 27, Home 1, End 4, Page up 11, Page down 12).
QString keyText(const QKeyEvent& event);

// Font size 0 means this size (logical pixels) for the "System" font.
inline constexpr int kSystemFontPixelSize = 13;
inline constexpr int kSmallSystemFontPixelSize = 11;

// The declared properties of one object (a window, or what a single control declares of its
// own): name, value type and what setting it does. Applying checks the name and the type and
// keeps the value.
class PropertyTable {
public:
    enum Type { Integer, Double, Boolean, String, Color, Picture };
    using Setter = std::function<void(const PropertyValue&)>;

    // A later declaration of the same name replaces the earlier one.
    void declare(const QString& property, Type type, Setter set)
    {
        m_defs.push_back(Def{property, type, std::move(set)});
    }
    bool has(const QString& property) const { return slot(property) >= 0; }
    bool empty() const { return m_defs.empty(); }
    // Refuses (RuntimeException) an undeclared property and a value of the wrong type.
    void apply(const QString& owner, const QString& property, const PropertyValue& value);
    std::optional<PropertyValue> designValue(const QString& property) const;

    // Whether the value is of the type (an Integer is accepted where a Single is expected).
    static bool fits(Type type, const PropertyValue& value);
    // The refusal of a value of the wrong type.
    [[noreturn]] static void refuseType(const QString& owner, const QString& property, Type type,
                                        const PropertyValue& value);

private:
    friend class Control;
    struct Def {
        QString name;
        Type type;
        Setter set;
    };
    // The position of the property's last declaration, or -1.
    int slot(const QString& property) const;

    std::vector<Def> m_defs;
    std::vector<std::pair<int, PropertyValue>> m_design; // slot, value
};

// The properties and events that all controls of one class have. A class makes its table once,
// from its base class's, when its first control is made (each control class's static
// `controlClass()`); its controls only point to it. A window builds hundreds of controls of a
// few classes, and each has some forty properties.
class ControlClass {
public:
    using Setter = void (*)(class Control&, const PropertyValue&);
    struct Def {
        QString name;
        PropertyTable::Type type;
        Setter set; // null: the value is only kept
        std::optional<PropertyValue> fresh;
    };

    // Declares a property of the class C; the setter receives the control as a C. A later
    // declaration of the same name replaces the earlier one. `fresh`, if given, is the value that
    // every control of the class has as it is made: setting it on a new control changes nothing,
    // and the layout builder leaves it out (a window's controls are given hundreds of them).
    template <class C, class F>
    void declare(const QString& property, PropertyTable::Type type, F, std::optional<PropertyValue> fresh = std::nullopt)
    {
        static_assert(std::is_empty_v<F>, "a setter captures nothing: the table serves every control");
        add(property, type, &invoke<C, F>, std::move(fresh));
    }
    // Whether setting the value at the slot changes nothing on a new control of the class.
    bool isFresh(int slot, const PropertyValue& value) const;
    // A property that is kept (readable through designValue) but changes nothing on screen.
    void declareKept(const QString& property, PropertyTable::Type type) { add(property, type, nullptr, std::nullopt); }
    void declareEvent(const QString& event, EventKind kind);
    // A derived class that handles an event of its base itself takes it from the window.
    void undeclareEvent(const QString& event);

    // The property's position, or -1.
    int slot(const QString& property) const { return m_index.value(property, -1); }
    const Def& def(int slot) const { return m_defs[std::size_t(slot)]; }
    int size() const { return int(m_defs.size()); }
    const std::vector<std::pair<QString, EventKind>>& events() const { return m_events; }

private:
    template <class C, class F> static void invoke(Control& c, const PropertyValue& v) { F{}(static_cast<C&>(c), v); }
    void add(const QString& property, PropertyTable::Type type, Setter set, std::optional<PropertyValue> fresh);

    std::vector<Def> m_defs;
    QHash<QString, int> m_index;
    std::vector<std::pair<QString, EventKind>> m_events; // a handful per class
};

// Where a layout line's property was found the last time it was applied: the class table and
// the position in it. A layout line sets the same properties of the same class at every build.
struct PropertySlot {
    const ControlClass* table = nullptr;
    int slot = -1;
};

class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // The class name that layouts use ("TextField", "AutoButton", ...).
    virtual QString className() const = 0;
    virtual QWidget* widget() = 0;
    const QWidget* widget() const { return const_cast<Control*>(this)->widget(); }

    const QString& name() const { return m_name; }
    // The member's index in its control array, or kSingleControlIndex.
    int Index() const { return m_index; }
    bool isArrayMember() const { return m_index != kSingleControlIndex; }
    // Set once, before the control is registered (the control-array constructor's job).
    void setIdentity(const QString& name, int index);
    // When a control gets its accessible name: at once, or when it is first shown. Naming a
    // control makes Qt build its accessibility interface, which showing it does anyway, and
    // which a control that stays hidden (a column the window does not use) never needs.
    enum class Naming { Now, WhenShown };
    // The same with the widget's name worked out already (identityOf).
    void setIdentity(const QString& name, int index, const QString& id, Naming naming = Naming::Now);
    // The widget's object and accessible name for a control: "N1_3", or the name alone.
    static QString identityOf(const QString& name, int index);

    // Sets one property of the property list. Refuses (RuntimeException) a property the class
    // does not have and a value of the wrong type. The value is kept and can be read back.
    // `hint`, if given, is where the property was found last time and is updated; while it
    // names this control's class table, the name is not looked up and the type not checked
    // again (the layout line gives the same value each time).
    void applyProperty(const QString& property, const PropertyValue& value, PropertySlot* hint = nullptr);
    // The value the property list gave, if it had one.
    std::optional<PropertyValue> designValue(const QString& property) const;
    // A property list that stays for the program's life and that the control's design values
    // are read from, instead of being copied: applyProperty with `listed` does not keep the
    // value (the list has it). Values applied otherwise are kept and come first.
    void setDesignList(const std::vector<NamedValue>* list) { m_designList = list; }
    // The class table that alone answers for the control's properties (none where the control
    // declares some of its own).
    const ControlClass* plainClass() const { return m_own.empty() ? m_class : nullptr; }
    void applyListedProperty(const QString& property, const PropertyValue& value, PropertySlot* hint);

    // While a PropertyBatch lives, the font properties and the colours only record their
    // values, and the control takes its font and its palette once, when the batch ends: every
    // new font lays a text field's text out anew, a property list may give five font
    // properties, and each new palette is resolved against the parent's. Left, Top, Width and
    // Height alike set the geometry once. The layout builder applies each control's property
    // list in one batch.
    class PropertyBatch {
    public:
        explicit PropertyBatch(Control& control) : m_control(control) { ++m_control.m_batches; }
        ~PropertyBatch();
        PropertyBatch(const PropertyBatch&) = delete;
        PropertyBatch& operator=(const PropertyBatch&) = delete;

    private:
        Control& m_control;
    };

    // Whether the class raises the event; binding refuses other events.
    bool hasEvent(const QString& event) const;
    // The kind of handler the event takes.
    std::optional<EventKind> eventKind(const QString& event) const;
    // Binds a handler that `keeper` keeps (a window's handler table): it is not copied, and the
    // control holds the keeper while the handler is bound. Refuses an unknown event and a
    // handler of the wrong kind.
    void bind(const QString& event, const EventHandler& handler, std::shared_ptr<const void> keeper);
    bool isBound(const QString& event) const;

    // Layout flags that the window reads.
    int tabIndex() const { return m_tabIndex; }
    bool tabStop() const { return m_tabStop; }
    // Whether the Tab key brings the focus to the control: its TabStop, unless its class keeps
    // it from Tab (a read-only text field). A control that takes the focus at all and is not
    // reached by Tab takes it by a click.
    virtual bool reachedByTab() const { return m_tabStop; }
    bool lockLeft() const { return m_lockLeft; }
    bool lockTop() const { return m_lockTop; }
    bool lockRight() const { return m_lockRight; }
    bool lockBottom() const { return m_lockBottom; }

    // Text style of controls that show text, changeable at run time.
    bool bold() const { return m_bold; }
    bool italic() const { return m_italic; }
    bool underline() const { return m_underline; }
    void setBold(bool on)
    {
        m_bold = on;
        applyFont();
    }
    void setItalic(bool on)
    {
        m_italic = on;
        applyFont();
    }
    void setUnderline(bool on)
    {
        m_underline = on;
        applyFont();
    }
    double fontSize() const { return m_fontSize; }
    void setFontSize(double size)
    {
        m_fontSize = size;
        applyFont();
    }
    const QString& fontName() const { return m_fontName; }
    void setFontName(const QString& name)
    {
        m_fontName = name;
        applyFont();
    }

    // Runs the control's own open handling and then its bound Open handler. The builder calls
    // it once for every control, after all controls of the window stand.
    void open();

    // Raising events (for the control classes and for tests that need an event Qt cannot
    // deliver offscreen). An unbound event does nothing and answers false.
    void raiseAction(const QString& event);
    bool raiseKey(const QString& event, const QString& key);
    bool raiseMouse(const QString& event, int x, int y);
    void raiseMouseMove(const QString& event, int x, int y);
    void raisePaint(const QString& event, QPainter& g);
    bool raiseCellPaint(const QString& event, QPainter& g, int row, int column);
    bool raiseCellTextPaint(const QString& event, QPainter& g, int row, int column, int x, int y);

    // Typed access to a value whose type the property table has checked.
    static std::int64_t intValue(const PropertyValue& v);
    static double doubleValue(const PropertyValue& v);
    static bool boolValue(const PropertyValue& v);
    static QString stringValue(const PropertyValue& v);
    static QColor colorValue(const PropertyValue& v);
    static ::Picture* pictureValue(const PropertyValue& v);

protected:
    Control();

    using PropertyDef = PropertyTable;
    // Each class's constructor names its class table (the last one named counts).
    void useClass(const ControlClass& table) { m_class = &table; }
    // A property of this one control, beyond its class's (it replaces a class property of the
    // same name).
    void declare(const QString& property, PropertyTable::Type type, PropertyTable::Setter set);

    // The properties every control has: position, size, visibility, enabled state, tab order,
    // locks and the design flags without effect here; and the Open event.
    static void declareCommonProperties(ControlClass& table);
    // Font properties for controls that show text: FontName, FontSize, FontUnit, Bold, Italic,
    // Underline.
    static void declareFontProperties(ControlClass& table);
    // The table of a control class without properties of its own: the common properties, and
    // the font properties if `font`.
    static ControlClass standardClass(bool font);

    // Sets one colour of the control's palette (for all colour groups); in a batch, the palette
    // is set once at its end. A colour that the control inherits already, as long as it shows
    // it, is only remembered: a control without a palette of its own shares its parent's, and
    // the style's cached drawings (button bevels) are kept per palette. The disabled colours
    // of the inherited palette differ (greyed text); the control takes its own palette when it
    // is disabled, so it then shows the colours it was given, as before.
    void setPaletteColor(QPalette::ColorRole role, const QColor& color);
    // The control's font from its font properties. Set only where it differs from the font the
    // control has (the window's font for the standard "System" font): every new font lays the
    // control's text out anew.
    void applyFont();
    // For the control classes' changeEvent: a change of the enabled state or of the inherited
    // palette may need the control's own palette.
    void paletteContextChanged(const QEvent& event);

    // Gives a control that takes the focus the policy reachedByTab asks for.
    void applyFocusPolicy();

    virtual void onOpen() {}
    // Called after Left, Top, Width or Height changed the control's geometry.
    virtual void geometryApplied() {}

    // For the control classes' showEvent: every class calls it there.
    void shown();

    // Reports a failure thrown by a handler.
    static void reportFailure();

private:
    void rememberColor(QPalette::ColorRole role, const QColor& color);
    // Gives the control its own palette when a remembered colour differs from the one it
    // would show otherwise; once it has one, keeps it up to date.
    void applyColors();
    template <class H, class... A> auto call(const QString& event, A&&... args);
    // Runs handle() and then, for the outermost event, tells the control's window
    // (Form::controlEventDone).
    template <class F> auto userEvent(F&& handle);

    QString m_name;
    int m_index = kSingleControlIndex;
    // The class slot of a property after the checks of applyProperty; -1 for one of m_own.
    int checkedSlot(const QString& property, const PropertyValue& value, PropertySlot* hint);
    void keepDesignValue(int slot, const PropertyValue& value);

    // Left, Top, Width or Height during a batch: the geometry is set at its end.
    void setGeometryPart(int part, int value);
    template <class V> void setFontPart(V& part, const V& value);
    // Visible: a control that its parent shows already is not shown again.
    void applyVisible(bool on);

    const ControlClass* m_class = nullptr;
    PropertyTable m_own;                                 // declared by this control alone
    std::vector<std::pair<int, PropertyValue>> m_design; // class slot, value
    const std::vector<NamedValue>* m_designList = nullptr;
    std::uint64_t m_designed = 0;                        // class slots below 64 in m_design
    // The bound handlers: a control has a few at most.
    struct Binding {
        QString event;
        const EventHandler* handler;
        std::shared_ptr<const void> keeper;
    };
    const EventHandler* boundHandler(const QString& event) const;
    QVarLengthArray<Binding, 3> m_bindings;
    int m_tabIndex = 0;
    bool m_tabStop = true;
    bool m_lockLeft = true, m_lockTop = true, m_lockRight = false, m_lockBottom = false;
    QString m_fontName = QStringLiteral("System");
    double m_fontSize = 0;
    bool m_bold = false, m_italic = false, m_underline = false;
    int m_batches = 0;                                                   // open PropertyBatch objects
    bool m_fontPending = false;                                          // a font property changed during a batch
    bool m_geometryPending = false;                                      // Left/Top/Width/Height during a batch
    QRect m_pendingGeometry;
    // (A control sets two colours at most: kept in place.)
    QVarLengthArray<std::pair<QPalette::ColorRole, QColor>, 2> m_pendingColors; // set during a batch
    QVarLengthArray<std::pair<QPalette::ColorRole, QColor>, 2> m_ownColors;     // set by setPaletteColor
    bool m_ownPalette = false; // the widget has a palette of its own with m_ownColors
    bool m_applyingColors = false;
    bool m_opened = false;
    bool m_nameWhenShown = false;
};

// The font a control with the given design values shows: "System" is the application's font
// family, "SmallSystem" its small size; size 0 is the family's standard size; sizes are
// logical pixels.
QFont controlFont(const QString& name, double size, bool bold, bool italic, bool underline);
