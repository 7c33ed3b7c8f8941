#include "model/gradefile.h"

#include "model/blowfish.h"
#include "model/ergebnisse.h"
#include "model/globals.h"
#include "model/subjects.h"
#include "platform/failures.h"
#include "platform/program_folder.h"
#include "platform/save_file.h"
#include "platform/ui_service.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QStringDecoder>

#include <array>
#include <optional>
#include <string_view>

namespace {

const QString kHeaderWord = QStringLiteral("Prüfungsfächer");
const QString kNoName = QStringLiteral("Schülername fehlt.");
const QString kBadName = QStringLiteral("Der Schülername darf kein '/' enthalten und nicht '.' oder '..' lauten.");
const QString kSaveFailed = QStringLiteral("Die Notendatei konnte nicht gespeichert werden.");
const QString kWrongKey = QStringLiteral("Die Notendatei kann mit diesem Schlüssel nicht gelesen werden.");
const QString kNotAGradeFile = QStringLiteral("Die Datei ist keine Notendatei.");

QString incomplete(const QString& path)
{
    return QStringLiteral("Die Notendatei „") + QFileInfo(path).fileName() +
           QStringLiteral("“ ist unvollständig: Sie bricht mitten in einer Zeile ab, vielleicht ist sie eine "
                          "beschädigte Kopie. Sie wurde nicht geladen.");
}

QString linkInTheWay(const QString& fileName)
{
    return kSaveFailed + QStringLiteral("\nIm gewählten Ordner steht unter dem Namen „") + fileName +
           QStringLiteral("“ eine Verknüpfung (ein symbolischer Link). Ihr wird nicht gefolgt, damit die Datei in "
                          "diesem Ordner bleibt; es wurde nichts geschrieben.");
}
const QString kPlace = QStringLiteral("Hauptprogramm");

// A grade file holds at most a few kilobytes; anything far larger is no grade file and is not
// read into memory.
constexpr qint64 kMaxGradeFileBytes = 1024 * 1024;

// The lines a reader needs: the header up to the special learning achievement.
constexpr qsizetype kMinLines = 13;

// A free text travels in one field of one line: a ";" in it would shift the fields after it and
// a line end would split the line, so they are written as "," and as a blank.
QString freeText(const QString& s)
{
    QString t = s;
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar& c : t) {
        if (c == u';')
            c = u',';
        else if (c == u'\r' || c == u'\n')
            c = u' ';
    }
    return t;
}

// The name under which a subject's line is written and found again. The reader trims the
// line's first field, so a catalogue name with blanks at its ends matches by its trimmed form.
QString subjectLineName(const QString& fullName)
{
    return text::trim(freeText(fullName));
}

// The fields 1 to 14 of the line being read. A split writes piece i into field i and leaves the
// fields after the line's last piece as they were; pieces after the 14th are ignored.
class FieldBuffer {
public:
    void split(const QString& line)
    {
        const QStringList pieces = line.split(QLatin1Char(';'));
        for (qsizetype i = 0; i < pieces.size() && i < 14; ++i)
            m_fields[static_cast<std::size_t>(i + 1)] = text::trim(pieces[i]);
    }
    void clear(int upTo)
    {
        for (int i = 1; i <= upTo; ++i)
            m_fields[static_cast<std::size_t>(i)].clear();
    }
    const QString& operator()(int i) const { return m_fields[static_cast<std::size_t>(i)]; }

private:
    std::array<QString, 15> m_fields;
};

// A result sum as note2 wrote it: the empty entry and "-" come back as they were entered, so
// that a file loaded and saved again stays the same; a number or "--" as note4 reads it.
Integer resultSum(const QString& field)
{
    if (field.isEmpty())
        return KeinWert;
    if (field == QStringLiteral("-"))
        return ZusatzVerzicht;
    return note4(field);
}

// The rows of the current subjects by the name their lines carry, compared ignoring letter case
// as text::same does; two subjects of one name share an entry. Each subject's name is looked up
// once, so that a file of many lines costs one catalogue query per subject, not one per line
// and subject.
using SubjectRows = QHash<QString, QList<Integer>>;
SubjectRows subjectRowsByName()
{
    SubjectRows rows;
    for (Integer j = 1; j <= faecherZeilen(); ++j)
        rows[subjectLineName(Fachname(globalsModule.Faechernam[j])).toCaseFolded()].append(j);
    return rows;
}

