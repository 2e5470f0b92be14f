// What the launcher and the quiz window share: a borderless 656 x 492 window without caption,
// centred on the screen at creation and shown in the taskbar. Esc closes it without a sound;
// Enter moves no focus and F1 does nothing. It holds the hidden menu "菜单" whose item "退出"
// closes it, also without a sound; the program never shows that menu.
#pragma once

#include <QMenu>
#include <QWidget>

namespace quiz {

class PlainWindow : public QWidget {
    Q_OBJECT
public:
    explicit PlainWindow(QWidget* parent = nullptr);
    QMenu* hiddenMenu() const { return menu_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QMenu* menu_;
};

}  // namespace quiz
