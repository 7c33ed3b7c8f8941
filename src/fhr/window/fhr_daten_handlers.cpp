// The FHR window's handlers: course marks and the semester pair, level markers, school form and
// repeated year, the result-field guards and red dividers, the calculation buttons, the file,
// print, switch and close buttons and the two help icons. Each is thin: it changes its control or
// calls the transfer, the grade file, the calculation or a connected neighbour.

#include "controls/message_window.h"
#include "fhr/window/fhr_daten.h"
#include "model/ergebnisse.h"
#include "model/globals.h"
#include "model/gradefile.h"
#include "model/pruefungsfaecher.h"
#include "platform/ui/pictures.h"
#include "platform/ui_service.h"
#include "shell/kursmarken.h"

#include <QPainter>

namespace {

const QColor kRed(0xFF, 0x00, 0x00);

} // namespace

// ---------------------------------------------------------------- course marks, semester pair

bool FHRDaten::markCycle(BevelButton& button)
{
    // White (or no mark) -> grey -> rose -> white; any other picture starts again at white.
    const Picture* icon = button.icon();
    if (icon == nullptr || icon == pictures::weiss())
        button.setIcon(pictures::grau());
    else if (icon == pictures::grau())
        button.setIcon(pictures::rose());
    else
        button.setIcon(pictures::weiss());
    return false;
}

bool FHRDaten::colourCycle(TextField& field)
{
    field.setBackgroundColor(kursmarken::naechste(field.backgroundColor()));
    return false;
}

bool FHRDaten::NS1_MouseDown(BevelButton& button, int, int)
{
    return markCycle(button);
}

bool FHRDaten::NS2_MouseDown(BevelButton& button, int, int)
{
    return markCycle(button);
}

bool FHRDaten::NS3_MouseDown(BevelButton& button, int, int)
{
    return markCycle(button);
}

bool FHRDaten::NS4_MouseDown(BevelButton& button, int, int)
{
    return markCycle(button);
}

bool FHRDaten::SW1_MouseDown(TextField& field, int, int)
{
    return colourCycle(field);
}

bool FHRDaten::SW2_MouseDown(TextField& field, int, int)
{
    return colourCycle(field);
}

bool FHRDaten::FHRSem_MouseDown(CheckBox& box, int, int)
{
    const int b = box.Index();
    for (int i = 0; i <= 5; ++i)
        FHRSem(i).setValue(false);
    // The partner of the clicked box; the box itself is ticked by its own toggle after the press.
    static const int partner[] = {1, 2, 3, 2, 5, 4};
    static const Integer first[] = {1, 2, 3, 3, 5, 5};
    if (b >= 0 && b <= 5) {
        FHRSem(partner[b]).setValue(true);
        sem1 = first[b];
    }
    return false;
}

// ---------------------------------------------------------------- level markers

bool FHRDaten::niv_MouseDown(Canvas& marker, int, int)
{
    const Picture* p = marker.backdrop();
    if (p == nullptr)
        return false;
    if (p == pictures::Kugelweiss1())
        marker.setBackdrop(pictures::Kugelblau1());
    else if (p == pictures::Kugelblau1())
        marker.setBackdrop(marker.Index() < 30 ? pictures::Kugelblauweis() : pictures::Kugelweiss1());
    else if (p == pictures::Kugelblauweis())
        marker.setBackdrop(pictures::Kugelweissblau());
    else if (p == pictures::Kugelweissblau())
        marker.setBackdrop(pictures::Kugelweiss1());
    return false;
}

bool FHRDaten::nivW_MouseDown(Canvas& marker, int, int)
{
    const Picture* p = marker.backdrop();
    if (p == nullptr)
        return false;
    if (p == pictures::Kugelweiss1())
        marker.setBackdrop(pictures::Kugelblau1());
    else if (p == pictures::Kugelblau1())
        marker.setBackdrop(pictures::Kugelweiss1());
    return false;
}

