// The clips on their way to the audio output, each heard with its event or not at all. A clip
// played at some moment waits for the output at most kStartWithin: one that the output has not
// begun to take by then is dropped, as is one that comes that late. Clips that have begun to
// sound are dropped once the output has taken nothing for kStallLimit (the audio server stopped
// mid-clip), so they never go on seconds later. What the output takes is mixed by a ClipMixer.
//
// No Qt and no clock of its own: the caller says what time it is (the steady clock), so the
// rules are tested with times written out.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/sound/clip_mixer.h"

namespace pf {

class ClipFeed {
public:
    using Clock = std::chrono::steady_clock;
    using Write = std::function<bool(const std::int16_t* samples, std::size_t frames)>;
    static constexpr std::chrono::milliseconds kStartWithin{300};
    static constexpr std::chrono::milliseconds kStallLimit{300};

    ClipFeed(int outputRate, int outputChannels);

    int outputRate() const { return mixer_.outputRate(); }
    int outputChannels() const { return mixer_.outputChannels(); }
    // Mixes for an output of another format from now on; what sounds or waits is dropped.
    void setFormat(int outputRate, int outputChannels);

    // A clip played at `calledAt`, handed over at `now`. False when it is already too late to
    // start: it is dropped.
    bool add(std::shared_ptr<const MonoClip> clip, Clock::time_point calledAt,
             Clock::time_point now);

    // The output takes `frames` frames at `now` (none while it takes nothing): the clips that
    // waited too long, or sounded into a stalled output too long, are dropped; then the waiting
    // clips start and the mix is handed to `write`. Returns how many frames were written, or
    // nothing when `write` failed: every clip is dropped then, as the output is gone.
    std::optional<std::size_t> feed(std::size_t frames, Clock::time_point now, const Write& write);

    // Drops every clip, sounding or waiting (the output was closed or lost).
    void dropAll();

    std::size_t sounding() const { return mixer_.sounding(); }
    std::size_t waiting() const { return waiting_.size(); }
    bool idle() const { return sounding() == 0 && waiting() == 0; }
    int played() const { return played_; }    // clips handed to the output to their end
    int dropped() const { return dropped_; }  // clips not played, or not to their end

private:
    struct Waiting {
        std::shared_ptr<const MonoClip> clip;
        Clock::time_point startBy;
    };

    ClipMixer mixer_;
    std::vector<Waiting> waiting_;
    std::vector<std::int16_t> mixed_;  // one piece for the output
    Clock::time_point lastTaken_;      // when the output last took sound
    int played_ = 0;
    int dropped_ = 0;
};

}  // namespace pf
