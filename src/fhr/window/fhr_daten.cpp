// The FHR window's frame: the one instance, construction from the layout, opening, clearing,
// the transfer to and from the shared model and the bridge to the FHR calculation. The
// handlers of the controls are in fhr_daten_handlers.cpp.

#include "fhr/window/fhr_daten.h"

#include "controls/layout_builder.h"
#include "model/ergebnisse.h"
#include "model/globals.h"
#include "model/subjects.h"
#include "platform/ui/pictures.h"
#include "shell/kursmarken.h"
#include "shell/menubar.h"

#include <QCloseEvent>
#include <QPointer>
#include <QScopedValueRollback>

namespace {

QPointer<FHRDaten> g_window;

constexpr int kRows = 30;

// The rows the window uses: one per subject of the list, at most its 30 rows.
int rowsInUse()
{
    return int(faecherZeilen());
}

const QColor& kWhiteMark = kursmarken::kWeiss;

// The label beside the repeated-year box (StaticText1), by which a message names the box.
const QString kWiederholungKaestchen = QStringLiteral("Bei Wiederholung: Ergebnisse des 1. Durchgangs anzeigen");

Marke markeOfIcon(const Picture* icon)
{
    if (icon == nullptr)
        return Marke::Keine;
    if (icon == pictures::weiss())
        return Marke::Weiss;
    if (icon == pictures::grau())
        return Marke::Grau;
    if (icon == pictures::rose())
        return Marke::Rose;
    return Marke::Keine;
}

Marke markeOfColour(const QColor& colour)
{
    const std::uint32_t rgb = fromQColor(colour).rgb;
    if (rgb == 0xFFFFFF)
        return Marke::Weiss;
    if (rgb == 0xA8A8A8)
        return Marke::Grau;
    if (rgb == 0xFFCBCB)
        return Marke::Rose;
    return Marke::Keine;
}

Picture* iconOfMarke(Marke m)
{
    switch (m) {
    case Marke::Weiss:
        return pictures::weiss();
    case Marke::Grau:
        return pictures::grau();
    case Marke::Rose:
        return pictures::rose();
    case Marke::Keine:
        break;
    }
    return nullptr;
}

// A mark as the shared student keeps it: grey counts once, rose twice, anything else not at all.
Integer wertungOf(Marke m)
{
    return m == Marke::Grau ? WertungEinfach : m == Marke::Rose ? WertungDoppelt : WertungKeine;
}

Marke markeOfWertung(Integer w)
{
    return w == WertungEinfach ? Marke::Grau : w == WertungDoppelt ? Marke::Rose : Marke::Weiss;
}

// The ball of a semester-1/2 level code; a code without a ball shows the standard level.
Picture* kugel12(Integer code10)
{
    return code10 == 1   ? pictures::Kugelblau1()
           : code10 == 3 ? pictures::Kugelblauweis()
           : code10 == 4 ? pictures::Kugelweissblau()
                         : pictures::Kugelweiss1();
}

// A marker showing no picture or one outside the four balls counts as the standard level.
Kugel kugelOf(const Picture* backdrop)
{
    if (backdrop != nullptr && backdrop == pictures::Kugelblau1())
        return Kugel::Blau1;
    if (backdrop != nullptr && backdrop == pictures::Kugelblauweis())
        return Kugel::Blauweis;
    if (backdrop != nullptr && backdrop == pictures::Kugelweissblau())
        return Kugel::Weissblau;
    return Kugel::Weiss1;
}

// Grade cell of a caption or first-pass text: the empty text is no entry.
Integer zelle(const QString& s)
{
    return s.isEmpty() ? KeineNote : text::intVal(s);
}

// The semester-1/2 level code of a ball, the inverse of kugel12.
Integer code12(Kugel kugel)
{
    switch (kugel) {
    case Kugel::Blau1:
        return 1;
    case Kugel::Blauweis:
        return 3;
    case Kugel::Weissblau:
        return 4;
    case Kugel::Weiss1:
        break;
    }
    return 0;
}

// The FHR result a grade file brought, as the window shows it: Teil 1, Teil 2, their sum and the
// grade (the file's result text without its "FHR").
QStringList dateiFelder()
{
    const GlobalsModule& g = globalsModule;
    const bool summe = g.FHRT1 >= 0 && g.FHRT2 >= 0;
    return {note2(g.FHRT1), note2(g.FHRT2), summe ? text::str(g.FHRT1 + g.FHRT2) : QString(), fhrNote(g.FHRErgebn)};
}

} // namespace

