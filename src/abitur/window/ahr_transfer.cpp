// The transfer between the Abitur window's controls and the shared state (LeseDaten,
// schreibeDaten, ergebnisZeigen), and between its controls and the calculations (eingabe,
// anwenden).

#include "abitur/window/ahr_daten.h"

#include "abitur/befund.h"
#include "abitur/block2.h"
#include "abitur/durchschnitt.h"
#include "model/globals.h"
#include "model/kurswertung.h"
#include "model/subjects.h"
#include "platform/ui/pictures.h"
#include "platform/ui_service.h"
#include "shell/kursmarken.h"

#include <QScopedValueRollback>

namespace {

const QColor kRot(255, 0, 0);

// The selection mark a background colour stands for, as the calculations read it.
Markierung markierung(const QColor& c)
{
    const Integer w = kursmarken::wertung(c);
    return w == WertungDoppelt ? Markierung::Rose : w == WertungEinfach ? Markierung::Grau : Markierung::Weiss;
}

using Feld = AbgewieseneEingabe::Feld;

// A grade as the window shows it: under 5 points in red; what the grade file held in its place
// that is no grade, as it holds it.
void zeigeNote(TextField& field, Integer i, Integer k)
{
    const Integer v = globalsModule.daten(i, k);
    if (v > -99 && std::abs(v) < 5)
        field.setTextColor(kRot);
    field.setText(zellenText({Feld::Note, i, k}, v));
}

// The code of a chooser's caption: its first three characters, the empty code for a caption
// that begins with ":".
QString code(const QString& caption)
{
    const QString c = text::left(caption, 3);
    return c.startsWith(QLatin1Char(':')) ? QString() : c;
}

// A chooser's caption for a stored code: the menu row of the subject, code, ": " and the full
// name, so that a filled chooser reads as a chosen one; empty for none.
QString caption(const QString& code)
{
    if (code.isEmpty() || code.startsWith(QLatin1Char(':')))
        return {};
    return code + QStringLiteral(": ") + Fachname(code);
}

// The full name in a chooser's caption; the code where the caption has no name.
QString fachname(const QString& caption)
{
    return nameInCaption(caption, code(caption));
}

bool sport(const QString& code)
{
    return text::same(code, QStringLiteral("Spo")) || text::same(code, QStringLiteral("STh"));
}

// Whether an examination of the subject fachCode shows its practical parts: a sport examination
// does; one without a subject as the window's layout shows them (ohneFach).
bool praktischGezeigt(const QString& fachCode, bool ohneFach)
{
    const QString c = code(fachCode);
    return c.isEmpty() ? ohneFach : sport(c);
}

} // namespace

AbiturEingabe AHRDaten::eingabe() const
{
    AbiturEingabe ein;
    for (int r = 0; r < 30; ++r) {
        for (int k = 1; k <= 4; ++k) {
            const TextField& field = N(r, k);
            ein.N(r, k) = field.text();
            ein.Auswahl(r, k) = markierung(field.backgroundColor());
        }
        ein.Niv[r] = Niv(r).backdrop() == pictures::Kugelblau1();
        ein.wost[r] = wost(r).text();
    }
    for (int j = 0; j < 4; ++j) {
        ein.PFFach[j] = PFFach(j).caption();
        ein.prof[j] = prof(j).Value();
        ein.Ps[j] = Ps(j).text();
        ein.Pm[j] = Pm(j).text();
        ein.prkt1[j] = prkt1(j).text();
        ein.prkt2[j] = prkt2(j).text();
        ein.prkt1Sichtbar[j] = !prkt1(j).isHidden();
        ein.prkt2Sichtbar[j] = !prkt2(j).isHidden();
    }
    ein.Fremdspr = Fremdspr().caption();
    ein.AbendGymn = Abend().value();
    ein.HansaK = Hansa().value();
    ein.BIM = BIM().value();
    ein.CheckSpr = CheckSpr().Value();
    ein.BLLBl1 = BLLBl1().Value();
    ein.BLLBl2 = BLLBl2().Value();
    ein.BLLPunkte = BLLPunkte().text();
    return ein;
}

