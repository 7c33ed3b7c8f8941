/*
 * Applies named, typed property values to controls and translates them into calls on the Qt widget
 * behind each one. A table per control class gives a property its slot, type and setter;
 * applyProperty finds the slot, checks the type, records the value and runs the setter. Setters
 * for geometry, font and colours do not always reach the widget at once: while a PropertyBatch is
 * open they collect in pending members, and the end of the outermost batch applies them together.
 * Fonts and palettes are set on a widget only where the inherited ones would not do, which is why
 * later palette and enabled changes are watched.
 */
#include "platform/ui/control.h"

#include "platform/failures.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/pictures.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

QString typeName(int type)
{
    // The type number is the index, so the order here has to follow the enumerators of
    // PropertyTable::Type. Single is the name messages use for Double.
    static const char* names[] = {"Integer", "Single", "Boolean", "String", "Color", "Picture"};
    return QString::fromLatin1(names[type]);
}

} // namespace

// Text of a value for messages. The form shows the kind as well: a string stands in quotes, so "1"
// and 1 can be told apart.
QString describeValue(const PropertyValue& value)
{
    struct Visitor {
        QString operator()(std::int64_t v) const { return QString::number(v); }
        QString operator()(double v) const { return QString::number(v); }
        QString operator()(bool v) const { return v ? QStringLiteral("True") : QStringLiteral("False"); }
        QString operator()(const QString& v) const { return QLatin1Char('"') + v + QLatin1Char('"'); }
        QString operator()(ColorValue v) const
        {
            // Six hex digits padded with zeros, capitals except for the prefix: 0x00ff80 becomes
            // &h00ff80, then &H00FF80, then &h00FF80. The mask drops bits above the 24 of the
            // colour, which would make the text longer.
            return QStringLiteral("&h%1")
                .arg(v.rgb & 0xFFFFFFu, 6, 16, QLatin1Char('0'))
                .toUpper()
                .replace(QStringLiteral("&H"), QStringLiteral("&h"));
        }
        QString operator()(const PictureName& v) const { return QStringLiteral("picture:") + v.name; }
    };
    return std::visit(Visitor{}, value);
}

QColor toQColor(ColorValue c)
{
    // Red is in bits 16 to 23, green in 8 to 15, blue in 0 to 7: 0xFF8000 gives 255, 128, 0.
    // Higher bits are ignored and the colour is opaque.
    return QColor((c.rgb >> 16) & 0xFF, (c.rgb >> 8) & 0xFF, c.rgb & 0xFF);
}

ColorValue fromQColor(const QColor& c)
{
    // The reverse of toQColor; the alpha of the colour is lost.
    return ColorValue{(std::uint32_t(c.red()) << 16) | (std::uint32_t(c.green()) << 8) | std::uint32_t(c.blue())};
}

