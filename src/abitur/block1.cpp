#include "abitur/block1.h"

#include "abitur/durchschnitt.h"
#include "model/globals.h"
#include "model/kurswertung.h"

namespace {

// One run of a course selection: the working set, the exam list, the flags and the collected
// problems. Subject i (1-based list position) is row i - 1.
class Auswahl {
public:
    Auswahl(const AbiturEingabe& ein, Integer& S, Integer& P, Integer& Z, KursRaster& sel, KursRaster& fix,
            NotenfeldMatrix& M)
        : ein(ein), S(S), P(P), Z(Z), sel(sel), fix(fix), M(M), kernsprache(text::left(ein.Fremdspr, 3))
    {
    }

    const AbiturEingabe& ein;
    Integer& S;
    Integer& P;
    Integer& Z;
    KursRaster& sel;
    KursRaster& fix;
    NotenfeldMatrix& M;
    const QString kernsprache;

    BoundedArray<QString, 4> pruefliste; // slots 1..4
    QString meldung = QStringLiteral("Fehler:");
    bool deutschErledigt = false;
    bool matheErledigt = false;
    bool kernspracheErledigt = false;
    bool nwAbgedeckt = false;
    bool gwAbgedeckt = false;
    bool kuAbgedeckt = false;
    bool neueSpracheOffen = false;
    bool nullFlag = false;
    Integer musicCount = 0;
    bool stopSearch = false;

    void vorbereiten(AbiturAusgabe& aus)
    {
        Z = 0;
        P = 0;
        S = 0;
        bool eASport = false;
        Notenfeld(ein, M, eASport);
        aus.eASport = eASport;
        for (Integer j = 1; j <= 4; ++j)
            pruefliste[j] = globalsModule.PF[j];
    }

    void melde(const QString& satz) { meldung += QLatin1Char('\n') + satz; }

    static Integer zeilen() { return faecherZeilen(); }
    QString code(Integer i) const { return globalsModule.Faechernam[i]; }
    static bool hatZeile(Integer i) { return i >= 1 && i <= AbiturZeilen; }

    bool inPruefliste(const QString& c) const
    {
        for (Integer j = 1; j <= 4; ++j)
            if (!pruefliste[j].isEmpty() && text::same(pruefliste[j], c))
                return true;
        return false;
    }
    void ausPruefliste(const QString& c)
    {
        for (Integer j = 1; j <= 4; ++j)
            if (text::same(pruefliste[j], c))
                pruefliste[j].clear();
    }

    // The grade of subject i in semester k; KeinWert for a position without a row.
    Integer note(Integer i, Integer k) const { return hatZeile(i) ? M(i - 1, k) : KeinWert; }

    void nimm(Integer i, Integer k, bool doppelt)
    {
        if (!hatZeile(i))
            return;
        sel(i - 1, k) = true;
        if (doppelt)
            fix(i - 1, k) = true;
        M(i - 1, k) = KeinWert;
    }

    void setzeBereichFlags(Integer i, bool mitKunst)
    {
        const Integer bereich = M(i - 1, NotenSpalteBereich);
        if (mitKunst && bereich == BereichKU)
            kuAbgedeckt = true;
        if (bereich == BereichGW)
            gwAbgedeckt = true;
        if (bereich == BereichNW)
            nwAbgedeckt = true;
    }

    // The core subject on the raised level that is an examination subject, counted twice.
    void doppeltesKernfach()
    {
        bool kandidat = false;
        Integer gewaehlt = 0;
        Integer besteSumme = 0;
        Integer defizite = 0;
        for (Integer i = 1; i <= zeilen(); ++i) {
            const Integer rolle = M(i - 1, NotenSpalteRolle);
            if ((rolle != RolleKernfach && rolle != RolleKernfach + RollePruefungsfach) ||
                M(i - 1, NotenSpalteEA) != 1 || !inPruefliste(code(i)))
                continue;
            kandidat = true;
            Integer summe = 0;
            Integer anzahl = 0;
            Integer unter5 = 0;
            for (Integer k = 1; k <= 4; ++k) {
                const Integer g = M(i - 1, k);
                if (g > 0) {
                    summe += g;
                    ++anzahl;
                    if (g < 5)
                        ++unter5;
                }
            }
            if (anzahl == 4 && summe > besteSumme) {
                gewaehlt = i;
                besteSumme = summe;
                defizite = unter5;
            }
        }
        if (!kandidat) {
            melde(QStringLiteral("Ein Kernfach mit erhöhtem Anforderungsniveau (Prüfungsfach) fehlt."));
            return;
        }
        if (gewaehlt == 0) {
            melde(QStringLiteral(
                "Noten fehlen bzw. 0-Punkte-Kurs in Kernfach mit erhöhtem Anforderungsniveau (Prüfungsfach)"));
            return;
        }
        P = 2 * besteSumme;
        Z += defizite;
        const QString c = code(gewaehlt);
        setzeKernfachFlags(c);
        ausPruefliste(c);
        for (Integer k = 1; k <= 4; ++k)
            nimm(gewaehlt, k, true);
    }

