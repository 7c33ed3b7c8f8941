#include "update/auto_update.h"

#include "model/globals.h"
#include "platform/file_reason.h"
#include "platform/text.h"
#include "platform/ui_service.h"
#include "shell/preferences.h"
#include "update/wautoupdate.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>

#ifndef QUENDORA_UPDATE_SERVER
#define QUENDORA_UPDATE_SERVER "http://quendora.example"
#endif

namespace {

// An update index is a few lines; anything far larger is no index.
constexpr qsizetype kMaxIndexBytes = 1 << 20;

const QString kKeineInformation = QStringLiteral("Keine Information vorhanden.");
const QString kAktuelleVersion = QStringLiteral("Sie benutzen die aktuelle Version.");

// GETs address and waits for the body at most timeoutMs, with the user's input held back. A
// request that fails or runs out of time gives what of the body had arrived; an answer with
// an error status gives nothing, since an error page is no index.
QString fetchIndex(const QUrl& address, int timeoutMs)
{
    QNetworkAccessManager net;
    QNetworkReply* reply = net.get(QNetworkRequest(address));
    QByteArray body;
    bool tooLarge = false;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    // Collect as it arrives: after abort() nothing can be read any more.
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        body += reply->readAll();
        if (body.size() > kMaxIndexBytes) {
            tooLarge = true;
            loop.quit();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(timeoutMs);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    timer.stop();
    const bool finished = reply->isFinished();
    if (finished && !tooLarge)
        body += reply->readAll();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    reply->disconnect(&loop);
    if (!finished)
        reply->abort();
    delete reply;
    if (tooLarge)
        return {};
    if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299))
        return {};
    return QString::fromUtf8(body);
}

// The code of a failure of the archive file. A write cut short by a full disk leaves the file
// without an error of its own: it counts as a write error.
int fileErrorCode(const QSaveFile& file)
{
    const QFileDevice::FileError e = file.error();
    return kFileErrorBase + int(e == QFileDevice::NoError ? QFileDevice::WriteError : e);
}

// Why the archive file failed, in German, from the error number the failing call left. A folder
// standing in the archive's place is refused before the system is asked, without a number.
QString fileFailureReason(const QSaveFile& file, int error)
{
    if (error == 0 && QFileInfo(file.fileName()).isDir())
        error = EISDIR;
    return germanFileReason(file, error);
}

void closeWindow(const QPointer<QWidget>& window)
{
    if (window)
        window->close();
}

} // namespace

UpdateSettings& updateSettings()
{
    static UpdateSettings settings{QStringLiteral(QUENDORA_UPDATE_SERVER), 5000, kVersionDate};
    return settings;
}

UpdateCheckResult runUpdateCheck(QWidget& aboutWindow, const std::function<void()>& showStartWindow)
{
    const std::shared_ptr<cAutoUpdate> checker = cAutoUpdate::create();
    return checker->CheckVersion(aboutWindow, showStartWindow);
}

QString ParseKey(const QString& key, const QString& text)
{
    const QString opening = QLatin1Char('<') + key + QLatin1Char('>');
    const QString closing = QStringLiteral("</") + key + QLatin1Char('>');
    // Both searched from the start of the text.
    const qsizetype a = text.indexOf(opening, 0, Qt::CaseInsensitive);
    const qsizetype c = text.indexOf(closing, 0, Qt::CaseInsensitive);
    if (a < 0 || c < 0)
        return {};
    const qsizetype start = a + opening.size();
    if (c < start)
        return {};
    return text.mid(start, c - start);
}

QDate parseVersionDate(const QString& text)
{
    // Qt takes a signed year ("1.3.-2021"); a version is dated in our era, or not at all.
    const QDate date = QDate::fromString(text::trim(text), QStringLiteral("d.M.yyyy"));
    return date.isValid() && date.year() >= 1 ? date : QDate();
}