// ---------------------------------------------------------------- school form, repeated year

void FHRDaten::schulform(CheckBox& box, CheckBox& other, const QString& form)
{
    const QString vorher = effektiveSchulform();
    if (box.value()) {
        globalsModule.Schulform = form;
        other.setValue(false);
    } else if (!other.value()) {
        globalsModule.Schulform = QStringLiteral("Gy");
    }
    // Beside the part sums: the minimums the calculation judges them by.
    const FHRMindest mindest = fhrMindest();
    tei1().setText(QStringLiteral("(") + text::str(mindest.teil1) + QStringLiteral(")"));
    Tei2().setText(QStringLiteral("(") + text::str(mindest.teil2) + QStringLiteral(")"));
    // Unticked while the other box is ticked: the other box's school form stands.
    // Another school form leaves nothing of the Abitur window's choice between its boxes for the
    // Hansa-Kolleg ("BIM" or "Hansa-K."): it shows the Hansa-Kolleg's box for "HaK".
    if (effektiveSchulform() != vorher) {
        globalsModule.bim = false;
        globalsModule.hansa = false;
    }
}

void FHRDaten::Abend_Action(CheckBox& box)
{
    schulform(box, Hansa(), QStringLiteral("AGy"));
}

void FHRDaten::Hansa_Action(CheckBox& box)
{
    schulform(box, Abend(), QStringLiteral("HaK"));
}

void FHRDaten::wiederholung_Action(CheckBox& box)
{
    const bool whl = box.value();
    globalsModule.whl = whl;
    durchgPrf().setVisible(whl);
    durchgPrf1().setVisible(whl);
    Vermerke11().setVisible(whl);
    const int n = int(faecherZeilen());
    for (int r = 0; r < n; ++r) {
        SW1(r).setVisible(whl);
        SW2(r).setVisible(whl);
        nivW(r).setVisible(whl);
    }
}

// ---------------------------------------------------------------- result fields, dividers

void FHRDaten::guard(TextField& field)
{
    // Setting "0" raises the change once more; the second run finds 0 and stops.
    if (text::val(field.text()) < 0)
        field.setText(QStringLiteral("0"));
}

void FHRDaten::FHRSum_TextChange(TextField& field)
{
    guard(field);
}

void FHRDaten::Kurse1_TextChange(TextField& field)
{
    guard(field);
}

void FHRDaten::Kurse2_TextChange(TextField& field)
{
    guard(field);
}

void FHRDaten::redLine(Canvas& canvas, QPainter& g)
{
    QPen pen(kRed);
    pen.setWidth(1);
    g.setPen(pen);
    g.drawLine(0, 0, 0, canvas.height());
}

void FHRDaten::Canvas1_Paint(Canvas& canvas, QPainter& g)
{
    redLine(canvas, g);
}

void FHRDaten::Canvas2_Paint(Canvas& canvas, QPainter& g)
{
    redLine(canvas, g);
}

void FHRDaten::Canvas3_Paint(Canvas& canvas, QPainter& g)
{
    redLine(canvas, g);
}

void FHRDaten::Canvas4_Paint(Canvas& canvas, QPainter& g)
{
    g.fillRect(0, 0, canvas.width(), canvas.height(), kRed);
}

void FHRDaten::Canvas5_Paint(Canvas& canvas, QPainter& g)
{
    redLine(canvas, g);
}

// ---------------------------------------------------------------- calculation buttons

