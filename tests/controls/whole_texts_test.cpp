// A text from elsewhere (a subject or year-group name from the catalogue) that is wider than its
// label, chooser, pop-up menu or list cell is drawn cut at a whole character with "…" inside the
// control, and the control shows the whole text as its tooltip. A text that fits is drawn whole,
// and the designed tooltip is back.

#include "controls/layout_builder.h"
#include "platform/ui/controls.h"
#include "support/drawn_texts.h"
#include "support/qstring_printer.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <gtest/gtest.h>

#include <functional>

namespace {

const QString kLayout =
    QStringLiteral("window Width=400 Height=260 Title=\"Probe\"\n"
                   "Name Label Left=10 Top=10 Width=99 Height=20 Tooltip=\"Fachname\"\n"
                   "Wahl BevelButton Left=10 Top=40 Width=151 Height=20 FontSize=12 CaptionAlignment=0 HasMenu=1 "
                   "Tooltip=\"Prüfungsfach\"\n"
                   "Jahrgang PopupMenu Left=10 Top=70 Width=92 Height=20 Tooltip=\"Jahrgang\"\n"
                   "Liste ListBox Left=10 Top=100 Width=218 Height=94 ColumnCount=1\n");

const QString kLong = QStringLiteral("Politik/Gesellschaft/Wirtschaft");

// The one non-empty text the control draws.
drawn::Text drawnText(QWidget& w)
{
    std::vector<drawn::Text> found;
    for (const drawn::Text& t : drawn::textsOf(w))
        if (!t.text.trimmed().isEmpty())
            found.push_back(t);
    EXPECT_EQ(found.size(), 1U);
    return found.empty() ? drawn::Text{} : found.front();
}

void expectCut(const drawn::Text& t, const QString& whole)
{
    EXPECT_TRUE(t.text.endsWith(QStringLiteral("…"))) << t.text.toStdString();
    EXPECT_TRUE(whole.startsWith(t.text.chopped(1))) << t.text.toStdString();
    EXPECT_GT(t.text.size(), 4) << "hardly anything of the text is left";
    EXPECT_TRUE(drawn::whole(t)) << t.text.toStdString() << " reaches " << t.box.right() << " of " << t.clip.right();
}

void expectWhole(const drawn::Text& t, const QString& whole)
{
    EXPECT_EQ(t.text, whole);
    EXPECT_TRUE(drawn::whole(t));
}

TEST(WholeTexts, ALongTextIsCutWithAnEllipsisAndShownWholeAsTooltip)
{
    Form form;
    LayoutBuilder::build(form, layout::parse(kLayout, QStringLiteral("probe")));
    auto& label = form.control<Label>(QStringLiteral("Name"));
    auto& chooser = form.control<BevelButton>(QStringLiteral("Wahl"));
    auto& menu = form.control<PopupMenu>(QStringLiteral("Jahrgang"));
    struct Case {
        const char* what;
        QWidget& widget;
        std::function<void(const QString&)> show;
        QString designedTip;
    };
    const Case cases[] = {
        {"label", label, [&](const QString& t) { label.setText(t); }, QStringLiteral("Fachname")},
        {"chooser", chooser, [&](const QString& t) { chooser.setCaption(QStringLiteral("PGW: ") + t); },
         QStringLiteral("Prüfungsfach")},
        {"pop-up menu", menu,
         [&](const QString& t) {
             menu.deleteAllRows();
             menu.addRow(t);
             menu.setListIndex(0);
         },
         QStringLiteral("Jahrgang")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString whole = c.what == std::string("chooser") ? QStringLiteral("PGW: ") + kLong : kLong;
        c.show(kLong);
        expectCut(drawnText(c.widget), whole);
        EXPECT_EQ(c.widget.toolTip(), whole);

        c.show(QStringLiteral("Musik"));
        const QString shortText =
            c.what == std::string("chooser") ? QStringLiteral("PGW: Musik") : QStringLiteral("Musik");
        expectWhole(drawnText(c.widget), shortText);
        EXPECT_EQ(c.widget.toolTip(), c.designedTip);
    }
    EXPECT_EQ(label.text(), QStringLiteral("Musik"));
    EXPECT_EQ(chooser.caption(), QStringLiteral("PGW: Musik"));
}

TEST(WholeTexts, AListCellTooWideIsCutWithAnEllipsisAndShowsItWholeOnHover)
{
    Form form;
    LayoutBuilder::build(form, layout::parse(kLayout, QStringLiteral("probe")));
    auto& list = form.control<ListBox>(QStringLiteral("Liste"));
    const QString longName = QStringLiteral("Abiturjahrgang 2026 der Stadtteilschule Musterstadt-Nord");
    list.addRow(longName);
    list.addRow(QStringLiteral("2026"));
    form.show();

    std::vector<drawn::Text> rows;
    for (const drawn::Text& t : drawn::textsOf(list))
        if (!t.text.trimmed().isEmpty())
            rows.push_back(t);
    ASSERT_EQ(rows.size(), 2U);
    expectCut(rows[0], longName);
    expectWhole(rows[1], QStringLiteral("2026"));
    EXPECT_TRUE(list.cellCut(0, 0));
    EXPECT_FALSE(list.cellCut(1, 0));

    // Resting the mouse on the cut cell shows its whole text; the other cell has no tooltip.
    const QPoint at = list.visualItemRect(list.item(0, 0)).center();
    QHelpEvent event(QEvent::ToolTip, at, list.viewport()->mapToGlobal(at));
    QApplication::sendEvent(list.viewport(), &event);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), longName);
    EXPECT_EQ(list.cellToolTip(0, 0), longName);
    EXPECT_EQ(list.cellToolTip(1, 0), QString());
    QToolTip::hideText();
}

// Labels keep the cut texts they drew: a label cut again after its width, its font or its text
// changed shows the cut that fits now, never one kept from before.
TEST(WholeTexts, ALabelCutAgainAfterAChangeShowsTheCutThatFitsNow)
{
    Form form;
    LayoutBuilder::build(form, layout::parse(kLayout, QStringLiteral("probe")));
    auto& label = form.control<Label>(QStringLiteral("Name"));
    auto expectCutTo = [&label](const QString& whole) {
        const QString expected =
            QFontMetrics(label.font()).elidedText(whole, Qt::ElideRight, label.contentsRect().width());
        ASSERT_TRUE(expected.endsWith(QStringLiteral("…")));
        EXPECT_EQ(drawnText(label).text, expected);
    };
    label.setText(kLong);
    expectCutTo(kLong);
    label.resize(70, label.height());
    expectCutTo(kLong);
    label.setBold(true);
    expectCutTo(kLong);
    label.resize(99, label.height());
    expectCutTo(kLong);
    const QString other = QStringLiteral("Politik/Gesellschaft und Wirtschaft");
    label.setText(other);
    expectCutTo(other);
    label.setBold(false);
    expectCutTo(other);
}

} // namespace
