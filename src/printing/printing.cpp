#include "printing/printing.h"

#include "model/globals.h"
#include "platform/failures.h"
#include "platform/file_reason.h"
#include "platform/ui/print_dialogs.h"
#include "platform/ui_service.h"
#include "printing/print_preview.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPrinter>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

const QString kSeitenformat = QStringLiteral("Seitenformat");
const QString kBitteSeitenformat =
    QStringLiteral("Bitte Seitenformat und Zeichensatz wählen\nund die Einstellungen sichern.");
const QString kDruckeinstellungenFehlen = QStringLiteral("Druckeinstellungen fehlen.");
const QString kNichtGenugSpeicher = QStringLiteral("Es ist nicht genügend Speicher vorhanden.");

// A preview page larger than this many points on a side (about 3.5 m) is not made.
constexpr Integer kLargestPreviewSide = 10000;

std::function<void(const QString&)> g_menuHandler;
QString g_menuText;

// A new white preview page of width by height pixels at 72 dots per inch (one pixel per
// point); a null picture when it cannot be made.
std::unique_ptr<QImage> newPreviewImage(Integer width, Integer height)
{
    auto image = std::make_unique<QImage>();
    if (width > 0 && height > 0 && width <= kLargestPreviewSide && height <= kLargestPreviewSide)
        *image = QImage(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    if (image->isNull())
        return image;
    image->setDotsPerMeterX(2835);
    image->setDotsPerMeterY(2835);
    image->fill(Qt::white);
    return image;
}

// Draws into the preview pages; a new page is one more picture of the same size.
class PreviewTarget : public PainterTarget {
public:
    PreviewTarget(std::vector<std::unique_ptr<QImage>>& pages) : PainterTarget(*pages.back()), m_pages(pages) {}

    void newPage() override
    {
        auto next = newPreviewImage(m_pages.back()->width(), m_pages.back()->height());
        if (next->isNull())
            return;
        m_pages.push_back(std::move(next));
        continueOn(*m_pages.back());
    }

private:
    std::vector<std::unique_ptr<QImage>>& m_pages;
};

// The preview pages and the target that draws into them. The pictures are only handed out once
// their drawing has ended.
struct PreviewPage {
    std::vector<std::unique_ptr<QImage>> images;
    std::unique_ptr<PreviewTarget> target;
};
PreviewPage g_preview;

void endPreviewDrawing()
{
    if (g_preview.target)
        g_preview.target->end();
}

// Steps 1 and 2 of DruckerSetup and printsettings; True when a printer setup was given back.
bool makePrinterSetup(std::optional<PrinterSetup>& ps)
{
    if (globalsModule.gThePrintSettings.isEmpty())
        PageSetup();
    if (globalsModule.gThePrintSettings.isEmpty())
        return false;
    ps = PrinterSetup::fromSetupString(globalsModule.gThePrintSettings);
    globalsModule.gPrintOkay = false;
    return true;
}

} // namespace

void setDruckPageSetupHandler(std::function<void(const QString&)> handler)
{
    g_menuHandler = std::move(handler);
}

void setDruckPageSetupText(const QString& text)
{
    g_menuText = text;
    if (g_menuHandler)
        g_menuHandler(text);
}

QString druckPageSetupText()
{
    return g_menuText;
}

void PageSetup()
{
    PrinterSetup ps;
    if (!globalsModule.gThePrintSettings.isEmpty()) {
        globalsModule.gThePrintSettings = editSetupMargins(globalsModule.gThePrintSettings);
        ps.setSetupString(globalsModule.gThePrintSettings);
    }
    QPageLayout layout = ps.layout();
    if (printDialogs().pageSetup(layout)) {
        ps.setLayout(layout);
        globalsModule.gThePrintSettings = editSetupMargins(ps.SetupString());
    }
    if (globalsModule.gThePrintSettings.isEmpty()) {
        setDruckPageSetupText(kSeitenformat);
        ui().message(kBitteSeitenformat);
    } else {
        setDruckPageSetupText(paperFormatText(ps));
    }
}

bool printerOk()
{
    if (!globalsModule.gThePrintSettings.isEmpty())
        return true;
    setDruckPageSetupText(kSeitenformat);
    ui().message(kBitteSeitenformat);
    return false;
}

void DruckerSetup(std::optional<PrinterSetup>& ps)
{
    if (!makePrinterSetup(ps))
        printDialogs().beep();
}

void printsettings(std::optional<PrinterSetup>& ps)
{
    if (!makePrinterSetup(ps))
        ui().message(kDruckeinstellungenFehlen);
}

