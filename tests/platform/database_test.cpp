#include "platform/database.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(DatabaseConnection, BindsValuesAndReadsFieldsByColumnNumber)
{
    QTemporaryDir dir;
    Database db(QStringLiteral("test"));
    ASSERT_TRUE(db.open(dir.filePath(QStringLiteral("t.sqlite"))));
    ASSERT_TRUE(db.SQLExecute(QStringLiteral("CREATE TABLE t (a TEXT, b INTEGER)")));
    ASSERT_TRUE(db.SQLExecute(QStringLiteral("INSERT INTO t VALUES (?, ?)"), {QStringLiteral("O'Neil"), 7}));
    auto rs = db.SQLSelect(QStringLiteral("SELECT a, b FROM t WHERE a = ?"), {QStringLiteral("O'Neil")});
    ASSERT_TRUE(rs.has_value());
    EXPECT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->IdxField(1), QStringLiteral("O'Neil"));
    EXPECT_EQ(rs->IdxField(2), QStringLiteral("7"));
    EXPECT_EQ(rs->IdxField(3), QString());

    EXPECT_FALSE(db.SQLSelect(QStringLiteral("SELECT nope FROM missing")).has_value());
    EXPECT_TRUE(db.Error());
    EXPECT_FALSE(db.ErrorMessage().isEmpty());
    EXPECT_FALSE(db.SQLExecute(QStringLiteral("INSERT INTO missing VALUES (1)")));
    EXPECT_NE(db.ErrorCode(), 0);
    db.close();
    EXPECT_FALSE(db.isOpen());
    EXPECT_FALSE(db.SQLSelect(QStringLiteral("SELECT 1")).has_value());
}