QString megabyteText(qint64 bytes)
{
    const qint64 hundredths = std::llround(double(std::max<qint64>(bytes, 0)) / 1048576.0 * 100.0);
    const QString whole = QString::number(hundredths / 100);
    const qint64 rest = hundredths % 100;
    if (rest == 0)
        return whole;
    QString fraction = QStringLiteral("%1").arg(rest, 2, 10, QLatin1Char('0'));
    if (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    return whole + QLatin1Char(',') + fraction;
}

// ---------------------------------------------------------------- cAutoUpdate

std::shared_ptr<cAutoUpdate> cAutoUpdate::create()
{
    return std::shared_ptr<cAutoUpdate>(new cAutoUpdate);
}

cAutoUpdate::cAutoUpdate() : m_settings(updateSettings()), m_net(new QNetworkAccessManager(this)) {}

cAutoUpdate::~cAutoUpdate()
{
    Close();
}

UpdateCheckResult cAutoUpdate::CheckVersion(QWidget& parent, const std::function<void()>& showStartWindow)
{
    const QPointer<QWidget> about(&parent);
    auto& g = globalsModule;

    const QDate own = parseVersionDate(m_settings.versionDate);
    if (!own.isValid())
        return UpdateCheckResult::NotChecked;

    const QString content = fetchIndex(QUrl(m_settings.server + kIndexPath), m_settings.timeoutMs);
    UpdateVersion = ParseKey(QStringLiteral("version33"), content);
    const QDate offered = parseVersionDate(UpdateVersion);

    if (!offered.isValid()) {
        ui().information(kKeineInformation, about);
        closeWindow(about);
        return UpdateCheckResult::NoInformation;
    }

    if (offered <= own) {
        if (g.start) {
            g.start = false;
            closeWindow(about);
            if (showStartWindow)
                showStartWindow();
            return UpdateCheckResult::CurrentAtStart;
        }
        ui().information(kAktuelleVersion, about);
        closeWindow(about);
        return UpdateCheckResult::Current;
    }

    UpdateName = ParseKey(QStringLiteral("name33"), content);
    UpdateDescription = ParseKey(QStringLiteral("description33"), content);
    UpdateURL = ParseKey(kArchiveKey, content);

    MessageDialog offer;
    offer.message = QStringLiteral("Update verfügbar");
    offer.explanation = UpdateName + QLatin1Char('\n') + QStringLiteral("Version: ") + UpdateVersion +
                        QStringLiteral("\n\n") + UpdateDescription;
    offer.actionCaption = QStringLiteral("Update laden");
    offer.cancelCaption = QStringLiteral("Abbruch");
    offer.parent = about;
    if (ui().ask(offer) == DialogButton::Action)
        downloadOffered();
    return UpdateCheckResult::NewerOffered;
}

void cAutoUpdate::downloadOffered()
{
    auto& g = globalsModule;
    QString folder;
    if (!g.DownloadPfad.isEmpty()) {
        // The folder chosen earlier in this run. One that has gone since is forgotten, and the
        // user chooses again.
        const QString stored = QDir::fromNativeSeparators(g.DownloadPfad);
        if (QFileInfo(stored).isDir())
            folder = stored;
        else
            g.DownloadPfad.clear();
    }
    if (g.DownloadPfad.isEmpty()) {
        FileDialogRequest request;
        request.title = QStringLiteral("Ordner für das heruntergeladene Update wählen");
        request.acceptCaption = QStringLiteral("Auswählen");
        const QString chosen = ui().selectFolder(request);
        if (!chosen.isEmpty()) {
            folder = chosen;
            g.DownloadPfad = QDir::toNativeSeparators(chosen);
            prefspeichern();
        }
    }
    if (folder.isEmpty())
        return;
    SaveItem = QDir(folder).filePath(kArchiveName);
    Update(SaveItem);
}

void cAutoUpdate::Update(const QString& target)
{
    wAutoUpdate::instance().Associate(shared_from_this());
    wAutoUpdate::instance().stTitle().setText(UpdateName);

    Close();
    m_received = 0;
    m_total = -1;
    // Only a web address is fetched: the index must not make the program copy a local file.
    const QUrl address(UpdateURL, QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        Event_Error(QNetworkReply::ProtocolUnknownError);
        return;
    }
    // The archive is written beside its final place and takes that place only when it is
    // complete, so a broken transfer leaves an earlier archive as it was.
    m_file = std::make_unique<QSaveFile>(target);
    // Unbuffered, so that a full disk shows at the write that fails and never lets commit()
    // put a short archive in place.
    errno = 0;
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const int code = fileErrorCode(*m_file);
        const QString reason = fileFailureReason(*m_file, errno);
        m_file.reset();
        Event_Error(code, reason);
        return;
    }
    m_reply = m_net->get(QNetworkRequest(address));
    // The progress counts what was written, at every piece: Qt's own progress report skips a
    // piece that follows the last report within a tenth of a second, and a transfer that stalls
    // right after such a piece would show less than has arrived for as long as it stalls.
    connect(m_reply, &QNetworkReply::readyRead, this, &cAutoUpdate::dataArrived);
    connect(m_reply, &QNetworkReply::finished, this, &cAutoUpdate::transferFinished);
}