FHRDatenHooks& fhrDatenHooks()
{
    static FHRDatenHooks hooks;
    return hooks;
}

FHRDaten& FHRDaten::instance()
{
    // A closed window is deleted only later; it is never handed out again.
    if (!g_window || g_window->m_geschlossen)
        g_window = new FHRDaten();
    return *g_window;
}

FHRDaten* FHRDaten::existing()
{
    return g_window && !g_window->m_geschlossen ? g_window.data() : nullptr;
}

void FHRDaten::showWindow()
{
    FHRDaten& window = instance();
    window.show();
    window.raise();
    window.activateWindow();
}

void FHRDaten::schuelerUebernehmen(const QString& schluessel)
{
    // An open window has taken every entry of the other as it was made: it is brought in line,
    // not filled anew, so that an entry standing refused in it stays where it was typed.
    if (FHRDaten* offen = existing())
        offen->schuelerAbgleichen(schluessel);
    else
        instance().Schluessel().setText(schluessel);
    showWindow();
}

FHRDaten::FHRDaten()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("FHRDaten"));
    addHandlers();
    prepareForMenuBar(); // the controls are made below the menu bar that comes after them
    LayoutBuilder::build(*this, QStringLiteral("FHRDaten"));
    // Grades are corrected by typing over them: entering a first-pass field selects it.
    for (const ControlArray<TextField>* feld : {&SW1, &SW2})
        for (const int i : feld->indices())
            (*feld)(i).setSelectOnEntry(true);
    // The application's menus stay at hand while the window is in front.
    showMenuBarIn(*this);
    meldeAn(*this);
    Event_Open();
    m_offen = true;
}

FHRDaten::~FHRDaten()
{
    meldeAb(*this);
}

