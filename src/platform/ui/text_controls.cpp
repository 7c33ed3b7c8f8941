// Text fields: the one-line field with its digit mask and the multi-line area.

#include "platform/failures.h"
#include "platform/ui/controls.h"
#include "platform/ui/controls_common.h"
#include "platform/ui/text_commands.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QStyleHints>

using namespace controls_common;

// ---------------------------------------------------------------- TextField

TextField::TextField(QWidget* parent) : QLineEdit(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    applyFont();
    // Setting the length lays the text out anew, even to the value it has (Qt's default).
    if (maxLength() != 32767)
        setMaxLength(32767);
    useClass(controlClass());
    connect(this, &QLineEdit::textChanged, this, [this](const QString& jetzt) {
        if (m_setzt) {
            // A text the program sets ends the user's entry, and the entries before it.
            m_eingabeLaeuft = false;
            m_vorEingaben.clear();
        } else if (jetzt != m_zuletzt && (!m_eingabeLaeuft || (!hasFocus() && !m_getippt))) {
            // Every other change is the user's, whichever way it came (keys, the edit menu, an
            // input method, a drop, an assistive tool): the first one begins an entry, and the
            // handlers of that change already see the text from before it. A change to the field
            // without the focus (a drop, an assistive tool) is an entry of its own, but for keys
            // and an input method's commit, which are typing wherever they are sent.
            m_vorEingabe = m_zuletzt;
            if (m_vorEingaben.isEmpty() || m_vorEingaben.last() != m_zuletzt)
                m_vorEingaben << m_zuletzt;
            m_eingabeLaeuft = true;
        }
        m_zuletzt = jetzt;
        raiseAction(QStringLiteral("TextChange"));
    });
}

void TextField::showEvent(QShowEvent* event)
{
    QLineEdit::showEvent(event);
    shown();
}

const ControlClass& TextField::controlClass()
{
    static const ControlClass table = [] {
        ControlClass t = standardClass(true);
        using C = TextField;
        const auto setText = [](C& c, const PropertyValue& v) { c.setText(std::get<QString>(v)); };
        t.declare<C>(QStringLiteral("Value"), T::String, setText, QString());
        t.declare<C>(QStringLiteral("Text"), T::String, setText, QString());
        t.declare<C>(
            QStringLiteral("Password"), T::Boolean,
            [](C& c, const PropertyValue& v) { c.setEchoMode(boolValue(v) ? QLineEdit::Password : QLineEdit::Normal); },
            false);
        t.declareKept(QStringLiteral("Format"), T::String);
        t.declare<C>(
            QStringLiteral("ReadOnly"), T::Boolean, [](C& c, const PropertyValue& v) { c.setReadOnly(boolValue(v)); },
            false);
        t.declare<C>(QStringLiteral("BackgroundColor"), T::Color,
                     [](C& c, const PropertyValue& v) { c.setBackgroundColor(colorValue(v)); });
        t.declareKept(QStringLiteral("HasBackgroundColor"), T::Boolean);
        t.declare<C>(QStringLiteral("TextColor"), T::Color,
                     [](C& c, const PropertyValue& v) { c.setTextColor(colorValue(v)); });
        t.declare<C>(
            QStringLiteral("HasBorder"), T::Boolean, [](C& c, const PropertyValue& v) { c.setFrame(boolValue(v)); },
            true);
        t.declare<C>(
            QStringLiteral("Hint"), T::String,
            [](C& c, const PropertyValue& v) { c.setPlaceholderText(stringValue(v)); }, QString());
        // Tab always moves the focus on in a one-line field.
        t.declareKept(QStringLiteral("AllowTabs"), T::Boolean);
        t.declareKept(QStringLiteral("AllowSpellChecking"), T::Boolean);
        t.declareKept(QStringLiteral("Multiline"), T::Boolean);
        t.declare<C>(
            QStringLiteral("MaximumCharactersAllowed"), T::Integer,
            [](C& c, const PropertyValue& v) {
                const auto n = intValue(v);
                const int length = n > 0 && n < 32767 ? int(n) : 32767;
                // Setting the length lays the text out anew, even to the length the field has.
                if (c.maxLength() != length)
                    c.setMaxLength(length);
            },
            std::int64_t(0));
        t.declare<C>(
            QStringLiteral("ValidationMask"), T::String,
            [](C& c, const PropertyValue& v) { c.setValidationMask(stringValue(v)); }, QString());
        t.declare<C>(
            QStringLiteral("TextAlignment"), T::Integer,
            [](C& c, const PropertyValue& v) { c.setTextAlignment(int(intValue(v))); }, std::int64_t(0));
        t.declareEvent(kKeyDown, EventKind::Key);
        t.declareEvent(QStringLiteral("TextChange"), EventKind::Action);
        t.declareEvent(kMouseDown, EventKind::Mouse);
        t.declareEvent(QStringLiteral("GotFocus"), EventKind::Action);
        t.declareEvent(QStringLiteral("LostFocus"), EventKind::Action);
        return t;
    }();
    return table;
}

