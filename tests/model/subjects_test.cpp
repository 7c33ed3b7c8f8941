/*
 * Checks the subject lookups, the split of a subject list into ranges, the check of its order and
 * the confirmation questions, with a catalogue database behind them and a recorder in place of the
 * dialogs. A test typically puts codes into the global list with setList, calls the function and
 * compares its result, or the boundaries left in globalsModule, together with the texts that
 * messagesOf reads from rec. Fachbereiche sets the boundaries and reports misplaced subjects;
 * pruefeFachfolge shows those same messages and then at most one more. List, recorder and
 * connection are shared state, so loops clear or reset them between cases.
 */
#include "catalogue_fixture.h"
#include "model/confirm.h"
#include "model/subjects.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <vector>

namespace {

// The fixed texts are compared character for character with what the program shows, so spacing and
// full stops are part of the expectation.
const QString kArts = QStringLiteral("Kunst, Musik,Darst. Spiel fehlt in der Fächerliste");
const QString kPgw = QStringLiteral("PGW fehlt in der Fächerliste");
const QString kMat = QStringLiteral("Mathematik fehlt in der Fächerliste");
// This is the wording of Fachbereiche. pruefeFachfolge has a second text for the same rule, and a
// list starting with Eng shows both, this one first.
const QString kDeu = QStringLiteral("Deu muss erstes Fach in der Fächerliste sein.");
const QString kSpt = QStringLiteral("Bitte Sport und Sporttheorie zu einem Fach und einer Note zusammenfassen.");

// Expected when a subject's task field does not fit the range it stands in. A code without a
// catalogue row, such as Xyz, gets this message too.
QString wrongField(const char* code)
{
    return QString::fromUtf8(code) +
           QStringLiteral(" hat das falsche Aufgabenfeld oder ist in der Fächerliste falsch eingeordnet.");
}

// Expected from Fachname when a three-character code has no row; the lookup then returns the code
// itself as the name.
QString notFound(const char* code)
{
    return QStringLiteral("Datenfehler\n\nKonnte den Fachnamen zu '") + QString::fromUtf8(code) +
           QStringLiteral("' nicht finden.");
}

// The area is placed after the article "den", so it has to be a phrase that fits there, such as
// "Sportbereich".
QString wrongRange(const char* code, const char* area)
{
    return QStringLiteral("Fehler: Fach ") + QString::fromUtf8(code) +
           QStringLiteral(" ist falsch eingereiht, (gehört nicht in den ") + QString::fromUtf8(area) +
           QStringLiteral(").");
}

// Every range is filled and in the accepted order, so both Fachbereiche and pruefeFachfolge must
// stay silent on this list.
const char* const kFullList = "Deu, Eng, Frz, Spa, Spn, Kun, Mus, The, Mpr, PGW, Geo, Ges, Wir, Rel, Phi, Päd, Mat, "
                              "Bio, Che, Phy, Inf, Spo, Sem";

using SubjectLookups = CatalogueTest;

// Text that is not three characters long comes back unchanged and without a message. A
// three-character code without a row also comes back unchanged, but is reported. "(neu)" is added
// when the subject's note begins with that word.
TEST_F(SubjectLookups, FachnameFindsNamesMarksNewSubjectsAndReportsMissingCodes)
{
    struct Case {
        const char* code;
        const char* name;
        bool reported;
    };
    const Case cases[] = {
        {"Deu", "Deutsch", false},
        {"Spn", "Spanisch (neu)", false}, // note begins with "neu"
        {"Lat", "Latein (neu)", false},   // letter case of the note ignored
        {"Frz", "Französisch", false},    // "neu" further on does not count
        {"Päd", "Pädagogik", false},      // three characters, not three bytes
        {"Deutsch", "Deutsch", false},    // not three characters: no lookup
        {"", "", false},
        {"Xyz", "Xyz", true},
        {"pgw", "pgw", true},             // the catalogue compares letter case exactly
        {"O'N", "Oberstufe Nord", false}, // a quote in the code is a value, not SQL
        {"x'y", "x'y", true},
    };
    for (const Case& c : cases) {
        rec.clear();
        // Decoding first makes the length count characters: "Päd" is four bytes in the table but
        // three characters in the QString.
        const QString code = QString::fromUtf8(c.code);
        EXPECT_EQ(Fachname(code), QString::fromUtf8(c.name)) << c.code;
        EXPECT_EQ(messagesOf(rec), c.reported ? QStringList{notFound(c.code)} : QStringList{}) << c.code;
    }
}

// Fachname, called code by code, supplies the expected values, so Fachnamen must agree in names
// and in the number and order of messages. Xyz stands twice in the list and must therefore be
// reported twice.
TEST_F(SubjectLookups, FachnamenAnswersTheListAsFachnameDoesForEachCode)
{
    // Repeated codes, missing ones, letter case, quotes, other lengths; then an unavailable catalogue.
    for (const bool open : {true, false}) {
        // The open pass has to come first, because nothing in this test opens the connection
        // again.
        if (!open)
            MarulDB().close();
        setList("Deu, Xyz, Spn, Lat, Deutsch, pgw, Päd, O'N, Xyz, x'y, Frz, Deu");
        QStringList names, messages;
        for (Integer i = 1; i <= 12; ++i) {
            names << Fachname(globalsModule.Faechernam[i]);
            messages << messagesOf(rec);
            // messagesOf returns everything rec holds, so without clearing here the messages of
            // earlier codes would be appended again for each later one.
            rec.clear();
        }
        EXPECT_EQ(Fachnamen(12), names) << open;
        EXPECT_EQ(messagesOf(rec), messages) << open;
        rec.clear();
        EXPECT_EQ(Fachnamen(3), names.mid(0, 3)) << open;
        EXPECT_EQ(Fachnamen(0), QStringList{});
        // Fachnamen(3) has just reported Xyz once more; left in rec, that text would be counted
        // among the next pass's expected messages.
        rec.clear();
    }
}

// A window opened again shows the catalogue as it is now: a name changed or removed by this
// program or by another one (another connection to the file) shows at the next lookup.
TEST_F(SubjectLookups, FachnamenShowsEveryChangeOfTheCatalogue)
{
    setList("Deu, Eng, Frz");
    // The parentheses keep the commas of the braced list from splitting the macro's arguments.
    ASSERT_EQ(Fachnamen(3), (QStringList{"Deutsch", "Englisch", "Französisch"}));
    // Asking twice before the first change means that names kept between calls would already be in
    // place when the UPDATE arrives, and would show as stale below.
    ASSERT_EQ(Fachnamen(3), (QStringList{"Deutsch", "Englisch", "Französisch"}));

    ASSERT_TRUE(MarulDB().SQLExecute(QStringLiteral("UPDATE Faecher SET FachName = ? WHERE FachKuerzel = ?"),
                                     {QStringLiteral("English"), QStringLiteral("Eng")}));
    EXPECT_EQ(Fachnamen(3), (QStringList{"Deutsch", "English", "Französisch"}));
    {
        // Straight on the program's own connection, past the catalogue's functions.
        QSqlQuery q(MarulDB().handle());
        ASSERT_TRUE(q.exec(QStringLiteral("UPDATE Faecher SET FachName = 'Deutsch!' WHERE FachKuerzel = 'Deu'")));
    }
    EXPECT_EQ(Fachnamen(3), (QStringList{"Deutsch!", "English", "Französisch"}));

    {
        // A second named connection to the same file acts as the other program; its writes do not
        // pass through MarulDB() at all.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        other.setDatabaseName(MarulDB().path());
        ASSERT_TRUE(other.open());
        QSqlQuery q(other);
        ASSERT_TRUE(q.exec(QStringLiteral("UPDATE Faecher SET FachName = 'Deutsch (Profil)' WHERE FachKuerzel = 'Deu'")));
        EXPECT_EQ(Fachnamen(3), (QStringList{"Deutsch (Profil)", "English", "Französisch"}));
        ASSERT_TRUE(q.exec(QStringLiteral("DELETE FROM Faecher WHERE FachKuerzel = 'Frz'")));
        rec.clear();
        // With its row gone, Frz falls back to the bare code and is reported, although the calls
        // before had found its name.
        EXPECT_EQ(Fachnamen(3), (QStringList{"Deutsch (Profil)", "English", "Frz"}));
        EXPECT_EQ(messagesOf(rec), QStringList{notFound("Frz")});
        // The statement is released before its connection closes, and the end of the block
        // destroys q and other. Qt wants no such objects left when removeDatabase is called.
        q.finish();
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));

