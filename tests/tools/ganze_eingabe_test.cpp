// A number is what was typed or what the grade file holds, or it is said. A points field takes
// every key: a third digit typed or pasted stands in the field with the others, and the whole
// entry is judged ("112" and "105" are above 15, "015" is 15); no figure ever comes from the
// first two keys. The weekly hours refuse what is no number ("3a", "a4") with a word. A grade
// file's cell that is no grade or no number of hours ("1o", "3a") is said at the load, stands in
// its field as the file holds it and refuses every calculation, print and save until corrected.

#include "beide_fenster.h"

#include "model/blowfish.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

class GanzeEingabe : public BeideFenster {
protected:
    // The keys typed one by one over the field's whole text, or the text pasted over it.
    static void gib(TextField& feld, const QString& text, bool einfuegen)
    {
        if (!einfuegen) {
            tippeTasten(feld, text);
            return;
        }
        QGuiApplication::clipboard()->setText(text);
        feld.setFocus(Qt::TabFocusReason);
        feld.selectAll();
        QTest::keyClick(&feld, Qt::Key_V, Qt::ControlModifier);
    }
    QByteArray gespeichert(const QString& name) const { return inhalt(ziel.filePath(name)); }
    // Lena's grade file with the replacements, written into ordner under the name; enciphered
    // with the key when one is given.
    QString lenaMit(const std::vector<std::pair<QByteArray, QByteArray>>& ersetzt, const QString& name,
                    const QString& schluessel = QString())
    {
        QByteArray bytes = eigenwillig(kLena.datei, 0);
        for (const auto& [alt, neu] : ersetzt) {
            EXPECT_TRUE(bytes.contains(alt)) << alt.toStdString();
            bytes.replace(alt, neu);
        }
        if (!schluessel.isEmpty()) {
            Blowfish cipher;
            cipher.setKey(schluessel.toUtf8());
            cipher.Mode = 0;
            cipher.Encrypt(bytes);
        }
        const QString pfad = ordner.filePath(name);
        QFile datei(pfad);
        EXPECT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(bytes);
        return pfad;
    }
};

// Lena (445 | 220 | 665 | 1,9) with three keys typed or pasted over a points field of the Abitur
// window: the field shows all three; above 15 Block 1 or Block 2 refuses it with the field's
// message, and "015" counts as 15, as "15" typed does. The lost third key gave 444 | 220 | 664 for
// "112" over Kunst S1 (12), 434 | 220 | 654 for "015" and 445 | 203 | 648 for "015" over the
// first oral examination.
TEST_F(GanzeEingabe, ThreeKeysInAnAbiturPointsFieldStandWholeAndAreJudgedWhole)
{
    enum Feld { KunstS1, Schriftlich1, Muendlich1 };
    const struct Fall {
        Feld feld;
        const char* text;
        bool einfuegen;
        const char* meldung; // empty: taken
        QStringList wieZwei; // what the same value typed as two keys gives
    } faelle[] = {
        {KunstS1, "112", false, "Note fehlerhaft in: Kunst – im Abiturfenster, Feld „Kunst S1“", {}},
        {KunstS1, "100", false, "Note fehlerhaft in: Kunst – im Abiturfenster, Feld „Kunst S1“", {}},
        {KunstS1, "105", true, "Note fehlerhaft in: Kunst – im Abiturfenster, Feld „Kunst S1“", {}},
        {KunstS1, "10 Punkte, mündlich 12", true, "Note fehlerhaft in: Kunst – im Abiturfenster, Feld „Kunst S1“", {}},
        {KunstS1, "015", false, "", {"15"}},
        {Schriftlich1,
         "100",
         false,
         "Prüfungsnote fehlerhaft in: Deutsch – im Abiturfenster, Feld „1. Prüfung (Deutsch) schriftlich“",
         {}},
        {Muendlich1, "015", false, "", {"15"}},
        {Muendlich1, "015", true, "", {"15"}},
    };
    for (const Fall& fall : faelle) {
        const QString text = QString::fromUtf8(fall.text);
        SCOPED_TRACE(QStringLiteral("field %1, \"%2\"%3")
                         .arg(int(fall.feld))
                         .arg(text, fall.einfuegen ? " pasted" : "")
                         .toStdString());
        const auto ergebnisNach = [&](const QString& eingabe, bool einfuegen) {
            ui.answers = {DialogButton::Alternate}; // "Nicht speichern"
            neuerLauf();
            ui.answers.clear();
            AHRDaten& w = oeffneAbitur(Fensterwege::Weg::Startfenster);
            lade(w.LadeDaten(), kLena.datei);
            TextField& feld = fall.feld == KunstS1        ? w.N(zeile(QStringLiteral("Kun")), 1)
                              : fall.feld == Schriftlich1 ? w.Ps(0)
                                                          : w.Pm(0);
            gib(feld, eingabe, einfuegen);
            EXPECT_EQ(feld.text(), eingabe);
            ui.clear();
            klicke(w.BerMax());
            klicke(w.BerPruef());
            return std::make_pair(ui.messages(), abiturErgebnis(w));
        };
        const auto [meldungen, ergebnis] = ergebnisNach(text, fall.einfuegen);
        if (*fall.meldung) {
            const QString meldung = QStringLiteral("Fehler:\n") + QString::fromUtf8(fall.meldung);
            EXPECT_EQ(meldungen, (std::vector<QString>{meldung, meldung}));
            EXPECT_EQ(abiturErgebnis(abitur()).mid(2), QStringList({"", ""}));
            ui.clear();
            speichere(abitur().SchSpeichern());
            EXPECT_EQ(ui.messages(), std::vector<QString>{meldung});
            EXPECT_EQ(gespeichert(QStringLiteral("Lena Hoffmann.txt")), QByteArray());
            ui.paths.clear(); // the refused save asked for no folder
        } else {
            EXPECT_EQ(ergebnis, ergebnisNach(fall.wieZwei.front(), false).second);
        }
    }
}

