// The catalogue window's year groups and its subject list file, driven through its widgets on a
// real catalogue file.

#include "catalogue/jahrgaenge.h"
#include "fenster_fixture.h"
#include "model/blowfish.h"
#include "shell/year_group.h"
#include "support/file_size_limit.h"
#include "support/key_answers.h"

#include <QDir>
#include <QFileInfo>

using JahrgangFenster = FensterTest;
using FachlisteFenster = FensterTest;

namespace {

QStringList codes()
{
    QStringList out;
    for (Integer i = 1; i <= globalsModule.fachanzahl; ++i)
        out << globalsModule.Faechernam[i];
    return out;
}

std::vector<Integer> grenzen()
{
    const auto& g = globalsModule;
    return {g.FSP, g.NFS, g.KUM, g.GSW, g.NTW, g.SPO};
}

QString dateiMenuTitel()
{
    return MenuBar1::text(FileMenu());
}

} // namespace

TEST_F(JahrgangFenster, ShippedExampleAndTheFirstYearGroupGiveAListWithoutAnyMessage)
{
    Faecher& f = oeffneFaecher();
    const QString titel = dateiMenuTitel();
    rec.answers = {DialogButton::Action};
    rec.paths = {QStringLiteral(QUENDORA_SOURCE_DIR "/examples/Fachkürzel.txt")};
    klick(f.BevelButton2());
    EXPECT_EQ(faecher().size(), 23);
    EXPECT_EQ(f.FaecherList().listCount(), 23);
    EXPECT_TRUE(f.St(23).isHidden());
    EXPECT_TRUE(f.Canvas1().isHidden());
    rec.clear();

    tippe(f.JgBezeichnung(), QStringLiteral("2026"));
    klick(f.Speichern());
    EXPECT_TRUE(rec.calls.empty()) << (rec.calls.empty() ? "" : rec.calls[0].text.toStdString());
    EXPECT_EQ(jahrgaenge(), QStringList{"1|2026|" + katalog::standardFachliste()});
    EXPECT_EQ(f.Fachlist().text(), katalog::standardFachliste());
    EXPECT_EQ(popupZeilen(f.PopupJahrg()), QStringList{"2026"});
    EXPECT_EQ(f.PopupJahrg().listIndex(), 0);
    EXPECT_TRUE(f.St(24).isHidden());
    EXPECT_TRUE(f.Canvas2().isHidden());
    EXPECT_EQ(globalsModule.jg, QStringList{"2026"});
    EXPECT_EQ(globalsModule.Jhrg, QStringLiteral("2026"));
    EXPECT_EQ(globalsModule.fachanzahl, 23);
    EXPECT_EQ(grenzen(), (std::vector<Integer>{4, 5, 9, 16, 21, 22}));
    // Saved, it is the current year group at once; the year-group menu shows it too.
    EXPECT_NE(dateiMenuTitel(), titel);
    EXPECT_TRUE(globalsModule.ok_faecher);
    EXPECT_EQ(dateiMenuTitel(), QStringLiteral("Jahrgang 2026"));
    EXPECT_EQ(jahrgangsMenue(), QStringList{"2026"});

    klick(f.Ausg());
    EXPECT_TRUE(rec.calls.empty());
    EXPECT_EQ(Faecher::existing(), nullptr);
    EXPECT_TRUE(globalsModule.ok_faecher);
    EXPECT_EQ(dateiMenuTitel(), QStringLiteral("Jahrgang 2026"));
    EXPECT_TRUE(AufgabenAbschluss()->isEnabled() ||
                !MenuBar1::instance().hasHandler(QStringLiteral("AufgabenAbschluss")));
    EXPECT_EQ(codes().first(), QStringLiteral("Deu"));
    EXPECT_EQ(grenzen(), (std::vector<Integer>{4, 5, 9, 16, 21, 22}));
}

