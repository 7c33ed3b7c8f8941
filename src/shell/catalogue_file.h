#pragma once
// The catalogue database "Quendora.sqlite" beside the program, opened at start-up through the
// one connection MarulDB() and kept open until the program ends. A missing file, or an empty
// one (as a failed copy leaves it), is given the two empty tables Faecher and Jahrgaenge. A file
// that is no SQLite database, or a database without those tables that holds others, is never
// changed: the start-up tells the user which file it is, what is wrong with it (which tables it
// lacks, which have other columns) and what to do, and the program ends. So it does, without
// calling the file broken, while another program holds the file locked.

#include <QString>
#include <QStringList>

inline const QString kCatalogueFileName = QStringLiteral("Quendora.sqlite");

enum class CatalogueOpen {
    Ok,
    CreateFailed,  // the missing file could not be created
    OpenFailed,    // the file exists but is no SQLite database; the reason is in MarulDB()
    NotACatalogue, // a database without the catalogue's tables, or with other columns in them;
                   // nothing in it was changed
    InUse,         // another program holds the file locked longer than the connection waits;
                   // nothing in it was changed
};

// Opens (or creates) the catalogue file beside the program on MarulDB(). A failure to create
// the tables of a new file is ignored, as the start-up goes on and reports what then fails.
CatalogueOpen openCatalogue();

// The message for OpenFailed, NotACatalogue and InUse: which file is wrong and what the user can do,
// followed by the database's own text where there is one.
QString catalogueProblemMessage(CatalogueOpen problem);

// The non-empty Jahrgang values of the table Jahrgaenge, in the order the database returns them.
// Raises NilObjectException when the database cannot answer the query (no table, no connection).
QStringList yearGroupNames();
