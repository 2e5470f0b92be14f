#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <vector>

#include "resources/window_geometry.h"

namespace pf {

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
    QColor background_ = QColor::fromRgb(QRgb(geom::kPageGrey));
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

}  // namespace pf