    // A shorter list in another order: names must follow the present list and not earlier
    // positions, while Eng keeps its changed name.
    setList("Mat, Eng");
    EXPECT_EQ(Fachnamen(2), (QStringList{"Mathematik", "English"}));
}

// AufgFeld takes a position in the global list, HoleZusatz a code. Neither shows a message for a
// missing row; they answer 0 and an empty string.
TEST_F(SubjectLookups, AufgFeldAndHoleZusatzReadTheFirstRowSilently)
{
    setList("Mat, Xyz, Lee, Txt, Sem, O'N, spo");
    // Xyz has no row and gives 0, O'N finds its 2 despite the quote, and spo gives 0 because
    // letter case counts.
    const Integer expected[] = {3, 0, 0, 0, 5, 2, 0};
    for (Integer i = 1; i <= 7; ++i)
        EXPECT_EQ(AufgFeld(i), expected[i - 1]) << "position " << i;

    // The blanks at both ends are expected: the note is returned untrimmed.
    EXPECT_EQ(HoleZusatz(QStringLiteral("Mpr")), QStringLiteral(" Zusatzkurs "));
    EXPECT_EQ(HoleZusatz(QStringLiteral("Spn")), QStringLiteral("neu aufgenommen"));
    // QString() compares equal to any empty string, so these checks do not tell a null result from
    // an empty one.
    EXPECT_EQ(HoleZusatz(QStringLiteral("Deu")), QString());
    EXPECT_EQ(HoleZusatz(QStringLiteral("Xyz")), QString());
    EXPECT_EQ(HoleZusatz(QStringLiteral("Deutsch")), QString());
    EXPECT_TRUE(rec.calls.empty());
}

