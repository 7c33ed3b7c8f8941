#pragma once
// The subject catalogue's two tables: the statements that create them in a new catalogue file
// and one function that runs both. Opening the catalogue file at start (shell/catalogue_file.h)
// creates a new catalogue with it; the catalogue window and the tests rely on the same columns.

class Database;

// One row per subject: code, full name, task field ("0" to "5") and a free note.
inline constexpr char CreateTableFaecher[] =
    "CREATE TABLE Faecher (FachNummer Integer, FachName VarChar(100), FachKuerzel VarChar(10), "
    "FachAufgfeld VarChar(100), FachZusatz VarChar(100),primary key (FachNummer))";

// One row per year group with its comma-separated subject list.
inline constexpr char CreateTableJahrgaenge[] =
    "CREATE TABLE Jahrgaenge (JahrgNummer Integer,Jahrgang VarChar(100), JahrgFaecher VarChar(200),"
    "primary key (JahrgNummer))";

// Creates Faecher, then Jahrgaenge, on an open connection; inserts no row. Stops at the first
// statement the database rejects and answers false; the reason is then in db.ErrorCode() and
// db.ErrorMessage().
bool createCatalogueTables(Database& db);
