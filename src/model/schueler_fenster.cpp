#include "model/schueler_fenster.h"

#include "model/confirm.h"
#include "model/ergebnisse.h"
#include "model/globals.h"
#include "model/subjects.h"
#include "platform/ui_service.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <map>
#include <vector>

namespace {

std::vector<SchuelerFenster*>& fenster()
{
    static std::vector<SchuelerFenster*> alle;
    return alle;
}

// The codes of the current list as the windows show them: at most their 30 rows.
QStringList zeilenCodes()
{
    QStringList codes;
    for (Integer i = 1; i <= faecherZeilen(); ++i)
        codes << globalsModule.Faechernam[i];
    return codes;
}

} // namespace

void meldeAn(SchuelerFenster& f)
{
    if (std::find(fenster().begin(), fenster().end(), &f) == fenster().end())
        fenster().push_back(&f);
}

void meldeAb(SchuelerFenster& f)
{
    // A window that closes takes its entries with it: what it refused is refused no more.
    if (std::erase(fenster(), &f) > 0)
        abweisungenSetzen(f, {});
}

SchuelerFenster* anderesSchuelerFenster(const SchuelerFenster* ausser)
{
    const auto it =
        std::find_if(fenster().begin(), fenster().end(), [ausser](const SchuelerFenster* f) { return f != ausser; });
    return it == fenster().end() ? nullptr : *it;
}

QString fensterName(FensterArt art)
{
    return art == FensterArt::FHR ? QStringLiteral("FHR-Fenster") : QStringLiteral("Abiturfenster");
}

SchuelerFenster* offenesFenster(FensterArt art)
{
    const auto it =
        std::find_if(fenster().begin(), fenster().end(), [art](const SchuelerFenster* f) { return f->art() == art; });
    return it == fenster().end() ? nullptr : *it;
}

namespace {

// The kind of window a switch in progress closes, if any.
std::optional<FensterArt> g_wechselSchliesst;

} // namespace

Fensterwechsel::Fensterwechsel(FensterArt schliesst) : m_vorher(g_wechselSchliesst)
{
    g_wechselSchliesst = schliesst;
}

Fensterwechsel::~Fensterwechsel()
{
    g_wechselSchliesst = m_vorher;
}

bool offenBeimLesen(FensterArt art)
{
    if (g_wechselSchliesst)
        return art != *g_wechselSchliesst;
    return offenesFenster(art) != nullptr;
}

namespace {

std::map<FensterArt, EingabeRegel>& eingabeRegeln()
{
    static std::map<FensterArt, EingabeRegel> regeln;
    return regeln;
}

} // namespace

QString wechselKnopf(FensterArt art)
{
    return art == FensterArt::Abitur ? QStringLiteral("zur AHR-Berechnung") : QStringLiteral("zur FHR-Berechnung");
}

void eingabeRegelSetzen(FensterArt art, EingabeRegel regel)
{
    eingabeRegeln()[art] = std::move(regel);
}

std::optional<EingabeOrt> eingabeOrt(const Zelle& zelle)
{
    for (const auto& [art, regel] : eingabeRegeln())
        if (regel)
            if (const std::optional<EingabeOrt> ort = regel(zelle))
                return ort;
    return std::nullopt;
}

QString korrekturOrt(const EingabeOrt& ort, const std::vector<Zelle>& zellen)
{
    QStringList namen;
    for (const Zelle& z : zellen)
        namen << QStringLiteral("„") + zellenName(z) + QStringLiteral("“");
    const QString letzter = namen.isEmpty() ? QString() : namen.takeLast();
    const QString felder = namen.isEmpty() ? QStringLiteral("Feld ") + letzter
                                           : QStringLiteral("Felder ") + namen.join(QStringLiteral(", ")) +
                                                 QStringLiteral(" und ") + letzter;
    // What the teacher does to see the field: open the window, and tick the box that shows it;
    // the tick is the student's state, which a save keeps, so it goes again once the value is
    // corrected.
    QStringList schritte;
    if (!offenBeimLesen(ort.art))
        schritte << QStringLiteral("zu öffnen mit „") + wechselKnopf(ort.art) + QStringLiteral("“");
    if (!ort.ankreuzen.isEmpty())
        schritte << QStringLiteral("dort „") + ort.ankreuzen + QStringLiteral("“ ankreuzen")
                 << QStringLiteral("nach der Korrektur das Kreuz wieder entfernen");
    const QString klammer =
        schritte.isEmpty() ? QString() : QStringLiteral(" (") + schritte.join(QStringLiteral(", ")) + QLatin1Char(')');
    return QStringLiteral("im ") + fensterName(ort.art) + QStringLiteral(", ") + felder + klammer;
}

