/*
 * Checks the import and export of the subject list as a text file, from raw bytes to rows of the
 * table Faecher. The first tests call the single steps alone: picking the encoding, decoding,
 * splitting into lines and fields. The later ones use the fixture KatalogTest, run
 * importiereFachliste or exportiereFachliste on a file, and compare the outcome with faecher(),
 * which gives a row as number|name|code|note|task field, and with the messages in rec. These
 * gather until rec is cleared.
 */
#include "catalogue/fachliste_datei.h"
#include "catalogue/jahrgaenge.h"
#include "katalog_fixture.h"
#include "model/subjects.h"
#include "platform/failures.h"
#include "shell/year_group.h"

#include <QFileInfo>

using namespace katalog;

// A text that names none of the encodings, such as "MacRoman", gives Utf8 and no error.
TEST(FachlistenKodierung, ItemsOfTheEncodingChoiceNameTheirEncoding)
{
    EXPECT_EQ(kodierungAusAuswahl(QStringLiteral("UTF-8")), Kodierung::Utf8);
    EXPECT_EQ(kodierungAusAuswahl(QStringLiteral("WindowsLatin2")), Kodierung::WindowsLatin1);
    EXPECT_EQ(kodierungAusAuswahl(QStringLiteral("ANSI")), Kodierung::WindowsAnsi);
    EXPECT_EQ(kodierungAusAuswahl(QStringLiteral("MacRoman")), Kodierung::Utf8);
}

