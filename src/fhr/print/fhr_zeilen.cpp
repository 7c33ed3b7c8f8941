// The print layout of the FHR sheet and its three row drawers: block I, block II and the cells
// of the table of results that count nowhere. Each drawer goes on with the subject after the one
// its kind drew last, takes the results of its kind from the table and writes -1 over them, so
// that no later row or cell prints them again.

#include "fhr/print/fhr_druck.h"

#include "fhr/window/fhr_daten.h"
#include "model/globals.h"
#include "model/subjects.h"
#include "printing/printing.h"

#include <optional>

namespace {

// A row's texts stand this far above the line under the row, so that descenders clear it.
constexpr Integer kZeilenAbstand = 3;

// The marks of the print layout, by the part a result counts in (FHRRechnung::anteil).
constexpr Integer kRose = 1;    // Teil 1
constexpr Integer kGrau = 2;    // Teil 2, once
constexpr Integer kDoppelt = 3; // the Hansa-Kolleg's doubled Teil 2 course

// Columns of the print layout.
constexpr Integer kMarke1 = 0;
constexpr Integer kPunkte1 = 1;
constexpr Integer kMarke2 = 2;
constexpr Integer kPunkte2 = 3;

// The subject rows of the sheet: one per subject of the list, at most the window's 30.
Integer faecher()
{
    return faecherZeilen();
}

double x(Integer offset)
{
    return static_cast<double>(globalsModule.RaLi + offset);
}

void centred(DrawTarget& g, Integer a, Integer b, Integer y, const QString& s)
{
    CntrPrinting(g, globalsModule.RaLi + a, globalsModule.RaLi + b, y, s);
}

// The name a row shows for subject i; two long names have a short form of their own.
QString fachText(Integer i)
{
    const QString code = globalsModule.Faechernam[i];
    if (code.toUpper() == QStringLiteral("PGW"))
        return QStringLiteral("Pol./Gesell./Wirt.");
    if (text::same(code, QStringLiteral("DSp")))
        return QStringLiteral("Darstell. Spiel");
    return Fachname(code);
}

// One semester of a row: its points, the doubled result with its note, or "-" for none.
struct Ergebnis {
    std::optional<Integer> punkte;
    bool doppelt = false;

    QString text() const
    {
        if (!punkte)
            return QStringLiteral("-");
        return text::str(*punkte) + (doppelt ? QStringLiteral(" (2fach)") : QString());
    }
    Integer anzahl() const { return punkte ? 1 : 0; }
    Integer summe() const { return punkte ? (doppelt ? 2 : 1) * *punkte : 0; }
};

// Takes the points of a cell out of the table.
Integer nimm(FHRTabelle& noten, Integer r, Integer spalte)
{
    const Integer punkte = noten(r, spalte);
    noten(r, spalte) = -1;
    return punkte;
}

// Where the scan of a drawer stops: the subject it drew, or the end of the list.
void weiter(Integer& pos, Integer i)
{
    pos = i >= faecher() ? faecher() : i;
}

// The semester cells of the pair that are to be printed.
struct Zeile {
    Ergebnis erstes, zweites;
    bool leer() const { return !erstes.punkte && !zweites.punkte; }
};

// Block I takes Teil 2: the grey marks and the Hansa-Kolleg's doubled course. The first
// semester keeps its mark, so the table at the foot never lists it.
Zeile nimmFach1(FHRTabelle& noten, Integer r)
{
    auto teil2 = [](Integer marke) { return marke == kGrau || marke == kDoppelt; };
    Zeile z;
    if (teil2(noten(r, kMarke1)))
        z.erstes = Ergebnis{nimm(noten, r, kPunkte1), noten(r, kMarke1) == kDoppelt};
    if (teil2(noten(r, kMarke2))) {
        z.zweites = Ergebnis{nimm(noten, r, kPunkte2), noten(r, kMarke2) == kDoppelt};
        noten(r, kMarke2) = -1;
    }
    return z;
}

// Block II takes Teil 1.
Zeile nimmFach2(FHRTabelle& noten, Integer r)
{
    Zeile z;
    if (noten(r, kMarke1) == kRose)
        z.erstes.punkte = nimm(noten, r, kPunkte1);
    if (noten(r, kMarke2) == kRose)
        z.zweites.punkte = nimm(noten, r, kPunkte2);
    return z;
}

// The table at the foot takes every result that carries neither mark.
Zeile nimmFachA1(FHRTabelle& noten, Integer r)
{
    Zeile z;
    auto frei = [&](Integer marke, Integer punkte) {
        return noten(r, punkte) >= 0 && noten(r, marke) != kRose && noten(r, marke) != kGrau &&
               noten(r, marke) != kDoppelt;
    };
    if (frei(kMarke1, kPunkte1))
        z.erstes.punkte = nimm(noten, r, kPunkte1);
    if (frei(kMarke2, kPunkte2))
        z.zweites.punkte = nimm(noten, r, kPunkte2);
    return z;
}

// Scans the subjects after pos for the first that the take rules give a line; sets pos. The
// subject's number, or 0 when none is left.
template <class Take> Integer suche(FHRTabelle& noten, Integer& pos, Zeile& zeile, Take take)
{
    for (Integer i = pos + 1; i <= faecher(); ++i) {
        zeile = take(noten, i - 1);
        if (!zeile.leer()) {
            weiter(pos, i);
            return i;
        }
    }
    pos = faecher();
    return 0;
}

} // namespace

