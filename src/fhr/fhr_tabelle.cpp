// The ground every FHR calculation stands on: the calculation table built from the window's
// controls for the chosen semester pair, the course marks, the area flags, the grade text of
// a total, and the entry point of the automatic calculation.

#include "fhr/fhr_intern.h"
#include "fhr/fhr_rechnung.h"

#include "model/globals.h"

#include <utility>

// Turns the window's state for one pair of semesters into the numbers and marks the calculation
// works on. BerFHR_Action fixes the pair in sem1, clears the old marks and hands over to the
// routine of the school form. The table's loading and the pair-relative field lookup both depend
// on sem1, so it must be set first. Marks set on the course fields outlast the calculation: anteil
// later reads from their colour which part a course counts in and at what weight.
FHRRechnung::FHRRechnung()
{
    niv.fill(Kugel::Weiss1);
    nivW.fill(Kugel::Weiss1);
    FHRSem.fill(false);
    noten.fill(0);
}

// Keeps the mapping from pair to fields in the const overload alone; the cast only takes off the
// const that as_const put on.
Kursfeld* FHRRechnung::kursfeld(Integer zeile, Integer spalte)
{
    return const_cast<Kursfeld*>(std::as_const(*this).kursfeld(zeile, spalte));
}

// Where the pair has a field, its text decides and the table is ignored: an entered 0 is a grade,
// an empty field is not, and a course already taken from the table still answers true. Callers
// therefore test the table's value as well. The table decides only where there is no field.
bool FHRRechnung::mitNote(Integer zeile, Integer spalte, const FHRTabelle& tabelle) const
{
    const Kursfeld* k = kursfeld(zeile, spalte);
    return k ? !text::trim(k->Text).isEmpty() : tabelle(zeile, spalte) >= 0;
}

bool FHRRechnung::belegt(Integer zeile) const
{
    return mitNote(zeile, 1, noten) || mitNote(zeile, 2, noten);
}

// The row check comes first so that an invalid row never reaches the table. Column 0 holds the 1
// that datenlesen writes for a subject raised in both semesters.
bool FHRRechnung::erhoehtBelegt(Integer zeile) const
{
    return fhr::gueltigeZeile(zeile) && noten(zeile, 0) == 1 && belegt(zeile);
}

const Kursfeld* FHRRechnung::kursfeld(Integer zeile, Integer spalte) const
{
    if (zeile < 0 || zeile > 29 || (spalte != 1 && spalte != 2))
        return nullptr;
    const bool erstes = spalte == 1;
    // There is no case 4: semester 4 and the first semester of the first pass form no pair, so
    // such a value yields no field.
    switch (sem1) {
    case 1:
        return erstes ? &NS1[zeile] : &NS2[zeile];
    case 2:
        return erstes ? &NS2[zeile] : &NS3[zeile];
    case 3:
        return erstes ? &NS3[zeile] : &NS4[zeile];
    case 5:
        return erstes ? &SW1[zeile] : &SW2[zeile];
    default:
        return nullptr;
    }
}

void FHRRechnung::markiere(Integer zeile, Integer spalte, Marke marke)
{
    if (Kursfeld* k = kursfeld(zeile, spalte))
        k->Auswahl = marke;
}

void FHRRechnung::auswahlloesch()
{
    // All six semesters are cleared, not just the chosen pair, because anteil can be asked about
    // any semester and would still count marks left by an earlier pair.
    for (Integer r = 0; r <= 29; ++r) {
        NS1[r].Auswahl = Marke::Weiss;
        NS2[r].Auswahl = Marke::Weiss;
        NS3[r].Auswahl = Marke::Weiss;
        NS4[r].Auswahl = Marke::Weiss;
    }
    for (Integer r = 0; r <= 29; ++r) {
        SW1[r].Auswahl = Marke::Weiss;
        SW2[r].Auswahl = Marke::Weiss;
    }
}

