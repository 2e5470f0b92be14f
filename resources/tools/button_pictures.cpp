/*
 * Paints the main window's round, menu and quick-print buttons. Each painter copies the patch of
 * the given background under the button's geometry box and draws the button over it, so its
 * corners keep the window's own pixels. The round buttons then have every pixel outside radius 10
 * set to the cut colour, and whitePixelsInside lets a caller check that no cut colour is left
 * inside the circle. The shapes, gloss and near-white come from drawing.h.
 */
#include "button_pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <cmath>

#include "drawing.h"
#include "layout.h"

namespace assets {

namespace {

// Measures from pixel centres: in a 21 x 21 picture the centre is 10.5, so pixel (10, 10) is at 0
// and pixel (0, 10) is at 10.
double distanceFromCentre(const QImage& image, int x, int y) {
    const double cx = image.width() / 2.0;
    const double cy = image.height() / 2.0;
    return std::hypot(x + 0.5 - cx, y + 0.5 - cy);
}

}  // namespace

// Hover and Pressed both get the hover look; only Normal differs.
QImage paintRoundButton(const QImage& background, RoundButton kind, ButtonState state) {
    const QRect where =
        kind == RoundButton::Minimise ? rect(geom::kMinimiseButton) : rect(geom::kCloseButton);
    QImage image = background.copy(where);
    const QColor base = kind == RoundButton::Minimise ? kBlue : kRed;
    const bool hover = state != ButtonState::Normal;
    const QPointF centre(image.width() / 2.0, image.height() / 2.0);
    {
        // The painter lives in this block so it has finished before the loop below writes pixels
        // directly.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // The gradient spans y 1 to 20, about the disc's height of 18.4 around the centre.
        QLinearGradient fill(0, 1, 0, 20);
        fill.setColorAt(0.0, base.lighter(hover ? 150 : 130));
        fill.setColorAt(1.0, hover ? base.lighter(112) : base);
        p.setPen(QPen(hover ? QColor(0xFF, 0xC8, 0x30) : base.darker(120), hover ? 1.6 : 1.0));
        p.setBrush(fill);
        // A radius of 9.2, pen included, stays inside the radius-10 circle the loop below keeps.
        p.drawEllipse(centre, 9.2, 9.2);
        // A little shine at the top left.
        p.setPen(Qt::NoPen);
        QColor shine = kNearWhite;
        shine.setAlpha(110);
        p.setBrush(shine);
        p.drawEllipse(QPointF(centre.x() - 3.2, centre.y() - 4.4), 3.6, 2.0);

        QPen stroke(kNearWhite, 2.2);
        stroke.setCapStyle(Qt::RoundCap);
        p.setPen(stroke);
        // The minus sign sits one pixel lower than the centre; the cross stays centred.
        drawSign(p, kind == RoundButton::Minimise ? Sign::Minus : Sign::Times,
                 centre + QPointF(0, kind == RoundButton::Minimise ? 1.0 : 0.0), 9);
    }
    // Example: pixel (0, 0) lies hypot(10, 10), about 14.1, from the centre, so it becomes the cut
    // colour and the window removes it.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (distanceFromCentre(image, x, y) > 10.0) image.setPixel(x, y, kRoundButtonCut);
        }
    }
    return image;
}

