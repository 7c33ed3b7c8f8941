// The examination problems and helps sheet: the trial Block 2, the points still missing and
// what an additional oral examination with 0 to 15 points would gain.

#include "abitur/print/abitur_druck.h"

#include "abitur/befund.h"
#include "abitur/pruef_probe.h"
#include "abitur/window/ahr_daten.h"
#include "model/globals.h"
#include "model/pruefungsfaecher.h"
#include "model/subjects.h"
#include "printing/printing.h"

namespace {

// Columns of the examination table, offsets from RaLi.
constexpr Integer kSpalte[] = {140, 193, 246, 299, 352, 405, 458, 511};
constexpr Integer kSpalteEnde = 554;

// The baseline of line n, from the examination table on.
Integer zeileY(Integer n)
{
    return globalsModule.RaOb + 80 + 16 * n;
}

QString str(Integer v)
{
    return text::str(v);
}

// The gain of an additional oral examination with k points against the written points alone.
QString gewinn(Integer schrift, Integer k, Integer gewicht)
{
    const Integer mit = text::round(static_cast<double>((2 * schrift + k) * gewicht) / 3.0);
    const Integer d = mit - schrift * gewicht;
    return d > 0 ? QLatin1Char('+') + str(d) : str(d);
}

// The head of the page, as every sheet has it: the title, the date and the student's name; the
// text size is 9 after it.
void seitenkopf(DrawTarget& g, Integer w)
{
    const Integer li = globalsModule.RaLi, ob = globalsModule.RaOb;
    g.setTextSize(11);
    g.drawText(QStringLiteral("Abitur"), double(li + 20), double(ob + 35));
    RightPrinting(g, li + 530, ob + 35, QStringLiteral("Stand: ") + kurzesDatum(QDate::currentDate()));
    g.setTextSize(14);
    FitPrinting(g, li + 20, druckRechts(w), ob + 65, globalsModule.Name);
    g.setTextSize(9);
}

class Blatt {
public:
    Blatt(DrawTarget& g, const PruefProbe& p, const QStringList& befunde, Integer w)
        : g(g), p(p), befunde(befunde), w(w), li(globalsModule.RaLi), ob(globalsModule.RaOb),
          rand(druckRechts(w) - globalsModule.RaLi)
    {
    }

    void zeichnen();

private:
    // A text in column c (0 to 7) of the examination table.
    void spalte(Integer c, Integer y, const QString& s)
    {
        const Integer bis = c < 7 ? kSpalte[c + 1] : kSpalteEnde;
        zentriert(kSpalte[c], bis, y, s);
    }
    void zentriert(Integer x1, Integer x2, Integer y, const QString& s)
    {
        if (!s.isEmpty())
            CntrFitPrinting(g, li + x1, li + x2, y, s, 1);
    }
    void text(Integer x, Integer y, const QString& s) { g.drawText(s, double(li + x), double(y)); }
    // A text that must end at xMax: drawn smaller when wider.
    void textBis(Integer x, Integer xMax, Integer y, const QString& s) { FitPrinting(g, li + x, li + xMax, y, s); }
    void regel(Integer y) { g.drawLine(double(li + 20), double(y), double(li + 550), double(y)); }
    void senkrecht(Integer x, Integer y1, Integer y2)
    {
        g.drawLine(double(li + x), double(y1), double(li + x), double(y2));
    }

    void pruefungen();
    Integer saetze();
    // The gain table from line f on; gives the next free line after it, with one line between.
    Integer gewinne(Integer f);