TEST_F(JahrgangFenster, ChoosingSavingAndLeavingWorkOnTheChosenOrTypedName)
{
    beispielKatalog();
    sql(QStringLiteral(
        "INSERT INTO Jahrgaenge VALUES (1, 'S1', 'Deu, Eng, Kun, PGW, Mat, Spo'), (2, 'S2', 'Deu, Mat')"));
    globalsModule.jg = QStringList{"S1", "S2"};
    Faecher& f = oeffneFaecher();
    EXPECT_EQ(f.Fachlist().text(), QStringLiteral("Deu, Eng, Kun, PGW, Mat, Spo"));

    // Choosing shows the list in the area and makes the year group current.
    popupWaehlen(f.PopupJahrg(), 1);
    EXPECT_EQ(f.Fachlist().text(), QStringLiteral("Deu, Mat"));
    EXPECT_EQ(globalsModule.Jhrg, QStringLiteral("S2"));
    EXPECT_EQ(codes(), (QStringList{"Deu", "Mat"}));
    EXPECT_TRUE(globalsModule.ok_faecher);
    EXPECT_EQ(dateiMenuTitel(), QStringLiteral("Jahrgang S2"));

    // No name typed: the chosen year group takes the area's text as typed.
    ersetze(f.Fachlist(), QStringLiteral(" Deu ,Eng,, Mat "));
    klick(f.Speichern());
    EXPECT_EQ(jahrgaenge(), (QStringList{"1|S1|Deu, Eng, Kun, PGW, Mat, Spo", "2|S2| Deu ,Eng,, Mat "}));
    EXPECT_EQ(codes(), (QStringList{"Deu", "Eng", "", "Mat"}));
    // The order check warns (no arts, no PGW), and the list stays stored.
    EXPECT_FALSE(rec.messages().empty());

    // A typed name that exists changes that year group; an empty area stores an empty list. The
    // saved year group is current, by name, without a list to calculate with.
    rec.clear();
    tippe(f.JgBezeichnung(), QStringLiteral("S1"));
    leere(f.Fachlist());
    klick(f.Speichern());
    EXPECT_EQ(jahrgaenge().first(), QStringLiteral("1|S1|"));
    EXPECT_EQ(popupZeilen(f.PopupJahrg()), (QStringList{"S1", "S2"}));
    EXPECT_EQ(f.PopupJahrg().listIndex(), 0);
    EXPECT_EQ(globalsModule.Jhrg, QStringLiteral("S1"));
    EXPECT_FALSE(globalsModule.ok_faecher);
    EXPECT_EQ(dateiMenuTitel(), QStringLiteral("Jahrgang S1"));

    // A new name makes a new year group with the list shown, chosen in the pop-up.
    ersetze(f.JgBezeichnung(), QStringLiteral("S3"));
    tippe(f.Fachlist(), QStringLiteral("Deu, Spo, SpT, Spt"));
    rec.clear();
    klick(f.Speichern());
    EXPECT_EQ(jahrgaenge().last(), QStringLiteral("3|S3|Deu, Spo, SpT, Spt"));
    EXPECT_EQ(popupZeilen(f.PopupJahrg()), (QStringList{"S1", "S2", "S3"}));
    EXPECT_EQ(f.PopupJahrg().listIndex(), 2);
    EXPECT_EQ(globalsModule.jg, (QStringList{"S1", "S2", "S3"}));
    const QString sport =
        QStringLiteral("Sport und Sporttheorie müssen zu einem Fach und einer Note zusammengefasst werden.");
    const std::vector<QString> meldungen = rec.messages();
    EXPECT_EQ(std::count(meldungen.begin(), meldungen.end(), sport), 2);

    // Choosing a year group whose list is empty: nothing can be calculated; leaving keeps it so.
    EXPECT_TRUE(globalsModule.ok_faecher);
    ersetze(f.JgBezeichnung(), QString());
    popupWaehlen(f.PopupJahrg(), 0);
    klick(f.Ausg());
    EXPECT_EQ(globalsModule.Jhrg, QStringLiteral("S1"));
    EXPECT_FALSE(globalsModule.ok_faecher);
    EXPECT_EQ(dateiMenuTitel(), QStringLiteral("Jahrgang S1"));
    EXPECT_EQ(Faecher::existing(), nullptr);
}

TEST_F(JahrgangFenster, RefusedSavesChangeNothing)
{
    sql(QStringLiteral("INSERT INTO Jahrgaenge VALUES (1, 'S1', 'Deu, Mat')"));
    Faecher& f = oeffneFaecher();
    EXPECT_FALSE(f.St(24).isHidden());

    // No name typed and none chosen.
    klick(f.Speichern());
    EXPECT_EQ(rec.messages(), std::vector<QString>{"Bitte eine Jahrgangsbezeichnung eingeben."});
    rec.clear();
    tippe(f.JgBezeichnung(), QStringLiteral("   "));
    klick(f.Speichern());
    EXPECT_EQ(rec.messages(), std::vector<QString>{"Bitte eine Jahrgangsbezeichnung eingeben."});

    // A refused save makes no year group current.
    EXPECT_EQ(globalsModule.Jhrg, QString());

    // More than 35 codes.
    QStringList lang;
    for (int i = 1; i <= 36; ++i)
        lang << QStringLiteral("F%1").arg(i);
    rec.clear();
    ersetze(f.JgBezeichnung(), QStringLiteral("S2"));
    tippe(f.Fachlist(), lang.join(u','));
    klick(f.Speichern());
    EXPECT_EQ(rec.messages(), std::vector<QString>{"Ein Jahrgang kann höchstens 35 Fächer haben."});

    // A failed insert: the database error, and no year group appears that was never stored.
    sperreKuerzel(QStringLiteral("Jahrgaenge"), QStringLiteral("Jahrgang"), QStringLiteral("S2"));
    rec.clear();
    ersetze(f.Fachlist(), QStringLiteral("Deu, Mat"));
    klick(f.Speichern());
    ASSERT_EQ(rec.messages().size(), 1u);
    EXPECT_TRUE(rec.messages()[0].startsWith(QStringLiteral("Datenbankfehler: ")));

    EXPECT_EQ(jahrgaenge(), QStringList{"1|S1|Deu, Mat"});
    EXPECT_EQ(f.PopupJahrg().listCount(), 0);
    EXPECT_TRUE(globalsModule.jg.isEmpty());
    EXPECT_EQ(globalsModule.Jhrg, QString());
    EXPECT_FALSE(f.St(24).isHidden());
    EXPECT_FALSE(f.Canvas2().isHidden());

    // A failed update of a stored year group: the error, and the list loaded before stays.
    sql(QStringLiteral("CREATE TRIGGER halt BEFORE UPDATE ON Jahrgaenge BEGIN SELECT RAISE(ABORT, 'nein'); END"));
    globalsModule.Fachfolge = QStringLiteral("Deu");
    rec.clear();
    ersetze(f.JgBezeichnung(), QStringLiteral("S1"));
    ersetze(f.Fachlist(), QStringLiteral("Deu, Eng, Mat"));
    klick(f.Speichern());
    ASSERT_EQ(rec.messages().size(), 1u);
    EXPECT_TRUE(rec.messages()[0].startsWith(QStringLiteral("Datenbankfehler: ")));
    EXPECT_TRUE(rec.messages()[0].endsWith(QStringLiteral("\n\nnein")));
    EXPECT_EQ(jahrgaenge(), QStringList{"1|S1|Deu, Mat"});
    EXPECT_EQ(globalsModule.Fachfolge, QStringLiteral("Deu"));
    EXPECT_EQ(globalsModule.Jhrg, QString());
}

