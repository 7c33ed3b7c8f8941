// The ground every FHR calculation stands on: the calculation table built from the window's
// controls for the chosen semester pair, the course marks, the area flags, the grade text of
// a total, and the two entry points of the window (automatic calculation, sum of the user's
// own marks).

#include "fhr/fhr_intern.h"
#include "fhr/fhr_rechnung.h"

#include "model/globals.h"

#include <utility>

namespace {

// The decimal text the result fields show.
QString zahl(Integer v)
{
    return text::str(v);
}

} // namespace

FHRRechnung::FHRRechnung()
{
    niv.fill(Kugel::Weiss1);
    nivW.fill(Kugel::Weiss1);
    FHRSem.fill(false);
    noten.fill(0);
}

void nimmKurs(Integer v, Integer& punkte, Integer& unterkurse)
{
    punkte += v;
    if (v == 0)
        unterkurse += 50;
    else if (v < 5)
        unterkurse += 1;
}

Kursfeld* FHRRechnung::kursfeld(Integer zeile, Integer spalte)
{
    return const_cast<Kursfeld*>(std::as_const(*this).kursfeld(zeile, spalte));
}

bool FHRRechnung::mitNote(Integer zeile, Integer spalte, const FHRTabelle& tabelle) const
{
    const Kursfeld* k = kursfeld(zeile, spalte);
    return k ? !text::trim(k->Text).isEmpty() : tabelle(zeile, spalte) >= 0;
}

bool FHRRechnung::belegt(Integer zeile) const
{
    return mitNote(zeile, 1, noten) || mitNote(zeile, 2, noten);
}

bool FHRRechnung::erhoehtBelegt(Integer zeile) const
{
    return fhr::gueltigeZeile(zeile) && noten(zeile, 0) == 1 && belegt(zeile);
}

const Kursfeld* FHRRechnung::kursfeld(Integer zeile, Integer spalte) const
{
    if (zeile < 0 || zeile > 29 || (spalte != 1 && spalte != 2))
        return nullptr;
    const bool erstes = spalte == 1;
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

void FHRRechnung::datenlesen()
{
    flDeu = flSpr = flMat = flNw = flGw = false;
    for (Integer r = 0; r <= 29; ++r) {
        NS1[r].Auswahl = NS2[r].Auswahl = NS3[r].Auswahl = NS4[r].Auswahl = Marke::Weiss;
        SW1[r].Auswahl = SW2[r].Auswahl = Marke::Weiss;

        bool erhoeht = false;
        const Kursfeld* erstes = nullptr;
        const Kursfeld* zweites = nullptr;
        switch (sem1) {
        case 1:
            erhoeht = niv[r] == Kugel::Blau1;
            erstes = &NS1[r];
            zweites = &NS2[r];
            break;
        case 2:
            erhoeht = (niv[r] == Kugel::Blau1 || niv[r] == Kugel::Weissblau) && niv[r + 30] == Kugel::Blau1;
            erstes = &NS2[r];
            zweites = &NS3[r];
            break;
        case 3:
            erhoeht = niv[r + 30] == Kugel::Blau1;
            erstes = &NS3[r];
            zweites = &NS4[r];
            break;
        case 5:
            erhoeht = nivW[r] == Kugel::Blau1;
            erstes = &SW1[r];
            zweites = &SW2[r];
            break;
        default:
            continue;
        }
        noten(r, 0) = erhoeht ? 1 : 0;
        if (sem1 == 1 || sem1 == 2)
            noten(r, 11) = noten(r, 0);
        noten(r, 1) = text::intVal(erstes->Text);
        noten(r, 2) = text::intVal(zweites->Text);
    }
}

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

void FHRRechnung::bereich(Integer zeile)
{
    bereichAGy1(zeile, flDeu, flSpr, flGw, flMat, flNw);
}

void FHRRechnung::bereichAGy1(Integer zeile, bool& deu, bool& spr, bool& gw, bool& mat, bool& nw)
{
    switch (fhr::bereichVon(zeile)) {
    case fhr::Bereich::Deutsch:
        deu = true;
        break;
    case fhr::Bereich::Sprache:
        spr = true;
        break;
    case fhr::Bereich::Gesellschaft:
        gw = true;
        break;
    case fhr::Bereich::Mathematik:
        mat = true;
        break;
    case fhr::Bereich::Natur:
        nw = true;
        break;
    case fhr::Bereich::Keiner:
        break;
    }
}

QString FHRRechnung::FHRBerSchnitt(Integer gesamt)
{
    if (gesamt < 95)
        return QStringLiteral("---");
    if (gesamt > 260)
        return QStringLiteral("1,0");
    // (323 - total) / 57 cut, never rounded, to one decimal: n has four digits in this range.
    const QString n = text::str(text::toInteger(static_cast<double>(323 - gesamt) * 1000.0 / 57.0));
    return n.left(1) + QLatin1Char(',') + n.mid(1, 1);
}

void FHRRechnung::BerFHR_Action()
{
    Meldungen.clear();
    sem1 = 0;
    for (Integer i : {0, 1, 2, 4}) {
        if (FHRSem[i] && FHRSem[i + 1])
            sem1 = i + 1;
    }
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
        if (erhoehtIm(r, erstes) && erhoehtIm(r, zweites))
            return;
        imErsten = imErsten || erhoehtIm(r, erstes);
        imZweiten = imZweiten || erhoehtIm(r, zweites);
    }
    QString satz;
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
    if (fhr::istAbend())
        return {3, 2};
    return {2, 1};
}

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
    const bool nebenRose = semester <= 4 ? (semester > 1 && rose(semester - 1)) || (semester < 4 && rose(semester + 1))
                                         : rose(semester == 5 ? 6 : 5);
    if (nebenRose)
        return {FHRTeil::Teil1, false, gewicht.teil1};
    return {FHRTeil::Teil2, true, 2 * gewicht.teil2};
}

