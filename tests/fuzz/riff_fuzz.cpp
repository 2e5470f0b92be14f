// libFuzzer target: the WAVE chunk walk, and the mixer on whatever it accepts. Needs only
// src/platform/riff.cpp and src/platform/clip_mixer.cpp (no Qt).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/sound/clip_mixer.h"
#include "platform/sound/riff.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<pf::WaveData> wave = pf::readWave({data, size});
    if (!wave) return 0;
    // The samples lie inside the input, and every one of them can be read.
    const std::uint8_t* first = wave->samples.data();
    if (!wave->samples.empty() && (first < data || first + wave->samples.size() > data + size)) {
        std::abort();
    }
    if (wave->channels <= 0 || wave->sampleRate <= 0 || wave->bitsPerSample <= 0) std::abort();

    std::optional<pf::MonoClip> mono = pf::toMonoClip(*wave);
    if (!mono) return 0;
    // A short stretch of the mix: enough to run the rate change over the clip's start.
    pf::ClipMixer mixer(44100, 2);
    mixer.add(std::make_shared<const pf::MonoClip>(std::move(*mono)));
    std::vector<std::int16_t> out(2 * 512);
    for (int i = 0; i < 4 && mixer.mix(out.data(), 512) > 0; ++i) {
    }
    return 0;
}
