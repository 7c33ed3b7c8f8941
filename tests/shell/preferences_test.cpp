/*
 * Checks that the program's settings survive the way from globalsModule through prefspeichern into
 * the preferences file and back through readPrefs. The file holds lines of the form "#Name value",
 * which extractDirectives splits into gDirectives. Tests reset globalsModule between writing and
 * reading, so that what they find can only come from the file or the defaults. The rest covers odd
 * or out-of-range input, and writes that fail or would corrupt the file.
 */
#include "shell/preferences.h"
#include "shell_fixture.h"
#include "support/file_size_limit.h"

#include <QDir>

using Prefs = ShellTest;

TEST_F(Prefs, WriterProducesTheSixLinesAndReadsThemBack)
{
    // A reference to the global object, so after the reset below it shows the newly read values.
    auto& g = globalsModule;
    g.updatesuchen = true;
    g.FontName = QStringLiteral("Arial");
    g.FontSize = 10;
    prefspeichern();
    // An empty download path still gets its line, while an empty page setup gets none; that is why
    // pageSetup is false after reading.
    EXPECT_EQ(readFile(kPrefsFileName),
              QByteArray("#Update ja\n#Download \n#Font Arial\n#Size 10\n#RaOben 0\n#RaLinks 0\n"));

    globalsModule = GlobalsModule{};
    const PrefsRead read = readPrefs();
    EXPECT_TRUE(g.updatesuchen);
    EXPECT_EQ(g.FontName, QStringLiteral("Arial"));
    EXPECT_EQ(g.FontSize, 10);
    EXPECT_EQ(g.RaOb, 0);
    EXPECT_EQ(g.RaLi, 0);
    EXPECT_FALSE(read.pageSetup);
    EXPECT_FALSE(g.vorschau);
    EXPECT_TRUE(rec.calls.empty()); // the reader itself shows nothing
}

TEST_F(Prefs, EverySettingSurvivesTheRoundTrip)
{
    auto& g = globalsModule;
    g.FontName = QStringLiteral("Times New Roman");
    g.FontSize = 14;
    g.RaOb = 12;
    g.RaLi = -3;
    g.DownloadPfad = QStringLiteral("/tmp/Ablage");
    g.gThePrintSettings = QStringLiteral("Paper=A4;Orientation=Landscape;MarginLeft=2500;MarginTop=2500");
    prefspeichern();
    // The writer zeroes the default margins in the program's own page setup too.
    EXPECT_EQ(g.gThePrintSettings, QStringLiteral("Paper=A4;Orientation=Landscape;MarginLeft=0;MarginTop=0"));

    globalsModule = GlobalsModule{};
    const PrefsRead read = readPrefs();
    EXPECT_FALSE(g.updatesuchen);
    EXPECT_EQ(g.FontName, QStringLiteral("Times New Roman"));
    EXPECT_EQ(g.FontSize, 14);
    EXPECT_EQ(g.RaOb, 12);
    EXPECT_EQ(g.RaLi, -3);
    EXPECT_EQ(g.DownloadPfad, QString()); // written, never read back
    EXPECT_EQ(g.gThePrintSettings, QStringLiteral("Paper=A4;Orientation=Landscape;MarginLeft=0;MarginTop=0"));
    EXPECT_TRUE(read.pageSetup);
    EXPECT_TRUE(read.fontSet);
    EXPECT_TRUE(read.sizeSet);
    EXPECT_TRUE(g.vorschau);
}

TEST_F(Prefs, OnlyTheFirstDefaultMarginOfEachKindIsZeroed)
{
    // The first margin of each kind becomes 0 and the second MarginLeft stays. The last entry
    // shows why replacing every match would do damage: 25000 begins with 2500, so
    // "MarginTop=25000" would turn into "MarginTop=00".
    QString s = QStringLiteral("MarginTop=2500 MarginLeft=2500 MarginLeft=2500 MarginTop=25000");
    zeroDefaultMargins(s);
    EXPECT_EQ(s, QStringLiteral("MarginTop=0 MarginLeft=0 MarginLeft=2500 MarginTop=25000"));
}

