/*
 * Turns layout texts into the controls of a window. parse() reads a text line by line with a
 * Reader and folds shapes into the controls that use them; load() keeps the parsed result for each
 * window name. build() applies the window's properties, makes each control with its properties and
 * handlers, and opens them all at the end. What a build works out about a control line, such as
 * its factory, order and setters, is kept in the Layout and reused by the next build, so these
 * steps depend on each other across calls.
 */
#include "controls/layout_builder.h"

#include "controls/auto_button.h"
#include "controls/ios_button.h"
#include "platform/failures.h"
#include "platform/ui/controls.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <map>
#include <memory>

namespace layout {

namespace {

// A cursor over one line, with m_pos at the next unread character. The text is held by reference
// and must outlive the Reader. Blanks are skipped before a name and by atEnd(), but not around "="
// or before "(", so `Left = 5` is refused.
class Reader {
public:
    Reader(const QString& text, QString source, int line) : m_text(text), m_source(std::move(source)), m_line(line) {}

    [[noreturn]] void fail(const QString& what) const
    {
        throw RuntimeException(QStringLiteral("%1:%2: %3").arg(m_source).arg(m_line).arg(what));
    }

    void skipBlanks()
    {
        while (m_pos < m_text.size() && (m_text[m_pos] == QLatin1Char(' ') || m_text[m_pos] == QLatin1Char('\t')))
            ++m_pos;
    }
    bool atEnd()
    {
        skipBlanks();
        return m_pos >= m_text.size();
    }

    // A name: letters, digits and '_'.
    QString word()
    {
        skipBlanks();
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && (m_text[m_pos].isLetterOrNumber() || m_text[m_pos] == QLatin1Char('_')))
            ++m_pos;
        if (m_pos == start)
            fail(QStringLiteral("a name is expected at \"%1\"").arg(m_text.mid(start, 20)));
        return m_text.mid(start, m_pos - start);
    }

    // Moves the cursor only on a match, so callers can try one form after another from the same
    // place.
    bool take(QStringView s)
    {
        if (QStringView(m_text).mid(m_pos).startsWith(s)) {
            m_pos += s.size();
            return true;
        }
        return false;
    }

    int integer()
    {
        const qsizetype start = m_pos;
        if (m_pos < m_text.size() && m_text[m_pos] == QLatin1Char('-'))
            ++m_pos;
        while (m_pos < m_text.size() && m_text[m_pos].isDigit())
            ++m_pos;
        bool ok = false;
        const int v = m_text.mid(start, m_pos - start).toInt(&ok);
        // toInt() also refuses an empty text, a lone "-" and a number outside the range of int.
        if (!ok)
            fail(QStringLiteral("an index is expected"));
        return v;
    }

    // The start decides the form: a quote, a colour or a picture name. Anything else runs to the
    // next blank and is tried as truth value, whole number and decimal number in that order. So 12
    // becomes an integer and 12.0 a double, while 1e5 is refused because only a token with a point
    // is tried as a double.
    PropertyValue value()
    {
        if (m_pos >= m_text.size())
            fail(QStringLiteral("a value is expected"));
        const QChar c = m_text[m_pos];
        if (c == QLatin1Char('"'))
            return string();
        if (take(u"&h") || take(u"&H")) {
            const qsizetype start = m_pos;
            while (m_pos < m_text.size() && isHexDigit(m_text[m_pos]))
                ++m_pos;
            // The loop does not stop at six digits, so a seventh is counted and refused instead of
            // being left over as the start of the next item.
            if (m_pos - start != 6)
                fail(QStringLiteral("a colour is written &hRRGGBB"));
            return ColorValue{m_text.mid(start, 6).toUInt(nullptr, 16)};
        }
        if (take(u"picture:"))
            return PictureName{word()};
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && m_text[m_pos] != QLatin1Char(' ') && m_text[m_pos] != QLatin1Char('\t'))
            ++m_pos;
        const QString token = m_text.mid(start, m_pos - start);
        if (token == QLatin1String("True"))
            return true;
        if (token == QLatin1String("False"))
            return false;
        bool ok = false;
        const qlonglong i = token.toLongLong(&ok);
        if (ok)
            return std::int64_t(i);
        if (token.contains(QLatin1Char('.'))) {
            const double d = token.toDouble(&ok);
            if (ok)
                return d;
        }
        fail(QStringLiteral("\"%1\" is no value").arg(token));
    }

