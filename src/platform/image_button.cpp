/*
 * Chooses one of four pictures from the button's state, where disabled outranks pressed and
 * pressed outranks hover. Every state change (enter, leave, press, release, enable) goes through
 * refresh, which recuts the mask only when the state differs from shownState_ and always repaints.
 * The setters and resizing put shownState_ back to Disabled before refreshing.
 */
#include "platform/image_button.h"

#include <QEvent>
#include <QPainter>

#include "platform/window.h"

namespace pf {

ImageButton::ImageButton(QWidget* parent) : QAbstractButton(parent) {
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::NoFocus);
    // Press and release go through refresh so that the picture and the mask follow the pressed
    // state.
    connect(this, &QAbstractButton::pressed, this, [this] { refresh(); });
    connect(this, &QAbstractButton::released, this, [this] { refresh(); });
}

void ImageButton::setPictures(QPixmap normal, QPixmap hover, QPixmap pressed, QPixmap disabled) {
    pictures_[0] = std::move(normal);
    pictures_[1] = std::move(hover);
    pictures_[2] = std::move(pressed);
    pictures_[3] = std::move(disabled);
    shownState_ = State::Disabled;  // force the mask to be recut
    refresh();
}

void ImageButton::setTransparentColor(std::optional<QColor> c) {
    transparent_ = c;
    shownState_ = State::Disabled;
    refresh();
}

ImageButton::State ImageButton::state() const {
    if (!isEnabled()) return State::Disabled;
    if (isDown()) return State::Pressed;
    if (hover_) return State::Hover;
    return State::Normal;
}

const QPixmap& ImageButton::currentPicture() const {
    // The state's value indexes pictures_ in the order setPictures fills it: Normal 0, Hover 1,
    // Pressed 2, Disabled 3.
    const QPixmap& p = pictures_[static_cast<int>(state())];
    return p.isNull() ? pictures_[0] : p;
}

void ImageButton::refresh() {
    const State s = state();
    if (s != shownState_) {
        shownState_ = s;
        if (transparent_ && !currentPicture().isNull()) {
            // The mask is cut from the picture now shown, at the button's current size.
            setMask(cutMask(currentPicture().toImage(), *transparent_, size()));
        } else {
            // Without a transparent colour or a picture, the whole rectangle is the button.
            clearMask();
        }
    }
    update();
}

void ImageButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, currentPicture());
}

void ImageButton::enterEvent(QEnterEvent* e) {
    hover_ = true;
    refresh();
    QAbstractButton::enterEvent(e);
}

void ImageButton::leaveEvent(QEvent* e) {
    hover_ = false;
    refresh();
    QAbstractButton::leaveEvent(e);
}

void ImageButton::changeEvent(QEvent* e) {
    // Enabling or disabling swaps to or from the disabled picture.
    if (e->type() == QEvent::EnabledChange) refresh();
    QAbstractButton::changeEvent(e);
}

void ImageButton::resizeEvent(QResizeEvent* e) {
    // The mask depends on size(), so a resize calls for a new one.
    shownState_ = State::Disabled;
    refresh();
    QAbstractButton::resizeEvent(e);
}

bool ImageButton::hitButton(const QPoint& pos) const {
    // With no mask, any point in the rectangle presses; with one, only the pixels it keeps do.
    return mask().isEmpty() ? rect().contains(pos) : mask().contains(pos);
}

}  // namespace pf
