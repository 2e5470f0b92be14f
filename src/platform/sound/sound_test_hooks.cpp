/*
 * Holds one process-wide SoundTestHooks and an open flag: a ScopedSoundTestHooks aborts through
 * qFatal if a scope is already open, otherwise empties the hooks, hands them out for setting, and
 * empties them again when it closes.
 */
#include "platform/sound/sound_test_hooks.h"

#include <QtGlobal>

namespace pf {

namespace {
SoundTestHooks hooks;
bool scopeOpen = false;
}  // namespace

const SoundTestHooks& soundTestHooks() { return hooks; }

ScopedSoundTestHooks::ScopedSoundTestHooks() {
    if (scopeOpen) qFatal("ScopedSoundTestHooks: a second scope was opened while one is open");
    scopeOpen = true;
    hooks = {};
}

ScopedSoundTestHooks::~ScopedSoundTestHooks() {
    hooks = {};
    scopeOpen = false;
}

SoundTestHooks* ScopedSoundTestHooks::operator->() { return &hooks; }
SoundTestHooks& ScopedSoundTestHooks::operator*() { return hooks; }

}  // namespace pf
