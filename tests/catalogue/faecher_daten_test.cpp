/*
 * Checks the editing of single subjects in the table Faecher: required input, saving, deleting,
 * listing and the subject a note names as replaced. An empty nummer in FachEingabe makes
 * speichereFach add a row, a filled one makes it change that row. The saving tests look at the
 * result, the rows from faecher() and the messages in rec. The note ties two functions together:
 * saving a new subject appends the replaced code in parentheses, and ersetztesFach reads a code
 * back only where the note begins with one.
 */
#include "catalogue/faecher_daten.h"
#include "katalog_fixture.h"

using namespace katalog;

using FaecherDaten = KatalogTest;

TEST_F(FaecherDaten, RequiredFieldsAreListedFromTheLastToTheFirst)
{
    const QStringList labels{QStringLiteral("Fachkürzel"), QStringLiteral("Fachname")};
    // The flags stand in the order of the labels and are true for a missing field, so two false
    // ones pass without a dialog.
    EXPECT_TRUE(CheckMandatoryFields({false, false}, labels));
    EXPECT_TRUE(rec.calls.empty());
    EXPECT_FALSE(CheckMandatoryFields({true, true}, labels));
    // Both missing fields share one dialog, which names Fachname first although it is the second
    // label.
    ASSERT_EQ(rec.calls.size(), 1u);
    const MessageDialog& d = rec.calls[0].dialog;
    EXPECT_EQ(d.message, QStringLiteral("Es fehlen notwendige Eingaben"));
    EXPECT_EQ(d.explanation, QStringLiteral("Eine Eingabe ist erforderlich bei: \n     - Fachname\n     - Fachkürzel"));
    EXPECT_EQ(d.actionCaption, QStringLiteral("OK"));
    EXPECT_TRUE(d.cancelCaption.isEmpty());
}

TEST_F(FaecherDaten, SaveChecksCodeNameAndNoteWithTheirMessages)
{
    struct Fall {
        QString name, kuerzel, zusatz;
        QStringList meldungen;
        Speicherergebnis ergebnis;
        QString gespeichertesKuerzel;
    };
    const QString dreistellig = QStringLiteral("Fachkürzel muss dreistellig sein.");
    // A wrong code for Theater is replaced and saved, even "Th" with two characters, so this rule
    // acts ahead of the length check. The length goes before the "/": "M/" gets only the length
    // message, "M/a" the other. Characters count, not bytes, so "Päd" passes with its four bytes
    // in UTF-8, and a blank counts too: "Et " is stored as entered.
    const Fall faelle[] = {
        {"Theater", "Th", "", {"Das Fachkürzel zu 'Theater' muss 'The' sein."}, Speicherergebnis::Gespeichert, "The"},
        {"Theater", "The", "", {}, Speicherergebnis::Gespeichert, "The"},
        {"Mathe", "Ma", "", {dreistellig}, Speicherergebnis::Abgewiesen, ""},
        {"Mathe", "M/", "", {dreistellig}, Speicherergebnis::Abgewiesen, ""},
        {"Mathe", "Math", "", {dreistellig}, Speicherergebnis::Abgewiesen, ""},
        {"Mathe",
         "M/a",
         "",
         {"Fehler: Das Fachkürzel darf nicht das Zeichen '/' enthalten."},
         Speicherergebnis::Abgewiesen,
         ""},
        {"Spanisch",
         "Spa",
         "neu aufgenommen",
         {"Neu aufgenommene Fremdsprache: Kürzel muss auf 'n' enden"},
         Speicherergebnis::Abgewiesen,
         ""},
        {"Spanisch", "Spn", "neu aufgenommen", {}, Speicherergebnis::Gespeichert, "Spn"},
        {"Pädagogik", "Päd", "", {}, Speicherergebnis::Gespeichert, "Päd"},
        {"Ethik", "Et ", "", {}, Speicherergebnis::Gespeichert, "Et "},
    };
    for (const Fall& f : faelle) {
        // Each case starts with an empty table and recorder, so a saved subject has the number 1
        // and the messages are its own.
        sql(QStringLiteral("DELETE FROM Faecher"));
        rec.clear();
        const auto r =
            speichereFach(FachEingabe{QString(), f.name, f.kuerzel, f.zusatz, QStringLiteral("1"), QString()});
        EXPECT_EQ(r, f.ergebnis) << f.kuerzel.toStdString();
        const std::vector<QString> m = rec.messages();
        EXPECT_EQ(QStringList(m.begin(), m.end()), f.meldungen) << f.kuerzel.toStdString();
        const QStringList rows = faecher();
        if (f.ergebnis == Speicherergebnis::Gespeichert)
            EXPECT_EQ(rows, QStringList{QStringLiteral("1|%1|%2|%3|1").arg(f.name, f.gespeichertesKuerzel, f.zusatz)});
        else
            EXPECT_TRUE(rows.isEmpty());
    }
}

