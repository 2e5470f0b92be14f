/*
 * Sets up the frameless, fixed-size base window and sends every way of closing it to
 * pf::closeWindow: Esc, the hidden menu's item and a close event.
 */
#include "quiz/windows/plain_window.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "platform/menus.h"
#include "platform/window.h"
#include "platform/window_opening.h"
#include "resources/window_geometry.h"

namespace quiz {

PlainWindow::PlainWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      menu_(new QMenu(QStringLiteral("菜单"), this)) {
    pf::setCaption(this, QString());
    setFixedSize(geom::kQuizWidth, geom::kQuizHeight);
    pf::centreOnScreen(this);

    auto* superMenu = new pf::SuperMenu(this);
    superMenu->setObjectName(QStringLiteral("超级菜单1"));
    menu_->setObjectName(QStringLiteral("菜单"));
    superMenu->ownerDraw(menu_);
    QAction* exit = menu_->addAction(QStringLiteral("退出"));
    exit->setObjectName(QStringLiteral("退出"));
    // The action belongs to the menu, which the window owns, so the captured this never outlives
    // the window.
    connect(exit, &QAction::triggered, this, [this] { pf::closeWindow(this); });
}

void PlainWindow::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        pf::closeWindow(this);
        return;
    }
    QWidget::keyPressEvent(e);
}

// A close from outside the program (the window manager, the session) goes the same way as the
// program's own close.
void PlainWindow::closeEvent(QCloseEvent* e) {
    // Ignored so that Qt does not close the window itself; closeWindow hides it and deletes it
    // later.
    e->ignore();
    pf::closeWindow(this);
}

}  // namespace quiz
