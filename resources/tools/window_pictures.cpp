/*
 * Draws the main window's background, its two-colour shape picture and its status strip.
 * insideWindow decides the rounded outline pixel by pixel, and both the shape picture and the
 * background's outline rings come from that one test, so they match exactly. paintBackground fills
 * the sky row by row, paints the decorations with an antialiasing painter, then recolours the
 * pixels at and outside the outline. paintStatusStrip works on a patch copied from the background
 * it is given, so it needs the finished background.
 */
#include "window_pictures.h"

#include <QLinearGradient>

#include "drawing.h"
#include "layout.h"

namespace assets {

// The pixel's centre is clamped into the inner rectangle whose corners are the arcs' centres, and
// the pixel is kept if it lies within kCornerRadius of that clamped point. Along a straight edge
// the clamp leaves the centre as it is, so the distance is 0; pixel (0, 0) has centre (0.5, 0.5)
// and is measured against the corner centre (r, r). Coordinates off the window count as outside.
bool insideWindow(int x, int y) {
    if (x < 0 || y < 0 || x >= geom::kMainWidth || y >= geom::kMainHeight) return false;
    const double px = x + 0.5;
    const double py = y + 0.5;
    const double r = kCornerRadius;
    const double cx = px < r ? r : (px > geom::kMainWidth - r ? geom::kMainWidth - r : px);
    const double cy = py < r ? r : (py > geom::kMainHeight - r ? geom::kMainHeight - r : py);
    return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r;
}

namespace {

void paintSky(QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        // QColor::rgb() always carries full alpha, so the value can go straight into the
        // premultiplied format.
        const QRgb c = skyAt(y).rgb();
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) row[x] = c;
    }
}

// A small white cloud the black title stands on.
void paintTitleCloud(QPainter& p) {
    QPainterPath cloud;
    cloud.addRoundedRect(QRectF(106, 8, 162, 20), 10, 10);
    cloud.addEllipse(QPointF(134, 12), 10, 9);
    cloud.addEllipse(QPointF(162, 10.5), 11, 8.5);
    cloud.addEllipse(QPointF(206, 11), 12, 9);
    cloud.addEllipse(QPointF(240, 12.5), 10, 8.5);
    // Winding fill and simplified() merge the overlapping rounded rect and ellipses into one
    // outline, so the pen strokes only the cloud's outer edge.
    cloud.setFillRule(Qt::WindingFill);
    cloud = cloud.simplified();
    p.setPen(QPen(QColor(0xB4, 0xDC, 0xF5), 1.0));
    p.setBrush(QColor(0xFF, 0xFF, 0xFF));
    p.drawPath(cloud);
}

void paintTopStars(QPainter& p) {
    drawStar(p, {32, 19}, 12, true);
    drawStar(p, {60, 11}, 5.5);
    drawStar(p, {79, 24}, 6.5);
    drawStar(p, {98, 12}, 4.5);
    drawStar(p, {274, 25}, 4);
    drawStar(p, {346, 15}, 7.5);
}

// The light shelf the menu buttons and the quick-print button stand on, with the four
// arithmetic signs in coloured circles at its right end.
void paintMenuShelf(QPainter& p) {
    p.setPen(QPen(QColor(0xB0, 0xD9, 0xF3), 1.0));
    p.setBrush(QColor(0xF3, 0xFA, 0xFF));
    // Half-pixel coordinates put the 1-pixel pen on pixel centres so the lines stay sharp.
    p.drawRoundedRect(QRectF(10.5, 37.5, 352, 31), 10, 10);

    const struct {
        Sign sign;
        QColor colour;
    } signs[] = {
        {Sign::Plus, kRed}, {Sign::Minus, kOrange}, {Sign::Times, kGreen}, {Sign::Divide, kPurple}};
    // The four circles sit from x 288.5 to 348.5, 20 pixels apart.
    qreal x = 288.5;
    for (const auto& s : signs) {
        const QPointF centre(x, 53.5);
        p.setPen(Qt::NoPen);
        p.setBrush(s.colour);
        p.drawEllipse(centre, 8.5, 8.5);
        QPen stroke(QColor(0xFF, 0xFF, 0xFF), 2.0);
        stroke.setCapStyle(Qt::RoundCap);
        p.setPen(stroke);
        drawSign(p, s.sign, centre, 8);
        x += 20;
    }
}

