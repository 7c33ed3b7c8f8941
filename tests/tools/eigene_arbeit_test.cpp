// What the teacher did is kept: the sum of an own selection of courses is asked for before a load
// drops it, as typed entries are; a grade file's FHR result shows in the FHR window as its Abitur
// results show in the Abitur window; and a load is no change, whatever the file holds that the
// windows show or write otherwise.

#include "schuelerfolge.h"

#include "model/schueler_fenster.h"

namespace {

class EigeneArbeit : public Fensterwege {
protected:
    static std::vector<QString> frage(const QString& name)
    {
        return {QStringLiteral("Änderungen an „") + name + QStringLiteral("“ speichern?")};
    }
    static void kreuze(QCheckBox& box)
    {
        QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box.height() / 2));
    }
    static QStringList fhrErgebnis(const FHRDaten& f)
    {
        return {f.Kurse1().text(), f.Kurse2().text(), f.FHRSum().text(), f.FHRErg().text()};
    }
    static QStringList abiturErgebnis(const AHRDaten& w) { return {w.AHRGk().text(), w.AHRPruef().text()}; }
    // The file's line under the line titel ("Abitur", "FHR").
    QString zeileNach(const QString& datei, const QString& titel) const
    {
        const QStringList zeilen = QString::fromUtf8(inhalt(ziel.filePath(datei))).split(QLatin1Char('\n'));
        const qsizetype i = zeilen.indexOf(titel);
        return i >= 0 && i + 1 < zeilen.size() ? zeilen[i + 1] : QStringLiteral("(keine)");
    }
};

const QString kLenaGespeichert = QStringLiteral("Lena Hoffmann.txt");

// Lena's Block 1 is 445 by the automatic choice; Englisch S1 taken out of the courses, Σ gives 447.
TEST_F(EigeneArbeit, AnOwnBlockOneSelectionIsAskedForBeforeALoadDropsIt)
{
    for (const bool daneben : {false, true}) {
        SCOPED_TRACE(daneben ? "the FHR window beside, loading there" : "the Abitur window alone");
        neuerLauf();
        QDir(ziel.path()).removeRecursively();
        QDir().mkpath(ziel.path());
        AHRDaten& w = AHRDatenOeffnen();
        lade(w.LadeDaten(), kLena.datei);
        if (daneben)
            oeffneFhr(Weg::Menue);
        BevelButton& laden = daneben ? fhr().LadeDaten() : w.LadeDaten();
        klicke(w.BerMax());
        ASSERT_EQ(w.AHRGk().text(), QStringLiteral("445"));
        // Σ over the automatic choice gives what the file holds: nothing to keep.
        klicke(w.BevelButton1());
        EXPECT_EQ(w.AHRGk().text(), QStringLiteral("445"));
        EXPECT_FALSE(ungesicherteEingaben());

        TextField& englisch = w.N(zeile(QStringLiteral("Eng")), 1);
        klicke(englisch); // rose
        klicke(englisch); // white: the course counts no more
        klicke(w.BevelButton1());
        ASSERT_EQ(w.AHRGk().text(), QStringLiteral("447"));

        // "Abbrechen": the 447 and every mark stay.
        const QStringList vorher = windowState(w);
        ui.clear();
        ui.answers = {DialogButton::Cancel};
        lade(laden, kMurat.datei);
        EXPECT_EQ(fragen(), frage(QStringLiteral("Lena Hoffmann")));
        EXPECT_EQ(unterschiede(windowState(w), vorher), QStringList{});

        // "Speichern" writes the 447 as Lena's Block 1 (no file keeps the marks); Murat comes.
        ui.clear();
        ui.answers = {DialogButton::Action};
        ui.paths = {ziel.path(), kBeispiele + QStringLiteral("/Murat Demir.txt")};
        klicke(laden);
        EXPECT_EQ(zeileNach(kLenaGespeichert, QStringLiteral("Abitur")), QStringLiteral(";447;220"));
        EXPECT_EQ(w.SchName().text(), QStringLiteral("Murat Demir"));

        // Her file brings the 447 back, and nothing is asked for it.
        lade(laden, ziel.filePath(kLenaGespeichert));
        EXPECT_EQ(w.AHRGk().text(), QStringLiteral("447"));
        ui.clear();
        ui.answers = {DialogButton::Cancel};
        lade(laden, kMurat.datei);
        EXPECT_EQ(fragen(), std::vector<QString>{});
        ui.clear();
    }
}

