// GBK text: the program's own string type, and the byte-wise operations on it.
//
// Every program text is a std::string holding GBK (code page 936) bytes. Lengths and cuts
// count bytes, never characters, so column layouts and the prefix search work as on paper.
// UTF-8 source literals become GBK once, through gbk(); conversion to and from Qt strings
// happens only in the platform layer.
#pragma once

#include <string>
#include <string_view>

namespace rt {

using Text = std::string;

// UTF-8 to GBK. A character that GBK cannot hold becomes "?".
Text gbk(std::string_view utf8);
// GBK to UTF-8. A byte sequence that is not GBK becomes U+FFFD.
std::string utf8(std::string_view gbkBytes);

// The leftmost / rightmost n bytes: empty for n <= 0, the whole text for n >= length.
Text left(std::string_view t, long long n);
Text right(std::string_view t, long long n);
// n ASCII spaces; empty for n <= 0.
Text spaces(long long n);

// Folds single-byte ASCII letters to lower case and leaves double-byte characters (both
// bytes) alone: a GBK trail byte may look like an ASCII letter.
Text foldCase(std::string_view t);

}  // namespace rt
