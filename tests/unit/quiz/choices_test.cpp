// The answer choices: the arrangement for each position, the worked examples, the drawn
// position, and the whole question as the quiz window makes it.
#include "quiz/choices.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "quiz/answer_check.h"
#include "quiz/question.h"
#include "quiz_fixture.h"

namespace {

using quiztest::StoppedClock;
using Captions = std::array<std::string, 4>;

Captions captions(int answer, int position) {
    const auto c = quiz::choiceCaptions(answer, position);
    return {c[0], c[1], c[2], c[3]};  // ASCII only
}

TEST(AnswerChoices, ArrangementForEachPosition) {
    const struct {
        int answer, position;
        Captions expected;
    } cases[] = {
        {7, 1, {"A.7", "B.10", "C.8", "D.9"}},
        {7, 2, {"A.8", "B.7", "C.9", "D.10"}},
        {7, 3, {"A.8", "B.10", "C.7", "D.9"}},
        {7, 4, {"A.10", "B.8", "C.9", "D.7"}},
        {0, 2, {"A.1", "B.0", "C.2", "D.3"}},
        {400, 4, {"A.403", "B.401", "C.402", "D.400"}},
        {99, 3, {"A.100", "B.102", "C.99", "D.101"}},
        // A position outside 1 to 4 takes the nearest one's arrangement.
        {7, 0, {"A.7", "B.10", "C.8", "D.9"}},
        {7, 5, {"A.10", "B.8", "C.9", "D.7"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(captions(c.answer, c.position), c.expected) << c.answer << " at " << c.position;
    }
}

// Every caption reads back as the number written in it, and only the answer's reads as right.
TEST(AnswerChoices, OnlyTheAnswersCaptionIsJudgedRight) {
    for (int answer = 0; answer <= 400; ++answer) {
        for (int position = 1; position <= 4; ++position) {
            const auto c = quiz::choiceCaptions(answer, position);
            std::set<double> values;
            for (int i = 0; i < 4; ++i) {
                const bool right = quiz::isRightChoice(c[static_cast<std::size_t>(i)], answer);
                ASSERT_EQ(right, i == position - 1) << c[static_cast<std::size_t>(i)];
                values.insert(quiz::choiceValue(c[static_cast<std::size_t>(i)]));
            }
            ASSERT_EQ(values,
                      (std::set<double>{answer + 0.0, answer + 1.0, answer + 2.0, answer + 3.0}));
        }
    }
}

class AnswerPosition : public StoppedClock {};

TEST_F(AnswerPosition, DrawnFromTheSeeding) {
    const struct {
        std::uint32_t tick;
        int position;
    } cases[] = {{3, 1}, {1, 2}, {5, 3}, {4, 4}, {5000, 3}};
    for (const auto& c : cases) {
        stopAt(c.tick);
        EXPECT_EQ(quiz::drawAnswerPosition(), c.position) << "tick " << c.tick;
    }
}

TEST_F(AnswerPosition, EveryLetterGetsTheAnswer) {
    runFrom(5000);
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
        const int p = quiz::drawAnswerPosition();
        ASSERT_GE(p, 1);
        ASSERT_LE(p, 4);
        seen.insert(p);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));
}

// The question and then its choices, as one question of the quiz window draws them.
TEST_F(AnswerPosition, WholeQuestions) {
    const struct {
        std::uint32_t tick;
        int kind;
        bool beginner;
        const char* text;
        Captions expected;
    } cases[] = {
        {60, 2, true, "5－5=?", {"A.1", "B.0", "C.2", "D.3"}},
        {448, 3, false, "20×20=?", {"A.403", "B.401", "C.402", "D.400"}},
        {28, 1, true, "1＋6=?", {"A.7", "B.10", "C.8", "D.9"}},
        {48, 1, true, "6＋1=?", {"A.8", "B.10", "C.7", "D.9"}},
        {18, 1, true, "8＋4=?", {"A.13", "B.15", "C.12", "D.14"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        stopAt(c.tick);
        const auto q = quiz::drawQuizQuestion(c.kind, c.beginner);
        ASSERT_TRUE(q);
        EXPECT_EQ(rt::utf8(q->text), c.text);
        EXPECT_EQ(captions(q->answer, quiz::drawAnswerPosition()), c.expected);
    }
}

}  // namespace
