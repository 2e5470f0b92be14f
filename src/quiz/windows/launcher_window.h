// The quiz launcher: the level (初级 or 高级) and four operation buttons, each of which starts a
// quiz of its operation in the quiz window. Its creation does no work, so every new launcher
// starts at 初级. Its units come from launcher_layout.cpp.
#pragma once

#include "quiz/question.h"
#include "quiz/windows/plain_window.h"

namespace quiz {

class LauncherWindow : public PlainWindow {
    Q_OBJECT
public:
    explicit LauncherWindow(QWidget* parent = nullptr);

    void OnLevelRadioClicked();
    void StartQuiz(QuizKind kind);
    void CloseQuizLauncher();
};

}  // namespace quiz
