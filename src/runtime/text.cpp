#include "text.h"

#include <iconv.h>

#include <cerrno>
#include <cstddef>

namespace rt {
namespace {

using Skip = std::size_t (*)(const unsigned char* p, std::size_t left);

bool isGbkLead(unsigned char b) { return b >= 0x81 && b <= 0xFE; }
bool isGbkTrail(unsigned char b) { return b >= 0x40 && b <= 0xFE && b != 0x7F; }

// Bytes of the UTF-8 character that iconv refused: a lead byte with the continuation bytes
// that follow it, or a single stray byte.
std::size_t skipUtf8(const unsigned char* p, std::size_t left) {
    std::size_t want = 0;
    if (p[0] >= 0xC2 && p[0] <= 0xDF)
        want = 1;
    else if (p[0] >= 0xE0 && p[0] <= 0xEF)
        want = 2;
    else if (p[0] >= 0xF0 && p[0] <= 0xF4)
        want = 3;
    std::size_t n = 1;
    while (n <= want && n < left && p[n] >= 0x80 && p[n] <= 0xBF) ++n;
    return n;
}

// Bytes of the GBK character that iconv refused: a lead and trail pair counts as one
// character (an unassigned code), anything else is a single stray byte.
std::size_t skipGbk(const unsigned char* p, std::size_t left) {
    return left >= 2 && isGbkLead(p[0]) && isGbkTrail(p[1]) ? 2 : 1;
}

// Both directions are opened once per thread and closed when the thread ends.
struct Converters {
    iconv_t toGbk = iconv_open("GBK", "UTF-8");
    iconv_t toUtf8 = iconv_open("UTF-8", "GBK");
    Converters() = default;
    Converters(const Converters&) = delete;
    Converters& operator=(const Converters&) = delete;
    ~Converters() {
        if (toGbk != iconv_t(-1)) iconv_close(toGbk);
        if (toUtf8 != iconv_t(-1)) iconv_close(toUtf8);
    }
};

Converters& converters() {
    thread_local Converters c;
    return c;
}

// Converts all of `in`; each character the converter refuses becomes `bad`. ASCII is the
// same in both encodings, so it passes even when the converter could not be opened.
std::string convert(iconv_t cd, std::string_view in, Skip skip, std::string_view bad) {
    std::string out;
    out.reserve(in.size() * 3 / 2);
    if (cd != iconv_t(-1)) iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in.data());  // iconv only reads its input
    std::size_t left = in.size();
    char buf[512];
    while (left > 0) {
        char* dst = buf;
        std::size_t room = sizeof buf;
        const std::size_t r = iconv(cd, &src, &left, &dst, &room);
        out.append(buf, static_cast<std::size_t>(dst - buf));
        if (r != std::size_t(-1) || left == 0) break;
        if (errno == E2BIG) continue;
        const auto* p = reinterpret_cast<const unsigned char*>(src);
        std::size_t n = 1;
        if (p[0] < 0x80) {
            out += src[0];
        } else {
            n = skip(p, left);
            out += bad;
        }
        src += n;
        left -= n;
    }
    return out;
}

}  // namespace

Text gbk(std::string_view utf8Text) { return convert(converters().toGbk, utf8Text, skipUtf8, "?"); }

std::string utf8(std::string_view gbkBytes) {
    return convert(converters().toUtf8, gbkBytes, skipGbk, "\xEF\xBF\xBD");
}

Text left(std::string_view t, long long n) {
    if (n <= 0) return {};
    if (static_cast<unsigned long long>(n) >= t.size()) return Text(t);
    return Text(t.substr(0, static_cast<std::size_t>(n)));
}

Text right(std::string_view t, long long n) {
    if (n <= 0) return {};
    if (static_cast<unsigned long long>(n) >= t.size()) return Text(t);
    return Text(t.substr(t.size() - static_cast<std::size_t>(n)));
}

Text spaces(long long n) { return n <= 0 ? Text() : Text(static_cast<std::size_t>(n), ' '); }

Text foldCase(std::string_view t) {
    Text out(t);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto b = static_cast<unsigned char>(out[i]);
        if (isGbkLead(b) && i + 1 < out.size() &&
            isGbkTrail(static_cast<unsigned char>(out[i + 1]))) {
            ++i;  // the trail byte is part of a character, never a letter
        } else if (b >= 'A' && b <= 'Z') {
            out[i] = static_cast<char>(b - 'A' + 'a');
        }
    }
    return out;
}

}  // namespace rt
