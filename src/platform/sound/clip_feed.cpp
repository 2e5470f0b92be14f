/*
 * Moves clips through a fixed order in feed. Late waiting clips expire first, and a call with no
 * frames may drop a stalled mix. Then the waiting clips start, the mix is written, and outcomes
 * are counted in played_ and dropped_.
 */
#include "platform/sound/clip_feed.h"

#include <utility>

namespace pf {

ClipFeed::ClipFeed(int outputRate, int outputChannels) : mixer_(outputRate, outputChannels) {}

void ClipFeed::setFormat(int outputRate, int outputChannels) {
    // Dropping before the mixer is replaced counts the lost clips.
    dropAll();
    mixer_ = ClipMixer(outputRate, outputChannels);
}

bool ClipFeed::add(std::shared_ptr<const MonoClip> clip, Clock::time_point calledAt,
                   Clock::time_point now) {
    const Clock::time_point startBy = calledAt + kStartWithin;
    // With calledAt t and now at t + 300 ms, the clip is already dropped, because the test is >=.
    if (now >= startBy) {
        ++dropped_;
        return false;
    }
    waiting_.push_back({std::move(clip), startBy});
    return true;
}

std::optional<std::size_t> ClipFeed::feed(std::size_t frames, Clock::time_point now,
                                          const Write& write) {
    const std::size_t before = waiting_.size();
    // Expired clips are removed before any clip starts, so a late clip never sounds.
    std::erase_if(waiting_, [now](const Waiting& w) { return now >= w.startBy; });
    dropped_ += static_cast<int>(before - waiting_.size());
    if (frames == 0) {
        // Only a call with zero frames checks for a stall, measured from the last successful
        // write.
        if (mixer_.sounding() > 0 && now - lastTaken_ >= kStallLimit) {
            dropped_ += static_cast<int>(mixer_.sounding());
            mixer_.clear();
        }
        return 0;
    }
    // All waiting clips start together in this mix.
    for (Waiting& w : waiting_) mixer_.add(std::move(w.clip));
    waiting_.clear();
    if (mixer_.sounding() == 0) return 0;

    mixed_.resize(frames * static_cast<std::size_t>(mixer_.outputChannels()));
    const std::size_t voices = mixer_.sounding();
    const std::size_t made = mixer_.mix(mixed_.data(), frames);
    // Voices that finished within this piece of the mix.
    const auto ended = static_cast<int>(voices - mixer_.sounding());
    if (!write(mixed_.data(), made)) {
        dropped_ += ended;  // their last piece never reached the output
        dropAll();
        return std::nullopt;
    }
    // Clips count as played only after their last piece was written.
    played_ += ended;
    lastTaken_ = now;
    return made;
}

void ClipFeed::dropAll() {
    dropped_ += static_cast<int>(mixer_.sounding() + waiting_.size());
    mixer_.clear();
    waiting_.clear();
}

}  // namespace pf
