// Sheet tables for the renderer, preview and print tests, built cell by cell as the program's
// three sheet templates hold them (row heights, column widths, flags, faces and font heights,
// fixed texts, margins), plus helpers to fill their question cells.
#pragma once

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <string>

#include "runtime/text.h"
#include "worksheet/sheet_table.h"

namespace sample {

// A template cell: flags, face (nullptr for none), font height, and its text (UTF-8 here).
inline ws::SheetCell cell(std::uint32_t flags, const char* face, std::uint16_t height,
                          const char* text = "") {
    ws::SheetCell c;
    c.flags = flags;
    c.fontHeight = height;
    c.innerMargin = 9;
    if (face) c.fontName = rt::gbk(face);
    if (*text) c.content = rt::gbk(text) + '\0';
    return c;
}

inline ws::PageSetup setup(int left, int top, int right, int bottom) {
    ws::PageSetup s;
    s.leftMargin = left;
    s.topMargin = top;
    s.rightMargin = right;
    s.bottomMargin = bottom;
    return s;
}

inline const char* const kTitle = "口 算 题";
inline const char* const kDateLine = "年   月   日";
inline const char* const kAnswerBlank = "\r\n\r\n\r\n  ___时___分\r\n\r\n  ____:____";

// The sheet of the addition and subtraction and the multiplication and division pages.
inline ws::SheetTable twoColumnSheet() {
    ws::SheetTable t;
    t.columnWidths = {700, 700};
    t.rowHeights = {128, 81, 159, 88};
    t.cells = {
        cell(0x00100802, "楷体_GB2312", 77, kTitle),
        cell(0x00040802, "楷体_GB2312", 77),
        cell(0x00100006, "宋体", 49, kDateLine),
        cell(0x00040006, "宋体", 49),
        cell(0x00100005, "宋体", 49, "用时: ______分钟          得分：__________"),
        cell(0x00040005, "宋体", 49),
        cell(0x00000004, "宋体", 49),
        cell(0x00000004, "宋体", 49),
    };
    for (int row = 5; row <= 19; ++row) {
        t.rowHeights.push_back(125);
        t.cells.push_back(cell(0x00000004, "宋体", 49));
        t.cells.push_back(cell(0x00000004, "宋体", 49));
    }
    t.setup = setup(300, 250, 300, 230);
    return t;
}

// The column arithmetic sheet.
inline ws::SheetTable columnSheet() {
    ws::SheetTable t;
    t.columnWidths = {470, 470, 470};
    t.rowHeights = {109, 81, 97, 41};
    t.cells = {
        cell(0x00100805, "楷体_GB2312", 77, kTitle),
        cell(0x00140805, "楷体_GB2312", 77),
        cell(0x00040805, "楷体_GB2312", 77),
        cell(0x00100006, "宋体", 42, kDateLine),
        cell(0x00140006, "宋体", 42),
        cell(0x00040006, "宋体", 42),
        cell(0x00100005, "宋体", 42, "用时：    分钟：     得分："),
        cell(0x00140005, "宋体", 42),
        cell(0x00040005, "宋体", 42),
        cell(0x00000001, nullptr, 40),
        cell(0x00000001, nullptr, 40),
        cell(0x00000004, "宋体", 49),
    };
    for (int row = 5; row <= 14; ++row) {
        t.rowHeights.push_back(205);
        for (int c = 0; c < 3; ++c) t.cells.push_back(cell(0x00000005, "新宋体", 49));
    }
    t.setup = setup(260, 230, 260, 220);
    return t;
}

// The clock reading sheet.
inline ws::SheetTable clockSheet() {
    ws::SheetTable t;
    t.columnWidths = {400, 355, 400, 355};
    t.rowHeights = {119, 59};
    t.cells = {
        cell(0x00100005, "黑体", 70, "看钟面识时间"),
        cell(0x00140005, "黑体", 70),
        cell(0x00140005, "黑体", 70),
        cell(0x00040005, "黑体", 70),
    };
    for (int c = 0; c < 4; ++c) t.cells.push_back(cell(0x00000001, nullptr, 40));
    for (int row = 3; row <= 11; ++row) {
        const bool clocks = row % 2 == 1;
        t.rowHeights.push_back(clocks ? 400 : 60);
        for (int c = 0; c < 2; ++c) {
            t.cells.push_back(cell(clocks ? 0x0000800A : 0x00000001, nullptr, 40));
            t.cells.push_back(cell(0x00000001, "宋体", 42, clocks ? kAnswerBlank : ""));
        }
    }
    t.setup = setup(230, 200, 230, 200);
    return t;
}

inline void setText(ws::SheetTable& t, int row, int column, const char* utf8) {
    t.cell(row, column).content = rt::gbk(utf8) + '\0';
}

inline void setPicture(ws::SheetTable& t, int row, int column, std::string bytes) {
    t.cell(row, column).content = std::move(bytes);
}

inline std::string bmpOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

// A 128 x 128 clock-like picture: a black ring on white.
inline std::string ringPicture() {
    QImage image(128, 128, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 2));
    p.drawEllipse(QRectF(1, 1, 126, 126));
    p.end();
    return bmpOf(image);
}

// The addition sheet with thirty questions "1 ＋ 1 ＝" to "30 ＋ 1 ＝", slot 1 to 15 down
// the left column and 16 to 30 down the right.
inline ws::SheetTable filledTwoColumnSheet() {
    ws::SheetTable t = twoColumnSheet();
    for (int i = 1; i <= 15; ++i) {
        setText(t, i + 4, 1, (std::to_string(i) + " ＋ 1 ＝").c_str());
        setText(t, i + 4, 2, (std::to_string(i + 15) + " ＋ 1 ＝").c_str());
    }
    return t;
}

// The column sheet with thirty written-out sums.
inline ws::SheetTable filledColumnSheet() {
    ws::SheetTable t = columnSheet();
    for (int i = 1; i <= 10; ++i) {
        const std::string d = std::to_string(10 + i);
        setText(t, i + 4, 1,
                ("   " + d.substr(0, 1) + " " + d.substr(1) + " \r\n＋ 3 7 \r\n───—").c_str());
        setText(t, i + 4, 2,
                ("   " + d.substr(0, 1) + " " + d.substr(1) + " \r\n×   5 \r\n───—").c_str());
        setText(t, i + 4, 3, "  ______\r\n7 ) 6 3 ");
    }
    return t;
}

// The clock sheet with its ten pictures.
inline ws::SheetTable filledClockSheet() {
    ws::SheetTable t = clockSheet();
    const std::string ring = ringPicture();
    for (int row = 3; row <= 11; row += 2) {
        setPicture(t, row, 1, ring);
        setPicture(t, row, 3, ring);
    }
    return t;
}

}  // namespace sample