// Reports whether the subject is raised in both semesters of the pair and which two fields hold
// its grades. For an unknown pair it returns false and leaves the outputs untouched.
bool FHRRechnung::imPaar(Integer r, Integer paarNr, bool& erhoeht, const Kursfeld*& erstes,
                         const Kursfeld*& zweites) const
{
    switch (paarNr) {
    case 1:
        erhoeht = niv[r] == Kugel::Blau1;
        erstes = &NS1[r];
        zweites = &NS2[r];
        return true;
    case 2:
        // This pair straddles two entries: niv[r] covers semesters 1 and 2, niv[r + 30] covers 3
        // and 4. Weissblau means raised in semester 2 only, which is enough here, whereas pair 1
        // needs Blau1.
        erhoeht = (niv[r] == Kugel::Blau1 || niv[r] == Kugel::Weissblau) && niv[r + 30] == Kugel::Blau1;
        erstes = &NS2[r];
        zweites = &NS3[r];
        return true;
    case 3:
        erhoeht = niv[r + 30] == Kugel::Blau1;
        erstes = &NS3[r];
        zweites = &NS4[r];
        return true;
    case 5:
        erhoeht = nivW[r] == Kugel::Blau1;
        erstes = &SW1[r];
        zweites = &SW2[r];
        return true;
    default:
        return false;
    }
}

void FHRRechnung::datenlesen()
{
    flDeu = flSpr = flMat = flNw = flGw = false;
    for (Integer r = 0; r <= 29; ++r) {
        NS1[r].Auswahl = NS2[r].Auswahl = NS3[r].Auswahl = NS4[r].Auswahl = Marke::Weiss;
        SW1[r].Auswahl = SW2[r].Auswahl = Marke::Weiss;

        bool erhoeht = false;
        const Kursfeld* erstes = nullptr;
        const Kursfeld* zweites = nullptr;
        // Without a valid pair the marks and flags are still reset, but the table row keeps its
        // previous values.
        if (!imPaar(r, sem1, erhoeht, erstes, zweites))
            continue;
        noten(r, 0) = erhoeht ? 1 : 0;
        if (sem1 == 1 || sem1 == 2)
            noten(r, 11) = noten(r, 0);
        noten(r, 1) = text::intVal(erstes->Text);
        noten(r, 2) = text::intVal(zweites->Text);
    }
}

// The upper limits are exclusive, and GSW is itself the Mathematik row between the social and the
// natural sciences. A row outside these ranges belongs to no area.
fhr::Bereich fhr::bereichVon(Integer zeile)
{
    const GlobalsModule& g = globalsModule;
    if (zeile == 0)
        return Bereich::Deutsch;
    if (zeile >= 1 && zeile <= g.FSP - 1)
        return Bereich::Sprache;
    if (zeile >= g.KUM && zeile <= g.GSW - 1)
        return Bereich::Gesellschaft;
    if (zeile == g.GSW)
        return Bereich::Mathematik;
    if (zeile >= g.GSW + 1 && zeile <= g.NTW - 1)
        return Bereich::Natur;
    return Bereich::Keiner;
}

// Only ever sets flags, so calls for several rows add up; datenlesen is where they go back to
// false.
void FHRRechnung::bereich(Integer zeile)
{
    switch (fhr::bereichVon(zeile)) {
    case fhr::Bereich::Deutsch:
        flDeu = true;
        break;
    case fhr::Bereich::Sprache:
        flSpr = true;
        break;
    case fhr::Bereich::Gesellschaft:
        flGw = true;
        break;
    case fhr::Bereich::Mathematik:
        flMat = true;
        break;
    case fhr::Bereich::Natur:
        flNw = true;
        break;
    case fhr::Bereich::Keiner:
        break;
    }
}

