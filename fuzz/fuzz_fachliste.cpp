// The import of a subject list file in its three encodings; the first byte chooses UTF-8,
// Windows Latin-1 or Windows ANSI, the rest is the file. Either every line with a name whose fields
// the subject editing takes (no head line) becomes one subject, numbered on from the highest
// number, with its fields as the line has them and the code the editing would store, or the
// catalogue stays as it was. The report names as left out every other line that holds anything.
// The export of what was imported, imported into an empty catalogue, exports the same lines.

#include "catalogue/fachliste_datei.h"
#include "catalogue/faecher_daten.h"
#include "fuzz_support.h"
#include "model/catalogue_schema.h"
#include "platform/database.h"
#include "platform/failures.h"

#include <QRegularExpression>

#include <algorithm>
#include <exception>
#include <vector>

namespace {

using katalog::Kodierung;

std::vector<QStringList> allRows()
{
    const auto rs = MarulDB().SQLSelect(QStringLiteral(
        "SELECT FachNummer, FachName, FachKuerzel, FachZusatz, FachAufgfeld FROM Faecher ORDER BY FachNummer"));
    if (!rs)
        fuzz::broken("select", MarulDB().ErrorMessage());
    return rs->rows();
}

void emptyCatalogue()
{
    if (!MarulDB().SQLExecute(QStringLiteral("DELETE FROM Faecher")))
        fuzz::broken("delete", MarulDB().ErrorMessage());
}

void seedCatalogue()
{
    emptyCatalogue();
    if (!MarulDB().SQLExecute(QStringLiteral("INSERT INTO Faecher VALUES (3, 'Deutsch', 'Deu', '1', ''), "
                                             "(7, 'Englisch', 'Eng', '1', 'neu'), (8, 'Sport', 'Spo', '4', NULL)")))
        fuzz::broken("seed", MarulDB().ErrorMessage());
}

QString show(const std::vector<QStringList>& rows)
{
    QStringList out;
    for (const QStringList& r : rows)
        out << r.join(QLatin1Char('|'));
    return out.join(QLatin1Char('\n'));
}

// Imports the file; false when the import was refused (a message, or a failure raised).
bool import(const QString& path, Kodierung kodierung)
{
    try {
        return katalog::importiereFachliste(path, kodierung) == katalog::ImportErgebnis::Importiert;
    } catch (const std::exception&) {
        return false;
    }
}

QStringList sortedLines(const QByteArray& bytes)
{
    QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    std::sort(lines.begin(), lines.end());
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::init();
    if (!MarulDB().open(QStringLiteral(":memory:")) || !createCatalogueTables(MarulDB()))
        fuzz::broken("catalogue", MarulDB().ErrorMessage());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const Kodierung kodierungen[] = {Kodierung::Utf8, Kodierung::WindowsLatin1, Kodierung::WindowsAnsi};
    const Kodierung kodierung = kodierungen[data[0] % 3];
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const QString path = fuzz::scratchPath(QStringLiteral("Fachkürzel.txt"));
    fuzz::writeScratch(path, bytes);
    seedCatalogue();
    fuzz::recorder().clear();
    const std::vector<QStringList> before = allRows();

    if (!import(path, kodierung)) {
        FUZZ_CHECK(allRows() == before, QStringLiteral("a refused import changed the catalogue"));
        return 0;
    }

    // What must have been stored: the seed rows, then one row per line with a name that the
    // subject editing would take; a head line names the fields, not a subject.
    std::vector<QStringList> expected = before;
    Integer number = 8;
    std::size_t leftOut = 0;
    for (const QString& line : katalog::zeilen(katalog::dekodiere(bytes, kodierung))) {
        const auto z = katalog::zerlegeZeile(line);
        const QString code = z ? katalog::gespeichertesKuerzel(z->name, z->kuerzel).kuerzel : QString();
        if (!z || z->name.compare(QStringLiteral("Fachname"), Qt::CaseInsensitive) == 0 ||
            !katalog::fachAbweisung(code, z->zusatz, z->aufgfeld).isEmpty()) {
            if (!text::trim(QString(line).remove(QChar(0xFEFF))).isEmpty())
                ++leftOut;
            continue;
        }
        for (const QString& f : {z->name, z->kuerzel, z->zusatz, z->aufgfeld})
            FUZZ_CHECK(text::trim(f) == f && !f.contains(QLatin1Char(';')) && !f.contains(QLatin1Char('\n')) &&
                           !f.contains(QLatin1Char('\r')),
                       f);
        expected.push_back({text::str(++number), z->name, code, z->zusatz, z->aufgfeld});
    }
    const std::vector<QStringList> after = allRows();
    FUZZ_CHECK(after == expected, QStringLiteral("stored:\n") + show(after) + "\nexpected:\n" + show(expected));
    const std::vector<QString> messages = fuzz::recorder().messages();
    const QString report = messages.empty() ? QString() : messages.back();
    const QString leftOutLine = leftOut == 0   ? QString()
                                : leftOut == 1 ? QStringLiteral("\n\nDiese Zeile wurde ausgelassen")
                                               : QStringLiteral("\n\nDiese %1 Zeilen wurden ausgelassen").arg(leftOut);
    // A quoted line holds no line end: what follows one is the report's own.
    const bool namesLeftOut =
        report.contains(QRegularExpression(QStringLiteral("\n\nDiese (Zeile|\\d+ Zeilen) wurden? ausgelassen")));
    FUZZ_CHECK(leftOut == 0 ? !namesLeftOut : report.contains(leftOutLine),
               QStringLiteral("left out: %1, report:\n").arg(leftOut) + report);

    // Round trip through the export.
    const std::optional<QByteArray> read = katalog::exportInhalt();
    FUZZ_CHECK(read.has_value(), QStringLiteral("the catalogue could not be read for the export"));
    const QByteArray exported = *read;
    emptyCatalogue();
    fuzz::writeScratch(path, exported);
    FUZZ_CHECK(import(path, Kodierung::Utf8), QStringLiteral("the export was refused"));
    const QByteArray again = katalog::exportInhalt().value_or(QByteArray());
    FUZZ_CHECK(sortedLines(again) == sortedLines(exported),
               QStringLiteral("exported:\n") + QString::fromUtf8(exported) + "\nagain:\n" + QString::fromUtf8(again));
    return 0;
}
