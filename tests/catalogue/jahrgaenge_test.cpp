/*
 * Tests the saving and deleting of year groups by direct calls, without windows. A test starts
 * from the subjects of the example file, calls speichereJahrgang or loescheJahrgang, and compares
 * the returned result with the table rows, with the current year group in globalsModule and with
 * the messages recorded in rec. Table and globals are checked separately because a save or a
 * deletion has to change both, and a failed one neither.
 */
#include "catalogue/fachliste_datei.h"
#include "catalogue/jahrgaenge.h"
#include "katalog_fixture.h"

using namespace katalog;

// The capital sets this fixture's name apart from the helper jahrgaenge(), which gives the table
// rows as "number|name|list".
class Jahrgaenge : public KatalogTest {
protected:
    void SetUp() override
    {
        KatalogTest::SetUp();
        // A failed assertion here keeps the test body from running on a catalogue without
        // subjects.
        ASSERT_EQ(importiereFachliste(QStringLiteral(QUENDORA_SOURCE_DIR "/examples/Fachkürzel.txt"), Kodierung::Utf8),
                  ImportErgebnis::Importiert);
        rec.clear(); // the import's report
    }
    // Faechernam counts from 1, and fachanzahl says how far it is filled; entries beyond that are
    // not read.
    static QStringList codes()
    {
        QStringList out;
        for (Integer i = 1; i <= globalsModule.fachanzahl; ++i)
            out << globalsModule.Faechernam[i];
        return out;
    }
    // Keeps repeated messages, so the size of the result tells how often exactly this text was
    // reported.
    std::vector<QString> meldungen(const QString& text)
    {
        std::vector<QString> out;
        for (const QString& m : rec.messages())
            if (m == text)
                out.push_back(m);
        return out;
    }
};

TEST_F(Jahrgaenge, FirstYearGroupGetsNumberOneAndTheDefaultList)
{
    const auto r = speichereJahrgang(QStringLiteral("S1"), QString(), QStringLiteral("  "));
    EXPECT_EQ(r.art, JahrgangGespeichert::Art::Neu);
    EXPECT_EQ(r.liste, standardFachliste());
    // 23 codes of three letters and 22 separators of two characters: 69 + 44 = 113.
    EXPECT_EQ(standardFachliste().size(), 113);
    EXPECT_EQ(jahrgaenge(), QStringList{"1|S1|" + standardFachliste()});
    EXPECT_EQ(globalsModule.jg, QStringList{"S1"});
    EXPECT_EQ(globalsModule.Jhrg, QStringLiteral("S1"));
    EXPECT_EQ(globalsModule.Fachfolge, standardFachliste());
    EXPECT_EQ(globalsModule.fachanzahl, 23);
    EXPECT_EQ(globalsModule.Faechernam[16], QStringLiteral("Päd"));
    // Runs before the look at rec, so the silence expected below covers both the save and this
    // check.
    pruefeGespeicherteListe();
    EXPECT_TRUE(rec.calls.empty());
}

TEST_F(Jahrgaenge, SavingUnderAStoredNameChangesItsListAsTyped)
{
    speichereJahrgang(QStringLiteral("S1"), QString(), QString());
    speichereJahrgang(QStringLiteral("S2"), QString(), QStringLiteral("Deu, Eng, Kun, PGW, Mat, Spo,"));
    // Name field empty: the chosen year group is saved; an empty area stores an empty list.
    auto r = speichereJahrgang(QString(), QStringLiteral("S1"), QString());
    EXPECT_EQ(r.art, JahrgangGespeichert::Art::Geaendert);
    // A typed name wins over the chosen one; a trailing blank makes another name.
    r = speichereJahrgang(QStringLiteral("S2"), QStringLiteral("S1"), QStringLiteral(" Deu ,Eng,, Mat "));
    EXPECT_EQ(r.art, JahrgangGespeichert::Art::Geaendert);
    // The text splits at its commas into four parts; the blanks around a code go, but the empty
    // third part keeps its place.
    EXPECT_EQ(codes(), (QStringList{"Deu", "Eng", "", "Mat"}));
    r = speichereJahrgang(QStringLiteral("S2 "), QString(), QStringLiteral("Deu"));
    EXPECT_EQ(r.art, JahrgangGespeichert::Art::Neu);
    // The table keeps the text as typed, blanks and double comma included; only the codes in
    // globalsModule are trimmed.
    EXPECT_EQ(jahrgaenge(), (QStringList{"1|S1|", "2|S2| Deu ,Eng,, Mat ", "3|S2 |Deu"}));
    EXPECT_EQ(globalsModule.jg, (QStringList{"S1", "S2", "S2 "}));
}

