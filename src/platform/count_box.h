#pragma once

#include <QLineEdit>
#include <functional>

namespace pf {

// A one-line number box. Typed characters other than 0-9 and "-" are dropped; editing keys
// (Backspace, Delete, the arrows, the clipboard shortcuts) keep their effect, so a paste is
// not filtered. Its got-focus event goes to its own handler, or to another box's handler once
// its events are routed there; the handler learns which box raised it.
class CountBox : public QLineEdit {
    Q_OBJECT
public:
    using FocusHandler = std::function<void(CountBox* source)>;

    explicit CountBox(QWidget* parent = nullptr);
    void setGotFocusHandler(FocusHandler h) { onGotFocus_ = std::move(h); }
    // From now on this box's events run the handlers of `target`.
    void routeEventsTo(CountBox* target) { target_ = target; }

    // What the filter keeps of typed text: the digits, "-" and control characters.
    static QString keepTyped(const QString& typed);

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void inputMethodEvent(QInputMethodEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    void raiseGotFocus();
    FocusHandler onGotFocus_;
    CountBox* target_ = nullptr;
    bool focusedByPress_ = false;
};

}  // namespace pf
