/*
 * Reduces a picture to an indexed picture with at most maxColours entries. toPalette builds a
 * histogram of opaque colours in ascending key order. When there are too many colours, it passes
 * them to medianCut, which repeatedly splits boxes of one shared entry list using measure and
 * splitScore, then returns each box's most frequent colour. nearest maps each histogram colour to
 * a table index once, so the per-pixel loop only looks indices up. colourCount stands apart and
 * just counts distinct pixel values.
 */
#include "palette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

namespace assets {

namespace {

// A distinct opaque colour and the number of pixels that have it. Entries come from the
// histogram's keys, so no two share rgb.
struct Entry {
    QRgb rgb;
    long long count;
};

// Axis 0 is red, 1 is green, and any other value is blue. measure and the sort in medianCut both
// use this numbering.
int channel(QRgb c, int axis) {
    switch (axis) {
        case 0:
            return qRed(c);
        case 1:
            return qGreen(c);
        default:
            return qBlue(c);
    }
}

// One box of the median cut: a range [begin, end) of the one entry list.
struct Box {
    std::size_t begin;
    std::size_t end;
    // Sum of the counts over the box's range, filled in by measure.
    long long pixels = 0;
    // The channel with the widest spread. On equal spreads the lower axis wins, because measure
    // only replaces on a strict greater-than.
    int longestAxis = 0;
    int longestRange = 0;
};

// Recomputes pixels and the widest axis from scratch over [begin, end), so it must run again
// whenever the range changes. Example: colours (10,200,50) and (40,180,50) give ranges 30, 20 and
// 0, so longestAxis is 0 and longestRange is 30.
void measure(const std::vector<Entry>& entries, Box& box) {
    std::array<int, 3> lo{255, 255, 255};
    std::array<int, 3> hi{0, 0, 0};
    box.pixels = 0;
    for (std::size_t i = box.begin; i < box.end; ++i) {
        box.pixels += entries[i].count;
        for (int a = 0; a < 3; ++a) {
            lo[a] = std::min(lo[a], channel(entries[i].rgb, a));
            hi[a] = std::max(hi[a], channel(entries[i].rgb, a));
        }
    }
    box.longestAxis = 0;
    // Starting below zero lets the first axis be chosen even when every range is 0.
    box.longestRange = -1;
    for (int a = 0; a < 3; ++a) {
        if (hi[a] - lo[a] > box.longestRange) {
            box.longestRange = hi[a] - lo[a];
            box.longestAxis = a;
        }
    }
}

// Wide boxes with many pixels are split first; a box of one colour never.
double splitScore(const Box& box) {
    // A score of -1 marks a box that cannot split, and medianCut stops once the best score is
    // below zero. A box of two or more distinct colours has range at least 1, so it scores above
    // zero.
    if (box.end - box.begin < 2) return -1.0;
    return box.longestRange * std::sqrt(static_cast<double>(box.pixels));
}

// Each sort touches only the chosen box's range, so every other box's [begin, end) stays valid
// while entries is reordered. max_element keeps the first of equal scores, and the sort breaks
// ties by rgb, so the same input always gives the same boxes.
std::vector<QRgb> medianCut(std::vector<Entry> entries, int maxColours) {
    std::vector<Box> boxes{Box{0, entries.size()}};
    measure(entries, boxes[0]);
    while (static_cast<int>(boxes.size()) < maxColours) {
        auto best = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
            return splitScore(a) < splitScore(b);
        });
        if (splitScore(*best) < 0) break;
        Box box = *best;
        const int axis = box.longestAxis;
        std::sort(entries.begin() + box.begin, entries.begin() + box.end,
                  [axis](const Entry& a, const Entry& b) {
                      const int ca = channel(a.rgb, axis);
                      const int cb = channel(b.rgb, axis);
                      // Ties on the axis fall back to the whole rgb value, so colours with the
                      // same channel always sort in the same order.
                      return ca != cb ? ca < cb : a.rgb < b.rgb;
                  });
        // Split at the weighted median, keeping both halves non-empty.
        long long seen = 0;
        std::size_t cut = box.begin + 1;
        // cut stays between begin + 1 and end - 1, so neither half is empty. Example: counts 1, 1,
        // 8 (pixels 10) never reach half, so the cut ends at 2, giving left {1, 1} and right {8}.
        // Counts 5, 1, 1, 1 (pixels 8) break at once with cut 1.
        for (std::size_t i = box.begin; i + 1 < box.end; ++i) {
            seen += entries[i].count;
            cut = i + 1;
            if (2 * seen >= box.pixels) break;
        }
        Box left{box.begin, cut};
        Box right{cut, box.end};
        measure(entries, left);
        measure(entries, right);
        *best = left;
        boxes.push_back(right);
    }
    std::vector<QRgb> table;
    for (const Box& box : boxes) {
        auto mode =
            std::max_element(entries.begin() + box.begin, entries.begin() + box.end,
                             [](const Entry& a, const Entry& b) {
                                 // The highest count wins. On equal counts the smaller rgb wins,
                                 // because the larger rgb compares as less.
                                 return a.count != b.count ? a.count < b.count : a.rgb > b.rgb;
                             });
        table.push_back(mode->rgb);
    }
    // Sorted ascending, the same order the small-histogram path gets from the map.
    std::sort(table.begin(), table.end());
    return table;
}

