/*
 * Paints the quiz pictures: the launcher and quiz backgrounds, the four operation buttons, the
 * close, next and back buttons, and the sliding question card. Most button pictures begin as a
 * copy of their background at the button's rectangle, so the background must be painted first and
 * passed in. Round pictures finish with cutRound, which turns everything outside operationShape,
 * closeShape or cardShape into one exact cut colour. cutMismatches checks a picture against the
 * same shape, so a shape and its painting must change together.
 */
#include "quiz_pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>

#include "layout.h"

namespace assets {

namespace {

const QColor kInkBlue{0x1F, 0x4E, 0x8C};

// Bold unless told otherwise. Full hinting is requested so glyph outlines snap to the pixel grid.
QFont heiti(int pixels, bool bold = true) {
    QFont font("WenQuanYi Zen Hei");
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// Text with a rim round its letters: the rim first, as a wide stroke of the letters' outline,
// then the letters.
void rimmedText(QPainter& p, const QRectF& box, const QString& text, const QFont& font,
                const QColor& fill, const QColor& rim, qreal rimWidth) {
    QPainterPath path;
    // The path is built at the origin, then moved so the centre of its bounding box lands on the
    // box's centre. Text is therefore centred by its ink, not by font metrics.
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    path.translate(box.center() - bounds.center());
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(rim, rimWidth);
    pen.setJoinStyle(Qt::RoundJoin);
    // The stroke is drawn before the fill, so the fill covers the stroke's inner half and only
    // about half of rimWidth shows outside the letters. For example, rimWidth 7 leaves a rim about
    // 3.5 pixels wide.
    p.strokePath(path, pen);
    p.fillPath(path, fill);
    // save and restore keep the antialiasing hint and the pen from leaking into the caller's
    // painter.
    p.restore();
}

void fillVertical(QImage& image, const QColor& top, const QColor& bottom) {
    for (int y = 0; y < image.height(); ++y) {
        // t runs from 0 on the top row to 1 on the bottom row. Example: red going from 0xB9 to
        // 0xE4 (185 to 228) at t = 0.5 gives 206.5, which rounds to 207.
        const double t = static_cast<double>(y) / (image.height() - 1);
        auto mix = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
        const QRgb c = qRgb(mix(top.red(), bottom.red()), mix(top.green(), bottom.green()),
                            mix(top.blue(), bottom.blue()));
        // Rows are written directly as opaque qRgb values, which read the same in plain and
        // premultiplied ARGB32. Both callers run this before opening their painter.
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) row[x] = c;
    }
}

void cloud(QPainter& p, QPointF at, qreal size) {
    QPainterPath path;
    // A flat rounded base plus two overlapping puffs above it.
    path.addRoundedRect(QRectF(at.x() - size, at.y() - size * 0.25, size * 2, size * 0.7),
                        size * 0.35, size * 0.35);
    path.addEllipse(at + QPointF(-size * 0.45, -size * 0.25), size * 0.45, size * 0.4);
    path.addEllipse(at + QPointF(size * 0.2, -size * 0.35), size * 0.55, size * 0.5);
    // Winding fill plus simplified merges the three pieces into one outline. The pale edge pen
    // then runs only round the outside, not across the overlaps.
    path.setFillRule(Qt::WindingFill);
    p.setPen(QPen(QColor(0xC8, 0xE4, 0xF6), 1.0));
    p.setBrush(QColor(0xFF, 0xFF, 0xFF));
    p.drawPath(path.simplified());
}

// A sign in a coloured disc, as on the main window's shelf.
void signDisc(QPainter& p, Sign sign, QPointF centre, qreal radius, const QColor& colour) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(centre, radius, radius);
    // The stroke width and the sign's size both scale with the radius. At radius 13 the pen is
    // 3.12 wide and drawSign gets 12.35.
    QPen stroke(QColor(0xFF, 0xFF, 0xFF), radius * 0.24);
    stroke.setCapStyle(Qt::RoundCap);
    p.setPen(stroke);
    drawSign(p, sign, centre, radius * 0.95);
    p.restore();
}

// A small four-pointed sparkle.
void sparkle(QPainter& p, QPointF c, qreal r, const QColor& colour) {
    QPainterPath path;
    // Each curve runs from tip to tip with its control point at the centre, so all four sides bow
    // inward.
    path.moveTo(c + QPointF(0, -r));
    path.quadTo(c, c + QPointF(r, 0));
    path.quadTo(c, c + QPointF(0, r));
    path.quadTo(c, c + QPointF(-r, 0));
    path.quadTo(c, c + QPointF(0, -r));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
    p.restore();
}

// Everything outside the shape becomes exactly `cut`; a kept pixel that happens to be `cut`
// is nudged off it.
void cutRound(QImage& image, const QPainterPath& shape, QRgb cut) {
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Pixels are tested at their centres, as cutMismatches does. With an opaque cut
            // colour, a picture cut here therefore reports no mismatches.
            if (!shape.contains(QPointF(x + 0.5, y + 0.5))) {
                row[x] = cut;
            } else if ((row[x] | 0xFF000000u) == cut) {
                // Only the lowest byte (blue) moves by one, away from the nearer end so it cannot
                // wrap: 0xFF becomes 0xFE and 0x00 becomes 0x01. The written pixel takes the alpha
                // byte of cut.
                row[x] = (cut & 0xFF) > 0x80 ? cut - 1 : cut + 1;
            }
        }
    }
}

