#include "platform/sound.h"

#include "platform/test_hooks.h"

namespace pf {

// Until the audio player lands, a clip is only handed to the test hook.
void playSound(const SoundClip& clip) {
    if (const auto& hook = testHooks().playSound) hook(clip);
}

}  // namespace pf
