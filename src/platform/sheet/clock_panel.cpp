#include "platform/sheet/clock_panel.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QPainter>

#include "platform/fonts.h"
#include "platform/qtext.h"

namespace pf {

namespace {

// Glyphs without grey edges.
QFont plainFont() {
    QFont f = makeFont(kDefaultFont);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

}  // namespace

// The image is kept as 32-bit RGB: Qt draws a 2-pixel outline into it about ten times as fast
// as into 24-bit RGB, with the same pixels, and its BMP is 24-bit all the same.
ClockPanel::ClockPanel(QWidget* parent)
    : QWidget(parent),
      image_(kSide, kSide, QImage::Format_RGB32),
      font_(plainFont()),
      metrics_(font_) {
    setFixedSize(kSide, kSide);
    // The panel only serves as a drawing surface: it stays hidden when its window shows.
    hide();
    clear();
}

void ClockPanel::clear() {
    finishDrawing();
    image_.fill(Qt::white);
    update();
}

QPainter& ClockPanel::painter() {
    if (!painter_.isActive()) {
        painter_.begin(&image_);
        // Black on white: no antialiasing, and glyphs without grey edges.
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setRenderHint(QPainter::TextAntialiasing, false);
        painter_.setFont(font_);
    }
    return painter_;
}

void ClockPanel::finishDrawing() {
    if (painter_.isActive()) painter_.end();
}

void ClockPanel::setPenWidth(int width) { penWidth_ = width; }

void ClockPanel::setPenColour(std::uint32_t rgb) { penColour_ = QColor::fromRgb(rgb & 0xFFFFFF); }

QPen ClockPanel::pen() const {
    // A wide pen ends and joins round, so a 2-pixel tick or hand has no square corners
    // sticking out past its end point.
    return QPen(penColour_, penWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void ClockPanel::line(int x1, int y1, int x2, int y2) {
    QPainter& p = painter();
    p.setPen(pen());
    p.drawLine(QPoint(x1, y1), QPoint(x2, y2));
    update();
}

void ClockPanel::ellipse(int left, int top, int right, int bottom) {
    QPainter& p = painter();
    p.setPen(pen());
    p.setBrush(Qt::white);
    // The box's right and bottom are its outer edges, so a box of (0, 0) to (128, 128)
    // touches all four edges of the image.
    p.drawEllipse(QRectF(left, top, right - left, bottom - top));
    update();
}

void ClockPanel::writeText(int x, int y, const rt::Text& t) {
    QPainter& p = painter();
    p.setPen(Qt::black);
    // Qt places text by its baseline; the panel places the top of the text box.
    p.drawText(QPoint(x, y + metrics_.ascent()), qs(t));
    update();
}

int ClockPanel::textWidth(const rt::Text& t) { return metrics_.horizontalAdvance(qs(t)); }

int ClockPanel::textHeight(const rt::Text&) { return metrics_.height(); }

std::string ClockPanel::picture() {
    finishDrawing();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Qt writes an RGB32 image as a 24-bit bottom-up BMP with the 54-byte header.
    if (!image_.save(&buffer, "BMP")) return {};
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

void ClockPanel::paintEvent(QPaintEvent*) {
    finishDrawing();
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

}  // namespace pf
