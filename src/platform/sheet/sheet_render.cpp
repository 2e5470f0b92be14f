/*
 * Turns a sheet table into painting and page breaks. Row and column sizes become edge offsets.
 * cellRangesOf groups cells into merged ranges by their flag bits, and each range is drawn once
 * from its top-left cell. splitSheetIntoPages uses the same ranges, so rows joined by a downward
 * merge stay on one page.
 */
#include "platform/sheet/sheet_render.h"

#include <QPainter>
#include <algorithm>

#include "platform/sheet/cell_picture.h"
#include "platform/sheet/cell_text.h"

namespace pf {

namespace {

using namespace ws::cellflag;

// Rules and diagonals are drawn 0.2 mm wide in the grid's line colour, black.
constexpr double kRuleWidth = 2;

// True when any of the given flag bits is set.
bool has(const ws::SheetCell& c, std::uint32_t bit) { return (c.flags & bit) != 0; }

// Offsets of the row tops and column lefts, with the far edge last. A negative size, which
// no sound table holds, counts as 0.
std::vector<double> edgesOf(const std::vector<std::int32_t>& sizes) {
    // Sizes {30, 50} give {0, 30, 80}; {30, -5} gives {0, 30, 30}.
    std::vector<double> edges{0};
    for (std::int32_t s : sizes) edges.push_back(edges.back() + std::max(0, s));
    return edges;
}

void drawRules(QPainter& p, const QRectF& r, const ws::SheetCell& c, bool ruleAll) {
    QPen pen(Qt::black, kRuleWidth);
    pen.setCapStyle(Qt::SquareCap);
    p.setPen(pen);
    if (ruleAll || has(c, kRuleLeft)) p.drawLine(r.topLeft(), r.bottomLeft());
    if (ruleAll || has(c, kRuleTop)) p.drawLine(r.topLeft(), r.topRight());
    if (ruleAll || has(c, kRuleRight)) p.drawLine(r.topRight(), r.bottomRight());
    if (ruleAll || has(c, kRuleBottom)) p.drawLine(r.bottomLeft(), r.bottomRight());
    // Diagonals are drawn only for text cells. Rules come after the content, so they lie over it.
    if (!c.isTextCell()) return;
    if (has(c, kDiagonal) || has(c, kDiagonalCross)) p.drawLine(r.topLeft(), r.bottomRight());
    if (has(c, kDiagonalCross)) p.drawLine(r.topRight(), r.bottomLeft());
    if (has(c, kDiagonalFan)) {
        // The fan is two lines from the top-left corner, one to the middle of the right edge and
        // one to the middle of the bottom edge.
        p.drawLine(r.topLeft(), QPointF(r.right(), r.center().y()));
        p.drawLine(r.topLeft(), QPointF(r.center().x(), r.bottom()));
    }
}

void drawCell(QPainter& p, const QRectF& r, const ws::SheetCell& c, bool ruleAll) {
    if (c.background != ws::kNoBackground) p.fillRect(r, colourOf(c.background));
    const double m = c.innerMargin;
    const QRectF inner = r.adjusted(m, m, -m, -m);
    if (c.isTextCell()) {
        p.save();
        // Text is laid out in the inner rectangle but clipped only to the full cell. save and
        // restore put the caller's clip back. Pictures are not clipped here.
        p.setClipRect(r, Qt::IntersectClip);
        drawCellText(p, inner, c);
        p.restore();
    } else if (has(c, kPicture)) {
        drawCellPicture(p, inner, c);
    }
    if (ruleAll || (c.flags & (kRuleLeft | kRuleTop | kRuleRight | kRuleBottom | kDiagonal |
                               kDiagonalFan | kDiagonalCross)) != 0) {
        drawRules(p, r, c, ruleAll);
    }
}

}  // namespace

std::vector<CellRange> cellRangesOf(const ws::SheetTable& t) {
    const int rows = t.rows(), columns = t.columns();
    // A table whose cell count is not rows × columns gives no ranges, so nothing is drawn and no
    // rows are joined.
    if (t.cells.size() != std::size_t(rows) * std::size_t(columns)) return {};
    std::vector<char> covered(t.cells.size(), 0);
    // Maps a 1-based position to its row-major index.
    const auto at = [columns](int r, int c) { return std::size_t((r - 1) * columns + (c - 1)); };
    std::vector<CellRange> ranges;
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= columns; ++c) {
            // Cells already inside an earlier range are skipped, so each merged range appears
            // once.
            if (covered[at(r, c)]) continue;
            CellRange range{r, c, r, c};
            // The range grows right along its top row and down along its left column while
            // neighbours answer each other's bits. Inner cells are covered without checking their
            // bits. For a 2×2 merge at (1,1), it reaches (1,2), then (2,1), and covers four cells.
            while (range.right < columns && has(t.cell(r, range.right), kMergedRight) &&
                   has(t.cell(r, range.right + 1), kMergedLeft) && !covered[at(r, range.right + 1)])
                ++range.right;
            while (range.bottom < rows && has(t.cell(range.bottom, c), kMergedDown) &&
                   has(t.cell(range.bottom + 1, c), kMergedUp) && !covered[at(range.bottom + 1, c)])
                ++range.bottom;
            for (int rr = range.top; rr <= range.bottom; ++rr)
                for (int cc = range.left; cc <= range.right; ++cc) covered[at(rr, cc)] = 1;
            ranges.push_back(range);
        }
    }
    return ranges;
}