void FHRDaten::addHandlers()
{
    HandlerTable& h = handlers();
    h.add(QStringLiteral("SW1_MouseDown"), this, &FHRDaten::SW1_MouseDown);
    h.add(QStringLiteral("SW2_MouseDown"), this, &FHRDaten::SW2_MouseDown);
    h.add(QStringLiteral("FHRSem_MouseDown"), this, &FHRDaten::FHRSem_MouseDown);
    h.add(QStringLiteral("BerFHR_Action"), this, &FHRDaten::BerFHR_Action);
    h.add(QStringLiteral("NS1_MouseDown"), this, &FHRDaten::NS1_MouseDown);
    h.add(QStringLiteral("NS2_MouseDown"), this, &FHRDaten::NS2_MouseDown);
    h.add(QStringLiteral("NS3_MouseDown"), this, &FHRDaten::NS3_MouseDown);
    h.add(QStringLiteral("NS4_MouseDown"), this, &FHRDaten::NS4_MouseDown);
    h.add(QStringLiteral("Canvas1_Paint"), this, &FHRDaten::Canvas1_Paint);
    h.add(QStringLiteral("Canvas2_Paint"), this, &FHRDaten::Canvas2_Paint);
    h.add(QStringLiteral("Canvas3_Paint"), this, &FHRDaten::Canvas3_Paint);
    h.add(QStringLiteral("Canvas4_Paint"), this, &FHRDaten::Canvas4_Paint);
    h.add(QStringLiteral("niv_MouseDown"), this, &FHRDaten::niv_MouseDown);
    h.add(QStringLiteral("nivW_MouseDown"), this, &FHRDaten::nivW_MouseDown);
    h.add(QStringLiteral("Canvas5_Paint"), this, &FHRDaten::Canvas5_Paint);
    h.add(QStringLiteral("Abend_Action"), this, &FHRDaten::Abend_Action);
    h.add(QStringLiteral("zurueck1_Action"), this, &FHRDaten::zurueck1_Action);
    h.add(QStringLiteral("sichern1_Action"), this, &FHRDaten::sichern1_Action);
    h.add(QStringLiteral("LadeDaten_Action"), this, &FHRDaten::LadeDaten_Action);
    h.add(QStringLiteral("AuswLoesch_Action"), this, &FHRDaten::AuswLoesch_Action);
    h.add(QStringLiteral("Hansa_Action"), this, &FHRDaten::Hansa_Action);
    h.add(QStringLiteral("wiederholung_Action"), this, &FHRDaten::wiederholung_Action);
    h.add(QStringLiteral("Vermerke1_MouseDown"), this, &FHRDaten::Vermerke1_MouseDown);
    h.add(QStringLiteral("FHRSum_TextChange"), this, &FHRDaten::FHRSum_TextChange);
    h.add(QStringLiteral("Kurse1_TextChange"), this, &FHRDaten::Kurse1_TextChange);
    h.add(QStringLiteral("Kurse2_TextChange"), this, &FHRDaten::Kurse2_TextChange);
    h.add(QStringLiteral("FHRSumme_Action"), this, &FHRDaten::FHRSumme_Action);
    h.add(QStringLiteral("AutoButton2_Action"), this, &FHRDaten::AutoButton2_Action);
    h.add(QStringLiteral("AutoButton3_Action"), this, &FHRDaten::AutoButton3_Action);
    h.add(QStringLiteral("Vermerke11_MouseDown"), this, &FHRDaten::Vermerke11_MouseDown);
    h.add(QStringLiteral("Ausg1_Action"), this, &FHRDaten::Ausg1_Action);
}

void FHRDaten::closeEvent(QCloseEvent* event)
{
    // The close box (or the end of the program) of the last window that shows the student:
    // his unsaved entries are asked for first. A switch to the other window closes this one by
    // the program, and the student goes with it.
    if (event->spontaneous() && !fensterDarfSchliessen(*this)) {
        event->ignore();
        return;
    }
    Form::closeEvent(event);
    if (event->isAccepted()) {
        m_geschlossen = true;
        meldeAb(*this);
        Event_Close();
    }
}

// ---------------------------------------------------------------- opening and clearing

// The window shows the student that the Abitur window hands over (zurueck) or shows while it is
// open, as a switch would bring it; otherwise it begins a new student, as in a new program run, so
// that nothing of an earlier student reaches this one's file or sheet.
void FHRDaten::Event_Open()
{
    const GlobalsModule& g = globalsModule;
    SchuelerFenster* anderes = g.zurueck ? nullptr : anderesSchuelerFenster(this);
    const bool neu = !g.zurueck && !anderes;
    if (anderes)
        anderes->schuelerAbgeben();
    else if (!g.zurueck)
        beginneNeuenSchueler();
    zeilenEinrichten();
    Vermerke11().setVisible(false);
    ClearNoten();
    if (g.zurueck || anderes)
        schreibeDaten();
    if (anderes)
        Schluessel().setText(anderes->schluessel());
    // A button whose neighbour is not connected stays disabled instead of doing nothing.
    if (!fhrDatenHooks().druck) {
        AutoButton2().disableMe();
        AutoButton3().disableMe();
    }
    if (!fhrDatenHooks().abiturFenster)
        zurueck1().setEnabled(false);
    WindowToCenter(*this);
    // A new student begins with nothing unsaved.
    if (neu)
        schuelerEingabenFesthalten();
}

