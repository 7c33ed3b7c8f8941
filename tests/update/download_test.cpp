// The download after "Update laden": the folder choice, the progress while the archive arrives,
// the complete archive taking its place at once, and the failures (a broken transfer, an error
// status, an archive file that cannot be written, an address that is no web address), none of
// which leaves anything behind or touches an archive that was there before.

#include "update_fixture.h"

#include "shell/preferences.h"
#include "support/event_loop.h"
#include "support/file_size_limit.h"

namespace {

constexpr qsizetype kMiB = 1048576;

QByteArray archiveBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + i / 1000) & 0xFF);
    return bytes;
}

class Download : public UpdateTest {
protected:
    // An index that offers a newer version whose archive lies at path on the local server.
    void offer(const QByteArray& archivePath, const LocalHttpServer::Answer& archive)
    {
        serveIndex(indexText(QStringLiteral("15.03.2020"), QStringLiteral("Version 2"), QStringLiteral("Neue Fächer"),
                             server.base() + QString::fromLatin1(archivePath)));
        server.answer(archivePath, archive);
    }

    // The check with "Update laden"; the download folder is the stored one or, without one,
    // the folder the dialog gives.
    void acceptOffer(const QString& folder = QString())
    {
        recorded.answers = {DialogButton::Action};
        if (!folder.isNull())
            recorded.paths = {folder};
        EXPECT_EQ(check(), UpdateCheckResult::NewerOffered);
    }

    // "Update laden" into the stored folder for an archive at path that arrives up to holdAfter
    // bytes, in pieces, and then waits for server.release(); true once the window shows that much.
    bool heldDownload(const QByteArray& path, const QByteArray& archive, qsizetype holdAfter, int pieces,
                      int pieceIntervalMs = 150)
    {
        LocalHttpServer::Answer a;
        a.body = archive;
        a.holdAfter = holdAfter;
        a.pieces = pieces;
        a.pieceIntervalMs = pieceIntervalMs;
        offer(path, a);
        globalsModule.DownloadPfad = QDir::toNativeSeparators(downloadDir.path());
        acceptOffer();
        return wAutoUpdate::existing() &&
               QTest::qWaitFor([&] { return window().pbDownload().value() == holdAfter; }, kHangMs);
    }

    static wAutoUpdate& window()
    {
        wAutoUpdate* w = wAutoUpdate::existing();
        if (!w)
            throw std::runtime_error("no progress window");
        return *w;
    }

    static bool waitForTitle(const QString& title)
    {
        return QTest::qWaitFor([&] { return wAutoUpdate::existing() && window().stTitle().text() == title; }, kHangMs);
    }
    // Everything the program has posted so far has happened, the windows' own closing included.
    static void settle()
    {
        QCoreApplication::processEvents();
        processDeferredDeletes();
    }
    static bool waitForClose()
    {
        return QTest::qWaitFor([] { return wAutoUpdate::existing() == nullptr; }, kHangMs);
    }
};

TEST_F(Download, TheArchiveArrivesWithProgressAndTakesItsPlaceWhenComplete)
{
    const QByteArray archive = archiveBytes(2 * kMiB);
    LocalHttpServer::Answer a;
    a.body = archive;
    a.holdAfter = kMiB;
    a.pieces = 4;
    offer("/dl/QuendoraProMac.zip", a);
    writeFile(downloadPath(), "das alte Archiv");

    acceptOffer(downloadDir.path());
    // The folder dialog with "Auswählen", the folder kept for the run and in the preferences.
    ASSERT_EQ(count(QStringLiteral("folder")), 1);
    const RecordingUi::Call* dialog = nullptr;
    for (const RecordingUi::Call& c : recorded.calls)
        if (c.kind == QStringLiteral("folder"))
            dialog = &c;
    EXPECT_EQ(dialog->request.acceptCaption, QStringLiteral("Auswählen"));
    EXPECT_EQ(dialog->request.title, QStringLiteral("Ordner für das heruntergeladene Update wählen"));
    EXPECT_TRUE(dialog->request.folder.isEmpty());
    EXPECT_EQ(globalsModule.DownloadPfad, QDir::toNativeSeparators(downloadDir.path()));
    EXPECT_TRUE(readFile(QDir(programDir.path()).filePath(kPrefsFileName))
                    .contains(("#Download " + QDir::toNativeSeparators(downloadDir.path())).toUtf8()));
    EXPECT_TRUE(aboutOpen());

    // Right after the start: the name as title, nothing counted yet.
    ASSERT_NE(wAutoUpdate::existing(), nullptr);
    wAutoUpdate& w = window();
    EXPECT_EQ(w.stTitle().text(), QStringLiteral("Version 2"));
    ASSERT_NE(w.Updater(), nullptr);
    EXPECT_TRUE(w.Updater()->isDownloading());
    EXPECT_EQ(w.Updater()->SaveItem, downloadPath());

    // Half of it has arrived.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.pbDownload().value() == kMiB; }, kHangMs));
    EXPECT_EQ(w.pbDownload().maximum(), 2 * kMiB);
    EXPECT_EQ(w.stProgress().text(), QStringLiteral("1 MB von 2 MB"));
    EXPECT_EQ(readFile(downloadPath()), QByteArray("das alte Archiv"));
    EXPECT_TRUE(shown().empty());

    // The rest: the window closes by itself, the archive is complete and the folder is shown.
    server.release();
    ASSERT_TRUE(waitForClose());
    EXPECT_EQ(readFile(downloadPath()), archive);
    EXPECT_EQ(downloadFiles(), QStringList{kArchiveName});
    EXPECT_EQ(shown(), std::vector<QString>{QUrl::fromLocalFile(downloadDir.path()).toString()});
    EXPECT_TRUE(recorded.messages().empty());
}

