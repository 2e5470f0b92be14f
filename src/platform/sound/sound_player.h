// The program's one sound output. It runs on a thread of its own, where it holds the audio
// sink and feeds it from a ClipMixer, so a clip plays on while the GUI thread is held (the
// quiz's delays hold it) and after the window that started it has closed.
//
// The sink is opened on the first play and closed again after a while of silence. When it
// cannot be opened (no audio server), the clip is dropped and the next play tries again; a
// sink that takes no sound for seconds is given up the same way. (Qt 6.4 connects to the
// audio server once per process: if there was none at the first play, the later tries stay
// silent too. A server lost later is reconnected by Qt itself.)
// The player is made on first use and ended with the application object.
#pragma once

#include <cstddef>

#include "platform/sound/clip_mixer.h"

namespace pf {

// What the sound thread has done so far, as one consistent snapshot.
struct SoundOutputStatus {
    int openAttempts = 0;      // times the player has tried to open the sink
    bool open = false;         // the sink is open now
    std::size_t sounding = 0;  // clips being played now
    int played = 0;            // clips handed to the sink to their end
    int dropped = 0;           // clips not played, or cut: no sink, or a sink that gave out
};

class SoundPlayer {
public:
    // The player, made on first use; needs the application object.
    static SoundPlayer& instance();

    // Hands the clip to the sound thread and returns at once.
    void play(MonoClip clip);

    // What the sound thread last reported; safe to read from any thread.
    SoundOutputStatus status() const;

    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

private:
    SoundPlayer();
    ~SoundPlayer();
    static void end();
    struct Impl;
    Impl* impl_;
};

}  // namespace pf
