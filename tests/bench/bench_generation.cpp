// One whole sheet per iteration, as the print and save commands make it: check the counts,
// clear the list, generate the page with typical counts, shuffle the sheet order (and, for the
// arithmetic pages, build the sheet text in a second benchmark).
#include <benchmark/benchmark.h>

#include <vector>

#include "worksheet/make_sheet.h"
#include "worksheet/sheet_text.h"

namespace {

// Typical counts of each page, in row order.
const std::vector<ws::Counts> kTypical = {
    {3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
    {5, 5, 5, 5, 5, 5},
    {8, 8, 7, 7},
    {3, 3, 2, 2},
};

// One sheet made as the commands make it: check, clear, generate, shuffle.
void BM_Sheet(benchmark::State& state) {
    const auto page = ws::Page(state.range(0));
    const ws::Counts& counts = kTypical[std::size_t(state.range(0))];
    ws::QuestionList list;
    std::vector<int> order;
    for (auto _ : state) {
        const auto r = ws::makeSheet(
            page, [&] { return counts; }, {}, list, order);
        benchmark::DoNotOptimize(r.outcome);
        benchmark::DoNotOptimize(order.data());
    }
}
BENCHMARK(BM_Sheet)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_SheetWithText(benchmark::State& state) {
    const auto page = ws::Page(state.range(0));
    const ws::Counts& counts = kTypical[std::size_t(state.range(0))];
    ws::QuestionList list;
    std::vector<int> order;
    for (auto _ : state) {
        ws::makeSheet(
            page, [&] { return counts; }, {}, list, order);
        rt::Text text = ws::BuildSheetText(page, list, order);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_SheetWithText)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
