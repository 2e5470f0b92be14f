#include "worksheet/sheet_layout.h"

#include <optional>

#include "runtime/number.h"
#include "worksheet/clock_face.h"
#include "worksheet/sheet_codec.h"
#include "worksheet/sheet_order.h"
#include "worksheet/sheet_templates.h"

namespace ws {
namespace {

struct ClockTime {
    int hour;
    int minute;
};

// "3,5" is five past three. Each part is read as a number and cut to a whole one, held at
// the ends of the int range; a third part is ignored, and a text without both an hour and a
// minute gives nothing.
std::optional<ClockTime> parseClockText(const rt::Text& t) {
    const std::size_t comma = t.find(',');
    if (comma == rt::Text::npos) return std::nullopt;
    const std::string_view hour = std::string_view(t).substr(0, comma);
    std::string_view minute = std::string_view(t).substr(comma + 1);
    minute = minute.substr(0, minute.find(','));
    if (hour.empty() || minute.empty()) return std::nullopt;
    return ClockTime{rt::toInt(rt::num(hour)), rt::toInt(rt::num(minute))};
}

// Each picture is taken before the next face clears the panel, so the clocks are drawn in
// the order 1, 6, 2, 7, ... and the panel keeps the tenth.
void layOutClocks(const QuestionList& list, SheetTable& table, ClockCanvas& panel) {
    auto drawClock = [&](int position, int row, int column) {
        const std::optional<ClockTime> time = parseClockText(list.itemText(position - 1));
        if (!time) return;
        DrawClockFace(panel);
        DrawClockHands(panel, time->hour, time->minute);
        setCellPicture(table, row, column, panel.picture());
    };
    for (int i = 1; i <= 5; ++i) {
        drawClock(i, 2 * i + 1, 1);
        drawClock(i + 5, 2 * i + 1, 3);
    }
}

}  // namespace

void LayOutSheet(Page page, const QuestionList& list, const std::vector<int>& sheetOrder,
                 SheetTable& table, ClockCanvas& clockPanel) {
    auto put = [&](int row, int column, int slot) {
        setCellText(table, row, column, slotText(list, sheetOrder, slot));
    };
    switch (page) {
        case Page::AddSub:
        case Page::MulDiv:
            loadSheetTable(TwoColumnSheetTemplate(), table);
            for (int i = 1; i <= 15; ++i) {
                put(i + 4, 1, i);
                put(i + 4, 2, i + 15);
            }
            break;
        case Page::Column:
            loadSheetTable(ColumnArithmeticSheetTemplate(), table);
            for (int i = 1; i <= 10; ++i) {
                put(i + 4, 1, i);
                put(i + 4, 2, i + 10);
                put(i + 4, 3, i + 20);
            }
            break;
        case Page::Clock:
            loadSheetTable(ClockSheetTemplate(), table);
            layOutClocks(list, table, clockPanel);
            break;
        case Page::About:
        case Page::Help:
            break;
    }
}

}  // namespace ws
