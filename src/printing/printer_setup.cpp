#include "printing/printer_setup.h"

#include "model/print_limits.h"

#include <QLocale>
#include <QMarginsF>
#include <QPageSize>
#include <QRect>
#include <QRegularExpression>
#include <QSize>
#include <QStringList>

namespace {

const QString kMarginLeft = QStringLiteral("MarginLeft=");
const QString kMarginTop = QStringLiteral("MarginTop=");

// Sheets place everything from the paper's corner; the margins of a setup only travel with it
// for the dialog, so every layout here is a full-page one.
QPageLayout defaultLayout()
{
    QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

// The shortest text that reads back as the same number, so that a fraction survives.
QString number(double v)
{
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

// True when both sides of the page lie in the range a page may have.
bool paperInRange(const QPageSize& size)
{
    const QSizeF points = size.size(QPageSize::Point);
    return paperSideInRange(points.width()) && paperSideInRange(points.height());
}

QString replaceFirst(QString s, const QString& what, const QString& by)
{
    const qsizetype at = s.indexOf(what);
    if (at >= 0)
        s.replace(at, what.size(), by);
    return s;
}

// The paper of a Qt key, or an invalid size when the key names none.
QPageSize pageSizeOfKey(const QString& key)
{
    for (int id = 0; id <= static_cast<int>(QPageSize::LastPageSize); ++id) {
        const auto sizeId = static_cast<QPageSize::PageSizeId>(id);
        if (sizeId != QPageSize::Custom && QPageSize::key(sizeId) == key)
            return QPageSize(sizeId);
    }
    return {};
}

} // namespace

PrinterSetup::PrinterSetup() : m_layout(defaultLayout()) {}

PrinterSetup::PrinterSetup(const QPageLayout& layout) : m_layout(defaultLayout())
{
    setLayout(layout);
}

void PrinterSetup::setLayout(const QPageLayout& layout)
{
    if (!layout.isValid() || !paperInRange(layout.pageSize())) {
        m_layout = defaultLayout();
        return;
    }
    m_layout = layout;
    m_layout.setUnits(QPageLayout::Point);
    m_layout.setMode(QPageLayout::FullPageMode);
}

QString PrinterSetup::SetupString() const
{
    const QPageSize size = m_layout.pageSize();
    // A paper of its own keeps its exact size; a standard paper is named by its key, and its
    // size in whole points is only for reading.
    const QSizeF exact = size.size(QPageSize::Point);
    const QSize whole = size.sizePoints();
    const bool custom = size.id() == QPageSize::Custom;
    const QString width = custom ? number(exact.width()) : QString::number(whole.width());
    const QString height = custom ? number(exact.height()) : QString::number(whole.height());
    const QMarginsF margins = m_layout.margins(QPageLayout::Point);
    QStringList fields;
    fields << QStringLiteral("Paper=") + size.key() << QStringLiteral("Width=") + width
           << QStringLiteral("Height=") + height
           << QStringLiteral("Orientation=") + (m_layout.orientation() == QPageLayout::Landscape
                                                    ? QStringLiteral("Landscape")
                                                    : QStringLiteral("Portrait"))
           << kMarginLeft + number(margins.left()) << kMarginTop + number(margins.top())
           << QStringLiteral("MarginRight=") + number(margins.right())
           << QStringLiteral("MarginBottom=") + number(margins.bottom());
    return fields.join(QLatin1Char(';'));
}

void PrinterSetup::setSetupString(const QString& setup)
{
    QString key;
    double width = 0, height = 0;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins(0, 0, 0, 0);
    // The text may come from an edited preferences file: line ends and blanks around fields
    // are tolerated.
    const QStringList fields = setup.split(QRegularExpression(QStringLiteral("[;\\r\\n]")), Qt::SkipEmptyParts);
    for (const QString& raw : fields) {
        const QString field = raw.trimmed();
        const qsizetype eq = field.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        const QString name = field.left(eq).trimmed();
        const QString value = field.mid(eq + 1).trimmed();
        bool ok = false;
        const double v = value.toDouble(&ok);
        if (name == QStringLiteral("Paper"))
            key = value;
        else if (name == QStringLiteral("Width") && ok)
            width = v;
        else if (name == QStringLiteral("Height") && ok)
            height = v;
        else if (name == QStringLiteral("Orientation"))
            orientation = value == QStringLiteral("Landscape") ? QPageLayout::Landscape : QPageLayout::Portrait;
        else if (name == QStringLiteral("MarginLeft") && ok)
            margins.setLeft(v);
        else if (name == QStringLiteral("MarginTop") && ok)
            margins.setTop(v);
        else if (name == QStringLiteral("MarginRight") && ok)
            margins.setRight(v);
        else if (name == QStringLiteral("MarginBottom") && ok)
            margins.setBottom(v);
    }

    // A paper narrower or lower than a point, or larger than any page, is refused.
    QPageSize size = pageSizeOfKey(key);
    if (!size.isValid() && paperSideInRange(width) && paperSideInRange(height))
        size = QPageSize(QSizeF(width, height), QPageSize::Point, QString(), QPageSize::ExactMatch);
    if (!size.isValid())
        size = QPageSize(QPageSize::A4);

    QPageLayout layout(size, orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    layout.setMode(QPageLayout::FullPageMode);
    // Margins that do not leave room on the page are dropped rather than making it unusable.
    const QRectF page = layout.fullRectPoints();
    if (margins.left() >= 0 && margins.top() >= 0 && margins.right() >= 0 && margins.bottom() >= 0 &&
        margins.left() + margins.right() < page.width() && margins.top() + margins.bottom() < page.height())
        layout.setMargins(margins);
    m_layout = layout;
}

PrinterSetup PrinterSetup::fromSetupString(const QString& setup)
{
    PrinterSetup ps;
    ps.setSetupString(setup);
    return ps;
}

Integer PrinterSetup::PageWidth() const
{
    return m_layout.fullRectPoints().width();
}

Integer PrinterSetup::PageHeight() const
{
    return m_layout.fullRectPoints().height();
}

QString paperFormatText(Integer pageHeight, Integer pageWidth)
{
    const QString format =
        (pageHeight > 1100 || pageWidth > 1100) ? QStringLiteral("DIN A3") : QStringLiteral("DIN A4");
    return pageHeight < pageWidth ? format + QStringLiteral(", quer") : format;
}

QString paperFormatText(const PrinterSetup& setup)
{
    return paperFormatText(setup.PageHeight(), setup.PageWidth());
}

QString editSetupMargins(const QString& setup)
{
    QString s = replaceFirst(setup, kMarginLeft + QStringLiteral("2500"), kMarginLeft + QStringLiteral("0"));
    return replaceFirst(s, kMarginTop + QStringLiteral("2500"), kMarginTop + QStringLiteral("0"));
}