TEST_F(JahrgangFenster, DeletingRemovesEveryEntryOfThatNameFromPopupMenuAndList)
{
    sql(QStringLiteral("INSERT INTO Jahrgaenge VALUES (1, 'S1', 'Deu'), (2, 'S2', 'Deu, Mat'), (3, 's1', 'Mat')"));
    // As the shell builds them at start: one menu item per name of jg, the first in the placeholder.
    globalsModule.jg = QStringList{"S1", "S2", "S1", "s1"};
    MenuBar1::setText(jahrgang(0), QStringLiteral("S1"));
    for (const QString& name : {QStringLiteral("S2"), QStringLiteral("S1"), QStringLiteral("s1")})
        MenuBar1::setText(MenuBar1::instance().addMember(QStringLiteral("jahrgang")), name);
    globalsModule.Jhrg = QStringLiteral("S1");
    Faecher& f = oeffneFaecher();
    ASSERT_EQ(f.PopupJahrg().listIndex(), 0);
    rec.clear(); // the area messages about the short lists

    // Cancelled: nothing happens.
    klick(f.Speichern1());
    ASSERT_EQ(rec.calls.size(), 1u);
    EXPECT_EQ(rec.calls[0].dialog.message, QStringLiteral("Soll der Jahrgang „S1“ wirklich gelöscht werden?"));
    EXPECT_EQ(jahrgaenge().size(), 3);

    rec.answers = {DialogButton::Action};
    klick(f.Speichern1());
    EXPECT_EQ(jahrgaenge(), (QStringList{"2|S2|Deu, Mat", "3|s1|Mat"}));
    EXPECT_EQ(globalsModule.jg, (QStringList{"S2", "s1"}));
    EXPECT_EQ(popupZeilen(f.PopupJahrg()), (QStringList{"S2", "s1"}));
    EXPECT_EQ(jahrgangsMenue(), (QStringList{"S2", "s1"}));
    // The chosen year group was the current one: the one that took its row is current now,
    // shown in the pop-up and the area.
    EXPECT_EQ(f.PopupJahrg().listIndex(), 0);
    EXPECT_EQ(f.Fachlist().text(), QStringLiteral("Deu, Mat"));
    EXPECT_EQ(globalsModule.Jhrg, QStringLiteral("S2"));
    EXPECT_EQ(globalsModule.Fachfolge, QStringLiteral("Deu, Mat"));
    EXPECT_EQ(codes(), (QStringList{"Deu", "Mat"}));
    EXPECT_EQ(dateiMenuTitel(), QStringLiteral("Jahrgang S2"));

    // A typed name deletes that year group and keeps the chosen one chosen; since the deleted one
    // was current, the chosen one is current now.
    popupWaehlen(f.PopupJahrg(), 1);
    EXPECT_EQ(globalsModule.Jhrg, QStringLiteral("s1"));
    tippe(f.JgBezeichnung(), QStringLiteral("S2"));
    rec.clear();
    rec.answers = {DialogButton::Action};
    klick(f.Speichern1());
    EXPECT_EQ(jahrgaenge(), QStringList{"3|s1|Mat"});
    EXPECT_EQ(popupZeilen(f.PopupJahrg()), QStringList{"s1"});
    EXPECT_EQ(f.PopupJahrg().text(), QStringLiteral("s1"));
    EXPECT_EQ(f.Fachlist().text(), QStringLiteral("Mat"));
    EXPECT_EQ(globalsModule.Jhrg, QStringLiteral("s1"));
    EXPECT_EQ(codes(), QStringList{"Mat"});
    EXPECT_EQ(dateiMenuTitel(), QStringLiteral("Jahrgang s1"));
    EXPECT_EQ(f.JgBezeichnung().text(), QString());
    EXPECT_EQ(jahrgangsMenue(), QStringList{"s1"});

    // A refused deletion shows the database error and removes nothing.
    sql(QStringLiteral("CREATE TRIGGER halt BEFORE DELETE ON Jahrgaenge BEGIN SELECT RAISE(ABORT, 'nein'); END"));
    ersetze(f.Fachlist(), QStringLiteral("Mat, Deu"));
    rec.clear();
    rec.answers = {DialogButton::Action};
    klick(f.Speichern1());
    ASSERT_EQ(rec.messages().size(), 1u);
    EXPECT_TRUE(rec.messages()[0].startsWith(QStringLiteral("Datenbankfehler: ")));
    EXPECT_EQ(popupZeilen(f.PopupJahrg()), QStringList{"s1"});
    EXPECT_EQ(jahrgangsMenue(), QStringList{"s1"});
    EXPECT_EQ(f.Fachlist().text(), QStringLiteral("Mat, Deu"));
}

