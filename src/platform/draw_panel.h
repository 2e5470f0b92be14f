#pragma once

#include <QPixmap>
#include <QWidget>

namespace pf {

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
