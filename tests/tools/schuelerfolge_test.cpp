// A teacher's sitting: the example students one after the other in one program run, loaded in
// either window, computed, previewed on every sheet and saved, give exactly the windows, sheets
// and files of a fresh program run that handles only that student. So does a student typed by
// hand after "Alles löschen".

#include "schuelerfolge.h"

#include "model/schueler_fenster.h"

namespace {

TEST_F(Schuelerfolge, EachStudentOfASittingIsAFreshStart)
{
    using Schritt = std::pair<Schueler, Fenster>;
    const std::vector<std::vector<Schritt>> folgen = {
        {{kLena, Fenster::Abitur}, {kMurat, Fenster::Abitur}, {kJana, Fenster::FHR}},
        {{kJana, Fenster::FHR}, {kMurat, Fenster::FHR}, {kLena, Fenster::Abitur}},
    };
    for (const std::vector<Schritt>& folge : folgen) {
        std::vector<Spur> spuren;
        neuerLauf();
        for (const auto& [s, fenster] : folge) {
            QDir(ziel.path()).removeRecursively();
            QDir().mkpath(ziel.path());
            spuren.push_back(bearbeite(s, fenster));
        }
        for (std::size_t i = 0; i < folge.size(); ++i) {
            SCOPED_TRACE(folge[i].first.datei.toStdString() + " as student " + std::to_string(i + 1));
            QDir(ziel.path()).removeRecursively();
            QDir().mkpath(ziel.path());
            vergleiche(spuren[i], frisch(folge[i].first, folge[i].second));
        }
    }
}

// A loaded example student, computed in both windows and handed from one to the other, has no
// unsaved entries: nothing is asked at the next load; a corrected grade is asked for.
TEST_F(Schuelerfolge, LoadingComputingAndSwitchingLeaveNothingUnsaved)
{
    for (const QString& datei : {QStringLiteral("Lena Hoffmann.txt"), QStringLiteral("Murat Demir.txt"),
                                 QStringLiteral("Jana Petersen.txt")}) {
        SCOPED_TRACE(datei.toStdString());
        neuerLauf();
        AHRDaten& w = AHRDatenOeffnen();
        ui.paths.push_back(kBeispiele + u'/' + datei);
        klicke(w.LadeDaten());
        EXPECT_FALSE(ungesicherteEingaben()) << "loaded";
        klicke(w.BerMax());
        klicke(w.BerPruef());
        EXPECT_FALSE(ungesicherteEingaben()) << "computed";
        klicke(w.zumAbschl());
        aufraeumen();
        EXPECT_FALSE(ungesicherteEingaben()) << "in the FHR window";
        QCheckBox& box = fhr().FHRSem(0);
        QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box.height() / 2));
        klicke(fhr().BerFHR());
        EXPECT_FALSE(ungesicherteEingaben()) << "FHR computed";
        klicke(fhr().zurueck1());
        aufraeumen();
        EXPECT_FALSE(ungesicherteEingaben()) << "back in the Abitur window";
        TextField& feld = abitur().N1(0);
        const QString alt = feld.text();
        feld.setText(alt == QStringLiteral("5") ? QStringLiteral("6") : QStringLiteral("5"));
        EXPECT_TRUE(ungesicherteEingaben()) << "a corrected grade";
        feld.setText(alt);
        EXPECT_FALSE(ungesicherteEingaben()) << "the grade as it was";

        // Both windows open at once: the FHR window takes the student, which changes nothing; a
        // click on a course mark there is an own selection of courses, which no file keeps.
        FHRDaten::showWindow();
        aufraeumen();
        EXPECT_FALSE(ungesicherteEingaben()) << "both windows";
        klicke(fhr().NS1(0));
        EXPECT_TRUE(ungesicherteEingaben()) << "a course mark";
        ui.clear();
    }
}

TEST_F(Schuelerfolge, AStudentTypedAfterClearingAllIsAFreshStart)
{
    // Lena loaded, computed in both windows, back in the Abitur window; "Alles löschen", then the
    // next student typed in.
    neuerLauf();
    AHRDaten& w = AHRDatenOeffnen();
    ui.paths.push_back(kBeispiele + QStringLiteral("/Lena Hoffmann.txt"));
    klicke(w.LadeDaten());
    klicke(w.BerMax());
    klicke(w.BerPruef());
    klicke(w.zumAbschl());
    aufraeumen();
    QCheckBox& box = fhr().FHRSem(0);
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box.height() / 2));
    klicke(fhr().BerFHR());
    klicke(fhr().zurueck1());
    aufraeumen();
    ui.answers.push_back(DialogButton::Action);
    klicke(abitur().AuswLoesch1());
    ui.clear();
    tippeSchueler(abitur());
    // The weekly hours stay after "Alles löschen", so that the next student need not have them
    // typed again; the fresh run gets the same hours typed.
    QStringList stunden;
    for (int r = 0; r < 30; ++r)
        stunden << abitur().wost(r).text();
    ASSERT_NE(stunden.join(QString()), QString()) << "Lena's weekly hours stand";
    Spur folge;
    abiturRechnen(folge);
    fhrRechnen(folge, 1);
    folge.meldungen = ui.messages();

    neuerLauf();
    AHRDaten& neu = AHRDatenOeffnen();
    for (int r = 0; r < 30; ++r)
        QTest::keyClicks(&neu.wost(r), stunden[r]);
    tippeSchueler(neu);
    Spur frisch;
    QDir(ziel.path()).removeRecursively();
    QDir().mkpath(ziel.path());
    abiturRechnen(frisch);
    fhrRechnen(frisch, 1);
    frisch.meldungen = ui.messages();

    vergleiche(folge, frisch);
    EXPECT_TRUE(frisch.abiturDatei.contains("Robotik;-1;0")) << "the topic is saved as it is read back";
}

