// The Abendgymnasium's language step through the whole calculation: the free first course of
// a language whose second course Teil 1 took against the pairs of the other languages.

#include "fhr/agy_sprache_faelle.h"
#include "fhr_fixture.h"

namespace fhrtest {
namespace {

class AGySprache : public FhrTest, public ::testing::WithParamInterface<agysprache::Fall> {};

TEST_P(AGySprache, TheFreeCourseCompetesWithThePairs)
{
    const agysprache::Fall& c = GetParam();
    globalsModule.Schulform = QStringLiteral("AGy");
    for (const agysprache::Note& n : c.noten)
        paar(n.code, n.p1, n.p2, n.erhoeht);
    rechneS1S2();
    EXPECT_EQ(ergebnis(), c.ergebnis);
    EXPECT_EQ(marken(), QString::fromUtf8(c.marken));
    // A failed result says why; a passed one says nothing.
    EXPECT_EQ(f.Meldungen.isEmpty(), c.ergebnis[3] != QStringLiteral("---")) << f.Meldungen.join(u'/').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Faelle, AGySprache, ::testing::ValuesIn(agysprache::faelle()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace fhrtest