// Semester points above 15 never reach a calculation: while a grade button or first-pass field
// holds more, the calculation is refused with one message that names every such field, and no
// result and no mark changes. Every shown field counts; so does a first-pass field that the
// repeated-year box hides, where the reader takes it in: it keeps its points and its mark
// while hidden, and the pair of the first pass is read whether its columns are shown or not.
bool FHRDaten::notenFehlerhaft(Leser leser)
{
    const bool ersterDurchgang = leser == Leser::Rechnung ? FHRSem(4).value() && FHRSem(5).value()
                                 : leser == Leser::Bogen  ? sem1 == 5
                                                          : false;
    auto gelesen = [&](const TextField& field) {
        if (!field.isHidden())
            return true;
        if (leser != Leser::Summe)
            return ersterDurchgang;
        return kursmarken::wertung(field.backgroundColor()) != WertungKeine;
    };
    using Feld = AbgewieseneEingabe::Feld;
    QString fehler;
    const int n = int(faecherZeilen());
    for (int r = 0; r < n; ++r) {
        const QString meldung = QStringLiteral("Note fehlerhaft in: ") + FA(r).text();
        // Each line names the window and the field where the grade stands.
        const auto zeile = [&](Feld feld, int spalte, const QString& text) {
            fehler += QLatin1Char('\n') +
                      abweisungsZeile({feld, r + 1, spalte, text, meldung, static_cast<const SchuelerFenster*>(this)});
        };
        int k = 1;
        for (const BevelButton* button : {&NS1(r), &NS2(r), &NS3(r), &NS4(r)}) {
            if (!button->isHidden() && !eingabePunkte(button->caption(), KeineNote))
                zeile(Feld::Note, k, button->caption());
            ++k;
        }
        int c = 5;
        for (const TextField* field : {&SW1(r), &SW2(r)}) {
            if (gelesen(*field) && !eingabePunkte(field->text(), KeineNote))
                zeile(Feld::Erstdurchgang, c, field->text());
            ++c;
        }
    }
    if (fehler.isEmpty())
        return false;
    ui().message(QStringLiteral("Fehler:") + fehler);
    return true;
}

// While either window refuses an entry, the calculation is refused, and what it would have
// written is gone: a result beside the refused entry would not be its result.
bool FHRDaten::abgewiesen(Leser leser)
{
    LeseDatenFHR();
    if (!notenFehlerhaft(leser) && !eingabeAbgewiesen(*this))
        return false;
    ergebnisVerwerfen(Ergebnis::FHR);
    ergebnisseAnzeigen();
    return true;
}

// A calculation starts from no result: one that writes none (no pair chosen) leaves none shown.
// What it gives becomes the student's record, which the result fields then show.
void FHRDaten::rechne(void (FHRRechnung::*lauf)())
{
    const FHRRechnung vorher = rechnung();
    FHRRechnung f = vorher;
    (f.*lauf)();
    uebernimm(vorher, f);
    LeseDatenFHR();
    // The automatic calculation sets every mark once it has a pair; the own sum sets none.
    if (lauf == &FHRRechnung::BerFHR_Action && f.sem1 != 0)
        markenDerRechnung(Ergebnis::FHR);
    GlobalsModule& g = globalsModule;
    if (f.FHRErg.isEmpty() && f.Kurse1.isEmpty() && f.Kurse2.isEmpty()) {
        ergebnisVerwerfen(Ergebnis::FHR);
    } else {
        // The calculation's record: its sums and grade, the courses it counted and its pair.
        g.FHRT1 = text::intVal(f.Kurse1);
        g.FHRT2 = text::intVal(f.Kurse2);
        // The grade file keeps no blanks at the ends of a field: taken as it is read back, the
        // result is saved the same way the next time.
        g.FHRErgebn = QStringLiteral("FHR") + text::trim(f.FHRErg);
        g.fhrFelder = QStringList{f.Kurse1, f.Kurse2, f.FHRSum, f.FHRErg};
        g.satz.fhrWertung = {};
        for (Integer i = 1; i <= faecherZeilen(); ++i)
            for (Integer c = 1; c <= 6; ++c)
                g.satz.fhrWertung(i, c) = g.fhrWertung(i, c);
        g.satz.fhrSem1 = f.sem1;
        g.satz.fhrGruende = f.FHRErg.startsWith(QStringLiteral("---")) ? f.Meldungen : QStringList{};
        ergebnisFesthalten(Ergebnis::FHR);
        // No press repeats an own selection: while it holds, it is work to keep. A sum over no
        // marked course selects nothing.
        bool markiert = false;
        for (Integer i = 1; i <= faecherZeilen(); ++i)
            for (Integer c = 1; c <= 6; ++c)
                markiert = markiert || g.satz.fhrWertung(i, c) != WertungKeine;
        g.satz.fhrAusAuswahl = lauf == &FHRRechnung::FHRSumme_Action && markiert;
    }
    ergebnisseAnzeigen();
    for (const QString& meldung : f.Meldungen)
        ui().message(meldung);
}