namespace {

// A marked course in a sentence: the subject's code and its semester.
QString kursName(Integer zeile, Integer semester)
{
    const QString fach = globalsModule.Faechernam[zeile + 1];
    if (semester <= 4)
        return fach + QStringLiteral(", ") + text::str(semester) + QStringLiteral(". Semester");
    return fach + QStringLiteral(", ") + text::str(semester - 4) + QStringLiteral(". Semester des 1. Durchgangs");
}

} // namespace

QStringList FHRRechnung::fehlendeBereiche() const
{
    bool deu = false, spr = false, gw = false, mat = false, nw = false;
    for (Integer r = 0; r <= 29; ++r) {
        for (Integer s = 1; s <= 6; ++s) {
            const FHRAnteil a = anteil(r, s);
            if (a.teil == FHRTeil::Teil1) {
                bereichAGy1(r, deu, spr, gw, mat, nw);
            } else if (a.teil == FHRTeil::Teil2) {
                deu = deu || fhr::teil2Fach(fhr::Bereich::Deutsch, r);
                mat = mat || fhr::teil2Fach(fhr::Bereich::Mathematik, r);
                spr = spr || fhr::teil2Fach(fhr::Bereich::Sprache, r);
                gw = gw || fhr::teil2Fach(fhr::Bereich::Gesellschaft, r);
                nw = nw || fhr::teil2Fach(fhr::Bereich::Natur, r);
            }
        }
    }
    QStringList saetze;
    auto fehlt = [&](bool gedeckt, const char* bereich) {
        if (!gedeckt)
            saetze << QStringLiteral("Es ist kein Kurs ") + QString::fromUtf8(bereich) + QStringLiteral(" ausgewählt.");
    };
    fehlt(deu, "in Deutsch");
    fehlt(mat, "in Mathematik");
    fehlt(spr, "in einer Sprache");
    if (fhr::regeln().gesellschaftOderNatur) {
        fehlt(gw || nw, "in einem gesellschaftsw. Fach oder einer Naturwissenschaft");
    } else {
        fehlt(nw, "in einer Naturwissenschaft");
        fehlt(gw, "in einem gesellschaftsw. Fach");
    }
    return saetze;
}

FHRRechnung::Auswahl FHRRechnung::zaehleAuswahl() const
{
    Auswahl z;
    for (Integer r = 0; r <= 29; ++r) {
        for (Integer s = 1; s <= 6; ++s) {
            const FHRAnteil a = anteil(r, s);
            if (a.teil == FHRTeil::Keiner)
                continue;
            // A marked field without a grade is a course the calculation would read with 0 points.
            const Kursfeld& k = *kurs(r, s);
            const double p = text::val(k.Text);
            const bool teil1 = a.teil == FHRTeil::Teil1;
            Integer& punkte = teil1 ? z.punkte1 : z.punkte2;
            punkte = text::toInteger(static_cast<double>(punkte) + p * static_cast<double>(a.faktor));
            ++(teil1 ? z.kurse1 : z.kurse2);
            if (p < 5)
                ++(teil1 ? z.unter5Teil1 : z.unter5Teil2);
            if (!teil1 && text::trim(k.Text).isEmpty())
                z.ohneNote << kursName(r, s);
            else if (!teil1 && p <= 0)
                z.nullTeil2 = true;
            if (a.doppelt)
                ++z.doppelte;
        }
    }
    return z;
}