    DrawTarget& g;
    const PruefProbe& p;
    // What else keeps the student from passing, one sentence each.
    const QStringList& befunde;
    const Integer w;
    const Integer li;
    const Integer ob;
    // The right edge of the printable area, as an offset from the left margin.
    const Integer rand;
};

void Blatt::zeichnen()
{
    seitenkopf(g, w);
    pruefungen();
    // What else keeps the student from passing stands under the sentences and the gains.
    // A sentence too long for one line goes on in the next ones, in the same size.
    Integer f = gewinne(saetze());
    for (const QString& befund : befunde)
        for (const QString& teil : satzZeilen(g, befund, double(rand - 20)))
            textBis(20, rand, zeileY(f++), teil);
}

void Blatt::pruefungen()
{
    const Integer y1 = zeileY(1);
    text(20, y1, QStringLiteral("Prüfungsfächer"));
    // The last column holds nothing: it has no head either.
    const QString kopf1[] = {QStringLiteral("schriftl."),  QStringLiteral("Zusatzprf."),
                             QStringLiteral("Zusatzprf."), QStringLiteral("mündl."),
                             QStringLiteral("Prüfungs-"),  QString(),
                             QStringLiteral("Summe"),      QString()};
    const QString kopf2[] = {QStringLiteral("Prüfung"),
                             QStringLiteral("möglich?"),
                             QStringLiteral("beantragt?"),
                             QStringLiteral("Prüfung"),
                             QStringLiteral("ergebnis"),
                             QString(),
                             QString(),
                             QString()};
    for (Integer c = 0; c <= 7; ++c) {
        spalte(c, y1, kopf1[c]);
        spalte(c, y1 + 12, kopf2[c]);
    }
    regel(y1 + 14);

    const QString striche = QStringLiteral("---");
    for (Integer i = 1; i <= 3; ++i) {
        const auto n = std::size_t(i);
        const Integer y = zeileY(2 + i);
        textBis(20, kSpalte[0] - 2, y, FachKurz(Fachname(pruefungsfach(i))));
        spalte(0, y, note2(p.SchriftPunkte[n]));
        if (p.Semestersumme[n] != 0)
            spalte(1, y, p.ZusatzMoeglich[n] ? QStringLiteral("ja") : QStringLiteral("nein"));
        if (p.MuendPunkte[n] == ZusatzVerzicht)
            spalte(2, y, QStringLiteral("nein"));
        else if (p.MuendPunkte[n] >= 0)
            spalte(2, y, QStringLiteral("ja"));
        else if (!p.ZusatzMoeglich[n])
            spalte(2, y, striche);
        spalte(3, y, p.ZusatzMoeglich[n] ? note2(p.MuendPunkte[n]) : striche);
        spalte(4, y, str(p.PruefErgebnis[n]));
        spalte(6, y, str(p.PruefErgebnis[n]));
    }
    const Integer y4 = zeileY(6);
    textBis(20, kSpalte[0] - 2, y4, FachKurz(Fachname(pruefungsfach(4))));
    spalte(0, y4, striche);
    spalte(1, y4, striche);
    spalte(2, y4, striche);
    spalte(3, y4, note2(p.MuendPunkte[4]));
    if (p.MuendPunkte[4] >= 0)
        spalte(4, y4, str(p.PruefErgebnis[4]));
    spalte(6, y4, str(p.PruefErgebnis[4]));
    regel(y4 + 4);

    if (p.Gewicht == 4) {
        const Integer y = zeileY(7);
        textBis(20, kSpalte[0] - 2, y, QStringLiteral("Besondere Lernleistung"));
        spalte(0, y, str(p.BLLPunkteBl2));
        spalte(6, y, str(4 * p.BLLPunkteBl2));
        regel(y + 4);
    }
    spalte(6, zeileY(8), str(p.Block2Summe));

    for (const Integer x : {140, 193, 458})
        senkrecht(x, ob + 80, zeileY(8));
}

// The sentences on what is missing; gives the line where the gain table begins.
Integer Blatt::saetze()
{
    const QString mindest = str(p.Mindestpunkte);
    if (p.Block2Summe < 100)
        textBis(20, rand, zeileY(10),
                QStringLiteral("Es fehlen noch ") + str(p.Fehlpunkte) +
                    QStringLiteral(" Punkte in den Prüfungsfächern."));
    Integer unter = p.UnterMinimum;
    if (!p.EANiveauErreicht) {
        textBis(20, rand, zeileY(11),
                QStringLiteral("In einem Prüfungsfach mit erhöhtem Niveau muss noch eine Punktsumme von ") + mindest +
                    QStringLiteral(" erreicht werden."));
        --unter;
    }
    if (unter == 3) {
        textBis(20, rand, zeileY(12),
                QStringLiteral("In einem weiteren Prüfungsfach muss eine Punktsumme von ") + mindest +
                    QStringLiteral(" erreicht werden."));
        return 14;
    }
    return 13;
}

Integer Blatt::gewinne(Integer f)
{
    Integer c = 0;
    for (Integer i = 1; i <= 3; ++i)
        if (p.ZusatzMoeglich[std::size_t(i)])
            ++c;
    if (c == 0)
        return f;

    text(20, zeileY(f),
         c == 1 ? QStringLiteral("Gewinn durch eine zusätzliche Prüfung")
                : QStringLiteral("Gewinn durch zusätzliche Prüfungen"));
    const Integer t = f + 2;
    const Integer yt = zeileY(t);
    text(20, yt, QStringLiteral("Fach"));
    zentriert(100, 135, yt, QStringLiteral("schriftl."));
    zentriert(100, 135, yt + 12, QStringLiteral("Prüfung"));
    zentriert(135, 550, yt, QStringLiteral("mündliche Zusatzprüfung"));
    for (Integer k = 0; k <= 15; ++k)
        zentriert(135 + 25 * k, 160 + 25 * k, yt + 12, str(k));
    regel(yt + 14);

    Integer n = t + 2;
    for (Integer i = 1; i <= 3; ++i) {
        const auto j = std::size_t(i);
        if (!p.ZusatzMoeglich[j])
            continue;
        const Integer y = zeileY(n);
        const QString fach = pruefungsfach(i);
        const QString name = fach.toUpper() == QStringLiteral("PGW") ? QStringLiteral("Pol./Ges./Wirtsch.")
                                                                    : FachKurz(Fachname(fach));
        textBis(20, 98, y, name);
        zentriert(100, 135, y, note2(p.SchriftPunkte[j]));
        for (Integer k = 0; k <= 15; ++k)
            zentriert(135 + 25 * k, 160 + 25 * k, y, gewinn(p.SchriftPunkte[j], k, p.Gewicht));
        ++n;
    }
    for (const Integer x : {100, 135})
        senkrecht(x, yt - 16, zeileY(t + 2 + c));
    return t + 3 + c;
}

// Why the student does not pass, as far as the examination table and its sentences do not say
// it: Block 1's own message, what the examinations lack, the task fields they leave out, and why
// Block 2 fails where the trial finds no problem of its own.
QStringList befundZeilen(const AbiturBefund& b, const PruefProbe& probe)
{
    QStringList zeilen;
    if (!b.block1Bestanden)
        zeilen << QStringLiteral("Block 1 ist nicht bestanden:") << b.block1;
    zeilen << b.luecken << b.ergaenzt << b.aufgabenfelder;
    if (!b.block2Bestanden && b.luecken.isEmpty() && !probe.problemBlatt())
        zeilen << b.block2;
    // A message that says a sentence once per semester says it once here.
    zeilen.removeDuplicates();
    return zeilen;
}

} // namespace