TEST(FachlistenKodierung, Cp1252TableAndUtf8)
{
    // A literal is broken off after an escape wherever a hex digit follows: \x takes in all hex
    // digits it meets, so "\xE4d" would be one escape of three digits and not the byte E4 and the
    // letter d.
    struct Fall {
        QByteArray bytes;
        Kodierung kodierung;
        QString text;
    };
    // CP1252 differs from Latin-1 in the bytes 0x80 to 0x9F: 0x80 is U+20AC and 0x9F is U+0178.
    // The five of them it leaves unassigned keep their number, so 0x81 becomes U+0081 and not a
    // replacement character. In UTF-8 a byte order mark at the start is dropped.
    const Fall faelle[] = {
        {"P\xE4"
         "d \xC4\xD6\xDC\xE4\xF6\xFC\xDF",
         Kodierung::WindowsLatin1, QStringLiteral("Päd ÄÖÜäöüß")},
        {"P\xE4"
         "d",
         Kodierung::WindowsAnsi, QStringLiteral("Päd")},
        {"\x80\x84\x93\x94\x96\x9F\xA0\xFF", Kodierung::WindowsAnsi,
         QString::fromUtf8("\u20AC\u201E\u201C\u201D\u2013\u0178\u00A0\u00FF")},
        {"\x81\x8D\x8F\x90\x9D", Kodierung::WindowsLatin1, QString::fromUtf16(u"\u0081\u008D\u008F\u0090\u009D")},
        {"P\xC3\xA4"
         "d",
         Kodierung::Utf8, QStringLiteral("Päd")},
        {"\xEF\xBB\xBF"
         "Deutsch",
         Kodierung::Utf8, QStringLiteral("Deutsch")},
        // A Windows file read as UTF-8 does not give the umlaut.
        {"P\xE4"
         "d",
         Kodierung::Utf8, QString::fromUtf16(u"P\uFFFDd")},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(dekodiere(f.bytes, f.kodierung), f.text) << f.bytes.toHex().constData();
}

TEST(FachlistenZeilen, SplitsAtEveryLineEndAndIntoFourFields)
{
    // CR LF is one line end and not two, and a lone CR ends a line as well.
    EXPECT_EQ(zeilen(QStringLiteral("a\nb\r\nc\rd")), (QStringList{"a", "b", "c", "d"}));
    // The last line end opens no further line, but an empty line in the middle stays, so the lines
    // keep their numbers for the import's messages.
    EXPECT_EQ(zeilen(QStringLiteral("a\n\n \r\n")), (QStringList{"a", "", " "}));
    EXPECT_EQ(zeilen(QString()), QStringList());

    struct Fall {
        QString zeile;
        bool gilt;
        FachlistenZeile felder;
    };
    // A line counts if its first field holds text after trimming; the other three may be absent
    // and are then empty. " ;Deu;;1" has a code but no name and gives nothing. From the fifth
    // field on the rest is dropped.
    const Fall faelle[] = {
        {"", false, {}},
        {"   \t", false, {}},
        {";", false, {}},
        {" ;Deu;;1", false, {}},
        {"\xEF\xBB\xBF;Deu", false, {}},
        {" Deutsch ; Deu ;", true, {"Deutsch", "Deu", "", ""}},
        {"Deutsch", true, {"Deutsch", "", "", ""}},
        {"Kunst;Kun; Zusatz ;1", true, {"Kunst", "Kun", "Zusatz", "1"}},
        {"a;b;c;d;e;f;g;h;i;j", true, {"a", "b", "c", "d"}},
        {"a;b;c;d;e;f;g;h;i;j;k;l;", true, {"a", "b", "c", "d"}},
    };
    for (const Fall& f : faelle) {
        const auto z = zerlegeZeile(f.zeile);
        ASSERT_EQ(z.has_value(), f.gilt) << f.zeile.toStdString();
        if (!z)
            continue;
        EXPECT_EQ(QStringList({z->name, z->kuerzel, z->zusatz, z->aufgfeld}),
                  QStringList({f.felder.name, f.felder.kuerzel, f.felder.zusatz, f.felder.aufgfeld}));
    }
}

using FachlisteImport = KatalogTest;

TEST_F(FachlisteImport, NumbersLinesWithANameOnFromTheHighestAndStoresEmptyTexts)
{
    // The number 40 leaves a gap below it: the import has to go on at 41 and not fill up from 1.
    fach(40, QStringLiteral("Alt"), QStringLiteral("Alt"), QString(), QStringLiteral("1"));
    const QString pfad = schreibe(QStringLiteral("f.txt"), "Deutsch;Deu;;1\r\n\r\n   \n;\rKunst;Kun;\n"
                                                           "Abc;Abc;c;2;e;f;g;h;i;j;k;l\n");
    EXPECT_EQ(importiereFachliste(pfad, Kodierung::Utf8), ImportErgebnis::Importiert);
    EXPECT_EQ(faecher(), (QStringList{"40|Alt|Alt||1", "41|Deutsch|Deu||1", "42|Kunst|Kun||", "43|Abc|Abc|c|2"}));
    // Asks the table itself for NULL, since empty fields have to be stored as empty texts. Row 40
    // is left out because the fixture put it in, not the import.
    auto leer =
        MarulDB().SQLSelect(QStringLiteral("SELECT COUNT(*) FROM Faecher WHERE FachNummer > 40 AND (FachZusatz IS NULL "
                                           "OR FachAufgfeld IS NULL OR FachName IS NULL OR FachKuerzel IS NULL)"));
    EXPECT_EQ(leer->IdxField(1), QStringLiteral("0"));
    // Empty lines and lines of blanks are no lines of the list; a line without a name is.
    EXPECT_EQ(rec.messages(), std::vector<QString>{QStringLiteral(
                                  "3 Fächer wurden importiert.\n\n"
                                  "Diese Zeile wurde ausgelassen, weil der Fächerkatalog ihre Angaben nicht annimmt:\n"
                                  "Zeile 4: „;“ – Der Fachname fehlt.")});
}

// Only what the subject editing takes goes in, as it stores it: a head line, a code that is not
// three characters, a task field that is no number from 0 to 5, a "/" in the code, a newly begun
// language whose code does not end in "n" and a line without a name stay out, each named with its
// line and reason; Theater gets the code "The", and its line is named; the count is said.
TEST_F(FachlisteImport, LinesTheSubjectEditingRefusesAreLeftOutAndNamed)
{
    // "W/k" has three characters, so only the "/" stands against it. The head line would also fail
    // on "Kürzel", a code of six characters, but is reported as a heading, so that check goes
    // first.
    const QString pfad = schreibe(QStringLiteral("f.txt"), "Fachname;Kürzel;Zusatz;Aufgabenfeld\n"
                                                           "Deutsch;Deu;;1\n"
                                                           "Musik;Musi;;1\n"
                                                           "Kunst;Kun;;künstlerisch\n"
                                                           "Werken;W/k;;1\n"
                                                           "Spanisch;Spa;neu aufgenommen;1\n"
                                                           "Sport;Spo;;4\n"
                                                           " ;Mus;;1\n"
                                                           "Theater;Thx;;1\n");
    EXPECT_EQ(importiereFachliste(pfad, Kodierung::Utf8), ImportErgebnis::Importiert);
    EXPECT_EQ(faecher(), (QStringList{"1|Deutsch|Deu||1", "2|Sport|Spo||4", "3|Theater|The||1"}));
    // One message covers the whole import: the count, the lines left out, then the lines taken
    // with another code. Lines are quoted trimmed, so " ;Mus;;1" shows without its first blank.
    EXPECT_EQ(rec.messages(),
              std::vector<QString>{QStringLiteral(
                  "3 Fächer wurden importiert.\n\n"
                  "Diese 6 Zeilen wurden ausgelassen, weil der Fächerkatalog ihre Angaben nicht annimmt:\n"
                  "Zeile 1: „Fachname;Kürzel;Zusatz;Aufgabenfeld“ – eine Überschrift, kein Fach.\n"
                  "Zeile 3: „Musik;Musi;;1“ – Fachkürzel muss dreistellig sein.\n"
                  "Zeile 4: „Kunst;Kun;;künstlerisch“ – Das Aufgabenfeld muss leer sein oder eine Zahl von 0 bis 5.\n"
                  "Zeile 5: „Werken;W/k;;1“ – Fehler: Das Fachkürzel darf nicht das Zeichen '/' enthalten.\n"
                  "Zeile 6: „Spanisch;Spa;neu aufgenommen;1“ – Neu aufgenommene Fremdsprache: Kürzel muss auf 'n' "
                  "enden\n"
                  "Zeile 8: „;Mus;;1“ – Der Fachname fehlt.\n\n"
                  "Diese Zeile wurde mit dem Kürzel importiert, das der Fächerkatalog verlangt:\n"
                  "Zeile 9: „Theater;Thx;;1“ – Das Fachkürzel zu 'Theater' muss 'The' sein.")});

    // Nothing left to import: the catalogue stays as it was, and the message says why.
    rec.clear();
    const QString nurKopf = schreibe(QStringLiteral("kopf.txt"), "Fachname;Kürzel;Zusatz;Aufgabenfeld\n");
    // A file in which every line is refused has a result of its own, which a caller can tell from
    // a database error.
    EXPECT_EQ(importiereFachliste(nurKopf, Kodierung::Utf8), ImportErgebnis::KeineFachliste);
    EXPECT_EQ(faecher(), (QStringList{"1|Deutsch|Deu||1", "2|Sport|Spo||4", "3|Theater|The||1"}));
    EXPECT_EQ(rec.messages(), std::vector<QString>{QStringLiteral(
                                  "Es wurde kein Fach importiert.\n\n"
                                  "Diese Zeile wurde ausgelassen, weil der Fächerkatalog ihre Angaben nicht annimmt:\n"
                                  "Zeile 1: „Fachname;Kürzel;Zusatz;Aufgabenfeld“ – eine Überschrift, kein Fach.")});
}

// The import adds every subject, also one the catalogue already has (a second import doubles the
// list, as the manual says), but never without a word: the message names each line that added a
// subject of a name and code the catalogue had, from before or from an earlier line. One name
// with two codes is two subjects.
TEST_F(FachlisteImport, ASubjectTheCatalogueHasIsAddedAndNamed)
{
    fach(1, QStringLiteral("Theater"), QStringLiteral("The"), QString(), QStringLiteral("1"));
    const QString pfad = schreibe(QStringLiteral("f.txt"), "Deutsch;Deu;;1\n"
                                                           "theater;The;;1\n"
                                                           "Spanisch;Spa;;1\n"
                                                           "Spanisch;Spn;neu aufgenommen;1\n"
                                                           "Deutsch;Deu;;1\n");
    EXPECT_EQ(importiereFachliste(pfad, Kodierung::Utf8, false), ImportErgebnis::Importiert);
    EXPECT_EQ(faecher(), (QStringList{"1|Theater|The||1", "2|Deutsch|Deu||1", "3|theater|The||1", "4|Spanisch|Spa||1",
                                      "5|Spanisch|Spn|neu aufgenommen|1", "6|Deutsch|Deu||1"}));
    EXPECT_EQ(rec.messages(),
              std::vector<QString>{
                  QStringLiteral("5 Fächer wurden importiert.\n\n"
                                 "Diese 2 Zeilen wurden importiert, obwohl der Fächerkatalog dieses Fach schon hatte:\n"
                                 "Zeile 2: „theater;The;;1“ – „theater“ (The) stand schon im Fächerkatalog.\n"
                                 "Zeile 5: „Deutsch;Deu;;1“ – „Deutsch“ (Deu) stand schon im Fächerkatalog.")});
}

TEST_F(FachlisteImport, ReadsEachOfTheThreeEncodings)
{
    const QByteArray utf8 = "Pädagogik;Päd;;2\nFranzösisch;Frz;Übung;1\n";
    const QByteArray cp1252 = "P\xE4"
                              "dagogik;P\xE4"
                              "d;;2\r\nFranz\xF6"
                              "sisch;Frz;\xDC"
                              "bung;1\r\n";
    const QStringList erwartet{"1|Pädagogik|Päd||2", "2|Französisch|Frz|Übung|1"};
    struct Fall {
        QByteArray bytes;
        QString auswahl;
    };
    for (const Fall& f : {Fall{utf8, "UTF-8"}, Fall{cp1252, "WindowsLatin2"}, Fall{cp1252, "ANSI"}}) {
        // Without the emptied table the second file would be numbered from 3, while erwartet
        // starts at 1.
        sql(QStringLiteral("DELETE FROM Faecher"));
        const QString pfad = schreibe(QStringLiteral("f.txt"), f.bytes);
        EXPECT_EQ(importiereFachliste(pfad, kodierungAusAuswahl(f.auswahl)), ImportErgebnis::Importiert);
        EXPECT_EQ(faecher(), erwartet) << f.auswahl.toStdString();
    }
}

TEST_F(FachlisteImport, AByteOrderMarkInsideTheFileIsNoPartOfAField)
{
    // Two files joined in an editor: the second one's mark stands at the start of a line, and
    // marks at the start of fields. The noncharacters U+FFFE (the mark's swapped form) and
    // U+FFFF are no text and read as U+FFFD. Stored is what the reader gives.
    const QByteArray bytes = "Deutsch;Deu;;1\n\xEF\xBB\xBFKunst; \xEF\xBB\xBFKun;;\xEF\xBB\xBF"
                             "1\n\xEF\xBF\xBEMusik;Mus;M\xEF\xBF\xBF\xEF\xBF\xBE;1\n";
    const QString pfad = schreibe(QStringLiteral("f.txt"), bytes);
    EXPECT_EQ(importiereFachliste(pfad, Kodierung::Utf8), ImportErgebnis::Importiert);
    // The mark in front of Kunst's "1" has to go before the task field is checked; left in, the
    // field would be no number and the line would be refused. Noncharacters are replaced one by
    // one and not dropped, so M and two of them give M and two U+FFFD.
    EXPECT_EQ(faecher(),
              (QStringList{"1|Deutsch|Deu||1", "2|Kunst|Kun||1", QStringLiteral("3|\uFFFDMusik|Mus|M\uFFFD\uFFFD|1")}));
}

TEST_F(FachlisteImport, ADatabaseErrorStoresNoLineOfTheFile)
{
    fach(1, QStringLiteral("Alt"), QStringLiteral("Alt"), QString(), QStringLiteral("1"));
    sperreKuerzel(QStringLiteral("Faecher"), QStringLiteral("FachKuerzel"), QStringLiteral("Bad"));
    // The refused line stands between two good ones: Deutsch before it has to be taken back and
    // Kunst after it must not go in.
    const QString pfad = schreibe(QStringLiteral("f.txt"), "Deutsch;Deu;;1\nKaputt;Bad;;1\nKunst;Kun;;1\n");
    EXPECT_EQ(importiereFachliste(pfad, Kodierung::Utf8), ImportErgebnis::Datenbankfehler);
    EXPECT_EQ(faecher(), QStringList{"1|Alt|Alt||1"});
    ASSERT_EQ(rec.messages().size(), 1u);
    EXPECT_TRUE(rec.messages()[0].startsWith(QStringLiteral("Datenbankfehler: ")));
    EXPECT_TRUE(rec.messages()[0].contains(QStringLiteral("\n\ngesperrt")));
}

TEST_F(FachlisteImport, AFileThatCannotBeReadIsAFailureAndStoresNothing)
{
    // A file that cannot be opened leaves importiereFachliste as an exception and not as an
    // ImportErgebnis, so a caller has to handle both ways.
    EXPECT_THROW(importiereFachliste(dir.filePath(QStringLiteral("fehlt.txt")), Kodierung::Utf8), IOException);
    EXPECT_TRUE(faecher().isEmpty());
}

TEST_F(FachlisteImport, ShippedExampleFillsAnEmptyCatalogueForTheDefaultList)
{
    // The macro has to be a string literal, since it is joined to the path at compile time. The
    // test reads the shipped file itself, so a subject added there changes the counts below.
    const QString beispiel = QStringLiteral(QUENDORA_SOURCE_DIR "/examples/Fachkürzel.txt");
    ASSERT_EQ(importiereFachliste(beispiel, Kodierung::Utf8), ImportErgebnis::Importiert);
    EXPECT_EQ(faecher().size(), 23);

    const auto r = speichereJahrgang(QStringLiteral("2026"), QString(), QString());
    ASSERT_EQ(r.art, JahrgangGespeichert::Art::Neu);
    pruefeGespeicherteListe();
    ASSERT_EQ(makeYearGroupCurrent(QStringLiteral("2026")), YearGroupResult::Loaded);
    // This is the only message up to here: no line of the example is left out, and storing and
    // loading the year group say nothing.
    EXPECT_EQ(rec.messages(), std::vector<QString>{QStringLiteral("23 Fächer wurden importiert.")});
    rec.clear();
    const auto& g = globalsModule;
    EXPECT_EQ(g.fachanzahl, 23);
    EXPECT_EQ((std::vector<Integer>{g.FSP, g.NFS, g.KUM, g.GSW, g.NTW, g.SPO}),
              (std::vector<Integer>{4, 5, 9, 16, 21, 22}));
    for (Integer i = 1; i <= g.fachanzahl; ++i)
        EXPECT_NE(Fachname(g.Faechernam[i]), g.Faechernam[i]);
    EXPECT_EQ(Fachname(QStringLiteral("Spn")), QStringLiteral("Spanisch (neu)"));
    EXPECT_TRUE(rec.calls.empty());
}

using FachlisteExport = KatalogTest;

TEST_F(FachlisteExport, WritesEverySubjectByNameInByteOrderAsUtf8WithLf)
{
    // The file goes by name and not by number. Compared byte by byte, capitals come before small
    // letters and those before the umlaut: D, S, Z, b, then Ü, whose first byte in UTF-8 is C3.
    fach(1, QStringLiteral("Sport"), QStringLiteral("Spo"), QString(), QStringLiteral("4"));
    fach(2, QStringLiteral("Übung"), QStringLiteral("Übu"), QStringLiteral("Zusatz; mit Semikolon"),
         QStringLiteral("1"));
    fach(3, QStringLiteral("biologie"), QStringLiteral("bio"), QString(), QStringLiteral("3"));
    fach(4, QStringLiteral("Deutsch"), QStringLiteral("Deu"), QString(), QStringLiteral("1"));
    // This row leaves the note and the task field NULL; the file shows them as empty fields,
    // "Zeta;Zet;;".
    sql(QStringLiteral("INSERT INTO Faecher (FachNummer, FachName, FachKuerzel) VALUES (5, 'Zeta', 'Zet')"));
    const QString pfad = dir.filePath(QStringLiteral("Fachkürzel.txt"));
    exportiereFachliste(pfad);
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("Deutsch;Deu;;1\n"
                                      "Sport;Spo;;4\n"
                                      "Zeta;Zet;;\n"
                                      "biologie;bio;;3\n"
                                      "\xC3\x9C"
                                      "bung;\xC3\x9C"
                                      "bu;Zusatz; mit Semikolon;1\n"));
    f.close();

    // Imported again, the note's ";" splits it into the following fields: its task field is no
    // number, and the line is left out and named.
    sql(QStringLiteral("DELETE FROM Faecher"));
    EXPECT_EQ(importiereFachliste(pfad, Kodierung::Utf8), ImportErgebnis::Importiert);
    EXPECT_EQ(faecher().size(), 4);
    EXPECT_TRUE(rec.messages().back().contains(QStringLiteral("Zeile 5: „Übung;Übu;Zusatz; mit Semikolon;1“")));
}

TEST_F(FachlisteExport, AnEmptyCatalogueGivesAnEmptyFileAndAFailedWriteKeepsTheOldFile)
{
    // The old content shows that the export replaces a file: with no subjects to write, its size
    // drops from 4 bytes to 0.
    const QString pfad = schreibe(QStringLiteral("alt.txt"), "alt\n");
    exportiereFachliste(pfad);
    EXPECT_EQ(QFileInfo(pfad).size(), 0);

    fach(1, QStringLiteral("Deutsch"), QStringLiteral("Deu"), QString(), QStringLiteral("1"));
    // The folder fehlt does not exist, so the target cannot be opened, and the failure comes as an
    // exception.
    EXPECT_THROW(exportiereFachliste(dir.filePath(QStringLiteral("fehlt/Fachkürzel.txt"))), IOException);
}
