#include "catalogue/fachliste_datei.h"

#include "catalogue/faecher_daten.h"
#include "catalogue/katalog_db.h"
#include "platform/database.h"
#include "platform/failures.h"
#include "platform/file_reason.h"
#include "platform/save_file.h"
#include "platform/ui_service.h"

#include <QFile>
#include <QFileInfo>

#include <array>
#include <cerrno>
#include <vector>

namespace katalog {

namespace {

// Code page 1252, bytes 0x80 to 0xFF. The five bytes the code page leaves undefined map to the
// C1 control of the same number, as Windows itself does; 0xA0 to 0xFF equal Latin-1.
constexpr std::array<char16_t, 128> cp1252Oben = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7, // A0
    0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF, // A8
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // B0
    0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF, // B8
    0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7, // C0
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF, // C8
    0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7, // D0
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF, // D8
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7, // E0
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF, // E8
    0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7, // F0
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF, // F8
};

QString ausCp1252(const QByteArray& bytes)
{
    QString s;
    s.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        s.append(QChar(b < 0x80 ? char16_t(b) : cp1252Oben[b - 0x80]));
    }
    return s;
}

// Field i (1-based) of the split line, trimmed; empty beyond the last field. A byte-order mark
// at a field's start goes too: it is invisible, files joined in an editor leave it inside a
// line, and the database would take it for the byte order of the text and drop it, so what is
// stored would not be what the line says.
QString feld(const QStringList& felder, Integer i)
{
    if (i > felder.size())
        return QString();
    QString f = text::trim(felder[static_cast<qsizetype>(i - 1)]);
    while (!f.isEmpty() && f.front() == QChar(0xFEFF))
        f = text::trim(f.mid(1));
    return f;
}

// The labels of a grade file's fixed lines after its header, two lines apart: a grade file
// whose header line was cut off still shows them.
bool hatNotendateiKoerper(const QStringList& alleZeilen)
{
    static const QStringList marken{QStringLiteral("Kernfach Fremdsprache"), QStringLiteral("Abitur"),
                                    QStringLiteral("FHR"), QStringLiteral("besondere Lernleistung"),
                                    QStringLiteral("Noten")};
    const qsizetype n = alleZeilen.size();
    for (qsizetype i = 0; i + 2 * (marken.size() - 1) < n; ++i) {
        bool alle = true;
        for (qsizetype k = 0; alle && k < marken.size(); ++k)
            alle = text::trim(alleZeilen[i + 2 * k]) == marken[k];
        if (alle)
            return true;
    }
    return false;
}

// A grade file begins with its header line, whose first field is "Prüfungsfächer". The program
// writes grade files in UTF-8; an editor may have saved one in Windows-1252, so both are tried,
// whatever encoding was chosen.
bool istNotendatei(const QByteArray& bytes)
{
    for (const Kodierung k : {Kodierung::Utf8, Kodierung::WindowsLatin1}) {
        const QStringList alleZeilen = zeilen(dekodiere(bytes, k));
        if (hatNotendateiKoerper(alleZeilen))
            return true;
        for (const QString& zeile : alleZeilen) {
            if (text::trim(zeile).isEmpty())
                continue;
            const QString erstes = text::trim(zeile.section(u';', 0, 0)).normalized(QString::NormalizationForm_C);
            if (text::same(erstes, QStringLiteral("Prüfungsfächer")))
                return true;
            break;
        }
    }
    return false;
}

// Whether the bytes are no text in any of the encodings offered: an enciphered grade file, a
// picture, a UTF-16 text. Such bytes hold zero bytes or control characters, text does not; a few
// stray control characters in a list typed by hand, and the end mark of old DOS files, are let
// through. Enciphered bytes hold one control character in about ten, dozens in a grade file.
// A bound that does not grow with the file keeps a list the program exported from what it
// imported readable: the export holds no control character that the imported file did not.
bool istKeinText(const QByteArray& bytes)
{
    constexpr int kHoechstens = 3;
    int steuerzeichen = 0;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b == 0)
            return true;
        const bool erlaubt = b == '\t' || b == '\n' || b == '\v' || b == '\f' || b == '\r' || b == 0x1A;
        if (((b < 0x20 && !erlaubt) || b == 0x7F) && ++steuerzeichen > kHoechstens)
            return true;
    }
    return false;
}

