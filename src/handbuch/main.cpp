// quendora_handbuch <handbuch.md> <AnlQuendoraPro.pdf>
//
// Makes the user manual at build time: reads the Markdown source, lays it out with Qt's own
// text document and writes an A4 PDF with page numbers. Pictures are looked up beside the
// source; one that does not exist (yet) is left out, so the manual builds without them.

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPalette>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// The document is laid out in units of 1/96 inch and drawn scaled onto the PDF's pages.
constexpr double kUnitsPerInch = 96.0;
constexpr double kSideMarginMm = 22.0;
constexpr double kTopMarginMm = 20.0;
constexpr double kBottomMarginMm = 12.0;
constexpr double kFooterHeight = 36.0; // below the text, holds the page number

struct ImageRef {
    int position = 0;
    QTextImageFormat format;
};

std::vector<ImageRef> imagesOf(const QTextDocument& doc)
{
    std::vector<ImageRef> found;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid() && fragment.charFormat().isImageFormat())
                found.push_back({fragment.position(), fragment.charFormat().toImageFormat()});
        }
    return found;
}

// Loads each picture from beside the source and fits it into the text column; removes the
// reference to a picture that is missing or unreadable. Walks backwards so that removing one
// leaves the positions of the others as they are.
void placeImages(QTextDocument& doc, const QDir& base, double columnWidth)
{
    std::vector<ImageRef> images = imagesOf(doc);
    for (auto it = images.rbegin(); it != images.rend(); ++it) {
        const QString name = it->format.name();
        const QString path = base.filePath(QUrl(name).path());
        QImage image;
        if (!QFileInfo(path).isFile() || !image.load(path)) {
            std::fprintf(stderr, "quendora_handbuch: Bild fehlt, ausgelassen: %s\n", qPrintable(path));
            QTextCursor cursor(&doc);
            cursor.setPosition(it->position);
            cursor.setPosition(it->position + 1, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
            continue;
        }
        doc.addResource(QTextDocument::ImageResource, QUrl(name), image);
        double width = image.width();
        double height = image.height();
        if (width > columnWidth) {
            height = height * columnWidth / width;
            width = columnWidth;
        }
        QTextImageFormat format = it->format;
        format.setWidth(width);
        format.setHeight(height);
        QTextCursor cursor(&doc);
        cursor.setPosition(it->position);
        cursor.setPosition(it->position + 1, QTextCursor::KeepAnchor);
        cursor.setCharFormat(format);
    }
}

// A paragraph that holds nothing but a missing picture goes before the layout, with its gap;
// a missing picture within text is taken out by placeImages.
QString withoutMissingPictureLines(const QString& markdown, const QDir& base)
{
    static const QRegularExpression pictureLine(QStringLiteral(R"(^\s*!\[[^\]]*\]\(([^)\s]+)\)\s*$)"));
    QStringList kept;
    for (const QString& line : markdown.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = pictureLine.match(line);
        if (match.hasMatch()) {
            const QString path = base.filePath(QUrl(match.captured(1)).path());
            if (!QFileInfo(path).isFile()) {
                std::fprintf(stderr, "quendora_handbuch: Bild fehlt, ausgelassen: %s\n", qPrintable(path));
                continue;
            }
        }
        kept << line;
    }
    return kept.join(QLatin1Char('\n'));
}

// Markdown tables come with a heavy double border; a single thin grid with some room in the
// cells reads better on paper.
void styleTables(QTextDocument& doc)
{
    for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table)
            continue;
        QTextTableFormat format = table->format();
        format.setBorderCollapse(true);
        format.setBorder(0.75);
        format.setBorderBrush(Qt::gray);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setCellSpacing(0);
        format.setCellPadding(3);
        format.setTopMargin(6);
        format.setBottomMargin(6);
        table->setFormat(format);
    }
}

// Chapters and sections get room above their headings, so that the page reads in parts.
void spaceHeadings(QTextDocument& doc)
{
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level < 2 || block == doc.begin())
            continue;
        QTextBlockFormat format = block.blockFormat();
        format.setTopMargin(level == 2 ? 18 : 10);
        QTextCursor(block).setBlockFormat(format);
    }
}

