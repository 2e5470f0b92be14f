#include "quiz/windows/launcher_window.h"

#include <QRadioButton>

#include "platform/image_button.h"
#include "platform/layout.h"
#include "platform/window_opening.h"
#include "quiz/globals.h"
#include "quiz/windows/launcher_layout.h"
#include "quiz/windows/quiz_sounds.h"
#include "quiz/windows/quiz_windows.h"

namespace quiz {

LauncherWindow::LauncherWindow(QWidget* parent) : PlainWindow(parent) {
    pf::buildUnits(this, launcherUnits());
    const struct {
        const char* button;
        QuizKind kind;
    } operations[] = {{"加按钮", QuizKind::Addition},
                      {"减按钮", QuizKind::Subtraction},
                      {"乘按钮", QuizKind::Multiplication},
                      {"除按钮", QuizKind::Division}};
    for (const auto& op : operations) {
        connect(pf::unit<pf::ImageButton>(this, op.button), &QAbstractButton::clicked, this,
                [this, kind = op.kind] { StartQuiz(kind); });
    }
    for (const char* radio : {"单选框1", "单选框2"}) {
        connect(pf::unit<QRadioButton>(this, radio), &QAbstractButton::clicked, this,
                [this] { OnLevelRadioClicked(); });
    }
    connect(pf::unit<pf::ImageButton>(this, "图形按钮5"), &QAbstractButton::clicked, this,
            [this] { CloseQuizLauncher(); });
}

void LauncherWindow::OnLevelRadioClicked() { play(QuizSound::LevelClick); }

void LauncherWindow::StartQuiz(QuizKind kind) {
    // The quiz window makes its first question from the kind and the level as it is created,
    // so both are set before it opens.
    quizKind = int(kind);
    play(QuizSound::Step);
    beginnerLevel = pf::unit<QRadioButton>(this, "单选框1")->isChecked();
    openQuizWindow(kind != QuizKind::Division);  // only a division quiz leaves the others usable
}

void LauncherWindow::CloseQuizLauncher() {
    play(QuizSound::Close);
    pf::closeWindow(this);
}

}  // namespace quiz