// A line as a message may quote it: without control characters and what no encoding could read,
// and not longer than 60 characters.
QString alsZitat(const QString& zeile)
{
    QString zitat;
    for (const QChar c : text::trim(zeile))
        if (c.isPrint() && c != QChar::ReplacementCharacter)
            zitat.append(c);
    if (zitat.size() > 60)
        zitat = zitat.left(60) + u'…';
    return zitat;
}

// Why the file is no subject list, or nothing when it is one: a grade file, bytes that are no
// text, or a file none of whose lines names a subject. Lines that do not look like subjects
// in a file that has some are imported as they stand.
QString keineFachliste(const QString& pfad, const QByteArray& bytes, const QStringList& alleZeilen)
{
    const QString datei = QStringLiteral("Die Datei „") + QFileInfo(pfad).fileName() + u'“';
    if (istNotendatei(bytes))
        return datei + QStringLiteral(" ist eine Notendatei, keine Fächerliste. Es wurde nichts importiert.");
    if (istKeinText(bytes))
        return datei + QStringLiteral(
                           " ist verschlüsselt oder keine Textdatei, keine Fächerliste. Es wurde nichts importiert.");
    qsizetype ersteZeile = -1;
    for (qsizetype i = 0; i < alleZeilen.size(); ++i) {
        if (zerlegeZeile(alleZeilen[i]))
            return {};
        if (ersteZeile < 0 && !text::trim(alleZeilen[i]).isEmpty())
            ersteZeile = i;
    }
    if (ersteZeile < 0)
        return datei + QStringLiteral(" ist leer, keine Fächerliste. Es wurde nichts importiert.");
    return datei +
           QStringLiteral(" ist keine Fächerliste: Ihre Zeilen haben nicht die Form "
                          "„Fachname;Kürzel;Zusatz;Aufgabenfeld“ (Zeile ") +
           QString::number(ersteZeile + 1) + QStringLiteral(": „") + alsZitat(alleZeilen[ersteZeile]) +
           QStringLiteral("“). Es wurde nichts importiert.");
}

// A line the report names (left out, or stored otherwise than it stands), and why.
struct Ausgelassen {
    qsizetype zeile; // 1-based
    QString zitat;
    QString warum;
};

// Why the subject editing would refuse the subject of this line; empty when it takes it. A head
// line, such as an editor's table export begins with, names the fields, not a subject.
QString zeileAbgewiesen(const FachlistenZeile& z)
{
    if (text::same(z.name, QStringLiteral("Fachname")) || text::same(z.name, QStringLiteral("FachName")))
        return QStringLiteral("eine Überschrift, kein Fach.");
    return fachAbweisung(z.kuerzel, z.zusatz, z.aufgfeld);
}

// The lines of a report, each with its reason, at most 20 of them.
QString zeilenBericht(const std::vector<Ausgelassen>& zeilen)
{
    QString bericht;
    constexpr std::size_t kHoechstens = 20;
    for (std::size_t i = 0; i < zeilen.size() && i < kHoechstens; ++i) {
        const Ausgelassen& a = zeilen[i];
        bericht += QStringLiteral("\nZeile ") + QString::number(a.zeile) + QStringLiteral(": „") + a.zitat +
                   QStringLiteral("“ – ") + a.warum;
    }
    if (zeilen.size() > kHoechstens)
        bericht +=
            QStringLiteral("\n… und ") + QString::number(zeilen.size() - kHoechstens) + QStringLiteral(" weitere.");
    return bericht;
}