TEST_F(Prefs, DirectivesAreReadAsTheFileHasThem)
{
    struct Case {
        const char* file;
        bool update;
        const char* font;
        Integer size;
        const char* setup;
    };
    // Names and "ja" count in any case and with extra blanks, but the whole value must match:
    // "jaa" is no yes. A fraction is cut off, 11.7 to 11, and of two equal directives the last one
    // wins. A line without "#" continues the directive before it with nothing put between, so
    // "abc", "def" and "ghi" give "abcdefghi"; LF, CR LF and a lone CR all end a line.
    const Case cases[] = {
        {"#UPDATE Ja\n", true, "Arial", 10, ""},
        {"#Update  ja \n", true, "Arial", 10, ""},
        {"#Update nein\n", false, "Arial", 10, ""},
        {"#Update jaa\n", false, "Arial", 10, ""},
        {"#Update\n", false, "Arial", 10, ""},
        {"#Font Times New Roman\n", false, "Times New Roman", 10, ""},
        {"#Size 11.7\n", false, "Arial", 11, ""},
        {"#Size x\n", false, "Arial", 10, ""}, // no size at all: the default
        {"#Size 9\n#Size 24\n", false, "Arial", 24, ""},
        {"#Seitenformat abc\ndef\nghi\n#Size 12\n", false, "Arial", 12, "abcdefghi"},
        {"#Seitenformat abc\r\ndef\rghi", false, "Arial", 10, "abcdefghi"},
        // A line before the first directive continues nothing.
        {"Kopfzeile\n#Font Courier\n", false, "Courier", 10, ""},
        {"#Download /weg\n#Unbekannt 5\n", false, "Arial", 10, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        globalsModule = GlobalsModule{};
        writeFile(kPrefsFileName, c.file);
        readPrefs();
        const auto& g = globalsModule;
        EXPECT_EQ(g.updatesuchen, c.update);
        EXPECT_EQ(g.FontName, QString::fromUtf8(c.font));
        EXPECT_EQ(g.FontSize, c.size);
        EXPECT_EQ(g.gThePrintSettings, QString::fromUtf8(c.setup));
    }
}

TEST_F(Prefs, HostileSizesAndMarginsFallBackToTheirDefaults)
{
    struct Case {
        const char* file;
        Integer size, top, left;
    };
    // Sizes from 1 to 100 and margins from -500 to 500 are taken, both ends included; 0, 101, 501
    // and -501 lie just outside. The long numbers exceed or just reach the 64-bit range, so they
    // must be caught before a conversion could wrap them into a valid value.
    const Case cases[] = {
        {"#Size 99999999999999999999\n#RaOben 99999999999999999999\n#RaLinks -99999999999999999999\n", 10, 0, 0},
        {"#Size -9223372036854775808\n#RaOben 9223372036854775807\n", 10, 0, 0},
        {"#Size 0\n#RaOben 501\n#RaLinks -501\n", 10, 0, 0},
        {"#Size 101\n#RaOben x\n", 10, 0, 0},
        {"#Size 1\n#RaOben 500\n#RaLinks -500\n", 1, 500, -500},
        {"#Size 100\n#RaOben 12.9\n#RaLinks -3\n", 100, 12, -3},
        // An out-of-range value does not undo an earlier valid one: it gives the default.
        {"#Size 14\n#Size 1000000000000000000000\n#RaOben 7\n#RaOben -1000000000000000000000\n", 10, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        globalsModule = GlobalsModule{};
        writeFile(kPrefsFileName, c.file);
        const PrefsRead read = readPrefs();
        // True even where the size fell back to 10: it tells that the file has a size line, not
        // that its value was usable.
        EXPECT_TRUE(read.sizeSet);
        EXPECT_EQ(globalsModule.FontSize, c.size);
        EXPECT_EQ(globalsModule.RaOb, c.top);
        EXPECT_EQ(globalsModule.RaLi, c.left);
    }
}

TEST_F(Prefs, DirectivesKeepTheirLinesAndLowerCaseNames)
{
    // "vorweg" stands before any directive and is dropped. "#kein_blank" has no blank after its
    // name, so it is skipped without ending the font directive, and "weiter" is still joined to "A
    // B".
    writeFile(kPrefsFileName, "vorweg\n#Font A B\n#kein_blank\nweiter\n#SIZE 3\n");
    ASSERT_TRUE(extractDirectives(path(kPrefsFileName)));
    const auto& d = globalsModule.gDirectives;
    ASSERT_EQ(d.size(), 3U);
    // Entry 0 is an empty place; the directives count from 1.
    EXPECT_EQ(d[0], nullptr);
    EXPECT_EQ(d[1]->name, QStringLiteral("font"));
    EXPECT_EQ(d[1]->text, QStringLiteral("A Bweiter"));
    EXPECT_EQ(d[2]->name, QStringLiteral("size"));
    EXPECT_EQ(d[2]->text, QStringLiteral("3"));
    EXPECT_FALSE(extractDirectives(QString()));
    EXPECT_FALSE(extractDirectives(path(QStringLiteral("fehlt.pref"))));
}

TEST_F(Prefs, WithoutAFileTheDefaultsHold)
{
    const PrefsRead read = readPrefs();
    EXPECT_EQ(globalsModule.FontName, QStringLiteral("Arial"));
    EXPECT_EQ(globalsModule.FontSize, 10);
    // The font name is filled in, but the flag tells that it didn't come from the file.
    EXPECT_FALSE(read.fontSet);
    EXPECT_FALSE(read.pageSetup);
}

TEST_F(Prefs, AnUnwritableFolderKeepsTheSettingsWithoutAMessage)
{
    // The folder doesn't exist, so no file can be created in it; unlike a write that breaks off,
    // this stays silent.
    setProgramFolder(path(QStringLiteral("gibt-es-nicht")));
    globalsModule.FontName = QStringLiteral("Arial");
    prefspeichern();
    EXPECT_TRUE(rec.calls.empty());
    EXPECT_EQ(globalsModule.FontName, QStringLiteral("Arial"));
}

TEST_F(Prefs, AFullDiskKeepsTheOldFileAndSaysSo)
{
    const QByteArray before = "#Update ja\n#Font Times\n";
    writeFile(kPrefsFileName, before);
    // Hidden entries are listed too, so that a half-written temporary file left in the folder
    // would show up in the comparison at the end.
    const QStringList entries = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    globalsModule.FontName = QStringLiteral("Arial");
    // The old file has 23 bytes and fits the limit of 64; 400 characters of page setup push the
    // new one over it.
    globalsModule.gThePrintSettings = QString(400, u'x');
    const auto answer = runWithFileSizeLimit(64, [&] {
        prefspeichern();
        QStringList shown;
        for (const QString& m : rec.messages())
            shown << m;
        // Joined into one string, so a second message would make the comparison below fail.
        return shown.join(u'|').toStdString();
    });
    ASSERT_TRUE(answer.has_value());
    const QString message = QString::fromStdString(*answer);
    EXPECT_EQ(message, QStringLiteral("Die Einstellungen konnten nicht gespeichert werden.\n\n") +
                           QDir::toNativeSeparators(path(kPrefsFileName)) +
                           QStringLiteral("\nDie Datei wäre größer, als das System erlaubt."));
    EXPECT_EQ(readFile(kPrefsFileName), before);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), entries);
}

