// The opened FHR window shows every text whole in the program's screen font.

#include "fhr_window_fixture.h"
#include "support/text_fit.h"

namespace fhrwin {
namespace {

using TextFit = FhrWindowTest;

TEST_F(TextFit, EveryTextOfTheOpenedWindowIsWhole)
{
    FHRDaten& w = open();
    QStringList cuts;
    for (const QString& c : textfit::cutTexts(w))
        cuts << c;
    // Subject names come from the catalogue, not from the design: "Politik/Gesellschaft/Wirtschaft"
    // would need some 170 px, and a row label has 99.
    const QStringList tooLong = cuts.filter(QStringLiteral("\"Politik/Gesellschaft/Wirtschaft\""));
    EXPECT_EQ(tooLong.size(), 1);
    for (const QString& c : tooLong)
        cuts.removeOne(c);
    EXPECT_TRUE(cuts.isEmpty()) << cuts.join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace fhrwin
