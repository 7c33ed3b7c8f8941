/*
 * Creates the catalogue tables; the && skips Jahrgaenge when Faecher is rejected.
 */
#include "model/catalogue_schema.h"

#include "platform/database.h"

bool createCatalogueTables(Database& db)
{
    return db.SQLExecute(QString::fromLatin1(CreateTableFaecher)) &&
           db.SQLExecute(QString::fromLatin1(CreateTableJahrgaenge));
}