void FHRDaten::zeilenEinrichten()
{
    const int n = rowsInUse();
    const QStringList namen = Fachnamen(n);
    for (int i = 1; i <= n; ++i)
        FA(i - 1).setText(namen[i - 1]);
    for (int r = 0; r < kRows; ++r) {
        const bool inGebrauch = r < n;
        FA(r).setVisible(inGebrauch);
        niv(r).setVisible(inGebrauch);
        NS1(r).setVisible(inGebrauch);
        NS2(r).setVisible(inGebrauch);
        NS3(r).setVisible(inGebrauch);
        NS4(r).setVisible(inGebrauch);
    }
}

bool FHRDaten::hatEintraege() const
{
    for (int r = 0; r < kRows; ++r) {
        for (const BevelButton* b : {&NS1(r), &NS2(r), &NS3(r), &NS4(r)})
            if (!b->caption().isEmpty())
                return true;
        // Files saved for a student typed by hand may hold 0 in the hidden first-pass fields:
        // no grade of his, unless the repeated year shows them.
        for (const TextField* f : {&SW1(r), &SW2(r)})
            if (!f->text().isEmpty() && (!f->isHidden() || f->text() != QStringLiteral("0")))
                return true;
    }
    return false;
}

void FHRDaten::schuelerLeeren()
{
    // The boxes' handlers write the school form and the repeated year into the shared state,
    // which keeps the student's own.
    {
        const SchulformBleibt bleibt;
        Abend().setValue(false);
        Hansa().setValue(false);
        wiederholung().setValue(false);
    }
    Vermerke11().setVisible(false);
    for (int i = 0; i <= 5; ++i)
        FHRSem(i).setValue(false);
    SchName1().setText(QString());
    sem1 = 0;
    noten = FHRTabelle{};
    flDeu = flSpr = flMat = flNw = flGw = false;
    nullPunkte = false;
    ClearNoten();
}

void FHRDaten::fachlisteUebernehmen()
{
    // Taking the list is no entry of the user's: the boxes it unticks hand nothing over.
    const QScopedValueRollback<bool> fuellt(m_fuellt, true);
    zeilenEinrichten();
    schuelerLeeren();
    // The forgotten student keeps his school form, as the Abitur window shows it: what the
    // calculation reads is what the boxes show.
    schulformZeigen();
}

void FHRDaten::schulformZeigen()
{
    // Setting a box runs its change handler, which brings the minimum labels and the first-pass
    // columns in line, as the user's click would; the student keeps his school form with the
    // Abitur window's boxes for the Hansa-Kolleg.
    const QString form = effektiveSchulform();
    const bool abend = form == QStringLiteral("AGy");
    const bool hansa = form == QStringLiteral("HaK");
    if (Abend().value() != abend || Hansa().value() != hansa) {
        {
            const SchulformBleibt bleibt;
            Abend().setValue(abend);
            Hansa().setValue(hansa);
        }
        // As a click on the boxes writes it.
        globalsModule.Schulform = form;
    }
}

QString FHRDaten::schluessel() const
{
    return Schluessel().text();
}

// A window that holds no student hands over a new one.
void FHRDaten::schuelerAbgeben()
{
    if (zeigtSchueler())
        LeseDatenFHR();
    else
        beginneNeuenSchueler();
}

void FHRDaten::schuelerEintragen()
{
    LeseDatenFHR();
}

void FHRDaten::schuelerAbgleichen(const QString& schluessel)
{
    // The semester pair and the marks chosen here stay chosen; a result that the change touched
    // is gone. The other window writes no first pass: a refused entry here stays as it is.
    schreibeDaten(true);
    ergebnisseAnzeigen();
    if (Schluessel().text() != schluessel)
        Schluessel().setText(schluessel);
}

