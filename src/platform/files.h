// Writing files.
#pragma once

#include <QString>
#include <string_view>

namespace pf {

// Writes the bytes to the file, creating it or replacing what it held. The bytes go to a
// temporary file in the same folder first, which then takes the file's place, so a failed
// write leaves an existing file as it was. False for an empty name or any failure.
bool writeFileReplacing(const QString& path, std::string_view bytes);

}  // namespace pf
