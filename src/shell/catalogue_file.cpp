#include "shell/catalogue_file.h"

#include "model/catalogue_schema.h"
#include "platform/database.h"
#include "platform/failures.h"
#include "platform/text.h"
#include "shell/program_folder.h"

#include <QDir>
#include <QFileInfo>

namespace {

enum class Tables { None, Catalogue, Other };

// What the open database holds: no table at all (a new or empty file), the catalogue's two
// tables with the columns the program reads and writes, or something else.
Tables tablesOf(Database& db)
{
    const auto rs = db.SQLSelect(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'"));
    if (rs && rs->IdxField(1) == QStringLiteral("0"))
        return Tables::None;
    const bool catalogue =
        db.SQLSelect(QStringLiteral(
            "SELECT FachNummer, FachName, FachKuerzel, FachAufgfeld, FachZusatz FROM Faecher LIMIT 0")) &&
        db.SQLSelect(QStringLiteral("SELECT JahrgNummer, Jahrgang, JahrgFaecher FROM Jahrgaenge LIMIT 0"));
    return catalogue ? Tables::Catalogue : Tables::Other;
}

} // namespace

CatalogueOpen openCatalogue()
{
    Database& db = MarulDB();
    const QString path = besideProgram(kCatalogueFileName);
    if (!QFileInfo::exists(path)) {
        // Opening a missing SQLite file creates it.
        if (!db.open(path))
            return CatalogueOpen::CreateFailed;
        createCatalogueTables(db);
        return CatalogueOpen::Ok;
    }
    if (!db.open(path))
        return CatalogueOpen::OpenFailed;
    // SQLite opens any file lazily; reading the schema finds out whether it is a database at all.
    if (!db.SQLSelect(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        db.close(); // keeps the error for the message
        return CatalogueOpen::OpenFailed;
    }
    Tables tables = tablesOf(db);
    if (tables == Tables::None) {
        // An empty file, as a failed copy leaves it: a new catalogue, as for a missing file.
        createCatalogueTables(db);
        tables = tablesOf(db);
    }
    if (tables != Tables::Catalogue) {
        db.close();
        return CatalogueOpen::NotACatalogue;
    }
    return CatalogueOpen::Ok;
}

QString catalogueProblemMessage(CatalogueOpen problem)
{
    const QString file = QDir::toNativeSeparators(besideProgram(kCatalogueFileName));
    const QString what = QStringLiteral("Verschieben Sie die Datei an einen anderen Ort und starten Sie das Programm "
                                        "neu, dann beginnt es mit einem leeren Fächerkatalog.");
    if (problem == CatalogueOpen::NotACatalogue)
        return QStringLiteral("Die Datei „") + file +
               QStringLiteral("“ ist kein Fächerkatalog: Ihr fehlen die Tabellen Faecher und Jahrgaenge. Das "
                              "Programm verändert sie nicht.\n\n") +
               what;
    const Database& db = MarulDB();
    QString message = QStringLiteral("Datenbankfehler: ") + text::str(db.ErrorCode()) + QStringLiteral("\n\n") +
                      QStringLiteral("Die Datei „") + file +
                      QStringLiteral("“ lässt sich nicht als Fächerkatalog öffnen: Sie ist keine SQLite-Datenbank "
                                     "oder beschädigt. Das Programm verändert sie nicht.\n\n") +
                      what;
    if (!db.ErrorMessage().isEmpty())
        message += QStringLiteral("\n\n(") + db.ErrorMessage() + u')';
    return message;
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
