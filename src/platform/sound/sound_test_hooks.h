// Where tests stand in for the sound device: while the hook is set, it gets each clip that
// would be played. It is set only through a ScopedSoundTestHooks, which clears it when it
// ends, so a hook cannot leak from one test into the next.
#pragma once

#include <functional>

#include "platform/scoped_hooks.h"

namespace pf {

struct SoundClip;

struct SoundTestHooks {
    // A clip about to be played: the hook gets it instead of the sound device.
    std::function<void(const SoundClip&)> playSound;
};

// The hooks in force; empty outside a ScopedSoundTestHooks.
inline const SoundTestHooks& soundTestHooks() { return ScopedHooks<SoundTestHooks>::inForce(); }

using ScopedSoundTestHooks = ScopedHooks<SoundTestHooks>;

}  // namespace pf
