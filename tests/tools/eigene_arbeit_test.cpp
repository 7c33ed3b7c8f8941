// What the teacher did is kept: an own selection of courses (marks set by hand, and the sum over
// them) is asked for before a load or any other way out drops it, as typed entries are; a log-off
// that does not happen gives nothing up; a grade file's FHR result shows in the FHR window as its
// Abitur results show in the Abitur window, and counts by its figures; and a load is no change,
// whatever the file holds that the windows show or write otherwise.

#include "beide_fenster.h"

#include "app/app.h"
#include "model/schueler_fenster.h"

#include <QCloseEvent>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

namespace {

class EigeneArbeit : public BeideFenster {
protected:
    static std::vector<QString> frage(const QString& name)
    {
        return {QStringLiteral("Änderungen an „") + name + QStringLiteral("“ speichern?")};
    }
    static void kreuze(QCheckBox& box)
    {
        QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box.height() / 2));
    }
    static QStringList abiturErgebnis(const AHRDaten& w) { return {w.AHRGk().text(), w.AHRPruef().text()}; }
    // The question before hand-made marks go, with its explanation after a "|".
    static std::vector<QString> frageMitMarken(const QString& name)
    {
        return {QStringLiteral("Änderungen an „") + name +
                QStringLiteral("“ speichern?|Was nicht gespeichert ist, geht sonst verloren.\n"
                               "Die eigene Kursauswahl wird nicht in der Notendatei gespeichert.")};
    }
    // The marks the window shows, field by field.
    static QStringList abiturMarken(const AHRDaten& w)
    {
        QStringList m;
        for (int r = 0; r < int(faecherZeilen()); ++r)
            for (int k = 1; k <= 4; ++k)
                m << colourText(w.N(r, k).backgroundColor());
        return m;
    }
    static QStringList fhrMarken(const FHRDaten& f)
    {
        QStringList m;
        for (int r = 0; r < int(faecherZeilen()); ++r) {
            for (const BevelButton* b : {&f.NS1(r), &f.NS2(r), &f.NS3(r), &f.NS4(r)})
                m << pictureText(b->icon());
            for (const TextField* t : {&f.SW1(r), &f.SW2(r)})
                m << colourText(t->backgroundColor());
        }
        return m;
    }
    // The close box: the window system's close request, as it delivers it.
    static void schliessbox(QWidget& w)
    {
        QCloseEvent schliessen;
        QSpontaneKeyEvent::setSpontaneous(&schliessen);
        QCoreApplication::sendEvent(w.windowHandle(), &schliessen);
        aufraeumen();
    }
    // Lena loaded into the window wo (opened from the start window), computed automatically,
    // then marked by hand: in the Abitur window Englisch S1 taken out (447 with Σ), in the FHR
    // window Französisch S1 added (88 | 128 | 216 | 1,8 with the own sum); with summe the own
    // sum, then one more mark (Französisch S4, S2), which ends it.
    void lenaVonHand(Wo wo, bool summe)
    {
        neuerLauf();
        vergissAntworten();
        katalogZurueck();
        if (wo == Wo::Abitur) {
            AHRDaten& w = oeffneAbitur(Weg::Startfenster);
            lade(w.LadeDaten(), kLena.datei);
            klicke(w.BerMax());
            TextField& englisch = w.N(zeile(QStringLiteral("Eng")), 1);
            klicke(englisch); // rose
            klicke(englisch); // white
            if (summe) {
                klicke(w.BevelButton1());
                ASSERT_EQ(w.AHRGk().text(), QStringLiteral("447"));
                klicke(w.N(zeile(QStringLiteral("Frz")), 4));
                ASSERT_EQ(w.AHRGk().text(), QString());
            }
        } else {
            FHRDaten& f = oeffneFhr(Weg::Startfenster);
            lade(f.LadeDaten(), kLena.datei);
            kreuze(f.FHRSem(0));
            klicke(f.BerFHR());
            klicke(f.NS1(zeile(QStringLiteral("Frz"))));
            if (summe) {
                klicke(f.FHRSumme());
                ASSERT_EQ(fhrErgebnis(f), (QStringList{"88", "128", "216", "---"}));
                klicke(f.NS2(zeile(QStringLiteral("Frz"))));
                ASSERT_EQ(fhrErgebnis(f), (QStringList{"", "", "", ""}));
            }
        }
        ui.clear();
    }
    // Nothing left of the answers and paths a kept-back step did not take.
    void vergissAntworten()
    {
        ui.clear();
        ui.answers.clear();
        ui.paths.clear();
    }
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

