/*
 * Looks up subject codes in the table Faecher and divides the current list, Faechernam with its
 * length fachanzahl in globalsModule, into consecutive areas. Single lookups go through one helper
 * that treats a missing row and a failed statement alike, while Fachnamen and katalogStand fetch
 * the whole list in one query and each keep their last answer until the database path, its change
 * mark or the codes differ. Fachbereiche stores the area boundaries back in globalsModule and then
 * refreshes the registered views, so it has to run again after the list changes. pruefeFachfolge
 * runs it first and judges the order of the subjects by those boundaries.
 */
#include "model/subjects.h"

#include "model/globals.h"
#include "platform/database.h"
#include "platform/ui_service.h"

#include <QHash>
#include <QVariantList>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The rows of Faecher whose code equals code exactly; nothing when there is none or the
// database rejects the statement.
std::optional<RecordSet> lookup(const char* columns, const QString& code)
{
    // The column names become part of the statement text and only the code is bound, so columns
    // must be fixed text from this file. The callers read the fields by their position in it,
    // counted from 1.
    const QString sql =
        QStringLiteral("SELECT ") + QLatin1String(columns) + QStringLiteral(" FROM Faecher WHERE FachKuerzel = ?");
    std::optional<RecordSet> rs = MarulDB().SQLSelect(sql, {code});
    if (!rs || rs->RecordCount() < 1)
        return std::nullopt;
    return rs;
}

// Number of list positions that can hold a code.
Integer listLength()
{
    // The clamp keeps every position taken from the list between 1 and 35, whatever fachanzahl
    // holds; a negative count gives an empty list.
    return std::clamp<Integer>(globalsModule.fachanzahl, 0, 35);
}

// The code at list position p; the empty text beyond the list.
QString codeAt(Integer p)
{
    if (p < 1 || p > listLength())
        return {};
    return globalsModule.Faechernam[p];
}

bool isOneOf(const QString& code, std::initializer_list<const char*> codes)
{
    for (const char* c : codes)
        if (text::same(code, QString::fromUtf8(c)))
            return true;
    return false;
}

bool endsInN(const QString& code)
{
    return code.endsWith(QLatin1Char('n'), Qt::CaseInsensitive);
}

// First position from p on whose code satisfies found; listLength() + 1 when none (or p itself
// when p already lies beyond the list).
template <typename Pred> Integer scan(Integer p, Pred found)
{
    // The result n + 1 for "not found" lets callers test p <= n, and lets them use p - 1 as the
    // end of an area that runs to the end of the list.
    const Integer n = listLength();
    while (p <= n && !found(codeAt(p)))
        ++p;
    return p;
}

} // namespace

QString Fachname(const QString& code)
{
    // Counts whole characters, not UTF-16 units, so a character outside the basic plane counts
    // once.
    if (code.toUcs4().size() != 3)
        return code;
    const std::optional<RecordSet> rs = lookup("FachName, FachZusatz", code);
    if (!rs) {
        ui().message(QStringLiteral("Datenfehler\n\nKonnte den Fachnamen zu '") + code +
                     QStringLiteral("' nicht finden."));
        return code;
    }
    const bool neu = text::same(text::left(rs->IdxField(2), 3), QStringLiteral("neu"));
    return rs->IdxField(1) + (neu ? QStringLiteral(" (neu)") : QString());
}

// The comparison ignores letter case but the catalogue does not, so the list's own spelling is
// looked up and not the one passed in. With "mat" passed and "Mat" in the list, the query asks for
// "Mat".
QString listenFach(const QString& code)
{
    for (Integer i = 1; i <= faecherZeilen(); ++i)
        if (text::same(globalsModule.Faechernam[i], code))
            return Fachname(globalsModule.Faechernam[i]);
    return code;
}