void NotenlesenFHR(FHRDaten& window)
{
    FHRTabelle& noten = window.noten;
    const Integer n = faecher();
    for (Integer r = 0; r <= n; ++r)
        for (Integer c = kMarke1; c <= kPunkte2; ++c)
            noten(r, c) = -1;

    // Points above 0 only; a mark without points counts nowhere. Where a marked result counts is
    // the own selection's rule, which reads the marks beside it too.
    const FHRRechnung rechnung = window.rechnung();
    const Integer erstes = window.sem1;
    if (erstes != 1 && erstes != 2 && erstes != 3 && erstes != 5)
        return;
    for (Integer r = 0; r < n; ++r) {
        for (const Integer semester : {erstes, erstes + 1}) {
            const Integer marke = semester == erstes ? kMarke1 : kMarke2;
            const Integer punkte = text::intVal(rechnung.kurs(r, semester)->Text);
            if (punkte <= 0)
                continue;
            noten(r, marke + 1) = punkte;
            const FHRAnteil a = rechnung.anteil(r, semester);
            if (a.teil == FHRTeil::Teil1)
                noten(r, marke) = kRose;
            else if (a.teil == FHRTeil::Teil2)
                noten(r, marke) = a.doppelt ? kDoppelt : kGrau;
        }
    }
}

FHRBloecke fhrBloecke(FHRTabelle noten)
{
    // The sheet's rows as FHRBestaetig draws them; the two blocks take disjoint results, so their
    // order does not matter.
    FHRBloecke b;
    auto block = [&noten](auto take, Integer zeilen, Integer& summe, bool& ausgelassen) {
        Integer pos = 0;
        for (Integer k = 0; k < zeilen; ++k) {
            Zeile z;
            if (suche(noten, pos, z, take) != 0)
                summe += z.erstes.summe() + z.zweites.summe();
        }
        Zeile rest;
        ausgelassen = ausgelassen || suche(noten, pos, rest, take) != 0;
    };
    block(nimmFach1, kFHRZeilenI, b.summeI, b.ausgelassen);
    block(nimmFach2, kFHRZeilenII, b.summeII, b.ausgelassen);
    const FHRGewichte w = fhrGewichte();
    b.summeI *= w.teil2;
    b.summeII *= w.teil1;
    return b;
}

void FHRFach1(DrawTarget& g, FHRTabelle& noten, Integer& y, Integer& anzahl, Integer& summe, Integer& pos)
{
    Zeile z;
    const Integer i = suche(noten, pos, z, nimmFach1);
    if (i == 0)
        return;
    y += 18;
    const Integer n = z.erstes.anzahl() + z.zweites.anzahl();
    // A name too long for its column is drawn smaller rather than across the rule.
    FitPrinting(g, globalsModule.RaLi + 50, globalsModule.RaLi + 128, y - kZeilenAbstand, fachText(i));
    centred(g, 130, 190, y - kZeilenAbstand, text::str(n));
    centred(g, 190, 250, y - kZeilenAbstand, z.erstes.text());
    centred(g, 250, 310, y - kZeilenAbstand, z.zweites.text());
    g.drawLine(x(47), static_cast<double>(y), x(310), static_cast<double>(y));
    anzahl += n;
    summe += z.erstes.summe() + z.zweites.summe();
}

void FHRFach2(DrawTarget& g, FHRTabelle& noten, Integer& y, Integer& anzahl, Integer& summe, Integer& pos)
{
    Zeile z;
    const Integer i = suche(noten, pos, z, nimmFach2);
    if (i == 0)
        return;
    FitPrinting(g, globalsModule.RaLi + 323, globalsModule.RaLi + 408, y - kZeilenAbstand, fachText(i));
    centred(g, 410, 470, y - kZeilenAbstand, z.erstes.text());
    centred(g, 470, 530, y - kZeilenAbstand, z.zweites.text());
    g.drawLine(x(320), static_cast<double>(y), x(530), static_cast<double>(y));
    anzahl += z.erstes.anzahl() + z.zweites.anzahl();
    summe += z.erstes.summe() + z.zweites.summe();
}

void FHRFachA1(DrawTarget& g, FHRTabelle& noten, Integer& y, Integer& pos, Integer xFach, Integer x1, Integer x2,
               Integer x3)
{
    Zeile z;
    const Integer i = suche(noten, pos, z, nimmFachA1);
    const QString fach = i == 0 ? QStringLiteral("-") : fachText(i);
    FitPrinting(g, globalsModule.RaLi + xFach + 3, globalsModule.RaLi + x1 - 2, y - 3, fach);
    centred(g, x1, x2, y - 2, z.erstes.text());
    centred(g, x2, x3, y - 2, z.zweites.text());
    g.drawLine(x(xFach), static_cast<double>(y), x(x3), static_cast<double>(y));
}
