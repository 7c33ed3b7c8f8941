#pragma once
// The update check. It reads the update index, a short text on the update server, compares the
// date that the index gives for the newest version with the program's own version date and ends
// in one of three ways: "Keine Information vorhanden.", the installed version is current (a
// message, or during the start-up check the start window), or the offer "Update verfügbar".
// Accepting the offer downloads the program archive into the download folder: the progress
// window (wautoupdate.h) shows the transfer, reports a failure and closes when the archive is
// complete; then the folder is shown in the system's file browser. Nothing is unpacked or
// installed.
//
// It gets the About window as the parent of its messages (and closes it where the check ends
// there), the shared state `start` and `DownloadPfad`, and the UI service for every dialog and
// for showing the folder. The index request is synchronous and holds the program for at most
// its time-out; the download runs asynchronously on the main thread.
//
// The shell calls one function, runUpdateCheck(), from the menu item, the About window's button
// and the start-up.

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QSaveFile;
class QWidget;

// The program's own version date, which the About window shows too.
inline const QString kVersionDate = QStringLiteral("01.02.2020");
// Where the update index lies on the update server.
inline const QString kIndexPath = QStringLiteral("/autoupdate/index.txt");
// The index key that names the archive's address, and the archive's file name.
inline const QString kArchiveKey = QStringLiteral("url35");
inline const QString kArchiveName = QStringLiteral("QuendoraProMac.zip");
// Error codes of the download above this base name a failure of the archive file (the base
// plus QFileDevice's error number); below it they are the server's HTTP status or Qt's network
// error number.
inline constexpr int kFileErrorBase = 1000;

struct UpdateSettings {
    // The update server, "http://host" or "http://host:port", without a trailing "/".
    QString server;
    int timeoutMs = 5000;
    QString versionDate = kVersionDate;
};

// The settings every new check takes: the build's server address (QUENDORA_UPDATE_SERVER),
// 5 seconds, the program's version date. Tests point them at a server of their own.
UpdateSettings& updateSettings();

// How a check ended.
enum class UpdateCheckResult {
    NotChecked,     // the program's own version date is no date: nothing asked, nothing shown
    NoInformation,  // "Keine Information vorhanden." was shown; the About window is closed
    Current,        // "Sie benutzen die aktuelle Version." was shown; the About window is closed
    CurrentAtStart, // `start` was set: no message, `start` cleared, About window closed, start window shown
    NewerOffered,   // "Update verfügbar" was answered; the About window stays open
};

// Runs one update check with a new checker, the About window as the parent of its messages.
// showStartWindow shows the start window; the check calls it when it finds the installed
// version current while `start` is set. Returns once the user has answered and, after
// "Update laden", once the download has started.
UpdateCheckResult runUpdateCheck(QWidget& aboutWindow, const std::function<void()>& showStartWindow);

// The value of key in text: the text between the first "<key>" and the first "</key>", as it
// stands (nothing trimmed, line ends kept). Tags are found whatever their letter case. The
// empty text when a tag is missing or the first closing tag stands before the first opening one.
QString ParseKey(const QString& key, const QString& text);

// A day.month.year date such as "01.02.2020" (blanks and line ends around it are ignored);
// an invalid QDate for anything else.
QDate parseVersionDate(const QString& text);

// Megabytes (2^20 bytes) rounded to hundredths, with a decimal comma and no trailing zeros:
// 1572864 -> "1,5", 10485760 -> "10", 1234567 -> "1,18".
QString megabyteText(qint64 bytes);

// The checker. Every check uses a new one, made by create(); the caller holds it while
// CheckVersion runs. A download hands it to the progress window, whose Updater keeps it (and
// with it the transfer) alive until the window goes. Destroying it ends a running transfer and
// leaves no partial archive behind.
class cAutoUpdate : public QObject, public std::enable_shared_from_this<cAutoUpdate> {
    Q_OBJECT
public:
    static std::shared_ptr<cAutoUpdate> create();
    ~cAutoUpdate() override;
    cAutoUpdate(const cAutoUpdate&) = delete;
    cAutoUpdate& operator=(const cAutoUpdate&) = delete;

    // The whole check with parent as the About window (see runUpdateCheck).
    UpdateCheckResult CheckVersion(QWidget& parent, const std::function<void()>& showStartWindow);

    // Starts the download of UpdateURL into the file at target: the progress window takes this
    // object and shows UpdateName, and the transfer begins; returns at once.
    void Update(const QString& target);
    // Ends a running transfer without any further event; a partly written archive is discarded
    // and a file that was there before stays as it was.
    void Close();
    bool isDownloading() const;

    // The download's events, raised by the transfer; each writes to the progress window.
    // Bytes received r of t (t < 0: the server gave no size).
    void Event_ReceiveProgress(qint64 r, qint64 t);
    // The failure's code in the title; a failure of the archive file its German reason below it.
    void Event_Error(int code, const QString& reason = {});
    void Event_DownloadComplete();

    QString UpdateVersion;     // version33 as read, unchanged
    QString UpdateURL;         // url35: the archive's address
    QString UpdateName;        // name33
    QString UpdateDescription; // description33
    QString SaveItem;          // the archive in the download folder; empty until a folder is known

private:
    cAutoUpdate();
    // The folder choice after "Update laden", then Update.
    void downloadOffered();
    void dataArrived();
    void transferFinished();
    // Ends the transfer and discards the partial file, then reports code.
    void failTransfer(int code, const QString& reason = {});

    UpdateSettings m_settings;
    QNetworkAccessManager* m_net;
    QPointer<QNetworkReply> m_reply;
    std::unique_ptr<QSaveFile> m_file;
    qint64 m_received = 0;
    qint64 m_total = -1;
};
