#include "text.h"

#include <iconv.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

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

// Converts `in` into `out` until the converter refuses a character, each refused one
// becoming `bad`, as long as `keepGoing` says so after a refusal. ASCII is the same in both
// encodings, so it passes even when the converter could not be opened. Returns how many bytes
// of `in` were converted.
std::size_t convertInto(iconv_t cd, std::string_view in, Skip skip, std::string_view bad,
                        std::string& out, bool keepGoing) {
    out.reserve(out.size() + in.size() * 3 / 2);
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
        if (!keepGoing && p[0] >= 0x80) break;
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
    return in.size() - left;
}

std::string convert(iconv_t cd, std::string_view in, Skip skip, std::string_view bad) {
    std::string out;
    convertInto(cd, in, skip, bad, out, true);
    return out;
}

// A refusal costs iconv tens of microseconds, far more than a conversion, so a text with many
// characters GBK lacks, such as a long paste of emoji, goes on one character at a time from
// its first refusal: each distinct character is asked of iconv once, on its own bytes, and
// its result kept. GBK keeps no state from one character to the next, so the bytes are those
// the whole text would convert to.
class GbkByCharacter {
public:
    void convert(iconv_t cd, std::string_view in, std::string& out) {
        const auto* p = reinterpret_cast<const unsigned char*>(in.data());
        std::size_t left = in.size();
        while (left > 0) {
            if (p[0] < 0x80) {
                out += static_cast<char>(p[0]);
                ++p;
                --left;
                continue;
            }
            const std::size_t n = skipUtf8(p, left);  // 1 to 4 bytes, none of them 0
            std::uint32_t key = 0;
            for (std::size_t i = 0; i < n; ++i) key |= std::uint32_t(p[i]) << (8 * i);
            auto it = known_.find(key);
            if (it == known_.end()) {
                if (known_.size() >= kMaxKnown) known_.clear();
                it = known_.emplace(key, ask(cd, p, n)).first;
            }
            out += it->second;
            p += n;
            left -= n;
        }
    }

private:
    static constexpr std::size_t kMaxKnown = 1 << 16;

    static std::string ask(iconv_t cd, const unsigned char* p, std::size_t n) {
        std::string one;
        const std::size_t done = convertInto(
            cd, std::string_view(reinterpret_cast<const char*>(p), n), skipUtf8, "?", one, false);
        return done == n ? one : std::string("?");
    }

    std::unordered_map<std::uint32_t, std::string> known_;
};

}  // namespace

Text gbk(std::string_view utf8Text) {
    thread_local GbkByCharacter byCharacter;
    const iconv_t cd = converters().toGbk;
    Text out;
    const std::size_t done = convertInto(cd, utf8Text, skipUtf8, "?", out, false);
    if (done < utf8Text.size()) byCharacter.convert(cd, utf8Text.substr(done), out);
    return out;
}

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
