#include "platform/database.h"

#include "platform/text.h"
#include "platform/ui_service.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

QString RecordSet::field(Integer row, Integer col) const
{
    if (row < 0 || row >= RecordCount())
        return {};
    const QStringList& r = m_rows[static_cast<std::size_t>(row)];
    if (col < 1 || col > r.size())
        return {};
    return r[static_cast<qsizetype>(col - 1)];
}

Database::Database(QString connectionName) : m_connection(std::move(connectionName)) {}

Database::~Database()
{
    close();
}

QSqlDatabase Database::handle() const
{
    return QSqlDatabase::contains(m_connection) ? QSqlDatabase::database(m_connection, false) : QSqlDatabase();
}

bool Database::open(const QString& path)
{
    close();
    clearError();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(path);
    if (!db.open()) {
        setError(db.lastError());
        if (m_errorCode == 0 && m_errorMessage.isEmpty())
            m_errorMessage = QStringLiteral("Die Datenbank kann nicht geöffnet werden.");
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connection);
        return false;
    }
    m_path = path;
    return true;
}

void Database::close()
{
    if (!QSqlDatabase::contains(m_connection))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
    m_path.clear();
}

bool Database::isOpen() const
{
    return handle().isOpen();
}

void Database::setError(const QSqlError& e)
{
    bool ok = false;
    const int code = e.nativeErrorCode().toInt(&ok);
    m_errorCode = ok ? code : (e.type() == QSqlError::NoError ? 0 : -1);
    m_errorMessage = e.databaseText().isEmpty() ? e.text() : e.databaseText();
}

void Database::clearError()
{
    m_errorCode = 0;
    m_errorMessage.clear();
}

std::optional<RecordSet> Database::SQLSelect(const QString& sql, const QVariantList& values)
{
    clearError();
    QSqlDatabase db = handle();
    if (!db.isOpen()) {
        m_errorCode = -1;
        m_errorMessage = QStringLiteral("Die Datenbank ist nicht geöffnet.");
        return std::nullopt;
    }
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql)) {
        setError(q.lastError());
        return std::nullopt;
    }
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec() || !q.isSelect()) {
        setError(q.lastError());
        return std::nullopt;
    }
    std::vector<QStringList> rows;
    const int columns = q.record().count();
    while (q.next()) {
        QStringList row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row.append(q.value(c).toString());
        rows.push_back(std::move(row));
    }
    return RecordSet(std::move(rows));
}

bool Database::SQLExecute(const QString& sql, const QVariantList& values)
{
    clearError();
    QSqlDatabase db = handle();
    if (!db.isOpen()) {
        m_errorCode = -1;
        m_errorMessage = QStringLiteral("Die Datenbank ist nicht geöffnet.");
        return false;
    }
    QSqlQuery q(db);
    if (!q.prepare(sql)) {
        setError(q.lastError());
        return false;
    }
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec()) {
        setError(q.lastError());
        return false;
    }
    return true;
}

Database& MarulDB()
{
    // Qt's registry of connections must be built before this object, so that it is destroyed
    // after it at exit; the object's destructor still asks the registry.
    static const bool registryFirst = QSqlDatabase::contains(QString());
    Q_UNUSED(registryFirst);
    static Database db(QStringLiteral("MarulDB"));
    return db;
}

void DisplayDatabaseError()
{
    const Database& db = MarulDB();
    ui().message(QStringLiteral("Datenbankfehler: ") + text::str(db.ErrorCode()) + QStringLiteral("\n\n") +
                 db.ErrorMessage());
}
