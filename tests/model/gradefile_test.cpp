#include "catalogue_fixture.h"
#include "model/blowfish.h"
#include "model/gradefile.h"
#include "platform/program_folder.h"
#include "support/aufzeichnung.h"
#include "support/file_size_limit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <functional>

namespace {

// A small record of three subjects, and its grade-file text.
const char* const kRecordText = "Prüfungsfächer;AGy;2;\n"
                                "Deu;12;-1;12;P;-1;-1\n"
                                "Mat;9;-10;9;;-1;-1\n"
                                "Eng;5;-5;7;;-1;-1\n"
                                "Spo;-1;11;11;;8;10\n"
                                "Kernfach Fremdsprache\n"
                                "Eng\n"
                                "Abitur\n"
                                ";400;\n"
                                "FHR\n"
                                "FHR 2,3;0;-\n"
                                "besondere Lernleistung\n"
                                "Energie, Wende;13;2\n"
                                "Noten\n"
                                "Deutsch;10;11;12;13;-100;-100;4;0;0;0;1;0\n"
                                "Englisch;8;9;-100;-100;-100;-100;3;0;0;1;0;0\n"
                                "Mathematik;15;14;13;12;7;6;4;5;6;3;1;1\n";

const Integer kRows[3][12] = {
    {10, 11, 12, 13, -100, -100, 4, 0, 0, 0, 1, 0},
    {8, 9, -100, -100, -100, -100, 3, 0, 0, 1, 0, 0},
    {15, 14, 13, 12, 7, 6, 4, 5, 6, 3, 1, 1},
};

struct Exam {
    const char* pf;
    Integer s, m, erg;
    const char* pro;
    Integer prkt1, prkt2;
};
const Exam kExams[4] = {
    {"Deu", 12, -1, 12, "P", -1, -1},
    {"Mat", 9, -10, 9, "", -1, -1},
    {"Eng", 5, -5, 7, "", -1, -1},
    {"Spo", -1, 11, 11, "", 8, 10},
};

QByteArray readAll(const QString& path)
{
    aufzeichnung::notendateiAus(path);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The message for a cut copy of the file of that name.
QString cutMessage(const char* fileName)
{
    return QStringLiteral("Die Notendatei „") + QString::fromUtf8(fileName) +
           QStringLiteral("“ ist unvollständig: Sie bricht mitten in einer Zeile ab, vielleicht ist sie eine "
                          "beschädigte Kopie. Sie wurde nicht geladen.");
}

// A UTF-8 text as an editor saves it in code page 1252 ("ANSI"); the text holds only characters
// of Latin-1, which the code page shares.
QByteArray ansi(const QByteArray& utf8)
{
    const QString text = QString::fromUtf8(utf8);
    const QByteArray bytes = text.toLatin1();
    EXPECT_EQ(QString::fromLatin1(bytes), text);
    return bytes;
}

// The bytes with blank lines added, or blanks before the last line end, until their size is
// (or is not) a whole number of 8-byte blocks.
QByteArray padded(QByteArray bytes, bool wholeBlocks, bool blankLines = true)
{
    while ((bytes.size() % 8 == 0) != wholeBlocks) {
        if (blankLines)
            bytes.append('\n');
        else
            bytes.insert(bytes.size() - 1, ' ');
    }
    return bytes;
}

QByteArray encipher(QByteArray bytes, const QString& key)
{
    Blowfish bf;
    bf.setKey(key.toUtf8());
    bf.Encrypt(bytes);
    return bytes;
}

class GradeFiles : public CatalogueTest {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        setList("Deu, Eng, Mat");
    }

    static void fillRecord()
    {
        GlobalsModule& g = globalsModule;
        g.Name = QStringLiteral("Anna Beispiel");
        g.Schulform = QStringLiteral("AGy");
        g.FrSpr2 = true;
        for (Integer k = 1; k <= 4; ++k) {
            const Exam& e = kExams[k - 1];
            g.PF[k] = QString::fromUtf8(e.pf);
            g.PFs[k] = e.s;
            g.PFm[k] = e.m;
            g.PFErg[k] = e.erg;
            g.PFPro[k] = QString::fromUtf8(e.pro);
            g.PFprkt1[k] = e.prkt1;
            g.PFprkt2[k] = e.prkt2;
        }
        g.SpracheKernf = QStringLiteral("Eng");
        g.AHRT1 = 400;
        g.AHRT2 = KeinWert;
        g.FHRErgebn = QStringLiteral("FHR 2,3");
        g.FHRT2 = ZusatzVerzicht;
        g.BLThema = QStringLiteral("Energie; Wende");
        g.BL = 13;
        g.BLBlock = 2;
        for (Integer j = 1; j <= 3; ++j)
            for (Integer c = 1; c <= 12; ++c)
                g.daten(j, c) = kRows[j - 1][c - 1];
    }

    // What a window does before it reads a file: keep the list, clear the record.
    static void clearRecord()
    {
        const auto list = globalsModule.Faechernam;
        const Integer n = globalsModule.fachanzahl;
        const QString pfad = globalsModule.pfad;
        globalsModule = GlobalsModule{};
        globalsModule.Faechernam = list;
        globalsModule.fachanzahl = n;
        globalsModule.pfad = pfad;
        globalsModule.daten.fill(KeineNote);
    }

    static void expectRecordLoaded()
    {
        const GlobalsModule& g = globalsModule;
        EXPECT_EQ(g.Schulform, QStringLiteral("AGy"));
        EXPECT_TRUE(g.FrSpr2);
        EXPECT_FALSE(g.whl);
        for (Integer k = 1; k <= 4; ++k) {
            SCOPED_TRACE(k);
            const Exam& e = kExams[k - 1];
            EXPECT_EQ(g.PF[k], QString::fromUtf8(e.pf));
            EXPECT_EQ((std::vector<Integer>{g.PFs[k], g.PFm[k], g.PFErg[k], g.PFprkt1[k], g.PFprkt2[k]}),
                      (std::vector<Integer>{e.s, e.m, e.erg, e.prkt1, e.prkt2}));
            EXPECT_EQ(g.PFPro[k], QString::fromUtf8(e.pro));
        }
        EXPECT_EQ(g.SpracheKernf, QStringLiteral("Eng"));
        EXPECT_EQ(g.AHRErgebn, QString());
        EXPECT_EQ(g.AHRT1, 400);
        EXPECT_EQ(g.AHRT2, KeinWert); // an empty result comes back empty
        EXPECT_EQ(g.FHRErgebn, QStringLiteral("FHR 2,3"));
        EXPECT_EQ(g.FHRT1, 0);
        EXPECT_EQ(g.FHRT2, ZusatzVerzicht);
        EXPECT_EQ(g.BLThema, QStringLiteral("Energie, Wende"));
        EXPECT_EQ(g.BL, 13);
        EXPECT_EQ(g.BLBlock, 2);
        for (Integer j = 1; j <= 3; ++j)
            for (Integer c = 1; c <= 12; ++c)
                EXPECT_EQ(g.daten(j, c), kRows[j - 1][c - 1]) << "daten(" << j << ", " << c << ")";
    }

    QString path(const char* name) const { return files.filePath(QString::fromUtf8(name)); }

    QTemporaryDir files; // the grade files, apart from the catalogue
};

TEST_F(GradeFiles, PlainFileIsTheExactTextAndLoadsBack)
{
    fillRecord();
    rec.paths = {files.path()};
    EXPECT_EQ(SchSpeichere(), SaveResult::Saved);
    const QString file = path("Anna Beispiel.txt");
    EXPECT_EQ(readAll(file), QByteArray(kRecordText));
    EXPECT_EQ(globalsModule.pfad, file);
    ASSERT_EQ(rec.calls.size(), 1u);
    EXPECT_EQ(rec.calls[0].kind, QStringLiteral("folder"));
    EXPECT_EQ(rec.calls[0].request.acceptCaption, QStringLiteral("Auswählen"));
    EXPECT_EQ(rec.calls[0].request.title, QStringLiteral("Ordner für die Notendatei wählen"));
    EXPECT_EQ(rec.calls[0].request.folder, programFolder()); // no grade file yet

    clearRecord();
    rec.clear();
    rec.paths = {file};
    EXPECT_TRUE(Datenladen());
    expectRecordLoaded();
    EXPECT_EQ(NotendateiText(), QString::fromUtf8(kRecordText)) << "what was read is written again as it was";
    EXPECT_EQ(globalsModule.Name, QStringLiteral("Anna Beispiel"));
    EXPECT_EQ(globalsModule.pfad, file);
    ASSERT_EQ(rec.calls.size(), 1u);
    EXPECT_EQ(rec.calls[0].kind, QStringLiteral("open"));
    EXPECT_EQ(rec.calls[0].request.title, QStringLiteral("Wählen Sie Ihre Notendatei"));
    EXPECT_EQ(rec.calls[0].request.folder, files.path()); // the folder of the last grade file
    EXPECT_TRUE(rec.calls[0].request.filter.isEmpty());   // enciphered files are listed too
}

TEST_F(GradeFiles, EncipheredFileIsTheEncipheredTextAndLoadsBack)
{
    fillRecord();
    const QString key = QStringLiteral("Schlüssel ");
    rec.paths = {files.path()};
    EXPECT_EQ(SchSpeichere1(key), SaveResult::Saved);
    const QString file = path("Anna Beispiel");
    const QByteArray stored = readAll(file);
    EXPECT_EQ(stored, encipher(QByteArray(kRecordText), key));
    EXPECT_EQ(stored.size() % 8, 0);
    EXPECT_NE(stored, encipher(QByteArray(kRecordText), key.trimmed()));
    EXPECT_EQ(stored, encipher(QByteArray(kRecordText), key + key)); // key bytes repeat anyway

    clearRecord();
    rec.clear();
    rec.paths = {file};
    EXPECT_TRUE(Datenladen1(key));
    expectRecordLoaded();
    EXPECT_EQ(globalsModule.Name, QStringLiteral("Anna Beispiel"));
    ASSERT_EQ(rec.calls.size(), 1u);
    EXPECT_TRUE(rec.calls[0].request.filter.isEmpty());
}

TEST_F(GradeFiles, DialogsStartInTheProgramFolderAndCancellingChangesNothing)
{
    fillRecord();
    const QString before = NotendateiText();
    EXPECT_TRUE(waehleNotendatei().isEmpty());
    EXPECT_TRUE(waehleNotendatei1().isEmpty());
    EXPECT_EQ(SchSpeichere(), SaveResult::Cancelled);
    EXPECT_EQ(SchSpeichere1(QStringLiteral("k")), SaveResult::Cancelled);
    EXPECT_FALSE(Datenladen());
    EXPECT_FALSE(Datenladen1(QStringLiteral("k")));
    ASSERT_EQ(rec.calls.size(), 6u);
    EXPECT_EQ(rec.calls[0].request.folder, programFolder());
    EXPECT_TRUE(rec.messages().empty());
    EXPECT_TRUE(globalsModule.pfad.isEmpty());
    EXPECT_EQ(globalsModule.Name, QStringLiteral("Anna Beispiel"));
    EXPECT_EQ(NotendateiText(), before);
    EXPECT_TRUE(QDir(files.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
}

TEST_F(GradeFiles, StudentNamesThatCannotBeAFileNameAreRefused)
{
    struct Case {
        const char* name;
        const char* message;
    };
    const Case cases[] = {
        {"", "Schülername fehlt."},
        {"../Anna", "Der Schülername darf kein '/' enthalten und nicht '.' oder '..' lauten."},
        {".", "Der Schülername darf kein '/' enthalten und nicht '.' oder '..' lauten."},
        {"..", "Der Schülername darf kein '/' enthalten und nicht '.' oder '..' lauten."},
    };
    for (const Case& c : cases) {
        for (bool enciphered : {false, true}) {
            SCOPED_TRACE(c.name);
            rec.clear();
            rec.paths = {files.path()};
            globalsModule.Name = QString::fromUtf8(c.name);
            EXPECT_EQ(enciphered ? SchSpeichere1(QStringLiteral("k")) : SchSpeichere(), SaveResult::Refused);
            EXPECT_EQ(messagesOf(rec), QStringList{QString::fromUtf8(c.message)});
            EXPECT_EQ(rec.calls.size(), 1u); // no folder dialog
        }
    }
    EXPECT_TRUE(QDir(files.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
}

TEST_F(GradeFiles, AFailedSaveNamesTheReasonAndKeepsWhatWasThere)
{
    fillRecord();
    ASSERT_TRUE(QDir(files.path()).mkdir(QStringLiteral("Anna Beispiel.txt"))); // in the way of the file
    const QString missing = path("fehlt");
    rec.paths = {missing, files.path()};
    rec.answers = {DialogButton::Action}; // replace what stands in the way
    EXPECT_EQ(SchSpeichere1(QStringLiteral("k")), SaveResult::Failed);
    EXPECT_EQ(SchSpeichere(), SaveResult::Failed);
    // The reason in German, never the system's English words.
    EXPECT_EQ(rec.messages(),
              (std::vector<QString>{QStringLiteral("Die Notendatei konnte nicht gespeichert werden.\n"
                                                   "Der Ordner oder die Datei ist nicht (mehr) vorhanden."),
                                    QStringLiteral("Die Notendatei konnte nicht gespeichert werden.\n"
                                                   "Unter diesem Namen steht ein Ordner.")}));
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_TRUE(QFileInfo(path("Anna Beispiel.txt")).isDir());
    EXPECT_EQ(QDir(files.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Anna Beispiel.txt")});

    // More subjects than the grade matrix holds: nothing is written.
    rec.clear();
    setList("Deu, Eng, Mat, Bio, Che, Phy, Inf, Spo, Sem, Kun, Mus, The, Mpr, PGW, Geo, Ges, Wir, Rel, Phi, Päd, "
            "Frz, Spa, Spn, Lat, SpT, Sek, Deu, Eng, Mat, Bio, Che");
    globalsModule.Name = QStringLiteral("Zu viele");
    writeFile(path("Zu viele.txt"), "vorher\n");
    rec.paths = {files.path()};
    rec.answers = {DialogButton::Action};
    EXPECT_EQ(SchSpeichere(), SaveResult::Failed);
    EXPECT_EQ(messagesOf(rec), QStringList{QStringLiteral("OutOfBoundsException in Hauptprogramm")});
    EXPECT_EQ(readAll(path("Zu viele.txt")), QByteArray("vorher\n")) << "the previous file stays as it was";

    // Reading under that list fills the rows up to subject 30 and never reaches past them:
    // "Che" stands at positions 5 and 31.
    const QStringList lines = QString::fromUtf8(kRecordText).split(QLatin1Char('\n'));
    EXPECT_NO_THROW(NotendateiUebernehmen(lines + QStringList{QStringLiteral("Chemie;7")}));
    EXPECT_EQ(globalsModule.daten(5, 1), 7);
}

TEST_F(GradeFiles, ASaveOntoAFullDiskKeepsTheOldFileAndSaysSo)
{
    fillRecord();
    const QByteArray plainBefore = "Prüfungsfächer;Gy;;\nvorher\n";
    const QByteArray encipheredBefore = encipher("Prüfungsfächer;HaK;;\n", QStringLiteral("k"));
    writeFile(path("Anna Beispiel.txt"), plainBefore);
    writeFile(path("Anna Beispiel"), encipheredBefore);
    for (const bool enciphered : {false, true}) {
        SCOPED_TRACE(enciphered);
        // The disk takes 100 bytes of a file, the grade file has several hundred.
        const auto answer = runWithFileSizeLimit(100, [&] {
            rec.paths = {files.path()};
            rec.answers = {DialogButton::Action};
            const SaveResult r = enciphered ? SchSpeichere1(QStringLiteral("k")) : SchSpeichere();
            return (r == SaveResult::Failed ? "Failed|" : "not failed|") + messagesOf(rec).join(u'|').toStdString();
        });
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(*answer, "Failed|Die Notendatei konnte nicht gespeichert werden.\n"
                           "Die Datei wäre größer, als das System erlaubt.");
        EXPECT_EQ(readAll(path("Anna Beispiel.txt")), plainBefore);
        EXPECT_EQ(readAll(path("Anna Beispiel")), encipheredBefore);
        EXPECT_EQ(QDir(files.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  (QStringList{QStringLiteral("Anna Beispiel"), QStringLiteral("Anna Beispiel.txt")}));
    }
}

TEST_F(GradeFiles, FilesThatAreNoGradeFilesOrNeedAnotherKeyAreRefused)
{
    const QString notGrade = QStringLiteral("Die Datei ist keine Notendatei.");
    const QString wrongKey = QStringLiteral("Die Notendatei kann mit diesem Schlüssel nicht gelesen werden.");
    const QString incomplete = cutMessage("Kandidat");
    const QByteArray record(kRecordText);
    const QByteArray twelveLines = record.left(record.indexOf("Energie"));
    // A plain file under a key is not refused for its key: the key field is in the way.
    const QString notEnciphered = QStringLiteral(
        "Die Notendatei „Kandidat“ ist nicht verschlüsselt. Leeren Sie das Feld für den Schlüssel, um sie zu laden.");
    // An enciphered grade file chosen without a key is named so; other bytes that are no text
    // stay "keine Notendatei".
    const QString enciphered = QStringLiteral("Die Notendatei „Kandidat“ ist verschlüsselt. Tragen Sie den Schlüssel "
                                              "bei „optional: Passwort“ ein und laden Sie sie noch einmal.");
    const auto noise = [](qsizetype n) {
        QRandomGenerator random(38);
        QByteArray b(n, '\0');
        for (char& c : b)
            c = static_cast<char>(random.bounded(1, 256));
        return b;
    };
    // Its length a multiple of 8, so that it is deciphered before it is refused.
    const QByteArray wholeBlocks = record + QByteArray(8 - record.size() % 8, ' ');
    struct Case {
        const char* what;
        QByteArray bytes;
        bool enciphered;
        QString message;
    };
    const Case cases[] = {
        {"plain text", "Hallo\nWelt\n", false, notGrade},
        {"no header word", QByteArray(kRecordText).replace("Prüfungsfächer", "Pruefungsfaecher"), false, notGrade},
        {"too few lines", twelveLines, false, notGrade},
        {"empty", QByteArray(), false, notGrade},
        {"not UTF-8", QByteArray(kRecordText).replace("Wende", "W\xe9nde"), false, notGrade},
        // A text in code page 1252 is judged as text, whatever its size.
        {"code page 1252 text of whole blocks",
         padded(ansi(QByteArray("Grüße aus Köln\nÄrger über Öl\n").repeated(3)), true), false, notGrade},
        {"code page 1252 grade file cut off", ansi(kRecordText).chopped(5), false, incomplete},
        {"code page 1252 grade file read with a key", padded(ansi(kRecordText), true), true, notEnciphered},
        {"code page 1252 grade file of another size read with a key", padded(ansi(kRecordText), false), true,
         notEnciphered},
        {"UTF-8 cut off at the end", record + "\xc3", false, incomplete},
        {"enciphered file read as plain", encipher(record, QStringLiteral("k")), false, enciphered},
        {"enciphered header alone read as plain", encipher(twelveLines.left(64), QStringLiteral("Schlüssel")), false,
         enciphered},
        {"noise not of whole blocks", noise(203), false, notGrade},
        {"a picture", QByteArray("\x89PNG\r\n\x1a\n") + noise(248), false, notGrade},
        {"a document", QByteArray("%PDF-1.4\n") + noise(247), false, notGrade},
        {"mostly zero bytes", noise(16) + QByteArray(240, '\0'), false, notGrade},
        {"too short for a grade file", noise(56), false, notGrade},
        {"wrong key", encipher(record, QStringLiteral("anders")), true, wrongKey},
        {"length not a multiple of 8", encipher(record, QStringLiteral("k")).left(20), true, wrongKey},
        {"plain file read with a key", record, true, notEnciphered},
        {"plain file of whole blocks read with a key", wholeBlocks, true, notEnciphered},
        {"plain file with CR LF read with a key", QByteArray(kRecordText).replace("\n", "\r\n"), true, notEnciphered},
        {"too few lines enciphered", encipher(twelveLines, QStringLiteral("k")), true, wrongKey},
        {"UTF-8 cut off enciphered", encipher(record + "\xc3", QStringLiteral("k")), true, incomplete},
        {"empty enciphered", QByteArray(), true, wrongKey},
    };
    fillRecord();
    globalsModule.pfad = QStringLiteral("/vorher/Notendatei.txt");
    const QString before = NotendateiText();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rec.clear();
        const QString file = path("Kandidat");
        writeFile(file, c.bytes);
        const GradeFileLoad r = c.enciphered ? leseNotendatei1(file, QStringLiteral("k")) : leseNotendatei(file);
        EXPECT_EQ(r.status, GradeFileLoad::Status::Refused);
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(messagesOf(rec), QStringList{c.message});
        EXPECT_EQ(NotendateiText(), before);
        EXPECT_EQ(globalsModule.Name, QStringLiteral("Anna Beispiel"));
        EXPECT_EQ(globalsModule.pfad, QStringLiteral("/vorher/Notendatei.txt"));
    }

    // The running test program cannot be opened for writing (the system reports it busy), so
    // reading it shows that a chosen file is opened for reading only: it is refused as content.
    rec.clear();
    const GradeFileLoad busy = leseNotendatei(QCoreApplication::applicationFilePath());
    EXPECT_EQ(busy.status, GradeFileLoad::Status::Refused);
    EXPECT_EQ(messagesOf(rec), QStringList{notGrade});

    rec.clear();
    const GradeFileLoad missing = leseNotendatei(path("gibt es nicht.txt"));
    EXPECT_EQ(missing.status, GradeFileLoad::Status::ReadFailed);
    EXPECT_EQ(messagesOf(rec), QStringList{QStringLiteral("IOException in Hauptprogramm")});
    EXPECT_EQ(NotendateiText(), before);
}

// After a refused load the user looks for the file again, with the key typed, say: the next open
// dialog starts where it lies, until a load or save succeeds.
TEST_F(GradeFiles, AfterARefusedLoadTheNextOpenDialogStartsBesideTheRefusedFile)
{
    const QByteArray record(kRecordText);
    const struct {
        const char* what;
        QByteArray bytes;
        bool withKey;
    } cases[] = {
        {"enciphered, read without a key", encipher(record, QStringLiteral("k")), false},
        {"enciphered, read with a wrong key", encipher(record, QStringLiteral("k")), true},
        {"plain, read with a key", record, true},
        {"no grade file", "Hallo\nWelt\n", false},
        {"cut off", record.left(100), false},
    };
    ASSERT_TRUE(QDir(files.path()).mkpath(QStringLiteral("vorher")));
    ASSERT_TRUE(QDir(files.path()).mkpath(QStringLiteral("post")));
    const QString vorher = path("vorher/Anna Beispiel.txt");
    writeFile(vorher, record);
    const QString file = path("post/Kandidat");
    const auto dialogFolder = [&] { return QDir(rec.calls.back().request.folder); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(leseNotendatei(vorher).ok());
        writeFile(file, c.bytes);
        rec.clear();
        EXPECT_EQ(c.withKey ? leseNotendatei1(file, QStringLiteral("anders")).status : leseNotendatei(file).status,
                  GradeFileLoad::Status::Refused);
        EXPECT_EQ(globalsModule.pfad, vorher);
        // Cancelled dialogs, in both forms, keep starting there.
        for (const auto& choose : {waehleNotendatei, waehleNotendatei1, waehleNotendatei}) {
            EXPECT_TRUE(choose().isEmpty());
            EXPECT_EQ(dialogFolder(), QDir(path("post")));
        }
        // The folder dialog of a save does not follow it.
        rec.paths = {path("vorher")};
        EXPECT_EQ(SchSpeichere(), SaveResult::Saved);
        EXPECT_EQ(dialogFolder(), QDir(path("vorher")));
        EXPECT_TRUE(waehleNotendatei().isEmpty());
        EXPECT_EQ(dialogFolder(), QDir(path("vorher"))) << "a save since";
    }

    // A load that succeeds since: the dialog starts beside it.
    writeFile(file, encipher(record, QStringLiteral("k")));
    EXPECT_FALSE(leseNotendatei(file).ok());
    ASSERT_TRUE(leseNotendatei(vorher).ok());
    EXPECT_TRUE(waehleNotendatei1().isEmpty());
    EXPECT_EQ(dialogFolder(), QDir(path("vorher")));
}

// A broken copy whose text ends inside a line is refused as a whole, plain or enciphered, and
// nothing changes. (A cut that falls right after a line end leaves a text of whole lines, which
// no reader can tell from a file of fewer subjects.)
TEST_F(GradeFiles, ACutFileIsRefusedAndChangesNothing)
{
    const QByteArray record(kRecordText);
    std::vector<std::pair<qsizetype, bool>> cuts; // where, enciphered
    // Plain: in the middle of every line, and right before its line end.
    for (qsizetype start = 0; start < record.size();) {
        const qsizetype end = record.indexOf('\n', start);
        cuts.emplace_back(start + (end - start) / 2, false);
        cuts.emplace_back(end, false);
        start = end + 1;
    }
    // Enciphered: at every block boundary; blocks are deciphered one by one, so a copy cut there
    // deciphers to the text's beginning with no padding to remove.
    for (qsizetype n = 8; n < record.size(); n += 8)
        cuts.emplace_back(n, true);

    const QString key = QStringLiteral("k");
    const QByteArray enciphered = encipher(record, key);
    ASSERT_EQ(enciphered.size(), 336);
    fillRecord();
    globalsModule.pfad = QStringLiteral("/vorher/Notendatei.txt");
    const QString before = NotendateiText();
    int refusedAsCut = 0;
    for (const auto& [at, isEnciphered] : cuts) {
        SCOPED_TRACE((isEnciphered ? "enciphered, cut at " : "plain, cut at ") + std::to_string(at));
        rec.clear();
        const QString file = path("Kandidat");
        writeFile(file, (isEnciphered ? enciphered : record).left(at));
        const GradeFileLoad r = isEnciphered ? leseNotendatei1(file, key) : leseNotendatei(file);
        EXPECT_EQ(r.status, GradeFileLoad::Status::Refused);
        EXPECT_EQ(messagesOf(rec).size(), 1);
        // A text of whole lines cut before the subjects lacks the lines a grade file needs.
        if (record[at - 1] != '\n') {
            EXPECT_EQ(r.message, cutMessage("Kandidat"));
            ++refusedAsCut;
        }
        EXPECT_EQ(NotendateiText(), before);
        EXPECT_EQ(globalsModule.Name, QStringLiteral("Anna Beispiel"));
        EXPECT_EQ(globalsModule.pfad, QStringLiteral("/vorher/Notendatei.txt"));
    }
    // All but the three block boundaries right after a line end (bytes 24, 64 and 144).
    EXPECT_EQ(refusedAsCut, int(cuts.size()) - 3);
}

// Whole files load as they always did: as this program writes them, with CR LF or CR line ends,
// with a byte-order mark, and enciphered with padding bytes or zero bytes after the last line end.
TEST_F(GradeFiles, WholeFilesInEveryFormStillLoad)
{
    const QByteArray record(kRecordText);
    QByteArray zeroFilled = record;
    while (zeroFilled.size() % 8 != 0)
        zeroFilled.append('\0');
    const struct {
        const char* what;
        QByteArray bytes;
        bool enciphered;
    } cases[] = {
        {"as written", record, false},
        {"CR LF", QByteArray(record).replace("\n", "\r\n"), false},
        {"CR", QByteArray(record).replace("\n", "\r"), false},
        {"byte-order mark and CR LF", "\xef\xbb\xbf" + QByteArray(record).replace("\n", "\r\n"), false},
        {"enciphered, padded", encipher(record, QStringLiteral("k")), true},
        // A line without a name, which no subject takes, fills the last block.
        {"enciphered, no padding", encipher(record + ";;;;;;;;;;;;\n", QStringLiteral("k")), true},
        {"enciphered, zero bytes after the text", encipher(zeroFilled, QStringLiteral("k")), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(path("Anna Beispiel.txt"), c.bytes);
        fillRecord();
        clearRecord();
        rec.clear();
        const GradeFileLoad r = c.enciphered ? leseNotendatei1(path("Anna Beispiel.txt"), QStringLiteral("k"))
                                             : leseNotendatei(path("Anna Beispiel.txt"));
        ASSERT_TRUE(r.ok()) << r.message.toStdString();
        expectRecordLoaded();
        EXPECT_TRUE(rec.messages().empty());
    }
}

// An editor's "ANSI" copy of a grade file (code page 1252) loads with its umlauts, whether its
// size is a whole number of 8-byte blocks, like an enciphered file's, or not; the next save
// writes UTF-8.
TEST_F(GradeFiles, AGradeFileInCodePage1252LoadsWithItsUmlauts)
{
    // The year group of the example students.
    const SubjectRow geographie[] = {{"Gph", "Geographie", "2", ""}};
    ASSERT_TRUE(insertSubjects(geographie, 100));
    setList("Deu, Eng, Frz, Spa, Spn, Kun, Mus, The, Mpr, PGW, Gph, Ges, Wir, Rel, Phi, Päd, Mat, Bio, Che, Phy, Inf, "
            "Spo, Sem");
    const QString lena = QStringLiteral(QUENDORA_SOURCE_DIR "/examples/Lena Hoffmann.txt");
    const QByteArray utf8 = readAll(lena);
    ASSERT_TRUE(utf8.contains("Französisch;8;7;8;9;"));
    ASSERT_TRUE(leseNotendatei(lena).ok());
    ASSERT_TRUE(rec.messages().empty()) << rec.messages().front().toStdString();
    const QString expected = NotendateiText();
    ASSERT_EQ(globalsModule.daten(3, 1), 8); // Französisch

    const QByteArray cp1252 = ansi(utf8);
    ASSERT_TRUE(cp1252.contains("Franz\xf6sisch;8;7;8;9;"));
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"whole blocks, blank lines at the end", padded(cp1252, true)},
        {"whole blocks, blanks at the end of the last line", padded(cp1252, true, false)},
        {"another size", padded(cp1252, false)},
        {"CR LF, whole blocks", padded(QByteArray(cp1252).replace("\n", "\r\n"), true)},
        {"CR LF, another size", padded(QByteArray(cp1252).replace("\n", "\r\n"), false)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(QString::fromUtf8(c.bytes).toUtf8() == c.bytes) << "not UTF-8";
        writeFile(path("Lena Hoffmann.txt"), c.bytes);
        fillRecord();
        rec.clear();
        const GradeFileLoad r = leseNotendatei(path("Lena Hoffmann.txt"));
        ASSERT_TRUE(r.ok()) << r.message.toStdString();
        EXPECT_TRUE(rec.messages().empty());
        EXPECT_EQ(globalsModule.Name, QStringLiteral("Lena Hoffmann"));
        EXPECT_EQ(NotendateiText(), expected);

        rec.paths = {files.path()};
        ASSERT_EQ(SchSpeichere(), SaveResult::Saved);
        EXPECT_EQ(readAll(path("Lena Hoffmann.txt")), expected.toUtf8());
    }
}

// A link named like the grade file would take the save out of the chosen folder: over the file
// it points to, or, dangling, to a new file where it points. It is never followed.
TEST_F(GradeFiles, ALinkNamedLikeTheGradeFileIsNeverFollowed)
{
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("fremd.txt"));
    const QString dangling = elsewhere.filePath(QStringLiteral("neu.txt"));
    for (const bool enciphered : {false, true}) {
        for (const bool toAFile : {true, false}) {
            SCOPED_TRACE(std::string(enciphered ? "enciphered" : "plain") +
                         (toAFile ? ", link to a file" : ", dangling link"));
            const QString name = enciphered ? QStringLiteral("Anna Beispiel") : QStringLiteral("Anna Beispiel.txt");
            const QString link = files.filePath(name);
            QFile::remove(link);
            QFile::remove(dangling);
            writeFile(target, "fremd\n");
            ASSERT_TRUE(QFile::link(toAFile ? target : dangling, link));
            fillRecord();
            globalsModule.pfad = QStringLiteral("/vorher/Notendatei.txt");
            rec.clear();
            rec.paths = {files.path()};
            rec.answers = {DialogButton::Action, DialogButton::Action};
            const SaveResult r = enciphered ? SchSpeichere1(QStringLiteral("k")) : SchSpeichere();
            EXPECT_EQ(r, SaveResult::Failed);
            EXPECT_EQ(messagesOf(rec),
                      QStringList{QStringLiteral("Die Notendatei konnte nicht gespeichert werden.\nIm gewählten "
                                                 "Ordner steht unter dem Namen „") +
                                  name +
                                  QStringLiteral("“ eine Verknüpfung (ein symbolischer Link). Ihr wird nicht "
                                                 "gefolgt, damit die Datei in diesem Ordner bleibt; es wurde nichts "
                                                 "geschrieben.")});
            EXPECT_EQ(readAll(target), QByteArray("fremd\n"));
            EXPECT_FALSE(QFileInfo::exists(dangling));
            EXPECT_TRUE(QFileInfo(link).isSymLink());
            EXPECT_EQ(globalsModule.pfad, QStringLiteral("/vorher/Notendatei.txt"));
        }
    }
}

TEST_F(GradeFiles, ALoadStartsFromNothing)
{
    // What a student before held that a file does not carry: marks, levels of a first pass,
    // results, the file of that student.
    fillRecord();
    globalsModule.whl = true;
    globalsModule.Wertung(2, 3) = WertungDoppelt;
    globalsModule.block1NichtBestanden = false;
    globalsModule.notendateien = {path("Vorher.txt")};
    const QByteArray kurz = "Prüfungsfächer;Gy;;\n;-1;-1;-1;;-1;-1\n;-1;-1;-1;;-1;-1\n;-1;-1;-1;;-1;-1\n"
                            ";-1;-1;-1;;-1;-1\nKernfach Fremdsprache\n\nAbitur\n;;\nFHR\n;;\n"
                            "besondere Lernleistung\n;-1;0\nNoten\nEnglisch;9;9;9;9\n";
    writeFile(path("Neu.txt"), kurz);
    ASSERT_TRUE(leseNotendatei(path("Neu.txt")).ok());

    const GlobalsModule& g = globalsModule;
    const GlobalsModule frisch;
    EXPECT_EQ(g.Wertung, frisch.Wertung);
    EXPECT_FALSE(g.whl);
    EXPECT_FALSE(g.FrSpr2);
    EXPECT_EQ(g.BLThema, QString());
    EXPECT_EQ(g.FHRErgebn, QString());
    EXPECT_FALSE(g.block1NichtBestanden) << "no failure of the student before stays";
    EXPECT_EQ(g.notendateien, QStringList{path("Neu.txt")});
    for (Integer c = 1; c <= 12; ++c) {
        EXPECT_EQ(g.daten(1, c), KeineNote) << "a subject without a line comes back empty, column " << c;
        EXPECT_EQ(g.daten(3, c), KeineNote) << c;
    }
    EXPECT_EQ(g.daten(2, 1), 9);
    EXPECT_EQ(g.daten(2, 10), 0);
}

TEST_F(GradeFiles, AnotherStudentsFileIsReplacedOnlyWhenTheUserSaysSo)
{
    const QString anna = path("Anna Beispiel.txt");
    const QByteArray fremd = "Prüfungsfächer;Gy;;\nfremd\n";
    struct Fall {
        const char* was;
        std::function<void()> vorher; // after fillRecord(), with Anna's file holding fremd
        bool frage;
    };
    const std::vector<Fall> faelle = {
        {"typed anew", [] {}, true},
        {"loaded from that file", [&] { globalsModule.notendateien = {anna}; }, false},
        {"loaded from another file", [&] { globalsModule.notendateien = {path("Bert.txt")}; }, true},
        {"saved there before, then loaded elsewhere and saved there",
         [&] {
             globalsModule.notendateien = {path("Bert.txt"), anna};
         },
         false},
        {"forgotten after loading",
         [&] {
             globalsModule.notendateien = {anna};
             vergissSchueler();
         },
         true},
    };
    for (const Fall& f : faelle) {
        for (const DialogButton antwort : {DialogButton::Cancel, DialogButton::Action}) {
            SCOPED_TRACE(std::string(f.was) + (antwort == DialogButton::Action ? ", replace" : ", cancel"));
            fillRecord();
            f.vorher();
            writeFile(anna, fremd);
            rec.clear();
            rec.paths = {files.path()};
            rec.answers = {antwort};
            const SaveResult r = SchSpeichere();
            std::vector<RecordingUi::Call> fragen;
            for (const RecordingUi::Call& c : rec.calls)
                if (c.kind == QStringLiteral("ask"))
                    fragen.push_back(c);
            ASSERT_EQ(fragen.size(), f.frage ? 1u : 0u);
            const bool geschrieben = !f.frage || antwort == DialogButton::Action;
            EXPECT_EQ(r, geschrieben ? SaveResult::Saved : SaveResult::Cancelled);
            EXPECT_EQ(readAll(anna) == fremd, !geschrieben);
            if (f.frage) {
                EXPECT_EQ(fragen[0].dialog.message,
                          QStringLiteral("Die Datei „Anna Beispiel.txt“ gibt es schon. Ersetzen?"));
                EXPECT_EQ(fragen[0].dialog.actionCaption, QStringLiteral("Ersetzen"));
                EXPECT_EQ(fragen[0].dialog.cancelCaption, QStringLiteral("Abbrechen"));
                EXPECT_TRUE(fragen[0].dialog.cancelIsDefault) << "Return keeps the file";
            }
            // A file saved for the student is the student's: saving again asks nothing.
            if (geschrieben) {
                rec.clear();
                rec.paths = {files.path()};
                EXPECT_EQ(SchSpeichere(), SaveResult::Saved);
                for (const RecordingUi::Call& c : rec.calls)
                    EXPECT_NE(c.kind, QStringLiteral("ask"));
            }
        }
    }
}

TEST_F(GradeFiles, NamesComeFromTheFileName)
{
    fillRecord();
    globalsModule.Name = QStringLiteral("Dr. Müller");
    rec.paths = {files.path(), files.path()};
    ASSERT_EQ(SchSpeichere(), SaveResult::Saved);
    ASSERT_EQ(SchSpeichere1(QStringLiteral("k")), SaveResult::Saved);

    globalsModule.Name.clear();
    ASSERT_TRUE(leseNotendatei(path("Dr. Müller.txt")).ok());
    EXPECT_EQ(globalsModule.Name, QStringLiteral("Dr. Müller"));
    globalsModule.Name.clear();
    ASSERT_TRUE(leseNotendatei1(path("Dr. Müller"), QStringLiteral("k")).ok());
    EXPECT_EQ(globalsModule.Name, QStringLiteral("Dr. Müller"));
    EXPECT_EQ(globalsModule.f, path("Dr. Müller"));

    // Saving again writes the same file; the plain file was not the one loaded last, so the user
    // confirms replacing it.
    rec.paths = {files.path()};
    rec.answers = {DialogButton::Action};
    ASSERT_EQ(SchSpeichere(), SaveResult::Saved);
    EXPECT_EQ(QDir(files.path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("Dr. Müller"), QStringLiteral("Dr. Müller.txt")}));
}

TEST_F(GradeFiles, EncipheredFilesOfMoreThan25SubjectsLoad)
{
    setList("Deu, Eng, Frz, Spa, Spn, Lat, Kun, Mus, The, Mpr, PGW, Geo, Ges, Wir, Rel, Phi, Päd, Mat, Bio, Che, "
            "Phy, Inf, Spo, SpT, Sem, Sek, O'N");
    ASSERT_EQ(globalsModule.fachanzahl, 27);
    globalsModule.Name = QStringLiteral("Viele Fächer");
    for (Integer j = 1; j <= 27; ++j)
        globalsModule.daten(j, 1) = j % 16;
    rec.paths = {files.path()};
    ASSERT_EQ(SchSpeichere1(QStringLiteral("k")), SaveResult::Saved);
    clearRecord();
    ASSERT_TRUE(leseNotendatei1(path("Viele Fächer"), QStringLiteral("k")).ok());
    for (Integer j = 1; j <= 27; ++j)
        EXPECT_EQ(globalsModule.daten(j, 1), j % 16) << j;
    EXPECT_TRUE(rec.messages().empty());
}

// Texts written by hand: how the reader takes lines over.
TEST_F(GradeFiles, TakingOverFollowsTheFieldBuffer)
{
    setList("Deu, Eng, Deu, Mat");
    const QString fixed = QStringLiteral("prüfungsfächer;hak;02;Wiederholer\n"
                                         "Deu;12;3;12;P;1;2\n"
                                         "Mat;9\n" // short lines keep the fields after their last piece
                                         "\n"
                                         "Spo;;-\n"
                                         "Kernfach Fremdsprache\n"
                                         "  Frz  \n"
                                         "Abitur\n"
                                         "  Ergebnis ;--;abc\n"
                                         "FHR\n"
                                         "\n"
                                         "besondere Lernleistung\n"
                                         "Thema;7;1;x;y\n"
                                         "Noten\n");
    const QString subjects = QStringLiteral("Deutsch;10;11;12;13\n"
                                            "Unbekannt;1;1;1;1\n"
                                            "Mathematik;1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16\n"
                                            "mathematik;15;14;13;12;11;10;9;8;7;6;5;4\n");
    for (bool enciphered : {false, true}) {
        SCOPED_TRACE(enciphered ? "enciphered" : "plain");
        clearRecord();
        const QString file = path(enciphered ? "Hand" : "Hand.txt");
        const QByteArray bytes = (fixed + subjects).toUtf8();
        writeFile(file, enciphered ? encipher(bytes, QStringLiteral("k")) : bytes);
        ASSERT_TRUE(enciphered ? leseNotendatei1(file, QStringLiteral("k")).ok() : leseNotendatei(file).ok());
        const GlobalsModule& g = globalsModule;
        EXPECT_EQ(g.Schulform, QStringLiteral("HaK"));
        EXPECT_FALSE(g.FrSpr2); // "02" is not "2"
        EXPECT_TRUE(g.whl);
        EXPECT_EQ(g.PF[2], QStringLiteral("Mat"));
        EXPECT_EQ(g.PFs[2], 9);
        EXPECT_EQ(g.PFm[2], 3);
        EXPECT_EQ(g.PFPro[2], QStringLiteral("P"));
        EXPECT_EQ(g.PF[3], QString());
        EXPECT_EQ(g.PFs[3], 9);
        // The line the list lacks was left out, and with it Block 2, whose 4th examination (Spo) is
        // no subject of the list: its result 12 is gone, with the free text of the Abitur line.
        // The empty written mark is none, the oral "-" the waived examination, as the fields take them.
        EXPECT_EQ((std::vector<Integer>{g.PFs[4], g.PFm[4], g.PFErg[4]}),
                  (std::vector<Integer>{KeinWert, ZusatzVerzicht, KeinWert}));
        EXPECT_TRUE(messagesOf(rec).contains(QStringLiteral("Diese Fächer der Notendatei „") +
                                             QFileInfo(file).fileName() +
                                             QStringLiteral("“ kennt der Jahrgang nicht: Unbekannt. Ihre Noten wurden "
                                                            "nicht übernommen. Ohne sie gelten die Ergebnisse der "
                                                            "Datei (Block 2) nicht; die Berechnungen ergeben neue.")));
        EXPECT_EQ(g.SpracheKernf, enciphered ? QStringLiteral("Frz") : QStringLiteral("  Frz  "));
        EXPECT_EQ(g.AHRErgebn, QString());
        EXPECT_EQ(g.AHRT1, KeinWert);
        EXPECT_EQ(g.AHRT2, KeinWert);
        EXPECT_EQ(g.FHRErgebn, QString());
        EXPECT_EQ(g.BLThema, QStringLiteral("Thema"));
        EXPECT_EQ(g.BL, 7);
        EXPECT_EQ(g.BLBlock, 1);
        // Both subjects named Deutsch take the line; short lines give -100 and 0 for what they lack.
        for (Integer j : {1, 3})
            EXPECT_EQ(
                (std::vector<Integer>{g.daten(j, 1), g.daten(j, 4), g.daten(j, 5), g.daten(j, 7), g.daten(j, 12)}),
                (std::vector<Integer>{10, 13, KeineNote, 0, 0}));
        EXPECT_EQ(g.daten(2, 1), KeineNote); // no line for Englisch
        // The later line of the same name wins; fields after the 14th were ignored before.
        EXPECT_EQ(g.daten(4, 1), 15);
        EXPECT_EQ(g.daten(4, 12), 4);
    }
    EXPECT_EQ(rec.messages().size(), 2u); // the subject without a row, once per load

    // Thirteen lines are enough; without subject lines no row changes.
    clearRecord();
    const QString file = path("Kurz.txt");
    writeFile(file, fixed.left(fixed.indexOf(QStringLiteral("Noten"))).toUtf8());
    EXPECT_TRUE(leseNotendatei(file).ok());
    EXPECT_EQ(globalsModule.daten(1, 1), KeineNote);
    EXPECT_EQ(globalsModule.Name, QStringLiteral("Kurz"));
}

// A cell that no field takes as its value ("1o" for 10, "3a" hours, "-" in a grade, a practical
// mark or the learning achievement) loads as none and stays as the file holds it, and a save
// writes it back as it stood; numbers, above 15 too, load as ever.
TEST_F(GradeFiles, ACellThatIsNoValueStaysAsTheFileHoldsIt)
{
    using Feld = AbgewieseneEingabe::Feld;
    setList("Deu, Eng");
    const QString text = QStringLiteral("Prüfungsfächer;Gy;;\n"
                                        "Deu;1o;o9;55;;l3;-\n"
                                        "Eng;11;-10;55;;-1;-1\n"
                                        "Mat;-1;-1;-1;;-1;-1\n"
                                        "Spo;-1;-1;-1;;-1;-1\n"
                                        "Kernfach Fremdsprache\n"
                                        "Eng\n"
                                        "Abitur\n"
                                        ";;\n"
                                        "FHR\n"
                                        ";0;0\n"
                                        "besondere Lernleistung\n"
                                        ";1 2;0\n"
                                        "Noten\n"
                                        "Deutsch;11;-;12;16;o;-100;3a;0;0;1;1;0\n"
                                        "Englisch;9;10;9;10;-100;-100;4;0;0;0;0;0\n");
    const std::map<Zelle, QString> texte = {
        {{Feld::Note, 1, 2}, "-"},          {{Feld::Erstdurchgang, 1, 5}, "o"}, {{Feld::Stunden, 1, 7}, "3a"},
        {{Feld::Pruefung, 1, 0}, "1o"},     {{Feld::Muendlich, 1, 0}, "o9"},    {{Feld::Praktisch1, 1, 0}, "l3"},
        {{Feld::Praktisch2, 1, 0}, "-"},    {{Feld::Lernleistung, 0, 0}, "1 2"},
    };
    for (bool enciphered : {false, true}) {
        SCOPED_TRACE(enciphered ? "enciphered" : "plain");
        clearRecord();
        const QString file = path(enciphered ? "Buchstaben" : "Buchstaben.txt");
        writeFile(file, enciphered ? encipher(text.toUtf8(), QStringLiteral("k")) : text.toUtf8());
        ASSERT_TRUE(enciphered ? leseNotendatei1(file, QStringLiteral("k")).ok() : leseNotendatei(file).ok());
        const GlobalsModule& g = globalsModule;
        EXPECT_EQ(g.dateiTexte, texte);
        EXPECT_EQ((std::vector<Integer>{g.PFs[1], g.PFm[1], g.PFprkt1[1], g.PFprkt2[1], g.BL, g.PFm[2]}),
                  (std::vector<Integer>{KeinWert, KeinWert, KeinWert, KeinWert, KeinWert, ZusatzNichtMoeglich}));
        EXPECT_EQ((std::vector<Integer>{g.daten(1, 1), g.daten(1, 2), g.daten(1, 4), g.daten(1, 5), g.daten(1, 7)}),
                  (std::vector<Integer>{11, KeineNote, 16, KeineNote, 0}));
        EXPECT_EQ(NotendateiText(), text);
    }
}

TEST_F(GradeFiles, EachSubjectIsLookedUpOncePerLoad)
{
    // A foreign file of many subject lines, read against a list with a code the catalogue lacks:
    // the lookup, and with it the message, comes once per subject, not once per line.
    setList("Deu, Xyz, Mat");
    QByteArray bytes = QByteArray(kRecordText);
    for (int i = 0; i < 2000; ++i)
        bytes += "Mathematik;" + QByteArray::number(i % 16) + ";1\nUnbekannt;1;1\n";
    bytes += "XYZ;7\n";
    writeFile(path("Viele.txt"), bytes);
    clearRecord();
    ASSERT_TRUE(leseNotendatei(path("Viele.txt")).ok());
    ASSERT_EQ(rec.messages().size(), 2u);
    EXPECT_EQ(rec.messages()[0], QStringLiteral("Datenfehler\n\nKonnte den Fachnamen zu 'Xyz' nicht finden."));
    // The subjects the list lacks are named once each, however many lines carry them.
    EXPECT_EQ(rec.messages()[1], QStringLiteral("Diese Fächer der Notendatei „Viele.txt“ kennt der Jahrgang nicht: "
                                                "Englisch, Unbekannt. Ihre Noten wurden nicht übernommen. Ohne sie "
                                                "gelten die Ergebnisse der Datei (Block 1, Block 2, FHR) nicht; die "
                                                "Berechnungen ergeben neue."));
    const GlobalsModule& g = globalsModule;
    EXPECT_EQ((std::vector<Integer>{g.daten(1, 1), g.daten(2, 1), g.daten(3, 1), g.daten(3, 2)}),
              (std::vector<Integer>{10, 7, 1999 % 16, 1}));
}

TEST_F(GradeFiles, PlainFilesFromOtherEditorsLoad)
{
    // A byte-order mark, CR LF line ends and a header word with decomposed umlauts.
    QByteArray bytes = QByteArray(kRecordText).replace("\n", "\r\n");
    bytes.replace(QByteArray("Prüfungsfächer"),
                  QStringLiteral("Prüfungsfächer").normalized(QString::NormalizationForm_D).toUtf8());
    writeFile(path("Anna Beispiel.txt"), "\xef\xbb\xbf" + bytes);
    fillRecord();
    clearRecord();
    ASSERT_TRUE(leseNotendatei(path("Anna Beispiel.txt")).ok());
    expectRecordLoaded();
    EXPECT_TRUE(rec.messages().empty());
}

TEST_F(GradeFiles, LineEndsAndSemicolonsInTextsStayInTheirFields)
{
    const char* const extra[][3] = {{"Ku1", "Kunst; Medien", "1"}, {"Ku2", " Werken ", "1"}};
    for (const auto& r : extra)
        ASSERT_TRUE(MarulDB().SQLExecute(
            QStringLiteral("INSERT INTO Faecher (FachName, FachKuerzel, FachAufgfeld) VALUES (?, ?, ?)"),
            {QString::fromUtf8(r[1]), QString::fromUtf8(r[0]), QString::fromUtf8(r[2])}));
    setList("Deu, Ku1, Ku2");
    GlobalsModule& g = globalsModule;
    g.Name = QStringLiteral("Texte");
    g.AHRErgebn = QStringLiteral("erste\r\nzweite");
    g.BLThema = QStringLiteral("Zeile 1\nZeile 2; Teil");
    g.BL = 12;
    g.BLBlock = 1;
    for (Integer j = 1; j <= 3; ++j)
        g.daten(j, 1) = 10 + j;
    rec.paths = {files.path()};
    ASSERT_EQ(SchSpeichere(), SaveResult::Saved);
    const QList<QByteArray> lines = readAll(path("Texte.txt")).split('\n');
    ASSERT_EQ(lines.size(), 18); // 17 lines and the empty piece after the last LF
    EXPECT_EQ(lines[8], QByteArray("erste zweite;0;0"));
    EXPECT_EQ(lines[12], QByteArray("Zeile 1 Zeile 2, Teil;12;1"));
    EXPECT_TRUE(lines[15].startsWith("Kunst, Medien;12;"));
    EXPECT_TRUE(lines[16].startsWith(" Werken ;13;"));

    clearRecord();
    ASSERT_TRUE(leseNotendatei(path("Texte.txt")).ok());
    EXPECT_EQ(g.BLThema, QStringLiteral("Zeile 1 Zeile 2, Teil"));
    EXPECT_EQ(g.BL, 12);
    EXPECT_EQ(g.BLBlock, 1);
    EXPECT_EQ((std::vector<Integer>{g.daten(1, 1), g.daten(2, 1), g.daten(3, 1)}), (std::vector<Integer>{11, 12, 13}));
    EXPECT_TRUE(rec.messages().empty());
}

TEST_F(GradeFiles, HeaderFields)
{
    struct Case {
        const char* header;
        const char* schulform;
        bool frSpr2, whl;
    };
    const Case cases[] = {
        {"Prüfungsfächer;Gy;;", "Gy", false, false},
        {"Prüfungsfächer;HaK", "HaK", false, false}, // two fields: both flags off
        {"Prüfungsfächer;agy;2;w", "AGy", true, true},
        {"Prüfungsfächer;Gymnasium;2;Wiederholer", "Gy", true, true},
        {"Prüfungsfächer;AGy;02;x", "AGy", false, false},
        {"Prüfungsfächer;;;", "Gy", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        globalsModule.Schulform = QStringLiteral("HaK");
        globalsModule.FrSpr2 = globalsModule.whl = true;
        NotendateiUebernehmen({QString::fromUtf8(c.header)});
        EXPECT_EQ(globalsModule.Schulform, QString::fromUtf8(c.schulform));
        EXPECT_EQ(globalsModule.FrSpr2, c.frSpr2);
        EXPECT_EQ(globalsModule.whl, c.whl);
    }
}

TEST_F(GradeFiles, HeaderOfAGymnasiumStudent)
{
    globalsModule.Schulform.clear();
    const QStringList lines = NotendateiZeilen();
    ASSERT_EQ(lines.size(), 17);
    EXPECT_EQ(lines[0], QStringLiteral("Prüfungsfächer;Gy;;"));
    EXPECT_EQ((lines[0] + QLatin1Char('\n')).toUtf8().size(), 22);
    globalsModule.whl = true;
    globalsModule.Schulform = QStringLiteral("hak");
    EXPECT_EQ(NotendateiZeilen()[0], QStringLiteral("Prüfungsfächer;HaK;;w"));
}

} // namespace
