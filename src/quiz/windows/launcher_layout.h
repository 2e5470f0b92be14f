// The quiz launcher's units.
#pragma once

#include <span>

#include "platform/layout.h"

namespace quiz {

std::span<const pf::UnitSpec> launcherUnits();

}  // namespace quiz