void FHRDaten::ergebnisseAnzeigen()
{
    const GlobalsModule& g = globalsModule;
    QStringList satz;
    if (g.standFhr)
        satz = g.standFhr->mitWahl ? g.fhrFelder : dateiFelder();
    m_fhrDa = satz.size() == 4;
    int i = 0;
    for (TextField* feld : {&Kurse1(), &Kurse2(), &FHRSum(), &FHRErg()})
        ergebnisfeldZeigen(*feld, m_fhrDa ? satz[i++] : QString());
}

bool FHRDaten::zeigtSchueler() const
{
    // Filled from the shared state (a load or a hand-over), or something entered since it opened.
    if (m_gefuellt || m_fhrDa || hatEintraege() || !SchName1().text().isEmpty() || Abend().value() || Hansa().value() ||
        wiederholung().value())
        return true;
    const int n = rowsInUse();
    for (int r = 0; r < n; ++r)
        for (const Canvas* kugel : {&niv(r), &niv(r + 30), &nivW(r)})
            if (kugel->backdrop() != pictures::Kugelweiss1())
                return true;
    return false;
}

void FHRDaten::schuelerZeigen(const QString& schluessel)
{
    schuelerLeeren();
    schreibeDaten();
    Schluessel().setText(schluessel);
}

void FHRDaten::Event_Close()
{
    // Closing copies nothing into the shared model and saves nothing.
}

void FHRDaten::ClearNoten()
{
    const bool whl = globalsModule.whl;
    // Every field is emptied: nothing of the window stands refused.
    abweisungenSetzen(*this, {});
    m_gefuellt = false;
    m_fhrDa = false;
    FHRSum().setText(QString());
    FHRErg().setText(QString());
    Kurse1().setText(QString());
    Kurse2().setText(QString());
    // Looked up once: the registry finds a picture by its name.
    Picture* const kugelWeiss = pictures::Kugelweiss1();
    Picture* const weiss = pictures::weiss();
    const int n = rowsInUse();
    for (int r = 0; r < n; ++r) {
        Label& fach = FA(r);
        // A style the name does not have needs no new font.
        if (fach.bold())
            fach.setBold(false);
        if (fach.italic())
            fach.setItalic(false);
        Canvas& niveau12 = niv(r);
        Canvas& niveau34 = niv(r + 30);
        Canvas& niveauW = nivW(r);
        niveau12.setVisible(true);
        niveau34.setVisible(true);
        niveau12.setBackdrop(kugelWeiss);
        niveau34.setBackdrop(kugelWeiss);
        niveauW.setBackdrop(kugelWeiss);
        fach.setTextColor(QColor(0, 0, 0));
        for (BevelButton* b : {&NS1(r), &NS2(r), &NS3(r), &NS4(r)}) {
            b->setCaption(QString());
            b->setEnabled(true);
            b->setIcon(weiss);
            b->setVisible(true);
        }
        TextField& durchgang1 = SW1(r);
        TextField& durchgang2 = SW2(r);
        durchgang1.setText(QString());
        durchgang2.setText(QString());
        durchgang1.setVisible(whl);
        durchgang2.setVisible(whl);
        durchgang1.setBackgroundColor(kWhiteMark);
        durchgang2.setBackgroundColor(kWhiteMark);
        niveauW.setVisible(whl);
    }
    durchgPrf().setVisible(whl);
    durchgPrf1().setVisible(whl);
    for (int r = n; r < kRows; ++r) {
        FA(r).setText(QString());
        for (BevelButton* b : {&NS1(r), &NS2(r), &NS3(r), &NS4(r)}) {
            b->setCaption(QString());
            b->setVisible(false);
        }
        SW1(r).setText(QString());
        SW2(r).setText(QString());
        SW1(r).setVisible(false);
        SW2(r).setVisible(false);
        niv(r).setVisible(false);
        niv(r + 30).setVisible(false);
        nivW(r).setVisible(false);
    }
}

