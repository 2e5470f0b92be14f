#include "runtime/signs.h"

#include <array>

namespace rt {

const Text& signText(Sign s) {
    static const std::array<Text, 5> texts = {gbk("＋"), gbk("－"), gbk("×"), gbk("÷"), gbk("＝")};
    return texts[static_cast<std::size_t>(s)];
}

}  // namespace rt
