/*
 * Implements the window units as self-painting Qt widgets. ImageButton picks one of four pictures
 * from its enabled, pressed and hover state and recuts its mask through cutMask when that state or
 * its size changes. Label paints a gradient or background, then plain or raised text, and reports
 * left presses with keyState's modifier sum. CountBox filters key and input-method text through
 * keepTyped and sends its got-focus callback to its own handler or a target box's. TabControl and
 * DrawPanel are thin wrappers.
 */
#include "platform/units.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QTabBar>
#include <limits>

#include "platform/window.h"

namespace pf {

// Adds the modifier values: Ctrl+Shift gives 1 + 2 = 3, Ctrl+Alt gives 1 + 4 = 5; other modifiers
// add nothing.
int keyState(Qt::KeyboardModifiers m) {
    return (m.testFlag(Qt::ControlModifier) ? 1 : 0) + (m.testFlag(Qt::ShiftModifier) ? 2 : 0) +
           (m.testFlag(Qt::AltModifier) ? 4 : 0);
}

// ---- ImageButton ----

ImageButton::ImageButton(QWidget* parent) : QAbstractButton(parent) {
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::NoFocus);
    // isDown() changes on press and release, so the picture and mask must be refreshed at both.
    connect(this, &QAbstractButton::pressed, this, [this] { refresh(); });
    connect(this, &QAbstractButton::released, this, [this] { refresh(); });
}

void ImageButton::setPictures(QPixmap normal, QPixmap hover, QPixmap pressed, QPixmap disabled) {
    pictures_[0] = std::move(normal);
    pictures_[1] = std::move(hover);
    pictures_[2] = std::move(pressed);
    pictures_[3] = std::move(disabled);
    // refresh recuts the mask only when state() differs from shownState_; setting it to Disabled
    // forces the recut for any enabled button.
    shownState_ = State::Disabled;  // force the mask to be recut
    refresh();
}

void ImageButton::setTransparentColor(std::optional<QColor> c) {
    transparent_ = c;
    // Forced recut as in setPictures, so the new colour shapes the mask at once.
    shownState_ = State::Disabled;
    refresh();
}

// Checked in priority order: disabled beats pressed, pressed beats hover, so a pressed button
// under the mouse shows the pressed picture.
ImageButton::State ImageButton::state() const {
    if (!isEnabled()) return State::Disabled;
    if (isDown()) return State::Pressed;
    if (hover_) return State::Hover;
    return State::Normal;
}

// Indexes pictures_ by the State value, Normal 0 to Disabled 3, the same order setPictures fills;
// an empty picture falls back to index 0.
const QPixmap& ImageButton::currentPicture() const {
    const QPixmap& p = pictures_[static_cast<int>(state())];
    return p.isNull() ? pictures_[0] : p;
}

// The mask is recut only on a state change, since cutMask walks every pixel; the repaint happens
// every time because the pictures may have changed while the state did not.
void ImageButton::refresh() {
    const State s = state();
    if (s != shownState_) {
        shownState_ = s;
        if (transparent_ && !currentPicture().isNull()) {
            // Cut at the widget's size, not the picture's, so the mask covers the whole button.
            setMask(cutMask(currentPicture().toImage(), *transparent_, size()));
        } else {
            // Without a transparent colour or a picture, the whole rectangle is the shape again.
            clearMask();
        }
    }
    update();
}

void ImageButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Drawn unscaled at the top-left; a picture smaller than the button leaves the rest undrawn.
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
    // Only enabled changes move state() here; hover and press reach refresh on their own paths.
    if (e->type() == QEvent::EnabledChange) refresh();
    QAbstractButton::changeEvent(e);
}

void ImageButton::resizeEvent(QResizeEvent* e) {
    // A new size needs a mask of that size, so the recut is forced as in setPictures.
    shownState_ = State::Disabled;
    refresh();
    QAbstractButton::resizeEvent(e);
}

bool ImageButton::hitButton(const QPoint& pos) const {
    // With a mask, clicks count only on kept pixels; with none, anywhere in the rectangle.
    return mask().isEmpty() ? rect().contains(pos) : mask().contains(pos);
}

// ---- Label ----

Label::Label(QWidget* parent) : QWidget(parent) {}

void Label::setText(const QString& t) {
    // Equal text returns early so no repaint is queued.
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
    // A gradient needs at least two stops; with fewer colours the plain background is filled, or
    // nothing when transparent.
    if (gradient_.size() >= 2) {
        const QPointF end =
            gradientOrientation_ == Qt::Horizontal ? QPointF(width(), 0) : QPointF(0, height());
        QLinearGradient g(QPointF(0, 0), end);
        for (size_t i = 0; i < gradient_.size(); ++i) {
            // Stops are spread evenly from 0 to 1: three colours sit at 0, 0.5 and 1.
            g.setColorAt(double(i) / double(gradient_.size() - 1), gradient_[i]);
        }
        p.fillRect(rect(), g);
    } else if (!transparent_) {
        p.fillRect(rect(), background_);
    }
    // An empty label still shows its background or gradient.
    if (text_.isEmpty()) return;
    p.setFont(font());
    // Without word wrap the text is kept on a single line.
    const int flags = int(align_) | (wrap_ ? Qt::TextWordWrap : Qt::TextSingleLine);
    if (raised_) {
        p.setPen(Qt::white);
        p.drawText(rect(), flags, text_);
        p.setPen(color_);
        // The coloured pass is drawn last, so the white shows only along the top and left of each
        // glyph.
        p.drawText(rect().translated(1, 1), flags, text_);
    } else {
        p.setPen(color_);
        p.drawText(rect(), flags, text_);
    }
}