namespace {

// The own sum's words for a rule of the calculation its marks break (gilt), and beside a part's
// too few courses its too many (zuViele); rose courses by the word of Teil 1's weight, "doppelt"
// or at the Abendgymnasium "dreifach".
QStringList eigeneWorte(fhr::Regel regel, bool gilt, bool zuViele)
{
    const QString hoeher = fhrWertung(fhrGewichte().teil1);
    QStringList saetze;
    switch (regel) {
    case fhr::Regel::KurseTeil1:
        if (gilt)
            saetze << QStringLiteral("Es sind nicht genügend ") + hoeher +
                          QStringLiteral(" gewertete Kurse ausgewählt.");
        if (zuViele)
            saetze << QStringLiteral("Es sind zu viele ") + hoeher + QStringLiteral(" gewertete Kurse ausgewählt.");
        break;
    case fhr::Regel::KurseTeil2:
        if (gilt)
            saetze << QStringLiteral("Es sind nicht genügend auf grundlegendem Niveau Kurse ausgewählt.");
        if (zuViele)
            saetze << QStringLiteral("Es sind zu viele Kurse auf grundlegendem Niveau ausgewählt.");
        break;
    case fhr::Regel::UnterkurseTeil1:
        if (gilt)
            saetze << QStringLiteral("Es sind zu viele ") + hoeher +
                          QStringLiteral(" zu zählende Kurse mit weniger als 5 Punkten ausgewählt.");
        break;
    case fhr::Regel::PunkteTeil1:
        if (gilt)
            saetze << QStringLiteral("Punktsumme in Teil 1 nicht erreicht.");
        break;
    case fhr::Regel::PunkteTeil2:
        if (gilt)
            saetze << QStringLiteral("Punktsumme in Teil 2 nicht erreicht.");
        break;
    case fhr::Regel::UnterkurseTeil2:
        if (gilt)
            saetze << QStringLiteral(
                "Es sind zu viele Kurse auf grundlegendem Niveau mit weniger als 5 Punkten ausgewählt.");
        break;
    }
    return saetze;
}

} // namespace

void FHRRechnung::FHRSumme_Action()
{
    Meldungen.clear();
    const Auswahl z = zaehleAuswahl();
    const Integer punkte1 = z.punkte1, punkte2 = z.punkte2;

    // The course counts as the counting rules name them by their marks: the rose ones (Teil 1's,
    // at the Hansa-Kolleg with its doubled Teil 2 course) and the grey ones. Every rule is the
    // calculation's, judged by the one list of rules it judges its figures by, and a selection that
    // breaks one fails.
    const fhr::Regeln regel = fhr::regeln();
    const Integer rose = z.kurse1 + z.doppelte;
    const Integer grau = z.kurse2 - z.doppelte;
    // A doubled course the marks lack is one rose course short of Teil 1's number, as the marks
    // count it; where they hold it, the parts hold the calculation's courses.
    const fhr::Stand stand{
        rose - regel.doppelteKurse, grau + regel.doppelteKurse, z.unter5Teil1, z.unter5Teil2, punkte1, punkte2};

    // One message in the calculation's order: the courses without points and the areas without a
    // course, then the rules.
    QStringList saetze;
    if (!z.ohneNote.isEmpty())
        saetze << QStringLiteral("Ein ausgewählter Kurs hat keine Note: ") + z.ohneNote.join(QStringLiteral("; ")) +
                      QStringLiteral(".");
    if (z.nullTeil2)
        saetze << QStringLiteral("Es ist ein Kurs mit 0 Punkten ausgewählt.");
    saetze << fehlendeBereiche();
    for (const fhr::Regel r : fhr::Reihenfolge) {
        const bool zuViele = (r == fhr::Regel::KurseTeil1 && rose > regel.kurseTeil1 + regel.doppelteKurse) ||
                             (r == fhr::Regel::KurseTeil2 && grau > regel.hoechstKurseTeil2);
        saetze << eigeneWorte(r, fhr::bricht(r, stand), zuViele);
    }
    const bool gebrochen = !saetze.isEmpty();
    if (gebrochen)
        meldung(saetze.join(QLatin1Char(' ')) + QLatin1Char(' ') + fhr::Schluss);

    if (punkte1 >= 0)
        Kurse1 = zahl(punkte1);
    if (punkte2 >= 0)
        Kurse2 = zahl(punkte2);
    FHRSum = zahl(punkte1 + punkte2);
    // The same marks pass or fail here as in the calculation that could have set them.
    FHRErg = gebrochen ? QStringLiteral("---") : FHRBerSchnitt(punkte1 + punkte2);
}