TEST_F(Prefs, AValueWithALineEndIsNeverWritten)
{
    // A folder name may hold a line end; written as it is, the rest would become a directive.
    auto& g = globalsModule;
    g.updatesuchen = false;
    // The real "#Update nein" comes before the download line and the last directive wins, so the
    // smuggled "#Update ja" would switch the update search on.
    g.DownloadPfad = QStringLiteral("/tmp/Neu\n#Update ja");
    // A lone CR counts as well, because the reader ends a line there.
    g.FontName = QStringLiteral("Arial\r#Size 99");
    g.FontSize = 10;
    g.gThePrintSettings = QStringLiteral("Paper=A4\nOrientation=Landscape");
    prefspeichern();
    // A value with a line end loses its whole line instead of being shortened: download, font and
    // page setup are missing, and reading gives their defaults.
    EXPECT_EQ(readFile(kPrefsFileName), QByteArray("#Update nein\n#Size 10\n#RaOben 0\n#RaLinks 0\n"));

    globalsModule = GlobalsModule{};
    readPrefs();
    EXPECT_FALSE(g.updatesuchen);
    EXPECT_EQ(g.FontName, QStringLiteral("Arial"));
    EXPECT_EQ(g.FontSize, 10);
    EXPECT_TRUE(g.gThePrintSettings.isEmpty());
}