void Label::mousePressEvent(QMouseEvent* e) {
    // Only the left button is handled here; other buttons get the default handling.
    if (e->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(e);
        return;
    }
    const QPoint pos = e->position().toPoint();
    // The position is relative to the label, rounded to whole pixels by toPoint.
    emit leftButtonDown(pos.x(), pos.y(), keyState(e->modifiers()));
}

// ---- TransparentLabel ----

TransparentLabel::TransparentLabel(QWidget* parent) : Label(parent) {
    // transparent_ makes Label::paintEvent skip the background fill; a gradient set on it still
    // paints.
    transparent_ = true;
    setAttribute(Qt::WA_TranslucentBackground);
}

// ---- CountBox ----

// A white box with a thin one-pixel border, its text right-aligned.
CountBox::CountBox(QWidget* parent) : QLineEdit(parent) {
    setFrame(false);
    // One pixel of margin keeps the text off the border drawn in paintEvent.
    setTextMargins(1, 0, 1, 0);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setMaxLength(std::numeric_limits<int>::max());  // no length limit, pasted text included
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    setPalette(pal);
}

void CountBox::paintEvent(QPaintEvent* e) {
    QLineEdit::paintEvent(e);
    QPainter p(this);
    // The border goes over the line edit's own painting; the rectangle shrinks by one so the right
    // and bottom lines fall inside the widget.
    p.setPen(QColor(0x7F, 0x9D, 0xB9));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// Keeps characters in their order: "1a-2" becomes "1-2", and "x" becomes empty.
QString CountBox::keepTyped(const QString& typed) {
    QString kept;
    for (const QChar c : typed) {
        // Control characters are editing keys, not typed text: Backspace, and Delete, which
        // X11 sends with the text "\x7f".
        if (c.category() == QChar::Other_Control || (c >= u'0' && c <= u'9') || c == u'-')
            kept += c;
    }
    return kept;
}

void CountBox::keyPressEvent(QKeyEvent* e) {
    // The line edit types a key's text unless Ctrl (with or without Shift) alone is held:
    // those keys are shortcuts such as Ctrl+V. Ctrl+Alt (AltGr) and the rest do type, so
    // they go through the filter.
    const Qt::KeyboardModifiers held = e->modifiers() & ~Qt::KeypadModifier;
    const bool shortcut =
        held == Qt::ControlModifier || held == (Qt::ControlModifier | Qt::ShiftModifier);
    const QString kept = keepTyped(e->text());
    // Text the filter leaves unchanged, the empty text of arrow keys included, goes through
    // untouched, so navigation and editing keys keep working.
    if (shortcut || kept == e->text()) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    // Accepted so a key whose text was dropped entirely is not passed on to the parent.
    e->accept();
    if (kept.isEmpty()) return;
    // A copy carrying only the kept text: a key whose text is "a5" arrives as "5".
    QKeyEvent filtered(e->type(), e->key(), e->modifiers(), kept, e->isAutoRepeat(), e->count());
    QLineEdit::keyPressEvent(&filtered);
}

void CountBox::inputMethodEvent(QInputMethodEvent* e) {
    // Only the committed text is filtered; the preedit shown while composing passes unchanged.
    const QString kept = keepTyped(e->commitString());
    if (kept != e->commitString()) {
        // Copies preedit, attributes and replacement range so that only the commit text differs.
        QInputMethodEvent filtered(e->preeditString(), e->attributes());
        filtered.setCommitString(kept, e->replacementStart(), e->replacementLength());
        QLineEdit::inputMethodEvent(&filtered);
        return;
    }
    QLineEdit::inputMethodEvent(e);
}

void CountBox::raiseGotFocus() {
    // With routing, the target's handler runs but receives this box as source; if the target has
    // no handler nothing runs, even when this box has one.
    CountBox* owner = target_ ? target_ : this;
    if (owner->onGotFocus_) owner->onGotFocus_(this);
}

void CountBox::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // Remembers whether a click gave the focus; mousePressEvent for that same click arrives after
    // this event.
    focusedByPress_ = e->reason() == Qt::MouseFocusReason;
    raiseGotFocus();
}

void CountBox::mousePressEvent(QMouseEvent* e) {
    QLineEdit::mousePressEvent(e);
    // The press that brought the focus would otherwise drop the selection the got-focus
    // handler just made.
    if (focusedByPress_) {
        // Cleared first so later clicks in the already focused box do not raise the event again.
        focusedByPress_ = false;
        raiseGotFocus();
    }
}

// ---- TabControl ----

TabControl::TabControl(QWidget* parent) : QTabWidget(parent) {
    connect(this, &QTabWidget::currentChanged, this, [this](int) {
        if (!settingFromCode_) emit pageChanged();
    });
}

void TabControl::ensurePages(int count) {
    // Only adds pages: a count at or below the present one changes nothing.
    while (this->count() < count) {
        auto* page = new QWidget;
        page->setAutoFillBackground(true);
        QPalette pal = page->palette();
        pal.setColor(QPalette::Window, QColor(0xE6, 0xE6, 0xE6));
        page->setPalette(pal);
        addTab(page, QString());
    }
}

void TabControl::setCurrentPageFromCode(int page) {
    // The flag must stay set until setCurrentIndex returns, because currentChanged reaches the
    // handler during that call.
    settingFromCode_ = true;
    setCurrentIndex(page);
    settingFromCode_ = false;
}

// ---- DrawPanel ----

DrawPanel::DrawPanel(QWidget* parent) : QWidget(parent) {}

void DrawPanel::setPicture(QPixmap p) {
    picture_ = std::move(p);
    update();
}

void DrawPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Drawn unscaled at the top-left corner.
    p.drawPixmap(0, 0, picture_);
}

}  // namespace pf