// One group of reported lines under its heading: "Diese Zeile wurde …:" or "Diese 3 Zeilen
// wurden …:"; nothing for no line.
QString zeilenAbschnitt(const std::vector<Ausgelassen>& zeilen, const QString& wasGeschah)
{
    if (zeilen.empty())
        return {};
    const QString kopf = zeilen.size() == 1 ? QStringLiteral("\n\nDiese Zeile wurde ")
                                            : QStringLiteral("\n\nDiese ") + QString::number(zeilen.size()) +
                                                  QStringLiteral(" Zeilen wurden ");
    return kopf + wasGeschah + zeilenBericht(zeilen);
}

// "23 Fächer wurden importiert.", the lines left out, the lines stored otherwise than they stand
// and the lines that added a subject the catalogue already had, each with its reason.
QString importBericht(qsizetype importiert, const std::vector<Ausgelassen>& ausgelassen,
                      const std::vector<Ausgelassen>& geaendert, const std::vector<Ausgelassen>& doppelt = {})
{
    QString bericht = importiert == 0   ? QStringLiteral("Es wurde kein Fach importiert.")
                      : importiert == 1 ? QStringLiteral("1 Fach wurde importiert.")
                                        : QString::number(importiert) + QStringLiteral(" Fächer wurden importiert.");
    bericht +=
        zeilenAbschnitt(ausgelassen, QStringLiteral("ausgelassen, weil der Fächerkatalog ihre Angaben nicht annimmt:"));
    bericht += zeilenAbschnitt(geaendert, QStringLiteral("mit dem Kürzel importiert, das der Fächerkatalog verlangt:"));
    bericht +=
        zeilenAbschnitt(doppelt, QStringLiteral("importiert, obwohl der Fächerkatalog dieses Fach schon hatte:"));
    return bericht;
}

// A line that holds nothing: empty, or blanks and byte-order marks only.
bool ohneInhalt(const QString& zeile)
{
    QString rest = zeile;
    rest.remove(QChar(0xFEFF));
    return text::trim(rest).isEmpty();
}

} // namespace

Kodierung kodierungAusAuswahl(const QString& item)
{
    if (item == QStringLiteral("UTF-8"))
        return Kodierung::Utf8;
    if (text::same(text::left(item, 3), QStringLiteral("Win")))
        return Kodierung::WindowsLatin1;
    if (text::same(text::left(item, 3), QStringLiteral("ANS")))
        return Kodierung::WindowsAnsi;
    return Kodierung::Utf8;
}

QString dekodiere(const QByteArray& bytes, Kodierung kodierung)
{
    if (kodierung != Kodierung::Utf8)
        return ausCp1252(bytes);
    static const QByteArray bom("\xEF\xBB\xBF", 3);
    QString s = QString::fromUtf8(bytes.startsWith(bom) ? bytes.mid(3) : bytes);
    // The two noncharacters U+FFFE and U+FFFF are no text either: the database would store the
    // first at a field's start as a swapped byte order, and reads both back as U+FFFD.
    for (QChar& c : s)
        if (c.unicode() >= 0xFFFE)
            c = QChar::ReplacementCharacter;
    return s;
}

QStringList zeilen(const QString& text)
{
    QStringList result;
    qsizetype anfang = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\n' && c != u'\r')
            continue;
        result.append(text.mid(anfang, i - anfang));
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        anfang = i + 1;
    }
    if (anfang < n)
        result.append(text.mid(anfang));
    return result;
}

std::optional<FachlistenZeile> zerlegeZeile(const QString& zeile)
{
    const QStringList felder = zeile.split(u';', Qt::KeepEmptyParts);
    // A line without a name, an empty line or a line of blanks among them, gives no subject.
    if (feld(felder, 1).isEmpty())
        return std::nullopt;
    return FachlistenZeile{feld(felder, 1), feld(felder, 2), feld(felder, 3), feld(felder, 4)};
}

