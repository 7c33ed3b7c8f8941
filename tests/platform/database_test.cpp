#include "platform/database.h"

#include <QElapsedTimer>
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

// A select asked again with the same text runs on the statement kept from the first call; what
// it returns and how it fails must not differ from a freshly prepared one.
TEST(DatabaseConnection, RepeatedSelectAnswersAndFailsLikeAFreshOne)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("t.sqlite"));
    const QString other = dir.filePath(QStringLiteral("u.sqlite"));
    const QString select = QStringLiteral("SELECT b FROM t WHERE a = ?");
    {
        Database db(QStringLiteral("setup"));
        for (const auto& [path, value] : {std::pair{other, 2}, std::pair{file, 1}}) {
            ASSERT_TRUE(db.open(path));
            ASSERT_TRUE(db.SQLExecute(QStringLiteral("CREATE TABLE t (a TEXT, b INTEGER)")));
            ASSERT_TRUE(db.SQLExecute(QStringLiteral("INSERT INTO t VALUES ('x', ?), ('y', ?)"), {value, value * 10}));
        }
    }
    Database db(QStringLiteral("test"));
    ASSERT_TRUE(db.open(file));
    for (const auto& [code, expected] : {std::pair{"x", "1"}, std::pair{"y", "10"}, std::pair{"x", "1"}}) {
        auto rs = db.SQLSelect(select, {QString::fromLatin1(code)});
        ASSERT_TRUE(rs.has_value());
        EXPECT_EQ(rs->RecordCount(), 1);
        EXPECT_EQ(rs->IdxField(1), QString::fromLatin1(expected));
    }
    auto none = db.SQLSelect(select, {QStringLiteral("z")});
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->empty());
    EXPECT_FALSE(db.Error());

    // Too few values: an error as for any statement, not the value of the call before.
    EXPECT_FALSE(db.SQLSelect(select, {}).has_value());
    EXPECT_TRUE(db.Error());
    ASSERT_TRUE(db.SQLSelect(select, {QStringLiteral("x")}).has_value());
    EXPECT_FALSE(db.Error());

    // Another connection drops the table: the same failure as a fresh statement reports.
    Database fresh(QStringLiteral("fresh"));
    ASSERT_TRUE(fresh.open(file));
    ASSERT_TRUE(fresh.SQLExecute(QStringLiteral("DROP TABLE t")));
    EXPECT_FALSE(fresh.SQLSelect(select, {QStringLiteral("x")}).has_value());
    EXPECT_FALSE(db.SQLSelect(select, {QStringLiteral("x")}).has_value());
    EXPECT_EQ(db.ErrorCode(), fresh.ErrorCode());
    EXPECT_EQ(db.ErrorMessage(), fresh.ErrorMessage());
    EXPECT_TRUE(db.Error());

    // Reopened on another file, the same text reads that file.
    ASSERT_TRUE(db.open(other));
    auto rs = db.SQLSelect(select, {QStringLiteral("y")});
    ASSERT_TRUE(rs.has_value());
    EXPECT_EQ(rs->IdxField(1), QStringLiteral("20"));
    db.close();
    EXPECT_FALSE(db.SQLSelect(select, {QStringLiteral("y")}).has_value());
    EXPECT_TRUE(db.Error());
}

// Another program holding the file: a statement waits the connection's moment for the lock, once,
// and then fails as Busy; a failure of another kind is no lock.
TEST(DatabaseConnection, ALockOfAnotherConnectionIsWaitedForOnceAndReportedAsBusy)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("t.sqlite"));
    Database db(QStringLiteral("test"));
    ASSERT_TRUE(db.open(file));
    EXPECT_EQ(db.busyTimeout(), Database::kDefaultBusyTimeoutMs);
    ASSERT_TRUE(db.SQLExecute(QStringLiteral("CREATE TABLE t (a TEXT)")));
    const QString select = QStringLiteral("SELECT a FROM t");
    ASSERT_TRUE(db.SQLSelect(select).has_value()); // kept for the next call
    EXPECT_FALSE(db.SQLSelect(QStringLiteral("SELECT a FROM missing")).has_value());
    EXPECT_FALSE(db.Busy());

    // Long enough that a loaded machine's scheduling cannot pass for a second wait.
    constexpr int wait = 1000;
    db.setBusyTimeout(wait);
    Database other(QStringLiteral("other"));
    ASSERT_TRUE(other.open(file));
    ASSERT_TRUE(other.SQLExecute(QStringLiteral("BEGIN EXCLUSIVE")));
    for (const QString& statement : {select, QStringLiteral("SELECT count(*) FROM t")}) {
        SCOPED_TRACE(statement.toStdString());
        QElapsedTimer clock;
        clock.start();
        EXPECT_FALSE(db.SQLSelect(statement).has_value());
        const qint64 waited = clock.elapsed();
        EXPECT_TRUE(db.Busy()) << db.ErrorCode() << " " << db.ErrorMessage().toStdString();
        EXPECT_GE(waited, wait - 50);
        EXPECT_LT(waited, 2 * wait - 100); // not once more for a kept statement
    }
    EXPECT_FALSE(db.SQLExecute(QStringLiteral("INSERT INTO t VALUES ('x')")));
    EXPECT_TRUE(db.Busy());

    ASSERT_TRUE(other.SQLExecute(QStringLiteral("ROLLBACK")));
    ASSERT_TRUE(db.SQLExecute(QStringLiteral("INSERT INTO t VALUES ('x')")));
    EXPECT_FALSE(db.Busy());
    EXPECT_EQ(db.SQLSelect(select)->RecordCount(), 1);
}
