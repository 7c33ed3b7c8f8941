#include "catalogue/faecher_fenster.h"

#include "catalogue/fachliste_datei.h"
#include "catalogue/faecher_daten.h"
#include "catalogue/fenster.h"
#include "catalogue/jahrgaenge.h"
#include "catalogue/jg_faecher_fenster.h"
#include "controls/layout_builder.h"
#include "model/confirm.h"
#include "model/globals.h"
#include "model/schueler_fenster.h"
#include "platform/database.h"
#include "platform/failures.h"
#include "platform/ui/print_dialogs.h"
#include "platform/ui_service.h"
#include "shell/menubar.h"
#include "shell/program_folder.h"
#include "shell/year_group.h"

#include <QAction>
#include <QCloseEvent>
#include <QPainter>
#include <QPointer>
#include <QScopedValueRollback>

#include <algorithm>
#include <optional>

namespace {

QPointer<Faecher> g_fenster;

GlobalsModule& g()
{
    return globalsModule;
}

const QColor kZeileGetoent(0xE5, 0xFC, 0xFF);

} // namespace

Faecher::Faecher()
{
    setAttribute(Qt::WA_DeleteOnClose);
    HandlerTable& h = handlers();
    h.add(QStringLiteral("FaecherList_Change"), this, &Faecher::FaecherList_Change);
    h.add(QStringLiteral("FaecherList_Open"), this, &Faecher::FaecherList_Open);
    h.add(QStringLiteral("FaecherList_CellBackgroundPaint"), this, &Faecher::FaecherList_CellBackgroundPaint);
    h.add(QStringLiteral("Canvas3_MouseDown"), this, &Faecher::Canvas3_MouseDown);
    h.add(QStringLiteral("PopupJahrg_Change"), this, &Faecher::PopupJahrg_Change);
    h.add(QStringLiteral("Speichern_Action"), this, &Faecher::Speichern_Action);
    h.add(QStringLiteral("Speichern1_Action"), this, &Faecher::Speichern1_Action);
    h.add(QStringLiteral("ZuFach_Action"), this, &Faecher::ZuFach_Action);
    h.add(QStringLiteral("PopAufgf_Change"), this, &Faecher::PopAufgf_Change);
    h.add(QStringLiteral("BevelButton1_Action"), this, &Faecher::BevelButton1_Action);
    h.add(QStringLiteral("BevelButton2_Action"), this, &Faecher::BevelButton2_Action);
    h.add(QStringLiteral("BevelButton3_Action"), this, &Faecher::BevelButton3_Action);
    h.add(QStringLiteral("FachSpeichern_Action"), this, &Faecher::FachSpeichern_Action);
    h.add(QStringLiteral("Fachloeschen_Action"), this, &Faecher::Fachloeschen_Action);
    h.add(QStringLiteral("Ausg_Action"), this, &Faecher::Ausg_Action);
    prepareForMenuBar(); // the controls are made below the menu bar that comes after them
    LayoutBuilder::build(*this, QStringLiteral("Faecher"));
    showMenuBarIn(*this);
    connect(&YearGroupNews::instance(), &YearGroupNews::currentChanged, this, &Faecher::folgeAktuellemJahrgang);
    // Every road that makes another year group current or ends the program asks the open window.
    setTypedWorkQuestion([](const std::optional<QString>& naechster) {
        Faecher* f = Faecher::existing();
        return !f || f->eingabenDuerfenGehen(naechster);
    });
}

Faecher& Faecher::instance()
{
    if (!g_fenster || g_fenster->m_geschlossen) {
        g_fenster = new Faecher;
        g_fenster->Event_Open();
    }
    return *g_fenster;
}

Faecher* Faecher::existing()
{
    return g_fenster && !g_fenster->m_geschlossen ? g_fenster.data() : nullptr;
}

Faecher& oeffneFaecher()
{
    Faecher& fenster = Faecher::instance();
    fenster.show();
    fenster.raise();
    fenster.activateWindow();
    return fenster;
}

