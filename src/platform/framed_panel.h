// A draw panel with a one-pixel single-line border and a background picture. Its client area
// lies inside the border: the picture is drawn from the client area's top-left corner, and
// the units placed on the panel stand in the client area, cut at its edges.
#pragma once

#include <QPixmap>
#include <QWidget>

namespace pf {

class FramedPanel : public QWidget {
    Q_OBJECT
public:
    explicit FramedPanel(QWidget* parent = nullptr);
    void setPicture(QPixmap p);
    // The parent of the panel's units.
    QWidget* client() const { return client_; }
    // Sizes the client area to the panel. A hidden panel learns of its new size only when it
    // is shown, so whoever sizes it before then calls this.
    void fitClient();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    QWidget* client_;
    QPixmap picture_;
};

}  // namespace pf