// An own selection's sum is saved as figures; its marks are in no file. The save says so, in
// either window, while the marks still stand to be printed; the next „laden“ then drops them
// without a question. A save that the question before a way out made says it no second time.
TEST_F(EigeneArbeit, ASaveSaysThatTheOwnSelectionIsNotKept)
{
    const QString gesagt = QStringLiteral("Die eigene Kursauswahl wird nicht in der Notendatei gespeichert. Drucken "
                                          "Sie jetzt, was Sie davon brauchen.");
    for (const Wo wo : {Wo::Abitur, Wo::FHR}) {
        SCOPED_TRACE(wo == Wo::Abitur ? "Abitur window" : "FHR window");
        ASSERT_NO_FATAL_FAILURE(lenaVonHand(wo, false));
        QDir(ziel.path()).removeRecursively();
        QDir().mkpath(ziel.path());
        klicke(wo == Wo::Abitur ? static_cast<QWidget&>(abitur().BevelButton1()) : fhr().FHRSumme());
        ui.clear();
        ui.paths = {ziel.path()};
        klicke(wo == Wo::Abitur ? abitur().SchSpeichern() : fhr().sichern1());
        EXPECT_EQ(ui.messages(), std::vector<QString>{gesagt});
        if (wo == Wo::Abitur) {
            EXPECT_EQ(zeileNach(kLenaGespeichert, QStringLiteral("Abitur")), QStringLiteral(";447;220"));
        }
        // Said once: a second save and the next load say nothing more.
        ui.clear();
        ui.paths = {ziel.path()};
        klicke(wo == Wo::Abitur ? abitur().SchSpeichern() : fhr().sichern1());
        lade(wo == Wo::Abitur ? abitur().LadeDaten() : fhr().LadeDaten(), kMurat.datei);
        EXPECT_EQ(ui.messages(), std::vector<QString>{});
        EXPECT_EQ(fragen(), std::vector<QString>{});
        vergissAntworten();

        // Marked by hand again and saved through the question before „laden“: the question said it.
        ASSERT_NO_FATAL_FAILURE(lenaVonHand(wo, false));
        QDir(ziel.path()).removeRecursively();
        QDir().mkpath(ziel.path());
        ui.answers = {DialogButton::Action};
        ui.paths = {ziel.path(), kBeispiele + QStringLiteral("/Murat Demir.txt")};
        klicke(wo == Wo::Abitur ? abitur().LadeDaten() : fhr().LadeDaten());
        EXPECT_EQ(fragen(true), frageMitMarken(QStringLiteral("Lena Hoffmann")));
        EXPECT_EQ(ui.messages(), std::vector<QString>{});
        vergissAntworten();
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
        ASSERT_EQ(fhrErgebnis(f), (QStringList{"88", "128", "216", "---"}));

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
        EXPECT_EQ(zeileNach(kLenaGespeichert, QStringLiteral("FHR")), QStringLiteral("FHR---;88;128"));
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
        // A named copy: a structured binding is no variable a lambda may capture in every compiler.
        const bool abiturFenster = imAbitur;
        const auto deutsch = [&] {
            const int z = zeile(QStringLiteral("Deu"));
            return abiturFenster ? abitur().N(z, 1).text() : fhr().NS1(z).caption();
        };
        lade(laden, pfad);
        ASSERT_EQ(deutsch(), QStringLiteral("17"));
        // The grade is typed in the Abitur window, whichever window shows it.
        ASSERT_EQ(abgewieseneEingaben(),
                  QStringLiteral("Fehler:\nNote fehlerhaft in: Deutsch – im Abiturfenster, Feld „Deutsch S1“%1")
                      .arg(imAbitur ? "" : " (zu öffnen mit „zur AHR-Berechnung“)"));
        const bool getipptWas = std::string(was) != "nothing typed";
        if (getipptWas) {
            // Reached by the keyboard: a click would also set its course mark, an own selection.
            TextField& feld = abitur().N(zeile(QStringLiteral("Deu")), 1);
            feld.setFocus(Qt::TabFocusReason);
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
    ASSERT_EQ(abgewieseneEingaben(),
              QStringLiteral("Fehler:\nNote fehlerhaft in: Deutsch – im FHR-Fenster, Feld „Deutsch 1. Durchgang S1“"));
    ui.clear();
    ui.answers = {DialogButton::Cancel};
    lade(fhr().LadeDaten(), pfad);
    EXPECT_EQ(fragen(), std::vector<QString>{});
}

// Hand-made marks are work no file keeps: while either window shows marks that its automatic
// calculation did not set, „laden“ asks, and says that the own selection is not saved; the
// automatic calculation, a save, a load and marks that are the calculation's again ask nothing.
TEST_F(EigeneArbeit, HandMadeMarksAreAskedForUntilACalculationOrASaveSetsThem)
{
    // Each step in the window wo, as the user takes it there.
    const auto marke = [](const char* fach, int k) {
        return [fach, k](Wo wo) {
            const int r = zeile(QString::fromLatin1(fach));
            if (wo == Wo::Abitur)
                klicke(abitur().N(r, k));
            else
                klicke(k == 1 ? fhr().NS1(r) : k == 2 ? fhr().NS2(r) : k == 3 ? fhr().NS3(r) : fhr().NS4(r));
        };
    };
    const auto block1 = [](Wo) { klicke(abitur().BerMax()); };
    const auto sigma = [](Wo) { klicke(abitur().BevelButton1()); };
    const auto fhrAbschluss = [](Wo) {
        if (!fhr().FHRSem(0).value())
            kreuze(fhr().FHRSem(0));
        klicke(fhr().BerFHR());
    };
    const auto eigeneSumme = [](Wo) { klicke(fhr().FHRSumme()); };
    const auto speichernHier = [this](Wo wo) {
        if (wo == Wo::Abitur)
            speichere(abitur().SchSpeichern());
        else
            speichere(fhr().sichern1());
    };
    using Schritte = std::vector<std::function<void(Wo)>>;
    struct Fall {
        const char* was;
        Wo wo;
        Schritte schritte;
        bool fragt;
    };
    const std::vector<Fall> faelle = {
        {"Block 1 only", Wo::Abitur, {block1}, false},
        {"Block 1, Englisch S1 taken out", Wo::Abitur, {block1, marke("Eng", 1), marke("Eng", 1)}, true},
        {"Block 1, Englisch S1 taken out and given back",
         Wo::Abitur,
         {block1, marke("Eng", 1), marke("Eng", 1), marke("Eng", 1)},
         false},
        {"Block 1, Englisch S1 taken out, Σ, Französisch S4",
         Wo::Abitur,
         {block1, marke("Eng", 1), marke("Eng", 1), sigma, marke("Frz", 4)},
         true},
        {"marks before Block 1", Wo::Abitur, {marke("Frz", 4), marke("Eng", 1), block1}, false},
        {"marks without any calculation", Wo::Abitur, {marke("Frz", 4)}, true},
        {"Englisch S1 taken out, saved", Wo::Abitur, {block1, marke("Eng", 1), marke("Eng", 1), speichernHier}, false},
        {"Englisch S1 taken out, „löschen“",
         Wo::Abitur,
         {block1, marke("Eng", 1), marke("Eng", 1), [](Wo) { klicke(abitur().AutoButton5()); }},
         false},
        {"FHR-Abschluss only", Wo::FHR, {fhrAbschluss}, false},
        {"FHR-Abschluss, own sum", Wo::FHR, {fhrAbschluss, eigeneSumme}, false},
        {"FHR-Abschluss, Französisch S1", Wo::FHR, {fhrAbschluss, marke("Frz", 1)}, true},
        {"FHR-Abschluss, Französisch S1, own sum, Französisch S2",
         Wo::FHR,
         {fhrAbschluss, marke("Frz", 1), eigeneSumme, marke("Frz", 2)},
         true},
        {"Französisch S1, then FHR-Abschluss", Wo::FHR, {marke("Frz", 1), fhrAbschluss}, false},
        {"Französisch S1, FHR-Abschluss without a pair",
         Wo::FHR,
         {marke("Frz", 1), [](Wo) { klicke(fhr().BerFHR()); }},
         true},
        {"FHR-Abschluss, Französisch S1, saved", Wo::FHR, {fhrAbschluss, marke("Frz", 1), speichernHier}, false},
        {"FHR-Abschluss, Französisch S1, „Auswahl löschen“",
         Wo::FHR,
         {fhrAbschluss, marke("Frz", 1), [](Wo) { klicke(fhr().AuswLoesch()); }},
         false},
    };
    for (const Fall& fall : faelle) {
        for (const bool daneben : {false, true}) {
            SCOPED_TRACE(std::string(fall.wo == Wo::Abitur ? "Abitur window: " : "FHR window: ") + fall.was +
                         (daneben ? ", the other window beside" : ""));
            neuerLauf();
            vergissAntworten();
            if (fall.wo == Wo::Abitur)
                lade(oeffneAbitur(Weg::Startfenster).LadeDaten(), kLena.datei);
            else
                lade(oeffneFhr(Weg::Startfenster).LadeDaten(), kLena.datei);
            if (daneben) {
                if (fall.wo == Wo::Abitur)
                    oeffneFhr(Weg::Menue);
                else
                    oeffneAbitur(Weg::Menue);
            }
            for (const auto& schritt : fall.schritte) {
                // The step's window in front, as the user clicks in it.
                QApplication::setActiveWindow(fall.wo == Wo::Abitur ? static_cast<QWidget*>(&abitur())
                                                                    : static_cast<QWidget*>(&fhr()));
                schritt(fall.wo);
            }
            EXPECT_EQ(ungesicherteEingaben(), fall.fragt);
            const QStringList vorher = offeneFenster();
            ui.clear();
            ui.answers = {DialogButton::Cancel};
            lade(fall.wo == Wo::Abitur ? abitur().LadeDaten() : fhr().LadeDaten(), kMurat.datei);
            EXPECT_EQ(fragen(true),
                      fall.fragt ? frageMitMarken(QStringLiteral("Lena Hoffmann")) : std::vector<QString>{});
            if (fall.fragt) {
                EXPECT_EQ(unterschiede(offeneFenster(), vorher), QStringList{}) << "„Abbrechen“ keeps every mark";
            }
            vergissAntworten();
        }
    }
}

// Every way out asks before hand-made marks go, in either window, and „Abbrechen“ keeps them all:
// „laden“ in the window and in the other one beside, the close box of the last window, „Ende“,
// another year group, the end of the system's session; also once a catalogue change has ended the
// own selection's sum.
TEST_F(EigeneArbeit, EveryWayOutAsksBeforeHandMadeMarksGo)
{
    enum class Ausweg { Laden, LadenDaneben, Schliessbox, Ende, Jahrgang, Abmelden, Katalog };
    const std::vector<std::pair<const char*, Ausweg>> auswege = {
        {"„laden“", Ausweg::Laden},
        {"„laden“ in the other window", Ausweg::LadenDaneben},
        {"„Ende“", Ausweg::Ende},
        {"another year group", Ausweg::Jahrgang},
        {"logging off", Ausweg::Abmelden},
        {"a catalogue note „---“ for Biologie, then „laden“", Ausweg::Katalog},
        {"the close box", Ausweg::Schliessbox},
    };
    for (const Wo wo : {Wo::Abitur, Wo::FHR}) {
        for (const auto& [was, ausweg] : auswege) {
            SCOPED_TRACE(std::string(wo == Wo::Abitur ? "Abitur window, " : "FHR window, ") + was);
            ASSERT_NO_FATAL_FAILURE(lenaVonHand(wo, ausweg != Ausweg::Katalog));
            QWidget& fenster = wo == Wo::Abitur ? static_cast<QWidget&>(abitur()) : fhr();
            if (ausweg == Ausweg::Katalog) {
                // The own sum first; the catalogue change ends it, the marks stay.
                if (wo == Wo::Abitur)
                    klicke(abitur().BevelButton1());
                else
                    klicke(fhr().FHRSumme());
                katalogNotiz(QStringLiteral("Bio"), QStringLiteral("---")).tun();
                EXPECT_EQ(wo == Wo::Abitur ? abitur().AHRGk().text() : fhr().FHRSum().text(), QString());
            }
            if (ausweg == Ausweg::LadenDaneben) {
                if (wo == Wo::Abitur)
                    oeffneFhr(Weg::Menue);
                else
                    oeffneAbitur(Weg::Menue);
            }
            const QStringList marken = wo == Wo::Abitur ? abiturMarken(abitur()) : fhrMarken(fhr());
            const QStringList vorher = offeneFenster();
            const QString jahrgang = globalsModule.Jhrg;
            ui.clear();
            ui.answers = {DialogButton::Cancel};
            Abmeldung sitzung;
            switch (ausweg) {
            case Ausweg::Laden:
            case Ausweg::Katalog:
                lade(wo == Wo::Abitur ? abitur().LadeDaten() : fhr().LadeDaten(), kMurat.datei);
                break;
            case Ausweg::LadenDaneben:
                lade(wo == Wo::Abitur ? fhr().LadeDaten() : abitur().LadeDaten(), kMurat.datei);
                break;
            case Ausweg::Schliessbox:
                schliessbox(fenster);
                break;
            case Ausweg::Ende:
                klicke(Startfenster::instance().ZeugnKonf1());
                break;
            case Ausweg::Jahrgang:
                EXPECT_EQ(makeYearGroupCurrent(QStringLiteral("Kurzjahrgang")), YearGroupResult::Cancelled);
                break;
            case Ausweg::Abmelden:
                App::sitzungEndet(sitzung);
                EXPECT_EQ(sitzung.abgebrochen, 1);
                break;
            }
            EXPECT_EQ(fragen(true), frageMitMarken(QStringLiteral("Lena Hoffmann")));
            EXPECT_EQ(globalsModule.Jhrg, jahrgang);
            ASSERT_TRUE(wo == Wo::Abitur ? AHRDaten::existing() != nullptr : FHRDaten::existing() != nullptr);
            EXPECT_EQ(wo == Wo::Abitur ? abiturMarken(abitur()) : fhrMarken(fhr()), marken);
            EXPECT_EQ(unterschiede(offeneFenster(), vorher), QStringList{});
            vergissAntworten();
        }
    }
}

// A log-off answered „Nicht speichern“ that the session then does not carry out: the program goes
// on, and what was given up for it is unsaved as before; „laden“ asks, „Abbrechen“ keeps it.
TEST_F(EigeneArbeit, ALogOffThatDoesNotHappenChangesNothing)
{
    for (const bool marken : {false, true}) {
        for (const bool daneben : {false, true}) {
            SCOPED_TRACE(std::string(marken ? "a mark by hand" : "14 typed into Deutsch S1") +
                         (daneben ? ", the FHR window beside, loading there" : ", the Abitur window alone"));
            neuerLauf();
            vergissAntworten();
            AHRDaten& w = oeffneAbitur(Weg::Startfenster);
            lade(w.LadeDaten(), kLena.datei);
            if (daneben)
                oeffneFhr(Weg::Menue);
            QApplication::setActiveWindow(&w);
            TextField& deutsch = w.N(zeile(QStringLiteral("Deu")), 1);
            if (marken) {
                klicke(w.BerMax());
                klicke(w.N(zeile(QStringLiteral("Frz")), 4));
            } else {
                tippe(deutsch, QStringLiteral("14"));
            }
            const QStringList vorher = offeneFenster();
            ui.clear();
            ui.answers = {DialogButton::Alternate}; // "Nicht speichern"
            Abmeldung sitzung;
            App::sitzungEndet(sitzung);
            EXPECT_EQ(fragen(), frage(QStringLiteral("Lena Hoffmann")));
            EXPECT_EQ(sitzung.abgebrochen, 0);

            // The session stops; the teacher goes on.
            EXPECT_TRUE(ungesicherteEingaben());
            ui.clear();
            ui.answers = {DialogButton::Cancel};
            lade(daneben ? fhr().LadeDaten() : w.LadeDaten(), kMurat.datei);
            EXPECT_EQ(fragen(), frage(QStringLiteral("Lena Hoffmann")));
            EXPECT_EQ(unterschiede(offeneFenster(), vorher), QStringList{});
            EXPECT_EQ(deutsch.text(), marken ? QStringLiteral("11") : QStringLiteral("14"));
            vergissAntworten();
        }
    }
}

// A grade file's results count by their figures: a file whose result lines read otherwise than
// the program writes them („FHR 2,0 ;88;120;x“, „bestanden; 445 ; 220 ;“) holds the same result
// as the program's own; the own sum of the automatic marks gives it, and „laden“ asks nothing.
TEST_F(EigeneArbeit, AFilesResultIsComparedByItsFigures)
{
    const QString fremd = ziel.filePath(kLenaGespeichert);
    QFile datei(fremd);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    const QByteArray bytes = eigenwillig(kLena.datei, FremdeErgebniszeilen);
    ASSERT_TRUE(bytes.contains("\nFHR 2,0 ;88;120;x\n"));
    datei.write(bytes);
    datei.close();
    for (const QString& pfad : {kBeispiele + QStringLiteral("/") + kLena.datei, fremd}) {
        for (const Wo wo : {Wo::Abitur, Wo::FHR}) {
            SCOPED_TRACE((pfad == fremd ? "the foreign lines, " : "the program's lines, ") +
                         std::string(wo == Wo::Abitur ? "Abitur window" : "FHR window"));
            neuerLauf();
            vergissAntworten();
            if (wo == Wo::Abitur) {
                AHRDaten& w = oeffneAbitur(Weg::Startfenster);
                lade(w.LadeDaten(), pfad);
                klicke(w.BerMax());
                klicke(w.BevelButton1());
                EXPECT_EQ(abiturErgebnis(w), (QStringList{"445", "220"}));
            } else {
                FHRDaten& f = oeffneFhr(Weg::Startfenster);
                lade(f.LadeDaten(), pfad);
                kreuze(f.FHRSem(0));
                klicke(f.BerFHR());
                klicke(f.FHRSumme());
                EXPECT_EQ(fhrErgebnis(f), (QStringList{"88", "120", "208", "2,0"}));
            }
            EXPECT_FALSE(ungesicherteEingaben());
            ui.clear();
            ui.answers = {DialogButton::Cancel};
            lade(wo == Wo::Abitur ? abitur().LadeDaten() : fhr().LadeDaten(), kMurat.datei);
            EXPECT_EQ(fragen(), std::vector<QString>{});
            vergissAntworten();
        }
    }
}

} // namespace