void Faecher::closeEvent(QCloseEvent* event)
{
    // The close box asks for the typed entries; the exit button and the end of the program have
    // asked before they close the window.
    if (event->spontaneous() && !eingabenDuerfenGehen(std::nullopt)) {
        event->ignore();
        return;
    }
    Form::closeEvent(event);
    if (event->isAccepted())
        m_geschlossen = true;
}

// ---------------------------------------------------------------- opening and subject list

void Faecher::Event_Open()
{
    PopupMenu& popup = PopupJahrg();
    for (const QString& name : g().jg)
        popup.addRow(name);
    const bool keinJahrgang = popup.listCount() == 0;
    St(24).setVisible(keinJahrgang);
    Canvas2().setVisible(keinJahrgang);

    // The pop-up shows the current year group. While none is current, or the one named has no
    // list loaded (the menu took it for the catalogue entry), showing one is choosing it: the
    // first one, or the one named, becomes current as a choice in the pop-up makes it.
    const int aktuell = zeileVon(g().Jhrg);
    if (aktuell >= 0 && g().ok_faecher)
        zeigeJahrgang(aktuell);
    else if (aktuell >= 0)
        popup.setListIndex(aktuell);
    else if (g().Jhrg.isEmpty() && popup.listCount() > 0)
        popup.setListIndex(0);
    else
        zeigeJahrgang(-1);

    // The area shows the stored list of the year group shown; without one the current list.
    std::optional<QString> liste;
    if (!m_gezeigt.isEmpty())
        liste = katalog::jahrgangsliste(m_gezeigt);
    zeigeListe(liste.value_or(g().Jhrg.isEmpty() ? QString() : g().Fachfolge));

    BevelButton& zuFach = ZuFach();
    zuFach.deleteAllRows();
    zuFach.addRow(QString());
    for (Integer i = 1; i <= g().fachanzahl; ++i)
        zuFach.addRow(g().Faechernam[i]);

    WindowToCenter(*this);
}

void Faecher::folgeAktuellemJahrgang()
{
    // A year group made current elsewhere (the menu, the start window) is shown here too, with
    // its list, so that a save without a typed name goes to the year group the program uses.
    if (g().Jhrg == m_gezeigt)
        return;
    const int zeile = zeileVon(g().Jhrg);
    if (zeile < 0)
        return;
    // The catalogue entry of the menu or the start window may name a year group without loading
    // its list: the list current before is not its own, and a save would store it under its name.
    const std::optional<QString> liste = g().ok_faecher ? g().Fachfolge : katalog::jahrgangsliste(g().Jhrg);
    if (!liste)
        return;
    zeigeJahrgang(zeile);
    zeigeListe(*liste);
}

void Faecher::zeigeListe(const QString& liste)
{
    Fachlist().setText(liste);
    m_gespeicherteListe = liste;
    // A name stands beside the list it was typed for: beside another one a save would store that
    // list under it. Whatever it held was saved, asked for or given up before the list went.
    if (JgBezeichnung().text() != m_gezeigt)
        JgBezeichnung().setText(QString());
}

bool Faecher::listeGeaendert() const
{
    // The area gives every line end back as a line feed and a no-break space as a blank: a stored
    // list written otherwise is not typed.
    return !text::readAlike(Fachlist().text(), m_gespeicherteListe);
}

bool Faecher::nameGeaendert() const
{
    const QString name = JgBezeichnung().text();
    if (text::trim(name).isEmpty() || name == m_gezeigt)
        return false;
    // The name of a stored year group with the list shown: a save would change nothing.
    const std::optional<QString> gespeichert = katalog::jahrgangsliste(name);
    return !gespeichert || !text::readAlike(*gespeichert, Fachlist().text());
}

katalog::FachEingabe Faecher::fachEingabe() const
{
    return {FachNummer().text(), FachName().text(),     FachKuerzel().text(),
            FachZusatz().text(), FachAufgfeld().text(), ZuFach().caption()};
}