// A transfer that stalls shows every byte that has arrived, however quickly the pieces before
// the stall came one after the other.
TEST_F(Download, AStalledTransferShowsAllThatArrived)
{
    const QByteArray archive = archiveBytes(kMiB);
    ASSERT_TRUE(heldDownload("/QuendoraProMac.zip", archive, 300000, 3, 0));
    EXPECT_EQ(window().stProgress().text(), QStringLiteral("0,29 MB von 1 MB"));
    server.release();
    ASSERT_TRUE(waitForClose());
    EXPECT_EQ(readFile(downloadPath()), archive);
}

TEST_F(Download, ASecondDownloadOfTheRunUsesTheSameFolderWithoutADialog)
{
    const QByteArray archive = archiveBytes(1000);
    LocalHttpServer::Answer a;
    a.body = archive;
    offer("/QuendoraProMac.zip", a);
    acceptOffer(downloadDir.path());
    ASSERT_TRUE(waitForClose());
    EXPECT_EQ(readFile(downloadPath()), archive);
    ASSERT_TRUE(QFile::remove(downloadPath()));

    recorded.clear();
    about->show();
    acceptOffer();
    EXPECT_EQ(count(QStringLiteral("folder")), 0);
    ASSERT_TRUE(waitForClose());
    EXPECT_EQ(readFile(downloadPath()), archive);
    EXPECT_EQ(shown().size(), 1u);
}

TEST_F(Download, NoFolderMeansNoDownloadAndNoMessage)
{
    LocalHttpServer::Answer a;
    a.body = "archiv";
    offer("/QuendoraProMac.zip", a);

    // The folder dialog cancelled: nothing stored, nothing written.
    acceptOffer(QString(""));
    EXPECT_EQ(count(QStringLiteral("folder")), 1);
    EXPECT_EQ(wAutoUpdate::existing(), nullptr);
    EXPECT_TRUE(globalsModule.DownloadPfad.isEmpty());
    EXPECT_FALSE(QFile::exists(QDir(programDir.path()).filePath(kPrefsFileName)));

    EXPECT_EQ(server.requests.count(QStringLiteral("GET /QuendoraProMac.zip")), 0);
}

TEST_F(Download, AFolderThatHasGoneIsForgottenAndChosenAgain)
{
    LocalHttpServer::Answer a;
    a.body = "archiv";
    offer("/QuendoraProMac.zip", a);
    globalsModule.DownloadPfad = QDir::toNativeSeparators(downloadDir.filePath(QStringLiteral("weg")));

    // Cancelled: the gone folder is not kept either.
    acceptOffer(QString(""));
    EXPECT_EQ(count(QStringLiteral("folder")), 1);
    EXPECT_TRUE(globalsModule.DownloadPfad.isEmpty());
    EXPECT_EQ(wAutoUpdate::existing(), nullptr);

    // Chosen: the archive goes there, and the new folder is kept.
    recorded.clear();
    about->show();
    globalsModule.DownloadPfad = QDir::toNativeSeparators(downloadDir.filePath(QStringLiteral("weg")));
    acceptOffer(downloadDir.path());
    EXPECT_EQ(count(QStringLiteral("folder")), 1);
    ASSERT_TRUE(waitForClose());
    EXPECT_EQ(readFile(downloadPath()), QByteArray("archiv"));
    EXPECT_EQ(globalsModule.DownloadPfad, QDir::toNativeSeparators(downloadDir.path()));
    EXPECT_TRUE(recorded.messages().empty());
}

