#include "platform/sheet/clock_panel.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QPainter>

#include "platform/fonts.h"
#include "platform/qtext.h"

namespace pf {

namespace {

// Black on white: no antialiasing, and glyphs without grey edges.
void beginPlain(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
}

}  // namespace

ClockPanel::ClockPanel(QWidget* parent)
    : QWidget(parent), image_(kSide, kSide, QImage::Format_RGB888), font_(makeFont(kDefaultFont)) {
    font_.setStyleStrategy(QFont::NoAntialias);
    setFixedSize(kSide, kSide);
    // The panel only serves as a drawing surface: it stays hidden when its window shows.
    hide();
    clear();
}

void ClockPanel::clear() {
    image_.fill(Qt::white);
    update();
}

void ClockPanel::setPenWidth(int width) { penWidth_ = width; }

void ClockPanel::setPenColour(std::uint32_t rgb) { penColour_ = QColor::fromRgb(rgb & 0xFFFFFF); }

QPen ClockPanel::pen() const {
    // A wide pen ends and joins round, so a 2-pixel tick or hand has no square corners
    // sticking out past its end point.
    return QPen(penColour_, penWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void ClockPanel::line(int x1, int y1, int x2, int y2) {
    QPainter p(&image_);
    beginPlain(p);
    p.setPen(pen());
    p.drawLine(QPoint(x1, y1), QPoint(x2, y2));
    update();
}

void ClockPanel::ellipse(int left, int top, int right, int bottom) {
    QPainter p(&image_);
    beginPlain(p);
    p.setPen(pen());
    p.setBrush(Qt::white);
    // The box's right and bottom are its outer edges, so a box of (0, 0) to (128, 128)
    // touches all four edges of the image.
    p.drawEllipse(QRectF(left, top, right - left, bottom - top));
    update();
}

void ClockPanel::writeText(int x, int y, const rt::Text& t) {
    QPainter p(&image_);
    beginPlain(p);
    p.setFont(font_);
    p.setPen(Qt::black);
    // Qt places text by its baseline; the panel places the top of the text box.
    p.drawText(QPoint(x, y + QFontMetrics(font_).ascent()), qs(t));
    update();
}

int ClockPanel::textWidth(const rt::Text& t) {
    return QFontMetrics(font_).horizontalAdvance(qs(t));
}

int ClockPanel::textHeight(const rt::Text&) { return QFontMetrics(font_).height(); }

std::string ClockPanel::picture() {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Qt writes an RGB888 image as a 24-bit bottom-up BMP with the 54-byte header.
    if (!image_.save(&buffer, "BMP")) return {};
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

void ClockPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

}  // namespace pf