bool Faecher::fachGeaendert() const
{
    return !katalog::eingabeGespeichert(fachEingabe());
}

bool Faecher::eingabenDuerfenGehen(const std::optional<QString>& naechster)
{
    // Another year group replaces the list area when the chooser shows it, and with it the name
    // typed for that list (unless the name is that year group's); the subject stays. Closing drops
    // them all.
    if (naechster) {
        const bool ersetzt = *naechster != m_gezeigt && zeileVon(*naechster) >= 0;
        const bool nameGeht = JgBezeichnung().text() != *naechster && nameGeaendert();
        return eingabenFragen(ersetzt && (listeGeaendert() || nameGeht), false);
    }
    return eingabenFragen(listeGeaendert() || nameGeaendert(), fachGeaendert());
}

bool Faecher::eingabenFragen(bool jahrgang, bool fach)
{
    if (!jahrgang && !fach)
        return true;
    QStringList was;
    bool benannt = false;
    const auto nenne = [&](const QString& art, const QString& name) {
        benannt = benannt || !text::trim(name).isEmpty();
        was << (text::trim(name).isEmpty() ? art : art + QStringLiteral(" „") + name + QStringLiteral("“"));
    };
    if (jahrgang)
        nenne(QStringLiteral("am Jahrgang"), JgBezeichnung().text().isEmpty() ? m_gezeigt : JgBezeichnung().text());
    if (fach)
        nenne(QStringLiteral("am Fach"), FachName().text().isEmpty() ? FachKuerzel().text() : FachName().text());
    const QString frage =
        benannt ? QStringLiteral("Änderungen ") + was.join(QStringLiteral(" und ")) + QStringLiteral(" speichern?")
                : QStringLiteral("Änderungen speichern?");
    // The list a save would store is the one every later student of the year group is computed
    // against, and a subject's code is what the lists name: a hasty Return keeps the entries and
    // changes nothing.
    switch (ConfirmSave(frage, QString(), true)) {
    case SaveChoice::Save:
        // The subject first: a list typed beside it may name it, and its checks look it up.
        return (!fach || fachSpeichern()) && (!jahrgang || jahrgangSpeichern());
    case SaveChoice::DontSave:
        return true;
    case SaveChoice::Cancel:
        break;
    }
    return false;
}

void Faecher::zeigeJahrgang(int zeile)
{
    m_programmWaehlt = true;
    PopupJahrg().setListIndex(zeile);
    m_programmWaehlt = false;
    m_gezeigt = PopupJahrg().listIndex() < 0 ? QString() : PopupJahrg().text();
}

void Faecher::FaecherList_Open(ListBox&)
{
    FachlistUpdate();
}

void Faecher::FachlistUpdate()
{
    const auto zeilen = katalog::faecherFuerListe();
    ListBox& list = FaecherList();
    if (!zeilen && MarulDB().Busy()) {
        // An empty list would say the catalogue has no subjects; the rows shown stay.
        ui().message(catalogueInUseMessage(QStringLiteral("Die Fächerliste zeigt den zuletzt gelesenen Stand.")));
        return;
    }
    {
        // The reload loses the selection, and with it the fields: no choice of the user.
        const QScopedValueRollback<bool> laedt(m_listeLaedt, true);
        list.deleteAllRows();
    }
    m_fachZeile = -1;
    for (const katalog::FachZeile& z : zeilen.value_or(std::vector<katalog::FachZeile>{}))
        list.addRow(QStringList{z.kuerzel, z.name, z.aufgfeld});
    const bool leer = list.listCount() == 0;
    St(23).setVisible(leer);
    Canvas1().setVisible(leer);
}

bool Faecher::FaecherList_CellBackgroundPaint(ListBox& list, QPainter& g, int row, int)
{
    const bool getoent = row % 2 == 0 && !list.selected(row);
    g.fillRect(QRect(0, 0, g.device()->width(), g.device()->height()), getoent ? kZeileGetoent : QColor(Qt::white));
    return false;
}

