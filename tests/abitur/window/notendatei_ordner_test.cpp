// A student's grade file in a folder of the user's own: the load and save dialogs find it there,
// a save after a load goes back over it with one Return, subject lines the year group does not
// know are named and not dropped without a question, and an enciphered file chosen without a key
// is named enciphered.

#include "ahr_fixture.h"

#include "support/grade_file_bytes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <algorithm>

namespace {

const QByteArray kText = QByteArray("Prüfungsfächer;Gy;;\n"
                                    "Deu;11;-1;11;P;-1;-1\n"
                                    "Mat;9;-1;9;;-1;-1\n"
                                    "Bio;7;-1;7;;-1;-1\n"
                                    "Eng;-1;10;10;;-1;-1\n"
                                    "Kernfach Fremdsprache\n"
                                    "Eng\n"
                                    "Abitur\n"
                                    ";;\n"
                                    "FHR\n"
                                    ";;\n"
                                    "besondere Lernleistung\n"
                                    ";-1;0\n") +
                         kStandardNoten;

class NotendateiOrdner : public AHRTest, public ::testing::WithParamInterface<bool> {
protected:
    bool verschluesselt() const { return GetParam(); }
    QString key() const { return verschluesselt() ? QStringLiteral("geheim 7") : QString(); }
    QString dateiName(const QString& name) const { return verschluesselt() ? name : name + QStringLiteral(".txt"); }
    QString noten() const { return dir.filePath(QStringLiteral("noten")); }
    // A student's file in the user's folder "noten", beside the program's folder's own files.
    QString legeAn(const QString& name, const QByteArray& text)
    {
        EXPECT_TRUE(QDir().mkpath(noten()));
        const QString pfad = noten() + u'/' + dateiName(name);
        EXPECT_TRUE(writeGradeFile(pfad, text, key()));
        return pfad;
    }
    // Every file below the temporary folder, the program's folder, with its size.
    QStringList alleDateien() const
    {
        QStringList dateien;
        QDirIterator it(dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            dateien << QDir(dir.path()).relativeFilePath(it.filePath());
        }
        dateien.sort();
        return dateien;
    }
    static QByteArray bytes(const QString& pfad)
    {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    AHRDaten& lade(const QString& pfad)
    {
        AHRDaten& w = oeffnen();
        tippe(w.Schluessel(), key());
        recorder.paths = {pfad};
        klick(w.LadeDaten());
        return w;
    }
    const RecordingUi::Call* letzter(const QString& kind) const
    {
        const auto it = std::find_if(recorder.calls.rbegin(), recorder.calls.rend(),
                                     [&](const RecordingUi::Call& c) { return c.kind == kind; });
        return it == recorder.calls.rend() ? nullptr : &*it;
    }
};

TEST_P(NotendateiOrdner, ACorrectionIsSavedBackOverTheLoadedFileWithOneReturn)
{
    const QString pfad = legeAn(QStringLiteral("Schulz, Mia"), kText);
    const QStringList vorher = alleDateien();
    AHRDaten& w = lade(pfad);
    ASSERT_TRUE(recorder.messages().empty()) << recorder.messages().front().toStdString();
    ASSERT_EQ(w.N(zeile(QStringLiteral("Mat")), 4).text(), QStringLiteral("14"));

    leere(w.N(zeile(QStringLiteral("Mat")), 4));
    tippe(w.N(zeile(QStringLiteral("Mat")), 4), QStringLiteral("9"));
    recorder.clear();
    recorder.paths = {RecordingUi::kReturn};
    klick(w.SchSpeichern());

    const RecordingUi::Call* ordner = letzter(QStringLiteral("folder"));
    ASSERT_NE(ordner, nullptr);
    EXPECT_EQ(QDir(ordner->request.folder), QDir(noten()));
    EXPECT_EQ(letzter(QStringLiteral("ask")), nullptr) << "his own file is replaced without a question";
    EXPECT_TRUE(recorder.messages().empty());
    const QString gespeichert = QString::fromUtf8(readGradeFile(pfad, key()));
    EXPECT_TRUE(gespeichert.contains(QStringLiteral("\nMathematik;13;13;14;9;"))) << gespeichert.toStdString();
    EXPECT_EQ(alleDateien(), vorher) << "nothing is written anywhere else";

    // The next student's save starts in the same folder, and loading the file again shows the
    // correction.
    recorder.clear();
    recorder.paths = {pfad};
    klick(w.LadeDaten());
    EXPECT_EQ(QDir(letzter(QStringLiteral("open"))->request.folder), QDir(noten()));
    EXPECT_EQ(w.N(zeile(QStringLiteral("Mat")), 4).text(), QStringLiteral("9"));
}

TEST_P(NotendateiOrdner, SubjectsTheYearGroupLacksAreNamedAndASaveOverTheFileAsksFirst)
{
    globalsModule.Jhrg = QStringLiteral("Beispieljahrgang");
    const QByteArray text = kText + "Psychologie;13;13;14;14;-100;-100;2;0;0;0;0;0\n"
                                    "Geschichte;5;6;7;8;-100;-100;2;0;0;0;0;0\n"
                                    "Astronomie;9;9;9;9;-100;-100;2;0;0;0;0;0\n"
                                    "Psychologie;1;1;1;1;-100;-100;2;0;0;0;0;0\n";
    const QString pfad = legeAn(QStringLiteral("Schulz, Mia"), text);
    const QByteArray gespeichert = bytes(pfad);
    AHRDaten& w = lade(pfad);

    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(recorder.messages()[0],
              QStringLiteral("Diese Fächer der Notendatei „") + dateiName("Schulz, Mia") +
                  QStringLiteral("“ kennt der Jahrgang „Beispieljahrgang“ nicht: "
                                 "Psychologie, Astronomie. Ihre Noten wurden nicht übernommen."));
    // The rest of the file is there.
    EXPECT_EQ(w.SchName().text(), QStringLiteral("Schulz, Mia"));
    EXPECT_EQ(w.N(zeile(QStringLiteral("Mat")), 3).text(), QStringLiteral("14"));
    EXPECT_EQ(w.N(zeile(QStringLiteral("Ges")), 4).text(), QStringLiteral("8"));
    EXPECT_EQ(w.N(zeile(QStringLiteral("Deu")), 1).text(), QStringLiteral("10"));

    // Saved over the file it came from: the question, with "Abbrechen" as the default, which
    // keeps the file byte for byte.
    recorder.clear();
    recorder.paths = {RecordingUi::kReturn};
    recorder.answers = {DialogButton::Cancel};
    klick(w.SchSpeichern());
    const RecordingUi::Call* frage = letzter(QStringLiteral("ask"));
    ASSERT_NE(frage, nullptr);
    EXPECT_EQ(frage->dialog.message,
              QStringLiteral("Beim Speichern verliert die Notendatei „") + dateiName("Schulz, Mia") +
                  QStringLiteral("“ die Zeilen dieser Fächer, die der Jahrgang „Beispieljahrgang“ nicht kennt: "
                                 "Psychologie, Astronomie. Trotzdem speichern?"));
    EXPECT_EQ(frage->dialog.actionCaption, QStringLiteral("Speichern"));
    EXPECT_EQ(frage->dialog.cancelCaption, QStringLiteral("Abbrechen"));
    EXPECT_TRUE(frage->dialog.cancelIsDefault);
    EXPECT_EQ(bytes(pfad), gespeichert);

    // Saved into another folder: no question, the file stays; then over it, confirmed: the file
    // loses the lines, and the next save asks no more.
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("kopie"))));
    recorder.clear();
    recorder.paths = {dir.filePath(QStringLiteral("kopie"))};
    klick(w.SchSpeichern());
    EXPECT_EQ(letzter(QStringLiteral("ask")), nullptr);
    EXPECT_EQ(bytes(pfad), gespeichert);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("kopie/")) + dateiName("Schulz, Mia")));

    recorder.clear();
    recorder.paths = {noten()};
    recorder.answers = {DialogButton::Action};
    klick(w.SchSpeichern());
    ASSERT_NE(letzter(QStringLiteral("ask")), nullptr);
    EXPECT_FALSE(QString::fromUtf8(readGradeFile(pfad, key())).contains(QStringLiteral("Psychologie")));
    recorder.clear();
    recorder.paths = {noten()};
    klick(w.SchSpeichern());
    EXPECT_EQ(letzter(QStringLiteral("ask")), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Formen, NotendateiOrdner, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "verschluesselt" : "Text"; });

