// An answer choice: a radio button drawn as a flat push button that shows pressed while it is
// checked. It keeps its look when it, or the group box around it, is disabled.
#pragma once

#include <QRadioButton>

namespace pf {

class ChoiceButton : public QRadioButton {
    Q_OBJECT
public:
    explicit ChoiceButton(QWidget* parent = nullptr);
    void setTextColor(const QColor& c);
    void setAlignment(Qt::Alignment a);

protected:
    void paintEvent(QPaintEvent*) override;
    bool hitButton(const QPoint& pos) const override;

private:
    QColor textColor_ = Qt::black;
    Qt::Alignment align_ = Qt::AlignCenter;
};

}  // namespace pf
