// Shared set-up of the quiz window tests: the fonts, the clock stopped for known questions, a
// sound log that notes what the window showed when each clip started, and closing every
// window between tests.
#pragma once

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/choice_button.h"
#include "platform/fonts.h"
#include "platform/label.h"
#include "platform/layout.h"
#include "platform/sound/sound.h"
#include "platform/sound/sound_test_hooks.h"
#include "platform/test_hooks.h"
#include "platform/window_opening.h"
#include "quiz/globals.h"
#include "quiz/windows/launcher_window.h"
#include "quiz/windows/quiz_window.h"
#include "quiz/windows/quiz_windows.h"
#include "runtime/random.h"

namespace quizgui {

inline QString u8(const char* s) { return QString::fromUtf8(s); }

// The offscreen platform cannot raise windows and says so each time; that is all it drops.
inline void quietRaiseWarnings() {
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& msg) {
            if (msg.contains(QStringLiteral("does not support raise()"))) return;
            if (previous) previous(type, context, msg);
        });
}

// Every seeding reads this tick, from the start-up state of the generator.
inline void stopClockAt(std::uint32_t tick) {
    rt::resetRandom();
    rt::setTickSource([tick] { return tick; });
}

template <typename T = QWidget>
T* unitOf(const QWidget* window, const char* name) {
    return window ? pf::unit<T>(window, name) : nullptr;
}

// A point of an image button that takes clicks, whatever its pictures.
inline QPoint clickablePoint(QWidget* button) {
    const QRegion shape = button->mask();
    return shape.isEmpty() ? button->rect().center() : shape.begin()->center();
}

inline void clickUnit(QWidget* window, const char* name) {
    QWidget* u = unitOf(window, name);
    QTest::mouseClick(u, Qt::LeftButton, {}, clickablePoint(u));
}

inline QString textOf(const QWidget* window, const char* name) {
    auto* label = unitOf<pf::Label>(window, name);
    return label ? label->text() : QString();
}

// What the quiz window showed at the moment a clip started.
struct Played {
    QString clip;
    bool quizOpen = false;
    QString number, right, wrong, skipped;
    bool markShown = false;
    int markPoints = 0;
    bool hintShown = false;
};

class SoundLog {
public:
    void attach(pf::SoundTestHooks& hooks) {
        hooks.playSound = [this](const pf::SoundClip& clip) {
            entries.push_back(snapshot(clip.name));
        };
    }
    QStringList names() const {
        QStringList n;
        for (const Played& p : entries) n << p.clip;
        return n;
    }
    std::vector<Played> entries;

private:
    static Played snapshot(const QString& clip) {
        Played p;
        p.clip = clip;
        const QWidget* w = quiz::quizWindow();
        p.quizOpen = w != nullptr;
        if (!w) return p;
        p.number = textOf(w, "透明标签1");
        p.right = textOf(w, "正确标签");
        p.wrong = textOf(w, "错误标签");
        p.skipped = textOf(w, "跳过标签");
        const QWidget* mark = unitOf(w, "答案动画标签");
        p.markShown = mark->isVisible();
        p.markPoints = mark->font().pointSize();
        p.hintShown = unitOf(w, "错误提示标签")->isVisible();
        return p;
    }
};

inline void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

inline void closeEveryWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isWindow() && w->isVisible()) pf::closeWindow(w);
    }
    flushDeletes();
}

// What every quiz window test starts and ends with: the fonts once; for each test fresh
// test hooks with the sounds logged; afterwards every window closed and the generator reset.
struct QuizFixture {
    std::optional<pf::ScopedTestHooks> hooks;
    std::optional<pf::ScopedSoundTestHooks> soundHooks;
    SoundLog sounds;

    static void initTestCase() {
        quietRaiseWarnings();
        pf::installFonts();
    }
    void init() {
        hooks.emplace();
        soundHooks.emplace();
        sounds = {};
        sounds.attach(**soundHooks);
    }
    void cleanup() {
        closeEveryWindow();
        soundHooks.reset();
        hooks.reset();
        rt::resetRandom();
    }
};

