#include "worksheet/counts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "test_support.h"
#include "worksheet/generation.h"
#include "worksheet/question_list.h"

namespace {

using wstest::Boxes;

std::optional<std::string> utf8(const std::optional<rt::Text>& t) {
    if (!t) return std::nullopt;
    return rt::utf8(*t);
}

const std::string kSum30 = "请确保各个类型的题目总数等于30。";
const std::string kSum10 = "请确保各个类型的题目总数等于10。";

TEST(CheckCounts, SumMustMeetThePageTotal) {
    const struct {
        int page;
        std::vector<std::string> boxes;
        std::optional<std::string> message;
    } cases[] = {
        {0, {"3", "3", "3", "3", "3", "3", "3", "3", "3", "3"}, std::nullopt},
        {0, {"3", "3", "3", "3", "3", "3", "3", "3", "3", "2"}, kSum30},  // 29
        {0, {"3", "3", "3", "3", "3", "3", "3", "3", "3", "4"}, kSum30},  // 31
        {0, {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}, kSum30},
        {0, {}, kSum30},  // all empty
        {0, {"40", "-10"}, std::nullopt},
        {1, {"31", "-1", "0", "0", "0", "0"}, std::nullopt},
        {1, {"29.99999999"}, std::nullopt},  // within 1e-7
        {1, {"29.9999"}, kSum30},
        {2, {"30", "", "", ""}, std::nullopt},  // an empty box counts 0
        {2, {"１２", "18"}, std::nullopt},      // full-width digits count like ASCII
        {2, {"-", "30"}, std::nullopt},         // a lone "-" counts 0
        {2, {"3-1", "27"}, std::nullopt},       // reading stops at the second "-"
        {2, {"007", "23"}, std::nullopt},
        {2, {"abc", "30"}, std::nullopt},
        {3, {"3", "3", "2", "2"}, std::nullopt},
        {3, {"30"}, kSum10},
        {3, {"1e999", "-1e999", "10"}, std::nullopt},  // huge counts cancel out here
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.boxes));
        const Boxes boxes(c.page, c.boxes);
        EXPECT_EQ(utf8(ws::CheckCounts(c.page, boxes.reader())), c.message);
    }
}

TEST(CheckCounts, MessageIsGbk) {
    const auto m = ws::CheckCounts(0, Boxes().reader());
    ASSERT_TRUE(m);
    EXPECT_EQ(m->substr(0, 2), "\xC7\xEB");             // 请
    EXPECT_EQ(m->substr(m->size() - 4), "30\xA1\xA3");  // 30。
    EXPECT_FALSE(ws::CheckCounts(4, Boxes().reader()));
}

std::string capacityMessage(const char* label, int n) {
    return "“" + std::string(label) + "”最多只能出" + std::to_string(n) +
           "道不同的题目，请重新设置题目数量。";
}

