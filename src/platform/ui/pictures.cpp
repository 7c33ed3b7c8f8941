/*
 * Keeps images together with the forms computed from them, and hands out named pictures read from
 * a folder. In a Picture, a change to pixels, mask or white mark only sets stale flags; the next
 * drawable(), paintable() or icon() rebuilds what it needs. The accessors at the end go through
 * projectPicture() to one shared registry, whose get() looks among the kept pictures, then in the
 * table, and only then reads the file.
 */
#include "platform/ui/pictures.h"

#include "platform/failures.h"

#include <QPainter>

// drawable() reads each row as QRgb values, so the pixels are brought to 32-bit ARGB here,
// whatever the file held.
Picture::Picture(QImage image, QString name)
    : m_image(image.isNull() ? QImage() : image.convertToFormat(QImage::Format_ARGB32)), m_name(std::move(name))
{
}

// The flags are set before the caller writes, so fetch the reference anew for each change: pixels
// written through an old one after drawable() has run are not picked up. On a non-const Picture,
// such as get() returns, a plain read also lands in this overload and costs a rebuild. An image
// assigned here must be ARGB32 and, once there is a mask, keep its size.
QImage& Picture::image()
{
    m_dirty = true;
    m_iconStale = true;
    return m_image;
}

void Picture::setWhiteTransparent(bool on)
{
    // The same mark again changes nothing: what is drawn is kept (buttons set it as they open).
    if (on == m_whiteTransparent)
        return;
    m_whiteTransparent = on;
    m_dirty = true;
    m_iconStale = true;
}

QImage& Picture::ensureMask()
{
    // A new mask is 0 throughout and so changes nothing until the caller writes to it. A null
    // image gives a null mask.
    if (m_mask.isNull()) {
        m_mask = QImage(m_image.size(), QImage::Format_Grayscale8);
        m_mask.fill(0);
    }
    m_dirty = true;
    m_iconStale = true;
    return m_mask;
}

const QImage& Picture::drawable() const
{
    if (!m_dirty)
        return m_drawable;
    m_dirty = false;
    // The copy shares its pixels with m_image until scanLine() detaches it, so the loop never
    // writes into the source.
    m_drawable = m_image;
    if (!m_drawable.isNull() && (m_whiteTransparent || !m_mask.isNull())) {
        for (int y = 0; y < m_drawable.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(m_drawable.scanLine(y));
            const uchar* maskLine = m_mask.isNull() ? nullptr : m_mask.constScanLine(y);
            for (int x = 0; x < m_drawable.width(); ++x) {
                const QRgb p = line[x];
                int alpha = qAlpha(p);
                // Scales the pixel's own alpha in whole numbers: alpha 200 under mask 100 gives
                // 200 * 155 / 255 = 121.
                if (maskLine)
                    alpha = alpha * (255 - maskLine[x]) / 255;
                // Comes after the mask and tests the source colour, so pure white ends at 0
                // whatever the mask says, while 254, 255, 255 stays visible.
                if (m_whiteTransparent && qRed(p) == 255 && qGreen(p) == 255 && qBlue(p) == 255)
                    alpha = 0;
                line[x] = qRgba(qRed(p), qGreen(p), qBlue(p), alpha);
            }
        }
    }
    // The painter premultiplies every pixel it blends from a plain ARGB32 image, the same way.
    m_paintable = m_drawable.isNull() ? QImage() : m_drawable.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return m_drawable;
}

const QImage& Picture::paintable() const
{
    // Called for its effect: when the picture is stale it rebuilds m_paintable along with
    // m_drawable.
    drawable();
    return m_paintable;
}

const QIcon& Picture::icon() const
{
    // A flag of its own is needed because drawable() clears m_dirty: after a change and a draw,
    // m_dirty is false while the icon still shows the old pixels.
    if (m_iconStale) {
        m_icon = QIcon(QPixmap::fromImage(drawable()));
        m_iconStale = false;
    }
    return m_icon;
}

void Picture::draw(QPainter& g, int x, int y) const
{
    g.drawImage(x, y, paintable());
}

PictureRegistry::PictureRegistry(QString folder) : m_folder(std::move(folder)) {}

