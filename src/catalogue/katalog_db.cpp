#include "catalogue/katalog_db.h"

#include "platform/database.h"

#include <QSqlQuery>

namespace katalog {

QVariant textWert(const QString& s)
{
    return QVariant(s.isNull() ? QStringLiteral("") : s);
}

Transaktion::Transaktion(Database& db) : m_db(db)
{
    m_offen = m_db.SQLExecute(QStringLiteral("BEGIN IMMEDIATE"));
}

Transaktion::~Transaktion()
{
    // Straight on the handle, so the error of the failed write stays readable on the connection.
    if (m_offen) {
        QSqlQuery q(m_db.handle());
        q.exec(QStringLiteral("ROLLBACK"));
    }
}

bool Transaktion::commit()
{
    if (!m_offen)
        return !m_db.Error();
    if (!m_db.SQLExecute(QStringLiteral("COMMIT")))
        return false;
    m_offen = false;
    return true;
}

} // namespace katalog
