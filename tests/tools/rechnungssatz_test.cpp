// What is shown, printed and saved of a result is what its calculation gave: the result fields
// take no typing, the sheets print the calculation's record or refuse with the button to press,
// the grade file's result lines hold only computed results, a change in the subject catalogue
// empties the results that read it, and a switch to the other window and back keeps them.

#include "beide_fenster.h"

#include "abitur/print/abitur_druck.h"
#include "fhr/print/fhr_druck.h"
#include "support/fhr_blatt.h"

#include <QRegularExpression>
#include <QScopedValueRollback>

namespace {

const QString kFhrRechnen = QStringLiteral("Bitte zuerst die FHR berechnen (Knopf „FHR-Abschluss“).");
const QString kKeineFhr =
    QStringLiteral("Keine Fachhochschulreife zu bestätigen: die Berechnung hat keine Fachhochschulreife ergeben.");

class Rechnungssatz : public BeideFenster {
protected:
    // Lena loaded in the Abitur window, the FHR window open beside it.
    void lenaInBeiden()
    {
        neuerLauf();
        lade(oeffneAbitur(Fensterwege::Weg::Startfenster).LadeDaten(), kLena.datei);
        oeffneFhr(Fensterwege::Weg::Menue);
        ui.clear();
    }
    static QStringList abiturZeigt()
    {
        AHRDaten& w = abitur();
        return {w.AHRGk().text(), w.AHRPruef().text(), w.AHRPunkte().text(), w.AHRErg().text()};
    }
    static QStringList fhrZeigt()
    {
        FHRDaten& f = fhr();
        return {f.Kurse1().text(), f.Kurse2().text(), f.FHRSum().text(), f.FHRErg().text()};
    }
    static void fhrAbschluss(int paar)
    {
        FHRDaten& f = fhr();
        QApplication::setActiveWindow(&f);
        kreuze(f.FHRSem(paar - 1));
        klicke(f.BerFHR());
    }
    // The texts drawn on a sheet, in order.
    static QStringList texte(const RecordingTarget& rec)
    {
        QStringList t;
        for (const RecordingTarget::Op& op : rec.texts())
            t << op.text;
        return t;
    }
    static QString nach(const QStringList& t, const QString& text)
    {
        const qsizetype i = t.indexOf(text);
        return i >= 0 && i + 1 < t.size() ? t[i + 1] : QString();
    }
    // The FHR sheet as it is drawn now, read as a teacher reads it.
    static fhrblatt::Blatt fhrBlatt()
    {
        FHRDaten& f = fhr();
        RecordingTarget rec;
        const FHRTabelle noten = f.noten;
        const QScopedValueRollback<bool> okay(globalsModule.gPrintOkay, true);
        FHRBestaetig(f, &rec, 595, 842);
        f.noten = noten;
        return fhrblatt::lies(rec, double(globalsModule.RaLi));
    }
    // Its Teil 1 and Teil 2 sums by what each block holds (block II the higher weight), total and
    // grade.
    static QStringList fhrBlattZahlen()
    {
        const fhrblatt::Blatt b = fhrBlatt();
        return {b.II.gedruckt, b.I.gedruckt, b.gesamt, b.note};
    }
    QStringList gespeicherteZeilen(QWidget& knopf, const QString& name)
    {
        speichere(knopf);
        return QString::fromUtf8(inhalt(ziel.filePath(name + QStringLiteral(".txt")))).split(QLatin1Char('\n'));
    }
    // The first pass of a repeated year typed in: the grades and raised levels of semesters 1
    // and 2.
    static void erstdurchgangWieS1S2(FHRDaten& f)
    {
        kreuze(f.wiederholung());
        for (int r = 0; r < int(faecherZeilen()); ++r) {
            tippe(f.SW1(r), f.NS1(r).caption());
            tippe(f.SW2(r), f.NS2(r).caption());
            if (globalsModule.daten(r + 1, 10) == 1)
                klicke(f.nivW(r));
        }
    }
    // The FHR window's school-form boxes ticked for form ("Gy", "AGy", "HaK").
    // Each example student from a new start, in the FHR window with the first pass as S1 and S2,
    // under each school form and pair (1 to 3, 5 the first pass): was runs for each.
    void jedeSchulformUndPaar(const std::function<void(FHRDaten&, int paar)>& was)
    {
        for (const Schueler& schueler : {kLena, kMurat, kJana}) {
            neuerLauf();
            lade(oeffneAbitur(Fensterwege::Weg::Startfenster).LadeDaten(), schueler.datei);
            oeffneFhr(Fensterwege::Weg::Menue);
            FHRDaten& f = fhr();
            erstdurchgangWieS1S2(f);
            for (const QString& form : {QStringLiteral("Gy"), QStringLiteral("AGy"), QStringLiteral("HaK")}) {
                ASSERT_NO_FATAL_FAILURE(fhrSchulform(f, form));
                for (const int paar : {1, 2, 3, 5}) {
                    SCOPED_TRACE(QStringLiteral("%1 %2 Paar %3").arg(schueler.datei, form).arg(paar).toStdString());
                    was(f, paar);
                }
            }
        }
    }
    static void fhrSchulform(FHRDaten& f, const QString& form)
    {
        if (form == QStringLiteral("AGy") && !f.Abend().value())
            kreuze(f.Abend());
        if (form == QStringLiteral("HaK") && !f.Hansa().value())
            kreuze(f.Hansa());
        if (form == QStringLiteral("Gy")) {
            if (f.Abend().value())
                kreuze(f.Abend());
            if (f.Hansa().value())
                kreuze(f.Hansa());
        }
        ASSERT_EQ(frisch::fhrSchulform(f), form);
    }
    static void zeileImKatalog(Faecher& k, const QString& code)
    {
        ListBox& liste = k.FaecherList();
        for (int r = 0; r < liste.listCount(); ++r)
            if (liste.cell(r, 0) == code) {
                QTest::mouseClick(liste.viewport(), Qt::LeftButton, Qt::NoModifier,
                                  liste.visualRect(liste.model()->index(r, 1)).center());
                return;
            }
        ADD_FAILURE() << "no catalogue row " << code.toStdString();
    }
};

TEST_F(Rechnungssatz, TheFhrSheetConfirmsOnlyAPassedResultThatTheWindowShows)
{
    // A failed calculation: there is no FHR to confirm.
    lenaInBeiden();
    for (const char* code : {"Deu", "Mat", "Bio"})
        tippe(abitur().N(zeile(QString::fromLatin1(code)), 1), QStringLiteral("0"));
    fhrAbschluss(1);
    EXPECT_EQ(fhrZeigt().last(), QStringLiteral("---"));
    EXPECT_EQ(fhrVorschau(), 0);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_TRUE(ui.messages()[0].startsWith(kKeineFhr + QLatin1Char('\n'))) << ui.messages()[0].toStdString();

    // No calculation, a figure typed into Teil 1: the field takes none (it shows the file's
    // result), the sheet asks for the calculation.
    lenaInBeiden();
    FHRDaten& f = fhr();
    klicke(f.Kurse1());
    QTest::keyClicks(&f.Kurse1(), QStringLiteral("90"));
    EXPECT_EQ(f.Kurse1().text(), QStringLiteral("88"));
    EXPECT_EQ(fhrVorschau(), 0);
    EXPECT_EQ(ui.messages(), std::vector<QString>{kFhrRechnen});

    // The automatic run and an own selection over its courses: the sheet prints what the window
    // shows, figure by figure.
    fhrAbschluss(1);
    EXPECT_EQ(fhrZeigt(), (QStringList{"88", "120", "208", "2,0"}));
    EXPECT_EQ(fhrBlattZahlen(), fhrZeigt());
    EXPECT_EQ(fhrVorschau(), 1);
    klicke(fhr().FHRSumme());
    EXPECT_EQ(fhrZeigt(), (QStringList{"88", "120", "208", "2,0"}));
    EXPECT_EQ(fhrBlattZahlen(), fhrZeigt());
    EXPECT_EQ(fhrVorschau(), 1);

    // A course of semester 3, outside the pair, in the own selection instead of one of semester 1: the window shows its
    // sum, which is no selection of the pair and no FHR, and the sheet confirms nothing.
    for (int r = 0; r < int(faecherZeilen()); ++r)
        if (fhr().NS1(r).icon() == pictures::grau()) {
            klicke(fhr().NS1(r)); // rose
            klicke(fhr().NS1(r)); // white
            break;
        }
    klicke(fhr().NS3(zeile(QStringLiteral("Spo"))));
    klicke(fhr().FHRSumme());
    EXPECT_EQ(fhrZeigt(), (QStringList{"88", "125", "213", "---"}));
    EXPECT_EQ(fhrVorschau(), 0);
    ASSERT_FALSE(ui.messages().empty());
    EXPECT_TRUE(ui.messages().back().contains(QStringLiteral("außerhalb des gewählten Semesterpaars")));

    // Each example student with the pair of their file: the sheet prints the window's figures,
    // or, beside a failed result, nothing.
    for (const Schueler& schueler : {kLena, kMurat, kJana}) {
        SCOPED_TRACE(schueler.datei.toStdString());
        neuerLauf();
        lade(oeffneAbitur(Fensterwege::Weg::Startfenster).LadeDaten(), schueler.datei);
        oeffneFhr(Fensterwege::Weg::Menue);
        fhrAbschluss(schueler.paar);
        const QStringList gezeigt = fhrZeigt();
        const bool bestanden = gezeigt[3] != QStringLiteral("---") && !gezeigt[3].isEmpty();
        EXPECT_EQ(fhrVorschau(), bestanden ? 1 : 0);
        if (bestanden) {
            EXPECT_EQ(fhrBlattZahlen(), gezeigt);
        } else {
            ASSERT_EQ(ui.messages().size(), 1u);
            EXPECT_TRUE(ui.messages()[0].startsWith(kKeineFhr + QLatin1Char('\n')));
        }
    }
}

// Each block of the FHR sheet closes with the sum of the courses it lists, for every example
// student under every school form, every pair and the first pass of a repeated year, after the
// automatic run and after an own selection over its courses: a teacher who adds up each block's
// rows (a "(2fach)" result twice, then the block's weight) finds its printed sum, and the two
// sums make the window's total. Block II (the higher weight) holds Teil 1, block I Teil 2, the
// Hansa-Kolleg's doubled course among it, for the own selection's sum as for the calculation.
TEST_F(Rechnungssatz, EachFhrBlockPrintsTheSumOfTheCoursesItLists)
{
    // Lena, semesters 1 and 2: Teil 2's single courses in block I, Teil 1's doubled ones in II.
    lenaInBeiden();
    fhrAbschluss(1);
    ASSERT_EQ(fhrZeigt(), (QStringList{"88", "120", "208", "2,0"}));
    fhrblatt::Blatt lena = fhrBlatt();
    EXPECT_EQ(lena.I.gedruckt, QStringLiteral("120"));
    EXPECT_EQ(lena.II.gedruckt, QStringLiteral("88"));
    EXPECT_TRUE(fhrblatt::rechneNach(lena).isEmpty()) << fhrblatt::rechneNach(lena).join('\n').toStdString();

    int gedruckt = 0;
    jedeSchulformUndPaar([&](FHRDaten& f, int paar) {
        for (const frisch::Herkunft art : {frisch::Herkunft::Auto, frisch::Herkunft::Summe}) {
            SCOPED_TRACE(art == frisch::Herkunft::Auto ? "automatisch" : "eigene Auswahl");
            if (art == frisch::Herkunft::Auto)
                fhrAbschluss(paar);
            else
                klicke(f.FHRSumme());
            const QStringList gezeigt = fhrZeigt();
            if (gezeigt[3].isEmpty() || gezeigt[3] == QStringLiteral("---"))
                continue;
            // The print button prints it, without a word.
            EXPECT_EQ(fhrVorschau(), 1);
            EXPECT_TRUE(ui.messages().empty());
            const fhrblatt::Blatt b = fhrBlatt();
            const QStringList fehler = fhrblatt::rechneNach(b);
            EXPECT_TRUE(fehler.isEmpty()) << fehler.join('\n').toStdString();
            EXPECT_EQ(b.gesamt, gezeigt[2]);
            EXPECT_EQ(b.note, gezeigt[3]);
            EXPECT_EQ(b.II.gedruckt, gezeigt[0]);
            EXPECT_EQ(b.I.gedruckt, gezeigt[1]);
            EXPECT_TRUE(frisch::fhrBlattFehler(f, art).isEmpty())
                << frisch::fhrBlattFehler(f, art).join('\n').toStdString();
            ++gedruckt;
        }
    });
    // Most of the 72 combinations pass and are printed.
    EXPECT_GE(gedruckt, 36);
}
// The own sum of the marks „FHR-Abschluss“ set gives the calculation's figures: at the
// Hansa-Kolleg the doubled Teil 2 course, rose-marked, counts in Teil 2. Jana, semesters 3 and 4:
// the window, the sheet and the file hold the calculation's figures, and no question comes.
TEST_F(Rechnungssatz, JanasOwnSumOfTheCalculationsMarksGivesTheCalculationsFigures)
{
    neuerLauf();
    lade(oeffneAbitur(Fensterwege::Weg::Startfenster).LadeDaten(), kJana.datei);
    FHRDaten& f = oeffneFhr(Fensterwege::Weg::Menue);
    fhrAbschluss(3);
    ASSERT_EQ(fhrZeigt(), (QStringList{"96", "116", "212", "1,9"}));
    ui.clear();
    klicke(f.FHRSumme());
    EXPECT_EQ(fhrZeigt(), (QStringList{"96", "116", "212", "1,9"}));
    EXPECT_EQ(ui.messages(), std::vector<QString>{});
    EXPECT_EQ(fhrBlattZahlen(), fhrZeigt());
    EXPECT_EQ(fhrVorschau(), 1);

    // Nothing to save: her file holds these figures.
    ui.answers = {DialogButton::Cancel};
    lade(f.LadeDaten(), kJana.datei);
    EXPECT_EQ(fragen(), std::vector<QString>{});

    fhrAbschluss(3);
    klicke(f.FHRSumme());
    const QStringList zeilen = gespeicherteZeilen(f.sichern1(), QStringLiteral("Jana Petersen"));
    EXPECT_EQ(frisch::ergebniszeile(zeilen, QStringLiteral("FHR")), (QStringList{"FHR1,9", "96", "116"}));

    // Every grade of the pair 5: the calculation passes with the lowest figures, the own sum alike.
    QApplication::setActiveWindow(&abitur());
    for (int r = 0; r < int(faecherZeilen()); ++r)
        for (const int k : {3, 4})
            if (!abitur().N(r, k).text().isEmpty())
                tippe(abitur().N(r, k), QStringLiteral("5"));
    fhrAbschluss(3);
    ASSERT_EQ(fhrZeigt(), (QStringList{"40", "55", "95", "4,0"}));
    ui.clear();
    klicke(f.FHRSumme());
    EXPECT_EQ(fhrZeigt(), (QStringList{"40", "55", "95", "4,0"}));
    EXPECT_EQ(ui.messages(), std::vector<QString>{});
}

// The own sum of the marks a calculation set gives the calculation's figures, for every example
// student under every school form, every pair and the first pass of a repeated year.
TEST_F(Rechnungssatz, TheOwnSumOfTheCalculationsMarksGivesItsFigures)
{
    int verglichen = 0;
    jedeSchulformUndPaar([&](FHRDaten& f, int paar) {
        fhrAbschluss(paar);
        const QStringList gerechnet = fhrZeigt();
        ui.clear();
        klicke(f.FHRSumme());
        EXPECT_EQ(fhrZeigt(), gerechnet);
        EXPECT_EQ(ui.messages(), std::vector<QString>{});
        ++verglichen;
    });
    EXPECT_EQ(verglichen, 36);
}

// Murat at the Abendgymnasium, semesters 2 and 3. With Mathematik's grade of semester 3 taken
// away, „FHR-Abschluss“ names the missing grade, the own sum of its marks fails and names the
// course, and the sheet's refusal says why. With every course of the pair outside Teil 1 at
// 4 points but one at 15, Teil 2 holds four courses below 5 points, which the school form lets
// pass: the calculation passes, and the own sum of its marks gives its figures without a word.
TEST_F(Rechnungssatz, MuratsFhrSaysWhyItFailsAndItsOwnSumAgrees)
{
    auto murat = [&] {
        neuerLauf();
        lade(oeffneAbitur(Fensterwege::Weg::Startfenster).LadeDaten(), kMurat.datei);
        FHRDaten& f = oeffneFhr(Fensterwege::Weg::Menue);
        if (!f.Abend().value())
            kreuze(f.Abend());
        ui.clear();
        return &f;
    };

    FHRDaten* f = murat();
    QApplication::setActiveWindow(&abitur());
    tippe(abitur().N(zeile(QStringLiteral("Mat")), 3), QString());
    fhrAbschluss(2);
    EXPECT_EQ(fhrZeigt().last(), QStringLiteral("---"));
    ASSERT_EQ(ui.messages().size(), 1u);
    const QString grund = ui.messages()[0];
    EXPECT_TRUE(grund.startsWith(QStringLiteral("Fehlende Note oder 0-Punkte-Kurs in Mathematik.")))
        << grund.toStdString();
    EXPECT_FALSE(grund.contains(QStringLiteral("Anzahl der Unterkurse")));
    EXPECT_EQ(fhrVorschau(), 0);
    EXPECT_EQ(ui.messages(), std::vector<QString>{kKeineFhr + QLatin1Char('\n') + grund});
    ui.clear();
    klicke(f->FHRSumme());
    EXPECT_EQ(fhrZeigt().last(), QStringLiteral("---"));
    EXPECT_EQ(ui.messages().back(), QStringLiteral("Ein ausgewählter Kurs hat keine Note: Mat, 3. Semester. Keine "
                                                   "Fachhochschulreife möglich."));

    // Four courses below 5 points in Teil 2.
    f = murat();
    fhrAbschluss(2);
    ASSERT_NE(fhrZeigt().last(), QStringLiteral("---"));
    bool funfzehn = false;
    for (int r = 0; r < int(faecherZeilen()); ++r)
        for (const int k : {2, 3}) {
            BevelButton& knopf = k == 2 ? f->NS2(r) : f->NS3(r);
            if (knopf.caption().isEmpty() || knopf.icon() == pictures::rose())
                continue;
            const bool grau = knopf.icon() == pictures::grau();
            QApplication::setActiveWindow(&abitur());
            tippe(abitur().N(r, k), grau && !funfzehn ? QStringLiteral("15") : QStringLiteral("4"));
            funfzehn = funfzehn || grau;
        }
    ui.clear();
    fhrAbschluss(2);
    const QStringList gerechnet = fhrZeigt();
    EXPECT_EQ(gerechnet, (QStringList{"99", "62", "161", "2,8"}));
    EXPECT_EQ(ui.messages(), std::vector<QString>{});
    klicke(fhr().FHRSumme());
    EXPECT_EQ(fhrZeigt(), gerechnet);
    EXPECT_EQ(ui.messages(), std::vector<QString>{});
}

// The FHR weights are one: each school form's calculation weighs the courses it marks by
// fhrGewichte, and the sheet titles and sums its blocks by the same.
TEST_F(Rechnungssatz, TheFhrCalculationsAndTheSheetWeighAlike)
{
    const struct {
        Schueler schueler;
        const char* form;
        Integer teil1, teil2;
    } faelle[] = {{kLena, "Gy", 2, 1}, {kMurat, "AGy", 3, 2}, {kJana, "HaK", 2, 1}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.form);
        neuerLauf();
        lade(oeffneAbitur(Fensterwege::Weg::Startfenster).LadeDaten(), fall.schueler.datei);
        oeffneFhr(Fensterwege::Weg::Menue);
        FHRDaten& f = fhr();
        ASSERT_EQ(frisch::fhrSchulform(f), QString::fromLatin1(fall.form));
        const FHRGewichte gewicht = fhrGewichte();
        EXPECT_EQ(gewicht.teil1, fall.teil1);
        EXPECT_EQ(gewicht.teil2, fall.teil2);
        fhrAbschluss(fall.schueler.paar);
        const QStringList gezeigt = fhrZeigt();
        ASSERT_NE(gezeigt[3], QStringLiteral("---"));

        // The marked courses of the pair, unweighted: the rose ones are Teil 1's, but for the
        // Hansa-Kolleg's doubled course (rose beside no rose), Teil 2's twice; the grey ones Teil 2's.
        const auto knopf = [&f](int r, int k) -> BevelButton& {
            return k == 1 ? f.NS1(r) : k == 2 ? f.NS2(r) : k == 3 ? f.NS3(r) : f.NS4(r);
        };
        Integer teil1 = 0, teil2 = 0;
        for (int r = 0; r < int(faecherZeilen()); ++r)
            for (const int k : {fall.schueler.paar, fall.schueler.paar + 1}) {
                const int anderes = k == fall.schueler.paar ? k + 1 : fall.schueler.paar;
                const Integer punkte = text::intVal(knopf(r, k).caption());
                if (knopf(r, k).icon() == pictures::grau())
                    teil2 += punkte;
                else if (knopf(r, k).icon() != pictures::rose())
                    continue;
                else if (fall.form == QLatin1String("HaK") && knopf(r, anderes).icon() != pictures::rose())
                    teil2 += 2 * punkte;
                else
                    teil1 += punkte;
            }
        EXPECT_EQ(gezeigt[0], text::str(gewicht.teil1 * teil1));
        EXPECT_EQ(gezeigt[1], text::str(gewicht.teil2 * teil2));

        const fhrblatt::Blatt b = fhrBlatt();
        EXPECT_EQ(b.II.gewicht, gewicht.teil1);
        EXPECT_EQ(b.I.gewicht, gewicht.teil2);
        EXPECT_EQ(b.II.gedruckt, gezeigt[0]);
        EXPECT_EQ(b.I.gedruckt, gezeigt[1]);
        EXPECT_TRUE(fhrblatt::rechneNach(b).isEmpty()) << fhrblatt::rechneNach(b).join('\n').toStdString();
    }
}

