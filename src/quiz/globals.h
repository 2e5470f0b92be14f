// The quiz game's program-wide state. The launcher writes the operation and the level; the
// quiz window keeps the answer on show and its counters. They start at 0 (false) and live for
// the whole run; at most one quiz window uses them at a time.
#pragma once

namespace quiz {

extern int quizKind;        // 1 addition, 2 subtraction, 3 multiplication, 4 division
extern bool beginnerLevel;  // 初级 was checked when the quiz started
extern int currentAnswer;   // the answer of the question on show
extern int rightCount;
extern int wrongCount;
extern int skippedCount;
extern int questionNumber;  // the question on show, from 1

}  // namespace quiz
