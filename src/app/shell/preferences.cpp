/*
 * Reads the preferences file beside the program into globalsModule and writes it back. Reading
 * takes two stages: extractDirectives splits the text into pairs of name and text in gDirectives,
 * then readPrefs turns the names it knows into settings and reports which it found. prefspeichern
 * writes from the same globals, so a changed setting must be stored there before it is called.
 */
#include "app/shell/preferences.h"

#include "app/shell/program_folder.h"
#include "model/globals.h"
#include "model/print_limits.h"
#include "platform/text.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringConverter>

// Appends to gDirectives without clearing it. False means an empty path or a file that cannot be
// opened; an empty file gives true and adds nothing.
bool extractDirectives(const QString& path)
{
    if (path.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    auto toUtf16 = QStringDecoder(QStringDecoder::Utf8);
    const QString content = toUtf16(file.readAll());
    // CR LF, a lone LF and a lone CR all end a line.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = content.split(lineEnd);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the end of the last line, not an empty line of its own
    auto& directives = globalsModule.gDirectives;
    bool seenDirective = false;
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1Char('#'))) {
            const qsizetype blank = line.indexOf(QLatin1Char(' '));
            // A "#" line without a blank is dropped, and plain lines after it still join the
            // directive before it.
            if (blank < 0)
                continue;
            auto d = std::make_shared<directiveClass>();
            // In "#Size 12" the blank is at index 5, which gives the name "size" and the text
            // "12".
            d->name = line.mid(1, blank - 1).toLower();
            d->text = line.mid(blank + 1);
            directives.push_back(std::move(d));
            seenDirective = true;
        } else if (seenDirective) {
            // Joined without a separator, so the line break does not become part of the text.
            directives.back()->text += line;
        }
        // A line before the first directive continues nothing and is ignored.
    }
    return true;
}

// The font defaults hold when the file or the entry is missing; the other settings then keep the
// values they had. Directives apply in order, so the last of two with the same name wins.
PrefsRead readPrefs()
{
    auto& g = globalsModule;
    g.FontSize = kDefaultFontSize;
    g.FontName = QStringLiteral("Arial");
    PrefsRead read;
    const QString path = besideProgram(kPrefsFileName);
    if (QFile::exists(path) && extractDirectives(path)) {
        for (std::size_t i = 1; i < g.gDirectives.size(); ++i) {
            const auto& d = g.gDirectives[i];
            if (!d)
                continue;
            const QString& name = d->name;
            if (text::same(name, QStringLiteral("update"))) {
                g.updatesuchen = text::same(text::trim(d->text), QStringLiteral("ja"));
            } else if (text::same(name, QStringLiteral("font"))) {
                g.FontName = d->text;
                read.fontSet = true;
            } else if (text::same(name, QStringLiteral("size"))) {
                g.FontSize = fontSizeInRange(text::intVal(d->text));
                read.sizeSet = true;
            } else if (text::same(name, QStringLiteral("raoben"))) {
                g.RaOb = printMarginInRange(text::intVal(d->text));
            } else if (text::same(name, QStringLiteral("ralinks"))) {
                g.RaLi = printMarginInRange(text::intVal(d->text));
            } else if (text::same(name, QStringLiteral("seitenformat"))) {
                g.gThePrintSettings = d->text;
            }
        }
    }
    // Tests the stored text, so an empty Seitenformat entry counts as no page setup.
    read.pageSetup = !g.gThePrintSettings.isEmpty();
    if (read.pageSetup)
        g.vorschau = true;
    return read;
}

void zeroDefaultMargins(QString& setup)
{
    const auto replaceFirst = [&setup](const QString& from, const QString& to) {
        const qsizetype at = setup.indexOf(from);
        if (at >= 0)
            setup.replace(at, from.size(), to);
    };
    replaceFirst(QStringLiteral("MarginLeft=2500"), QStringLiteral("MarginLeft=0"));
    replaceFirst(QStringLiteral("MarginTop=2500"), QStringLiteral("MarginTop=0"));
}

void prefspeichern()
{
    auto& g = globalsModule;
    // QSaveFile replaces the old file only in commit(), so a failed write leaves the former
    // preferences in place.
    QSaveFile file(besideProgram(kPrefsFileName));
    if (!file.open(QIODevice::WriteOnly))
        return;
    QString out;
    const auto line = [&out](const QString& s) { out += s + QLatin1Char('\n'); };
    line(g.updatesuchen ? QStringLiteral("#Update ja") : QStringLiteral("#Update nein"));
    line(QStringLiteral("#Download ") + g.DownloadPfad);
    line(QStringLiteral("#Font ") + g.FontName);
    line(QStringLiteral("#Size ") + text::str(g.FontSize));
    line(QStringLiteral("#RaOben ") + text::str(g.RaOb));
    line(QStringLiteral("#RaLinks ") + text::str(g.RaLi));
    if (!g.gThePrintSettings.isEmpty()) {
        // Changes the global itself, so the setup in memory matches the saved one.
        zeroDefaultMargins(g.gThePrintSettings);
        line(QStringLiteral("#Seitenformat ") + g.gThePrintSettings);
    }
    file.write(out.toUtf8());
    file.commit();
}
