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

// The catalogue's tables and the columns the program reads and writes in them.
struct CatalogueTable {
    const char* name;
    const char* columns;
};
constexpr CatalogueTable kTables[] = {
    {"Faecher", "FachNummer, FachName, FachKuerzel, FachAufgfeld, FachZusatz"},
    {"Jahrgaenge", "JahrgNummer, Jahrgang, JahrgFaecher"},
};

// What the last opened file that is no catalogue lacks: the tables it does not have, and those
// it has with other columns. The message that follows the refusal names them.
QStringList g_missingTables;
QStringList g_otherColumns;
// A query of tablesOf found the file locked by another program: what it found says nothing.
bool g_busy = false;

// What the open database holds: no table at all (a new or empty file), the catalogue's two
// tables with the columns the program reads and writes, or something else.
Tables tablesOf(Database& db)
{
    g_missingTables.clear();
    g_otherColumns.clear();
    g_busy = false;
    const auto rs = db.SQLSelect(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'"));
    if (!rs && db.Busy()) {
        g_busy = true;
        return Tables::Other;
    }
    if (rs && rs->IdxField(1) == QStringLiteral("0")) {
        for (const CatalogueTable& t : kTables)
            g_missingTables << QString::fromLatin1(t.name);
        return Tables::None;
    }
    for (const CatalogueTable& t : kTables) {
        const QString name = QString::fromLatin1(t.name);
        // SQLite matches table names without regard to letter case.
        const auto found = db.SQLSelect(
            QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND lower(name) = lower(?)"),
            {name});
        if (!found || found->IdxField(1) == QStringLiteral("0"))
            g_missingTables << name;
        else if (!db.SQLSelect(QStringLiteral("SELECT %1 FROM %2 LIMIT 0").arg(QString::fromLatin1(t.columns), name)))
            g_otherColumns << name;
        if (db.Busy()) {
            g_busy = true;
            return Tables::Other;
        }
    }
    return g_missingTables.isEmpty() && g_otherColumns.isEmpty() ? Tables::Catalogue : Tables::Other;
}

// "Faecher" or "Faecher und Jahrgaenge".
QString tableNames(const QStringList& names)
{
    return names.join(QStringLiteral(" und "));
}

// Why the file is no catalogue, in one sentence.
QString whatIsWrong()
{
    QString missing;
    if (g_missingTables.size() == 1)
        missing = QStringLiteral("Ihr fehlt die Tabelle ") + g_missingTables.constFirst();
    else if (!g_missingTables.isEmpty())
        missing = QStringLiteral("Ihr fehlen die Tabellen ") + tableNames(g_missingTables);
    QString columns;
    const QString ihre = missing.isEmpty() ? QStringLiteral("Ihre") : QStringLiteral("ihre");
    if (g_otherColumns.size() == 1)
        columns = ihre + QStringLiteral(" Tabelle ") + g_otherColumns.constFirst() +
                  QStringLiteral(" hat nicht die Spalten des Fächerkatalogs");
    else if (!g_otherColumns.isEmpty())
        columns = ihre + QStringLiteral(" Tabellen ") + tableNames(g_otherColumns) +
                  QStringLiteral(" haben nicht die Spalten des Fächerkatalogs");
    if (missing.isEmpty())
        return columns + u'.';
    if (columns.isEmpty())
        return missing + u'.';
    return missing + QStringLiteral(", und ") + columns + u'.';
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
    // A lock of another program is no sign of a broken file: SQLite then answers BUSY or LOCKED.
    if (!db.SQLSelect(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        const bool busy = db.Busy();
        db.close(); // keeps the error for the message
        return busy ? CatalogueOpen::InUse : CatalogueOpen::OpenFailed;
    }
    Tables tables = tablesOf(db);
    if (tables == Tables::None && !g_busy) {
        // An empty file, as a failed copy leaves it: a new catalogue, as for a missing file.
        createCatalogueTables(db);
        tables = tablesOf(db);
    }
    if (g_busy) {
        db.close();
        return CatalogueOpen::InUse;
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
    if (problem == CatalogueOpen::InUse)
        return QStringLiteral("Der Fächerkatalog „") + file +
               QStringLiteral("“ wird gerade von einem anderen Programm benutzt. Das Programm verändert ihn "
                              "nicht und wird beendet.\n\nBitte schließen Sie das andere Programm oder warten Sie, "
                              "bis es seine Arbeit am Katalog beendet hat, und starten Sie dieses Programm dann neu.");
    if (problem == CatalogueOpen::NotACatalogue)
        return QStringLiteral("Die Datei „") + file + QStringLiteral("“ ist kein Fächerkatalog: ") + whatIsWrong() +
               QStringLiteral(" Das Programm verändert sie nicht.\n\n") + what;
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