    // One item: `Name=value` or `Event->Handler`.
    void item(std::vector<Property>& properties, std::vector<std::pair<QString, QString>>* handlers)
    {
        const QString name = word();
        if (take(u"->")) {
            // parse() passes no list for the window line, which may therefore hold properties
            // only.
            if (!handlers)
                fail(QStringLiteral("the window binds no handler"));
            handlers->emplace_back(name, word());
            return;
        }
        if (!take(u"="))
            fail(QStringLiteral("\"=\" is expected after %1").arg(name));
        properties.push_back(Property{name, value()});
    }

    int line() const { return m_line; }

private:
    static bool isHexDigit(QChar c)
    {
        return c.isDigit() || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
               (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
    }

    // Starts on the opening quote and leaves the cursor behind the closing one. Blanks between the
    // quotes belong to the text, unlike in the other forms of a value.
    QString string()
    {
        ++m_pos; // opening quote
        QString s;
        while (m_pos < m_text.size()) {
            const QChar c = m_text[m_pos++];
            if (c == QLatin1Char('"'))
                return s;
            if (c != QLatin1Char('\\')) {
                s += c;
                continue;
            }
            // A backslash at the very end has no character to escape; leaving the loop reports the
            // string as not closed.
            if (m_pos >= m_text.size())
                break;
            const QChar e = m_text[m_pos++];
            switch (e.unicode()) {
            case 'n':
                s += QLatin1Char('\n');
                break;
            case 'r':
                s += QLatin1Char('\r');
                break;
            case 't':
                s += QLatin1Char('\t');
                break;
            case '"':
                s += QLatin1Char('"');
                break;
            case '\\':
                s += QLatin1Char('\\');
                break;
            default:
                fail(QStringLiteral("unknown escape \\%1").arg(e));
            }
        }
        fail(QStringLiteral("a string is not closed"));
    }

    const QString& m_text;
    QString m_source;
    int m_line;
    qsizetype m_pos = 0;
};

using Handlers = std::vector<std::pair<QString, QString>>;

// A template for control lines. className is a real class even when the shape was built on another
// shape, because parse() copies the merged base into it; nobody has to follow a chain later.
struct Shape {
    QString className;
    std::vector<Property> properties;
    Handlers handlers;
};

// The shape's handlers first, an event that the line binds itself replaced in place; then the
// line's other handlers.
Handlers mergeHandlers(const Handlers& base, const Handlers& own)
{
    Handlers result = base;
    for (const auto& h : own) {
        // The search covers entries added in this loop as well, so an event bound twice on one
        // line ends with a single entry, the last handler.
        const auto same = std::find_if(result.begin(), result.end(), [&](const auto& r) { return r.first == h.first; });
        if (same != result.end())
            same->second = h.second;
        else
            result.push_back(h);
    }
    return result;
}

// Shape values first, in place replaced by the line's values; then the line's other values.
std::vector<Property> merge(const std::vector<Property>& base, const std::vector<Property>& own)
{
    std::vector<Property> result = base;
    // A base of Left=10 Width=80 with own values Width=90 Height=20 gives Left=10 Width=90
    // Height=20. A name given twice in own also ends as one entry with the last value, because the
    // search covers what was just added.
    for (const Property& p : own) {
        bool replaced = false;
        for (Property& r : result)
            if (r.name == p.name) {
                r.value = p.value;
                replaced = true;
                break;
            }
        if (!replaced)
            result.push_back(p);
    }
    return result;
}

} // namespace