// ---------------------------------------------------------------- subject editing

void Faecher::FaecherList_Change(ListBox& list)
{
    if (m_programmWaehlt)
        return;
    int row = list.listIndex();
    if (!m_listeLaedt) {
        // Another subject chosen, or none, replaces the fields: typed ones are asked for first.
        const QStringList gewaehlt = row < 0 ? QStringList() : QStringList{list.cell(row, 0), list.cell(row, 1)};
        if (!eingabenFragen(false, fachGeaendert())) {
            // Kept: the list shows the subject chosen before.
            waehleFachZeile(m_fachZeile);
            return;
        }
        // The save reloaded the list: the subject chosen is found there again.
        if (list.listIndex() != row) {
            row = -1;
            for (int r = 0; r < list.listCount() && !gewaehlt.isEmpty() && row < 0; ++r)
                if (list.cell(r, 0) == gewaehlt[0] && list.cell(r, 1) == gewaehlt[1])
                    row = r;
            waehleFachZeile(row);
        }
    }
    m_fachZeile = row;
    zeigeFach(row);
}

void Faecher::waehleFachZeile(int row)
{
    const QScopedValueRollback<bool> programm(m_programmWaehlt, true);
    FaecherList().setListIndex(row);
}

void Faecher::zeigeFach(int row)
{
    const ListBox& list = FaecherList();
    if (row < 0) {
        ClearFach();
        return;
    }
    const auto fach = katalog::ladeFach(list.cell(row, 0));
    if (!fach) {
        if (MarulDB().Busy())
            ui().message(catalogueInUseMessage(QStringLiteral("Das Fach wird nicht angezeigt.")));
        return;
    }
    FachNummer().setText(text::str(fach->nummer));
    FachKuerzel().setText(fach->kuerzel);
    FachZusatz().setText(fach->zusatz);
    ZuFach().setCaption(katalog::ersetztesFach(fach->zusatz));
    FachName().setText(fach->name);
    FachAufgfeld().setText(fach->aufgfeld);

    // Showing the stored task field is no choice: the field keeps the stored text. A number
    // outside the pop-up's entries shows no entry.
    const Integer af = text::intVal(fach->aufgfeld);
    m_programmWaehlt = true;
    PopAufgf().setListIndex(af >= 0 && af < PopAufgf().listCount() ? int(af) : -1);
    m_programmWaehlt = false;
    PopAufgf().update();

    Fachloeschen().enableMe();
    FachSpeichern().enableMe();
}

void Faecher::ZuFach_Action(BevelButton& button)
{
    const int row = button.menuValue();
    button.setCaption(row >= 0 && row < button.rowCount() ? button.row(row) : QString());
}

void Faecher::PopAufgf_Change(PopupMenu& popup)
{
    if (m_programmWaehlt || popup.listIndex() < 0)
        return;
    FachAufgfeld().setText(text::str(popup.listIndex()));
}

void Faecher::BevelButton1_Action(BevelButton&)
{
    // A fresh subject replaces the fields: typed ones are asked for first.
    if (!eingabenFragen(false, fachGeaendert()))
        return;
    ClearFach();
    FachKuerzel().setFocus();
    Fachloeschen().disableMe();
    FachSpeichern().enableMe();
}

void Faecher::ClearFach()
{
    FachNummer().setText(QString());
    FachKuerzel().setText(QString());
    FachZusatz().setText(QString());
    FachName().setText(QString());
    FachAufgfeld().setText(QString());
}

bool Faecher::CheckMandatoryFields(const std::vector<Control*>& felder, const QStringList& bezeichnungen)
{
    std::vector<bool> leer;
    leer.reserve(felder.size());
    for (Control* c : felder) {
        bool ohneEingabe = false;
        if (const auto* feld = dynamic_cast<TextField*>(c))
            ohneEingabe = feld->text().isEmpty();
        else if (const auto* bereich = dynamic_cast<TextArea*>(c))
            ohneEingabe = bereich->text().isEmpty();
        else if (const auto* liste = dynamic_cast<ListBox*>(c))
            ohneEingabe = liste->listCount() == 0;
        leer.push_back(ohneEingabe);
    }
    return katalog::CheckMandatoryFields(leer, bezeichnungen);
}