// Return, pressed by habit at the question, deletes nothing; the question names the year group
// that would go, the one in the name field, whatever the menu and the pop-up show.
TEST_F(JahrgangFenster, ReturnAtTheQuestionKeepsTheYearGroupTheQuestionNames)
{
    sql(QStringLiteral("INSERT INTO Jahrgaenge VALUES (1, 'Abi2027', 'Deu'), (2, 'Abi2028', 'Deu, Mat')"));
    globalsModule.jg = QStringList{"Abi2027", "Abi2028"};
    MenuBar1::setText(jahrgang(0), QStringLiteral("Abi2027"));
    MenuBar1::setText(MenuBar1::instance().addMember(QStringLiteral("jahrgang")), QStringLiteral("Abi2028"));
    globalsModule.Jhrg = QStringLiteral("Abi2027");
    Faecher& f = oeffneFaecher();
    tippe(f.JgBezeichnung(), QStringLiteral("Abi2028"));

    KeyAnsweringUi taste(Qt::Key_Return);
    const ScopedUi mitTaste(taste);
    klick(f.Speichern1());
    ASSERT_EQ(taste.calls.size(), 1u);
    EXPECT_EQ(taste.calls[0].dialog.message, QStringLiteral("Soll der Jahrgang „Abi2028“ wirklich gelöscht werden?"));
    EXPECT_EQ(jahrgaenge(), (QStringList{"1|Abi2027|Deu", "2|Abi2028|Deu, Mat"}));
    EXPECT_EQ(jahrgangsMenue(), (QStringList{"Abi2027", "Abi2028"}));
    EXPECT_EQ(f.JgBezeichnung().text(), QStringLiteral("Abi2028"));
}

TEST_F(JahrgangFenster, DeletingTheOnlyYearGroupBringsThePlaceholderBack)
{
    Faecher& f = oeffneFaecher();
    tippe(f.JgBezeichnung(), QStringLiteral("Neu"));
    klick(f.Speichern());
    EXPECT_EQ(jahrgangsMenue(), QStringList{"Neu"});
    rec.answers = {DialogButton::Action};
    klick(f.Speichern1());
    EXPECT_TRUE(jahrgaenge().isEmpty());
    // As at a start without year groups: the placeholder leads to the catalogue window.
    EXPECT_EQ(jahrgangsMenue(), QStringList{"??"});
    EXPECT_EQ(f.PopupJahrg().listCount(), 0);
    // No year group is left to be current.
    EXPECT_EQ(globalsModule.Jhrg, QString());
    // The hint does not come back.
    EXPECT_TRUE(f.St(24).isHidden());

    // No name typed, nothing chosen: after the question nothing is removed, and the list typed
    // stays; nothing took its place.
    tippe(f.Fachlist(), QStringLiteral("Deu"));
    rec.answers = {DialogButton::Action};
    klick(f.Speichern1());
    EXPECT_EQ(f.Fachlist().text(), QStringLiteral("Deu"));
    EXPECT_TRUE(jahrgaenge().isEmpty());
}

TEST_F(JahrgangFenster, OpenedWithoutACurrentYearGroupItMakesTheFirstCurrentAndTheInfoSignOpensTheOverview)
{
    beispielKatalog();
    sql(QStringLiteral("INSERT INTO Jahrgaenge VALUES (1, 'S1', ?)"), {katalog::standardFachliste()});
    globalsModule.jg = QStringList{"S1"};
    Faecher& f = oeffneFaecher();
    EXPECT_EQ(globalsModule.fachanzahl, 23);

    klick(f.Canvas3());
    JgFaecher* j = JgFaecher::existing();
    ASSERT_NE(j, nullptr);
    EXPECT_FALSE(j->isHidden());
    EXPECT_EQ(j->FLiBo().listCount(), 23);

    f.close();
    EXPECT_EQ(Faecher::existing(), nullptr);
    EXPECT_TRUE(globalsModule.ok_faecher);
    EXPECT_EQ(dateiMenuTitel(), QStringLiteral("Jahrgang S1"));
    EXPECT_EQ(globalsModule.Fachfolge, katalog::standardFachliste());
}

// ---------------------------------------------------------------- subject list file

