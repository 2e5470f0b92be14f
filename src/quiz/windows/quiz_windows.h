// Opening the quiz game's two windows by the program's window-opening rule: at most one of
// each is open, and opening an open one brings it forward.
#pragma once

namespace quiz {

class LauncherWindow;
class QuizWindow;

// The main window's two entries: its page menu opens the launcher not modally, its about
// label modally.
void OpenQuizLauncher(bool modal);
// Opens the quiz window for the operation and level in the quiz globals.
void openQuizWindow(bool modal);

// The open windows (not those being closed), or nullptr.
LauncherWindow* quizLauncher();
QuizWindow* quizWindow();

}  // namespace quiz