// lighter(108) and darker(115) give the hover face 8% lighter and the pressed face 15% darker;
// pressed also drops the gloss and reverses the fill in drawGlossyPill.
QImage paintMenuButton(const QImage& background, QRect where, const QString& caption,
                       const QColor& colour, ButtonState state) {
    QImage image = background.copy(where);
    QColor face = colour;
    if (state == ButtonState::Hover) face = colour.lighter(108);
    if (state == ButtonState::Pressed) face = colour.darker(115);
    const bool pressed = state == ButtonState::Pressed;

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The box is inset half a pixel so its one-pixel edge falls on whole pixels.
    drawGlossyPill(p,
                   {.box = QRectF(0.5, 0.5, image.width() - 1, image.height() - 1),
                    .radius = 10.5,
                    .face = face,
                    .topLighter = 125,
                    .edge = QPen(colour.darker(135), 1.0),
                    .gloss = QRectF(5, 2, image.width() - 10, 8),
                    .glossRadius = 4,
                    .glossAlpha = state == ButtonState::Hover ? 90 : 70},
                   pressed);

    QFont font("WenQuanYi Zen Hei");
    font.setPixelSize(13);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferFullHinting);
    p.setFont(font);
    // Pressed, the caption moves one pixel right and down, as if pushed in.
    const QRectF text =
        QRectF(0, 0, image.width(), image.height()).translated(pressed ? 1 : 0, pressed ? 1 : 0);
    // A dark rim under the white letters keeps them readable on the bright face.
    p.setPen(colour.darker(175));
    // The rim is the caption drawn five times in the dark colour, offset below and to the sides
    // but never above, before the light caption goes on top.
    for (const QPointF& offset :
         {QPointF(0, 1), QPointF(1, 1), QPointF(-1, 1), QPointF(1, 0), QPointF(-1, 0)}) {
        p.drawText(text.translated(offset), Qt::AlignCenter, caption);
    }
    p.setPen(kNearWhite);
    p.drawText(text, Qt::AlignCenter, caption);
    return image;
}

QImage paintQuickPrintButton(const QImage& background, ButtonState state) {
    QImage image = background.copy(rect(geom::kQuickPrintButton));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The face is a fixed 21 x 21 at half-pixel offsets, not taken from the copied patch's size.
    const QRectF face(0.5, 0.5, 21, 21);
    switch (state) {
        case ButtonState::Normal:
            p.setPen(QPen(QColor(0x9C, 0xCB, 0xEE), 1.0));
            p.setBrush(QColor(0xDF, 0xF1, 0xFF));
            break;
        case ButtonState::Hover:
            p.setPen(QPen(QColor(0xF0, 0xB8, 0x30), 1.0));
            p.setBrush(QColor(0xFF, 0xF3, 0xC4));
            break;
        case ButtonState::Pressed:
            p.setPen(QPen(QColor(0x6F, 0xA8, 0xDA), 1.0));
            p.setBrush(QColor(0xBF, 0xDF, 0xF8));
            break;
    }
    p.drawRoundedRect(face, 5, 5);

    // Only the printer moves when pressed; the face was drawn before the shift.
    if (state == ButtonState::Pressed) p.translate(1, 1);
    const QColor ink(0x5F, 0x70, 0x88);
    // Paper going in.
    p.setPen(QPen(ink, 1.0));
    p.setBrush(kNearWhite);
    p.drawRect(QRectF(6.5, 3.5, 9, 6));
    // The printer body.
    p.setBrush(kBlue);
    p.setPen(QPen(kBlue.darker(140), 1.0));
    p.drawRoundedRect(QRectF(3.5, 8.5, 15, 7), 2, 2);
    // Paper coming out, with two printed lines.
    p.setPen(QPen(ink, 1.0));
    p.setBrush(kNearWhite);
    p.drawRect(QRectF(6.5, 13.5, 9, 5));
    p.setPen(QPen(QColor(0x86, 0xB4, 0xE0), 1.0));
    p.drawLine(QPointF(8, 15.5), QPointF(14, 15.5));
    p.drawLine(QPointF(8, 17.5), QPointF(12, 17.5));
    // A green light.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7C, 0xE0, 0x6A));
    p.drawEllipse(QPointF(15.8, 11), 1.1, 1.1);
    return image;
}

// The alpha is forced opaque before comparing, so a pixel counts by its RGB alone; make_assets
// calls this with radius 9.0 on the palette-reduced pictures.
int whitePixelsInside(const QImage& picture, double radius) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (distanceFromCentre(picture, x, y) <= radius &&
                (picture.pixel(x, y) | 0xFF000000u) == kRoundButtonCut) {
                ++count;
            }
        }
    }
    return count;
}

}  // namespace assets
