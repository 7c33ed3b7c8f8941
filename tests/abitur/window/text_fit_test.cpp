// The opened Abitur window shows every text whole in the program's screen font, the captions
// its toggles receive when they open included.

#include "ahr_fixture.h"
#include "support/text_fit.h"

namespace {

using TextFit = AHRTest;

TEST_F(TextFit, EveryTextOfTheOpenedWindowIsWhole)
{
    AHRDaten& w = oeffnen();
    EXPECT_EQ(w.CheckSpr().caption(), QStringLiteral("2. Fremdsprache Pflicht"));
    QStringList cuts;
    for (const QString& c : textfit::cutTexts(w))
        cuts << c;
    EXPECT_TRUE(cuts.isEmpty()) << cuts.join(QLatin1Char('\n')).toStdString();
}

} // namespace
