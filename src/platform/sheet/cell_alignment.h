// The grid's alignment codes 0 to 9 as a horizontal and a vertical placement. Codes 0 and 1
// are both top left; codes 10 and above, which mean something only for pictures, place a
// text at the top left.
#pragma once

#include <QRectF>
#include <QSizeF>

namespace pf {

enum class Place { Start, Centre, End };

struct Alignment {
    Place horizontal = Place::Start;
    Place vertical = Place::Start;
};

inline Alignment alignmentOf(int code) {
    switch (code) {
        case 2:
            return {Place::Centre, Place::Start};
        case 3:
            return {Place::End, Place::Start};
        case 4:
            return {Place::Start, Place::Centre};
        case 5:
            return {Place::Centre, Place::Centre};
        case 6:
            return {Place::End, Place::Centre};
        case 7:
            return {Place::Start, Place::End};
        case 8:
            return {Place::Centre, Place::End};
        case 9:
            return {Place::End, Place::End};
        default:
            return {};
    }
}

// Where a length `size` starts within [start, start + room) when placed as `place` says.
inline double placeAlong(Place place, double start, double room, double size) {
    switch (place) {
        case Place::Centre:
            return start + (room - size) / 2;
        case Place::End:
            return start + room - size;
        case Place::Start:
            break;
    }
    return start;
}

// The rectangle of `size` placed within `area` by `a`.
inline QRectF placeIn(const QRectF& area, const QSizeF& size, Alignment a) {
    return {placeAlong(a.horizontal, area.left(), area.width(), size.width()),
            placeAlong(a.vertical, area.top(), area.height(), size.height()), size.width(),
            size.height()};
}

}  // namespace pf
