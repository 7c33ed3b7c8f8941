// The sum of the user's own marks („Eigene Auswahl summieren“): the marks read as a selection of
// the ticked pair and judged by the calculation's judge (fhr::beurteile), so that no marking
// passes that the calculation would not count, and said in the own sum's words.

#include "fhr/fhr_auswahl.h"
#include "fhr/fhr_intern.h"
#include "fhr/fhr_rechnung.h"

#include "model/globals.h"

namespace {

// A marked course in a sentence: the subject's code and its semester.
QString kursName(const fhr::Kursplatz& k)
{
    const QString fach = globalsModule.Faechernam[k.zeile + 1];
    if (k.semester <= 4)
        return fach + QStringLiteral(", ") + text::str(k.semester) + QStringLiteral(". Semester");
    return fach + QStringLiteral(", ") + text::str(k.semester - 4) + QStringLiteral(". Semester des 1. Durchgangs");
}

QString kursNamen(const std::vector<fhr::Kursplatz>& kurse)
{
    QStringList namen;
    for (const fhr::Kursplatz& k : kurse)
        namen << kursName(k);
    return namen.join(QStringLiteral("; "));
}

// The own sum's sentence of an area that its marks do not serve. Beside marked fields without a
// grade it says that the area has no course with one.
QString bereichsSatz(fhr::Schritt s, fhr::Befund b, bool ohneNoteMarkiert)
{
    switch (b) {
    case fhr::Befund::KeinKurs:
        if (ohneNoteMarkiert)
            return QStringLiteral("Es ist kein Kurs mit Note ") + fhr::bereichsWorte(s, false) +
                   QStringLiteral(" ausgewählt.");
        [[fallthrough]];
    case fhr::Befund::NichtGewaehlt:
        return QStringLiteral("Es ist kein Kurs ") + fhr::bereichsWorte(s, false) + QStringLiteral(" ausgewählt.");
    case fhr::Befund::Unvollstaendig:
        if (s == fhr::Schritt::Deutsch || s == fhr::Schritt::Mathematik)
            return QStringLiteral("Es sind nicht beide Kurse ") + fhr::bereichsWorte(s, false) +
                   QStringLiteral(" ausgewählt.");
        return QStringLiteral("Es sind nicht beide Kurse eines Fachs ") + fhr::bereichsWorte(s, false) +
               QStringLiteral(" ausgewählt.");
    case fhr::Befund::Gut:
    case fhr::Befund::OhnePunkte:
        break;
    }
    return {};
}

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

// The semesters of a pair.
bool liegtImPaar(Integer semester, Integer paarNr)
{
    return paarNr == 5 ? semester >= 5 : semester == paarNr || semester == paarNr + 1;
}

} // namespace

fhr::Markierung FHRRechnung::markierung(Integer paarNr) const
{
    fhr::Markierung m{std::size_t(fhr::zeilen())};
    for (Integer r = 0; r <= 29; ++r) {
        for (Integer semester = 1; semester <= 6; ++semester) {
            const FHRAnteil a = anteil(r, semester);
            if (a.teil == FHRTeil::Keiner)
                continue;
            const fhr::Teil teil = a.teil == FHRTeil::Teil1 ? fhr::Teil::Eins
                                   : a.doppelt              ? fhr::Teil::Doppelt
                                                            : fhr::Teil::Zwei;
            if (liegtImPaar(semester, paarNr) && r < fhr::zeilen()) {
                const Integer spalte = paarNr == 5 ? semester - 5 : semester - paarNr;
                m.teil[std::size_t(r)][std::size_t(spalte)] = teil;
                continue;
            }
            const Kursfeld& k = *kurs(r, semester);
            m.ausserhalb.push_back(
                {r, semester, teil, text::toInteger(text::val(k.Text)), !text::trim(k.Text).isEmpty()});
        }
    }
    return m;
}