TEST_F(FachlisteFenster, ImportAsksThenReadsTheChosenEncodingAndRefreshesTheList)
{
    Faecher& f = oeffneFaecher();
    tippe(f.FachName(), QStringLiteral("getippt"));

    // The typed subject is asked for first and let go; the import refused: no file dialog.
    rec.answers = {DialogButton::Alternate};
    klick(f.BevelButton2());
    ASSERT_EQ(rec.calls.size(), 2u);
    EXPECT_EQ(rec.calls[0].dialog.message, QStringLiteral("Änderungen am Fach „getippt“ speichern?"));
    EXPECT_EQ(rec.calls[1].dialog.message, QStringLiteral("Sollen Fächerdaten wirklich importiert werden?"));
    EXPECT_EQ(rec.calls[1].dialog.actionCaption, QStringLiteral("Import"));
    EXPECT_EQ(rec.calls[1].dialog.cancelCaption, QStringLiteral("Abbruch"));
    EXPECT_EQ(f.FachName().text(), QStringLiteral("getippt"));

    // The file dialog cancelled: the list is reloaded and the fields are emptied.
    rec.clear();
    rec.answers = {DialogButton::Alternate, DialogButton::Action};
    fach(1, QStringLiteral("Deutsch"), QStringLiteral("Deu"), QString(), QStringLiteral("1"));
    klick(f.BevelButton2());
    ASSERT_EQ(rec.calls.size(), 3u);
    const FileDialogRequest& r = rec.calls[2].request;
    EXPECT_EQ(rec.calls[2].kind, QStringLiteral("open"));
    EXPECT_EQ(r.title, QStringLiteral("Wähle die Fächerliste 'Fachkürzel'"));
    EXPECT_EQ(r.folder, dir.path());
    EXPECT_EQ(r.filter, QStringLiteral("Text (*.txt *.text)"));
    EXPECT_EQ(f.FachName().text(), QString());
    EXPECT_EQ(zeilen(f.FaecherList()), QStringList{"Deu|Deutsch|1"});

    const QByteArray utf8 = "Pädagogik;Päd;;2\nFranzösisch;Frz;Übung;1\n";
    const QByteArray cp1252 = "P\xE4"
                              "dagogik;P\xE4"
                              "d;;2\r\nFranz\xF6"
                              "sisch;Frz;\xDC"
                              "bung;1\r\n";
    struct Fall {
        int popCode;
        QByteArray bytes;
    };
    for (const Fall& fall : {Fall{0, utf8}, Fall{1, cp1252}, Fall{2, cp1252}}) {
        SCOPED_TRACE(fall.popCode);
        sql(QStringLiteral("DELETE FROM Faecher"));
        fach(40, QStringLiteral("Alt"), QStringLiteral("Alt"), QString(), QStringLiteral("0"));
        rec.clear();
        // The typed name is let go, then the import confirmed.
        rec.answers = {DialogButton::Alternate, DialogButton::Action};
        rec.paths = {schreibe(QStringLiteral("Fachkürzel.txt"), fall.bytes)};
        popupWaehlen(f.PopCode(), fall.popCode);
        tippe(f.FachName(), QStringLiteral("x"));
        klick(f.BevelButton2());
        EXPECT_EQ(rec.messages(), std::vector<QString>{QStringLiteral("2 Fächer wurden importiert.")});
        EXPECT_EQ(faecher(), (QStringList{"40|Alt|Alt||0", "41|Pädagogik|Päd||2", "42|Französisch|Frz|Übung|1"}));
        EXPECT_EQ(zeilen(f.FaecherList()), (QStringList{"Alt|Alt|0", "Frz|Französisch|1", "Päd|Pädagogik|2"}));
        EXPECT_EQ(f.FachName().text(), QString());
    }

    // The Windows file read as UTF-8 does not give the umlauts.
    sql(QStringLiteral("DELETE FROM Faecher"));
    rec.answers = {DialogButton::Action};
    rec.paths = {schreibe(QStringLiteral("Fachkürzel.txt"), cp1252)};
    popupWaehlen(f.PopCode(), 0);
    klick(f.BevelButton2());
    EXPECT_EQ(faecher().first(), QString::fromUtf16(u"1|P\uFFFDdagogik|P\uFFFDd||2"));
}

TEST_F(FachlisteFenster, AFailedImportKeepsTheCatalogueAsItWas)
{
    Faecher& f = oeffneFaecher();
    fach(1, QStringLiteral("Alt"), QStringLiteral("Alt"), QString(), QStringLiteral("1"));

    // A file that cannot be read.
    rec.answers = {DialogButton::Action};
    const QString fehlt = dir.filePath(QStringLiteral("fehlt.txt"));
    rec.paths = {fehlt};
    klick(f.BevelButton2());
    ASSERT_EQ(rec.messages().size(), 1u);
    EXPECT_EQ(rec.messages()[0], QStringLiteral("Die Fächerliste konnte nicht gelesen werden.\n\n") + fehlt +
                                     QStringLiteral("\nDer Ordner oder die Datei ist nicht (mehr) vorhanden."));

    // A line the database refuses: the error, and no line of the file is stored.
    sperreKuerzel(QStringLiteral("Faecher"), QStringLiteral("FachKuerzel"), QStringLiteral("Bad"));
    rec.clear();
    // The typed name is asked for first and let go; the import is confirmed.
    rec.answers = {DialogButton::Alternate, DialogButton::Action};
    rec.paths = {schreibe(QStringLiteral("f.txt"), "Deutsch;Deu;;1\nKaputt;Bad;;1\nKunst;Kun;;1\n")};
    tippe(f.FachName(), QStringLiteral("bleibt"));
    klick(f.BevelButton2());
    ASSERT_EQ(rec.messages().size(), 1u);
    EXPECT_TRUE(rec.messages()[0].startsWith(QStringLiteral("Datenbankfehler: ")));
    EXPECT_EQ(faecher(), QStringList{"1|Alt|Alt||1"});
    EXPECT_EQ(f.FaecherList().listCount(), 0);
    EXPECT_EQ(f.FachName().text(), QStringLiteral("bleibt"));

    // A line of more than ten fields is imported from its first four, and the import goes on.
    rec.clear();
    rec.answers = {DialogButton::Alternate, DialogButton::Action};
    rec.paths = {schreibe(QStringLiteral("f.txt"), "Abc;Abc;c;2;e;f;g;h;i;j;k;l\nKunst;Kun;;1\n")};
    klick(f.BevelButton2());
    EXPECT_EQ(rec.messages(), std::vector<QString>{QStringLiteral("2 Fächer wurden importiert.")});
    EXPECT_EQ(faecher(), (QStringList{"1|Alt|Alt||1", "2|Abc|Abc|c|2", "3|Kunst|Kun||1"}));
}

