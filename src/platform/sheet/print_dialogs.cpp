#include "platform/sheet/print_dialogs.h"

#include <QInputDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/test_hooks.h"

namespace pf {

bool askPrinter(QPrinter& printer, QWidget* parent) {
    if (const auto& hook = testHooks().printDialog) return hook(printer);
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool askPageSetup(QPrinter& printer, QWidget* parent) {
    if (const auto& hook = testHooks().pageSetupDialog) return hook(printer);
    QPageSetupDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

std::optional<int> askPageNumber(int current, int count, QWidget* parent) {
    if (const auto& hook = testHooks().pageNumber) return hook(current, count);
    bool ok = false;
    const int page = QInputDialog::getInt(parent, QStringLiteral("到指定页"),
                                          QStringLiteral("页码（1 - %1）：").arg(count), current, 1,
                                          count, 1, &ok);
    if (!ok) return std::nullopt;
    return page;
}

}  // namespace pf
