// The Abitur window's frame: its single instance, its construction from the layout and the
// binding of its handlers, its opening, the clearing of its inputs and closing.

#include "abitur/window/ahr_daten.h"

#include "shell/menubar.h"

#include "abitur/befund.h"
#include "abitur/window/ahr_anschluesse.h"
#include "controls/layout_builder.h"
#include "model/confirm.h"
#include "model/globals.h"
#include "model/subjects.h"
#include "platform/ui/pictures.h"

#include <QCloseEvent>
#include <QHelpEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QToolTip>

namespace {

QPointer<AHRDaten> g_window;

const QColor kSchwarz(0, 0, 0);
const QColor kWeiss(255, 255, 255);

} // namespace

AHRAnschluesse& ahrAnschluesse()
{
    static AHRAnschluesse anschluesse;
    return anschluesse;
}

AHRDaten& AHRDaten::instance()
{
    // A closed window is deleted only later; it is never handed out again.
    if (!g_window || g_window->m_geschlossen)
        g_window = new AHRDaten;
    return *g_window;
}

AHRDaten* AHRDaten::existing()
{
    return g_window && !g_window->m_geschlossen ? g_window.data() : nullptr;
}

AHRDaten& AHRDatenOeffnen()
{
    AHRDaten& window = AHRDaten::instance();
    if (window.isVisible())
        window.raise();
    else
        window.show();
    window.activateWindow();
    return window;
}

AHRDaten& AHRDatenUebernehmen(const QString& schluessel)
{
    // An open window has taken every entry of the other as it was made: it is brought in line,
    // not filled anew, so that an entry standing refused in it stays where it was typed.
    if (AHRDaten* offen = AHRDaten::existing()) {
        offen->schuelerAbgleichen(schluessel);
        globalsModule.zurueck = false;
        return AHRDatenOeffnen();
    }
    AHRDaten& neu = AHRDatenOeffnen();
    neu.Schluessel().setText(schluessel);
    return neu;
}

AHRDaten::AHRDaten()
{
    setAttribute(Qt::WA_DeleteOnClose);
    registerHandlers();
    prepareForMenuBar(); // the controls are made below the menu bar that comes after them
    LayoutBuilder::build(*this, QStringLiteral("AHRDaten"));
    m_entwurf.block1Text = Block1Text().text();
    m_entwurf.inclBLText = inclBL().text();
    m_entwurf.inclBLSichtbar = !inclBL().isHidden();
    for (int j = 0; j < 4; ++j) {
        m_entwurf.prkt1Sichtbar[std::size_t(j)] = !prkt1(j).isHidden();
        m_entwurf.prkt2Sichtbar[std::size_t(j)] = !prkt2(j).isHidden();
    }
    // Points and hours are corrected by typing over them: entering such a field selects it.
    for (const ControlArray<TextField>* feld : {&N1, &N2, &N3, &N4, &wost, &Ps, &Pm, &prkt1, &prkt2})
        for (const int i : feld->indices())
            (*feld)(i).setSelectOnEntry(true);
    BLLPunkte().setSelectOnEntry(true);
    for (TextField* feld : {&AHRPunkte(), &AHRErg()})
        feld->installEventFilter(this);
    // On Linux a window carries the program's menus itself.
    showMenuBarIn(*this);
    meldeAn(*this);
    Event_Open();
    m_offen = true;
}

AHRDaten::~AHRDaten()
{
    meldeAb(*this);
}

bool AHRDaten::eventFilter(QObject* watched, QEvent* event)
{
    auto* feld = qobject_cast<QWidget*>(watched);
    if (event->type() != QEvent::ToolTip || (watched != &AHRPunkte() && watched != &AHRErg()))
        return Form::eventFilter(watched, event);
    const QString grund = keinGesamtergebnis(gesamtHindernisse(), QStringLiteral("\n"));
    const auto& hilfe = static_cast<const QHelpEvent&>(*event);
    QToolTip::showText(hilfe.globalPos(),
                       grund.isEmpty() ? feld->toolTip() : feld->toolTip() + QStringLiteral("\n\n") + grund, feld,
                       feld->rect());
    return true;
}

void AHRDaten::closeEvent(QCloseEvent* event)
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
    }
}

