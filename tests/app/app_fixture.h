#pragma once
// The application started as a user starts it, on a temporary program folder: fresh shared
// state and menu bar, recorded messages and print dialogs, and the other areas' windows
// replaced by functions that note what the shell opened.

#include "app/about_window.h"
#include "app/app.h"
#include "app/shell/menubar.h"
#include "app/shell/program_folder.h"
#include "app/start_window.h"
#include "app/targets.h"
#include "model/catalogue_schema.h"
#include "model/globals.h"
#include "platform/database.h"
#include "platform/ui/print_dialogs.h"
#include "platform/ui_service.h"
#include "printing/printing.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

class AppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        setProgramFolder(folder.path());
        globalsModule = GlobalsModule{};
        shellTargets() = ShellTargets{};
        MenuBar1::resetForTests();
    }

    void TearDown() override
    {
        closeWindows();
        MarulDB().close();
        setDruckPageSetupHandler({});
        shellTargets() = ShellTargets{};
        MenuBar1::resetForTests();
        setProgramFolder({});
    }

    static void closeWindows()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isWindow() && w->isVisible())
                w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Every window and service of the other areas, noting its name in opened when used.
    void fakeTargets()
    {
        ShellTargets& t = shellTargets();
        t.catalogueWindow = [this] { opened << QStringLiteral("catalogue"); };
        t.abiturWindow = [this] { opened << QStringLiteral("abitur"); };
        t.fhrWindow = [this] { opened << QStringLiteral("fhr"); };
        t.userManual = [this] { opened << QStringLiteral("manual"); };
        t.updateCheck = [this](QWidget& parent) {
            opened << QStringLiteral("update");
            updateParents.push_back(&parent);
            if (onUpdateCheck)
                onUpdateCheck(parent);
        };
    }

    // A start as the user makes it; then a fresh run of the shared state for a restart.
    App::Start start() { return App::instance()->startUp(); }
    void restart()
    {
        closeWindows();
        MarulDB().close();
        globalsModule = GlobalsModule{};
        MenuBar1::resetForTests();
        rec.clear();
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

    // A catalogue file with the program's tables, these year groups (name, subject list) and
    // these subjects (code, task field); closed again, as before a start.
    void catalogue(const std::vector<std::pair<QString, QString>>& yearGroups,
                   const std::vector<std::pair<QString, QString>>& subjects = {})
    {
        ASSERT_TRUE(MarulDB().open(path(QStringLiteral("Quendora.sqlite"))));
        ASSERT_TRUE(createCatalogueTables(MarulDB()));
        int n = 0;
        for (const auto& [name, list] : yearGroups)
            ASSERT_TRUE(
                MarulDB().SQLExecute(QStringLiteral("INSERT INTO Jahrgaenge VALUES (?, ?, ?)"), {++n, name, list}));
        n = 0;
        for (const auto& [code, field] : subjects)
            ASSERT_TRUE(MarulDB().SQLExecute(QStringLiteral("INSERT INTO Faecher VALUES (?, ?, ?, ?, '')"),
                                             {++n, code, code, field}));
        MarulDB().close();
    }

    // A preferences file with a stored page setup, so that a start shows no message.
    void prefsWithPageSetup()
    {
        writeFile(QStringLiteral("Quendora.pref"),
                  "#Update nein\n#Font Arial\n#Size 10\n#Seitenformat Paper=A4;Orientation=Portrait\n");
    }

    // Clicks a row of a list as the user does; with Ctrl a selected row loses its selection.
    static void clickRow(ListBox& list, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QRect r = list.visualItemRect(list.item(row, 0));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, r.center());
    }

    static QStringList texts(const std::vector<QAction*>& items)
    {
        QStringList out;
        for (QAction* a : items)
            out << MenuBar1::text(a);
        return out;
    }

    QTemporaryDir folder;
    RecordingUi rec;
    ScopedUi uiScope{rec};
    RecordingPrintDialogs dialogs;
    ScopedPrintDialogs dialogScope{dialogs};
    QStringList opened;
    std::vector<QWidget*> updateParents;
    std::function<void(QWidget&)> onUpdateCheck;
};
