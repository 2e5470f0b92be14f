// The mixer: 8-bit and 16-bit clips made mono, brought to the output rate and summed, each
// clip ending on its own while the others go on; a sum too loud for 16 bits is turned down,
// not clipped, while a clip at its normal level passes untouched.
#include "platform/sound/clip_mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using Samples = std::vector<std::int16_t>;

std::shared_ptr<const pf::MonoClip> clip(int rate, Samples samples) {
    return std::make_shared<const pf::MonoClip>(pf::MonoClip{rate, std::move(samples)});
}

// Mixes `frames` frames in pieces of `piece` frames and returns what came out.
Samples mixAll(pf::ClipMixer& mixer, std::size_t frames, std::size_t piece) {
    Samples out;
    std::vector<std::int16_t> buffer(piece * static_cast<std::size_t>(mixer.outputChannels()));
    for (std::size_t done = 0; done < frames;) {
        const std::size_t n = mixer.mix(buffer.data(), std::min(piece, frames - done));
        if (n == 0) break;
        out.insert(out.end(), buffer.begin(),
                   buffer.begin() + static_cast<long>(n) * mixer.outputChannels());
        done += n;
    }
    return out;
}

TEST(ToMonoClip, EightBitUnsignedAndSixteenBitSigned) {
    const std::vector<std::uint8_t> eight{0x80, 0xC0, 0x40, 0xFF, 0x00};
    auto mono = pf::toMonoClip({1, 11025, 8, eight});
    ASSERT_TRUE(mono.has_value());
    EXPECT_EQ(mono->sampleRate, 11025);
    EXPECT_EQ(mono->samples, (Samples{0, 16384, -16384, 32512, -32768}));

    // Stereo 16-bit: each frame's two channels averaged; the half frame at the end dropped.
    const std::vector<std::uint8_t> sixteen{0xE8, 0x03, 0xB8, 0x0B,  // 1000, 3000
                                            0xFF, 0xFF, 0xFE, 0xFF,  // -1, -2
                                            0x00, 0x80, 0x00, 0x80,  // -32768, -32768
                                            0x01, 0x00};
    mono = pf::toMonoClip({2, 22050, 16, sixteen});
    ASSERT_TRUE(mono.has_value());
    EXPECT_EQ(mono->samples, (Samples{2000, -1, -32768}));

    // Two 8-bit channels.
    const std::vector<std::uint8_t> stereo{0xC0, 0x40, 0xFF, 0xFF};
    mono = pf::toMonoClip({2, 8000, 8, stereo});
    ASSERT_TRUE(mono.has_value());
    EXPECT_EQ(mono->samples, (Samples{0, 32512}));
}

TEST(ToMonoClip, OtherSampleSizesAreNotPlayed) {
    const std::vector<std::uint8_t> bytes(12, 0);
    for (int bits : {4, 12, 24, 32}) {
        EXPECT_FALSE(pf::toMonoClip({1, 11025, bits, bytes}).has_value()) << bits;
    }
}

TEST(ClipMixer, BringsAClipToTheOutputRateOnEveryChannel) {
    // 11025 Hz to 44100 Hz: four output frames per clip sample, linear in between, and
    // towards silence after the last sample.
    pf::ClipMixer mixer(44100, 2);
    mixer.add(clip(11025, {16384, -16384}));
    const Samples out = mixAll(mixer, 100, 100);
    const Samples mono{16384, 8192, 0, -8192, -16384, -12288, -8192, -4096};
    Samples stereo;
    for (auto s : mono) stereo.insert(stereo.end(), {s, s});
    EXPECT_EQ(out, stereo);
    EXPECT_EQ(mixer.sounding(), 0u);
}

TEST(ClipMixer, SameRatePassesSamplesThroughAndPiecesJoinSeamlessly) {
    pf::ClipMixer whole(11025, 1);
    whole.add(clip(11025, {1, -2, 300, -4000, 24576, -30000, 30000, 7}));
    EXPECT_EQ(mixAll(whole, 100, 100), (Samples{1, -2, 300, -4000, 24576, -30000, 30000, 7}));

    // Mixed three frames at a time, the rate change goes on across the pieces.
    pf::ClipMixer pieces(22050, 1);
    pieces.add(clip(11025, {1000, 3000, -1000}));
    EXPECT_EQ(mixAll(pieces, 100, 3), (Samples{1000, 2000, 3000, 1000, -1000, -500}));
}

