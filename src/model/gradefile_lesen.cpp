// Reading a grade file: choosing it, reading its bytes as plain text or deciphering them with a
// key, refusing what is no grade file, a cut copy or a file that needs the other way of reading,
// and taking its lines into the shared state.

#include "model/gradefile.h"

#include "model/blowfish.h"
#include "model/ergebnisse.h"
#include "model/globals.h"
#include "model/gradefile_detail.h"
#include "model/subjects.h"
#include "platform/failures.h"
#include "platform/ui_service.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <optional>
#include <string_view>

using namespace gradefile_detail;

namespace {

const QString kWrongKey = QStringLiteral("Die Notendatei kann mit diesem Schlüssel nicht gelesen werden.");
const QString kNotAGradeFile = QStringLiteral("Die Datei ist keine Notendatei.");

QString incomplete(const QString& path)
{
    return QStringLiteral("Die Notendatei „") + QFileInfo(path).fileName() +
           QStringLiteral("“ ist unvollständig: Sie bricht mitten in einer Zeile ab, vielleicht ist sie eine "
                          "beschädigte Kopie. Sie wurde nicht geladen.");
}

// A grade file holds at most a few kilobytes; anything far larger is no grade file and is not
// read into memory.
constexpr qint64 kMaxGradeFileBytes = 1024 * 1024;

// The lines a reader needs: the header up to the special learning achievement.
constexpr qsizetype kMinLines = 13;

// Where the open dialog starts: after a refused load in the folder of the refused file, where
// the user looks for it again (with the key typed, say); else where the grade files are.
QString openFolder()
{
    const QString& abgewiesen = globalsModule.abgewieseneNotendatei;
    return abgewiesen.isEmpty() ? gradeFileFolder() : QFileInfo(abgewiesen).absolutePath();
}

QString fremdeFaecherGeladen(const QString& path, const QStringList& zeilen, const QStringList& verworfen)
{
    const FremdeZeilen fremde = fremdeZeilen(zeilen);
    const QString kennt = QStringLiteral("Diese Fächer der Notendatei „") + QFileInfo(path).fileName() +
                          QStringLiteral("“ kennt ") + jahrgangsName() + QStringLiteral(" nicht: ");
    QString text;
    if (!fremde.mitNoten.isEmpty()) {
        text = kennt + fachNamen(fremde.mitNoten) + QStringLiteral(". Ihre Noten wurden nicht übernommen.");
        if (!fremde.ohneNoten.isEmpty())
            text += QStringLiteral(" Ebenfalls nicht in der Fächerliste und ohne Noten: ") +
                    fachNamen(fremde.ohneNoten) + QLatin1Char('.');
    } else {
        text = kennt + fachNamen(fremde.ohneNoten) + QStringLiteral(". Die Datei hat für sie keine Noten.");
    }
    if (!verworfen.isEmpty())
        text += QStringLiteral(" Ohne sie gelten die Ergebnisse der Datei (") + verworfen.join(QStringLiteral(", ")) +
                QStringLiteral(") nicht; die Berechnungen ergeben neue.");
    return text;
}

// Whether examination k's subject is one of the year group's: only then did the load take the
// level that Block 2 reads of it.
bool pruefungsfachImJahrgang(Integer k)
{
    const GlobalsModule& g = globalsModule;
    const QString code = text::left(g.PF[k], 3);
    if (code.isEmpty() || code.startsWith(QLatin1Char(':')))
        return true;
    for (Integer i = 1; i <= faecherZeilen(); ++i)
        if (text::same(g.Faechernam[i], code))
            return true;
    return false;
}

// Whether the file brought a result e: points, an examination result, an FHR line. A file writes
// an FHR without result as ";0;0".
bool dateiErgebnis(Ergebnis e)
{
    const GlobalsModule& g = globalsModule;
    switch (e) {
    case Ergebnis::Block1:
        return g.AHRT1 >= 0;
    case Ergebnis::Block2:
        return g.AHRT2 >= 0 || g.PFErg[1] >= 0 || g.PFErg[2] >= 0 || g.PFErg[3] >= 0 || g.PFErg[4] >= 0;
    case Ergebnis::FHR:
        break;
    }
    return !g.FHRErgebn.isEmpty() || g.FHRT1 > 0 || g.FHRT2 > 0;
}

// The file's results were computed from every line of it: a result that read a line the load left
// out does not hold for the student the windows show. Block 1 and the FHR read every subject's
// grades, Block 2 the levels of the examination subjects. The names of those the file brought.
QStringList ergebnisseOhneZeilenVerwerfen()
{
    bool block2 = false;
    for (Integer k = 1; k <= 4; ++k)
        block2 = block2 || !pruefungsfachImJahrgang(k);
    const struct {
        Ergebnis e;
        bool liest;
        QString name;
    } ergebnisse[] = {{Ergebnis::Block1, true, QStringLiteral("Block 1")},
                      {Ergebnis::Block2, block2, QStringLiteral("Block 2")},
                      {Ergebnis::FHR, true, QStringLiteral("FHR")}};
    QStringList verworfen;
    for (const auto& [e, liest, name] : ergebnisse) {
        if (!liest)
            continue;
        if (dateiErgebnis(e))
            verworfen << name;
        ergebnisVerwerfen(e);
    }
    return verworfen;
}

QString choose(const QString& filter)
{
    FileDialogRequest request;
    request.title = QStringLiteral("Wählen Sie Ihre Notendatei");
    request.folder = openFolder();
    request.filter = filter;
    const QString path = ui().openFile(request);
    globalsModule.f = path;
    return path;
}

GradeFileLoad refuse(const QString& message)
{
    ui().message(message);
    return {GradeFileLoad::Status::Refused, message};
}

// All bytes of a chosen file, opened for reading only; nothing after a message was shown.
std::optional<QByteArray> readBytes(const QString& path, const QString& refusal, GradeFileLoad& failure)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const IOException e(file.errorString());
        HandleException(e, kPlace);
        failure = {GradeFileLoad::Status::ReadFailed, failureClassName(e) + QStringLiteral(" in ") + kPlace};
        return std::nullopt;
    }
    // Read one byte past the limit rather than trusting size(): a device has no size and no end.
    QByteArray bytes = file.read(kMaxGradeFileBytes + 1);
    if (bytes.size() > kMaxGradeFileBytes) {
        failure = refuse(refusal);
        return std::nullopt;
    }
    return bytes;
}

