// The quiz launcher and how the two quiz windows open one another: the level, the four
// operations (modal for three of them, not for division), a division window taking a new
// operation, the way back to the launcher, and the ways to close it. A plain window stands in
// for the main window.
#include <QRadioButton>

#include "quiz_gui_support.h"

using namespace quizgui;

namespace {

// Sends a press and a release of the key, through QTest's Click, to the unit that holds the focus,
// else to the window itself. The text is empty by default, so Escape carries none, while the
// letter keys are given their lower-case text.
void press(QWidget* window, Qt::Key key, const QString& text = {}) {
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::sendKeyEvent(QTest::Click, target, key, text, Qt::NoModifier);
}

bool checked(QWidget* launcher, const char* radio) {
    return unitOf<QRadioButton>(launcher, radio)->isChecked();
}

// Notes which top-level windows were raised, in order.
class RaiseLog : public QObject {
public:
    // Filters the whole application, so it sees the raises of every window, including one built
    // after it. The destructor removes the filter, so a log scoped to one key press stops
    // recording when it goes out of scope.
    RaiseLog() { qApp->installEventFilter(this); }
    ~RaiseLog() override { qApp->removeEventFilter(this); }
    std::vector<QObject*> raised;

protected:
    // Only top-level windows are noted, so z-order changes among child units leave no entry.
    // Returning false lets every event go on unchanged.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::ZOrderChange && o->isWidgetType() &&
            static_cast<QWidget*>(o)->isWindow())
            raised.push_back(o);
        return false;
    }
};

// Waits for the window to become active, with a deadline a busy machine meets.
bool becomesActive(QWidget* w) {
    // qWaitFor keeps processing events until the condition holds or 20000 ms pass. It returns
    // false on the deadline, and callers test that result.
    return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }, 20000);
}

}  // namespace

// Each test gets a freshly initialised fixture and a shown plain window. Whether that window takes
// input shows whether a modal launcher or quiz window is holding the rest of the application.
class QuizLauncherTest : public QObject {
    Q_OBJECT

private:
    QuizFixture fixture;
    // These alias members of the fixture, so the tests reach the hooks and the sound log by short
    // names.
    std::optional<pf::ScopedTestHooks>& hooks = fixture.hooks;
    SoundLog& sounds = fixture.sounds;
    std::unique_ptr<QWidget> mainWindow;

    // OpenQuizLauncher(false) opens the launcher without a modal loop and returns, after which
    // quizLauncher() yields that window. The modal form, with true, is used only inside
    // runInsideModal.
    quiz::LauncherWindow* openLauncher() {
        quiz::OpenQuizLauncher(false);
        return quiz::quizLauncher();
    }

private slots:
    void initTestCase() { QuizFixture::initTestCase(); }
    void init() {
        fixture.init();
        // The clock is fixed before any quiz opens, so the first question is always the same. At
        // 5000 and 初级, addition gives 7＋8, as the rows of operationButtons expect.
        stopClockAt(5000);
        mainWindow = std::make_unique<QWidget>();
        mainWindow->setObjectName(u8("main"));
        mainWindow->resize(200, 100);
        mainWindow->show();
    }
    void cleanup() {
        mainWindow.reset();
        fixture.cleanup();
    }

    void theLevelRadioButtons() {
        auto* l = openLauncher();
        // A new launcher starts with 初级 checked.
        QVERIFY(checked(l, "单选框1"));
        QVERIFY(!checked(l, "单选框2"));
        clickUnit(l, "单选框2");
        QVERIFY(!checked(l, "单选框1"));
        QVERIFY(checked(l, "单选框2"));
        clickUnit(l, "单选框2");  // already checked: plays again, stays
        QVERIFY(checked(l, "单选框2"));
        clickUnit(l, "单选框1");
        QVERIFY(checked(l, "单选框1"));
        QVERIFY(!checked(l, "单选框2"));
        // There is one LevelClickSound per click, and that includes the second click on a button
        // that was already checked.
        QCOMPARE(sounds.names(),
                 (QStringList{"LevelClickSound", "LevelClickSound", "LevelClickSound"}));
    }

