// An entry stands until the teacher changes it: no road between the two windows fills a field
// anew over an entry that stands refused in it. A load says of each value of the file that is no
// valid entry what the window it is said in does with it. A paste that a field cannot hold whole
// is refused with a word, and the field keeps what it held.

#include "beide_fenster.h"
#include "zugaenge.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>

namespace {

// The label beside the FHR window's repeated-year box, by which a message names the box.
const QString kWiederholung = QStringLiteral("Bei Wiederholung: Ergebnisse des 1. Durchgangs anzeigen");
// What a message says after the box's label: tick it, and take the tick back once corrected.
const QString kAnkreuzen = QStringLiteral("“ ankreuzen, nach der Korrektur das Kreuz wieder entfernen");

class StehendeEingabe : public BeideFenster {
protected:
    // Lena's grade file with one replacement, written into ordner.
    QString lenaMit(const QByteArray& alt, const QByteArray& neu) { return lenaMit({{alt, neu}}); }
    QString lenaMit(const std::vector<std::pair<QByteArray, QByteArray>>& ersetzt)
    {
        const QString pfad = ordner.filePath(QStringLiteral("Lena Hoffmann"));
        QFile datei(pfad);
        EXPECT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(lenaBytes(ersetzt));
        return pfad;
    }
    static QByteArray lenaBytes(const std::vector<std::pair<QByteArray, QByteArray>>& ersetzt)
    {
        QByteArray bytes = eigenwillig(kLena.datei, 0);
        for (const auto& [alt, neu] : ersetzt) {
            EXPECT_TRUE(bytes.contains(alt)) << alt.toStdString();
            bytes.replace(alt, neu);
        }
        return bytes;
    }
    // The load's message for Lena's file with one value that is no valid entry: its line, then
    // what the loading window says of it.
    static std::vector<QString> geladen(const char* zeile, const QString& satz)
    {
        return {QStringLiteral("Die Notendatei „Lena Hoffmann“ enthält Werte, die keine gültigen Eingaben sind:\n") +
                QString::fromUtf8(zeile) + QLatin1Char('\n') + satz};
    }
    QByteArray gespeichert() const { return inhalt(ziel.filePath(QStringLiteral("Lena Hoffmann.txt"))); }
    void lenaNeu()
    {
        ui.answers = {DialogButton::Alternate}; // "Nicht speichern"
        neuerLauf();
        ui.answers.clear();
    }
    // Where a file is loaded: into each window alone, or into each beside the other.
    enum Laden { AbiturAllein, FhrAllein, AbiturDaneben, FhrDaneben };
    // A new run, the windows of laden open, and the file at pfad loaded, with the messages before
    // the load cleared.
    void ladeNeu(Laden laden, const QString& pfad)
    {
        lenaNeu();
        const bool insAbitur = laden == AbiturAllein || laden == AbiturDaneben;
        if (laden != FhrAllein)
            oeffneAbitur(Fensterwege::Weg::Startfenster);
        if (laden != AbiturAllein)
            oeffneFhr(laden == FhrAllein ? Fensterwege::Weg::Startfenster : Fensterwege::Weg::Menue);
        QApplication::setActiveWindow(insAbitur ? static_cast<QWidget*>(&abitur()) : &fhr());
        ui.clear();
        if (insAbitur)
            lade(abitur().LadeDaten(), pfad);
        else
            lade(fhr().LadeDaten(), pfad);
    }
};

// Lena in the Abitur window with Kunst S3 (13) overtyped by "105", or Englisch's hours (4) by
// "3a"; the FHR window opened beside it from the menu, and then each road through it. The Abitur
// window, never closed, keeps the entry, refused: Block 1 still refuses it. The switch back
// („zur AHR-Berechnung“) filled the window anew with 13 and 4 without a word.
TEST_F(StehendeEingabe, ARefusedEntryOfTheAbiturWindowStandsOnEveryRoadThroughTheFhrWindow)
{
    enum Weg { Zurueck, Rechnung, Speichern, Vorschau, Menue };
    const struct Eintrag {
        const char* code;
        int semester; // 0: the weekly hours
        const char* tasten;
        const char* meldung;
    } eintraege[] = {
        {"Kun", 3, "105", "Note fehlerhaft in: Kunst – im Abiturfenster, Feld „Kunst S3“"},
        {"Eng", 0, "3a", "Wochenstunden fehlerhaft in: Englisch – im Abiturfenster, Feld „Englisch Wochenstunden“"},
    };
    for (const Eintrag& e : eintraege)
        for (const Weg weg : {Zurueck, Rechnung, Speichern, Vorschau, Menue}) {
            SCOPED_TRACE(QStringLiteral("%1 \"%2\", road %3").arg(e.code, e.tasten).arg(int(weg)).toStdString());
            lenaNeu();
            AHRDaten& w = oeffneAbitur(Fensterwege::Weg::Startfenster);
            lade(w.LadeDaten(), kLena.datei);
            const int r = zeile(QString::fromLatin1(e.code));
            TextField& feld = e.semester == 0 ? w.wost(r) : w.N(r, e.semester);
            const QString tasten = QString::fromLatin1(e.tasten);
            tippeTasten(feld, tasten);
            const QString meldung = QStringLiteral("Fehler:\n") + QString::fromUtf8(e.meldung);
            ASSERT_EQ(w.abgewiesen(), meldung);

            FHRDaten& f = oeffneFhr(Fensterwege::Weg::Menue);
            QApplication::setActiveWindow(&f);
            switch (weg) {
            case Zurueck:
                zurueck();
                break;
            case Rechnung:
                kreuze(f.FHRSem(0));
                klicke(f.BerFHR());
                break;
            case Speichern:
                speichere(f.sichern1());
                break;
            case Vorschau:
                kreuze(f.FHRSem(0));
                klicke(f.AutoButton3());
                clearPreviewPage();
                break;
            case Menue:
                oeffneAbitur(Fensterwege::Weg::Menue);
                break;
            }
            ASSERT_EQ(&abitur(), &w);
            EXPECT_EQ(feld.text(), tasten);
            EXPECT_EQ(w.abgewiesen(), meldung);
            QApplication::setActiveWindow(&w);
            ui.clear();
            klicke(w.BerMax());
            EXPECT_EQ(ui.messages(), std::vector<QString>{meldung});
            EXPECT_EQ(abiturErgebnis(w).front(), QString());
            ui.paths.clear();
        }
}

// The other way: "19" typed into a first-pass field of the FHR window (Lena as a repeater), the
// Abitur window's switch button pressed beside it. The FHR window, never closed, keeps the entry
// refused; it was emptied.
TEST_F(StehendeEingabe, ARefusedEntryOfTheFhrWindowStandsWhenTheAbiturWindowSwitches)
{
    lenaNeu();
    lade(oeffneAbitur(Fensterwege::Weg::Startfenster).LadeDaten(), kLena.datei);
    FHRDaten& f = oeffneFhr(Fensterwege::Weg::Menue);
    QApplication::setActiveWindow(&f);
    kreuze(f.wiederholung());
    const int kun = zeile(QStringLiteral("Kun"));
    tippeTasten(f.SW1(kun), QStringLiteral("19"));
    const QString meldung =
        QStringLiteral("Fehler:\nNote fehlerhaft in: Kunst – im FHR-Fenster, Feld „Kunst 1. Durchgang S1“");
    ASSERT_EQ(f.abgewiesen(), meldung);

    QApplication::setActiveWindow(&abitur());
    zumFhr();
    ASSERT_EQ(&fhr(), &f);
    EXPECT_EQ(f.SW1(kun).text(), QStringLiteral("19"));
    EXPECT_EQ(f.abgewiesen(), meldung);
    kreuze(f.FHRSem(0));
    ui.clear();
    klicke(f.BerFHR());
    EXPECT_EQ(ui.messages(), std::vector<QString>{meldung});
}

// Lena as a repeater, "19" typed over Kunst's first pass S1 in the FHR window, beside the Abitur
// window and alone: „zur AHR-Berechnung“ says the refused entry before the window goes, and the
// FHR window, opened again, shows the value from before it (none). The switch went without a word.
// The switch's message is read once the window has gone: it names the button that opens it again;
// it named the place as in the open window.
TEST_F(StehendeEingabe, TheFhrWindowsSwitchSaysItsRefusedEntryBeforeItGoes)
{
    // Also where "Wiederholung" hides the first pass again after its pair was ticked: the
    // calculation still reads the entry and refuses it, and the switch said nothing. Both name
    // the box that shows the field again; they named the hidden field alone.
    for (const bool verborgen : {false, true})
        for (const bool beide : {true, false}) {
            SCOPED_TRACE(std::string(beide ? "beside the Abitur window" : "alone") + (verborgen ? ", hidden" : ""));
            lenaNeu();
            FHRDaten* f = nullptr;
            if (beide) {
                lade(oeffneAbitur(Fensterwege::Weg::Startfenster).LadeDaten(), kLena.datei);
                f = &oeffneFhr(Fensterwege::Weg::Menue);
            } else {
                f = &oeffneFhr(Fensterwege::Weg::Startfenster);
                lade(f->LadeDaten(), kLena.datei);
            }
            QApplication::setActiveWindow(f);
            kreuze(f->wiederholung());
            const int kun = zeile(QStringLiteral("Kun"));
            tippeTasten(f->SW1(kun), QStringLiteral("19"));
            const QString zeile =
                QStringLiteral("Fehler:\nNote fehlerhaft in: Kunst – im FHR-Fenster, Feld „Kunst 1. Durchgang S1“");
            const QString kaestchen = QStringLiteral("dort „") + kWiederholung + kAnkreuzen;
            if (verborgen) {
                kreuze(f->FHRSem(4));
                kreuze(f->wiederholung());
                ui.clear();
                klicke(f->BerFHR());
                ASSERT_EQ(ui.messages(), std::vector<QString>{zeile + QStringLiteral(" (") + kaestchen + u')'});
            }
            ui.clear();
            zurueck();
            // Read once the window has gone: the button that opens it again comes first.
            const QString oeffnen = QStringLiteral(" (zu öffnen mit „zur FHR-Berechnung“");
            EXPECT_EQ(ui.messages(),
                      std::vector<QString>{zeile + oeffnen +
                                           (verborgen ? QStringLiteral(", ") + kaestchen : QString()) + u')'});
            ASSERT_EQ(FHRDaten::existing(), nullptr);
            zumFhr();
            EXPECT_EQ(fhr().SW1(kun).text(), QString());
            EXPECT_EQ(abgewieseneEingaben(), QString());
        }
}

// The value from before a refused entry is the last one the field took, however the teacher came
// back into the field: 14 typed over Kunst S3 (13), then a click into the field she is in (which
// selects its text) or leaving it and coming back, then 105. After the switch both windows show
// 14, beside each other and with the Abitur window alone; they showed 13. In the FHR window alone
// the first pass's 12, typed before 19 and the field left and entered again, stays too.
TEST_F(StehendeEingabe, TheValueBeforeARefusedEntryIsTheLastOneTheFieldTook)
{
    const int kun = zeile(QStringLiteral("Kun"));
    const auto rausUndRein = [](QWidget& weiter, QWidget& feld) {
        weiter.setFocus(Qt::TabFocusReason);
        feld.setFocus(Qt::BacktabFocusReason);
    };
    for (const bool beide : {true, false})
        for (const bool klick : {true, false}) {
            SCOPED_TRACE(std::string(beide ? "beside the FHR window" : "alone") + (klick ? ", click" : ", Tab"));
            lenaNeu();
            AHRDaten& w = oeffneAbitur(Fensterwege::Weg::Startfenster);
            lade(w.LadeDaten(), kLena.datei);
            if (beide) {
                oeffneFhr(Fensterwege::Weg::Menue);
                QApplication::setActiveWindow(&w);
            }
            TextField& feld = w.N(kun, 3);
            tippeTasten(feld, QStringLiteral("14"));
            if (klick)
                QTest::mouseClick(&feld, Qt::LeftButton, Qt::NoModifier, feld.rect().center());
            else
                rausUndRein(w.N(kun, 4), feld);
            ASSERT_EQ(feld.selectedText(), QStringLiteral("14"));
            for (const char c : {'1', '0', '5'})
                QTest::keyClick(&feld, c);
            rausUndRein(w.N(kun, 4), feld);
            ui.clear();
            zumFhr();
            EXPECT_EQ(ui.messages().size(), 1u);
            EXPECT_EQ(fhr().NS3(kun).caption(), QStringLiteral("14"));
            zurueck();
            EXPECT_EQ(abitur().N(kun, 3).text(), QStringLiteral("14"));
        }

    lenaNeu();
    FHRDaten& f = oeffneFhr(Fensterwege::Weg::Startfenster);
    lade(f.LadeDaten(), kLena.datei);
    QApplication::setActiveWindow(&f);
    kreuze(f.wiederholung());
    tippeTasten(f.SW1(kun), QStringLiteral("12"));
    tippeTasten(f.SW2(kun), QStringLiteral("11"));
    tippeTasten(f.SW1(kun), QStringLiteral("19"));
    rausUndRein(f.SW2(kun), f.SW1(kun));
    ui.clear();
    zurueck();
    EXPECT_EQ(ui.messages().size(), 1u);
    zumFhr();
    EXPECT_EQ(fhr().SW1(kun).text(), QStringLiteral("12"));
}

// Lena's file with Kunst S3 "1o" or "105", loaded into the FHR window alone and beside the Abitur
// window. The FHR window shows the value as the file holds it and refuses to calculate with it;
// its grade buttons take no typed grade, so the load's message, the refusal after „FHR-Abschluss“
// and the switch name the Abitur window's field „Kunst S3“, and while that window is closed, the
// button that opens it (not at the switch, which opens it). Corrected there, the FHR window
// calculates. All three sent the teacher to the FHR window, where a click on a grade button only
// steps its mark.
TEST_F(StehendeEingabe, AGradeTheFhrWindowRefusesIsCorrectedInTheAbiturWindow)
{
    const int kun = zeile(QStringLiteral("Kun"));
    for (const QString& wert : {QStringLiteral("1o"), QStringLiteral("105")})
        for (const bool beide : {false, true}) {
            SCOPED_TRACE((wert + (beide ? QStringLiteral(", beside the Abitur window") : QStringLiteral(", alone")))
                             .toStdString());
            const QString pfad = lenaMit("\nKunst;12;12;13;12;", "\nKunst;12;12;" + wert.toLatin1() + ";12;");
            lenaNeu();
            if (beide)
                oeffneAbitur(Fensterwege::Weg::Startfenster);
            FHRDaten& f = oeffneFhr(beide ? Fensterwege::Weg::Menue : Fensterwege::Weg::Startfenster);
            QApplication::setActiveWindow(&f);
            ui.clear();
            lade(f.LadeDaten(), pfad);
            const QString ort = QStringLiteral("im Abiturfenster, Feld „Kunst S3“") +
                                (beide ? QString() : QStringLiteral(" (zu öffnen mit „zur AHR-Berechnung“)"));
            EXPECT_EQ(ui.messages(),
                      std::vector<QString>{
                          QStringLiteral("Die Notendatei „Lena Hoffmann“ enthält Werte, die keine gültigen Eingaben "
                                         "sind:\nKunst S3: „") +
                          wert +
                          QStringLiteral("“\nSie stehen so, wie die Datei sie enthält, in ihren Feldern und zählen "
                                         "nicht. Solange ein solcher Wert angezeigt wird, wird nicht gerechnet, "
                                         "gedruckt oder gespeichert; korrigieren Sie ihn ") +
                          ort + QLatin1Char('.')});
            EXPECT_EQ(f.NS3(kun).caption(), wert);
            const std::vector<QString> abgewiesen{QStringLiteral("Fehler:\nNote fehlerhaft in: Kunst – ") + ort};
            kreuze(f.FHRSem(0));
            ui.clear();
            klicke(f.BerFHR());
            EXPECT_EQ(ui.messages(), abgewiesen);
            EXPECT_EQ(fhrErgebnis(f).back(), QString());

            ui.clear();
            zurueck();
            // The switch's message is read with the Abitur window open.
            EXPECT_EQ(ui.messages(), std::vector<QString>{QStringLiteral("Fehler:\nNote fehlerhaft in: Kunst – im "
                                                                         "Abiturfenster, Feld „Kunst S3“")});
            ASSERT_EQ(abitur().N(kun, 3).text(), wert);
            tippeTasten(abitur().N(kun, 3), QStringLiteral("13"));
            ui.clear();
            zumFhr();
            kreuze(fhr().FHRSem(0));
            klicke(fhr().BerFHR());
            EXPECT_EQ(ui.messages(), std::vector<QString>{});
            EXPECT_EQ(fhrErgebnis(fhr()).back(), QStringLiteral("2,0"));
        }
}

// The value from before a refused entry is the last one the field took, whichever way the entry
// came: 14 typed over Kunst S3 (13), and its entry ended, then "19" by each way into the field
// (after a cut or a delete, by keys); Tab and the switch. The other window shows 14, with the
// Abitur window alone and beside the FHR window; so do Englisch's hours (3 over 4, then "3a") and
// Kunst's first pass in the FHR window (12, then "19") when their window opens again.
// - Ended by Tab and a click back into the field: only a key began an entry; with the window
//   alone, the edit menu's paste, an input method, a drop or an assistive tool gave the value from
//   before the 14, and a cut or a delete by the menu gave none, beside the other window too.
// - Ended by Tab, by a click into another field or by a switch of windows, and the way taken into
//   the field without the focus: a drop, an assistive tool, keys and an input method's commit
//   straight into it (the system sends these to the field with the focus, but whatever sends them,
//   they count as typing). The edit menu acts on the field with the focus only: before it, the
//   focus comes back without a click, by Shift+Tab or with the window. Losing the focus ended no
//   entry, so the road continued the entry of 14 and gave the 13 from before it.
TEST_F(StehendeEingabe, TheValueBeforeARefusedEntryHoldsWhicheverWayTheEntryCame)
{
    enum class Ende { KlickHinein, Tab, KlickDaneben, Fensterwechsel };
    const std::pair<Ende, const char*> enden[] = {
        {Ende::KlickHinein, "Tab, click into the field"},
        {Ende::Tab, "Tab"},
        {Ende::KlickDaneben, "click into another field"},
        {Ende::Fensterwechsel, "switch of windows"},
    };
    const struct Fall {
        Wo wo;
        const char* code;
        int spalte; // 1 to 4 a grade, 0 the weekly hours, 5 the first pass's S1
        const char* gueltig;
        const char* falsch;
    } faelle[] = {
        {Wo::Abitur, "Kun", 3, "14", "19"},
        {Wo::Abitur, "Eng", 0, "3", "3a"},
        {Wo::FHR, "Kun", 5, "12", "19"},
    };
    for (const Fall& fall : faelle)
        for (const bool beide : {false, true})
            for (const auto& [ende, wieEnde] : enden)
                for (const auto& [zugang, wie] : kZugaenge) {
                    // The context menu's commands, undo among them, all at once bring no one entry.
                    if (zugang == Zugang::Kontextmenue)
                        continue;
                    SCOPED_TRACE(QStringLiteral("%1 %2, %3, %4%5")
                                     .arg(QString::fromLatin1(fall.code))
                                     .arg(fall.spalte)
                                     .arg(QString::fromUtf8(wieEnde), QString::fromUtf8(wie),
                                          beide ? QStringLiteral(", both windows") : QString())
                                     .toStdString());
                    lenaNeu();
                    const bool imAbitur = fall.wo == Wo::Abitur;
                    const int r = zeile(QString::fromLatin1(fall.code));
                    QWidget* fenster = nullptr;
                    TextField* feld = nullptr;
                    TextField* daneben = nullptr;
                    if (imAbitur) {
                        AHRDaten& w = oeffneAbitur(Fensterwege::Weg::Startfenster);
                        lade(w.LadeDaten(), kLena.datei);
                        fenster = &w;
                        feld = fall.spalte == 0 ? &w.wost(r) : &w.N(r, fall.spalte);
                        daneben = &w.N(r, 1);
                    } else {
                        FHRDaten& f = oeffneFhr(Fensterwege::Weg::Startfenster);
                        lade(f.LadeDaten(), kLena.datei);
                        QApplication::setActiveWindow(&f);
                        kreuze(f.wiederholung());
                        fenster = &f;
                        feld = &f.SW1(r);
                        daneben = &f.SW2(r);
                    }
                    QWidget* anderes = nullptr; // a window of another program
                    if (beide)
                        anderes = imAbitur ? static_cast<QWidget*>(&oeffneFhr(Fensterwege::Weg::Menue))
                                           : static_cast<QWidget*>(&oeffneAbitur(Fensterwege::Weg::Menue));
                    QApplication::setActiveWindow(fenster);
                    const QString gueltig = QString::fromLatin1(fall.gueltig);
                    tippeTasten(*feld, gueltig);
                    switch (ende) {
                    case Ende::KlickHinein:
                        daneben->setFocus(Qt::TabFocusReason);
                        QTest::mouseClick(feld, Qt::LeftButton, Qt::NoModifier, feld->rect().center());
                        ASSERT_EQ(feld->selectedText(), gueltig);
                        break;
                    case Ende::Tab:
                        QTest::keyClick(feld, Qt::Key_Tab);
                        break;
                    case Ende::KlickDaneben:
                        QTest::mouseClick(daneben, Qt::LeftButton, Qt::NoModifier, daneben->rect().center());
                        break;
                    case Ende::Fensterwechsel:
                        QApplication::setActiveWindow(anderes);
                        break;
                    }
                    const bool menue = zugang == Zugang::MenueEinfuegen || zugang == Zugang::MenueAusschneiden ||
                                       zugang == Zugang::MenueLoeschen;
                    if (ende != Ende::KlickHinein) {
                        ASSERT_FALSE(feld->hasFocus());
                        if (menue && ende == Ende::Fensterwechsel)
                            QApplication::setActiveWindow(fenster);
                        else if (menue)
                            feld->setFocus(Qt::BacktabFocusReason);
                    }
                    ASSERT_EQ(feld->text(), gueltig);
                    const QString falsch = QString::fromLatin1(fall.falsch);
                    gehe(*feld, zugang, falsch);
                    if (nimmtNurWeg(zugang))
                        QTest::keyClicks(feld, falsch);
                    ASSERT_TRUE(feld->text().contains(falsch)) << feld->text().toStdString();
                    QApplication::setActiveWindow(fenster);
                    daneben->setFocus(Qt::TabFocusReason);

                    ui.clear();
                    if (imAbitur) {
                        zumFhr();
                        if (fall.spalte != 0) {
                            FHRDaten& f = fhr();
                            const BevelButton* noten[] = {&f.NS1(r), &f.NS2(r), &f.NS3(r), &f.NS4(r)};
                            EXPECT_EQ(noten[fall.spalte - 1]->caption(), gueltig);
                        }
                        zurueck();
                        EXPECT_EQ((fall.spalte == 0 ? abitur().wost(r) : abitur().N(r, fall.spalte)).text(), gueltig);
                    } else {
                        zurueck();
                        zumFhr();
                        EXPECT_EQ(fhr().SW1(r).text(), gueltig);
                    }
                    EXPECT_EQ(ui.messages().size(), 1u);
                }
}

// Both windows open, a file value that the loading window has no field for and the other window
// shows: the message names that window and the field where the value is corrected, and the
// refusal that follows in the loading window says where it stands. (a) The FHR window loads Lena with
// the first examination's oral mark "1o"; (b) the Abitur window loads her as a repeater with
// Kunst's first pass S1 "1o". Both said "korrigieren Sie ihn im Feld" in a window without the
// field, and refused with the subject alone.
TEST_F(StehendeEingabe, ALoadBesideTheOtherWindowNamesTheWindowThatShowsTheValue)
{
    const struct Fall {
        Wo laedt;
        std::vector<std::pair<QByteArray, QByteArray>> ersetzt;
        const char* zeile;
        const char* ablehnung;
    } faelle[] = {
        {Wo::FHR,
         {{"Deu;11;-1;55", "Deu;11;1o;55"}},
         "1. Prüfung (Deutsch) mündlich: „1o“",
         "Prüfungsnote fehlerhaft in: Deutsch – im Abiturfenster, Feld „1. Prüfung (Deutsch) mündlich“"},
        {Wo::Abitur,
         {{"Prüfungsfächer;Gy;;", "Prüfungsfächer;Gy;;w"}, {"\nKunst;12;12;13;12;-100;", "\nKunst;12;12;13;12;1o;"}},
         "Kunst 1. Durchgang S1: „1o“",
         "Note fehlerhaft in: Kunst – im FHR-Fenster, Feld „Kunst 1. Durchgang S1“"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.zeile);
        const QString pfad = lenaMit(fall.ersetzt);
        lenaNeu();
        AHRDaten& w = oeffneAbitur(Fensterwege::Weg::Startfenster);
        FHRDaten& f = oeffneFhr(Fensterwege::Weg::Menue);
        const bool abitur = fall.laedt == Wo::Abitur;
        QApplication::setActiveWindow(abitur ? static_cast<QWidget*>(&w) : static_cast<QWidget*>(&f));
        ui.clear();
        ui.answers = {DialogButton::Alternate};
        lade(abitur ? w.LadeDaten() : f.LadeDaten(), pfad);
        const QString hier = abitur ? QStringLiteral("Abiturfenster") : QStringLiteral("FHR-Fenster");
        const QString dort = abitur ? QStringLiteral("FHR-Fenster") : QStringLiteral("Abiturfenster");
        EXPECT_EQ(
            ui.messages(),
            geladen(fall.zeile,
                    QStringLiteral("Das %1 zeigt diesen Wert in keinem Feld; er steht so, wie die Datei ihn "
                                   "enthält, im %2 in seinem Feld und zählt nicht. Solange er dort steht, rechnet, "
                                   "druckt und speichert auch das %1 nicht, denn beide Fenster rechnen mit "
                                   "denselben Eingaben; korrigieren Sie ihn im %2, Feld „%3“.")
                        .arg(hier, dort, QString::fromUtf8(fall.zeile).section(QStringLiteral(": „"), 0, 0))));
        ui.clear();
        if (abitur) {
            klicke(w.BerMax());
        } else {
            kreuze(f.FHRSem(0));
            klicke(f.BerFHR());
        }
        EXPECT_EQ(ui.messages(), std::vector<QString>{QStringLiteral("Fehler:\n") + QString::fromUtf8(fall.ablehnung)});
    }
}

// Lena's file as a repeater's (first pass ticked) with Kunst's first pass S1 "1o", loaded into the
// Abitur window alone and into the FHR window alone: the message names the window and the field
// where the value is corrected, and while that window is closed, the button that opens it, as
// every refusal and switch does. The button shows the field with the value. The Abitur window
// alone said „Korrigieren lässt er sich im FHR-Fenster.“, with no field and no button.
TEST_F(StehendeEingabe, ALoadIntoOneWindowAloneNamesTheWindowTheFieldAndTheButton)
{
    const QString pfad = lenaMit(
        {{"Prüfungsfächer;Gy;;", "Prüfungsfächer;Gy;;w"}, {"\nKunst;12;12;13;12;-100;", "\nKunst;12;12;13;12;1o;"}});
    const int kun = zeile(QStringLiteral("Kun"));
    for (const Wo laedt : {Wo::Abitur, Wo::FHR}) {
        SCOPED_TRACE(laedt == Wo::Abitur ? "Abitur window" : "FHR window");
        lenaNeu();
        if (laedt == Wo::Abitur)
            lade(oeffneAbitur(Fensterwege::Weg::Startfenster).LadeDaten(), pfad);
        else
            lade(oeffneFhr(Fensterwege::Weg::Startfenster).LadeDaten(), pfad);
        EXPECT_EQ(ui.messages(),
                  geladen("Kunst 1. Durchgang S1: „1o“",
                          laedt == Wo::Abitur
                              ? QStringLiteral("Das Abiturfenster zeigt diesen Wert in keinem Feld und zählt ihn "
                                               "nicht: Es rechnet, druckt und speichert ohne ihn und schreibt ihn "
                                               "beim Speichern so zurück, wie die Datei ihn enthält. Korrigieren "
                                               "lässt er sich im FHR-Fenster, Feld „Kunst 1. Durchgang S1“ (zu "
                                               "öffnen mit „zur FHR-Berechnung“).")
                              : QStringLiteral("Sie stehen so, wie die Datei sie enthält, in ihren Feldern und "
                                               "zählen nicht. Solange ein solcher Wert angezeigt wird, wird nicht "
                                               "gerechnet, gedruckt oder gespeichert; korrigieren Sie ihn im "
                                               "FHR-Fenster, Feld „Kunst 1. Durchgang S1“.")));
        if (laedt == Wo::Abitur) {
            ui.clear();
            zumFhr();
        }
        EXPECT_FALSE(fhr().SW1(kun).isHidden());
        EXPECT_EQ(fhr().SW1(kun).text(), QStringLiteral("1o"));
    }

    // Several such values, for both windows, loaded into the FHR window alone, which hides the
    // first pass of a student who repeats no year: each window with its fields, the closed one
    // with its button, the first pass with the box that shows it. It said „Korrigieren lassen
    // sie sich im FHR-Fenster, sobald ihre Felder angezeigt werden und im Abiturfenster.“
    lenaNeu();
    lade(oeffneFhr(Fensterwege::Weg::Startfenster).LadeDaten(),
         lenaMit({{"\nBio;10;-1;50;P;", "\nBio;16;-1;50;P;"},
                  {"\nEnglisch;9;10;9;10;-100;", "\nEnglisch;9;10;9;10;1o;"},
                  {"\nKunst;12;12;13;12;-100;-100;", "\nKunst;12;12;13;12;-100;16;"}}));
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_TRUE(ui.messages().front().contains(
        QStringLiteral(" Korrigieren lassen sie sich im Abiturfenster, Feld „2. Prüfung (Biologie) schriftlich“ (zu "
                       "öffnen mit „zur AHR-Berechnung“), und im FHR-Fenster, Felder „Englisch 1. Durchgang S1“ und "
                       "„Kunst 1. Durchgang S2“ (dort „") +
        kWiederholung + kAnkreuzen + QStringLiteral("). Die FHR-Rechnung")))
        << ui.messages().front().toStdString();
}

// Lena's file as it is (she repeated no year) with Kunst's first pass S1 "1o", or with the written
// mark of her 4th examination (Sport, an oral one) "1o", loaded into each window alone and into
// each beside the other. The message names only a place the teacher can reach: following it (the
// button it names, the box it names, which is the repeated-year box by its label) shows the field
// with the value. The written mark, which no window shows, is said as such. The first pass was
// named behind „zur FHR-Berechnung“ alone, which opens the FHR window with the field hidden, or
// with „, sobald es angezeigt wird“ and no word of what shows it; the written mark was named as a
// field to correct, „sobald es angezeigt wird“ or behind „zur AHR-Berechnung“.
TEST_F(StehendeEingabe, ALoadNamesOnlyAPlaceThatItsButtonAndBoxShow)
{
    using Feld = AbgewieseneEingabe::Feld;
    const QString zaehlt = QStringLiteral(" zeigt diesen Wert in keinem Feld und zählt ihn nicht: Es rechnet, druckt "
                                          "und speichert ohne ihn und schreibt ihn beim Speichern so zurück, wie die "
                                          "Datei ihn enthält.");
    const QString ersterDurchgang = QStringLiteral(" Korrigieren lässt er sich im FHR-Fenster, Feld „Kunst 1. "
                                                   "Durchgang S1“ (%1dort „") +
                                    kWiederholung + kAnkreuzen + QStringLiteral(").%2");
    const QString liestIhn = QStringLiteral(" Die FHR-Rechnung und die FHR-Bestätigung mit den Semestern des 1. "
                                            "Durchgangs lesen ihn aber und weisen ihn zurück, bis er korrigiert ist.");
    const struct Fall {
        QByteArray alt;
        QByteArray neu;
        const char* zeile;
        Zelle zelle;
    } faelle[] = {
        {"\nKunst;12;12;13;12;-100;",
         "\nKunst;12;12;13;12;1o;",
         "Kunst 1. Durchgang S1: „1o“",
         {Feld::Erstdurchgang, zeile(QStringLiteral("Kun")) + 1, 5}},
        {"Spo;-1;12;60;;13;11", "Spo;1o;12;60;;13;11", "4. Prüfung (Sport) schriftlich: „1o“", {Feld::Pruefung, 4, 0}},
    };
    for (const Fall& fall : faelle)
        for (const Laden laden : {AbiturAllein, FhrAllein, AbiturDaneben, FhrDaneben}) {
            SCOPED_TRACE(
                QStringLiteral("%1, load %2").arg(QString::fromUtf8(fall.zeile)).arg(int(laden)).toStdString());
            ladeNeu(laden, lenaMit(fall.alt, fall.neu));
            const bool insAbitur = laden == AbiturAllein || laden == AbiturDaneben;
            const QString satz =
                (insAbitur ? QStringLiteral("Das Abiturfenster") : QStringLiteral("Das FHR-Fenster")) + zaehlt +
                (fall.zelle.feld == Feld::Pruefung
                     ? QStringLiteral(" Kein Fenster zeigt ein Feld für ihn.")
                     : ersterDurchgang.arg(
                           laden == AbiturAllein ? QStringLiteral("zu öffnen mit „zur FHR-Berechnung“, ") : QString(),
                           laden == AbiturAllein ? QString() : liestIhn));
            EXPECT_EQ(ui.messages(), geladen(fall.zeile, satz));

            // Following the message: the button it names, then the box it names.
            ASSERT_EQ(ui.messages().size(), 1u);
            const QString meldung = ui.messages().front();
            ui.clear();
            if (meldung.contains(QStringLiteral("(zu öffnen mit „zur FHR-Berechnung“"))) {
                ASSERT_EQ(abitur().zumAbschl().caption().trimmed(), QStringLiteral("zur FHR-Berechnung"));
                zumFhr();
            }
            if (meldung.contains(QStringLiteral("dort „") + kWiederholung + QStringLiteral("“ ankreuzen"))) {
                ASSERT_EQ(fhr().StaticText1().text(), kWiederholung);
                ASSERT_FALSE(fhr().wiederholung().value());
                kreuze(fhr().wiederholung());
            }
            if (fall.zelle.feld == Feld::Erstdurchgang) {
                EXPECT_TRUE(fhr().zeigtFeld(fall.zelle));
                EXPECT_FALSE(fhr().SW1(fall.zelle.zeile - 1).isHidden());
                EXPECT_EQ(fhr().SW1(fall.zelle.zeile - 1).text(), QStringLiteral("1o"));
            } else {
                // No window shows it, with both open and whatever the box.
                if (!AHRDaten::existing())
                    oeffneAbitur(Fensterwege::Weg::Menue);
                if (!FHRDaten::existing())
                    oeffneFhr(Fensterwege::Weg::Menue);
                kreuze(fhr().wiederholung());
                EXPECT_FALSE(abitur().zeigtFeld(fall.zelle));
                EXPECT_TRUE(abitur().Ps(3).isHidden());
                EXPECT_FALSE(fhr().zeigtFeld(fall.zelle));
            }
            EXPECT_EQ(ui.messages(), std::vector<QString>{});
        }
}

// Lena's file with a first-pass grade "1o" (Englisch, 1. Durchgang S1), loaded into the Abitur
// window alone, which has no such field: the message says so and names the FHR window, the field,
// the button that opens it and the box that shows the field there; the
// window calculates (445 | 220 | 665 | 1,9), prints and saves, and the save writes "1o" back. It
// said that nothing would be calculated, printed or saved until the value was corrected in its
// field.
TEST_F(StehendeEingabe, AFileValueThatTheLoadingWindowDoesNotShowIsSaidWithTheWindowThatShowsIt)
{
    const QByteArray alt = "\nEnglisch;9;10;9;10;-100;-100;4;";
    const QByteArray neu = "\nEnglisch;9;10;9;10;1o;-100;4;";
    const QString pfad = lenaMit(alt, neu);
    lenaNeu();
    AHRDaten& w = oeffneAbitur(Fensterwege::Weg::Startfenster);
    lade(w.LadeDaten(), pfad);
    EXPECT_EQ(ui.messages(),
              std::vector<QString>{
                  QStringLiteral(
                      "Die Notendatei „Lena Hoffmann“ enthält Werte, die keine gültigen Eingaben sind:\n"
                      "Englisch 1. Durchgang S1: „1o“\n"
                      "Das Abiturfenster zeigt diesen Wert in keinem Feld und zählt ihn nicht: Es rechnet, druckt und "
                      "speichert ohne ihn und schreibt ihn beim Speichern so zurück, wie die Datei ihn enthält. "
                      "Korrigieren lässt er sich im FHR-Fenster, Feld „Englisch 1. Durchgang S1“ (zu öffnen mit „zur "
                      "FHR-Berechnung“, dort „") +
                  kWiederholung + kAnkreuzen + QStringLiteral(").")});
    ui.clear();
    klicke(w.BerMax());
    klicke(w.BerPruef());
    EXPECT_EQ(ui.messages(), std::vector<QString>{});
    EXPECT_EQ(abiturErgebnis(w), QStringList({"445", "220", "665", "1,9"}));
    clearPreviewPage();
    klicke(w.RB(0));
    klicke(w.AutoButton3());
    EXPECT_FALSE(previewPages().empty());
    clearPreviewPage();
    speichere(w.SchSpeichern());
    EXPECT_TRUE(gespeichert().contains(neu));

    // The FHR window alone hides the first pass of a student who repeats no year: it says which
    // box shows the field, and calculates without the value.
    lenaNeu();
    FHRDaten& f = oeffneFhr(Fensterwege::Weg::Startfenster);
    lade(f.LadeDaten(), pfad);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_TRUE(ui.messages().front().endsWith(
        QStringLiteral("\nDas FHR-Fenster zeigt diesen Wert in keinem Feld und zählt ihn nicht: Es rechnet, druckt "
                       "und speichert ohne ihn und schreibt ihn beim Speichern so zurück, wie die Datei ihn enthält. "
                       "Korrigieren lässt er sich im FHR-Fenster, Feld „Englisch 1. Durchgang S1“ (dort „") +
        kWiederholung + kAnkreuzen +
        QStringLiteral("). Die FHR-Rechnung und die FHR-Bestätigung mit den Semestern des 1. "
                       "Durchgangs lesen ihn aber und weisen ihn zurück, bis er korrigiert ist.")))
        << ui.messages().front().toStdString();
    kreuze(f.FHRSem(0));
    ui.clear();
    klicke(f.BerFHR());
    EXPECT_EQ(ui.messages(), std::vector<QString>{});
    EXPECT_NE(fhrErgebnis(f).front(), QString());

    // A practical mark on Deutsch's examination, loaded into the FHR window alone: no window has
    // a field for it (Deutsch is no sport examination), and the message says so. It sent the
    // teacher to the Abitur window, where Deutsch shows no practical field.
    const QString praktisch = lenaMit("Deu;11;-1;55;;-1;-1", "Deu;11;-1;55;;1o;-1");
    lenaNeu();
    lade(oeffneFhr(Fensterwege::Weg::Startfenster).LadeDaten(), praktisch);
    EXPECT_EQ(ui.messages(),
              std::vector<QString>{QStringLiteral(
                  "Die Notendatei „Lena Hoffmann“ enthält Werte, die keine gültigen Eingaben sind:\n"
                  "1. Prüfung (Deutsch) praktisch 1: „1o“\n"
                  "Das FHR-Fenster zeigt diesen Wert in keinem Feld und zählt ihn nicht: Es rechnet, druckt und "
                  "speichert ohne ihn und schreibt ihn beim Speichern so zurück, wie die Datei ihn enthält. Kein "
                  "Fenster zeigt ein Feld für ihn.")});
}

// A number the fields refuse (points above 15) in a field that no open window shows is no valid
// entry either: Biologie's written examination "16" loaded into the FHR window alone, and
// Englisch's first pass "16" where the FHR window hides the first pass, are said as "1o" would be,
// with the window and the field where each is corrected. Both loads said nothing of them.
TEST_F(StehendeEingabe, APointsValueAboveFifteenThatNoOpenWindowShowsIsSaidAtTheLoad)
{
    const struct Fall {
        QByteArray alt;
        QByteArray neu;
        const char* zeile;
        const char* ort;
    } faelle[] = {
        {"\nBio;10;-1;50;P;", "\nBio;16;-1;50;P;", "2. Prüfung (Biologie) schriftlich: „16“",
         "im Abiturfenster, Feld „2. Prüfung (Biologie) schriftlich“ (zu öffnen mit „zur AHR-Berechnung“)"},
        {"\nEnglisch;9;10;9;10;-100;", "\nEnglisch;9;10;9;10;16;", "Englisch 1. Durchgang S1: „16“",
         "im FHR-Fenster, Feld „Englisch 1. Durchgang S1“ (dort „Bei Wiederholung: Ergebnisse des 1. "
         "Durchgangs anzeigen“ ankreuzen, nach der Korrektur das Kreuz wieder entfernen). Die FHR-Rechnung "
         "und die FHR-Bestätigung mit den Semestern des 1. Durchgangs lesen ihn aber und weisen ihn zurück, "
         "bis er korrigiert ist"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.zeile);
        const QString pfad = lenaMit(fall.alt, fall.neu);
        lenaNeu();
        FHRDaten& f = oeffneFhr(Fensterwege::Weg::Startfenster);
        lade(f.LadeDaten(), pfad);
        EXPECT_EQ(ui.messages(),
                  geladen(fall.zeile,
                          QStringLiteral("Das FHR-Fenster zeigt diesen Wert in keinem Feld und zählt ihn nicht: Es "
                                         "rechnet, druckt und speichert ohne ihn und schreibt ihn beim Speichern so "
                                         "zurück, wie die Datei ihn enthält. Korrigieren lässt er sich ") +
                              QString::fromUtf8(fall.ort) + QLatin1Char('.')));
        ui.clear();
        speichere(f.sichern1());
        EXPECT_TRUE(gespeichert().contains(fall.neu));
    }
}

// 32,767 zeros and "12" pasted over Kunst S1 (12) by Strg+V, the edit menu and the field's context
// menu: the field cannot hold it whole, so it is refused with a word and the field keeps its 12;
// Block 1 stays 445. The field kept 32,767 zeros, and Block 1 counted Kunst S1 as 0 points.
TEST_F(StehendeEingabe, APasteThatTheFieldCannotHoldWholeIsRefused)
{
    enum Weg { Tasten, Menue, Kontextmenue };
    const QString lang = QString(32767, QLatin1Char('0')) + QStringLiteral("12");
    for (const Weg weg : {Tasten, Menue, Kontextmenue}) {
        SCOPED_TRACE(int(weg));
        lenaNeu();
        AHRDaten& w = oeffneAbitur(Fensterwege::Weg::Startfenster);
        lade(w.LadeDaten(), kLena.datei);
        TextField& feld = w.N(zeile(QStringLiteral("Kun")), 1);
        ASSERT_EQ(feld.text(), QStringLiteral("12"));
        QApplication::setActiveWindow(&w);
        feld.setFocus(Qt::TabFocusReason);
        feld.selectAll();
        QGuiApplication::clipboard()->setText(lang);
        ui.clear();
        switch (weg) {
        case Tasten:
            QTest::keyClick(&feld, Qt::Key_V, Qt::ControlModifier);
            break;
        case Menue: {
            MenuBar1& m = MenuBar1::instance();
            emit m.menu(QStringLiteral("EditMenu"))->aboutToShow();
            m.item(QStringLiteral("EditPaste"))->trigger();
            break;
        }
        case Kontextmenue: {
            QContextMenuEvent ereignis(QContextMenuEvent::Mouse, feld.rect().center(),
                                       feld.mapToGlobal(feld.rect().center()));
            QApplication::sendEvent(&feld, &ereignis);
            QMenu* menu = feld.findChild<QMenu*>();
            ASSERT_NE(menu, nullptr);
            auto* einfuegen = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
            ASSERT_NE(einfuegen, nullptr);
            einfuegen->trigger();
            menu->close();
            break;
        }
        }
        ASSERT_EQ(ui.messages().size(), 1u);
        EXPECT_TRUE(ui.messages().front().startsWith(QStringLiteral("Der eingefügte Text ist zu lang")))
            << ui.messages().front().toStdString();
        EXPECT_EQ(feld.text(), QStringLiteral("12"));
        ui.clear();
        klicke(w.BerMax());
        EXPECT_EQ(ui.messages(), std::vector<QString>{});
        EXPECT_EQ(w.AHRGk().text(), QStringLiteral("445"));
    }
}

} // namespace