TEST_F(Rechnungssatz, AFigureTypedIntoAResultFieldIsNeitherShownNorSaved)
{
    lenaInBeiden();
    AHRDaten& w = abitur();
    QApplication::setActiveWindow(&w);
    // Block 2 from the file: 300 typed over it, then Block 1, which adds nothing to points that
    // do not say whether their block passed; Block 2 then gives the total.
    tippe(w.AHRPruef(), QStringLiteral("300"));
    EXPECT_EQ(w.AHRPruef().text(), QStringLiteral("220"));
    klicke(w.BerMax());
    EXPECT_EQ(w.AHRPunkte().text(), QString());
    klicke(w.BerPruef());
    const QStringList gerechnet = abiturZeigt();
    EXPECT_EQ(gerechnet, (QStringList{"445", "220", "665", "1,9"}));
    for (TextField* feld : {&w.AHRGk(), &w.AHRPruef(), &w.AHRPunkte(), &w.AHRErg(), &w.PG(0)}) {
        tippe(*feld, QStringLiteral("600"));
        EXPECT_TRUE(feld->isReadOnly());
    }
    EXPECT_EQ(abiturZeigt(), gerechnet);
    EXPECT_EQ(AHRDaten::lampe(w.Canvas22()), LampeGruen);
    EXPECT_EQ(AHRDaten::lampe(w.CanvasPr()), LampeGruen);
    // The field still gives its figure to be copied.
    w.AHRGk().selectAll();
    EXPECT_EQ(w.AHRGk().selectedText(), QStringLiteral("445"));

    fhrAbschluss(1);
    tippe(fhr().Kurse1(), QStringLiteral("10"));
    EXPECT_EQ(fhrZeigt(), (QStringList{"88", "120", "208", "2,0"}));
    QStringList zeilen = gespeicherteZeilen(w.SchSpeichern(), QStringLiteral("Lena Hoffmann"));
    EXPECT_EQ(frisch::ergebniszeile(zeilen, QStringLiteral("Abitur")), (QStringList{"", "445", "220"}));
    EXPECT_EQ(frisch::ergebniszeile(zeilen, QStringLiteral("FHR")), (QStringList{"FHR2,0", "88", "120"}));

    // Into a Block 1 field that an input change emptied, alike.
    QApplication::setActiveWindow(&w);
    tippe(w.N(zeile(QStringLiteral("Deu")), 1), QStringLiteral("12"));
    EXPECT_EQ(w.AHRGk().text(), QString());
    tippe(w.AHRGk(), QStringLiteral("600"));
    EXPECT_EQ(w.AHRGk().text(), QString());
    zeilen = gespeicherteZeilen(w.SchSpeichern(), QStringLiteral("Lena Hoffmann"));
    EXPECT_EQ(frisch::ergebniszeile(zeilen, QStringLiteral("Abitur")), (QStringList{"", "", "220"}));
}