TEST_F(Download, AFolderNameWithALineEndStaysOutOfThePreferences)
{
    const QString folder = downloadDir.filePath(QStringLiteral("Neu\n#Update ja"));
    ASSERT_TRUE(QDir().mkpath(folder));
    LocalHttpServer::Answer a;
    a.body = "archiv";
    offer("/QuendoraProMac.zip", a);
    acceptOffer(folder);
    ASSERT_TRUE(waitForClose());
    EXPECT_EQ(readFile(QDir(folder).filePath(kArchiveName)), QByteArray("archiv"));
    const QByteArray prefs = readFile(QDir(programDir.path()).filePath(kPrefsFileName));
    EXPECT_FALSE(prefs.isEmpty());
    EXPECT_FALSE(prefs.contains("Neu")) << prefs.toStdString();
    EXPECT_FALSE(prefs.contains("#Update ja")) << prefs.toStdString();
}

TEST_F(Download, FailuresShowTheirCodeKeepTheWindowAndLeaveNothingBehind)
{
    struct Row {
        const char* what;
        int status;
        bool broken;
        QString title;
    };
    const Row rows[] = {
        {"error status", 404, false, QStringLiteral("Fehler 404 aufgetreten.")},
        {"server failure", 500, false, QStringLiteral("Fehler 500 aufgetreten.")},
        // The connection ends in the middle of the archive.
        {"broken transfer", 200, true, QStringLiteral("Fehler 2 aufgetreten.")},
    };
    globalsModule.DownloadPfad = QDir::toNativeSeparators(downloadDir.path());
    writeFile(downloadPath(), "das alte Archiv");
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        recorded.clear();
        about->show();
        LocalHttpServer::Answer a;
        a.status = r.status;
        a.body = archiveBytes(kMiB);
        if (r.broken) {
            a.holdAfter = 100000;
            a.breakAtHold = true;
        }
        offer("/QuendoraProMac.zip", a);
        acceptOffer();

        ASSERT_TRUE(waitForTitle(r.title));
        wAutoUpdate& w = window();
        if (r.broken) {
            // The bar and the line keep the last progress.
            EXPECT_EQ(w.pbDownload().maximum(), kMiB);
            EXPECT_EQ(w.pbDownload().value(), 100000);
            EXPECT_EQ(w.stProgress().text(), QStringLiteral("0,1 MB von 1 MB"));
        }
        EXPECT_FALSE(w.Updater()->isDownloading());
        EXPECT_EQ(readFile(downloadPath()), QByteArray("das alte Archiv"));
        EXPECT_EQ(downloadFiles(), QStringList{kArchiveName});
        EXPECT_TRUE(shown().empty());

        // The window waits for "Abbruch".
        settle();
        ASSERT_EQ(wAutoUpdate::existing(), &w);
        QTest::mouseClick(&w.btnCancel(), Qt::LeftButton);
        processDeferredDeletes();
        EXPECT_EQ(wAutoUpdate::existing(), nullptr);
    }
}

TEST_F(Download, AFullDiskIsAFailureAndKeepsTheOldArchive)
{
    // The disk takes 1024 bytes of a file, the archive has 3000.
    if (!inFileSizeLimitedRerun()) {
        EXPECT_TRUE(rerunUnderFileSizeLimit(1024));
        return;
    }
    globalsModule.DownloadPfad = QDir::toNativeSeparators(downloadDir.path());
    writeFile(downloadPath(), "das alte Archiv");
    LocalHttpServer::Answer a;
    a.body = archiveBytes(3000);
    offer("/QuendoraProMac.zip", a);
    limitFileSize();
    acceptOffer();
    ASSERT_TRUE(
        waitForTitle(QStringLiteral("Fehler %1 aufgetreten.").arg(kFileErrorBase + int(QFileDevice::WriteError))));
    EXPECT_EQ(window().stProgress().text(), QStringLiteral("Die Datei wäre größer, als das System erlaubt."));
    EXPECT_EQ(readFile(downloadPath()), QByteArray("das alte Archiv"));
    EXPECT_EQ(downloadFiles(), QStringList{kArchiveName});
    EXPECT_TRUE(shown().empty());
}

