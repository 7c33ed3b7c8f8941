// The Abitur window's command buttons: the calculations, the admission sheet and the print
// buttons, the switch to the FHR window, saving and loading the grade file, storing the print
// margins, and the two help notes.

#include "abitur/window/ahr_daten.h"

#include "abitur/block1.h"
#include "abitur/block2.h"
#include "abitur/durchschnitt.h"
#include "abitur/hours.h"
#include "abitur/oral.h"
#include "abitur/window/ahr_anschluesse.h"
#include "model/ergebnisse.h"
#include "model/globals.h"
#include "model/gradefile.h"
#include "model/print_limits.h"
#include "model/pruefungsfaecher.h"
#include "model/schueler_fenster.h"
#include "platform/ui_service.h"
#include "printing/printing.h"
#include "shell/preferences.h"

namespace {

void zeigeHinweis(const QString& text)
{
    if (const auto& show = ahrAnschluesse().ShowMessage)
        show(text);
    else
        ui().message(text);
}

} // namespace

// ---- Calculations

bool AHRDaten::eingabenAbgewiesen()
{
    schuelerEintragen();
    return eingabeAbgewiesen(*this);
}

bool AHRDaten::rechnungAbgewiesen(Ergebnis e)
{
    if (!eingabenAbgewiesen())
        return false;
    ergebnisVerwerfen(e);
    ergebnisseAnzeigen();
    return true;
}

void AHRDaten::Block1()
{
    if (rechnungAbgewiesen(Ergebnis::Block1))
        return;
    PFAbgleichen();
    block1Festhalten(::Block1(eingabe()).fenster);
    markenDerRechnung(Ergebnis::Block1);
}

void AHRDaten::block1Festhalten(const AbiturAusgabe& aus)
{
    anwenden(aus);
    // The marks the calculation set are the student's.
    schuelerEintragen();
    GlobalsModule& g = globalsModule;
    g.AHRT1 = aus.punkte.value_or(KeinWert);
    if (aus.lampe)
        g.lampe1Gruen = *aus.lampe == LampeGruen;
    if (aus.nichtBestanden)
        g.block1NichtBestanden = *aus.nichtBestanden;
    g.satz.block1.reset();
    if (aus.formel && aus.punkte) {
        Block1Formel f{aus.formel->kurse, BLLBl1().Value(), aus.formel->P, aus.formel->S, {}};
        for (Integer i = 1; i <= faecherZeilen(); ++i)
            for (Integer k = 1; k <= 4; ++k)
                f.wertung(i, k) = g.Wertung(i, k);
        g.satz.block1 = f;
    }
    ergebnisFesthalten(Ergebnis::Block1);
    m_block1Da = true;
    ergebnisZeigen();
    for (const QString& meldung : aus.Meldungen)
        ui().message(meldung);
}

void AHRDaten::Auswahlloesch()
{
    AbiturAusgabe aus;
    ::Auswahlloesch(aus);
    anwenden(aus);
}

void AHRDaten::BerechnePruefSch()
{
    if (rechnungAbgewiesen(Ergebnis::Block2))
        return;
    LeseDaten();
    Block2Ergebnis erg = ::BerechnePruefSch(eingabe(), eASport);
    // The points do not say whether these examinations may be sat: a task field without one is said.
    if (const QStringList fehlt = fehlendeAufgabenfelder(eingabe()); !fehlt.isEmpty())
        erg.Meldungen.push_back(fehlt.join(u'\n'));
    for (const QString& meldung : erg.Meldungen)
        ui().message(meldung);
    schuelerEintragen();
    GlobalsModule& g = globalsModule;
    g.AHRT2 = erg.summe;
    for (Integer k = 1; k <= 4; ++k)
        g.PFErg[k] = erg.r[std::size_t(k)];
    g.lampe2Gruen = erg.bestanden;
    g.block2NichtBestanden = !erg.bestanden;
    g.satz.lernleistungBlock2 = erg.lernleistung.value_or(KeinWert);
    ergebnisFesthalten(Ergebnis::Block2);
    m_block2Da = true;
    ergebnisZeigen();
}

void AHRDaten::Notenfeld(NotenMatrix30& M)
{
    ::Notenfeld(eingabe(), M, eASport);
}

void AHRDaten::BerMax_Action(PushButton&)
{
    Block1();
}

void AHRDaten::BerPruef_Action(PushButton&)
{
    BerechnePruefSch();
}

