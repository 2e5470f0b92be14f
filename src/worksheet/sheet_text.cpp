/*
 * Concatenates a GBK title with the slotText of each slot, each slot preceded by its separator;
 * the Clock, About and Help pages leave the text empty.
 */
#include "worksheet/sheet_text.h"

#include "worksheet/sheet_order.h"

namespace ws {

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
            // Row i holds slots i and i + 15, so i = 2 appends slots 2 then 17.
            for (int i = 1; i <= 15; ++i) {
                put(crlf, i);
                put(crlf, i + 15);
            }
            break;
        case Page::Column:
            s = rt::gbk("　竖式计算题");
            for (int i = 1; i <= 10; ++i) {
                // The doubled CR LF leaves a blank line before each question; i = 1 appends slots
                // 1, 11 and 21.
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
