// The preferences reader on any file: font size and margins end in their ranges, a page setup
// read gives a page of a size a page may have, and what the writer writes from the settings read
// is read back to the same settings.

#include "shell/preferences.h"
#include "shell/program_folder.h"
#include "fuzz_support.h"
#include "model/globals.h"
#include "model/print_limits.h"
#include "printing/printer_setup.h"

#include <QFileInfo>

namespace {

QString settings()
{
    const GlobalsModule& g = globalsModule;
    return QStringList{text::str(g.updatesuchen), g.FontName,          text::str(g.FontSize), text::str(g.RaOb),
                       text::str(g.RaLi),         g.gThePrintSettings, text::str(g.vorschau)}
        .join(QLatin1Char('|'));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::init();
    setProgramFolder(QFileInfo(fuzz::scratchPath(kPrefsFileName)).absolutePath());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::writeScratch(besideProgram(kPrefsFileName), data, size);
    globalsModule = GlobalsModule{};
    const PrefsRead read = readPrefs();
    const GlobalsModule& g = globalsModule;
    FUZZ_CHECK(g.FontSize >= kMinFontSize && g.FontSize <= kMaxFontSize, text::str(g.FontSize));
    FUZZ_CHECK(g.RaOb >= -kMaxPrintMargin && g.RaOb <= kMaxPrintMargin, text::str(g.RaOb));
    FUZZ_CHECK(g.RaLi >= -kMaxPrintMargin && g.RaLi <= kMaxPrintMargin, text::str(g.RaLi));
    FUZZ_CHECK(read.pageSetup == !g.gThePrintSettings.isEmpty() && g.vorschau == read.pageSetup, settings());
    if (read.pageSetup) {
        const PrinterSetup ps = PrinterSetup::fromSetupString(g.gThePrintSettings);
        FUZZ_CHECK(ps.PageWidth() >= 1 && ps.PageWidth() <= kMaxPaperPoints && ps.PageHeight() >= 1 &&
                       ps.PageHeight() <= kMaxPaperPoints,
                   ps.SetupString());
        paperFormatText(ps);
    }

    prefspeichern();
    const QString written = settings();
    globalsModule = GlobalsModule{};
    readPrefs();
    FUZZ_CHECK(settings() == written, QStringLiteral("written: ") + written + "\nread back: " + settings());
    return 0;
}
