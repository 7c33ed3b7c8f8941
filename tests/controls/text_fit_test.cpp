// What the user reads: every window built from its layout shows each designed text whole in the
// program's screen font, and a chooser's caption starts at its left edge.

#include "controls/layout_builder.h"
#include "every_handler.h"
#include "platform/ui/controls.h"
#include "platform/ui/program_setup.h"
#include "support/text_fit.h"

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

TEST(ScreenFont, IsTheShippedFontChosenByNameAtTheDesignedSize)
{
    const QFont font = controlFont(QStringLiteral("System"), 0, false, false, false);
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(QFontInfo(font).pixelSize(), 13);
    EXPECT_EQ(QFontInfo(controlFont(QStringLiteral("SmallSystem"), 0, false, false, false)).pixelSize(), 11);
    EXPECT_EQ(QFontInfo(controlFont(QStringLiteral("System"), 12, true, false, false)).family(),
              QStringLiteral("Liberation Sans"));
    EXPECT_EQ(screenFontFamilies().constFirst(), QStringLiteral("Liberation Sans"));
}

TEST(TextFit, EveryDesignedTextOfEveryWindowIsWhole)
{
    const QStringList names = layout::compiledLayouts();
    ASSERT_GE(names.size(), 9);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const layout::Layout& data = layout::load(name);
        Form form;
        offerEveryHandler(form, data);
        LayoutBuilder::build(form, data);
        QStringList cuts;
        for (const QString& c : textfit::cutTexts(form))
            cuts << c;
        EXPECT_TRUE(cuts.isEmpty()) << cuts.join(QLatin1Char('\n')).toStdString();
    }
}

// The first column from the left, inside the bevel, where the caption's dark ink shows.
int firstInkColumn(BevelButton& button)
{
    QImage image(button.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    button.render(&image);
    const QRect room = button.captionRect();
    for (int x = room.left(); x <= room.right(); ++x)
        for (int y = 2; y < image.height() - 2; ++y)
            if (qGray(image.pixel(x, y)) < 90)
                return x;
    return -1;
}

TEST(BevelButtonCaption, FollowsTheDesignedAlignment)
{
    Form form;
    const layout::Layout& data = layout::load(QStringLiteral("AHRDaten"));
    offerEveryHandler(form, data);
    LayoutBuilder::build(form, data);
    auto& pruefung = form.control<BevelButton>(QStringLiteral("PFFach"), 0);
    auto& kernsprache = form.control<BevelButton>(QStringLiteral("Fremdspr"));

    // A chooser's caption starts at its left edge, short or long; a long one keeps its code.
    for (BevelButton* chooser : {&pruefung, &kernsprache}) {
        for (const char* caption : {"Deu: Deutsch", "PGW: Politik/Gesellschaft/Wirtschaft"}) {
            SCOPED_TRACE(caption);
            chooser->setCaption(QString::fromUtf8(caption));
            EXPECT_EQ(chooser->captionAlignment(), Qt::AlignLeft);
            const int ink = firstInkColumn(*chooser);
            EXPECT_GE(ink, 0);
            EXPECT_LE(ink, chooser->captionRect().left() + 2);
            EXPECT_LT(ink, 12);
        }
    }

    // A centred caption starts well inside its button.
    Form about;
    const layout::Layout& aboutData = layout::load(QStringLiteral("AboutWindow"));
    offerEveryHandler(about, aboutData);
    LayoutBuilder::build(about, aboutData);
    auto& update = about.control<BevelButton>(QStringLiteral("BevelButton1"));
    EXPECT_EQ(update.captionAlignment(), Qt::AlignHCenter);
    const QRect room = update.captionRect();
    const int centredStart =
        room.left() + (room.width() - update.fontMetrics().horizontalAdvance(update.caption())) / 2;
    EXPECT_NEAR(firstInkColumn(update), centredStart, 3);
    EXPECT_GT(centredStart, update.width() / 5);
}

} // namespace
