// The quiz window as a child plays it: the units as laid out, the question sliding in, whole
// quizzes by mouse and by keys, the answer lock, skips, the keys with modifiers, the sounds in
// their order against what the window shows, the growing mark, and the ways to close.
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>
#include <QWindow>

#include "platform/framed_panel.h"
#include "platform/qtext.h"
#include "quiz_gui_support.h"

using namespace quizgui;

namespace {

// A key as the keyboard delivers it: to the unit that has the focus, else to the window.
void press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers mods = {}, const QString& text = {},
           bool autoRepeat = false) {
    // The press is marked as spontaneous, so a handler that checks QEvent::spontaneous() treats it
    // as real keyboard input. Both events go through sendEvent, so their effects are visible as
    // soon as press returns.
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QKeyEvent down(QEvent::KeyPress, key, mods, text, autoRepeat);
    QSpontaneKeyEvent::setSpontaneous(&down);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, mods, text, autoRepeat);
    // autoRepeat lets a test send a held key's repeat, as anAnsweredQuestionTakesNoSecondAnswer
    // does.
    QApplication::sendEvent(target, &up);
}

QStringList captions(QWidget* w) {
    QStringList c;
    // The captions are always read in the order A, B, C, D.
    for (const char* n : {"A", "B", "C", "D"}) c << unitOf<pf::ChoiceButton>(w, n)->text();
    return c;
}

// While an answer is locked, the choices' group box is disabled.
bool locked(QWidget* w) { return !unitOf<QGroupBox>(w, "分组框1")->isEnabled(); }
bool shown(QWidget* w, const char* name) { return unitOf(w, name)->isVisible(); }

// Records, for units of one name, where they were moved and what the window showed each time
// one was painted.
class UnitWatch : public QObject {
public:
    // The filter is on the application and matches by object name. This is why a watch made before
    // openQuiz still sees the units of the window that openQuiz builds.
    explicit UnitWatch(const char* name) : name_(QString::fromUtf8(name)) {
        qApp->installEventFilter(this);
    }
    ~UnitWatch() override { qApp->removeEventFilter(this); }
    struct Entry {
        // Each entry takes the unit's y and point size at the event, plus whether the question,
        // the mark and the hint were visible and whether the window was exposed.
        char what;  // 'M' moved, 'P' painted
        int y;
        int points;
        bool questionShown, markShown, hintShown;
        bool onScreen;
    };
    std::vector<Entry> entries;

    // Moves before the first one to firstY are dropped; after it, every move is kept. For example,
    // moves 29, 407, 386 with firstY 407 give {407, 386}.
    std::vector<int> movesFrom(int firstY) const {
        std::vector<int> ys;
        for (const Entry& e : entries) {
            if (e.what == 'M' && (!ys.empty() || e.y == firstY)) ys.push_back(e.y);
        }
        return ys;
    }
    // Consecutive paints at the same size count once, so paints at 10, 10, 12 give {10, 12}.
    std::vector<int> paintedPoints() const {
        std::vector<int> p;
        for (const Entry& e : entries) {
            if (e.what == 'P' && (p.empty() || p.back() != e.points)) p.push_back(e.points);
        }
        return p;
    }

protected:
    // Only Move and Paint events of units with the watched name are recorded. When Qt delivers
    // Move, the unit already stands at its new place, so y() is where it moved to.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o->objectName() != name_ || (e->type() != QEvent::Move && e->type() != QEvent::Paint))
            return false;
        auto* u = static_cast<QWidget*>(o);
        const QWidget* w = u->window();
        entries.push_back({e->type() == QEvent::Move ? 'M' : 'P', u->y(), u->font().pointSize(),
                           unitOf(w, "标签1")->isVisible(), unitOf(w, "答案动画标签")->isVisible(),
                           unitOf(w, "错误提示标签")->isVisible(),
                           w->windowHandle() && w->windowHandle()->isExposed()});
        // Returning false lets the unit still receive the event.
        return false;
    }

private:
    QString name_;
};

}  // namespace

class QuizWindowTest : public QObject {
    Q_OBJECT

private:
    QuizFixture fixture;
    std::optional<pf::ScopedTestHooks>& hooks = fixture.hooks;
    SoundLog& sounds = fixture.sounds;

