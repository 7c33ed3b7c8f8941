#include "platform/save_file.h"

#include "support/file_size_limit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(fehlt)");
}

QStringList entries(const QTemporaryDir& dir)
{
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The child's answer: "ok", or "failed:" and the reason.
std::string attempt(const QString& path, const QByteArray& bytes)
{
    const FileWrite w = writeFileAtomically(path, bytes);
    return w ? std::string("ok") : "failed:" + w.reason.toStdString();
}

} // namespace

TEST(SaveFile, AWriteThatDoesNotFitKeepsTheOldFileAndLeavesNoTemporaryFile)
{
    const QByteArray old(300, 'a');
    // Beyond the limit but as small as a grade file: written buffered, it would sit in memory
    // until commit, whose failing flush goes unseen, and an empty file would take the old one's
    // place.
    const QByteArray bigger(3000, 'b');
    for (const bool oldExists : {true, false}) {
        SCOPED_TRACE(oldExists);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Notendatei.txt"));
        if (oldExists) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(old);
        }
        const auto answer = runWithFileSizeLimit(1024, [&] { return attempt(path, bigger); });
        ASSERT_TRUE(answer.has_value());
        EXPECT_TRUE(answer->starts_with("failed:")) << *answer;
        EXPECT_GT(answer->size(), std::string("failed:").size()) << "the reason is named";
        if (oldExists) {
            EXPECT_EQ(readAll(path), old);
            EXPECT_EQ(entries(dir), QStringList{QStringLiteral("Notendatei.txt")});
        } else {
            EXPECT_TRUE(entries(dir).isEmpty()) << entries(dir).join(u',').toStdString();
        }
    }
}

TEST(SaveFile, AWriteThatFitsReplacesTheFileWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Quendora.pref"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(5000, 'a'));
    }
    const auto answer = runWithFileSizeLimit(8192, [&] { return attempt(path, "#Update ja\n"); });
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, "ok");
    EXPECT_EQ(readAll(path), QByteArray("#Update ja\n"));
    EXPECT_EQ(entries(dir), QStringList{QStringLiteral("Quendora.pref")});

    // A folder that is not there: nothing is written, and the reason is given.
    const FileWrite w = writeFileAtomically(dir.filePath(QStringLiteral("fehlt/x.txt")), "x");
    EXPECT_FALSE(w);
    EXPECT_FALSE(w.reason.isEmpty());
}

// Every failure is said in German, by its cause, never in the system's English words.
TEST(SaveFile, TheReasonOfAFailureIsGerman)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Ordner")));
    const struct {
        const char* name;
        QString path;
        QString reason;
    } cases[] = {
        {"folder gone", dir.filePath(QStringLiteral("fehlt/x.txt")),
         QStringLiteral("Der Ordner oder die Datei ist nicht (mehr) vorhanden.")},
        {"name too long", dir.filePath(QString(300, u'n')), QStringLiteral("Der Dateiname ist zu lang.")},
        {"a folder of that name", dir.filePath(QStringLiteral("Ordner")),
         QStringLiteral("Unter diesem Namen steht ein Ordner.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FileWrite w = writeFileAtomically(c.path, "x");
        EXPECT_FALSE(w);
        EXPECT_EQ(w.reason.toStdString(), c.reason.toStdString());
    }
    const auto full = runWithFileSizeLimit(
        1024, [&] { return attempt(dir.filePath(QStringLiteral("gross.txt")), QByteArray(3000, 'b')); });
    ASSERT_TRUE(full.has_value());
    EXPECT_EQ(*full, "failed:Die Datei wäre größer, als das System erlaubt.");
}
