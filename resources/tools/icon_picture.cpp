/*
 * Paints the 32 x 32 icon on a transparent canvas: a yellow star with a darker edge, then a thick
 * blue plus over it, both from drawing.h's shapes.
 */
#include "icon_picture.h"

#include <QPainter>

#include "drawing.h"

namespace assets {

QImage paintIcon() {
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // With radius 15.2 the star's top point reaches y 2 and its lower points about y 29.5.
    const QPointF centre(16, 17.2);
    QPen edge(QColor(0xE0, 0x82, 0x10), 1.6);
    edge.setJoinStyle(Qt::RoundJoin);
    p.setPen(edge);
    p.setBrush(QColor(0xFF, 0xD3, 0x30));
    p.drawPath(starPath(centre, 15.2));
    QPen plus(QColor(0x1F, 0x6F, 0xD0), 3.2);
    plus.setCapStyle(Qt::RoundCap);
    p.setPen(plus);
    drawSign(p, Sign::Plus, centre + QPointF(0, 0.6), 8.5);
    return image;
}

}  // namespace assets
