#pragma once
// The catalogue database "Quendora.sqlite" beside the program, opened at start-up through the
// one connection MarulDB() and kept open until the program ends. A missing file is created with
// the two empty tables Faecher and Jahrgaenge.

#include <QString>
#include <QStringList>

inline const QString kCatalogueFileName = QStringLiteral("Quendora.sqlite");

enum class CatalogueOpen {
    Ok,
    CreateFailed, // the missing file could not be created
    OpenFailed,   // the file exists but is no usable database; the reason is in MarulDB()
};

// Opens (or creates) the catalogue file beside the program on MarulDB(). A failure to create
// the tables of a new file is ignored, as the start-up goes on and reports what then fails.
CatalogueOpen openCatalogue();

// The non-empty Jahrgang values of the table Jahrgaenge, in the order the database returns them.
// Raises NilObjectException when the database cannot answer the query (no table, no connection).
QStringList yearGroupNames();
