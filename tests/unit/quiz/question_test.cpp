// Quiz questions with the clock stopped: exact texts and answers at both levels, the order of
// the draws, the worked edge cases, and the ranges over many questions.
#include "quiz/question.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "quiz_fixture.h"
#include "runtime/number.h"

namespace {

using quiztest::bytes;
using quiztest::StoppedClock;

class QuizQuestion : public StoppedClock {};

std::string utf8Text(const quiz::QuizQuestion& q) { return rt::utf8(q.text); }

// From the start-up state with the clock at 5000, the seeding's four draws are 16366, 10231,
// 16527 and 27677. 初级 keeps the first and third, 高级 the second and fourth.
TEST_F(QuizQuestion, FirstQuestionOfEachKindAtBothLevels) {
    const struct {
        int kind;
        bool beginner;
        const char* text;
        int answer;
    } cases[] = {
        {1, true, "7＋8=?", 15},    {1, false, "72＋58=?", 130}, {2, true, "8－7=?", 1},
        {2, false, "72－58=?", 14}, {3, true, "7×8=?", 56},      {3, false, "12×18=?", 216},
        {4, true, "6÷2=?", 3},      {4, false, "60÷6=?", 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << (c.beginner ? " 初级" : " 高级"));
        stopAt(5000);
        const auto q = quiz::drawQuizQuestion(c.kind, c.beginner);
        ASSERT_TRUE(q);
        EXPECT_EQ(utf8Text(*q), c.text);
        EXPECT_EQ(q->answer, c.answer);
    }
}

TEST_F(QuizQuestion, BothLevelsUseTheSameDraws) {
    for (int kind = 1; kind <= 4; ++kind) {
        SCOPED_TRACE(kind);
        stopAt(5000);
        ASSERT_TRUE(quiz::drawQuizQuestion(kind, true));
        const std::uint32_t afterBeginner = rt::randomState();
        stopAt(5000);
        ASSERT_TRUE(quiz::drawQuizQuestion(kind, false));
        EXPECT_EQ(rt::randomState(), afterBeginner);
    }
}

TEST_F(QuizQuestion, SignsAreTheFullWidthGbkBytes) {
    const struct {
        int kind;
        const char* hex;
    } cases[] = {
        {1, "37 A3 AB 38 3D 3F"},
        {2, "38 A3 AD 37 3D 3F"},
        {3, "37 A1 C1 38 3D 3F"},
        {4, "36 A1 C2 32 3D 3F"},
    };
    for (const auto& c : cases) {
        stopAt(5000);
        EXPECT_EQ(quiz::drawQuizQuestion(c.kind, true)->text, bytes(c.hex)) << c.kind;
    }
}

// The clock readings below were chosen so that the first question is the named edge case.
TEST_F(QuizQuestion, EdgeCases) {
    const struct {
        std::uint32_t tick;
        int kind;
        bool beginner;
        const char* text;
        int answer;
    } cases[] = {
        {47, 2, true, "7－3=?", 4},  // x = 3, y = 7: the larger stands first
        {60, 2, true, "5－5=?", 0},  // equal operands
        {25, 2, false, "76－76=?", 0},
        {18535, 1, false, "100＋100=?", 200},  // the largest addition
        {25, 3, true, "1×1=?", 1},
        {128, 3, false, "20×20=?", 400},
        {19, 4, true, "5÷1=?", 5},
        {25, 4, false, "100÷10=?", 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        stopAt(c.tick);
        const auto q = quiz::drawQuizQuestion(c.kind, c.beginner);
        ASSERT_TRUE(q);
        EXPECT_EQ(utf8Text(*q), c.text);
        EXPECT_EQ(q->answer, c.answer);
    }
}

TEST_F(QuizQuestion, UnknownKindMakesNothing) {
    for (int kind : {0, 5, -1}) EXPECT_FALSE(quiz::drawQuizQuestion(kind, true)) << kind;
}

// The two operands, read around the sign.
struct Operands {
    double first = -1, second = -1;
};
Operands split(const rt::Text& text, int kind) {
    static const char* signs[] = {"＋", "－", "×", "÷"};
    const rt::Text sign = rt::gbk(signs[kind - 1]);
    const auto at = text.find(sign);
    if (at == rt::Text::npos || text.size() < 2 || text.substr(text.size() - 2) != "=?") return {};
    return {rt::num(text.substr(0, at)),
            rt::num(text.substr(at + sign.size(), text.size() - 2 - at - sign.size()))};
}

TEST_F(QuizQuestion, OperandsAndAnswersStayInTheirRanges) {
    const struct {
        int kind;
        bool beginner;
        int lo, hi;              // each operand (division: the divisor)
        int answerLo, answerHi;  // division: the quotient
    } cases[] = {
        {1, true, 1, 10, 2, 20},    {1, false, 11, 100, 22, 200}, {2, true, 1, 10, 0, 9},
        {2, false, 11, 100, 0, 89}, {3, true, 1, 10, 1, 100},     {3, false, 11, 20, 121, 400},
        {4, true, 1, 5, 1, 5},      {4, false, 5, 10, 5, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << (c.beginner ? " 初级" : " 高级"));
        runFrom(5000);
        int lowest = 1 << 30, highest = -1;
        for (int i = 0; i < 20000; ++i) {
            const auto q = quiz::drawQuizQuestion(c.kind, c.beginner);
            ASSERT_TRUE(q);
            const Operands o = split(q->text, c.kind);
            const double divisor = o.second;
            if (c.kind == 4) {
                ASSERT_GE(divisor, c.lo);
                ASSERT_LE(divisor, c.hi);
                ASSERT_EQ(o.first, q->answer * divisor) << rt::utf8(q->text);
            } else {
                ASSERT_GE(o.first, c.lo) << rt::utf8(q->text);
                ASSERT_LE(o.first, c.hi) << rt::utf8(q->text);
                ASSERT_GE(o.second, c.lo) << rt::utf8(q->text);
                ASSERT_LE(o.second, c.hi) << rt::utf8(q->text);
            }
            if (c.kind == 2) {
                ASSERT_GE(o.first, o.second) << rt::utf8(q->text);
            }
            ASSERT_GE(q->answer, c.answerLo) << rt::utf8(q->text);
            ASSERT_LE(q->answer, c.answerHi) << rt::utf8(q->text);
            lowest = std::min(lowest, q->answer);
            highest = std::max(highest, q->answer);
        }
        // Many questions reach both ends of the answers.
        EXPECT_EQ(lowest, c.answerLo);
        EXPECT_EQ(highest, c.answerHi);
    }
}

}  // namespace
