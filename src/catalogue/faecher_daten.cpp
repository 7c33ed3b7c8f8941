#include "catalogue/faecher_daten.h"

#include "catalogue/katalog_db.h"
#include "platform/database.h"
#include "platform/ui_service.h"

namespace katalog {

namespace {

// Characters, not UTF-16 units: "Päd" has three, and so would a code with a character beyond
// the basic plane.
qsizetype zeichenAnzahl(const QString& s)
{
    return s.toUcs4().size();
}

// A caption of nothing but blanks is no choice of a replaced subject.
bool istGewaehlt(const QString& ersetzt)
{
    return !text::trim(ersetzt).isEmpty();
}

// A write the database refused, another program's lock included: its error is shown.
Speicherergebnis gescheitert()
{
    DisplayDatabaseError();
    return Speicherergebnis::Datenbankfehler;
}

Speicherergebnis einfuegen(const Fach& f)
{
    Database& db = MarulDB();
    // The number and the row in one transaction, so another program's lock stops both or neither.
    Transaktion t(db);
    if (!t.begonnen())
        return gescheitert();
    const auto rs = db.SQLSelect(QStringLiteral("SELECT MAX(FachNummer) FROM Faecher"));
    if (!rs)
        return db.Busy() ? gescheitert() : Speicherergebnis::KeinMaximum;
    const Integer nummer = text::intVal(rs->IdxField(1)) + 1;
    const bool ok = db.SQLExecute(
        QStringLiteral("INSERT INTO Faecher (FachNummer, FachKuerzel, FachZusatz, FachAufgfeld, FachName) "
                       "VALUES (?, ?, ?, ?, ?)"),
        {QVariant::fromValue<qlonglong>(nummer), textWert(f.kuerzel), textWert(f.zusatz), textWert(f.aufgfeld),
         textWert(f.name)});
    if (!ok || !t.commit())
        return gescheitert();
    return Speicherergebnis::Gespeichert;
}

Speicherergebnis aendern(const Fach& f)
{
    Database& db = MarulDB();
    Transaktion t(db);
    if (!t.begonnen())
        return gescheitert();
    const auto rs = db.SQLSelect(QStringLiteral("SELECT FachNummer FROM Faecher WHERE FachNummer = ?"),
                                 {QVariant::fromValue<qlonglong>(f.nummer)});
    if (!rs && db.Busy())
        return gescheitert();
    if (!rs || rs->empty()) {
        ui().message(QStringLiteral("Database Error\n\nCould not find the selected record in the database."));
        return Speicherergebnis::NichtGefunden;
    }
    const bool ok = db.SQLExecute(QStringLiteral("UPDATE Faecher SET FachKuerzel = ?, FachName = ?, FachZusatz = ?, "
                                                 "FachAufgfeld = ? WHERE FachNummer = ?"),
                                  {textWert(f.kuerzel), textWert(f.name), textWert(f.zusatz), textWert(f.aufgfeld),
                                   QVariant::fromValue<qlonglong>(f.nummer)});
    if (!ok || !t.commit())
        return gescheitert();
    return Speicherergebnis::Gespeichert;
}

// The note a save stores: a new subject's note takes the replaced subject's mark even when it
// holds it already, and stays as typed; an edited one's takes it only once and is trimmed.
QString gespeicherterZusatz(const FachEingabe& e)
{
    const bool neu = e.nummer.isEmpty();
    QString zusatz = e.zusatz;
    if (istGewaehlt(e.ersetzt) && (neu || text::inStr(zusatz, u'(' + e.ersetzt + u')') == 0))
        zusatz += QStringLiteral(" (") + e.ersetzt + u')';
    return neu ? zusatz : text::trim(zusatz);
}

// As a reader sees them: the task field's text area gives every line end back as a line feed and a
// no-break space as a blank.
bool gleicheWerte(const Fach& a, const Fach& b)
{
    return text::readAlike(a.name, b.name) && text::readAlike(a.kuerzel, b.kuerzel) &&
           text::readAlike(a.zusatz, b.zusatz) && text::readAlike(a.aufgfeld, b.aufgfeld);
}

} // namespace

std::optional<std::vector<FachZeile>> faecherFuerListe()
{
    std::vector<FachZeile> zeilen;
    const auto rs = MarulDB().SQLSelect(
        QStringLiteral("SELECT FachKuerzel, FachName, FachAufgfeld FROM Faecher ORDER BY FachAufgfeld,FachName"));
    if (!rs)
        return std::nullopt;
    for (Integer r = 0; r < rs->RecordCount(); ++r)
        zeilen.push_back({rs->field(r, 1), rs->field(r, 2), rs->field(r, 3)});
    return zeilen;
}

std::optional<Fach> ladeFach(const QString& kuerzel)
{
    const auto rs = MarulDB().SQLSelect(
        QStringLiteral("SELECT FachNummer, FachName, FachKuerzel, FachZusatz, FachAufgfeld FROM Faecher "
                       "WHERE FachKuerzel = ?"),
        {textWert(kuerzel)});
    if (!rs || rs->empty())
        return std::nullopt;
    return Fach{text::intVal(rs->IdxField(1)), rs->IdxField(2), rs->IdxField(3), rs->IdxField(4), rs->IdxField(5)};
}

std::optional<Fach> ladeFach(Integer nummer)
{
    const auto rs = MarulDB().SQLSelect(
        QStringLiteral("SELECT FachNummer, FachName, FachKuerzel, FachZusatz, FachAufgfeld FROM Faecher "
                       "WHERE FachNummer = ?"),
        {QVariant::fromValue<qlonglong>(nummer)});
    if (!rs || rs->empty())
        return std::nullopt;
    return Fach{text::intVal(rs->IdxField(1)), rs->IdxField(2), rs->IdxField(3), rs->IdxField(4), rs->IdxField(5)};
}

QString ersetztesFach(const QString& zusatz)
{
    if (!zusatz.startsWith(u'('))
        return {};
    const qsizetype zu = zusatz.indexOf(u')');
    if (zu < 0)
        return {};
    return zusatz.mid(1, zu - 1);
}

bool CheckMandatoryFields(const std::vector<bool>& leer, const QStringList& bezeichnungen)
{
    QString erklaerung = QStringLiteral("Eine Eingabe ist erforderlich bei: ");
    bool fehlt = false;
    for (auto i = static_cast<qsizetype>(leer.size()) - 1; i >= 0; --i) {
        if (!leer[static_cast<std::size_t>(i)])
            continue;
        erklaerung += QStringLiteral("\n     - ") + bezeichnungen.value(i);
        fehlt = true;
    }
    if (!fehlt)
        return true;
    ui().ask(MessageDialog{QString(), QStringLiteral("Es fehlen notwendige Eingaben"), erklaerung, QStringLiteral("OK"),
                           QString(), QString()});
    return false;
}

QString fachAbweisung(const QString& kuerzel, const QString& zusatz, const QString& aufgfeld)
{
    if (zeichenAnzahl(kuerzel) != 3)
        return QStringLiteral("Fachkürzel muss dreistellig sein.");
    if (kuerzel.contains(u'/'))
        return QStringLiteral("Fehler: Das Fachkürzel darf nicht das Zeichen '/' enthalten.");
    if (text::same(text::left(zusatz, 10), QStringLiteral("neu aufgen")) &&
        !text::same(text::right(kuerzel, 1), QStringLiteral("n")))
        return QStringLiteral("Neu aufgenommene Fremdsprache: Kürzel muss auf 'n' enden");
    // The task-field pop-up writes "0" to "5"; the field beside it takes any text, which would
    // give the subject no task field at all.
    static const QStringList aufgabenfelder{QString(),           QStringLiteral("0"), QStringLiteral("1"),
                                            QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                            QStringLiteral("5")};
    if (!aufgabenfelder.contains(text::trim(aufgfeld)))
        return QStringLiteral("Das Aufgabenfeld muss leer sein oder eine Zahl von 0 bis 5.");
    return {};
}

GespeichertesKuerzel gespeichertesKuerzel(const QString& name, const QString& kuerzel)
{
    if (!text::same(name, QStringLiteral("Theater")))
        return {kuerzel, {}};
    const QString the = QStringLiteral("The");
    return {the, text::same(kuerzel, the) ? QString() : QStringLiteral("Das Fachkürzel zu 'Theater' muss 'The' sein.")};
}

Fach zuSpeichern(const FachEingabe& e)
{
    return Fach{text::intVal(e.nummer), e.name, gespeichertesKuerzel(e.name, e.kuerzel).kuerzel, gespeicherterZusatz(e),
                e.aufgfeld};
}

Speicherergebnis speichereFach(const FachEingabe& e)
{
    const GespeichertesKuerzel gespeichert = gespeichertesKuerzel(e.name, e.kuerzel);
    if (!gespeichert.hinweis.isEmpty())
        ui().message(gespeichert.hinweis);
    if (const QString warum = fachAbweisung(gespeichert.kuerzel, e.zusatz, e.aufgfeld); !warum.isEmpty()) {
        ui().message(warum);
        return Speicherergebnis::Abgewiesen;
    }
    const Fach f = zuSpeichern(e);
    return e.nummer.isEmpty() ? einfuegen(f) : aendern(f);
}

bool eingabeGespeichert(const FachEingabe& e)
{
    if (e.name.isEmpty() && e.kuerzel.isEmpty() && e.zusatz.isEmpty() && e.aufgfeld.isEmpty())
        return true;
    const Fach neu = zuSpeichern(e);
    const std::optional<Fach> gespeichert = e.nummer.isEmpty() ? ladeFach(neu.kuerzel) : ladeFach(neu.nummer);
    if (!gespeichert)
        return false;
    // As the subject was loaded (a save may still tidy its note), or as a save of the inputs has
    // stored it (the note with its mark, "The" for "Theater").
    const Fach wieGeladen{gespeichert->nummer, e.name, e.kuerzel, e.zusatz, e.aufgfeld};
    return (gleicheWerte(wieGeladen, *gespeichert) &&
            text::trim(e.ersetzt) == text::trim(ersetztesFach(gespeichert->zusatz))) ||
           gleicheWerte(neu, *gespeichert);
}

bool loescheFach(const QString& kuerzel)
{
    if (!MarulDB().SQLExecute(QStringLiteral("DELETE FROM Faecher WHERE FachKuerzel = ?"), {textWert(kuerzel)})) {
        DisplayDatabaseError();
        return false;
    }
    return true;
}

} // namespace katalog
