// Judging a caption against the answer, and the feedback texts as GBK bytes.
#include "quiz/answer_check.h"

#include <gtest/gtest.h>

#include "quiz/texts.h"
#include "quiz_fixture.h"

namespace {

using quiztest::bytes;

// Each caption is read to a number by choiceValue, and isRightChoice judges it against the answer
// within a small tolerance: 12.00000001 passes for 12, 12.0000002 does not.
TEST(AnswerCheck, CaptionAgainstAnswer) {
    const struct {
        const char* caption;  // UTF-8
        int answer;
        double value;
        // value is what choiceValue reads from the caption, and right is what isRightChoice gives
        // for this answer.
        bool right;
    } cases[] = {
        {"C.12", 12, 12, true},
        {"A.15", 12, 15, false},
        {"B.0", 0, 0, true},
        {"D.400", 400, 400, true},
        {"A.", 0, 0, true},  // nothing after the letter reads as 0
        {"A.", 1, 0, false},
        {"A", 0, 0, true},
        {"", 3, 0, false},
        {"A.１２", 12, 12, true},                  // full-width digits read as digits
        {"A.12.00000001", 12, 12.00000001, true},  // within the tolerance
        {"A.12.0000002", 12, 12.0000002, false},
        {"A.-3", 3, -3, false},
        {"A.7abc", 7, 7, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        // The UTF-8 literal is turned into GBK bytes first, so full-width digits such as １２ reach
        // the reader in the encoding it gets in the program.
        const rt::Text caption = rt::gbk(c.caption);
        EXPECT_DOUBLE_EQ(quiz::choiceValue(caption), c.value);
        EXPECT_EQ(quiz::isRightChoice(caption, c.answer), c.right);
    }
}

TEST(FeedbackTexts, GbkBytes) {
    // The number is written as its ASCII digit bytes, so 12 shows as 31 32 between the fixed GBK
    // words.
    EXPECT_EQ(quiz::questionNumberText(1), bytes("B5DA 20 31 20 CCE2"));
    EXPECT_EQ(quiz::questionNumberText(12), bytes("B5DA 20 3132 20 CCE2"));
    EXPECT_EQ(quiz::rightCounterText(1), bytes("D5FD C8B7 A3BA 31 20 CCE2"));
    EXPECT_EQ(quiz::wrongCounterText(10), bytes("B4ED CEF3 A3BA 3130 20 CCE2"));
    EXPECT_EQ(quiz::skippedCounterText(0), bytes("CCF8 B9FD A3BA 30 20 CCE2"));
    EXPECT_EQ(quiz::answerHintText(12), bytes("D5FD C8B7 B4F0 B0B8 CAC7 A3BA 3132"));
    EXPECT_EQ(quiz::rightMarkText(), bytes("D5FD C8B7"));
    EXPECT_EQ(quiz::wrongMarkText(), bytes("B4ED CEF3"));
}

}  // namespace