// ---- Saving onto another student's file

class Ersetzen : public Schuelerfolge {
protected:
    void SetUp() override
    {
        Schuelerfolge::SetUp();
        for (const QString& name : {QStringLiteral("Lena Hoffmann.txt"), QStringLiteral("Murat Demir.txt")})
            ASSERT_TRUE(QFile::copy(kBeispiele + QLatin1Char('/') + name, ziel.filePath(name)));
    }
    QString datei(const QString& name) const { return ziel.filePath(name + QStringLiteral(".txt")); }
    static std::vector<QString> frage(const QString& name)
    {
        return {QStringLiteral("Die Datei „") + name + QStringLiteral(".txt“ gibt es schon. Ersetzen?")};
    }
    template <class Button> void speichere(Button& knopf, std::deque<DialogButton> antworten = {})
    {
        ui.clear();
        ui.paths.push_back(ziel.path());
        ui.answers = std::move(antworten);
        klicke(knopf);
    }
};

TEST_F(Ersetzen, OnlyTheStudentsOwnFileIsReplacedWithoutAQuestion)
{
    const QByteArray lena = inhalt(datei(QStringLiteral("Lena Hoffmann")));
    const QByteArray murat = inhalt(datei(QStringLiteral("Murat Demir")));
    AHRDaten& w = AHRDatenOeffnen();
    ui.paths.push_back(datei(QStringLiteral("Lena Hoffmann")));
    klicke(w.LadeDaten());

    // The loaded student: saved back without a question, byte for byte.
    speichere(w.SchSpeichern());
    EXPECT_EQ(fragen(), std::vector<QString>{});
    EXPECT_EQ(inhalt(datei(QStringLiteral("Lena Hoffmann"))), lena);

    // "Alles löschen" keeps the name: the next student would land in Lena's file.
    ui.answers.push_back(DialogButton::Action);
    klicke(w.AuswLoesch1());
    QTest::keyClicks(&w.N1(0), QStringLiteral("7"));
    speichere(w.SchSpeichern(), {DialogButton::Cancel});
    EXPECT_EQ(fragen(), frage(QStringLiteral("Lena Hoffmann")));
    EXPECT_EQ(inhalt(datei(QStringLiteral("Lena Hoffmann"))), lena) << "Abbrechen writes nothing";

    // Another existing student's name: the same question.
    w.SchName().setText(QStringLiteral("Murat Demir"));
    speichere(w.SchSpeichern(), {DialogButton::Cancel});
    EXPECT_EQ(fragen(), frage(QStringLiteral("Murat Demir")));
    EXPECT_EQ(inhalt(datei(QStringLiteral("Murat Demir"))), murat);

    // A new name: no question; saved once, the file is this student's.
    w.SchName().setText(QStringLiteral("Tom Neu"));
    speichere(w.SchSpeichern());
    EXPECT_EQ(fragen(), std::vector<QString>{});
    QTest::keyClicks(&w.N2(0), QStringLiteral("8"));
    speichere(w.SchSpeichern());
    EXPECT_EQ(fragen(), std::vector<QString>{});
    EXPECT_TRUE(inhalt(datei(QStringLiteral("Tom Neu"))).contains("Deutsch;7;8;"));

    // The FHR window asks the same way: Murat loaded there and saved back, then under Lena's name
    // replaced on purpose.
    klicke(w.zumAbschl());
    aufraeumen();
    FHRDaten& f = fhr();
    ui.paths.push_back(datei(QStringLiteral("Murat Demir")));
    klicke(f.LadeDaten());
    speichere(f.sichern1());
    EXPECT_EQ(fragen(), std::vector<QString>{});
    EXPECT_EQ(inhalt(datei(QStringLiteral("Murat Demir"))), murat);
    f.SchName1().setText(QStringLiteral("Lena Hoffmann"));
    speichere(f.sichern1(), {DialogButton::Action});
    EXPECT_EQ(fragen(), frage(QStringLiteral("Lena Hoffmann")));
    EXPECT_EQ(inhalt(datei(QStringLiteral("Lena Hoffmann"))), murat) << "Ersetzen writes";
}

