// Where tests answer the sheet's printing dialogs: the print dialog, the page-setup dialog and
// the question for a page to go to. Each hook, while set, takes the place of the real dialog.
// They are set only through a ScopedSheetTestHooks, which clears every hook when it ends, so a
// hook cannot leak from one test into the next.
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "platform/scoped_hooks.h"

class QPrinter;

namespace pf {

struct SheetTestHooks {
    // The print dialog for `printer`, with the line it shows above its choices (empty for
    // none): may choose a printer or a file on it; true prints, false cancels. A page layout
    // it leaves on the printer counts as chosen under 属性.
    std::function<bool(QPrinter& printer, const QString& note)> printDialog;
    // The page-setup dialog for `printer`: may change its page layout; true keeps the change,
    // false cancels.
    std::function<bool(QPrinter& printer)> pageSetupDialog;
    // The question for a page to go to, offering `current` of pages 1 to `count`; the number
    // typed, or nothing for a cancel.
    std::function<std::optional<int>(int current, int count)> pageNumber;
};

// The hooks in force; all empty outside a ScopedSheetTestHooks.
inline const SheetTestHooks& sheetTestHooks() { return ScopedHooks<SheetTestHooks>::inForce(); }

using ScopedSheetTestHooks = ScopedHooks<SheetTestHooks>;

}  // namespace pf