void Faecher::FachSpeichern_Action(AutoButton&)
{
    fachSpeichern();
}

bool Faecher::fachSpeichern()
{
    if (!CheckMandatoryFields({&FachKuerzel(), &FachName()},
                              {QStringLiteral("Fachkürzel"), QStringLiteral("Fachname")}))
        return false;
    switch (katalog::speichereFach(fachEingabe())) {
    case katalog::Speicherergebnis::KeinMaximum:
        printDialogs().beep();
        return false;
    case katalog::Speicherergebnis::Gespeichert:
        FachlistUpdate();
        // A result read the subject's row: it holds no more.
        katalogGeaendert();
        return true;
    case katalog::Speicherergebnis::Abgewiesen:
    case katalog::Speicherergebnis::NichtGefunden:
    case katalog::Speicherergebnis::Datenbankfehler:
        break;
    }
    return false;
}

// What the deletion question names: every subject of the list that goes with the code, as the
// year group's question names its group (" das Fach „Sport“", "en die Fächer „A“ und „B“").
QString Faecher::loeschFrage(const QString& kuerzel)
{
    QStringList namen;
    for (int r = 0; r < FaecherList().listCount(); ++r) {
        const QString name = FaecherList().cell(r, 1);
        if (FaecherList().cell(r, 0) == kuerzel && !name.isEmpty() && !namen.contains(name))
            namen << QStringLiteral("„") + name + QStringLiteral("“");
    }
    if (namen.isEmpty())
        return QStringLiteral(" das Fach");
    if (namen.size() == 1)
        return QStringLiteral(" das Fach ") + namen.front();
    const QString letzter = namen.takeLast();
    return QStringLiteral("en die Fächer ") + namen.join(QStringLiteral(", ")) + QStringLiteral(" und ") + letzter;
}

void Faecher::Fachloeschen_Action(AutoButton&)
{
    // Only a subject chosen in the list can be deleted; without one the button does nothing.
    const int row = FaecherList().listIndex();
    if (row < 0)
        return;
    const QString kuerzel = FaecherList().cell(row, 0);
    if (!ConfirmDelete(loeschFrage(kuerzel)))
        return;
    if (!katalog::loescheFach(kuerzel))
        return;
    katalogGeaendert();
    FachlistUpdate();
    ClearFach();
}

// ---------------------------------------------------------------- year groups

bool Faecher::Canvas3_MouseDown(Canvas&, int, int)
{
    oeffneJgFaecher();
    return false;
}

void Faecher::PopupJahrg_Change(PopupMenu& popup)
{
    if (m_programmWaehlt || popup.listIndex() < 0)
        return;
    switch (makeYearGroupCurrent(popup.text())) {
    case YearGroupResult::Loaded:
    case YearGroupResult::EmptyList:
        m_gezeigt = popup.text();
        zeigeListe(g().Fachfolge);
        return;
    case YearGroupResult::NotFound:
    case YearGroupResult::Cancelled:
    case YearGroupResult::InUse:
        // Refused, or the user kept the work of an open Abitur or FHR window: the chooser shows
        // the year group whose list the area still shows.
        zeigeJahrgang(zeileVon(m_gezeigt));
        return;
    }
}

int Faecher::zeileVon(const QString& name) const
{
    for (int i = 0; i < PopupJahrg().listCount(); ++i)
        if (!name.isEmpty() && PopupJahrg().list(i) == name)
            return i;
    return -1;
}

void Faecher::Speichern_Action(AutoButton&)
{
    jahrgangSpeichern();
}

