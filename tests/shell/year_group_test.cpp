/*
 * Checks how making a year group current by name turns its catalogue row into the program's
 * current subject list. Each test first fills the catalogue through the fixture, then calls
 * makeYearGroupCurrent and compares the returned result, the global state and, in part, the file
 * menu title and the recorded messages. The global state carries over from one call to the next
 * within a test, and several tests rely on that.
 */
#include "shell/year_group.h"
#include "shell_fixture.h"

#include <QAction>

using YearGroup = ShellTest;

TEST_F(YearGroup, AListBecomesCurrentWithItsBoundariesAndTheMenuTitle)
{
    catalogue({{QStringLiteral("2026"), kDefaultList}}, kDefaultSubjects);
    EXPECT_EQ(makeYearGroupCurrent(QStringLiteral("2026")), YearGroupResult::Loaded);
    // Nothing at all may reach the recorder for this list, unlike the short list in the next test,
    // which does produce messages.
    EXPECT_TRUE(rec.calls.empty());
    expectDefaultListCurrent(QStringLiteral("2026"));
}

TEST_F(YearGroup, ATrailingCommaIsDroppedAndAQuoteInTheNameIsLookedUpExactly)
{
    // Cut at the commas, this list gives " Deu ", " Eng", "Mat" and an empty last piece. The
    // spaces go and the empty piece does not count, which leaves three subjects, stored from index
    // 1.
    catalogue({{QStringLiteral("O'Neill & Co"), QStringLiteral(" Deu , Eng,Mat,")}});
    EXPECT_EQ(makeYearGroupCurrent(QStringLiteral("O'Neill & Co")), YearGroupResult::Loaded);
    const auto& g = globalsModule;
    EXPECT_EQ(g.fachanzahl, 3);
    EXPECT_EQ(g.Faechernam[1], QStringLiteral("Deu"));
    EXPECT_EQ(g.Faechernam[2], QStringLiteral("Eng"));
    EXPECT_EQ(g.Faechernam[3], QStringLiteral("Mat"));
    // The list itself is kept as the catalogue holds it, spaces and trailing comma included; only
    // the separate names are trimmed.
    EXPECT_EQ(g.Fachfolge, QStringLiteral(" Deu , Eng,Mat,"));
    // The file menu shows the name literally, the ampersand included.
    EXPECT_EQ(MenuBar1::text(FileMenu()), QStringLiteral("Jahrgang O'Neill & Co"));
    // Fachbereiche reports what the short list lacks; the activation completes anyway.
    EXPECT_FALSE(rec.messages().empty());
    EXPECT_TRUE(g.ok_faecher);
}

// A year group without subjects is current by name, as the file menu says, with nothing to
// calculate; one the catalogue does not hold (exact match) changes nothing at all.
TEST_F(YearGroup, AnEmptyListIsCurrentByNameAndAMissingRowChangesNothing)
{
    catalogue({{QStringLiteral("A"), kDefaultList}, {QStringLiteral("Leer"), QString()}}, kDefaultSubjects);
    ASSERT_EQ(makeYearGroupCurrent(QStringLiteral("A")), YearGroupResult::Loaded);
    auto& g = globalsModule;

    EXPECT_EQ(makeYearGroupCurrent(QStringLiteral("Leer")), YearGroupResult::EmptyList);
    EXPECT_EQ(g.Jhrg, QStringLiteral("Leer"));
    EXPECT_EQ(g.Fachfolge, QString());
    // With an empty list the count still reads 15, so fachanzahl alone does not tell that there
    // are no subjects; ok_faecher does.
    EXPECT_FALSE(g.ok_faecher);
    EXPECT_EQ(g.fachanzahl, 15);
    EXPECT_EQ(MenuBar1::text(FileMenu()), QStringLiteral("Jahrgang Leer"));

    // A is made current again so that the failed lookup of "a", which differs only in case, has a
    // complete state it must leave untouched.
    ASSERT_EQ(makeYearGroupCurrent(QStringLiteral("A")), YearGroupResult::Loaded);
    EXPECT_EQ(makeYearGroupCurrent(QStringLiteral("a")), YearGroupResult::NotFound);
    expectDefaultListCurrent(QStringLiteral("A"));
}

TEST_F(YearGroup, ALaterShorterListLeavesTheEntriesAboveIt)
{
    catalogue({{QStringLiteral("A"), kDefaultList}, {QStringLiteral("B"), QStringLiteral("Deu,Mat")}},
              kDefaultSubjects);
    makeYearGroupCurrent(QStringLiteral("A"));
    makeYearGroupCurrent(QStringLiteral("B"));
    EXPECT_EQ(globalsModule.fachanzahl, 2);
    EXPECT_EQ(globalsModule.Faechernam[2], QStringLiteral("Mat"));
    // B fills entries 1 and 2 only, so entry 3 still holds the "Fra" of A. Code that reads the
    // names must stop at fachanzahl.
    EXPECT_EQ(globalsModule.Faechernam[3], QStringLiteral("Fra"));
}

TEST_F(YearGroup, MoreThanThirtySubjectsAreCutToTheFirstThirtyAfterAMessage)
{
    struct Case {
        int codes;
        bool trailingComma;
        bool message;
        Integer count;
    };
    // The limit is tried from both sides: 30 codes pass without the message, also with a trailing
    // comma, which must not count as a 31st subject, while 31 codes already bring it.
    const Case cases[] = {{30, false, false, 30}, {30, true, false, 30}, {31, false, true, 30},
                          {31, true, true, 30},   {40, false, true, 30}, {120, true, true, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codes);
        // The first code is "Deu" and the others run from F2, so number and position agree: entry
        // 30 is F30 in every case.
        QStringList codes{QStringLiteral("Deu")};
        for (int i = 2; i <= c.codes; ++i)
            codes.append(QStringLiteral("F%1").arg(i));
        QString list = codes.join(QLatin1Char(','));
        if (c.trailingComma)
            list += QLatin1Char(',');
        // Each case starts afresh. The connection is closed before its file is removed, and the
        // globals are reset so that no names of the case before can satisfy the checks.
        MarulDB().close();
        QFile::remove(path(QStringLiteral("Quendora.sqlite")));
        globalsModule = GlobalsModule{};
        catalogue({{QStringLiteral("Lang"), list}});
        rec.clear();
        EXPECT_EQ(makeYearGroupCurrent(QStringLiteral("Lang")), YearGroupResult::Loaded);
        const auto msgs = rec.messages();
        ASSERT_FALSE(msgs.empty()); // Fachbereiche has its say about these codes
        // The message about the cut must be the first one, since the messages about the unknown
        // codes are there in every case.
        EXPECT_EQ(msgs.front() == kMehrAls30Faecher, c.message);
        EXPECT_EQ(globalsModule.fachanzahl, c.count);
        EXPECT_EQ(globalsModule.Faechernam[30], QStringLiteral("F30"));
        EXPECT_EQ(globalsModule.Faechernam[31], QString());
        EXPECT_TRUE(globalsModule.ok_faecher);
    }
}
