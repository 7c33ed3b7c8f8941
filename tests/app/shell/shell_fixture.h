#pragma once
// A fresh program folder, shared state, menu bar and recorded UI for each test.

#include "app/shell/menubar.h"
#include "app/shell/program_folder.h"
#include "model/globals.h"
#include "platform/database.h"
#include "platform/ui_service.h"
#include "support/catalogue_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        setProgramFolder(folder.path());
        globalsModule = GlobalsModule{};
        MenuBar1::resetForTests();
    }
    void TearDown() override
    {
        MarulDB().close();
        setProgramFolder({});
        MenuBar1::resetForTests();
    }

    QString path(const QString& name) const { return folder.filePath(name); }

    void writeFile(const QString& name, const QByteArray& bytes) const
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QByteArray readFile(const QString& name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // An open catalogue with the program's tables, these year groups (name, subject list) and
    // these subjects (code, task field), each named by its code and without a note.
    void catalogue(const std::vector<std::pair<QString, QString>>& yearGroups,
                   const std::vector<std::pair<QString, QString>>& subjects = {})
    {
        ASSERT_TRUE(openCatalogue(folder));
        ASSERT_TRUE(insertYearGroups(yearGroups));
        std::vector<SubjectRow> rows;
        for (const auto& [code, field] : subjects)
            rows.push_back({code, code, field, QStringLiteral("")});
        ASSERT_TRUE(insertSubjects(rows));
    }

    QTemporaryDir folder;
    RecordingUi rec;
    ScopedUi scope{rec};
};
