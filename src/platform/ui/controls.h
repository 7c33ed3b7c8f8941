#pragma once
// The control classes that layouts create, each a Qt widget with the property list and the
// events the windows use (see control.h for the common part).
//
// Events that the windows rely on for program changes: a text field's TextChange fires on every
// change of its text, also by setText (not when the text stays the same); a check box's Action
// fires whenever its state changes, also by setValue; a pop-up menu's Change and a scroll bar's
// ValueChanged fire on program changes too. A push button's Action and a bevel button's Action
// fire on the user's click (and on click()). A KeyDown or MouseDown handler that answers false
// lets the control go on with its own handling of the key or press.
//
// Visibility as a state is !isHidden() (isVisible() is false while the window is not shown).

#include "platform/ui/control.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>

#include <optional>

class QMenu;

// A one-line text input (QLineEdit).
class TextField : public QLineEdit, public Control {
    Q_OBJECT
public:
    explicit TextField(QWidget* parent = nullptr);
    QString className() const override { return QStringLiteral("TextField"); }
    QWidget* widget() override { return this; }

    // QLineEdit::setText, but emptying a field that is empty already, with nothing to undo or
    // redo and without the focus, does nothing at all: QLineEdit would lay out the empty text
    // anew. Windows empty hundreds of empty fields as they open.
    void setText(const QString& text);

    // The selection mark of a grade field is this colour; compare it as &hRRGGBB.
    QColor backgroundColor() const { return m_background; }
    void setBackgroundColor(const QColor& color);
    // A read-only field shows what the program put there (a result): it has the look the system
    // gives fields that take no typing, the palette's window colour instead of its background
    // colour, and the Tab key passes it by. A click still enters it, to select and copy. It takes
    // no text from an input method either (dead keys, composed characters, an on-screen
    // keyboard), and says so when one asks (Qt::ImEnabled): QLineEdit would take a commit.
    void setReadOnly(bool on);
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    bool reachedByTab() const override { return tabStop() && !isReadOnly(); }
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor& color);
    void setTextAlignment(int code);
    // The input mask of the layouts: only digit places ("99") are known, the digits the field is
    // made for. It limits neither the keys nor the length: whether the whole text is a number the
    // field takes is for its reader to judge, so no key is ever dropped without a word.
    void setValidationMask(const QString& mask);
    // Entering the field by a key that moves the focus (Tab, say) selects its whole text, and so
    // does every click into it, also into the field that has the focus already, with or without
    // the window active: what is typed next replaces the text. A window that gives the focus back
    // without a click leaves the caret where it was.
    void setSelectOnEntry(bool on) { m_selectOnEntry = on; }
    bool selectOnEntry() const { return m_selectOnEntry; }
    // The text the field held before the user's current entry in it began: while "19" is typed
    // over "11", "11" throughout. An entry begins with the first change of the text that the
    // program did not make with setText, whichever way it came: keys, the edit menu's paste, cut
    // and delete (or their keys), an input method's commit, a drop, an assistive tool. It ends
    // when the field loses the focus or is entered anew, a press selects its text or the program
    // sets its text; without one it is the text itself. A change to the field without the focus
    // (a drop, an assistive tool setting its text) begins an entry of its own.
    QString textVorEingabe() const { return m_eingabeLaeuft ? m_vorEingabe : text(); }
    // The texts the field held where each of the user's entries in it began, the newest first,
    // back to the text the program last set: while "105" is pasted over "14", itself typed over
    // "13", "14" and "13". So the value from before a refused entry is the newest of them that
    // its reader takes, however often the field was entered since and however the entries came.
    QStringList texteVorEingabe() const;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    // Every way of pasting (its keys, its context menu, the middle button, a drop, an input
    // method's commit) refuses a text that the field cannot hold whole, as the edit menu does
    // (einfuegenPasst).
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The colour the field shows behind its text: its background colour, or the read-only look.
    void showBackground();

    QColor m_background = Qt::white;
    QColor m_textColor = Qt::black;
    bool m_selectOnEntry = false;
    // Where the press that selected the text was, while its button is down.
    std::optional<QPoint> m_druckStelle;
    QString m_vorEingabe;
    QStringList m_vorEingaben; // the oldest first
    bool m_eingabeLaeuft = false;
    // The program sets the text (setText), while it does.
    bool m_setzt = false;
    // A key or an input method's commit is being handled, while it is.
    bool m_getippt = false;
    // The text as it stood after its last change.
    QString m_zuletzt;

