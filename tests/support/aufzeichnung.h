#pragma once
// The recording of outputs for a comparison of two revisions (scripts/record-outputs): when the
// environment variable QUENDORA_AUFZEICHNUNG names a folder, the tests write there what the
// program gave them - every sheet drawn, grade file saved and calculation result - each in a
// file of its own under <folder>/<test program>/<suite>.<test>/<running number>-<kind>.txt.
// Names and contents are the same on every run of the same tests: temporary paths read
// "<tmp>", today's date (which the sheets print) "<heute>". Without the variable nothing is
// written.

#include <QByteArray>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace aufzeichnung {

inline QString ordner()
{
    return qEnvironmentVariable("QUENDORA_AUFZEICHNUNG");
}

inline bool an()
{
    return !ordner().isEmpty();
}

// A text with every temporary folder replaced by "<tmp>" and today's date by "<heute>".
inline QString ohneTempPfade(QString s)
{
    static const QString tmp = QRegularExpression::escape(QDir::tempPath());
    static const QRegularExpression pfad(tmp + QStringLiteral("/[^/\\s\"\u201C\u201D\u201E]+"));
    const QDate heute = QDate::currentDate();
    for (const QString& form : {QStringLiteral("dd.MM.yyyy"), QStringLiteral("dd.MM.yy"), QStringLiteral("d.M.yyyy")})
        s.replace(heute.toString(form), QStringLiteral("<heute>"));
    return s.replace(pfad, QStringLiteral("<tmp>"));
}

// Writes bytes as the next recording of the running test.
inline void schreibeBytes(const QString& art, const QByteArray& inhalt)
{
    if (!an())
        return;
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    QString test = info
                       ? QString::fromUtf8(info->test_suite_name()) + QLatin1Char('.') + QString::fromUtf8(info->name())
                       : QStringLiteral("ausserhalb");
    test.replace(QLatin1Char('/'), QLatin1Char('_'));
    static QString letzter;
    static int nummer = 0;
    if (test != letzter) {
        letzter = test;
        nummer = 0;
    }
    ++nummer;
    const QString programm = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const QDir dir(ordner() + QLatin1Char('/') + programm + QLatin1Char('/') + test);
    QDir().mkpath(dir.path());
    QFile f(dir.filePath(QStringLiteral("%1-%2.txt").arg(nummer, 3, 10, QLatin1Char('0')).arg(art)));
    if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size())
        ADD_FAILURE() << "recording not written: " << f.fileName().toStdString();
}

// Writes a text, temporary paths normalised, as the next recording of the running test.
inline void schreibe(const QString& art, const QString& inhalt)
{
    if (an())
        schreibeBytes(art, ohneTempPfade(inhalt).toUtf8());
}

inline void schreibe(const QString& art, const QStringList& zeilen)
{
    schreibe(art, zeilen.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

// A grade file's bytes as saved: a plain one as its text, an enciphered one in hexadecimal.
inline void notendatei(const QByteArray& bytes, bool verschluesselt = false)
{
    if (an())
        schreibeBytes(QStringLiteral("notendatei"), verschluesselt ? bytes.toHex() + '\n' : bytes);
}

inline void notendateiAus(const QString& pfad)
{
    if (!an())
        return;
    QFile f(pfad);
    const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(nicht lesbar)");
    notendatei(bytes, !pfad.endsWith(QStringLiteral(".txt")));
}

} // namespace aufzeichnung