namespace {

// The bytes of the file; an IOException says why it cannot be read.
QByteArray liesFachlistenDatei(const QString& pfad)
{
    QFile datei(pfad);
    errno = 0;
    if (!datei.open(QIODevice::ReadOnly))
        throw IOException(germanFileReason(datei, errno));
    const QByteArray bytes = datei.readAll();
    if (datei.error() != QFileDevice::NoError)
        throw IOException(germanFileReason(datei, errno));
    datei.close();
    return bytes;
}

// The lines of a subject list sorted: the subjects to import, each with its line, and the lines
// left out or stored otherwise than they stand, with why.
struct GepruefteZeilen {
    std::vector<FachlistenZeile> faecher;
    std::vector<Ausgelassen> herkunft; // the line of each subject, for the report
    std::vector<Ausgelassen> ausgelassen;
    std::vector<Ausgelassen> geaendert;
};

// What the subject editing would store goes into the catalogue, as it would store it; the rest is
// named, and so is what is stored otherwise than the line has it.
GepruefteZeilen pruefeZeilen(const QStringList& alleZeilen)
{
    GepruefteZeilen p;
    for (qsizetype i = 0; i < alleZeilen.size(); ++i) {
        auto z = zerlegeZeile(alleZeilen[i]);
        if (!z) {
            if (!ohneInhalt(alleZeilen[i]))
                p.ausgelassen.push_back({i + 1, alsZitat(alleZeilen[i]), QStringLiteral("Der Fachname fehlt.")});
            continue;
        }
        const GespeichertesKuerzel kuerzel = gespeichertesKuerzel(z->name, z->kuerzel);
        z->kuerzel = kuerzel.kuerzel;
        if (const QString warum = zeileAbgewiesen(*z); !warum.isEmpty()) {
            p.ausgelassen.push_back({i + 1, alsZitat(alleZeilen[i]), warum});
            continue;
        }
        if (!kuerzel.hinweis.isEmpty())
            p.geaendert.push_back({i + 1, alsZitat(alleZeilen[i]), kuerzel.hinweis});
        p.faecher.push_back(*z);
        p.herkunft.push_back({i + 1, alsZitat(alleZeilen[i]), {}});
    }
    return p;
}

// A subject's name and code as the catalogue compares them.
QString fachSchluessel(const QString& name, const QString& kuerzel)
{
    return (text::trim(name) + QLatin1Char(';') + text::trim(kuerzel)).toLower();
}

// Adds every subject in one transaction, numbered after the highest number of the catalogue.
// The import adds every subject; one the catalogue already has under its name and code (from
// before, or from an earlier line) goes into doppelt, so that a second "Theater" is not added
// without a word. Two subjects of one name with different codes (Spanisch continued, "Spa", and
// newly begun, "Spn") are two subjects.
ImportErgebnis fuegeFaecherEin(const GepruefteZeilen& p, std::vector<Ausgelassen>& doppelt)
{
    Database& db = MarulDB();
    // The numbers are read inside the transaction, so another program's lock stops the whole
    // import before any row, and no other writer can take the same numbers meanwhile.
    Transaktion t(db);
    if (!t.begonnen()) {
        DisplayDatabaseError();
        return ImportErgebnis::Datenbankfehler;
    }
    // A query that another program's lock refuses stops the import; any other refusal is a fault.
    const auto abfrage = [&db](const QString& sql) {
        auto rs = db.SQLSelect(sql);
        if (!rs && !db.Busy())
            throw NilObjectException(db.ErrorMessage());
        return rs;
    };
    const auto maxRs = abfrage(QStringLiteral("SELECT MAX(FachNummer) FROM Faecher"));
    if (!maxRs) {
        DisplayDatabaseError();
        return ImportErgebnis::Datenbankfehler;
    }
    Integer nummer = text::intVal(maxRs->IdxField(1));
    const auto vorhandenRs = abfrage(QStringLiteral("SELECT FachName, FachKuerzel FROM Faecher"));
    if (!vorhandenRs) {
        DisplayDatabaseError();
        return ImportErgebnis::Datenbankfehler;
    }
    QStringList vorhanden;
    for (const QStringList& zeile : vorhandenRs->rows())
        vorhanden << fachSchluessel(zeile.value(0), zeile.value(1));

    for (std::size_t n = 0; n < p.faecher.size(); ++n) {
        const FachlistenZeile* const z = &p.faecher[n];
        const QString s = fachSchluessel(z->name, z->kuerzel);
        if (vorhanden.contains(s))
            doppelt.push_back({p.herkunft[n].zeile, p.herkunft[n].zitat,
                               QStringLiteral("„") + z->name + QStringLiteral("“ (") + z->kuerzel +
                                   QStringLiteral(") stand schon im Fächerkatalog.")});
        vorhanden << s;
        ++nummer;
        const bool ok = db.SQLExecute(
            QStringLiteral("INSERT INTO Faecher (FachNummer, FachName, FachKuerzel, FachZusatz, FachAufgfeld) "
                           "VALUES (?, ?, ?, ?, ?)"),
            {QVariant::fromValue<qlonglong>(nummer), textWert(z->name), textWert(z->kuerzel), textWert(z->zusatz),
             textWert(z->aufgfeld)});
        if (!ok) {
            DisplayDatabaseError();
            return ImportErgebnis::Datenbankfehler; // the transaction rolls back every row of this import
        }
    }
    if (!t.commit()) {
        DisplayDatabaseError();
        return ImportErgebnis::Datenbankfehler;
    }
    return ImportErgebnis::Importiert;
}

} // namespace