// Lena's file with Sport chosen for her 3rd examination too (her 4th is Sport): loaded into the
// FHR window alone, into the Abitur window alone and into each beside the other, the whole file
// loads and the message names Sport with both examinations, what to correct and where the
// examinations are chosen, whichever windows are open; loaded where the Abitur window is closed,
// it names the button that opens it, and following it shows both choosers with Sport.
TEST_F(StehendeEingabe, ASubjectChosenForTwoExaminationsIsSaidAtEveryLoad)
{
    const QString satz = QStringLiteral("In der Notendatei „Lena Hoffmann“ ist ein Fach für mehr als eine Prüfung "
                                        "gewählt:\nSport ist als 3. und als 4. Prüfungsfach gewählt, kann aber nur in "
                                        "einer Prüfung geprüft werden. Bitte für eine der beiden Prüfungen ein "
                                        "anderes Fach wählen.");
    for (const Laden laden : {AbiturAllein, FhrAllein, AbiturDaneben, FhrDaneben}) {
        SCOPED_TRACE(int(laden));
        ladeNeu(laden, lenaMit("\nPGW;11;-1;55;;-1;-1", "\nSpo;11;-1;55;;-1;-1"));
        EXPECT_EQ(ui.messages(),
                  std::vector<QString>{
                      laden == FhrAllein ? satz + QStringLiteral("\nDie Prüfungsfächer werden im Abiturfenster gewählt "
                                                                 "(zu öffnen mit „zur AHR-Berechnung“).")
                                         : satz + QStringLiteral("\nDie Prüfungsfächer werden im Abiturfenster gewählt.")});
        if (laden == FhrAllein) {
            ui.clear();
            ASSERT_EQ(fhr().zurueck1().caption().trimmed(), QStringLiteral("zur AHR-Berechnung"));
            zurueck();
        }
        EXPECT_EQ(abitur().PFFach(2).caption(), QStringLiteral("Spo: Sport"));
        EXPECT_EQ(abitur().PFFach(3).caption(), QStringLiteral("Spo: Sport"));
        EXPECT_EQ(abitur().N1(zeile(QStringLiteral("Spo"))).text(), QStringLiteral("14"));
    }
}