protected:
    // Its properties and events, made once.
    static const ControlClass& controlClass();
};

// A multi-line text input (QPlainTextEdit). text()/setText() read and write the whole text.
class TextArea : public QPlainTextEdit, public Control {
    Q_OBJECT
public:
    explicit TextArea(QWidget* parent = nullptr);
    QString className() const override { return QStringLiteral("TextArea"); }
    QWidget* widget() override { return this; }

    QString text() const { return toPlainText(); }
    void setText(const QString& text);
    QColor backgroundColor() const { return m_background; }
    void setBackgroundColor(const QColor& color);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor& color);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString m_lastText;
    QColor m_background = Qt::white;
    QColor m_textColor = Qt::black;

protected:
    // Its properties and events, made once.
    static const ControlClass& controlClass();
};

// A text label (QLabel), plain text always, aligned to the top. A carriage return in the
// designed text (Value) is shown as a line break. A line of a one-line label that is wider than
// the label (a long subject name from the catalogue) is drawn cut at a whole character with "…",
// and the label's tooltip shows the whole text; text() is always the whole text.
class Label : public QLabel, public Control {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);
    QString className() const override { return QStringLiteral("Label"); }
    QWidget* widget() override { return this; }

    void setText(const QString& text);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor& color);
    void setTextAlignment(int code);
    // Whether the text is drawn shortened, and the text as drawn.
    bool textCut();
    QString shownText();

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void geometryApplied() override { m_cutKnown = false; }

private:
    // Measures the text against the label once after a change of text, size or font, when it
    // is drawn or its tooltip is wanted: measuring every label of a window as it is built
    // would cost more than the window's whole layout.
    void measureCut();

    QColor m_textColor = Qt::black;
    int m_alignment = 0;
    bool m_cut = false;
    bool m_cutKnown = false;

protected:
    // Its properties and events, made once.
    static const ControlClass& controlClass();
};

// A push button (QPushButton, never auto-default). A Default button is pressed by Return and a
// Cancel button by Escape when the key reaches the window.
class PushButton : public QPushButton, public Control {
    Q_OBJECT
public:
    explicit PushButton(QWidget* parent = nullptr);
    QString className() const override { return QStringLiteral("PushButton"); }
    QWidget* widget() override { return this; }

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    bool isCancel() const { return m_cancel; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString m_caption;
    bool m_cancel = false;

protected:
    // Its properties and events, made once.
    static const ControlClass& controlClass();
};

// A bevel button (QToolButton) with caption, icon and an optional pop-up menu. With a menu
// (HasMenu other than 0), a press opens the menu and choosing a row raises Action with
// menuValue() set to the row; without one, a click raises Action. MouseDown comes first on
// every press; a handler that answers false lets the button go on with the press.
// A caption and an icon that takes more than half of the button's width (a grade button's
// points on its selection mark) are drawn one over the other, both centred. Otherwise an icon
// stands at the left and the caption in the room beside it, placed by CaptionAlignment (0 and
// 2 flush left, 1 flush right, 3 centred); a caption longer than its room is cut with "…" at
// its end, so that its beginning (a chooser's subject code) stays readable, and the button's
// tooltip shows the whole caption.
class BevelButton : public QToolButton, public Control {
    Q_OBJECT
public:
    explicit BevelButton(QWidget* parent = nullptr);
    QString className() const override { return QStringLiteral("BevelButton"); }
    QWidget* widget() override { return this; }

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    // The picture shown; the very registry object (compare pointers).
    Picture* icon() const { return m_icon; }
    void setIcon(Picture* picture);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor& color);

    // The pop-up menu's rows.
    void addRow(const QString& text);
    void deleteAllRows();
    int rowCount() const { return int(m_rows.size()); }
    QString row(int i) const;
    bool hasMenu() const { return m_hasMenu; }
    void setHasMenu(bool on);
    // The pop-up menu with an action for each row, in order. The actions are made when the menu
    // is first shown or asked for: a window fills its choosers with a row for every subject as it
    // opens, and most of them are never opened.
    QMenu* menu() const;
    // The row chosen last, -1 before any choice.
    int menuValue() const { return m_menuValue; }
    void setMenuValue(int row) { m_menuValue = row; }

