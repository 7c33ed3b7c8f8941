#include "platform/database.h"

#include "platform/text.h"
#include "platform/ui_service.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <unordered_map>

// The selects that ran on the open connection, kept prepared by their text. A kept statement
// has been reset (finish), so it holds no lock on the file between calls.
struct Database::PreparedSelects {
    struct Entry {
        std::unique_ptr<QSqlQuery> query;
        qsizetype values = 0;
    };
    std::unordered_map<QString, Entry> byText;
};

namespace {

// Enough for every fixed select of the program; a text beyond that is simply not kept.
constexpr std::size_t kMaxPreparedSelects = 64;

std::vector<QStringList> readRows(QSqlQuery& q)
{
    std::vector<QStringList> rows;
    const int columns = q.record().count();
    while (q.next()) {
        QStringList row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row.append(q.value(c).toString());
        rows.push_back(std::move(row));
    }
    q.finish();
    return rows;
}

} // namespace

QString RecordSet::field(Integer row, Integer col) const
{
    if (row < 0 || row >= RecordCount())
        return {};
    const QStringList& r = m_rows[static_cast<std::size_t>(row)];
    if (col < 1 || col > r.size())
        return {};
    return r[static_cast<qsizetype>(col - 1)];
}

Database::Database(QString connectionName)
    : m_connection(std::move(connectionName)), m_selects(std::make_unique<PreparedSelects>())
{
}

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
    ++m_ownChanges;
    clearError();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=") + QString::number(m_busyTimeoutMs));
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

void Database::forgetStatements()
{
    m_selects->byText.clear();
}

void Database::close()
{
    // The kept statements belong to this connection; none may outlive it.
    forgetStatements();
    ++m_ownChanges;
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

void Database::setBusyTimeout(int milliseconds)
{
    m_busyTimeoutMs = std::max(0, milliseconds);
    QSqlDatabase db = handle();
    if (db.isOpen()) {
        QSqlQuery q(db);
        q.exec(QStringLiteral("PRAGMA busy_timeout = ") + QString::number(m_busyTimeoutMs));
    }
}

bool Database::Busy() const
{
    // SQLITE_BUSY and SQLITE_LOCKED, also as extended codes.
    const int primary = m_errorCode & 0xFF;
    return m_errorCode > 0 && (primary == 5 || primary == 6);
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

namespace {

// The changes other connections committed (data_version), the rows this connection changed
// in any way (total_changes) and its changes of the tables themselves (schema_version).
const QString kDataVersion = QStringLiteral(
    "SELECT total_changes(), d.data_version, s.schema_version FROM pragma_data_version() d, pragma_schema_version() s");

} // namespace

std::optional<RecordSet> Database::SQLSelect(const QString& sql, const QVariantList& values)
{
    // Only a plain query is sure to change nothing.
    const QStringView text = QStringView(sql).trimmed();
    if (!text.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive))
        ++m_ownChanges;
    clearError();
    QSqlDatabase db = handle();
    if (!db.isOpen()) {
        m_errorCode = -1;
        m_errorMessage = QStringLiteral("Die Datenbank ist nicht geöffnet.");
        return std::nullopt;
    }
    auto kept = m_selects->byText.find(sql);
    if (kept != m_selects->byText.end()) {
        QSqlQuery& q = *kept->second.query;
        if (kept->second.values == values.size()) {
            for (qsizetype i = 0; i < values.size(); ++i)
                q.bindValue(int(i), values[i]);
            if (q.exec() && q.isSelect())
                return RecordSet(readRows(q));
            // A lock of another program: running it afresh would only wait a second time.
            setError(q.lastError());
            if (Busy()) {
                q.finish();
                return std::nullopt;
            }
        }
        // Run it afresh below, so that a failure reports exactly as an unkept statement's.
        m_selects->byText.erase(kept);
        clearError();
    }
    auto q = std::make_unique<QSqlQuery>(db);
    q->setForwardOnly(true);
    if (!q->prepare(sql)) {
        setError(q->lastError());
        return std::nullopt;
    }
    for (const QVariant& v : values)
        q->addBindValue(v);
    if (!q->exec() || !q->isSelect()) {
        setError(q->lastError());
        return std::nullopt;
    }
    RecordSet result(readRows(*q));
    if (m_selects->byText.size() < kMaxPreparedSelects)
        m_selects->byText.emplace(sql, PreparedSelects::Entry{std::move(q), values.size()});
    return result;
}

std::optional<Database::ChangeMark> Database::changeMark()
{
    const std::optional<RecordSet> rs = SQLSelect(kDataVersion);
    if (!rs || rs->empty())
        return std::nullopt;
    return ChangeMark{m_ownChanges, rs->rows().front().join(QLatin1Char(' '))};
}

bool Database::SQLExecute(const QString& sql, const QVariantList& values)
{
    // A statement that changes the catalogue may change what a kept select refers to.
    forgetStatements();
    ++m_ownChanges;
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
    // Qt Sql's own statics (the registry of connections, the shared empty query) must be built
    // before this object, so that they are destroyed after it at exit: the object's destructor
    // still asks the registry and destroys the statements it kept.
    static const bool sqlStaticsFirst = [] {
        const QSqlQuery empty;
        return QSqlDatabase::contains(QString());
    }();
    Q_UNUSED(sqlStaticsFirst);
    static Database db(QStringLiteral("MarulDB"));
    return db;
}

QString catalogueInUseMessage(const QString& whatStays)
{
    return QStringLiteral("Der Fächerkatalog wird gerade von einem anderen Programm benutzt. ") +
           (whatStays.isEmpty() ? QStringLiteral("Es wurde nichts geändert.") : whatStays) +
           QStringLiteral("\n\nBitte versuchen Sie es noch einmal, wenn das andere Programm den Katalog "
                          "freigegeben hat.");
}

void DisplayDatabaseError()
{
    const Database& db = MarulDB();
    if (db.Busy()) {
        ui().message(catalogueInUseMessage());
        return;
    }
    ui().message(QStringLiteral("Datenbankfehler: ") + text::str(db.ErrorCode()) + QStringLiteral("\n\n") +
                 db.ErrorMessage());
}