QColor signColour(Sign sign) {
    switch (sign) {
        case Sign::Plus:
            return kRed;
        case Sign::Minus:
            return kOrange;
        case Sign::Times:
            return kGreen;
        case Sign::Divide:
            return kPurple;
    }
    // Reached only for a value outside the four listed signs, as are the fallbacks in the next two
    // functions.
    return kBlue;
}

QString signName(Sign sign) {
    switch (sign) {
        case Sign::Plus:
            return QStringLiteral("加法");
        case Sign::Minus:
            return QStringLiteral("减法");
        case Sign::Times:
            return QStringLiteral("乘法");
        case Sign::Divide:
            return QStringLiteral("除法");
    }
    return {};
}

// The launcher rectangle of each operation button. paintOperationButton copies the background
// starting at its top-left corner.
QRect operationButtonAt(Sign sign) {
    switch (sign) {
        case Sign::Plus:
            return rect(geom::kAddButton);
        case Sign::Minus:
            return rect(geom::kSubtractButton);
        case Sign::Times:
            return rect(geom::kMultiplyButton);
        case Sign::Divide:
            return rect(geom::kDivideButton);
    }
    return rect(geom::kAddButton);
}

}  // namespace

QPainterPath operationShape() {
    QPainterPath path;
    // Inset 3 pixels inside the 180 by 165 button picture, so the outer ring of the picture always
    // becomes the cut colour.
    path.addRoundedRect(QRectF(3, 3, 174, 159), 34, 34);
    return path;
}

QPainterPath closeShape() {
    QPainterPath path;
    // Centred in the 30 by 30 close picture, whose drawn disc has radius 13.6. Pixels whose
    // centres lie beyond 14.2 become the cut colour.
    path.addEllipse(QPointF(15, 15), 14.2, 14.2);
    return path;
}

QPainterPath cardShape() {
    QPainterPath path;
    // A rounded body below a star at the top centre, merged into one outline. paintQuestionCard
    // draws its frame 3 pixels inside this body and its star at the same centre with a smaller
    // radius.
    path.addRoundedRect(QRectF(4, 20, 298, 301), 26, 26);
    path.addPath(starPath({153, 25}, 25));
    path.setFillRule(Qt::WindingFill);
    return path.simplified();
}

// Counts pixels that break the rule cutRound sets: inside the shape yet equal to cut, or outside
// and not equal to it. Zero means the cut matches the shape exactly. The picture is converted to
// ARGB32 first, so a picture in any format can be checked.
int cutMismatches(const QImage& picture, const QPainterPath& shape, QRgb cut) {
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    int wrong = 0;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const bool inside = shape.contains(QPointF(x + 0.5, y + 0.5));
            const bool isCut = (argb.pixel(x, y) | 0xFF000000u) == cut;
            if (inside == isCut) ++wrong;
        }
    }
    return wrong;
}

