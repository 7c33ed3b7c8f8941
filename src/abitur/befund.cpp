#include "abitur/befund.h"

#include "abitur/block1.h"
#include "abitur/block2.h"
#include "abitur/hours.h"

AbiturBefund abiturBefund(const AbiturEingabe& ein, bool eASport)
{
    AbiturBefund b;
    const Block1Ergebnis block1 = Block1(ein);
    b.block1Bestanden = !block1.fenster.nichtBestanden.value_or(true);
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
