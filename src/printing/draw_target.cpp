/*
 * Implements the font and line splitting shared by all targets, then a target that paints through
 * QPainter and one that stores each drawing as an op. In the painter target, drawings and page
 * changes pass through painting(), which begins the QPainter on first use; measuring does not
 * begin it. Both targets split texts with splitLines() and step by lineSpacing(), so drawn and
 * measured lines agree. end() is final, while continueOn() lets the next drawing begin on another
 * device.
 */
#include "printing/draw_target.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace {

// Qt's font classes need a GUI application. The cast gives null both when no application object
// exists and when it is a plain QCoreApplication, and the recording target then measures without
// fonts.
bool fontsAvailable()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

} // namespace

QFont DrawTarget::qtFont() const
{
    QFont font(m_fontName.isEmpty() ? QStringLiteral("Arial") : m_fontName);
    // A size below one point cannot be drawn; it shows as the smallest size.
    font.setPixelSize(static_cast<int>(std::clamp<Integer>(m_textSize, 1, 10000)));
    font.setBold(m_bold);
    // Unhinted metrics, so that preview page and printer page measure texts alike.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QStringList DrawTarget::splitLines(const QString& s)
{
    QString text = s;
    // CR LF has to be replaced before the single CR; the other way round "a\r\nb" would become
    // three lines instead of two. An empty text still yields one empty line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text.split(QLatin1Char('\n'));
}

PainterTarget::PainterTarget(QPaintDevice& device) : m_device(&device), m_painter(std::make_unique<QPainter>())
{
    // Device pixels per point: at 600 dpi the factor is 600 / 72, about 8.33, so a 72 point line
    // covers 600 pixels.
    m_scaleX = device.logicalDpiX() / 72.0;
    m_scaleY = device.logicalDpiY() / 72.0;
}

PainterTarget::~PainterTarget()
{
    end();
}

// Gate in front of everything that touches the painter. An ended or failed target stays shut, a
// begun one passes at once, and otherwise the painter is begun here.
bool PainterTarget::painting()
{
    if (m_ended || m_failed)
        return false;
    if (m_begun)
        return true;
    // Set before the attempt; after a refusal m_failed blocks every later call, so begin() is
    // tried once per device.
    m_begun = true;
    if (!m_painter->begin(m_device)) {
        m_failed = true;
        return false;
    }
    m_painter->setRenderHint(QPainter::Antialiasing, true);
    m_painter->setRenderHint(QPainter::TextAntialiasing, true);
    // QPainter::begin() resets the painter's state, so render hints and scale are set anew after
    // each begin.
    m_painter->scale(m_scaleX, m_scaleY);
    return true;
}

void PainterTarget::end()
{
    // The check lets end() run twice, as when the destructor follows an explicit call, and also
    // when nothing was ever drawn.
    if (m_painter->isActive())
        m_painter->end();
    m_ended = true;
}

bool PainterTarget::active() const
{
    return !m_ended && !m_failed;
}

void PainterTarget::newPage()
{
    // A page that nothing was drawn on is still a page of the print-out.
    if (!painting())
        return;
    // On a device without pages, such as a picture, neither the painting nor the page number
    // changes.
    if (auto* printer = dynamic_cast<QPagedPaintDevice*>(m_device)) {
        printer->newPage();
        ++m_page;
    }
}

// The old device is finished before the pointer moves on. The scale factors remain those of the
// first device, so the new one needs the same resolution. Clearing m_begun makes the next drawing
// begin there; an ended or failed target stays so.
void PainterTarget::continueOn(QPaintDevice& device)
{
    if (m_painter->isActive())
        m_painter->end();
    m_device = &device;
    m_begun = false;
    ++m_page;
}

// Run before each text, line and rectangle, so a style changed in between takes effect. Flat caps
// keep a wide line from reaching past its end points, and without a brush a rectangle stays an
// outline.
void PainterTarget::applyPen()
{
    QPen pen(textColor());
    pen.setWidthF(penWidth());
    pen.setCapStyle(Qt::FlatCap);
    m_painter->setPen(pen);
    m_painter->setBrush(Qt::NoBrush);
}

void PainterTarget::drawText(const QString& s, double x, double y)
{
    if (!painting())
        return;
    applyPen();
    m_painter->setFont(qtFont());
    // QPainter draws a line end as nothing; each line gets its own baseline.
    const double step = lineSpacing();
    double baseline = y;
    for (const QString& line : splitLines(s)) {
        if (!line.isEmpty())
            m_painter->drawText(QPointF(x, baseline), line);
        // Empty lines move the baseline too: "a\n\nb" at y 100 with a spacing of 14 puts b at 128.
        baseline += step;
    }
}

void PainterTarget::drawLine(double x1, double y1, double x2, double y2)
{
    if (!painting())
        return;
    applyPen();
    m_painter->drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PainterTarget::drawRect(double x, double y, double width, double height)
{
    if (!painting())
        return;
    applyPen();
    m_painter->drawRect(QRectF(x, y, width, height));
}

void PainterTarget::drawImage(const QImage& image, double x, double y, double width, double height)
{
    if (!painting())
        return;
    m_painter->drawImage(QRectF(x, y, width, height), image);
}

double PainterTarget::textWidth(const QString& s) const
{
    // The font's pixel size equals the text size in points, so the result is already in drawing
    // units and is not divided by the scale.
    const QFontMetricsF metrics(qtFont(), m_device);
    double widest = 0;
    for (const QString& line : splitLines(s))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

double PainterTarget::textHeight() const
{
    const QFontMetricsF metrics(qtFont(), m_device);
    return metrics.ascent() + metrics.descent();
}

double PainterTarget::lineSpacing() const
{
    return QFontMetricsF(qtFont(), m_device).lineSpacing();
}

double PainterTarget::pageWidth() const
{
    // Pixels back to points: 4960 pixels at 600 dpi are 595.2 points.
    return m_device->width() / m_scaleX;
}

double PainterTarget::pageHeight() const
{
    return m_device->height() / m_scaleY;
}

RecordingTarget::RecordingTarget(double pageWidth, double pageHeight) : m_pageWidth(pageWidth), m_pageHeight(pageHeight)
{
}

// Copies the style as it is now, so later style changes leave recorded ops untouched.
RecordingTarget::Op RecordingTarget::current(const QString& kind) const
{
    Op op;
    op.kind = kind;
    op.font = textFont();
    op.size = textSize();
    op.bold = bold();
    op.color = textColor();
    op.penWidth = penWidth();
    op.page = m_page;
    return op;
}

void RecordingTarget::newPage()
{
    // Counted up first, so the "page" op carries the number of the page it opens.
    ++m_page;
    ops.push_back(current(QStringLiteral("page")));
}

void RecordingTarget::drawText(const QString& s, double x, double y)
{
    Op op = current(QStringLiteral("text"));
    op.text = s;
    op.x = x;
    op.y = y;
    // The ink of every line, each lineSpacing() below the one before.
    const bool fonts = !measure && fontsAvailable();
    double baseline = y;
    for (const QString& line : splitLines(s)) {
        // A blank line leaves no ink but still moves the baseline; a text of blank lines keeps a
        // null box.
        if (!line.trimmed().isEmpty()) {
            // Boxes are relative to the baseline, hence the negative top. Without fonts or an own
            // measure, four characters of size 12 at x 50, baseline 100 give a box 24 wide and 9
            // high with its top at 91.
            QRectF box = fonts ? QFontMetricsF(qtFont()).tightBoundingRect(line)
                               : QRectF(0, -0.75 * double(textSize()), textWidth(line), 0.75 * double(textSize()));
            box.translate(x, baseline);
            op.ink = op.ink.isNull() ? box : op.ink.united(box);
        }
        baseline += lineSpacing();
    }
    ops.push_back(op);
}

void RecordingTarget::drawLine(double x1, double y1, double x2, double y2)
{
    Op op = current(QStringLiteral("line"));
    op.x = x1;
    op.y = y1;
    op.x2 = x2;
    op.y2 = y2;
    ops.push_back(op);
}

void RecordingTarget::drawRect(double x, double y, double width, double height)
{
    Op op = current(QStringLiteral("rect"));
    op.x = x;
    op.y = y;
    op.x2 = width;
    op.y2 = height;
    ops.push_back(op);
}

void RecordingTarget::drawImage(const QImage&, double x, double y, double width, double height)
{
    Op op = current(QStringLiteral("image"));
    op.x = x;
    op.y = y;
    op.x2 = width;
    op.y2 = height;
    ops.push_back(op);
}

double RecordingTarget::textWidth(const QString& s) const
{
    double widest = 0;
    for (const QString& line : splitLines(s)) {
        double w = 0;
        // An own measure wins even when fonts are available, which keeps a test's widths
        // independent of the installed fonts.
        if (measure)
            w = measure(line, textSize(), bold());
        else if (!fontsAvailable())
            w = 0.5 * static_cast<double>(textSize()) * static_cast<double>(line.size());
        else
            w = QFontMetricsF(qtFont()).horizontalAdvance(line);
        widest = std::max(widest, w);
    }
    return widest;
}

double RecordingTarget::textHeight() const
{
    // Same condition as in lineSpacing(): whenever widths do not come from a font, heights do not
    // either.
    if (measure || !fontsAvailable())
        return static_cast<double>(textSize());
    const QFontMetricsF metrics(qtFont());
    return metrics.ascent() + metrics.descent();
}

double RecordingTarget::lineSpacing() const
{
    if (measure || !fontsAvailable())
        return static_cast<double>(textSize());
    return QFontMetricsF(qtFont()).lineSpacing();
}

std::vector<RecordingTarget::Op> RecordingTarget::texts() const
{
    std::vector<Op> result;
    std::copy_if(ops.begin(), ops.end(), std::back_inserter(result),
                 [](const Op& op) { return op.kind == QStringLiteral("text"); });
    return result;
}

// Matches the whole text, line ends included. The pointer leads into ops, so a further drawing or
// clear() can invalidate it; texts() and lines() return copies instead.
const RecordingTarget::Op* RecordingTarget::findText(const QString& s) const
{
    const auto it = std::find_if(ops.begin(), ops.end(),
                                 [&](const Op& op) { return op.kind == QStringLiteral("text") && op.text == s; });
    return it == ops.end() ? nullptr : &*it;
}

std::vector<RecordingTarget::Op> RecordingTarget::lines() const
{
    std::vector<Op> result;
    std::copy_if(ops.begin(), ops.end(), std::back_inserter(result),
                 [](const Op& op) { return op.kind == QStringLiteral("line"); });
    return result;
}
