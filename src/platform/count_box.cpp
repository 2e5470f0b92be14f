#include "platform/count_box.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <limits>

namespace pf {

// A white box with a thin one-pixel border, its text right-aligned.
CountBox::CountBox(QWidget* parent) : QLineEdit(parent) {
    setFrame(false);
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
    p.setPen(QColor(0x7F, 0x9D, 0xB9));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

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
    if (shortcut || kept == e->text()) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    e->accept();
    if (kept.isEmpty()) return;
    QKeyEvent filtered(e->type(), e->key(), e->modifiers(), kept, e->isAutoRepeat(), e->count());
    QLineEdit::keyPressEvent(&filtered);
}

void CountBox::inputMethodEvent(QInputMethodEvent* e) {
    const QString kept = keepTyped(e->commitString());
    if (kept != e->commitString()) {
        QInputMethodEvent filtered(e->preeditString(), e->attributes());
        filtered.setCommitString(kept, e->replacementStart(), e->replacementLength());
        QLineEdit::inputMethodEvent(&filtered);
        return;
    }
    QLineEdit::inputMethodEvent(e);
}

void CountBox::raiseGotFocus() {
    CountBox* owner = target_ ? target_ : this;
    if (owner->onGotFocus_) owner->onGotFocus_(this);
}

void CountBox::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    focusedByPress_ = e->reason() == Qt::MouseFocusReason;
    raiseGotFocus();
}

void CountBox::mousePressEvent(QMouseEvent* e) {
    QLineEdit::mousePressEvent(e);
    // The press that brought the focus would otherwise drop the selection the got-focus
    // handler just made.
    if (focusedByPress_) {
        focusedByPress_ = false;
        raiseGotFocus();
    }
}

}  // namespace pf
