// The feed: a clip starts within 0.3 s of its play call or is dropped, a clip that has begun is
// dropped once the output has taken nothing for 0.3 s, and a write the output refuses drops
// everything. At 1000 Hz, mono, one frame is a millisecond.
#include "platform/sound/clip_feed.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = pf::ClipFeed::Clock;
using Samples = std::vector<std::int16_t>;

const Clock::time_point kCall{1h};  // any moment will do

std::shared_ptr<const pf::MonoClip> clip(Samples samples) {
    return std::make_shared<const pf::MonoClip>(pf::MonoClip{1000, std::move(samples)});
}

// An output of `channels` channels that takes what it is given, or refuses it.
struct Output {
    std::size_t channels = 1;
    Samples taken;
    bool refuses = false;
    pf::ClipFeed::Write write() {
        return [this](const std::int16_t* samples, std::size_t frames) {
            if (refuses) return false;
            taken.insert(taken.end(), samples, samples + frames * channels);
            return true;
        };
    }
};

TEST(ClipFeed, AClipStartsWithinThreeTenthsOfASecondOfItsCallOrNotAtAll) {
    struct Case {
        const char* what;
        std::chrono::milliseconds handedOver;  // after the call
        std::chrono::milliseconds firstTaken;  // after the call
        Samples heard;
    };
    const Case cases[] = {
        {"taken at once", 0ms, 0ms, {100, 200, 300}},
        {"taken just in time", 0ms, 299ms, {100, 200, 300}},
        {"not taken in time", 0ms, 300ms, {}},
        {"handed over just in time", 299ms, 299ms, {100, 200, 300}},
        {"handed over too late", 300ms, 300ms, {}},
    };
    for (const Case& c : cases) {
        pf::ClipFeed feed(1000, 1);
        Output output;
        const bool added = feed.add(clip({100, 200, 300}), kCall, kCall + c.handedOver);
        // The output takes nothing until the clip's first frame goes.
        for (auto t = c.handedOver; t < c.firstTaken; t += 10ms) {
            EXPECT_EQ(feed.feed(0, kCall + t, output.write()), 0u) << c.what;
        }
        EXPECT_EQ(feed.feed(10, kCall + c.firstTaken, output.write()), c.heard.size()) << c.what;
        EXPECT_EQ(added, c.handedOver < 300ms) << c.what;
        EXPECT_EQ(output.taken, c.heard) << c.what;
        EXPECT_EQ(feed.played(), c.heard.empty() ? 0 : 1) << c.what;
        EXPECT_EQ(feed.dropped(), c.heard.empty() ? 1 : 0) << c.what;
        EXPECT_TRUE(feed.idle()) << c.what;
    }
}

TEST(ClipFeed, AClipThatStallsIsDroppedAndNeverGoesOn) {
    pf::ClipFeed feed(1000, 1);
    Output output;
    ASSERT_TRUE(feed.add(clip(Samples(100, 7)), kCall, kCall));
    EXPECT_EQ(feed.feed(10, kCall, output.write()), 10u);
    // The output takes nothing for a while, then again: the clip goes on where it was.
    EXPECT_EQ(feed.feed(0, kCall + 299ms, output.write()), 0u);
    EXPECT_EQ(feed.feed(10, kCall + 299ms, output.write()), 10u);
    EXPECT_EQ(feed.sounding(), 1u);
    // A pause of 0.3 s since it last took sound, though, drops the clip.
    EXPECT_EQ(feed.feed(0, kCall + 598ms, output.write()), 0u);
    EXPECT_EQ(feed.sounding(), 1u);
    EXPECT_EQ(feed.feed(0, kCall + 599ms, output.write()), 0u);
    EXPECT_EQ(feed.sounding(), 0u);
    EXPECT_EQ(feed.feed(100, kCall + 5s, output.write()), 0u);
    EXPECT_EQ(output.taken, Samples(20, 7));
    EXPECT_EQ(feed.played(), 0);
    EXPECT_EQ(feed.dropped(), 1);

    // A clip played after that is heard from its start.
    ASSERT_TRUE(feed.add(clip({1, 2}), kCall + 5s, kCall + 5s));
    EXPECT_EQ(feed.feed(100, kCall + 5s, output.write()), 2u);
    EXPECT_EQ(Samples(output.taken.begin() + 20, output.taken.end()), (Samples{1, 2}));
    EXPECT_EQ(feed.played(), 1);
}

TEST(ClipFeed, ClipsPlayedTogetherAreMixedAndEachEndsOnItsOwn) {
    pf::ClipFeed feed(1000, 2);
    Output output;
    output.channels = 2;
    ASSERT_TRUE(feed.add(clip({1000, 1000, 1000}), kCall, kCall));
    ASSERT_TRUE(feed.add(clip({10}), kCall, kCall + 1ms));
    EXPECT_EQ(feed.waiting(), 2u);
    EXPECT_EQ(feed.feed(2, kCall + 2ms, output.write()), 2u);
    EXPECT_EQ(feed.played(), 1);
    EXPECT_EQ(feed.sounding(), 1u);
    EXPECT_EQ(feed.feed(2, kCall + 4ms, output.write()), 1u);
    EXPECT_EQ(output.taken, (Samples{1010, 1010, 1000, 1000, 1000, 1000}));
    EXPECT_EQ(feed.played(), 2);
    EXPECT_TRUE(feed.idle());
}

TEST(ClipFeed, AWriteTheOutputRefusesDropsEveryClip) {
    pf::ClipFeed feed(1000, 1);
    Output output;
    ASSERT_TRUE(feed.add(clip({5, 5}), kCall, kCall));          // would end in this piece
    ASSERT_TRUE(feed.add(clip(Samples(50, 5)), kCall, kCall));  // would go on
    output.refuses = true;
    EXPECT_EQ(feed.feed(10, kCall, output.write()), std::nullopt);
    EXPECT_EQ(feed.played(), 0);
    EXPECT_EQ(feed.dropped(), 2);
    EXPECT_TRUE(feed.idle());

    // As does closing the output, waiting clips and sounding ones alike.
    output.refuses = false;
    ASSERT_TRUE(feed.add(clip(Samples(50, 5)), kCall, kCall));
    EXPECT_EQ(feed.feed(10, kCall, output.write()), 10u);
    ASSERT_TRUE(feed.add(clip({5}), kCall, kCall));
    feed.dropAll();
    EXPECT_EQ(feed.dropped(), 4);
    EXPECT_TRUE(feed.idle());
}

}  // namespace