// A switch closes its window: its message is read with that window gone and the other open, and
// names each place as the teacher then reaches it. (a) The FHR window alone, Lena's file (she
// repeated no year) with Kunst's first pass S1 "1o" loaded; „zur AHR-Berechnung“ names the button
// that opens the FHR window again, and the box; following it shows the value. (b) The Abitur
// window, alone or beside the FHR window, with "105" typed over Kunst S3; „zur FHR-Berechnung“
// names „zur AHR-Berechnung“. Both named the place as in the window still open ("dort „…“
// ankreuzen", no button at all).
TEST_F(StehendeEingabe, ASwitchNamesThePlaceAsTheTeacherFindsItAfterTheSwitch)
{
    const int kun = zeile(QStringLiteral("Kun"));
    ladeNeu(FhrAllein, lenaMit("\nKunst;12;12;13;12;-100;", "\nKunst;12;12;13;12;1o;"));
    ASSERT_EQ(ui.messages().size(), 1u);
    ui.clear();
    zurueck();
    EXPECT_EQ(ui.messages(),
              std::vector<QString>{QStringLiteral("Fehler:\nNote fehlerhaft in: Kunst – im FHR-Fenster, Feld „Kunst "
                                                  "1. Durchgang S1“ (zu öffnen mit „zur FHR-Berechnung“, dort „") +
                                   kWiederholung + kAnkreuzen + u')'});
    ASSERT_EQ(FHRDaten::existing(), nullptr);
    ASSERT_EQ(abitur().zumAbschl().caption().trimmed(), QStringLiteral("zur FHR-Berechnung"));
    zumFhr();
    ASSERT_FALSE(fhr().wiederholung().value());
    kreuze(fhr().wiederholung());
    EXPECT_FALSE(fhr().SW1(kun).isHidden());
    EXPECT_EQ(fhr().SW1(kun).text(), QStringLiteral("1o"));

    for (const bool beide : {false, true}) {
        SCOPED_TRACE(beide ? "Abitur window beside the FHR window" : "Abitur window alone");
        ladeNeu(beide ? AbiturDaneben : AbiturAllein, kLena.datei);
        QApplication::setActiveWindow(&abitur());
        tippeTasten(abitur().N(kun, 3), QStringLiteral("105"));
        ui.clear();
        zumFhr();
        EXPECT_EQ(ui.messages(), std::vector<QString>{QStringLiteral("Fehler:\nNote fehlerhaft in: Kunst – im "
                                                                     "Abiturfenster, Feld „Kunst S3“ (zu öffnen mit "
                                                                     "„zur AHR-Berechnung“)")});
        ASSERT_EQ(AHRDaten::existing(), nullptr);
        EXPECT_EQ(fhr().zurueck1().caption().trimmed(), QStringLiteral("zur AHR-Berechnung"));
    }
}

