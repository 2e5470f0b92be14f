// The quiz game's sound clips, as the program reads them from its embedded resources: RIFF
// WAVE, PCM, one channel, 8 bits. They are synthesised by tools/make_sounds.cpp (see
// make-assets.sh) and checked in. The names are the clips' roles.
#pragma once

namespace res {

inline constexpr const char* kLevelClickSound =
    ":/sounds/level_click.wav";                                   // 11000 Hz, 10,556 bytes
inline constexpr const char* kStepSound = ":/sounds/step.wav";    // 11025 Hz, 5,480 bytes
inline constexpr const char* kRightSound = ":/sounds/right.wav";  // 11025 Hz, 15,462 bytes
inline constexpr const char* kWrongSound = ":/sounds/wrong.wav";  // 11025 Hz, 14,336 bytes
inline constexpr const char* kCloseSound = ":/sounds/close.wav";  // 11025 Hz, 11,950 bytes

}  // namespace res