TEST_F(Rechnungssatz, TheResultSheetPrintsTheBlock1FormulaItsCalculationFormed)
{
    // Block 1 from the file with two marks clicked: no calculation formed its points.
    lenaInBeiden();
    AHRDaten& w = abitur();
    QApplication::setActiveWindow(&w);
    klicke(w.N(zeile(QStringLiteral("Deu")), 1));
    klicke(w.N(zeile(QStringLiteral("Eng")), 1));
    EXPECT_EQ(abiturVorschau(2), 0);
    // Block 2's points are the file's too: the refusal asks for both calculations.
    EXPECT_EQ(ui.messages(), std::vector<QString>{"Bitte zuerst Block 1 und Block 2 berechnen (Knöpfe „Block 1 : "
                                                  "Kurse“ und „Block 2 : Prüfungen“)."});

    // Calculated, and then an own selection with one course more: the formula holds each time,
    // and the points, the total and the average are the window's (the own selection's sum beside
    // the red Block 1 lamp has neither a total nor an average).
    const auto pruefeBlatt = [&](bool gesamt) {
        RecordingTarget rec;
        {
            const QScopedValueRollback<bool> okay(globalsModule.gPrintOkay, true);
            AbiKladde(w, &rec, QDate::currentDate(), 595, 842);
        }
        const QStringList t = texte(rec);
        const QString formel =
            t.filter(QStringLiteral("Die Punktsumme für den Block 1 ergibt sich nach der Formel")).value(0);
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("E = \\((\\d+) \\* 40\\) / (\\d+) = (\\d+)\\.")).match(formel);
        ASSERT_TRUE(m.hasMatch()) << formel.toStdString();
        const double p = m.captured(1).toDouble(), s = m.captured(2).toDouble();
        EXPECT_EQ(m.captured(3).toLongLong(), std::llround(p * 40 / s)) << formel.toStdString();
        EXPECT_EQ(m.captured(3), w.AHRGk().text());
        EXPECT_EQ(frisch::gedrucktNach(rec, QStringLiteral("Punktzahl der Gesamtqualifikation")), w.AHRPunkte().text());
        EXPECT_EQ(frisch::gedrucktNach(rec, QStringLiteral("Durchschnittsnote")), w.AHRErg().text());
        EXPECT_EQ(w.AHRPunkte().text().isEmpty(), !gesamt);
        EXPECT_EQ(abiturVorschau(2), 1);
    };
    klicke(w.BerMax());
    klicke(w.BerPruef());
    pruefeBlatt(true);
    klicke(w.N(zeile(QStringLiteral("Frz")), 1));
    klicke(w.BevelButton1());
    EXPECT_EQ(w.AHRErg().text(), QString());
    pruefeBlatt(false);
}