// A list with a head line and a line with a four-letter code: both stay out of the catalogue and
// are named, and the message says how many subjects went in.
TEST_F(FachlisteFenster, AHeadLineAndAFourLetterCodeAreLeftOutAndNamed)
{
    Faecher& f = oeffneFaecher();
    rec.answers = {DialogButton::Action};
    rec.paths = {schreibe(QStringLiteral("Fachkürzel.txt"), "Fachname;Kürzel;Zusatz;Aufgabenfeld\n"
                                                            "Deutsch;Deu;;1\n"
                                                            "Biologie;Biol;;3\n"
                                                            "Mathematik;Mat;;3\n")};
    klick(f.BevelButton2());
    EXPECT_EQ(faecher(), (QStringList{"1|Deutsch|Deu||1", "2|Mathematik|Mat||3"}));
    EXPECT_EQ(zeilen(f.FaecherList()), (QStringList{"Deu|Deutsch|1", "Mat|Mathematik|3"}));
    EXPECT_EQ(rec.messages(),
              std::vector<QString>{QStringLiteral(
                  "2 Fächer wurden importiert.\n\n"
                  "Diese 2 Zeilen wurden ausgelassen, weil der Fächerkatalog ihre Angaben nicht annimmt:\n"
                  "Zeile 1: „Fachname;Kürzel;Zusatz;Aufgabenfeld“ – eine Überschrift, kein Fach.\n"
                  "Zeile 3: „Biologie;Biol;;3“ – Fachkürzel muss dreistellig sein.")});

    // The subject editing refuses the same fields.
    rec.clear();
    klick(f.BevelButton1());
    tippe(f.FachKuerzel(), QStringLiteral("Kun"));
    tippe(f.FachName(), QStringLiteral("Kunst"));
    tippe(f.FachAufgfeld(), QStringLiteral("AF"));
    klick(f.FachSpeichern());
    EXPECT_EQ(rec.messages(),
              std::vector<QString>{QStringLiteral("Das Aufgabenfeld muss leer sein oder eine Zahl von 0 bis 5.")});
    EXPECT_EQ(faecher().size(), 2);
}

