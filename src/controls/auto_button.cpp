#include "controls/auto_button.h"

#include <QPainter>

#include <map>
#include <tuple>

namespace {

const QRgb kWhite = qRgb(255, 255, 255);

bool isWhite(QRgb p)
{
    return qRed(p) == 255 && qGreen(p) == 255 && qBlue(p) == 255;
}

// A white picture of the given size with source drawn at 0, 0 at its own size.
QImage onWhite(const Picture* source, int width, int height)
{
    QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32);
    image.fill(kWhite);
    if (source) {
        QPainter g(&image);
        source->draw(g, 0, 0);
    }
    return image;
}

// A button's pressed and greyed pictures depend only on what its picture shows and on the
// button's size, and a window opens with the same buttons again and again: each pair of
// pixels and mask is made once. The key holds the cache keys of the picture's pixels and mask
// (new whenever they change), its white mark, the size and which of the two.
using DerivedKey = std::tuple<qint64, qint64, bool, int, int, bool>;
std::map<DerivedKey, std::pair<QImage, QImage>>& derivedPictures()
{
    static std::map<DerivedKey, std::pair<QImage, QImage>> cache;
    return cache;
}

DerivedKey derivedKey(const Picture* source, int width, int height, bool disabled)
{
    if (!source)
        return {0, 0, false, width, height, disabled};
    return {source->image().cacheKey(), source->mask().cacheKey(), source->whiteTransparent(), width, height, disabled};
}

std::unique_ptr<Picture> pictureOf(const std::pair<QImage, QImage>& made)
{
    auto picture = std::make_unique<Picture>(made.first);
    if (!made.second.isNull())
        picture->ensureMask() = made.second;
    picture->setWhiteTransparent(true);
    return picture;
}

} // namespace

AutoButton::AutoButton(QWidget* parent) : Canvas(parent)
{
    useClass(controlClass());
}

const ControlClass& AutoButton::controlClass()
{
    static const ControlClass table = [] {
        using T = PropertyTable;
        using C = AutoButton;
        ControlClass t = Canvas::controlClass();
        t.declare<C>(QStringLiteral("Toggle"), T::Boolean, [](C& c, const PropertyValue& v) { c.m_toggle = boolValue(v); });
        t.declare<C>(QStringLiteral("toggleOn"), T::Boolean,
                     [](C& c, const PropertyValue& v) { c.m_toggleOn = boolValue(v); });
        t.declare<C>(QStringLiteral("ButtonType"), T::Integer,
                     [](C& c, const PropertyValue& v) { c.m_buttonType = int(intValue(v)); });
        // The button handles the canvas's open and mouse events itself and raises its own events
        // for the window instead; Paint stays the window's.
        t.undeclareEvent(QStringLiteral("Open"));
        t.undeclareEvent(QStringLiteral("MouseDrag"));
        t.declareEvent(QStringLiteral("open"), EventKind::Action);
        t.declareEvent(QStringLiteral("Action"), EventKind::Action);
        t.declareEvent(QStringLiteral("MouseDown"), EventKind::Action);
        t.declareEvent(QStringLiteral("MouseUp"), EventKind::Action);
        t.declareEvent(QStringLiteral("Untitled"), EventKind::Action);
        t.declareEvent(QStringLiteral("visible"), EventKind::Action);
        return t;
    }();
    return table;
}

std::unique_ptr<Picture> AutoButton::makeDisabledIcon(Picture* source) const
{
    // The mark is set on the source itself: the shared project picture shows white as
    // transparent from now on, wherever it is shown.
    if (source)
        source->setWhiteTransparent(true);
    const DerivedKey key = derivedKey(source, width(), height(), true);
    if (const auto it = derivedPictures().find(key); it != derivedPictures().end())
        return pictureOf(it->second);
    auto picture = std::make_unique<Picture>(onWhite(source, width(), height()));
    QImage& mask = picture->ensureMask();
    const QImage& pixels = picture->image();
    for (int x = 0; x < pixels.width(); ++x)
        for (int y = 0; y < pixels.height(); ++y)
            mask.setPixel(x, y, isWhite(pixels.pixel(x, y)) ? qRgb(255, 255, 255) : qRgb(125, 125, 125));
    picture->setWhiteTransparent(true);
    derivedPictures()[key] = {picture->image(), picture->mask()};
    return picture;
}