    // A quiz window for the kind and level, its first question drawn with the clock at `tick`.
    quiz::QuizWindow* openQuiz(int kind, bool beginner, std::uint32_t tick) {
        // The clock, kind and level are all set before the window opens, because the first
        // question is drawn while it opens.
        stopClockAt(tick);
        quiz::quizKind = kind;
        quiz::beginnerLevel = beginner;
        quiz::openQuizWindow(false);
        return quiz::quizWindow();
    }

private slots:
    void initTestCase() { QuizFixture::initTestCase(); }
    void init() { fixture.init(); }
    void cleanup() { fixture.cleanup(); }

    // Each unit at its place, with its font and colours, in a window just built (no question
    // made yet).
    void unitsStandWithTheirPlacesFontsAndColours_data() {
        QTest::addColumn<bool>("launcher");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");  // empty: the window itself
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("shownAtLoad");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixelSize");  // 0: not a text unit
        QTest::addColumn<double>("points");  // 0: sized in pixels
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QColor>("ink");
        QTest::addColumn<QColor>("background");
        // An invalid QColor turns the ink or background check off for that row.
        const QColor none;
        const auto row = [](const char* tag) { return &QTest::newRow(tag); };
        // clang-format off
        *row("launcher panel") << true << u8("画板1") << QString() << QRect(0, 0, 656, 492) << true << QString() << 0 << 0.0 << false << none << none;
        *row("add") << true << u8("加按钮") << u8("画板1") << QRect(217, 49, 184, 168) << true << QString() << 0 << 0.0 << false << none << none;
        *row("sub") << true << u8("减按钮") << u8("画板1") << QRect(418, 49, 184, 168) << true << QString() << 0 << 0.0 << false << none << none;
        *row("mul") << true << u8("乘按钮") << u8("画板1") << QRect(217, 243, 184, 168) << true << QString() << 0 << 0.0 << false << none << none;
        *row("div") << true << u8("除按钮") << u8("画板1") << QRect(418, 243, 184, 168) << true << QString() << 0 << 0.0 << false << none << none;
        *row("初级") << true << u8("单选框1") << u8("画板1") << QRect(26, 442, 64, 24) << true << u8("初级") << 20 << 0.0 << true << QColor(0x0000FF) << QColor(0xBAE4F7);
        *row("高级") << true << u8("单选框2") << u8("画板1") << QRect(94, 442, 68, 24) << true << u8("高级") << 20 << 0.0 << true << QColor(0x0000FF) << QColor(0xD4F0FF);
        *row("launcher close") << true << u8("图形按钮5") << QString() << QRect(603, 21, 30, 30) << true << QString() << 0 << 0.0 << false << none << none;
        *row("quiz panel") << false << u8("画板1") << QString() << QRect(0, 0, 656, 492) << true << QString() << 0 << 0.0 << false << none << none;
        *row("number") << false << u8("透明标签1") << u8("画板1") << QRect(6, 43, 176, 24) << true << u8("第 1 题") << 21 << 0.0 << true << QColor(Qt::black) << none;
        *row("right") << false << u8("正确标签") << u8("画板1") << QRect(30, 100, 160, 15) << true << u8("正确：0 题") << 16 << 0.0 << true << QColor(0x0000FF) << none;
        *row("wrong") << false << u8("错误标签") << u8("画板1") << QRect(30, 124, 160, 15) << true << u8("错误：0 题") << 16 << 0.0 << true << QColor(0xFF0000) << none;
        *row("skipped") << false << u8("跳过标签") << u8("画板1") << QRect(30, 149, 160, 15) << true << u8("跳过：0 题") << 16 << 0.0 << true << QColor(0x008080) << none;
        *row("question") << false << u8("标签1") << u8("画板1") << QRect(223, 264, 240, 56) << false << QString() << 53 << 0.0 << false << none << QColor(0xFFE7A7);
        *row("group") << false << u8("分组框1") << u8("画板1") << QRect(503, 95, 131, 192) << true << u8("请选择答案：") << 12 << 0.0 << false << QColor(Qt::black) << QColor(0xFFFFFF);
        *row("A") << false << u8("A") << u8("分组框1") << QRect(16, 26, 96, 24) << true << u8("A.") << 16 << 0.0 << false << QColor(0xFF0000) << none;
        *row("B") << false << u8("B") << u8("分组框1") << QRect(16, 66, 96, 24) << true << u8("B.") << 16 << 0.0 << false << QColor(0xFF0000) << none;
        *row("C") << false << u8("C") << u8("分组框1") << QRect(16, 106, 96, 24) << true << u8("C.") << 16 << 0.0 << false << QColor(0xFF0000) << none;
        *row("D") << false << u8("D") << u8("分组框1") << QRect(16, 146, 96, 24) << true << u8("D.") << 16 << 0.0 << false << QColor(0xFF0000) << none;
        *row("mark") << false << u8("答案动画标签") << u8("画板1") << QRect(511, 311, 112, 48) << false << u8("错误") << 0 << 21.75 << true << QColor(0xFF0000) << none;
        *row("hint") << false << u8("错误提示标签") << u8("画板1") << QRect(255, 381, 240, 32) << false << u8("正确答案是：") << 21 << 0.0 << true << QColor(0x9000FF) << none;
        *row("next") << false << u8("下一题按钮") << u8("画板1") << QRect(470, 389, 124, 42) << true << QString() << 0 << 0.0 << false << none << none;
        *row("back") << false << u8("图形按钮1") << u8("画板1") << QRect(73, 415, 56, 56) << true << QString() << 0 << 0.0 << false << none << none;
        *row("slide") << false << u8("出题按钮") << u8("画板1") << QRect(187, 399, 320, 352) << true << QString() << 0 << 0.0 << false << none << none;
        *row("quiz close") << false << u8("关闭按钮") << QString() << QRect(611, 13, 30, 30) << true << QString() << 0 << 0.0 << false << none << none;
        // clang-format on
    }
    void unitsStandWithTheirPlacesFontsAndColours() {
        QFETCH(bool, launcher);
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(bool, shownAtLoad);
        QFETCH(QString, text);
        QFETCH(int, pixelSize);
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(QColor, ink);
        QFETCH(QColor, background);
        std::unique_ptr<QWidget> window;
        if (launcher) {
            // The window is built but never shown and never starts a quiz, so every unit appears
            // as loaded.
            window = std::make_unique<quiz::LauncherWindow>();
        } else {
            window = std::make_unique<quiz::QuizWindow>();
        }
        QWidget* u = window->findChild<QWidget*>(name);
        QVERIFY(u);
        QCOMPARE(u->geometry(), geometry);
        // Units on a panel stand in its client area, inside the one-pixel border.
        QWidget* panelOrGroup =
            parent.isEmpty() ? window.get() : window->findChild<QWidget*>(parent);
        QVERIFY(panelOrGroup);
        // On 画板1 a unit sits in the panel's client area, one parent below the panel. Units with
        // another parent sit on it directly.
        QVERIFY(u->parentWidget() == panelOrGroup ||
                u->parentWidget()->parentWidget() == panelOrGroup);
        if (parent == u8("画板1"))
            QCOMPARE(u->mapTo(window.get(), QPoint(0, 0)), geometry.topLeft() + QPoint(1, 1));
        // isHidden() is used because the window is never shown, so isVisible() would be false for
        // every unit.
        QCOMPARE(!u->isHidden(), shownAtLoad);

        if (auto* label = qobject_cast<pf::Label*>(u)) QCOMPARE(label->text(), text);
        if (auto* button = qobject_cast<QAbstractButton*>(u); button && !text.isEmpty())
            QCOMPARE(button->text(), text);
        if (auto* group = qobject_cast<QGroupBox*>(u)) QCOMPARE(group->title(), text);
        if (pixelSize > 0) QCOMPARE(u->font().pixelSize(), pixelSize);
        if (points > 0) QCOMPARE(u->font().pointSizeF(), points);
        if (pixelSize > 0 || points > 0) {
            // The family is compared with whatever pf::makeFont resolves 宋体 to, so the check holds
            // wherever the platform substitutes that font.
            QCOMPARE(u->font().family(), pf::makeFont({"宋体", 12}).family());
            QCOMPARE(u->font().bold(), bold);
        }
        // inkPixels must report more than 20 pixels of the ink colour in the unit.
        if (ink.isValid()) QVERIFY2(inkPixels(u, ink) > 20, qPrintable(name));
        if (background.isValid()) {
            QImage img(u->size(), QImage::Format_RGB32);
            u->render(&img);
            // The background is sampled two pixels in from the top-right corner. For the
            // 240-pixel-wide question label, that is x 238, y 2.
            QCOMPARE(img.pixelColor(u->width() - 2, 2), background);
        }
    }