// A heading must not stand alone at the foot of a page: when it and the first lines after it do
// not fit on its page any more, it starts the next one.
void keepHeadingsWithText(QTextDocument& doc, double pageHeight)
{
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0 || !block.next().isValid())
            continue;
        const QRectF heading = layout->blockBoundingRect(block);
        const QRectF next = layout->blockBoundingRect(block.next());
        const double needed = std::min(next.height(), 3 * QFontMetricsF(doc.defaultFont()).lineSpacing());
        const int page = int(heading.top() / pageHeight);
        if (next.top() + needed > (page + 1) * pageHeight) {
            QTextBlockFormat format = block.blockFormat();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(block).setBlockFormat(format);
        }
    }
}

void drawPages(QTextDocument& doc, QPdfWriter& pdf, const QSizeF& page)
{
    QPainter painter(&pdf);
    const double scale = pdf.resolution() / kUnitsPerInch;
    // The painter draws in layout units, so the font is sized in them too (12 units = 9 pt).
    QFont numberFont = doc.defaultFont();
    numberFont.setPixelSize(12);
    const int pages = doc.pageCount();
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            pdf.newPage();
        painter.save();
        painter.scale(scale, scale);
        const QRectF area(0, i * page.height(), page.width(), page.height());
        painter.translate(0, -area.top());
        painter.setClipRect(area);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = area;
        context.palette.setColor(QPalette::Text, Qt::black);
        doc.documentLayout()->draw(&painter, context);
        painter.restore();

        painter.save();
        painter.scale(scale, scale);
        painter.setFont(numberFont);
        painter.setPen(Qt::black);
        const QRectF footer(0, page.height(), page.width(), kFooterHeight);
        painter.drawText(footer, Qt::AlignHCenter | Qt::AlignBottom,
                         QStringLiteral("Seite %1 von %2").arg(i + 1).arg(pages));
        painter.restore();
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The tool never shows a window; it must run on a build machine without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "Aufruf: quendora_handbuch <handbuch.md> <AnlQuendoraPro.pdf>\n");
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString target = QString::fromLocal8Bit(argv[2]);

    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "quendora_handbuch: %s: %s\n", qPrintable(source), qPrintable(file.errorString()));
        return 1;
    }
    const QString markdown = QString::fromUtf8(file.readAll());

    // Written beside the target and renamed when complete, so that a run that breaks off leaves
    // no half manual that the build would take as up to date.
    const QString partial = target + QStringLiteral(".part");
    QFile::remove(partial);
    auto pdf = std::make_unique<QPdfWriter>(partial);
    pdf->setTitle(QStringLiteral("Quendora – Bedienungsanleitung"));
    pdf->setCreator(QStringLiteral("Quendora"));
    pdf->setResolution(300);
    pdf->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(kSideMarginMm, kTopMarginMm, kSideMarginMm, kBottomMarginMm),
                                   QPageLayout::Millimeter));
    const double toUnits = kUnitsPerInch / pdf->resolution();
    const QSizeF page(pdf->width() * toUnits, pdf->height() * toUnits - kFooterHeight);

    QTextDocument doc;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10);
    // Any letter spacing (at least 1/64 unit) turns off ligatures, so that "ff" and "fi" stay
    // two letters that a reader can search for and copy.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.1);
    doc.setDefaultFont(font);
    doc.setDocumentMargin(0);
    const QDir base = QFileInfo(source).absoluteDir();
    doc.setMarkdown(withoutMissingPictureLines(markdown, base));
    placeImages(doc, base, page.width());
    styleTables(doc);
    spaceHeadings(doc);
    doc.setPageSize(page);
    keepHeadingsWithText(doc, page.height());
    // Qt 6.4 relays out only part of the document after a page break was added, and can drop
    // what follows a table; laying out the whole document again keeps every page.
    doc.markContentsDirty(0, doc.characterCount());

    drawPages(doc, *pdf, page);
    pdf.reset(); // finishes the file
    if (QFileInfo(partial).size() == 0 || (QFile::exists(target) && !QFile::remove(target)) ||
        !QFile::rename(partial, target)) {
        QFile::remove(partial);
        std::fprintf(stderr, "quendora_handbuch: %s konnte nicht geschrieben werden\n", qPrintable(target));
        return 1;
    }
    return 0;
}