// Of the three lookups only Fachname reports the missing row, so exactly one message is left after
// all the calls.
TEST_F(SubjectLookups, AnUnavailableCatalogueCountsAsAMissingRow)
{
    MarulDB().close();
    setList("Mat");
    EXPECT_EQ(Fachname(QStringLiteral("Mat")), QStringLiteral("Mat"));
    EXPECT_EQ(AufgFeld(1), 0);
    EXPECT_EQ(HoleZusatz(QStringLiteral("Mpr")), QString());
    EXPECT_EQ(messagesOf(rec), QStringList{notFound("Mat")});
}

// Expected messages: "!arts", "!pgw", "!mat", "!deu", "!spt" stand for the fixed texts, any other
// entry is a code with the wrong task field.
struct AreaCase {
    const char* list;
    // Last positions of the successive ranges, counted from 1. Each range starts one past the
    // value before it, so two equal neighbours mean an empty range. For kFullList, 4 is Spa, 5
    // Spn, 9 Mpr, 16 Päd, 21 Inf and 22 Spo.
    Integer fsp, nfs, kum, gsw, ntw, spo;
    // The order counts, since the expanded list is compared as a sequence.
    std::vector<const char*> messages;
};

// A mistyped "!" entry matches no fixed text and turns into a task field message, so the
// comparison fails instead of skipping it.
QStringList expandAreaMessages(const std::vector<const char*>& tokens)
{
    QStringList out;
    for (const char* t : tokens) {
        const QString s = QString::fromUtf8(t);
        if (s == QStringLiteral("!arts"))
            out << kArts;
        else if (s == QStringLiteral("!pgw"))
            out << kPgw;
        else if (s == QStringLiteral("!mat"))
            out << kMat;
        else if (s == QStringLiteral("!deu"))
            out << kDeu;
        else if (s == QStringLiteral("!spt"))
            out << kSpt;
        else
            out << wrongField(t);
    }
    return out;
}

using SubjectAreas = CatalogueTest;