QStringList AHRDaten::gesamtHindernisse() const
{
    return ::gesamtHindernisse(blockstand(Ergebnis::Block1), blockstand(Ergebnis::Block2),
                               [this] { return abiturBefund(eingabe(), eASport); });
}

void AHRDaten::anwenden(const AbiturAusgabe& aus)
{
    if (aus.Auswahl)
        for (int r = 0; r < 30; ++r)
            for (int k = 1; k <= 4; ++k)
                N(r, k).setBackgroundColor((*aus.Auswahl)(r, k) == Markierung::Rose   ? kursmarken::kRose
                                           : (*aus.Auswahl)(r, k) == Markierung::Grau ? kursmarken::kGrau
                                                                                      : kursmarken::kWeiss);
    if (aus.Block1Text)
        Block1Text().setText(*aus.Block1Text);
    if (aus.inclBL)
        inclBL().setText(*aus.inclBL);
    if (aus.inclBLSichtbar)
        inclBL().setVisible(*aus.inclBLSichtbar);
    if (aus.eASport)
        eASport = *aus.eASport;
}

void AHRDaten::ergebnisZeigen()
{
    const GlobalsModule& g = globalsModule;
    // Its change handler turns the Block 2 lamp red: the lamps come last.
    ergebnisfeldZeigen(BLLPunkte1(), note2(g.satz.lernleistungBlock2));
    for (int j = 0; j < 4; ++j)
        ergebnisfeldZeigen(PG(j), note2(g.PFErg[j + 1]));
    ergebnisfeldZeigen(AHRGk(), note2(g.AHRT1));
    ergebnisfeldZeigen(AHRPruef(), note2(g.AHRT2));
    const Gesamtergebnis gesamt = gesamtergebnis();
    ergebnisfeldZeigen(AHRPunkte(), gesamt.gesamt);
    ergebnisfeldZeigen(AHRErg(), gesamt.durchschnitt);
    // A block that passed keeps its green lamp while its result holds.
    setLampe(Canvas22(), g.standBlock1 && g.lampe1Gruen ? LampeGruen : LampeRot);
    setLampe(CanvasPr(), g.standBlock2 && g.lampe2Gruen ? LampeGruen : LampeRot);
}

namespace {

// A field's entry into the student's value ziel of cell z; a refused one leaves the value he has.
void nimm(const TextField& field, const Zelle& z, Integer& ziel)
{
    zelleUebernehmen(z, field.text(), field.texteVorEingabe(), ziel);
}

} // namespace

std::vector<AbgewieseneEingabe> AHRDaten::abweisungen() const
{
    std::vector<AbgewieseneEingabe> abgewiesen;
    // A field that is hidden is read by no calculation: it refuses nothing while it is.
    const auto pruefe = [&](const TextField& field, const Zelle& z, const QString& meldung) {
        if (!field.isHidden() && !eingabeZelle(z, field.text()))
            abgewiesen.push_back({z.feld, z.zeile, z.spalte, field.text(), meldung});
    };
    const int n = int(faecherZeilen());
    for (int i = 1; i <= n; ++i) {
        for (int k = 1; k <= 4; ++k)
            pruefe(N(i - 1, k), {Feld::Note, i, k}, QStringLiteral("Note fehlerhaft in: ") + FA(i - 1).text());
        pruefe(wost(i - 1), {Feld::Stunden, i, 7}, QStringLiteral("Wochenstunden fehlerhaft in: ") + FA(i - 1).text());
    }
    const QString pruefungsnote = QStringLiteral("Prüfungsnote fehlerhaft in: ");
    const QString praktisch = QStringLiteral("Praktische Note fehlerhaft in: ");
    for (int j = 0; j < 4; ++j) {
        // The subject's name, as a grade's refusal names it.
        const QString fach = fachname(PFFach(j).caption());
        pruefe(Ps(j), {Feld::Pruefung, j + 1, 0}, pruefungsnote + fach);
        pruefe(prkt1(j), {Feld::Praktisch1, j + 1, 0}, praktisch + fach);
        pruefe(prkt2(j), {Feld::Praktisch2, j + 1, 0}, praktisch + fach);
        pruefe(Pm(j), {Feld::Muendlich, j + 1, 0}, pruefungsnote + fach);
    }
    pruefe(BLLPunkte(), {Feld::Lernleistung, 0, 0}, QStringLiteral("Besondere Lernleistung: Note fehlerhaft."));
    return abgewiesen;
}

