// The quiz window's units.
#pragma once

#include <span>

#include "platform/layout.h"

namespace quiz {

std::span<const pf::UnitSpec> quizWindowUnits();

}  // namespace quiz