// A fault in any line throws, so the caller gets a whole Layout or none. A shape's class is
// checked here, a control's class only when the control is built.
Layout parse(const QString& text, const QString& source)
{
    Layout result;
    result.source = source;
    std::map<QString, Shape> shapes;
    bool windowSeen = false;
    // Line ends are unified before the split, and blank and comment lines stay in the list, so n +
    // 1 is the line number that messages show.
    const QStringList lines =
        QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n'));
    for (int n = 0; n < lines.size(); ++n) {
        const QString& raw = lines[n];
        const QString trimmed = raw.trimmed();
        // Only a line that begins with "#" is a comment; further along a line the character is
        // read like any other.
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        Reader r(raw, source, n + 1);
        // The first word decides what kind of line it is, so no control can be named "window" or
        // "shape".
        const QString head = r.word();
        if (head == QLatin1String("window")) {
            // Shapes may stand above the window line, controls may not.
            if (windowSeen || !result.controls.empty())
                r.fail(QStringLiteral("one window line, before the controls"));
            windowSeen = true;
            while (!r.atEnd())
                r.item(result.window, nullptr);
            continue;
        }
        if (head == QLatin1String("shape")) {
            const QString name = r.word();
            const QString base = r.word();
            Shape shape;
            // Shapes are looked up before classes, and only those from lines above are known. The
            // base is copied, so defining its name anew further down does not change this shape.
            if (const auto it = shapes.find(base); it != shapes.end())
                shape = it->second;
            else if (LayoutBuilder::knowsClass(base))
                shape.className = base;
            else
                r.fail(QStringLiteral("unknown class %1").arg(base));
            std::vector<Property> own;
            Handlers ownHandlers;
            while (!r.atEnd())
                r.item(own, &ownHandlers);
            shape.properties = merge(shape.properties, own);
            shape.handlers = mergeHandlers(shape.handlers, ownHandlers);
            shapes[name] = shape;
            continue;
        }
        ControlLine control;
        control.line = n + 1;
        control.name = head;
        if (r.take(u"(")) {
            control.index = r.integer();
            // This index is the mark of a control that belongs to no array, so a written one would
            // make the two indistinguishable.
            if (control.index == kSingleControlIndex)
                r.fail(QStringLiteral("an array member cannot have the index of a single control"));
            if (!r.take(u")"))
                r.fail(QStringLiteral("\")\" is expected"));
        }
        const QString kind = r.word();
        std::vector<Property> base;
        Handlers baseHandlers;
        if (const auto it = shapes.find(kind); it != shapes.end()) {
            control.className = it->second.className;
            base = it->second.properties;
            baseHandlers = it->second.handlers;
        } else {
            control.className = kind; // the builder refuses an unknown class at this control
        }
        std::vector<Property> own;
        Handlers ownHandlers;
        while (!r.atEnd())
            r.item(own, &ownHandlers);
        control.properties = merge(base, own);
        control.handlers = mergeHandlers(baseHandlers, ownHandlers);
        // The merged list is tested, so a Name or Index that comes from a shape is refused too, at
        // the first control that uses the shape.
        for (const Property& p : control.properties)
            if (p.name == QLatin1String("Name") || p.name == QLatin1String("Index"))
                r.fail(QStringLiteral("name and index stand at the start of the line"));
        result.controls.push_back(std::move(control));
    }
    return result;
}

const Layout& load(const QString& windowName)
{
    // Entries are not removed and each Layout has its own allocation, so the returned reference
    // stays valid while the cache grows. build() relies on this when controls keep pointers into
    // the Layout.
    static std::map<QString, std::unique_ptr<Layout>> cache;
    auto& slot = cache[windowName];
    // When the file is absent or parse() throws, the slot stays empty and the next call tries
    // again.
    if (!slot) {
        const QString path = QStringLiteral(":/layouts/%1.txt").arg(windowName);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw RuntimeException(QStringLiteral("no layout %1").arg(path));
        slot = std::make_unique<Layout>(parse(QString::fromUtf8(file.readAll()), windowName + QStringLiteral(".txt")));
    }
    return *slot;
}