QImage paintLauncherBackground() {
    // Premultiplied for painting. fillVertical lays down the opaque gradient before the painter
    // opens.
    QImage image(geom::kQuizWidth, geom::kQuizHeight, QImage::Format_ARGB32_Premultiplied);
    fillVertical(image, QColor(0xB9, 0xE3, 0xFF), QColor(0xE4, 0xF6, 0xFF));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    cloud(p, {60, 30}, 30);
    cloud(p, {630, 455}, 26);
    cloud(p, {185, 392}, 18);

    // Green hills along the bottom.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9B, 0xD9, 0x7C));
    p.drawEllipse(QPointF(140, 560), 330, 120);
    p.setBrush(QColor(0x86, 0xCD, 0x68));
    p.drawEllipse(QPointF(560, 585), 360, 140);

    // The left column: the mascot, the game's name, and the level panel.
    drawStar(p, {103, 78}, 42, true);
    // The four letters sit in a 2 by 2 grid of 52-pixel boxes. i % 2 picks column 52 or 104, and i
    // < 2 picks row 128, else 180, so i = 2 lands at (52, 180).
    const QColor letters[] = {kRed, kOrange, kGreen, kPurple};
    const QString name = QStringLiteral("星答乐园");
    for (int i = 0; i < 4; ++i) {
        const QRectF box(i % 2 == 0 ? 52 : 104, i < 2 ? 128 : 180, 52, 52);
        rimmedText(p, box, name.mid(i, 1), heiti(44), letters[i], QColor(0xFF, 0xFF, 0xFF), 7);
    }
    rimmedText(p, QRectF(10, 238, 186, 28), QStringLiteral("快乐学算术"), heiti(19), kInkBlue,
               QColor(0xFF, 0xFF, 0xFF), 4);
    const Sign signs[] = {Sign::Plus, Sign::Minus, Sign::Times, Sign::Divide};
    for (int i = 0; i < 4; ++i) {
        // Disc centres are 36 pixels apart, at x 49, 85, 121 and 157.
        signDisc(p, signs[i], QPointF(49 + 36 * i, 296), 13, signColour(signs[i]));
    }
    drawStar(p, {30, 340}, 8);
    drawStar(p, {172, 352}, 10);
    drawStar(p, {96, 362}, 6);

    // The level panel; each radio button stands on a pill of its own background colour.
    p.setPen(QPen(QColor(0x8F, 0xC6, 0xEA), 1.5));
    p.setBrush(QColor(0xF7, 0xFC, 0xFF));
    p.drawRoundedRect(QRectF(12.5, 402.5, 168, 76), 14, 14);
    rimmedText(p, QRectF(16, 407, 160, 26), QStringLiteral("选择难度"), heiti(17), kInkBlue,
               QColor(0xF7, 0xFC, 0xFF), 1);
    p.setPen(Qt::NoPen);
    // Each pill uses its radio button's own background colour from layout.h, so the button's
    // background matches the picture beneath it.
    p.setBrush(QColor::fromRgb(opaque(geom::kBeginnerRadioColour)));
    p.drawRoundedRect(QRectF(20, 438, 72, 32), 10, 10);
    p.setBrush(QColor::fromRgb(opaque(geom::kAdvancedRadioColour)));
    p.drawRoundedRect(QRectF(92, 438, 76, 32), 10, 10);

    // The card the four operation buttons stand on, and the call to press one.
    p.setPen(QPen(QColor(0xA8, 0xD4, 0xF0), 1.5));
    p.setBrush(QColor(0xF3, 0xFA, 0xFF));
    // paintOperationButton copies this card under each button, so antialiased button edges blend
    // into the card's colour.
    p.drawRoundedRect(QRectF(208.5, 40.5, 401, 380), 18, 18);
    rimmedText(p, QRectF(209, 10, 380, 26), QStringLiteral("点一点，开始答题！"), heiti(19),
               kInkBlue, QColor(0xFF, 0xFF, 0xFF), 4);
    drawStar(p, {226, 22}, 8);
    drawStar(p, {572, 22}, 8);
    drawStar(p, {409.5, 230}, 9, true);
    return image;
}

