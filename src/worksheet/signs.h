// The signs of the question texts with their spaces, as GBK bytes (made once).
#pragma once

#include "runtime/text.h"

namespace ws::signs {

const rt::Text& plus();    // " ＋ "  20 A3 AB 20
const rt::Text& minus();   // " － "  20 A3 AD 20
const rt::Text& times();   // " × "   20 A1 C1 20
const rt::Text& divide();  // " ÷ "   20 A1 C2 20
const rt::Text& equals();  // " ＝"   20 A3 BD

}  // namespace ws::signs