void TextField::setText(const QString& text)
{
    if (text.isEmpty() && QLineEdit::text().isEmpty() && !isUndoAvailable() && !isRedoAvailable() && !hasFocus())
        return;
    const QScopedValueRollback<bool> setzt(m_setzt, true);
    QLineEdit::setText(text);
}

void TextField::setBackgroundColor(const QColor& color)
{
    m_background = color;
    showBackground();
}

void TextField::setReadOnly(bool on)
{
    if (on == isReadOnly())
        return;
    QLineEdit::setReadOnly(on);
    applyFocusPolicy();
    showBackground();
}

QVariant TextField::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImEnabled && isReadOnly())
        return false;
    return QLineEdit::inputMethodQuery(query);
}

void TextField::inputMethodEvent(QInputMethodEvent* event)
{
    // A commit that the field cannot hold whole is refused, as a paste is.
    if (isReadOnly() || (!event->commitString().isEmpty() && !einfuegenPasst(*this, event->commitString()))) {
        event->ignore();
        return;
    }
    const QScopedValueRollback<bool> getippt(m_getippt, true);
    QLineEdit::inputMethodEvent(event);
}

void TextField::showBackground()
{
    setPaletteColor(QPalette::Base, isReadOnly() ? palette().color(QPalette::Window) : m_background);
}

void TextField::setTextColor(const QColor& color)
{
    m_textColor = color;
    setPaletteColor(QPalette::Text, color);
}

void TextField::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    // The read-only look follows the system's colours.
    if (event->type() == QEvent::PaletteChange && isReadOnly() &&
        palette().color(QPalette::Base) != palette().color(QPalette::Window))
        showBackground();
    paletteContextChanged(*event);
}

void TextField::setTextAlignment(int code)
{
    setAlignment(horizontalAlignment(code, Qt::AlignLeft) | Qt::AlignVCenter);
}

void TextField::setValidationMask(const QString& mask)
{
    for (const QChar c : mask)
        if (c != QLatin1Char('9') && c != QLatin1Char('#') && c != QLatin1Char('0'))
            throw RuntimeException(QStringLiteral("TextField: unsupported ValidationMask \"%1\"").arg(mask));
    // Each place stands for one digit the field is made for; the mask drops no key. Whatever is
    // typed or pasted stands whole in the field, a letter or a third digit too, and the window
    // that reads it refuses with a word what is no number. Dropping the key instead left the
    // digits before it, a shorter number that was taken without a word ("1o" gave 1, "112" 11).
}

void TextField::keyPressEvent(QKeyEvent* event)
{
    if (keyConsumed(*this, event)) {
        event->accept();
        return;
    }
    // A paste that the field cannot hold whole is refused, as the edit menu's.
    if (event->matches(QKeySequence::Paste) && !isReadOnly() &&
        !einfuegenPasst(*this, QGuiApplication::clipboard()->text())) {
        event->accept();
        return;
    }
    const QScopedValueRollback<bool> getippt(m_getippt, true);
    QLineEdit::keyPressEvent(event);
}

QStringList TextField::texteVorEingabe() const
{
    QStringList texte;
    for (auto t = m_vorEingaben.crbegin(); t != m_vorEingaben.crend(); ++t)
        texte << *t;
    return texte;
}

void TextField::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton && raiseMouse(kMouseDown, p.x(), p.y())) {
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
    // Every press selects the whole text once the field has placed its caret: the press that
    // brings the focus and a press into the field that has it, whether the window is activated
    // before the press, after it (without a window manager) or not at all. What is typed next
    // replaces the text: a new entry.
    if (m_selectOnEntry) {
        selectAll();
        m_eingabeLaeuft = false;
        if (event->button() == Qt::LeftButton)
            m_druckStelle = p;
    }
}

void TextField::mouseMoveEvent(QMouseEvent* event)
{
    // A hand that trembles while it clicks drags nothing out of the selection; a move beyond the
    // drag distance selects from the text's start to the pointer, as a drag does.
    if (m_druckStelle && (event->buttons() & Qt::LeftButton) &&
        (event->position().toPoint() - *m_druckStelle).manhattanLength() <
            QGuiApplication::styleHints()->startDragDistance()) {
        event->accept();
        return;
    }
    m_druckStelle.reset();
    QLineEdit::mouseMoveEvent(event);
}