    // Each operation button: the first question, and which windows take input meanwhile.
    void operationButtons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("beginner");
        QTest::addColumn<bool>("modal");
        QTest::addColumn<QString>("question");
        // kind numbers the buttons 1 to 4 in the order 加, 减, 乘, 除. modal is false only for
        // division, whose quiz window leaves the launcher and the main window usable.
        QTest::newRow("add") << u8("加按钮") << 1 << true << true << u8("7＋8=?");
        QTest::newRow("add 高级") << u8("加按钮") << 1 << false << true << u8("72＋58=?");
        QTest::newRow("sub") << u8("减按钮") << 2 << true << true << u8("8－7=?");
        QTest::newRow("mul") << u8("乘按钮") << 3 << true << true << u8("7×8=?");
        QTest::newRow("mul 高级") << u8("乘按钮") << 3 << false << true << u8("12×18=?");
        QTest::newRow("div") << u8("除按钮") << 4 << true << false << u8("6÷2=?");
        QTest::newRow("div 高级") << u8("除按钮") << 4 << false << false << u8("60÷6=?");
    }
    void operationButtons() {
        QFETCH(QString, button);
        QFETCH(int, kind);
        QFETCH(bool, beginner);
        QFETCH(bool, modal);
        QFETCH(QString, question);
        auto* l = openLauncher();
        // For a 高级 row, 单选框2 is checked first. The level sound that click plays is then cleared,
        // so the first recorded sound belongs to the operation button.
        if (!beginner) clickUnit(l, "单选框2");
        sounds.entries.clear();
        const QByteArray name = button.toUtf8();

        struct Seen {
            // Each default is the value that fails the checks of a modal row. If look never ran
            // inside the modal call, those rows fail instead of passing by default.
            bool quizOpen = false, launcherEnabled = true, mainEnabled = true, quizEnabled = false;
            bool launcherTookClick = true;
            QString question;
        } seen;
        // look records the state while the quiz window is up. It then presses 减按钮 on the launcher,
        // and a new sound entry means the launcher acted on that click.
        const auto look = [&] {
            QWidget* q = quiz::quizWindow();
            seen.quizOpen = q != nullptr;
            seen.question = textOf(q, "标签1");
            seen.quizEnabled = q && pf::windowEnabled(q);
            seen.launcherEnabled = pf::windowEnabled(l);
            seen.mainEnabled = pf::windowEnabled(mainWindow.get());
            // A second operation button pressed meanwhile.
            const std::size_t before = sounds.entries.size();
            // In a division row this click goes through, as shown by
            // aDivisionWindowTakesANewOperation. It turns the open window to kind 2 and adds a
            // second StepSound. This is why the kind and the sound list are compared only for the
            // modal rows.
            clickUnit(l, "减按钮");
            seen.launcherTookClick = sounds.entries.size() != before;
        };
        if (modal) {
            // runInsideModal starts the click that enters the quiz window's modal call and runs
            // look before that call returns. The disabled launcher and main window are therefore
            // seen from inside it.
            QVERIFY(runInsideModal([&] { clickUnit(l, name.constData()); }, look,
                                   [] { return quiz::quizWindow(); }));
        } else {
            clickUnit(l, name.constData());
            look();
        }
        QVERIFY(seen.quizOpen);
        QCOMPARE(seen.question, question);
        // The quiz takes its level from the radio button that was checked when it started.
        QCOMPARE(quiz::beginnerLevel, beginner);
        QVERIFY(seen.quizEnabled);
        QCOMPARE(seen.launcherEnabled, !modal);
        QCOMPARE(seen.mainEnabled, !modal);
        QCOMPARE(seen.launcherTookClick, !modal);
        // The step sound starts before the quiz window exists.
        QVERIFY(!sounds.entries.empty());
        QCOMPARE(sounds.entries.front().clip, u8("StepSound"));
        // The first entry was logged while no quiz window existed yet.
        QVERIFY(!sounds.entries.front().quizOpen);
        if (modal) {
            QCOMPARE(quiz::quizKind, kind);
            QCOMPARE(sounds.names(), QStringList{"StepSound"});
        }
        // Closed again (or left open, for division): the launcher and the main window take input.
        QVERIFY(pf::windowEnabled(l));
        QVERIFY(pf::windowEnabled(mainWindow.get()));
    }

    void aDivisionWindowTakesANewOperation() {
        auto* l = openLauncher();
        clickUnit(l, "除按钮");
        auto* q = quiz::quizWindow();
        QVERIFY(q);
        QCOMPARE(textOf(q, "标签1"), u8("6÷2=?"));
        // 6÷2 is 3, and 3 is choice B.
        QTest::mouseClick(unitOf(q, "B"), Qt::LeftButton);  // B.3, right
        QCOMPARE(textOf(q, "正确标签"), u8("正确：1 题"));

        clickUnit(l, "单选框2");
        // Checking 单选框2 alone does not change beginnerLevel. The level changes only at the next
        // operation click.
        QVERIFY(quiz::beginnerLevel);  // the level is read only when a quiz starts
        sounds.entries.clear();
        // With a division window open, another operation button reuses that window. It sets the
        // kind and reads the level, but it leaves the current question alone.
        clickUnit(l, "加按钮");
        QCOMPARE(sounds.names(), QStringList{"StepSound"});
        QCOMPARE(quiz::quizWindow(), q);  // no second quiz window
        QCOMPARE(quiz::quizKind, 1);
        QVERIFY(!quiz::beginnerLevel);
        // The question on show and the counters stay.
        QCOMPARE(textOf(q, "标签1"), u8("6÷2=?"));
        QCOMPARE(textOf(q, "正确标签"), u8("正确：1 题"));
        QCOMPARE(textOf(q, "透明标签1"), u8("第 1 题"));
        QVERIFY(becomesActive(q));

        // The next question uses the new kind and level, two-digit addition at 高级, while the
        // counters carry on. 跳过 stays 0 because question 1 was answered.
        clickUnit(q, "下一题按钮");  // the next question is an addition at 高级
        QCOMPARE(textOf(q, "透明标签1"), u8("第 2 题"));
        QCOMPARE(textOf(q, "标签1"), u8("48＋40=?"));
        QCOMPARE(textOf(q, "跳过标签"), u8("跳过：0 题"));
    }

    // Opened modally (as the about page's label does): the division quiz opened from it takes
    // input, the main window does not.
    void aDivisionQuizFromAModalLauncherTakesInput() {
        struct Seen {
            bool quizOpen = false, quizEnabled = false, mainEnabled = true, launcherEnabled = false;
            QString right;
            bool stayedDivision = false;
        } seen;
        // The launcher itself runs modally here, so every check has to happen inside the second
        // lambda. Otherwise the launcher would still be holding the main window.
        QVERIFY(runInsideModal([] { quiz::OpenQuizLauncher(true); },
                               [&] {
                                   QWidget* l = quiz::quizLauncher();
                                   clickUnit(l, "除按钮");
                                   QWidget* q = quiz::quizWindow();
                                   seen.quizOpen = q != nullptr;
                                   // Without a quiz window, seen keeps defaults that fail the
                                   // checks below.
                                   if (!q) return;
                                   seen.quizEnabled = pf::windowEnabled(q);
                                   seen.mainEnabled = pf::windowEnabled(mainWindow.get());
                                   seen.launcherEnabled = pf::windowEnabled(l);
                                   press(q, Qt::Key_B, u8("b"));  // B.3 for 6÷2
                                   seen.right = textOf(q, "正确标签");
                                   // With the division window open, 加按钮 only brings that window
                                   // forward and switches its kind. It does not enter a modal
                                   // quiz, so the test goes on to the next statement.
                                   clickUnit(l, "加按钮");  // brings it forward; returns at once
                                   seen.stayedDivision = textOf(q, "标签1") == u8("6÷2=?");
                               },
                               [] { return quiz::quizLauncher(); }));
        QVERIFY(seen.quizOpen);
        QVERIFY(seen.quizEnabled);
        // The modal launcher, which is still open here, is what holds the main window.
        QVERIFY(!seen.mainEnabled);
        QVERIFY(seen.launcherEnabled);
        QCOMPARE(seen.right, u8("正确：1 题"));
        QVERIFY(seen.stayedDivision);
        QCOMPARE(quiz::quizKind, 1);
        // The launcher has closed: the main window takes input again; the quiz window stays.
        QVERIFY(pf::windowEnabled(mainWindow.get()));
        QVERIFY(quiz::quizWindow());
        QVERIFY(pf::windowEnabled(quiz::quizWindow()));
    }

    void anAdditionQuizInsideAModalLauncher() {
        // Every flag starts at the value its check rejects, so a lambda that never ran cannot
        // pass.
        bool launcherDuringQuiz = true, mainDuringQuiz = true, launcherAfterQuiz = false,
             mainAfterQuiz = true;
        QVERIFY(runInsideModal([] { quiz::OpenQuizLauncher(true); },
                               [&] {
                                   QWidget* l = quiz::quizLauncher();
                                   // A modal quiz nested inside the modal launcher. Inside it,
                                   // both the launcher and the main window are disabled.
                                   runInsideModal([&] { clickUnit(l, "加按钮"); },
                                                  [&] {
                                                      launcherDuringQuiz = pf::windowEnabled(l);
                                                      mainDuringQuiz =
                                                          pf::windowEnabled(mainWindow.get());
                                                  },
                                                  [] { return quiz::quizWindow(); });
                                   launcherAfterQuiz = pf::windowEnabled(l);
                                   mainAfterQuiz = pf::windowEnabled(mainWindow.get());
                               },
                               [] { return quiz::quizLauncher(); }));
        QVERIFY(!launcherDuringQuiz);
        QVERIFY(!mainDuringQuiz);
        QVERIFY(launcherAfterQuiz);
        // Once the inner quiz closes, the launcher takes input again. The main window stays
        // disabled until the outer launcher closes.
        QVERIFY(!mainAfterQuiz);  // the launcher itself still disables it
        QVERIFY(pf::windowEnabled(mainWindow.get()));
    }

    void backToAnOpenLauncher() {
        auto* l = openLauncher();
        clickUnit(l, "除按钮");
        auto* q = quiz::quizWindow();
        QVERIFY(becomesActive(q));
        sounds.entries.clear();
        // 图形按钮1 returns to the launcher that is already open rather than building a new one. It
        // plays one StepSound and leaves the question and the number as they were.
        clickUnit(q, "图形按钮1");
        QCOMPARE(quiz::quizLauncher(), l);
        QVERIFY(becomesActive(l));
        QCOMPARE(sounds.names(), QStringList{"StepSound"});
        QCOMPARE(textOf(q, "标签1"), u8("6÷2=?"));
        QCOMPARE(textOf(q, "透明标签1"), u8("第 1 题"));
    }

    void backToAClosedLauncherOpensANewOne() {
        auto* l = openLauncher();
        clickUnit(l, "单选框2");
        clickUnit(l, "除按钮");
        auto* q = quiz::quizWindow();
        // Escape on the launcher closes it, so quizLauncher() no longer returns it.
        press(l, Qt::Key_Escape);
        QVERIFY(!quiz::quizLauncher());
        flushDeletes();
        // With the old launcher closed and flushDeletes run, Z in the quiz window has to build a
        // new launcher. That launcher starts at 初级 although the closed one was at 高级.
        press(q, Qt::Key_Z, u8("z"));
        auto* fresh = quiz::quizLauncher();
        QVERIFY(fresh);
        QVERIFY(fresh->isVisible());
        QVERIFY(checked(fresh, "单选框1"));  // a new launcher starts at 初级
        QVERIFY(!checked(fresh, "单选框2"));
        QCOMPARE(quiz::quizWindow(), q);
    }

    // With a modal quiz window open, the launcher comes forward beneath it: the window that
    // takes input stays in view and active.
    void backToALauncherThatAModalQuizDisables() {
        auto* l = openLauncher();
        bool quizActive = false, launcherEnabled = true;
        QStringList played;
        std::vector<QObject*> raised;
        QWidget* quizSeen = nullptr;
        QVERIFY(runInsideModal([&] { clickUnit(l, "加按钮"); },
                               [&] {
                                   QWidget* q = quiz::quizWindow();
                                   quizSeen = q;
                                   // If the quiz window never becomes active, the lambda returns
                                   // early. The defaults then fail the checks: quizActive false,
                                   // launcherEnabled true and raised empty.
                                   if (!becomesActive(q)) return;
                                   sounds.entries.clear();
                                   // The log is scoped so that it records only the raises caused
                                   // by this one Z press.
                                   RaiseLog log;
                                   press(q, Qt::Key_Z, u8("z"));
                                   raised = log.raised;
                                   played = sounds.names();
                                   quizActive = becomesActive(q);
                                   launcherEnabled = pf::windowEnabled(l);
                               },
                               [] { return quiz::quizWindow(); }));
        QVERIFY(quizActive);
        QVERIFY(!launcherEnabled);
        QCOMPARE(played, QStringList{"StepSound"});
        // Z raises the launcher first and the modal quiz window last. The window that takes input
        // therefore ends up on top.
        QVERIFY(raised.size() >= 2);
        QCOMPARE(raised.front(), static_cast<QObject*>(l));
        QCOMPARE(raised.back(), static_cast<QObject*>(quizSeen));
    }

    // addCloseWays supplies the rows, each with a way of closing and the sounds it should play.
    void closingTheLauncher_data() { addCloseWays(); }
    void closingTheLauncher() {
        QFETCH(CloseWay, way);
        QFETCH(QStringList, played);
        auto* l = openLauncher();
        clickUnit(l, "除按钮");
        // 图形按钮5 is the launcher's close button. The lambda lets closeAndCheck see whether the
        // launcher is gone.
        closeAndCheck(l, way, "图形按钮5", sounds, played, [] { return quiz::quizLauncher(); });
        // A failed check inside closeAndCheck returns only from that helper, so this test stops
        // here on its own.
        if (QTest::currentTestFailed()) return;
        QVERIFY(quiz::quizWindow());  // the division quiz stays open
        QVERIFY(quiz::quizWindow()->isVisible());
    }

    void aMinimisedLauncherIsRestoredWithItsLevel() {
        auto* l = openLauncher();
        clickUnit(l, "单选框2");
        l->showMinimized();
        // Opening the launcher again restores the minimised one rather than building a new one,
        // and its 高级 choice stays.
        quiz::OpenQuizLauncher(false);
        QCOMPARE(quiz::quizLauncher(), l);
        QVERIFY(!l->isMinimized());
        QVERIFY(checked(l, "单选框2"));
    }
};

QTEST_MAIN(QuizLauncherTest)
#include "quiz_launcher_test.moc"
