#pragma once

#include <Qt>

namespace pf {

// Key state of a mouse or key event as the routines receive it: 1 Ctrl, 2 Shift, 4 Alt, added.
inline int keyState(Qt::KeyboardModifiers m) {
    return (m.testFlag(Qt::ControlModifier) ? 1 : 0) + (m.testFlag(Qt::ShiftModifier) ? 2 : 0) +
           (m.testFlag(Qt::AltModifier) ? 4 : 0);
}

}  // namespace pf