void FHRDaten::auswahlloesch()
{
    for (int r = 0; r < kRows; ++r) {
        for (BevelButton* b : {&NS1(r), &NS2(r), &NS3(r), &NS4(r)})
            b->setIcon(pictures::weiss());
        SW1(r).setBackgroundColor(kWhiteMark);
        SW2(r).setBackgroundColor(kWhiteMark);
    }
}

// ---------------------------------------------------------------- transfer

std::vector<AbgewieseneEingabe> FHRDaten::abweisungen(bool verborgene) const
{
    using Feld = AbgewieseneEingabe::Feld;
    std::vector<AbgewieseneEingabe> abgewiesen;
    const int n = rowsInUse();
    for (int i = 1; i <= n; ++i) {
        const int r = i - 1;
        const QString meldung = QStringLiteral("Note fehlerhaft in: ") + FA(r).text();
        int c = 5;
        for (const TextField* feld : {&SW1(r), &SW2(r)}) {
            // A first-pass field that the repeated-year box hides refuses nothing here: only the
            // calculation, the sum or the sheet that reads it refuses it (notenFehlerhaft).
            if ((verborgene || !feld->isHidden()) && !eingabePunkte(feld->text(), KeineNote))
                abgewiesen.push_back({Feld::Erstdurchgang, i, c, feld->text(), meldung});
            ++c;
        }
        int k = 1;
        for (const BevelButton* b : {&NS1(r), &NS2(r), &NS3(r), &NS4(r)}) {
            if (!eingabePunkte(b->caption(), KeineNote))
                abgewiesen.push_back({Feld::Note, i, k, b->caption(), meldung});
            ++k;
        }
    }
    return abgewiesen;
}

bool FHRDaten::zeigtFeld(const Zelle& z) const
{
    using Feld = AbgewieseneEingabe::Feld;
    const int r = int(z.zeile) - 1;
    if (z.zeile < 1 || z.zeile > rowsInUse())
        return false;
    if (z.feld == Feld::Note)
        return z.spalte >= 1 && z.spalte <= 4;
    if (z.feld == Feld::Erstdurchgang)
        return !(z.spalte == 5 ? SW1(r) : SW2(r)).isHidden();
    return false;
}

std::optional<EingabeOrt> FHRDaten::eingabeRegel(const Zelle& z)
{
    const bool zeile = z.zeile >= 1 && z.zeile <= rowsInUse();
    if (!zeile || z.feld != AbgewieseneEingabe::Feld::Erstdurchgang || (z.spalte != 5 && z.spalte != 6))
        return std::nullopt;
    // The first pass shows while the repeated-year box is ticked: in the open window as it
    // stands, and a window that opens ticks it for a student who repeated a year (whl).
    const FHRDaten* offen = existing();
    const bool gezeigt = offen ? offen->wiederholung().value() : globalsModule.whl;
    return EingabeOrt{FensterArt::FHR, gezeigt ? QString() : kWiederholungKaestchen};
}