TEST_F(FaecherDaten, InsertNumbersOnAndMarksTheReplacedSubjectOnce)
{
    // The last value names the replaced subject. On a new row it is added to the note after a
    // blank, so the empty note becomes " (Mus)".
    const FachEingabe neu{QString(),           QStringLiteral("Musik Profil"), QStringLiteral("MuP"), QString(),
                          QStringLiteral("1"), QStringLiteral("Mus")};
    EXPECT_EQ(speichereFach(neu), Speicherergebnis::Gespeichert);
    EXPECT_EQ(speichereFach(neu), Speicherergebnis::Gespeichert); // twice without selecting: two rows
    EXPECT_EQ(faecher(), (QStringList{"1|Musik Profil|MuP| (Mus)|1", "2|Musik Profil|MuP| (Mus)|1"}));
    // That blank keeps the parenthesis from being the first character, so no replaced subject is
    // found yet.
    EXPECT_EQ(ersetztesFach(ladeFach(QStringLiteral("MuP"))->zusatz), QString());

    // Saved once more as an edit, the note is trimmed and from then on names the replaced subject.
    FachEingabe edit = neu;
    edit.nummer = QStringLiteral("1");
    edit.zusatz = QStringLiteral(" (Mus)");
    // edit still carries Mus as the replaced subject, but an edit does not add it again: after two
    // saves the note is "(Mus)" and not "(Mus) (Mus)".
    EXPECT_EQ(speichereFach(edit), Speicherergebnis::Gespeichert);
    EXPECT_EQ(speichereFach(edit), Speicherergebnis::Gespeichert);
    EXPECT_EQ(faecher()[0], QStringLiteral("1|Musik Profil|MuP|(Mus)|1"));
    EXPECT_EQ(ersetztesFach(ladeFach(QStringLiteral("MuP"))->zusatz), QStringLiteral("Mus"));

    // A caption of blanks (as the window opens) is no choice.
    sql(QStringLiteral("DELETE FROM Faecher WHERE FachNummer = 2"));
    EXPECT_EQ(speichereFach({QString(), QStringLiteral("Kunst"), QStringLiteral("Kun"), QString(), QStringLiteral("1"),
                             QStringLiteral(" ")}),
              Speicherergebnis::Gespeichert);
    EXPECT_EQ(faecher()[1], QStringLiteral("2|Kunst|Kun||1"));
    EXPECT_TRUE(rec.calls.empty());
}

TEST_F(FaecherDaten, EditKeepsTheNumberAndAMissingRowIsReported)
{
    fach(7, QStringLiteral("Physik"), QStringLiteral("Phy"), QString(), QStringLiteral("3"));
    EXPECT_EQ(speichereFach({QStringLiteral("7"), QStringLiteral("Physik LK"), QStringLiteral("PhL"),
                             QStringLiteral("  Zusatzkurs  "), QStringLiteral("3"), QString()}),
              Speicherergebnis::Gespeichert);
    EXPECT_EQ(faecher(), QStringList{"7|Physik LK|PhL|Zusatzkurs|3"});

    // Right after the window opened the number label reads "Fach ID": the update finds no row 0.
    for (const QString& nummer : {QStringLiteral("Fach ID"), QStringLiteral("8")}) {
        rec.clear();
        // Xyz has three characters and passes the check of the code, so the save gets as far as
        // looking for the row.
        EXPECT_EQ(speichereFach({nummer, QStringLiteral("X"), QStringLiteral("Xyz"), QString(), QString(), QString()}),
                  Speicherergebnis::NichtGefunden);
        EXPECT_EQ(rec.messages(),
                  std::vector<QString>{"Database Error\n\nCould not find the selected record in the database."});
    }
    EXPECT_EQ(faecher(), QStringList{"7|Physik LK|PhL|Zusatzkurs|3"});
}