bool SeiteEinrichten(DrawTarget*& g, Integer w, Integer h)
{
    if (globalsModule.gPrintOkay)
        return g != nullptr;

    // The new page replaces the previous one, which is released; a target that drew into the
    // previous page is gone with it.
    if (g_preview.target && g == g_preview.target.get())
        g = nullptr;
    clearPreviewPage();
    auto image = newPreviewImage(w * globalsModule.factor, h * globalsModule.factor);
    if (image->isNull()) {
        printDialogs().beep();
        ui().message(kNichtGenugSpeicher);
        return false;
    }
    g_preview.images.push_back(std::move(image));
    g_preview.target = std::make_unique<PreviewTarget>(g_preview.images);
    g = g_preview.target.get();
    return true;
}

const QImage* previewPage()
{
    endPreviewDrawing();
    return g_preview.images.empty() ? nullptr : g_preview.images.front().get();
}

std::vector<const QImage*> previewPages()
{
    endPreviewDrawing();
    std::vector<const QImage*> pages;
    for (const auto& image : g_preview.images)
        pages.push_back(image.get());
    return pages;
}

void clearPreviewPage()
{
    g_preview.target.reset();
    g_preview.images.clear();
}

void Texteigenschaft(DrawTarget& g)
{
    g.setTextFont(globalsModule.FontName);
    g.setTextColor(QColor(0, 0, 0));
    g.setTextSize(globalsModule.FontSize * globalsModule.factor);
    g.setPenWidth(0);
}

void CntrPrinting(DrawTarget& g, Integer x1, Integer x2, Integer y, const QString& s)
{
    const double w = g.textWidth(s);
    const double x = std::trunc((static_cast<double>(x1) + static_cast<double>(x2) + 1.0 - w) / 2.0);
    g.drawText(s, x, static_cast<double>(y));
}

void RightPrinting(DrawTarget& g, Integer x, Integer y, const QString& s)
{
    g.drawText(s, static_cast<double>(x) - g.textWidth(s), static_cast<double>(y));
}

Integer passendeGroesse(DrawTarget& g, const QString& s, double width)
{
    const Integer vorher = g.textSize();
    const Integer kleinste = std::min(vorher, kKleinsteGroesse);
    Integer size = vorher;
    double breite = g.textWidth(s);
    while (size > kleinste && breite > width) {
        g.setTextSize(size - 1);
        const double kleiner = g.textWidth(s);
        // A measure that does not follow the size gains nothing by shrinking.
        if (kleiner >= breite) {
            size = vorher;
            break;
        }
        --size;
        breite = kleiner;
    }
    g.setTextSize(vorher);
    return size;
}

namespace {

const QString kAuslassung = QStringLiteral("…");

// One line cut to width: the longest beginning that ends after a whole character, without its
// trailing blanks, with "…" after it; only "…" when no beginning fits, nothing when that does
// not fit either.
QString gekuerzteZeile(const DrawTarget& g, const QString& zeile, double width)
{
    // Where a whole character ends: a base letter with its combining marks, a surrogate pair.
    std::vector<qsizetype> enden;
    QTextBoundaryFinder grenzen(QTextBoundaryFinder::Grapheme, zeile);
    for (qsizetype at = grenzen.toNextBoundary(); at > 0 && at < zeile.size(); at = grenzen.toNextBoundary())
        enden.push_back(at);
    auto mitMarke = [&](qsizetype laenge) {
        QString anfang = zeile.left(laenge);
        while (!anfang.isEmpty() && anfang.back().isSpace())
            anfang.chop(1);
        return anfang + kAuslassung;
    };
    auto passt = [&](const QString& t) { return g.textWidth(t) <= width; };
    // The widths grow with the beginning: the longest one that fits lies where they stop fitting.
    std::size_t unten = 0, oben = enden.size();
    while (unten < oben) {
        const std::size_t mitte = (unten + oben) / 2;
        if (passt(mitMarke(enden[mitte])))
            unten = mitte + 1;
        else
            oben = mitte;
    }
    if (unten > 0)
        return mitMarke(enden[unten - 1]);
    return passt(kAuslassung) ? kAuslassung : QString();
}

// Draws s in the size that fits width, cut when it is too wide even in the smallest size, then
// puts the target's size back. (A size above the smallest fits, or comes from a measure that
// does not follow the size, for which nothing is gained by cutting either.)
template <class Draw> void passendZeichnen(DrawTarget& g, const QString& s, double width, Draw draw)
{
    const Integer vorher = g.textSize();
    const Integer groesse = passendeGroesse(g, s, width);
    g.setTextSize(groesse);
    const QString t = groesse <= std::min(vorher, kKleinsteGroesse) ? passenderText(g, s, width) : s;
    if (!t.isEmpty() || s.isEmpty())
        draw(t);
    g.setTextSize(vorher);
}

} // namespace