bool Faecher::jahrgangSpeichern()
{
    // The year group shown is the one the list area holds, also while the chooser already shows
    // the next one that asked for the typed list.
    const katalog::JahrgangGespeichert r =
        katalog::speichereJahrgang(JgBezeichnung().text(), m_gezeigt, Fachlist().text());
    switch (r.art) {
    case katalog::JahrgangGespeichert::Art::OhneName:
    case katalog::JahrgangGespeichert::Art::ZuVieleFaecher:
    case katalog::JahrgangGespeichert::Art::Abgebrochen:
    case katalog::JahrgangGespeichert::Art::Datenbankfehler:
        return false;
    case katalog::JahrgangGespeichert::Art::Geaendert:
        break;
    case katalog::JahrgangGespeichert::Art::Neu:
        PopupJahrg().addRow(r.name);
        St(24).setVisible(false);
        Canvas2().setVisible(false);
        yearGroupsChanged();
        break;
    }
    // The saved year group is the current one now: the chooser shows it, the area its stored list
    // (a new one's default list too), and neither is typed work any more.
    zeigeJahrgang(zeileVon(r.name));
    zeigeListe(r.liste);
    katalog::pruefeGespeicherteListe();
    return true;
}

void Faecher::Speichern1_Action(AutoButton&)
{
    const QString name = JgBezeichnung().text().isEmpty() ? PopupJahrg().text() : JgBezeichnung().text();
    // The question names the year group that goes: the name field and the menu may show others.
    if (!ConfirmDelete(name.isEmpty() ? QStringLiteral(" der Jahrgang")
                                      : QStringLiteral(" der Jahrgang „") + name + QStringLiteral("“")))
        return;
    const bool warAktuell = !name.isEmpty() && name == g().Jhrg;
    // When the current year group goes, the one that takes its place is asked for first: while an
    // open Abitur or FHR window keeps its unsaved work, nothing is deleted.
    std::optional<QString> folgeListe;
    if (warAktuell) {
        const PopupMenu& popup = PopupJahrg();
        std::vector<int> positionen;
        QStringList rest;
        for (int i = 0; i < popup.listCount(); ++i) {
            if (popup.list(i) == name)
                positionen.push_back(i);
            else
                rest << popup.list(i);
        }
        const int folger = zeileDanach(positionen, popup.listIndex(), int(rest.size()));
        if (folger >= 0)
            folgeListe = katalog::jahrgangsliste(rest[folger]);
        if (folgeListe && !listMayBecomeCurrent(*folgeListe))
            return;
    }
    const auto entfernt = katalog::loescheJahrgang(name);
    if (!entfernt)
        return;
    entferneJahrgangsZeilen(*entfernt, warAktuell, folgeListe);
    JgBezeichnung().setText(QString());
}

int Faecher::zeileDanach(const std::vector<int>& positionen, int gezeigt, int verbleibend)
{
    if (verbleibend <= 0)
        return -1;
    if (gezeigt < 0)
        return 0;
    const auto davor = std::count_if(positionen.begin(), positionen.end(), [&](int p) { return p < gezeigt; });
    return std::min(gezeigt - static_cast<int>(davor), verbleibend - 1);
}

void Faecher::entferneJahrgangsZeilen(const std::vector<int>& positionen, bool warAktuell,
                                      const std::optional<QString>& folgeListe)
{
    PopupMenu& popup = PopupJahrg();
    const QString vorher = m_gezeigt;
    const int gewaehlt = popup.listIndex();
    const bool gewaehltEntfernt = std::find(positionen.begin(), positionen.end(), gewaehlt) != positionen.end();
    m_programmWaehlt = true;
    for (const int pos : positionen) {
        if (pos < popup.listCount())
            popup.removeItem(pos);
    }
    if (warAktuell) {
        // The current year group is gone: the one the pop-up shows now becomes current.
        popup.setListIndex(zeileDanach(positionen, gewaehlt, popup.listCount()));
    } else if (gewaehltEntfernt) {
        // With the chosen year group gone and another one current, none is chosen: saving
        // without a typed name then asks for one.
        popup.setListIndex(-1);
    }
    m_programmWaehlt = false;
    m_gezeigt = popup.listIndex() < 0 ? QString() : popup.text();
    if (warAktuell)
        macheGezeigtenAktuell(folgeListe);
    // The area shows the list of the year group the pop-up shows; a list typed for one that stays
    // stays as typed.
    if (m_gezeigt != vorher || !listeGeaendert())
        zeigeListe(popup.listIndex() < 0 ? QString() : katalog::jahrgangsliste(popup.text()).value_or(QString()));
    // The year-group menu and the start window's list follow jg at once.
    yearGroupsChanged();
}