// A marked field without a grade is no course, in the own selection's sum of either window and
// on „Gesamtergebnis“ alike: the course count, the points and the grid printed are the sum's. The
// mark stays: a grade typed into the field makes the course count.
TEST_F(Rechnungssatz, AMarkedFieldWithoutAGradeCountsNowhere)
{
    lenaInBeiden();
    AHRDaten& w = abitur();
    QApplication::setActiveWindow(&w);
    klicke(w.BerMax());
    ASSERT_EQ(w.AHRGk().text(), QStringLiteral("445"));
    ASSERT_EQ(w.Block1Text().text(), QStringLiteral("Block 1 (34 Kurse)"));
    const auto gedruckteKurse = [&w] {
        RecordingTarget rec;
        {
            const QScopedValueRollback<bool> okay(globalsModule.gPrintOkay, true);
            AbiKladde(w, &rec, QDate::currentDate(), 595, 842);
        }
        return texte(rec).filter(QStringLiteral("sind in die Wertung eingegangen")).value(0).section(u',', 0, 0);
    };

    TextField& seminar = w.N(zeile(QStringLiteral("Sem")), 3);
    ASSERT_EQ(seminar.text(), QString());
    klicke(seminar);
    ASSERT_EQ(kursmarken::wertung(seminar.backgroundColor()), WertungEinfach);
    klicke(w.BevelButton1());
    EXPECT_EQ(abiturZeigt().first(), QStringLiteral("445"));
    EXPECT_EQ(w.Block1Text().text(), QStringLiteral("Block 1 (34 Kurse)"));
    EXPECT_EQ(ui.messages(), std::vector<QString>{});
    EXPECT_EQ(gedruckteKurse(), QStringLiteral("34 Kurse sind in die Wertung eingegangen"));
    EXPECT_EQ(frisch::kladdeFehler(w), QStringList{});
    EXPECT_EQ(abiturVorschau(2), 1);

    // 9 points typed into the marked field: 35 courses, 454 points, E = Round(454 · 40 / 43).
    QApplication::setActiveWindow(&w);
    tippe(seminar, QStringLiteral("9"));
    ASSERT_EQ(kursmarken::wertung(seminar.backgroundColor()), WertungEinfach);
    klicke(w.BevelButton1());
    EXPECT_EQ(w.Block1Text().text(), QStringLiteral("Block 1 (35 Kurse)"));
    EXPECT_EQ(gedruckteKurse(), QStringLiteral("35 Kurse sind in die Wertung eingegangen"));
    EXPECT_EQ(frisch::kladdeFehler(w), QStringList{});

    // The FHR window's own sum: the automatic choice of semesters 1 and 2 (four courses of Teil 1,
    // eleven of Teil 2) is complete. An empty field marked beside it is a course without points,
    // as the FHR calculation reads one: one course too many, and in Teil 2 one without a grade.
    fhrAbschluss(1);
    const QStringList automatisch = fhrZeigt();
    ASSERT_EQ(automatisch.last(), QStringLiteral("2,0"));
    FHRDaten& f = fhr();
    klicke(f.FHRSumme());
    ASSERT_EQ(ui.messages(), std::vector<QString>{});
    BevelButton& leer = f.NS4(zeile(QStringLiteral("Sem")));
    ASSERT_EQ(leer.caption(), QString());
    for (int klicks = 1; klicks <= 2; ++klicks) {
        SCOPED_TRACE(klicks == 1 ? "grau" : "rosa");
        klicke(leer);
        ui.clear();
        klicke(f.FHRSumme());
        EXPECT_EQ(fhrZeigt().last(), QStringLiteral("---"));
        EXPECT_FALSE(ui.messages().empty());
        if (klicks == 1) {
            EXPECT_TRUE(ui.messages().back().contains(QStringLiteral("keine Note: Sem, 4. Semester")));
        }
    }
}