// Where the open dialog starts: the folder of the grade file last saved or loaded in this run,
// else the first folder beside the program (the examples' folder when there is one).
QString gradeFileFolder()
{
    const QString& pfad = globalsModule.pfad;
    return pfad.isEmpty() ? ersterDateiOrdner() : QFileInfo(pfad).absolutePath();
}

// Where the open dialog starts: after a refused load in the folder of the refused file, where
// the user looks for it again (with the key typed, say); else where the grade files are.
QString openFolder()
{
    const QString& abgewiesen = globalsModule.abgewieseneNotendatei;
    return abgewiesen.isEmpty() ? gradeFileFolder() : QFileInfo(abgewiesen).absolutePath();
}

// Where the save's folder dialog starts: the folder of the student's own file (the one he was
// loaded from or last saved to in this run), so that saving a loaded student back is one Return;
// else where the open dialog starts.
QString saveFolder()
{
    const QStringList& eigene = globalsModule.notendateien;
    return eigene.isEmpty() ? gradeFileFolder() : QFileInfo(eigene.last()).absolutePath();
}

QString jahrgangsName()
{
    const QString& jahrgang = globalsModule.Jhrg;
    return jahrgang.isEmpty() ? QStringLiteral("der Jahrgang") : QStringLiteral("der Jahrgang „") + jahrgang + u'“';
}

// The subject names of subject lines, in file order, each once.
QString fachNamen(const QStringList& zeilen)
{
    QStringList namen;
    for (const QString& z : zeilen) {
        const QString name = text::trim(text::nthField(z, QStringLiteral(";"), 1));
        if (!namen.contains(name))
            namen << name;
    }
    return namen.join(QStringLiteral(", "));
}

// Whether a subject line holds a grade in any of its six semester cells.
bool hatNoten(const QString& zeile)
{
    for (int feld = 2; feld <= 7; ++feld)
        if (!note5(note4(text::trim(text::nthField(zeile, QStringLiteral(";"), feld)))).isEmpty())
            return true;
    return false;
}

// The subject lines the year group does not know, those with grades and those without: only the
// first lose grades, the others are left out of the list.
struct FremdeZeilen {
    QStringList mitNoten;
    QStringList ohneNoten;
};