// The first-pass fields of the FHR window (repeated year, Kunst): "015" is 15, "100" is refused
// with the grade's message and the student keeps no 10 nor 1 of it; the lost key made the
// first-pass grade 1 and 10.
TEST_F(GanzeEingabe, ThreeKeysInAFirstPassFieldStandWholeAndAreJudgedWhole)
{
    const struct {
        const char* tasten;
        Integer wert;
        bool abgewiesen;
    } faelle[] = {{"015", 15, false}, {"100", KeineNote, true}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.tasten);
        ui.answers = {DialogButton::Alternate};
        neuerLauf();
        ui.answers.clear();
        FHRDaten& f = oeffneFhr(Fensterwege::Weg::Startfenster);
        lade(f.LadeDaten(), kLena.datei);
        const int kun = zeile(QStringLiteral("Kun"));
        kreuze(f.wiederholung());
        tippeTasten(f.SW1(kun), QString::fromLatin1(fall.tasten));
        EXPECT_EQ(f.SW1(kun).text(), QString::fromLatin1(fall.tasten));
        EXPECT_EQ(
            f.abgewiesen(),
            fall.abgewiesen
                ? QStringLiteral("Fehler:\nNote fehlerhaft in: Kunst – im FHR-Fenster, Feld „Kunst 1. Durchgang S1“")
                : QString());
        kreuze(f.FHRSem(0));
        ui.clear();
        klicke(f.BerFHR());
        if (fall.abgewiesen) {
            EXPECT_EQ(ui.messages(),
                      std::vector<QString>{QStringLiteral(
                          "Fehler:\nNote fehlerhaft in: Kunst – im FHR-Fenster, Feld „Kunst 1. Durchgang S1“")});
        }
        EXPECT_EQ(globalsModule.daten(kun + 1, 5), fall.wert);
    }
}

