// Feeds arbitrary bytes to the sheet table loader. A refused byte set must leave the table
// as it was; a loaded one must encode to bytes that load again to the same encoding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "worksheet/sheet_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    ws::SheetTable table;
    table.rowHeights = {1};
    table.columnWidths = {2};
    table.cells.resize(1);
    table.cells[0].content = "kept";
    const std::string before = ws::encodeSheetTable(table);

    if (!ws::loadSheetTable(bytes, table)) {
        if (ws::encodeSheetTable(table) != before) std::abort();
        return 0;
    }
    if (table.cells.size() != std::size_t(table.rows()) * std::size_t(table.columns())) {
        std::abort();
    }
    const std::string encoded = ws::encodeSheetTable(table);
    if (encoded != bytes.substr(0, encoded.size())) std::abort();  // the bytes it read
    ws::SheetTable again;
    if (!ws::loadSheetTable(encoded, again)) std::abort();
    if (ws::encodeSheetTable(again) != encoded) std::abort();
    return 0;
}