void FHRDaten::BerFHR_Action(PushButton&)
{
    if (!abgewiesen(Leser::Rechnung))
        rechne(&FHRRechnung::BerFHR_Action);
}

void FHRDaten::FHRSumme_Action(BevelButton&)
{
    if (!abgewiesen(Leser::Summe))
        rechne(&FHRRechnung::FHRSumme_Action);
}

void FHRDaten::AuswLoesch_Action(BevelButton&)
{
    auswahlloesch();
}

// ---------------------------------------------------------------- file, switch, print, close

// While either window refuses an entry nothing is written. A save that writes nothing leaves
// the shared student as it was. The file holds the results that still hold, and no other.
void FHRDaten::sichern1_Action(BevelButton&)
{
    speichern();
}

bool FHRDaten::speichern()
{
    const SchuelerSicherung vorher;
    LeseDatenFHR();
    if (eingabeAbgewiesen(*this))
        return false;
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

void FHRDaten::LadeDaten_Action(BevelButton&)
{
    // The file is chosen first: a cancelled dialog, an unreadable file or a wrong key leave the
    // window and the shared state as they were. A file that was read starts from nothing: the
    // shared state (the reader sees to it) and this window hold nothing of the student before,
    // and an open Abitur window shows the loaded student too, with the key that opened the file.
    // The student now in the windows goes: his unsaved entries are asked for first.
    if (!schuelerDarfGehen(this))
        return;
    const QString key = Schluessel().text();
    const QString path = key.isEmpty() ? waehleNotendatei() : waehleNotendatei1();
    if (path.isEmpty())
        return;
    const GradeFileLoad load = key.isEmpty() ? leseNotendatei(path) : leseNotendatei1(path, key);
    if (!load.ok())
        return;
    // The file's results hold for the inputs it brought.
    dateiErgebnisseFesthalten();
    schuelerLeeren();
    schreibeDaten();
    zeigeSchuelerInAnderen(this, key);
    schuelerEingabenFesthalten();
    dateiWerteMelden(path, *this);
    mehrfachePruefungenMelden(path);
}

void FHRDaten::zurueck1_Action(BevelButton&)
{
    const auto abiturFenster = fhrDatenHooks().abiturFenster;
    if (!abiturFenster)
        return;
    const QString schluessel = Schluessel().text();
    // A window opened alone and left as it opened holds no student: it hands over nothing, and
    // the Abitur window begins a new student, as one opened alone.
    if (zeigtSchueler() || anderesSchuelerFenster(this)) {
        LeseDatenFHR();
        globalsModule.zurueck = true;
    }
    // An entry refused here goes with this window, and the Abitur window shows the value from
    // before it: the teacher hears of it before it goes, as the Abitur window's switch says its own,
    // a first pass that "Wiederholung" hides among them. The message is read with this window
    // closed and the Abitur window open.
    {
        const Fensterwechsel wechsel(FensterArt::FHR);
        QString abgewiesen;
        for (AbgewieseneEingabe a : abweisungen(true)) {
            a.fenster = static_cast<const SchuelerFenster*>(this);
            abgewiesen += QLatin1Char('\n') + abweisungsZeile(a);
        }
        if (!abgewiesen.isEmpty())
            ui().message(QStringLiteral("Fehler:") + abgewiesen);
    }
    close();
    abiturFenster(schluessel);
    // The hand-over is for that window alone: it is not left pending for a later one.
    globalsModule.zurueck = false;
}

void FHRDaten::Druck(bool preview)
{
    if (const auto druck = fhrDatenHooks().druck)
        druck(*this, preview);
}

void FHRDaten::AutoButton2_Action(AutoButton&)
{
    Druck(false);
}

void FHRDaten::AutoButton3_Action(AutoButton&)
{
    Druck(true);
}

// The window's exit button closes it as its close box does.
void FHRDaten::Ausg1_Action(AutoButton&)
{
    if (!fensterDarfSchliessen(*this))
        return;
    globalsModule.zurueck = false;
    close();
}

// ---------------------------------------------------------------- help icons

bool FHRDaten::Vermerke1_MouseDown(Canvas&, int, int)
{
    QString kopf, teil1, teil2;
    const QString& form = globalsModule.Schulform;
    // Each part by the word of its weight and by its number of courses, as the calculation counts
    // them: the Abendgymnasium's Teil 2 takes five to eight courses, the Hansa-Kolleg's nine or
    // ten beside the doubled one.
    const FHRGewichte gewicht = fhrGewichte();
    const QString hoeher = fhrWertung(gewicht.teil1);
    const QString einfacher = fhrWertung(gewicht.teil2);
    const FHRKurszahlen zahl = fhrKurszahlen();
    const QString kurse1 = text::str(zahl.teil1) + QStringLiteral(" Kurse");
    QString kurse2 = text::str(zahl.teil2Min);
    if (zahl.teil2Max > zahl.teil2Min)
        kurse2 += (zahl.teil2Max == zahl.teil2Min + 1 ? QStringLiteral(" oder ") : QStringLiteral(" bis ")) +
                  text::str(zahl.teil2Max);
    kurse2 += QStringLiteral(" Kurse ");
    if (text::same(form, QStringLiteral("HaK"))) {
        kopf = QStringLiteral("Hansa-Kolleg:");
        teil1 = QStringLiteral("Teil1: ") + kurse1 + QStringLiteral(" in 2 Fächern auf erhöhtem Niveau zählen ") +
                hoeher + QStringLiteral(", (rosa unterlegt),");
        teil2 = QStringLiteral("Teil2: ") + kurse2 + einfacher +
                QStringLiteral(", (grau unterlegt) +  1 Kurs (doppelt, rosa).");
    } else if (text::same(form, QStringLiteral("AGy"))) {
        kopf = QStringLiteral("Abendgymnasium:");
        teil1 = QStringLiteral("Teil1: ") + kurse1 + QStringLiteral(" auf erhöhtem Niveau zählen ") + hoeher +
                QStringLiteral(", (rosa unterlegt),");
        teil2 = QStringLiteral("Teil2: ") + kurse2 + einfacher + QStringLiteral(" (grau unterlegt).");
    } else {
        kopf = QStringLiteral("Gymnasium/Stadtteilschule:");
        teil1 = QStringLiteral("Teil1: ") + kurse1 + QStringLiteral(" auf erhöhtem Niveau zählen ") + hoeher +
                QStringLiteral(", (rosa unterlegt),");
        teil2 = QStringLiteral("Teil2: ") + kurse2 + einfacher + QStringLiteral(", (grau unterlegt).");
    }
    ShowMessage(kopf + QStringLiteral("\n\n") + teil1 + QLatin1Char('\n') + teil2);
    return false;
}

bool FHRDaten::Vermerke11_MouseDown(Canvas&, int, int)
{
    ShowMessage(QStringLiteral("Die für die FHR-Berechnung benutzten Semester müssen zeitlich aufeinander folgen!\n"
                               "Beachten Sie: Das ist nicht für alle Kombinationsmöglichkeiten im Programm "
                               "realisiert."));
    return false;
}
