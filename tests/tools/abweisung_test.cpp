// What stands refused is the shared student's: it lives exactly as long as the entry it refuses,
// in both windows alike. A load, "Alles löschen" or a change that hides the field ends it at once,
// and the results a file brings are never lost to a refusal from before the load.

#include "beide_fenster.h"

namespace {

class Abweisung : public BeideFenster {
protected:
    // The result lines of the file saved last into ziel under that name: "Abitur" and "FHR".
    QStringList ergebniszeilen(const QString& name)
    {
        const QStringList zeilen = QString::fromUtf8(inhalt(ziel.filePath(name + QStringLiteral(".txt")))).split('\n');
        return {frisch::ergebniszeile(zeilen, QStringLiteral("Abitur")).join(QLatin1Char(';')),
                frisch::ergebniszeile(zeilen, QStringLiteral("FHR")).join(QLatin1Char(';'))};
    }
    // Whether a message names a refused entry.
    bool abgewiesenGemeldet() const
    {
        for (const QString& m : ui.messages())
            if (m.contains(QStringLiteral("fehlerhaft")))
                return true;
        return false;
    }

    const QStringList kMuratsErgebnisse{QStringLiteral(";409;185"), QStringLiteral("FHR2,2;99;94")};

    // A new run with Lena loaded in the Abitur window and the FHR window opened beside it.
    void lenaInBeidenFenstern()
    {
        neuerLauf();
        lade(oeffneAbitur(Fensterwege::Weg::Startfenster).LadeDaten(), kLena.datei);
        oeffneFhr(Fensterwege::Weg::Menue);
    }