void FHRDaten::LeseDatenFHR()
{
    using Feld = AbgewieseneEingabe::Feld;
    GlobalsModule& g = globalsModule;
    const int n = rowsInUse();
    for (int i = 1; i <= n; ++i) {
        const int r = i - 1;
        g.daten(i, 10) = code12(kugelOf(niv(r).backdrop()));
        g.daten(i, 11) = niv(r + 30).backdrop() == pictures::Kugelblau1() ? 1 : 0;
        g.daten(i, 12) = nivW(r).backdrop() == pictures::Kugelblau1() ? 1 : 0;
        // The grade buttons show the student's grades: a text of his grade file that is no
        // grade stays his, as it stands.
        int k = 1;
        for (const BevelButton* b : {&NS1(r), &NS2(r), &NS3(r), &NS4(r)}) {
            const Zelle z{Feld::Note, i, k++};
            const auto datei = g.dateiTexte.find(z);
            if (datei == g.dateiTexte.end() || b->caption() != datei->second) {
                g.daten(i, z.spalte) = zelle(b->caption());
                zelleGesetzt(z);
            }
        }
        // A refused first-pass entry never becomes the student's value: he keeps the one from
        // before it was typed, if any (half of a refused entry, the "1" of "19", is none).
        int c = 5;
        for (const TextField* feld : {&SW1(r), &SW2(r)}) {
            const Zelle z{Feld::Erstdurchgang, i, c++};
            const QString t = feld->text();
            if (!zelleUebernehmen(z, t, feld->texteVorEingabe(), g.daten(i, z.spalte)) &&
                t == note5(g.daten(i, z.spalte)))
                g.daten(i, z.spalte) = zelle(t); // the student's own value, as the window shows it
        }
        k = 1;
        for (const BevelButton* b : {&NS1(r), &NS2(r), &NS3(r), &NS4(r)})
            g.fhrWertung(i, k++) = wertungOf(markeOfIcon(b->icon()));
        g.fhrWertung(i, 5) = kursmarken::wertung(SW1(r).backgroundColor());
        g.fhrWertung(i, 6) = kursmarken::wertung(SW2(r).backgroundColor());
    }
    for (int b = 0; b <= 5; ++b)
        g.fhrPaar[std::size_t(b)] = FHRSem(b).value();
    g.fhrSem1 = sem1;
    // What stands refused goes into the shared student, where every calculation reads it.
    abweisungenSetzen(*this, abweisungen());
    // The result is no entry: only the calculation writes it into the shared student (rechne).
    g.Name = SchName1().text();
}

void FHRDaten::schreibeDaten(bool abgewieseneBehalten)
{
    using Feld = AbgewieseneEingabe::Feld;
    // Filling the window is no entry of the user's.
    const QScopedValueRollback<bool> fuellt(m_fuellt, true);
    const GlobalsModule& g = globalsModule;
    m_gefuellt = true;
    if (SchName1().text() != g.Name)
        SchName1().setText(g.Name);
    schulformZeigen();
    wiederholung().setValue(globalsModule.whl);
    const int n = rowsInUse();
    for (int i = 1; i <= n; ++i) {
        const int r = i - 1;
        niv(r).setBackdrop(kugel12(globalsModule.daten(i, 10)));
        NS1(r).setCaption(zellenText({Feld::Note, i, 1}, globalsModule.daten(i, 1)));
        NS2(r).setCaption(zellenText({Feld::Note, i, 2}, globalsModule.daten(i, 2)));
        niv(r + 30).setBackdrop(globalsModule.daten(i, 11) == 1 ? pictures::Kugelblau1() : pictures::Kugelweiss1());
        NS3(r).setCaption(zellenText({Feld::Note, i, 3}, globalsModule.daten(i, 3)));
        NS4(r).setCaption(zellenText({Feld::Note, i, 4}, globalsModule.daten(i, 4)));
        nivW(r).setBackdrop(globalsModule.daten(i, 12) == 1 ? pictures::Kugelblau1() : pictures::Kugelweiss1());
        // A refused entry stays where it was typed; the student keeps the value before it.
        int c = 5;
        for (TextField* feld : {&SW1(r), &SW2(r)}) {
            const QString t = zellenText({Feld::Erstdurchgang, i, c}, globalsModule.daten(i, c));
            ++c;
            const bool abgewiesenGetippt = !eingabePunkte(feld->text(), KeineNote) &&
                                           (abgewieseneBehalten || feld->text() != feld->textVorEingabe());
            if (feld->text() != t && !abgewiesenGetippt)
                feld->setText(t);
        }
        int k = 1;
        for (BevelButton* b : {&NS1(r), &NS2(r), &NS3(r), &NS4(r)})
            b->setIcon(iconOfMarke(markeOfWertung(g.fhrWertung(i, k++))));
        SW1(r).setBackgroundColor(kursmarken::farbe(g.fhrWertung(i, 5)));
        SW2(r).setBackgroundColor(kursmarken::farbe(g.fhrWertung(i, 6)));
    }
    // The semester pair and the marks chosen for the student stay chosen.
    for (int b = 0; b <= 5; ++b)
        FHRSem(b).setValue(g.fhrPaar[std::size_t(b)]);
    sem1 = g.fhrSem1;
    // What stands refused in the window as it is filled now, a value the student brought among
    // it, which no result that reads it survives.
    abweisungenSetzen(*this, abweisungen());
    // The result while it holds: one calculated with the pair and the marks the student has, or
    // the one his grade file brought.
    ergebnisseAbgleichen();
    ergebnisseAnzeigen();
}

