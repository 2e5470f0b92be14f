/*
 * Draws a preview sheet of the two quiz windows from the picture files in a folder. launcherWindow
 * and quizWindow each load a window background and paint onto it the button and card pictures at
 * the places layout.h gives, plus fixed sample text where the program's own controls would show
 * theirs. writeQuizPreview sets the two windows side by side on a dark canvas, lays single
 * pictures in a row beneath them and saves the sheet. Each call reloads its files, and the
 * functions share no state.
 */
#include "quiz_preview.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "drawing.h"
#include "layout.h"

namespace assets {

namespace {

// Sizes are set in pixels, so the text fits the labels' pixel boxes whatever the screen's
// resolution.
QFont songti(int pixels, bool bold = false) {
    QFont font("AR PL UMing CN");
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The 13-pixel circle at (2, 5) and the 5-pixel dot at (6, 9) share a centre 8.5 pixels in from
// the box's left and 11.5 down from its top; the caption starts 18 pixels in, just past the
// circle.
void radio(QPainter& p, QRect r, const QString& caption, QRgb background, bool checked) {
    p.fillRect(r, QColor::fromRgb(background));
    p.setPen(QColor(0x60, 0x60, 0x60));
    p.setBrush(Qt::white);
    p.drawEllipse(QRect(r.x() + 2, r.y() + 5, 13, 13));
    if (checked) {
        p.setBrush(Qt::black);
        p.drawEllipse(QRect(r.x() + 6, r.y() + 9, 5, 5));
    }
    p.setPen(QColor(0, 0, 0xFF));
    p.setFont(songti(20, true));
    p.drawText(r.adjusted(18, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, caption);
}

QImage launcherWindow(const QDir& dir) {
    QImage window = load(dir, "launcher_background.gif");
    QPainter p(&window);
    p.setRenderHint(QPainter::Antialiasing);
    // The subtract button is taken in its hover state and the others in their normal one, so both
    // looks show in place.
    const std::pair<QRect, const char*> buttons[] = {
        {rect(geom::kAddButton), "op_add_normal.gif"},
        {rect(geom::kSubtractButton), "op_sub_hover.gif"},
        {rect(geom::kMultiplyButton), "op_mul_normal.gif"},
        {rect(geom::kDivideButton), "op_div_normal.gif"}};
    for (const auto& [at, name] : buttons)
        p.drawImage(at.topLeft(), cut(load(dir, name), opaque(geom::kOperationButtonCut)));
    radio(p, rect(geom::kBeginnerRadio), "初级", opaque(geom::kBeginnerRadioColour), true);
    radio(p, rect(geom::kAdvancedRadio), "高级", opaque(geom::kAdvancedRadioColour), false);
    p.drawImage(rect(geom::kLauncherClose).topLeft(),
                cut(load(dir, "close_normal.bmp"), opaque(geom::kQuizCloseCut)));
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.setBrush(Qt::NoBrush);
    // Using width - 1 and height - 1 keeps the right and bottom lines of the one-pixel frame on
    // the image's last pixels.
    p.drawRect(0, 0, window.width() - 1, window.height() - 1);
    return window;
}

QImage quizWindow(const QDir& dir) {
    QImage window = load(dir, "quiz_background.gif");
    QPainter p(&window);
    p.setRenderHint(QPainter::Antialiasing);
    // The card sits at its resting top, kSlideStartTop - kSlideSteps * kSlideStepPixels = 407 - 18
    // * 21 = 29, where the slide ends.
    p.drawImage(QPoint(geom::kSlideCard.x, geom::kSlideRestTop),
                cut(load(dir, "slide.gif"), opaque(geom::kSlideCut)));
    p.setPen(Qt::black);
    p.setFont(songti(53));
    p.drawText(rect(geom::kQuestionLabel), Qt::AlignCenter, "36÷4=");
    p.setFont(songti(21, true));
    p.drawText(rect(geom::kNumberLabel), Qt::AlignCenter, "第 7 题");
    const std::tuple<QRect, QColor, const char*> counters[] = {
        {rect(geom::kRightLabel), QColor(0, 0, 0xFF), "正确：5 题"},
        {rect(geom::kWrongLabel), QColor(0xFF, 0, 0), "错误：1 题"},
        {rect(geom::kSkipLabel), QColor(0, 0x80, 0x80), "跳过：0 题"}};
    p.setFont(songti(16, true));
    for (const auto& [r, colour, text] : counters) {
        p.setPen(colour);
        // Each counter label is 15 pixels high; growing its box by 2 at top and bottom gives the
        // 16-pixel text 19 pixels, still centred on the label.
        p.drawText(r.adjusted(0, -2, 0, 2), Qt::AlignLeft | Qt::AlignVCenter, text);
    }
    // The group box and its four choices.
    p.setPen(QColor(0xA0, 0xA0, 0xA0));
    p.setBrush(Qt::white);
    // The frame starts 7 pixels below the group's top, so the 14-pixel caption strip straddles its
    // top line, and the white fill below clears that line behind the caption.
    p.drawRect(rect(geom::kAnswerGroup).adjusted(0, 7, -1, -1));
    p.setPen(Qt::black);
    p.setFont(songti(12));
    p.fillRect(QRect(rect(geom::kAnswerGroup).x() + 8, rect(geom::kAnswerGroup).y(), 80, 14),
               Qt::white);
    p.drawText(QRect(rect(geom::kAnswerGroup).x() + 8, rect(geom::kAnswerGroup).y(), 80, 14),
               Qt::AlignCenter, "请选择答案：");
    const char* choices[] = {"A.8", "B.9", "C.12", "D.10"};
    for (int i = 0; i < 4; ++i) {
        // With the group at (503, 95), the four choices sit at x 519 and y 121, 161, 201 and 241.
        const QRect r(rect(geom::kAnswerGroup).x() + 16, rect(geom::kAnswerGroup).y() + 26 + 40 * i,
                      96, 24);
        p.setPen(QColor(0x90, 0x90, 0x90));
        // Choice B, the second, is shaded darker as the picked one.
        p.setBrush(i == 1 ? QColor(0xD0, 0xD0, 0xD0) : QColor(0xF0, 0xF0, 0xF0));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(QColor(0xFF, 0, 0));
        p.setFont(songti(16));
        p.drawText(r, Qt::AlignCenter, choices[i]);
    }
    p.setPen(QColor(0xFF, 0, 0));
    p.setFont(songti(51, true));
    // The 112 x 48 mark box grows to 132 x 60 about the same centre for the 51-pixel text.
    p.drawText(rect(geom::kMarkLabel).adjusted(-10, -6, 10, 6), Qt::AlignCenter, "错误");
    p.setPen(QColor(0x90, 0x00, 0xFF));
    p.setFont(songti(21, true));
    p.drawText(rect(geom::kHintLabel), Qt::AlignLeft | Qt::AlignVCenter, "正确答案是：9");
    p.drawImage(rect(geom::kNextButton).topLeft(), load(dir, "next_normal.gif"));
    p.drawImage(rect(geom::kBackButton).topLeft(), load(dir, "back.bmp"));
    p.drawImage(rect(geom::kQuizClose).topLeft(),
                cut(load(dir, "close_normal.bmp"), opaque(geom::kQuizCloseCut)));
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, window.width() - 1, window.height() - 1);
    return window;
}

}  // namespace

bool writeQuizPreview(const QDir& pictures, const QString& outPath) {
    // Both 656-pixel windows with 10-pixel margins and a 10-pixel gap need 2 * 656 + 30 = 1342
    // pixels; the height adds 200 pixels below the windows for the row of single pictures.
    QImage out(2 * geom::kQuizWidth + 30, geom::kQuizHeight + 200, QImage::Format_ARGB32);
    out.fill(QColor(0x50, 0x5A, 0x66));
    QPainter p(&out);
    p.drawImage(10, 10, launcherWindow(pictures));
    p.drawImage(geom::kQuizWidth + 20, 10, quizWindow(pictures));
    // Every state on its own, on a grey that shows the cut.
    int x = 10;
    // The row starts 10 pixels under the windows, at y 512.
    const int y = geom::kQuizHeight + 20;
    for (const char* name : {"op_add_normal.gif", "op_add_hover.gif", "op_div_normal.gif",
                             "op_div_hover.gif", "slide.gif"}) {
        const QImage image = load(pictures, name);
        p.drawImage(x, y, image);
        x += image.width() + 8;
    }
    // The close states continue right from where the row ended, 38 pixels apart: the 30-pixel
    // button and an 8-pixel gap.
    int sx = x;
    for (const char* name : {"close_normal.bmp", "close_hover.bmp", "close_pressed.bmp"}) {
        p.drawImage(sx, y, load(pictures, name));
        sx += 38;
    }
    p.drawImage(x, y + 40, load(pictures, "next_normal.gif"));
    p.drawImage(x, y + 90, load(pictures, "next_pressed.gif"));
    p.drawImage(x + 130, y + 40, load(pictures, "back.bmp"));
    // Painting ends before the save, so the image is no longer being painted when it is written.
    p.end();
    // On a failed save, the message names the path and the caller gets false.
    if (!out.save(outPath)) {
        std::fprintf(stderr, "quiz preview: cannot write %s\n", qPrintable(outPath));
        return false;
    }
    return true;
}

}  // namespace assets
