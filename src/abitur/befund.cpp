/*
 * Turns the outcome of the two blocks into German sentences saying why a student does not pass or
 * has no total. abiturBefund calculates both blocks afresh from the entries and collects their
 * reasons. gesamtHindernisse starts from the block states it is given and calls its befund
 * function for those reasons only when a block has failed. keinGesamtergebnis joins the list into
 * one text, so an empty list ends as an empty text.
 */
#include "abitur/befund.h"

#include "abitur/block1.h"
#include "abitur/block2.h"
#include "abitur/durchschnitt.h"
#include "abitur/hours.h"

AbiturBefund abiturBefund(const AbiturEingabe& ein, bool eASport)
{
    AbiturBefund b;
    const Block1Ergebnis block1 = Block1(ein);
    // An outcome left empty counts as failed: a pass needs an explicit false in nichtBestanden.
    b.block1Bestanden = !block1.fenster.nichtBestanden.value_or(true);
    // A message "Fehler:", A, B on three lines gives the two reasons A and B.
    if (!b.block1Bestanden)
        for (const QString& meldung : block1.fenster.Meldungen)
            for (const QString& zeile : meldung.split(u'\n'))
                if (zeile != QStringLiteral("Fehler:") && !zeile.isEmpty())
                    b.block1 << zeile;
    // A sentence the message says once per semester is one reason.
    b.block1.removeDuplicates();

    const Block2Ergebnis block2 = BerechnePruefSch(ein, eASport);
    b.block2Bestanden = block2.bestanden;
    b.block2 = block2Gruende(block2);
    b.luecken = pruefungsluecken(ein);
    b.aufgabenfelder = fehlendeAufgabenfelder(ein);
    b.ergaenzt = ergaenztePruefungsteile(ein);
    return b;
}

QStringList gesamtHindernisse(const Blockstand& block1, const Blockstand& block2,
                              const std::function<AbiturBefund()>& befund)
{
    // Failure needs points as well as the verdict. A block without points is reported as not
    // calculated, whatever its outcome says.
    const bool block1Gescheitert = block1.punkte && block1.ausgang == Ausgang::NichtBestanden;
    const bool block2Gescheitert = block2.punkte && block2.ausgang == Ausgang::NichtBestanden;
    if (!gesamtergebnis(block1, block2).gesamt.isEmpty())
        return {};
    // The trial runs once, and only where a failed block's reasons are said.
    std::optional<AbiturBefund> b;
    // b is filled in exactly the cases in which the branches below dereference it; a further use
    // of b needs the same condition.
    if (block1Gescheitert || block2Gescheitert)
        b = befund();
    const auto nichtBestanden = [](const QString& block, const QStringList& warum) {
        return block + QStringLiteral(" ist nicht bestanden") +
               (warum.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + warum.join(QLatin1Char(' ')));
    };
    const auto nichtBerechnet = [](const QString& block, const QString& knopf, bool ausDatei) {
        return block +
               (ausDatei ? QStringLiteral(" ist seit dem Laden der Notendatei nicht berechnet")
                         : QStringLiteral(" ist noch nicht berechnet")) +
               QStringLiteral(" (Knopf „") + knopf + QStringLiteral("“).");
    };
    const QString block1Knopf = QStringLiteral("Block 1 : Kurse");
    const QString block2Knopf = QStringLiteral("Block 2 : Prüfungen");

    // Block 1 can add two sentences: 95 points from an unjudged own selection give the one about
    // the unchecked sum and the one about fewer than 100 points.
    QStringList gruende;
    if (!block1.punkte)
        gruende << nichtBerechnet(QStringLiteral("Block 1"), block1Knopf, false);
    else if (block1Gescheitert)
        gruende << nichtBestanden(QStringLiteral("Block 1"), b->block1);
    else if (block1.ausgang == Ausgang::Unbekannt)
        gruende << (block1.ausDatei ? nichtBerechnet(QStringLiteral("Block 1"), block1Knopf, true)
                                    : QStringLiteral("Die Summe der eigenen Kursauswahl (Σ) ist nicht auf die "
                                                     "Auflagen von Block 1 geprüft."));
    // Points below 100 stand in the way whoever judged them; a failed Block 1 says its own reasons.
    if (block1.punkte && !block1Gescheitert && *block1.punkte <= 99)
        gruende << QStringLiteral("Block 1 hat weniger als 100 Punkte.");

    if (!block2.punkte)
        gruende << nichtBerechnet(QStringLiteral("Block 2"), block2Knopf, false);
    else if (block2Gescheitert)
        gruende << nichtBestanden(QStringLiteral("Block 2"), b->block2);
    else if (block2.ausgang == Ausgang::Unbekannt)
        gruende << nichtBerechnet(QStringLiteral("Block 2"), block2Knopf, true);
    return gruende;
}

// sep also follows the colon, so a line break as sep puts the heading and each obstacle on a line
// of its own.
QString keinGesamtergebnis(const QStringList& hindernisse, const QString& sep)
{
    return hindernisse.isEmpty() ? QString() : QStringLiteral("Kein Gesamtergebnis:") + sep + hindernisse.join(sep);
}