QString passenderText(const DrawTarget& g, const QString& s, double width)
{
    if (g.textWidth(s) <= width)
        return s;
    QStringList zeilen = DrawTarget::splitLines(s);
    for (QString& zeile : zeilen)
        if (g.textWidth(zeile) > width)
            zeile = gekuerzteZeile(g, zeile, width);
    QString t = zeilen.join(QLatin1Char('\n'));
    return t.trimmed().isEmpty() ? QString() : t;
}

QStringList zeilenVon(const DrawTarget& g, const QString& s, double erste, double weitere)
{
    QStringList zeilen;
    QString rest = s.trimmed();
    while (!rest.isEmpty()) {
        const double breite = zeilen.isEmpty() ? erste : weitere;
        if (g.textWidth(rest) <= breite) {
            zeilen << rest;
            break;
        }
        qsizetype schnitt = 0;
        for (qsizetype i = rest.indexOf(QLatin1Char(' ')); i > 0; i = rest.indexOf(QLatin1Char(' '), i + 1)) {
            if (g.textWidth(rest.left(i)) > breite)
                break;
            schnitt = i;
        }
        if (schnitt == 0) {
            QTextBoundaryFinder grenzen(QTextBoundaryFinder::Grapheme, rest);
            for (qsizetype at = grenzen.toNextBoundary(); at > 0 && at < rest.size(); at = grenzen.toNextBoundary()) {
                if (g.textWidth(rest.left(at)) > breite)
                    break;
                schnitt = at;
            }
            if (schnitt == 0 && !zeilen.isEmpty()) {
                // Not even one character fits a further line: it takes one all the same.
                grenzen.toStart();
                schnitt = grenzen.toNextBoundary();
            }
        }
        zeilen << rest.left(schnitt).trimmed();
        rest = rest.mid(schnitt).trimmed();
    }
    return zeilen;
}

QStringList satzZeilen(const DrawTarget& g, const QString& s, double breite)
{
    if (g.textWidth(s) <= breite)
        return {s};
    return zeilenVon(g, s, breite, breite);
}

void FitPrinting(DrawTarget& g, Integer x, Integer xMax, Integer y, const QString& s)
{
    passendZeichnen(g, s, double(xMax - x), [&](const QString& t) { g.drawText(t, double(x), double(y)); });
}

void CntrFitPrinting(DrawTarget& g, Integer x1, Integer x2, Integer y, const QString& s, Integer pad)
{
    const double room = double(std::abs(x2 - x1) - 2 * pad);
    passendZeichnen(g, s, room, [&](const QString& t) { CntrPrinting(g, x1, x2, y, t); });
}

void RightFitPrinting(DrawTarget& g, Integer xMin, Integer x, Integer y, const QString& s)
{
    passendZeichnen(g, s, double(x - xMin), [&](const QString& t) { RightPrinting(g, x, y, t); });
}

// The sheets are German whatever language the system speaks.
QString kurzesDatum(const QDate& datum)
{
    return QLocale(QLocale::German, QLocale::Germany).toString(datum, QLocale::ShortFormat);
}

namespace {

// Draws nothing and keeps nothing but the number of its pages.
class Seitenzaehler : public RecordingTarget {
public:
    Seitenzaehler(double w, double h, DrawTarget* vorbild) : RecordingTarget(w, h), vorbild(vorbild) {}
    void drawText(const QString&, double, double) override {}
    void drawLine(double, double, double, double) override {}
    void drawRect(double, double, double, double) override {}
    void drawImage(const QImage&, double, double, double, double) override {}
    double textWidth(const QString& s) const override
    {
        if (!vorbild)
            return RecordingTarget::textWidth(s);
        // Measured in this run's style on the model, whose own style is left as it was.
        const QString schrift = vorbild->textFont();
        const Integer groesse = vorbild->textSize();
        const bool fett = vorbild->bold();
        vorbild->setTextFont(textFont());
        vorbild->setTextSize(textSize());
        vorbild->setBold(bold());
        const double breite = vorbild->textWidth(s);
        vorbild->setTextFont(schrift);
        vorbild->setTextSize(groesse);
        vorbild->setBold(fett);
        return breite;
    }

private:
    DrawTarget* vorbild;
};

} // namespace

