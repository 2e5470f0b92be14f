// Reading rendered pixels: where the ink is in an image or a part of it.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>

#include "platform/sheet/sheet_render.h"

namespace ink {

inline bool dark(QRgb c) { return qGray(c) < 128; }

// The smallest rectangle holding every dark pixel of `area`; empty when there is none.
inline QRect box(const QImage& source, QRect area = {}) {
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    if (area.isNull()) area = image.rect();
    area &= image.rect();
    int left = area.right() + 1, right = area.left() - 1, top = area.bottom() + 1,
        bottom = area.top() - 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!dark(line[x])) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < left) return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The dark pixels of `area`.
inline int count(const QImage& image, QRect area = {}) {
    if (area.isNull()) area = image.rect();
    area &= image.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += dark(image.pixel(x, y));
    return n;
}

// The longest run of dark pixels along one row (horizontal) or one column of the image.
inline int longestRun(const QImage& image, Qt::Orientation o) {
    int best = 0;
    const int lines = o == Qt::Horizontal ? image.height() : image.width();
    const int length = o == Qt::Horizontal ? image.width() : image.height();
    for (int i = 0; i < lines; ++i) {
        int run = 0;
        for (int j = 0; j < length; ++j) {
            const QRgb c = o == Qt::Horizontal ? image.pixel(j, i) : image.pixel(i, j);
            run = dark(c) ? run + 1 : 0;
            best = std::max(best, run);
        }
    }
    return best;
}

// The table drawn on white at `scale` pixels per 0.1 mm.
inline QImage render(const ws::SheetTable& t, double scale = 1) {
    const QSizeF size = pf::tableSize(t) * scale;
    QImage image(qCeil(size.width()), qCeil(size.height()), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.scale(scale, scale);
    pf::drawSheet(p, t);
    return image;
}

}  // namespace ink