QImage paintQuizBackground() {
    QImage image(geom::kQuizWidth, geom::kQuizHeight, QImage::Format_ARGB32_Premultiplied);
    fillVertical(image, QColor(0xC4, 0xE6, 0xFF), QColor(0xFF, 0xF1, 0xD2));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    cloud(p, {560, 48}, 22);
    cloud(p, {612, 372}, 20);
    rimmedText(p, QRectF(6, 6, 176, 28), QStringLiteral("星答乐园"), heiti(22), kPurple,
               QColor(0xFF, 0xFF, 0xFF), 5);

    // The score board: the question number on a yellow ribbon, the three counters below,
    // each after its mark.
    p.setPen(QPen(QColor(0xF2, 0xC4, 0x6D), 1.5));
    p.setBrush(QColor(0xFF, 0xFD, 0xF6));
    p.drawRoundedRect(QRectF(2.5, 36.5, 184, 138), 14, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xD8, 0x64));
    p.drawRoundedRect(QRectF(6, 40, 176, 30), 12, 12);
    // One row per counter: the label's rectangle, the disc colour, and which mark to draw.
    const struct {
        QRect label;
        QColor colour;
        int mark;  // 0 tick, 1 cross, 2 arrow on
    } counters[] = {{rect(geom::kRightLabel), QColor(0x00, 0x00, 0xFF), 0},
                    {rect(geom::kWrongLabel), QColor(0xFF, 0x00, 0x00), 1},
                    {rect(geom::kSkipLabel), QColor(0x00, 0x80, 0x80), 2}};
    for (const auto& c : counters) {
        // Each disc sits at x 18, level with its label. The half pixel is added to QRect::center,
        // which returns whole pixels only.
        const QPointF centre(18, c.label.center().y() + 0.5);
        p.setPen(Qt::NoPen);
        p.setBrush(c.colour);
        p.drawEllipse(centre, 8, 8);
        QPen white(kNearWhite, 2.0);
        white.setCapStyle(Qt::RoundCap);
        white.setJoinStyle(Qt::RoundJoin);
        p.setPen(white);
        p.setBrush(Qt::NoBrush);
        // Mark 0 draws a tick, mark 1 the times sign, and mark 2 a short line ending in a
        // right-pointing arrowhead.
        if (c.mark == 0) {
            p.drawPolyline(QPolygonF(
                {centre + QPointF(-4, 0), centre + QPointF(-1, 3), centre + QPointF(4, -3)}));
        } else if (c.mark == 1) {
            drawSign(p, Sign::Times, centre, 8);
        } else {
            p.drawLine(centre + QPointF(-4, 0), centre + QPointF(3, 0));
            p.drawPolyline(QPolygonF(
                {centre + QPointF(0, -3), centre + QPointF(3.5, 0), centre + QPointF(0, 3)}));
        }
    }

    // A cheering star under the board.
    drawStar(p, {95, 268}, 44, true);
    rimmedText(p, QRectF(20, 322, 150, 34), QStringLiteral("加油！"), heiti(26), kOrange,
               QColor(0xFF, 0xFF, 0xFF), 6);
    drawStar(p, {30, 212}, 7);
    drawStar(p, {164, 208}, 9);
    drawStar(p, {40, 380}, 6);

    // The stage the question card comes to rest on.
    QRadialGradient light(QPointF(340, 190), 210);
    // White at alpha 150 in the centre, fading to fully clear at radius 210.
    light.setColorAt(0.0, QColor(0xFF, 0xFF, 0xFF, 150));
    light.setColorAt(1.0, QColor(0xFF, 0xFF, 0xFF, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawEllipse(QPointF(340, 190), 210, 200);

    // The answers: a frame round the group box, and a spot for the growing mark.
    p.setPen(QPen(QColor(0x9C, 0xC8, 0xEE), 1.5));
    p.setBrush(QColor(0xE8, 0xF4, 0xFF));
    p.drawRoundedRect(QRectF(496.5, 87.5, 145, 207), 12, 12);
    p.setPen(QPen(QColor(0xF5, 0xD7, 0x7A), 1.5));
    p.setBrush(QColor(0xFF, 0xF8, 0xD8));
    p.drawRoundedRect(QRectF(504.5, 304.5, 126, 62), 14, 14);

    // A light strip for the right answer's hint.
    p.setPen(QPen(QColor(0xD9, 0xC2, 0xFF), 1.5));
    p.setBrush(QColor(0xFB, 0xF8, 0xFF));
    p.drawRoundedRect(QRectF(247.5, 376.5, 214, 42), 12, 12);

    // A soft pad under the home button, with its word.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xFF, 0xFF, 140));
    p.drawEllipse(QPointF(101, 443), 33, 33);
    rimmedText(p, QRectF(136, 432, 46, 24), QStringLiteral("返回"), heiti(17), kInkBlue,
               QColor(0xFF, 0xFF, 0xFF), 4);
    drawStar(p, {620, 300}, 7);
    drawStar(p, {222, 452}, 8);
    drawStar(p, {444, 462}, 6);
    return image;
}

QImage paintOperationButton(const QImage& launcher, Sign sign, bool hover) {
    // The button starts as the launcher's pixels at its place, 180 by 165 to match operationShape,
    // so antialiased shape edges mix with the real background. The copy is converted to
    // premultiplied for painting.
    QImage image = launcher.copy(QRect(operationButtonAt(sign).topLeft(), QSize(180, 165)))
                       .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Hover lightens the sign's colour by 15%. Every other colour below is derived from base.
    const QColor base = hover ? signColour(sign).lighter(115) : signColour(sign);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const QPainterPath shape = operationShape();
        QLinearGradient fill(0, 3, 0, 162);
        fill.setColorAt(0.0, base.lighter(140));
        fill.setColorAt(1.0, base);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawPath(shape);
        // The rim, inside the shape: gold when the pointer is over the button.
        QPen rim(hover ? QColor(0xFF, 0xC8, 0x30) : base.darker(125), hover ? 5 : 3);
        p.setPen(rim);
        p.setBrush(Qt::NoBrush);
        // Inset by half the pen width so the whole stroke stays inside operationShape and survives
        // cutRound. Example: a 5-pixel rim draws QRectF(5.5, 5.5, 169, 154) with corner radius
        // 31.5.
        p.drawRoundedRect(
            QRectF(3, 3, 174, 159)
                .adjusted(rim.widthF() / 2, rim.widthF() / 2, -rim.widthF() / 2, -rim.widthF() / 2),
            34 - rim.widthF() / 2, 34 - rim.widthF() / 2);
        // Gloss on the upper part, like a sweet.
        QColor gloss = kNearWhite;
        gloss.setAlpha(hover ? 95 : 70);
        p.setPen(Qt::NoPen);
        p.setBrush(gloss);
        p.drawRoundedRect(QRectF(20, 10, 140, 44), 20, 20);

        // The sign, with a shadow.
        const QPointF centre(90, 68);
        // The first pass draws the sign in a darker base at offset (2, 3) as a shadow. The second
        // pass draws it near white at the true centre, on top.
        for (const auto& [offset, colour] :
             {std::pair{QPointF(2, 3), base.darker(150)}, std::pair{QPointF(0, 0), kNearWhite}}) {
            QPen stroke(colour, 20);
            stroke.setCapStyle(Qt::RoundCap);
            p.setPen(stroke);
            drawSign(p, sign, centre + offset, 72);
        }
        rimmedText(p, QRectF(20, 118, 140, 36), signName(sign), heiti(27), kNearWhite,
                   base.darker(160), 5);
        sparkle(p, {150, 26}, hover ? 9 : 6, kNearWhite);
        sparkle(p, {30, 112}, hover ? 7 : 4, kNearWhite);
        // Hover enlarges the two white sparkles and adds two yellow ones.
        if (hover) {
            sparkle(p, {156, 110}, 6, QColor(0xFF, 0xF2, 0x9A));
            sparkle(p, {28, 34}, 5, QColor(0xFF, 0xF2, 0x9A));
        }
    }
    // Cut last, so anything beyond the shape, including the copied background, becomes exactly the
    // cut colour.
    cutRound(image, operationShape(), opaque(geom::kOperationButtonCut));
    return image;
}

