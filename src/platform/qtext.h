// The boundary between the program's GBK texts and Qt's strings.
#pragma once

#include <QString>

#include "runtime/text.h"

namespace pf {

// A GBK program text as a QString.
QString qs(std::string_view gbkText);
// A QString as a GBK program text.
rt::Text gbkOf(const QString& s);

}  // namespace pf
