// Lists and menus: pop-up menus and the list box with its cell painting.

#include "platform/failures.h"
#include "platform/ui/controls.h"
#include "platform/ui/controls_common.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QToolTip>

using namespace controls_common;

// ---------------------------------------------------------------- PopupMenu

PopupMenu::PopupMenu(QWidget* parent) : QComboBox(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    applyFont();
    useClass(controlClass());
    // Only index changes made while m_quiet is unset reach the program as Change; addRow and
    // deleteAllRows set it around their own intermediate steps.
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_quiet)
            raiseAction(QStringLiteral("Change"));
    });
    // Not held back by m_quiet: the cut has to follow the shown text even when addRow or
    // deleteAllRows changes it silently.
    connect(this, &QComboBox::currentTextChanged, this, [this] { updateCut(); });
}

void PopupMenu::showEvent(QShowEvent* event)
{
    QComboBox::showEvent(event);
    shown();
}

const ControlClass& PopupMenu::controlClass()
{
    // Built once, at the first call, and shared by all pop-up menus; each setter therefore gets
    // the control it acts on as its first argument.
    static const ControlClass table = [] {
        ControlClass t = standardClass(true);
        using C = PopupMenu;
        // The rows, one per line.
        t.declare<C>(QStringLiteral("InitialValue"), T::String, [](C& c, const PropertyValue& v) {
            // The new rows replace the old ones. If a row was chosen, deleteAllRows raises Change
            // before the new rows go in, so a handler sees an empty menu at that point.
            c.deleteAllRows();
            const QString rows = stringValue(v);
            // Splitting an empty string yields one empty part, which would become a blank row.
            // Blank lines inside the text do become rows: "A\n\nB" gives three.
            if (!rows.isEmpty())
                for (const QString& row : rows.split(QLatin1Char('\n')))
                    c.addRow(row);
        });
        t.declare<C>(QStringLiteral("ListIndex"), T::Integer,
                     [](C& c, const PropertyValue& v) { c.setListIndex(int(intValue(v))); });
        t.declareEvent(QStringLiteral("Change"), EventKind::Action);
        return t;
    }();
    return table;
}

// The style is asked each time, since the arrow and the frame take a different share of the width
// in each style. updateCut and paintEvent both use this rectangle, so the test and the drawing
// agree on the room.
QRect PopupMenu::textRect() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The room the style's label drawing gives the text: the edit field, less a pixel each side.
    return style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this)
        .adjusted(1, 0, -1, 0);
}

void PopupMenu::updateCut()
{
    const QString shown = text();
    // A text exactly as wide as the room still fits: with 80 pixels of room, 80 is drawn whole and
    // 81 is cut.
    const bool cut = !shown.isEmpty() && fontMetrics().horizontalAdvance(shown) > textRect().width();
    tipWholeText(*this, m_cut, cut, shown);
}

