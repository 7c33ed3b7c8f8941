// Whether a total and an average stand beside the two blocks is decided by one rule, whichever
// calculation ran last: the same inputs give the same total and average, and an average never
// stands without its total.

#include "beide_fenster.h"

#include "shell/kursmarken.h"

#include <QHelpEvent>
#include <QToolTip>

#include <array>

namespace {

class GesamtRegel : public BeideFenster {
protected:
    // Lena in the Abitur window from a new start, both blocks computed.
    AHRDaten& lenaMitBeidenBloecken()
    {
        neuerLauf();
        AHRDaten& w = oeffneAbitur(Fensterwege::Weg::Startfenster);
        lade(w.LadeDaten(), kLena.datei);
        klicke(w.BerMax());
        klicke(w.BerPruef());
        return w;
    }

    // Why „Gesamtergebnis“ prints no total: the reason's lines, from its beginning on, joined.
    static QString grundAufDemBlatt(AHRDaten& w)
    {
        RecordingTarget rec;
        frisch::zeichneKladde(w, rec);
        QStringList zeilen;
        double links = 0;
        for (const RecordingTarget::Op& op : rec.texts())
            if (zeilen.isEmpty() ? op.text.startsWith(QStringLiteral("Kein Gesamtergebnis")) : op.x == links) {
                links = op.x;
                zeilen << op.text;
            }
        return zeilen.join(QLatin1Char(' '));
    }

    // The tooltip shown where the mouse rests on a result field, as the application asks for it.
    static QString tooltip(QWidget& feld)
    {
        QHelpEvent ruhe(QEvent::ToolTip, feld.rect().center(), feld.mapToGlobal(feld.rect().center()));
        QApplication::sendEvent(&feld, &ruhe);
        const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
        QToolTip::hideText();
        return text;
    }

    // What the own selection's marks are changed by before Σ.
    enum class Marke { Dazu, Weg, Leer };

    // The first field in row order that the change takes: a white one with a grade (one click,
    // grey), a marked one (clicked to white), or one without a grade (one click, grey).
    static void aendereMarke(AHRDaten& w, Marke marke)
    {
        for (int r = 0; r < int(faecherZeilen()); ++r)
            for (int k = 1; k <= 4; ++k) {
                TextField& feld = w.N(r, k);
                const Integer wertung = kursmarken::wertung(feld.backgroundColor());
                const bool note = !feld.text().trimmed().isEmpty();
                if (marke == Marke::Dazu && wertung == WertungKeine && note) {
                    klicke(feld);
                    return;
                }
                if (marke == Marke::Weg && wertung != WertungKeine) {
                    while (kursmarken::wertung(feld.backgroundColor()) != WertungKeine)
                        klicke(feld);
                    return;
                }
                if (marke == Marke::Leer && wertung == WertungKeine && !note) {
                    klicke(feld);
                    return;
                }
            }
    }

