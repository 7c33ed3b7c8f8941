// Draws the program's project pictures into a folder (the committed files in resources/pictures
// come from here). Run: make_pictures <folder>
//
// Pictures that AutoButton derives its looks from are drawn on opaque white, since the button
// treats pure white as transparent; balls, marks and icons have a transparent background.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdio>
#include <functional>

namespace {

// Set by main() before drawAll() runs; save() puts it in front of each file name.
QString g_folder;

// Draws one picture of w by h pixels and writes it. Each call has its own image and painter, so no
// pen, brush or font carries over from one picture to the next, and the calls can stand in any
// order.
void save(const QString& file, int w, int h, bool white, const std::function<void(QPainter&)>& draw)
{
    QImage image(w, h, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so the ground is filled even where it is to be
    // transparent.
    image.fill(white ? QColor(Qt::white) : QColor(Qt::transparent));
    {
        // The inner block ends the painter, so that drawing is complete before the image is saved.
        QPainter g(&image);
        g.setRenderHint(QPainter::Antialiasing);
        g.setRenderHint(QPainter::TextAntialiasing);
        draw(g);
    }
    const QString path = g_folder + QLatin1Char('/') + file;
    // QImage takes the format from the file's suffix, so the .tif pictures need Qt's TIFF plugin.
    // A picture that cannot be written is reported, and the remaining ones are still drawn.
    if (!image.save(path))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

void ball(QPainter& g, int size, const QColor& colour)
{
    // The gradient's centre lies up and to the left of the middle, which makes the ball look lit
    // from there. For size 15 it is at (5.25, 4.5) with a radius of 11.25.
    QRadialGradient shade(size * 0.35, size * 0.3, size * 0.75);
    shade.setColorAt(0, colour.lighter(170));
    shade.setColorAt(0.5, colour);
    shade.setColorAt(1, colour.darker(160));
    g.setPen(QPen(colour.darker(200), 1));
    g.setBrush(shade);
    // The half-pixel inset keeps the outline of width 1 inside the image: for size 15 the ellipse
    // runs from 0.5 to 14.5, and the pen covers 0 to 15.
    g.drawEllipse(QRectF(0.5, 0.5, size - 1, size - 1));
}

// A ball whose left half has one colour and right half the other.
void halfBall(QPainter& g, int size, const QColor& left, const QColor& right)
{
    const QRectF r(0.5, 0.5, size - 1, size - 1);
    QPainterPath leftHalf;
    leftHalf.moveTo(r.center());
    // Angles count counter-clockwise from three o'clock, so this arc starts at the top and sweeps
    // through the left side to the bottom. The right half starts at the bottom, at -90, and sweeps
    // up through the right side.
    leftHalf.arcTo(r, 90, 180);
    leftHalf.closeSubpath();
    QPainterPath rightHalf;
    rightHalf.moveTo(r.center());
    rightHalf.arcTo(r, -90, 180);
    rightHalf.closeSubpath();
    // The halves are filled without a pen, so that no line shows where they meet; the outline
    // follows as one full ellipse.
    g.setPen(Qt::NoPen);
    g.setBrush(left);
    g.drawPath(leftHalf);
    g.setBrush(right);
    g.drawPath(rightHalf);
    g.setBrush(Qt::NoBrush);
    g.setPen(QPen(QColor(60, 60, 90), 1));
    g.drawEllipse(r);
}

void mark(QPainter& g, const QColor& fill)
{
    g.setPen(QPen(QColor(120, 120, 120), 1));
    g.setBrush(fill);
    // Sized for a 20 by 16 picture: with the pen's half width the outline reaches exactly the
    // edges.
    g.drawRoundedRect(QRectF(0.5, 0.5, 19, 15), 3, 3);
}

void infoSign(QPainter& g, int size, const QColor& colour, bool ring)
{
    // The pen of width 2 is centred on an edge that is inset by 1, so the ring just reaches the
    // border of the sign.
    g.setPen(ring ? QPen(colour.darker(150), 2) : Qt::NoPen);
    g.setBrush(colour);
    g.drawEllipse(QRectF(1, 1, size - 2, size - 2));
    g.setPen(Qt::NoPen);
    g.setBrush(Qt::white);
    // The dot and the bar of the "i" scale with the sign. For size 24 the dot is centred at y 6.72
    // with a radius of 1.92, and the bar runs from y 10.08 to 19.2.
    const qreal c = size / 2.0;
    g.drawEllipse(QPointF(c, size * 0.28), size * 0.08, size * 0.08);
    g.drawRoundedRect(QRectF(c - size * 0.07, size * 0.42, size * 0.14, size * 0.38), 1, 1);
}

void cylinder(QPainter& g, int size)
{
    const QColor body(70, 110, 170);
    g.setPen(QPen(body.darker(150), 1));
    g.setBrush(body);
    // For size 26 the body is 16.12 wide and ends near x 18, which leaves a strip on the right for
    // the arrow of DataIn.png.
    const qreal w = size * 0.62, x = 2, top = 3, h = size * 0.7;
    // The rectangle's top and bottom edges run through the middles of the two ellipses, which are
    // 6 high. Both ellipses are drawn after it and cover those edges, so the body looks round.
    g.drawRect(QRectF(x, top + 3, w, h - 3));
    g.drawEllipse(QRectF(x, top + h - 3, w, 6));
    g.setBrush(body.lighter(140));
    g.drawEllipse(QRectF(x, top, w, 6));
}

void arrow(QPainter& g, QPointF from, QPointF to, const QColor& colour, qreal width)
{
    g.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(from, to);
    // The line runs from the tip backwards. setLength() and setAngle() keep its first point, so
    // both strokes of the head start at the tip and spread 35 degrees to either side of the shaft.
    // With a width of 2.5 each is 5.5 long.
    const QLineF line(to, from);
    QLineF side1 = line;
    side1.setLength(width * 2.2);
    side1.setAngle(line.angle() + 35);
    QLineF side2 = line;
    side2.setLength(width * 2.2);
    side2.setAngle(line.angle() - 35);
    g.drawLine(side1);
    g.drawLine(side2);
}

void document(QPainter& g, QRectF r)
{
    g.setPen(QPen(QColor(90, 90, 90), 1));
    g.setBrush(QColor(250, 250, 240));
    QPainterPath page;
    page.moveTo(r.topLeft());
    // The upper right corner is cut off by 5 in both directions.
    page.lineTo(r.right() - 5, r.top());
    page.lineTo(r.right(), r.top() + 5);
    page.lineTo(r.bottomRight());
    page.lineTo(r.bottomLeft());
    page.closeSubpath();
    g.drawPath(page);
    g.setPen(QPen(QColor(150, 150, 160), 1));
    // Text lines stand 3 apart and start below the cut corner. A page from y 2.5 to 24.5 gets five
    // of them, at 9.5, 12.5, 15.5, 18.5 and 21.5.
    for (qreal y = r.top() + 7; y < r.bottom() - 2; y += 3)
        g.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 3, y));
}

void crossCircle(QPainter& g, int size, const QColor& colour)
{
    g.setPen(Qt::NoPen);
    g.setBrush(colour);
    g.drawEllipse(QRectF(1, 1, size - 2, size - 2));
    g.setPen(QPen(Qt::white, size / 8.0, Qt::SolidLine, Qt::RoundCap));
    // The two fractions add up to 1, which centres the cross in the circle: for size 24 it spans
    // 7.68 to 16.32.
    const qreal a = size * 0.32, b = size * 0.68;
    g.drawLine(QPointF(a, a), QPointF(b, b));
    g.drawLine(QPointF(a, b), QPointF(b, a));
}

void drawAll()
{
    // Picture buttons: opaque white ground.
    save(QStringLiteral("DataIn.png"), 26, 26, true, [](QPainter& g) {
        cylinder(g, 26);
        arrow(g, QPointF(22, 4), QPointF(22, 20), QColor(30, 150, 60), 2.5);
    });
    save(QStringLiteral("DataDel.png"), 26, 26, true, [](QPainter& g) {
        cylinder(g, 26);
        // cylinder() leaves its own pen set, so the cross needs a new one; drawn last, it lies
        // over the body.
        g.setPen(QPen(QColor(210, 30, 30), 2.5, Qt::SolidLine, Qt::RoundCap));
        g.drawLine(QPointF(16, 13), QPointF(24, 22));
        g.drawLine(QPointF(16, 22), QPointF(24, 13));
    });
    save(QStringLiteral("Exit.png"), 29, 22, true, [](QPainter& g) {
        g.setPen(QPen(QColor(110, 70, 30), 1));
        g.setBrush(QColor(180, 130, 70));
        g.drawRect(QRectF(3, 2, 11, 18));
        g.setBrush(QColor(60, 40, 20));
        g.drawEllipse(QPointF(11.5, 11.5), 1, 1);
        arrow(g, QPointF(15, 11), QPointF(26, 11), QColor(200, 40, 40), 2.5);
    });
    save(QStringLiteral("print.png"), 30, 27, true, [](QPainter& g) {
        g.setPen(QPen(QColor(70, 70, 70), 1));
        g.setBrush(QColor(250, 250, 250));
        g.drawRect(QRectF(8, 2, 14, 9));
        // The order makes the overlaps: the printer's body covers the lower edge of the sheet
        // behind it, and the sheet drawn next lies over the body.
        g.setBrush(QColor(140, 145, 155));
        g.drawRoundedRect(QRectF(2, 10, 26, 10), 2, 2);
        g.setBrush(QColor(250, 250, 250));
        g.drawRect(QRectF(8, 17, 14, 8));
        g.setPen(QColor(30, 170, 60));
        g.drawPoint(QPointF(24, 13));
    });
    save(QStringLiteral("Screen.png"), 28, 25, true, [](QPainter& g) {
        g.setPen(QPen(QColor(60, 60, 60), 1.5));
        g.setBrush(QColor(90, 140, 200));
        g.drawRoundedRect(QRectF(2, 2, 24, 16), 2, 2);
        g.setBrush(QColor(80, 80, 80));
        g.drawRect(QRectF(11, 18, 6, 3));
        g.drawRect(QRectF(7, 21, 14, 2));
        g.setPen(QPen(Qt::white, 1));
        g.drawLine(QPointF(6, 7), QPointF(20, 7));
        g.drawLine(QPointF(6, 11), QPointF(16, 11));
    });
    save(QStringLiteral("Shared.png"), 18, 18, true, [](QPainter& g) {
        g.setPen(QPen(QColor(80, 80, 80), 1));
        g.setBrush(QColor(200, 220, 240));
        g.drawRect(QRectF(1.5, 1.5, 10, 11));
        // Drawn second, so that this sheet hides the lower right part of the first one.
        g.setBrush(QColor(240, 210, 150));
        g.drawRect(QRectF(6.5, 5.5, 10, 11));
    });
    // The circle is drawn for size 24 on a slightly larger picture, so the spare columns and the
    // spare row stay white.
    save(QStringLiteral("close2.png"), 26, 25, true, [](QPainter& g) { crossCircle(g, 24, QColor(205, 45, 45)); });

    // Status lamps and level markers.
    save(QStringLiteral("Kugelgruen2.png"), 15, 15, false, [](QPainter& g) { ball(g, 15, QColor(40, 180, 60)); });
    save(QStringLiteral("Kugelrot2.png"), 15, 15, false, [](QPainter& g) { ball(g, 15, QColor(220, 40, 40)); });
    save(QStringLiteral("Kugelblau1.png"), 14, 14, false, [](QPainter& g) { ball(g, 14, QColor(40, 90, 220)); });
    save(QStringLiteral("Kugelweiss1.png"), 14, 14, false, [](QPainter& g) { ball(g, 14, QColor(235, 235, 235)); });
    save(QStringLiteral("Kugelblauweis.png"), 14, 14, false,
         [](QPainter& g) { halfBall(g, 14, QColor(40, 90, 220), QColor(245, 245, 245)); });
    // The same two colours as the ball before, with the sides swapped.
    save(QStringLiteral("Kugelweissblau.png"), 14, 14, false,
         [](QPainter& g) { halfBall(g, 14, QColor(245, 245, 245), QColor(40, 90, 220)); });

    // Selection marks.
    save(QStringLiteral("weiss.png"), 20, 16, false, [](QPainter& g) { mark(g, QColor(0xFF, 0xFF, 0xFF)); });
    save(QStringLiteral("grau.png"), 20, 16, false, [](QPainter& g) { mark(g, QColor(0xA8, 0xA8, 0xA8)); });
    save(QStringLiteral("rose.png"), 20, 16, false, [](QPainter& g) { mark(g, QColor(0xFF, 0xCB, 0xCB)); });

    // Info and warning signs.
    save(QStringLiteral("Infomini.png"), 25, 25, false,
         [](QPainter& g) { infoSign(g, 24, QColor(40, 110, 210), false); });
    save(QStringLiteral("InfominiRot.png"), 20, 20, false,
         [](QPainter& g) { infoSign(g, 20, QColor(215, 40, 40), false); });
    save(QStringLiteral("InfominiRot2.png"), 20, 20, false,
         [](QPainter& g) { infoSign(g, 20, QColor(230, 60, 50), true); });
    save(QStringLiteral("Alertmini.png"), 36, 36, false, [](QPainter& g) {
        QPainterPath triangle;
        triangle.moveTo(18, 3);
        triangle.lineTo(34, 32);
        triangle.lineTo(2, 32);
        triangle.closeSubpath();
        g.setPen(QPen(QColor(150, 110, 0), 1.5));
        g.setBrush(QColor(250, 200, 30));
        g.drawPath(triangle);
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(40, 40, 40));
        // The bar and the dot are both centred on x 18, the axis of the triangle.
        g.drawRoundedRect(QRectF(16.5, 11, 3, 12), 1, 1);
        g.drawEllipse(QPointF(18, 27.5), 1.8, 1.8);
    });