// The blue band the white page title is written on, a star at each end.
void paintTitleBand(QPainter& p) {
    const QRectF band(30.5, 72.5, 313, 24);
    QLinearGradient fill(band.topLeft(), band.bottomLeft());
    fill.setColorAt(0.0, QColor(0x5A, 0xA8, 0xF0));
    fill.setColorAt(1.0, QColor(0x2F, 0x78, 0xD2));
    p.setPen(QPen(QColor(0x2A, 0x68, 0xBC), 1.0));
    p.setBrush(fill);
    p.drawRoundedRect(band, 12, 12);
    drawStar(p, {19, 84.5}, 7);
    drawStar(p, {354, 84.5}, 7);
}

// A light card round the tab control; its border peeks out around the tab pages.
void paintTabCard(QPainter& p) {
    p.setPen(QPen(QColor(0xA8, 0xD4, 0xF0), 1.0));
    p.setBrush(QColor(0xF5, 0xFB, 0xFF));
    p.drawRoundedRect(QRectF(12.5, 99.5, 345, 277), 8, 8);
}

void paintBottomStars(QPainter& p) {
    drawStar(p, {20, 385.5}, 7);
    drawStar(p, {353, 385.5}, 7);
}

// The outline follows the cut exactly: the outermost ring of window pixels is a darker
// blue, the ring inside it a light one, so the edge looks clean on any desktop.
void paintOutline(QImage& image) {
    const QRgb edge = qRgb(0x3A, 0x86, 0xCC);
    const QRgb light = qRgb(0xE6, 0xF5, 0xFF);
    // True when any pixel within `distance` of (x, y) on both axes, a square of (2 * distance + 1)
    // squared pixels, is outside the window.
    auto ring = [](int x, int y, int distance) {
        for (int dy = -distance; dy <= distance; ++dy) {
            for (int dx = -distance; dx <= distance; ++dx) {
                if (!insideWindow(x + dx, y + dy)) return true;
            }
        }
        return false;
    };
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Pixels outside the window or within one pixel of it take the dark colour, those two
            // pixels from it take the light one, and the rest keep what was painted. Halfway down
            // the left side, x 0 goes dark (x -1 is outside), x 1 goes light and x 2 is kept.
            if (!insideWindow(x, y)) {
                row[x] = edge;
            } else if (ring(x, y, 1)) {
                row[x] = edge;
            } else if (ring(x, y, 2)) {
                row[x] = light;
            }
        }
    }
}

}  // namespace

QImage paintBackground() {
    QImage image(geom::kMainWidth, geom::kMainHeight, QImage::Format_ARGB32_Premultiplied);
    paintSky(image);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        paintTitleCloud(p);
        paintTopStars(p);
        paintMenuShelf(p);
        paintTitleBand(p);
        paintTabCard(p);
        paintBottomStars(p);
    }
    paintOutline(image);
    return image;
}

QImage paintShape() {
    QImage image(geom::kMainWidth, geom::kMainHeight, QImage::Format_Indexed8);
    // Index 0, the shape cut colour, marks pixels outside the window and index 1 those inside, by
    // the same test the outline uses.
    image.setColorTable({opaque(geom::kMainShapeCut), qRgb(0x1E, 0x50, 0x8C)});
    for (int y = 0; y < image.height(); ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x) row[x] = insideWindow(x, y) ? 1 : 0;
    }
    return image;
}

QImage paintStatusStrip(const QImage& background) {
    QImage image = background.copy(rect(geom::kStatusStrip));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xEE, 0xDB, 0x9A), 1.0));
    p.setBrush(QColor(0xFF, 0xFB, 0xE8));
    // Insetting by half a pixel lands the 1-pixel border on the image's outermost pixels.
    p.drawRoundedRect(QRectF(0.5, 0.5, image.width() - 1, image.height() - 1), 7, 7);
    return image;
}

}  // namespace assets
