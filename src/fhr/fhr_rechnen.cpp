// The calculations of the three school forms: each reads the pair, finds the best selection the
// rules allow (fhr_auswahl.h), marks it and writes its figures; where it fails, the reasons in
// the school form's words. The Gymnasium stops at a course without points: its sums show "-".

#include "fhr/fhr_auswahl.h"
#include "fhr/fhr_intern.h"
#include "fhr/fhr_rechnung.h"

#include "model/globals.h"
#include "model/kuerzel_rang.h"
#include "model/subjects.h"

namespace {

bool istNaturwissenschaft(const QString& code)
{
    // The code is searched for within the list, not the list within the code, so the order of the
    // two arguments matters.
    return text::inStr(QStringLiteral("Bio,Phy,Che"), code) > 0;
}

// Anything that is neither Hansa-Kolleg nor Abendgymnasium counts as Gymnasium, the same fallback
// by which fhr::regeln() returns its default numbers.
fhr::Schulform schulform()
{
    if (fhr::istHansa())
        return fhr::Schulform::Hansa;
    if (fhr::istAbend())
        return fhr::Schulform::Abend;
    return fhr::Schulform::Gymnasium;
}

// The sentence of a step that took a course without points, or whose area has no course with a
// grade; empty for a step without either.
QString schrittSatz(fhr::Schulform form, fhr::Schritt s, fhr::Befund b)
{
    if (b != fhr::Befund::OhnePunkte && b != fhr::Befund::KeinKurs)
        return {};
    const QString anfang = b == fhr::Befund::KeinKurs ? QStringLiteral("Kein Kurs mit Note")
                                                      : QStringLiteral("Fehlende Note oder 0-Punkte-Kurs");
    const QString schluss =
        form == fhr::Schulform::Gymnasium ? QStringLiteral(" = FHR nicht erreicht. ") : QStringLiteral(". ");
    const QString worte = fhr::bereichsWorte(s, form == fhr::Schulform::Gymnasium);
    // The blank is added only when there are words for the step, so a step without any leaves no
    // double gap. At the Hansa-Kolleg a 0-point Mathematik course gives "Fehlende Note oder
    // 0-Punkte-Kurs in Mathematik. "; at the Gymnasium the same sentence ends in " = FHR nicht
    // erreicht. ".
    return anfang + (worte.isEmpty() ? worte : QLatin1Char(' ') + worte) + schluss;
}

} // namespace

QString fhr::bereichsWorte(Schritt s, bool gymnasium)
{
    switch (s) {
    case Schritt::Teil1:
        return QStringLiteral("auf erhöhtem Niveau");
    case Schritt::Deutsch:
        return QStringLiteral("in Deutsch");
    case Schritt::Mathematik:
        return QStringLiteral("in Mathematik");
    case Schritt::Sprache:
        return gymnasium ? QStringLiteral("in der Sprache") : QStringLiteral("in einer Sprache");
    case Schritt::Natur:
        return gymnasium ? QStringLiteral("in der Naturwissenschaft") : QStringLiteral("in einer Naturwissenschaft");
    case Schritt::Gesellschaft:
        return gymnasium ? QStringLiteral("im gesellschaftsw. Fach") : QStringLiteral("in einem gesellschaftsw. Fach");
    case Schritt::GesellschaftOderNatur:
        return QStringLiteral("in einem gesellschaftsw. Fach oder einer Naturwissenschaft");
    case Schritt::Rest:
        // The filling-up step belongs to no area, so it yields an empty text and schrittSatz names
        // none.
        break;
    }
    return {};
}