QString abweisungsZeile(const AbgewieseneEingabe& a)
{
    const auto it = std::find_if(fenster().begin(), fenster().end(),
                                 [&a](const SchuelerFenster* f) { return static_cast<const void*>(f) == a.fenster; });
    if (it == fenster().end())
        return a.meldung;
    // The place follows the refusal's words, which so lose a closing full stop, and an "in:"
    // that names no subject (an examination without one) gives way to the field's name.
    QString meldung = text::trim(a.meldung);
    if (meldung.endsWith(QLatin1Char('.')))
        meldung.chop(1);
    if (meldung.endsWith(QStringLiteral(" in:")))
        meldung.chop(4);
    const Zelle z{a.feld, a.zeile, a.spalte};
    return meldung + QStringLiteral(" – ") + korrekturOrt(eingabeOrt(z).value_or(EingabeOrt{(*it)->art(), {}}), {z});
}

namespace {

// Runs lesen on the shared student with allein's entries in it, then puts the student back: a
// window alone hands its student over only when it saves or switches, yet what its entries do
// counts at once. (What stands refused follows the entries and stays as allein wrote it.)
void mitEintraegenAufKopie(SchuelerFenster& allein, const std::function<void()>& lesen)
{
    const SchuelerSicherung vorher;
    allein.schuelerEintragen();
    lesen();
    vorher.zurueckholen();
}

} // namespace

void eingabeGemacht(SchuelerFenster& quelle)
{
    SchuelerFenster* andere = anderesSchuelerFenster(&quelle);
    if (andere) {
        quelle.schuelerEintragen();
        ergebnisseAbgleichen();
    } else {
        // A window alone hands its student over when it saves or switches; what its entries do
        // to the results counts at once all the same.
        std::vector<Ergebnis> veraltet;
        mitEintraegenAufKopie(quelle, [&veraltet] { veraltet = veralteteErgebnisse(); });
        for (const Ergebnis e : veraltet)
            ergebnisVerwerfen(e);
    }
    quelle.ergebnisseAnzeigen();
    if (andere)
        andere->schuelerAbgleichen(quelle.schluessel());
}

void katalogGeaendert()
{
    if (SchuelerFenster* f = anderesSchuelerFenster(nullptr))
        eingabeGemacht(*f);
    else
        ergebnisseAbgleichen();
}

void abweisungenSetzen(const SchuelerFenster& f, std::vector<AbgewieseneEingabe> eingaben)
{
    std::vector<AbgewieseneEingabe>& alle = globalsModule.abweisungen;
    std::erase_if(alle, [&f](const AbgewieseneEingabe& a) { return a.fenster == &f; });
    for (AbgewieseneEingabe& a : eingaben) {
        a.fenster = &f;
        alle.push_back(std::move(a));
    }
}