// Weekly hours that are no number, typed over Lena's Englisch hours (4): the field keeps them, and
// Block 1, the grade overview and the save refuse them with a word. "3a" was 3 hours without a
// word, printed and saved; "a4" was none.
TEST_F(GanzeEingabe, HoursThatAreNoNumberAreRefusedWithAWord)
{
    const QString meldung = QStringLiteral(
        "Fehler:\nWochenstunden fehlerhaft in: Englisch – im Abiturfenster, Feld „Englisch Wochenstunden“");
    for (const char* stunden : {"3a", "a4", "-4", "3 "}) {
        SCOPED_TRACE(stunden);
        ui.answers = {DialogButton::Alternate};
        neuerLauf();
        ui.answers.clear();
        AHRDaten& w = oeffneAbitur(Fensterwege::Weg::Startfenster);
        lade(w.LadeDaten(), kLena.datei);
        TextField& feld = w.wost(zeile(QStringLiteral("Eng")));
        ASSERT_EQ(feld.text(), QStringLiteral("4"));
        tippeTasten(feld, QString::fromLatin1(stunden));
        EXPECT_EQ(feld.text(), QString::fromLatin1(stunden));
        EXPECT_EQ(w.abgewiesen(), meldung);
        ui.clear();
        clearPreviewPage();
        klicke(w.BerMax());
        klicke(w.RB(0));
        klicke(w.AutoButton3());
        EXPECT_EQ(ui.messages(), (std::vector<QString>{meldung, meldung}));
        EXPECT_EQ(w.AHRGk().text(), QString());
        EXPECT_TRUE(previewPages().empty());
        ui.clear();
        speichere(w.SchSpeichern());
        EXPECT_EQ(ui.messages(), std::vector<QString>{meldung});
        EXPECT_EQ(gespeichert(QStringLiteral("Lena Hoffmann.txt")), QByteArray());
        ui.paths.clear();
        // Corrected, the hours count without a word.
        tippeTasten(feld, QStringLiteral("3"));
        EXPECT_EQ(w.abgewiesen(), QString());
    }
}

