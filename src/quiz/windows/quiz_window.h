// The quiz window: one question at a time slides in on a picture, answered by choosing one of
// A to D with the mouse or the keys; counters of right, wrong and skipped questions and the
// question number stand at the left. Its units come from quiz_window_layout.cpp; its state is
// in the quiz globals.
//
// The answer lock is the disabled state of 分组框1: set once a question is answered, cleared
// when the next one comes in.
#pragma once

#include "quiz/windows/plain_window.h"

class QGroupBox;

namespace pf {
class ChoiceButton;
class ImageButton;
class Label;
class TransparentLabel;
}  // namespace pf

namespace quiz {

enum class Choice { A, B, C, D };

class QuizWindow : public PlainWindow {
    Q_OBJECT
public:
    explicit QuizWindow(QWidget* parent = nullptr);

    // Question flow.
    void OnQuizWindowCreated();
    void SlideQuestionIn();
    void MakeQuizQuestion(int kind);
    void PlaceAnswerChoices(int answer);
    void NextQuestion();
    void ReturnToLauncher();
    void CloseQuizWindow();

    // Answers.
    void CheckAnswer(Choice choice);
    enum class Mark { Right, Wrong };
    void AnimateFeedback(Mark mark);
    // keyCode: the letter key (Qt::Key_A .. Qt::Key_Z), else 0; keyState: 1 Ctrl + 2 Shift + 4 Alt.
    void OnQuizKeyDown(int keyCode, int keyState);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    pf::ChoiceButton* choiceButton(Choice c) const;

    pf::ImageButton* slide_;
    pf::Label* question_;
    QGroupBox* choices_;
    pf::TransparentLabel* number_;
    pf::TransparentLabel* rightLabel_;
    pf::TransparentLabel* wrongLabel_;
    pf::TransparentLabel* skippedLabel_;
    pf::TransparentLabel* mark_;
    pf::TransparentLabel* hint_;
};

}  // namespace quiz
