#include "platform/sheet/cell_picture.h"

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/sheet/cell_alignment.h"

namespace pf {

namespace {

constexpr double kUnitsPerPixel = 254.0 / 96.0;

// The picture scaled to fit inside `area`, its proportions kept.
QSizeF fitted(const QSizeF& own, const QSizeF& area, bool mayEnlarge) {
    const double scale = std::min(area.width() / own.width(), area.height() / own.height());
    return mayEnlarge || scale < 1 ? own * scale : own;
}

// Fills `area` with copies of the picture at `tile` size, the first at the area's top left.
void drawTiled(QPainter& p, const QRectF& area, const QImage& picture, const QSizeF& tile) {
    QBrush brush(picture);
    QTransform t;
    t.translate(area.left(), area.top());
    t.scale(tile.width() / picture.width(), tile.height() / picture.height());
    brush.setTransform(t);
    p.fillRect(area, brush);
}

// The picture of a cell's bytes, decoded once: a sheet is drawn many times over (each page of
// the preview at every zoom, then on the printer), and finding bytes seen before costs a
// fraction of decoding them again. Kept by the bytes themselves, so a cell whose picture
// changes finds the new one. Bounded: when full it starts afresh.
QImage decodedPicture(const std::string& bytes) {
    constexpr std::size_t kCapacity = 16;
    static std::mutex mutex;
    static std::unordered_map<std::string, QImage> decoded;
    const std::lock_guard lock(mutex);
    if (const auto it = decoded.find(bytes); it != decoded.end()) return it->second;
    if (decoded.size() >= kCapacity) decoded.clear();
    QImage picture =
        QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), int(bytes.size()));
    decoded.emplace(bytes, picture);
    return picture;
}

}  // namespace

QSizeF ownSizeOf(const QImage& picture) {
    return QSizeF(picture.width(), picture.height()) * kUnitsPerPixel;
}

void drawCellPicture(QPainter& p, const QRectF& inner, const ws::SheetCell& cell) {
    if (cell.content.empty() || cell.content.size() > std::size_t(INT_MAX) || inner.isEmpty())
        return;
    const QImage picture = decodedPicture(cell.content);
    if (picture.isNull()) return;
    const QSizeF own = ownSizeOf(picture);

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
            p.drawImage(placeIn(inner, own, alignmentOf(code)), picture);
            break;
    }
    p.restore();
}

}  // namespace pf
