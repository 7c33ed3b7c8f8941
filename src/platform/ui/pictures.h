#pragma once
// Project pictures: the named images the windows show, compiled into the program under
// ":/pictures". Each name is loaded on first use and kept for the whole run, so each name
// stands for exactly one Picture object. Controls hold that very object, and code finds a state
// again (a level marker's ball, a grade button's mark, a lamp's colour) by comparing pointers,
// never pixels. A file that cannot be loaded gives no picture (nullptr), shows nothing and is
// tried again at the next use.

#include <QIcon>
#include <QImage>
#include <QString>

#include <map>
#include <memory>
#include <utility>
#include <vector>

class QPainter;

class Picture {
public:
    explicit Picture(QImage image, QString name = {});

    const QString& name() const { return m_name; }
    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }
    // The pixels as loaded or made (opaque ARGB32).
    const QImage& image() const { return m_image; }
    QImage& image();

    // Drawn with its pure white pixels left out.
    bool whiteTransparent() const { return m_whiteTransparent; }
    void setWhiteTransparent(bool on);
    // A grey mask per pixel: 0 opaque, 255 fully transparent, values between let the pixel
    // show with (255 - mask) / 255 of its strength. Null: no mask.
    const QImage& mask() const { return m_mask; }
    QImage& ensureMask();

    // What drawing the picture shows: the pixels with the mask and the white mark applied.
    const QImage& drawable() const;
    // The same pixels premultiplied, the form a painter blends: drawn as they are, not converted
    // at each draw.
    const QImage& paintable() const;
    void draw(QPainter& g, int x, int y) const;
    // The drawable pixels as a button's icon, made once for all buttons that show the picture.
    const QIcon& icon() const;

private:
    QImage m_image;
    QImage m_mask;
    QString m_name;
    bool m_whiteTransparent = false;
    mutable QImage m_drawable;
    mutable QImage m_paintable; // made with m_drawable
    mutable bool m_dirty = true;
    mutable QIcon m_icon;
    mutable bool m_iconStale = true; // set with m_dirty, cleared only by icon()
};

class PictureRegistry {
public:
    // folder: where the files are, ":/pictures" for the compiled-in ones.
    explicit PictureRegistry(QString folder = QStringLiteral(":/pictures"));

    // The picture of that accessor name, or nullptr when its file cannot be loaded. A name not
    // in the table is a failure (RuntimeException).
    Picture* get(const QString& name);
    bool knows(const QString& name) const;
    // How often the file of that name has been read successfully (at most once).
    int loads(const QString& name) const;

    // The accessor names and their file names.
    static const std::vector<std::pair<QString, QString>>& table();

private:
    QString m_folder;
    std::map<QString, std::unique_ptr<Picture>> m_pictures;
    std::map<QString, int> m_loads;
};

// The program's registry of compiled-in pictures.
PictureRegistry& pictureRegistry();
// A picture of the program's registry by accessor name (layouts name them so).
Picture* projectPicture(const QString& name);

// The accessors, named like the pictures.
namespace pictures {
Picture* DataDel();
Picture* Exit1();
Picture* ArrowButtonLmin();
Picture* Alertmini1();
Picture* Kugelgruen2();
Picture* Kugelrot2();
Picture* Infomini();
Picture* DataIn();
Picture* txtin();
Picture* txtout();
Picture* Kugelblau1();
Picture* Kugelweiss1();
Picture* grau();
Picture* rose();
Picture* weiss();
Picture* close21();
Picture* summe1();
Picture* close1();
Picture* Shared1();
Picture* Kugelblauweis();
Picture* InfominiRot();
Picture* Kugelweissblau();
Picture* Screen1();
Picture* Print();
Picture* txtoutPref();
Picture* InfominiRot2();
Picture* Quendora();
Picture* ButtonQuadr();
Picture* ButtonQuadrChecked();
Picture* round2();
Picture* round1();
// The status lamps of the Abitur window.
inline Picture* LampeGruen()
{
    return Kugelgruen2();
}
inline Picture* LampeRot()
{
    return Kugelrot2();
}
} // namespace pictures