bool fhr::teil2Fach(Bereich bereich, Integer zeile)
{
    const GlobalsModule& g = globalsModule;
    // This check must come before the name is read, since the row is used as an index just below.
    if (!gueltigeZeile(zeile))
        return false;
    // Rows count from 0 but the subject names from 1: row 0 has its code at index 1.
    const QString& code = g.Faechernam[zeile + 1];
    switch (bereich) {
    case Bereich::Deutsch:
        return zeile == 0;
    case Bereich::Mathematik:
        return zeile == g.GSW;
    case Bereich::Sprache:
        // The range is tested first, so the catalogue is asked only for rows in the language
        // block; row 0 is Deutsch and stays out.
        return zeile >= 1 && zeile <= g.NFS - 1 && FHRRechnung::HoleZeugnisfach(code).isEmpty();
    case Bereich::Gesellschaft:
        return zeile >= g.KUM && zeile <= g.GSW - 1;
    case Bereich::Natur:
        return zeile >= g.GSW + 1 && zeile <= g.NTW - 1 && istNaturwissenschaft(code);
    case Bereich::Keiner:
        break;
    }
    return false;
}

QString FHRRechnung::HoleZeugnisfach(const QString& code)
{
    // The marker may stand anywhere in the note; the rest of the note is dropped.
    return text::inStr(HoleZusatz(code), QStringLiteral("---")) > 0 ? QStringLiteral("---") : QString();
}

fhr::Paar FHRRechnung::paar(Integer paarNr) const
{
    const GlobalsModule& g = globalsModule;
    fhr::Paar p;
    p.form = schulform();
    p.regeln = fhr::regeln();
    const FHRGewichte gewicht = fhrGewichte();
    p.gewicht1 = gewicht.teil1;
    p.gewicht2 = gewicht.teil2;
    // Pairs 1 to 3 are two neighbouring semesters, so pair 2 gives 2 and 3; pair 5 is the first
    // pass with 5 and 6.
    p.semester = paarNr == 5 ? std::array<Integer, 2>{5, 6} : std::array<Integer, 2>{paarNr, paarNr + 1};
    p.mathematik = fhr::gueltigeZeile(g.GSW) ? g.GSW : -1;
    QStringList codes;
    for (Integer r = 0; r < fhr::zeilen(); ++r)
        codes << g.Faechernam[r + 1];
    // The ranks are worked out over the whole list at once and then read by row, so codes must
    // hold one entry for each row, in row order.
    const std::vector<Integer> rang = kuerzelRang(codes);
    for (Integer r = 0; r < fhr::zeilen(); ++r) {
        fhr::PaarZeile z;
        bool erhoeht = false;
        const Kursfeld* felder[2] = {nullptr, nullptr};
        // When there is no such pair, the row keeps its default values and the two null pointers
        // are never read.
        if (imPaar(r, paarNr, erhoeht, felder[0], felder[1])) {
            z.erhoeht = erhoeht;
            for (int s = 0; s < 2; ++s) {
                z.punkte[std::size_t(s)] = text::intVal(felder[s]->Text);
                // An empty field reads as 0 points just like a real 0, so this flag alone tells a
                // missing grade from a course with 0 points.
                z.note[std::size_t(s)] = !text::trim(felder[s]->Text).isEmpty();
            }
        }
        z.bereich = fhr::bereichVon(r);
        z.sprache = fhr::teil2Fach(fhr::Bereich::Sprache, r);
        z.natur = fhr::teil2Fach(fhr::Bereich::Natur, r);
        z.gesellschaft = fhr::teil2Fach(fhr::Bereich::Gesellschaft, r);
        // Unlike sprache above, this ignores the catalogue's bar: a language barred from Teil 2 is
        // still a foreign language here.
        z.fremdsprache = r >= 1 && r <= g.NFS - 1;
        z.rang = rang[std::size_t(r)];
        // Each row is added, even one without grades, so that an index into p.zeilen is also the
        // window row.
        p.zeilen.push_back(z);
    }
    return p;
}

fhr::Wahl FHRRechnung::waehle()
{
    // The table has to be rebuilt before zeige runs, because zeige overwrites the cells of the
    // chosen courses with Vergeben.
    datenlesen();
    return fhr::besteAuswahl(paar(sem1));
}