    void windowsAndTheirLayers() {
        for (bool launcher : {true, false}) {
            std::unique_ptr<QWidget> w;
            if (launcher) {
                w = std::make_unique<quiz::LauncherWindow>();
            } else {
                w = std::make_unique<quiz::QuizWindow>();
            }
            QCOMPARE(w->size(), QSize(656, 492));
            const QRect screen = w->screen()->geometry();
            // The window is centred on its screen. On a 1920×1080 screen, for example, that gives
            // (632, 294).
            QCOMPARE(w->pos(), QPoint((screen.width() - 656) / 2, (screen.height() - 492) / 2));
            QVERIFY(w->windowFlags().testFlag(Qt::FramelessWindowHint));
            QVERIFY(!w->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
            QVERIFY(!w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
            QCOMPARE(w->windowTitle(), QString());
            // The hidden menu and its one item.
            auto* menu = w->findChild<QMenu*>(u8("菜单"));
            QVERIFY(menu);
            QCOMPARE(menu->title(), u8("菜单"));
            QCOMPARE(menu->actions().size(), 1);
            QCOMPARE(menu->actions().front()->text(), u8("退出"));

            // The close button lies above the panel.
            const auto top = w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            const char* close = launcher ? "图形按钮5" : "关闭按钮";
            QVERIFY(top.indexOf(unitOf(w.get(), close)) > top.indexOf(unitOf(w.get(), "画板1")));

            // The panel's one-pixel border around its client area.
            auto* panel = unitOf<pf::FramedPanel>(w.get(), "画板1");
            // The client area is 654×490, which is the window's 656×492 less one pixel on each
            // side.
            QCOMPARE(panel->client()->geometry(), QRect(1, 1, 654, 490));
            QImage img(panel->size(), QImage::Format_RGB32);
            // Only the panel's own background is rendered, without its children. The sampled
            // corners and the top edge therefore show the border alone.
            panel->render(&img, QPoint(), QRegion(), QWidget::DrawWindowBackground);
            for (QPoint p :
                 {QPoint(0, 0), QPoint(655, 0), QPoint(0, 491), QPoint(655, 491), QPoint(300, 0)})
                QCOMPARE(img.pixelColor(p), QColor(Qt::black));
        }
        // The sliding picture lies beneath every other unit of its panel.
        quiz::QuizWindow w;
        QWidget* slide = unitOf(&w, "出题按钮");
        // The first direct child lies lowest in the stacking order.
        QCOMPARE(slide->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).front(),
                 slide);
    }

    void aNewQuizWindowSlidesItsFirstQuestionIn() {
        UnitWatch watch("出题按钮");
        auto* w = openQuiz(1, true, 5000);
        QVERIFY(w);
        QVERIFY(w->isVisible());
        // The picture moves in 21-pixel steps from 407 to 29. That is 18 steps, since 407 − 18 ×
        // 21 = 29, and 19 positions.
        const std::vector<int> expected{407, 386, 365, 344, 323, 302, 281, 260, 239, 218,
                                        197, 176, 155, 134, 113, 92,  71,  50,  29};
        QCOMPARE(watch.movesFrom(407), expected);
        // Each step is painted before the next one.
        int moves = 0;
        bool paintedSinceMove = true;
        for (const auto& e : watch.entries) {
            // From the second position on, each move must follow a paint made since the move
            // before it. While it slides, no paint may show the question.
            if (e.what == 'M' && e.y <= 386) {
                QVERIFY2(paintedSinceMove, qPrintable(QString::number(e.y)));
                ++moves;
                paintedSinceMove = false;
            }
            if (e.what == 'P' && moves > 0) {
                paintedSinceMove = true;
                QVERIFY(!e.questionShown);
            }
        }
        QVERIFY(paintedSinceMove);
        // The window is on the screen before the first step, so the whole slide is seen.
        bool sliding = false;
        for (const auto& e : watch.entries) {
            // Every move from the one to 407 on happens with the window exposed.
            sliding = sliding || (e.what == 'M' && e.y == 407);
            if (sliding && e.what == 'M') QVERIFY2(e.onScreen, qPrintable(QString::number(e.y)));
        }
        QVERIFY(sliding);
        QCOMPARE(unitOf(w, "出题按钮")->pos(), QPoint(187, 29));
        QCOMPARE(unitOf(w, "画板1")->height(), 492);
        QVERIFY(shown(w, "标签1"));
        QCOMPARE(textOf(w, "标签1"), u8("7＋8=?"));
        // 15 is 7 + 8.
        QCOMPARE(quiz::currentAnswer, 15);
        QCOMPARE(captions(w), (QStringList{"A.16", "B.15", "C.17", "D.18"}));
        QCOMPARE(textOf(w, "透明标签1"), u8("第 1 题"));
        QCOMPARE(textOf(w, "正确标签"), u8("正确：0 题"));
        QCOMPARE(textOf(w, "错误标签"), u8("错误：0 题"));
        QCOMPARE(textOf(w, "跳过标签"), u8("跳过：0 题"));
        QVERIFY(!locked(w));
        // Opening a quiz window plays no sound.
        QVERIFY(sounds.entries.empty());
    }

    // A step repaints where the picture was and where it is now; units away from it are left
    // alone while it slides.
    void eachSlideStepRepaintsOnlyAroundThePicture() {
        auto* w = openQuiz(1, true, 5000);
        QVERIFY(w);
        // Events left pending from opening are drained first, so the watches count only what
        // SlideQuestionIn causes.
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        UnitWatch slide("出题按钮"), close("关闭按钮"), choice("A");
        w->SlideQuestionIn();
        const auto paints = [](const UnitWatch& u) {
            return std::count_if(u.entries.begin(), u.entries.end(),
                                 [](const UnitWatch::Entry& e) { return e.what == 'P'; });
        };
        // That is 18 paints, one for each step of the 407-to-29 slide. Neither the close button
        // nor choice A repaints.
        QCOMPARE(paints(slide), 18);
        QCOMPARE(paints(close), 0);
        QCOMPARE(paints(choice), 0);
    }

    // Right, next, wrong, next, skip: the same quiz by mouse and by keys.
    void wholeAdditionQuiz_data() {
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("mouse") << false;
        QTest::newRow("keys") << true;
    }
    void wholeAdditionQuiz() {
        QFETCH(bool, byKeys);
        auto* w = openQuiz(1, true, 5000);
        QVERIFY(w);
        const auto answer = [&](const char* letter) {
            if (byKeys) {
                // A letter maps to Key_A plus its offset, and its text is made lower case by
                // setting bit 0x20. For example, 'B' (0x42) becomes 'b' (0x62).
                press(w, Qt::Key(Qt::Key_A + (letter[0] - 'A')), {},
                      QString(QChar(letter[0] | 0x20)));
            } else {
                QTest::mouseClick(unitOf(w, letter), Qt::LeftButton);
            }
        };
        const auto next = [&] {
            if (byKeys) {
                press(w, Qt::Key_X, {}, QStringLiteral("x"));
            } else {
                clickUnit(w, "下一题按钮");
            }
        };

        answer("B");  // B.15 for 7＋8
        QCOMPARE(textOf(w, "正确标签"), u8("正确：1 题"));
        QVERIFY(locked(w));
        QVERIFY(shown(w, "答案动画标签"));
        QCOMPARE(textOf(w, "答案动画标签"), u8("正确"));
        QVERIFY(!shown(w, "错误提示标签"));

        // The watch covers only what next() does, so the paints checked are those made during the
        // second question's slide.
        UnitWatch watch("出题按钮");
        next();
        // Question 1 was answered, so going on to the next one is not counted as a skip.
        QCOMPARE(textOf(w, "跳过标签"), u8("跳过：0 题"));  // answered, so not skipped
        QCOMPARE(textOf(w, "透明标签1"), u8("第 2 题"));
        QVERIFY(!locked(w));
        QVERIFY(!shown(w, "答案动画标签"));
        QVERIFY(!shown(w, "错误提示标签"));
        for (const auto& e : watch.entries) {
            if (e.what == 'P') QVERIFY(!e.questionShown && !e.markShown && !e.hintShown);
        }
        QCOMPARE(textOf(w, "标签1"), u8("3＋6=?"));
        QCOMPARE(captions(w), (QStringList{"A.10", "B.9", "C.11", "D.12"}));
        // The last clicked choice stays checked; a key press checks none.
        QCOMPARE(unitOf<pf::ChoiceButton>(w, "B")->isChecked(), !byKeys);

        answer("A");  // A.10 for 3＋6
        QCOMPARE(textOf(w, "错误标签"), u8("错误：1 题"));
        QCOMPARE(textOf(w, "答案动画标签"), u8("错误"));
        QVERIFY(shown(w, "错误提示标签"));
        QCOMPARE(textOf(w, "错误提示标签"), u8("正确答案是：9"));
        QVERIFY(locked(w));

        next();
        QCOMPARE(textOf(w, "标签1"), u8("7＋4=?"));
        QCOMPARE(textOf(w, "透明标签1"), u8("第 3 题"));
        next();  // not answered: a skip
        QCOMPARE(textOf(w, "跳过标签"), u8("跳过：1 题"));
        QCOMPARE(textOf(w, "透明标签1"), u8("第 4 题"));
        QCOMPARE(textOf(w, "标签1"), u8("2＋9=?"));
        QCOMPARE(captions(w), (QStringList{"A.14", "B.12", "C.13", "D.11"}));
        QCOMPARE(textOf(w, "正确标签"), u8("正确：1 题"));
        QCOMPARE(textOf(w, "错误标签"), u8("错误：1 题"));

        QCOMPARE(sounds.names(),
                 (QStringList{"RightSound", "StepSound", "WrongSound", "StepSound", "StepSound"}));
        // The step sound starts after the skip is counted and before the number moves on.
        const Played& skipStep = sounds.entries[4];
        // The fifth sound is the skip's step. When it started, 跳过 already read 1 while the number
        // still read 第 3 题.
        QCOMPARE(skipStep.skipped, u8("跳过：1 题"));
        QCOMPARE(skipStep.number, u8("第 3 题"));
    }

    void twoSkipsInARow() {
        auto* w = openQuiz(1, true, 5000);
        clickUnit(w, "下一题按钮");
        clickUnit(w, "下一题按钮");
        QCOMPARE(textOf(w, "跳过标签"), u8("跳过：2 题"));
        QCOMPARE(textOf(w, "透明标签1"), u8("第 3 题"));
        // The third question is 7＋4 here as well as after a right and a wrong answer. With the
        // clock fixed at 5000, the sequence does not depend on the answers.
        QCOMPARE(textOf(w, "标签1"), u8("7＋4=?"));
        QCOMPARE(sounds.names(), (QStringList{"StepSound", "StepSound"}));
    }

    // With the focus on a choice (as the Tab key puts it there), the keys still act on the
    // window; an answer by mouse leaves no choice holding the focus.
    void keysWorkWithTheFocusOnAChoice() {
        auto* w = openQuiz(1, true, 5000);
        auto* b = unitOf<pf::ChoiceButton>(w, "B");
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(textOf(w, "正确标签"), u8("正确：1 题"));
        press(w, Qt::Key_X, {}, QStringLiteral("x"));
        QCOMPARE(textOf(w, "透明标签1"), u8("第 2 题"));
        QCOMPARE(textOf(w, "跳过标签"), u8("跳过：0 题"));

        // The focus is put on B as the Tab key would put it.
        b->setFocus(Qt::TabFocusReason);
        QCOMPARE(w->focusWidget(), b);
        // Return and F1 leave the focus on B. They neither answer nor move on, so the number stays
        // at 2 and the group stays unlocked.
        press(w, Qt::Key_Return, {}, QStringLiteral("\r"));  // moves no focus
        press(w, Qt::Key_F1);                                // does nothing
        QCOMPARE(w->focusWidget(), b);
        QCOMPARE(textOf(w, "透明标签1"), u8("第 2 题"));
        QVERIFY(!locked(w));

        press(w, Qt::Key_A, {}, QStringLiteral("a"));  // A.10 for 3＋6
        QCOMPARE(textOf(w, "错误标签"), u8("错误：1 题"));
        QVERIFY(locked(w));
        press(w, Qt::Key_X, {}, QStringLiteral("x"));
        QCOMPARE(textOf(w, "透明标签1"), u8("第 3 题"));

        // Z opens the launcher and plays the fifth sound, a StepSound. The quiz window keeps its
        // question and counters.
        press(w, Qt::Key_Z, {}, QStringLiteral("z"));
        QVERIFY(quiz::quizLauncher());
        QCOMPARE(quiz::quizWindow(), w);  // stays, with its question and counters
        QCOMPARE(textOf(w, "标签1"), u8("7＋4=?"));
        QCOMPARE(sounds.names(),
                 (QStringList{"RightSound", "StepSound", "WrongSound", "StepSound", "StepSound"}));
    }

    void anAnsweredQuestionTakesNoSecondAnswer() {
        auto* w = openQuiz(1, true, 5000);
        QTest::mouseClick(unitOf(w, "B"), Qt::LeftButton);  // right
        // With the group locked, later clicks and key presses, including an auto-repeat, change no
        // counter, play no sound and check no other choice.
        QTest::mouseClick(unitOf(w, "C"), Qt::LeftButton);
        QTest::mouseClick(unitOf(w, "B"), Qt::LeftButton);
        press(w, Qt::Key_A, {}, QStringLiteral("a"));
        press(w, Qt::Key_D, {}, QStringLiteral("d"));
        press(w, Qt::Key_B, {}, QStringLiteral("b"), true);  // a held key repeating
        QCOMPARE(textOf(w, "正确标签"), u8("正确：1 题"));
        QCOMPARE(textOf(w, "错误标签"), u8("错误：0 题"));
        QVERIFY(!unitOf<pf::ChoiceButton>(w, "C")->isChecked());
        QCOMPARE(sounds.names(), QStringList{"RightSound"});
        QVERIFY(!shown(w, "错误提示标签"));

        // X and Z still act.
        press(w, Qt::Key_X, {}, QStringLiteral("x"));
        QCOMPARE(textOf(w, "透明标签1"), u8("第 2 题"));
    }

    void theLockedChoicesKeepTheirLook() {
        auto* w = openQuiz(1, true, 5000);
        QTest::mouseClick(unitOf(w, "C"), Qt::LeftButton);  // C.17 is wrong; C shows pressed
        auto* group = unitOf<QGroupBox>(w, "分组框1");
        QVERIFY(locked(w));
        const QImage lockedLook = group->grab().toImage();
        // Re-enabling the group does not change how it is drawn, so the locked state looks the
        // same as the unlocked one.
        group->setEnabled(true);
        QCOMPARE(group->grab().toImage(), lockedLook);
        // A checked choice is drawn pressed.
        auto* c = unitOf<pf::ChoiceButton>(w, "C");
        const QImage pressed = c->grab().toImage();
        // An auto-exclusive button that is checked cannot be unchecked by setChecked(false), so
        // exclusivity is turned off first.
        c->setAutoExclusive(false);
        c->setChecked(false);
        QVERIFY(c->grab().toImage() != pressed);
    }

    void shiftCtrlAltAndCapsLockActAsTheLetter_data() {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        // Every row sends Key_A. Only the text and the modifiers differ, Ctrl giving the control
        // character 0x01, so the window has to act on the key code alone.
        QTest::newRow("a") << int(Qt::NoModifier) << QStringLiteral("a");
        QTest::newRow("shift") << int(Qt::ShiftModifier) << QStringLiteral("A");
        QTest::newRow("ctrl") << int(Qt::ControlModifier) << QStringLiteral("\x01");
        QTest::newRow("alt") << int(Qt::AltModifier) << QStringLiteral("a");
        QTest::newRow("caps lock") << int(Qt::NoModifier) << QStringLiteral("A");
        QTest::newRow("caps lock and shift") << int(Qt::ShiftModifier) << QStringLiteral("a");
    }
    void shiftCtrlAltAndCapsLockActAsTheLetter() {
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        auto* w = openQuiz(1, true, 5000);
        // A.16 is wrong for 7＋8, so every row counts one wrong answer.
        press(w, Qt::Key_A, Qt::KeyboardModifiers(modifiers), text);  // A.16 for 7＋8
        QCOMPARE(textOf(w, "错误标签"), u8("错误：1 题"));
        QVERIFY(locked(w));
        QCOMPARE(sounds.names(), QStringList{"WrongSound"});
    }

    // What the window shows when the right or wrong sound starts: A judges in one order of
    // steps, B to D in another.
    void soundsInTheOrderOfTheirChoice_data() {
        QTest::addColumn<uint>("tick");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("counterAtSound");
        QTest::addColumn<bool>("markShownAtSound");
        QTest::addColumn<int>("markPointsAtSound");
        // clang-format off
        QTest::newRow("right A") << 28u << u8("A") << true << u8("正确：1 题") << false << 0;  // 1＋6, A.7
        QTest::newRow("right B") << 5000u << u8("B") << true << u8("正确：0 题") << false << 0;  // 7＋8, B.15
        QTest::newRow("right C") << 18u << u8("C") << true << u8("正确：0 题") << false << 0;  // 8＋4, C.12
        QTest::newRow("right D") << 1u << u8("D") << true << u8("正确：0 题") << false << 0;  // 2＋5, D.7
        QTest::newRow("wrong A") << 18u << u8("A") << false << u8("错误：1 题") << false << 0;  // A.13
        QTest::newRow("wrong B") << 18u << u8("B") << false << u8("错误：1 题") << true << 38;  // B.15
        QTest::newRow("wrong C") << 5000u << u8("C") << false << u8("错误：1 题") << true << 38;  // C.17
        QTest::newRow("wrong D") << 5000u << u8("D") << false << u8("错误：1 题") << true << 38;  // D.18
        // clang-format on
    }
    void soundsInTheOrderOfTheirChoice() {
        QFETCH(uint, tick);
        QFETCH(QString, letter);
        QFETCH(bool, right);
        QFETCH(QString, counterAtSound);
        QFETCH(bool, markShownAtSound);
        QFETCH(int, markPointsAtSound);
        auto* w = openQuiz(1, true, tick);
        QTest::mouseClick(w->findChild<QWidget*>(letter), Qt::LeftButton);

        QCOMPARE(sounds.names(), QStringList{right ? u8("RightSound") : u8("WrongSound")});
        const Played& at = sounds.entries.front();
        // The Played entry holds the counter text as it was when the sound started.
        QCOMPARE(right ? at.right : at.wrong, counterAtSound);
        QCOMPARE(at.markShown, markShownAtSound);
        if (markShownAtSound) QCOMPARE(at.markPoints, markPointsAtSound);
        QVERIFY(!at.hintShown);

        QCOMPARE(textOf(w, "正确标签"), right ? u8("正确：1 题") : u8("正确：0 题"));
        QCOMPARE(textOf(w, "错误标签"), right ? u8("错误：0 题") : u8("错误：1 题"));
        auto* mark = unitOf(w, "答案动画标签");
        QVERIFY(mark->isVisible());
        // Once the answer is judged, the mark stands at 38 points whichever choice was taken.
        QCOMPARE(mark->font().pointSize(), 38);
        QCOMPARE(textOf(w, "答案动画标签"), right ? u8("正确") : u8("错误"));
        const QColor blue(0x0000FF), red(0xFF0000);
        // The mark is blue when right and red when wrong, and it contains none of the other
        // colour.
        QVERIFY(inkPixels(mark, right ? blue : red) > 50);
        QCOMPARE(inkPixels(mark, right ? red : blue), 0);
        QCOMPARE(shown(w, "错误提示标签"), !right);
        if (!right)
            QCOMPARE(textOf(w, "错误提示标签"),
                     u8("正确答案是：") + QString::number(quiz::currentAnswer));
        QVERIFY(locked(w));
    }

    void theMarkGrowsInTwoPointSteps() {
        auto* w = openQuiz(1, true, 5000);
        UnitWatch watch("答案动画标签");
        // D.18 is wrong for 7＋8. The mark then grows from 10 to 38 points in 2-point steps, 15
        // sizes in all.
        QTest::mouseClick(unitOf(w, "D"), Qt::LeftButton);
        const std::vector<int> expected{10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38};
        QCOMPARE(watch.paintedPoints(), expected);
    }

    void closingTheQuizWindow_data() { addCloseWays(); }
    void closingTheQuizWindow() {
        QFETCH(CloseWay, way);
        QFETCH(QStringList, played);
        auto* w = openQuiz(1, true, 5000);
        QTest::mouseClick(unitOf(w, "B"), Qt::LeftButton);
        // One answer and one step leave the counters and the number away from their starting
        // values before the window is closed.
        clickUnit(w, "下一题按钮");
        closeAndCheck(w, way, "关闭按钮", sounds, played, [] { return quiz::quizWindow(); });
        // A failed check inside closeAndCheck returns only from that helper, so this test stops
        // here on its own.
        if (QTest::currentTestFailed()) return;

        // A quiz started afterwards starts from the beginning.
        auto* again = openQuiz(1, true, 5000);
        QCOMPARE(textOf(again, "透明标签1"), u8("第 1 题"));
        QCOMPARE(textOf(again, "正确标签"), u8("正确：0 题"));
        // The shared counters are reset as well, not only the labels of the new window.
        QCOMPARE(quiz::rightCount, 0);
        QCOMPARE(quiz::questionNumber, 1);
    }
};

QTEST_MAIN(QuizWindowTest)
#include "quiz_window_test.moc"
