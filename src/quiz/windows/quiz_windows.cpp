/*
 * Keeps one window slot for each quiz window and opens or looks up the window through it.
 */
#include "quiz/windows/quiz_windows.h"

#include "platform/window_opening.h"
#include "quiz/windows/launcher_window.h"
#include "quiz/windows/quiz_window.h"

namespace quiz {

namespace {

pf::WindowSlot& launcherSlot() {
    static pf::WindowSlot slot([] { return new LauncherWindow; });
    return slot;
}

// Unlike the launcher's slot, this one passes a second callable, run with each new window, which
// starts the quiz flow through OnQuizWindowCreated.
pf::WindowSlot& quizSlot() {
    static pf::WindowSlot slot(
        [] { return new QuizWindow; },
        [](QWidget* w) { static_cast<QuizWindow*>(w)->OnQuizWindowCreated(); });
    return slot;
}

}  // namespace

void OpenQuizLauncher(bool modal) { launcherSlot().open(modal); }
void openQuizWindow(bool modal) { quizSlot().open(modal); }

// The casts hold only because each slot's factory makes that window type.
LauncherWindow* quizLauncher() { return static_cast<LauncherWindow*>(launcherSlot().window()); }
QuizWindow* quizWindow() { return static_cast<QuizWindow*>(quizSlot().window()); }

}  // namespace quiz
