// The program's one sound output. It runs on a thread of its own, where it holds the audio
// output and feeds it from a ClipMixer, so a clip plays on while the GUI thread is held (the
// quiz's delays hold it) and after the window that started it has closed.
//
// The output is opened on the first play and closed again after a while of silence. When it
// cannot be opened (no audio server, or none yet), the clip is dropped and the next play tries
// again; an output that the server drops (it stopped or restarted) or that takes no sound for
// seconds is given up the same way, with the clips it was playing. So a server that starts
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
    std::size_t sounding = 0;  // clips being played now
    int played = 0;            // clips handed to the sink to their end
    int dropped = 0;           // clips not played, or cut: no output, or one that gave out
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
