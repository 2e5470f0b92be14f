// The quiz game's five sound clips, by role, loaded from the resources once.
#pragma once

#include "platform/sound/sound.h"

namespace quiz {

enum class QuizSound { LevelClick, Step, Right, Wrong, Close };

const pf::SoundClip& quizSound(QuizSound role);
// Starts the clip and returns at once.
void play(QuizSound role);

}  // namespace quiz