TEST_F(Ersetzen, BlanksAroundTheTopicAndTheResultDoNotChangeAResave)
{
    AHRDaten& w = AHRDatenOeffnen();
    ui.paths.push_back(datei(QStringLiteral("Lena Hoffmann")));
    klicke(w.LadeDaten());
    QTest::keyClicks(&w.BLLThema(), QStringLiteral(" Robotik "));
    speichere(w.SchSpeichern());
    klicke(w.zumAbschl());
    aufraeumen();
    FHRDaten& f = fhr();
    // The result field takes no typing: the file keeps the result it brought.
    QTest::keyClicks(&f.FHRErg(), QStringLiteral(" 2,0 "));
    speichere(f.sichern1());
    const QByteArray gespeichert = inhalt(datei(QStringLiteral("Lena Hoffmann")));
    EXPECT_TRUE(gespeichert.contains("\nRobotik;-1;0\n")) << gespeichert.toStdString();
    EXPECT_TRUE(gespeichert.contains("\nFHR2,0;88;120\n")) << gespeichert.toStdString();

    // Loaded and saved again from either window: the same bytes.
    for (const bool imFhr : {false, true}) {
        SCOPED_TRACE(imFhr);
        schliesseAlles();
        if (imFhr) {
            FHRDaten::showWindow();
            ui.paths.push_back(datei(QStringLiteral("Lena Hoffmann")));
            klicke(fhr().LadeDaten());
            speichere(fhr().sichern1());
        } else {
            AHRDaten& a = AHRDatenOeffnen();
            ui.paths.push_back(datei(QStringLiteral("Lena Hoffmann")));
            klicke(a.LadeDaten());
            speichere(a.SchSpeichern());
        }
        EXPECT_EQ(inhalt(datei(QStringLiteral("Lena Hoffmann"))), gespeichert);
    }
}

// ---- Another year group while a window is open