bool AHRDaten::zeigtFeld(const Zelle& z) const
{
    // The row of a subject, or the index of an examination.
    const int r = int(z.zeile) - 1;
    const int j = r;
    const bool zeile = z.zeile >= 1 && z.zeile <= faecherZeilen();
    const bool pruefung = z.zeile >= 1 && z.zeile <= 4;
    switch (z.feld) {
    case Feld::Note:
        return zeile && z.spalte >= 1 && z.spalte <= 4 && !N(r, int(z.spalte)).isHidden();
    case Feld::Stunden:
        return zeile && !wost(r).isHidden();
    case Feld::Erstdurchgang:
        return false;
    case Feld::Pruefung:
        return pruefung && !Ps(j).isHidden();
    case Feld::Muendlich:
        return pruefung && !Pm(j).isHidden();
    case Feld::Praktisch1:
        return pruefung && !prkt1(j).isHidden();
    case Feld::Praktisch2:
        return pruefung && !prkt2(j).isHidden();
    case Feld::Lernleistung:
        return !BLLPunkte().isHidden();
    }
    return false;
}

std::optional<EingabeOrt> AHRDaten::eingabeRegel(const Zelle& z)
{
    const bool zeile = z.zeile >= 1 && z.zeile <= faecherZeilen();
    const bool pruefung = z.zeile >= 1 && z.zeile <= 4;
    bool nimmt = false;
    switch (z.feld) {
    case Feld::Note:
        nimmt = zeile && z.spalte >= 1 && z.spalte <= 4;
        break;
    case Feld::Stunden:
        nimmt = zeile;
        break;
    case Feld::Erstdurchgang:
        break;
    case Feld::Pruefung:
        // The 4th examination has no written part: the window has no field for one.
        nimmt = pruefung && z.zeile <= 3;
        break;
    case Feld::Muendlich:
        nimmt = pruefung;
        break;
    case Feld::Praktisch1:
    case Feld::Praktisch2:
        nimmt = pruefung && praktischGezeigt(globalsModule.PF[z.zeile], true);
        break;
    case Feld::Lernleistung:
        nimmt = true;
        break;
    }
    return nimmt ? std::optional<EingabeOrt>(EingabeOrt{FensterArt::Abitur, {}}) : std::nullopt;
}

void AHRDaten::abweisungenEintragen()
{
    abweisungenSetzen(*this, abweisungen());
}