TEST(CheckCapacity, RefusesTheFirstSubKindAskedForMoreThanItCanMake) {
    const struct {
        int page;
        std::vector<std::string> boxes;
        std::optional<std::string> message;
    } cases[] = {
        {3, {"13", "-3", "0", "0"}, capacityMessage("◆　整点时间", 12)},
        {3, {"12", "-2", "0", "0"}, std::nullopt},
        {3, {"0", "0", "121", "-111"}, capacityMessage("◆　分钟逢5的时间", 120)},
        {3, {"0", "0", "0", "721"}, capacityMessage("◆　时间完全随机", 720)},
        {3, {"1e999", "-1e999", "10"}, capacityMessage("◆　整点时间", 12)},
        {0, {"-10", "", "", "", "", "", "40"}, capacityMessage("◆　20以内退位减法", 36)},
        {0, {"", "", "", "", "", "", "36"}, std::nullopt},
        {0, {"", "", "", "", "", "", "36.5"}, capacityMessage("◆　20以内退位减法", 36)},
        {0, {"", "", "", "", "", "", "36.00000005"}, std::nullopt},  // the loop stops at 36
        // Row 1: 41 additions and 39 subtractions at most, so 80; 81 would need 40 subtractions.
        {0, {"80"}, std::nullopt},
        {0, {"81"}, capacityMessage("◆　10以内加减法", 80)},
        {0, {"80.5"}, capacityMessage("◆　10以内加减法", 80)},
        // Row 3: 511 gives 256 of shape A and 255 of shape B.
        {0, {"", "", "511"}, std::nullopt},
        {0, {"", "", "512"}, capacityMessage("◆　加减混合运算", 511)},
        {0, {"", "", "1e999"}, capacityMessage("◆　加减混合运算", 511)},
        {0, {"-1e999", "", "-1e999"}, std::nullopt},                 // nothing to make
        {0, {"", "", "", "", "359", "", "", "3115"}, std::nullopt},  // shared texts: the guard's
        {1, {"82", "", "65"}, capacityMessage("◆　乘法口诀", 81)},   // first in row order
        {1, {"", "", "65", "", "", "532"}, capacityMessage("◆　100以内除法", 64)},
        {1, {"", "", "", "1313"}, capacityMessage("◆　除法连加减", 1312)},
        {2, {"", "", "", "57"}, capacityMessage("◆　二位数以内除法", 56)},
        {2, {"7921", "4005", "712", "56"}, std::nullopt},
        {2, {"7921.5"}, capacityMessage("◆　二位数以内加法", 7921)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.boxes));
        const Boxes boxes(c.page, c.boxes);
        EXPECT_EQ(utf8(ws::CheckCapacity(c.page, boxes.reader())), c.message);
    }
}

TEST(CheckCapacity, GenerationRefusesBeforeDrawingAnything) {
    rt::setRandomState(77);
    const Boxes boxes(3, {"13", "-3", "0", "0"});
    ws::QuestionList list;
    const ws::GenerationResult r = ws::GenerateForPage(3, boxes.reader(), list);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(rt::utf8(r.message), capacityMessage("◆　整点时间", 12));
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(rt::randomState(), 77u);  // not even seeded
}

TEST(PlannedQuestions, PerPhaseAndShape) {
    const struct {
        ws::LoopShape shape;
        double n;
        double first, second;
    } cases[] = {
        {ws::LoopShape::Plain, 3, 3, 0},
        {ws::LoopShape::Plain, 2.5, 3, 0},
        {ws::LoopShape::Plain, 3.00000005, 3, 0},
        {ws::LoopShape::Plain, 0.00000005, 0, 0},
        {ws::LoopShape::Plain, -4, 0, 0},
        // Row 1: int(floor(n / 2) + 1) additions, the rest subtractions.
        {ws::LoopShape::Split, 1, 1, 0},
        {ws::LoopShape::Split, 2, 2, 0},
        {ws::LoopShape::Split, 3, 2, 1},
        {ws::LoopShape::Split, 10, 6, 4},
        {ws::LoopShape::Split, 30, 16, 14},
        {ws::LoopShape::Split, 2.5, 2, 1},
        {ws::LoopShape::Split, 0.5, 1, 0},
        {ws::LoopShape::Split, 0, 0, 0},
        {ws::LoopShape::Split, -7, 0, 0},
        // Row 3: shape A while made <= n \ 2.
        {ws::LoopShape::Shaped, 1, 1, 0},
        {ws::LoopShape::Shaped, 2, 2, 0},
        {ws::LoopShape::Shaped, 3, 2, 1},
        {ws::LoopShape::Shaped, 10, 6, 4},
        {ws::LoopShape::Shaped, 30, 16, 14},
        {ws::LoopShape::Shaped, 2.5, 2, 1},
        {ws::LoopShape::Shaped, 0.5, 1, 0},
        {ws::LoopShape::Shaped, -3, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.shape) << " n=" << c.n);
        const ws::Planned p = ws::plannedQuestions(c.shape, c.n);
        EXPECT_EQ(p.first, c.first);
        EXPECT_EQ(p.second, c.second);
    }
}

}  // namespace