void FHRRechnung::FHRSumme_Action()
{
    Meldungen.clear();
    // The pair the boxes tick; without one, the pair that holds the most marks, the first of
    // equals.
    Integer paarNr = gewaehltesPaar();
    const bool gewaehlt = paarNr != 0;
    if (!gewaehlt) {
        std::size_t wenigste = 0;
        for (Integer p : {1, 2, 3, 5}) {
            const std::size_t ausserhalb = markierung(p).ausserhalb.size();
            if (paarNr == 0 || ausserhalb < wenigste) {
                paarNr = p;
                wenigste = ausserhalb;
            }
        }
    }
    const fhr::Paar paar = this->paar(paarNr);
    const fhr::Urteil u = fhr::beurteile(paar, markierung(paarNr));

    // One message in the calculation's order: the courses without points, the courses outside the
    // pair, a Teil 1 that is none, the areas without a course, then the rules.
    const QString hoeher = fhrWertung(paar.gewicht1);
    QStringList saetze;
    if (!u.ohneNote.empty())
        saetze << QStringLiteral("Ein ausgewählter Kurs hat keine Note: ") + kursNamen(u.ohneNote) +
                      QStringLiteral(".");
    if (!u.nullPunkte.empty())
        saetze << QStringLiteral("Es ist ein Kurs mit 0 Punkten ausgewählt.");
    if (u.ausserhalb)
        saetze << (gewaehlt ? QStringLiteral("Es sind Kurse außerhalb des gewählten Semesterpaars ausgewählt.")
                            : QStringLiteral("Die ausgewählten Kurse liegen nicht in zwei aufeinanderfolgenden "
                                             "Semestern."));
    if (!u.nichtErhoeht.empty())
        saetze << QStringLiteral("Ein ") + hoeher +
                      QStringLiteral(" gewerteter Kurs gehört zu keinem Fach auf erhöhtem Niveau: ") +
                      kursNamen(u.nichtErhoeht) + QStringLiteral(".");
    if (!u.einzeln.empty())
        saetze << QStringLiteral("Ein ") + hoeher +
                      QStringLiteral(" gewerteter Kurs steht ohne den anderen Kurs seines Fachs: ") +
                      kursNamen(u.einzeln) + QStringLiteral(".");
    // The areas in the order the own sum has always named them.
    for (const fhr::Schritt bereich :
         {fhr::Schritt::Deutsch, fhr::Schritt::Mathematik, fhr::Schritt::Sprache, fhr::Schritt::GesellschaftOderNatur,
          fhr::Schritt::Natur, fhr::Schritt::Gesellschaft})
        for (const auto& [schritt, befund] : u.schritte) {
            const QString satz = schritt == bereich ? bereichsSatz(schritt, befund, !u.ohneNote.empty()) : QString();
            if (!satz.isEmpty())
                saetze << satz;
        }
    // The course counts as the counting rules name them by their marks: the rose ones (Teil 1's,
    // at the Hansa-Kolleg with its doubled Teil 2 course) and the grey ones.
    const fhr::Stand stand = u.markenStand(paar.regeln);
    for (const fhr::Regel r : fhr::Reihenfolge) {
        const bool zuViele =
            (r == fhr::Regel::KurseTeil1 && u.zuVieleTeil1) || (r == fhr::Regel::KurseTeil2 && u.zuVieleTeil2);
        saetze << eigeneWorte(r, fhr::bricht(r, stand, paar.regeln), zuViele);
    }
    if (!u.besteht)
        meldung(saetze.join(QLatin1Char(' ')) + QLatin1Char(' ') + fhr::Schluss);

    if (u.stand.punkte1 >= 0)
        Kurse1 = text::str(u.stand.punkte1);
    if (u.stand.punkte2 >= 0)
        Kurse2 = text::str(u.stand.punkte2);
    FHRSum = text::str(u.gesamt);
    // The same marks pass or fail here as in the calculation that could have set them.
    FHRErg = u.besteht ? FHRBerSchnitt(u.gesamt) : QStringLiteral("---");
}
