#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>
#include <optional>

namespace pf {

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

}  // namespace pf
