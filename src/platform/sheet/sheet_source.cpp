/*
 * Hides the data source at construction and hands out the bound provider's table, stopping when
 * none is bound.
 */
#include "platform/sheet/sheet_source.h"

#include "runtime/fatal.h"

namespace pf {

SheetSource::SheetSource(QWidget* parent) : QWidget(parent) { hide(); }

ws::SheetTable& SheetSource::table() {
    // The fatal message names the source by its object name.
    if (!provider_)
        rt::fatal("data source " + objectName().toStdString() + " is bound to no provider");
    return provider_->table();
}

}  // namespace pf
