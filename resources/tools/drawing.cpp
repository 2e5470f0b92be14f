/*
 * Painting helpers and picture reading shared by the asset tools. The painting functions draw into
 * the caller's QPainter: drawStar and the dots of the divide sign save and restore its state,
 * while drawSign uses the current pen and drawGlossyPill leaves its own pen and brush set. load
 * turns every picture into 32-bit ARGB so that cut can compare and clear pixels with alpha.
 */
#include "drawing.h"

#include <QLinearGradient>
#include <QtMath>
#include <cstdio>

#include "layout.h"

namespace assets {

// t runs from 0 at row 0 to 1 at the last row; for red, at t = 0.5 the mix is 200 + (134 - 200) *
// 0.5 = 167.
QColor skyAt(int y) {
    const QColor top{0xC8, 0xE8, 0xFF};
    const QColor bottom{0x86, 0xC9, 0xF2};
    const double t = static_cast<double>(y) / (geom::kMainHeight - 1);
    auto mix = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
    return QColor(mix(top.red(), bottom.red()), mix(top.green(), bottom.green()),
                  mix(top.blue(), bottom.blue()));
}

// Ten points alternate between the outer radius and 0.47 of it, 36 degrees apart, starting at -90
// degrees, straight up since y grows downward.
QPainterPath starPath(QPointF centre, qreal radius) {
    QPainterPath path;
    const qreal inner = radius * 0.47;
    for (int i = 0; i < 10; ++i) {
        const qreal r = (i % 2 == 0) ? radius : inner;
        const qreal angle = qDegreesToRadians(-90.0 + 36.0 * i);
        const QPointF point = centre + QPointF(r * std::cos(angle), r * std::sin(angle));
        if (i == 0) {
            path.moveTo(point);
        } else {
            path.lineTo(point);
        }
    }
    path.closeSubpath();
    return path;
}

void drawStar(QPainter& p, QPointF centre, qreal radius, bool face) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Stars above radius 6 get a thicker edge.
    QPen edge(QColor(0xF0, 0x9A, 0x1C), radius > 6 ? 1.2 : 0.9);
    edge.setJoinStyle(Qt::RoundJoin);
    p.setPen(edge);
    p.setBrush(QColor(0xFF, 0xD8, 0x40));
    p.drawPath(starPath(centre, radius));
    if (face) {
        // The face's numbers are for a radius of 10 and scale by s with the star.
        const qreal s = radius / 10.0;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x6B, 0x3A, 0x12));
        p.drawEllipse(centre + QPointF(-2.6 * s, -0.2 * s), 1.0 * s, 1.2 * s);
        p.drawEllipse(centre + QPointF(2.6 * s, -0.2 * s), 1.0 * s, 1.2 * s);
        p.setBrush(QColor(0xFF, 0x9E, 0x8A));
        p.drawEllipse(centre + QPointF(-4.3 * s, 2.0 * s), 1.2 * s, 0.8 * s);
        p.drawEllipse(centre + QPointF(4.3 * s, 2.0 * s), 1.2 * s, 0.8 * s);
        QPen smile(QColor(0x6B, 0x3A, 0x12), 0.9 * s);
        smile.setCapStyle(Qt::RoundCap);
        p.setPen(smile);
        p.setBrush(Qt::NoBrush);
        // drawArc takes sixteenths of a degree: from 200 degrees over 140, the lower part of the
        // ellipse, a smile.
        p.drawArc(QRectF(centre.x() - 2.0 * s, centre.y() - 0.2 * s, 4.0 * s, 3.4 * s), 200 * 16,
                  140 * 16);
    }
    p.restore();
}

void drawSign(QPainter& p, Sign sign, QPointF centre, qreal size) {
    // Example: size 9 gives h 4.5; the cross's arms reach 3.6 along each axis.
    const qreal h = size / 2;
    switch (sign) {
        case Sign::Plus:
            p.drawLine(centre + QPointF(-h, 0), centre + QPointF(h, 0));
            p.drawLine(centre + QPointF(0, -h), centre + QPointF(0, h));
            break;
        case Sign::Minus:
            p.drawLine(centre + QPointF(-h, 0), centre + QPointF(h, 0));
            break;
        case Sign::Times: {
            const qreal d = h * 0.8;
            p.drawLine(centre + QPointF(-d, -d), centre + QPointF(d, d));
            p.drawLine(centre + QPointF(-d, d), centre + QPointF(d, -d));
            break;
        }
        case Sign::Divide: {
            p.drawLine(centre + QPointF(-h, 0), centre + QPointF(h, 0));
            // The dots are filled in the pen's colour with no outline; restore hands the caller
            // back its pen and brush.
            p.save();
            p.setBrush(p.pen().color());
            p.setPen(Qt::NoPen);
            // Each dot's radius is 0.14 of the size, at 0.72 of h above and below the bar.
            const qreal dot = size * 0.14;
            p.drawEllipse(centre + QPointF(0, -h * 0.72), dot, dot);
            p.drawEllipse(centre + QPointF(0, h * 0.72), dot, dot);
            p.restore();
            break;
        }
    }
}

void drawGlossyPill(QPainter& p, const GlossyPill& pill, bool pressed) {
    QLinearGradient fill(pill.box.topLeft(), pill.box.bottomLeft());
    // Unpressed runs lighter top to face; pressed runs face to 10% lighter at the bottom.
    fill.setColorAt(0.0, pressed ? pill.face : pill.face.lighter(pill.topLighter));
    fill.setColorAt(1.0, pressed ? pill.face.lighter(110) : pill.face);
    p.setPen(pill.edge);
    p.setBrush(fill);
    p.drawRoundedRect(pill.box, pill.radius, pill.radius);
    if (!pressed) {
        QColor gloss = kNearWhite;
        gloss.setAlpha(pill.glossAlpha);
        p.setPen(Qt::NoPen);
        p.setBrush(gloss);
        p.drawRoundedRect(pill.gloss, pill.glossRadius, pill.glossRadius);
    }
}

QImage load(const QDir& dir, const QString& name) {
    QImage image(dir.filePath(name));
    // A failed read only prints a message; the conversion's result is still returned.
    if (image.isNull()) std::fprintf(stderr, "make_assets: cannot read %s\n", qPrintable(name));
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage cut(QImage image, QRgb colour) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The colour must be given opaque, as layout's opaque() does; each match becomes 0,
            // fully transparent.
            if ((image.pixel(x, y) | 0xFF000000u) == colour) image.setPixel(x, y, 0);
        }
    }
    return image;
}

}  // namespace assets