namespace {

QByteArray bytesVon(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

} // namespace

// Lists as spreadsheets and editors leave them: every line with a name gives its subject from its
// first four fields, when the subject editing would take them; empty lines give none; a head
// line, lines without a name and lines whose fields the editing refuses are named as left out.
TEST_F(FachlisteFenster, AListWithMoreFieldsOrOddLinesImportsItsSubjects)
{
    Faecher& f = oeffneFaecher();
    struct Fall {
        const char* datei;
        QByteArray bytes;
        int popCode;
        QStringList faecher;
        const char* bericht;     // the message's first line
        QStringList ausgelassen; // the lines named as left out
    };
    const Fall faelle[] = {
        {"fünf Felder",
         "Deutsch;Deu;;1;4\nEnglisch;Eng;;1;4\nMathematik;Mat;;3;4\n",
         0,
         {"1|Deutsch|Deu||1", "2|Englisch|Eng||1", "3|Mathematik|Mat||3"},
         "3 Fächer wurden importiert.",
         {}},
        {"zwölf Felder",
         "Kunst;Kun;F\xC3\xB6rderkurs;1;a;b;c;d;e;f;g;h\n",
         0,
         {"1|Kunst|Kun|Förderkurs|1"},
         "1 Fach wurde importiert.",
         {}},
        {"nur Name", "Deutsch\r\n", 0, {}, "Es wurde kein Fach importiert.", {"Zeile 1: „Deutsch“"}},
        {"Zahlen",
         "Deutsch;Deu;;1\n1;2;3;4\n5;6;7;8\n",
         0,
         {"1|Deutsch|Deu||1"},
         "1 Fach wurde importiert.",
         {"Zeile 2: „1;2;3;4“", "Zeile 3: „5;6;7;8“"}},
        {"Windows mit Kopf",
         "Fachname;K\xFCrzel;Zusatz;Aufgabenfeld\r\r\n;\r   \rP\xE4"
         "dagogik;P\xE4"
         "d;;2\r;Spa;;1\rFranz\xF6"
         "sisch;Frz;\xDC"
         "bung;1;;\r",
         1,
         {"1|Pädagogik|Päd||2", "2|Französisch|Frz|Übung|1"},
         "2 Fächer wurden importiert.",
         {"Zeile 1: „Fachname;Kürzel;Zusatz;Aufgabenfeld“", "Zeile 3: „;“", "Zeile 6: „;Spa;;1“"}},
        {"mit Byte-Order-Mark",
         "\xEF\xBB\xBF"
         "Fachname;K\xC3\xBCrzel;Zusatz;Aufgabenfeld\nDeutsch;Deu;;1;;;\n",
         0,
         {"1|Deutsch|Deu||1"},
         "1 Fach wurde importiert.",
         {"Zeile 1: „Fachname;Kürzel;Zusatz;Aufgabenfeld“"}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.datei);
        sql(QStringLiteral("DELETE FROM Faecher"));
        rec.clear();
        rec.answers = {DialogButton::Action};
        rec.paths = {schreibe(QString::fromUtf8(fall.datei) + QStringLiteral(".txt"), fall.bytes)};
        popupWaehlen(f.PopCode(), fall.popCode);
        klick(f.BevelButton2());
        ASSERT_EQ(rec.messages().size(), 1u);
        const QStringList bericht = rec.messages()[0].split(u'\n');
        EXPECT_EQ(bericht[0], QString::fromUtf8(fall.bericht));
        QStringList genannt;
        for (const QString& zeile : bericht)
            if (zeile.startsWith(QStringLiteral("Zeile ")))
                genannt << zeile.section(QStringLiteral(" – "), 0, 0);
        EXPECT_EQ(genannt, fall.ausgelassen);
        EXPECT_EQ(faecher(), fall.faecher);
        // With nothing imported the list is not read again (the test emptied the catalogue behind
        // its back).
        if (!fall.faecher.isEmpty()) {
            EXPECT_EQ(f.FaecherList().listCount(), fall.faecher.size());
        }
    }
}

// A file that is no subject list is refused before the catalogue is touched: a grade file of any
// school form, plain, read in a Windows encoding, saved by an editor in Windows-1252, without its
// header line or enciphered; bytes that are no text; a file no line of which names a subject. The
// message quotes nothing that is no text.
TEST_F(FachlisteFenster, AFileThatIsNoSubjectListIsRefusedAndTheCatalogueStaysByteForByte)
{
    beispielKatalog();
    Faecher& f = oeffneFaecher();
    const QString katalog = dir.filePath(QStringLiteral("Quendora.sqlite"));
    const auto beispiel = [](const char* name) {
        return bytesVon(QStringLiteral(QUENDORA_SOURCE_DIR "/examples/") + QString::fromUtf8(name));
    };
    const QByteArray lena = beispiel("Lena Hoffmann.txt");
    const QByteArray murat = beispiel("Murat Demir.txt");
    const QByteArray jana = beispiel("Jana Petersen.txt");
    ASSERT_TRUE(murat.startsWith("Pr\xC3\xBC"
                                 "fungsf\xC3\xA4"
                                 "cher;AGy"));
    ASSERT_TRUE(jana.startsWith("Pr\xC3\xBC"
                                "fungsf\xC3\xA4"
                                "cher;HaK"));
    QByteArray verschluesselt = lena;
    Blowfish cipher;
    cipher.setKey("geheim");
    cipher.Encrypt(verschluesselt);
    QByteArray rauschen(512, '\0');
    for (qsizetype i = 0; i < rauschen.size(); ++i)
        rauschen[i] = static_cast<char>((i * 149 + 7) % 251 + 1);

    const auto notendatei = [](const QString& datei) {
        return QStringLiteral("Die Datei „") + datei +
               QStringLiteral("“ ist eine Notendatei, keine Fächerliste. Es wurde nichts importiert.");
    };
    const auto keinText = [](const QString& datei) {
        return QStringLiteral("Die Datei „") + datei +
               QStringLiteral("“ ist verschlüsselt oder keine Textdatei, keine Fächerliste. Es wurde nichts "
                              "importiert.");
    };
    struct Fall {
        QString datei;
        QByteArray bytes;
        int popCode;
        QString meldung;
    };
    const Fall faelle[] = {
        {"Lena Hoffmann.txt", lena, 0, notendatei("Lena Hoffmann.txt")},
        {"Murat Demir.txt", murat, 1, notendatei("Murat Demir.txt")},
        {"Jana Petersen.txt", jana, 2, notendatei("Jana Petersen.txt")},
        {"Lena Windows.txt", QString::fromUtf8(lena).toLatin1(), 0, notendatei("Lena Windows.txt")},
        {"ohne Kopf.txt", lena.mid(lena.indexOf('\n') + 1), 0, notendatei("ohne Kopf.txt")},
        {"Lena Hoffmann", verschluesselt, 0, keinText("Lena Hoffmann")},
        {"Murat", verschluesselt, 1, keinText("Murat")},
        {"Schulz, Mia", rauschen, 0, keinText("Schulz, Mia")},
        {"ohne Namen.txt", "\n;Deu;;1\x01\r\n;\n", 0,
         QStringLiteral("Die Datei „ohne Namen.txt“ ist keine Fächerliste: Ihre Zeilen haben nicht die Form "
                        "„Fachname;Kürzel;Zusatz;Aufgabenfeld“ (Zeile 2: „;Deu;;1“). Es wurde nichts importiert.")},
        {"leer.txt", "\n  \r\n", 0,
         QStringLiteral("Die Datei „leer.txt“ ist leer, keine Fächerliste. Es wurde nichts importiert.")},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.datei.toStdString());
        const QByteArray vorher = bytesVon(katalog);
        const QStringList liste = zeilen(f.FaecherList());
        rec.clear();
        rec.answers = {DialogButton::Action};
        rec.paths = {schreibe(fall.datei, fall.bytes)};
        popupWaehlen(f.PopCode(), fall.popCode);
        klick(f.BevelButton2());
        EXPECT_EQ(rec.messages(), std::vector<QString>{fall.meldung});
        for (const QString& meldung : rec.messages())
            for (const QChar c : meldung)
                EXPECT_TRUE(c.isPrint() && c != QChar::ReplacementCharacter) << int(c.unicode());
        EXPECT_EQ(bytesVon(katalog), vorher);
        EXPECT_EQ(zeilen(f.FaecherList()), liste);
    }
}