QSizeF tableSize(const ws::SheetTable& t) {
    return {edgesOf(t.columnWidths).back(), edgesOf(t.rowHeights).back()};
}

void drawSheet(QPainter& p, const ws::SheetTable& t, SheetRows rows) {
    rows.first = std::max(rows.first, 1);
    rows.last = std::min(rows.last, t.rows());
    // Rows are clamped to the table first; if nothing is left, nothing is drawn.
    if (rows.last < rows.first) return;
    const std::vector<double> ys = edgesOf(t.rowHeights), xs = edgesOf(t.columnWidths);
    // Subtracting this offset puts row rows.first at y = 0.
    const double top = ys[std::size_t(rows.first - 1)];
    const QRectF band(0, 0, xs.back(), ys[std::size_t(rows.last)] - top);

    p.save();
    // Clipping to the band cuts ranges that reach outside the chosen rows.
    p.setClipRect(band, Qt::IntersectClip);
    const bool ruleAll = t.setup.ruleAllEdges == ws::pagesetup::kRuleAll;
    for (const CellRange& r : cellRangesOf(t)) {
        // Ranges partly inside are drawn whole and clipped; those wholly outside are skipped.
        if (r.bottom < rows.first || r.top > rows.last) continue;
        const QRectF rect(QPointF(xs[std::size_t(r.left - 1)], ys[std::size_t(r.top - 1)] - top),
                          QPointF(xs[std::size_t(r.right)], ys[std::size_t(r.bottom)] - top));
        // The top-left cell's content and flags stand for the whole range.
        drawCell(p, rect, t.cell(r.top, r.left), ruleAll);
    }
    p.restore();
}

void drawSheet(QPainter& p, const ws::SheetTable& t) { drawSheet(p, t, {1, t.rows()}); }

std::vector<SheetRows> splitSheetIntoPages(const ws::SheetTable& t, double pageHeight) {
    const int rows = t.rows();
    // A table without rows gives one empty page, {1, 0}.
    if (rows == 0) return {SheetRows{}};
    // joined[r] when a range merged downward holds both row r and row r + 1.
    std::vector<char> joined(std::size_t(rows) + 1, 0);
    for (const CellRange& r : cellRangesOf(t))
        for (int row = r.top; row < r.bottom; ++row) joined[std::size_t(row)] = 1;

    std::vector<SheetRows> pages;
    SheetRows page{1, 0};
    double used = 0;
    for (int first = 1; first <= rows;) {
        int last = first;
        double height = std::max(0, t.rowHeights[std::size_t(first - 1)]);
        // The block takes rows while each is joined to the next, and their heights are summed.
        while (last < rows && joined[std::size_t(last)]) {
            ++last;
            height += std::max(0, t.rowHeights[std::size_t(last - 1)]);
        }
        // A page breaks only if it already holds rows, so a block taller than a page still lands
        // on an empty page. With a page height of 100 and rows of 40, 40 and 40, the pages are
        // {1,2} and {3,3}.
        if (page.last >= page.first && used + height > pageHeight) {
            pages.push_back(page);
            page = {first, first - 1};
            used = 0;
        }
        page.last = last;
        used += height;
        first = last + 1;
    }
    // The page in progress is always added at the end.
    pages.push_back(page);
    return pages;
}

}  // namespace pf
