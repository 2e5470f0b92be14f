/*
 * Defines the quiz's shared state, each value starting at zero or false.
 */
#include "quiz/globals.h"

namespace quiz {

int quizKind = 0;
bool beginnerLevel = false;
int currentAnswer = 0;
int rightCount = 0;
int wrongCount = 0;
int skippedCount = 0;
int questionNumber = 0;

}  // namespace quiz