QImage paintCloseButton(CloseState state, const QColor& behind) {
    QImage image(30, 30, QImage::Format_ARGB32_Premultiplied);
    // Filling with the colour behind first makes the disc's antialiased edge blend toward that
    // colour.
    image.fill(behind);
    // Hover is brighter and pressed is darker than the normal red.
    const QColor red = state == CloseState::Hover     ? QColor(0xFF, 0x6A, 0x5A)
                       : state == CloseState::Pressed ? QColor(0xC8, 0x38, 0x38)
                                                      : QColor(0xF0, 0x4E, 0x4E);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF centre(15, 15);
        QLinearGradient fill(0, 1, 0, 29);
        // Pressed flips the gradient so it is darker on top, drops the shine, and shifts the cross
        // by (0.5, 1).
        fill.setColorAt(0.0, state == CloseState::Pressed ? red : red.lighter(130));
        fill.setColorAt(1.0, state == CloseState::Pressed ? red.lighter(110) : red);
        p.setPen(QPen(state == CloseState::Hover ? QColor(0xFF, 0xC8, 0x30) : red.darker(135),
                      state == CloseState::Hover ? 2.0 : 1.4));
        p.setBrush(fill);
        p.drawEllipse(centre, 13.6, 13.6);
        if (state != CloseState::Pressed) {
            QColor shine = kNearWhite;
            shine.setAlpha(100);
            p.setPen(Qt::NoPen);
            p.setBrush(shine);
            p.drawEllipse(QPointF(11, 8.5), 6, 3);
        }
        QPen cross(kNearWhite, 3.2);
        cross.setCapStyle(Qt::RoundCap);
        p.setPen(cross);
        drawSign(p, Sign::Times,
                 centre + (state == CloseState::Pressed ? QPointF(0.5, 1) : QPointF()), 12);
    }
    // The cut colour replaces every pixel outside the circle, including any of the behind fill
    // left there.
    cutRound(image, closeShape(), opaque(geom::kQuizCloseCut));
    return image;
}

