// Writing files.
#pragma once

#include <QString>
#include <functional>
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

enum class ReplaceOutcome {
    Replaced,
    NotAFile,      // the path names a folder, a FIFO, a device or the like: left untouched
    CannotCreate,  // no file can be made or written there (no such folder, no permission)
    Failed,        // the content did not come out whole, or could not be put in place
};

// Makes the content of a file; true when it came out whole. `fill` gets a new, empty file, open
// as `fd` and named `path`; it may write through either.
using FileFiller = std::function<bool(int fd, const std::string& path)>;

// Replaces the file at `path` with the content `fill` makes, by the rules of writeFileReplacing:
// the content is made in a new file beside the file and takes its place only when whole, so a
// failure leaves what was at the path as it was. Where the file must be written in place, the
// content is made in a private temporary file first and copied in only when whole. A path that
// names anything but a regular file (once links are followed) is refused before anything is
// made, and never opened.
ReplaceOutcome replaceFile(const std::string& path, const FileFiller& fill);

// Whether the path names something that exists and is not a regular file, once links are
// followed: a folder, a FIFO, a device node, a socket. Never opens it.
bool namesNonRegularFile(const std::string& path);

}  // namespace pf