// Lena's grade file with a cell that is no grade or no number of hours, plain and enciphered,
// loaded in either window: the load says where it stands, the field shows it as the file holds it
// (never empty, never "--"), no result reads it, and every calculation and save refuses it. The
// FHR for S1/S2 was 88 | 117 | 205 from an empty Religion S1, the oral marks loaded as "--".
TEST_F(GanzeEingabe, ACellOfAGradeFileThatIsNoGradeIsSaidAndRefused)
{
    const struct Fall {
        const char* name;
        QByteArray alt, neu;
        const char* ort;     // the line of the load's message
        const char* meldung; // the refusal
        bool fhrZeigt;       // the FHR window shows the cell
    } faelle[] = {
        {"Religion S1", "\nReligion;11;", "\nReligion;1o;", "Religion S1: „1o“",
         "Note fehlerhaft in: Religion – im Abiturfenster, Feld „Religion S1“", true},
        {"oral Deutsch", "Deu;11;-1;55", "Deu;11;1o;55", "1. Prüfung (Deutsch) mündlich: „1o“",
         "Prüfungsnote fehlerhaft in: Deutsch – im Abiturfenster, Feld „1. Prüfung (Deutsch) mündlich“", false},
        {"oral Sport", "Spo;-1;12;60", "Spo;-1;1o;60", "4. Prüfung (Sport) mündlich: „1o“",
         "Prüfungsnote fehlerhaft in: Sport – im Abiturfenster, Feld „4. Prüfung (Sport) mündlich“", false},
        {"hours Englisch", "\nEnglisch;9;10;9;10;-100;-100;4;", "\nEnglisch;9;10;9;10;-100;-100;3a;",
         "Englisch Wochenstunden: „3a“",
         "Wochenstunden fehlerhaft in: Englisch – im Abiturfenster, Feld „Englisch Wochenstunden“", false},
    };
    for (const Fall& fall : faelle)
        for (const bool verschluesselt : {false, true})
            for (const Wo wo : {Wo::Abitur, Wo::FHR}) {
                SCOPED_TRACE(
                    QStringLiteral("%1, %2, in the %3 window")
                        .arg(fall.name, verschluesselt ? "enciphered" : "plain", wo == Wo::Abitur ? "Abitur" : "FHR")
                        .toStdString());
                const QString schluessel = verschluesselt ? QStringLiteral("k7") : QString();
                const QString pfad = lenaMit({{fall.alt, fall.neu}}, QStringLiteral("Lena Hoffmann"), schluessel);
                ui.answers = {DialogButton::Alternate};
                neuerLauf();
                ui.answers.clear();
                if (wo == Wo::Abitur) {
                    AHRDaten& w = oeffneAbitur(Fensterwege::Weg::Startfenster);
                    tippeTasten(w.Schluessel(), schluessel);
                    lade(w.LadeDaten(), pfad);
                } else {
                    FHRDaten& f = oeffneFhr(Fensterwege::Weg::Startfenster);
                    tippeTasten(f.Schluessel(), schluessel);
                    lade(f.LadeDaten(), pfad);
                }
                // The FHR window alone has no field for an examination or the hours: it says what it
                // does with the value, and the window, the field and the button where it is corrected.
                const bool ohneFeld = wo == Wo::FHR && !fall.fhrZeigt;
                const QString geladen =
                    QStringLiteral(
                        "Die Notendatei „Lena Hoffmann“ enthält Werte, die keine gültigen Eingaben sind:\n") +
                    QString::fromUtf8(fall.ort) +
                    (ohneFeld ? QStringLiteral("\nDas FHR-Fenster zeigt diesen Wert in keinem Feld und zählt ihn "
                                               "nicht: Es rechnet, druckt und speichert ohne ihn und schreibt ihn "
                                               "beim Speichern so zurück, wie die Datei ihn enthält. Korrigieren "
                                               "lässt er sich im Abiturfenster, Feld „")
                              : QStringLiteral("\nSie stehen so, wie die Datei sie enthält, in ihren Feldern und "
                                               "zählen nicht. Solange ein solcher Wert angezeigt wird, wird nicht "
                                               "gerechnet, gedruckt oder gespeichert; korrigieren Sie ihn im "
                                               "Abiturfenster, Feld „")) +
                    QString::fromUtf8(fall.ort).section(QStringLiteral(": „"), 0, 0) +
                    (wo == Wo::FHR ? QStringLiteral("“ (zu öffnen mit „zur AHR-Berechnung“).") : QStringLiteral("“."));
                EXPECT_EQ(ui.messages(), std::vector<QString>{geladen});
                // As the file holds it, the value is no change of the user's.
                EXPECT_FALSE(ungesicherteEingaben());
                const QString meldung = QStringLiteral("Fehler:\n") + QString::fromUtf8(fall.meldung);
                if (wo == Wo::FHR) {
                    FHRDaten& f = fhr();
                    if (fall.fhrZeigt) {
                        EXPECT_EQ(f.NS1(zeile(QStringLiteral("Rel"))).caption(), QStringLiteral("1o"));
                        EXPECT_EQ(fhrErgebnis(f), QStringList({"", "", "", ""}));
                    }
                    kreuze(f.FHRSem(0));
                    ui.clear();
                    klicke(f.BerFHR());
                    EXPECT_EQ(ui.messages().empty(), !fall.fhrZeigt);
                    // Saved from the FHR window alone, a cell it does not show goes back as it stood.
                    if (!fall.fhrZeigt) {
                        speichere(f.sichern1());
                        if (!verschluesselt) {
                            EXPECT_TRUE(gespeichert(QStringLiteral("Lena Hoffmann.txt")).contains(fall.neu));
                        }
                    }
                    zurueck();
                }
                AHRDaten& w = abitur();
                const QString im = fall.alt.startsWith("\nRel") ? w.N1(zeile(QStringLiteral("Rel"))).text()
                                   : fall.alt.startsWith("Deu") ? w.Pm(0).text()
                                   : fall.alt.startsWith("Spo") ? w.Pm(3).text()
                                                                : w.wost(zeile(QStringLiteral("Eng"))).text();
                EXPECT_EQ(im, fall.neu.contains("3a") ? QStringLiteral("3a") : QStringLiteral("1o"));
                EXPECT_EQ(w.abgewiesen(), meldung);
                ui.clear();
                klicke(w.BerMax());
                klicke(w.BerPruef());
                EXPECT_EQ(ui.messages(), (std::vector<QString>{meldung, meldung}));
                EXPECT_EQ(abiturErgebnis(w).mid(2), QStringList({"", ""}));
                ui.clear();
                speichere(w.SchSpeichern());
                EXPECT_EQ(ui.messages(), std::vector<QString>{meldung});
                ui.paths.clear();
            }
}