// Following a load's message to the letter (the button it names, the box it names, the value
// corrected, whatever it says to do afterwards) and saving in the FHR window changes nothing in
// the file but that value: Lena's file with Kunst's first pass S1 "1o", corrected to nothing or to
// 10, loaded into each window alone and beside the other. She repeated no year, and the file
// stays so; the file of a repeater keeps its mark. (The file's FHR result, which reads the value,
// goes as after any change of a grade.) The message said nothing of the tick that showed the
// field; it stayed, and the save made her one who repeated a year (";;w").
TEST_F(StehendeEingabe, FollowingAMessageToTheLetterChangesOnlyTheValueItNames)
{
    const int kun = zeile(QStringLiteral("Kun"));
    for (const QByteArray& kopf : {QByteArray("Prüfungsfächer;Gy;;\n"), QByteArray("Prüfungsfächer;Gy;;w\n")})
        for (const Laden laden : {AbiturAllein, FhrAllein, AbiturDaneben, FhrDaneben})
            for (const QByteArray& korrektur : {QByteArray("-100"), QByteArray("10")}) {
                SCOPED_TRACE(QStringLiteral("%1, load %2, corrected to %3")
                                 .arg(QString::fromUtf8(kopf.trimmed()))
                                 .arg(int(laden))
                                 .arg(QString::fromLatin1(korrektur))
                                 .toStdString());
                const auto datei = [&kopf](const QByteArray& wert) {
                    return std::vector<std::pair<QByteArray, QByteArray>>{
                        {"Prüfungsfächer;Gy;;\n", kopf},
                        {"\nKunst;12;12;13;12;-100;", "\nKunst;12;12;13;12;" + wert + ';'}};
                };
                ladeNeu(laden, lenaMit(datei("1o")));
                ASSERT_EQ(ui.messages().size(), 1u);
                const QString meldung = ui.messages().front();
                if (meldung.contains(QStringLiteral("(zu öffnen mit „zur FHR-Berechnung“")))
                    zumFhr();
                QApplication::setActiveWindow(&fhr());
                if (meldung.contains(QStringLiteral("dort „") + kWiederholung + QStringLiteral("“ ankreuzen")))
                    kreuze(fhr().wiederholung());
                ASSERT_FALSE(fhr().SW1(kun).isHidden());
                tippeTasten(fhr().SW1(kun), korrektur == "10" ? QStringLiteral("10") : QString());
                if (meldung.contains(QStringLiteral("nach der Korrektur das Kreuz wieder entfernen")))
                    kreuze(fhr().wiederholung());
                ui.clear();
                speichere(fhr().sichern1());
                EXPECT_EQ(ui.messages(), std::vector<QString>{});
                // The file's FHR result read the refused value, an input of it, and goes with it.
                std::vector<std::pair<QByteArray, QByteArray>> erwartet = datei(korrektur);
                erwartet.push_back({"\nFHR\nFHR2,0;88;120\n", "\nFHR\n;0;0\n"});
                // As lines, for a readable difference, and as bytes.
                const auto zeilen = [](const QByteArray& b) { return QString::fromUtf8(b).split(u'\n'); };
                EXPECT_EQ(zeilen(gespeichert()), zeilen(lenaBytes(erwartet)));
                EXPECT_EQ(gespeichert(), lenaBytes(erwartet));
            }
}
