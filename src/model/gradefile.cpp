#include "model/gradefile.h"

#include "model/gradefile_detail.h"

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

using namespace gradefile_detail;

namespace {

const QString kNoName = QStringLiteral("Schülername fehlt.");
const QString kBadName = QStringLiteral("Der Schülername darf kein '/' enthalten und nicht '.' oder '..' lauten.");
const QString kSaveFailed = QStringLiteral("Die Notendatei konnte nicht gespeichert werden.");

QString linkInTheWay(const QString& fileName)
{
    return kSaveFailed + QStringLiteral("\nIm gewählten Ordner steht unter dem Namen „") + fileName +
           QStringLiteral("“ eine Verknüpfung (ein symbolischer Link). Ihr wird nicht gefolgt, damit die Datei in "
                          "diesem Ordner bleibt; es wurde nichts geschrieben.");
}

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

// Where the save's folder dialog starts: the folder of the student's own file (the one he was
// loaded from or last saved to in this run), so that saving a loaded student back is one Return;
// else where the open dialog starts.
QString saveFolder()
{
    const QStringList& eigene = globalsModule.notendateien;
    return eigene.isEmpty() ? gradeFileFolder() : QFileInfo(eigene.last()).absolutePath();
}

// The field kind of a subject line's column c (1 to 12): the grades, the first pass, the hours;
// the level codes are no field's (Note).
AbgewieseneEingabe::Feld spaltenFeld(Integer c)
{
    using Feld = AbgewieseneEingabe::Feld;
    return c <= 4 ? Feld::Note : c <= 6 ? Feld::Erstdurchgang : c == 7 ? Feld::Stunden : Feld::Note;
}

// Whether a subject line holds a grade in any of its six semester cells, or a text there that is
// none ("1o"): the load does not take it either.
bool hatNoten(const QString& zeile)
{
    for (int feld = 2; feld <= 7; ++feld) {
        const QString t = text::trim(text::nthField(zeile, QStringLiteral(";"), feld));
        const std::optional<Integer> wert = dateiWert(Zelle{spaltenFeld(feld - 1), 1, feld - 1}, t);
        if (!wert || !note5(*wert).isEmpty())
            return true;
    }
    return false;
}

// The value a grade file's cell gives cell z (dateiWert). A text the rule refuses ("1o") gives
// none and stays, as the file holds it, for the field to show and refuse; the same cell of a
// later line of that subject replaces it.
Integer dateiZelle(const Zelle& z, const QString& t)
{
    GlobalsModule& g = globalsModule;
    if (const std::optional<Integer> wert = dateiWert(z, t)) {
        g.dateiTexte.erase(z);
        return *wert;
    }
    g.dateiTexte[z] = t;
    return zellenLeer(z);
}

} // namespace

namespace gradefile_detail {

// Where the open dialog starts: the folder of the grade file last saved or loaded in this run,
// else the first folder beside the program (the examples' folder when there is one).
QString gradeFileFolder()
{
    const QString& pfad = globalsModule.pfad;
    return pfad.isEmpty() ? ersterDateiOrdner() : QFileInfo(pfad).absolutePath();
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

FremdeZeilen fremdeZeilen(const QStringList& zeilen)
{
    FremdeZeilen f;
    for (const QString& z : zeilen)
        (hatNoten(z) ? f.mitNoten : f.ohneNoten) << z;
    return f;
}

} // namespace gradefile_detail

namespace {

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

} // namespace

QStringList NotendateiZeilen()
{
    const GlobalsModule& g = globalsModule;
    QStringList lines;
    lines << kHeaderWord + QLatin1Char(';') + effektiveSchulform() + QLatin1Char(';') +
                 (g.FrSpr2 ? QStringLiteral("2") : QString()) + QLatin1Char(';') +
                 (g.whl ? QStringLiteral("w") : QString());
    using Feld = AbgewieseneEingabe::Feld;
    // A cell that holds what the grade file held as no value is written back as it stood.
    const auto zelle = [&](Feld feld, Integer zeile, Integer spalte, Integer wert) {
        const auto datei = g.dateiTexte.find(Zelle{feld, zeile, spalte});
        return datei != g.dateiTexte.end() ? datei->second : text::str(wert);
    };
    for (Integer k = 1; k <= 4; ++k)
        lines << QStringList{g.PF[k],
                             zelle(Feld::Pruefung, k, 0, g.PFs[k]),
                             zelle(Feld::Muendlich, k, 0, g.PFm[k]),
                             text::str(g.PFErg[k]),
                             g.PFPro[k],
                             zelle(Feld::Praktisch1, k, 0, g.PFprkt1[k]),
                             zelle(Feld::Praktisch2, k, 0, g.PFprkt2[k])}
                     .join(QLatin1Char(';'));
    lines << QStringLiteral("Kernfach Fremdsprache") << g.SpracheKernf;
    lines << QStringLiteral("Abitur")
          << QStringList{freeText(g.AHRErgebn), note2(g.AHRT1), note2(g.AHRT2)}.join(QLatin1Char(';'));
    lines << QStringLiteral("FHR")
          << QStringList{freeText(g.FHRErgebn), note2(g.FHRT1), note2(g.FHRT2)}.join(QLatin1Char(';'));
    lines << QStringLiteral("besondere Lernleistung")
          << QStringList{freeText(g.BLThema), zelle(Feld::Lernleistung, 0, 0, g.BL), text::str(g.BLBlock)}.join(
                 QLatin1Char(';'));
    lines << QStringLiteral("Noten");
    for (Integer j = 1; j <= g.fachanzahl; ++j) {
        QString line = freeText(Fachname(g.Faechernam[j]));
        for (Integer c = 1; c <= 12; ++c)
            line += QLatin1Char(';') + zelle(spaltenFeld(c), j, c, g.daten(j, c));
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
    using Feld = AbgewieseneEingabe::Feld;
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
        g.PFs[k] = dateiZelle({Feld::Pruefung, k, 0}, field(2));
        g.PFm[k] = dateiZelle({Feld::Muendlich, k, 0}, field(3));
        g.PFErg[k] = note4(field(4));
        g.PFPro[k] = field(5);
        g.PFprkt1[k] = dateiZelle({Feld::Praktisch1, k, 0}, field(6));
        g.PFprkt2[k] = dateiZelle({Feld::Praktisch2, k, 0}, field(7));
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
    g.BL = dateiZelle({Feld::Lernleistung, 0, 0}, field(2));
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
            for (int c = 1; c <= 7; ++c)
                g.daten(j, c) = dateiZelle({spaltenFeld(c), j, c}, field(c + 1));
            for (int c = 8; c <= 12; ++c)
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
