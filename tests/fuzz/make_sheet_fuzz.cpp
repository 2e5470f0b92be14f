// Random count texts through makeSheet: the first byte picks the page, the rest is split at
// line feeds into the contents of its count boxes, which are read with num as the window reads
// them. Every input ends in a made sheet or a refusal, never a hang.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "runtime/number.h"
#include "runtime/random.h"
#include "worksheet/make_sheet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto page = ws::kWorksheetPages[data[0] % ws::kWorksheetPages.size()];
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    ws::Counts counts(ws::subKindsOf(page).size(), 0.0);
    std::size_t row = 0, start = 0;
    for (std::size_t i = 0; i <= rest.size() && row < counts.size(); ++i) {
        if (i == rest.size() || rest[i] == '\n') {
            counts[row++] = rt::num(rest.substr(start, i - start));
            start = i + 1;
        }
    }
    rt::setTickSource([] { return 5000u; });
    ws::QuestionList list;
    std::vector<int> order;
    const auto r = ws::makeSheet(
        page, [&] { return counts; }, {}, list, order);
    switch (r.outcome) {
        case ws::MakeSheetResult::Outcome::Made:
            if (order.size() != 30 || list.count() < ws::pageTotal(page)) std::abort();
            break;
        case ws::MakeSheetResult::Outcome::Refused:
            if (r.message.empty()) std::abort();
            break;
        case ws::MakeSheetResult::Outcome::Cancelled:
            std::abort();
    }
    return 0;
}