// Collects the codes, takes the names from the kept answer or from one query, and then builds the
// result in list order. Faechernam is read up to n without a clamp, so n must not exceed the
// positions it has. Only three-character codes go into the query; the others come back as they
// are.
QStringList Fachnamen(Integer n)
{
    const GlobalsModule& g = globalsModule;
    QStringList codes;
    QVariantList values;
    for (Integer i = 1; i <= n; ++i) {
        codes << g.Faechernam[i];
        if (codes.back().toUcs4().size() == 3)
            values << codes.back();
    }
    // Each code's first row, as a query for the code alone answers it. A window opens with the
    // names of the year group it showed last time, as long as the catalogue has not changed.
    struct Kept {
        QString path;
        Database::ChangeMark mark;
        QVariantList values;
        QHash<QString, QString> names;
    };
    static Kept kept;
    QHash<QString, QString> names;
    Database& db = MarulDB();
    std::optional<Database::ChangeMark> mark;
    bool locked = false;
    if (!values.isEmpty()) {
        // The mark is taken before the query. If the catalogue changes in between, the names are
        // kept under the older mark and the next call reads them again, instead of holding old
        // names under a new mark.
        mark = db.changeMark();
        locked = !mark && db.Busy(); // the names cannot be read either: waiting twice helps nothing
    }
    if (mark && kept.path == db.path() && kept.mark == *mark && kept.values == values) {
        names = kept.names;
    } else if (!values.isEmpty() && !locked) {
        // One placeholder per value: three codes give "(?,?,?)". The values must not be empty
        // here, since the first placeholder is always written; the condition above sees to that.
        QString sql = QStringLiteral("SELECT FachKuerzel, FachName, FachZusatz FROM Faecher WHERE FachKuerzel IN (?");
        sql += QStringLiteral(",?").repeated(values.size() - 1) + QLatin1Char(')');
        if (const std::optional<RecordSet> rs = db.SQLSelect(sql, values)) {
            for (Integer r = 0; r < rs->RecordCount(); ++r) {
                const QString code = rs->field(r, 1);
                if (names.contains(code))
                    continue;
                const bool neu = text::same(text::left(rs->field(r, 3), 3), QStringLiteral("neu"));
                names.insert(code, rs->field(r, 2) + (neu ? QStringLiteral(" (neu)") : QString()));
            }
            // Without a mark nothing could tell later whether the names are still current, so they
            // serve this call only.
            if (mark)
                kept = Kept{db.path(), *mark, values, names};
        }
    }
    QStringList result;
    for (const QString& code : codes) {
        const auto found = names.constFind(code);
        if (code.toUcs4().size() != 3) {
            result << code;
        } else if (found == names.constEnd()) {
            // This is also reached for each three-character code when the query failed or was
            // skipped because the database was busy; the code then stands in for the name.
            ui().message(QStringLiteral("Datenfehler\n\nKonnte den Fachnamen zu '") + code +
                         QStringLiteral("' nicht finden."));
            result << code;
        } else {
            result << *found;
        }
    }
    return result;
}

// Builds one byte string to be compared as a whole: any change to a listed subject's row, or to
// the order of the codes, changes it. Unlike Fachnamen it queries codes of every length and shows
// no message.
QByteArray katalogStand(Integer n)
{
    const GlobalsModule& g = globalsModule;
    QVariantList codes;
    for (Integer i = 1; i <= n; ++i)
        codes << g.Faechernam[i];
    if (codes.isEmpty())
        return {};
    // Read once for each change of the catalogue: every entry in a window takes the stand.
    struct Kept {
        QString path;
        Database::ChangeMark mark;
        QVariantList codes;
        QByteArray stand;
    };
    static Kept kept;
    Database& db = MarulDB();
    const std::optional<Database::ChangeMark> mark = db.changeMark();
    if (mark && kept.path == db.path() && kept.mark == *mark && kept.codes == codes)
        return kept.stand;
    QString sql =
        QStringLiteral("SELECT FachKuerzel, FachName, FachZusatz, FachAufgfeld FROM Faecher WHERE FachKuerzel IN (?");
    sql += QStringLiteral(",?").repeated(codes.size() - 1) + QLatin1Char(')');
    const std::optional<RecordSet> rs = db.SQLSelect(sql, codes);
    // A failed read is not kept, so the next call tries again.
    if (!rs)
        return {};
    QHash<QString, QStringList> zeilen;
    for (const QStringList& z : rs->rows())
        if (!z.isEmpty() && !zeilen.contains(z[0]))
            zeilen.insert(z[0], z);
    QByteArray stand;
    // The fields are joined with 0x1f and each code ends with 0x1e. A code without a row still
    // adds its 0x1e, so that the entries after it keep their place and the missing row shows in
    // the result.
    for (const QVariant& code : codes)
        stand += zeilen.value(code.toString()).join(QChar(0x1f)).toUtf8() + '\x1e';
    if (mark)
        kept = Kept{db.path(), *mark, codes, stand};
    return stand;
}

