/*
 * Writes and reads the SDTW sheet table format. Little-endian writers cover encoding, and a Reader
 * stays failed after its first short read. loadSheetTable checks the magic and reads the four
 * counts, then bounds them against the bytes left. It then reads heights, widths, cells and the
 * page setup into a fresh table, and replaces the caller's table only when every read succeeded.
 * encodeSheetTable writes the same fields in the same order. setCellText and setCellPicture each
 * change only the content of their own kind of cell.
 */
#include "worksheet/sheet_codec.h"

#include <climits>
#include <cstdint>
#include <utility>

namespace ws {
namespace {

// Fixed part of a cell record: flags, two colours, font height, inner margin and the two
// length fields.
constexpr std::size_t kCellFixedBytes = 4 + 4 + 4 + 2 + 2 + 4 + 4;
// Four i32 margins (16), four u16 fields (8) and three u32 fields (12) make 36.
constexpr std::size_t kPageSetupBytes = 36;

// Low byte first: 0x1234 is written as 0x34, 0x12.
void putU16(std::string& out, std::uint16_t v) {
    out += char(v & 0xFF);
    out += char(v >> 8);
}

void putU32(std::string& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out += char((v >> shift) & 0xFF);
}

// The cast keeps the two's-complement bits, so -1 is written as FF FF FF FF.
void putI32(std::string& out, std::int32_t v) { putU32(out, std::uint32_t(v)); }

// A u32 length, then the bytes themselves; readCell reads the same pair back with u32 and bytes().
void putBytes(std::string& out, std::string_view bytes) {
    putU32(out, std::uint32_t(bytes.size()));
    out += bytes;
}

// Reads little-endian fields off the front of a byte set. Every read checks what is left,
// and a failed read leaves the reader failed for good, so a parse checks once at the end of
// each step.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    bool ok() const { return ok_; }
    std::size_t left() const { return rest_.size(); }
    void fail() { ok_ = false; }

    std::uint32_t u32() { return std::uint32_t(take(4)); }
    std::int32_t i32() { return std::int32_t(u32()); }
    std::uint16_t u16() { return std::uint16_t(take(2)); }
    std::int16_t i16() { return std::int16_t(u16()); }

    // A length longer than what is left fails the reader, returns empty and consumes nothing.
    std::string bytes(std::uint32_t n) {
        if (!ok_ || n > rest_.size()) {
            ok_ = false;
            return {};
        }
        std::string out(rest_.substr(0, n));
        rest_.remove_prefix(n);
        return out;
    }

private:
    // Byte i is shifted left by 8 * i: the bytes 34 12 give 0x1234. A short read returns 0 and
    // leaves rest_ as it was.
    std::uint64_t take(std::size_t n) {
        if (!ok_ || rest_.size() < n) {
            ok_ = false;
            return 0;
        }
        std::uint64_t v = 0;
        for (std::size_t i = 0; i < n; ++i) v |= std::uint64_t(std::uint8_t(rest_[i])) << (8 * i);
        rest_.remove_prefix(n);
        return v;
    }

    std::string_view rest_;
    bool ok_ = true;
};

SheetCell readCell(Reader& in) {
    SheetCell c;
    c.flags = in.u32();
    c.textColour = in.u32();
    c.background = in.u32();
    c.fontHeight = in.u16();
    c.innerMargin = in.u16();
    const std::uint32_t nameLength = in.u32();
    // A name over kMaxFontNameBytes fails the reader, and the bytes() call after it then returns
    // empty.
    if (nameLength > kMaxFontNameBytes) in.fail();
    c.fontName = in.bytes(nameLength);
    // The content length is read first, then that many bytes are taken.
    c.content = in.bytes(in.u32());
    return c;
}

PageSetup readPageSetup(Reader& in) {
    PageSetup s;
    s.leftMargin = in.i32();
    s.topMargin = in.i32();
    s.rightMargin = in.i32();
    s.bottomMargin = in.i32();
    s.pageNumbers = in.u16();
    // The signed fields are read as u16 and reinterpreted, matching encodeSheetTable's casts to
    // uint16_t.
    s.zoom = in.i16();
    s.paper = in.i16();
    s.orientation = in.i16();
    s.repeatLastRow = in.u32();
    s.ruleAllEdges = in.u32();
    s.rowsPerPage = in.u32();
    return s;
}

bool hasPictureBytes(const SheetCell& c) {
    return (c.flags & (cellflag::kPicture | cellflag::kStoredBytes)) != 0;
}

}  // namespace

