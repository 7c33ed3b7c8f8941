#include "abitur/durchschnitt.h"

QString BerechneAHR(Integer punkte)
{
    if (punkte < 300)
        return QStringLiteral("---");
    if (punkte >= 823)
        return QStringLiteral("1,0");
    // (1020 - punkte) / 18 lies from 11 to 40 here; its whole part has two digits, and the
    // grade is those digits with a comma between them (the decimal is cut, never rounded).
    const QString ganz = text::str((1020 - punkte) / 18);
    return ganz.left(1) + QLatin1Char(',') + ganz.mid(1, 1);
}

void Auswahlloesch(AbiturAusgabe& aus)
{
    MarkenRaster weiss;
    weiss.fill(Markierung::Weiss);
    aus.Auswahl = weiss;
    aus.lampe = LampeRot;
}

Integer RundeE(Integer P, Integer S)
{
    if (S == 0)
        return 0;
    return text::round(static_cast<double>(40 * P) / static_cast<double>(S));
}

Gesamtergebnis gesamtergebnis(const Blockstand& block1, const Blockstand& block2)
{
    const auto gescheitert = [](const Blockstand& b) { return b.punkte && b.ausgang == Ausgang::NichtBestanden; };
    if (gescheitert(block1) || gescheitert(block2))
        return {QString(), QStringLiteral("---")};
    if (!block1.punkte || !block2.punkte || block1.ausgang != Ausgang::Bestanden ||
        block2.ausgang != Ausgang::Bestanden || *block1.punkte <= 99)
        return {};
    const Integer gesamt = *block1.punkte + *block2.punkte;
    return {text::str(gesamt), BerechneAHR(gesamt)};
}

Gesamtergebnis gesamtergebnis()
{
    return gesamtergebnis(blockstand(Ergebnis::Block1), blockstand(Ergebnis::Block2));
}
