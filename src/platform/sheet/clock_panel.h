// The draw panel the clock faces are drawn on: an off-screen 128 x 128 white image that keeps
// its drawing while the panel is hidden, and hands it over as a 24-bit BMP file. Lines, outlines
// and text are drawn without antialiasing, so the picture is black on white.
//
// It does not draw a clock itself: the clock routines draw through its ws::ClockCanvas face.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QWidget>

#include "worksheet/clock_canvas.h"

namespace pf {

class ClockPanel : public QWidget, public ws::ClockCanvas {
    Q_OBJECT
public:
    static constexpr int kSide = 128;

    explicit ClockPanel(QWidget* parent = nullptr);

    void clear() override;
    void setPenWidth(int width) override;
    void setPenColour(std::uint32_t rgb) override;
    void line(int x1, int y1, int x2, int y2) override;
    void ellipse(int left, int top, int right, int bottom) override;
    void writeText(int x, int y, const rt::Text& t) override;
    int textWidth(const rt::Text& t) override;
    int textHeight(const rt::Text& t) override;
    std::string picture() override;

    // What the panel holds now.
    const QImage& image() const { return image_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPen pen() const;

    QImage image_;
    QFont font_;
    QColor penColour_ = Qt::black;
    int penWidth_ = 1;
};

}  // namespace pf
