// The question slide of the quiz window against its nominal rhythm and against a bare Qt
// window doing the same: 18 steps, each moved, repainted at once and followed by a 10 ms
// pause, so 180 ms in all. The bare window is a plain 656 x 492 window painting the quiz
// background, with the same picture (masked by its transparent colour) on a child that it
// moves by the same steps, repainting the whole window after each.
//
// One iteration is one slide on the shown quiz window and one on the shown bare window, their
// order swapped every iteration so that neither always runs first. The quiz slide's time runs
// from the picture's first step to the question being shown. Counters: drift_pct, how far the
// quiz slide overran 180 ms on average; max_step_ms, its longest single step; bare_drift_pct,
// the same average for the bare window; median_ms and bare_median_ms, the middle slide times;
// ratio, median_ms over bare_median_ms (medians, so that a stall of a busy machine in one slide
// does not decide it), aimed at 1.05 at most on the offscreen platform and on X. Run by hand,
// on the offscreen platform or on a real display:
//   QT_QPA_PLATFORM=offscreen build/tests/bench/bench_quiz_slide
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/tests/bench/bench_quiz_slide
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBitmap>
#include <QElapsedTimer>
#include <QPainter>
#include <QThread>
#include <algorithm>
#include <vector>

#include "platform/fonts.h"
#include "quiz/globals.h"
#include "quiz/windows/quiz_window.h"
#include "quiz/windows/quiz_windows.h"
#include "resources/pictures.h"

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

class BarePicture : public QWidget {
public:
    BarePicture(QWidget* parent, const QPixmap& picture) : QWidget(parent), picture_(picture) {
        resize(320, 352);
        setMask(QBitmap::fromImage(
            picture.toImage().createMaskFromColor(QColor(0xFF00FF).rgb(), Qt::MaskInColor)));
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawPixmap(0, 0, picture_); }

private:
    QPixmap picture_;
};

class BareWindow : public QWidget {
public:
    BareWindow()
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
          background_(QString::fromLatin1(res::kQuizBackground)),
          picture_(new BarePicture(this, QPixmap(QString::fromLatin1(res::kSlide)))) {
        setFixedSize(656, 492);
    }
    // The slide's time in ms.
    double slide() {
        QElapsedTimer t;
        t.start();
        picture_->move(187, 407);
        for (int step = 0; step < 18; ++step) {
            picture_->move(picture_->x(), picture_->y() - 21);
            repaint();
            QThread::msleep(10);
        }
        return double(t.nsecsElapsed()) / 1e6;
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawPixmap(0, 0, background_); }

private:
    QPixmap background_;
    BarePicture* picture_;
};

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    const auto middle = v.begin() + std::ptrdiff_t(v.size() / 2);
    std::nth_element(v.begin(), middle, v.end());
    return *middle;
}

// Lets each window finish what it was asked to paint before the next slide is timed.
void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

void BM_SlideQuestionIn(benchmark::State& state) {
    quiz::quizKind = 1;
    quiz::beginnerLevel = true;
    quiz::openQuizWindow(false);
    quiz::QuizWindow* w = quiz::quizWindow();
    // Side by side on a 1280 x 1024 screen, so neither covers the other.
    w->move(0, 0);
    BareWindow bare;
    bare.move(0, 500);
    bare.show();
    settle();
    SlideClock clock;
    double driftSum = 0, maxStepMs = 0;
    std::vector<double> quizMs, bareMs;
    bool bareFirst = false;
    for (auto _ : state) {
        if (bareFirst) {
            settle();
            bareMs.push_back(bare.slide());
        }
        settle();
        clock.reset();
        w->SlideQuestionIn();
        if (!bareFirst) {
            settle();
            bareMs.push_back(bare.slide());
        }
        bareFirst = !bareFirst;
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
        quizMs.push_back(totalMs);
        driftSum += (totalMs - kNominalMs) / kNominalMs * 100.0;
        state.SetIterationTime(totalMs / 1000.0);
    }
    using benchmark::Counter;
    state.counters["drift_pct"] = Counter(driftSum, Counter::kAvgIterations);
    state.counters["max_step_ms"] = maxStepMs;
    double bareDriftSum = 0;
    for (double ms : bareMs) bareDriftSum += (ms - kNominalMs) / kNominalMs * 100.0;
    state.counters["bare_drift_pct"] = Counter(bareDriftSum, Counter::kAvgIterations);
    const double quizMedian = median(quizMs), bareMedian = median(bareMs);
    state.counters["median_ms"] = quizMedian;
    state.counters["bare_median_ms"] = bareMedian;
    state.counters["ratio"] = bareMedian > 0 ? quizMedian / bareMedian : 0;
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
