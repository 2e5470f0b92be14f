// The "SDTW" byte format of a sheet table, and the two operations that put a sheet's
// questions into its cells.
//
// Layout, little-endian: "SDTW", rows, columns, header rows, header columns (u32 each); the
// row heights, then the column widths (i32 each); one record per cell, row by row; then the
// 36-byte page setup. A cell record is flags, text colour, background (u32), font height,
// inner margin (u16), font name length (u32, at most 31) and name, content length (u32) and
// content.
#pragma once

#include <string>
#include <string_view>

#include "runtime/text.h"
#include "worksheet/sheet_table.h"

namespace ws {

inline constexpr std::string_view kSheetMagic = "SDTW";
inline constexpr std::size_t kMaxFontNameBytes = 31;

// Writes every field as it stands. Tables that loadSheetTable made always load back; a font
// name over 31 bytes would not.
std::string encodeSheetTable(const SheetTable& table);

// Reads a whole table from `bytes` into `table`. On any fault (empty, another magic, too
// short, a count or length larger than the bytes that follow, a font name over 31 bytes)
// nothing is loaded, `table` keeps what it held and the result is false. Bytes after the
// page setup are not read.
bool loadSheetTable(std::string_view bytes, SheetTable& table);

// Replaces a text cell's content with t and its terminating zero (an empty t leaves the cell
// empty). A cell holding picture or stored bytes, or a row or column outside the table, is
// left as it is. Flags, font and colours never change.
void setCellText(SheetTable& table, int row, int column, const rt::Text& t);

// Replaces the picture of a cell that holds picture or stored bytes with `picture` (empty:
// no picture). Any other cell, or one outside the table, is left as it is.
void setCellPicture(SheetTable& table, int row, int column, std::string picture);

}  // namespace ws
