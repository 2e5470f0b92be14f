// Arbitrary clock texts through the clock sheet's layout: the input is split at line feeds
// into the question list, and each text is split at its comma into an hour and a minute and
// drawn. Any text must lay out without undefined behaviour, and every hand must end on the
// panel, however large the hour or minute.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "worksheet/clock_canvas.h"
#include "worksheet/sheet_layout.h"

namespace {

class BoundsCanvas : public ws::ClockCanvas {
public:
    void clear() override {}
    void setPenWidth(int) override {}
    void setPenColour(std::uint32_t) override {}
    void line(int x1, int y1, int x2, int y2) override {
        if (!onPanel(x1) || !onPanel(y1) || !onPanel(x2) || !onPanel(y2)) std::abort();
    }
    void ellipse(int, int, int, int) override {}
    void writeText(int, int, const rt::Text&) override {}
    int textWidth(const rt::Text& t) override { return 6 * int(t.size()); }
    int textHeight(const rt::Text&) override { return 12; }
    std::string picture() override { return "clock"; }

private:
    static bool onPanel(int v) { return v >= 0 && v <= 128; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view in(reinterpret_cast<const char*>(data), size);
    ws::QuestionList list;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= in.size() && list.count() < 10; ++i) {
        if (i == in.size() || in[i] == '\n') {
            list.add(rt::Text(in.substr(start, i - start)));
            start = i + 1;
        }
    }
    ws::SheetTable table;
    BoundsCanvas panel;
    ws::LayOutSheet(ws::Page::Clock, list, {}, table, panel);
    if (table.rows() != 11 || table.columns() != 4) std::abort();
    return 0;
}
