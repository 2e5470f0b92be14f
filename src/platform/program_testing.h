// For tests only: what lets one process run the program's life cycle (program.h) more than
// once. The program itself never calls it.
#pragma once

namespace pf {

// Forgets an earlier exit and clean-up (the GUI tests run the life cycle again and again).
void resetProgramState();

}  // namespace pf