    // Button icons.
    save(QStringLiteral("ArrowButtonLmin.png"), 18, 18, false, [](QPainter& g) {
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(40, 110, 210));
        g.drawEllipse(QRectF(1, 1, 16, 16));
        arrow(g, QPointF(13, 9), QPointF(5, 9), Qt::white, 2);
    });
    save(QStringLiteral("txtin.png"), 28, 28, false, [](QPainter& g) {
        // The page comes first, so that the arrow lies on top of it: the tip at x 14 reaches past
        // the page's left edge at 9.5, pointing in. In txtout.png the arrow starts on the page and
        // points away from it.
        document(g, QRectF(9.5, 2.5, 16, 22));
        arrow(g, QPointF(1, 14), QPointF(14, 14), QColor(30, 150, 60), 2.5);
    });
    save(QStringLiteral("txtout.png"), 28, 28, false, [](QPainter& g) {
        document(g, QRectF(2.5, 2.5, 16, 22));
        arrow(g, QPointF(12, 14), QPointF(26, 14), QColor(40, 90, 200), 2.5);
    });
    save(QStringLiteral("txtoutPref.png"), 28, 28, false, [](QPainter& g) {
        document(g, QRectF(2.5, 2.5, 16, 22));
        // The dashed lines mark a left and a top margin on the page; the arrow sits lower than in
        // txtout.png to stay clear of the upper one.
        g.setPen(QPen(QColor(200, 60, 40), 1, Qt::DashLine));
        g.drawLine(QPointF(5, 2.5), QPointF(5, 24.5));
        g.drawLine(QPointF(2.5, 6), QPointF(18.5, 6));
        arrow(g, QPointF(14, 18), QPointF(26, 18), QColor(40, 90, 200), 2.5);
    });
    save(QStringLiteral("summe.tif"), 20, 20, false, [](QPainter& g) {
        g.setPen(QPen(QColor(30, 30, 30), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        // The path stays open, and drawPath() would fill it as if it were closed if a brush were
        // set.
        g.setBrush(Qt::NoBrush);
        QPainterPath sigma;
        sigma.moveTo(15, 5);
        sigma.lineTo(15, 3);
        sigma.lineTo(4, 3);
        sigma.lineTo(10, 10);
        sigma.lineTo(4, 17);
        sigma.lineTo(15, 17);
        sigma.lineTo(15, 15);
        g.drawPath(sigma);
    });
    save(QStringLiteral("close1.tif"), 24, 24, false, [](QPainter& g) { crossCircle(g, 24, QColor(120, 120, 125)); });

    // Picture check box and radio button, 18 × 18 so that captions at x 22 stand clear.
    save(QStringLiteral("ButtonQuadr.png"), 18, 18, false, [](QPainter& g) {
        g.setPen(QPen(QColor(110, 110, 110), 1));
        g.setBrush(Qt::white);
        g.drawRoundedRect(QRectF(1.5, 1.5, 15, 15), 3, 3);
    });
    save(QStringLiteral("ButtonQuadrChecked.png"), 18, 18, false, [](QPainter& g) {
        g.setPen(QPen(QColor(30, 90, 190), 1));
        // The box has the same rectangle as the unchecked one, so it does not shift when the two
        // pictures are exchanged.
        g.setBrush(QColor(50, 120, 230));
        g.drawRoundedRect(QRectF(1.5, 1.5, 15, 15), 3, 3);
        g.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // A polyline is never filled, so the blue brush that is still set does not close the tick
        // into a triangle.
        g.drawPolyline(QPolygonF({QPointF(5, 9), QPointF(8, 12), QPointF(13, 5)}));
    });
    save(QStringLiteral("round2.png"), 18, 18, false, [](QPainter& g) {
        g.setPen(QPen(QColor(110, 110, 110), 1));
        g.setBrush(Qt::white);
        g.drawEllipse(QRectF(1.5, 1.5, 15, 15));
    });
    save(QStringLiteral("round1.png"), 18, 18, false, [](QPainter& g) {
        g.setPen(QPen(QColor(30, 90, 190), 1));
        g.setBrush(QColor(50, 120, 230));
        // The same circle as in round2.png, so that only the colours and the inner dot differ
        // between the two states.
        g.drawEllipse(QRectF(1.5, 1.5, 15, 15));
        g.setPen(Qt::NoPen);
        g.setBrush(Qt::white);
        g.drawEllipse(QPointF(9, 9), 3, 3);
    });

    // The product picture: a diploma scroll with a seal and the program's initial.
    save(QStringLiteral("Quendora.tif"), 128, 128, false, [](QPainter& g) {
        g.setPen(Qt::NoPen);
        QLinearGradient sky(0, 0, 0, 128);
        sky.setColorAt(0, QColor(60, 110, 190));
        sky.setColorAt(1, QColor(25, 55, 120));
        g.setBrush(sky);
        g.drawRoundedRect(QRectF(2, 2, 124, 124), 22, 22);
        g.setBrush(QColor(250, 245, 225));
        g.setPen(QPen(QColor(170, 150, 100), 2));
        g.drawRoundedRect(QRectF(22, 30, 84, 58), 6, 6);
        g.setPen(QPen(QColor(170, 160, 130), 2));
        // Gives three lines of writing, at y 44, 54 and 64; the next step, 74, is past the limit.
        // They end above the seal, whose top is at y 70.
        for (int y = 44; y <= 72; y += 10)
            g.drawLine(QPointF(34, y), QPointF(78, y));
        g.setPen(QPen(QColor(150, 20, 30), 1));
        g.setBrush(QColor(200, 35, 45));
        g.drawEllipse(QPointF(88, 84), 14, 14);
        g.setBrush(QColor(200, 35, 45));
        // The ribbon has the seal's colour and overlaps its lower edge.
        g.drawPolygon(
            QPolygonF({QPointF(80, 94), QPointF(76, 112), QPointF(84, 106), QPointF(88, 114), QPointF(90, 97)}));
        QFont font;
        // A size in pixels keeps the letter independent of the screen's resolution.
        font.setPixelSize(18);
        font.setBold(true);
        g.setFont(font);
        g.setPen(QColor(255, 235, 160));
        // This box is the square around the seal, centred on (88, 84), so the letter sits in its
        // middle.
        g.drawText(QRectF(74, 70, 28, 28), Qt::AlignCenter, QStringLiteral("Q"));
    });
}

} // namespace

int main(int argc, char** argv)
{
    // Must be set before the application object is built, since that is when Qt picks its platform
    // plugin. With the offscreen one the tool runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked after the constructor, which takes the options Qt itself knows out of argc and argv.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures <folder>\n");
        return 2;
    }
    g_folder = QString::fromLocal8Bit(argv[1]);
    // Creates missing parent folders too and accepts a folder that already exists. If it fails,
    // the messages from save() show it.
    QDir().mkpath(g_folder);
    drawAll();
    return 0;
}