void AHRDaten::registerHandlers()
{
    HandlerTable& h = handlers();
    h.add(QStringLiteral("N1_KeyDown"), this, &AHRDaten::N1_KeyDown);
    h.add(QStringLiteral("N2_KeyDown"), this, &AHRDaten::N2_KeyDown);
    h.add(QStringLiteral("N3_KeyDown"), this, &AHRDaten::N3_KeyDown);
    h.add(QStringLiteral("N4_KeyDown"), this, &AHRDaten::N4_KeyDown);
    h.add(QStringLiteral("N1_TextChange"), this, &AHRDaten::N1_TextChange);
    h.add(QStringLiteral("N2_TextChange"), this, &AHRDaten::N2_TextChange);
    h.add(QStringLiteral("N3_TextChange"), this, &AHRDaten::N3_TextChange);
    h.add(QStringLiteral("N4_TextChange"), this, &AHRDaten::N4_TextChange);
    // The four columns step their selection marks alike.
    for (const char* name : {"N1_MouseDown", "N2_MouseDown", "N3_MouseDown", "N4_MouseDown"})
        h.add(QString::fromLatin1(name), this, &AHRDaten::N_MouseDown);
    h.add(QStringLiteral("Niv_MouseDown"), this, &AHRDaten::Niv_MouseDown);
    h.add(QStringLiteral("Ps_KeyDown"), this, &AHRDaten::Ps_KeyDown);
    h.add(QStringLiteral("Pm_KeyDown"), this, &AHRDaten::Pm_KeyDown);
    h.add(QStringLiteral("prkt1_KeyDown"), this, &AHRDaten::prkt_KeyDown);
    h.add(QStringLiteral("prkt2_KeyDown"), this, &AHRDaten::prkt_KeyDown);

    h.add(QStringLiteral("PFFach_Action"), this, &AHRDaten::PFFach_Action);
    h.add(QStringLiteral("Fremdspr_Action"), this, &AHRDaten::Fremdspr_Action);
    h.add(QStringLiteral("BLLPunkte_TextChange"), this, &AHRDaten::BLLPunkte_TextChange);
    h.add(QStringLiteral("BLLPunkte1_TextChange"), this, &AHRDaten::BLLPunkte1_TextChange);
    for (const char* name : {"AHRPunkte_TextChange", "AHRPruef_TextChange", "AHRGk_TextChange"})
        h.add(QString::fromLatin1(name), this, &AHRDaten::Ergebnis_TextChange);
    h.add(QStringLiteral("Abend_Action"), this, &AHRDaten::Abend_Action);
    h.add(QStringLiteral("Hansa_Action"), this, &AHRDaten::Hansa_Action);
    h.add(QStringLiteral("BIM_Action"), this, &AHRDaten::BIM_Action);
    h.add(QStringLiteral("RB_Open"), this, &AHRDaten::RB_Open);
    h.add(QStringLiteral("RB_ValueChanged"), this, &AHRDaten::RB_ValueChanged);
    h.add(QStringLiteral("CheckSpr_Open"), this, &AHRDaten::CheckSpr_Open);
    h.add(QStringLiteral("BLLBl1_Open"), this, &AHRDaten::BLLBl1_Open);
    h.add(QStringLiteral("BLLBl2_Open"), this, &AHRDaten::BLLBl2_Open);
    h.add(QStringLiteral("BLLBl1_ValueChanged"), this, &AHRDaten::BLL_ValueChanged);
    h.add(QStringLiteral("BLLBl2_ValueChanged"), this, &AHRDaten::BLL_ValueChanged);
    h.add(QStringLiteral("prof_Open"), this, &AHRDaten::prof_Open);
    h.add(QStringLiteral("prof_ValueChanged"), this, &AHRDaten::prof_ValueChanged);

    h.add(QStringLiteral("BerMax_Action"), this, &AHRDaten::BerMax_Action);
    h.add(QStringLiteral("BerPruef_Action"), this, &AHRDaten::BerPruef_Action);
    h.add(QStringLiteral("BevelButton1_Action"), this, &AHRDaten::BevelButton1_Action);
    h.add(QStringLiteral("zumAbschl1_Action"), this, &AHRDaten::zumAbschl1_Action);
    h.add(QStringLiteral("Zulassung_Action"), this, &AHRDaten::Zulassung_Action);
    h.add(QStringLiteral("zumAbschl_Action"), this, &AHRDaten::zumAbschl_Action);
    h.add(QStringLiteral("SchSpeichern_Action"), this, &AHRDaten::SchSpeichern_Action);
    h.add(QStringLiteral("LadeDaten_Action"), this, &AHRDaten::LadeDaten_Action);
    h.add(QStringLiteral("LadeDaten1_Action"), this, &AHRDaten::LadeDaten1_Action);
    h.add(QStringLiteral("AutoButton2_Action"), this, &AHRDaten::AutoButton2_Action);
    h.add(QStringLiteral("AutoButton3_Action"), this, &AHRDaten::AutoButton3_Action);
    h.add(QStringLiteral("AutoButton4_Action"), this, &AHRDaten::AutoButton4_Action);
    h.add(QStringLiteral("AutoButton5_Action"), this, &AHRDaten::AutoButton5_Action);
    h.add(QStringLiteral("Vermerke_MouseDown"), this, &AHRDaten::Vermerke_MouseDown);
    h.add(QStringLiteral("Vermerke1_MouseDown"), this, &AHRDaten::Vermerke1_MouseDown);
    h.add(QStringLiteral("AuswLoesch1_Action"), this, &AHRDaten::AuswLoesch1_Action);
    h.add(QStringLiteral("Ausg1_Action"), this, &AHRDaten::Ausg1_Action);
}

