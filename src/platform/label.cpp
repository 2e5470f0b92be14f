/*
 * Paints in layers: a gradient when at least two colours are set, otherwise the background unless
 * the label is transparent, then the text, once or, when raised, twice. A left press emits
 * leftButtonDown with the position and the key state, and other buttons get the base handling.
 * TransparentLabel differs only in skipping the background fill.
 */
#include "platform/label.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include "platform/key_state.h"

namespace pf {

Label::Label(QWidget* parent) : QWidget(parent) {}

void Label::setText(const QString& t) {
    // Setting the same text again does not repaint.
    if (t == text_) return;
    text_ = t;
    update();
}
void Label::setTextColor(const QColor& c) {
    color_ = c;
    update();
}
void Label::setBackground(const QColor& c) {
    background_ = c;
    update();
}
void Label::setAlignment(Qt::Alignment a) {
    align_ = a;
    update();
}
void Label::setWordWrap(bool on) {
    wrap_ = on;
    update();
}
void Label::setRaised(bool on) {
    raised_ = on;
    update();
}
void Label::setGradient(std::vector<QColor> colours, Qt::Orientation o) {
    gradient_ = std::move(colours);
    gradientOrientation_ = o;
    update();
}

void Label::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A single colour makes no gradient, so the background is used instead.
    if (gradient_.size() >= 2) {
        const QPointF end =
            gradientOrientation_ == Qt::Horizontal ? QPointF(width(), 0) : QPointF(0, height());
        QLinearGradient g(QPointF(0, 0), end);
        for (size_t i = 0; i < gradient_.size(); ++i) {
            // The stops are evenly spaced: three colours sit at 0, 0.5 and 1.
            g.setColorAt(double(i) / double(gradient_.size() - 1), gradient_[i]);
        }
        p.fillRect(rect(), g);
    } else if (!transparent_) {
        p.fillRect(rect(), background_);
    }
    // With empty text, only the background or gradient is drawn.
    if (text_.isEmpty()) return;
    p.setFont(font());
    const int flags = int(align_) | (wrap_ ? Qt::TextWordWrap : Qt::TextSingleLine);
    if (raised_) {
        p.setPen(Qt::white);
        p.drawText(rect(), flags, text_);
        p.setPen(color_);
        p.drawText(rect().translated(1, 1), flags, text_);
    } else {
        p.setPen(color_);
        p.drawText(rect(), flags, text_);
    }
}

void Label::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(e);
        return;
    }
    const QPoint pos = e->position().toPoint();
    // Keys add up, so Ctrl+Shift gives 3; the press is not passed on to the base handler.
    emit leftButtonDown(pos.x(), pos.y(), keyState(e->modifiers()));
}

TransparentLabel::TransparentLabel(QWidget* parent) : Label(parent) {
    transparent_ = true;
    // Without this attribute the widget background would be filled before paintEvent runs.
    setAttribute(Qt::WA_TranslucentBackground);
}

}  // namespace pf