ImportErgebnis importiereFachliste(const QString& pfad, Kodierung kodierung, bool berichten)
{
    const QByteArray bytes = liesFachlistenDatei(pfad);
    const QStringList alleZeilen = zeilen(dekodiere(bytes, kodierung));
    // Checked before the catalogue is touched: a refused file leaves it as it was, byte for byte.
    if (const QString warum = keineFachliste(pfad, bytes, alleZeilen); !warum.isEmpty()) {
        ui().message(warum);
        return ImportErgebnis::KeineFachliste;
    }
    const GepruefteZeilen p = pruefeZeilen(alleZeilen);
    if (p.faecher.empty()) {
        ui().message(importBericht(0, p.ausgelassen, p.geaendert));
        return ImportErgebnis::KeineFachliste;
    }
    std::vector<Ausgelassen> doppelt;
    const ImportErgebnis ergebnis = fuegeFaecherEin(p, doppelt);
    if (ergebnis != ImportErgebnis::Importiert)
        return ergebnis;
    if (berichten || !p.ausgelassen.empty() || !p.geaendert.empty() || !doppelt.empty())
        ui().message(importBericht(qsizetype(p.faecher.size()), p.ausgelassen, p.geaendert, doppelt));
    return ImportErgebnis::Importiert;
}

std::optional<QByteArray> exportInhalt()
{
    QByteArray out;
    const auto rs = MarulDB().SQLSelect(
        QStringLiteral("SELECT FachName, FachKuerzel, FachZusatz, FachAufgfeld FROM Faecher ORDER BY FachName"));
    if (!rs)
        return std::nullopt;
    for (Integer r = 0; r < rs->RecordCount(); ++r) {
        const QString zeile =
            rs->field(r, 1) + u';' + rs->field(r, 2) + u';' + rs->field(r, 3) + u';' + rs->field(r, 4);
        out += zeile.toUtf8();
        out += '\n';
    }
    return out;
}

void exportiereFachliste(const QString& pfad, const QByteArray& inhalt)
{
    const FileWrite geschrieben = writeFileAtomically(pfad, inhalt);
    if (!geschrieben)
        throw IOException(geschrieben.reason);
}

void exportiereFachliste(const QString& pfad)
{
    const auto inhalt = exportInhalt();
    if (!inhalt) {
        const Database& db = MarulDB();
        throw IOException(db.Busy() ? catalogueInUseMessage() : db.ErrorMessage());
    }
    exportiereFachliste(pfad, *inhalt);
}

} // namespace katalog
