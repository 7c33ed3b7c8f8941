#pragma once
// What a fresh calculation of the inputs a window shows gives, worked out on copies with the
// window-independent calculations, and the results a window, the FHR sheet or a saved file shows
// that are neither empty nor that. The windows and the shared state are left as they were.
//
// A result may come from the automatic calculation or from the sum of the courses the user
// marked; each holds only while the inputs of its own kind do. Results loaded from a file (or
// whose kind nobody knows) may be either.

#include "abitur/block1.h"
#include "abitur/block2.h"
#include "abitur/durchschnitt.h"
#include "abitur/print/abitur_druck.h"
#include "abitur/window/ahr_daten.h"
#include "fhr/fhr_rechnung.h"
#include "fhr/print/fhr_druck.h"
#include "fhr/window/fhr_daten.h"
#include "model/globals.h"
#include "printing/draw_target.h"
#include "support/aufzeichnung_abitur.h"
#include "support/aufzeichnung_blatt.h"
#include "support/aufzeichnung_fhr.h"
#include "support/fhr_blatt.h"
#include "support/subject_rows.h"

#include <QDate>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

#include <vector>

namespace frisch {

enum class Herkunft { Offen, Auto, Summe };

// The shared state as it was, back when the calculation on it is done.
class GeteilterStandBleibt {
public:
    GeteilterStandBleibt() = default;
    GeteilterStandBleibt(const GeteilterStandBleibt&) = delete;
    GeteilterStandBleibt& operator=(const GeteilterStandBleibt&) = delete;
    ~GeteilterStandBleibt() { globalsModule = m_vorher; }

private:
    GlobalsModule m_vorher = globalsModule;
};

// Whether a points field refuses its text: anything but digits of 0 to 15 points, a letter among
// digits too ("1o" is no 1); an oral field also takes "-" and "--". The empty text is no entry.
inline bool ungueltig(const QString& t, bool muendlich = false)
{
    if (t.isEmpty() || (muendlich && (t == QStringLiteral("-") || t == QStringLiteral("--"))))
        return false;
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return true;
    return text::val(t) > 15;
}

// Whether a weekly-hours field refuses its text: anything but digits ("3a" is no 3 hours, "a4" no
// 0). The empty text is none.
inline bool stundenUngueltig(const QString& t)
{
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return true;
    return false;
}

// What the file loaded last brought: its Block 1 points, which an own selection may have given
// (no file keeps the marks), and its FHR result with the inputs it brought: while they hold, so
// does the result.
struct Geladen {
    QString block1;
    QString fhrZeile;
    QStringList fhrEingaben;
    // As the FHR window shows it: Teil 1, Teil 2, their sum, the grade; empty without a result.
    QStringList fhrFelder;
};

// ---- The Abitur window

// What each result field of the Abitur window may show besides nothing.
struct AbiturGueltig {
    QStringList block1, block1Text, block2;
    std::array<QStringList, 4> pg;
    bool block1Gruen = false; // the automatic Block 1 passes
    bool block2Bestanden = false;
};

inline AbiturGueltig abiturGueltig(AHRDaten& w, Herkunft block1, const Geladen& geladen)
{
    AbiturGueltig g;
    if (block1 == Herkunft::Offen && !geladen.block1.isEmpty())
        g.block1 << geladen.block1;
    // A refused grade (above 15, or no number) or hours that are no number refuse Block 1, a refused examination
    // entry Block 2, which reads no semester grade; a field that is hidden nothing reads.
    bool block1Verweigert = false;
    for (int r = 0; r < int(faecherZeilen()); ++r) {
        for (int k = 1; k <= 4; ++k)
            block1Verweigert = block1Verweigert || (!w.N(r, k).isHidden() && ungueltig(w.N(r, k).text()));
        // Block 1 weighs the courses by their hours.
        block1Verweigert = block1Verweigert || (!w.wost(r).isHidden() && stundenUngueltig(w.wost(r).text()));
    }
    bool block2Verweigert = false;
    for (int j = 0; j < 4; ++j)
        for (const TextField* feld : {&w.Ps(j), &w.Pm(j), &w.prkt1(j), &w.prkt2(j)})
            block2Verweigert = block2Verweigert || (!feld->isHidden() && ungueltig(feld->text(), feld == &w.Pm(j)));

    const GeteilterStandBleibt bleibt;
    const bool eASport = w.eASport;
    // What Block 2 reads from the shared state, as its button copies it there.
    w.LeseDaten(false);
    GlobalsModule& gm = globalsModule;
    gm.Schulform = w.Abend().value()                      ? QStringLiteral("AGy")
                   : w.Hansa().value() || w.BIM().value() ? QStringLiteral("HaK")
                                                          : QStringLiteral("Gy");
    gm.bim = w.BIM().value();
    gm.hansa = w.Hansa().value();
    const AbiturEingabe ein = w.eingabe();
    if (!block1Verweigert) {
        if (block1 != Herkunft::Summe) {
            const Block1Ergebnis auto1 = aufzeichnung::ergebnis(::Block1(ein));
            g.block1 << note2(auto1.fenster.punkte.value_or(KeinWert));
            g.block1Text << auto1.fenster.Block1Text.value_or(QString());
        }
        if (block1 != Herkunft::Auto) {
            const AbiturAusgabe summe = aufzeichnung::ergebnis(::BevelButton1_Action(ein));
            if (summe.punkte)
                g.block1 << text::str(*summe.punkte);
            if (summe.Block1Text)
                g.block1Text << *summe.Block1Text;
        }
        g.block1Gruen = ::Block1(ein).fenster.lampe == LampeGruen;
    }
    if (!block2Verweigert) {
        const Block2Ergebnis b2 = aufzeichnung::ergebnis(::BerechnePruefSch(ein, w.eASport));
        g.block2 << text::str(b2.summe);
        for (std::size_t j = 0; j < 4; ++j)
            g.pg[j] << text::str(b2.r[j + 1]);
        g.block2Bestanden = b2.bestanden;
    }
    w.eASport = eASport;
    return g;
}

inline QString erwartet(const QStringList& gueltig)
{
    return gueltig.isEmpty() ? QStringLiteral("nichts") : QLatin1Char('"') + gueltig.join("\" oder \"") + '"';
}

// The result fields of the Abitur window that show what no fresh calculation gives. block1: what
// gave the Block 1 points shown (Offen: a grade file, or nothing); block2Gerechnet: whether
// „Block 2 : Prüfungen“ was pressed since the last load, so that the Block 2 points shown are its.
// The total and its average stand by one rule: beside two blocks that a calculation of this
// sitting passed (Block 1 above 99 points), and only there; "---" only beside a block that a
// calculation of this sitting failed. The own selection's sum judges nothing: its points stand
// beside a total only while the Block 1 lamp is green.
inline QStringList abiturFehler(AHRDaten& w, Herkunft block1, bool block2Gerechnet, const Geladen& geladen)
{
    const AbiturGueltig g = abiturGueltig(w, block1, geladen);
    QStringList u;
    auto feld = [&u](const QString& name, const QString& gezeigt, const QStringList& gueltig) {
        if (!gezeigt.isEmpty() && !gueltig.contains(gezeigt))
            u << QStringLiteral("%1 zeigt \"%2\", frisch %3").arg(name, gezeigt, erwartet(gueltig));
    };
    const QString b1 = w.AHRGk().text();
    const QString b2 = w.AHRPruef().text();
    feld(QStringLiteral("Block 1"), b1, g.block1);
    // The label names a course count only as a calculation wrote it.
    if (w.Block1Text().text().contains(QRegularExpression(QStringLiteral("\\(\\d+ Kurse\\)"))))
        feld(QStringLiteral("Block1Text"), w.Block1Text().text(), g.block1Text);
    feld(QStringLiteral("Block 2"), b2, g.block2);
    for (int j = 0; j < 4; ++j)
        feld(QStringLiteral("PG(%1)").arg(j), w.PG(j).text(), g.pg[std::size_t(j)]);

    const QString gesamt = w.AHRPunkte().text();
    const bool block1Gescheitert = block1 == Herkunft::Auto && !b1.isEmpty() && g.block1.contains(b1) && !g.block1Gruen;
    const bool block2Gescheitert = block2Gerechnet && !b2.isEmpty() && g.block2.contains(b2) && !g.block2Bestanden;
    const bool beideBestanden =
        !b1.isEmpty() && !b2.isEmpty() && g.block1.contains(b1) && g.block2.contains(b2) && block1 != Herkunft::Offen &&
        block2Gerechnet && g.block2Bestanden &&
        (block1 == Herkunft::Summe ? AHRDaten::lampe(w.Canvas22()) == LampeGruen : g.block1Gruen) &&
        text::intVal(b1) > 99;
    const QString sollGesamt = beideBestanden ? text::str(text::intVal(b1) + text::intVal(b2)) : QString();
    const QString sollSchnitt = block1Gescheitert || block2Gescheitert ? QStringLiteral("---")
                                : beideBestanden                       ? BerechneAHR(text::intVal(sollGesamt))
                                                                       : QString();
    if (gesamt != (block1Gescheitert || block2Gescheitert ? QString() : sollGesamt) || w.AHRErg().text() != sollSchnitt)
        u << QStringLiteral(
                 "Gesamt \"%1\", Durchschnitt \"%2\" zu Block 1 \"%3\", Block 2 \"%4\"; frisch \"%5\", \"%6\"")
                 .arg(gesamt, w.AHRErg().text(), b1, b2,
                      block1Gescheitert || block2Gescheitert ? QString() : sollGesamt, sollSchnitt);
    if (AHRDaten::lampe(w.Canvas22()) == LampeGruen && !g.block1Gruen)
        u << QStringLiteral("Lampe Block 1 grün, frisch nicht bestanden");
    if (AHRDaten::lampe(w.CanvasPr()) == LampeGruen && !g.block2Bestanden)
        u << QStringLiteral("Lampe Block 2 grün, frisch nicht bestanden");
    return u;
}

// ---- The FHR window

inline QString fhrSchulform(const FHRDaten& f)
{
    return f.Abend().value() ? QStringLiteral("AGy") : f.Hansa().value() ? QStringLiteral("HaK") : QStringLiteral("Gy");
}

// The FHR window's student as the shared state holds it, for a window that is closed.
inline FHRRechnung fhrAusGeteiltem()
{
    const GlobalsModule& g = globalsModule;
    FHRRechnung f;
    auto marke = [](Integer w) {
        return w == WertungDoppelt ? Marke::Rose : w == WertungEinfach ? Marke::Grau : Marke::Weiss;
    };
    auto kugel = [](Integer c) {
        return c == 1 ? Kugel::Blau1 : c == 3 ? Kugel::Blauweis : c == 4 ? Kugel::Weissblau : Kugel::Weiss1;
    };
    for (int i = 1; i <= int(faecherZeilen()); ++i) {
        const int r = i - 1;
        f.NS1[r] = Kursfeld{note5(g.daten(i, 1)), marke(g.fhrWertung(i, 1))};
        f.NS2[r] = Kursfeld{note5(g.daten(i, 2)), marke(g.fhrWertung(i, 2))};
        f.NS3[r] = Kursfeld{note5(g.daten(i, 3)), marke(g.fhrWertung(i, 3))};
        f.NS4[r] = Kursfeld{note5(g.daten(i, 4)), marke(g.fhrWertung(i, 4))};
        f.SW1[r] = Kursfeld{note5(g.daten(i, 5)), marke(g.fhrWertung(i, 5))};
        f.SW2[r] = Kursfeld{note5(g.daten(i, 6)), marke(g.fhrWertung(i, 6))};
        f.niv[r] = kugel(g.daten(i, 10));
        f.niv[r + 30] = g.daten(i, 11) == 1 ? Kugel::Blau1 : Kugel::Weiss1;
        f.nivW[r] = g.daten(i, 12) == 1 ? Kugel::Blau1 : Kugel::Weiss1;
    }
    for (int b = 0; b <= 5; ++b)
        f.FHRSem[b] = g.fhrPaar[std::size_t(b)];
    f.sem1 = g.fhrSem1;
    return f;
}

// Whether the calculation (or, with summe, the own selection's sum) refuses the grades: one
// above 15 that is shown, or read though the repeated year's columns are hidden.
inline bool fhrVerweigert(const FHRRechnung& f, bool erstdurchgangGezeigt, bool summe)
{
    for (int r = 0; r < int(faecherZeilen()); ++r) {
        for (const Kursfeld* k : {&f.NS1[r], &f.NS2[r], &f.NS3[r], &f.NS4[r]})
            if (ungueltig(k->Text))
                return true;
        for (const Kursfeld* k : {&f.SW1[r], &f.SW2[r]}) {
            const bool gelesen = erstdurchgangGezeigt || (summe ? k->Auswahl == Marke::Grau || k->Auswahl == Marke::Rose
                                                                : f.FHRSem[4] && f.FHRSem[5]);
            if (gelesen && ungueltig(k->Text))
                return true;
        }
    }
    return false;
}

inline FHRRechnung fhrRechne(FHRRechnung f, const QString& schulform, bool summe)
{
    const GeteilterStandBleibt bleibt;
    globalsModule.Schulform = schulform;
    f.Kurse1.clear();
    f.Kurse2.clear();
    f.FHRSum.clear();
    f.FHRErg.clear();
    if (summe)
        f.FHRSumme_Action();
    else
        f.BerFHR_Action();
    // The window's fields show no negative sum.
    for (QString* t : {&f.Kurse1, &f.Kurse2, &f.FHRSum})
        if (text::val(*t) < 0)
            *t = QStringLiteral("0");
    aufzeichnung::ergebnis(f);
    return f;
}

// The fresh results of the kinds art allows; with alleePaare an unknown result's automatic
// calculation for every regular pair, since a file does not say which pair it was.
inline std::vector<FHRRechnung> fhrGueltig(const FHRRechnung& ein, bool erstdurchgangGezeigt, const QString& schulform,
                                           Herkunft art, bool allePaare = false)
{
    std::vector<FHRRechnung> g;
    if (art != Herkunft::Summe && !fhrVerweigert(ein, erstdurchgangGezeigt, false)) {
        if (allePaare && art == Herkunft::Offen) {
            for (int p = 0; p < 3; ++p) {
                FHRRechnung paar = ein;
                for (int b = 0; b <= 5; ++b)
                    paar.FHRSem[b] = b == p || b == p + 1;
                g.push_back(fhrRechne(paar, schulform, false));
            }
        } else {
            g.push_back(fhrRechne(ein, schulform, false));
        }
    }
    if (art != Herkunft::Auto && !fhrVerweigert(ein, erstdurchgangGezeigt, true))
        g.push_back(fhrRechne(ein, schulform, true));
    return g;
}

// What the FHR results are calculated from, marks and semester pair aside.
inline QStringList fhrEingaben(const FHRRechnung& f, const QString& schulform)
{
    QStringList z{schulform};
    for (int r = 0; r < 30; ++r) {
        z << QStringLiteral("%1 %2 %3 %4 %5 %6")
                 .arg(f.NS1[r].Text, f.NS2[r].Text, f.NS3[r].Text, f.NS4[r].Text, f.SW1[r].Text, f.SW2[r].Text);
        z << QStringLiteral("%1 %2 %3").arg(int(f.niv[r])).arg(int(f.niv[r + 30])).arg(int(f.nivW[r]));
    }
    return z;
}

// What the shared state holds right after a load.
inline Geladen geladen()
{
    const GlobalsModule& g = globalsModule;
    Geladen l{note2(g.AHRT1),
              QStringList{g.FHRErgebn, note2(g.FHRT1), note2(g.FHRT2)}.join(QLatin1Char(';')),
              fhrEingaben(fhrAusGeteiltem(), effektiveSchulform()),
              {}};
    if (!g.FHRErgebn.isEmpty() || g.FHRT1 != 0 || g.FHRT2 != 0) {
        QString note = g.FHRErgebn.trimmed();
        if (note.startsWith(QStringLiteral("FHR")))
            note = note.mid(3).trimmed();
        l.fhrFelder = {note2(g.FHRT1), note2(g.FHRT2),
                       g.FHRT1 >= 0 && g.FHRT2 >= 0 ? QString::number(g.FHRT1 + g.FHRT2) : QString(), note};
    }
    return l;
}

// Whether the FHR window shows the result its file brought, with the inputs it brought.
inline bool zeigtGeladenes(FHRDaten& f, const Geladen& geladen)
{
    const QStringList gezeigt{f.Kurse1().text(), f.Kurse2().text(), f.FHRSum().text(), f.FHRErg().text()};
    return !geladen.fhrFelder.isEmpty() && gezeigt == geladen.fhrFelder &&
           fhrEingaben(f.rechnung(), fhrSchulform(f)) == geladen.fhrEingaben;
}

// The result fields of the FHR window that show what no fresh calculation gives, nor the file
// that was loaded while its inputs hold.
inline QStringList fhrFehler(FHRDaten& f, Herkunft art, const Geladen& geladen)
{
    if (art == Herkunft::Offen && zeigtGeladenes(f, geladen))
        return {};
    const std::vector<FHRRechnung> gueltig = fhrGueltig(f.rechnung(), f.wiederholung().value(), fhrSchulform(f), art);
    const QStringList gezeigt{f.Kurse1().text(), f.Kurse2().text(), f.FHRSum().text(), f.FHRErg().text()};
    auto passt = [&gezeigt](const QStringList& e) {
        for (int i = 0; i < 4; ++i)
            if (!gezeigt[i].isEmpty() && gezeigt[i] != e[i])
                return false;
        return true;
    };
    QStringList frisch;
    bool ok = passt({QString(), QString(), QString(), QString()});
    for (const FHRRechnung& r : gueltig) {
        const QStringList e{r.Kurse1, r.Kurse2, r.FHRSum, r.FHRErg};
        ok = ok || passt(e);
        frisch << e.join(QStringLiteral(" | "));
    }
    if (ok)
        return {};
    return {
        QStringLiteral("FHR-Ergebnis zeigt %1, frisch %2").arg(gezeigt.join(QStringLiteral(" | ")), erwartet(frisch))};
}

// The own sum of the marks a passed automatic calculation set, as the window shows them now, gives
// that calculation's figures: it counts every course where the calculation counted it.
inline QStringList eigeneSummeFehler(FHRDaten& f)
{
    const QStringList gezeigt{f.Kurse1().text(), f.Kurse2().text(), f.FHRSum().text(), f.FHRErg().text()};
    if (gezeigt[3].isEmpty() || gezeigt[3] == QStringLiteral("---"))
        return {};
    const FHRRechnung summe = fhrRechne(f.rechnung(), fhrSchulform(f), true);
    const QStringList e{summe.Kurse1, summe.Kurse2, summe.FHRSum, summe.FHRErg};
    if (e == gezeigt)
        return {};
    return {QStringLiteral("Eigene Summe der Markierungen der Berechnung %1, die Berechnung %2")
                .arg(e.join(QStringLiteral(" | ")), gezeigt.join(QStringLiteral(" | ")))};
}

// The FHR sheet as the window would print it now, read as a teacher reads it: each block's listed
// results add up to its printed sum, the two sums to the total, which is the one the window shows
// and one a fresh calculation gives; block II (the higher weight) holds Teil 1, block I Teil 2
// (the Hansa-Kolleg's doubled course among it), whichever gave the result. Without a passed
// result shown, beside a loaded one (it lists no courses), or with one the sheet cannot list, the
// print is refused (fhrBlattDruckFehler).
inline QStringList fhrBlattFehler(FHRDaten& f, Herkunft art, const Geladen& geladen = {})
{
    // A loaded result lists no courses: the print asks for the calculation first.
    if (fhrVerweigert(f.rechnung(), f.wiederholung().value(), false) ||
        (art == Herkunft::Offen && zeigtGeladenes(f, geladen)))
        return {}; // the print is refused
    const QString gezeigt = f.FHRSum().text();
    if (f.FHRErg().text().isEmpty() || f.FHRErg().text() == QStringLiteral("---"))
        return {};
    RecordingTarget rec;
    {
        const FHRTabelle noten = f.noten;
        const bool okay = globalsModule.gPrintOkay;
        globalsModule.gPrintOkay = true;
        const bool verweigert = !fhrBlattUnvollstaendig(f).isEmpty();
        if (!verweigert)
            FHRBestaetig(f, &rec, 595, 842);
        aufzeichnung::blatt(rec);
        globalsModule.gPrintOkay = okay;
        f.noten = noten;
        if (verweigert)
            return {};
    }
    const fhrblatt::Blatt blatt = fhrblatt::lies(rec, double(globalsModule.RaLi));
    QStringList fehler = fhrblatt::rechneNach(blatt);
    QStringList frisch;
    for (const FHRRechnung& r : fhrGueltig(f.rechnung(), f.wiederholung().value(), fhrSchulform(f), art))
        frisch << r.FHRSum;
    if (blatt.gesamt != gezeigt || blatt.note != f.FHRErg().text())
        fehler << QStringLiteral("FHR-Blatt druckt %1 / %2, das Fenster zeigt %3 / %4")
                      .arg(blatt.gesamt, blatt.note, gezeigt, f.FHRErg().text());
    if (blatt.II.gedruckt != f.Kurse1().text() || blatt.I.gedruckt != f.Kurse2().text())
        fehler << QStringLiteral("FHR-Blatt druckt Block I %1 / Block II %2, das Fenster zeigt Teil 1 %3 / Teil 2 %4")
                      .arg(blatt.I.gedruckt, blatt.II.gedruckt, f.Kurse1().text(), f.Kurse2().text());
    if (!frisch.contains(blatt.gesamt))
        fehler << QStringLiteral("FHR-Blatt druckt Gesamtergebnis %1, frisch %2").arg(blatt.gesamt, erwartet(frisch));
    return fehler;
}

// Whether the FHR sheet was printed (gedruckt) only beside a passed result the window shows.
inline QStringList fhrBlattDruckFehler(FHRDaten& f, bool gedruckt)
{
    const QString note = f.FHRErg().text();
    if (!gedruckt || (!note.isEmpty() && note != QStringLiteral("---")))
        return {};
    return {QStringLiteral("FHR-Blatt gedruckt, das Fenster zeigt kein bestandenes Ergebnis (\"%1\")").arg(note)};
}

// What the result sheet's course grid marks as counted, read as a teacher reads it: each bold
// grade a course, a starred one (red) counted twice; the special learning achievement, whose box
// the grid has when it counts in Block 1, counts once, with its points (bold beside "Punkte:"),
// if any.
struct KladdenRaster {
    Integer kurse = 0;   // the courses marked, each once
    Integer doppelt = 0; // of them counted twice
    Integer P = 0;       // their points, the doubled twice, with the achievement's
    Integer S = 0;       // the courses with the doubled twice, with the achievement
};

inline KladdenRaster kladdenRaster(const RecordingTarget& rec)
{
    const std::vector<RecordingTarget::Op> ops = rec.texts();
    std::vector<double> punkteZeilen;
    for (const RecordingTarget::Op& op : ops)
        if (op.text == QStringLiteral("Punkte:"))
            punkteZeilen.push_back(op.y);
    KladdenRaster r;
    bool lernleistung = false;
    for (const RecordingTarget::Op& op : ops) {
        if (op.text.startsWith(QStringLiteral("Besondere Lernleistung:")))
            lernleistung = true;
        if (!op.bold)
            continue;
        if (op.color == QColor(210, 6, 10) && op.text.startsWith(QLatin1Char('*'))) {
            ++r.kurse;
            ++r.doppelt;
            r.P += 2 * op.text.mid(1).toLongLong();
        } else if (op.color == QColor(5, 10, 165)) {
            r.P += op.text.toLongLong();
            if (std::find(punkteZeilen.begin(), punkteZeilen.end(), op.y) == punkteZeilen.end())
                ++r.kurse;
        }
    }
    r.S = r.kurse + r.doppelt + (lernleistung ? 1 : 0);
    return r;
}

// „Gesamtergebnis“ as the window would print it now, drawn into rec.
inline void zeichneKladde(AHRDaten& w, RecordingTarget& rec)
{
    const bool okay = globalsModule.gPrintOkay;
    globalsModule.gPrintOkay = true;
    AbiKladde(w, &rec, QDate(2026, 1, 1), 595, 842);
    globalsModule.gPrintOkay = okay;
    aufzeichnung::blatt(rec);
}

// The value a sheet draws on the label's line, right of it: empty when none is, "(nichts)" when
// the label itself is not drawn.
inline QString gedrucktNach(const RecordingTarget& rec, const QString& label)
{
    const std::vector<RecordingTarget::Op> ops = rec.texts();
    for (const RecordingTarget::Op& l : ops)
        if (l.text == label) {
            for (const RecordingTarget::Op& op : ops)
                if (op.y == l.y && op.x > l.x)
                    return op.text;
            return QString();
        }
    return QStringLiteral("(nichts)");
}

// The result sheet ("Gesamtergebnis") as the window would print it now: its Block 1 formula
// holds and is the one its course grid shows (the course count, the points and the divisor of
// the courses it marks), its E, total and average are the window's, and it prints no total where
// the window shows none.
inline QStringList kladdeFehler(AHRDaten& w)
{
    const std::optional<Block1Formel>& satz = globalsModule.satz.block1;
    if (!satz || w.AHRGk().text().isEmpty() || satz->S <= 0 || RundeE(satz->P, satz->S) != globalsModule.AHRT1)
        return {}; // the print is refused
    RecordingTarget rec;
    zeichneKladde(w, rec);
    QStringList t;
    for (const RecordingTarget::Op& op : rec.texts())
        t << op.text;
    const auto nach = [&rec](const QString& label) { return gedrucktNach(rec, label); };
    QStringList fehler;
    const QString formel = t.filter(QStringLiteral("ergibt sich nach der Formel")).value(0);
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("E = \\((\\d+) \\* 40\\) / (\\d+) = (\\d+)\\.")).match(formel);
    if (!m.hasMatch() || m.captured(3) != w.AHRGk().text() ||
        m.captured(3).toLongLong() != std::llround(m.captured(1).toDouble() * 40 / m.captured(2).toDouble()))
        fehler << QStringLiteral("Gesamtergebnis: \"%1\" bei Block 1 %2").arg(formel, w.AHRGk().text());
    if (nach(QStringLiteral("Punktzahl der Gesamtqualifikation")) != w.AHRPunkte().text() ||
        nach(QStringLiteral("Durchschnittsnote")) != w.AHRErg().text())
        fehler << QStringLiteral("Gesamtergebnis druckt %1 / %2, das Fenster zeigt %3 / %4")
                      .arg(nach(QStringLiteral("Punktzahl der Gesamtqualifikation")),
                           nach(QStringLiteral("Durchschnittsnote")), w.AHRPunkte().text(), w.AHRErg().text());
    // The grid is held to the printed figures of every Block 1, the own selection's sum and a
    // failed automatic run included.
    const KladdenRaster raster = kladdenRaster(rec);
    const QString kurse = t.filter(QStringLiteral("sind in die Wertung eingegangen")).value(0);
    const QRegularExpressionMatch k =
        QRegularExpression(QStringLiteral("^(\\d+) Kurse.* eingegangen, (\\d+) Punkte")).match(kurse);
    if (!k.hasMatch() || k.captured(1).toLongLong() != raster.kurse || k.captured(2).toLongLong() != raster.P ||
        m.captured(1).toLongLong() != raster.P || m.captured(2).toLongLong() != raster.S)
        fehler << QStringLiteral("Gesamtergebnis: \"%1\" und \"%2\", das Raster zählt %3 Kurse (%4 doppelt), "
                                 "%5 Punkte, S = %6")
                      .arg(kurse, formel)
                      .arg(raster.kurse)
                      .arg(raster.doppelt)
                      .arg(raster.P)
                      .arg(raster.S);
    return fehler;
}