FremdeZeilen fremdeZeilen(const QStringList& zeilen)
{
    FremdeZeilen f;
    for (const QString& z : zeilen)
        (hatNoten(z) ? f.mitNoten : f.ohneNoten) << z;
    return f;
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

// The file the student was loaded from holds subject lines that the windows could not show: a
// save over it would drop them, and does so only when the user says so; "Abbrechen", the default
// button, writes nothing.
bool mayDropLines(const QString& path)
{
    const GlobalsModule& g = globalsModule;
    if (g.fremdeZeilen.isEmpty() || g.fremdeZeilenDatei.isEmpty() || QFileInfo(path) != QFileInfo(g.fremdeZeilenDatei))
        return true;
    MessageDialog d;
    d.message = QStringLiteral("Beim Speichern verliert die Notendatei „") + QFileInfo(path).fileName() +
                QStringLiteral("“ die Zeilen dieser Fächer, die ") + jahrgangsName() +
                QStringLiteral(" nicht kennt: ") + fachNamen(g.fremdeZeilen) + QStringLiteral(". Trotzdem speichern?");
    const FremdeZeilen fremde = fremdeZeilen(g.fremdeZeilen);
    QStringList erklaerung;
    if (!fremde.mitNoten.isEmpty())
        erklaerung << QStringLiteral("Die Noten in ") + fachNamen(fremde.mitNoten) +
                          QStringLiteral(" wurden beim Laden nicht übernommen.");
    if (!fremde.ohneNoten.isEmpty())
        erklaerung << QStringLiteral("Ohne Noten: ") + fachNamen(fremde.ohneNoten) + QLatin1Char('.');
    erklaerung << QStringLiteral("Um die Zeilen zu behalten, speichern Sie in einen anderen Ordner.");
    d.explanation = erklaerung.join(QLatin1Char(' '));
    d.actionCaption = QStringLiteral("Speichern");
    d.cancelCaption = QStringLiteral("Abbrechen");
    d.cancelIsDefault = true;
    return ui().ask(d) == DialogButton::Action;
}

// Shows the message for a name that cannot become a file name; false then.
bool checkName()
{
    const QString& name = globalsModule.Name;
    if (name.isEmpty()) {
        ui().message(kNoName);
        return false;
    }
    if (name.contains(QLatin1Char('/')) || name == QStringLiteral(".") || name == QStringLiteral("..")) {
        ui().message(kBadName);
        return false;
    }
    return true;
}

// A file of that name that this run did not load or save for the student now in the windows
// may hold another student: it is replaced only when the user says so.
bool mayReplace(const QString& path)
{
    const QFileInfo target(path);
    if (!target.exists())
        return true;
    for (const QString& own : globalsModule.notendateien)
        if (target == QFileInfo(own))
            return true;
    MessageDialog d;
    d.message = QStringLiteral("Die Datei „") + target.fileName() + QStringLiteral("“ gibt es schon. Ersetzen?");
    d.explanation = QStringLiteral("Sie wurde in dieser Sitzung nicht für die Schülerin oder den Schüler geladen "
                                   "oder gespeichert, die oder der gerade bearbeitet wird. Beim Ersetzen gehen die "
                                   "Noten verloren, die sie enthält.");
    d.actionCaption = QStringLiteral("Ersetzen");
    d.cancelCaption = QStringLiteral("Abbrechen");
    // Replacing loses another student's grades: a hasty Return must not do it.
    d.cancelIsDefault = true;
    return ui().ask(d) == DialogButton::Action;
}

SaveResult save(const QString& fileName, const std::optional<QString>& key)
{
    if (!checkName())
        return SaveResult::Refused;
    FileDialogRequest request;
    // Without a title of its own the dialog is only "Verzeichnis suchen", which says nothing of the save.
    request.title = QStringLiteral("Ordner für die Notendatei wählen");
    request.acceptCaption = QStringLiteral("Auswählen");
    request.folder = saveFolder();
    const QString folder = ui().selectFolder(request);
    if (folder.isEmpty())
        return SaveResult::Cancelled;
    const QString path = QDir(folder).filePath(fileName);
    // A link of that name would take the save out of the chosen folder, over a file somewhere
    // else or, dangling, to a new one there: it is never followed.
    if (QFileInfo(path).isSymLink()) {
        ui().message(linkInTheWay(fileName));
        return SaveResult::Failed;
    }
    if (!mayReplace(path) || !mayDropLines(path))
        return SaveResult::Cancelled;

    globalsModule.f = path;
    globalsModule.pfad = globalsModule.f;
    globalsModule.abgewieseneNotendatei.clear();

    QByteArray bytes;
    try {
        bytes = NotendateiText().toUtf8();
        if (key) {
            Blowfish cipher;
            cipher.setKey(key->toUtf8());
            cipher.Mode = 0;
            cipher.Encrypt(bytes);
        }
    } catch (const std::exception& e) {
        HandleException(e, kPlace);
        return SaveResult::Failed;
    }

    const FileWrite written = writeFileAtomically(globalsModule.f, bytes);
    if (!written) {
        ui().message(kSaveFailed + QLatin1Char('\n') + written.reason);
        return SaveResult::Failed;
    }
    GlobalsModule& g = globalsModule;
    g.notendateien.removeAll(g.f);
    g.notendateien << g.f;
    // The file written over no longer holds the lines the year group could not place.
    if (!g.fremdeZeilenDatei.isEmpty() && QFileInfo(g.f) == QFileInfo(g.fremdeZeilenDatei)) {
        g.fremdeZeilen.clear();
        g.fremdeZeilenDatei.clear();
    }
    return SaveResult::Saved;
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

QStringList NotendateiZeilen()
{
    const GlobalsModule& g = globalsModule;
    QStringList lines;
    lines << kHeaderWord + QLatin1Char(';') + effektiveSchulform() + QLatin1Char(';') +
                 (g.FrSpr2 ? QStringLiteral("2") : QString()) + QLatin1Char(';') +
                 (g.whl ? QStringLiteral("w") : QString());
    for (Integer k = 1; k <= 4; ++k)
        lines << QStringList{g.PF[k],    text::str(g.PFs[k]),     text::str(g.PFm[k]),    text::str(g.PFErg[k]),
                             g.PFPro[k], text::str(g.PFprkt1[k]), text::str(g.PFprkt2[k])}
                     .join(QLatin1Char(';'));
    lines << QStringLiteral("Kernfach Fremdsprache") << g.SpracheKernf;
    lines << QStringLiteral("Abitur")
          << QStringList{freeText(g.AHRErgebn), note2(g.AHRT1), note2(g.AHRT2)}.join(QLatin1Char(';'));
    lines << QStringLiteral("FHR")
          << QStringList{freeText(g.FHRErgebn), note2(g.FHRT1), note2(g.FHRT2)}.join(QLatin1Char(';'));
    lines << QStringLiteral("besondere Lernleistung")
          << QStringList{freeText(g.BLThema), text::str(g.BL), text::str(g.BLBlock)}.join(QLatin1Char(';'));
    lines << QStringLiteral("Noten");
    for (Integer j = 1; j <= g.fachanzahl; ++j) {
        QString line = freeText(Fachname(g.Faechernam[j]));
        for (Integer c = 1; c <= 12; ++c)
            line += QLatin1Char(';') + text::str(g.daten(j, c));
        lines << line;
    }
    return lines;
}

QString NotendateiText()
{
    QString s;
    for (const QString& line : NotendateiZeilen())
        s += line + QLatin1Char('\n');
    return s;
}

QStringList NotendateiUebernehmen(const QStringList& lines)
{
    GlobalsModule& g = globalsModule;
    const auto line = [&](qsizetype k) { return k < lines.size() ? lines[k] : QString(); };
    FieldBuffer field;

    field.split(line(0));
    if (text::same(field(2), QStringLiteral("AGy")))
        g.Schulform = QStringLiteral("AGy");
    else if (text::same(field(2), QStringLiteral("HaK")))
        g.Schulform = QStringLiteral("HaK");
    else
        g.Schulform = QStringLiteral("Gy");
    g.bim = false;
    g.hansa = false;
    g.FrSpr2 = text::same(field(3), QStringLiteral("2"));
    g.whl = text::same(text::left(field(4), 1), QStringLiteral("w"));

    // The examination lines share the buffer with the header: a short line keeps the fields
    // after its last piece from the line before.
    for (Integer k = 1; k <= 4; ++k) {
        field.split(line(k));
        g.PF[k] = field(1);
        g.PFs[k] = note4(field(2));
        g.PFm[k] = note4(field(3));
        g.PFErg[k] = note4(field(4));
        g.PFPro[k] = field(5);
        g.PFprkt1[k] = note4(field(6));
        g.PFprkt2[k] = note4(field(7));
    }

    g.SpracheKernf = line(6);

    field.clear(3);
    field.split(line(8));
    g.AHRErgebn = field(1);
    g.AHRT1 = resultSum(field(2));
    g.AHRT2 = resultSum(field(3));

    field.clear(3);
    field.split(line(10));
    g.FHRErgebn = field(1);
    g.FHRT1 = resultSum(field(2));
    g.FHRT2 = resultSum(field(3));

    field.clear(3);
    field.split(line(12));
    g.BLThema = field(1);
    g.BL = note4(field(2));
    g.BLBlock = text::intVal(field(3));

    QStringList fremde;
    if (lines.size() <= 14)
        return fremde;
    const SubjectRows rows = subjectRowsByName();
    for (qsizetype k = 14; k < lines.size(); ++k) {
        field.clear(13);
        field.split(lines[k]);
        const auto found = rows.constFind(field(1).toCaseFolded());
        if (found == rows.cend()) {
            // Zero bytes after the last line end of an enciphered file are filling, no subject.
            if (!field(1).isEmpty() && QString(field(1)).remove(QChar(0)).size() > 0)
                fremde << lines[k];
            continue;
        }
        for (const Integer j : *found) {
            for (int c = 1; c <= 6; ++c)
                g.daten(j, c) = note4(field(c + 1));
            for (int c = 7; c <= 12; ++c)
                g.daten(j, c) = text::intVal(field(c + 1));
        }
    }
    return fremde;
}

SaveResult SchSpeichere()
{
    return save(globalsModule.Name + QStringLiteral(".txt"), std::nullopt);
}

SaveResult SchSpeichere1(const QString& key)
{
    return save(globalsModule.Name, key);
}

// The load dialog lists every file: an enciphered grade file has no extension, and a filter for
// text files hid it from a user who had not typed the key yet.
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