    // Whether the caption is drawn over the icon (see above).
    bool captionOverIcon() const;
    // Draws an icon-only button whose picture the style would draw whole and unscaled; false
    // when the style is to draw it.
    bool paintIconOnly();
    // The caption's alignment (Qt::AlignLeft, AlignRight or AlignHCenter) and the room it is
    // drawn in, beside the icon and clear of the frame and the menu arrow.
    Qt::Alignment captionAlignment() const { return m_captionAlignment; }
    QRect captionRect() const;
    // Whether the caption is drawn shortened.
    bool captionCut();

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void geometryApplied() override { m_cutKnown = false; }

private:
    void updateLook();
    // Measures the caption once after a change, as a label does.
    void measureCut();

    QString m_caption;
    Picture* m_icon = nullptr;
    QColor m_textColor = Qt::black;
    // Makes the actions of the rows the menu does not hold yet.
    void fillMenu() const;

    QMenu* m_menu = nullptr;
    std::vector<QString> m_rows;
    mutable std::size_t m_rowsInMenu = 0; // the first rows, which the menu holds as actions
    Qt::Alignment m_captionAlignment = Qt::AlignHCenter;
    bool m_hasMenu = false;
    int m_menuValue = -1;
    bool m_cut = false;
    bool m_cutKnown = false;

protected:
    // Its properties and events, made once.
    static const ControlClass& controlClass();
};

// A check box (QCheckBox). value()/setValue(); Action fires on every change of the state.
// MouseDown comes first on every press; a handler that answers false lets the box go on, so
// that the click toggles it.
class CheckBox : public QCheckBox, public Control {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent = nullptr);
    QString className() const override { return QStringLiteral("CheckBox"); }
    QWidget* widget() override { return this; }

    bool value() const { return isChecked(); }
    void setValue(bool on) { setChecked(on); }
    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString m_caption;

protected:
    // Its properties and events, made once.
    static const ControlClass& controlClass();
};

// A pop-up menu (QComboBox). listIndex() is -1 while no row is chosen; adding rows does not
// choose one. Change fires whenever listIndex changes, also by setListIndex. A chosen row wider
// than the menu is drawn cut at a whole character with "…", and the tooltip shows it whole.
class PopupMenu : public QComboBox, public Control {
    Q_OBJECT
public:
    explicit PopupMenu(QWidget* parent = nullptr);
    QString className() const override { return QStringLiteral("PopupMenu"); }
    QWidget* widget() override { return this; }

    void addRow(const QString& text);
    void deleteAllRows();
    int listCount() const { return count(); }
    QString list(int row) const { return itemText(row); }
    int listIndex() const { return currentIndex(); }
    void setListIndex(int row) { setCurrentIndex(row); }
    // The chosen row's text, "" when none.
    QString text() const { return currentIndex() < 0 ? QString() : currentText(); }
    // Whether the chosen row is drawn shortened, and the room it is drawn in.
    bool textCut() const { return m_cut; }
    QRect textRect() const;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void geometryApplied() override { updateCut(); }

private:
    void updateCut();

    bool m_quiet = false;
    bool m_cut = false;

protected:
    // Its properties and events, made once.
    static const ControlClass& controlClass();
};

// A list box (QTableWidget) with columns, a heading row and cell painting events:
// CellBackgroundPaint(g, row, column) -> true: the handler painted the background;
// CellTextPaint(g, row, column, x, y) -> true: the handler drew the text. g is translated to the
// cell's top-left corner; a text handler that answers false may set g's pen colour, which the
// list then uses for the cell text. A cell text wider than its cell is drawn cut at a whole
// character with "…"; the cell's tooltip shows it whole.
class ListBox : public QTableWidget, public Control {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);
    QString className() const override { return QStringLiteral("ListBox"); }
    QWidget* widget() override { return this; }

    void addRow(const QStringList& cells);
    void addRow(const QString& text) { addRow(QStringList{text}); }
    void deleteAllRows();
    void removeRow(int row) { QTableWidget::removeRow(row); }
    int listCount() const { return rowCount(); }
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    bool cellBold(int row, int column) const;
    void setCellBold(int row, int column, bool bold);
    // The selected row, -1 for none.
    int listIndex() const;
    void setListIndex(int row);
    bool selected(int row) const;
    void setColumnWidths(const QString& widths);
    void setHeadings(const QStringList& headings);
    QString heading(int column) const;
    // Whether the cell's text is drawn shortened, and the tooltip the cell shows: its whole text
    // when it is, else none.
    bool cellCut(int row, int column) const;
    QString cellToolTip(int row, int column) const;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void geometryApplied() override { applyColumnWidths(); }