void AHRDaten::LeseDaten(bool melden)
{
    GlobalsModule& g = globalsModule;
    const QString zeilenende = QStringLiteral("\n");
    g.nFrSpr = false;
    g.FrSpr2 = CheckSpr().Value();
    eASport = false;

    const int n = int(faecherZeilen());
    for (int i = 1; i <= n; ++i) {
        const int r = i - 1;
        g.daten(i, 11) = Niv(r).backdrop() == pictures::Kugelblau1() ? 1 : 0;
        if (text::same(g.Faechernam[i], QStringLiteral("Spo")) && g.daten(i, 11) == 1)
            eASport = true;
        nimm(wost(r), {Feld::Stunden, i, 7}, g.daten(i, 7));
        const bool neueSprache = g.FSP < i && i <= g.NFS;
        for (int k = 1; k <= 4; ++k) {
            const TextField& field = N(r, k);
            const QString t = field.text();
            const Integer marke = kursmarken::wertung(field.backgroundColor());
            g.abiturMarken(i, k) = marke;
            // In semesters 3 and 4 any entry of a new language counts, a refused one too.
            if (!t.isEmpty() && ((k >= 3 && neueSprache) || (k <= 2 && neueSprache && eingabePunkte(t, KeineNote))))
                g.nFrSpr = true;
            nimm(field, {Feld::Note, i, k}, g.daten(i, k));
            // The sheets count and star the courses as the own selection's sum counts them: a
            // field without a grade counts nowhere, whatever an earlier copy or student left in
            // the cell.
            g.Wertung(i, k) = kursWertung(note5(g.daten(i, k)), marke);
        }
    }

    g.SpracheKernf = text::left(Fremdspr().caption(), 3);

    for (int j = 0; j < 4; ++j) {
        const int n1 = j + 1;
        g.PF[n1] = code(PFFach(j).caption());
        g.PFPro[n1] = prof(j).Value() ? QStringLiteral("P") : QString();
        nimm(Ps(j), {Feld::Pruefung, n1, 0}, g.PFs[n1]);
        nimm(prkt1(j), {Feld::Praktisch1, n1, 0}, g.PFprkt1[n1]);
        nimm(prkt2(j), {Feld::Praktisch2, n1, 0}, g.PFprkt2[n1]);
        nimm(Pm(j), {Feld::Muendlich, n1, 0}, g.PFm[n1]);
    }

    // The grade file keeps no blanks at the ends of a field: taken as it is read back, the text
    // is saved the same way the next time.
    g.BLThema = text::trim(BLLThema().text());
    nimm(BLLPunkte(), {Feld::Lernleistung, 0, 0}, g.BL);
    g.BLBlock = BLLBl1().Value() ? 1 : (BLLBl2().Value() ? 2 : 0);

    // What stands refused goes into the shared student, where every calculation reads it.
    const std::vector<AbgewieseneEingabe> abgewiesen = abweisungen();
    abweisungenSetzen(*this, abgewiesen);
    QString meldung;
    for (AbgewieseneEingabe a : abgewiesen) {
        // The name only for the message: a code the catalogue lacks is reported here.
        if (melden && a.feld == AbgewieseneEingabe::Feld::Note)
            a.meldung = QStringLiteral("Note fehlerhaft in: ") + Fachname(g.Faechernam[a.zeile]);
        a.fenster = static_cast<const SchuelerFenster*>(this);
        meldung += zeilenende + abweisungsZeile(a);
    }
    if (g.FrSpr2 && !g.nFrSpr)
        meldung += zeilenende + QStringLiteral("Neu aufgenommene Fremdsprache fehlt.");
    if (melden && !meldung.isEmpty())
        ui().message(QStringLiteral("Fehler:") + meldung);

    // The results are no entries: only a calculation writes them into the shared student.
    g.Name = SchName().text();
}

