/*
 * Keeps the grid hidden and shows its bound source's table in a preview owned by the grid's
 * window, failing fatally when unbound.
 */
#include "platform/sheet/sheet_grid.h"

#include "platform/sheet/sheet_preview.h"
#include "runtime/fatal.h"

namespace pf {

SheetGrid::SheetGrid(QWidget* parent) : QWidget(parent) { hide(); }

void SheetGrid::openPreview() {
    if (!source_) rt::fatal("grid " + objectName().toStdString() + " is bound to no data source");
    SheetPreview::showFor(source_->table(), window());
}

}  // namespace pf
