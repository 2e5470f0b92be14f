#include "worksheet/sheet_text.h"

namespace ws {
namespace {

// The question in sheet slot `slot` (1-based); empty when the order or the list lacks it.
rt::Text slotText(const QuestionList& list, const std::vector<int>& sheetOrder, int slot) {
    const auto i = static_cast<std::size_t>(slot - 1);
    if (i >= sheetOrder.size()) return {};
    return list.itemText(sheetOrder[i] - 1);
}

}  // namespace

rt::Text BuildSheetText(Page page, const QuestionList& list, const std::vector<int>& sheetOrder) {
    const rt::Text crlf = "\r\n";
    rt::Text s;
    auto put = [&](const rt::Text& separator, int slot) {
        s += separator;
        s += slotText(list, sheetOrder, slot);
    };
    switch (page) {
        case Page::AddSub:
        case Page::MulDiv:
            s = rt::gbk(page == Page::AddSub ? "　加减法口算题" : "　乘除法口算题");
            for (int i = 1; i <= 15; ++i) {
                put(crlf, i);
                put(crlf, i + 15);
            }
            break;
        case Page::Column:
            s = rt::gbk("　竖式计算题");
            for (int i = 1; i <= 10; ++i) {
                put(crlf + crlf, i);
                put(crlf + crlf, i + 10);
                put(crlf + crlf, i + 20);
            }
            break;
        case Page::Clock:
        case Page::About:
        case Page::Help:
            break;
    }
    return s;
}

}  // namespace ws