TEST_F(FachlisteFenster, ExportWritesTheCatalogueByteForByte)
{
    fach(1, QStringLiteral("Sport"), QStringLiteral("Spo"), QString(), QStringLiteral("4"));
    fach(2, QStringLiteral("Übung"), QStringLiteral("Übu"), QStringLiteral("Förderkurs"), QStringLiteral("1"));
    fach(3, QStringLiteral("biologie"), QStringLiteral("bio"), QString(), QStringLiteral("3"));
    fach(4, QStringLiteral("Deutsch"), QStringLiteral("Deu"), QString(), QStringLiteral("1"));
    Faecher& f = oeffneFaecher();
    popupWaehlen(f.PopCode(), 2); // the export always writes UTF-8

    // Cancelled: nothing is written.
    klick(f.BevelButton3());
    ASSERT_EQ(rec.calls.size(), 1u);
    EXPECT_EQ(rec.calls[0].kind, QStringLiteral("save"));
    EXPECT_EQ(rec.calls[0].request.title, QStringLiteral("Fächerliste exportieren"));
    EXPECT_EQ(rec.calls[0].request.suggestedName, QStringLiteral("Fachkürzel.txt"));
    EXPECT_TRUE(rec.calls[0].request.filter.isEmpty());

    const QString pfad = schreibe(QStringLiteral("Fachkürzel.txt"), "alter Inhalt, der ersetzt wird\n");
    rec.paths = {pfad};
    klick(f.BevelButton3());
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), QByteArray("Deutsch;Deu;;1\n"
                                          "Sport;Spo;;4\n"
                                          "biologie;bio;;3\n"
                                          "\xC3\x9C"
                                          "bung;\xC3\x9C"
                                          "bu;F\xC3\xB6"
                                          "rderkurs;1\n"));
    datei.close();
    EXPECT_EQ(rec.messages().size(), 0u);

    // An empty catalogue gives an empty file; a folder that does not exist gives a message.
    sql(QStringLiteral("DELETE FROM Faecher"));
    rec.paths = {pfad};
    klick(f.BevelButton3());
    EXPECT_EQ(QFileInfo(pfad).size(), 0);
    const QString nirgends = dir.filePath(QStringLiteral("fehlt/Fachkürzel.txt"));
    rec.paths = {nirgends};
    klick(f.BevelButton3());
    ASSERT_EQ(rec.messages().size(), 1u);
    EXPECT_EQ(rec.messages()[0], QStringLiteral("Die Fächerliste konnte nicht gespeichert werden.\n\n") + nirgends +
                                     QStringLiteral("\nDer Ordner oder die Datei ist nicht (mehr) vorhanden."));
}

TEST_F(FachlisteFenster, AnExportOntoAFullDiskKeepsTheOldFileAndSaysWhy)
{
    if (!inFileSizeLimitedRerun()) {
        EXPECT_TRUE(rerunUnderFileSizeLimit(100));
        return;
    }
    for (int i = 1; i <= 20; ++i)
        fach(i, QStringLiteral("Fach %1").arg(i), QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0')), QString(),
             QStringLiteral("1"));
    Faecher& f = oeffneFaecher();
    const QByteArray vorher(50, 'v');
    const QString pfad = schreibe(QStringLiteral("Fachkürzel.txt"), vorher);
    limitFileSize(); // the export has some 300 bytes
    rec.paths = {pfad};
    klick(f.BevelButton3());
    ASSERT_EQ(rec.messages().size(), 1u);
    const QString meldung = rec.messages()[0];
    EXPECT_EQ(meldung, QStringLiteral("Die Fächerliste konnte nicht gespeichert werden.\n\n") + pfad +
                           QStringLiteral("\nDie Datei wäre größer, als das System erlaubt."));
    QFile alt(pfad);
    ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
    EXPECT_EQ(alt.readAll(), vorher);
    EXPECT_EQ(QDir(dir.path()).entryList(QStringList{QStringLiteral("Fachkürzel.txt*")}, QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Fachkürzel.txt")});
}
