/*
 * Holds one picture and paints it unscaled from the top-left corner, repainting whenever a new one
 * is set.
 */
#include "platform/draw_panel.h"

#include <QPainter>

namespace pf {

DrawPanel::DrawPanel(QWidget* parent) : QWidget(parent) {}

void DrawPanel::setPicture(QPixmap p) {
    picture_ = std::move(p);
    update();
}

void DrawPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, picture_);
}

}  // namespace pf
