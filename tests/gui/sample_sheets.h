// Sheet tables for the renderer, preview and print tests: the program's three sheet templates,
// cells made by hand, and helpers to fill the templates' question cells.
#pragma once

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <string>

#include "runtime/text.h"
#include "worksheet/sheet_codec.h"
#include "worksheet/sheet_table.h"
#include "worksheet/sheet_templates.h"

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

// The program's three sheet templates, loaded as the sheet layout loads them.
inline ws::SheetTable loaded(const std::string& bytes) {
    ws::SheetTable t;
    ws::loadSheetTable(bytes, t);
    return t;
}
inline ws::SheetTable twoColumnSheet() { return loaded(ws::TwoColumnSheetTemplate()); }
inline ws::SheetTable columnSheet() { return loaded(ws::ColumnArithmeticSheetTemplate()); }
inline ws::SheetTable clockSheet() { return loaded(ws::ClockSheetTemplate()); }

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