void FHRRechnung::zeige(const fhr::Wahl& wahl)
{
    const fhr::Urteil& u = wahl.urteil;
    const fhr::Schulform form = schulform();
    Kurse1 = text::str(u.stand.punkte1);
    Kurse2 = text::str(u.stand.punkte2);
    FHRSum = text::str(u.gesamt);
    // Reset here so that a stop in an earlier calculation does not suppress the reasons of this
    // one.
    nullPunkte = false;
    FHRErg = u.besteht ? FHRBerSchnitt(u.gesamt) : QStringLiteral("---");

    // The sentences of the steps with a course without points or an area without a course. The
    // Gymnasium stops at the first: it names that step, marks the courses up to it, and the sums
    // it would have given are none.
    QString text;
    // A value equal to the number of steps means no stop. Only the Gymnasium lowers it, which also
    // ends the loop; the other school forms go on and collect every sentence.
    std::size_t bis = u.schritte.size();
    for (std::size_t i = 0; i < u.schritte.size() && bis == u.schritte.size(); ++i) {
        const QString satz = schrittSatz(form, u.schritte[i].first, u.schritte[i].second);
        if (satz.isEmpty())
            continue;
        if (form == fhr::Schulform::Gymnasium) {
            bis = i;
            nullPunkte = true;
            // Replaces the sums written at the top of the method.
            Kurse1 = Kurse2 = FHRSum = QStringLiteral("-");
            meldung(satz);
            meldung(QStringLiteral("! ") + fhr::Schluss);
        }
        text += satz;
    }

    const fhr::Markierung& m = wahl.markierung;
    for (Integer r = 0; r < Integer(m.teil.size()); ++r) {
        bool teil1 = false;
        for (Integer s = 1; s <= 2; ++s) {
            const fhr::Teil t = m.teil[std::size_t(r)][std::size_t(s - 1)];
            const int schritt = u.schrittVon[std::size_t(r)][std::size_t(s - 1)];
            // The step that caused the stop is still marked, only later ones are skipped: with bis
            // at 2, courses of steps 0 to 2 get their marks and those of step 3 do not. A course
            // with a negative step number is not held back by the stop.
            if (t == fhr::Teil::Keiner || (schritt >= 0 && std::size_t(schritt) > bis))
                continue;
            markiere(r, s, t == fhr::Teil::Zwei ? Marke::Grau : Marke::Rose);
            noten(r, s) = fhr::Vergeben;
            // Rose alone does not make a Teil 1 course: the Hansa-Kolleg's doubled course is rose
            // too. Only Teil::Eins may lead to the area flags being set.
            teil1 = teil1 || t == fhr::Teil::Eins;
        }
        // Called once for the row after both columns, even when both courses are in Teil 1.
        if (teil1)
            bereich(r);
    }
    // A Gymnasium stop has already raised its own two messages, so the collected text is dropped.
    if (u.besteht || nullPunkte)
        return;
    // Beside the courses without points, every rule the figures break.
    text += fhr::verletzteRegelnSaetze(u.stand);
    // All reasons go out as one message. With only the Teil 1 sum too low, say 38 against 40, it
    // reads "Punktsumme in Teil 1 nicht erreicht. Keine Fachhochschulreife möglich."
    meldung(text + fhr::Schluss);
}

void FHRRechnung::FHRBerGym()
{
    // The Gymnasium and the Hansa-Kolleg share this path; they differ through the school form and
    // rules that paar and zeige read from the shared state.
    zeige(waehle());
}

void FHRRechnung::FHRBerHansa()
{
    zeige(waehle());
}

void FHRRechnung::FHRBerAGy()
{
    const fhr::Wahl wahl = waehle();
    bool erhoeht = false;
    for (Integer r = 0; r < fhr::zeilen(); ++r)
        erhoeht = erhoeht || erhoehtBelegt(r);
    // This message does not end the calculation. It is raised before zeige so that it stands ahead
    // of the reasons in Meldungen.
    if (!erhoeht)
        meldung(QStringLiteral("Es fehlen brauchbare Noten auf erhöhtem Niveau."));
    zeige(wahl);
}
