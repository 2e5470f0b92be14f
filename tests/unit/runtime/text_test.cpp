#include "runtime/text.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

using rt::gbk;
using rt::utf8;

struct Pair {
    const char* utf8;
    std::string gbk;
};

// The operator and rule texts of the sheets, byte for byte as code page 936 has them.
TEST(GbkText, ConvertsToCodePage936Bytes) {
    const Pair cases[] = {
        {" ＋ ", "\x20\xA3\xAB\x20"},
        {" － ", "\x20\xA3\xAD\x20"},
        {" ＝", "\x20\xA3\xBD"},
        {" × ", "\x20\xA1\xC1\x20"},
        {" ÷ ", "\x20\xA1\xC2\x20"},
        {"─", "\xA9\xA4"},
        {"—", "\xA1\xAA"},  // U+2014; U+2015 is another character
        {"\u3000", "\xA1\xA1"},
        {"◆", "\xA1\xF4"},
        {"·", "\xA1\xA4"},
        {"€", "\x80"},
        {"中文", "\xD6\xD0\xCE\xC4"},
        {"丂", "\x81\x40"},
        {"abc 123", "abc 123"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(gbk(c.utf8), c.gbk);
        EXPECT_EQ(utf8(c.gbk), c.utf8);
    }
    EXPECT_EQ(gbk("\u2015"), "\xA8\x44");
    EXPECT_EQ(utf8("\xA8\x44"), "\u2015");
}

TEST(GbkText, KeepsEmbeddedNulBytes) {
    const std::string s("a\0b", 3);
    EXPECT_EQ(gbk(s), s);
    EXPECT_EQ(utf8(s), s);
}

// Longer than the conversion buffer, so the output is gathered in several steps.
TEST(GbkText, ConvertsLongTextWhole) {
    std::string u, g;
    for (int i = 0; i < 1000; ++i) {
        u += "中z";
        g += "\xD6\xD0z";
    }
    EXPECT_EQ(gbk(u), g);
    EXPECT_EQ(utf8(g), u);
}

TEST(GbkText, UnconvertibleCharacterBecomesQuestionMark) {
    const Pair cases[] = {
        {"a😀b", "a?b"},                         // outside GBK
        {"・", "?"},                            // U+30FB: no GBK code
        {"a\xFFz", "a?z"},                      // not UTF-8
        {"\x80", "?"},                          // stray continuation byte
        {"中\xE4\xB8文", "\xD6\xD0?\xCE\xC4"},  // cut short inside the text
        {"a\xE4\xB8", "a?"},                    // cut short at the end
        {"\xF0\x9F", "?"},
        {"\xED\xA0\x80x", "?x"},  // a surrogate code
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gbk);
        EXPECT_EQ(gbk(c.utf8), c.gbk);
    }
}

// After the first character GBK lacks, the rest goes one character at a time: the same bytes
// as before, a second time round included.
TEST(GbkText, MixedTextAfterAnUnconvertibleCharacter) {
    const std::string mixed = "a😀中가\xE4\xB8z€·・\U000E0001丂１\xED\xA0\x80\xF0\x9F\x98\x80x\xC3";
    const std::string bytes =
        "a?\xD6\xD0?"       // a, an emoji, 中, a Hangul syllable
        "?z\x80\xA1\xA4?"   // cut short before z, €, the middle dot, U+30FB
        "\x81\x40\xA3\xB1"  // a language tag gives nothing; 丂, a full-width 1
        "??x?";             // a surrogate, an emoji, x, a lead byte at the end
    EXPECT_EQ(gbk(mixed), bytes);
    EXPECT_EQ(gbk(mixed + mixed), bytes + bytes);
    EXPECT_EQ(gbk("中" + mixed), "\xD6\xD0" + bytes);
}