void AHRDaten::schreibeDaten()
{
    // Filling the window is no entry of the user's.
    const QScopedValueRollback<bool> fuellt(m_fuellt, true);
    GlobalsModule& g = globalsModule;
    SchName().setText(g.Name);
    Fremdspr().setCaption(caption(g.SpracheKernf));
    CheckSpr().setValue(g.FrSpr2);

    for (int n1 = 1; n1 <= 4; ++n1) {
        const int j = n1 - 1;
        PFFach(j).setCaption(caption(g.PF[n1]));
        praktischeFelder(j, g.PF[n1]);
        Ps(j).setText(zellenText({Feld::Pruefung, n1, 0}, g.PFs[n1]));
        Pm(j).setText(zellenText({Feld::Muendlich, n1, 0}, g.PFm[n1]));
        prkt1(j).setText(zellenText({Feld::Praktisch1, n1, 0}, g.PFprkt1[n1]));
        prkt2(j).setText(zellenText({Feld::Praktisch2, n1, 0}, g.PFprkt2[n1]));
        // An examination without a subject gives no profile, whatever the file says.
        if (g.PFPro[n1] == QStringLiteral("P") && !code(g.PF[n1]).isEmpty())
            prof(j).setValue(true);
    }
    PFFaerben();

    BLLThema().setText(g.BLThema);
    BLLPunkte().setText(zellenText({Feld::Lernleistung, 0, 0}, g.BL));
    if (g.BLBlock == 1) {
        BLLBl1().setValue(true);
        BLLBl2().setValue(false);
    } else if (g.BLBlock == 2) {
        BLLBl2().setValue(true);
        BLLBl1().setValue(false);
    }

    const int n = int(faecherZeilen());
    for (int i = 1; i <= n; ++i) {
        const int r = i - 1;
        // The marker stands for semesters 3 and 4 alone: the levels of semesters 1 and 2 are
        // the FHR window's, and Block 1 must not weigh a course by them.
        const bool erhoeht = g.daten(i, 11) == 1;
        Niv(r).setBackdrop(erhoeht ? pictures::Kugelblau1() : pictures::Kugelweiss1());
        const QString stunden = zellenText({Feld::Stunden, i, 7}, g.daten(i, 7));
        if (!stunden.isEmpty())
            wost(r).setText(stunden);
        for (int k = 1; k <= 4; ++k) {
            TextField& field = N(r, k);
            zeigeNote(field, i, k);
            // The course marks the student had when this window or the other last read them.
            field.setBackgroundColor(kursmarken::farbe(g.abiturMarken(i, k)));
        }
    }
    // The fields now hold the student's values: what stands refused in them is what they refuse
    // now, a value the student brought among it, which no result that reads it survives.
    abweisungenEintragen();
    // The results come with the student, those that still hold, as his record holds them.
    ergebnisseAbgleichen();
    m_block1Da = g.standBlock1.has_value();
    m_block2Da = g.standBlock2.has_value();
    // The course count of the calculation behind the Block 1 points.
    if (g.satz.block1)
        Block1Text().setText(QStringLiteral("Block 1 (") +
                             text::str(g.satz.block1->kurse + (g.satz.block1->mitBL ? 1 : 0)) +
                             QStringLiteral(" Kurse)"));
    ergebnisZeigen();
}

void AHRDaten::schuelerAbgleichen(const QString& schluessel)
{
    const GlobalsModule& g = globalsModule;
    if (SchName().text() != g.Name)
        SchName().setText(g.Name);
    const int n = int(faecherZeilen());
    for (int i = 1; i <= n; ++i) {
        const int r = i - 1;
        const bool erhoeht = g.daten(i, 11) == 1;
        if ((Niv(r).backdrop() == pictures::Kugelblau1()) != erhoeht)
            Niv(r).setBackdrop(erhoeht ? pictures::Kugelblau1() : pictures::Kugelweiss1());
        for (int k = 1; k <= 4; ++k) {
            TextField& field = N(r, k);
            // A refused entry stays where it was typed; the student keeps the value before it.
            const std::optional<Integer> v = eingabePunkte(field.text(), KeineNote, false);
            if (!v || note5(*v) == zellenText({Feld::Note, i, k}, g.daten(i, k)))
                continue;
            zeigeNote(field, i, k);
        }
    }
    if (schulformDerBoxen() != effektiveSchulform())
        boxenAusSchulform();
    abweisungenEintragen();
    // What the other window changed empties the results it touched.
    ergebnisseAnzeigen();
    if (Schluessel().text() != schluessel)
        Schluessel().setText(schluessel);
}

// A sport examination shows both practical parts, whether it is chosen or filled from the shared
// state: an oral one counts both too, and the result sheet prints the parts that are shown. An
// examination without a subject shows them as a new window does, however it came to have none.
void AHRDaten::praktischeFelder(int j, const QString& fachCode)
{
    prkt1(j).setVisible(praktischGezeigt(fachCode, m_entwurf.prkt1Sichtbar[std::size_t(j)]));
    prkt2(j).setVisible(praktischGezeigt(fachCode, m_entwurf.prkt2Sichtbar[std::size_t(j)]));
}

void AHRDaten::PFAbgleichen()
{
    for (int j = 0; j < 4; ++j)
        globalsModule.PF[j + 1] = code(PFFach(j).caption());
}
