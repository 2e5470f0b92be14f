/*
 * Walks a RIFF WAVE image held in memory and checks every header and size against the bytes before
 * reading them. It returns the PCM format fields with a span over the data chunk.
 */
#include "platform/sound/riff.h"

#include <cstring>

namespace pf {

namespace {

constexpr std::size_t kChunkHeader = 8;
constexpr std::size_t kPcmFormatSize = 16;
constexpr std::uint16_t kFormatPcm = 1;

// Little-endian reads, as RIFF stores its fields.
std::uint32_t u32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t u16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

bool isTag(const std::uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

}  // namespace

std::optional<WaveData> readWave(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 12 || !isTag(bytes.data(), "RIFF") || !isTag(bytes.data() + 8, "WAVE")) {
        return std::nullopt;
    }
    // The RIFF size counts "WAVE" and the chunks; bytes after it are not part of the clip.
    const std::uint32_t riffSize = u32(bytes.data() + 4);
    // bytes.size() is at least 12 here, so the subtraction cannot wrap. A 100-byte file with size
    // 92 gives a body of 88 bytes from offset 12.
    if (riffSize < 4 || riffSize > bytes.size() - 8) return std::nullopt;
    const std::span<const std::uint8_t> body = bytes.subspan(12, riffSize - 4);

    const std::uint8_t* format = nullptr;
    std::span<const std::uint8_t> data;
    bool haveData = false;
    std::size_t at = 0;
    while (at < body.size()) {
        if (body.size() - at < kChunkHeader) return std::nullopt;
        const std::uint8_t* header = body.data() + at;
        const std::uint32_t size = u32(header + 4);
        at += kChunkHeader;
        // Compared against the bytes left rather than added to at, so a huge size cannot overflow
        // the offset.
        if (size > body.size() - at) return std::nullopt;
        // Only the first fmt and data chunks count; later duplicates and other chunks are skipped.
        if (isTag(header, "fmt ") && format == nullptr) {
            if (size < kPcmFormatSize) return std::nullopt;
            format = body.data() + at;
        } else if (isTag(header, "data") && !haveData) {
            data = body.subspan(at, size);
            haveData = true;
        }
        at += size;
        // A chunk of odd size is followed by a pad byte; a writer may leave it off the last one.
        if (size % 2 == 1 && at < body.size()) ++at;
    }
    if (format == nullptr || !haveData) return std::nullopt;

    // Offsets follow the PCM fmt layout: format tag at 0, channels at 2, rate at 4, bits per
    // sample at 14.
    const std::uint16_t channels = u16(format + 2);
    const std::uint32_t rate = u32(format + 4);
    const std::uint16_t bits = u16(format + 14);
    // The cap keeps the rate within int for WaveData.
    if (u16(format) != kFormatPcm || channels == 0 || rate == 0 || rate > 0x7FFFFFFF || bits == 0) {
        return std::nullopt;
    }
    WaveData wave;
    wave.channels = channels;
    wave.sampleRate = static_cast<int>(rate);
    wave.bitsPerSample = bits;
    wave.samples = data;
    return wave;
}

}  // namespace pf
