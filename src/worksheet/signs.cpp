/*
 * Builds every sign's padded text once, on the first call, and returns a reference into that array
 * indexed by the sign's value.
 */
#include "worksheet/signs.h"

#include <array>

namespace ws {

const rt::Text& spacedSign(rt::Sign s) {
    static const std::array<rt::Text, rt::kSignCount> texts = [] {
        std::array<rt::Text, rt::kSignCount> all;
        for (std::size_t i = 0; i < all.size(); ++i) {
            const auto sign = static_cast<rt::Sign>(i);
            all[i] = " " + rt::signText(sign) + (sign == rt::Sign::Equals ? "" : " ");
        }
        return all;
    }();
    return texts[static_cast<std::size_t>(s)];
}

}  // namespace ws