TEST_F(Download, AnArchiveFileThatCannotBeWrittenIsAFailureAndKeepsWhatIsThere)
{
    // A folder stands where the archive would go.
    ASSERT_TRUE(QDir(downloadDir.path()).mkdir(kArchiveName));
    globalsModule.DownloadPfad = QDir::toNativeSeparators(downloadDir.path());
    LocalHttpServer::Answer a;
    a.body = archiveBytes(5000);
    offer("/QuendoraProMac.zip", a);
    acceptOffer();

    ASSERT_TRUE(QTest::qWaitFor(
        [] { return wAutoUpdate::existing() && window().stTitle().text().startsWith(QStringLiteral("Fehler 10")); },
        kHangMs));
    const QString title = window().stTitle().text();
    EXPECT_TRUE(title.endsWith(QStringLiteral(" aufgetreten."))) << title.toStdString();
    EXPECT_GT(title.mid(7, title.size() - 7 - 13).toInt(), kFileErrorBase) << title.toStdString();
    EXPECT_EQ(window().stProgress().text(), QStringLiteral("Unter diesem Namen steht ein Ordner."));
    EXPECT_TRUE(QFileInfo(downloadPath()).isDir());
    EXPECT_TRUE(downloadFiles().isEmpty());
    EXPECT_TRUE(shown().empty());
}

TEST_F(Download, OnlyAWebAddressIsFetched)
{
    QTemporaryDir elsewhere;
    writeFile(QDir(elsewhere.path()).filePath(QStringLiteral("geheim.txt")), "geheim");
    serveIndex(
        indexText(QStringLiteral("15.03.2020"), QStringLiteral("Version 2"), QStringLiteral("x"),
                  QUrl::fromLocalFile(QDir(elsewhere.path()).filePath(QStringLiteral("geheim.txt"))).toString()));
    globalsModule.DownloadPfad = QDir::toNativeSeparators(downloadDir.path());
    acceptOffer();
    ASSERT_NE(wAutoUpdate::existing(), nullptr);
    EXPECT_EQ(window().stTitle().text(), QStringLiteral("Fehler 301 aufgetreten."));
    settle();
    EXPECT_TRUE(downloadFiles().isEmpty());
    EXPECT_TRUE(shown().empty());
}

TEST_F(Download, AbbruchStopsTheTransferAndClosesTheWindow)
{
    writeFile(downloadPath(), "das alte Archiv");
    ASSERT_TRUE(heldDownload("/QuendoraProMac.zip", archiveBytes(2 * kMiB), 200000, 2));
    wAutoUpdate& w = window();
    const std::weak_ptr<cAutoUpdate> updater = w.Updater();
    QTest::mouseClick(&w.btnCancel(), Qt::LeftButton);
    EXPECT_EQ(wAutoUpdate::existing(), nullptr);
    processDeferredDeletes();
    EXPECT_TRUE(updater.expired());

    // The server sees the connection end; nothing further arrives or opens.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.clientAborts == 1; }, kHangMs));
    server.release();
    settle();
    EXPECT_EQ(wAutoUpdate::existing(), nullptr);
    EXPECT_EQ(readFile(downloadPath()), QByteArray("das alte Archiv"));
    EXPECT_EQ(downloadFiles(), QStringList{kArchiveName});
    EXPECT_TRUE(shown().empty());
    EXPECT_TRUE(recorded.messages().empty());
}

TEST_F(Download, ASecondDownloadTakesTheOneWindowAndEndsTheFirst)
{
    ASSERT_TRUE(heldDownload("/erstes.zip", archiveBytes(kMiB), 1000, 2));
    wAutoUpdate& w = window();
    const std::weak_ptr<cAutoUpdate> earlier = w.Updater();

    const QByteArray archive = archiveBytes(3000);
    LocalHttpServer::Answer second;
    second.body = archive;
    second.holdAfter = 2000;
    second.pieces = 2;
    serveIndex(indexText(QStringLiteral("16.03.2020"), QStringLiteral("Version 3"), QStringLiteral("y"),
                         server.base() + QStringLiteral("/zweites.zip")));
    server.answer("/zweites.zip", second);
    about->show();
    acceptOffer();

    EXPECT_EQ(wAutoUpdate::existing(), &w);
    EXPECT_EQ(w.stTitle().text(), QStringLiteral("Version 3"));
    EXPECT_TRUE(earlier.expired());
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.clientAborts == 1; }, kHangMs));

    // Only the newer transfer goes on and completes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.pbDownload().value() == 2000; }, kHangMs));
    server.release();
    ASSERT_TRUE(waitForClose());
    EXPECT_EQ(readFile(downloadPath()), archive);
    EXPECT_EQ(downloadFiles(), QStringList{kArchiveName});
}

} // namespace