    // Murat loaded over the entries in w (given up), then saved with w's save button: nothing
    // stands refused, nothing is said, and his file keeps the results it brought.
    template <class Fenster> void ladeMuratUndSpeichere(Fenster& w, BevelButton& speichernKnopf)
    {
        ui.answers.push_back(DialogButton::Alternate); // "Nicht speichern"
        lade(w.LadeDaten(), kMurat.datei);
        EXPECT_EQ(w.abgewiesen(), QString());
        ui.clear();
        speichere(speichernKnopf);
        EXPECT_EQ(ui.messages(), std::vector<QString>{});
        EXPECT_EQ(ergebniszeilen(QStringLiteral("Murat Demir")), kMuratsErgebnisse);
    }
};

TEST_F(Abweisung, AFileLoadedAfterARefusedEntryBringsItsResults)
{
    // In the Abitur window: "19" into German's first semester, then Murat loaded there.
    neuerLauf();
    AHRDaten& w = oeffneAbitur(Fensterwege::Weg::Startfenster);
    lade(w.LadeDaten(), kLena.datei);
    tippeTasten(w.N(zeile(QStringLiteral("Deu")), 1), QStringLiteral("19"));
    ASSERT_FALSE(w.abgewiesen().isEmpty());
    ladeMuratUndSpeichere(w, w.SchSpeichern());
    EXPECT_EQ(abiturErgebnis(w), QStringList({"409", "185", "", ""}));

    // In the FHR window: "19" into a first-pass field, then Murat loaded there.
    neuerLauf();
    FHRDaten& f = oeffneFhr(Fensterwege::Weg::Startfenster);
    lade(f.LadeDaten(), kLena.datei);
    kreuze(f.wiederholung());
    tippeTasten(f.SW1(zeile(QStringLiteral("Deu"))), QStringLiteral("19"));
    ASSERT_FALSE(f.abgewiesen().isEmpty());
    ladeMuratUndSpeichere(f, f.sichern1());
    zurueck();
    EXPECT_EQ(abiturErgebnis(abitur()), QStringList({"409", "185", "", ""}));
}

TEST_F(Abweisung, ARefusedFirstPassEntryEndsWithALoadOrClearingAllInTheAbiturWindow)
{
    for (const bool laden : {true, false}) {
        SCOPED_TRACE(laden ? "load" : "Alles löschen");
        lenaInBeidenFenstern();
        AHRDaten& w = abitur();
        FHRDaten& f = fhr();
        QApplication::setActiveWindow(&f);
        kreuze(f.wiederholung());
        tippeTasten(f.SW1(zeile(QStringLiteral("Deu"))), QStringLiteral("19"));
        ASSERT_EQ(
            f.abgewiesen(),
            QStringLiteral("Fehler:\nNote fehlerhaft in: Deutsch – im FHR-Fenster, Feld „Deutsch 1. Durchgang S1“"));

        QApplication::setActiveWindow(&w);
        if (laden) {
            ui.answers.push_back(DialogButton::Alternate); // "Nicht speichern"
            lade(w.LadeDaten(), kMurat.datei);
        } else {
            ui.answers = {DialogButton::Action};
            klicke(w.AuswLoesch1());
        }
        EXPECT_EQ(f.abgewiesen(), QString());
        EXPECT_EQ(abgewieseneEingaben(), QString());
        EXPECT_TRUE(f.SW1(zeile(QStringLiteral("Deu"))).text().isEmpty());

        // The first click in the FHR window afterwards leaves the loaded results alone.
        QApplication::setActiveWindow(&f);
        klicke(f.Schluessel());
        QApplication::setActiveWindow(&w);
        ui.clear();
        speichere(w.SchSpeichern());
        EXPECT_FALSE(abgewiesenGemeldet()) << ui.messages().front().toStdString();
        const QString name = w.SchName().text();
        ASSERT_TRUE(QFile::exists(ziel.filePath(name + QStringLiteral(".txt")))) << name.toStdString();
        if (laden) {
            EXPECT_EQ(ergebniszeilen(name), kMuratsErgebnisse);
            EXPECT_EQ(abiturErgebnis(w), QStringList({"409", "185", "", ""}));
        }

        // Block 1 runs.
        ui.clear();
        klicke(w.BerMax());
        EXPECT_FALSE(abgewiesenGemeldet()) << ui.messages().front().toStdString();
        if (laden) {
            EXPECT_FALSE(w.AHRGk().text().isEmpty());
        }
    }
}

TEST_F(Abweisung, AFieldHiddenByAChangeOfTheExaminationRefusesNothingWhileItIs)
{
    // Lena's fourth examination is Sport, with both practical parts.
    lenaInBeidenFenstern();
    AHRDaten& w = abitur();
    FHRDaten& f = fhr();
    QApplication::setActiveWindow(&w);
    ASSERT_FALSE(w.prkt1(3).isHidden());
    tippeTasten(w.prkt1(3), QStringLiteral("19"));
    ASSERT_EQ(
        w.abgewiesen(),
        QStringLiteral(
            "Fehler:\nPraktische Note fehlerhaft in: Sport – im Abiturfenster, Feld „4. Prüfung (Sport) praktisch 1“"));

    waehleFach(w.PFFach(3), QStringLiteral("Eng"));
    ASSERT_TRUE(w.prkt1(3).isHidden());
    EXPECT_EQ(w.abgewiesen(), QString());
    EXPECT_EQ(abgewieseneEingaben(), QString());
    ui.clear();
    klicke(w.BerMax());
    klicke(w.BerPruef());
    EXPECT_FALSE(abgewiesenGemeldet());
    EXPECT_FALSE(w.AHRGk().text().isEmpty());
    EXPECT_FALSE(w.AHRPruef().text().isEmpty());
    for (BevelButton* knopf : {&w.SchSpeichern(), &f.sichern1()}) {
        QApplication::setActiveWindow(knopf->window());
        ui.clear();
        speichere(*knopf);
        EXPECT_FALSE(abgewiesenGemeldet()) << knopf->window()->objectName().toStdString();
        EXPECT_TRUE(QFile::exists(ziel.filePath(QStringLiteral("Lena Hoffmann.txt"))));
    }
    QApplication::setActiveWindow(&f);
    ui.clear();
    kreuze(f.FHRSem(0));
    klicke(f.BerFHR());
    EXPECT_FALSE(abgewiesenGemeldet());
    EXPECT_FALSE(f.FHRSum().text().isEmpty());

    // Shown again, it refuses again: its value was never the student's.
    QApplication::setActiveWindow(&w);
    waehleFach(w.PFFach(3), QStringLiteral("Spo"));
    ASSERT_EQ(w.prkt1(3).text(), QStringLiteral("19"));
    EXPECT_EQ(globalsModule.PFprkt1[4], 13);
    ui.clear();
    speichere(w.SchSpeichern());
    EXPECT_EQ(ui.messages(),
              std::vector<QString>{QStringLiteral("Fehler:\nPraktische Note fehlerhaft in: Sport – im Abiturfenster, "
                                                  "Feld „4. Prüfung (Sport) praktisch 1“")});
    EXPECT_FALSE(QFile::exists(ziel.filePath(QStringLiteral("Lena Hoffmann.txt"))));
}

TEST_F(Abweisung, AFirstPassFieldHiddenByTheRepeatedYearRefusesNothingWhileItIs)
{
    lenaInBeidenFenstern();
    AHRDaten& w = abitur();
    FHRDaten& f = fhr();
    QApplication::setActiveWindow(&f);
    kreuze(f.wiederholung());
    const int deu = zeile(QStringLiteral("Deu"));
    tippeTasten(f.SW1(deu), QStringLiteral("19"));
    // Entered anew, the field still holds what it refused: it never becomes the student's.
    klicke(f.SW2(deu));
    klicke(f.SW1(deu));
    ASSERT_EQ(f.abgewiesen(),
              QStringLiteral("Fehler:\nNote fehlerhaft in: Deutsch – im FHR-Fenster, Feld „Deutsch 1. Durchgang S1“"));

    kreuze(f.wiederholung());
    ASSERT_TRUE(f.SW1(deu).isHidden());
    EXPECT_EQ(abgewieseneEingaben(), QString());
    QApplication::setActiveWindow(&w);
    ui.clear();
    speichere(w.SchSpeichern());
    klicke(w.BerMax());
    EXPECT_FALSE(abgewiesenGemeldet());
    EXPECT_TRUE(
        inhalt(ziel.filePath(QStringLiteral("Lena Hoffmann.txt"))).contains("\nDeutsch;11;10;12;11;-100;-100;"));

    QApplication::setActiveWindow(&f);
    kreuze(f.wiederholung());
    EXPECT_EQ(f.abgewiesen(),
              QStringLiteral("Fehler:\nNote fehlerhaft in: Deutsch – im FHR-Fenster, Feld „Deutsch 1. Durchgang S1“"));
    EXPECT_EQ(globalsModule.daten(deu + 1, 5), KeineNote);
}

// A value a grade file brings that a window refuses (above 15) shows beside no result that read
// it, by every road: loaded in either window alone, beside the other, and after the switch from a
// window that loaded alone, either way.
TEST_F(Abweisung, ARefusedValueFromAFileShowsNoResultThatReadItOnEveryRoad)
{
    const struct {
        const char* name;
        std::vector<std::pair<QByteArray, QByteArray>> ersetzt;
        QStringList abitur; // what the Abitur window shows of the file's results
    } dateien[] = {
        // Block 1 and the FHR read the semester grade, Block 2 the examination.
        {"Deutsch S1 and its written examination 19",
         {{"\nDeu;11;-1;55;", "\nDeu;19;-1;55;"}, {"\nDeutsch;11;10;", "\nDeutsch;19;10;"}},
         {"", "", "", ""}},
        // Only the FHR reads the first pass, which only the FHR window shows.
        {"a first pass 19",
         {{"Prüfungsfächer;Gy;;", "Prüfungsfächer;Gy;;w"},
          {"\nDeutsch;11;10;12;11;-100;-100;", "\nDeutsch;11;10;12;11;19;10;"}},
         {"445", "220", "", ""}},
    };
    enum class Weg { AbiturAllein, FhrAllein, BeideAbitur, BeideFhr };
    const QString pfad = ziel.filePath(QStringLiteral("Lena abgewiesen.txt"));
    for (const auto& d : dateien) {
        QByteArray bytes = eigenwillig(kLena.datei, 0);
        for (const auto& [alt, neu] : d.ersetzt) {
            ASSERT_TRUE(bytes.contains(alt)) << alt.toStdString();
            bytes.replace(alt, neu);
        }
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(bytes);
        datei.close();
        for (const Weg weg : {Weg::AbiturAllein, Weg::FhrAllein, Weg::BeideAbitur, Weg::BeideFhr}) {
            SCOPED_TRACE(std::string(d.name) + ", road " + std::to_string(int(weg)));
            neuerLauf();
            if (weg == Weg::FhrAllein) {
                oeffneFhr(Fensterwege::Weg::Startfenster);
            } else {
                oeffneAbitur(Fensterwege::Weg::Startfenster);
                if (weg != Weg::AbiturAllein)
                    oeffneFhr(Fensterwege::Weg::Menue);
            }
            if (weg == Weg::AbiturAllein || weg == Weg::BeideAbitur)
                lade(abitur().LadeDaten(), pfad);
            else
                lade(fhr().LadeDaten(), pfad);
            bool abgewiesen = !abgewieseneEingaben().isEmpty();
            const auto pruefeFenster = [&] {
                if (AHRDaten* w = AHRDaten::existing()) {
                    EXPECT_EQ(abiturErgebnis(*w), d.abitur);
                }
                if (FHRDaten* f = FHRDaten::existing()) {
                    EXPECT_EQ(
                        QStringList({f->Kurse1().text(), f->Kurse2().text(), f->FHRSum().text(), f->FHRErg().text()}),
                        QStringList({"", "", "", ""}));
                }
            };
            pruefeFenster();
            if (weg == Weg::AbiturAllein)
                zumFhr();
            else if (weg == Weg::FhrAllein)
                zurueck();
            pruefeFenster();
            abgewiesen = abgewiesen || !abgewieseneEingaben().isEmpty();
            EXPECT_TRUE(abgewiesen) << "a window refuses the value";
        }
    }
}

// The roads: a refused entry, then what ends it without a correction, then save, compute and
// print in both windows; side by side and a fresh run agree after every step.
TEST_F(Abweisung, ARefusalEndsAtOnceInBothWindows)
{
    pruefe({laden(Wo::Abitur, kLena.datei), tasten("Deu", 1, "19"), laden(Wo::Abitur, kMurat.datei),
            speichern(Wo::Abitur), speichern(Wo::FHR), rechneAbitur(1), rechneFhr(2, true)},
           "19, then a load in the Abitur window");
    pruefe({laden(Wo::FHR, kLena.datei), wiederholungAn(), tastenErstdurchgang("Deu", 1, "19"),
            laden(Wo::FHR, kMurat.datei), speichern(Wo::FHR), speichern(Wo::Abitur), rechneFhr(2, true),
            rechneAbitur(0)},
           "19 in the first pass, then a load in the FHR window");
    pruefe({laden(Wo::Abitur, kLena.datei), wiederholungAn(), tastenErstdurchgang("Deu", 1, "19"), allesLoeschen(),
            speichern(Wo::Abitur), speichern(Wo::FHR), rechneAbitur(), rechneFhr(1)},
           "19 in the first pass, then Alles löschen");
    pruefe({laden(Wo::Abitur, kLena.datei), wiederholungAn(), tastenErstdurchgang("Deu", 2, "17"),
            jahrgangWechsel(Wo::Abitur), speichern(Wo::Abitur), speichern(Wo::FHR), rechneFhr(1, true)},
           "17 in the first pass, then another year group");
    pruefe({laden(Wo::Abitur, kLena.datei), tastenPraktisch(3, 1, "19"), fachWahl(3, "Eng"), speichern(Wo::Abitur),
            rechneAbitur(1), speichern(Wo::FHR), rechneFhr(1, true)},
           "19 in a practical part, then the examination changed");
    pruefe({laden(Wo::Abitur, kLena.datei), wiederholungAn(), tastenErstdurchgang("Mat", 1, "16"), wiederholung(),
            rechneFhr(1, true), speichern(Wo::FHR), speichern(Wo::Abitur), rechneAbitur()},
           "16 in the first pass, then the repeated year unticked");
    pruefe({laden(Wo::Abitur, kJana.datei), tastenPruefung(0, false, "16"), wechsel(Wo::Abitur), speichern(Wo::FHR),
            rechneFhr(3, true), speichern(Wo::Abitur), rechneAbitur(2)},
           "16 in a written mark, then the switch");
}

} // namespace
