#include "shell/preferences.h"

#include "model/globals.h"
#include "model/print_limits.h"
#include "platform/save_file.h"
#include "platform/text.h"
#include "platform/ui_service.h"
#include "shell/program_folder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringConverter>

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
            if (blank < 0)
                continue;
            auto d = std::make_shared<directiveClass>();
            d->name = line.mid(1, blank - 1).toLower();
            d->text = line.mid(blank + 1);
            directives.push_back(std::move(d));
            seenDirective = true;
        } else if (seenDirective) {
            directives.back()->text += line;
        }
        // A line before the first directive continues nothing and is ignored.
    }
    return true;
}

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
    QString out;
    // A value that holds a line end would put a line of its own into the file, which the reader
    // takes as a directive or as part of another value: such a directive is left out, and the
    // reader uses its default.
    const auto line = [&out](const QString& directive, const QString& value) {
        if (value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r')))
            return;
        out += QLatin1Char('#') + directive + QLatin1Char(' ') + value + QLatin1Char('\n');
    };
    line(QStringLiteral("Update"), g.updatesuchen ? QStringLiteral("ja") : QStringLiteral("nein"));
    line(QStringLiteral("Download"), g.DownloadPfad);
    line(QStringLiteral("Font"), g.FontName);
    line(QStringLiteral("Size"), text::str(g.FontSize));
    line(QStringLiteral("RaOben"), text::str(g.RaOb));
    line(QStringLiteral("RaLinks"), text::str(g.RaLi));
    if (!g.gThePrintSettings.isEmpty()) {
        zeroDefaultMargins(g.gThePrintSettings);
        line(QStringLiteral("Seitenformat"), g.gThePrintSettings);
    }
    const QString path = besideProgram(kPrefsFileName);
    const FileWrite written = writeFileAtomically(path, out.toUtf8());
    // A program folder that takes no file at all keeps the settings in memory without a word;
    // a write that fails on the way (a full disk) is said, since the old file stays as it was.
    if (!written && written.created)
        ui().message(QStringLiteral("Die Einstellungen konnten nicht gespeichert werden.\n\n") +
                     QDir::toNativeSeparators(path) + QLatin1Char('\n') + written.reason);
}