TextField& AHRDaten::N(int r, int k) const
{
    switch (k) {
    case 1:
        return N1(r);
    case 2:
        return N2(r);
    case 3:
        return N3(r);
    case 4:
        return N4(r);
    default:
        throw OutOfBoundsException(QStringLiteral("Halbjahr %1 außerhalb 1..4").arg(k));
    }
}

Lampe AHRDaten::lampe(const Canvas& canvas)
{
    return canvas.backdrop() == pictures::LampeGruen() ? LampeGruen : LampeRot;
}

void AHRDaten::setLampe(Canvas& canvas, Lampe state)
{
    canvas.setBackdrop(state == LampeGruen ? pictures::LampeGruen() : pictures::LampeRot());
}

// The window shows the student that the FHR window hands over (zurueck) or shows while it is open,
// as a switch would bring it; otherwise it begins a new student, as in a new program run, so that
// nothing of an earlier student reaches this one's file or sheets.
void AHRDaten::Event_Open()
{
    GlobalsModule& g = globalsModule;
    SchuelerFenster* anderes = g.zurueck ? nullptr : anderesSchuelerFenster(this);
    if (anderes)
        anderes->schuelerAbgeben();
    else if (!g.zurueck)
        beginneNeuenSchueler();

    zeilenEinrichten();
    Vorschau1().setValue(g.vorschau);
    boxenAusSchulform();
    RaLinks2().setText(text::str(g.RaLi));
    RaOben2().setText(text::str(g.RaOb));
    setLampe(Canvas22(), LampeRot);
    setLampe(CanvasPr(), LampeRot);

    NotenClear();
    // The companions of the special learning achievement's points show only while it holds text.
    bllSichtbarkeit();

    if (g.zurueck || anderes)
        schuelerAnzeigen();
    if (anderes)
        Schluessel().setText(anderes->schluessel());
    const bool neu = !g.zurueck && !anderes;
    g.zurueck = false;
    // The student's name comes first: what is typed at once goes there, not into a grade field.
    SchName().setFocus(Qt::OtherFocusReason);
    WindowToCenter(*this);
    // A new student begins with nothing unsaved.
    if (neu)
        schuelerEingabenFesthalten();
}

void AHRDaten::zeilenEinrichten()
{
    const GlobalsModule& g = globalsModule;
    // The window has 30 subject rows; a longer list shows its first 30 subjects.
    const int n = int(faecherZeilen());

    // Each subject's full name is looked up once: a code the catalogue lacks is reported once.
    const QStringList namen = Fachnamen(n);

    for (int i = 1; i <= n; ++i)
        FA(i - 1).setText(namen[i - 1]);
    for (int r = 0; r < 30; ++r) {
        const bool inGebrauch = r < n;
        FA(r).setVisible(inGebrauch);
        Niv(r).setVisible(inGebrauch);
        wost(r).setVisible(inGebrauch);
        N1(r).setVisible(inGebrauch);
        N2(r).setVisible(inGebrauch);
        N3(r).setVisible(inGebrauch);
        N4(r).setVisible(inGebrauch);
    }
    const bool dritterBlock = n >= 23;
    StaticText37().setVisible(dritterBlock);
    S1(2).setVisible(dritterBlock);
    S2(2).setVisible(dritterBlock);
    S3(2).setVisible(dritterBlock);
    S4(2).setVisible(dritterBlock);
    Infotext().setVisible(n <= 26);

    // The rows "code: name", made once for the five menus that show them.
    QStringList zeilen;
    zeilen.reserve(n);
    for (int i = 1; i <= n; ++i)
        zeilen << g.Faechernam[i] + QStringLiteral(": ") + namen[i - 1];
    for (int j = 0; j < 4; ++j) {
        BevelButton& chooser = PFFach(j);
        chooser.deleteAllRows();
        chooser.addRow(QString());
        for (int i = 1; i <= n; ++i)
            chooser.addRow(zeilen[i - 1]);
    }
    BevelButton& fremdsprache = Fremdspr();
    fremdsprache.deleteAllRows();
    fremdsprache.addRow(QString());
    for (int i = 2; i <= std::min<int>(int(g.FSP), n); ++i)
        fremdsprache.addRow(zeilen[i - 1]);
}