using VerschluesselteDatei = AHRTest;

TEST_F(VerschluesselteDatei, IsListedAndChosenWithoutAKeyNamedEnciphered)
{
    const QString pfad = dir.filePath(QStringLiteral("Schulz, Mia"));
    ASSERT_TRUE(writeGradeFile(pfad, kText, QStringLiteral("geheim")));
    AHRDaten& w = oeffnen();
    tippe(w.SchName(), QStringLiteral("Anna"));
    recorder.answers = {DialogButton::Alternate}; // "Nicht speichern"
    recorder.paths = {pfad};
    klick(w.LadeDaten());

    ASSERT_EQ(recorder.calls.size(), 3u); // the question, the open dialog, the message
    const FileDialogRequest& r = recorder.calls[1].request;
    const QStringList filter = r.filter.isEmpty() ? QStringList() : QDir(r.folder, r.filter).nameFilters();
    EXPECT_TRUE(r.filter.isEmpty() || QDir::match(filter, QStringLiteral("Schulz, Mia"))) << r.filter.toStdString();
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(recorder.messages()[0], QStringLiteral("Die Notendatei „Schulz, Mia“ ist verschlüsselt. Tragen Sie den "
                                                     "Schlüssel bei „optional: Passwort“ ein und laden Sie sie noch "
                                                     "einmal."));
    EXPECT_EQ(w.SchName().text(), QStringLiteral("Anna")) << "the window stays as it was";

    // With the key it loads.
    recorder.clear();
    tippe(w.Schluessel(), QStringLiteral("geheim"));
    recorder.answers = {DialogButton::Alternate};
    recorder.paths = {pfad};
    klick(w.LadeDaten());
    EXPECT_TRUE(recorder.messages().empty());
    EXPECT_EQ(w.SchName().text(), QStringLiteral("Schulz, Mia"));
}