void PopupMenu::paintEvent(QPaintEvent*)
{
    // As QComboBox paints itself, but a chosen row that is too wide ends in "…" at a whole
    // character instead of being clipped in the middle of a letter.
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The frame and the arrow go first and the label on top. Only the local option gets the
    // shortened text below, so the row itself keeps its full text.
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (m_cut)
        option.currentText = fontMetrics().elidedText(option.currentText, Qt::ElideRight, textRect().width());
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void PopupMenu::resizeEvent(QResizeEvent* event)
{
    // A new width can cut or free the same text, and no text signal announces that.
    QComboBox::resizeEvent(event);
    updateCut();
}

void PopupMenu::changeEvent(QEvent* event)
{
    QComboBox::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        updateCut();
}

// Appends a row and leaves the choice as it was, without a Change event. In an empty menu the
// index goes from -1 to 0 with addItem and is set back to -1; with row 2 chosen, appending leaves
// it at 2 and nothing is restored. m_quiet has to span both steps, or each would raise Change.
void PopupMenu::addRow(const QString& text)
{
    // QComboBox chooses the first row added to an empty list; the framework does not.
    const int before = currentIndex();
    m_quiet = true;
    addItem(text);
    if (currentIndex() != before)
        setCurrentIndex(before);
    m_quiet = false;
}

void PopupMenu::deleteAllRows()
{
    // Read before clear(), which drops the choice. The signals of clear() are muted and a single
    // Change follows, raised once the menu is empty and m_quiet is off again; a menu without a
    // choice raises none.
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
    // The list is also the parent, so it destroys the delegate, and m_list stays valid for as long
    // as the delegate is used.
    explicit ListBoxDelegate(ListBox* list) : QStyledItemDelegate(list), m_list(list) {}

    // Draws a cell in two passes, background then text, offering each to the program's handler
    // first; a handler that answers true replaces the default drawing. Each pass has its own save
    // and restore, so a pen, clip or offset left by a handler cannot reach the next pass or the
    // next cell.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int row = index.row();
        const int column = index.column();
        const QRect r = option.rect;
        const bool selected = option.state & QStyle::State_Selected;
        painter->save();
        // Handlers draw in the cell's own coordinates, with 0, 0 at its top left corner, and the
        // clip keeps them inside it.
        painter->translate(r.topLeft());
        painter->setClipRect(QRect(0, 0, r.width(), r.height()));
        const bool background = m_list->raiseCellPaint(QStringLiteral("CellBackgroundPaint"), *painter, row, column);
        painter->restore();
        // The painter is back in viewport coordinates here, hence r and not a rectangle at 0, 0. A
        // cell that is not selected gets no default fill.
        if (!background && selected)
            painter->fillRect(r, option.palette.brush(QPalette::Highlight));

        painter->save();
        painter->translate(r.topLeft());
        painter->setClipRect(QRect(0, 0, r.width(), r.height()));
        // Pen and font are set before the handler is asked, so a handler that only draws text gets
        // the selection colour and the bold face without effort.
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        QFont font = m_list->font();
        font.setBold(m_list->cellBold(row, column));
        painter->setFont(font);
        const int x = kCellTextLeft;
        // The baseline that centres the text vertically: in a row 20 high with ascent 12 and
        // descent 4, y is 14, and the text spans 2 to 18.
        const int y = (r.height() + painter->fontMetrics().ascent() - painter->fontMetrics().descent()) / 2;
        if (!m_list->raiseCellTextPaint(QStringLiteral("CellTextPaint"), *painter, row, column, x, y)) {
            // A text wider than its cell ends in "…" at a whole character.
            const QString text = m_list->cell(row, column);
            painter->drawText(QPoint(x, y), painter->fontMetrics().elidedText(text, Qt::ElideRight, r.width() - x));
        }
        painter->restore();
    }

    // Shows the whole text of a cut cell. The tip is tied to the cell's rectangle in the viewport,
    // so it goes away when the mouse leaves the cell; other help events take Qt's usual path.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        if (event->type() == QEvent::ToolTip && index.isValid() && m_list->cellCut(index.row(), index.column())) {
            QToolTip::showText(event->globalPos(), m_list->cell(index.row(), index.column()), view->viewport(),
                               option.rect);
            return true;
        }
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }

    // Where a cell's text starts, from the cell's left edge.
    static constexpr int kCellTextLeft = 3;

private:
    ListBox* m_list;
};

ListBox::ListBox(QWidget* parent) : QTableWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    applyFont();
    // A list has at least one column; the ColumnCount setter keeps to the same minimum.
    setColumnCount(1);
    verticalHeader()->hide();
    horizontalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setDefaultSectionSize(kSystemFontPixelSize + 7);
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setShowGrid(false);
    setWordWrap(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The view does not take ownership of a delegate; the parent passed to its constructor does.
    setItemDelegate(new ListBoxDelegate(this));
    useClass(controlClass());
    // Selection changes made by code raise Change as well as those made by the user; unlike
    // PopupMenu, the list has no quiet flag.
    connect(this, &QTableWidget::itemSelectionChanged, this, [this] { raiseAction(QStringLiteral("Change")); });
}

void ListBox::showEvent(QShowEvent* event)
{
    QTableWidget::showEvent(event);
    shown();
}

