#include "app/shell/catalogue_file.h"

#include "app/shell/program_folder.h"
#include "model/catalogue_schema.h"
#include "platform/database.h"
#include "platform/failures.h"

#include <QFileInfo>

CatalogueOpen openCatalogue()
{
    Database& db = MarulDB();
    const QString path = besideProgram(kCatalogueFileName);
    if (!QFileInfo::exists(path)) {
        // Opening a missing SQLite file creates it.
        if (!db.open(path))
            return CatalogueOpen::CreateFailed;
        createCatalogueTables(db);
    }
    if (!db.isOpen() && !db.open(path))
        return CatalogueOpen::OpenFailed;
    // SQLite opens any file lazily; reading the schema finds out whether it is a database at all.
    if (!db.SQLSelect(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        db.close(); // keeps the error for the message
        return CatalogueOpen::OpenFailed;
    }
    return CatalogueOpen::Ok;
}

QStringList yearGroupNames()
{
    const auto rs = MarulDB().SQLSelect(QStringLiteral("SELECT Jahrgang FROM Jahrgaenge"));
    if (!rs)
        throw NilObjectException(QStringLiteral("Jahrgaenge"));
    QStringList names;
    for (Integer row = 0; row < rs->RecordCount(); ++row) {
        const QString name = rs->field(row, 1);
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}