TEST_F(FaecherDaten, DeleteRemovesExactlyTheRowsOfThatCodeAndReportsAFailedWrite)
{
    fach(1, QStringLiteral("A"), QStringLiteral("A'b"), QString(), QStringLiteral("1"));
    fach(2, QStringLiteral("B"), QStringLiteral("Deu"), QString(), QStringLiteral("1"));
    fach(3, QStringLiteral("C"), QStringLiteral("Deu"), QString(), QStringLiteral("1"));
    fach(4, QStringLiteral("D"), QStringLiteral("deu"), QString(), QStringLiteral("1"));
    // A code with an apostrophe deletes its own row and nothing else.
    EXPECT_TRUE(loescheFach(QStringLiteral("A' OR '1'='1")));
    // A code that no row has still returns true: deleting nothing is no failure.
    EXPECT_EQ(faecher().size(), 4);
    EXPECT_TRUE(loescheFach(QStringLiteral("A'b")));
    // Both rows with this code go, while "deu" stays, since case counts.
    EXPECT_TRUE(loescheFach(QStringLiteral("Deu")));
    EXPECT_EQ(faecher(), QStringList{"4|D|deu||1"});

    // From here on the trigger makes a DELETE of any row fail, so it has to come after the
    // deletions that should work.
    sql(QStringLiteral("CREATE TRIGGER nein BEFORE DELETE ON Faecher BEGIN SELECT RAISE(ABORT, 'nein'); END"));
    EXPECT_FALSE(loescheFach(QStringLiteral("deu")));
    ASSERT_EQ(rec.messages().size(), 1u);
    EXPECT_TRUE(rec.messages()[0].startsWith(QStringLiteral("Datenbankfehler: ")));
    EXPECT_EQ(faecher().size(), 1);
}

TEST_F(FaecherDaten, ListIsOrderedByTaskFieldThenNameInByteOrder)
{
    fach(1, QStringLiteral("Zoologie"), QStringLiteral("Zoo"), QString(), QStringLiteral("3"));
    fach(2, QStringLiteral("Ägyptisch"), QStringLiteral("Ägy"), QString(), QStringLiteral("1"));
    fach(3, QStringLiteral("englisch"), QStringLiteral("eng"), QString(), QStringLiteral("1"));
    fach(4, QStringLiteral("Deutsch"), QStringLiteral("Deu"), QString(), QStringLiteral("1"));
    fach(5, QStringLiteral("Ohne"), QStringLiteral("Ohn"), QString(), QString());
    sql(QStringLiteral("INSERT INTO Faecher (FachNummer, FachName, FachKuerzel) VALUES (6, 'Null', 'Nul')"));
    QStringList reihenfolge;
    const auto liste = faecherFuerListe();
    ASSERT_TRUE(liste.has_value());
    for (const FachZeile& z : *liste)
        reihenfolge << z.kuerzel + u':' + z.aufgfeld;
    // An empty or NULL task field sorts before "1". Within a field the bytes of the name decide,
    // so capitals come before small letters and umlauts last: Deutsch, englisch, Ägyptisch.
    EXPECT_EQ(reihenfolge, (QStringList{"Nul:", "Ohn:", "Deu:1", "eng:1", "Ägy:1", "Zoo:3"}));

    const auto f = ladeFach(QStringLiteral("Deu"));
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->nummer, 4);
    EXPECT_EQ(f->name, QStringLiteral("Deutsch"));
    EXPECT_FALSE(ladeFach(QStringLiteral("deu")).has_value());
}

TEST(FaecherNotiz, ReplacedSubjectStandsBetweenALeadingParenthesisAndTheFirstClosingOne)
{
    // Only a "(" as the first character counts, and the code ends at the first ")", so "(Mus)
    // (Kun)" gives Mus. With no ")", or with a blank or text in front, the result is empty.
    const std::pair<QString, QString> faelle[] = {
        {"(Mus)", "Mus"}, {"(Mus) (Kun)", "Mus"}, {"()", ""}, {"(Mus", ""},
        {" (Mus)", ""},   {"Zusatz (Mus)", ""},   {"", ""},
    };
    for (const auto& [zusatz, code] : faelle)
        EXPECT_EQ(ersetztesFach(zusatz), code) << zusatz.toStdString();
}
