#pragma once
// A fresh program folder, shared state, menu bar and recorded UI for each test, and the default
// year group of the Profiloberstufe.

#include "model/globals.h"
#include "platform/database.h"
#include "platform/ui_service.h"
#include "shell/menubar.h"
#include "shell/program_folder.h"
#include "support/own_folder.h"
#include "support/catalogue_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

// The default list of the Profiloberstufe: every area present, German first; and its subjects
// (code, task field).
inline const QString kDefaultList =
    QStringLiteral("Deu, Eng, Fra, Spa, Kun, Mus, PGW, Ges, Geo, Mat, Phy, Che, Bio, Spo, Sem");
inline const std::vector<std::pair<QString, QString>> kDefaultSubjects{
    {QStringLiteral("Deu"), QStringLiteral("1")}, {QStringLiteral("Eng"), QStringLiteral("1")},
    {QStringLiteral("Fra"), QStringLiteral("1")}, {QStringLiteral("Spa"), QStringLiteral("1")},
    {QStringLiteral("Kun"), QStringLiteral("1")}, {QStringLiteral("Mus"), QStringLiteral("1")},
    {QStringLiteral("PGW"), QStringLiteral("2")}, {QStringLiteral("Ges"), QStringLiteral("2")},
    {QStringLiteral("Geo"), QStringLiteral("2")}, {QStringLiteral("Mat"), QStringLiteral("3")},
    {QStringLiteral("Phy"), QStringLiteral("3")}, {QStringLiteral("Che"), QStringLiteral("3")},
    {QStringLiteral("Bio"), QStringLiteral("3")}, {QStringLiteral("Spo"), QStringLiteral("4")},
    {QStringLiteral("Sem"), QStringLiteral("5")}};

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
        setProgramFolder(ownProgramFolder());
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

    // The default year group is current under this name, its areas derived and the file menu titled.
    static void expectDefaultListCurrent(const QString& name)
    {
        const auto& g = globalsModule;
        EXPECT_EQ(g.Jhrg, name);
        EXPECT_EQ(g.Fachfolge, kDefaultList);
        EXPECT_EQ(g.fachanzahl, 15);
        EXPECT_EQ(g.Faechernam[1], QStringLiteral("Deu"));
        EXPECT_EQ(g.Faechernam[15], QStringLiteral("Sem"));
        EXPECT_EQ(g.FSP, 4);
        EXPECT_EQ(g.NFS, 4);
        EXPECT_EQ(g.KUM, 6);
        EXPECT_EQ(g.GSW, 9);
        EXPECT_EQ(g.NTW, 13);
        EXPECT_EQ(g.SPO, 14);
        EXPECT_TRUE(g.ok_faecher);
        EXPECT_EQ(MenuBar1::text(FileMenu()), QStringLiteral("Jahrgang ") + name);
    }

    QTemporaryDir folder;
    RecordingUi rec;
    ScopedUi scope{rec};
};
