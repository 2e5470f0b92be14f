#include "platform/choice_button.h"

#include <QPainter>

namespace pf {

ChoiceButton::ChoiceButton(QWidget* parent) : QRadioButton(parent) {}

void ChoiceButton::setTextColor(const QColor& c) {
    textColor_ = c;
    update();
}

void ChoiceButton::setAlignment(Qt::Alignment a) {
    align_ = a;
    update();
}

bool ChoiceButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void ChoiceButton::paintEvent(QPaintEvent*) {
    // Drawn from the active colours whatever the enabled state, so a locked choice looks the
    // same as an open one.
    QPainter p(this);
    const QPalette& pal = palette();
    const bool pressed = isChecked() || isDown();
    const QRect r = rect().adjusted(0, 0, -1, -1);
    const QColor face = pal.color(QPalette::Active, QPalette::Button);
    p.fillRect(rect(), pressed ? face.darker(112) : face);
    p.setPen(pressed ? pal.color(QPalette::Active, QPalette::Shadow)
                     : pal.color(QPalette::Active, QPalette::Dark));
    p.drawRect(r);
    if (pressed) {
        // A sunken edge inside the frame, and the caption one pixel right and down.
        p.setPen(pal.color(QPalette::Active, QPalette::Dark));
        p.drawLine(1, 1, r.right() - 1, 1);
        p.drawLine(1, 1, 1, r.bottom() - 1);
    }
    p.setFont(font());
    p.setPen(textColor_);
    const QRect textRect = pressed ? rect().translated(1, 1) : rect();
    p.drawText(textRect, int(align_) | Qt::TextSingleLine, text());
}

}  // namespace pf