QString FHRRechnung::FHRBerSchnitt(Integer gesamt)
{
    // 95 is the lowest total with a grade: 228 * 1000 / 57 = 4000 gives "4,0".
    if (gesamt < 95)
        return QStringLiteral("---");
    // The cap also protects the digit cutting below: from 267 on the quotient has only three
    // digits, and 982 would read "9,8". At 260 it is 1105, hence "1,1".
    if (gesamt > 260)
        return QStringLiteral("1,0");
    // (323 - total) / 57 cut, never rounded, to one decimal: n has four digits in this range.
    const QString n = text::str(text::toInteger(static_cast<double>(323 - gesamt) * 1000.0 / 57.0));
    return n.left(1) + QLatin1Char(',') + n.mid(1, 1);
}

void FHRRechnung::BerFHR_Action()
{
    Meldungen.clear();
    sem1 = gewaehltesPaar();
    // Leaves before the marks are cleared, so without a pair the previous marks stay as they were.
    if (sem1 == 0) {
        meldung(QStringLiteral("Bitte zwei aufeinanderfolgende Semester für die Berechnung wählen"));
        return;
    }
    auswahlloesch();
    if (fhr::istHansa())
        FHRBerHansa();
    else if (fhr::istAbend())
        FHRBerAGy();
    else
        FHRBerGym();
    if (FHRErg == QStringLiteral("---"))
        nenneFehlendesNiveau();
}

Integer FHRRechnung::gewaehltesPaar() const
{
    // A later pair overwrites an earlier one: with several ticked, the last wins.
    Integer paar = 0;
    // The boxes count from 0, the pairs from 1, and 3 is left out because boxes 3 and 4 are no
    // pair. With boxes 0, 1 and 2 ticked, pairs 1 and 2 both match and 2 is returned.
    for (Integer i : {0, 1, 2, 4}) {
        if (FHRSem[i] && FHRSem[i + 1])
            paar = i + 1;
    }
    return paar;
}

// Semesters 3 and 4 share one level entry, as do the two of the first pass; only semesters 1 and 2
// can differ within an entry.
bool FHRRechnung::erhoehtIm(Integer zeile, Integer semester) const
{
    switch (semester) {
    case 1:
        return niv[zeile] == Kugel::Blau1 || niv[zeile] == Kugel::Blauweis;
    case 2:
        return niv[zeile] == Kugel::Blau1 || niv[zeile] == Kugel::Weissblau;
    case 3:
    case 4:
        return niv[zeile + 30] == Kugel::Blau1;
    default:
        return nivW[zeile] == Kugel::Blau1;
    }
}

// Teil 1 takes only subjects raised in both semesters of the pair, and a student typed by hand
// often has no raised level for the first semesters at all. A refusal without such a subject
// says what is missing: any raised level in the two semesters, a raised level in the one
// semester that has none, or one subject raised in both.
void FHRRechnung::nenneFehlendesNiveau()
{
    const Integer erstes = sem1;
    const Integer zweites = sem1 + 1;
    bool imErsten = false;
    bool imZweiten = false;
    for (Integer r = 0; r < fhr::zeilen(); ++r) {
        // One subject raised in both semesters means the refusal has another cause, so no sentence
        // is added.
        if (erhoehtIm(r, erstes) && erhoehtIm(r, zweites))
            return;
        imErsten = imErsten || erhoehtIm(r, erstes);
        imZweiten = imZweiten || erhoehtIm(r, zweites);
    }
    QString satz;
    // The two mixed cases arise only for pairs 1 and 2. In pairs 3 and 5 both semesters read the
    // same entry, so any raised subject has already ended the loop above.
    if (imErsten && imZweiten)
        satz = QStringLiteral("Kein Fach ist im ") + text::str(erstes) + QStringLiteral(". und im ") +
               text::str(zweites) + QStringLiteral(". Semester zugleich auf erhöhtem Niveau gesetzt.");
    else if (imErsten || imZweiten)
        satz = QStringLiteral("Im ") + text::str(imErsten ? zweites : erstes) +
               QStringLiteral(". Semester ist kein Fach auf erhöhtem Niveau gesetzt.");
    else if (sem1 == 5)
        satz = QStringLiteral("Für die Semester des 1. Durchgangs ist kein Fach auf erhöhtem Niveau gesetzt.");
    else
        satz = QStringLiteral("Für das ") + text::str(erstes) + QStringLiteral(". und ") + text::str(zweites) +
               QStringLiteral(". Semester ist kein Fach auf erhöhtem Niveau gesetzt.");
    const QString schluss = QStringLiteral("Keine Fachhochschulreife möglich.");
    for (QString& m : Meldungen)
        if (m.endsWith(schluss)) {
            // Puts the reason in front of the closing phrase, inside the first message that ends
            // with it; the loop takes references so that the stored message changes. Without such
            // a message the reason becomes one of its own.
            m.insert(m.size() - schluss.size(), satz + QLatin1Char(' '));
            return;
        }
    meldung(satz);
}

