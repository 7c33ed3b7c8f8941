// A list box's column widths: the given widths, and the last column taking the rest.

#include "controls/layout_builder.h"
#include "platform/ui/controls.h"

#include <QApplication>
#include <gtest/gtest.h>

// Builds a three-column list box from layout text, shows its form and compares the resulting
// column widths with the list it was given.
TEST(ListBoxColumns, TheLastColumnTakesTheRestAlsoWhenNarrowerThanADefaultColumn)
{
    // Both lists leave the third width open, one by an empty entry after the comma, one by having
    // no third entry. At most 205 - 165 = 40 pixels remain in the first case and 205 - 70 = 135 in
    // the second.
    for (const char* breiten : {"45,120,", "40,30"}) {
        SCOPED_TRACE(breiten);
        Form form;
        const QString text = QStringLiteral("window Width=300 Height=200\n"
                                            "L ListBox Left=10 Top=10 Width=205 Height=150 ColumnCount=3 "
                                            "ColumnWidths=\"%1\" HasHeading=True ScrollbarVertical=False\n")
                                 .arg(QString::fromLatin1(breiten));
        LayoutBuilder::build(form, layout::parse(text, QStringLiteral("probe")));
        form.show();
        QApplication::processEvents();
        ListBox& list = form.control<ListBox>(QStringLiteral("L"));
        const QStringList teile = QString::fromLatin1(breiten).split(u',');
        EXPECT_EQ(list.columnWidth(0), teile[0].toInt());
        EXPECT_EQ(list.columnWidth(1), teile[1].toInt());
        // Left edge plus width is the column's right end, so neither a gap nor an overhang passes.
        EXPECT_EQ(list.columnViewportPosition(2) + list.columnWidth(2), list.viewport()->width());
    }
}