// Uses squared RGB distance, ignoring alpha, over the entries from firstOpaque onward. Strict
// less-than keeps the lowest index among equal distances. The result is -1 only when the table has
// no entry from firstOpaque on.
int nearest(const std::vector<QRgb>& table, QRgb c, std::size_t firstOpaque) {
    int best = -1;
    long long bestDistance = 0;
    for (std::size_t i = firstOpaque; i < table.size(); ++i) {
        const long long dr = qRed(table[i]) - qRed(c);
        const long long dg = qGreen(table[i]) - qGreen(c);
        const long long db = qBlue(table[i]) - qBlue(c);
        const long long d = dr * dr + dg * dg + db * db;
        if (best < 0 || d < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace

QImage toPalette(const QImage& picture, int maxColours) {
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    bool anyTransparent = false;
    std::map<QRgb, long long> histogram;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            // Alpha below 128 counts as transparent and stays out of the histogram. Every other
            // pixel is keyed with alpha forced to 255, so a half-transparent pixel merges with its
            // opaque colour.
            if (qAlpha(row[x]) < 128) {
                anyTransparent = true;
            } else {
                ++histogram[row[x] | 0xFF000000u];
            }
        }
    }
    // One table slot is held back for the transparent entry, but only when some pixel needs it.
    const int opaqueColours = maxColours - (anyTransparent ? 1 : 0);
    std::vector<QRgb> table;
    if (static_cast<int>(histogram.size()) <= opaqueColours) {
        // When there are few enough colours, the table is exactly the histogram's keys, so every
        // colour maps to itself.
        for (const auto& [rgb, count] : histogram) table.push_back(rgb);
    } else {
        std::vector<Entry> entries;
        for (const auto& [rgb, count] : histogram) entries.push_back({rgb, count});
        table = medianCut(std::move(entries), opaqueColours);
    }
    const std::size_t firstOpaque = anyTransparent ? 1 : 0;
    // Inserted after the opaque part is sorted, so transparent is always index 0, which the output
    // loop writes directly. firstOpaque keeps nearest from choosing it.
    if (anyTransparent) table.insert(table.begin(), qRgba(0, 0, 0, 0));

    std::map<QRgb, int> indexOf;
    // Each distinct colour is matched once here, so the per-pixel loop below is only a map lookup.
    for (const auto& entry : histogram)
        indexOf[entry.first] = nearest(table, entry.first, firstOpaque);

    QImage out(argb.size(), QImage::Format_Indexed8);
    out.setColorTable(QList<QRgb>(table.begin(), table.end()));
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        uchar* dst = out.scanLine(y);
        for (int x = 0; x < argb.width(); ++x) {
            // The key is built exactly as in the histogram loop, so the lookup finds an entry
            // filled above.
            dst[x] = qAlpha(row[x]) < 128 ? 0 : static_cast<uchar>(indexOf[row[x] | 0xFF000000u]);
        }
    }
    return out;
}

int colourCount(const QImage& picture) {
    // Counts distinct ARGB32 values with alpha included, so one colour at two alphas counts twice.
    // An empty picture gives 0.
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    std::map<QRgb, int> seen;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) seen[row[x]] = 1;
    }
    return static_cast<int>(seen.size());
}

}  // namespace assets
