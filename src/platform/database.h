#pragma once
// The catalogue database: one SQLite connection for the whole run, opened at start-up.
// Every statement is prepared and takes its values as bound parameters; a select returns
// its rows with every field as text, read by column number counted from 1. While another
// program holds the file locked, a statement waits a moment (busyTimeout) for the lock and then
// fails with Busy() set.

#include "platform/text.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QSqlQuery;

class RecordSet {
public:
    explicit RecordSet(std::vector<QStringList> rows = {}) : m_rows(std::move(rows)) {}
    Integer RecordCount() const { return static_cast<Integer>(m_rows.size()); }
    bool empty() const { return m_rows.empty(); }
    // Field of column col (from 1) in row row (from 0); the empty text outside the result.
    QString field(Integer row, Integer col) const;
    // Field of column col (from 1) in the first row.
    QString IdxField(Integer col) const { return field(0, col); }
    const std::vector<QStringList>& rows() const { return m_rows; }

private:
    std::vector<QStringList> m_rows;
};

class Database {
public:
    explicit Database(QString connectionName);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens the SQLite file, creating an empty file when there is none. False on failure,
    // with the reason in ErrorCode()/ErrorMessage().
    bool open(const QString& path);
    void close();
    bool isOpen() const;
    QString path() const { return m_path; }

    // How long a statement waits for a lock another program holds on the file before it fails.
    // Takes effect at once on an open connection and on every later open.
    static constexpr int kDefaultBusyTimeoutMs = 2500;
    void setBusyTimeout(int milliseconds);
    int busyTimeout() const { return m_busyTimeoutMs; }

    // Runs one SELECT; no result set when the database rejects the statement. A statement
    // that ran once stays prepared on this connection for the next call with the same text
    // (opening, closing and SQLExecute drop them); a prepared statement that fails is dropped
    // and the statement runs once more freshly prepared, so a failure reports as it always did.
    std::optional<RecordSet> SQLSelect(const QString& sql, const QVariantList& values = {});
    // Runs one statement that returns no rows; false when the database rejects it.
    bool SQLExecute(const QString& sql, const QVariantList& values = {});

    // The last statement's failure; 0 and empty after a success.
    bool Error() const { return m_errorCode != 0 || !m_errorMessage.isEmpty(); }
    int ErrorCode() const { return m_errorCode; }
    QString ErrorMessage() const { return m_errorMessage; }
    // The last statement failed because another program holds the file locked (SQLite's BUSY or
    // LOCKED); nothing was changed by it.
    bool Busy() const;

    QSqlDatabase handle() const;

    // Tells whether the catalogue's content may have changed since an earlier mark: a mark
    // differs after every statement this connection ran that may write (and after opening and
    // closing) and after every change another connection (another program) committed to the
    // file. A reader may keep what it read under a mark while the mark stays. No mark when it
    // cannot be read (Busy() tells a lock).
    struct ChangeMark {
        std::uint64_t own = 0;
        QString others;
        bool operator==(const ChangeMark&) const = default;
    };
    std::optional<ChangeMark> changeMark();

private:
    void setError(const class QSqlError& e);
    void clearError();
    void forgetStatements();

    struct PreparedSelects;

    QString m_connection;
    QString m_path;
    int m_errorCode = 0;
    QString m_errorMessage;
    int m_busyTimeoutMs = kDefaultBusyTimeoutMs;
    std::unique_ptr<PreparedSelects> m_selects;
    std::uint64_t m_ownChanges = 0;
};

// The program's one connection to the catalogue database.
Database& MarulDB();

// The catalogue is locked by another program: what the user is told, with the one sentence of
// what stays as it was ("Es wurde nichts geändert." unless another is given).
QString catalogueInUseMessage(const QString& whatStays = QString());

// Shows "Datenbankfehler: " with the connection's error code, two line ends and its message;
// when another program holds the file locked, catalogueInUseMessage() instead.
void DisplayDatabaseError();