namespace {

// "Fehler:" and a line for each refused entry, those in zuerst (if any) first; a field that both
// windows show refused is named once.
QString meldung(const void* zuerst, bool nurZuerst)
{
    const std::vector<AbgewieseneEingabe>& alle = globalsModule.abweisungen;
    std::vector<const AbgewieseneEingabe*> folge;
    for (const AbgewieseneEingabe& a : alle)
        if (a.fenster == zuerst)
            folge.push_back(&a);
    if (!nurZuerst)
        for (const AbgewieseneEingabe& a : alle)
            if (a.fenster != zuerst)
                folge.push_back(&a);
    QString text;
    std::vector<const AbgewieseneEingabe*> genannt;
    for (const AbgewieseneEingabe* a : folge) {
        const bool schon = std::any_of(genannt.begin(), genannt.end(), [a](const AbgewieseneEingabe* b) {
            return b->feld == a->feld && b->zeile == a->zeile && b->spalte == a->spalte;
        });
        if (schon)
            continue;
        genannt.push_back(a);
        text += QLatin1Char('\n') + abweisungsZeile(*a);
    }
    return text.isEmpty() ? QString() : QStringLiteral("Fehler:") + text;
}

} // namespace

QString SchuelerFenster::abgewiesen() const
{
    return meldung(this, true);
}

QString abgewieseneEingaben()
{
    return meldung(nullptr, false);
}

bool eingabeAbgewiesen(const SchuelerFenster& quelle)
{
    const QString text = meldung(&quelle, false);
    if (text.isEmpty())
        return false;
    ui().message(text);
    return true;
}

void zeigeSchuelerInAnderen(const SchuelerFenster* ausser, const QString& schluessel)
{
    const std::vector<SchuelerFenster*> alle = fenster();
    for (SchuelerFenster* f : alle)
        if (f != ausser)
            f->schuelerZeigen(schluessel);
}

namespace {

// The codes of the rows that teile writes; the current list stays as it is.
QStringList probeCodes(const std::function<void()>& teile)
{
    GlobalsModule& g = globalsModule;
    const auto alteNamen = g.Faechernam;
    const Integer alteAnzahl = g.fachanzahl;
    teile();
    const QStringList codes = zeilenCodes();
    g.Faechernam = alteNamen;
    g.fachanzahl = alteAnzahl;
    return codes;
}

} // namespace

bool fachlisteDarfWechseln(const std::function<void()>& teile)
{
    // The same rows keep the student; other rows forget him, as a load does.
    return probeCodes(teile) == zeilenCodes() || schuelerDarfGehen();
}

void setzeFachliste(const std::function<void()>& teile)
{
    GlobalsModule& g = globalsModule;
    const QStringList vorher = zeilenCodes();
    teile();
    if (zeilenCodes() == vorher)
        return;
    // The student's rows belong to the old list: nothing may read them against the new one.
    vergissSchueler();
    g.zurueck = false;
    const std::vector<SchuelerFenster*> alle = fenster();
    if (!alle.empty())
        Fachbereiche(false);
    for (SchuelerFenster* f : alle)
        f->fachlisteUebernehmen();
    // The windows begin a new student on the new list (without the name they emptied): what they
    // show is the student, in the shared state too, which the question reads while both are open.
    for (SchuelerFenster* f : alle)
        f->schuelerEintragen();
    schuelerEingabenFesthalten();
}

bool wechsleFachliste(const std::function<void()>& teile)
{
    if (!fachlisteDarfWechseln(teile))
        return false;
    setzeFachliste(teile);
    return true;
}