// Lena's FHR of semesters 1 and 2 is 88 | 120 | 208 | 2,0; Französisch S1 added, the own sum is
// 88 | 128 | 216 | 1,8.
TEST_F(EigeneArbeit, AnOwnFhrSelectionIsAskedForBeforeALoadDropsIt)
{
    for (const bool daneben : {false, true}) {
        SCOPED_TRACE(daneben ? "the Abitur window beside, loading there" : "the FHR window alone");
        neuerLauf();
        QDir(ziel.path()).removeRecursively();
        QDir().mkpath(ziel.path());
        FHRDaten& f = oeffneFhr(Weg::Startfenster);
        lade(f.LadeDaten(), kLena.datei);
        if (daneben)
            oeffneAbitur(Weg::Menue);
        BevelButton& laden = daneben ? abitur().LadeDaten() : f.LadeDaten();
        klicke(f.FHRSumme());
        EXPECT_FALSE(ungesicherteEingaben()) << "a sum over no marked course selects nothing";
        kreuze(f.FHRSem(0));
        klicke(f.BerFHR());
        ASSERT_EQ(fhrErgebnis(f), (QStringList{"88", "120", "208", "2,0"}));
        klicke(f.FHRSumme());
        EXPECT_FALSE(ungesicherteEingaben()) << "the own sum of the automatic marks is the file's";

        klicke(f.NS1(zeile(QStringLiteral("Frz"))));
        klicke(f.FHRSumme());
        ASSERT_EQ(fhrErgebnis(f), (QStringList{"88", "128", "216", "1,8"}));

        const QStringList vorher = windowState(f);
        ui.clear();
        ui.answers = {DialogButton::Cancel};
        lade(laden, kMurat.datei);
        EXPECT_EQ(fragen(), frage(QStringLiteral("Lena Hoffmann")));
        EXPECT_EQ(unterschiede(windowState(f), vorher), QStringList{});

        ui.clear();
        ui.answers = {DialogButton::Action};
        ui.paths = {ziel.path(), kBeispiele + QStringLiteral("/Murat Demir.txt")};
        klicke(laden);
        EXPECT_EQ(zeileNach(kLenaGespeichert, QStringLiteral("FHR")), QStringLiteral("FHR1,8;88;128"));
        EXPECT_EQ(f.SchName1().text(), QStringLiteral("Murat Demir"));
        ui.clear();
    }
}

TEST_F(EigeneArbeit, TheFhrWindowShowsTheResultTheFileBrought)
{
    const std::vector<std::pair<const char*, std::function<void(const QString&)>>> wege = {
        {"loaded in the FHR window", [this](const QString& d) { lade(oeffneFhr(Weg::Startfenster).LadeDaten(), d); }},
        {"loaded in the Abitur window, then the switch",
         [this](const QString& d) {
             lade(AHRDatenOeffnen().LadeDaten(), d);
             zumFhr();
         }},
        {"loaded in the Abitur window beside the FHR window",
         [this](const QString& d) {
             oeffneFhr(Weg::Startfenster);
             lade(oeffneAbitur(Weg::Menue).LadeDaten(), d);
         }},
        {"loaded in the FHR window, to the Abitur window and back",
         [this](const QString& d) {
             lade(oeffneFhr(Weg::Menue).LadeDaten(), d);
             zurueck();
             zumFhr();
         }},
    };
    const std::vector<std::pair<Schueler, QStringList>> schueler = {
        {kLena, {"88", "120", "208", "2,0"}},
        {kMurat, {"99", "94", "193", "2,2"}},
    };
    for (const auto& [weg, laden] : wege) {
        for (const auto& [s, ergebnis] : schueler) {
            SCOPED_TRACE(s.datei.toStdString() + " " + weg);
            neuerLauf();
            laden(s.datei);
            FHRDaten& f = fhr();
            EXPECT_EQ(fhrErgebnis(f), ergebnis);
            // The sheet lists the courses of a pair, which the file does not name.
            klicke(f.AutoButton3());
            EXPECT_EQ(ui.messages(),
                      std::vector<QString>{QStringLiteral("Bitte zuerst die FHR berechnen (Knopf „FHR-Abschluss“).")});
            EXPECT_EQ(fhrErgebnis(f), ergebnis);
            // A level of semesters 1/2 is an input of the result: it goes.
            klicke(f.niv(zeile(QStringLiteral("Deu"))));
            EXPECT_EQ(fhrErgebnis(f), (QStringList{"", "", "", ""}));
        }
    }

    // A grade typed in the Abitur window beside empties it too.
    neuerLauf();
    FHRDaten& f = oeffneFhr(Weg::Startfenster);
    lade(oeffneAbitur(Weg::Menue).LadeDaten(), kLena.datei);
    ASSERT_EQ(fhrErgebnis(f), (QStringList{"88", "120", "208", "2,0"}));
    TextField& englisch = abitur().N(zeile(QStringLiteral("Eng")), 1);
    englisch.selectAll();
    QTest::keyClicks(&englisch, QStringLiteral("12"));
    EXPECT_EQ(fhrErgebnis(f), (QStringList{"", "", "", ""}));
}