void TextField::mouseReleaseEvent(QMouseEvent* event)
{
    m_druckStelle.reset();
    // Where the system has a selection to paste, the middle button pastes it beside the selection.
    QClipboard* ablage = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && ablage->supportsSelection() && !isReadOnly() &&
        !einfuegenPasst(*this, ablage->text(QClipboard::Selection), false)) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TextField::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    // The menu's paste is the edit menu's, which refuses what the field cannot hold whole. Qt
    // tells its actions apart by their texts alone, translated, with the keys behind a tab where
    // no menu of the program's has them.
    const QString name = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction* einfuegen : menu->actions()) {
        if (einfuegen->text() != name && !einfuegen->text().startsWith(name + QLatin1Char('\t')))
            continue;
        einfuegen->setObjectName(QStringLiteral("edit-paste"));
        disconnect(einfuegen, &QAction::triggered, this, nullptr);
        connect(einfuegen, &QAction::triggered, this, [this] { textBefehl(this, TextBefehl::Einfuegen); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TextField::dropEvent(QDropEvent* event)
{
    // A text dragged within the field moves; one from elsewhere comes beside what is selected.
    if (!isReadOnly() && event->mimeData()->hasText() &&
        !einfuegenPasst(*this, event->mimeData()->text(), event->source() == this)) {
        event->ignore();
        return;
    }
    QLineEdit::dropEvent(event);
}

void TextField::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton && raiseMouse(kMouseDown, p.x(), p.y())) {
        event->accept();
        return;
    }
    QLineEdit::mouseDoubleClickEvent(event);
    // The second press of a double click is a press too: the whole text, not a word of it.
    if (m_selectOnEntry && event->button() == Qt::LeftButton) {
        selectAll();
        m_eingabeLaeuft = false;
        m_druckStelle = p;
    }
}

void TextField::focusInEvent(QFocusEvent* event)
{
    m_eingabeLaeuft = false;
    QLineEdit::focusInEvent(event);
    if (m_selectOnEntry) {
        switch (event->reason()) {
        case Qt::MouseFocusReason:
            // The press comes next and selects (see mousePressEvent).
        case Qt::ActiveWindowFocusReason:
            // The window gives the focus back: the caret stays where the user left it, unless a
            // press follows.
        case Qt::PopupFocusReason:
            // A menu gives the focus back: the caret stays where the user left it.
            break;
        default:
            selectAll();
            break;
        }
    }
    raiseAction(QStringLiteral("GotFocus"));
}

void TextField::focusOutEvent(QFocusEvent* event)
{
    // Leaving the field (Tab, a click elsewhere, another window, a message box) ends the entry:
    // what it leaves is the last value the field took.
    m_eingabeLaeuft = false;
    m_druckStelle.reset();
    QLineEdit::focusOutEvent(event);
    raiseAction(QStringLiteral("LostFocus"));
}
// ---------------------------------------------------------------- TextArea

TextArea::TextArea(QWidget* parent) : QPlainTextEdit(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    applyFont();
    setTabChangesFocus(true);
    useClass(controlClass());
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        const QString now = toPlainText();
        if (now == m_lastText)
            return;
        m_lastText = now;
        raiseAction(QStringLiteral("TextChange"));
    });
}

void TextArea::showEvent(QShowEvent* event)
{
    QPlainTextEdit::showEvent(event);
    shown();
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

const ControlClass& TextArea::controlClass()
{
    static const ControlClass table = [] {
        ControlClass t = standardClass(true);
        using C = TextArea;
        const auto setValue = [](C& c, const PropertyValue& v) { c.setText(stringValue(v)); };
        t.declare<C>(QStringLiteral("Value"), T::String, setValue);
        t.declare<C>(QStringLiteral("Text"), T::String, setValue);
        t.declareKept(QStringLiteral("Multiline"), T::Boolean);
        t.declareKept(QStringLiteral("Styled"), T::Boolean);
        t.declareKept(QStringLiteral("Format"), T::String);
        t.declareKept(QStringLiteral("AllowSpellChecking"), T::Boolean);
        t.declareKept(QStringLiteral("MaximumCharactersAllowed"), T::Integer);
        t.declareKept(QStringLiteral("TextAlignment"), T::Integer);
        t.declareKept(QStringLiteral("HasBackgroundColor"), T::Boolean);
        t.declare<C>(QStringLiteral("ReadOnly"), T::Boolean,
                     [](C& c, const PropertyValue& v) { c.setReadOnly(boolValue(v)); });
        t.declare<C>(QStringLiteral("HasBorder"), T::Boolean, [](C& c, const PropertyValue& v) {
            c.setFrameShape(boolValue(v) ? QFrame::StyledPanel : QFrame::NoFrame);
        });
        t.declare<C>(QStringLiteral("BackgroundColor"), T::Color,
                     [](C& c, const PropertyValue& v) { c.setBackgroundColor(colorValue(v)); });
        t.declare<C>(QStringLiteral("TextColor"), T::Color,
                     [](C& c, const PropertyValue& v) { c.setTextColor(colorValue(v)); });
        t.declare<C>(QStringLiteral("Hint"), T::String,
                     [](C& c, const PropertyValue& v) { c.setPlaceholderText(stringValue(v)); });
        t.declare<C>(QStringLiteral("AllowTabs"), T::Boolean,
                     [](C& c, const PropertyValue& v) { c.setTabChangesFocus(!boolValue(v)); });
        t.declare<C>(QStringLiteral("ScrollbarVertical"), T::Boolean, [](C& c, const PropertyValue& v) {
            c.setVerticalScrollBarPolicy(boolValue(v) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        });
        t.declare<C>(QStringLiteral("ScrollbarHorizontal"), T::Boolean, [](C& c, const PropertyValue& v) {
            c.setHorizontalScrollBarPolicy(boolValue(v) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
            c.setLineWrapMode(boolValue(v) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        });
        t.declareEvent(kKeyDown, EventKind::Key);
        t.declareEvent(QStringLiteral("TextChange"), EventKind::Action);
        return t;
    }();
    return table;
}
