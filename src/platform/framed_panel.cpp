/*
 * Keeps a child client widget one border width inside the panel, refitting it on each resize, and
 * paints the background colour, then the picture, then a black frame on the outermost pixels.
 */
#include "platform/framed_panel.h"

#include <QPainter>

namespace pf {

namespace {
constexpr int kBorder = 1;
}

FramedPanel::FramedPanel(QWidget* parent) : QWidget(parent), client_(new QWidget(this)) {
    client_->setObjectName(QStringLiteral("client"));
    // The client has no size until the first resize or a call to fitClient.
    client_->setGeometry(kBorder, kBorder, 0, 0);
}

void FramedPanel::setPicture(QPixmap p) {
    picture_ = std::move(p);
    update();
}

void FramedPanel::fitClient() {
    client_->setGeometry(rect().adjusted(kBorder, kBorder, -kBorder, -kBorder));
}

void FramedPanel::resizeEvent(QResizeEvent*) { fitClient(); }

void FramedPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect inside = rect().adjusted(kBorder, kBorder, -kBorder, -kBorder);
    p.fillRect(inside, palette().color(QPalette::Active, QPalette::Window));
    // The clip keeps a picture larger than the client area from covering the border.
    p.setClipRect(inside);
    p.drawPixmap(inside.topLeft(), picture_);
    p.setClipping(false);
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace pf
