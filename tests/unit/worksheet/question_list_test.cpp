#include "worksheet/question_list.h"

#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <string>

namespace {

ws::QuestionList listOf(std::initializer_list<const char*> items) {
    ws::QuestionList list;
    for (const char* t : items) list.add(t);
    return list;
}

TEST(QuestionList, SearchFindsTheFirstItemBeginningWithTheText) {
    const ws::QuestionList list = listOf({"3,50", "12,5", "3,5", "Ab1", "3,30"});
    const struct {
        const char* text;
        int index;
    } cases[] = {
        {"3,5", 0},                   // "3,50" begins with "3,5": the prefix test refuses 3,5
        {"3,50", 0},  {"3,3", 4},     // refused once 3,30 is listed
        {"3,30", 4},  {"3,", 0},      // several match: the first added wins
        {"3,55", -1}, {"12,50", -1},  // an item that is a beginning of the text does not match
        {"1", 1},     {"ab", 3},      // ASCII letters without regard to case
        {"AB1", 3},   {"Ab12", -1},  {"", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(list.search(c.text), c.index);
    }
}

TEST(QuestionList, ClockTextsMeetThePrefixTestOneWayOnly) {
    ws::QuestionList list;
    EXPECT_EQ(list.search("3,5"), -1);
    list.add("3,5");
    EXPECT_EQ(list.search("3,50"), -1);  // 3,50 is accepted after 3,5 ...
    list.add("3,50");
    list.clear();
    list.add("3,50");
    EXPECT_EQ(list.search("3,5"), 0);  // ... but 3,5 is refused after 3,50
    list.add("3,30");
    EXPECT_EQ(list.search("3,3"), 1);
    EXPECT_EQ(list.search("3,0"), -1);
    EXPECT_EQ(list.search("13,5"), -1);  // hours never get in each other's way
}

TEST(QuestionList, TrailBytesOfDoubleByteCharactersAreNotFolded) {
    // 丄 is 81 41 and 乤 is 81 61: the second byte looks like "A" / "a" but is no letter.
    const ws::QuestionList list = listOf({"\x81\x41"});
    EXPECT_EQ(list.search("\x81\x41"), 0);
    EXPECT_EQ(list.search("\x81\x61"), -1);
}

TEST(QuestionList, AddItemTextCountAndClear) {
    ws::QuestionList list;
    EXPECT_EQ(list.add("7 \xA1\xC1 8 \xA3\xBD"), 0);
    EXPECT_EQ(list.add("x"), 1);
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.itemText(0), "7 \xA1\xC1 8 \xA3\xBD");
    EXPECT_EQ(list.itemText(2), "");
    EXPECT_EQ(list.itemText(-1), "");
    list.clear();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.search(""), -1);
    EXPECT_EQ(list.search("x"), -1);
    EXPECT_EQ(list.add("x"), 0);
}

TEST(QuestionList, SearchAgreesWithAPlainScanOnRandomTexts) {
    // A small alphabet gives many prefixes, equal texts and case variants.
    const std::string alphabet = "aAb1,";
    std::mt19937 gen(7);
    auto randomText = [&] {
        std::string t(gen() % 5, ' ');
        for (char& ch : t) ch = alphabet[gen() % alphabet.size()];
        return t;
    };
    auto lower = [](std::string s) {
        for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        return s;
    };
    ws::QuestionList list;
    for (int round = 0; round < 400; ++round) {
        const std::string q = randomText();
        int expected = -1;
        for (int i = 0; i < list.count(); ++i) {
            if (lower(list.items()[static_cast<std::size_t>(i)]).starts_with(lower(q))) {
                expected = i;
                break;
            }
        }
        ASSERT_EQ(list.search(q), expected) << "query '" << q << "'";
        list.add(randomText());
    }
}

}  // namespace
