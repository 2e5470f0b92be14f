// The sum of the clips now sounding, as the sound output wants it: 16-bit samples at the
// output's rate, the same mono signal on each of its channels. No Qt: the player feeds the
// audio device from it, and tests read it directly.
//
// Each clip is brought to the output rate by linear interpolation, with silence after its last
// sample, and the clips are added. A clip that ends leaves the others sounding.
//
// The sum stays within ±30000, a little inside the 16-bit range, by a limiter, never by
// clipping: where a piece mixed at once would pass that, the whole piece is turned down by as
// much as its loudest sample needs, and afterwards the gain comes back to 1 slowly (over at
// most a quarter of a second). A clip at its normal level, alone, passes untouched.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/sound/riff.h"

namespace pf {

// A clip ready for mixing: one channel of 16-bit samples at the clip's own rate.
struct MonoClip {
    int sampleRate = 0;
    std::vector<std::int16_t> samples;
};

// 8-bit (unsigned, 128 is silence) or 16-bit (signed, little-endian) PCM as a mono clip, the
// channels of a frame averaged. Other sample sizes are not played: nothing. A trailing part
// frame is dropped.
std::optional<MonoClip> toMonoClip(const WaveData& wave);

class ClipMixer {
public:
    ClipMixer(int outputRate, int outputChannels);

    int outputRate() const { return outputRate_; }
    int outputChannels() const { return outputChannels_; }

    // Starts a clip; one that is already sounding goes on. The samples are shared, not copied.
    void add(std::shared_ptr<const MonoClip> clip);
    // Forgets every clip now sounding.
    void clear();
    // How many clips are sounding.
    std::size_t sounding() const { return voices_.size(); }

    // Writes up to `frames` frames (frames x channels samples, interleaved) and returns how
    // many it wrote: fewer once the last clip has ended, none while nothing sounds.
    std::size_t mix(std::int16_t* out, std::size_t frames);

private:
    struct Voice {
        std::shared_ptr<const MonoClip> clip;
        std::uint64_t step = 0;      // source samples per output frame, 32.32 fixed point
        std::uint64_t position = 0;  // in source samples, 32.32 fixed point
        std::uint64_t end = 0;       // the sample count, 32.32 fixed point
        std::int32_t sampleAt(std::uint64_t position) const;
    };

    int outputRate_;
    int outputChannels_;
    std::int64_t gain_;         // of the limiter, 16.16 fixed point
    std::int64_t gainRelease_;  // what the gain gains back each frame
    std::vector<Voice> voices_;
    std::vector<std::int32_t> sum_;
};

}  // namespace pf