// The trial calculation reads the shared state as the dispatcher has just copied it, and the
// window's grade grid and learning-achievement toggle; the sheet draws what it found. Only a
// student whom every check passes is congratulated: for one who fails, the sheet says why in the
// words the window uses.
void AbiProblem(AHRDaten& fenster, DrawTarget* g, Integer w, Integer h, bool b)
{
    const AbiturEingabe ein = fenster.eingabe();
    // Block 2 takes Sport's level as the window copied it, before the grade matrix is refilled.
    const AbiturBefund befund = abiturBefund(ein, fenster.eASport);
    fenster.Notenfeld(fenster.noten);
    const bool bll2 = fenster.BLLBl2().Value();
    std::array<bool, 5> praktisch{};
    for (int j = 0; j < 4; ++j)
        praktisch[std::size_t(j + 1)] = !fenster.prkt1(j).isHidden() || !fenster.prkt2(j).isHidden();
    const PruefProbe probe = PruefProbeRechnen(fenster.noten, fenster.eASport, bll2,
                                               bll2 ? fenster.BLLPunkte().text() : QString(), praktisch);
    // The caller's flag is not read; the trial calculation decides.
    static_cast<void>(b);

    if (!SeiteEinrichten(g, w, h))
        return;
    Texteigenschaft(*g);
    // The congratulation too names whose it is and from when: it stands under the same head, where
    // the examination table would begin. A practical mark that stands for an empty one is no
    // problem: it is said under the congratulation.
    const QStringList befunde = befundZeilen(befund, probe);
    if (!probe.problemBlatt() && befunde == befund.ergaenzt && befund.allesBestanden()) {
        seitenkopf(*g, w);
        g->setTextSize(11);
        g->drawText(QStringLiteral("Glückwunsch! Kein Problemfall."), double(globalsModule.RaLi + 20),
                    double(zeileY(1)));
        g->setTextSize(9);
        Integer f = 3;
        for (const QString& satz : befund.ergaenzt)
            FitPrinting(*g, globalsModule.RaLi + 20, druckRechts(w), zeileY(f++), satz);
        return;
    }
    Blatt(*g, probe, befunde, w).zeichnen();
}
