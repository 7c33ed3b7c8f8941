#pragma once
// Another program holding the catalogue file: a connection of its own on the same file that takes
// a lock and keeps it until the object goes. While it stands, the program's connection waits only
// a short moment for a lock, so that a test of the refusal stays quick.
//
//   Reading   another program in the middle of reading (BEGIN, then a SELECT): writers cannot
//             commit, readers go on.
//   Writing   BEGIN IMMEDIATE: writers cannot begin, readers go on.
//   Exclusive BEGIN EXCLUSIVE: nobody else may read or write.

#include "platform/database.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <gtest/gtest.h>

#include <memory>

class CatalogueLock {
public:
    enum Kind { Reading, Writing, Exclusive };

    static constexpr int kShortWaitMs = 50;

    CatalogueLock(const QString& path, Kind kind)
        : m_name(QStringLiteral("catalogue-lock-%1").arg(++s_count)), m_wait(MarulDB().busyTimeout())
    {
        MarulDB().setBusyTimeout(kShortWaitMs);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
        QSqlQuery q(db);
        const char* begin = kind == Exclusive ? "BEGIN EXCLUSIVE" : kind == Writing ? "BEGIN IMMEDIATE" : "BEGIN";
        EXPECT_TRUE(q.exec(QString::fromLatin1(begin))) << q.lastError().text().toStdString();
        if (kind == Reading) {
            // A read in an open transaction keeps its shared lock until the transaction ends.
            EXPECT_TRUE(q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) && q.next())
                << q.lastError().text().toStdString();
            m_reading = std::make_unique<QSqlQuery>(std::move(q));
        }
    }

    ~CatalogueLock() { release(); }

    CatalogueLock(const CatalogueLock&) = delete;
    CatalogueLock& operator=(const CatalogueLock&) = delete;

    // The other program ends its work: the lock goes and the program waits as long as before.
    void release()
    {
        if (m_released)
            return;
        m_released = true;
        m_reading.reset();
        {
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            QSqlQuery q(db);
            q.exec(QStringLiteral("ROLLBACK"));
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
        MarulDB().setBusyTimeout(m_wait);
    }

private:
    inline static int s_count = 0;
    QString m_name;
    int m_wait;
    std::unique_ptr<QSqlQuery> m_reading;
    bool m_released = false;
};