TEST(ClipMixer, OverlappingClipsAddUpAndEachEndsOnItsOwn) {
    pf::ClipMixer mixer(8000, 1);
    mixer.add(clip(8000, {1000, 2000, 3000, 4000, 5000}));
    mixer.add(clip(8000, {10, 20}));
    EXPECT_EQ(mixer.sounding(), 2u);
    EXPECT_EQ(mixAll(mixer, 2, 2), (Samples{1010, 2020}));
    // The short clip has ended; the long one goes on alone.
    EXPECT_EQ(mixer.sounding(), 1u);
    EXPECT_EQ(mixAll(mixer, 1, 1), (Samples{3000}));
    // A clip started now is heard from the next frame, over the one still sounding.
    mixer.add(clip(8000, {-100, -200, -300, -400}));
    EXPECT_EQ(mixAll(mixer, 100, 100), (Samples{3900, 4800, -300, -400}));
    EXPECT_EQ(mixer.sounding(), 0u);
    std::int16_t frame[1];
    EXPECT_EQ(mixer.mix(frame, 1), 0u);
}

TEST(ClipMixer, ALoudSumIsScaledBelowTheLimitNotClipped) {
    struct Case {
        const char* what;
        std::vector<Samples> clips;
        Samples out;
    };
    const Case cases[] = {
        // 40000 at most: the whole piece is turned down by 3/4, its shape kept.
        {"two clips",
         {{20000, -10000, 10000, 20000}, {20000, -10000, 10000, 20000}},
         {30000, -15000, 15000, 30000}},
        {"two clips below", {{-20000, -20000}, {-20000, -20000}}, {-30000, -30000}},
        {"three clips, by half", {{30000, -30000}, {20000, -20000}, {10000, 0}}, {30000, -25000}},
        // A lone clip at full scale is turned down too, a little.
        {"one clip at full scale", {{32767, -32768}}, {29999, -30000}},
    };
    for (const Case& c : cases) {
        pf::ClipMixer mixer(8000, 1);
        for (const Samples& s : c.clips) mixer.add(clip(8000, s));
        EXPECT_EQ(mixAll(mixer, 100, 100), c.out) << c.what;
    }
}

TEST(ClipMixer, ThirtyOverlappingClipsNeverReachTheLimits) {
    // Thirty clips at the quiz clips' loudest (three quarters of full scale), square waves of
    // different periods and rates started together and a few frames apart.
    pf::ClipMixer mixer(44100, 1);
    Samples out;
    for (int i = 0; i < 30; ++i) {
        Samples square(2000);
        for (std::size_t n = 0; n < square.size(); ++n) {
            square[n] = (n / static_cast<std::size_t>(5 + i % 7)) % 2 ? -24576 : 24576;
        }
        mixer.add(clip(i % 2 ? 11025 : 22050, square));
        const Samples piece = mixAll(mixer, 17, 17);
        out.insert(out.end(), piece.begin(), piece.end());
    }
    const Samples rest = mixAll(mixer, 100000, 256);
    out.insert(out.end(), rest.begin(), rest.end());
    EXPECT_EQ(mixer.sounding(), 0u);
    const auto [low, high] = std::minmax_element(out.begin(), out.end());
    EXPECT_GT(*low, -32768);
    EXPECT_LT(*high, 32767);
    // Turned down, not silenced.
    EXPECT_GE(*high, 24576);
    EXPECT_LE(*low, -24576);

    // Once they have ended, a lone clip passes untouched from its first sample.
    mixer.add(clip(44100, {24576, -24576, 100, -1}));
    EXPECT_EQ(mixAll(mixer, 100, 100), (Samples{24576, -24576, 100, -1}));
}

TEST(ClipMixer, TheGainComesBackSlowlyWhenTheSumIsQuietAgain) {
    // At 1000 Hz one frame is a millisecond. A short clip over a long one: 40000 for 10 ms,
    // then the long clip alone at 20000.
    pf::ClipMixer mixer(1000, 1);
    mixer.add(clip(1000, Samples(400, 20000)));
    mixer.add(clip(1000, Samples(10, 20000)));
    const Samples out = mixAll(mixer, 400, 10);
    ASSERT_EQ(out.size(), 400u);
    EXPECT_EQ(Samples(out.begin(), out.begin() + 10), Samples(10, 30000));
    // No jump back to full level: it climbs, a step at a time, from where the loud sum left it,
    EXPECT_LT(out[10], 15100);
    EXPECT_LT(out[40], 19000);
    EXPECT_TRUE(std::is_sorted(out.begin() + 10, out.end()));
    // and within a quarter of a second the lone clip is untouched again.
    EXPECT_EQ(Samples(out.begin() + 260, out.end()), Samples(140, 20000));
}

TEST(ClipMixer, ClearSilencesEverything) {
    pf::ClipMixer mixer(8000, 1);
    mixer.add(clip(8000, {1, 2, 3}));
    mixer.add(clip(8000, {}));  // an empty clip never sounds
    EXPECT_EQ(mixer.sounding(), 1u);
    mixer.clear();
    EXPECT_EQ(mixer.sounding(), 0u);
    EXPECT_TRUE(mixAll(mixer, 3, 3).empty());
}

}  // namespace