QStringList compiledLayouts()
{
    QStringList names;
    // The filter guarantees the four characters of ".txt" that are cut off: JgFaecher.txt gives
    // JgFaecher, the name load() expects.
    for (const QString& file : QDir(QStringLiteral(":/layouts")).entryList({QStringLiteral("*.txt")}, QDir::Files))
        names << file.chopped(4);
    return names;
}

} // namespace layout

namespace {

std::map<QString, LayoutBuilder::Factory>& classes()
{
    // Filled at the first use, so a class can be registered or looked up at any time, also while
    // other static objects are still being set up.
    static std::map<QString, LayoutBuilder::Factory> table = [] {
        std::map<QString, LayoutBuilder::Factory> t;
        t[QStringLiteral("TextField")] = [](QWidget* p) -> Control* { return new TextField(p); };
        t[QStringLiteral("TextArea")] = [](QWidget* p) -> Control* { return new TextArea(p); };
        t[QStringLiteral("Label")] = [](QWidget* p) -> Control* { return new Label(p); };
        t[QStringLiteral("PushButton")] = [](QWidget* p) -> Control* { return new PushButton(p); };
        t[QStringLiteral("BevelButton")] = [](QWidget* p) -> Control* { return new BevelButton(p); };
        t[QStringLiteral("CheckBox")] = [](QWidget* p) -> Control* { return new CheckBox(p); };
        t[QStringLiteral("PopupMenu")] = [](QWidget* p) -> Control* { return new PopupMenu(p); };
        t[QStringLiteral("ListBox")] = [](QWidget* p) -> Control* { return new ListBox(p); };
        t[QStringLiteral("Canvas")] = [](QWidget* p) -> Control* { return new Canvas(p); };
        t[QStringLiteral("Rectangle")] = [](QWidget* p) -> Control* { return new Rectangle(p); };
        t[QStringLiteral("Separator")] = [](QWidget* p) -> Control* { return new Separator(p); };
        t[QStringLiteral("ScrollBar")] = [](QWidget* p) -> Control* { return new ScrollBar(p); };
        t[QStringLiteral("ProgressBar")] = [](QWidget* p) -> Control* { return new ProgressBar(p); };
        t[QStringLiteral("AutoButton")] = [](QWidget* p) -> Control* { return new AutoButton(p); };
        t[QStringLiteral("class_iOS_Button")] = [](QWidget* p) -> Control* { return new class_iOS_Button(p); };
        return t;
    }();
    return table;
}

bool isPictureProperty(const QString& name)
{
    return name == QLatin1String("Backdrop") || name == QLatin1String("Icon");
}

const QString kVisible = QStringLiteral("Visible");

bool isShowing(const layout::Property& p)
{
    // A value of another type, such as Visible=1, does not count as showing. showsAfterSizing()
    // then treats it as hiding, and the property keeps its place in the order.
    const bool* on = std::get_if<bool>(&p.value);
    return p.name == kVisible && on && *on;
}

// Whether the list shows the control and gives it its whole size. Showing a control that has
// no size yet first sizes it to its contents (for a text field a text layout), which Width
// and Height then overwrite; shown after them, it keeps the same place and size directly.
bool showsAfterSizing(const std::vector<layout::Property>& list)
{
    bool shows = false, hides = false, width = false, height = false;
    for (const layout::Property& p : list) {
        shows = shows || isShowing(p);
        hides = hides || (p.name == kVisible && !isShowing(p));
        width = width || p.name == QLatin1String("Width");
        height = height || p.name == QLatin1String("Height");
    }
    return shows && !hides && width && height;
}

// The pictures first, then the other properties in order; Visible True last where the list
// gives the whole size.
void planApplying(const layout::ControlLine& c)
{
    // Example: Visible=True Left=5 Backdrop=picture:p Width=80 Height=20 gives the order 2, 1, 3,
    // 4, and showLast stands for the omitted entry 0. Without Height, showLast is false and the
    // order is 2, 0, 1, 3.
    c.showLast = showsAfterSizing(c.properties);
    c.applyOrder.clear();
    // An AutoButton expects its backdrop before its other properties, so pictures go first
    // wherever they stand in the line.
    for (std::size_t i = 0; i < c.properties.size(); ++i)
        if (isPictureProperty(c.properties[i].name))
            c.applyOrder.push_back(int(i));
    for (std::size_t i = 0; i < c.properties.size(); ++i) {
        const layout::Property& p = c.properties[i];
        if (!isPictureProperty(p.name) && !(c.showLast && isShowing(p)))
            c.applyOrder.push_back(int(i));
    }
    // One slot for each property. build() takes equal sizes of the two lists as the sign that the
    // plan is made, so this must stay in step with properties.
    c.propertySlots.assign(c.properties.size(), PropertySlot{});
}

// After a list was applied without a fault: its setters in order, for the next control of the
// same class table; a value that every new control of the class has already is left out.
void learnSetters(const layout::ControlLine& c, const ControlClass* table)
{
    // The table is cleared first and set only at the very end, so each early return leaves the
    // line without a usable setter list, and the next build applies the properties by name again.
    c.setterTable = nullptr;
    c.setters.clear();
    if (!table)
        return;
    for (const int i : c.applyOrder) {
        const PropertySlot& at = c.propertySlots[std::size_t(i)];
        // One property that was not resolved in this class table ends the attempt: a list without
        // it would silently lose its value on the next control.
        if (at.table != table)
            return;
        const PropertyValue& value = c.properties[std::size_t(i)].value;
        // A property that has no setter in the table is skipped as well, without giving up the
        // list.
        if (const auto set = table->def(at.slot).set; set && !table->isFresh(at.slot, value))
            c.setters.emplace_back(set, value);
    }
    // planApplying() left Visible out of applyOrder in this case, so its setter is looked up by
    // name and put last, in the same order as the first build applied it.
    if (c.showLast) {
        const int at = table->slot(kVisible);
        if (at < 0)
            return;
        if (const auto set = table->def(at).set)
            c.setters.emplace_back(set, true);
    }
    c.setters.shrink_to_fit();
    c.setterTable = table;
}

} // namespace