namespace {

// What a save would write of the results that an own selection gives, while they hold, as
// figures: the Block 1 points and the FHR result.
struct AuswahlErgebnisse {
    std::optional<Integer> block1;
    std::optional<FhrZahlen> fhr;
};

struct EingabenJetzt {
    QByteArray stand;
    QString name;
    // An entry stands refused that is not what the student holds (the record keeps what stood
    // before it): the user's, which a save could not write yet.
    bool abgewiesen = false;
    AuswahlErgebnisse ergebnisse;
    // An own selection's result holds.
    bool block1AusAuswahl = false;
    bool fhrAusAuswahl = false;
    // The course marks of both windows, and whether they are an own selection.
    BoundedMatrix<Integer, 30, 4> abiturMarken;
    BoundedMatrix<Integer, 30, 6> fhrMarken;
    bool eigeneMarken = false;
};

// Whether a refused entry shows something else than the student holds in its place. A grade file
// may bring a value the fields refuse (a grade above 15): it shows as the file holds it, in
// whichever window shows the field, and is no entry of the user's.
bool abweichendAbgewiesen()
{
    const GlobalsModule& g = globalsModule;
    const auto gehalten = [&](const AbgewieseneEingabe& a) -> QString {
        using Feld = AbgewieseneEingabe::Feld;
        const Zelle z{a.feld, a.zeile, a.spalte};
        switch (a.feld) {
        case Feld::Note:
        case Feld::Erstdurchgang:
        case Feld::Stunden:
            return zellenText(z, g.daten(a.zeile, a.spalte));
        case Feld::Pruefung:
            return zellenText(z, g.PFs[a.zeile]);
        case Feld::Muendlich:
            return zellenText(z, g.PFm[a.zeile]);
        case Feld::Praktisch1:
            return zellenText(z, g.PFprkt1[a.zeile]);
        case Feld::Praktisch2:
            return zellenText(z, g.PFprkt2[a.zeile]);
        case Feld::Lernleistung:
            return zellenText(z, g.BL);
        }
        return QString();
    };
    return std::any_of(g.abweisungen.begin(), g.abweisungen.end(),
                       [&](const AbgewieseneEingabe& a) { return a.text != gehalten(a); });
}

// What a save would write of the shared student's entries, as one text.
QByteArray eingabenDesSchuelers()
{
    const GlobalsModule& g = globalsModule;
    QStringList teile{g.Name,
                      effektiveSchulform(),
                      g.FrSpr2 ? QStringLiteral("2") : QString(),
                      g.whl ? QStringLiteral("w") : QString(),
                      g.SpracheKernf,
                      g.BLThema,
                      text::str(g.BL),
                      text::str(g.BLBlock)};
    for (Integer k = 1; k <= 4; ++k)
        teile << g.PF[k] << text::str(g.PFs[k]) << text::str(g.PFm[k]) << g.PFPro[k] << text::str(g.PFprkt1[k])
              << text::str(g.PFprkt2[k]);
    for (Integer j = 1; j <= faecherZeilen(); ++j) {
        teile << g.Faechernam[j];
        for (Integer c = 1; c <= 12; ++c)
            teile << text::str(g.daten(j, c));
    }
    // What the grade file held as no value, which a save writes back as it stands.
    for (const auto& [z, t] : g.dateiTexte)
        teile << QStringLiteral("%1 %2 %3 ").arg(int(z.feld)).arg(z.zeile).arg(z.spalte) + t;
    return teile.join(QChar(0x1F)).toUtf8();
}

AuswahlErgebnisse auswahlErgebnisse()
{
    AuswahlErgebnisse e;
    if (ergebnisGilt(Ergebnis::Block1))
        e.block1 = globalsModule.AHRT1;
    if (ergebnisGilt(Ergebnis::FHR))
        e.fhr = fhrZahlen();
    return e;
}

// Marks shown (any in the student's rows) that are not the ones set for them.
template <class Marken> bool eigeneAuswahl(const Marken& jetzt, const Marken& gesetzt)
{
    bool markiert = false;
    bool anders = false;
    for (Integer i = 1; i <= faecherZeilen(); ++i)
        for (Integer c = 1; c <= Marken::upperColumn(); ++c) {
            markiert = markiert || jetzt(i, c) != WertungKeine;
            anders = anders || jetzt(i, c) != gesetzt(i, c);
        }
    return markiert && anders;
}

EingabenJetzt eingabenJetzt()
{
    EingabenJetzt jetzt;
    const auto lesen = [&jetzt] {
        const GlobalsModule& g = globalsModule;
        jetzt.stand = eingabenDesSchuelers();
        jetzt.name = g.Name;
        jetzt.abgewiesen = abweichendAbgewiesen();
        jetzt.ergebnisse = auswahlErgebnisse();
        jetzt.block1AusAuswahl = g.satz.block1AusAuswahl && g.AHRT1 >= 0 && ergebnisGilt(Ergebnis::Block1);
        jetzt.fhrAusAuswahl = g.satz.fhrAusAuswahl && ergebnisGilt(Ergebnis::FHR);
        jetzt.abiturMarken = g.abiturMarken;
        jetzt.fhrMarken = g.fhrWertung;
        jetzt.eigeneMarken =
            eigeneAuswahl(g.abiturMarken, g.gesetzteAbiturMarken) || eigeneAuswahl(g.fhrWertung, g.gesetzteFhrMarken);
    };
    const std::vector<SchuelerFenster*> alle = fenster();
    if (alle.size() == 1)
        mitEintraegenAufKopie(*alle.front(), lesen);
    else
        lesen();
    return jetzt;
}

// An own selection is work the user would lose: its marks, which no file keeps, and its result
// while it holds, unless the grade file holds the same figures already (the next load brings
// them back).
bool ungesichert(const EingabenJetzt& jetzt)
{
    const GlobalsModule& g = globalsModule;
    return jetzt.abgewiesen || jetzt.stand != g.gesicherteEingaben || jetzt.eigeneMarken ||
           (jetzt.block1AusAuswahl && jetzt.ergebnisse.block1 != g.gesicherterBlock1) ||
           (jetzt.fhrAusAuswahl && jetzt.ergebnisse.fhr != g.gesicherteFhr);
}

const QString kAuswahlNichtGespeichert =
    QStringLiteral("Die eigene Kursauswahl wird nicht in der Notendatei gespeichert.");

// The question before a way out has said that the own selection is not saved, and its answer
// saves: the save does not say it a second time.
bool g_auswahlGesagt = false;

void festhalten(const EingabenJetzt& jetzt)
{
    GlobalsModule& g = globalsModule;
    g.gesicherteEingaben = jetzt.stand;
    g.gesicherterBlock1 = jetzt.ergebnisse.block1;
    g.gesicherteFhr = jetzt.ergebnisse.fhr;
    g.gesetzteAbiturMarken = jetzt.abiturMarken;
    g.gesetzteFhrMarken = jetzt.fhrMarken;
}

} // namespace

