// One whole sheet per iteration, as the print and save commands make it: clear the list,
// generate the page with typical counts, shuffle the sheet order (and, for the arithmetic
// pages, build the sheet text in a second benchmark).
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "worksheet/generation.h"
#include "worksheet/pages.h"
#include "worksheet/sheet_order.h"
#include "worksheet/sheet_text.h"

namespace {

// Typical counts of each page, in row order.
const std::vector<std::vector<const char*>> kTypical = {
    {"3", "3", "3", "3", "3", "3", "3", "3", "3", "3"},
    {"5", "5", "5", "5", "5", "5"},
    {"8", "8", "7", "7"},
    {"3", "3", "2", "2"},
};

ws::BoxReader readerFor(int page, std::vector<std::pair<std::string, rt::Text>>& boxes) {
    boxes.clear();
    const auto kinds = ws::subKindsOf(page);
    for (std::size_t i = 0; i < kinds.size(); ++i)
        boxes.emplace_back(kinds[i].countBox, kTypical[page][i]);
    return [&boxes](std::string_view name) {
        for (const auto& [box, content] : boxes) {
            if (box == name) return content;
        }
        return rt::Text{};
    };
}

void BM_Sheet(benchmark::State& state) {
    const int page = static_cast<int>(state.range(0));
    std::vector<std::pair<std::string, rt::Text>> boxes;
    const ws::BoxReader read = readerFor(page, boxes);
    ws::QuestionList list;
    std::vector<int> order;
    for (auto _ : state) {
        list.clear();
        const ws::GenerationResult r = ws::GenerateForPage(page, read, list);
        ws::ShuffleSheetOrder(order);
        benchmark::DoNotOptimize(r.ok);
        benchmark::DoNotOptimize(order.data());
    }
}
BENCHMARK(BM_Sheet)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_SheetWithText(benchmark::State& state) {
    const int page = static_cast<int>(state.range(0));
    std::vector<std::pair<std::string, rt::Text>> boxes;
    const ws::BoxReader read = readerFor(page, boxes);
    ws::QuestionList list;
    std::vector<int> order;
    for (auto _ : state) {
        list.clear();
        ws::GenerateForPage(page, read, list);
        ws::ShuffleSheetOrder(order);
        rt::Text text = ws::BuildSheetText(page, list, order);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_SheetWithText)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