QFont controlFont(const QString& name, double size, bool bold, bool italic, bool underline)
{
    // Nearly every control asks for the standard font; it is made once per application font.
    // (Kept on the heap for the program's life: a font must not outlive the application in a
    // static that is destroyed after it.)
    struct Standard {
        bool made = false;
        QFont of, font;
    };
    static Standard* const standard = new Standard;
    const bool plain = size == 0 && !bold && !italic && !underline &&
                       (name.isEmpty() || name.compare(QStringLiteral("System"), Qt::CaseInsensitive) == 0);
    if (plain) {
        // A changed application font is no longer a copy of the remembered one, and the standard
        // font is then made anew.
        const QFont app = QApplication::font();
        // (A default QFont is a copy of the application font: `of` means nothing until made.)
        if (!standard->made || !app.isCopyOf(standard->of)) {
            standard->made = true;
            standard->of = app;
            // The size is given outright here, so the inner call is not a plain one and takes the
            // general way below instead of coming back to this branch.
            standard->font = controlFont(QStringLiteral("System"), kSystemFontPixelSize, false, false, false);
        }
        return standard->font;
    }
    QFont font = QApplication::font();
    const bool small = name.compare(QStringLiteral("SmallSystem"), Qt::CaseInsensitive) == 0;
    // System, SmallSystem and the empty name keep the family of the application font; another name
    // replaces it.
    const bool system = small || name.isEmpty() || name.compare(QStringLiteral("System"), Qt::CaseInsensitive) == 0;
    if (!system)
        font.setFamily(name);
    // A size above 0 overrides the standard one and is rounded to whole pixels: 12.5 gives 13, and
    // 0.3 would give 0 but is raised to 1, as Qt refuses a pixel size of 0. A size of 0 or less
    // keeps the standard one.
    int pixels = small ? kSmallSystemFontPixelSize : kSystemFontPixelSize;
    if (size > 0)
        pixels = std::max(1, int(std::lround(size)));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

Control::Control() = default;
Control::~Control() = default;

namespace {

QString controlId(const QString& name, int index)
{
    // A control of an array gets its index appended, so index 3 of Field is Field_3; a single
    // control has its bare name.
    return index != kSingleControlIndex ? name + QLatin1Char('_') + QString::number(index) : name;
}

} // namespace

namespace {

// Canvases and rectangles are plain widgets to assistive tools: Qt finds that only after asking
// for each of their classes up to QWidget, for each of a window's hundred canvases, when it
// learns their names. This answers at once with the same interface.
QAccessibleInterface* plainWidgetInterface(const QString& className, QObject* object)
{
    // Qt asks for each class from the object's own up: ours are asked for first, and no class of
    // Qt's (all begin with Q) is one of them.
    if (className.startsWith(QLatin1Char('Q')))
        return nullptr;
    // The class name is not compared: the first question about a canvas or rectangle under a name
    // without Q is answered, and classes derived from the two are covered as well.
    if (object && (qobject_cast<Canvas*>(object) || qobject_cast<Rectangle*>(object)))
        return new QAccessibleWidget(static_cast<QWidget*>(object));
    // Null means no answer from here, and Qt goes on with its own search.
    return nullptr;
}

} // namespace

void Control::setIdentity(const QString& name, int index)
{
    setIdentity(name, index, controlId(name, index));
}

QString Control::identityOf(const QString& name, int index)
{
    return controlId(name, index);
}

void Control::setIdentity(const QString& name, int index, const QString& id, Naming naming)
{
    // The initialiser of a static runs once, so the factory is installed with the first control
    // that gets an identity and not again. It stands before the accessible names are set, since
    // setting one can make Qt ask for the interface.
    static const bool asked = (QAccessible::installFactory(plainWidgetInterface), true);
    (void)asked;
    m_name = name;
    m_index = index;
    if (QWidget* w = widget()) {
        w->setObjectName(id);
        // Putting the name off works only for a widget that is still to be shown, because shown()
        // sets it from the show event. One that is visible already gets its name at once.
        m_nameWhenShown = naming == Naming::WhenShown && !w->isVisible();
        if (!m_nameWhenShown)
            w->setAccessibleName(id);
    }
}

void Control::shown()
{
    if (!m_nameWhenShown)
        return;
    m_nameWhenShown = false;
    QWidget* w = widget();
    // The object name holds the id since setIdentity, so the id needs no second copy while the
    // name waits.
    w->setAccessibleName(w->objectName());
}

void Control::declare(const QString& property, PropertyTable::Type type, PropertyTable::Setter set)
{
    // Goes into the table of this one control, which checkedSlot and designValue ask before the
    // table of the class.
    m_own.declare(property, type, std::move(set));
}

void ControlClass::add(const QString& property, PropertyTable::Type type, Setter set,
                       std::optional<PropertyValue> fresh)
{
    const int at = m_index.value(property, -1);
    // Declaring a property again replaces its definition but keeps its slot, so a class can change
    // a standard property. The slot is the position in m_defs, and recorded values and hints refer
    // to it, so entries must not move.
    if (at >= 0) {
        m_defs[std::size_t(at)] = Def{property, type, set, std::move(fresh)};
        return;
    }
    m_index.insert(property, int(m_defs.size()));
    m_defs.push_back(Def{property, type, set, std::move(fresh)});
}

// Tells whether a new control has this value already. Without a declared fresh value that is
// unknown, and the answer is false.
bool ControlClass::isFresh(int slot, const PropertyValue& value) const
{
    const std::optional<PropertyValue>& fresh = def(slot).fresh;
    if (!fresh)
        return false;
    // A Single property takes an Integer too: 0 is 0.0.
    const auto number = [](const PropertyValue& v) -> std::optional<double> {
        if (const auto* i = std::get_if<std::int64_t>(&v))
            return double(*i);
        if (const auto* d = std::get_if<double>(&v))
            return *d;
        return std::nullopt;
    };
    // Numbers are compared as doubles, since the variant's own comparison would call an integer 0
    // and a fresh 0.0 different for their types. A value that is no number yields nullopt and is
    // not equal.
    if (const auto a = number(*fresh))
        return number(value) == a;
    return *fresh == value;
}

void ControlClass::declareEvent(const QString& event, EventKind kind)
{
    // An event declared again takes the new kind in its old place, so a name is listed once.
    for (auto& [name, k] : m_events)
        if (name == event) {
            k = kind;
            return;
        }
    m_events.emplace_back(event, kind);
}

void ControlClass::undeclareEvent(const QString& event)
{
    // Lets a class drop an event it took over from the standard table; an unknown name changes
    // nothing.
    std::erase_if(m_events, [&](const auto& e) { return e.first == event; });
}

int PropertyTable::slot(const QString& property) const
{
    // Searched from the end, so the latest declaration of a name wins over earlier ones.
    for (int i = int(m_defs.size()) - 1; i >= 0; --i)
        if (m_defs[std::size_t(i)].name == property)
            return i;
    return -1;
}

bool PropertyTable::fits(Type type, const PropertyValue& value)
{
    switch (type) {
    case Integer:
        return std::holds_alternative<std::int64_t>(value);
    case Double:
        // Whole numbers are accepted for a Double, but an Integer property refuses a double, even
        // 2.0.
        return std::holds_alternative<double>(value) || std::holds_alternative<std::int64_t>(value);
    case Boolean:
        return std::holds_alternative<bool>(value);
    case String:
        return std::holds_alternative<QString>(value);
    case Color:
        return std::holds_alternative<ColorValue>(value);
    case Picture:
        return std::holds_alternative<PictureName>(value);
    }
    return false;
}

void PropertyTable::refuseType(const QString& owner, const QString& property, Type type, const PropertyValue& value)
{
    // All four texts go in with a single arg call, so a %1 inside a value is left as it is and not
    // filled in.
    throw RuntimeException(QStringLiteral("%1.%2 takes a value of type %3, not %4")
                               .arg(owner, property, typeName(type), describeValue(value)));
}

// Name and type are checked before anything is recorded, so a refused value leaves the table as it
// was.
void PropertyTable::apply(const QString& owner, const QString& property, const PropertyValue& value)
{
    const int at = slot(property);
    if (at < 0)
        throw RuntimeException(QStringLiteral("%1 has no property %2").arg(owner, property));
    const Def& def = m_defs[std::size_t(at)];
    if (!fits(def.type, value))
        refuseType(owner, property, def.type, value);
    const auto kept = std::find_if(m_design.begin(), m_design.end(), [at](const auto& d) { return d.first == at; });
    if (kept == m_design.end())
        m_design.emplace_back(at, value);
    else
        kept->second = value;
    // A property without a setter is recorded and has no further effect.
    if (def.set)
        def.set(value);
}

std::optional<PropertyValue> PropertyTable::designValue(const QString& property) const
{
    // An unknown name gives slot -1, which no recorded value has, so the search ends in nullopt.
    const int at = slot(property);
    for (const auto& [s, value] : m_design)
        if (s == at)
            return value;
    return std::nullopt;
}

// Returns the slot in the class table, or -1 when the control's own table has taken the value
// completely and the caller has nothing left to do. Throws for an unknown property or a value of
// the wrong type.
int Control::checkedSlot(const QString& property, const PropertyValue& value, PropertySlot* hint)
{
    // A property that this control declares itself comes first.
    if (!m_own.empty() && m_own.has(property)) {
        m_own.apply(className(), property, value);
        // Own properties belong to one control, so the hint is emptied: another control that gets
        // the same hint must search for itself.
        if (hint)
            *hint = PropertySlot{};
        return -1;
    }
    // A hint filled by a control of the same class saves the search by name and the type check. It
    // therefore has to stay with the property and the value it was filled for; with another
    // property it would name the wrong slot.
    if (hint && hint->table == m_class && m_class)
        return hint->slot;
    const int at = m_class ? m_class->slot(property) : -1;
    if (at < 0)
        throw RuntimeException(QStringLiteral("%1 has no property %2").arg(className(), property));
    const auto type = m_class->def(at).type;
    if (!PropertyTable::fits(type, value))
        PropertyTable::refuseType(className(), property, type, value);
    if (hint)
        *hint = PropertySlot{m_class, at};
    return at;
}

void Control::keepDesignValue(int at, const PropertyValue& value)
{
    // Each property of a list comes once: only a later change needs the search.
    if (at < 64 && !(m_designed & (std::uint64_t(1) << at))) {
        // The bit says that m_design has an entry for this slot, so a first value is appended
        // without a search. Slots from 64 on have no bit and are searched for each time.
        m_designed |= std::uint64_t(1) << at;
        m_design.emplace_back(at, value);
        return;
    }
    const auto kept = std::find_if(m_design.begin(), m_design.end(), [at](const auto& d) { return d.first == at; });
    if (kept == m_design.end())
        m_design.emplace_back(at, value);
    else
        kept->second = value;
}

void Control::applyProperty(const QString& property, const PropertyValue& value, PropertySlot* hint)
{
    const int at = checkedSlot(property, value, hint);
    if (at < 0)
        return;
    // Recorded before the setter runs, so a setter that asks for the design value finds the new
    // one.
    keepDesignValue(at, value);
    if (const auto& set = m_class->def(at).set)
        set(*this, value);
}

// For values from a list that designValue can read through m_designList: unlike applyProperty it
// makes no record in the control, which saves a copy per property.
void Control::applyListedProperty(const QString& property, const PropertyValue& value, PropertySlot* hint)
{
    const int at = checkedSlot(property, value, hint);
    if (at < 0)
        return;
    if (const auto& set = m_class->def(at).set)
        set(*this, value);
}

std::optional<PropertyValue> Control::designValue(const QString& property) const
{
    if (!m_own.empty() && m_own.has(property))
        return m_own.designValue(property);
    // A value recorded in the control is a later change and goes before the one in the list.
    const int at = m_class ? m_class->slot(property) : -1;
    for (const auto& [s, value] : m_design)
        if (s == at)
            return value;
    // Read from the back, so when a list names a property twice, the entry applied last is the one
    // returned.
    if (m_designList && at >= 0)
        for (auto it = m_designList->rbegin(); it != m_designList->rend(); ++it)
            if (it->name == property)
                return it->value;
    return std::nullopt;
}

std::int64_t Control::intValue(const PropertyValue& v)
{
    // std::get throws when the variant holds another type, so the value must have passed
    // PropertyTable::fits for the declared type first.
    return std::get<std::int64_t>(v);
}
double Control::doubleValue(const PropertyValue& v)
{
    // fits lets whole numbers through for a Double property, so both kinds arrive here.
    if (const auto* i = std::get_if<std::int64_t>(&v))
        return double(*i);
    return std::get<double>(v);
}
bool Control::boolValue(const PropertyValue& v)
{
    return std::get<bool>(v);
}
QString Control::stringValue(const PropertyValue& v)
{
    return std::get<QString>(v);
}
QColor Control::colorValue(const PropertyValue& v)
{
    return toQColor(std::get<ColorValue>(v));
}
::Picture* Control::pictureValue(const PropertyValue& v)
{
    // The value carries just a name; the picture is looked up when the setter runs.
    return projectPicture(std::get<PictureName>(v).name);
}

void Control::declareCommonProperties(ControlClass& t)
{
    using T = PropertyTable;
    // The first argument of setGeometryPart picks the side: 0 left, 1 top, 2 width, 3 height. No
    // fresh value is declared for the four, so isFresh never reports them as already set.
    t.declare<Control>(QStringLiteral("Left"), T::Integer,
                       [](Control& c, const PropertyValue& v) { c.setGeometryPart(0, int(intValue(v))); });
    t.declare<Control>(QStringLiteral("Top"), T::Integer,
                       [](Control& c, const PropertyValue& v) { c.setGeometryPart(1, int(intValue(v))); });
    t.declare<Control>(QStringLiteral("Width"), T::Integer,
                       [](Control& c, const PropertyValue& v) { c.setGeometryPart(2, int(intValue(v))); });
    t.declare<Control>(QStringLiteral("Height"), T::Integer,
                       [](Control& c, const PropertyValue& v) { c.setGeometryPart(3, int(intValue(v))); });
    t.declare<Control>(QStringLiteral("Visible"), T::Boolean,
                       [](Control& c, const PropertyValue& v) { c.applyVisible(boolValue(v)); });
    // (The values a new control has: a widget is enabled, the members start so.)
    t.declare<Control>(
        QStringLiteral("Enabled"), T::Boolean,
        [](Control& c, const PropertyValue& v) { c.widget()->setEnabled(boolValue(v)); }, true);
    t.declare<Control>(
        QStringLiteral("TabIndex"), T::Integer,
        [](Control& c, const PropertyValue& v) { c.m_tabIndex = int(intValue(v)); }, std::int64_t(0));
    t.declare<Control>(QStringLiteral("TabStop"), T::Boolean, [](Control& c, const PropertyValue& v) {
        c.m_tabStop = boolValue(v);
        // The policy depends on whether Tab reaches the control, so it is worked out again after
        // the change.
        c.applyFocusPolicy();
    });
    t.declare<Control>(
        QStringLiteral("LockLeft"), T::Boolean, [](Control& c, const PropertyValue& v) { c.m_lockLeft = boolValue(v); },
        true);
    t.declare<Control>(
        QStringLiteral("LockTop"), T::Boolean, [](Control& c, const PropertyValue& v) { c.m_lockTop = boolValue(v); },
        true);
    t.declare<Control>(
        QStringLiteral("LockRight"), T::Boolean,
        [](Control& c, const PropertyValue& v) { c.m_lockRight = boolValue(v); }, false);
    t.declare<Control>(
        QStringLiteral("LockBottom"), T::Boolean,
        [](Control& c, const PropertyValue& v) { c.m_lockBottom = boolValue(v); }, false);
    t.declare<Control>(
        QStringLiteral("Tooltip"), T::String,
        [](Control& c, const PropertyValue& v) {
            // (An empty tip on a control without one changes nothing.)
            const QString& tip = std::get<QString>(v);
            if (!tip.isEmpty() || !c.widget()->toolTip().isEmpty())
                c.widget()->setToolTip(tip);
        },
        QString());
    // The parent rectangle of the catalogue window's controls: positions stay window
    // coordinates, and a later control lies above an earlier one, so the control stays a
    // direct child of the window and the name is only kept.
    t.declareKept(QStringLiteral("InitialParent"), T::String);
    // Accepted and checked for type, so a list that names them is not refused for an unknown
    // property, but no setter acts on them.
    t.declareKept(QStringLiteral("TabPanelIndex"), T::Integer);
    t.declareKept(QStringLiteral("AllowAutoDeactivate"), T::Boolean);
    t.declareKept(QStringLiteral("DataField"), T::String);
    t.declareKept(QStringLiteral("DataSource"), T::String);
    t.declareKept(QStringLiteral("Transparent"), T::Boolean);
    t.declareKept(QStringLiteral("DoubleBuffer"), T::Boolean);
    t.declareKept(QStringLiteral("AllowFocusRing"), T::Boolean);
    t.declareEvent(QStringLiteral("Open"), EventKind::Action);
}

ControlClass Control::standardClass(bool font)
{
    // Returned by value: a control class gets a table of its own to extend or change without
    // touching those of other classes.
    ControlClass t;
    declareCommonProperties(t);
    if (font)
        declareFontProperties(t);
    return t;
}

void Control::applyFocusPolicy()
{
    QWidget* w = widget();
    const Qt::FocusPolicy policy = reachedByTab() ? Qt::StrongFocus : Qt::ClickFocus;
    // A widget with NoFocus is left so, otherwise TabStop would make a control focusable that must
    // not take the focus. For the rest, Tab is what differs: both policies accept a click.
    if (w->focusPolicy() != Qt::NoFocus && w->focusPolicy() != policy)
        w->setFocusPolicy(policy);
}

void Control::setGeometryPart(int part, int value)
{
    QWidget* w = widget();
    // The first part starts from the widget's real geometry, later ones in the same batch build on
    // the pending rectangle. Left, Top, Width and Height thus end in one setGeometry, without
    // stops at half-changed positions.
    if (!m_geometryPending) {
        m_pendingGeometry = w->geometry();
        m_geometryPending = true;
    }
    QRect& r = m_pendingGeometry;
    switch (part) {
    case 0:
        // Moving keeps the size: a rectangle at 10 with width 100 moved to 30 is still 100 wide,
        // where setLeft would cut it to 80.
        r.moveLeft(value);
        break;
    case 1:
        r.moveTop(value);
        break;
    case 2:
        r.setWidth(value);
        break;
    default:
        r.setHeight(value);
        break;
    }
    if (m_batches > 0)
        return;
    // Cleared before the widget is resized, so a part set from a resize handler or geometryApplied
    // starts from the new geometry and not from the old pending one.
    m_geometryPending = false;
    w->setGeometry(r);
    geometryApplied();
}

void Control::applyVisible(bool on)
{
    QWidget* w = widget();
    // A control not hidden under a parent not yet shown appears with its parent; showing it
    // now would only send events. It is marked as shown, as showing it would.
    if (on && !w->isHidden() && !w->isVisible() && !w->isWindow()) {
        w->setAttribute(Qt::WA_WState_ExplicitShowHide);
        return;
    }
    // Hiding, windows, and controls that were hidden before or are on screen already need Qt's
    // full handling.
    w->setVisible(on);
}

Control::PropertyBatch::~PropertyBatch()
{
    Control& c = m_control;
    // Batches can nest, and only the end of the outermost applies what was collected. The count is
    // 0 from here on, so applyFont and applyColors below act at once instead of postponing again.
    if (--c.m_batches > 0)
        return;
    if (c.m_geometryPending) {
        c.m_geometryPending = false;
        c.widget()->setGeometry(c.m_pendingGeometry);
        c.geometryApplied();
    }
    // Covers any number of font properties set in the batch: the members hold the final values,
    // and one font is made from them.
    if (c.m_fontPending)
        c.applyFont();
    if (!c.m_pendingColors.empty()) {
        // All colours are remembered first and applied together, so the widget gets at most one
        // new palette for the batch.
        for (const auto& [role, color] : c.m_pendingColors)
            c.rememberColor(role, color);
        c.m_pendingColors.clear();
        c.applyColors();
    }
}

void Control::setPaletteColor(QPalette::ColorRole role, const QColor& color)
{
    if (m_batches > 0) {
        // A role is pending once, with the colour set last.
        for (auto& [r, c] : m_pendingColors)
            if (r == role) {
                c = color;
                return;
            }
        m_pendingColors.emplace_back(role, color);
        return;
    }
    rememberColor(role, color);
    applyColors();
}

namespace {

// Whether the brush paints the plain colour (as QBrush(color) would, without making one).
bool paintsPlain(const QBrush& brush, const QColor& color)
{
    // A gradient, a texture or a transformed brush can report the same colour and still paint
    // differently, so style and transform count too.
    return brush.style() == Qt::SolidPattern && brush.color() == color &&
           brush.transform().type() == QTransform::TxNone;
}

} // namespace

void Control::applyColors()
{
    QWidget* w = widget();
    // The flag stops a second entry while setPalette below is running, as that sends change events
    // to the widget. Without colours set by the control the inherited palette stays untouched.
    if (!w || m_ownColors.empty() || m_applyingColors)
        return;
    // Without a palette of its own the widget's palette is the one it inherits.
    const QPalette& p = w->palette();
    // A control with its own palette always goes on to the next check. One without is done when
    // the inherited palette paints all its colours already.
    bool differs = m_ownPalette;
    for (const auto& [role, color] : m_ownColors) {
        if (differs)
            break;
        // The disabled group counts only while the widget is disabled, so an enabled control can
        // do without its own palette although its disabled colour differs. paletteContextChanged
        // looks again when that state changes.
        differs = !paintsPlain(p.brush(QPalette::Active, role), color) ||
                  !paintsPlain(p.brush(QPalette::Inactive, role), color) ||
                  (!w->isEnabled() && !paintsPlain(p.brush(QPalette::Disabled, role), color));
    }
    if (!differs)
        return;
    // A window that clears its fields sets the colours they already have; a new palette is
    // resolved against the parent's, so one that would change nothing is not set. Only a
    // colour this control has set itself counts: an inherited one would follow the parent.
    bool unchanged = m_ownPalette;
    for (const auto& [role, color] : m_ownColors)
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            unchanged = unchanged && p.isBrushSet(group, role) && paintsPlain(p.brush(group, role), color);
    if (unchanged)
        return;
    // Starts from the widget's present palette, so roles this control has not set keep their
    // brushes; the control's own colours go into all three groups.
    QPalette own = p;
    for (const auto& [role, color] : m_ownColors)
        own.setColor(QPalette::All, role, color);
    m_applyingColors = true;
    // Set before setPalette, so the palette change it causes is not taken for one of the parent's
    // in paletteContextChanged.
    m_ownPalette = true;
    w->setPalette(own);
    m_applyingColors = false;
}

void Control::paletteContextChanged(const QEvent& event)
{
    // As long as the control relies on inherited colours, a new parent palette or a switch of the
    // enabled state can make them wrong, so they are compared again. With its own palette the
    // colours are fixed for all groups and need no watching.
    if (!m_ownPalette && m_batches == 0 &&
        (event.type() == QEvent::EnabledChange || event.type() == QEvent::PaletteChange))
        applyColors();
}

void Control::rememberColor(QPalette::ColorRole role, const QColor& color)
{
    // One entry per role; a later colour replaces the earlier one.
    for (auto& [r, c] : m_ownColors)
        if (r == role) {
            c = color;
            return;
        }
    m_ownColors.emplace_back(role, color);
}

void Control::applyFont()
{
    // Inside a batch the call leaves just this mark. The end of the batch calls again with the
    // count at 0, which clears the mark and sets the font.
    m_fontPending = m_batches > 0;
    if (m_fontPending)
        return;
    QWidget* w = widget();
    const QFont font = controlFont(m_fontName, m_fontSize, m_bold, m_italic, m_underline);
    // The standard font is the one the window has: inherited, it is not set again.
    if (!w->testAttribute(Qt::WA_SetFont) && w->font() == font)
        return;
    w->setFont(font);
}

template <class V> void Control::setFontPart(V& part, const V& value)
{
    // The control has the font of its values already: a list that gives the standard values
    // changes nothing.
    if (part == value)
        return;
    // Reached for a real change only, so a control needs one applyFont() in its constructor to get
    // the standard font: setting the standard values later would not bring it.
    part = value;
    applyFont();
}

void Control::declareFontProperties(ControlClass& t)
{
    using T = PropertyTable;
    // (A new control has the standard font: the members start so.)
    t.declare<Control>(
        QStringLiteral("FontName"), T::String,
        [](Control& c, const PropertyValue& v) { c.setFontPart(c.m_fontName, stringValue(v)); },
        QStringLiteral("System"));
    // 0 stands for the standard size of the font name. A whole number is accepted as well, and
    // isFresh takes an integer 0 for the fresh 0.0.
    t.declare<Control>(
        QStringLiteral("FontSize"), T::Double,
        [](Control& c, const PropertyValue& v) { c.setFontPart(c.m_fontSize, doubleValue(v)); }, 0.0);
    // The unit has no effect on the font: controlFont reads the size as pixels in any case.
    t.declareKept(QStringLiteral("FontUnit"), T::Integer);
    t.declare<Control>(
        QStringLiteral("Bold"), T::Boolean,
        [](Control& c, const PropertyValue& v) { c.setFontPart(c.m_bold, boolValue(v)); }, false);
    t.declare<Control>(
        QStringLiteral("Italic"), T::Boolean,
        [](Control& c, const PropertyValue& v) { c.setFontPart(c.m_italic, boolValue(v)); }, false);
    t.declare<Control>(
        QStringLiteral("Underline"), T::Boolean,
        [](Control& c, const PropertyValue& v) { c.setFontPart(c.m_underline, boolValue(v)); }, false);
}