// Missing areas are reported first (arts, PGW, Mat), then German, then wrong task fields in list
// order. In "Deu, Eng, Kun, Mat, PGW, Bio, Spo" the arts range ends at 4, just before PGW, and so
// takes in Mat; the next range is empty, and PGW at 5 falls among the sciences, which end at 6.
// Hence both codes are reported.
TEST_F(SubjectAreas, BoundariesAndMessagesInTheirOrder)
{
    const AreaCase cases[] = {
        {kFullList, 4, 5, 9, 16, 21, 22, {}},
        // no new language, arts begin with "Kun"
        {"Deu, Eng, Frz, Kun, Mus, PGW, Geo, Mat, Bio, Spo, Sem", 3, 3, 5, 7, 9, 10, {}},
        // arts begin with "Mus": the first scan runs on to "Kun"
        {"Deu, Eng, Frz, Mus, Kun, PGW, Geo, Mat, Bio, Spo, Sem", 4, 4, 5, 7, 9, 10, {}},
        // no code ends in n: every boundary runs to the end
        {"Deu, Eng, Frz, Mus, The, PGW, Geo, Mat, Bio, Spo, Sem",
         11,
         11,
         11,
         11,
         11,
         11,
         {"!arts", "!pgw", "!mat", "PGW", "Geo", "Mat", "Bio", "Spo", "Sem"}},
        // no arts: the new language forms the arts range
        {"Deu, Eng, Spn, PGW, Geo, Mat, Bio, Spo, Sem", 2, 2, 3, 5, 7, 8, {"!arts"}},
        // "Mat" before "PGW"
        {"Deu, Eng, Kun, Mat, PGW, Bio, Spo", 2, 2, 4, 4, 6, 7, {"!mat", "Mat", "PGW"}},
        // no sport: the seminar stands among the sciences
        {"Deu, Eng, Kun, PGW, Mat, Bio, Sem", 2, 2, 3, 4, 7, 7, {"Sem"}},
        {"Deu, Eng, Kun, PGW, Mat, Bio, Spo", 2, 2, 3, 4, 6, 7, {}},
        {"Deu, Eng, Kun, PGW, Mat, Bio, Spo, SpT, Sem", 2, 2, 3, 4, 6, 8, {"!spt"}},
        {"Deu, Eng, Spn, Lat, Kun, PGW, Mat, Bio, Spo, Sem", 2, 4, 5, 6, 8, 9, {}},
        // same boundaries in lower case, but no catalogue row matches
        {"deu, eng, kun, pgw, mat, bio, spo, sem", 2, 2, 3, 4, 6, 7, {"eng", "kun", "pgw", "mat", "bio", "spo", "sem"}},
        {"Deu", 1, 1, 1, 1, 1, 1, {"!arts", "!pgw", "!mat"}},
        {"", 1, 1, 1, 1, 1, 1, {"!arts", "!pgw", "!mat", "!deu"}},
        {"Eng, Kun, PGW, Mat, Bio, Spo, Sem", 1, 1, 2, 3, 5, 6, {"!deu"}},
        // German's message comes after the missing areas and before the task fields
        {"Eng, PGW, Mat", 3, 3, 3, 3, 3, 3, {"!arts", "!pgw", "!mat", "!deu", "PGW", "Mat"}},
    };
    for (const AreaCase& c : cases) {
        SCOPED_TRACE(c.list);
        rec.clear();
        // The reset must come before setList, which fills the list inside globalsModule. It also
        // keeps boundaries of the previous case from passing for results of this one.
        globalsModule = GlobalsModule{};
        setList(c.list);
        Fachbereiche();
        const GlobalsModule& g = globalsModule;
        // Comparing all six at once prints the whole set of boundaries when one of them is off.
        EXPECT_EQ((std::vector<Integer>{g.FSP, g.NFS, g.KUM, g.GSW, g.NTW, g.SPO}),
                  (std::vector<Integer>{c.fsp, c.nfs, c.kum, c.gsw, c.ntw, c.spo}));
        EXPECT_EQ(messagesOf(rec), expandAreaMessages(c.messages));
    }
}

