// The window units the layouts are built from: image buttons, transparent and effect labels,
// count boxes, the tab control and the draw panel. Each is a thin Qt widget; the window code
// finds them by object name (the unit's name) and binds their events to its routines.
#pragma once

#include <QAbstractButton>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QTabWidget>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

namespace pf {

// Key state of a mouse event as the routines receive it: 1 Ctrl, 2 Shift, 4 Alt, added.
int keyState(Qt::KeyboardModifiers m);

// A button drawn from pictures: normal, mouse-over, pressed and disabled. A state without a
// picture shows the normal one. With a transparent colour, pixels of exactly that colour in
// the current picture are cut out of the button's shape (they take no clicks either).
class ImageButton : public QAbstractButton {
    Q_OBJECT
public:
    enum class State { Normal, Hover, Pressed, Disabled };

    explicit ImageButton(QWidget* parent = nullptr);
    void setPictures(QPixmap normal, QPixmap hover = {}, QPixmap pressed = {},
                     QPixmap disabled = {});
    void setTransparentColor(std::optional<QColor> c);
    State state() const;
    const QPixmap& currentPicture() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void changeEvent(QEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    bool hitButton(const QPoint& pos) const override;

private:
    void refresh();
    QPixmap pictures_[4];
    std::optional<QColor> transparent_;
    bool hover_ = false;
    State shownState_ = State::Normal;
};

// The label: its text on its background, with the platform's two effects, a raised text
// (drawn in white, then in its colour one pixel right and down) and a bar filled with a
// colour gradient. A left button press on it is its event, not its parent's.
class Label : public QWidget {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);
    void setText(const QString& t);
    QString text() const { return text_; }
    void setTextColor(const QColor& c);
    void setBackground(const QColor& c);
    void setAlignment(Qt::Alignment a);
    void setWordWrap(bool on);
    void setRaised(bool on);
    void setGradient(std::vector<QColor> colours, Qt::Orientation o);

signals:
    void leftButtonDown(int x, int y, int keys);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    bool transparent_ = false;

private:
    QString text_;
    QColor color_ = Qt::black;
    QColor background_ = QColor(0xE6, 0xE6, 0xE6);
    Qt::Alignment align_ = Qt::AlignLeft | Qt::AlignVCenter;
    bool wrap_ = false;
    bool raised_ = false;
    std::vector<QColor> gradient_;
    Qt::Orientation gradientOrientation_ = Qt::Horizontal;
};

// A label that draws only its text over whatever lies beneath it.
class TransparentLabel : public Label {
    Q_OBJECT
public:
    explicit TransparentLabel(QWidget* parent = nullptr);
};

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

// The tab control. Its page-changed event is raised when the user switches pages, not when
// the program sets the page (the program then refreshes what depends on the page itself).
class TabControl : public QTabWidget {
    Q_OBJECT
public:
    explicit TabControl(QWidget* parent = nullptr);
    void setCurrentPageFromCode(int page);
    // Adds empty pages until there are `count`; their background is the pages' grey.
    void ensurePages(int count);

signals:
    void pageChanged();

private:
    bool settingFromCode_ = false;
};

// A panel showing a picture; its children are cut at its edges.
class DrawPanel : public QWidget {
    Q_OBJECT
public:
    explicit DrawPanel(QWidget* parent = nullptr);
    void setPicture(QPixmap p);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap picture_;
};

}  // namespace pf
