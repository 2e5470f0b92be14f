// UTF-8 to GBK of a long paste, 100,000 characters, as a count box's text is read: Chinese
// (all in GBK), Hangul syllables and emoji (none in GBK), and a mix of the three with ASCII.
// The "Fresh" runs convert in a new thread each time, so no character has been met before.
#include <benchmark/benchmark.h>

#include <string>
#include <thread>

#include "runtime/text.h"

namespace {

constexpr int kCharacters = 100'000;

void appendUtf8(std::string& s, char32_t c) {
    if (c < 0x80) {
        s += char(c);
    } else if (c < 0x800) {
        s += char(0xC0 | (c >> 6));
        s += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += char(0xE0 | (c >> 12));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
    } else {
        s += char(0xF0 | (c >> 18));
        s += char(0x80 | ((c >> 12) & 0x3F));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
    }
}

// 0: CJK ideographs U+4E00.., 1: Hangul syllables U+AC00.. (all 11,172 in turn), 2: emoji
// U+1F600.., 3: the three and ASCII digits in turn.
std::string paste(int kind) {
    std::string s;
    for (int i = 0; i < kCharacters; ++i) {
        const int k = kind == 3 ? i % 4 : kind;
        switch (k) {
            case 0:
                appendUtf8(s, char32_t(0x4E00 + i % 20902));
                break;
            case 1:
                appendUtf8(s, char32_t(0xAC00 + i % 11172));
                break;
            case 2:
                appendUtf8(s, char32_t(0x1F600 + i % 80));
                break;
            default:
                appendUtf8(s, char32_t('0' + i % 10));
                break;
        }
    }
    return s;
}

void BM_GbkPaste(benchmark::State& state) {
    const std::string text = paste(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(rt::gbk(text));
    state.SetItemsProcessed(state.iterations() * kCharacters);
}
BENCHMARK(BM_GbkPaste)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_GbkPasteFresh(benchmark::State& state) {
    const std::string text = paste(int(state.range(0)));
    for (auto _ : state) {
        std::thread([&] { benchmark::DoNotOptimize(rt::gbk(text)); }).join();
    }
    state.SetItemsProcessed(state.iterations() * kCharacters);
}
BENCHMARK(BM_GbkPasteFresh)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