// Counts come from the vector sizes; cells is written as it stands, while the loader reads rows ×
// columns records.
std::string encodeSheetTable(const SheetTable& table) {
    std::string out(kSheetMagic);
    putU32(out, std::uint32_t(table.rows()));
    putU32(out, std::uint32_t(table.columns()));
    putU32(out, std::uint32_t(table.headerRows));
    putU32(out, std::uint32_t(table.headerColumns));
    for (std::int32_t h : table.rowHeights) putI32(out, h);
    for (std::int32_t w : table.columnWidths) putI32(out, w);
    for (const SheetCell& c : table.cells) {
        putU32(out, c.flags);
        putU32(out, c.textColour);
        putU32(out, c.background);
        putU16(out, c.fontHeight);
        putU16(out, c.innerMargin);
        putBytes(out, c.fontName);
        putBytes(out, c.content);
    }
    const PageSetup& s = table.setup;
    putI32(out, s.leftMargin);
    putI32(out, s.topMargin);
    putI32(out, s.rightMargin);
    putI32(out, s.bottomMargin);
    putU16(out, s.pageNumbers);
    putU16(out, std::uint16_t(s.zoom));
    putU16(out, std::uint16_t(s.paper));
    putU16(out, std::uint16_t(s.orientation));
    putU32(out, s.repeatLastRow);
    putU32(out, s.ruleAllEdges);
    putU32(out, s.rowsPerPage);
    return out;
}

bool loadSheetTable(std::string_view bytes, SheetTable& table) {
    if (!bytes.starts_with(kSheetMagic)) return false;
    Reader in(bytes.substr(kSheetMagic.size()));
    const std::uint32_t rows = in.u32();
    const std::uint32_t columns = in.u32();
    SheetTable loaded;
    loaded.headerRows = int(in.u32());
    loaded.headerColumns = int(in.u32());
    // Fails here when fewer than 16 bytes follow the magic.
    if (!in.ok()) return false;

    // Every count is held against the bytes left before anything is allocated from it: a row
    // takes at least 4 bytes, a column 4 and a cell record its fixed part.
    if (rows > INT_MAX || columns > INT_MAX) return false;
    const std::uint64_t cellCount = std::uint64_t(rows) * columns;
    // Bounding cellCount first keeps `least` from overflowing below. With 24 fixed bytes per cell,
    // 10 rows × 3 columns need 13 * 4 + 30 * 24 + 36 = 808 bytes; with 500 left the load fails.
    if (cellCount > in.left() / kCellFixedBytes) return false;
    const std::uint64_t least =
        (std::uint64_t(rows) + columns) * 4 + cellCount * kCellFixedBytes + kPageSetupBytes;
    if (least > in.left()) return false;

    loaded.rowHeights.reserve(rows);
    for (std::uint32_t r = 0; r < rows; ++r) loaded.rowHeights.push_back(in.i32());
    loaded.columnWidths.reserve(columns);
    for (std::uint32_t c = 0; c < columns; ++c) loaded.columnWidths.push_back(in.i32());
    loaded.cells.reserve(std::size_t(cellCount));
    // Stops as soon as a read fails, so a bad length does not keep adding empty cells.
    for (std::uint64_t i = 0; i < cellCount && in.ok(); ++i) loaded.cells.push_back(readCell(in));
    loaded.setup = readPageSetup(in);
    if (!in.ok()) return false;

    // The caller's table changes only here, after every read succeeded.
    table = std::move(loaded);
    return true;
}

void setCellText(SheetTable& table, int row, int column, const rt::Text& t) {
    // For "ab\0c" the stored content is "ab" and a zero byte.
    if (!table.contains(row, column)) return;
    SheetCell& c = table.cell(row, column);
    if (hasPictureBytes(c)) return;
    // Cell texts are stored zero-terminated: a text ends at its first zero byte.
    const rt::Text text = t.substr(0, t.find('\0'));
    c.content = text.empty() ? std::string() : text + '\0';
}

void setCellPicture(SheetTable& table, int row, int column, std::string picture) {
    if (!table.contains(row, column)) return;
    SheetCell& c = table.cell(row, column);
    // Text cells keep their content; only picture or stored-bytes cells take a picture.
    if (!hasPictureBytes(c)) return;
    c.content = std::move(picture);
}

}  // namespace ws