bool LayoutBuilder::knowsClass(const QString& className)
{
    return classes().count(className) > 0;
}

void LayoutBuilder::registerClass(const QString& className, Factory factory)
{
    // Replaces an earlier factory of that name within the same map entry, so control lines that
    // already point to the entry use the new one from then on.
    classes()[className] = std::move(factory);
}

const LayoutBuilder::Factory& LayoutBuilder::factoryOf(const QString& className)
{
    const auto it = classes().find(className);
    if (it == classes().end())
        throw RuntimeException(QStringLiteral("unknown control class %1").arg(className));
    return it->second;
}

Control* LayoutBuilder::create(const QString& className, QWidget* parent)
{
    return factoryOf(className)(parent);
}

void LayoutBuilder::build(Form& form, const QString& layoutName)
{
    // The cached Layout stays for the whole run, so the controls may keep pointers to its property
    // lists.
    build(form, layout::load(layoutName), true);
}

void LayoutBuilder::build(Form& form, const layout::Layout& data)
{
    // How long the caller keeps this Layout is not known here, so no control is given a pointer
    // into it.
    build(form, data, false);
}

void LayoutBuilder::build(Form& form, const layout::Layout& data, bool lasting)
{
    // The line number for error messages; 0 stands for work that belongs to no single control,
    // before and after the loop.
    int line = 0;
    try {
        for (const layout::Property& p : data.window)
            form.applyProperty(p.name, p.value);
        // The content area below a menu bar has the controls' standard font, so that a control
        // with the standard font inherits it instead of holding a font of its own (the window
        // itself keeps the application's font, for its menu bar).
        if (QWidget* area = form.contentArea(); area != &form) {
            const QFont standard = controlFont(QStringLiteral("System"), 0, false, false, false);
            if (area->font() != standard)
                area->setFont(standard);
        }
        form.reserveControls(data.controls.size());
        // A window is built once: then its controls are the ones made here.
        const bool fresh = form.registrations() == 0;
        std::vector<Control*> made;
        made.reserve(data.controls.size());
        for (const layout::ControlLine& c : data.controls) {
            line = c.line;
            // (A class's factory stays where it is in the table, also when it is registered anew.)
            if (!c.factory)
                c.factory = &factoryOf(c.className);
            Control* control = (*c.factory)(form.contentArea());
            if (c.identity.isEmpty())
                c.identity = Control::identityOf(c.name, c.index);
            control->setIdentity(c.name, c.index, c.identity, Control::Naming::WhenShown);
            form.AddControl(control);
            made.push_back(control);
            {
                // The inner block limits the batch to the properties: it ends before the handlers
                // are bound.
                const Control::PropertyBatch once(*control);
                // True only until the line has been planned. A line without properties has two
                // empty lists and nothing to plan.
                if (c.propertySlots.size() != c.properties.size())
                    planApplying(c);
                if (lasting) {
                    control->setDesignList(&c.properties);
                    const ControlClass* table = control->plainClass();
                    // Setters learned from an earlier control of this line fit only the very same
                    // class table. They then run directly, without looking up names; otherwise the
                    // properties go in one by one and learnSetters() prepares the next build.
                    if (table && table == c.setterTable) {
                        for (const auto& [set, value] : c.setters)
                            set(*control, value);
                    } else {
                        // The slot handed along notes where the property was found, which
                        // learnSetters() reads below.
                        for (const int i : c.applyOrder)
                            control->applyListedProperty(c.properties[std::size_t(i)].name,
                                                         c.properties[std::size_t(i)].value,
                                                         &c.propertySlots[std::size_t(i)]);
                        if (c.showLast)
                            control->applyListedProperty(kVisible, true, nullptr);
                        learnSetters(c, table);
                    }
                } else {
                    for (const int i : c.applyOrder)
                        control->applyProperty(c.properties[std::size_t(i)].name, c.properties[std::size_t(i)].value,
                                               &c.propertySlots[std::size_t(i)]);
                    if (c.showLast)
                        control->applyProperty(kVisible, true);
                }
            }
            for (const auto& [event, handlerName] : c.handlers) {
                // Handlers are looked up by the name in the layout, so the window has to register
                // them before it calls build().
                const EventHandler* handler = form.handlers().find(handlerName);
                if (!handler)
                    throw RuntimeException(QStringLiteral("the window has no handler %1").arg(handlerName));
                control->bind(event, *handler, form.handlersKeeper());
            }
        }
        line = 0;
        // When the form already had registrations before this build, tab order and opening cover
        // its whole control list instead of just the new controls.
        if (!fresh)
            made = form.controls();
        form.applyTabOrder(made);
        // Opening comes after the loop because an open event can run the window's code, which may
        // reach for other controls. An AutoButton also derives its pictures at this point from its
        // backdrop and size, which must be final.
        for (Control* c : made)
            c->open();
    } catch (const RuntimeException& e) {
        const QString where =
            line > 0 ? QStringLiteral("%1:%2: ").arg(data.source).arg(line) : QStringLiteral("%1: ").arg(data.source);
        if (e.message().startsWith(data.source + QLatin1Char(':')))
            throw;
        throw RuntimeException(where + e.message());
    }
}
