// The quiz game's sound clips, as the program reads them from its embedded resources: RIFF
// WAVE, PCM, one channel, 8 bits. They are synthesised by tools/make_sounds.cpp (see
// make-assets.sh) and checked in. The names are the clips' roles.
#pragma once

namespace res {

extern const char* const kLevelClickSound;  // "LevelClickSound": 11000 Hz, 10,556 bytes, 0.96 s
extern const char* const kStepSound;        // "StepSound": 11025 Hz, 5,480 bytes, 0.50 s
extern const char* const kRightSound;       // "RightSound": 11025 Hz, 15,462 bytes, 1.40 s
extern const char* const kWrongSound;       // "WrongSound": 11025 Hz, 14,336 bytes, 1.30 s
extern const char* const kCloseSound;       // "CloseSound": 11025 Hz, 11,950 bytes, 1.08 s

}  // namespace res
