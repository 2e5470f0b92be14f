// The dialogs of printing: Qt's print dialog, its page-setup dialog and a question for a page
// number. Tests answer all three through their hooks (test_hooks.h).
#pragma once

#include <optional>

class QPrinter;
class QWidget;

namespace pf {

// The print dialog on `printer`: true when the user chose to print, with the printer (or the
// PDF file) and its options set on `printer`.
bool askPrinter(QPrinter& printer, QWidget* parent);

// The page-setup dialog on `printer`: true when the user confirmed, with the paper, the
// orientation and the margins set on `printer`.
bool askPageSetup(QPrinter& printer, QWidget* parent);

// Asks for a page from 1 to `count`, offering `current`; nothing when the user cancelled.
std::optional<int> askPageNumber(int current, int count, QWidget* parent);

}  // namespace pf
