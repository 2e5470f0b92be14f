// The sheet grid's table: rows and columns with their sizes, one record per cell, and the
// page setup for preview and print. This is the data that the sheet templates hold in the
// "SDTW" byte format (sheet_codec.h reads and writes it) and that the renderer draws.
//
// Lengths are in 0.1 mm at a zoom of 100 %; colours are 0x00BBGGRR; texts are GBK.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/text.h"

namespace ws {

// Bits of a cell's flags word.
namespace cellflag {
inline constexpr std::uint32_t kAlignMask = 0x0000000F;  // alignment code 0..14
inline constexpr std::uint32_t kRuleLeft = 0x10;
inline constexpr std::uint32_t kRuleTop = 0x20;
inline constexpr std::uint32_t kRuleRight = 0x40;
inline constexpr std::uint32_t kRuleBottom = 0x80;
inline constexpr std::uint32_t kDiagonal = 0x100;       // top-left to bottom-right
inline constexpr std::uint32_t kDiagonalFan = 0x200;    // top-left to mid-right and mid-bottom
inline constexpr std::uint32_t kDiagonalCross = 0x400;  // both diagonals
inline constexpr std::uint32_t kBold = 0x800;
inline constexpr std::uint32_t kItalic = 0x1000;
inline constexpr std::uint32_t kUnderline = 0x2000;
inline constexpr std::uint32_t kStrikeOut = 0x4000;
inline constexpr std::uint32_t kPicture = 0x8000;       // content: a picture file's bytes
inline constexpr std::uint32_t kStoredBytes = 0x10000;  // content: bytes stored, not drawn
inline constexpr std::uint32_t kPictureFile = 0x20000;  // content: the picture's file name
inline constexpr std::uint32_t kMergedLeft = 0x40000;
inline constexpr std::uint32_t kMergedUp = 0x80000;
inline constexpr std::uint32_t kMergedRight = 0x100000;
inline constexpr std::uint32_t kMergedDown = 0x200000;
inline constexpr std::uint32_t kValueKindMask = 0x3C00000;
inline constexpr std::uint32_t kAsterisks = 0x4000000;
}  // namespace cellflag

inline constexpr std::uint32_t kNoBackground = 0xFF000000;

// Lengths are in 0.1 mm: 10 units a millimetre, 254 an inch.
inline constexpr double kUnitsPerMillimetre = 10;
inline constexpr double kUnitsPerInch = 254;

// The codes of a page setup's fields.
namespace pagesetup {
// orientation
inline constexpr std::int16_t kPortrait = 1;
inline constexpr std::int16_t kLandscape = 2;
// zoom, besides a percentage
inline constexpr std::int16_t kFitWidth = -1;       // the table as wide as the paper's room
inline constexpr std::int16_t kShrinkToWidth = -2;  // only narrower, never wider
inline constexpr std::int16_t kMinZoom = 20, kMaxZoom = 1000;
// paper: Windows paper codes
inline constexpr std::int16_t kA4 = 9;
// ruleAllEdges
inline constexpr std::uint32_t kRuleAll = 1;
}  // namespace pagesetup

struct SheetCell {
    std::uint32_t flags = 0;
    std::uint32_t textColour = 0;
    std::uint32_t background = kNoBackground;
    std::uint16_t fontHeight = 0;
    std::uint16_t innerMargin = 0;
    rt::Text fontName;  // GBK; empty means 宋体
    // As stored: a text cell's text followed by its terminating zero (empty: no text); a
    // picture cell's picture file bytes (empty: no picture).
    std::string content;

    bool isTextCell() const {
        return (flags & (cellflag::kPicture | cellflag::kStoredBytes | cellflag::kPictureFile)) ==
               0;
    }
    int alignment() const { return int(flags & cellflag::kAlignMask); }
    // A text cell's text without its terminator.
    rt::Text text() const {
        if (!isTextCell() || content.empty()) return {};
        return content.back() == '\0' ? content.substr(0, content.size() - 1) : content;
    }
};

struct PageSetup {
    std::int32_t leftMargin = 0, topMargin = 0, rightMargin = 0, bottomMargin = 0;
    std::uint16_t pageNumbers = 0;  // 0 none, 1..6 where
    std::int16_t zoom = 100;  // a percentage (kMinZoom..kMaxZoom), kFitWidth or kShrinkToWidth;
                              // 0 reads as 100
    std::int16_t paper = pagesetup::kA4;              // a Windows paper code
    std::int16_t orientation = pagesetup::kPortrait;  // kPortrait or kLandscape
    std::uint32_t repeatLastRow = 0;
    std::uint32_t ruleAllEdges = 0;  // kRuleAll: rule every cell edge
    std::uint32_t rowsPerPage = 0;
};

struct SheetTable {
    int headerRows = 0;
    int headerColumns = 0;
    std::vector<std::int32_t> rowHeights;    // top row first
    std::vector<std::int32_t> columnWidths;  // left column first
    std::vector<SheetCell> cells;            // row by row
    PageSetup setup;

    int rows() const { return int(rowHeights.size()); }
    int columns() const { return int(columnWidths.size()); }
    bool contains(int row, int column) const {
        return row >= 1 && row <= rows() && column >= 1 && column <= columns();
    }
    // 1-based row and column; the caller has checked contains().
    SheetCell& cell(int row, int column) {
        return cells[std::size_t((row - 1) * columns() + (column - 1))];
    }
    const SheetCell& cell(int row, int column) const {
        return cells[std::size_t((row - 1) * columns() + (column - 1))];
    }
};

}  // namespace ws