TEST_F(Jahrgaenge, RefusedSavesChangeNothing)
{
    speichereJahrgang(QStringLiteral("S1"), QString(), QStringLiteral("Deu, Mat"));
    rec.clear();
    // A copy by value, used below both to restore the globals and to compare with them.
    const GlobalsModule vorher = globalsModule;

    // A name of blanks is refused although S1 is chosen; only an empty name field falls back to
    // the choice.
    EXPECT_EQ(speichereJahrgang(QStringLiteral("   "), QStringLiteral("S1"), QString()).art,
              JahrgangGespeichert::Art::OhneName);
    EXPECT_EQ(speichereJahrgang(QString(), QString(), QString()).art, JahrgangGespeichert::Art::OhneName);

    QStringList lang;
    // F01 to F36 is one code above the limit, tried on the stored S1 and on the new S3.
    for (int i = 1; i <= 36; ++i)
        lang << QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(speichereJahrgang(QStringLiteral("S1"), QString(), lang.join(u',')).art,
              JahrgangGespeichert::Art::ZuVieleFaecher);
    EXPECT_EQ(speichereJahrgang(QStringLiteral("S3"), QString(), lang.join(u',')).art,
              JahrgangGespeichert::Art::ZuVieleFaecher);
    EXPECT_EQ(rec.messages(), (std::vector<QString>{"Bitte eine Jahrgangsbezeichnung eingeben.",
                                                    "Bitte eine Jahrgangsbezeichnung eingeben.",
                                                    "Ein Jahrgang kann höchstens 35 Fächer haben.",
                                                    "Ein Jahrgang kann höchstens 35 Fächer haben."}));
    // 35 codes and a trailing comma still fit; the current list takes the first 30, as any other.
    lang.removeLast();
    EXPECT_EQ(speichereJahrgang(QStringLiteral("S4"), QString(), lang.join(u',') + u',').art,
              JahrgangGespeichert::Art::Neu);
    EXPECT_EQ(globalsModule.fachanzahl, 30);

    sperreKuerzel(QStringLiteral("Jahrgaenge"), QStringLiteral("Jahrgang"), QStringLiteral("S5"));
    rec.clear();
    // Saving S4 has changed the globals; without this step the comparisons below would fail even
    // if the refused S5 left them alone.
    globalsModule = vorher;
    EXPECT_EQ(speichereJahrgang(QStringLiteral("S5"), QString(), QStringLiteral("Deu")).art,
              JahrgangGespeichert::Art::Datenbankfehler);
    ASSERT_EQ(rec.messages().size(), 1u);
    EXPECT_TRUE(rec.messages()[0].startsWith(QStringLiteral("Datenbankfehler: ")));
    EXPECT_EQ(jahrgaenge(), (QStringList{"1|S1|Deu, Mat", "2|S4|" + lang.join(u',') + u','}));
    EXPECT_EQ(globalsModule.jg, vorher.jg);
    EXPECT_EQ(globalsModule.Jhrg, vorher.Jhrg);
    EXPECT_EQ(globalsModule.Fachfolge, vorher.Fachfolge);
}

TEST_F(Jahrgaenge, SportTheoryIsReportedOncePerEntry)
{
    // SpT and Spt differ only in case and are two entries, hence two reports; Spo adds none.
    speichereJahrgang(QStringLiteral("S1"), QString(), QStringLiteral("Deu, Eng, Kun, PGW, Mat, Spo, SpT, Spt, Sem"));
    pruefeGespeicherteListe();
    EXPECT_EQ(
        meldungen(QStringLiteral("Sport und Sporttheorie müssen zu einem Fach und einer Note zusammengefasst werden."))
            .size(),
        2u);
}

TEST_F(Jahrgaenge, DeletingRemovesEveryEntryOfExactlyThatName)
{
    sql(QStringLiteral("INSERT INTO Jahrgaenge VALUES (1, 'A''1', 'Deu'), (2, 'B', 'Deu'), (3, 'b', 'Deu')"));
    // B stands three times in the list in memory but once in the table, so the deletion must clear
    // repeats here too.
    globalsModule.jg = QStringList{"A'1", "B", "B", "b", "B"};
    globalsModule.Jhrg = QStringLiteral("b");
    const auto weg = loescheJahrgang(QStringLiteral("B"));
    ASSERT_TRUE(weg.has_value());
    // Positions in jg count from 0 and come highest first: removing 4, then 2, then 1 shifts none
    // of those still to go.
    EXPECT_EQ(*weg, (std::vector<int>{4, 2, 1}));
    EXPECT_EQ(globalsModule.jg, (QStringList{"A'1", "b"}));
    // The name of the deletion does not become the current year group's.
    EXPECT_EQ(globalsModule.Jhrg, QStringLiteral("b"));
    EXPECT_EQ(jahrgaenge(), (QStringList{"1|A'1|Deu", "3|b|Deu"}));
    // The apostrophe in the name has to reach the database as part of the text, or the row would
    // not be found.
    ASSERT_TRUE(loescheJahrgang(QStringLiteral("A'1")).has_value());
    EXPECT_EQ(jahrgaenge(), QStringList{"3|b|Deu"});
    EXPECT_TRUE(rec.calls.empty());
}