std::unique_ptr<Picture> AutoButton::makePressedIcon(Picture* source) const
{
    const DerivedKey key = derivedKey(source, width(), height(), false);
    if (const auto it = derivedPictures().find(key); it != derivedPictures().end())
        return pictureOf(it->second);
    auto picture = std::make_unique<Picture>(onWhite(source, width(), height()));
    QImage& pixels = picture->image();
    for (int x = 0; x < pixels.width(); ++x) {
        for (int y = 0; y < pixels.height(); ++y) {
            const QRgb p = pixels.pixel(x, y);
            if (isWhite(p))
                continue;
            float h = 0, s = 0, v = 0;
            QColor(p).getHsvF(&h, &s, &v);
            // Values under 0.2 end at black.
            const float lowered = std::max(0.0f, v - 0.2f);
            pixels.setPixel(x, y, QColor::fromHsvF(h, s, lowered).rgb());
        }
    }
    picture->setWhiteTransparent(true);
    derivedPictures()[key] = {picture->image(), picture->mask()};
    return picture;
}

void AutoButton::onOpen()
{
    if (Picture* picture = backdrop()) {
        m_enabledIcon = picture;
        m_disabledIcon = makeDisabledIcon(picture);
        m_pressedIcon = makePressedIcon(picture);
        if (!isEnabled())
            setBackdrop(m_disabledIcon.get());
        update();
    }
    raiseAction(QStringLiteral("open"));
}

void AutoButton::ensurePressedIcon()
{
    if (!m_pressedIcon)
        m_pressedIcon = makePressedIcon(m_enabledIcon);
}

void AutoButton::labelBold()
{
    if (m_myText)
        m_myText->setBold(true);
}

void AutoButton::labelPlain()
{
    if (m_myText) {
        m_myText->setBold(false);
        m_myText->repaint();
    }
}

bool AutoButton::mouseDownEvent(int, int)
{
    ensurePressedIcon();
    if (m_toggle)
        m_toggleOn = !m_toggleOn;
    if (isNormal()) {
        labelBold();
        setBackdrop(m_pressedIcon.get());
        raiseAction(QStringLiteral("MouseDown"));
        return true;
    }
    if (!m_toggle)
        return false;
    // A press on a pressed toggle button switches it off at once.
    labelPlain();
    setBackdrop(m_enabledIcon);
    raiseAction(QStringLiteral("MouseDown"));
    raiseAction(QStringLiteral("MouseUp"));
    return false;
}

void AutoButton::mouseDragEvent(int x, int y)
{
    ensurePressedIcon();
    if (isPressed()) {
        auto leave = [this] {
            labelPlain();
            setBackdrop(m_enabledIcon);
            m_dragOutside = true;
            m_toggleOn = false;
        };
        if (x < 0 || x > width())
            leave();
        if (y < 0 || y > height())
            leave();
    }
    if (isNormal() && inside(x, y)) {
        labelBold();
        setBackdrop(m_pressedIcon.get());
        m_dragOutside = false;
        m_toggleOn = true;
    }
}

void AutoButton::mouseUpEvent(int x, int y)
{
    if (inside(x, y)) {
        if (isEnabled() && !m_toggle) {
            setBackdrop(m_enabledIcon);
            labelPlain();
        }
        raiseAction(QStringLiteral("Action"));
    }
    if (m_dragOutside)
        m_dragOutside = false;
    else
        raiseAction(QStringLiteral("MouseUp"));
    paintIcon();
}

void AutoButton::paintIcon()
{
    if (m_toggle && m_toggleOn)
        return;
    setBackdrop(isEnabled() ? m_enabledIcon : m_disabledIcon.get());
}

void AutoButton::enableMe()
{
    setBackdrop(m_enabledIcon);
    setEnabled(true);
    if (m_myText)
        m_myText->setEnabled(true);
}

void AutoButton::disableMe()
{
    setBackdrop(m_disabledIcon.get());
    setEnabled(false);
    if (m_myText)
        m_myText->setEnabled(false);
}
