#pragma once
// For each test: a fresh program folder and shared state, a recorded UI, a local update server
// that the checks ask, a shown stand-in for the About window, and a download folder.

#include "local_http_server.h"
#include "model/globals.h"
#include "platform/ui_service.h"
#include "shell/program_folder.h"
#include "support/own_folder.h"
#include "update/auto_update.h"
#include "update/wautoupdate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QNetworkProxy>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

// The text of an update index with these values, among other text.
inline QByteArray indexText(const QString& version, const QString& name = QStringLiteral("Version 2"),
                            const QString& description = QStringLiteral("Neue Fächer"), const QString& url = QString())
{
    return (QStringLiteral("Quendora Aktualisierung\n<name33>") + name + QStringLiteral("</name33>\n<version33>") +
            version + QStringLiteral("</version33>\n<description33>") + description +
            QStringLiteral("</description33>\n<url33>http://127.0.0.1:1/win.zip</url33>\n<url35>") + url +
            QStringLiteral("</url35>\n"))
        .toUtf8();
}

inline void processDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class UpdateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(programDir.isValid());
        ASSERT_TRUE(downloadDir.isValid());
        setProgramFolder(programDir.path());
        globalsModule = GlobalsModule{};
        // Nothing between the program and the local server.
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        ASSERT_TRUE(server.listen());
        savedSettings = updateSettings();
        updateSettings().server = server.base();
        updateSettings().timeoutMs = 3000;
        about = new QWidget;
        about->setAttribute(Qt::WA_DeleteOnClose);
        about->show();
    }

    void TearDown() override
    {
        if (wAutoUpdate* w = wAutoUpdate::existing())
            w->close();
        if (about)
            about->close();
        processDeferredDeletes();
        updateSettings() = savedSettings;
        setProgramFolder(ownProgramFolder());
    }

    void serveIndex(const QByteArray& body, int status = 200)
    {
        LocalHttpServer::Answer a;
        a.status = status;
        a.body = body;
        server.answer("/autoupdate/index.txt", a);
    }

    // Runs one check as the shell does; counts the start windows it asks for.
    UpdateCheckResult check()
    {
        return runUpdateCheck(*about, [this] { ++startWindows; });
    }

    bool aboutOpen() const { return about && !about->isHidden(); }

    QString downloadPath(const QString& name = kArchiveName) const { return QDir(downloadDir.path()).filePath(name); }
    QStringList downloadFiles() const
    {
        return QDir(downloadDir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    static QByteArray readFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // The addresses handed to the system to show.
    std::vector<QString> shown() const
    {
        std::vector<QString> out;
        for (const RecordingUi::Call& c : recorded.calls)
            if (c.kind == QStringLiteral("external"))
                out.push_back(c.text);
        return out;
    }
    int count(const QString& kind) const
    {
        int n = 0;
        for (const RecordingUi::Call& c : recorded.calls)
            n += c.kind == kind;
        return n;
    }

    QTemporaryDir programDir;
    QTemporaryDir downloadDir;
    RecordingUi recorded;
    ScopedUi scopedUi{recorded};
    LocalHttpServer server;
    UpdateSettings savedSettings;
    QPointer<QWidget> about;
    int startWindows = 0;
};
