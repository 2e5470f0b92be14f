// The program's one sound output. It runs on a thread of its own, where it holds the audio
// output and feeds it through a ClipFeed, so a clip plays on while the GUI thread is held (the
// quiz's delays hold it) and after the window that started it has closed.
//
// A clip stands for an event: it is heard with its event or not at all. Each play is stamped
// with the time of its call, and a clip that cannot start within about 0.3 s of it is dropped:
// one the sound thread reaches late, one whose output cannot be opened by then, one that waits
// for an output that takes nothing. A clip that has begun is dropped once the output has taken
// nothing for 0.3 s (the server stopped mid-clip); what the server already held, a few
// milliseconds, may still sound when it goes on.
//
// The output is opened on the first play and closed again after a while of silence. When it
// cannot be opened in time (no audio server, none yet, or one that does not answer), the clip
// is dropped and the next play tries again; an output that the server drops (it stopped or
// restarted) is given up the same way, with the clips it was playing. So a server that starts
// late, or comes back, is heard from the next play on.
//
// The player is made on first use and lives until the process ends; it is never taken down,
// so nothing ever waits on the audio server as the program ends. The program ends with
// endProcess (platform/program.h), and so does every process that plays through the player.
#pragma once

#include <cstddef>
#include <memory>

#include "platform/sound/clip_mixer.h"

namespace pf {

// What the sound thread has done so far, as one consistent snapshot.
struct SoundOutputStatus {
    int openAttempts = 0;      // times the player has tried to open the output
    bool open = false;         // the output is open now
    std::size_t sounding = 0;  // clips being played now, or about to start
    int played = 0;            // clips handed to the sink to their end
    int dropped = 0;           // clips not played, or cut: no output in time, or one that gave
                               // out or stalled
};

class SoundPlayer {
public:
    // The player, made on first use; needs the application object.
    static SoundPlayer& instance();

    // Hands the clip to the sound thread and returns at once. The samples are shared, not
    // copied.
    void play(std::shared_ptr<const MonoClip> clip);

    // What the sound thread last reported; safe to read from any thread.
    SoundOutputStatus status() const;

    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

private:
    SoundPlayer();
    ~SoundPlayer() = delete;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace pf
