/*
 * Converts decoded PCM into mono clips and mixes the clips now sounding into interleaved 16-bit
 * frames. Each Voice reads its clip at a 32.32 fixed-point position that a per-frame step
 * advances. mix() sums the voices, drops the finished ones, and scales the sum by a limiter gain
 * that is kept across calls.
 */
#include "platform/sound/clip_mixer.h"

#include <algorithm>
#include <cstdlib>

namespace pf {

namespace {

// Headroom below full scale: overlapping clips never reach it.
constexpr std::int32_t kCeiling = 30000;
constexpr std::int64_t kUnity = std::int64_t{1} << 16;
// The gain comes back from 0 to 1 in this time, from a loud stretch by less.
constexpr std::int64_t kReleaseMs = 250;

// 8-bit 0, 128 and 255 become -32768, 0 and 32512; 16-bit bytes are joined little-endian and read
// as signed.
std::int32_t sampleOf(const std::uint8_t* p, int bits) {
    if (bits == 8) return (static_cast<std::int32_t>(p[0]) - 128) * 256;
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | p[1] << 8));
}

}  // namespace

std::optional<MonoClip> toMonoClip(const WaveData& wave) {
    if ((wave.bitsPerSample != 8 && wave.bitsPerSample != 16) || wave.channels <= 0 ||
        wave.sampleRate <= 0) {
        return std::nullopt;
    }
    const std::size_t sampleBytes = static_cast<std::size_t>(wave.bitsPerSample / 8);
    const std::size_t frameBytes = sampleBytes * static_cast<std::size_t>(wave.channels);
    // Only whole frames count: 10 bytes of 16-bit stereo (4 per frame) make 2 frames, and the last
    // 2 bytes are dropped.
    const std::size_t frames = wave.samples.size() / frameBytes;
    MonoClip clip;
    clip.sampleRate = wave.sampleRate;
    clip.samples.resize(frames);
    const std::uint8_t* p = wave.samples.data();
    for (std::size_t f = 0; f < frames; ++f) {
        std::int64_t total = 0;
        for (int c = 0; c < wave.channels; ++c, p += sampleBytes) {
            total += sampleOf(p, wave.bitsPerSample);
        }
        clip.samples[f] = static_cast<std::int16_t>(total / wave.channels);
    }
    return clip;
}

// At 48000 Hz the release is 65,536,000 / 12,000,000, truncated to 5 per frame; the floor of 1
// keeps the gain recovering at high rates.
ClipMixer::ClipMixer(int outputRate, int outputChannels)
    : outputRate_(std::max(outputRate, 1)),
      outputChannels_(std::max(outputChannels, 1)),
      gain_(kUnity),
      gainRelease_(std::max<std::int64_t>(kUnity * 1000 / (outputRate_ * kReleaseMs), 1)) {}

void ClipMixer::add(std::shared_ptr<const MonoClip> clip) {
    if (!clip || clip->samples.empty() || clip->sampleRate <= 0) return;
    Voice v;
    // A 22050 Hz clip on a 44100 Hz output gets step 1<<31, half a source sample per output frame.
    v.step = (static_cast<std::uint64_t>(clip->sampleRate) << 32) /
             static_cast<std::uint64_t>(outputRate_);
    if (v.step == 0) v.step = 1;
    v.end = static_cast<std::uint64_t>(clip->samples.size()) << 32;
    v.clip = std::move(clip);
    voices_.push_back(std::move(v));
}

void ClipMixer::clear() {
    voices_.clear();
    gain_ = kUnity;
}

std::int32_t ClipMixer::Voice::sampleAt(std::uint64_t at) const {
    const std::size_t i = static_cast<std::size_t>(at >> 32);
    // Only the top 16 bits of the fraction are used: at (5<<32)+(1<<31) with samples 100 and 200
    // the result is 100 + (100*32768>>16) = 150. Past the last sample b is 0, so the clip fades to
    // silence.
    const std::int64_t fraction = static_cast<std::int64_t>((at >> 16) & 0xFFFF);
    const std::vector<std::int16_t>& samples = clip->samples;
    const std::int64_t a = samples[i];
    const std::int64_t b = i + 1 < samples.size() ? samples[i + 1] : 0;
    return static_cast<std::int32_t>(a + (((b - a) * fraction) >> 16));
}

std::size_t ClipMixer::mix(std::int16_t* out, std::size_t frames) {
    if (voices_.empty() || frames == 0) return 0;
    // Frames that a voice does not reach stay 0, so the return value is the frame count of the
    // longest voice.
    sum_.assign(frames, 0);
    std::size_t written = 0;
    for (Voice& v : voices_) {
        std::size_t f = 0;
        for (; f < frames && v.position < v.end; ++f, v.position += v.step) {
            sum_[f] += v.sampleAt(v.position);
        }
        written = std::max(written, f);
    }
    std::erase_if(voices_, [](const Voice& v) { return v.position >= v.end; });

    std::int32_t peak = 0;
    for (std::size_t f = 0; f < written; ++f) peak = std::max(peak, std::abs(sum_[f]));
    // Any gain at or below this keeps every sample of the piece within the ceiling.
    const std::int64_t needed = peak > kCeiling ? std::int64_t{kCeiling} * kUnity / peak : kUnity;
    gain_ = std::min(gain_, needed);
    for (std::size_t f = 0; f < written; ++f) {
        // Recovery never passes this piece's needed gain: a peak of 40000 gives 30000*65536/40000
        // = 49152, three quarters.
        gain_ = std::min(gain_ + gainRelease_, needed);
        const auto s =
            static_cast<std::int16_t>(gain_ == kUnity ? sum_[f] : sum_[f] * gain_ / kUnity);
        for (int c = 0; c < outputChannels_; ++c) *out++ = s;
    }
    // The next clip to start after silence starts at full level.
    if (voices_.empty()) gain_ = kUnity;
    return written;
}

}  // namespace pf