// Runs one query per call and reads Faechernam directly, so i must be a valid position. A failed
// lookup gives 0, the same as no task field.
Integer AufgFeld(Integer i)
{
    const std::optional<RecordSet> rs = lookup("FachAufgfeld", globalsModule.Faechernam[i]);
    return rs ? text::intVal(rs->IdxField(1)) : 0;
}

QString HoleZusatz(const QString& code)
{
    const std::optional<RecordSet> rs = lookup("FachZusatz", code);
    return rs ? rs->IdxField(1) : QString();
}

namespace {

// The list is created on first use, and the returned reference is the one store that registering,
// removing and refreshing share.
std::vector<std::pair<const void*, std::function<void()>>>& fachlistenAnsichten()
{
    static std::vector<std::pair<const void*, std::function<void()>>> ansichten;
    return ansichten;
}

void zeigeAnsichtenNeu()
{
    // A view may close itself or another while it shows the list anew: walk a copy.
    const auto ansichten = fachlistenAnsichten();
    for (const auto& [ansicht, zeigeNeu] : ansichten)
        zeigeNeu();
}

} // namespace

// Removing an earlier entry with the same key first means that a repeated registration replaces
// the function instead of calling the view twice. The pointer is only compared as a key here.
void meldeFachlistenAnsicht(const void* ansicht, std::function<void()> zeigeNeu)
{
    entferneFachlistenAnsicht(ansicht);
    fachlistenAnsichten().emplace_back(ansicht, std::move(zeigeNeu));
}

void entferneFachlistenAnsicht(const void* ansicht)
{
    std::erase_if(fachlistenAnsichten(), [ansicht](const auto& a) { return a.first == ansicht; });
}

// Each scan starts where the area before it ended, which keeps the boundaries in ascending order.
// For Deu, Eng, Spn, Kun, PGW, Mat, Spo the stops are 3, 4, 5, 6, 7 and 8, which gives FSP 2, NFS
// 3, KUM 4, GSW 5, NTW 6 and SPO 7. An empty list gives 1 for all six.
void Fachbereiche(bool melden)
{
    const auto melde = [melden](const QString& text) {
        if (melden)
            ui().message(text);
    };
    GlobalsModule& g = globalsModule;
    const Integer n = listLength();

    // Continued languages end before the first code ending in n (a new language, or "Kun").
    Integer p = scan(2, endsInN);
    g.FSP = p - 1;

    p = scan(p, [](const QString& c) { return isOneOf(c, {"Kun", "Mus", "DSp", "The"}); });
    if (p <= n) {
        g.NFS = p - 1;
    } else {
        melde(QStringLiteral("Kunst, Musik,Darst. Spiel fehlt in der Fächerliste"));
        // With no arts subject p is past the end, and p - 1 would swallow the rest of the list.
        // The area is left empty instead, so the search for PGW still starts right after the
        // continued languages. PGW and Mat below fall back the same way.
        g.NFS = g.FSP;
    }

    p = scan(g.NFS + 1, [](const QString& c) { return text::same(c, QStringLiteral("PGW")); });
    if (p <= n) {
        g.KUM = p - 1;
    } else {
        melde(QStringLiteral("PGW fehlt in der Fächerliste"));
        g.KUM = g.NFS;
    }

    p = scan(g.KUM + 1, [](const QString& c) { return text::same(c, QStringLiteral("Mat")); });
    if (p <= n) {
        g.GSW = p - 1;
    } else {
        melde(QStringLiteral("Mathematik fehlt in der Fächerliste"));
        g.GSW = g.KUM;
    }

    // A missing sport or seminar lets the area before it run to the end of the list.
    p = scan(g.GSW + 1, [](const QString& c) { return text::same(c, QStringLiteral("Spo")); });
    g.NTW = p - 1;
    p = scan(g.NTW + 1, [](const QString& c) { return isOneOf(c, {"Sem", "Prj"}); });
    g.SPO = p - 1;

    if (!text::same(codeAt(1), QStringLiteral("Deu")))
        melde(QStringLiteral("Deu muss erstes Fach in der Fächerliste sein."));

    // Testing melden in the condition also saves the quiet call one catalogue query per row.
    // Position 1 is left out because German has its own check above.
    for (Integer q = 2; melden && q <= n; ++q) {
        const Integer t = AufgFeld(q);
        bool fits;
        if (q <= g.KUM)
            fits = t == 1;
        else if (q <= g.GSW)
            fits = t == 2;
        else if (q <= g.NTW)
            fits = t == 3;
        else
            fits = t >= 4;
        const QString code = codeAt(q);
        if (!fits)
            melde(code +
                  QStringLiteral(" hat das falsche Aufgabenfeld oder ist in der Fächerliste falsch eingeordnet."));
        if (q > g.NTW && text::same(code, QStringLiteral("SPT")))
            melde(QStringLiteral("Bitte Sport und Sporttheorie zu einem Fach und einer Note zusammenfassen."));
    }
    // Runs last, so that the views find all six boundaries set, and also when melden is false.
    zeigeAnsichtenNeu();
}