QImage paintNextButton(const QImage& quiz, bool pressed) {
    QImage image =
        quiz.copy(rect(geom::kNextButton)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor green = pressed ? kGreen.darker(115) : kGreen;
    drawGlossyPill(p,
                   {.box = QRectF(1.5, 1.5, 121, 39),
                    .radius = 19.5,
                    .face = green,
                    .topLighter = 130,
                    .edge = QPen(green.darker(140), 1.5),
                    .gloss = QRectF(12, 4, 100, 14),
                    .glossRadius = 7,
                    .glossAlpha = 80},
                   pressed);
    // Pressed moves the text and the arrow by (1, 1) together.
    const QPointF shift = pressed ? QPointF(1, 1) : QPointF();
    rimmedText(p, QRectF(10, 3, 80, 36).translated(shift), QStringLiteral("下一题"), heiti(21),
               kNearWhite, green.darker(170), 4);
    // An arrow pointing on.
    QPainterPath arrow;
    // A closed triangle pointing right, outlined in the same dark green as the text's rim.
    arrow.moveTo(QPointF(94, 13) + shift);
    arrow.lineTo(QPointF(108, 21) + shift);
    arrow.lineTo(QPointF(94, 29) + shift);
    arrow.closeSubpath();
    QPen edge(green.darker(170), 2.5);
    edge.setJoinStyle(Qt::RoundJoin);
    p.setPen(edge);
    p.setBrush(kNearWhite);
    p.drawPath(arrow);
    return image;
}

QImage paintBackButton(const QImage& quiz) {
    // Also starts as a copy of the quiz background and is not cut.
    QImage image =
        quiz.copy(rect(geom::kBackButton)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(28, 28);
    // The gradient's centre sits up and to the left of the disc's, so the lightest part falls at
    // the upper left.
    QRadialGradient fill(centre + QPointF(-6, -8), 34);
    fill.setColorAt(0.0, kOrange.lighter(135));
    fill.setColorAt(1.0, kOrange);
    p.setPen(QPen(kOrange.darker(135), 2.0));
    p.setBrush(fill);
    p.drawEllipse(centre, 25.5, 25.5);
    // A house: home is the way back to the launcher.
    QPainterPath roof;
    // The roof is an open polyline stroked in white. The body and a darker door are filled below
    // it.
    roof.moveTo(14, 29);
    roof.lineTo(28, 15);
    roof.lineTo(42, 29);
    QPen stroke(kNearWhite, 4.0);
    stroke.setCapStyle(Qt::RoundCap);
    stroke.setJoinStyle(Qt::RoundJoin);
    p.setPen(stroke);
    p.setBrush(Qt::NoBrush);
    p.drawPath(roof);
    p.setPen(Qt::NoPen);
    p.setBrush(kNearWhite);
    p.drawRoundedRect(QRectF(19, 27, 18, 15), 2, 2);
    p.setBrush(kOrange.darker(120));
    p.drawRoundedRect(QRectF(25, 32, 6, 10), 1.5, 1.5);
    return image;
}

QImage paintQuestionCard() {
    const QColor outline(0xD9, 0x82, 0x2B);
    // 306 by 325, the same size as kSlideAtRest in quiz_layout.h.
    QImage image(306, 325, QImage::Format_ARGB32_Premultiplied);
    // The outline colour under everything: whatever blends at the edge blends into it.
    image.fill(outline);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // The frame, and the cream page inside it.
        QLinearGradient frame(0, 20, 0, 321);
        frame.setColorAt(0.0, QColor(0xFF, 0xC8, 0x5A));
        frame.setColorAt(1.0, QColor(0xFF, 0xA9, 0x3E));
        p.setPen(Qt::NoPen);
        p.setBrush(frame);
        // The frame lies 3 pixels inside cardShape's body on every side.
        p.drawRoundedRect(QRectF(7, 23, 292, 295), 23, 23);
        p.setBrush(QColor(0xFF, 0xF7, 0xE2));
        p.drawRoundedRect(QRectF(17, 50, 272, 258), 16, 16);
        // The star on top, drawn over the frame.
        QPen starEdge(outline, 3.0);
        starEdge.setJoinStyle(Qt::RoundJoin);
        p.setPen(starEdge);
        p.setBrush(QColor(0xFF, 0xD8, 0x40));
        // The star's edge uses the outline colour, so it blends into the fill beneath like every
        // other edge. drawStar then adds a smaller star on top.
        p.drawPath(starPath({153, 25}, 23.5));
        drawStar(p, {153, 25}, 19, true);

        rimmedText(p, QRectF(17, 56, 272, 34), QStringLiteral("认真算一算"), heiti(24),
                   QColor(0xC0, 0x5A, 0x10), QColor(0xFF, 0xF7, 0xE2), 1);
        // The four signs, and a row of counting beads.
        const Sign signs[] = {Sign::Plus, Sign::Minus, Sign::Times, Sign::Divide};
        for (int i = 0; i < 4; ++i) {
            // Disc centres are 52 pixels apart, at x 75, 127, 179 and 231.
            signDisc(p, signs[i], QPointF(75 + 52 * i, 124), 19, signColour(signs[i]));
        }
        p.setPen(QPen(QColor(0xC9, 0xA2, 0x6B), 2.0));
        p.drawLine(QPointF(40, 182), QPointF(266, 182));
        const QColor beads[] = {kRed, kOrange, QColor(0xF2, 0xC2, 0x2E), kGreen, kBlue, kPurple};
        for (int i = 0; i < 10; ++i) {
            p.setPen(Qt::NoPen);
            p.setBrush(beads[i % 6]);
            // Ten beads, 21.5 pixels apart, from x 56 to 249.5. Colours repeat every six, so bead
            // 6 is red again.
            p.drawEllipse(QPointF(56 + 21.5 * i, 182), 8.5, 8.5);
        }
        drawStar(p, {36, 212}, 7);
        drawStar(p, {270, 212}, 7);

        // The panel the question label stands on: the label's own colour, with a rim.
        p.setPen(QPen(QColor(0xE8, 0xB7, 0x5A), 2.0));
        // Filled with the question label's own colour from layout.h, so the label's background
        // matches the panel.
        p.setBrush(QColor::fromRgb(opaque(geom::kQuestionLabelColour)));
        p.drawRoundedRect(QRectF(29, 227, 254, 72), 12, 12);
    }
    // Everything outside the body and star, including the outline fill left at the corners,
    // becomes the slide's cut colour.
    cutRound(image, cardShape(), opaque(geom::kSlideCut));
    return image;
}

}  // namespace assets
