#pragma once
// A catalogue file "Quendora.sqlite" in a temporary folder, created with the program's own
// statements and opened as the program's one connection, MarulDB(), and the rows a test puts in.

#include "model/catalogue_schema.h"
#include "platform/database.h"

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <span>
#include <utility>

// One row of Faecher. A null note is stored as NULL, an empty one as ''.
struct SubjectRow {
    QString code;
    QString name;
    QString field;
    QString note;
};

// Opens the catalogue file in the folder and creates the program's tables in it.
inline ::testing::AssertionResult openCatalogue(const QTemporaryDir& dir)
{
    if (!dir.isValid())
        return ::testing::AssertionFailure() << "no temporary folder";
    if (!MarulDB().open(dir.filePath(QStringLiteral("Quendora.sqlite"))))
        return ::testing::AssertionFailure() << MarulDB().ErrorMessage().toStdString();
    if (!createCatalogueTables(MarulDB()))
        return ::testing::AssertionFailure() << MarulDB().ErrorMessage().toStdString();
    return ::testing::AssertionSuccess();
}

// Inserts the subjects in one transaction, numbered from first on.
inline ::testing::AssertionResult insertSubjects(std::span<const SubjectRow> rows, int first = 1)
{
    Database& db = MarulDB();
    if (!db.SQLExecute(QStringLiteral("BEGIN")))
        return ::testing::AssertionFailure() << db.ErrorMessage().toStdString();
    int number = first;
    for (const SubjectRow& r : rows)
        if (!db.SQLExecute(QStringLiteral("INSERT INTO Faecher (FachNummer, FachName, FachKuerzel, FachAufgfeld, "
                                          "FachZusatz) VALUES (?, ?, ?, ?, ?)"),
                           {number++, r.name, r.code, r.field, r.note}))
            return ::testing::AssertionFailure() << r.code.toStdString() << ": " << db.ErrorMessage().toStdString();
    if (!db.SQLExecute(QStringLiteral("COMMIT")))
        return ::testing::AssertionFailure() << db.ErrorMessage().toStdString();
    return ::testing::AssertionSuccess();
}

// Inserts the year groups (name, subject list), numbered from 1 on.
inline ::testing::AssertionResult insertYearGroups(std::span<const std::pair<QString, QString>> groups)
{
    int number = 0;
    for (const auto& [name, list] : groups)
        if (!MarulDB().SQLExecute(QStringLiteral("INSERT INTO Jahrgaenge VALUES (?, ?, ?)"), {++number, name, list}))
            return ::testing::AssertionFailure()
                   << name.toStdString() << ": " << MarulDB().ErrorMessage().toStdString();
    return ::testing::AssertionSuccess();
}
