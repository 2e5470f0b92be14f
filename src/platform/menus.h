// Menus: the owner-drawn look every menu of a window gets, and pop-ups at a screen point.
#pragma once

#include <QMenu>
#include <QPoint>
#include <functional>

namespace pf {

// The look that the program's menus are drawn in.
void applyMenuLook(QMenu* menu);

// Pops the menu's items up with its top-left corner at the screen point; returns when the
// menu closes (a chosen item has run its routine by then).
void popUpMenu(QMenu* menu, QPoint screenPoint);

}  // namespace pf
