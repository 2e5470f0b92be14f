// Reading a RIFF WAVE clip held in memory: the chunk walk that finds its "fmt " and "data"
// chunks. No Qt, no copies: the result points into the bytes it was given.
//
// Refused: anything shorter than its headers, a file that is not RIFF/WAVE, a chunk or RIFF
// size running past the bytes there are, a missing or short "fmt " chunk, a format other than
// PCM, no channels, no sample rate, no bits per sample, no "data" chunk. Nothing is read beyond
// the end of the bytes, whatever the sizes claim.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace pf {

struct WaveData {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::span<const std::uint8_t> samples;  // the "data" chunk's bytes
};

std::optional<WaveData> readWave(std::span<const std::uint8_t> bytes);

}  // namespace pf
