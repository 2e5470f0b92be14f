/*
 * Decodes a picture cell's bytes into an image and draws it within the cell's inner rectangle. The
 * alignment code chooses between stretching, fitting, tiling and placing the picture at its own
 * size, which is measured in 0.1 mm units. Clip and render hints are saved and restored around the
 * drawing.
 */
#include "platform/sheet/cell_picture.h"

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <climits>

#include "platform/sheet/cell_alignment.h"

namespace pf {

namespace {

// 254 tenths of a millimetre per inch over 96 pixels per inch gives about 2.646 units per pixel; a
// 96-pixel-wide picture is 254 units wide.
constexpr double kUnitsPerPixel = 254.0 / 96.0;

// The picture scaled to fit inside `area`, its proportions kept.
QSizeF fitted(const QSizeF& own, const QSizeF& area, bool mayEnlarge) {
    // The smaller of the two ratios keeps both sides inside: 200×100 fitted into 100×100 gives
    // scale 0.5, so 100×50. Without mayEnlarge, a scale of 1 or more keeps the own size.
    const double scale = std::min(area.width() / own.width(), area.height() / own.height());
    return mayEnlarge || scale < 1 ? own * scale : own;
}

// Fills `area` with copies of the picture at `tile` size, the first at the area's top left.
void drawTiled(QPainter& p, const QRectF& area, const QImage& picture, const QSizeF& tile) {
    QBrush brush(picture);
    QTransform t;
    t.translate(area.left(), area.top());
    // The brush transform moves the pattern's origin to the area's corner and scales each picture
    // pixel so that one copy covers exactly `tile`.
    t.scale(tile.width() / picture.width(), tile.height() / picture.height());
    brush.setTransform(t);
    p.fillRect(area, brush);
}

}  // namespace

QSizeF ownSizeOf(const QImage& picture) {
    return QSizeF(picture.width(), picture.height()) * kUnitsPerPixel;
}

void drawCellPicture(QPainter& p, const QRectF& inner, const ws::SheetCell& cell) {
    // Empty bytes, more bytes than QImage::fromData's int length can hold, or an empty rectangle
    // all draw nothing.
    if (cell.content.empty() || cell.content.size() > std::size_t(INT_MAX) || inner.isEmpty())
        return;
    const QImage picture = QImage::fromData(reinterpret_cast<const uchar*>(cell.content.data()),
                                            int(cell.content.size()));
    if (picture.isNull()) return;
    const QSizeF own = ownSizeOf(picture);

    // Saving and restoring keeps the clip and the hints from reaching whatever is painted next.
    p.save();
    p.setClipRect(inner, Qt::IntersectClip);
    // Without the lossless hint a PDF would store the picture as JPEG.
    p.setRenderHint(QPainter::LosslessImageRendering);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const int code = cell.alignment();
    switch (code) {
        case 10:
            p.drawImage(inner, picture);
            break;
        case 11:
        case 12:
            // Codes 11 and 12 share the fit; only 12 passes mayEnlarge, and both centre the
            // result.
            p.drawImage(placeIn(inner, fitted(own, inner.size(), code == 12),
                                {Place::Centre, Place::Centre}),
                        picture);
            break;
        case 13:
            drawTiled(p, inner, picture, own);
            break;
        case 14:
            drawTiled(p, inner, picture, fitted(own, inner.size(), true));
            break;
        default:
            // Codes 0 to 9, and any other code not handled above, place the picture at its own
            // size; alignmentOf puts every code outside 2 to 9 at the top left.
            p.drawImage(placeIn(inner, own, alignmentOf(code)), picture);
            break;
    }
    p.restore();
}

}  // namespace pf