void Faecher::macheGezeigtenAktuell(const std::optional<QString>& gefragteListe)
{
    PopupMenu& popup = PopupJahrg();
    if (popup.listIndex() < 0) {
        // No year group is left to take the deleted one's place.
        makeNoYearGroupCurrent();
        return;
    }
    const YearGroupResult r = gefragteListe ? makeListCurrent(popup.text(), *gefragteListe, {.askedBefore = true})
                                            : makeYearGroupCurrent(popup.text());
    switch (r) {
    case YearGroupResult::Loaded:
    case YearGroupResult::EmptyList:
        return;
    case YearGroupResult::NotFound:
    case YearGroupResult::Cancelled:
    case YearGroupResult::InUse:
        // The next one cannot be read, or the open windows keep their work: the deleted one
        // stays current, as the file menu says, and the pop-up shows none.
        zeigeJahrgang(-1);
        return;
    }
}

// Every choice, save and deletion in this window, and its opening, made their year group current
// at once: leaving it changes nothing, as its close box does not. Typed entries are asked for.
void Faecher::Ausg_Action(AutoButton&)
{
    if (!eingabenDuerfenGehen(std::nullopt))
        return;
    close();
}

// ---------------------------------------------------------------- subject list file

void Faecher::BevelButton3_Action(BevelButton&)
{
    // The whole catalogue is read before anything is written: a catalogue that cannot be read
    // leaves an earlier export as it was.
    const auto inhalt = katalog::exportInhalt();
    if (!inhalt) {
        DisplayDatabaseError();
        return;
    }
    FileDialogRequest anfrage;
    anfrage.title = QStringLiteral("Fächerliste exportieren");
    anfrage.suggestedName = QStringLiteral("Fachkürzel.txt");
    const QString pfad = ui().saveFile(anfrage);
    if (pfad.isEmpty())
        return;
    try {
        katalog::exportiereFachliste(pfad, *inhalt);
    } catch (const IOException& e) {
        ui().message(QStringLiteral("Die Fächerliste konnte nicht gespeichert werden.\n\n") + pfad + u'\n' +
                     e.message());
    }
}

void Faecher::BevelButton2_Action(BevelButton&)
{
    // An import clears the subject fields, a cancelled one too: typed ones are asked for first.
    if (!eingabenFragen(false, fachGeaendert()))
        return;
    if (!ConfirmImport(QStringLiteral("Fächer")))
        return;
    FileDialogRequest anfrage;
    anfrage.title = QStringLiteral("Wähle die Fächerliste 'Fachkürzel'");
    // The examples' folder beside the program holds the example list, away from the build's files.
    anfrage.folder = ersterDateiOrdner();
    anfrage.filter = QStringLiteral("Text (*.txt *.text)");
    const QString pfad = ui().openFile(anfrage);
    if (pfad.isEmpty()) {
        FachlistUpdate();
        ClearFach();
        return;
    }
    katalog::ImportErgebnis ergebnis;
    try {
        ergebnis = katalog::importiereFachliste(pfad, katalog::kodierungAusAuswahl(PopCode().text()));
    } catch (const IOException& e) {
        ui().message(QStringLiteral("Die Fächerliste konnte nicht gelesen werden.\n\n") + pfad + u'\n' + e.message());
        return;
    }
    if (ergebnis != katalog::ImportErgebnis::Importiert)
        return;
    katalogGeaendert();
    FachlistUpdate();
    ClearFach();
}