    // A doubled German, Mathematics or core language has all its courses in Block 1 already.
    void setzeKernfachFlags(const QString& c)
    {
        if (text::same(c, QStringLiteral("Deu")))
            deutschErledigt = true;
        else if (text::same(c, QStringLiteral("Mat")))
            matheErledigt = true;
        else if (text::same(c, kernsprache))
            kernspracheErledigt = true;
    }

    // The profile-giving examination subject, counted twice. When it is German, Mathematics or
    // the core language, that obligation is met by it: taking the subject again would find its
    // courses used up and report them as missing grades.
    void doppeltesProfilfach(bool mitKunst)
    {
        nullFlag = false;
        Integer gewaehlt = 0;
        for (Integer i = 1; i <= zeilen() && gewaehlt == 0; ++i)
            if (M(i - 1, NotenSpalteRolle) == RolleProfilfach && inPruefliste(code(i)))
                gewaehlt = i;
        if (gewaehlt == 0) {
            melde(QStringLiteral("Ein Profil gebendes Fach (Prüfungsfach) fehlt."));
            return;
        }
        for (Integer k = 1; k <= 4; ++k) {
            const Integer g = note(gewaehlt, k);
            P += 2 * g;
            if (g < 5)
                Z += 1;
            if (g < 1) {
                Z += 100;
                nullFlag = true;
            }
            nimm(gewaehlt, k, true);
        }
        ausPruefliste(code(gewaehlt));
        setzeKernfachFlags(code(gewaehlt));
        setzeBereichFlags(gewaehlt, mitKunst);
        if (mitKunst)
            M(gewaehlt - 1, NotenSpalteBereich) = 0;
        if (nullFlag)
            melde(QStringLiteral("Fehlende Noten bzw. 0-Punkte-Kurse im Profil gebenden Fach (Prüfungsfach)."));
    }

    // The other examination subjects, counted once. An examination subject that is not in the
    // subject list (a grade file of another year group) takes no course and counts as four
    // missing courses.
    void weiterePruefungsfaecher(bool gymnasium)
    {
        nullFlag = false;
        for (Integer j = 1; j <= 4; ++j) {
            const QString c = pruefliste[j];
            if (c.isEmpty())
                continue;
            Integer i = 0;
            for (Integer n = 1; n <= zeilen() && i == 0; ++n)
                if (text::same(code(n), c))
                    i = n;
            pruefliste[j].clear();
            if (i == 0) {
                Z += 400;
                nullFlag = true;
                continue;
            }
            for (Integer k = 1; k <= 4; ++k) {
                const Integer g = note(i, k);
                P += g;
                if (g < 1) {
                    Z += 100;
                    nullFlag = true;
                } else if (g < 5) {
                    Z += 1;
                }
                nimm(i, k, false);
            }
            if (text::same(c, QStringLiteral("Deu")))
                deutschErledigt = true;
            else if (text::same(c, QStringLiteral("Mat")))
                matheErledigt = true;
            else if (i >= 2 && i <= globalsModule.FSP && text::same(c, kernsprache))
                kernspracheErledigt = true;
            else if (neueSpracheOffen && i > globalsModule.FSP && i <= globalsModule.NFS)
                neueSpracheOffen = false;
            setzeBereichFlags(i, gymnasium);
            if (gymnasium)
                M(i - 1, NotenSpalteBereich) = 0;
        }
        if (nullFlag)
            melde(QStringLiteral("Fehlende Note oder 0-Punkte-Kurs in einem Prüfungsfach."));
    }