class AndererJahrgang : public Schuelerfolge {
protected:
    void SetUp() override
    {
        Schuelerfolge::SetUp();
        ASSERT_TRUE(MarulDB().SQLExecute(
            QStringLiteral("INSERT INTO Jahrgaenge (JahrgNummer, Jahrgang, JahrgFaecher) VALUES (?, ?, ?)"),
            {QVariant::fromValue<qlonglong>(99), QStringLiteral("Kurzjahrgang"),
             QStringLiteral("Deu, Eng, Kun, PGW, Mat, Bio, Spo, Sem")}));
        globalsModule.jg = QStringList{beispiel::kJahrgang, QStringLiteral("Kurzjahrgang")};
    }
    static void waehleImStartfenster(const QString& name)
    {
        ListBox& liste = Startfenster::instance().Listbox1();
        for (int i = 0; i < liste.listCount(); ++i)
            if (liste.cell(i, 0) == name) {
                const QRect r = liste.visualItemRect(liste.item(i, 0));
                QTest::mouseClick(liste.viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
                return;
            }
        ADD_FAILURE() << "no row " << name.toStdString();
    }
    static QString gewaehlt()
    {
        const ListBox& liste = Startfenster::instance().Listbox1();
        return liste.listIndex() < 0 ? QString() : liste.cell(liste.listIndex(), 0);
    }
};

TEST_F(AndererJahrgang, OpenWindowsTakeTheNewListAndAskWhileTheyHoldGrades)
{
    Startfenster::instance().show();
    waehleImStartfenster(beispiel::kJahrgang);
    AHRDaten& w = AHRDatenOeffnen();
    FHRDaten::showWindow();
    FHRDaten& f = fhr();
    ui.clear();

    // Empty windows take the list at once, as if they had just opened.
    waehleImStartfenster(QStringLiteral("Kurzjahrgang"));
    EXPECT_EQ(fragen(), std::vector<QString>{});
    EXPECT_EQ(globalsModule.Jhrg, QStringLiteral("Kurzjahrgang"));
    EXPECT_EQ(w.FA(2).text(), QStringLiteral("Kunst"));
    EXPECT_FALSE(w.FA(7).isHidden());
    EXPECT_TRUE(w.FA(8).isHidden());
    EXPECT_EQ(w.PFFach(0).rowCount(), 9);
    EXPECT_EQ(f.FA(5).text(), QStringLiteral("Biologie"));
    EXPECT_TRUE(f.NS1(8).isHidden());

    // With grades in the Abitur window the user is asked as before a load; "Abbrechen" changes
    // nothing at all.
    QApplication::setActiveWindow(&w);
    QTest::keyClicks(&w.N1(5), QStringLiteral("12"));
    klicke(w.Niv(5));
    ui.answers = {DialogButton::Cancel};
    waehleImStartfenster(beispiel::kJahrgang);
    ASSERT_EQ(fragen().size(), 1u);
    EXPECT_EQ(fragen(true)[0], QStringLiteral("Änderungen speichern?|Was nicht gespeichert ist, geht sonst verloren."));
    EXPECT_EQ(globalsModule.Jhrg, QStringLiteral("Kurzjahrgang"));
    EXPECT_EQ(globalsModule.fachanzahl, 8);
    EXPECT_EQ(globalsModule.Faechernam[6], QStringLiteral("Bio"));
    EXPECT_EQ(gewaehlt(), QStringLiteral("Kurzjahrgang"));
    EXPECT_EQ(w.FA(5).text(), QStringLiteral("Biologie"));
    EXPECT_EQ(w.N1(5).text(), QStringLiteral("12"));

    // What the window holds is read against the list it shows.
    klicke(w.zumAbschl());
    aufraeumen();
    EXPECT_EQ(fhr().NS1(5).caption(), QStringLiteral("12"));
    EXPECT_EQ(fhr().FA(5).text(), QStringLiteral("Biologie"));

    // The catalogue window asks too; kept, its chooser stays on the current year group.
    ui.clear();
    ui.answers = {DialogButton::Cancel};
    Faecher& katalog = oeffneFaecher();
    for (int i = 0; i < katalog.PopupJahrg().listCount(); ++i)
        if (katalog.PopupJahrg().list(i) == beispiel::kJahrgang)
            katalog.PopupJahrg().setListIndex(i);
    EXPECT_EQ(fragen().size(), 1u);
    EXPECT_EQ(katalog.PopupJahrg().text(), QStringLiteral("Kurzjahrgang"));
    EXPECT_EQ(globalsModule.fachanzahl, 8);
    EXPECT_EQ(fhr().NS1(5).caption(), QStringLiteral("12"));
    katalog.close();
    aufraeumen();

    // Given up: the window shows the new list, empty, and nothing of the old rows is left.
    ui.clear();
    ui.answers = {DialogButton::Alternate}; // "Nicht speichern"

    waehleImStartfenster(beispiel::kJahrgang);
    EXPECT_EQ(fragen().size(), 1u);
    EXPECT_EQ(globalsModule.fachanzahl, 23);
    EXPECT_EQ(fhr().FA(5).text(), QStringLiteral("Kunst"));
    EXPECT_EQ(fhr().NS1(5).caption(), QString());
    EXPECT_FALSE(fhr().NS1(22).isHidden());
    EXPECT_EQ(globalsModule.daten(6, 1), KeineNote);
    EXPECT_EQ(globalsModule.daten(6, 10), 0);
    EXPECT_FALSE(globalsModule.zurueck);
}

// A name and weekly hours typed, no grade: a change of the year group asks as a load would, and
// "Speichern" saves the student under the list he was typed in before the list changes. A student
// as his file holds him is asked for by nothing.
TEST_F(AndererJahrgang, AnotherYearGroupAsksForEveryUnsavedEntry)
{
    Startfenster::instance().show();
    waehleImStartfenster(beispiel::kJahrgang);
    AHRDaten& w = AHRDatenOeffnen();
    QTest::keyClicks(&w.SchName(), QStringLiteral("Tim Test"));
    QTest::keyClicks(&w.wost(zeile(QStringLiteral("Deu"))), QStringLiteral("4"));
    ui.clear();
    ui.answers = {DialogButton::Cancel};
    waehleImStartfenster(QStringLiteral("Kurzjahrgang"));
    EXPECT_EQ(fragen(), std::vector<QString>{QStringLiteral("Änderungen an „Tim Test“ speichern?")});
    EXPECT_EQ(globalsModule.Jhrg, beispiel::kJahrgang);
    EXPECT_EQ(gewaehlt(), beispiel::kJahrgang);
    EXPECT_EQ(w.SchName().text(), QStringLiteral("Tim Test"));
    EXPECT_EQ(w.wost(zeile(QStringLiteral("Deu"))).text(), QStringLiteral("4"));

    ui.clear();
    ui.answers = {DialogButton::Action};
    ui.paths = {ziel.path()};
    waehleImStartfenster(QStringLiteral("Kurzjahrgang"));
    EXPECT_EQ(fragen().size(), 1u);
    EXPECT_TRUE(
        inhalt(ziel.filePath(QStringLiteral("Tim Test.txt"))).contains("\nDeutsch;-100;-100;-100;-100;-100;-100;4;"));
    EXPECT_EQ(globalsModule.Jhrg, QStringLiteral("Kurzjahrgang"));

    // Lena as loaded: nothing to ask.
    waehleImStartfenster(beispiel::kJahrgang);
    ui.clear();
    ui.paths = {kBeispiele + QStringLiteral("/Lena Hoffmann.txt")};
    klicke(w.LadeDaten());
    waehleImStartfenster(QStringLiteral("Kurzjahrgang"));
    EXPECT_EQ(fragen(), std::vector<QString>{});
    EXPECT_EQ(globalsModule.Jhrg, QStringLiteral("Kurzjahrgang"));
}

TEST_F(Fensterwege, AWindowOpenedAloneBeginsANewStudent)
{
    const Spur frisch = tippeNach([this] {
        neuerLauf();
        AHRDatenOeffnen();
    });
    // A new student has no first pass of a repeated year: no grade there, not an invented 0.
    EXPECT_TRUE(frisch.abiturDatei.contains("\nDeutsch;10;11;10;12;-100;-100;")) << frisch.abiturDatei.toStdString();
    EXPECT_FALSE(frisch.fhrDatei.contains(";0;0;4;")) << frisch.fhrDatei.toStdString();
    const std::vector<std::pair<const char*, std::function<void()>>> wege = {
        {"Lena switched to the FHR window, closed by its close box; Abitur window from the start window",
         [this] {
             lade(oeffneAbitur(Weg::Startfenster).LadeDaten(), kLena.datei);
             zumFhr();
             schliesse(fhr());
             oeffneAbitur(Weg::Startfenster);
         }},
        {"Lena loaded in the FHR window, closed by its close box; Abitur window from the menu",
         [this] {
             lade(oeffneFhr(Weg::Startfenster).LadeDaten(), kLena.datei);
             schliesse(fhr());
             oeffneAbitur(Weg::Menue);
         }},
        {"Murat (AGy) loaded, the Abitur window left by its exit button, opened again",
         [this] {
             lade(oeffneAbitur(Weg::Menue).LadeDaten(), kMurat.datei);
             klicke(abitur().Ausg1());
             aufraeumen();
             oeffneAbitur(Weg::Startfenster);
         }},
        {"Jana (HaK) loaded and switched back and forth, closed by the close box, opened again",
         [this] {
             lade(oeffneAbitur(Weg::Startfenster).LadeDaten(), kJana.datei);
             zumFhr();
             zurueck();
             schliesse(abitur());
             oeffneAbitur(Weg::Menue);
         }},
        {"Jana (HaK) loaded in the FHR window, closed; Abitur window from the start window",
         [this] {
             lade(oeffneFhr(Weg::Menue).LadeDaten(), kJana.datei);
             schliesse(fhr());
             oeffneAbitur(Weg::Startfenster);
         }},
    };
    for (const auto& [name, weg] : wege) {
        SCOPED_TRACE(name);
        neuerLauf();
        vergleiche(tippeNach(weg), frisch);
    }
}

TEST_F(Fensterwege, AnFhrWindowOpenedAloneHandsOverNothingButAnEmptyWindow)
{
    // The empty FHR window hands over to the Abitur window, or the Abitur window opens beside it:
    // the FHR window is the one a new run opens, the Abitur window holds what a new one holds,
    // and the student typed there gets a new student's file.
    neuerLauf();
    const QStringList leeresFhr = windowState(oeffneFhr(Weg::Startfenster));
    const Spur frisch = tippeNach([this] {
        neuerLauf();
        AHRDatenOeffnen();
    });
    const std::vector<std::pair<const char*, std::function<void()>>> vorher = {
        {"nothing before", [] {}},
        {"Murat (AGy) loaded in the FHR window, closed by its close box",
         [this] {
             lade(oeffneFhr(Weg::Startfenster).LadeDaten(), kMurat.datei);
             schliesse(fhr());
         }},
        {"Lena loaded, switched to the FHR window, closed by its close box",
         [this] {
             lade(oeffneAbitur(Weg::Startfenster).LadeDaten(), kLena.datei);
             zumFhr();
             schliesse(fhr());
         }},
        {"Jana (HaK) loaded, switched and back, the Abitur window closed by its close box",
         [this] {
             lade(oeffneAbitur(Weg::Menue).LadeDaten(), kJana.datei);
             zumFhr();
             zurueck();
             schliesse(abitur());
         }},
        {"Lena loaded in the FHR window, left by its exit button",
         [this] {
             lade(oeffneFhr(Weg::Menue).LadeDaten(), kLena.datei);
             klicke(fhr().Ausg1());
             aufraeumen();
         }},
    };
    for (const auto& [name, weg] : vorher) {
        for (const Weg fhrWeg : {Weg::Startfenster, Weg::Menue}) {
            for (const bool daneben : {false, true}) {
                SCOPED_TRACE(
                    std::string(name) +
                    (fhrWeg == Weg::Menue ? ", FHR window from the menu" : ", FHR window from the start window") +
                    (daneben ? ", the Abitur window opened beside it" : ", \"zur AHR-Berechnung\""));
                neuerLauf();
                weg();
                EXPECT_EQ(unterschiede(windowState(oeffneFhr(fhrWeg)), leeresFhr), QStringList{});
                vergleiche(tippeNach([&] {
                               if (daneben)
                                   oeffneAbitur(fhrWeg == Weg::Menue ? Weg::Startfenster : Weg::Menue);
                               else
                                   zurueck();
                           }),
                           frisch);
            }
        }
    }
}

TEST_F(Fensterwege, AWindowOpenedBesideTheOtherShowsItsStudent)
{
    // Lena loaded in the FHR window, the Abitur window opened from the start window or the menu
    // while the FHR window stays open: the same windows, sheets and files as the switch gives.
    const Spur frisch = Schuelerfolge::frisch(kLena, Fenster::FHR);
    for (const Weg weg : {Weg::Startfenster, Weg::Menue}) {
        SCOPED_TRACE(weg == Weg::Menue ? "menu" : "start window");
        neuerLauf();
        QDir(ziel.path()).removeRecursively();
        QDir().mkpath(ziel.path());
        Spur spur;
        FHRDaten& f = oeffneFhr(Weg::Startfenster);
        lade(f.LadeDaten(), kLena.datei);
        spur.fenster << windowState(f);
        oeffneAbitur(weg);
        ASSERT_NE(FHRDaten::existing(), nullptr) << "the FHR window stays open";
        abiturRechnen(spur);
        fhrRechnen(spur, kLena.paar);
        spur.meldungen = ui.messages();
        vergleiche(spur, frisch);
    }

    // Jana loaded in the Abitur window, the FHR window opened beside it: as after the switch.
    neuerLauf();
    lade(AHRDatenOeffnen().LadeDaten(), kJana.datei);
    zumFhr();
    const QStringList nachWechsel = windowState(fhr());
    neuerLauf();
    lade(AHRDatenOeffnen().LadeDaten(), kJana.datei);
    EXPECT_EQ(unterschiede(windowState(oeffneFhr(Weg::Menue)), nachWechsel), QStringList{});
}

TEST_F(Fensterwege, ALoadInOneWindowFillsTheOther)
{
    // What the other window shows after a load and a switch in a fresh run.
    neuerLauf();
    lade(AHRDatenOeffnen().LadeDaten(), kMurat.datei);
    zumFhr();
    const QStringList fhrMitMurat = windowState(fhr());
    neuerLauf();
    lade(oeffneFhr(Weg::Menue).LadeDaten(), kJana.datei);
    zurueck();
    const QStringList abiturMitJana = windowState(abitur());

    neuerLauf();
    oeffneAbitur(Weg::Startfenster);
    oeffneFhr(Weg::Menue);
    lade(abitur().LadeDaten(), kMurat.datei);
    EXPECT_EQ(unterschiede(windowState(fhr()), fhrMitMurat), QStringList{});
    lade(fhr().LadeDaten(), kJana.datei);
    EXPECT_EQ(unterschiede(windowState(abitur()), abiturMitJana), QStringList{});
}

TEST_F(Fensterwege, ARefusedSaveChangesNothingInTheSharedStudent)
{
    neuerLauf();
    lade(AHRDatenOeffnen().LadeDaten(), kJana.datei);
    ui.paths.push_back(ziel.path());
    klicke(abitur().SchSpeichern());
    const QByteArray jana = inhalt(ziel.filePath(QStringLiteral("Jana Petersen.txt")));
    ASSERT_FALSE(jana.isEmpty());

    // The FHR window beside it: a raised level set there, the name emptied, saved: refused. Both
    // windows show the one student as before the press.
    FHRDaten& f = oeffneFhr(Weg::Startfenster);
    klicke(f.niv(0));
    f.SchName1().clear();
    EXPECT_EQ(abitur().SchName().text(), QString());
    const QStringList vorher = windowState(abitur()) + windowState(f);
    ui.clear();
    ui.paths.push_back(ziel.path());
    klicke(f.sichern1());
    EXPECT_EQ(ui.messages(), std::vector<QString>{QStringLiteral("Schülername fehlt.")});
    EXPECT_EQ(unterschiede(windowState(abitur()) + windowState(f), vorher), QStringList{});

    // Both entries taken back: the Abitur window's save writes the student as loaded, but for the
    // FHR result, which the level's change emptied: it is not computed again by itself.
    klicke(f.niv(0));
    klicke(f.niv(0));
    klicke(f.niv(0));
    QTest::keyClicks(&abitur().SchName(), QStringLiteral("Jana Petersen"));
    speichere(abitur().SchSpeichern());
    EXPECT_EQ(QString::fromUtf8(inhalt(ziel.filePath(QStringLiteral("Jana Petersen.txt")))),
              QString::fromUtf8(jana).replace(QStringLiteral("\nFHR1,9;96;116\n"), QStringLiteral("\n;0;0\n")));

    // The other way round: Lena in the FHR window, the Abitur window beside it refuses a save.
    neuerLauf();
    ui.paths.clear(); // the folder the refused save did not ask for
    QDir(ziel.path()).removeRecursively();
    QDir().mkpath(ziel.path());
    lade(oeffneFhr(Weg::Menue).LadeDaten(), kLena.datei);
    ui.paths.push_back(ziel.path());
    klicke(fhr().sichern1());
    const QByteArray lena = inhalt(ziel.filePath(QStringLiteral("Lena Hoffmann.txt")));
    ASSERT_FALSE(lena.isEmpty());
    AHRDaten& a = oeffneAbitur(Weg::Menue);
    a.SchName().clear();
    const QStringList davor = windowState(a) + windowState(fhr());
    ui.clear();
    ui.paths.push_back(ziel.path());
    klicke(a.SchSpeichern());
    EXPECT_EQ(ui.messages(), std::vector<QString>{QStringLiteral("Schülername fehlt.")});
    EXPECT_EQ(unterschiede(windowState(a) + windowState(fhr()), davor), QStringList{});
    QTest::keyClicks(&fhr().SchName1(), QStringLiteral("Lena Hoffmann"));
    speichere(fhr().sichern1());
    EXPECT_EQ(QString::fromUtf8(inhalt(ziel.filePath(QStringLiteral("Lena Hoffmann.txt")))), QString::fromUtf8(lena));
}

TEST_F(Fensterwege, ASwitchKeepsWhatWasEnteredInTheWindowItRefills)
{
    // Lena in both windows; examination points, a grade, a raised level and the name changed in
    // the Abitur window, then the FHR window's "zur AHR-Berechnung": the Abitur window keeps
    // them, as a run without the FHR window beside it, and saves the same file.
    const QString hofmann = QStringLiteral("Lena Hofmann.txt");
    const auto pruefungen = [](AHRDaten& w) {
        w.SchName().selectAll();
        QTest::keyClicks(&w.SchName(), QStringLiteral("Lena Hofmann"));
        klicke(w.Niv(zeile(QStringLiteral("Kun"))));
        TextField& englisch = w.N(zeile(QStringLiteral("Eng")), 1);
        englisch.selectAll();
        QTest::keyClicks(&englisch, QStringLiteral("12"));
        w.Ps(0).selectAll();
        QTest::keyClicks(&w.Ps(0), QStringLiteral("9"));
        QTest::keyClicks(&w.Pm(1), QStringLiteral("8"));
        QTest::keyClicks(&w.BLLThema(), QStringLiteral("Robotik"));
    };
    neuerLauf();
    lade(AHRDatenOeffnen().LadeDaten(), kLena.datei);
    pruefungen(abitur());
    zumFhr();
    zurueck();
    const QStringList abiturFrisch = windowState(abitur());
    speichere(abitur().SchSpeichern());
    const QByteArray lenaFrisch = inhalt(ziel.filePath(hofmann));
    ASSERT_FALSE(lenaFrisch.isEmpty());

    neuerLauf();
    lade(oeffneAbitur(Weg::Startfenster).LadeDaten(), kLena.datei);
    oeffneFhr(Weg::Menue);
    pruefungen(abitur());
    zurueck();
    EXPECT_EQ(abitur().Ps(0).text(), QStringLiteral("9"));
    EXPECT_EQ(unterschiede(windowState(abitur()), abiturFrisch), QStringList{});
    speichere(abitur().SchSpeichern());
    EXPECT_EQ(QString::fromUtf8(inhalt(ziel.filePath(hofmann))), QString::fromUtf8(lenaFrisch));

    // The other way round: the repeated year, a first-pass grade, raised levels of semesters 1/2
    // and 3/4, the semester pair and a course mark chosen in the FHR window, then the Abitur
    // window's "zur FHR-Berechnung".
    const int eng = zeile(QStringLiteral("Eng"));
    const auto fhrEintraege = [eng](FHRDaten& f) {
        for (CheckBox* box : {&f.wiederholung(), &f.FHRSem(1)})
            QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
        klicke(f.NS2(eng));
        klicke(f.niv(zeile(QStringLiteral("Kun")) + 30));
        f.SW1(eng).selectAll();
        QTest::keyClicks(&f.SW1(eng), QStringLiteral("7"));
        klicke(f.niv(eng));
    };
    neuerLauf();
    lade(AHRDatenOeffnen().LadeDaten(), kLena.datei);
    zumFhr();
    fhrEintraege(fhr());
    const QStringList fhrFrisch = windowState(fhr());
    speichere(fhr().sichern1());
    const QByteArray lenaFhrFrisch = inhalt(ziel.filePath(QStringLiteral("Lena Hoffmann.txt")));
    ASSERT_TRUE(lenaFhrFrisch.contains("\nEnglisch;9;10;9;10;7;")) << lenaFhrFrisch.toStdString();

    neuerLauf();
    lade(oeffneFhr(Weg::Startfenster).LadeDaten(), kLena.datei);
    oeffneAbitur(Weg::Menue);
    fhrEintraege(fhr());
    zumFhr();
    EXPECT_EQ(fhr().SW1(eng).text(), QStringLiteral("7"));
    EXPECT_EQ(unterschiede(windowState(fhr()), fhrFrisch), QStringList{});
    speichere(fhr().sichern1());
    EXPECT_EQ(QString::fromUtf8(inhalt(ziel.filePath(QStringLiteral("Lena Hoffmann.txt")))),
              QString::fromUtf8(lenaFhrFrisch));
}

class Schluesselwege : public Fensterwege {
protected:
    void SetUp() override
    {
        Fensterwege::SetUp();
        ASSERT_TRUE(verschluesselt.isValid());
        // Lena enciphered under the key, as the program saves her.
        AHRDaten& w = AHRDatenOeffnen();
        lade(w.LadeDaten(), kLena.datei);
        w.Schluessel().setText(kSchluessel);
        ui.paths.push_back(verschluesselt.path());
        klicke(w.SchSpeichern());
        ASSERT_TRUE(QFile::exists(lenaVerschluesselt()));
        // A fresh run: the key, the enciphered file loaded and saved again.
        neuerLauf();
        AHRDaten& a = AHRDatenOeffnen();
        a.Schluessel().setText(kSchluessel);
        lade(a.LadeDaten(), lenaVerschluesselt());
        speichere(a.SchSpeichern());
        lena = gespeichert();
        ASSERT_FALSE(lena.isEmpty());
        neuerLauf();
    }
    QString lenaVerschluesselt() const { return verschluesselt.filePath(QStringLiteral("Lena Hoffmann")); }
    // The enciphered file of the last save; fails when it was saved as plain text.
    QByteArray gespeichert() const
    {
        EXPECT_FALSE(QFile::exists(ziel.filePath(QStringLiteral("Lena Hoffmann.txt")))) << "saved as plain text";
        return inhalt(ziel.filePath(QStringLiteral("Lena Hoffmann")));
    }

