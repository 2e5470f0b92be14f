/*
 * Gives the five sound clip resource paths, one per clip role, as constants in namespace res.
 */
#include "sounds.h"

namespace res {

const char* const kLevelClickSound = ":/sounds/level_click.wav";
const char* const kStepSound = ":/sounds/step.wav";
const char* const kRightSound = ":/sounds/right.wav";
const char* const kWrongSound = ":/sounds/wrong.wav";
const char* const kCloseSound = ":/sounds/close.wav";

}  // namespace res