    // All four semesters of an obligatory subject, counted once; one sentence per semester
    // with 0 points or no grade.
    void pflichtfach(Integer i, const QString& satz)
    {
        for (Integer k = 1; k <= 4; ++k) {
            const Integer g = note(i, k);
            P += g;
            if (g < 1) {
                melde(satz);
                Z += 100;
            } else if (g < 5) {
                Z += 1;
            }
            nimm(i, k, false);
        }
    }

    void deutschMatheKernsprache()
    {
        if (!deutschErledigt)
            pflichtfach(1, QStringLiteral("Fehlende Note oder 0-Punkte-Kurs in Deutsch."));
        if (!matheErledigt)
            pflichtfach(globalsModule.GSW + 1, QStringLiteral("Fehlende Note oder 0-Punkte-Kurs in Mathematik."));
        if (!kernspracheErledigt) {
            Integer i = 0;
            const Integer bis = std::min(globalsModule.FSP, zeilen());
            for (Integer n = 2; n <= bis && i == 0; ++n)
                if (M(n - 1, NotenSpalteRolle) == RolleKernfach)
                    i = n;
            if (i == 0)
                melde(QStringLiteral("Das Kernfach Fremdsprache fehlt."));
            else
                pflichtfach(i, QStringLiteral("Fehlende Note oder 0-Punkte-Kurs im Kernfach Fremdsprache."));
        }
    }

    // The first newly begun language of the list (area BereichNSpr); 0 when none.
    Integer neueSprache() const
    {
        const Integer bis = std::min(globalsModule.NFS, zeilen());
        for (Integer i = globalsModule.FSP + 1; i <= bis; ++i)
            if (i >= 1 && M(i - 1, NotenSpalteBereich) == BereichNSpr)
                return i;
        return 0;
    }

    void besondereLernleistung(AbiturAusgabe& aus)
    {
        S = 0;
        if (ein.BLLBl1) {
            const double punkte = text::val(ein.BLLPunkte);
            if (punkte <= 0)
                melde(QStringLiteral("Die Note in der Besonderen Lernleistung fehlt noch."));
            P = text::toInteger(static_cast<double>(P) + punkte);
            S = 1;
            aus.inclBL = QStringLiteral("incl.BL: ") + ein.BLLPunkte;
            aus.inclBLSichtbar = true;
        } else {
            aus.inclBLSichtbar = false;
        }
    }

    void zaehleKurse()
    {
        for (Integer r = 0; r < AbiturZeilen; ++r)
            for (Integer k = 1; k <= 4; ++k)
                if (sel(r, k))
                    ++S;
    }