void schuelerEingabenFesthalten()
{
    festhalten(eingabenJetzt());
}

void schuelerGespeichert()
{
    const EingabenJetzt jetzt = eingabenJetzt();
    festhalten(jetzt);
    // Once saved, the marks count as saved and no way out asks for them: this is the last word
    // before they go, while they still stand to be printed.
    if (jetzt.eigeneMarken && !g_auswahlGesagt)
        ui().message(kAuswahlNichtGespeichert + QStringLiteral(" Drucken Sie jetzt, was Sie davon brauchen."));
}

void markenDerRechnung(Ergebnis e)
{
    GlobalsModule& g = globalsModule;
    if (e == Ergebnis::FHR)
        g.gesetzteFhrMarken = g.fhrWertung;
    else
        g.gesetzteAbiturMarken = g.abiturMarken;
}

bool ungesicherteEingaben()
{
    return !fenster().empty() && ungesichert(eingabenJetzt());
}

bool schuelerDarfGehen(SchuelerFenster* speichernIn)
{
    if (fenster().empty())
        return true;
    const EingabenJetzt jetzt = eingabenJetzt();
    if (!ungesichert(jetzt))
        return true;
    const QString name = text::trim(jetzt.name);
    const QString frage = name.isEmpty() ? QStringLiteral("Änderungen speichern?")
                                         : QStringLiteral("Änderungen an „") + name + QStringLiteral("“ speichern?");
    switch (ConfirmSave(frage, jetzt.eigeneMarken ? kAuswahlNichtGespeichert : QString(), false)) {
    case SaveChoice::DontSave:
        return true;
    case SaveChoice::Cancel:
        return false;
    case SaveChoice::Save:
        break;
    }
    SchuelerFenster* f = speichernIn ? speichernIn : (fenster().empty() ? nullptr : fenster().front());
    const QScopedValueRollback<bool> gesagt(g_auswahlGesagt, jetzt.eigeneMarken);
    return f && f->speichern();
}

bool fensterDarfSchliessen(SchuelerFenster& fenster)
{
    return anderesSchuelerFenster(&fenster) || schuelerDarfGehen(&fenster);
}