    // Every figure shown, printed on „Gesamtergebnis“ and saved agrees with every other and with
    // one rule: the total beside two blocks this sitting passed, its average, the printed course
    // count and points from the printed grid, the file's points the window's.
    QStringList unstimmig(AHRDaten& w, frisch::Herkunft block1, bool block2Gerechnet, const frisch::Geladen& geladen)
    {
        QStringList u = frisch::abiturFehler(w, block1, block2Gerechnet, geladen);
        u << frisch::kladdeFehler(w);
        const QString punkte = w.AHRPunkte().text();
        if (!punkte.isEmpty() &&
            punkte != text::str(text::intVal(w.AHRGk().text()) + text::intVal(w.AHRPruef().text())))
            u << QStringLiteral("Gesamt %1 ist nicht Block 1 + Block 2").arg(punkte);
        if (!punkte.isEmpty() && w.AHRErg().text() != BerechneAHR(text::intVal(punkte)))
            u << QStringLiteral("Durchschnitt %1 ist nicht der von %2").arg(w.AHRErg().text(), punkte);
        if (punkte.isEmpty() && !w.AHRErg().text().isEmpty() && w.AHRErg().text() != QStringLiteral("---"))
            u << QStringLiteral("Durchschnitt %1 ohne Gesamt").arg(w.AHRErg().text());
        speichere(w.SchSpeichern());
        const QStringList zeilen =
            QString::fromUtf8(inhalt(ziel.filePath(w.SchName().text() + QStringLiteral(".txt")))).split('\n');
        const QStringList datei = frisch::ergebniszeile(zeilen, QStringLiteral("Abitur"));
        if (datei.mid(1, 2) != (QStringList{w.AHRGk().text(), w.AHRPruef().text()}))
            u << QStringLiteral("Datei %1, Fenster %2 | %3")
                     .arg(datei.join(';'), w.AHRGk().text(), w.AHRPruef().text());
        return u;
    }
};

// The example students (Gy, AGy, HaK), each loaded; then Block 1, the own selection's sum after a
// mark added, taken away or set on an empty field, and Block 2, in every order. After each press
// every figure agrees, and pressing the same button once more gives the same figures.
TEST_F(GesamtRegel, EveryOrderOfThePressesGivesFiguresThatAgree)
{
    enum Knopf { Block1, Summe, Block2 };
    const std::vector<std::array<Knopf, 3>> folgen = {{Block1, Summe, Block2}, {Block1, Block2, Summe},
                                                      {Summe, Block1, Block2}, {Summe, Block2, Block1},
                                                      {Block2, Block1, Summe}, {Block2, Summe, Block1}};
    int geprueft = 0;
    for (const Schueler* s : {&kLena, &kMurat, &kJana})
        for (const Marke marke : {Marke::Dazu, Marke::Weg, Marke::Leer})
            for (const auto& folge : folgen) {
                QString spur = s->datei;
                neuerLauf();
                AHRDaten& w = oeffneAbitur(Fensterwege::Weg::Startfenster);
                lade(w.LadeDaten(), s->datei);
                const frisch::Geladen geladen = frisch::geladen();
                frisch::Herkunft block1 = frisch::Herkunft::Offen;
                bool block2 = false;
                for (const Knopf knopf : folge) {
                    QWidget* taste = nullptr;
                    switch (knopf) {
                    case Block1:
                        spur += QStringLiteral(", Block 1");
                        taste = &w.BerMax();
                        block1 = frisch::Herkunft::Auto;
                        break;
                    case Summe:
                        spur += QStringLiteral(", Marke %1 und Σ").arg(int(marke));
                        aendereMarke(w, marke);
                        taste = &w.BevelButton1();
                        block1 = frisch::Herkunft::Summe;
                        break;
                    case Block2:
                        spur += QStringLiteral(", Block 2");
                        taste = &w.BerPruef();
                        block2 = true;
                        break;
                    }
                    ui.clear();
                    ui.answers.clear();
                    klicke(*taste);
                    const QStringList gezeigt = abiturErgebnis(w);
                    EXPECT_EQ(unstimmig(w, block1, block2, geladen), QStringList{}) << spur.toStdString();
                    ui.clear();
                    klicke(*taste);
                    EXPECT_EQ(abiturErgebnis(w), gezeigt) << spur.toStdString() << ", noch einmal";
                    ++geprueft;
                }
            }
    EXPECT_EQ(geprueft, 3 * 3 * 6 * 3);
}

// Lena, both blocks computed (665, 1,9); then 2 points typed into every course Block 1 counted:
// the own selection's sum gives 80 points, below the 100 beside which a total stands. Block 2
// pressed again on the same inputs gives the same: neither a total nor an average.
TEST_F(GesamtRegel, AnOwnSumBelowOneHundredMakesNoTotalWhicheverBlockRanLast)
{
    AHRDaten& w = lenaMitBeidenBloecken();
    ASSERT_EQ(abiturErgebnis(w), (QStringList{"445", "220", "665", "1,9"}));
    for (int r = 0; r < int(faecherZeilen()); ++r)
        for (int k = 1; k <= 4; ++k)
            if (kursmarken::wertung(w.N(r, k).backgroundColor()) != WertungKeine)
                tippeTasten(w.N(r, k), QStringLiteral("2"));
    klicke(w.BevelButton1());
    const QStringList summe = abiturErgebnis(w);
    EXPECT_EQ(summe, (QStringList{"80", "220", "", ""}));
    klicke(w.BerPruef());
    EXPECT_EQ(abiturErgebnis(w), summe);
    klicke(w.BevelButton1());
    EXPECT_EQ(abiturErgebnis(w), summe);
}

// Lena, both blocks computed (665, 1,9); one click into the empty Physik S1 field turns the Block 1
// lamp red, and Σ, which judges nothing and leaves the lamp as it is, gives 445 again. Beside the
// red lamp neither a total nor an average stands, whichever block ran last, and „Gesamtergebnis“
// says why; „Block 1 : Kurse“ judges the courses again and the total is back.
TEST_F(GesamtRegel, NoTotalStandsBesideARedBlockOneLamp)
{
    AHRDaten& w = lenaMitBeidenBloecken();
    ASSERT_EQ(abiturErgebnis(w), (QStringList{"445", "220", "665", "1,9"}));
    klicke(w.N(zeileVon(QStringLiteral("Phy")), 1));
    for (QWidget* knopf : {static_cast<QWidget*>(&w.BevelButton1()), static_cast<QWidget*>(&w.BerPruef())}) {
        klicke(*knopf);
        EXPECT_EQ(abiturErgebnis(w), (QStringList{"445", "220", "", ""}));
        EXPECT_EQ(AHRDaten::lampe(w.Canvas22()), LampeRot);
    }
    RecordingTarget rec;
    frisch::zeichneKladde(w, rec);
    QStringList texte;
    for (const RecordingTarget::Op& op : rec.texts())
        texte << op.text;
    EXPECT_TRUE(texte.join(QLatin1Char(' '))
                    .contains(QStringLiteral(
                        "Kein Gesamtergebnis: Die Summe der eigenen Kursauswahl (Σ) ist nicht auf die Auflagen von "
                        "Block 1 geprüft.")))
        << texte.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(frisch::gedrucktNach(rec, QStringLiteral("Punktzahl der Gesamtqualifikation")), QString());
    klicke(w.BerMax());
    EXPECT_EQ(abiturErgebnis(w), (QStringList{"445", "220", "665", "1,9"}));
    EXPECT_EQ(AHRDaten::lampe(w.Canvas22()), LampeGruen);
}

// Everything that stands in the way of a total is named at once, on „Gesamtergebnis“ and in the
// tooltip of the total and the average, whichever obstacle the user mends first.
// - Lena loaded, the 2nd examination's profile tick taken away, „Block 1 : Kurse“: Block 1 fails,
//   and Block 2, whose inputs the tick is, is no longer calculated.
// - Lena, the own selection's sum beside a red Block 1 lamp, then Block 2 failed with 2 points in
//   the written examinations: the unchecked sum and the failed Block 2.
TEST_F(GesamtRegel, ARefusedTotalNamesEveryObstacleAtOnce)
{
    const QString summe =
        QStringLiteral("Die Summe der eigenen Kursauswahl (Σ) ist nicht auf die Auflagen von Block 1 geprüft.");
    const struct {
        const char* was;
        std::function<void(AHRDaten&)> schritte;
        QStringList hindernisse;
    } faelle[] = {
        {"profile tick taken away",
         [](AHRDaten& w) {
             ASSERT_TRUE(w.prof(1).Value());
             klicke(w.prof(1));
             ASSERT_FALSE(w.prof(1).Value());
             klicke(w.BerMax());
         },
         {QStringLiteral("Block 1 ist nicht bestanden: Ein Profil gebendes Fach (Prüfungsfach) fehlt."),
          QStringLiteral("Block 2 ist noch nicht berechnet (Knopf „Block 2 : Prüfungen“).")}},
        {"own sum beside a failed Block 2",
         [](AHRDaten& w) {
             klicke(w.BerMax());
             klicke(w.N(zeileVon(QStringLiteral("Phy")), 1));
             klicke(w.BevelButton1());
             for (int j = 0; j < 3; ++j)
                 tippeTasten(w.Ps(j), QStringLiteral("2"));
             klicke(w.BerPruef());
         },
         {summe, QStringLiteral("Block 2 ist nicht bestanden: Block 2 hat weniger als 100 Punkte. Mindestens drei "
                                "Prüfungen haben weniger als 25 Punkte. Keine schriftliche Prüfung auf erhöhtem "
                                "Anforderungsniveau hat 25 Punkte.")}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        neuerLauf();
        AHRDaten& w = oeffneAbitur(Fensterwege::Weg::Startfenster);
        lade(w.LadeDaten(), kLena.datei);
        f.schritte(w);
        ASSERT_EQ(w.AHRPunkte().text(), QString());
        EXPECT_EQ(grundAufDemBlatt(w), QStringLiteral("Kein Gesamtergebnis: ") + f.hindernisse.join(QLatin1Char(' ')));
        for (TextField* feld : {&w.AHRPunkte(), &w.AHRErg()}) {
            SCOPED_TRACE(feld->objectName().toStdString());
            EXPECT_EQ(tooltip(*feld), feld->toolTip() + QStringLiteral("\n\nKein Gesamtergebnis:\n") +
                                          f.hindernisse.join(QLatin1Char('\n')));
        }
    }
}

} // namespace
