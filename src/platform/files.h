// Writing files.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace pf {

// Writes the bytes to the file, creating it or replacing what it held, as a plain write would
// allow it: a file the user may not write is refused, a link is written through (creating the
// file it names), and the file keeps its mode and owner.
//
// Where it can, the bytes go to a temporary file beside the file first, which then takes its
// place, so a failed write leaves the old content whole. Where that would change more than a
// plain write does (the folder takes no new file, the owner could not be kept, the file has
// other names), the file is written in place. False for an empty name or any failure.
bool writeFileReplacing(const QString& path, std::string_view bytes);
bool writeFileReplacing(const std::string& path, std::string_view bytes);

}  // namespace pf