// Files another program or an editor left: each loads with its results, computes nothing, and the
// next load of the same file asks nothing, in the window that loaded it and in the other one.
TEST_F(EigeneArbeit, ALoadIsNoChange)
{
    const std::vector<std::pair<const char*, unsigned>> faelle = {
        {"practical marks on examinations that are no Sport examination", PraktischOhneSport},
        {"a topic with blanks at its ends", ThemaMitLeerzeichen},
        {"result lines the program would not write", FremdeErgebniszeilen},
        {"a semester-1/2 level code without a ball", NiveauOhneKugel},
        {"CR LF line ends", CrLf},
        {"a byte-order mark", Bom},
        {"all of them", AlleEigenheiten},
    };
    enum class Weg { AbiturDannFhr, FhrDannAbitur, BeideImAbitur, BeideImFhr };
    const std::vector<std::pair<const char*, Weg>> wege = {
        {"loaded in the Abitur window, the next load in the FHR window after the switch", Weg::AbiturDannFhr},
        {"loaded in the FHR window, the next load in the Abitur window after the switch", Weg::FhrDannAbitur},
        {"both windows open, loaded in the Abitur window", Weg::BeideImAbitur},
        {"both windows open, loaded in the FHR window", Weg::BeideImFhr},
    };
    const QString pfad = ziel.filePath(kLenaGespeichert);
    const QStringList abitur445{"445", "220"};
    const QStringList fhr88{"88", "120", "208", "2,0"};
    for (const auto& [was, eigenheiten] : faelle) {
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(eigenwillig(kLena.datei, eigenheiten));
        datei.close();
        for (const auto& [wie, weg] : wege) {
            SCOPED_TRACE(std::string(was) + ", " + wie);
            neuerLauf();
            const bool imAbitur = weg == Weg::AbiturDannFhr || weg == Weg::BeideImAbitur;
            if (weg == Weg::BeideImAbitur || weg == Weg::BeideImFhr) {
                oeffneAbitur(Fensterwege::Weg::Startfenster);
                oeffneFhr(Fensterwege::Weg::Menue);
            } else if (imAbitur) {
                oeffneAbitur(Fensterwege::Weg::Startfenster);
            } else {
                oeffneFhr(Fensterwege::Weg::Startfenster);
            }
            lade(imAbitur ? abitur().LadeDaten() : fhr().LadeDaten(), pfad);
            EXPECT_EQ(ui.messages(), std::vector<QString>{});
            // A click into the name field: an event of the user's that changes nothing.
            klicke(imAbitur ? static_cast<QWidget&>(abitur().SchName()) : fhr().SchName1());
            if (weg == Weg::AbiturDannFhr)
                zumFhr();
            else if (weg == Weg::FhrDannAbitur)
                zurueck();
            const auto ergebnisse = [&] {
                if (AHRDaten* w = AHRDaten::existing()) {
                    EXPECT_EQ(abiturErgebnis(*w), abitur445);
                }
                if (FHRDaten* f = FHRDaten::existing()) {
                    EXPECT_EQ(fhrErgebnis(*f), fhr88);
                }
            };
            ergebnisse();
            const bool naechsterImAbitur = weg == Weg::FhrDannAbitur || weg == Weg::BeideImAbitur;
            ui.clear();
            ui.answers = {DialogButton::Cancel};
            lade(naechsterImAbitur ? abitur().LadeDaten() : fhr().LadeDaten(), pfad);
            EXPECT_EQ(fragen(), std::vector<QString>{});
            ergebnisse();
        }
    }
}