// A cell of Lena's grade file in another writing of a number: a fraction or a sign is no value of
// the file's and is said and shown as it stands, as "1o" is; "11.5" gave 11, "3.5" hours 3 and an
// oral "7.5" 7 without a word (Block 2 220 became 213), saved cut. What the field takes loads as
// the field takes it: an empty written mark as none (it was "--" and refused), an oral "-" as
// waived (it was "--", saved as impossible).
TEST_F(GanzeEingabe, ACellOfAGradeFileInAnotherWritingIsNoFigure)
{
    enum Feld { ReligionS1, EnglischStunden, Schriftlich1, Muendlich1, Muendlich4 };
    const struct Fall {
        QByteArray alt, neu;
        Feld feld;
        const char* zeigt;
        const char* ort;      // the line of the load's message; empty: taken without a word
        QByteArray gesichert; // what the save writes, when taken
    } faelle[] = {
        {"\nReligion;11;", "\nReligion;11.5;", ReligionS1, "11.5", "Religion S1: „11.5“", {}},
        {"\nReligion;11;", "\nReligion;+11;", ReligionS1, "+11", "Religion S1: „+11“", {}},
        {"\nReligion;11;", "\nReligion;-;", ReligionS1, "-", "Religion S1: „-“", {}},
        {"\nReligion;11;", "\nReligion; 011 ;", ReligionS1, "11", "", "\nReligion;11;"},
        {"-100;-100;4;", "-100;-100;3.5;", EnglischStunden, "3.5", "Englisch Wochenstunden: „3.5“", {}},
        {"-100;-100;4;", "-100;-100;-3;", EnglischStunden, "-3", "Englisch Wochenstunden: „-3“", {}},
        {"Deu;11;-1;55", "Deu;11;7.5;55", Muendlich1, "7.5", "1. Prüfung (Deutsch) mündlich: „7.5“", {}},
        {"Spo;-1;12;60", "Spo;-1;12.0;60", Muendlich4, "12.0", "4. Prüfung (Sport) mündlich: „12.0“", {}},
        {"Deu;11;-1;55", "Deu;;-1;55", Schriftlich1, "", "", "Deu;-1;-1;"},
        {"Deu;11;-1;55", "Deu;11;-;55", Muendlich1, "-", "", "Deu;11;-5;"},
        {"Deu;11;-1;55", "Deu;11;;55", Muendlich1, "", "", "Deu;11;-1;"},
    };
    for (const Fall& fall : faelle)
        for (const bool crlf : {false, true}) {
            SCOPED_TRACE(fall.neu.toStdString() + (crlf ? " CR LF" : ""));
            const QString pfad = lenaMit({{fall.alt, fall.neu}}, QStringLiteral("Lena Hoffmann"));
            if (crlf) {
                QFile datei(pfad);
                ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
                const QByteArray bytes = datei.readAll().replace("\n", "\r\n");
                datei.close();
                ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
                datei.write(bytes);
            }
            ui.answers = {DialogButton::Alternate};
            neuerLauf();
            ui.answers.clear();
            AHRDaten& w = oeffneAbitur(Fensterwege::Weg::Startfenster);
            ui.clear();
            lade(w.LadeDaten(), pfad);
            const std::vector<QString> geladen = ui.messages();
            const TextField& feld = fall.feld == ReligionS1        ? w.N1(zeile(QStringLiteral("Rel")))
                                    : fall.feld == EnglischStunden ? w.wost(zeile(QStringLiteral("Eng")))
                                    : fall.feld == Schriftlich1    ? w.Ps(0)
                                    : fall.feld == Muendlich1      ? w.Pm(0)
                                                                   : w.Pm(3);
            EXPECT_EQ(feld.text(), QString::fromUtf8(fall.zeigt));
            ui.clear();
            speichere(w.SchSpeichern());
            if (*fall.ort) {
                EXPECT_NE(w.abgewiesen(), QString());
                EXPECT_EQ(gespeichert(QStringLiteral("Lena Hoffmann.txt")), QByteArray());
                ASSERT_EQ(geladen.size(), 1u);
                EXPECT_TRUE(
                    geladen.front().contains(QLatin1Char('\n') + QString::fromUtf8(fall.ort) + QLatin1Char('\n')));
            } else {
                EXPECT_EQ(geladen, std::vector<QString>{});
                EXPECT_EQ(w.abgewiesen(), QString());
                EXPECT_TRUE(gespeichert(QStringLiteral("Lena Hoffmann.txt")).contains(fall.gesichert));
            }
            ui.paths.clear();
        }
}

} // namespace