    void berichte(AbiturAusgabe& aus) const
    {
        if (meldung.size() > 8)
            aus.Meldungen.push_back(meldung);
    }
};

// The two best single courses of a list range (most points, first among equals), for the
// Abendgymnasium's social sciences and sciences.
bool nimmBestenKursImBereich(Auswahl& a, Integer von, Integer bis)
{
    bis = std::min(bis, Auswahl::zeilen());
    Integer best = 0;
    Integer bi = 0;
    Integer bk = 0;
    for (Integer i = std::max<Integer>(von, 1); i <= bis; ++i)
        for (Integer k = 1; k <= 4; ++k)
            if (a.M(i - 1, k) > best) {
                best = a.M(i - 1, k);
                bi = i;
                bk = k;
            }
    if (bi == 0)
        return false;
    a.P += best;
    if (best < 5)
        a.Z += 1;
    a.nimm(bi, bk, false);
    return true;
}

// The courses a set of marks counts: every marked field with a grade (kursWertung), the rose
// ones twice; the special learning achievement is not among them.
struct GezaehlteKurse {
    Integer kurse = 0;
    Integer doppelt = 0;
    Integer punkte = 0; // the doubled twice
};

GezaehlteKurse gezaehlteKurse(const AbiturEingabe& ein, const MarkenRaster& marken)
{
    GezaehlteKurse z;
    for (Integer r = 0; r < AbiturZeilen; ++r)
        for (Integer k = 1; k <= 4; ++k) {
            const Markierung marke = marken(r, k);
            const Integer wertung = kursWertung(ein.N(r, k), marke == Markierung::Rose   ? WertungDoppelt
                                                             : marke == Markierung::Grau ? WertungEinfach
                                                                                         : WertungKeine);
            const Integer punkte = text::intVal(ein.N(r, k));
            if (wertung == WertungDoppelt) {
                ++z.kurse;
                ++z.doppelt;
                z.punkte += 2 * punkte;
            } else if (wertung == WertungEinfach) {
                ++z.kurse;
                z.punkte += punkte;
            }
        }
    return z;
}

// Block 1's figures of the counted courses, with the special learning achievement's points once
// when it counts in Block 1.
Block1Zahlen zahlenVon(const AbiturEingabe& ein, const GezaehlteKurse& z)
{
    if (!ein.BLLBl1)
        return {z.kurse, z.punkte, z.kurse + z.doppelt};
    return {z.kurse, text::toInteger(static_cast<double>(z.punkte) + text::val(ein.BLLPunkte)),
            z.kurse + z.doppelt + 1};
}

// Why the figures of a Block 1 run do not pass.
QString block1Urteil(Integer Z, Integer kurse)
{
    if (Z > 99)
        return QStringLiteral("Fehlende Note oder 0-Punkte-Kurs: Kein Abschluss möglich.");
    if (static_cast<double>(Z) > static_cast<double>(kurse) / 5.0)
        return QStringLiteral("Mehr als 1/5 der Noten ist nicht ausreichend!");
    return QStringLiteral("Notwendige Punktzahl in Block 1 ist nicht erreicht!");
}

// The newly begun foreign language's courses of semesters 3 and 4, which count whatever their
// grades; a missing grade or a course of 0 points fails Block 1.
void neueFremdspracheNehmen(Auswahl& a)
{
    a.nullFlag = false;
    const Integer i = a.neueSprache();
    if (i == 0) {
        a.nullFlag = true;
    } else {
        for (Integer k = 3; k <= 4; ++k) {
            const Integer g = a.note(i, k);
            a.P += g;
            if (g < 1) {
                a.Z += 100;
                a.nullFlag = true;
            } else if (g < 5) {
                a.Z += 1;
            }
            a.nimm(i, k, false);
        }
    }
    if (a.nullFlag)
        a.melde(QStringLiteral("Fehlende Noten oder 0-Punkte-Kurse im Pflichtfach neuaufgen. Fremdsprache."));
}

// The courses of every task field that no examination or obligatory course has covered yet.
void aufgabenfelderAbdecken(Auswahl& a)
{
    const std::pair<Integer, bool> bereiche[] = {
        {BereichNW, a.nwAbgedeckt}, {BereichKU, a.kuAbgedeckt}, {BereichGW, a.gwAbgedeckt}};
    for (const auto& [bereich, abgedeckt] : bereiche) {
        if (abgedeckt)
            continue;
        QString satz;
        HoleNotenBereich(bereich, a.M, a.sel, a.P, a.Z, satz);
        if (!satz.isEmpty())
            a.melde(satz);
    }
}

// The best further courses up to the 32 required, and more while deficits weigh too much; then
// the 8 of the doubled courses join the count.
void aufPflichtzahlAuffuellen(Auswahl& a)
{
    while (a.S < 32) {
        suchemax(a.S, a.P, a.Z, a.sel, a.M, a.neueSpracheOffen, a.musicCount);
        if (a.Z > 11)
            break;
    }
    while (a.S < 5 * a.Z && a.Z < 11 && a.S < 40) {
        suchemax(a.S, a.P, a.Z, a.sel, a.M, a.neueSpracheOffen, a.musicCount);
        if (a.Z > 11)
            break;
    }
    a.S += 8;
}

// Improvement passes: further courses that raise the points, one at a time and in groups; none
// takes S past 48 (40 courses with the doubled ones twice).
void auswahlVerbessern(Auswahl& a)
{
    auto einzeln = [&a] {
        a.stopSearch = false;
        if (a.S < 48) {
            do {
                suchebest(a.S, a.P, a.sel, a.M, a.stopSearch, a.musicCount);
            } while (!a.stopSearch && a.S < 48);
        }
    };
    auto gruppen = [&a] {
        a.stopSearch = false;
        if (a.S < 47) {
            do {
                suchebest2(a.S, a.P, a.sel, a.M, a.stopSearch, a.musicCount);
            } while (!a.stopSearch && a.S < 48);
        }
    };
    einzeln();
    gruppen();
    einzeln();
    a.stopSearch = false;
    if (a.S < 48)
        suchebestalle(a.S, a.P, a.sel, a.M, a.musicCount, 48);
    gruppen();
}

} // namespace