void AHRDaten::NotenClear()
{
    // Looked up once: the registry finds a picture by its name.
    Picture* const kugelWeiss = pictures::Kugelweiss1();
    for (int r = 0; r < 30; ++r) {
        Niv(r).setBackdrop(kugelWeiss);
        FA(r).setTextColor(kSchwarz);
        for (int k = 1; k <= 4; ++k) {
            TextField& field = N(r, k);
            field.setTextColor(kSchwarz);
            field.setBackgroundColor(kWeiss);
            field.setText(QString());
        }
    }
    for (int j = 0; j < 4; ++j) {
        prof(j).setValue(false);
        PFFach(j).setCaption(QString());
        Ps(j).setText(QString());
        Pm(j).setText(QString());
        PG(j).setText(QString());
        prkt1(j).setText(QString());
        prkt2(j).setText(QString());
    }
    Fremdspr().setCaption(QString());
    BLLThema().setText(QString());
    BLLPunkte().setText(QString());
    BLLBl1().setValue(false);
    BLLBl2().setValue(false);
    CheckSpr().setValue(false);
}

void AHRDaten::leeren(bool eingabenBehalten)
{
    NotenClear();
    AHRGk().setText(QString());
    AHRPruef().setText(QString());
    AHRPunkte().setText(QString());
    AHRErg().setText(QString());
    BLLPunkte1().setText(QString());
    Block1Text().setText(m_entwurf.block1Text);
    inclBL().setText(m_entwurf.inclBLText);
    inclBL().setVisible(m_entwurf.inclBLSichtbar);
    for (int j = 0; j < 4; ++j) {
        prkt1(j).setVisible(m_entwurf.prkt1Sichtbar[std::size_t(j)]);
        prkt2(j).setVisible(m_entwurf.prkt2Sichtbar[std::size_t(j)]);
    }
    bllSichtbarkeit();
    Seme().setListIndex(0);
    eASport = false;
    drucke = false;
    m_block1Da = false;
    m_block2Da = false;
    noten = {};
    if (!eingabenBehalten) {
        SchName().setText(QString());
        for (int r = 0; r < 30; ++r)
            wost(r).setText(QString());
        // Unticking BIM runs its handler, which takes the school form from the boxes; the
        // shared school form is the one the boxes are to show.
        {
            const SchulformBleibt bleibt;
            BIM().setValue(false);
        }
        boxenAusSchulform();
    }
    setLampe(Canvas22(), LampeRot);
    setLampe(CanvasPr(), LampeRot);
    // Every field is empty but the hours it keeps: what stands refused is what they refuse.
    abweisungenEintragen();
}

void AHRDaten::schuelerLeeren()
{
    leeren(false);
}

QString AHRDaten::schluessel() const
{
    return Schluessel().text();
}

void AHRDaten::schuelerAbgeben()
{
    LeseDaten();
}

void AHRDaten::schuelerEintragen()
{
    LeseDaten(false);
}

void AHRDaten::schuelerZeigen(const QString& schluessel)
{
    leeren(false);
    schuelerAnzeigen();
    Schluessel().setText(schluessel);
}

// The student came from the other window: the window shows him with his record.
void AHRDaten::schuelerAnzeigen()
{
    schreibeDaten();
    ergebnisZeigen();
}

void AHRDaten::fachlisteUebernehmen()
{
    // Taking the list is no entry of the user's: the boxes it unticks hand nothing over.
    const QScopedValueRollback<bool> fuellt(m_fuellt, true);
    zeilenEinrichten();
    leeren(false);
}

// "Alles löschen" begins the next student: the window keeps the name, the weekly hours, the
// school form and the key, and nothing else of the student before is left, in the window, in the
// FHR window or in the shared state, which would give the next student's total, sheets and file.
void AHRDaten::AuswLoesch1_Action(BevelButton&)
{
    if (!ConfirmDelete(QStringLiteral("en alle Noten")))
        return;
    vergissSchueler();
    leeren(true);
    // An open FHR window shows the same cleared student: what this window kept, and the key.
    if (anderesSchuelerFenster(this)) {
        LeseDaten(false);
        zeigeSchuelerInAnderen(this, Schluessel().text());
    }
    // Its own question asked, the cleared student begins with nothing unsaved.
    schuelerEingabenFesthalten();
}

// The window's exit button closes it as its close box does.
void AHRDaten::Ausg1_Action(AutoButton&)
{
    if (!fensterDarfSchliessen(*this))
        return;
    close();
}
