/*
 * Converts each sign's UTF-8 literal to GBK once, on first use, and hands out the stored bytes by
 * enumerator.
 */
#include "runtime/signs.h"

#include <array>

#include "runtime/enum_rows.h"

namespace rt {
namespace {

struct SignRow {
    Sign sign;
    const char* utf8;
};
constexpr SignRow kSigns[] = {
    {Sign::Plus, "＋"},  {Sign::Minus, "－"},  {Sign::Times, "×"},
    {Sign::Divide, "÷"}, {Sign::Equals, "＝"},
};
static_assert(rowsFollowEnum(kSigns, &SignRow::sign, Sign::Equals));

}  // namespace

const Text& signText(Sign s) {
    // A function-local static, so gbk runs once per sign. Position i matches Sign i because the
    // static_assert above holds the rows to the enum's order.
    static const std::array<Text, kSignCount> texts = [] {
        std::array<Text, kSignCount> all;
        for (std::size_t i = 0; i < all.size(); ++i) all[i] = gbk(kSigns[i].utf8);
        return all;
    }();
    return texts[static_cast<std::size_t>(s)];
}

}  // namespace rt