void berechneBlock1(const AbiturEingabe& ein, Integer& S, Integer& P, Integer& Z, KursRaster& courseSelected,
                    KursRaster& courseFixed, NotenfeldMatrix& M, AbiturAusgabe& aus)
{
    Auswahl a(ein, S, P, Z, courseSelected, courseFixed, M);
    a.kuAbgedeckt = ein.BIM;
    a.neueSpracheOffen = ein.CheckSpr;
    a.vorbereiten(aus);

    a.doppeltesKernfach();
    a.doppeltesProfilfach(true);
    a.weiterePruefungsfaecher(true);
    a.deutschMatheKernsprache();
    if (a.neueSpracheOffen)
        neueFremdspracheNehmen(a);
    aufgabenfelderAbdecken(a);
    a.besondereLernleistung(aus);
    a.zaehleKurse();

    aufPflichtzahlAuffuellen(a);
    auswahlVerbessern(a);
    a.berichte(aus);
}

void berechneBlock1AGy(const AbiturEingabe& ein, Integer& S, Integer& P, Integer& Z, KursRaster& courseSelected,
                       KursRaster& courseFixed, NotenfeldMatrix& M, AbiturAusgabe& aus)
{
    Auswahl a(ein, S, P, Z, courseSelected, courseFixed, M);
    a.neueSpracheOffen = ein.CheckSpr;
    a.vorbereiten(aus);

    a.doppeltesKernfach();
    a.doppeltesProfilfach(false);
    a.weiterePruefungsfaecher(false);
    a.deutschMatheKernsprache();

    // Two single courses each of the social sciences and the sciences (without mathematics).
    if (!a.gwAbgedeckt) {
        if (!nimmBestenKursImBereich(a, globalsModule.KUM + 1, globalsModule.GSW))
            a.melde(QStringLiteral("Es fehlen Kurse in einer Gesellschaftswissenschaft."));
        nimmBestenKursImBereich(a, globalsModule.KUM + 1, globalsModule.GSW);
    }
    if (!a.nwAbgedeckt) {
        if (!nimmBestenKursImBereich(a, globalsModule.GSW + 2, globalsModule.NTW))
            a.melde(QStringLiteral("Es fehlen Kurse in einer Naturwissenschaft."));
        nimmBestenKursImBereich(a, globalsModule.GSW + 2, globalsModule.NTW);
    }

    // The owed newly begun language: its best semester.
    if (a.neueSpracheOffen) {
        a.nullFlag = false;
        const Integer i = a.neueSprache();
        if (i == 0) {
            a.nullFlag = true;
        } else {
            Integer best = 0;
            Integer bk = 0;
            for (Integer k = 1; k <= 4; ++k)
                if (a.note(i, k) > best) {
                    best = a.note(i, k);
                    bk = k;
                }
            if (bk == 0) {
                Z += 100;
                a.nullFlag = true;
            } else {
                P += best;
                if (best < 5)
                    Z += 1;
                a.nimm(i, bk, false);
            }
        }
        if (a.nullFlag)
            a.melde(QStringLiteral("Fehlende Noten oder 0-Punkte-Kurse im Pflichtfach neuaufgen. Fremdsprache."));
    }

    a.besondereLernleistung(aus);
    a.zaehleKurse();

    while (S < 20) {
        suchemax(S, P, Z, courseSelected, M, a.neueSpracheOffen, a.musicCount);
        if (Z > 11)
            break;
    }
    // Share of deficits above a fifth; S = 0 (nothing to count at all) has no share to lower.
    while (Z < 11 && S > 0 && static_cast<double>(Z) / static_cast<double>(S) > 0.2) {
        suchemax(S, P, Z, courseSelected, M, a.neueSpracheOffen, a.musicCount);
        if (Z > 11)
            break;
    }

    S += 8;

    a.stopSearch = false;
    while (!a.stopSearch)
        suchebest(S, P, courseSelected, M, a.stopSearch, a.musicCount);
    a.stopSearch = false;
    while (!a.stopSearch)
        suchebest2(S, P, courseSelected, M, a.stopSearch, a.musicCount);
    suchebestalle(S, P, courseSelected, M, a.musicCount);

    a.berichte(aus);
}

