// Reduces a drawn picture to a colour table, the way GIF and the icon need it.
#pragma once

#include <QImage>

namespace assets {

// The picture as Format_Indexed8 with at most `maxColours` colours. A picture that already
// has few enough colours keeps every colour exactly. Otherwise a median cut chooses the
// table: each box is represented by its most frequent colour, so flat areas keep their
// exact colour and only edge blends move to a near neighbour. No dithering, so flat areas
// stay flat (small GIFs). Fully transparent pixels (alpha < 128) share one transparent entry.
// Deterministic: the same picture always gives the same table and indices.
QImage toPalette(const QImage& picture, int maxColours);

// Number of distinct colours in a picture.
int colourCount(const QImage& picture);

}  // namespace assets
