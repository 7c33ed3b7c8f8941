#pragma once
// What a widget really draws as text: renders it into a paint device that keeps every text item
// with the room it takes (from its start to its end along the baseline, in the widget's own
// coordinates) and the clip it was drawn within. A text that reaches past its clip or past the
// widget is cut on screen, whatever the widget's own text says.

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>
#include <QWidget>

#include <memory>
#include <vector>

namespace drawn {

struct Text {
    QString text;
    QRectF box;  // the text's advance (without blanks at its end) by the font's height, in widget
                 // coordinates
    QRectF clip; // the clip in widget coordinates; the widget's rectangle when there was none
};

class RecordingEngine : public QPaintEngine {
public:
    RecordingEngine() : QPaintEngine(AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    Type type() const override { return QPaintEngine::User; }

    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        QPainter* g = painter();
        const QFontMetricsF fm(item.font());
        // Blanks at the end show nothing.
        QString ink = item.text();
        while (!ink.isEmpty() && ink.back().isSpace())
            ink.chop(1);
        const QRectF local(p.x(), p.y() - fm.ascent(), fm.horizontalAdvance(ink), fm.height());
        const QRectF box = g->transform().mapRect(local);
        QRectF clip = bounds;
        if (g->hasClipping())
            clip = clip.intersected(g->transform().mapRect(g->clipBoundingRect()));
        texts.push_back({item.text(), box, clip});
    }

    QRectF bounds;
    std::vector<Text> texts;
};

class Recorder : public QPaintDevice {
public:
    explicit Recorder(QSize size) : m_size(size) { m_engine.bounds = QRectF(QPointF(0, 0), size); }
    ~Recorder() override = default;
    QPaintEngine* paintEngine() const override { return &m_engine; }
    const std::vector<Text>& texts() const { return m_engine.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            return m_size.width() * 254 / 960;
        case PdmHeightMM:
            return m_size.height() * 254 / 960;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize m_size;
    mutable RecordingEngine m_engine;
};

// The texts the widget and its children draw, in the widget's coordinates.
inline std::vector<Text> textsOf(QWidget& widget)
{
    Recorder recorder(widget.size());
    widget.render(&recorder);
    return recorder.texts();
}

// Whether the text lies within its clip and the widget, a pixel's rounding allowed.
inline bool whole(const Text& t)
{
    return t.box.left() >= t.clip.left() - 1 && t.box.right() <= t.clip.right() + 1;
}

} // namespace drawn
