// Menus: the owner-drawn look of a window's menus, and pop-ups at a screen point.
#pragma once

#include <QMenu>
#include <QPoint>
#include <functional>

namespace pf {

// A window's super menu: the unit that has the window's menus drawn in the program's own
// owner-drawn look. The window hands it each menu it makes.
class SuperMenu : public QObject {
    Q_OBJECT
public:
    explicit SuperMenu(QObject* window) : QObject(window) {}
    void ownerDraw(QMenu* menu) const;
};

// Pops the menu's items up with its top-left corner at the screen point; returns when the
// menu closes (a chosen item has run its routine by then).
void popUpMenu(QMenu* menu, QPoint screenPoint);

}  // namespace pf
