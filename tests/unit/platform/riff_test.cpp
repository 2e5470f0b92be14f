// The WAVE chunk walk: what it finds in good clips, whatever other chunks stand around them,
// and that it refuses short, malformed and lying clips without reading past their end.
#include "platform/sound/riff.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

void put32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void put16(Bytes& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void putTag(Bytes& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(tag[i]));
}

// A chunk with its header; the pad byte after an odd size is added unless `pad` is false.
Bytes chunk(const char* tag, const Bytes& body, bool pad = true) {
    Bytes b;
    putTag(b, tag);
    put32(b, static_cast<std::uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    if (pad && body.size() % 2 == 1) b.push_back(0);
    return b;
}

Bytes format(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
    Bytes b;
    put16(b, tag);
    put16(b, channels);
    put32(b, rate);
    put32(b, rate * channels * bits / 8);
    put16(b, static_cast<std::uint16_t>(channels * bits / 8));
    put16(b, bits);
    return b;
}

Bytes riff(std::initializer_list<Bytes> chunks) {
    Bytes body;
    putTag(body, "WAVE");
    for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
    Bytes b;
    putTag(b, "RIFF");
    put32(b, static_cast<std::uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

const Bytes kSamples{0x80, 0xFF, 0x00, 0x7F, 0x81, 0x7E};
const Bytes kMonoFormat = format(1, 1, 11025, 8);

Bytes bytesOf(const std::string& s) { return Bytes(s.begin(), s.end()); }

// What the walker found, copied out while the bytes still exist.
struct Found {
    int channels;
    int rate;
    int bits;
    Bytes samples;
};

// The bytes as the walker sees them: a heap block of exactly their size, so that the address
// sanitizer catches any read past the end.
std::optional<Found> walk(const Bytes& bytes) {
    const std::vector<std::uint8_t> exact(bytes.begin(), bytes.end());
    const std::optional<pf::WaveData> wave = pf::readWave(exact);
    if (!wave) return std::nullopt;
    // The samples lie inside the bytes given.
    EXPECT_GE(wave->samples.data(), exact.data());
    EXPECT_LE(wave->samples.data() + wave->samples.size(), exact.data() + exact.size());
    return Found{wave->channels, wave->sampleRate, wave->bitsPerSample,
                 Bytes(wave->samples.begin(), wave->samples.end())};
}

void expectClip(const std::optional<Found>& wave, int channels, int rate, int bits,
                const Bytes& samples) {
    ASSERT_TRUE(wave.has_value());
    EXPECT_EQ(wave->channels, channels);
    EXPECT_EQ(wave->rate, rate);
    EXPECT_EQ(wave->bits, bits);
    EXPECT_EQ(wave->samples, samples);
}

TEST(ReadWave, FindsFormatAndSamplesOfPlainClips) {
    expectClip(walk(riff({chunk("fmt ", kMonoFormat), chunk("data", kSamples)})), 1, 11025, 8,
               kSamples);
    expectClip(walk(riff({chunk("fmt ", format(1, 2, 44100, 16)), chunk("data", kSamples)})), 2,
               44100, 16, kSamples);
    expectClip(walk(riff({chunk("fmt ", format(1, 1, 11000, 8)), chunk("data", {})})), 1, 11000, 8,
               {});
    // The longer format chunk of some writers (a cbSize field after the 16 bytes).
    Bytes longFormat = kMonoFormat;
    put16(longFormat, 0);
    expectClip(walk(riff({chunk("fmt ", longFormat), chunk("data", kSamples)})), 1, 11025, 8,
               kSamples);
}

TEST(ReadWave, SkipsOtherChunksWhereverTheyStand) {
    const Bytes list = chunk("LIST", bytesOf("INFOISFT\x04\0\0\0abc"));
    const Bytes fact = chunk("fact", {0x06, 0, 0, 0});
    const struct {
        const char* what;
        Bytes wave;
    } cases[] = {
        {"before fmt", riff({list, chunk("fmt ", kMonoFormat), chunk("data", kSamples)})},
        {"between", riff({chunk("fmt ", kMonoFormat), fact, list, chunk("data", kSamples)})},
        {"after data", riff({chunk("fmt ", kMonoFormat), chunk("data", kSamples), list})},
        {"data before fmt", riff({chunk("data", kSamples), fact, chunk("fmt ", kMonoFormat)})},
        // Odd sizes: the pad byte after the chunk is skipped, not read as the next header.
        {"odd chunk",
         riff({chunk("fmt ", kMonoFormat), chunk("junk", {1, 2, 3}), chunk("data", kSamples)})},
        {"odd chunk of one byte",
         riff({chunk("junk", {'d'}), chunk("fmt ", kMonoFormat), chunk("data", kSamples)})},
        // A second data or format chunk does not replace the first.
        {"second data",
         riff({chunk("fmt ", kMonoFormat), chunk("data", kSamples), chunk("data", {1, 2})})},
        {"second fmt", riff({chunk("fmt ", kMonoFormat), chunk("fmt ", format(1, 2, 8000, 16)),
                             chunk("data", kSamples)})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expectClip(walk(c.wave), 1, 11025, 8, kSamples);
    }
}

TEST(ReadWave, OddLastChunkMayGoWithoutItsPad) {
    const Bytes odd{0x80, 0x90, 0xA0};
    expectClip(walk(riff({chunk("fmt ", kMonoFormat), chunk("data", odd, false)})), 1, 11025, 8,
               odd);
    expectClip(walk(riff({chunk("fmt ", kMonoFormat), chunk("data", odd, true)})), 1, 11025, 8,
               odd);
}

TEST(ReadWave, ReadsOnlyWhatTheRiffSizeHolds) {
    // Bytes after the RIFF chunk are not part of the clip.
    Bytes trailing = riff({chunk("fmt ", kMonoFormat), chunk("data", kSamples)});
    trailing.insert(trailing.end(), {'j', 'u', 'n', 'k', 9, 0, 0, 0});
    expectClip(walk(trailing), 1, 11025, 8, kSamples);
    // A data chunk after the end of the RIFF chunk is not found.
    Bytes outside = riff({chunk("fmt ", kMonoFormat)});
    const Bytes data = chunk("data", kSamples);
    outside.insert(outside.end(), data.begin(), data.end());
    EXPECT_FALSE(walk(outside).has_value());
}

TEST(ReadWave, RefusesEveryCutOfAGoodClip) {
    const Bytes whole =
        riff({chunk("LIST", {1, 2, 3}), chunk("fmt ", kMonoFormat), chunk("data", kSamples)});
    ASSERT_TRUE(walk(whole).has_value());
    for (std::size_t n = 0; n < whole.size(); ++n) {
        EXPECT_FALSE(walk(Bytes(whole.begin(), whole.begin() + static_cast<long>(n))).has_value())
            << "cut at " << n;
    }
}

// A good clip with one field overwritten: (offset, bytes written there).
Bytes patched(std::size_t at, std::initializer_list<std::uint8_t> bytes) {
    Bytes b = riff({chunk("fmt ", kMonoFormat), chunk("data", kSamples)});
    std::copy(bytes.begin(), bytes.end(), b.begin() + static_cast<long>(at));
    return b;
}

TEST(ReadWave, RefusesMalformedAndLyingClips) {
    // Offsets in the good clip: RIFF size 4, "WAVE" 8, fmt chunk 12 (size 16, format tag 20,
    // channels 22, rate 24, bits 34), data chunk 36 (size 40, samples 44..49).
    const struct {
        const char* what;
        Bytes wave;
    } cases[] = {
        {"empty", {}},
        {"not RIFF", patched(0, {'R', 'I', 'F', 'X'})},
        {"not WAVE", patched(8, {'A', 'V', 'I', ' '})},
        {"RIFF size past the end", patched(4, {51, 0, 0, 0})},
        {"RIFF size huge", patched(4, {0xFF, 0xFF, 0xFF, 0xFF})},
        {"RIFF size below WAVE", patched(4, {3, 0, 0, 0})},
        {"RIFF size ends inside a header", patched(4, {30, 0, 0, 0})},
        {"fmt size past the end", patched(16, {0xF0, 0, 0, 0})},
        {"fmt size huge", patched(16, {0xFF, 0xFF, 0xFF, 0xFF})},
        {"data size past the end", patched(40, {7, 0, 0, 0})},
        {"data size huge", patched(40, {0xFF, 0xFF, 0xFF, 0xFE})},
        {"not PCM: float", patched(20, {3, 0})},
        {"not PCM: extensible", patched(20, {0xFE, 0xFF})},
        {"no channels", patched(22, {0, 0})},
        {"no sample rate", patched(24, {0, 0, 0, 0})},
        {"rate beyond a whole number", patched(24, {0, 0, 0, 0x80})},
        {"no bits per sample", patched(34, {0, 0})},
        {"no fmt", riff({chunk("data", kSamples)})},
        {"no data", riff({chunk("fmt ", kMonoFormat)})},
        {"nothing after WAVE", riff({})},
        {"fmt too short", riff({chunk("fmt ", Bytes(kMonoFormat.begin(), kMonoFormat.end() - 2)),
                                chunk("data", kSamples)})},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(walk(c.wave).has_value()) << c.what;
    }
}

}  // namespace