int seitenzahl(Integer w, Integer h, const std::function<void(DrawTarget&)>& zeichnen, DrawTarget* vorbild)
{
    Seitenzaehler zaehler{double(w), double(h), vorbild};
    zeichnen(zaehler);
    return zaehler.pageCount();
}

void Seitenangabe(DrawTarget& g, Integer x1, Integer x2, Integer y, int seite, int seiten)
{
    if (seiten > 1)
        CntrFitPrinting(g, x1, x2, y, QStringLiteral("Seite %1 von %2").arg(seite).arg(seiten));
}

Integer druckRechts(Integer w)
{
    return w - kDruckRand;
}

Integer druckUnten(Integer h)
{
    return h - kDruckRand;
}

void Tabelle(DrawTarget& g, Integer y)
{
    const Integer left = globalsModule.RaLi;
    g.drawText(QStringLiteral("Punktzahlen   -  Durchschnittsnoten"), static_cast<double>(left + 20),
               static_cast<double>(y + 45));
    // 4,0 stands alone in a fourth column, on the line of 3,9.
    CntrPrinting(g, left + 380, left + 470, y + 205, QStringLiteral("300"));
    CntrPrinting(g, left + 410, left + 500, y + 205, QStringLiteral("4,0"));
    for (Integer i = 0; i <= 9; ++i) {
        const Integer baseline = y + 70 + 15 * i;
        for (Integer j = 1; j <= 3; ++j) {
            const Integer total = 823 - 18 * (10 * (j - 1) + i);
            CntrPrinting(g, left + 20 + 90 * j, left + 110 + 90 * j, baseline, text::str(total));
            CntrPrinting(g, left + 50 + 90 * j, left + 140 + 90 * j, baseline,
                         text::str(j) + QLatin1Char(',') + text::str(i));
        }
    }
}

bool showPrintPreview()
{
    if (!previewPage())
        return false;
    PrintPreview* window = PrintPreview::instance();
    printDialogs().showModal(*window);
    return globalsModule.gPrintOkay;
}

bool previewSheet(const PrinterSetup& ps, const SheetRoutine& sheet)
{
    clearPreviewPage();
    sheet(nullptr, ps.PageWidth(), ps.PageHeight());
    // A sheet that found no page to draw on leaves no preview page; the run ends there.
    if (!previewPage())
        return false;
    return showPrintPreview();
}

bool printOnPrinter(PrinterSetup& ps, const SheetRoutine& sheet)
{
    QPrinter printer(QPrinter::HighResolution);
    // Full page after the layout: a layout brings its own mode, and the sheets place their texts
    // from the paper's corner, not from the printer's margins.
    printer.setPageLayout(ps.layout());
    printer.setFullPage(true);
    if (!printDialogs().printerDialog(printer))
        return false;
    printer.setFullPage(true);
    // The dialog may have changed the page.
    ps.setLayout(printer.pageLayout());
    // The painting begins with the sheet's first drawing: a sheet that draws nothing sends no
    // page to the printer.
    PainterTarget target(printer);
    sheet(&target, ps.PageWidth(), ps.PageHeight());
    target.end();
    if (target.failed()) {
        if (reportPrintFileFailure(printer))
            return false;
        throw RuntimeException(QStringLiteral("Der Drucker nimmt keine Seite an."));
    }
    return true;
}

bool reportPrintFileFailure(const QPrinter& printer)
{
    const QString path = printer.outputFileName();
    if (path.isEmpty())
        return false;
    // The printer does not say why: opening the file for appending, which changes nothing in a
    // file that is there, brings the system's reason to light.
    const bool existed = QFileInfo(path).exists();
    QFile probe(path);
    errno = 0;
    QString reason;
    if (probe.open(QIODevice::WriteOnly | QIODevice::Append)) {
        probe.close();
        if (!existed)
            QFile::remove(path);
        reason = germanFileReason(0);
    } else {
        const int error = errno == 0 && QFileInfo(path).isDir() ? EISDIR : errno;
        reason = germanFileReason(probe, error);
    }
    ui().message(QStringLiteral("Die Datei konnte nicht geschrieben werden.\n\n") + QDir::toNativeSeparators(path) +
                 QLatin1Char('\n') + reason);
    return true;
}

void printSheet(PrinterSetup& ps, bool preview, const SheetRoutine& sheet)
{
    if (preview) {
        if (!previewSheet(ps, sheet))
            return;
    } else {
        globalsModule.gPrintOkay = true;
    }
    if (globalsModule.gPrintOkay)
        printOnPrinter(ps, sheet);
}
