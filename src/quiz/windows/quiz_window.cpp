/*
 * Runs the quiz window. Each question rises in as a picture card, then the question text and four
 * choices appear. A choice made by click or letter key is judged, counted and marked, and 下一题 or X
 * moves on to the next question. The question, answer and counters live in the quiz globals, which
 * OnQuizWindowCreated resets. Both animations sleep on the GUI thread and force repaints, so no
 * input is handled until they end. Whether choices_ is enabled tells whether the question on show
 * is still unanswered.
 */
#include "quiz/windows/quiz_window.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QThread>
#include <optional>

#include "platform/choice_button.h"
#include "platform/image_button.h"
#include "platform/key_state.h"
#include "platform/label.h"
#include "platform/layout.h"
#include "platform/qtext.h"
#include "platform/window_opening.h"
#include "quiz/answer_check.h"
#include "quiz/choices.h"
#include "quiz/globals.h"
#include "quiz/question.h"
#include "quiz/texts.h"
#include "quiz/windows/quiz_sounds.h"
#include "quiz/windows/quiz_window_layout.h"
#include "quiz/windows/quiz_windows.h"
#include "resources/window_geometry.h"
#include "runtime/enum_rows.h"

namespace quiz {

namespace {

// Paused after each slide step, so a slide takes about kSlideSteps times this, plus painting.
constexpr unsigned long kSlidePauseMs = 10;

constexpr int kMarkStartPoints = 8;
// The mark grows from 8 points by 2 per step over 15 steps, ending at 8 + 15 × 2 = 38 points.
constexpr int kMarkSteps = 15;
constexpr int kMarkGrowth = 2;
constexpr unsigned long kMarkPauseMs = 1;

struct ChoiceRow {
    Choice choice;
    const char* button;  // the object name of its button
    int key;
};
constexpr ChoiceRow kChoices[] = {
    {Choice::A, "A", Qt::Key_A},
    {Choice::B, "B", Qt::Key_B},
    {Choice::C, "C", Qt::Key_C},
    {Choice::D, "D", Qt::Key_D},
};
// PlaceAnswerChoices pairs caption i with row i, so the rows must run A to D in enum order.
static_assert(rt::rowsFollowEnum(kChoices, &ChoiceRow::choice, Choice::D));

// A, B, C and D pick a choice; any other key gives nothing and falls through to the X and Z
// shortcuts.
std::optional<Choice> choiceOfKey(int key) {
    for (const ChoiceRow& row : kChoices) {
        if (row.key == key) return row.choice;
    }
    return std::nullopt;
}

// The key handler acts on letter keys only; any other key reaches it as 0.
int letterKey(int qtKey) { return qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z ? qtKey : 0; }

}  // namespace

QuizWindow::QuizWindow(QWidget* parent) : PlainWindow(parent) {
    pf::buildUnits(this, quizWindowUnits());
    // Looked up once by object name, after buildUnits has made the units.
    slide_ = pf::unit<pf::ImageButton>(this, "出题按钮");
    question_ = pf::unit<pf::Label>(this, "标签1");
    choices_ = pf::unit<QGroupBox>(this, "分组框1");
    number_ = pf::unit<pf::TransparentLabel>(this, "透明标签1");
    rightLabel_ = pf::unit<pf::TransparentLabel>(this, "正确标签");
    wrongLabel_ = pf::unit<pf::TransparentLabel>(this, "错误标签");
    skippedLabel_ = pf::unit<pf::TransparentLabel>(this, "跳过标签");
    mark_ = pf::unit<pf::TransparentLabel>(this, "答案动画标签");
    hint_ = pf::unit<pf::TransparentLabel>(this, "错误提示标签");

    for (const ChoiceRow& row : kChoices) {
        const Choice c = row.choice;
        // Each button's click carries its own Choice, captured by value.
        connect(choiceButton(c), &QAbstractButton::clicked, this, [this, c] { CheckAnswer(c); });
    }
    connect(pf::unit<pf::ImageButton>(this, "下一题按钮"), &QAbstractButton::clicked, this,
            [this] { NextQuestion(); });
    connect(pf::unit<pf::ImageButton>(this, "图形按钮1"), &QAbstractButton::clicked, this,
            [this] { ReturnToLauncher(); });
    connect(pf::unit<pf::ImageButton>(this, "关闭按钮"), &QAbstractButton::clicked, this,
            [this] { CloseQuizWindow(); });
}

pf::ChoiceButton* QuizWindow::choiceButton(Choice c) const {
    return pf::unit<pf::ChoiceButton>(this, rt::rowOf(kChoices, c).button);
}

void QuizWindow::OnQuizWindowCreated() {
    QWidget* panel = pf::unit<QWidget>(this, "画板1");
    // Keeps the panel's width and gives it the window's full height.
    panel->resize(panel->width(), height());
    // On the screen before the first question slides in, so the slide is seen.
    pf::showOnScreen(this);
    // Reset on every creation, so a new quiz window starts at question 1 with no counts, even
    // though the globals outlive earlier windows.
    rightCount = 0;
    wrongCount = 0;
    skippedCount = 0;
    questionNumber = 1;
    number_->setText(pf::qs(questionNumberText(questionNumber)));
    SlideQuestionIn();
}

void QuizWindow::SlideQuestionIn() {
    question_->hide();
    // Starts at kSlideStartTop and rises by kSlideStepPixels each step.
    slide_->move(geom::kSlideCard.x, geom::kSlideStartTop);
    // The pauses hold the GUI thread: input made meanwhile waits for the new question.
    // Each step repaints only where the picture was and is now: a whole-window repaint would
    // stretch every step well past its pause.
    for (int step = 0; step < geom::kSlideSteps; ++step) {
        const QRect before = slide_->geometry();
        slide_->move(slide_->x(), slide_->y() - geom::kSlideStepPixels);
        // repaint paints at once, which the loop needs because it processes no events while it
        // sleeps.
        slide_->parentWidget()->repaint(before.united(slide_->geometry()));
        QThread::msleep(kSlidePauseMs);
    }
    // The question is drawn only after the slide ends, from the quizKind that the launcher set.
    MakeQuizQuestion(quizKind);
}

void QuizWindow::MakeQuizQuestion(int kind) {
    const auto q = drawQuizQuestion(kind, beginnerLevel);
    // An unknown kind leaves the question hidden and the choices with their former captions.
    if (!q) return;
    question_->setText(pf::qs(q->text));
    // Kept globally, because CheckAnswer judges against it.
    currentAnswer = q->answer;
    question_->show();
    PlaceAnswerChoices(currentAnswer);
}

void QuizWindow::PlaceAnswerChoices(int answer) {
    // The captions come in the order A to D, as the rows do.
    const auto captions = choiceCaptions(answer, drawAnswerPosition());
    static_assert(std::tuple_size_v<decltype(captions)> == std::size(kChoices));
    for (std::size_t i = 0; i < captions.size(); ++i) {
        choiceButton(kChoices[i].choice)->setText(pf::qs(captions[i]));
    }
}

void QuizWindow::NextQuestion() {
    // Enabled choices mean the question went unanswered, so moving on counts as a skip; after an
    // answer they are enabled again instead.
    if (choices_->isEnabled()) {
        ++skippedCount;
        skippedLabel_->setText(pf::qs(skippedCounterText(skippedCount)));
    } else {
        choices_->setEnabled(true);
    }
    play(QuizSound::Step);
    ++questionNumber;
    number_->setText(pf::qs(questionNumberText(questionNumber)));
    mark_->hide();
    hint_->hide();
    SlideQuestionIn();
}

void QuizWindow::ReturnToLauncher() {
    OpenQuizLauncher(false);
    play(QuizSound::Step);
}

void QuizWindow::CloseQuizWindow() {
    play(QuizSound::Close);
    pf::closeWindow(this);
}

void QuizWindow::CheckAnswer(Choice choice) {
    const rt::Text caption = pf::gbkOf(choiceButton(choice)->text());
    // A is judged in one order of steps, B to D in another; the difference is heard.
    const bool firstOrder = choice == Choice::A;
    // The caption is read back from the button, so a choice is judged by the number it actually
    // shows.
    if (isRightChoice(caption, currentAnswer)) {
        ++rightCount;
        const QString counter = pf::qs(rightCounterText(rightCount));
        if (firstOrder) {
            rightLabel_->setText(counter);
            play(QuizSound::Right);
        } else {
            play(QuizSound::Right);
            rightLabel_->setText(counter);
        }
        AnimateFeedback(Mark::Right);
    } else {
        ++wrongCount;
        wrongLabel_->setText(pf::qs(wrongCounterText(wrongCount)));
        if (firstOrder) {
            play(QuizSound::Wrong);
            AnimateFeedback(Mark::Wrong);
        } else {
            AnimateFeedback(Mark::Wrong);
            play(QuizSound::Wrong);
        }
        // Shown before its text is set; the hint gives the right answer.
        hint_->show();
        hint_->setText(pf::qs(answerHintText(currentAnswer)));
    }
    // Disabling the group ends the question: further clicks and letter keys do nothing until
    // NextQuestion enables it again.
    choices_->setEnabled(false);
}

void QuizWindow::AnimateFeedback(Mark mark) {
    if (mark == Mark::Right) {
        // Blue for right and red for wrong, given as 0xRRGGBB.
        mark_->setTextColor(QColor(0x0000FF));
        mark_->setText(pf::qs(rightMarkText()));
    } else {
        mark_->setTextColor(QColor(0xFF0000));
        mark_->setText(pf::qs(wrongMarkText()));
    }
    mark_->show();
    QFont font = mark_->font();
    // Reset to the start size each time, so every mark grows the same way.
    font.setPointSize(kMarkStartPoints);
    mark_->setFont(font);
    for (int step = 0; step < kMarkSteps; ++step) {
        font = mark_->font();
        font.setPointSize(font.pointSize() + kMarkGrowth);
        mark_->setFont(font);
        // Painted at once, because the loop sleeps on the GUI thread without handling events.
        mark_->repaint();
        QThread::msleep(kMarkPauseMs);
    }
}

// Choice letters act only while the question is unanswered; X and Z work at any time.
void QuizWindow::OnQuizKeyDown(int keyCode, int) {
    if (const std::optional<Choice> choice = choiceOfKey(keyCode)) {
        if (choices_->isEnabled()) CheckAnswer(*choice);
        return;
    }
    switch (keyCode) {
        case Qt::Key_X:
            NextQuestion();
            break;
        case Qt::Key_Z:
            ReturnToLauncher();
            break;
        default:
            break;
    }
}

// Keys reach the window itself, and also from its units, which pass on the keys they do not
// use: a letter key works the same after a click has put the focus on a choice.
void QuizWindow::keyPressEvent(QKeyEvent* e) {
    // Esc bypasses the quiz's key handling and goes straight to PlainWindow, which closes the
    // window.
    if (e->key() == Qt::Key_Escape) {
        PlainWindow::keyPressEvent(e);
        return;
    }
    // Keys other than letters arrive as 0 and match nothing.
    OnQuizKeyDown(letterKey(e->key()), pf::keyState(e->modifiers()));
    // Passed on afterwards as well, so PlainWindow still sees every key.
    PlainWindow::keyPressEvent(e);
}

}  // namespace quiz