// Runs pruefeFachfolge alone: it brings the messages of Fachbereiche itself, so the test does not
// call that function first.
TEST_F(SubjectAreas, OrderCheckShowsTheAreaMessagesThenOnlyTheFirstProblem)
{
    struct Case {
        const char* list;
        QStringList messages;
    };
    // Asked about Lat but not about Spn, which stands before it in the same range. Fachbereiche
    // has no objection to that list, so this question is the only message.
    const QString newLanguage =
        QStringLiteral("Ist Fach Lat eine neuaufgenommene Fremdsprache?\n"
                       "Bitte Reihenfolge der weitergeführten und neu aufgenommenen Fremdsprachen prüfen.");
    // In the list with Geo before PGW, the arts range runs up to PGW and Geo at position 4 falls
    // into it: first its task field is reported, then the range it does not belong to. Where Ges
    // also stands behind Mat, both task fields are reported, but the closing message still names
    // only Geo.
    const Case cases[] = {
        {kFullList, {}},
        {"Deu, Eng, Spn, Lat, Kun, PGW, Mat, Bio, Spo, Sem", {newLanguage}},
        {"Eng, Kun, PGW, Mat, Bio, Spo, Sem",
         {kDeu, QStringLiteral("Fehler: Deutsch muss erstes Fach in der Fächerliste sein.")}},
        {"Deu, Eng, Kun, Geo, Mat, Bio, Spo, Sem",
         {kPgw, wrongField("Kun"),
          QStringLiteral("Fehler: PGW muss erstes gesellschaftswissenschaftliches Fach in der Fächerliste sein.")}},
        {"Deu, Eng, Kun, PGW, Geo, Bio, Spo, Sem",
         {kMat, wrongField("PGW"), wrongField("Geo"),
          QStringLiteral("Fehler: Mathematik muss erstes Fach im mathem.-naturw. Bereich in der Fächerliste sein.")}},
        {"Deu, Eng, Kun, Geo, PGW, Mat, Bio, Spo, Sem",
         {wrongField("Geo"), wrongRange("Geo", "sprachlich-künstlerischen Bereich")}},
        {"Deu, Eng, Kun, PGW, Bio, Mat, Che, Spo, Sem",
         {wrongField("Bio"), wrongRange("Bio", "gesellschaftswissenschaftlichen Bereich")}},
        {"Deu, Eng, Kun, PGW, Mat, Geo, Spo, Sem",
         {wrongField("Geo"), wrongRange("Geo", "naturw.-technischen Bereich")}},
        {"Deu, Eng, Kun, PGW, Mat, Bio, Spo, Inf, Sem", {wrongField("Inf"), wrongRange("Inf", "Sportbereich")}},
        // task field 5 before the seminar: accepted by the areas, not by the sport range
        {"Deu, Eng, Kun, PGW, Mat, Bio, Spo, Sek, Sem", {wrongRange("Sek", "Sportbereich")}},
        // an unknown code: task field 0 passes every range, but its name is reported
        {"Deu, Eng, Kun, Xyz, PGW, Mat, Bio, Spo, Sem", {wrongField("Xyz"), notFound("Xyz")}},
        // two problems in different ranges: only the first is named at the end
        {"Deu, Eng, Kun, Geo, PGW, Mat, Ges, Spo, Sem",
         {wrongField("Geo"), wrongField("Ges"), wrongRange("Geo", "sprachlich-künstlerischen Bereich")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        rec.clear();
        globalsModule = GlobalsModule{};
        setList(c.list);
        pruefeFachfolge();
        EXPECT_EQ(messagesOf(rec), c.messages);
    }
}

using ConfirmationDialogs = CatalogueTest;

TEST_F(ConfirmationDialogs, QuestionsButtonsAndAnswers)
{
    struct Case {
        // A function pointer lets both confirmations run through the same checks.
        bool (*confirm)(const QString&);
        // Inserted directly after "Soll", or after "Sollen " for the import, so the caller
        // supplies the blank or the plural ending: "en alle Noten" gives "Sollen alle Noten".
        const char* what;
        const char* question;
        const char* action;
        bool returnKeeps; // Return answers "Abbruch"
    };
    const Case cases[] = {
        {ConfirmDelete, " das Fach", "Soll das Fach wirklich gelöscht werden?", "Löschen", true},
        {ConfirmDelete, "en alle Noten", "Sollen alle Noten wirklich gelöscht werden?", "Löschen", true},
        {ConfirmDelete, "", "Soll wirklich gelöscht werden?", "Löschen", true},
        {ConfirmImport, "Fächer", "Sollen Fächerdaten wirklich importiert werden?", "Import", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        // Only Action may count as consent. Alternate is tried as well, although the dialog offers
        // no such button, and must mean no.
        for (DialogButton answer : {DialogButton::Action, DialogButton::Cancel, DialogButton::Alternate}) {
            rec.clear();
            rec.answers = {answer};
            EXPECT_EQ(c.confirm(QString::fromUtf8(c.what)), answer == DialogButton::Action);
            // An assertion that ends the test here, because the lines below read calls[0].
            ASSERT_EQ(rec.calls.size(), 1u);
            const MessageDialog& d = rec.calls[0].dialog;
            EXPECT_EQ(rec.calls[0].kind, QStringLiteral("ask"));
            EXPECT_EQ(d.message, QString::fromUtf8(c.question));
            EXPECT_EQ(d.explanation, QStringLiteral("Dieser Vorgang kann nicht rückgängig gemacht werden."));
            EXPECT_EQ(d.actionCaption, QString::fromUtf8(c.action));
            EXPECT_EQ(d.cancelCaption, QStringLiteral("Abbruch"));
            EXPECT_EQ(d.cancelIsDefault, c.returnKeeps);
            EXPECT_TRUE(d.title.isEmpty());
            EXPECT_TRUE(d.alternateCaption.isEmpty());
        }
    }
}

// The catalogue already has its tables, so a second creation must fail and leave the error set.
TEST_F(ConfirmationDialogs, CatalogueTablesCannotBeCreatedTwice)
{
    EXPECT_FALSE(createCatalogueTables(MarulDB()));
    EXPECT_TRUE(MarulDB().Error());
    // The failed attempt must leave the existing table readable with these columns; has_value asks
    // only whether the select ran, not for rows.
    auto rs = MarulDB().SQLSelect(QStringLiteral("SELECT JahrgNummer, Jahrgang, JahrgFaecher FROM Jahrgaenge"));
    EXPECT_TRUE(rs.has_value());
}

} // namespace
