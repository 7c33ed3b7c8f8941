// Teil 1 on the raised level (Gymnasium and Hansa-Kolleg) and the Gymnasium/Stadtteilschule
// calculation: one pass per Teil 1 choice, the better pass stands.

#include "fhr/fhr_intern.h"
#include "fhr/fhr_rechnung.h"

#include <algorithm>
#include <optional>

namespace {

struct Kandidat {
    Integer zeile = 0;
    Integer summe = 0;
    Integer unter5 = 0; // courses below 5 points
};

Integer summeVon(const std::optional<Kandidat>& k)
{
    return k ? k->summe : 0;
}

} // namespace

Integer FHRRechnung::FHRCheckNiveauGym(Integer& punkte, Integer& unterkurse, Integer& anzahl, bool zweitbester)
{
    // A raised subject without a single grade in the pair is no subject held: it takes no place,
    // wherever its sum of 0 would rank it.
    std::vector<Kandidat> kandidaten;
    for (Integer r = 0; r < fhr::zeilen(); ++r) {
        if (!erhoehtBelegt(r))
            continue;
        const Integer p1 = noten(r, 1), p2 = noten(r, 2);
        kandidaten.push_back({r, p1 + p2, (p1 < 5 ? 1 : 0) + (p2 < 5 ? 1 : 0)});
    }
    anzahl = static_cast<Integer>(kandidaten.size());

    // Ties go to the later subject for the first two places, not for the third. An empty place
    // takes any subject held, a sum of 0 included, so that the row order decides no more than ties.
    std::optional<Kandidat> erster, zweiter, dritter;
    for (const Kandidat& k : kandidaten) {
        if (k.summe >= summeVon(erster)) {
            dritter = zweiter;
            zweiter = erster;
            erster = k;
        } else if (k.summe >= summeVon(zweiter)) {
            dritter = zweiter;
            zweiter = k;
        } else if (!dritter || k.summe > dritter->summe) {
            dritter = k;
        }
    }

    punkte = 0;
    unterkurse = 0;
    Integer kurse = 0;
    for (const std::optional<Kandidat>& k : {erster, zweitbester ? zweiter : dritter}) {
        if (!k)
            continue;
        kurse += 2;
        noten(k->zeile, 1) = fhr::Vergeben;
        noten(k->zeile, 2) = fhr::Vergeben;
        bereich(k->zeile);
        markiere(k->zeile, 1, Marke::Rose);
        markiere(k->zeile, 2, Marke::Rose);
        punkte += k->summe;
        unterkurse += k->unter5;
    }
    return kurse;
}

void FHRRechnung::Durchlauf(bool zweitbester, fhr::Stand& stand, Integer& anzahl)
{
    datenlesen();
    stand = {};
    Integer& kurse = stand.kurse2;
    Integer& punkte1 = stand.punkte1;
    Integer& punkte2 = stand.punkte2;
    Integer& unterkurse2 = stand.unterkurse2;
    anzahl = 0;
    nullPunkte = false;
    nullGrund.clear();

    const FHRGewichte gewicht = fhrGewichte();
    stand.kurse1 = FHRCheckNiveauGym(punkte1, stand.unterkurse1, anzahl, zweitbester);
    punkte1 *= gewicht.teil1;

    // After every Teil 2 step: a 0-point course (+50 on the counter) or an area without a
    // course (its stand-ins, fhr::Ersatz each) ends the pass.
    auto halt = [&](const char* text) {
        if (unterkurse2 <= 40)
            return false;
        nullGrund = unterkurse2 >= fhr::Ersatz ? fhr::ohneKurs(QString::fromUtf8(text)) : QString::fromUtf8(text);
        nullPunkte = true;
        return true;
    };

    const Integer gsw = globalsModule.GSW;
    if (!flDeu) {
        Check(0, punkte2, kurse, true, unterkurse2, noten);
        if (halt("Fehlende Note oder 0-Punkte-Kurs in Deutsch = FHR nicht erreicht. "))
            return;
    }
    if (!flMat) {
        Check(gsw, punkte2, kurse, true, unterkurse2, noten);
        if (halt("Fehlende Note oder 0-Punkte-Kurs in Mathematik = FHR nicht erreicht. "))
            return;
    }
    Integer zeile = 0;
    auto leere = [&] {
        if (zeile >= 0) {
            fhr::raeumeZeile(noten, zeile);
        }
    };
    if (!flNw) {
        FHRCheckNw(punkte2, kurse, true, unterkurse2, zeile, noten);
        leere();
        if (halt("Fehlende Note oder 0-Punkte-Kurs in der Naturwissenschaft = FHR nicht erreicht. "))
            return;
    }
    if (!flSpr) {
        FHRCheckSpr(punkte2, kurse, true, unterkurse2, zeile, noten);
        leere();
        if (halt("Fehlende Note oder 0-Punkte-Kurs in der Sprache = FHR nicht erreicht. "))
            return;
    }
    if (!flGw) {
        FHRCheckGw(punkte2, kurse, true, unterkurse2, zeile, noten);
        leere();
        if (halt("Fehlende Note oder 0-Punkte-Kurs im gesellschaftsw. Fach = FHR nicht erreicht. "))
            return;
    }
    if (kurse < fhr::kurseTeil2(fhr::regeln())) {
        FHRCheck11Alle(punkte2, kurse, true, unterkurse2, noten);
        if (halt("Fehlende Note oder 0-Punkte-Kurs = FHR nicht erreicht. "))
            return;
    }
    punkte2 *= gewicht.teil2;
    Kurse2 = text::str(punkte2);
    Kurse1 = text::str(punkte1);
    FHRSum = text::str(punkte1 + punkte2);
}

void FHRRechnung::FHRBerGym()
{
    struct Ergebnis {
        fhr::Stand stand;
        Integer anzahl = 0;
        bool null = false;
        QString nullGrund;
        Integer gesamt() const { return stand.punkte1 + stand.punkte2; }
        bool bestanden() const { return !null && fhr::verletzteRegeln(stand).empty(); }
    };
    auto lauf = [this](bool zweitbester) {
        Ergebnis e;
        Durchlauf(zweitbester, e.stand, e.anzahl);
        e.null = nullPunkte;
        e.nullGrund = nullGrund;
        return e;
    };

    const Ergebnis a = lauf(true);
    Ergebnis ergebnis = a;
    if (a.anzahl > 2) {
        const Ergebnis b = lauf(false);
        if (a.bestanden() && (!b.bestanden() || b.gesamt() < a.gesamt())) {
            // Pass A again, so that the window shows its marks and sums.
            const Ergebnis c = lauf(true);
            FHRErg = FHRBerSchnitt(c.gesamt());
            return;
        }
        ergebnis = b;
    }

    if (ergebnis.bestanden()) {
        FHRErg = FHRBerSchnitt(ergebnis.gesamt());
        return;
    }
    QString text;
    if (ergebnis.null) {
        // Only the pass that stands names its 0-point course.
        meldung(ergebnis.nullGrund);
        Kurse2 = Kurse1 = FHRSum = QStringLiteral("-");
        text = QStringLiteral("! ");
    } else {
        text = fhr::verletzteRegelnSaetze(ergebnis.stand);
    }
    if (!text.isEmpty()) {
        text += fhr::Schluss;
        meldung(text);
    }
    FHRErg = QStringLiteral("---");
}