Block1Ergebnis Block1(const AbiturEingabe& ein)
{
    Block1Ergebnis erg;
    Block1Arbeitsmenge w;
    AbiturAusgabe& aus = erg.fenster;
    Auswahlloesch(aus);

    if (text::same(globalsModule.Schulform, QStringLiteral("AGy")))
        berechneBlock1AGy(ein, w.S, w.P, w.Z, w.courseSelected, w.courseFixed, w.M, aus);
    else
        berechneBlock1(ein, w.S, w.P, w.Z, w.courseSelected, w.courseFixed, w.M, aus);

    MarkenRaster marken;
    marken.fill(Markierung::Weiss);
    for (Integer r = 0; r < AbiturZeilen; ++r)
        for (Integer k = 1; k <= 4; ++k) {
            if (w.courseFixed(r, k))
                marken(r, k) = Markierung::Rose;
            else if (w.courseSelected(r, k))
                marken(r, k) = Markierung::Grau;
        }
    aus.Auswahl = marken;

    // The figures are those of the courses the marks show, as the sheets print them: a run that
    // could not place a doubled course, or took a course without a grade, owes none of them.
    const Block1Zahlen zahlen = zahlenVon(ein, gezaehlteKurse(ein, marken));
    const Integer E = RundeE(zahlen.P, zahlen.S);
    aus.punkte = std::max<Integer>(E, 0);
    const Integer kurse = zahlen.kurse + (ein.BLLBl1 ? 1 : 0);
    aus.Block1Text = QStringLiteral("Block 1 (") + text::str(kurse) + QStringLiteral(" Kurse)");
    aus.formel = zahlen;

    // A selection that had to say what is missing ("Fehler: ...") has not found what Block 1
    // requires: the lamp says the same as the message.
    const bool zahlenReichen = 5 * w.Z <= kurse && E > 199;
    const bool bestanden = aus.Meldungen.empty() && zahlenReichen;
    aus.lampe = bestanden ? LampeGruen : LampeRot;
    aus.nichtBestanden = !bestanden;
    // Where the figures alone would do, the selection's own message is the reason.
    if (!bestanden && !zahlenReichen)
        aus.Meldungen.push_back(block1Urteil(w.Z, kurse));

    erg.E = E;
    erg.Kurse = kurse;
    erg.S = zahlen.S;
    erg.P = zahlen.P;
    erg.Z = w.Z;
    erg.courseSelected = w.courseSelected;
    erg.courseFixed = w.courseFixed;
    return erg;
}

AbiturAusgabe BevelButton1_Action(const AbiturEingabe& ein)
{
    AbiturAusgabe aus;
    const GezaehlteKurse gezaehlt = gezaehlteKurse(ein, ein.Auswahl);
    const Integer kurse = gezaehlt.kurse;

    const QString form = globalsModule.Schulform;
    const Integer minimum = text::same(form, QStringLiteral("AGy"))   ? 20
                            : text::same(form, QStringLiteral("HaK")) ? 28
                                                                      : 32;
    auto kursText = [](Integer n) { return QStringLiteral("Block 1 (") + text::str(n) + QStringLiteral(" Kurse)"); };

    if (kurse < minimum) {
        aus.punkte = std::nullopt;
        aus.Block1Text = kursText(kurse);
        if (minimum - kurse == 1)
            aus.Meldungen.push_back(QStringLiteral("Es fehlt noch 1 Pflichtkurs (") + text::str(minimum) +
                                    QStringLiteral(" sind erforderlich)."));
        else
            aus.Meldungen.push_back(QStringLiteral("Es fehlen noch ") + text::str(minimum - kurse) +
                                    QStringLiteral(" Pflichtkurse (") + text::str(minimum) +
                                    QStringLiteral(" sind erforderlich)."));
        aus.nichtBestanden = false;
        return aus;
    }

    if (ein.BLLBl1)
        aus.inclBL = QStringLiteral("incl.BL: ") + ein.BLLPunkte;
    aus.Block1Text = kursText(kurse + (ein.BLLBl1 ? 1 : 0));
    const Block1Zahlen zahlen = zahlenVon(ein, gezaehlt);
    aus.punkte = std::max<Integer>(RundeE(zahlen.P, zahlen.S), 0);
    aus.formel = zahlen;
    // The sum judges nothing: its points are no failed calculation's.
    aus.nichtBestanden = false;
    return aus;
}
