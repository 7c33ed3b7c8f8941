/*
 * Reads, saves and deletes year groups in the table Jahrgaenge and keeps the shared name list jg
 * in step with it. A save settles name and list, checks the subject count, asks whether the list
 * may become current, writes inside a transaction and only then touches the shared state. A delete
 * follows the same order, database first, then jg. Results go back as values, so a caller can
 * update its controls; refusals and database errors are shown to the user here.
 */
#include "catalogue/jahrgaenge.h"

#include "catalogue/katalog_db.h"
#include "model/globals.h"
#include "model/schueler_fenster.h"
#include "model/subjects.h"
#include "platform/database.h"
#include "platform/failures.h"
#include "platform/ui_service.h"
#include "shell/year_group.h"

namespace katalog {

namespace {

GlobalsModule& g()
{
    return globalsModule;
}

// Whether the year group is stored; none when another program holds the catalogue locked (the
// user was told). A query the database refuses otherwise is a failure of the action.
std::optional<bool> jahrgangVorhanden(const QString& name)
{
    Database& db = MarulDB();
    auto rs = db.SQLSelect(QStringLiteral("SELECT JahrgFaecher FROM Jahrgaenge WHERE Jahrgang = ?"), {textWert(name)});
    if (!rs && db.Busy()) {
        DisplayDatabaseError();
        return std::nullopt;
    }
    if (!rs)
        throw NilObjectException(db.ErrorMessage());
    return !rs->empty();
}

} // namespace

QString standardFachliste()
{
    return QStringLiteral("Deu, Eng, Frz, Spa, Spn, Kun, Mus, The, Mpr, PGW, Geo, Ges, Wir, Rel, Phi, Päd, Mat, "
                          "Bio, Che, Phy, Inf, Spo, Sem");
}

// Counts the comma-separated entries, leaving out a blank last one: "Deu, Eng, " splits into three
// fields and gives 2, and an empty text gives 0. A gap in the middle still counts, so "Deu,,Eng"
// gives 3. Keeping empty parts guarantees at least one field, which last() needs.
int anzahlFaecher(const QString& liste)
{
    const QStringList felder = liste.split(u',', Qt::KeepEmptyParts);
    int n = static_cast<int>(felder.size());
    if (text::trim(felder.last()).isEmpty())
        --n;
    return n;
}

// No value stands for both an unknown name and a failed query; a stored but empty list comes back
// as an empty text.
std::optional<QString> jahrgangsliste(const QString& name)
{
    const auto rs =
        MarulDB().SQLSelect(QStringLiteral("SELECT JahrgFaecher FROM Jahrgaenge WHERE Jahrgang = ?"), {textWert(name)});
    if (!rs || rs->empty())
        return std::nullopt;
    return rs->IdxField(1);
}

JahrgangGespeichert speichereJahrgang(const QString& getippt, const QString& gewaehlt, const QString& fachlistText,
                                      Aktuell aktuell)
{
    const bool machtAktuell = aktuell == Aktuell::Machen;
    JahrgangGespeichert r;
    // The trim below only tests for blankness; the name is stored and looked up with its spaces as
    // typed.
    r.name = getippt.isEmpty() ? gewaehlt : getippt;
    if (text::trim(r.name).isEmpty()) {
        ui().message(QStringLiteral("Bitte eine Jahrgangsbezeichnung eingeben."));
        return r;
    }

    Database& db = MarulDB();
    const std::optional<bool> gefunden = jahrgangVorhanden(r.name);
    if (!gefunden) {
        r.art = JahrgangGespeichert::Art::Datenbankfehler;
        return r;
    }
    const bool vorhanden = *gefunden;
    // A stored year group may be emptied on purpose, whereas a new one with a blank list starts
    // with the 23 standard subjects.
    r.liste = (vorhanden || !text::trim(fachlistText).isEmpty()) ? fachlistText : standardFachliste();
    if (anzahlFaecher(r.liste) > MaxJahrgangsfaecher) {
        ui().message(QStringLiteral("Ein Jahrgang kann höchstens 35 Fächer haben."));
        r.art = JahrgangGespeichert::Art::ZuVieleFaecher;
        return r;
    }
    // The saved year group becomes the current one; an open Abitur or FHR window takes its list
    // too, and with unsaved work in it the user may say no: then nothing is saved.
    if (machtAktuell && !listMayBecomeCurrent(r.liste)) {
        r.art = JahrgangGespeichert::Art::Abgebrochen;
        return r;
    }

    // The number and the row in one transaction: another program's lock stops both or neither.
    Transaktion t(db);
    bool ok = t.begonnen();
    if (ok && vorhanden) {
        ok = db.SQLExecute(QStringLiteral("UPDATE Jahrgaenge SET JahrgFaecher = ? WHERE JahrgNummer = "
                                          "(SELECT JahrgNummer FROM Jahrgaenge WHERE Jahrgang = ? LIMIT 1)"),
                           {textWert(r.liste), textWert(r.name)});
    } else if (ok) {
        const auto maxRs = db.SQLSelect(QStringLiteral("SELECT MAX(JahrgNummer) FROM Jahrgaenge"));
        if (!maxRs && !db.Busy())
            throw NilObjectException(db.ErrorMessage());
        // Without a result the catalogue is locked here, so the save ends in the common failure
        // branch below.
        ok = maxRs.has_value();
        if (ok) {
            // With 7 as the highest number the new row gets 8.
            const Integer nummer = text::intVal(maxRs->IdxField(1)) + 1;
            ok = db.SQLExecute(
                QStringLiteral("INSERT INTO Jahrgaenge (JahrgNummer, Jahrgang, JahrgFaecher) VALUES (?, ?, ?)"),
                {QVariant::fromValue<qlonglong>(nummer), textWert(r.name), textWert(r.liste)});
        }
    }
    // The commit is tried only after a successful write, and jg and the current list are still
    // untouched if either fails.
    if (!ok || !t.commit()) {
        DisplayDatabaseError();
        r.art = JahrgangGespeichert::Art::Datenbankfehler;
        return r;
    }

    if (vorhanden) {
        r.art = JahrgangGespeichert::Art::Geaendert;
    } else {
        g().jg.append(r.name);
        r.art = JahrgangGespeichert::Art::Neu;
    }
    // Asked above; the areas' messages follow with pruefeGespeicherteListe().
    if (machtAktuell)
        makeListCurrent(r.name, r.liste, {.askedBefore = true, .callerChecksList = true});
    return r;
}

void pruefeGespeicherteListe()
{
    // Reads the shared subject names, counted from 1, so the saved list must already be current.
    // Each matching code brings its own message.
    for (Integer i = 1; i <= g().fachanzahl; ++i) {
        const QString& code = g().Faechernam[i];
        if (code == QStringLiteral("SpT") || code == QStringLiteral("Spt"))
            ui().message(
                QStringLiteral("Sport und Sporttheorie müssen zu einem Fach und einer Note zusammengefasst werden."));
    }
    pruefeFachfolge();
}

// Returns the positions removed from jg, highest first, so the caller can remove its rows in the
// same order without shifting those still to go: deleting A from A, B, A gives 2, 0. An empty
// vector means the statement ran but jg held no such name; no value means the database refused and
// jg is unchanged.
std::optional<std::vector<int>> loescheJahrgang(const QString& name)
{
    if (!MarulDB().SQLExecute(QStringLiteral("DELETE FROM Jahrgaenge WHERE Jahrgang = ?"), {textWert(name)})) {
        DisplayDatabaseError();
        return std::nullopt;
    }
    std::vector<int> entfernt;
    for (int i = static_cast<int>(g().jg.size()) - 1; i >= 0; --i) {
        if (g().jg[i] == name) {
            g().jg.removeAt(i);
            entfernt.push_back(i);
        }
    }
    return entfernt;
}

} // namespace katalog
