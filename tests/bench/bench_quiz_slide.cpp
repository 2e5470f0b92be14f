// The question slide of the quiz window against its nominal rhythm: 18 steps, each moved,
// repainted at once and followed by a 10 ms pause, so 180 ms in all. One iteration is one
// slide on a shown quiz window; its time runs from the picture's first step to the question
// being shown. Counters: drift_pct, how far the slide overran 180 ms, and max_step_ms, the
// longest single step. Run by hand, on the offscreen platform or on a real display:
//   QT_QPA_PLATFORM=offscreen build/tests/bench/bench_quiz_slide
//   xvfb-run -a build/tests/bench/bench_quiz_slide
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <vector>

#include "platform/fonts.h"
#include "quiz/globals.h"
#include "quiz/windows/quiz_window.h"
#include "quiz/windows/quiz_windows.h"

namespace {

constexpr double kNominalMs = 18 * 10.0;

// Notes when the sliding picture moves and when the question label is shown.
class SlideClock : public QObject {
public:
    SlideClock() {
        clock_.start();
        qApp->installEventFilter(this);
    }
    ~SlideClock() override { qApp->removeEventFilter(this); }
    void reset() {
        moves.clear();
        shownAt = -1;
    }
    std::vector<qint64> moves;  // ns
    qint64 shownAt = -1;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Move && o->objectName() == QStringLiteral("出题按钮"))
            moves.push_back(clock_.nsecsElapsed());
        if (e->type() == QEvent::Show && o->objectName() == QStringLiteral("标签1") && shownAt < 0)
            shownAt = clock_.nsecsElapsed();
        return false;
    }

private:
    QElapsedTimer clock_;
};

void BM_SlideQuestionIn(benchmark::State& state) {
    quiz::quizKind = 1;
    quiz::beginnerLevel = true;
    quiz::OpenQuizWindow(false);
    quiz::QuizWindow* w = quiz::quizWindow();
    SlideClock clock;
    double driftSum = 0, maxStepMs = 0;
    for (auto _ : state) {
        clock.reset();
        w->SlideQuestionIn();
        // moves[0] puts the picture at its start; moves[1..18] are the steps.
        if (clock.moves.size() < 19 || clock.shownAt < 0) {
            state.SkipWithError("the slide did not run its 18 steps");
            break;
        }
        const qint64 start = clock.moves[0];
        const double totalMs = double(clock.shownAt - start) / 1e6;
        for (std::size_t i = 1; i < clock.moves.size(); ++i) {
            const qint64 end = i + 1 < clock.moves.size() ? clock.moves[i + 1] : clock.shownAt;
            maxStepMs = std::max(maxStepMs, double(end - clock.moves[i]) / 1e6);
        }
        driftSum += (totalMs - kNominalMs) / kNominalMs * 100.0;
        state.SetIterationTime(totalMs / 1000.0);
    }
    state.counters["drift_pct"] = benchmark::Counter(driftSum, benchmark::Counter::kAvgIterations);
    state.counters["max_step_ms"] = maxStepMs;
}
BENCHMARK(BM_SlideQuestionIn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    pf::installFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
