// The signs as the one-line questions write them, as GBK bytes (made once): between two
// numbers with a space on each side, " ＋ " (20 A3 AB 20), " － ", " × ", " ÷ "; the equals
// sign ends the question with a space before it only, " ＝" (20 A3 BD).
#pragma once

#include "runtime/signs.h"
#include "runtime/text.h"

namespace ws {

const rt::Text& spacedSign(rt::Sign s);

}  // namespace ws
