// The embedded sound clips: each is a WAVE clip the player accepts, with the rate, channel
// count, sample size and sample bytes the quiz expects of it, and each starts and ends on
// silence and keeps clear of full scale, so that it neither pops nor clips when clips overlap.
#include "resources/sounds.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <cstdlib>

#include "platform/sound/riff.h"

namespace {

QByteArray bytesOf(const char* path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return file.readAll();
}

struct Clip {
    const char* path;
    int rate;
    std::size_t dataBytes;
};

const Clip kClips[] = {
    {res::kLevelClickSound, 11000, 10556}, {res::kStepSound, 11025, 5480},
    {res::kRightSound, 11025, 15462},      {res::kWrongSound, 11025, 14336},
    {res::kCloseSound, 11025, 11950},
};

TEST(SoundClips, EachIsEightBitMonoPcmWithItsRateAndSize) {
    for (const Clip& c : kClips) {
        SCOPED_TRACE(c.path);
        const QByteArray bytes = bytesOf(c.path);
        const auto wave = pf::readWave({reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                        static_cast<std::size_t>(bytes.size())});
        ASSERT_TRUE(wave.has_value());
        EXPECT_EQ(wave->channels, 1);
        EXPECT_EQ(wave->bitsPerSample, 8);
        EXPECT_EQ(wave->sampleRate, c.rate);
        EXPECT_EQ(wave->samples.size(), c.dataBytes);
    }
}

TEST(SoundClips, StartAndEndOnSilenceAndKeepHeadroom) {
    for (const Clip& c : kClips) {
        SCOPED_TRACE(c.path);
        const QByteArray bytes = bytesOf(c.path);
        const auto wave = pf::readWave({reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                        static_cast<std::size_t>(bytes.size())});
        ASSERT_TRUE(wave.has_value());
        ASSERT_FALSE(wave->samples.empty());
        // 128 is silence in 8-bit PCM.
        EXPECT_LE(std::abs(wave->samples.front() - 128), 1);
        EXPECT_LE(std::abs(wave->samples.back() - 128), 1);
        int peak = 0;
        for (std::uint8_t s : wave->samples) peak = std::max(peak, std::abs(s - 128));
        EXPECT_GE(peak, 32) << "too quiet to hear";
        EXPECT_LE(peak, 96) << "no room left for a second clip";
    }
}

}  // namespace