// As the message says, the key is typed and "laden" pressed again: the dialog starts where the
// enciphered file lies, not in the folder of the last load.
TEST_F(VerschluesselteDatei, TheRetryStartsInItsFolder)
{
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("noten")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("post")));
    const QString vorher = dir.filePath(QStringLiteral("noten/Anna.txt"));
    const QString pfad = dir.filePath(QStringLiteral("post/Schulz, Mia"));
    ASSERT_TRUE(writeGradeFile(vorher, kText, QString()));
    ASSERT_TRUE(writeGradeFile(pfad, kText, QStringLiteral("geheim")));
    AHRDaten& w = oeffnen();
    recorder.paths = {vorher};
    klick(w.LadeDaten());
    ASSERT_EQ(w.SchName().text(), QStringLiteral("Anna"));

    recorder.paths = {pfad};
    klick(w.LadeDaten());
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_TRUE(recorder.messages()[0].contains(QStringLiteral("ist verschlüsselt")));

    recorder.clear();
    tippe(w.Schluessel(), QStringLiteral("geheim"));
    recorder.paths = {pfad};
    klick(w.LadeDaten());
    ASSERT_EQ(recorder.calls.size(), 1u) << "loaded without a message";
    EXPECT_EQ(QDir(recorder.calls[0].request.folder), QDir(dir.filePath(QStringLiteral("post"))));
    EXPECT_EQ(w.SchName().text(), QStringLiteral("Schulz, Mia"));
}

} // namespace