bool cAutoUpdate::isDownloading() const
{
    return m_reply != nullptr;
}

void cAutoUpdate::Close()
{
    if (m_reply) {
        QNetworkReply* reply = m_reply;
        m_reply = nullptr;
        // abort() raises finished: nothing of it may reach this object any more.
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    if (m_file) {
        m_file->cancelWriting();
        m_file.reset();
    }
}

void cAutoUpdate::dataArrived()
{
    if (!m_reply || !m_file)
        return;
    const QByteArray data = m_reply->readAll();
    errno = 0;
    if (m_file->write(data) != data.size()) {
        failTransfer(fileErrorCode(*m_file), fileFailureReason(*m_file, errno));
        return;
    }
    m_received += data.size();
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    m_total = length.isValid() ? length.toLongLong() : -1;
    Event_ReceiveProgress(m_received, m_total);
}

void cAutoUpdate::failTransfer(int code, const QString& reason)
{
    Close();
    Event_Error(code, reason);
}

void cAutoUpdate::transferFinished()
{
    // The progress window may let go of this object while the reports below run.
    const std::shared_ptr<cAutoUpdate> self = shared_from_this();
    QNetworkReply* reply = m_reply;
    if (!reply)
        return;
    m_reply = nullptr;
    reply->disconnect(this);
    reply->deleteLater();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // What arrived after the last piece was read.
    const QByteArray rest = reply->readAll();
    m_received += rest.size();
    if (m_total < 0) {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        m_total = length.isValid() ? length.toLongLong() : -1;
    }
    if (!rest.isEmpty())
        Event_ReceiveProgress(m_received, m_total);
    int code = 0;
    if (reply->error() != QNetworkReply::NoError)
        code = status >= 400 ? status : int(reply->error());
    else if (status < 200 || status > 299) // an answer that is no archive: an error page, a redirect not followed
        code = status > 0 ? status : int(QNetworkReply::ProtocolFailure);
    else if (m_total > 0 && m_received < m_total)
        code = QNetworkReply::RemoteHostClosedError; // the connection ended before the archive did

    QString reason;
    if (code == 0 && m_file) {
        errno = 0;
        if (m_file->write(rest) != rest.size() || !m_file->commit()) {
            code = fileErrorCode(*m_file);
            reason = fileFailureReason(*m_file, errno);
        }
    } else if (m_file) {
        m_file->cancelWriting();
    }
    m_file.reset();

    if (code != 0)
        Event_Error(code, reason);
    else
        Event_DownloadComplete();
}

void cAutoUpdate::Event_ReceiveProgress(qint64 r, qint64 t)
{
    ProgressBar& bar = wAutoUpdate::instance().pbDownload();
    if (t < 0) {
        // No size given: the bar runs as a busy indicator and the line counts what arrived.
        bar.setRange(0, 0);
        wAutoUpdate::instance().stProgress().setText(megabyteText(r) + QStringLiteral(" MB"));
        return;
    }
    // The bar counts bytes; an archive beyond its range is counted in larger steps.
    int shift = 0;
    while ((t >> shift) > INT_MAX)
        ++shift;
    bar.setMaximum(int(t >> shift));
    bar.setValue(int(std::clamp<qint64>(r, 0, t) >> shift));
    wAutoUpdate::instance().stProgress().setText(megabyteText(r) + QStringLiteral(" MB von ") + megabyteText(t) +
                                                 QStringLiteral(" MB"));
}

void cAutoUpdate::Event_Error(int code, const QString& reason)
{
    wAutoUpdate::instance().stTitle().setText(QStringLiteral("Fehler ") + QString::number(code) +
                                              QStringLiteral(" aufgetreten."));
    // A failure of the archive file says its reason in German on the line below.
    if (!reason.isEmpty())
        wAutoUpdate::instance().stProgress().setText(reason);
}

void cAutoUpdate::Event_DownloadComplete()
{
    const std::shared_ptr<cAutoUpdate> self = shared_from_this();
    wAutoUpdate::instance().close();
    ui().openExternal(QUrl::fromLocalFile(QFileInfo(SaveItem).absolutePath()).toString());
}
