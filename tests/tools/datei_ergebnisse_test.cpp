// A grade file's figures count for what the file says, no more. Its block points do not say that
// the block passed: beside them no total and no average stand until that block's own calculation
// ran. A load that leaves out lines keeps no result that read them. A file's FHR result is its
// semester pair's, and ends with another pair.

#include "beide_fenster.h"

#include "shell/year_group.h"

namespace {

class DateiErgebnisse : public BeideFenster {
protected:
    // The total and the average „Gesamtergebnis“ prints, and the sentence that says why there is
    // no total (its lines joined).
    static QStringList gesamtergebnisBlatt(AHRDaten& w)
    {
        RecordingTarget rec;
        frisch::zeichneKladde(w, rec);
        QStringList texte;
        for (const RecordingTarget::Op& op : rec.texts())
            texte << op.text;
        const QString alles = texte.join(QLatin1Char(' '));
        const qsizetype grund = alles.indexOf(QStringLiteral("Kein Gesamtergebnis"));
        return {frisch::gedrucktNach(rec, QStringLiteral("Punktzahl der Gesamtqualifikation")),
                frisch::gedrucktNach(rec, QStringLiteral("Durchschnittsnote")),
                grund < 0 ? QString() : alles.mid(grund, alles.indexOf(QLatin1Char(')'), grund) + 2 - grund)};
    }
    // The result lines of the file saved last into ziel: "Abitur" and "FHR".
    QStringList ergebniszeilen(const QString& name) const
    {
        const QStringList zeilen = QString::fromUtf8(inhalt(ziel.filePath(name + QStringLiteral(".txt")))).split('\n');
        return {frisch::ergebniszeile(zeilen, QStringLiteral("Abitur")).join(QLatin1Char(';')),
                frisch::ergebniszeile(zeilen, QStringLiteral("FHR")).join(QLatin1Char(';'))};
    }
    // Loads the file in the window named, the other open beside it; the Abitur window active.
    void ladeIn(Wo wo, const QString& datei)
    {
        if (!AHRDaten::existing())
            oeffneAbitur(Fensterwege::Weg::Menue);
        if (!FHRDaten::existing())
            oeffneFhr(Fensterwege::Weg::Menue);
        QApplication::setActiveWindow(wo == Wo::Abitur ? static_cast<QWidget*>(&abitur()) : &fhr());
        if (wo == Wo::Abitur)
            lade(abitur().LadeDaten(), datei);
        else
            lade(fhr().LadeDaten(), datei);
        QApplication::setActiveWindow(&abitur());
    }
    static const char* name(Wo wo) { return wo == Wo::Abitur ? "loaded in the Abitur window" : "in the FHR window"; }
};

// Right after a load each block shows the file's points, and neither a total nor an average nor a
// „---“ that would read as failed; both blocks computed give them, for every school form.
TEST_F(DateiErgebnisse, RightAfterALoadNoTotalAndNoAverageStandUntilBothBlocksRan)
{
    const struct {
        const Schueler* schueler;
        QStringList geladen, block1, beide;
    } faelle[] = {
        {&kLena, {"445", "220", "", ""}, {"445", "220", "", ""}, {"445", "220", "665", "1,9"}},
        {&kMurat, {"409", "185", "", ""}, {"409", "185", "", ""}, {"409", "185", "594", "2,3"}},
        {&kJana, {"434", "215", "", ""}, {"434", "215", "", ""}, {"434", "215", "649", "2,0"}},
    };
    for (const auto& f : faelle)
        for (const Wo wo : {Wo::Abitur, Wo::FHR}) {
            SCOPED_TRACE(f.schueler->datei.toStdString() + ", " + name(wo));
            neuerLauf();
            ladeIn(wo, f.schueler->datei);
            AHRDaten& w = abitur();
            EXPECT_EQ(abiturErgebnis(w), f.geladen);
            EXPECT_EQ(AHRDaten::lampe(w.Canvas22()), LampeRot);
            klicke(w.BerMax());
            EXPECT_EQ(abiturErgebnis(w), f.block1) << "the file's Block 2 is not known to have passed";
            klicke(w.BerPruef());
            EXPECT_EQ(abiturErgebnis(w), f.beide);
        }
}

// Lena's written examinations at 2 points fail Block 2 (90); saved and loaded again, the file's
// 90 points make no total beside Block 1 or the own selection, on screen or on „Gesamtergebnis“.
TEST_F(DateiErgebnisse, AFailedBlockTwoFromTheFileMakesNoTotal)
{
    for (const Wo wo : {Wo::Abitur, Wo::FHR}) {
        SCOPED_TRACE(name(wo));
        neuerLauf();
        ladeIn(Wo::Abitur, kLena.datei);
        AHRDaten& w = abitur();
        for (int j = 0; j < 3; ++j)
            tippeTasten(w.Ps(j), QStringLiteral("2"));
        klicke(w.BerPruef());
        ASSERT_EQ(abiturErgebnis(w), (QStringList{"445", "90", "", "---"}));
        speichere(w.SchSpeichern());
        ASSERT_EQ(ergebniszeilen(QStringLiteral("Lena Hoffmann"))[0], QStringLiteral(";445;90"));

        ui.clear();
        ladeIn(wo, ziel.filePath(QStringLiteral("Lena Hoffmann.txt")));
        EXPECT_EQ(fragen(), std::vector<QString>{});
        EXPECT_EQ(abiturErgebnis(w), (QStringList{"445", "90", "", ""}));
        const QString grund = QStringLiteral("Kein Gesamtergebnis: Block 2 ist seit dem Laden der Notendatei nicht "
                                             "berechnet (Knopf „Block 2 : Prüfungen“).");
        klicke(w.BerMax());
        EXPECT_EQ(abiturErgebnis(w), (QStringList{"445", "90", "", ""}));
        EXPECT_EQ(gesamtergebnisBlatt(w), (QStringList{"", "", grund}));
        klicke(w.BevelButton1());
        EXPECT_EQ(abiturErgebnis(w), (QStringList{"445", "90", "", ""}));
        EXPECT_EQ(gesamtergebnisBlatt(w), (QStringList{"", "", grund}));
        // Block 2 computed here fails: „---“.
        klicke(w.BerPruef());
        EXPECT_EQ(abiturErgebnis(w), (QStringList{"445", "90", "", "---"}));
        EXPECT_EQ(gesamtergebnisBlatt(w)[1], QStringLiteral("---"));
        EXPECT_TRUE(gesamtergebnisBlatt(w)[2].startsWith(QStringLiteral("Kein Gesamtergebnis: Block 2 ist nicht "
                                                                        "bestanden")));
    }
}

// Lena loaded while a year group of eight subjects is current: fifteen lines are left out, and
// with them Block 1 and the FHR result, which read every subject's grades; Block 2, whose
// examination subjects the year group has, keeps its points. Nothing of the file's Block 1 or FHR
// is shown, printed or saved.
TEST_F(DateiErgebnisse, ALoadThatLeavesOutLinesKeepsNoResultThatReadThem)
{
    for (const Wo wo : {Wo::Abitur, Wo::FHR}) {
        SCOPED_TRACE(name(wo));
        neuerLauf();
        ASSERT_EQ(makeYearGroupCurrent(QStringLiteral("Kurzjahrgang")), YearGroupResult::Loaded);
        ladeIn(wo, kLena.datei);
        ASSERT_EQ(ui.messages().size(), 1u);
        EXPECT_TRUE(ui.messages()[0].startsWith(QStringLiteral("Diese Fächer der Notendatei „Lena Hoffmann.txt“ "
                                                               "kennt der Jahrgang „Kurzjahrgang“ nicht: ")));
        EXPECT_TRUE(ui.messages()[0].endsWith(QStringLiteral(". Ohne sie gelten die Ergebnisse der Datei (Block 1, "
                                                             "FHR) nicht; die Berechnungen ergeben neue.")))
            << ui.messages()[0].toStdString();
        AHRDaten& w = abitur();
        EXPECT_EQ(abiturErgebnis(w), (QStringList{"", "220", "", ""}));
        EXPECT_EQ(fhrErgebnis(fhr()), (QStringList{"", "", "", ""}));

        ui.clear();
        klicke(w.RB(2));
        klicke(w.AutoButton3());
        EXPECT_EQ(ui.messages(), std::vector<QString>{"Bitte zuerst Block 1 und Block 2 berechnen (Knöpfe „Block 1 : "
                                                      "Kurse“ und „Block 2 : Prüfungen“)."});
        ui.clear();
        QApplication::setActiveWindow(&fhr());
        klicke(fhr().AutoButton3());
        EXPECT_EQ(ui.messages(), std::vector<QString>{"Bitte zuerst die FHR berechnen (Knopf „FHR-Abschluss“)."});
        EXPECT_TRUE(previewPages().empty());

        speichere(fhr().sichern1());
        EXPECT_EQ(ergebniszeilen(QStringLiteral("Lena Hoffmann")), (QStringList{";;220", ";0;0"}));
        EXPECT_FALSE(ungesicherteEingaben());

        // What the calculations give on the grades the windows show.
        QApplication::setActiveWindow(&w);
        klicke(w.BerMax());
        EXPECT_EQ(w.AHRGk().text(), QStringLiteral("443"));
        EXPECT_EQ(AHRDaten::lampe(w.Canvas22()), LampeRot);
        QApplication::setActiveWindow(&fhr());
        kreuze(fhr().FHRSem(0));
        klicke(fhr().BerFHR());
        EXPECT_EQ(fhrErgebnis(fhr()).mid(0, 3), (QStringList{"88", "117", "205"}));
        ASSERT_EQ(makeYearGroupCurrent(beispiel::kJahrgang), YearGroupResult::Loaded);
    }
}

// Lena loaded: both blocks hold the file's points, which do not say that they passed. The result
// sheet asks for both calculations at once; after Block 2 alone for Block 1; after both it prints.
TEST_F(DateiErgebnisse, AfterALoadTheResultSheetAsksForEveryCalculationItNeeds)
{
    neuerLauf();
    AHRDaten& w = oeffneAbitur(Fensterwege::Weg::Startfenster);
    lade(w.LadeDaten(), kLena.datei);
    klicke(w.RB(2));
    const auto drucke = [this, &w] {
        ui.clear();
        clearPreviewPage();
        klicke(w.AutoButton3());
        return ui.messages();
    };
    EXPECT_EQ(drucke(), std::vector<QString>{"Bitte zuerst Block 1 und Block 2 berechnen (Knöpfe „Block 1 : Kurse“ "
                                             "und „Block 2 : Prüfungen“)."});
    EXPECT_TRUE(previewPages().empty());
    klicke(w.BerPruef());
    EXPECT_EQ(drucke(), std::vector<QString>{"Bitte zuerst Block 1 berechnen (Knopf „Block 1 : Kurse“)."});
    klicke(w.BerMax());
    EXPECT_EQ(drucke(), std::vector<QString>{});
    EXPECT_EQ(previewPages().size(), 1u);
    EXPECT_EQ(abiturErgebnis(w), (QStringList{"445", "220", "665", "1,9"}));
}

// A year group without Religion and Pädagogik: Lena's file has grades in Religion and none in
// Pädagogik. The load says that Religion's grades were not taken and that Pädagogik, without
// grades, is left out of the list; so does the question before a save over her file.
TEST_F(DateiErgebnisse, ALoadNamesAsLostOnlyTheGradesItLeftOut)
{
    neuerLauf();
    ASSERT_TRUE(MarulDB().SQLExecute(
        QStringLiteral("INSERT INTO Jahrgaenge (JahrgNummer, Jahrgang, JahrgFaecher) VALUES (?, ?, ?)"),
        {QVariant::fromValue<qlonglong>(97), QStringLiteral("Ohne Religion"),
         QStringLiteral("Deu, Eng, Frz, Spa, Spn, Kun, Mus, The, Mpr, PGW, Geo, Ges, Wir, Phi, Mat, Bio, Che, Phy, "
                        "Inf, Spo, Sem")}));
    ASSERT_EQ(makeYearGroupCurrent(QStringLiteral("Ohne Religion")), YearGroupResult::Loaded);
    ASSERT_TRUE(QFile::copy(kBeispiele + QLatin1Char('/') + kLena.datei, ziel.filePath(kLena.datei)));
    AHRDaten& w = oeffneAbitur(Fensterwege::Weg::Menue);
    ui.clear();
    lade(w.LadeDaten(), ziel.filePath(kLena.datei));
    EXPECT_EQ(ui.messages(),
              std::vector<QString>{"Diese Fächer der Notendatei „Lena Hoffmann.txt“ kennt der Jahrgang „Ohne Religion“ "
                                   "nicht: Religion. Ihre Noten wurden nicht übernommen. Ebenfalls nicht in der "
                                   "Fächerliste und ohne Noten: Pädagogik. Ohne sie gelten die Ergebnisse der Datei "
                                   "(Block 1, FHR) nicht; die Berechnungen ergeben neue."});
    ui.clear();
    ui.paths.push_back(ziel.path());
    klicke(w.SchSpeichern());
    EXPECT_EQ(fragen(true), std::vector<QString>{
                                "Beim Speichern verliert die Notendatei „Lena Hoffmann.txt“ die Zeilen dieser Fächer, "
                                "die der Jahrgang „Ohne Religion“ nicht kennt: Religion, Pädagogik. Trotzdem "
                                "speichern?|Die Noten in Religion wurden beim Laden nicht übernommen. Ohne Noten: "
                                "Pädagogik. Um die Zeilen zu behalten, speichern Sie in einen anderen Ordner."});
    schliesseAlles();
    ASSERT_EQ(makeYearGroupCurrent(beispiel::kJahrgang), YearGroupResult::Loaded);
}

// The file's FHR result came from one semester pair, which the file does not name: ticking a pair
// ends it, as a ball or a grade does, and „FHR-Abschluss“ gives that pair's result.
TEST_F(DateiErgebnisse, AFilesFhrResultEndsWithAnotherPair)
{
    const struct {
        const Schueler* schueler;
        int box;
        QStringList geladen, paar;
    } faelle[] = {
        {&kLena, 1, {"88", "120", "208", "2,0"}, {"90", "123", "213", "1,9"}},
        {&kMurat, 2, {"99", "94", "193", "2,2"}, {}},
    };
    for (const auto& f : faelle)
        for (const int weg : {0, 1, 2}) {
            // Loaded in the Abitur window or the FHR window beside the other, or in the Abitur
            // window alone and taken over to the FHR window by its switch.
            const Wo wo = weg == 1 ? Wo::FHR : Wo::Abitur;
            SCOPED_TRACE(f.schueler->datei.toStdString() + ", " + (weg == 2 ? "then the switch" : name(wo)));
            neuerLauf();
            if (weg == 2) {
                lade(oeffneAbitur(Fensterwege::Weg::Startfenster).LadeDaten(), f.schueler->datei);
                zumFhr();
            } else {
                ladeIn(wo, f.schueler->datei);
            }
            FHRDaten& fenster = fhr();
            QApplication::setActiveWindow(&fenster);
            EXPECT_EQ(fhrErgebnis(fenster), f.geladen);
            kreuze(fenster.FHRSem(f.box));
            EXPECT_EQ(fhrErgebnis(fenster), (QStringList{"", "", "", ""}));
            ui.clear();
            klicke(fenster.AutoButton3());
            EXPECT_EQ(ui.messages(), std::vector<QString>{"Bitte zuerst die FHR berechnen (Knopf „FHR-Abschluss“)."});
            speichere(fenster.sichern1());
            EXPECT_EQ(ergebniszeilen(fenster.SchName1().text())[1], QStringLiteral(";0;0"));
            if (!f.paar.isEmpty()) {
                klicke(fenster.BerFHR());
                EXPECT_EQ(fhrErgebnis(fenster), f.paar);
            }
        }
}

// A student with a name and nothing else: Block 2 gives 0 points and fails. Saved and loaded
// again in the window alone, the file's 0 points stand: an examination without a subject in the
// file is the same as one the window never had.
TEST_F(DateiErgebnisse, AFileWithoutExaminationSubjectsKeepsItsBlockTwo)
{
    neuerLauf();
    AHRDaten& w = oeffneAbitur(Fensterwege::Weg::Startfenster);
    tippeTasten(w.SchName(), QStringLiteral("Kim Berg"));
    klicke(w.BerPruef());
    speichere(w.SchSpeichern());
    ASSERT_EQ(ergebniszeilen(QStringLiteral("Kim Berg"))[0], QStringLiteral(";;0"));
    lade(w.LadeDaten(), ziel.filePath(QStringLiteral("Kim Berg.txt")));
    EXPECT_EQ(abiturErgebnis(w), (QStringList{"", "0", "", ""}));
    speichere(w.SchSpeichern());
    EXPECT_EQ(ergebniszeilen(QStringLiteral("Kim Berg"))[0], QStringLiteral(";;0"));
}

} // namespace
