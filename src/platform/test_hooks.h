// Where tests answer the program's dialogs. Each hook, while set, takes the place of the real
// thing: the message box, the save dialog and the pop-up menus. They are set only through a
// ScopedTestHooks, which clears every hook when it ends, so a hook cannot leak from one test
// into the next.
#pragma once

#include <QPoint>
#include <QString>
#include <functional>
#include <optional>

#include "platform/scoped_hooks.h"

class QMenu;

namespace pf {

class SaveFileDialog;

struct MessageBoxCall {
    QString text;
    QString caption;
};

struct TestHooks {
    // The message box: gets its text and caption instead of showing it.
    std::function<void(const MessageBoxCall&)> messageBox;
    // The save dialog as it is about to be shown; returns the chosen path, or nothing for a
    // cancel.
    std::function<std::optional<QString>(const SaveFileDialog&)> saveDialog;
    // A pop-up menu at its screen point (it may trigger an item itself).
    std::function<void(QMenu* menu, QPoint screenPoint)> popUpMenu;
};

// The hooks in force; all empty outside a ScopedTestHooks.
inline const TestHooks& testHooks() { return ScopedHooks<TestHooks>::inForce(); }

using ScopedTestHooks = ScopedHooks<TestHooks>;

}  // namespace pf