// The user's own choice of courses (the constraints unchecked).
void AHRDaten::BevelButton1_Action(BevelButton&)
{
    if (rechnungAbgewiesen(Ergebnis::Block1))
        return;
    PFAbgleichen();
    block1Festhalten(::BevelButton1_Action(eingabe()));
    // No press repeats an own selection: while it holds, it is work to keep.
    globalsModule.satz.block1AusAuswahl = true;
}

void AHRDaten::AutoButton5_Action(AutoButton&)
{
    Auswahlloesch();
}

// The check compares the written results with the semester averages: refused entries are
// refused before it asks or changes anything.
void AHRDaten::zumAbschl1_Action(BevelButton&)
{
    if (eingabenAbgewiesen())
        return;
    PFAbgleichen();
    const MuendlPruefErgebnis erg = ::zumAbschl1_Action(eingabe());
    if (erg.abgebrochen)
        return;
    for (int j = 0; j < 3; ++j)
        Pm(j).setText(erg.Pm[std::size_t(j)]);
}

// ---- Printing

void AHRDaten::raenderLesen()
{
    globalsModule.RaOb = printMarginInRange(text::intVal(RaOben2().text()));
    globalsModule.RaLi = printMarginInRange(text::intVal(RaLinks2().text()));
}

// The admission sheet counts the window's controls as they stand, up to the semester in Seme;
// refused entries are refused first, and nothing is drawn. Whether there is anything to print is
// found before any dialog: without a problem the message alone comes, and no dialog opens.
// With the preview box ticked it is drawn into the preview page first, and the printer dialog
// follows only after the preview's print button; without it the printer dialog comes first.
void AHRDaten::Zulassung_Action(PushButton&)
{
    if (Seme().text().isEmpty()) {
        ui().message(QStringLiteral("Bitte ein Semester wählen."));
        return;
    }
    if (eingabenAbgewiesen())
        return;
    AbiturDruck* druck = ahrAnschluesse().druck;
    if (!druck)
        return;
    if (!druck->ZulassHatProbleme(*this)) {
        ui().message(QStringLiteral("Keine Probleme erkannt."));
        drucke = false;
        return;
    }
    drucke = true;
    std::optional<PrinterSetup> ps;
    printsettings(ps);
    // Without a page setup there is no page to draw on; printsettings has said so.
    if (!ps)
        return;
    raenderLesen();
    const SheetRoutine sheet = [this, druck](DrawTarget* g, Integer w, Integer h) {
        druck->ZulassProbleme(*this, g, w, h);
    };
    if (Vorschau1().value()) {
        clearPreviewPage();
        sheet(nullptr, ps->PageWidth(), ps->PageHeight());
        if (drucke)
            showPrintPreview();
    } else {
        globalsModule.gPrintOkay = true;
    }
    if (globalsModule.gPrintOkay)
        printOnPrinter(*ps, sheet);
}

void AHRDaten::AutoButton2_Action(AutoButton&)
{
    if (AbiturDruck* druck = ahrAnschluesse().druck)
        druck->Druck(*this, false);
}

void AHRDaten::AutoButton3_Action(AutoButton&)
{
    if (AbiturDruck* druck = ahrAnschluesse().druck)
        druck->Druck(*this, true);
}

void AHRDaten::AutoButton4_Action(AutoButton&)
{
    Vorschau1().setValue(!Vorschau1().value());
}

void AHRDaten::LadeDaten1_Action(BevelButton&)
{
    raenderLesen();
    prefspeichern();
}

// ---- Window switch and grade file

// The FHR window fills itself from the shared state while zurueck is set; the key goes with the
// student. The hand-over is for that window alone: it is not left pending for a later one. An
// open FHR window has taken every entry as it was made, and its own are in the shared state.
void AHRDaten::zumAbschl_Action(BevelButton&)
{
    const auto zeigen = ahrAnschluesse().FHRDatenZeigen;
    if (!zeigen)
        return;
    const QString schluessel = Schluessel().text();
    {
        // What LeseDaten says of the entries refused here is read once this window has closed.
        const Fensterwechsel wechsel(FensterArt::Abitur);
        LeseDaten();
    }
    close();
    globalsModule.zurueck = true;
    zeigen(schluessel);
    globalsModule.zurueck = false;
}

// While a window refuses an entry nothing is written: the file stays as it was. A key of blanks
// is a key. A save that writes nothing leaves the shared student as it was. The file holds the
// results that still hold, and no other.
void AHRDaten::SchSpeichern_Action(BevelButton&)
{
    speichern();
}

