/*
 * Hides the provider as soon as it is made, so it does not appear.
 */
#include "platform/sheet/sheet_provider.h"

namespace pf {

SheetProvider::SheetProvider(QWidget* parent) : QWidget(parent) { hide(); }

}  // namespace pf