// ---------------------------------------------------------------- the calculation's view

FHRRechnung FHRDaten::rechnung() const
{
    FHRRechnung f;
    for (int r = 0; r < kRows; ++r) {
        f.NS1[r] = Kursfeld{NS1(r).caption(), markeOfIcon(NS1(r).icon())};
        f.NS2[r] = Kursfeld{NS2(r).caption(), markeOfIcon(NS2(r).icon())};
        f.NS3[r] = Kursfeld{NS3(r).caption(), markeOfIcon(NS3(r).icon())};
        f.NS4[r] = Kursfeld{NS4(r).caption(), markeOfIcon(NS4(r).icon())};
        f.SW1[r] = Kursfeld{SW1(r).text(), markeOfColour(SW1(r).backgroundColor())};
        f.SW2[r] = Kursfeld{SW2(r).text(), markeOfColour(SW2(r).backgroundColor())};
        f.nivW[r] = kugelOf(nivW(r).backdrop());
    }
    for (int i = 0; i < 2 * kRows; ++i)
        f.niv[i] = kugelOf(niv(i).backdrop());
    for (int i = 0; i <= 5; ++i)
        f.FHRSem[i] = FHRSem(i).value();
    // The result fields are no input: the calculation starts from none.
    f.sem1 = sem1;
    f.noten = noten;
    f.flDeu = flDeu;
    f.flSpr = flSpr;
    f.flMat = flMat;
    f.flNw = flNw;
    f.flGw = flGw;
    f.nullPunkte = nullPunkte;
    return f;
}

void FHRDaten::uebernimm(const FHRRechnung& vorher, const FHRRechnung& nachher)
{
    // Only the marks the calculation changed: a control it left alone keeps what it shows,
    // also a picture or colour that is no mark.
    auto button = [](BevelButton& b, const Kursfeld& alt, const Kursfeld& neu) {
        if (neu.Auswahl != alt.Auswahl && neu.Auswahl != Marke::Keine)
            b.setIcon(iconOfMarke(neu.Auswahl));
    };
    auto field = [](TextField& t, const Kursfeld& alt, const Kursfeld& neu) {
        if (neu.Auswahl != alt.Auswahl && neu.Auswahl != Marke::Keine)
            t.setBackgroundColor(kursmarken::farbe(wertungOf(neu.Auswahl)));
    };
    for (int r = 0; r < kRows; ++r) {
        button(NS1(r), vorher.NS1[r], nachher.NS1[r]);
        button(NS2(r), vorher.NS2[r], nachher.NS2[r]);
        button(NS3(r), vorher.NS3[r], nachher.NS3[r]);
        button(NS4(r), vorher.NS4[r], nachher.NS4[r]);
        field(SW1(r), vorher.SW1[r], nachher.SW1[r]);
        field(SW2(r), vorher.SW2[r], nachher.SW2[r]);
    }
    sem1 = nachher.sem1;
    noten = nachher.noten;
    flDeu = nachher.flDeu;
    flSpr = nachher.flSpr;
    flMat = nachher.flMat;
    flNw = nachher.flNw;
    flGw = nachher.flGw;
    nullPunkte = nachher.nullPunkte;
}
