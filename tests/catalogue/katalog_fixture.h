#pragma once
// A real catalogue file in a temporary folder, opened as the program's one connection and
// created with the program's own statements; fresh shared state and a recording UI service.

#include "model/globals.h"
#include "platform/database.h"
#include "platform/ui_service.h"
#include "support/catalogue_file.h"
#include "support/qstring_printer.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

class KatalogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        globalsModule = GlobalsModule{};
        ASSERT_TRUE(openCatalogue(dir));
        scope = std::make_unique<ScopedUi>(rec);
    }
    void TearDown() override
    {
        scope.reset();
        MarulDB().close();
        globalsModule = GlobalsModule{};
    }

    void sql(const QString& statement, const QVariantList& values = {})
    {
        ASSERT_TRUE(MarulDB().SQLExecute(statement, values)) << MarulDB().ErrorMessage().toStdString();
    }
    void fach(int nummer, const QString& name, const QString& kuerzel, const QString& zusatz, const QString& af)
    {
        sql(QStringLiteral("INSERT INTO Faecher VALUES (?, ?, ?, ?, ?)"), {nummer, name, kuerzel, af, zusatz});
    }
    // Every subject as "number|name|code|note|task field", ordered by number.
    QStringList faecher()
    {
        QStringList out;
        auto rs = MarulDB().SQLSelect(QStringLiteral(
            "SELECT FachNummer, FachName, FachKuerzel, FachZusatz, FachAufgfeld FROM Faecher ORDER BY FachNummer"));
        EXPECT_TRUE(rs.has_value());
        for (Integer r = 0; rs && r < rs->RecordCount(); ++r)
            out << QStringList{rs->field(r, 1), rs->field(r, 2), rs->field(r, 3), rs->field(r, 4), rs->field(r, 5)}
                       .join(u'|');
        return out;
    }
    // Every year group as "number|name|list".
    QStringList jahrgaenge()
    {
        QStringList out;
        auto rs = MarulDB().SQLSelect(QStringLiteral("SELECT * FROM Jahrgaenge ORDER BY JahrgNummer"));
        EXPECT_TRUE(rs.has_value());
        for (Integer r = 0; rs && r < rs->RecordCount(); ++r)
            out << QStringList{rs->field(r, 1), rs->field(r, 2), rs->field(r, 3)}.join(u'|');
        return out;
    }
    QString schreibe(const QString& name, const QByteArray& bytes)
    {
        const QString pfad = dir.filePath(name);
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return pfad;
    }
    // Makes every insert of a row with this code fail.
    void sperreKuerzel(const QString& table, const QString& column, const QString& value)
    {
        sql(QStringLiteral("CREATE TRIGGER sperre BEFORE INSERT ON %1 WHEN NEW.%2 = '%3' "
                           "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END")
                .arg(table, column, value));
    }

    QTemporaryDir dir;
    RecordingUi rec;
    std::unique_ptr<ScopedUi> scope;
};
