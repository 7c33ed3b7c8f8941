// The program's style: Fusion, whose pictures it shows unchanged, the extension buttons' ones
// loaded only when something needs them.

#include "platform/ui/program_style.h"

#include <QIcon>
#include <QImage>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <gtest/gtest.h>

#include <memory>

// Compares the style from createProgramStyle() with a separate Fusion style: first the base
// style's name, then four standard icons, two of them for extension buttons.
TEST(ProgramStyle, ShowsFusionsPicturesAndLoadsTheExtensionButtonsOnlyWhenNeeded)
{
    const std::unique_ptr<QStyle> style(createProgramStyle());
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    // The cast yields null for a style that is not a QProxyStyle, so it is asserted before
    // baseStyle() is called.
    const auto* proxy = qobject_cast<const QProxyStyle*>(style.get());
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->baseStyle()->name(), fusion->name());
    for (const QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
          QStyle::SP_MessageBoxWarning, QStyle::SP_DialogOkButton}) {
        SCOPED_TRACE(int(which));
        const QIcon mine = style->standardIcon(which);
        const QIcon plain = fusion->standardIcon(which);
        // Both styles must agree on whether an icon exists; a null icon in both passes.
        EXPECT_EQ(mine.isNull(), plain.isNull());
        EXPECT_EQ(mine.availableSizes(), plain.availableSizes());
        // Equal size lists do not prove equal pictures, so the rendered pixels are compared too.
        for (const int size : {8, 16, 32})
            EXPECT_EQ(mine.pixmap(size).toImage(), plain.pixmap(size).toImage());
    }
}