TEST_F(Rechnungssatz, ASubjectChangedInTheCatalogueEmptiesTheResultsThatReadIt)
{
    lenaInBeiden();
    fhrAbschluss(1);
    EXPECT_EQ(fhrZeigt(), (QStringList{"88", "120", "208", "2,0"}));
    AHRDaten& w = abitur();
    QApplication::setActiveWindow(&w);
    klicke(w.BerMax());
    EXPECT_EQ(w.AHRGk().text(), QStringLiteral("445"));

    // Englisch no longer a certificate language.
    Faecher& k = oeffneFaecher();
    zeileImKatalog(k, QStringLiteral("Eng"));
    tippe(k.FachZusatz(), QStringLiteral("---"));
    klicke(k.FachSpeichern());
    EXPECT_EQ(fhrZeigt(), (QStringList{"", "", "", ""}));
    EXPECT_EQ(w.AHRGk().text(), QString());
    EXPECT_EQ(AHRDaten::lampe(w.Canvas22()), LampeRot);
    QStringList zeilen = gespeicherteZeilen(fhr().sichern1(), QStringLiteral("Lena Hoffmann"));
    EXPECT_EQ(frisch::ergebniszeile(zeilen, QStringLiteral("FHR")), (QStringList{"", "0", "0"}));
    EXPECT_EQ(fhrVorschau(), 0);
    EXPECT_EQ(ui.messages(), std::vector<QString>{kFhrRechnen});
    klicke(fhr().BerFHR());
    EXPECT_EQ(fhrZeigt().mid(0, 3), (QStringList{"88", "116", "204"}));

    // A subject of the list deleted: the same.
    ui.answers = {DialogButton::Action};
    zeileImKatalog(k, QStringLiteral("Phi"));
    klicke(k.Fachloeschen());
    EXPECT_EQ(fhrZeigt(), (QStringList{"", "", "", ""}));
}

