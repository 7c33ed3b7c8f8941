#pragma once
// The drawing target of a printed sheet: the printer's page, the preview page, or a recording
// that tests read back. Every position is in points (1/72 inch) from the page's top-left
// corner, y downwards; a text's y is its baseline and a text is never wrapped. A line end in a
// text (CR, LF or CR LF) starts a further line one line spacing below, from the same x. The
// target keeps a current text style (font, size, bold, colour) and pen width that every drawing
// uses, and measures texts in that style.

#include "platform/text.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QImage;
class QPainter;
class QPaintDevice;

class DrawTarget {
public:
    virtual ~DrawTarget() = default;
    DrawTarget() = default;
    DrawTarget(const DrawTarget&) = delete;
    DrawTarget& operator=(const DrawTarget&) = delete;

    void setTextFont(const QString& name) { m_fontName = name; }
    QString textFont() const { return m_fontName; }
    // The text size in points.
    void setTextSize(Integer points) { m_textSize = points; }
    Integer textSize() const { return m_textSize; }
    void setBold(bool on) { m_bold = on; }
    bool bold() const { return m_bold; }
    void setTextColor(const QColor& color) { m_color = color; }
    QColor textColor() const { return m_color; }
    // The width of lines in points; 0 is the thinnest line the device can draw.
    void setPenWidth(double points) { m_penWidth = points; }
    double penWidth() const { return m_penWidth; }

    // s from x on baseline y, in the current text style, without wrapping; each line end starts
    // a new line lineSpacing() lower.
    virtual void drawText(const QString& s, double x, double y) = 0;
    // A line in the current colour and pen width.
    virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
    // The outline of a rectangle in the current colour and pen width.
    virtual void drawRect(double x, double y, double width, double height) = 0;
    // A picture scaled into the given rectangle.
    virtual void drawImage(const QImage& image, double x, double y, double width, double height) = 0;
    // The width of s in the current text style, in points; for a text with line ends the width
    // of its widest line.
    virtual double textWidth(const QString& s) const = 0;
    // The height of a line of text (ascent plus descent) in the current text style, in points.
    virtual double textHeight() const = 0;
    // The distance between the baselines of two lines of one text, in points.
    virtual double lineSpacing() const = 0;
    // The page's size in points.
    virtual double pageWidth() const = 0;
    virtual double pageHeight() const = 0;
    // Ends the page and goes on on a new blank one of the same size; style and pen stay.
    virtual void newPage() = 0;
    // The number of the page being drawn, from 1.
    int pageNumber() const { return m_page; }

    // The Qt font of the current text style: its pixel size is the text size, since one unit
    // of the drawing space is one point.
    QFont qtFont() const;

    // The lines of a text, split at CR LF, CR and LF.
    static QStringList splitLines(const QString& s);

protected:
    int m_page = 1;

private:
    QString m_fontName;
    Integer m_textSize = 12;
    bool m_bold = false;
    QColor m_color = Qt::black;
    double m_penWidth = 0.0;
};

// Draws with a QPainter on a printer or a picture. The painter is scaled so that one unit is
// one point, whatever the device's resolution.
class PainterTarget : public DrawTarget {
public:
    explicit PainterTarget(QPaintDevice& device);
    ~PainterTarget() override;

    void drawText(const QString& s, double x, double y) override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawRect(double x, double y, double width, double height) override;
    void drawImage(const QImage& image, double x, double y, double width, double height) override;
    double textWidth(const QString& s) const override;
    double textHeight() const override;
    double lineSpacing() const override;
    double pageWidth() const override;
    double pageHeight() const override;
    // On a printer the next sheet of paper; other devices have one page only (see continueOn).
    void newPage() override;

    // Ends the painting; later drawings are ignored. The device is then complete.
    void end();
    // The painting begins with the first drawing, so that a target that draws nothing sends no
    // page to a printer. True when the device refused to be painted on.
    bool failed() const { return m_failed; }
    // True until the painting has ended or failed.
    bool active() const;

protected:
    // Ends the painting on the current device and goes on on another one of the same size.
    void continueOn(QPaintDevice& device);

private:
    void applyPen();
    // Begins the painting when it has not begun; false when the target cannot draw.
    bool painting();

    QPaintDevice* m_device;
    std::unique_ptr<QPainter> m_painter;
    double m_scaleX = 1.0;
    double m_scaleY = 1.0;
    bool m_begun = false;
    bool m_ended = false;
    bool m_failed = false;
};

// Records every drawing with the text style and pen in force, for tests to assert texts,
// positions, fonts and lines. A text is recorded as the sheet drew it, line ends included, in
// one op, with the page it stands on and the box its glyphs cover. Texts are measured with the
// font's metrics when a GUI application runs, else as half the text size per character; a test
// may set its own measure (called once per line).
class RecordingTarget : public DrawTarget {
public:
    struct Op {
        QString kind; // "text", "line", "rect", "image", "page" (a new page begins)
        QString text;
        double x = 0, y = 0;   // text position, line start, rectangle corner
        double x2 = 0, y2 = 0; // line end; rectangle width and height
        QString font;
        Integer size = 0;
        bool bold = false;
        QColor color;
        double penWidth = 0;
        int page = 1;
        // A text's ink: the box its glyphs cover on the page (with the own measure: the advance
        // width, from the baseline up three quarters of the size).
        QRectF ink;
    };

    RecordingTarget(double pageWidth = 595, double pageHeight = 842);

    void drawText(const QString& s, double x, double y) override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawRect(double x, double y, double width, double height) override;
    void drawImage(const QImage& image, double x, double y, double width, double height) override;
    double textWidth(const QString& s) const override;
    double textHeight() const override;
    double lineSpacing() const override;
    double pageWidth() const override { return m_pageWidth; }
    double pageHeight() const override { return m_pageHeight; }
    void newPage() override;
    int pageCount() const { return m_page; }
    // Forgets every drawing; the next one stands on page 1 again.
    void clear()
    {
        ops.clear();
        m_page = 1;
    }

    // The recorded texts in drawing order, and the first text op with this text (nullptr if none).
    std::vector<Op> texts() const;
    const Op* findText(const QString& s) const;
    std::vector<Op> lines() const;

    std::vector<Op> ops;
    // When set, measures texts instead of the font: (text, size in points, bold) -> width.
    std::function<double(const QString&, Integer, bool)> measure;

private:
    Op current(const QString& kind) const;

    double m_pageWidth;
    double m_pageHeight;
};
