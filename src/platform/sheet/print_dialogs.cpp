/*
 * Each of the three questions first looks for its test hook in sheetTestHooks() and, when one is
 * set, returns the hook's answer without showing anything. Otherwise it runs the modal dialog on
 * the given printer and reads the outcome from it. askPrinter folds that outcome into a
 * PrintDialogResult: Print, Cancel, or ServerSilent.
 */
#include "platform/sheet/print_dialogs.h"

#include <QInputDialog>
#include <QPageSetupDialog>

#include "platform/sheet/sheet_print_dialog.h"
#include "platform/sheet/sheet_test_hooks.h"

namespace pf {

namespace {

// Two layouts count as the same when paper id, orientation and millimetre margins all match, so a
// hook that only changed something else reports no chosen layout.
bool sameLayout(const QPageLayout& a, const QPageLayout& b) {
    return a.pageSize().id() == b.pageSize().id() && a.orientation() == b.orientation() &&
           a.margins(QPageLayout::Millimeter) == b.margins(QPageLayout::Millimeter);
}

}  // namespace

PrintDialogResult askPrinter(QPrinter& printer, const PrintDialogOffer& offer, QWidget* parent) {
    PrintDialogResult result;
    if (const auto& hook = sheetTestHooks().printDialog) {
        result.answer =
            hook(printer, offer.note) ? PrintDialogAnswer::Print : PrintDialogAnswer::Cancel;
        if (result.answer == PrintDialogAnswer::Print &&
            !sameLayout(printer.pageLayout(), offer.sheetLayout))
            result.chosenLayout = printer.pageLayout();
        return result;
    }
    SheetPrintDialog dialog(&printer, offer, parent);
    if (dialog.exec() == QDialog::Accepted) {
        result.answer = PrintDialogAnswer::Print;
        result.chosenLayout = dialog.chosenLayout();
    } else if (dialog.serverSilent()) {
        result.answer = PrintDialogAnswer::ServerSilent;
    }
    return result;
}

bool askPageSetup(QPrinter& printer, QWidget* parent) {
    if (const auto& hook = sheetTestHooks().pageSetupDialog) return hook(printer);
    QPageSetupDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

std::optional<int> askPageNumber(int current, int count, QWidget* parent) {
    if (const auto& hook = sheetTestHooks().pageNumber) return hook(current, count);
    bool ok = false;
    // The spin box runs from 1 to count in steps of 1 and starts at current; ok is false when the
    // user cancels.
    const int page = QInputDialog::getInt(parent, QStringLiteral("到指定页"),
                                          QStringLiteral("页码（1 - %1）：").arg(count), current, 1,
                                          count, 1, &ok);
    if (!ok) return std::nullopt;
    return page;
}

}  // namespace pf
