/*
 * Checks the opening of the catalogue database in a fresh folder: openCatalogue creates a missing
 * file with its tables, opens an existing one, and reports a failed opening and a failed creation
 * by different results. yearGroupNames then reads from the shared MarulDB connection, so it needs
 * an open catalogue with its tables.
 */
#include "platform/failures.h"
#include "shell/catalogue_file.h"
#include "shell_fixture.h"

#include <QDir>

using CatalogueFile = ShellTest;

TEST_F(CatalogueFile, AMissingFileIsCreatedWithTheTwoEmptyTables)
{
    ASSERT_EQ(openCatalogue(), CatalogueOpen::Ok);
    EXPECT_TRUE(QFile::exists(path(kCatalogueFileName)));
    const auto rs = MarulDB().SQLSelect(QStringLiteral("SELECT name, sql FROM sqlite_master ORDER BY rowid"));
    ASSERT_TRUE(rs);
    ASSERT_EQ(rs->RecordCount(), 2); // the primary keys are integer row ids: no index tables
    // Rows count from 0 but columns from 1, so field 2 is the sql column.
    EXPECT_EQ(rs->field(0, 2), QString::fromLatin1(CreateTableFaecher));
    EXPECT_EQ(rs->field(1, 2), QString::fromLatin1(CreateTableJahrgaenge));
    for (const char* table : {"Faecher", "Jahrgaenge"})
        EXPECT_EQ(MarulDB().SQLSelect(QStringLiteral("SELECT * FROM ") + QString::fromLatin1(table))->RecordCount(), 0);
    EXPECT_TRUE(yearGroupNames().isEmpty());
}

TEST_F(CatalogueFile, AnExistingFileIsOpenedAndItsNamedYearGroupsRead)
{
    // The unnamed group is left out of the names; the one without subjects stays.
    catalogue({{QStringLiteral("2019"), QStringLiteral("Deu")},
               {QString(), QStringLiteral("Deu")},
               {QStringLiteral("2020"), QString()}});
    // Closed first, so that openCatalogue has to open the file itself.
    MarulDB().close();
    ASSERT_EQ(openCatalogue(), CatalogueOpen::Ok);
    EXPECT_EQ(yearGroupNames(), (QStringList{QStringLiteral("2019"), QStringLiteral("2020")}));
}

TEST_F(CatalogueFile, AFileThatIsNoDatabaseCannotBeOpened)
{
    writeFile(kCatalogueFileName, QByteArray(4096, 'x'));
    EXPECT_EQ(openCatalogue(), CatalogueOpen::OpenFailed);
    // 26 is SQLite's SQLITE_NOTADB.
    EXPECT_EQ(MarulDB().ErrorCode(), 26);
    EXPECT_FALSE(MarulDB().ErrorMessage().isEmpty());
    EXPECT_FALSE(MarulDB().isOpen());
}

TEST_F(CatalogueFile, AFolderThatCannotHoldTheFileFailsTheCreation)
{
    setProgramFolder(path(QStringLiteral("fehlt/auch")));
    EXPECT_EQ(openCatalogue(), CatalogueOpen::CreateFailed);
}

TEST_F(CatalogueFile, ACatalogueWithoutTheYearGroupTableRaises)
{
    // Opened directly, past openCatalogue, so no tables are created.
    ASSERT_TRUE(MarulDB().open(path(kCatalogueFileName)));
    EXPECT_THROW(yearGroupNames(), NilObjectException);
}