// ---- The grade file

// The result line under the line titel ("Abitur", "FHR"): result text, Teil 1, Teil 2.
inline QStringList ergebniszeile(const QStringList& zeilen, const QString& titel)
{
    qsizetype i = 0;
    while (i < zeilen.size() && zeilen[i].trimmed() != titel)
        ++i;
    if (i + 1 >= zeilen.size())
        return {};
    QStringList z = zeilen[i + 1].split(QLatin1Char(';'));
    // The reader trims each field (a file may end its lines with CR LF).
    for (QString& feld : z)
        feld = feld.trimmed();
    while (z.size() < 3)
        z << QString();
    return z;
}

// The result lines of a saved plain file that hold neither nothing nor a fresh calculation's
// results. The Abitur line is checked against an open Abitur window; the FHR line against the
// open FHR window or, while it is closed, the student as the shared state holds it.
inline QStringList dateiFehler(const QByteArray& datei, Herkunft abiturArt, Herkunft fhrArt, const Geladen& geladen)
{
    const QStringList zeilen = QString::fromUtf8(datei).split(QLatin1Char('\n'));
    QStringList u;
    if (AHRDaten* w = AHRDaten::existing()) {
        const QStringList z = ergebniszeile(zeilen, QStringLiteral("Abitur"));
        const AbiturGueltig g = abiturGueltig(*w, abiturArt, geladen);
        if (z.size() >= 3 && !z[1].isEmpty() && !g.block1.contains(z[1]))
            u << QStringLiteral("Datei: Block 1 \"%1\", frisch %2").arg(z[1], erwartet(g.block1));
        if (z.size() >= 3 && !z[2].isEmpty() && !g.block2.contains(z[2]))
            u << QStringLiteral("Datei: Block 2 \"%1\", frisch %2").arg(z[2], erwartet(g.block2));
    }
    const QStringList z = ergebniszeile(zeilen, QStringLiteral("FHR"));
    if (z.size() < 3)
        return u;
    auto leer = [](const QString& t) { return t.isEmpty() || t == QStringLiteral("0"); };
    if ((z[0].isEmpty() || z[0] == QStringLiteral("FHR")) && leer(z[1]) && leer(z[2]))
        return u;
    FHRDaten* f = FHRDaten::existing();
    const FHRRechnung ein = f ? f->rechnung() : fhrAusGeteiltem();
    const bool whl = f ? f->wiederholung().value() : globalsModule.whl;
    const QString form = f ? fhrSchulform(*f) : effektiveSchulform();
    QStringList frisch;
    for (const FHRRechnung& r : fhrGueltig(ein, whl, form, fhrArt, true))
        frisch << QStringList{QStringLiteral("FHR") + text::trim(r.FHRErg), text::str(text::intVal(r.Kurse1)),
                              text::str(text::intVal(r.Kurse2))}
                      .join(QLatin1Char(';'));
    const QString zeile = z.mid(0, 3).join(QLatin1Char(';'));
    if (fhrArt == Herkunft::Offen && zeile == geladen.fhrZeile && fhrEingaben(ein, form) == geladen.fhrEingaben)
        return u;
    if (!frisch.contains(zeile))
        u << QStringLiteral("Datei: FHR \"%1\", frisch %2").arg(zeile, erwartet(frisch));
    return u;
}

} // namespace frisch
