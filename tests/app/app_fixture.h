#pragma once
// The application started as a user starts it, on the shell fixture's temporary program folder,
// fresh shared state, menu bar and recorded messages; the print dialogs are recorded too, and the
// other areas' windows replaced by functions that note what the shell opened.

#include "app/about_window.h"
#include "app/app.h"
#include "app/start_window.h"
#include "app/targets.h"
#include "platform/ui/print_dialogs.h"
#include "printing/printing.h"
#include "shell/shell_fixture.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

class AppTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        shellTargets() = ShellTargets{};
    }

    void TearDown() override
    {
        closeWindows();
        setDruckPageSetupHandler({});
        shellTargets() = ShellTargets{};
        ShellTest::TearDown();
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

    // The shell tests' catalogue file, closed again, as before a start.
    void catalogue(const std::vector<std::pair<QString, QString>>& yearGroups,
                   const std::vector<std::pair<QString, QString>>& subjects = {})
    {
        ShellTest::catalogue(yearGroups, subjects);
        MarulDB().close();
    }

    // A catalogue with one year group "2026" of German, English and Mathematics.
    void jahrgang2026()
    {
        catalogue({{QStringLiteral("2026"), QStringLiteral("Deu,Eng,Mat")}},
                  {{QStringLiteral("Deu"), QStringLiteral("1")},
                   {QStringLiteral("Eng"), QStringLiteral("1")},
                   {QStringLiteral("Mat"), QStringLiteral("3")}});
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

    RecordingPrintDialogs dialogs;
    ScopedPrintDialogs dialogScope{dialogs};
    QStringList opened;
    std::vector<QWidget*> updateParents;
    std::function<void(QWidget&)> onUpdateCheck;
};
