#pragma once
// Small helpers of the catalogue's writes on the program's one connection: a transaction that
// rolls back unless committed, and text values that are stored as texts even when empty.

#include <QString>
#include <QVariant>

class Database;

namespace katalog {

// A text bound as a text: the empty text is stored as '' and never as NULL.
QVariant textWert(const QString& s);

// Begins a transaction on the connection, taking the write lock at once (waiting for another
// program's lock as every statement does); the destructor rolls it back unless commit() ran.
class Transaktion {
public:
    explicit Transaktion(Database& db);
    // False when the transaction could not begin; the connection holds the error.
    bool begonnen() const { return m_offen; }
    ~Transaktion();
    Transaktion(const Transaktion&) = delete;
    Transaktion& operator=(const Transaktion&) = delete;
    // True when the changes are stored; on false the connection holds the error.
    bool commit();

private:
    Database& m_db;
    bool m_offen = false;
};

} // namespace katalog