// The bytes as UTF-8 text; nothing when they are not valid UTF-8. A byte-order mark at the
// start is dropped. Stateless, so that a sequence cut off at the end counts as an error instead
// of waiting for more bytes.
std::optional<QString> decodeUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString s = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return s;
}

// The bytes as the text they hold: UTF-8 when they are valid UTF-8, else code page 1252, in which
// editors save "ANSI" text. Nothing when they read as no text in either: more than one character
// in a hundred neither printable nor a tab, form feed or line end. Zero bytes after the text are
// filling and do not count.
std::optional<QString> decodeText(const QByteArray& bytes)
{
    std::optional<QString> s = decodeUtf8(bytes);
    if (!s)
        s = text::fromWindows1252(bytes);
    qsizetype end = s->size();
    while (end > 0 && s->at(end - 1) == QChar(0))
        --end;
    qsizetype noText = 0;
    for (qsizetype i = 0; i < end; ++i) {
        const char16_t c = s->at(i).unicode();
        if ((c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r' && c != u'\f') || (c >= 0x7F && c < 0xA0) ||
            c >= 0xFFFE)
            ++noText;
    }
    if (noText * 100 > end)
        return std::nullopt;
    return s;
}

// The text's lines at LF; the empty piece after a final LF is no line.
QStringList splitLines(const QString& s)
{
    QStringList lines = s.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool isHeaderLine(const QString& line)
{
    // Compared in composed form, so that a header saved by an editor with decomposed umlauts counts.
    const QString word = text::trim(text::nthField(line, QStringLiteral(";"), 1));
    return text::same(word.normalized(QString::NormalizationForm_C), kHeaderWord);
}

bool isGradeFile(const QStringList& lines)
{
    return lines.size() >= kMinLines && isHeaderLine(lines[0]);
}

// Every grade file this program writes ends with a line end. Bytes that begin as a grade file
// and end inside a line are a cut copy: taken as they are they would load some of its lines
// without a word, and the next save would write the loss into a whole file. Zero bytes after
// the last line end are filling, not text.
bool cutShort(const QByteArray& bytes)
{
    qsizetype end = bytes.size();
    while (end > 0 && bytes[end - 1] == '\0')
        --end;
    if (end == 0 || bytes[end - 1] == '\n' || bytes[end - 1] == '\r')
        return false;
    const qsizetype lineEnd = bytes.indexOf('\n');
    const QByteArray firstLine = bytes.first(lineEnd < 0 || lineEnd > end ? end : lineEnd);
    // The header word reads as itself in UTF-8 or in code page 1252, whichever the file is in.
    for (QString first : {QString::fromUtf8(firstLine), text::fromWindows1252(firstLine)}) {
        if (first.startsWith(QChar(0xFEFF)))
            first.remove(0, 1);
        if (isHeaderLine(first))
            return true;
        // Cut inside the header word itself: the whole text is a beginning of it, perhaps ending
        // in half a character.
        if (first.endsWith(QChar::ReplacementCharacter))
            first.chop(1);
        const QString start = first.normalized(QString::NormalizationForm_C);
        if (lineEnd < 0 && start.size() >= 3 && kHeaderWord.startsWith(start, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// Whether the bytes read as a plain grade file, with any of the line ends the plain reader takes.
bool isPlainGradeFile(const QByteArray& bytes)
{
    std::optional<QString> s = decodeText(bytes);
    if (!s)
        return false;
    s->replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return isGradeFile(splitLines(*s));
}

QString notEnciphered(const QString& path)
{
    return QStringLiteral("Die Notendatei „") + QFileInfo(path).fileName() +
           QStringLiteral("“ ist nicht verschlüsselt. Leeren Sie das Feld für den Schlüssel, um sie zu laden.");
}

QString enciphered(const QString& path)
{
    return QStringLiteral("Die Notendatei „") + QFileInfo(path).fileName() +
           QStringLiteral("“ ist verschlüsselt. Tragen Sie den Schlüssel bei „optional: Passwort“ ein und laden Sie "
                          "sie noch einmal.");
}

// Whether bytes that read as no text look like the enciphered form: whole 8-byte blocks, no more
// than a grade file of 30 subjects holds. Enciphered blocks look like noise, which holds a zero
// byte in about one place of 256. A file of a common binary format begins with its signature and
// often holds many zero bytes; it stays "keine Notendatei".
bool looksEnciphered(const QByteArray& bytes)
{
    constexpr qsizetype kMinBytes = 64;        // the fixed lines alone take more
    constexpr qsizetype kMaxBytes = 64 * 1024; // far above 30 subject lines
    if (bytes.size() < kMinBytes || bytes.size() > kMaxBytes || bytes.size() % 8 != 0)
        return false;
    using namespace std::string_view_literals;
    static constexpr std::string_view signatures[] = {
        "%PDF"sv,
        "\x89PNG"sv,
        "PK\x03\x04"sv,
        "\xFF\xD8\xFF"sv,
        "GIF8"sv,
        "\x7F"
        "ELF"sv,
        "SQLite format 3"sv,
        "\xD0\xCF\x11\xE0"sv,
        "\x1F\x8B"sv,
        "II*\0"sv,
        "MM\0*"sv,
        "RIFF"sv,
        "OggS"sv,
        "ID3"sv,
        "7z\xBC\xAF"sv,
        "Rar!"sv,
        "%!PS"sv,
        "{\\rtf"sv,
        "BZh"sv,
        "\xFD"
        "7zXZ"sv,
    };
    for (const std::string_view sig : signatures)
        if (bytes.startsWith(QByteArrayView(sig.data(), static_cast<qsizetype>(sig.size()))))
            return false;
    return bytes.count('\0') <= bytes.size() / 32 + 2;
}

// A load starts from nothing: what the file does not hold is what a new program run holds, and a
// subject without a line in the file comes back empty.
GradeFileLoad apply(const QString& path, const QString& name, const QStringList& lines)
{
    GlobalsModule& g = globalsModule;
    vergissSchueler();
    g.daten.fill(KeineNote);
    const QStringList fremde = NotendateiUebernehmen(lines);
    g.f = path;
    g.pfad = path;
    g.abgewieseneNotendatei.clear();
    g.Name = name;
    g.notendateien = QStringList{path};
    if (!fremde.isEmpty()) {
        g.fremdeZeilen = fremde;
        g.fremdeZeilenDatei = path;
        ui().message(fremdeFaecherGeladen(path, fremde, ergebnisseOhneZeilenVerwerfen()));
    }
    return {GradeFileLoad::Status::Loaded, QString()};
}

} // namespace

QString waehleNotendatei()
{
    return choose(QString());
}

QString waehleNotendatei1()
{
    return choose(QString());
}

namespace {

GradeFileLoad readPlain(const QString& path)
{
    GradeFileLoad failure;
    const std::optional<QByteArray> bytes = readBytes(path, kNotAGradeFile, failure);
    if (!bytes)
        return failure;
    if (cutShort(*bytes))
        return refuse(incomplete(path));
    // A text is judged as a grade file, whatever the size of the file: only bytes that read as no
    // text may be enciphered.
    std::optional<QString> s = decodeText(*bytes);
    if (!s)
        return refuse(looksEnciphered(*bytes) ? enciphered(path) : kNotAGradeFile);
    // Files edited elsewhere may end their lines with CR LF or CR alone.
    s->replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = splitLines(*s);
    if (!isGradeFile(lines))
        return refuse(kNotAGradeFile);

    QString name = QFileInfo(path).fileName();
    if (name.endsWith(QStringLiteral(".txt")))
        name.chop(4);
    return apply(path, name, lines);
}

GradeFileLoad readEnciphered(const QString& path, const QString& key)
{
    GradeFileLoad failure;
    std::optional<QByteArray> bytes = readBytes(path, kWrongKey, failure);
    if (!bytes)
        return failure;
    // A file the key cannot open may be a plain grade file chosen while a key stands in the field:
    // then the key is not wrong, the field is in the way, and the message says so.
    const QByteArray raw = *bytes;
    const auto keyFails = [&] { return refuse(isPlainGradeFile(raw) ? notEnciphered(path) : kWrongKey); };
    if (bytes->size() % 8 != 0)
        return keyFails();
    Blowfish cipher;
    cipher.setKey(key.toUtf8());
    cipher.Mode = 0;
    cipher.Decrypt(*bytes);
    if (cutShort(*bytes))
        return refuse(incomplete(path));
    const std::optional<QString> s = decodeUtf8(*bytes);
    if (!s)
        return keyFails();
    QStringList lines;
    for (const QString& l : s->split(QLatin1Char('\n')))
        lines << text::trim(l);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (!isGradeFile(lines))
        return keyFails();
    return apply(path, QFileInfo(path).fileName(), lines);
}

// A file that was not loaded is looked for again where it lies.
GradeFileLoad remember(const QString& path, const GradeFileLoad& load)
{
    if (!load.ok())
        globalsModule.abgewieseneNotendatei = path;
    return load;
}

} // namespace

GradeFileLoad leseNotendatei(const QString& path)
{
    return remember(path, readPlain(path));
}

GradeFileLoad leseNotendatei1(const QString& path, const QString& key)
{
    return remember(path, readEnciphered(path, key));
}

bool Datenladen()
{
    const QString path = waehleNotendatei();
    return !path.isEmpty() && leseNotendatei(path).ok();
}

bool Datenladen1(const QString& key)
{
    const QString path = waehleNotendatei1();
    return !path.isEmpty() && leseNotendatei1(path, key).ok();
}
