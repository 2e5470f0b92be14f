// playSound without an audio server: it returns, the program stays silent, and every later
// play tries the output again; the output itself says why it could not open and takes nothing.
// The test hook takes clips instead of the device. The audio server is pointed at a socket
// that does not exist, in a folder of this test's own.
#include "platform/sound/sound_output.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>
#include <functional>
#include <vector>

#include "platform/program.h"
#include "platform/sound/sound.h"
#include "platform/sound/sound_player.h"
#include "platform/sound/sound_test_hooks.h"

namespace {

// A good clip: RIFF WAVE, PCM, one channel, 8 bits, 11025 Hz, four samples.
const char kClipBytes[] =
    "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x11\x2B\0\0\x11\x2B\0\0\x01\0\x08\0"
    "data\x04\0\0\0\x80\xC0\x40\x80";
QByteArray goodBytes() { return QByteArray(kClipBytes, sizeof kClipBytes - 1); }
pf::SoundClip goodClip() { return {QStringLiteral("StepSound"), goodBytes()}; }
// The good clip's samples: 8-bit 80 C0 40 80 made 16-bit.
const std::vector<std::int16_t> kGoodSamples{0, 16384, -16384, 0};

// Waits, handling nothing on this thread, until the sound thread reports what `done` asks.
bool waitFor(const std::function<bool(const pf::SoundOutputStatus&)>& done) {
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        if (done(pf::SoundPlayer::instance().status())) return true;
        QThread::msleep(5);
    }
    return false;
}

TEST(SoundWithoutServer, StaysSilentAndTriesAgainOnTheNextPlay) {
    const pf::SoundOutputStatus before = pf::SoundPlayer::instance().status();
    pf::playSound(goodClip());
    ASSERT_TRUE(waitFor([&](const auto& s) { return s.dropped == before.dropped + 1; }));
    pf::SoundOutputStatus s = pf::SoundPlayer::instance().status();
    EXPECT_EQ(s.openAttempts, before.openAttempts + 1);
    EXPECT_FALSE(s.open);
    EXPECT_EQ(s.sounding, 0u);
    EXPECT_EQ(s.played, before.played);

    pf::playSound(goodClip());
    pf::playSound(goodClip());
    ASSERT_TRUE(waitFor([&](const auto& s) { return s.dropped == before.dropped + 3; }));
    s = pf::SoundPlayer::instance().status();
    EXPECT_EQ(s.openAttempts, before.openAttempts + 3);
    EXPECT_FALSE(s.open);
    EXPECT_EQ(s.sounding, 0u);
    EXPECT_EQ(s.played, before.played);
}

TEST(SoundWithoutServer, MalformedClipsNeverReachTheOutput) {
    const int before = pf::SoundPlayer::instance().status().dropped;
    QByteArray cut = goodBytes();
    cut.chop(1);
    QByteArray noSamples = goodBytes();
    noSamples[40] = 0;  // a data chunk of no bytes
    QByteArray wideSamples = goodBytes();
    wideSamples[34] = 24;  // 24-bit samples are not played
    for (const QByteArray& wave : {QByteArray(), cut, noSamples, wideSamples}) {
        const pf::SoundClip clip(QStringLiteral("StepSound"), wave);
        EXPECT_EQ(clip.samples, nullptr);
        pf::playSound(clip);
    }
    // A good clip after them is the next thing the sound thread sees.
    pf::playSound(goodClip());
    ASSERT_TRUE(waitFor([&](const auto& s) { return s.dropped >= before + 1; }));
    QThread::msleep(50);
    EXPECT_EQ(pf::SoundPlayer::instance().status().dropped, before + 1);
}

TEST(SoundWithoutServer, OutputSaysWhyAndTakesNothing) {
    pf::SoundOutput output("sound_output_tests");
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_FALSE(output.open(30, std::chrono::steady_clock::now() + std::chrono::seconds(1)));
        EXPECT_FALSE(output.isOpen());
        EXPECT_EQ(output.failure().rfind("no connection to the audio server", 0), 0u)
            << output.failure();
        EXPECT_FALSE(output.update());
        EXPECT_EQ(output.writableFrames(), 0u);
        const std::int16_t samples[4] = {1000, -1000, 1000, -1000};
        EXPECT_FALSE(output.write(samples, 2));
        output.playQueued();
        output.close();
        EXPECT_FALSE(output.isOpen());
    }
}

TEST(SoundHook, TakesTheClipInsteadOfTheDevice) {
    const int before = pf::SoundPlayer::instance().status().dropped;
    std::vector<pf::SoundClip> heard;
    {
        pf::ScopedSoundTestHooks hooks;
        hooks->playSound = [&](const pf::SoundClip& c) { heard.push_back(c); };
        pf::playSound(goodClip());
        pf::playSound({QStringLiteral("CloseSound"), QByteArray("not a clip")});
    }
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].name, QStringLiteral("StepSound"));
    ASSERT_NE(heard[0].samples, nullptr);
    EXPECT_EQ(heard[0].samples->samples, kGoodSamples);
    EXPECT_EQ(heard[1].name, QStringLiteral("CloseSound"));
    EXPECT_EQ(heard[1].samples, nullptr);
    QThread::msleep(50);
    EXPECT_EQ(pf::SoundPlayer::instance().status().dropped, before);
}

TEST(SoundClipFile, ReadsAClipOrGivesNoSamples) {
    // A clip is read into its samples once, when it is made.
    const pf::SoundClip good = goodClip();
    ASSERT_NE(good.samples, nullptr);
    EXPECT_EQ(good.samples->sampleRate, 11025);
    EXPECT_EQ(good.samples->samples, kGoodSamples);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath("step.wav"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(goodBytes());
    file.close();
    const pf::SoundClip read = pf::soundClip(QStringLiteral("StepSound"), file.fileName());
    EXPECT_EQ(read.name, QStringLiteral("StepSound"));
    ASSERT_NE(read.samples, nullptr);
    EXPECT_EQ(read.samples->sampleRate, 11025);
    EXPECT_EQ(read.samples->samples, kGoodSamples);
    const pf::SoundClip missing =
        pf::soundClip(QStringLiteral("RightSound"), dir.filePath("missing.wav"));
    EXPECT_EQ(missing.name, QStringLiteral("RightSound"));
    EXPECT_EQ(missing.samples, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // No audio server for this process: the socket it is pointed at does not exist, and the
    // runtime folders are its own, so no other test's server is found either.
    QTemporaryDir runtime;
    const QByteArray dir = runtime.path().toLocal8Bit();
    qputenv("PULSE_SERVER", "unix:" + dir + "/no-server/native");
    qputenv("PULSE_RUNTIME_PATH", dir + "/pulse");
    qputenv("XDG_RUNTIME_DIR", dir);
    qputenv("PULSE_COOKIE", dir + "/cookie");
    QCoreApplication app(argc, argv);
    const int code = RUN_ALL_TESTS();
    runtime.remove();
    // The player's thread lives on, as in the program, which ends the same way.
    pf::endProcess(code);
}