const ControlClass& ListBox::controlClass()
{
    static const ControlClass table = [] {
        ControlClass t = standardClass(true);
        using C = ListBox;
        t.declare<C>(QStringLiteral("ColumnCount"), T::Integer, [](C& c, const PropertyValue& v) {
            // Zero and negative counts become 1. The stored widths are applied again because they
            // may have been set before the columns existed: "40,60" on a one-column list sets
            // nothing, and takes effect when the count becomes 3.
            c.setColumnCount(std::max(1, int(intValue(v))));
            c.applyColumnWidths();
        });
        t.declare<C>(QStringLiteral("ColumnWidths"), T::String,
                     [](C& c, const PropertyValue& v) { c.setColumnWidths(stringValue(v)); });
        t.declare<C>(QStringLiteral("HasHeading"), T::Boolean,
                     [](C& c, const PropertyValue& v) { c.horizontalHeader()->setVisible(boolValue(v)); });
        // Headings of the columns, separated by tabs.
        t.declare<C>(QStringLiteral("Headings"), T::String,
                     [](C& c, const PropertyValue& v) { c.setHeadings(stringValue(v).split(QLatin1Char('\t'))); });
        // Rows, one per line, cells separated by tabs.
        t.declare<C>(QStringLiteral("InitialValue"), T::String, [](C& c, const PropertyValue& v) {
            c.deleteAllRows();
            const QString rows = stringValue(v);
            // As in PopupMenu, an empty text must give no rows rather than one blank row.
            if (!rows.isEmpty())
                for (const QString& row : rows.split(QLatin1Char('\n')))
                    c.addRow(row.split(QLatin1Char('\t')));
        });
        // 0 allows one selected row, any other value several.
        t.declare<C>(QStringLiteral("SelectionType"), T::Integer, [](C& c, const PropertyValue& v) {
            c.setSelectionMode(intValue(v) == 0 ? QAbstractItemView::SingleSelection
                                                : QAbstractItemView::ExtendedSelection);
        });
        t.declare<C>(QStringLiteral("ScrollbarVertical"), T::Boolean, [](C& c, const PropertyValue& v) {
            c.setVerticalScrollBarPolicy(boolValue(v) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        });
        t.declare<C>(QStringLiteral("ScrollbarHorizontal"), T::Boolean, [](C& c, const PropertyValue& v) {
            c.setHorizontalScrollBarPolicy(boolValue(v) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        });
        t.declare<C>(QStringLiteral("ColumnsResizable"), T::Boolean, [](C& c, const PropertyValue& v) {
            c.horizontalHeader()->setSectionResizeMode(boolValue(v) ? QHeaderView::Interactive : QHeaderView::Fixed);
            c.horizontalHeader()->setStretchLastSection(true);
        });
        // Zero and negative heights are ignored and the present height stays. paintEvent also uses
        // this height for the rows it paints below the last entry.
        t.declare<C>(QStringLiteral("DefaultRowHeight"), T::Integer, [](C& c, const PropertyValue& v) {
            if (intValue(v) > 0)
                c.verticalHeader()->setDefaultSectionSize(int(intValue(v)));
        });
        t.declare<C>(QStringLiteral("HasBorder"), T::Boolean, [](C& c, const PropertyValue& v) {
            c.setFrameShape(boolValue(v) ? QFrame::StyledPanel : QFrame::NoFrame);
        });
        // Qt has one switch for the whole grid, so a non-zero value shows the horizontal lines
        // too.
        t.declare<C>(QStringLiteral("GridLinesVertical"), T::Integer,
                     [](C& c, const PropertyValue& v) { c.setShowGrid(intValue(v) != 0); });
        for (const char* kept : {"HeadingIndex", "GridLinesHorizontal"})
            t.declareKept(QString::fromLatin1(kept), T::Integer);
        for (const char* kept : {"RequiresSelection", "EnableDrag", "EnableDragReorder", "AutoHideScrollbars",
                                 "Hierarchical", "UseFocusRing"})
            t.declareKept(QString::fromLatin1(kept), T::Boolean);
        t.declareEvent(QStringLiteral("Change"), EventKind::Action);
        t.declareEvent(QStringLiteral("CellBackgroundPaint"), EventKind::CellPaint);
        t.declareEvent(QStringLiteral("CellTextPaint"), EventKind::CellTextPaint);
        return t;
    }();
    return table;
}

// Fits the cells to the columns: with three columns, two cells leave the third empty, and a fourth
// cell is dropped. Empty cells get an item too, because setCellBold has no effect on a cell
// without one.
void ListBox::addRow(const QStringList& cells)
{
    const int row = rowCount();
    insertRow(row);
    for (int c = 0; c < columnCount(); ++c)
        setItem(row, c, new QTableWidgetItem(c < cells.size() ? cells[c] : QString()));
}

void ListBox::deleteAllRows()
{
    // Done while the rows still exist; if something was selected, this raises Change, and a
    // handler that asks listIndex gets -1.
    clearSelection();
    setRowCount(0);
}

// A cell outside the table and one that was never filled both read as empty text, where setCell
// throws for the first.
QString ListBox::cell(int row, int column) const
{
    const QTableWidgetItem* it = item(row, column);
    return it ? it->text() : QString();
}

void ListBox::setCell(int row, int column, const QString& text)
{
    // Checked here because QTableWidget would silently ignore a cell outside its range.
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        throw OutOfBoundsException(QStringLiteral("ListBox %1: no cell %2, %3").arg(name()).arg(row).arg(column));
    // Reusing the item keeps its bold setting. Cells of columns added after their row have no item
    // yet and get one here.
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
    if (QTableWidgetItem* it = item(row, column)) {
        // Starts from the item's own font, so that only the weight changes.
        QFont f = it->font();
        f.setBold(bold);
        it->setFont(f);
    }
}

int ListBox::listIndex() const
{
    // -1 when nothing is selected. With several rows selected, this is the first in the selection
    // model's order, which need not be the topmost.
    const auto rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void ListBox::setListIndex(int row)
{
    // Any row outside the list, such as -1, means no selection.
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
    // Kept as text, since it is applied again whenever the column count or the size of the list
    // changes.
    m_columnWidths = widths;
    applyColumnWidths();
}

void ListBox::applyColumnWidths()
{
    const QStringList parts = m_columnWidths.split(QLatin1Char(','));
    // Stops before the last column. Entries that are not whole numbers leave their column as it
    // is: "40,x,60" on four columns sets the first to 40 and the third to 60.
    for (int c = 0; c < columnCount() - 1 && c < parts.size(); ++c) {
        bool ok = false;
        const int w = parts[c].trimmed().toInt(&ok);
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
    // Qt ignores labels beyond the last column, so the columns are added first. Fewer headings
    // than columns never remove any.
    if (headings.size() > columnCount())
        setColumnCount(int(headings.size()));
    setHorizontalHeaderLabels(headings);
}

// Measures in the list's font with the cell's own weight, as the delegate draws it, since bold
// text is wider. In a column of 100 pixels the room is 97: a text of 97 fits, one of 98 is cut.
bool ListBox::cellCut(int row, int column) const
{
    const QString text = cell(row, column);
    if (text.isEmpty())
        return false;
    QFont f = font();
    f.setBold(cellBold(row, column));
    return QFontMetrics(f).horizontalAdvance(text) > columnWidth(column) - ListBoxDelegate::kCellTextLeft;
}

QString ListBox::cellToolTip(int row, int column) const
{
    return cellCut(row, column) ? cell(row, column) : QString();
}

QString ListBox::heading(int column) const
{
    const QTableWidgetItem* it = horizontalHeaderItem(column);
    return it ? it->text() : QString();
}

void ListBox::paintEvent(QPaintEvent* event)
{
    // The real rows are painted first, through the delegate; the code below only fills the space
    // under them.
    QTableWidget::paintEvent(event);
    if (!isBound(QStringLiteral("CellBackgroundPaint")))
        return;
    // Rows below the last entry are painted by the same handler, as rows that are not selected.
    const int rowHeight = verticalHeader()->defaultSectionSize();
    // The bottom edge of the last row, scrolling included. With three rows of 20 in a viewport 100
    // high and not scrolled, top is 60, and rows 3 and 4 are painted at 60 and 80.
    int top = rowCount() == 0 ? 0 : rowViewportPosition(rowCount() - 1) + rowHeight;
    QPainter painter(viewport());
    // The row numbers passed on start at rowCount(), so a handler must expect rows that have no
    // entry. The height test keeps the loop from running forever on a zero height.
    for (int row = rowCount(); top < viewport()->height() && rowHeight > 0; ++row, top += rowHeight) {
        for (int c = 0; c < columnCount(); ++c) {
            const int left = columnViewportPosition(c);
            const int width = columnWidth(c);
            painter.save();
            painter.translate(left, top);
            painter.setClipRect(QRect(0, 0, width, rowHeight));
            // The answer is not needed: there is no default background here to hold back.
            raiseCellPaint(QStringLiteral("CellBackgroundPaint"), painter, row, c);
            painter.restore();
        }
    }
}

void ListBox::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
    // Puts the listed widths back, over any the user has dragged, and lets the last column shrink
    // as well as grow with the list.
    applyColumnWidths();
}