TEST_F(Rechnungssatz, ASwitchToTheFhrWindowAndBackKeepsTheAverage)
{
    neuerLauf();
    lade(oeffneAbitur(Fensterwege::Weg::Startfenster).LadeDaten(), kLena.datei);
    AHRDaten& w = abitur();
    klicke(w.BerMax());
    klicke(w.BerPruef());
    const QStringList gerechnet = abiturZeigt() << w.Block1Text().text();
    EXPECT_EQ(gerechnet.mid(0, 4), (QStringList{"445", "220", "665", "1,9"}));
    zumFhr();
    zurueck();
    EXPECT_EQ(abiturZeigt() << abitur().Block1Text().text(), gerechnet);
    EXPECT_EQ(AHRDaten::lampe(abitur().Canvas22()), LampeGruen);
    EXPECT_EQ(AHRDaten::lampe(abitur().CanvasPr()), LampeGruen);
    // The result sheet prints the same total and average.
    EXPECT_EQ(abiturVorschau(2), 1);
    RecordingTarget rec;
    {
        const QScopedValueRollback<bool> okay(globalsModule.gPrintOkay, true);
        AbiKladde(abitur(), &rec, QDate::currentDate(), 595, 842);
    }
    const QStringList t = texte(rec);
    EXPECT_EQ(nach(t, QStringLiteral("Punktzahl der Gesamtqualifikation")), QStringLiteral("665"));
    EXPECT_EQ(nach(t, QStringLiteral("Durchschnittsnote")), QStringLiteral("1,9"));
}

// A loaded Block 1 is not known to have passed: Block 2 computed beside it forms no total. The
// window that shows the student again after a switch forms none of its own either, whether the
// student goes there and back or both windows stay open.
TEST_F(Rechnungssatz, BlockTwoBesideALoadedBlockOneFormsNoTotalAfterASwitch)
{
    neuerLauf();
    lade(oeffneAbitur(Fensterwege::Weg::Startfenster).LadeDaten(), kLena.datei);
    klicke(abitur().BerPruef());
    const QStringList gerechnet = abiturZeigt();
    EXPECT_EQ(gerechnet.mid(0, 3), (QStringList{"445", "220", ""}));
    zumFhr();
    zurueck();
    EXPECT_EQ(abiturZeigt(), gerechnet);
}

} // namespace