    const QString kSchluessel = QStringLiteral("geheim 7");
    QTemporaryDir verschluesselt;
    QByteArray lena;
};

TEST_F(Schluesselwege, TheKeyGoesWithTheStudent)
{
    // To the FHR window and back, saved in the Abitur window.
    AHRDaten& w = AHRDatenOeffnen();
    w.Schluessel().setText(kSchluessel);
    lade(w.LadeDaten(), lenaVerschluesselt());
    zumFhr();
    EXPECT_EQ(fhr().Schluessel().text(), kSchluessel);
    zurueck();
    EXPECT_EQ(abitur().Schluessel().text(), kSchluessel);
    speichere(abitur().SchSpeichern());
    EXPECT_EQ(gespeichert(), lena);

    // Loaded in the FHR window, over to the Abitur window and back, saved in the FHR window.
    neuerLauf();
    FHRDaten& f = oeffneFhr(Weg::Startfenster);
    f.Schluessel().setText(kSchluessel);
    lade(f.LadeDaten(), lenaVerschluesselt());
    zurueck();
    zumFhr();
    speichere(fhr().sichern1());
    EXPECT_EQ(gespeichert(), lena);

    // A window opened beside the other, and a load beside an open window, take the key too.
    neuerLauf();
    AHRDaten& a = oeffneAbitur(Weg::Startfenster);
    FHRDaten& daneben = oeffneFhr(Weg::Menue);
    a.Schluessel().setText(kSchluessel);
    lade(a.LadeDaten(), lenaVerschluesselt());
    EXPECT_EQ(daneben.Schluessel().text(), kSchluessel);
    speichere(daneben.sichern1());
    EXPECT_EQ(gespeichert(), lena);
    schliesse(daneben);
    EXPECT_EQ(oeffneFhr(Weg::Startfenster).Schluessel().text(), kSchluessel);

    // "Alles löschen" keeps the key; a window opened alone has none.
    ui.answers.push_back(DialogButton::Action);
    klicke(abitur().AuswLoesch1());
    EXPECT_EQ(abitur().Schluessel().text(), kSchluessel);
    EXPECT_EQ(fhr().Schluessel().text(), kSchluessel);
    schliesse(fhr());
    schliesse(abitur());
    EXPECT_EQ(oeffneFhr(Weg::Menue).Schluessel().text(), QString());
}

TEST_F(Schluesselwege, AKeyTypedInTheAbiturWindowIsUsedByTheFhrWindowsSave)
{
    AHRDaten& w = AHRDatenOeffnen();
    lade(w.LadeDaten(), kLena.datei);
    w.Schluessel().setText(kSchluessel);
    zumFhr();
    speichere(fhr().sichern1());
    EXPECT_EQ(gespeichert(), lena);
}

TEST_F(Schluesselwege, AKeyThatDoesNotOpenTheFileSaysWhy)
{
    // A plain grade file chosen under a key is not enciphered: the message says so and how to
    // load it. A wrong key on an enciphered file keeps its message. Either way nothing is loaded.
    const QString kKlartext =
        QStringLiteral("Die Notendatei „Lena Hoffmann.txt“ ist nicht verschlüsselt. Leeren Sie das "
                       "Feld für den Schlüssel, um sie zu laden.");
    const QString kFalsch = QStringLiteral("Die Notendatei kann mit diesem Schlüssel nicht gelesen werden.");
    struct Fall {
        const char* was;
        QString schluessel;
        QString datei;
        QString meldung;
    };
    const Fall faelle[] = {
        {"a plain file under a key", kSchluessel, kBeispiele + QStringLiteral("/Lena Hoffmann.txt"), kKlartext},
        {"an enciphered file under another key", QStringLiteral("geheim 8"), lenaVerschluesselt(), kFalsch},
    };
    for (const Fall& f : faelle) {
        for (const Fenster fenster : {Fenster::Abitur, Fenster::FHR}) {
            SCOPED_TRACE(std::string(f.was) +
                         (fenster == Fenster::FHR ? " in the FHR window" : " in the Abitur window"));
            neuerLauf();
            if (fenster == Fenster::Abitur) {
                AHRDaten& a = oeffneAbitur(Weg::Startfenster);
                a.Schluessel().setText(f.schluessel);
                lade(a.LadeDaten(), f.datei);
                EXPECT_EQ(a.SchName().text(), QString());
            } else {
                FHRDaten& h = oeffneFhr(Weg::Startfenster);
                h.Schluessel().setText(f.schluessel);
                lade(h.LadeDaten(), f.datei);
                EXPECT_EQ(h.SchName1().text(), QString());
            }
            EXPECT_EQ(ui.messages(), std::vector<QString>{f.meldung});
            EXPECT_EQ(globalsModule.Name, QString());
        }
    }
}

} // namespace