bool AHRDaten::speichern()
{
    const SchuelerSicherung vorher;
    if (eingabenAbgewiesen())
        return false;
    LeseDaten();
    ergebnisseAbgleichen();
    const QString key = Schluessel().text();
    const SaveResult ergebnis = key.isEmpty() ? SchSpeichere() : SchSpeichere1(key);
    if (ergebnis != SaveResult::Saved) {
        vorher.zurueckholen();
        return false;
    }
    schuelerGespeichert();
    return true;
}

// The file is chosen first; the window is cleared only once a file was read. A cancelled choice,
// a file that is no grade file and a wrong key leave the window and the shared state as they
// were. A file that was read starts from nothing: the shared state (the reader sees to it) and
// this window hold nothing of the student before, and an open FHR window shows the loaded student
// too, with the key that opened the file.
void AHRDaten::LadeDaten_Action(BevelButton&)
{
    // The student now in the windows goes: his unsaved entries are asked for first.
    if (!schuelerDarfGehen(this))
        return;
    const QString key = Schluessel().text();
    const bool verschluesselt = !key.isEmpty();
    const QString path = verschluesselt ? waehleNotendatei1() : waehleNotendatei();
    if (path.isEmpty())
        return;
    const GradeFileLoad geladen = verschluesselt ? leseNotendatei1(path, key) : leseNotendatei(path);
    if (!geladen.ok())
        return;
    // The file's results hold for the inputs it brought.
    dateiErgebnisseFesthalten();
    leeren(false);
    schreibeDaten();
    ergebnisZeigen();
    zeigeSchuelerInAnderen(this, key);
    schuelerEingabenFesthalten();
    dateiWerteMelden(path, *this);
    mehrfachePruefungenMelden(path);
}

// ---- Help notes

bool AHRDaten::Vermerke_MouseDown(Canvas&, int, int)
{
    const QString form = globalsModule.Schulform;
    const QString schule = text::same(form, QStringLiteral("AGy"))   ? QStringLiteral("am Abendgymnasium:")
                           : text::same(form, QStringLiteral("HaK")) ? QStringLiteral("am Hansa-Kolleg:")
                                                                     : QStringLiteral("an Gymnasium/Stadtteilschule:");
    // The figures are the calculation's: its minimum of one's own courses, its doubled courses and
    // its divisor.
    const Integer minimum = eigeneAuswahlMinimum(form);
    const QString kurse = text::str(minimum);
    const QString s = text::str(block1::teiler(minimum, block1::doppelteKurse)) + QLatin1Char('.');
    const QStringList zeilen{
        QString(),
        QStringLiteral("Berechnung für Block 1 (mindestens 200 Punkte): ") + schule,
        QString(),
        QStringLiteral("grau = einfache Wertung; rosa = doppelte Wertung"),
        QString(),
        QStringLiteral("Das Ergebnis für Block 1 ergibt sich aus: E = (P * 40) / S"),
        QStringLiteral("P = Punktsumme, S = Anzahl der Kurse, wobei doppelt gewertete Kurse doppelt zählen."),
        QString(),
        kurse + QStringLiteral(" Kursergebnisse müssen als Minimum eingebracht werden, "),
        QStringLiteral("davon werden ") + text::str(block1::doppelteKurse) + QStringLiteral(" doppelt gezählt."),
        QString(),
        QStringLiteral("Das ergibt z.B. bei ") + kurse + QStringLiteral(" Kursergebnissen S = ") + s,
        QString(),
        QStringLiteral("Die genaue Rechnung ist beim Druck des Gesamtergebnisses zu sehen."),
        QString(),
        QStringLiteral("Sie können auch Kurse per Mausklick auswählen und dann deren Summe über das"),
        QStringLiteral("Sigma-Zeichen berechnen lassen. Beachten Sie aber, dass dabei die Aufllagen nicht"),
        QStringLiteral("geprüft werden."),
        QString(),
        QStringLiteral("Das Programm probiert alle Kurswahlen durch, die die Auflagen zulassen, und zeigt die "
                       "mit der höchsten Punktzahl. Bei gleicher Punktzahl zählen weniger Kurse unter 5 Punkten, "
                       "dann mehr Kurse, zuletzt die Fächerkürzel, nie die Reihenfolge der Fächerliste."),
    };
    zeigeHinweis(zeilen.join(QLatin1Char('\n')));
    return false;
}

bool AHRDaten::Vermerke1_MouseDown(Canvas&, int, int)
{
    zeigeHinweis(QStringLiteral("\nBitte den Haken nur setzen, wenn die 2. Fremdsprache in der Studienstufe\n"
                                "für 4 Semester verpflichtend belegt werden musste.\n"));
    return false;
}