// A file may bring an entry the windows refuse (Deutsch S1 17): it stands refused as the file
// holds it, which is no change; what the user types over it is one, the correction too.
TEST_F(EigeneArbeit, ARefusedEntryAFileBroughtIsNoChange)
{
    const QString pfad = ziel.filePath(kLenaGespeichert);
    QByteArray inhalt = eigenwillig(kLena.datei, 0);
    ASSERT_TRUE(inhalt.contains("\nDeutsch;11;10;"));
    inhalt.replace("\nDeutsch;11;10;", "\nDeutsch;17;10;");
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    datei.write(inhalt);
    datei.close();
    // The FHR window shows the semester grades on buttons: only the load is tried there.
    const std::vector<std::tuple<bool, const char*, QString>> faelle = {
        {false, "nothing typed", QString()},
        {true, "nothing typed", QString()},
        {true, "the same value typed again", QStringLiteral("17")},
        {true, "another refused value", QStringLiteral("18")},
        {true, "the grade corrected", QStringLiteral("11")},
        {true, "the grade emptied", QStringLiteral("")},
    };
    for (const auto& [imAbitur, was, text] : faelle) {
        SCOPED_TRACE(std::string(imAbitur ? "Abitur window, " : "FHR window, ") + was);
        neuerLauf();
        if (imAbitur)
            oeffneAbitur(Fensterwege::Weg::Startfenster);
        else
            oeffneFhr(Fensterwege::Weg::Startfenster);
        BevelButton& laden = imAbitur ? abitur().LadeDaten() : fhr().LadeDaten();
        const auto deutsch = [&] {
            const int z = zeile(QStringLiteral("Deu"));
            return imAbitur ? abitur().N(z, 1).text() : fhr().NS1(z).caption();
        };
        lade(laden, pfad);
        ASSERT_EQ(deutsch(), QStringLiteral("17"));
        ASSERT_EQ(abgewieseneEingaben(), QStringLiteral("Fehler:\nNote fehlerhaft in: Deutsch"));
        const bool getipptWas = std::string(was) != "nothing typed";
        if (getipptWas) {
            TextField& feld = abitur().N(zeile(QStringLiteral("Deu")), 1);
            klicke(feld);
            feld.selectAll();
            QTest::keyClick(&feld, Qt::Key_Delete);
            QTest::keyClicks(&feld, text);
            QTest::keyClick(&feld, Qt::Key_Tab);
        }
        const bool aenderung = getipptWas && text != QStringLiteral("17");
        EXPECT_EQ(ungesicherteEingaben(), aenderung);
        ui.clear();
        ui.answers = {DialogButton::Cancel};
        lade(laden, pfad);
        EXPECT_EQ(fragen(), aenderung ? frage(QStringLiteral("Lena Hoffmann")) : std::vector<QString>{});
        EXPECT_EQ(deutsch(), getipptWas ? text : QStringLiteral("17"));
    }

    // A first-pass value above 15 shows in the FHR window only, refused there once the student
    // comes over from the Abitur window: still what the file holds.
    inhalt = eigenwillig(kLena.datei, 0);
    inhalt.replace("Prüfungsfächer;Gy;;", "Prüfungsfächer;Gy;;w");
    inhalt.replace("\nDeutsch;11;10;12;11;-100;-100;", "\nDeutsch;11;10;12;11;17;10;");
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    datei.write(inhalt);
    datei.close();
    SCOPED_TRACE("a first pass above 15, loaded in the Abitur window, next load in the FHR window");
    neuerLauf();
    oeffneAbitur(Fensterwege::Weg::Startfenster);
    lade(abitur().LadeDaten(), pfad);
    EXPECT_EQ(abgewieseneEingaben(), QString());
    zumFhr();
    ASSERT_EQ(fhr().SW1(zeile(QStringLiteral("Deu"))).text(), QStringLiteral("17"));
    ASSERT_EQ(abgewieseneEingaben(), QStringLiteral("Fehler:\nNote fehlerhaft in: Deutsch"));
    ui.clear();
    ui.answers = {DialogButton::Cancel};
    lade(fhr().LadeDaten(), pfad);
    EXPECT_EQ(fragen(), std::vector<QString>{});
}

} // namespace