QString fhrWertung(Integer gewicht)
{
    switch (gewicht) {
    case 1:
        return QStringLiteral("einfach");
    case 2:
        return QStringLiteral("doppelt");
    case 3:
        return QStringLiteral("dreifach");
    default:
        return text::str(gewicht) + QStringLiteral("-fach");
    }
}

FHRMindest fhrMindest()
{
    const fhr::Regeln r = fhr::regeln();
    return {r.mindestTeil1, r.mindestTeil2};
}

FHRKurszahlen fhrKurszahlen()
{
    const fhr::Regeln r = fhr::regeln();
    return {r.kurseTeil1, r.mindestKurseTeil2, r.hoechstKurseTeil2};
}

FHRGewichte fhrGewichte()
{
    // The order is Teil 1, then Teil 2. The Hansa-Kolleg shares the second pair of weights, so its
    // doubled Teil 2 course weighs 2 * 1 = 2, the same as a Teil 1 course.
    if (fhr::istAbend())
        return {3, 2};
    return {2, 1};
}

// Takes the semester itself, 1 to 6 with 5 and 6 for the first pass, and does not depend on sem1
// as kursfeld does.
const Kursfeld* FHRRechnung::kurs(Integer zeile, Integer semester) const
{
    if (zeile < 0 || zeile > 29)
        return nullptr;
    switch (semester) {
    case 1:
        return &NS1[zeile];
    case 2:
        return &NS2[zeile];
    case 3:
        return &NS3[zeile];
    case 4:
        return &NS4[zeile];
    case 5:
        return &SW1[zeile];
    case 6:
        return &SW2[zeile];
    default:
        return nullptr;
    }
}

FHRAnteil FHRRechnung::anteil(Integer zeile, Integer semester) const
{
    const Kursfeld* k = kurs(zeile, semester);
    // A course with neither mark counts nowhere and gets the default share.
    if (!k || (k->Auswahl != Marke::Rose && k->Auswahl != Marke::Grau))
        return {};
    const FHRGewichte gewicht = fhrGewichte();
    if (k->Auswahl == Marke::Grau)
        return {FHRTeil::Teil2, false, gewicht.teil2};
    if (!fhr::istHansa())
        return {FHRTeil::Teil1, false, gewicht.teil1};
    // The semesters beside it: the regular ones follow one another, the first pass has two.
    auto rose = [&](Integer s) {
        const Kursfeld* n = kurs(zeile, s);
        return n && n->Auswahl == Marke::Rose;
    };
    // At the Hansa-Kolleg a rose course belongs to Teil 1 only beside another rose one of the same
    // subject. Rose in 2 and 3 makes both Teil 1; rose in 2 alone is the doubled Teil 2 course.
    // Semesters 4 and 5 are not neighbours.
    const bool nebenRose = semester <= 4 ? (semester > 1 && rose(semester - 1)) || (semester < 4 && rose(semester + 1))
                                         : rose(semester == 5 ? 6 : 5);
    if (nebenRose)
        return {FHRTeil::Teil1, false, gewicht.teil1};
    return {FHRTeil::Teil2, true, 2 * gewicht.teil2};
}