const std::vector<std::pair<QString, QString>>& PictureRegistry::table()
{
    // The first of each pair must equal an accessor's name below, as that is the key get() looks
    // up; the file name may differ, as with Exit1 and Exit.png. The .tif files need Qt's TIFF
    // image plugin; without it get() returns nullptr for them.
    static const std::vector<std::pair<QString, QString>> names = {
        {QStringLiteral("DataDel"), QStringLiteral("DataDel.png")},
        {QStringLiteral("Exit1"), QStringLiteral("Exit.png")},
        {QStringLiteral("ArrowButtonLmin"), QStringLiteral("ArrowButtonLmin.png")},
        {QStringLiteral("Alertmini1"), QStringLiteral("Alertmini.png")},
        {QStringLiteral("Kugelgruen2"), QStringLiteral("Kugelgruen2.png")},
        {QStringLiteral("Kugelrot2"), QStringLiteral("Kugelrot2.png")},
        {QStringLiteral("Infomini"), QStringLiteral("Infomini.png")},
        {QStringLiteral("DataIn"), QStringLiteral("DataIn.png")},
        {QStringLiteral("txtin"), QStringLiteral("txtin.png")},
        {QStringLiteral("txtout"), QStringLiteral("txtout.png")},
        {QStringLiteral("Kugelblau1"), QStringLiteral("Kugelblau1.png")},
        {QStringLiteral("Kugelweiss1"), QStringLiteral("Kugelweiss1.png")},
        {QStringLiteral("grau"), QStringLiteral("grau.png")},
        {QStringLiteral("rose"), QStringLiteral("rose.png")},
        {QStringLiteral("weiss"), QStringLiteral("weiss.png")},
        {QStringLiteral("close21"), QStringLiteral("close2.png")},
        {QStringLiteral("summe1"), QStringLiteral("summe.tif")},
        {QStringLiteral("close1"), QStringLiteral("close1.tif")},
        {QStringLiteral("Shared1"), QStringLiteral("Shared.png")},
        {QStringLiteral("Kugelblauweis"), QStringLiteral("Kugelblauweis.png")},
        {QStringLiteral("InfominiRot"), QStringLiteral("InfominiRot.png")},
        {QStringLiteral("Kugelweissblau"), QStringLiteral("Kugelweissblau.png")},
        {QStringLiteral("Screen1"), QStringLiteral("Screen.png")},
        {QStringLiteral("Print"), QStringLiteral("print.png")},
        {QStringLiteral("txtoutPref"), QStringLiteral("txtoutPref.png")},
        {QStringLiteral("InfominiRot2"), QStringLiteral("InfominiRot2.png")},
        {QStringLiteral("Quendora"), QStringLiteral("Quendora.tif")},
        {QStringLiteral("ButtonQuadr"), QStringLiteral("ButtonQuadr.png")},
        {QStringLiteral("ButtonQuadrChecked"), QStringLiteral("ButtonQuadrChecked.png")},
        {QStringLiteral("round2"), QStringLiteral("round2.png")},
        {QStringLiteral("round1"), QStringLiteral("round1.png")},
    };
    return names;
}

bool PictureRegistry::knows(const QString& name) const
{
    for (const auto& [n, file] : table())
        if (n == name)
            return true;
    return false;
}

Picture* PictureRegistry::get(const QString& name)
{
    const auto kept = m_pictures.find(name);
    if (kept != m_pictures.end())
        return kept->second.get();
    for (const auto& [n, file] : table()) {
        if (n != name)
            continue;
        QImage image(m_folder + QLatin1Char('/') + file);
        if (image.isNull())
            return nullptr; // nothing kept: the next use tries the file again
        ++m_loads[name];
        // The registry owns the Picture and never drops it, and its address stays the same as
        // other names are added, so pointers handed out hold as long as the registry lives.
        auto& slot = m_pictures[name];
        slot = std::make_unique<Picture>(image, name);
        return slot.get();
    }
    throw RuntimeException(QStringLiteral("no project picture %1").arg(name));
}

int PictureRegistry::loads(const QString& name) const
{
    const auto it = m_loads.find(name);
    return it == m_loads.end() ? 0 : it->second;
}

PictureRegistry& pictureRegistry()
{
    // Another PictureRegistry would make its own objects, whose pointers never equal the ones from
    // here.
    static PictureRegistry registry;
    return registry;
}

Picture* projectPicture(const QString& name)
{
    return pictureRegistry().get(name);
}

namespace pictures {
// #name turns the accessor's own name into the lookup key, so a new picture needs a line here, a
// row in table() and a declaration in the header. Without the row the accessor throws when called.
#define QUENDORA_PICTURE(name)                                                                                         \
    Picture* name()                                                                                                    \
    {                                                                                                                  \
        return projectPicture(QStringLiteral(#name));                                                                  \
    }
QUENDORA_PICTURE(DataDel)
QUENDORA_PICTURE(Exit1)
QUENDORA_PICTURE(ArrowButtonLmin)
QUENDORA_PICTURE(Alertmini1)
QUENDORA_PICTURE(Kugelgruen2)
QUENDORA_PICTURE(Kugelrot2)
QUENDORA_PICTURE(Infomini)
QUENDORA_PICTURE(DataIn)
QUENDORA_PICTURE(txtin)
QUENDORA_PICTURE(txtout)
QUENDORA_PICTURE(Kugelblau1)
QUENDORA_PICTURE(Kugelweiss1)
QUENDORA_PICTURE(grau)
QUENDORA_PICTURE(rose)
QUENDORA_PICTURE(weiss)
QUENDORA_PICTURE(close21)
QUENDORA_PICTURE(summe1)
QUENDORA_PICTURE(close1)
QUENDORA_PICTURE(Shared1)
QUENDORA_PICTURE(Kugelblauweis)
QUENDORA_PICTURE(InfominiRot)
QUENDORA_PICTURE(Kugelweissblau)
QUENDORA_PICTURE(Screen1)
QUENDORA_PICTURE(Print)
QUENDORA_PICTURE(txtoutPref)
QUENDORA_PICTURE(InfominiRot2)
QUENDORA_PICTURE(Quendora)
QUENDORA_PICTURE(ButtonQuadr)
QUENDORA_PICTURE(ButtonQuadrChecked)
QUENDORA_PICTURE(round2)
QUENDORA_PICTURE(round1)
#undef QUENDORA_PICTURE
} // namespace pictures
