// The program's icon, set once at start-up, is what every window of the program carries: the
// main window and the two quiz windows.
#include <QIcon>
#include <QImage>

#include "app/program_entry.h"
#include "gui_support.h"
#include "quiz_gui_support.h"

class WindowIconTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quizgui::quietRaiseWarnings(); }

    void everyWindowCarriesTheProgramIcon() {
        pf::ScopedSoundTestHooks sounds;
        sounds->playSound = [](const pf::SoundClip&) {};
        const std::unique_ptr<app::MainWindow> w = app::startProgram();
        w->menuItem(u8("星答乐园(&B)"))->trigger();
        QWidget* launcher = quiz::quizLauncher();
        QVERIFY(launcher);
        // Division opens the quiz window without holding the launcher.
        quizgui::clickUnit(launcher, "除按钮");
        QVERIFY(QTest::qWaitFor([] { return quiz::quizWindow() != nullptr; }, 20000));

        const QImage shown =
            QImage(u8(":/pictures/icon.png")).convertToFormat(QImage::Format_ARGB32);
        for (QWidget* window : {static_cast<QWidget*>(w.get()), launcher,
                                static_cast<QWidget*>(quiz::quizWindow())}) {
            const QIcon icon = window->windowIcon();
            QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
            const QImage image =
                icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(image.size(), QSize(32, 32));
            QCOMPARE(image.pixel(0, 0), 0u);             // the clear surround
            QCOMPARE(image.pixel(16, 17), 0xFF1F6FD0u);  // the plus sign
            QCOMPARE(image.pixel(16, 6), 0xFFFFD22Fu);   // the star
            // The picture 图片框1 shows.
            QCOMPARE(image, shown);
        }
        pf::closeWindow(quiz::quizWindow());
        pf::closeWindow(launcher);
        quizgui::flushDeletes();
    }
};

QTEST_MAIN(WindowIconTest)
#include "window_icon_test.moc"