// The ways to close the launcher and the quiz window.
enum class CloseWay { EscKey, CloseButton, HiddenMenu };

// The rows of a test of the ways to close, with the clips each way plays.
inline void addCloseWays() {
    QTest::addColumn<CloseWay>("way");
    QTest::addColumn<QStringList>("played");
    QTest::newRow("Esc") << CloseWay::EscKey << QStringList();
    QTest::newRow("close button") << CloseWay::CloseButton << QStringList{u8("CloseSound")};
    QTest::newRow("hidden menu") << CloseWay::HiddenMenu << QStringList();
}

// Closes `window` the way given (`closeButton` names its close button) and checks that it plays
// `played` and nothing else, that `open` (the window of its kind now open) is empty at once,
// that the window leaves the screen at once and that it is destroyed after the handler.
inline void closeAndCheck(quiz::PlainWindow* window, CloseWay way, const char* closeButton,
                          SoundLog& sounds, const QStringList& played,
                          const std::function<QWidget*()>& open) {
    sounds.entries.clear();
    QPointer<QWidget> closing = window;
    switch (way) {
        case CloseWay::EscKey: {
            QWidget* focus = window->focusWidget() ? window->focusWidget() : window;
            QTest::sendKeyEvent(QTest::Click, focus, Qt::Key_Escape, QString(), Qt::NoModifier);
            break;
        }
        case CloseWay::CloseButton:
            clickUnit(window, closeButton);
            break;
        case CloseWay::HiddenMenu:
            window->hiddenMenu()->actions().front()->trigger();
            break;
    }
    QVERIFY(!open());
    QVERIFY(!closing->isVisible());
    QCOMPARE(sounds.names(), played);
    flushDeletes();
    QVERIFY(!closing);
}

// Runs `inside` in the nested loop of a modal open that `open` starts, then closes the
// window `toClose` names; whatever stays open is closed after 30 seconds, so a test cannot
// hang. False when that guard had to act. `inside` waits for the nested loop itself: a window
// that is still being created may let a timer run while it waits to be on the screen.
inline bool runInsideModal(const std::function<void()>& open, const std::function<void()>& inside,
                           const std::function<QWidget*()>& toClose) {
    bool hung = false;
    const int outerLevel = QThread::currentThread()->loopLevel();
    QTimer step;
    step.setInterval(0);
    QObject::connect(&step, &QTimer::timeout, [&] {
        if (QThread::currentThread()->loopLevel() <= outerLevel) return;
        step.stop();
        inside();
        pf::closeWindow(toClose());
    });
    step.start();
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        hung = true;
        pf::closeWindow(quiz::quizWindow());
        pf::closeWindow(quiz::quizLauncher());
    });
    guard.start(30000);
    open();
    return !hung;
}

// The pixels of a unit drawn in its ink colour, or blended from its background towards it
// (antialiased text) at least a third of the way. The background is the unit's most common
// colour; transparent units are drawn over mid-grey.
inline int inkPixels(QWidget* unit, QColor ink) {
    QImage img(unit->size(), QImage::Format_RGB32);
    img.fill(QColor(0x808080));
    unit->render(&img, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    std::map<QRgb, int> counts;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) ++counts[img.pixel(x, y)];
    }
    const QColor bg(std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                        return a.second < b.second;
                    })->first);
    const double dr = ink.red() - bg.red(), dg = ink.green() - bg.green(),
                 db = ink.blue() - bg.blue();
    const double dd = dr * dr + dg * dg + db * db;
    if (dd == 0) return 0;
    int inked = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QColor p = img.pixelColor(x, y);
            const double vr = p.red() - bg.red(), vg = p.green() - bg.green(),
                         vb = p.blue() - bg.blue();
            const double a = (vr * dr + vg * dg + vb * db) / dd;
            const double residual =
                std::abs(vr - a * dr) + std::abs(vg - a * dg) + std::abs(vb - a * db);
            if (a >= 0.33 && residual <= 60) ++inked;
        }
    }
    return inked;
}

}  // namespace quizgui

Q_DECLARE_METATYPE(quizgui::CloseWay)