// Every character converts as it does on its own, after a character GBK lacks too.
TEST(GbkText, EveryCharacterAloneOrAfterARefusal) {
    int converted = 0;
    for (char32_t c = 0x80; c <= 0x10FFFF; ++c) {
        if (c == 0xD800) c = 0xE000;
        std::string u;
        if (c < 0x800) {
            u = {char(0xC0 | (c >> 6)), char(0x80 | (c & 0x3F))};
        } else if (c < 0x10000) {
            u = {char(0xE0 | (c >> 12)), char(0x80 | ((c >> 6) & 0x3F)), char(0x80 | (c & 0x3F))};
        } else {
            u = {char(0xF0 | (c >> 18)), char(0x80 | ((c >> 12) & 0x3F)),
                 char(0x80 | ((c >> 6) & 0x3F)), char(0x80 | (c & 0x3F))};
        }
        const std::string alone = gbk(u);
        converted += alone != "?";
        ASSERT_EQ(gbk("\xFF" + u + "z" + u), "?" + alone + "z" + alone) << std::hex << unsigned(c);
    }
    EXPECT_EQ(converted, 21791 + 1 + 128);  // two-byte codes, €, and the dropped tags
}

TEST(GbkText, BytesThatAreNotGbkBecomeReplacementCharacter) {
    const Pair cases[] = {
        {"\uFFFD", "\xFF"},          // never a GBK byte
        {"a\uFFFD", "a\x81"},        // lead byte without its trail at the end
        {"\uFFFD0z", "\x81\x30z"},   // '0' is no trail byte: it stays a character
        {"\uFFFDx", "\xAA\xA1x"},    // a user-defined code: one character, one mark
        {"\uFFFD\x7F", "\x81\x7F"},  // 7F is no trail byte either
        {"\uFFFD中", "\xFE\xFE\xD6\xD0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(utf8(c.gbk), c.utf8);
    }
}

struct Cut {
    long long n;
    const char* left;
    const char* right;
};

TEST(GbkText, LeftAndRightCutBytes) {
    const Cut cases[] = {
        {LLONG_MIN, "", ""},
        {-1, "", ""},
        {0, "", ""},
        {1, "a", "f"},
        {5, "abcde", "bcdef"},
        {6, "abcdef", "abcdef"},
        {7, "abcdef", "abcdef"},
        {LLONG_MAX, "abcdef", "abcdef"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(rt::left("abcdef", c.n), c.left);
        EXPECT_EQ(rt::right("abcdef", c.n), c.right);
    }
    EXPECT_EQ(rt::left("", 3), "");
    EXPECT_EQ(rt::right("", 3), "");
}

TEST(GbkText, CutsCountBytesNotCharacters) {
    const std::string t = "\xD6\xD0\xCE\xC4";  // 中文
    EXPECT_EQ(rt::left(t, 1), "\xD6");
    EXPECT_EQ(rt::left(t, 3), "\xD6\xD0\xCE");
    EXPECT_EQ(rt::right(t, 1), "\xC4");
    EXPECT_EQ(rt::right(t, 2), "\xCE\xC4");
}

TEST(GbkText, Spaces) {
    EXPECT_EQ(rt::spaces(LLONG_MIN), "");
    EXPECT_EQ(rt::spaces(-2), "");
    EXPECT_EQ(rt::spaces(0), "");
    EXPECT_EQ(rt::spaces(1), " ");
    EXPECT_EQ(rt::spaces(4), "    ");
}

TEST(GbkText, FoldCaseLowersAsciiLettersOnly) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"AbC xyZ 09@[`{", "abc xyz 09@[`{"},
        {"\x81\x41Q", "\x81\x41q"},  // trail byte 'A' stays, 'Q' folds
        {"\xA3\xC1", "\xA3\xC1"},    // full-width Ａ is no ASCII letter
        {"\x81\x81Q", "\x81\x81q"},  // 81 81 is one character, then 'Q'
        {"Q\x81\x5A\x81\x5A", "q\x81\x5A\x81\x5A"},
        {"\x81\x7FQ", "\x81\x7Fq"},  // 7F is no trail byte
        {"A\x81", "a\x81"},          // lone lead byte at the end
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(rt::foldCase(c.in), c.out);
    }
}

}  // namespace