private:
    void applyColumnWidths();
    QString m_columnWidths;
    friend class ListBoxDelegate;

protected:
    // Its properties and events, made once.
    static const ControlClass& controlClass();
};

// A drawing surface with a backdrop picture, a Paint event and mouse events. A MouseDown
// handler that answers true takes the press: MouseDrag and MouseUp of that press follow; false
// ends the press there. A double click's second press counts as a press.
class Canvas : public QWidget, public Control {
    Q_OBJECT
public:
    explicit Canvas(QWidget* parent = nullptr);
    QString className() const override { return QStringLiteral("Canvas"); }
    QWidget* widget() override { return this; }

    // The very registry object shown (compare pointers); nullptr for none.
    Picture* backdrop() const { return m_backdrop; }
    void setBackdrop(Picture* picture);
    // Redraw now (eraseBackground is accepted for the framework's form) / at the next paint.
    void refresh(bool eraseBackground = true);
    void invalidate() { update(); }

protected:
    void showEvent(QShowEvent* event) override;
    // The steps a picture control overrides; the defaults raise the bound events.
    virtual bool mouseDownEvent(int x, int y) { return raiseMouse(QStringLiteral("MouseDown"), x, y); }
    virtual void mouseDragEvent(int x, int y) { raiseMouseMove(QStringLiteral("MouseDrag"), x, y); }
    virtual void mouseUpEvent(int x, int y) { raiseMouseMove(QStringLiteral("MouseUp"), x, y); }
    // Draws the backdrop and raises Paint.
    virtual void paintContent(QPainter& g);

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Picture* m_backdrop = nullptr;
    bool m_tracking = false;

protected:
    // Its properties and events, made once.
    static const ControlClass& controlClass();
};

// A filled rectangle with an optional border.
class Rectangle : public QWidget, public Control {
    Q_OBJECT
public:
    explicit Rectangle(QWidget* parent = nullptr);
    QString className() const override { return QStringLiteral("Rectangle"); }
    QWidget* widget() override { return this; }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_fill = Qt::white;
    QColor m_border = Qt::black;
    int m_borderWidth = 1;

protected:
    // Its properties and events, made once.
    static const ControlClass& controlClass();
};

// A plain line, horizontal when wider than tall, else vertical.
class Separator : public QFrame, public Control {
    Q_OBJECT
public:
    explicit Separator(QWidget* parent = nullptr);
    QString className() const override { return QStringLiteral("Separator"); }
    QWidget* widget() override { return this; }

protected:
    void showEvent(QShowEvent* event) override;
    void geometryApplied() override;

protected:
    // Its properties and events, made once.
    static const ControlClass& controlClass();
};

// A scroll bar, horizontal when wider than tall. ValueChanged fires on every change; without
// LiveScroll a drag changes the value only when the user lets go.
class ScrollBar : public QScrollBar, public Control {
    Q_OBJECT
public:
    explicit ScrollBar(QWidget* parent = nullptr);
    QString className() const override { return QStringLiteral("ScrollBar"); }
    QWidget* widget() override { return this; }

protected:
    void showEvent(QShowEvent* event) override;
    void geometryApplied() override;

protected:
    // Its properties and events, made once.
    static const ControlClass& controlClass();
};

// A progress bar (Maximum or MaximumValue, Value). An indeterminate bar shows activity
// instead of a share; switched back, it has its maximum again.
class ProgressBar : public QProgressBar, public Control {
    Q_OBJECT
public:
    explicit ProgressBar(QWidget* parent = nullptr);
    QString className() const override { return QStringLiteral("ProgressBar"); }
    QWidget* widget() override { return this; }

    bool indeterminate() const { return m_indeterminate; }
    void setIndeterminate(bool on);
    void setMaximumValue(int maximum);

private:
    int m_maximumValue = 100;
    bool m_indeterminate = false;

protected:
    void showEvent(QShowEvent* event) override;
    // Its properties and events, made once.
    static const ControlClass& controlClass();
};