// Every check after the name lookups returns on its first failure, which limits them to one
// message; the messages of Fachbereiche and Fachname come in addition.
void pruefeFachfolge()
{
    Fachbereiche();
    const GlobalsModule& g = globalsModule;
    const Integer n = listLength();

    // Called only for the message Fachname shows on a code without a row; the name itself is
    // dropped.
    for (Integer p = 1; p <= n; ++p)
        Fachname(codeAt(p));

    auto fail = [](const QString& text) { ui().message(text); };

    if (!text::same(codeAt(1), QStringLiteral("Deu")))
        return fail(QStringLiteral("Fehler: Deutsch muss erstes Fach in der Fächerliste sein."));
    // If PGW was found, it stands at KUM + 1. If not, KUM fell back to NFS and another code, or
    // the empty text past the end, stands there, so the test fails as it must. Mat at GSW + 1
    // works alike.
    if (!text::same(codeAt(g.KUM + 1), QStringLiteral("PGW")))
        return fail(
            QStringLiteral("Fehler: PGW muss erstes gesellschaftswissenschaftliches Fach in der Fächerliste sein."));
    if (!text::same(codeAt(g.GSW + 1), QStringLiteral("Mat")))
        return fail(
            QStringLiteral("Fehler: Mathematik muss erstes Fach im mathem.-naturw. Bereich in der Fächerliste sein."));

    // The first subject of a range whose task field is neither the range's nor 0.
    auto misplaced = [](Integer from, Integer to, Integer field) -> std::optional<QString> {
        for (Integer p = from; p <= to; ++p) {
            const Integer t = AufgFeld(p);
            // A 0 passes because a three-character code without a row has already been reported by
            // the name lookups.
            if (t != field && t != 0)
                return codeAt(p);
        }
        return std::nullopt;
    };
    auto wrongRange = [](const QString& code, const char* area) {
        return QStringLiteral("Fehler: Fach ") + code +
               QStringLiteral(" ist falsch eingereiht, (gehört nicht in den ") + QString::fromUtf8(area) +
               QStringLiteral(").");
    };

    if (auto code = misplaced(2, std::min(g.KUM, n), 1))
        return fail(wrongRange(*code, "sprachlich-künstlerischen Bereich"));

    // This range begins at the first code ending in n, so a continued language placed after a new
    // one falls into it. In Deu, Spn, Eng, Kun, FSP is 1 and NFS is 3, and Eng at position 3 is
    // reported.
    for (Integer p = g.FSP + 1; p <= std::min(g.NFS, n); ++p) {
        if (!endsInN(codeAt(p)))
            return fail(QStringLiteral("Ist Fach ") + codeAt(p) +
                        QStringLiteral(" eine neuaufgenommene Fremdsprache?\nBitte Reihenfolge der weitergeführten "
                                       "und neu aufgenommenen Fremdsprachen prüfen."));
    }

    if (auto code = misplaced(g.KUM + 1, std::min(g.GSW, n), 2))
        return fail(wrongRange(*code, "gesellschaftswissenschaftlichen Bereich"));
    if (auto code = misplaced(g.GSW + 1, std::min(g.NTW, n), 3))
        return fail(wrongRange(*code, "naturw.-technischen Bereich"));
    // The range ends at SPO, so subjects from the first Sem or Prj on are not held to task field
    // 4.
    if (auto code = misplaced(g.NTW + 1, std::min(g.SPO, n), 4))
        return fail(wrongRange(*code, "Sportbereich"));
}
