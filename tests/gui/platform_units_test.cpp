// The window units on their own: image button states and shape, the transparent, raised and
// gradient labels as drawn, the count box filter, the tab control's page-changed event, and
// the window shape mask.
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include "platform/count_box.h"
#include "platform/image_button.h"
#include "platform/label.h"
#include "platform/save_dialog.h"
#include "platform/tab_control.h"
#include "platform/test_hooks.h"
#include "platform/window.h"

namespace {

// Builds a solid one-colour pixmap; the 20×20 default matches the button size used below, so the
// sampled point (5, 5) always lies inside the picture.
QPixmap filled(QColor c, QSize size = {20, 20}) {
    QPixmap p(size);
    p.fill(c);
    return p;
}

// Pre-fills black so any pixel the widget leaves unpainted reads as black rather than undefined;
// DrawChildren makes a host render its child labels too.
QImage render(QWidget* w) {
    QImage img(w->size(), QImage::Format_RGB32);
    img.fill(Qt::black);
    w->render(&img, {}, {}, QWidget::DrawChildren);
    return img;
}

}  // namespace

class PlatformUnitsTest : public QObject {
    Q_OBJECT

private slots:
    // Pictures are given in the order normal (red), hover (green), pressed (blue); each step
    // drives the state with a real event and reads the picture back at (5, 5).
    void imageButtonShowsThePictureOfItsState() {
        QWidget host;
        pf::ImageButton b(&host);
        b.resize(20, 20);
        b.setPictures(filled(Qt::red), filled(Qt::green), filled(Qt::blue));
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // The leave event puts the button into its normal state whatever the pointer position was
        // when the host appeared.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&b, &leave);
        QCOMPARE(b.state(), pf::ImageButton::State::Normal);
        QCOMPARE(b.currentPicture().toImage().pixelColor(5, 5), QColor(Qt::red));

        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(&b, &enter);
        QCOMPARE(b.currentPicture().toImage().pixelColor(5, 5), QColor(Qt::green));
        QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(b.currentPicture().toImage().pixelColor(5, 5), QColor(Qt::blue));
        // The spy is created after the press, so the single click counted comes from the release
        // alone.
        QSignalSpy clicked(&b, &QAbstractButton::clicked);
        QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(clicked.count(), 1);

        // A state without its own picture shows the normal one.
        b.setEnabled(false);
        QCOMPARE(b.state(), pf::ImageButton::State::Disabled);
        QCOMPARE(b.currentPicture().toImage().pixelColor(5, 5), QColor(Qt::red));
    }

    // The white border is cut away, leaving only the red square covering 5..14 on both axes, so
    // (1, 1) is outside the shape and (10, 10) inside it.
    void imageButtonCutsItsTransparentColourAndTakesNoClicksThere() {
        QImage pic(20, 20, QImage::Format_RGB32);
        pic.fill(Qt::white);
        QPainter(&pic).fillRect(5, 5, 10, 10, Qt::red);
        pf::ImageButton b;
        b.resize(20, 20);
        b.setTransparentColor(QColor(Qt::white));
        b.setPictures(QPixmap::fromImage(pic));
        QVERIFY(!b.mask().contains(QPoint(1, 1)));
        QVERIFY(b.mask().contains(QPoint(10, 10)));
        QSignalSpy clicked(&b, &QAbstractButton::clicked);
        // A click on a cut-out point must not reach the button, so the count stays 0 until the
        // click at (10, 10).
        QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(1, 1));
        QCOMPARE(clicked.count(), 0);
        QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(clicked.count(), 1);
    }

    // Only pixels equal to the cut colour are removed: 0x00FE00 and 0x01FF00 differ from 0x00FF00
    // by one step and stay. The mask size is one column wider than the picture, and that extra
    // column is not kept either.
    void cutMaskKeepsThePictureButTheExactColour() {
        QImage pic(4, 1, QImage::Format_RGB32);
        pic.setPixelColor(0, 0, QColor(0x00FF00));
        pic.setPixelColor(1, 0, QColor(0x00FE00));
        pic.setPixelColor(2, 0, QColor(0x01FF00));
        pic.setPixelColor(3, 0, QColor(0x00FF00));
        const QRegion kept(pf::cutMask(pic, QColor(0x00FF00), QSize(5, 1)));
        QCOMPARE(kept.contains(QPoint(0, 0)), false);
        QCOMPARE(kept.contains(QPoint(1, 0)), true);
        QCOMPARE(kept.contains(QPoint(2, 0)), true);
        QCOMPARE(kept.contains(QPoint(3, 0)), false);
        QCOMPARE(kept.contains(QPoint(4, 0)), false);  // beyond the picture nothing is drawn
    }

    // The host fills itself yellow and the label paints no background, so the far-right pixel (58,
    // 1), past the short text, must still be yellow, while blue must appear somewhere in the left
    // 30 columns where "88" is drawn.
    void transparentLabelDrawsOnlyItsText() {
        QWidget host;
        host.resize(60, 20);
        host.setAutoFillBackground(true);
        QPalette pal;
        pal.setColor(QPalette::Window, Qt::yellow);
        host.setPalette(pal);
        pf::TransparentLabel label(&host);
        label.setGeometry(0, 0, 60, 20);
        label.setTextColor(Qt::blue);
        label.setText(QStringLiteral("88"));
        const QImage img = render(&host);
        QCOMPARE(img.pixelColor(58, 1), QColor(Qt::yellow));  // what lies beneath shows through
        bool blue = false;
        for (int x = 0; x < 30 && !blue; ++x) {
            for (int y = 0; y < 20; ++y) blue |= img.pixelColor(x, y) == QColor(Qt::blue);
        }
        QVERIFY(blue);
    }

    // A raised label draws a white copy of the text and then the coloured copy one pixel right and
    // one pixel down. The test therefore looks for a white pixel whose diagonal neighbour (x+1,
    // y+1) is red.
    void raisedLabelDrawsWhiteThenItsColourOnePixelOff() {
        pf::Label label;
        label.resize(40, 24);
        label.setBackground(Qt::black);
        label.setTextColor(Qt::red);
        label.setText(QStringLiteral("|"));
        label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // A fixed font and size give the bar enough height for some pixels to be solid rather than
        // only antialiased.
        label.setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
        label.setRaised(true);
        const QImage img = render(&label);
        // Some column of the bar is white with red just right of it.
        bool found = false;
        for (int y = 0; y < 24 && !found; ++y) {
            for (int x = 0; x + 1 < 40 && !found; ++x) {
                const QColor a = img.pixelColor(x, y), b = img.pixelColor(x + 1, y + 1);
                // The thresholds 220 and 40 accept nearly pure colours, so edge pixels blended
                // with the black background are not mistaken for a match.
                found = a.red() > 220 && a.green() > 220 && a.blue() > 220 &&  // white
                        b.red() > 220 && b.green() < 40 && b.blue() < 40;      // red
            }
        }
        QVERIFY(found);
    }

    // Three stops spread over 100 pixels: the first column is close to 0x0000FF, the middle column
    // (50) has red close to the middle stop's 0x80, and the last column (99) is close to 0x008080.
    // Tolerances of 2 or 3 absorb interpolation rounding.
    void gradientLabelRunsThroughItsColours() {
        pf::Label label;
        label.resize(100, 5);
        label.setGradient({QColor(0x0000FF), QColor(0x8080FF), QColor(0x008080)}, Qt::Horizontal);
        const QImage img = render(&label);
        QVERIFY(img.pixelColor(0, 2).red() <= 2 && img.pixelColor(0, 2).blue() >= 0xFD);
        QVERIFY(qAbs(img.pixelColor(50, 2).red() - 0x80) <= 3);
        QVERIFY(qAbs(img.pixelColor(99, 2).green() - 0x80) <= 3);
        QVERIFY(img.pixelColor(99, 2).red() <= 3);
    }

    // keepTyped keeps ASCII digits and '-' and passes backspace (0x08), Ctrl-V (0x16) and delete
    // (0x7f) unchanged. It drops letters, '.', space, '+' and full-width digits, so "1a２-3"
    // becomes "1-3".
    void countBoxFilterTable_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("digit") << QStringLiteral("7") << QStringLiteral("7");
        QTest::newRow("minus") << QStringLiteral("-") << QStringLiteral("-");
        QTest::newRow("letter") << QStringLiteral("a") << QString();
        QTest::newRow("point") << QStringLiteral(".") << QString();
        QTest::newRow("space") << QStringLiteral(" ") << QString();
        QTest::newRow("plus") << QStringLiteral("+") << QString();
        QTest::newRow("full-width digit") << QString::fromUtf8("１") << QString();
        QTest::newRow("backspace") << QStringLiteral("\b") << QStringLiteral("\b");
        QTest::newRow("ctrl-v") << QStringLiteral("\x16") << QStringLiteral("\x16");
        QTest::newRow("delete") << QStringLiteral("\x7f") << QStringLiteral("\x7f");
        QTest::newRow("mixed") << QString::fromUtf8("1a２-3") << QStringLiteral("1-3");
    }
    void countBoxFilterTable() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QCOMPARE(pf::CountBox::keepTyped(typed), kept);
    }

    // Keys as they arrive from X11, into "1234" with the cursor after "12": editing keys keep
    // their effect, typed characters are filtered.
    void countBoxKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("cursor");
        // Starting from "1234" with the cursor at 2: Delete removes '3' and the cursor stays at 2.
        // Backspace removes '2' and the cursor moves to 1. Minus and 7 are inserted at position 2
        // and move the cursor to 3. A letter is dropped, so both text and cursor stay unchanged.
        QTest::newRow("Delete") << int(Qt::Key_Delete) << QStringLiteral("\x7f")
                                << QStringLiteral("124") << 2;
        QTest::newRow("Backspace")
            << int(Qt::Key_Backspace) << QStringLiteral("\b") << QStringLiteral("134") << 1;
        QTest::newRow("Left") << int(Qt::Key_Left) << QString() << QStringLiteral("1234") << 1;
        QTest::newRow("Right") << int(Qt::Key_Right) << QString() << QStringLiteral("1234") << 3;
        QTest::newRow("Home") << int(Qt::Key_Home) << QString() << QStringLiteral("1234") << 0;
        QTest::newRow("End") << int(Qt::Key_End) << QString() << QStringLiteral("1234") << 4;
        QTest::newRow("letter") << int(Qt::Key_A) << QStringLiteral("a") << QStringLiteral("1234")
                                << 2;
        QTest::newRow("minus") << int(Qt::Key_Minus) << QStringLiteral("-")
                               << QStringLiteral("12-34") << 3;
        QTest::newRow("digit") << int(Qt::Key_7) << QStringLiteral("7") << QStringLiteral("12734")
                               << 3;
    }
    void countBoxKeys() {
        QFETCH(int, key);
        QFETCH(QString, text);
        pf::CountBox box;
        box.show();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        box.setText(QStringLiteral("1234"));
        box.setCursorPosition(2);
        // The event carries both the key code and its text, so the editing keys act by code while
        // the filter decides on the text.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(&box, &press);
        QTEST(box.text(), "after");
        QTEST(box.cursorPosition(), "cursor");
    }

    // Because second routes its events to first, first's handler runs when second gains focus and
    // receives second as the source. When first gains focus itself, it reports first.
    void routedFocusEventsReachTheTargetsHandlerWithTheirSource() {
        QWidget host;
        auto* first = new pf::CountBox(&host);
        auto* second = new pf::CountBox(&host);
        pf::CountBox* seen = nullptr;
        first->setGotFocusHandler([&](pf::CountBox* source) { seen = source; });
        second->routeEventsTo(first);
        host.show();
        QVERIFY(QTest::qWaitForWindowActive(&host));
        second->setFocus(Qt::TabFocusReason);
        QCOMPARE(seen, second);
        first->setFocus(Qt::TabFocusReason);
        QCOMPARE(seen, first);
    }

    // A page change made by code emits no pageChanged signal; a change made through
    // setCurrentIndex, the way a tab click arrives, emits it exactly once.
    void tabControlRaisesPageChangedOnlyForTheUser() {
        pf::TabControl tabs;
        for (int i = 0; i < 3; ++i) tabs.addTab(new QWidget, QString::number(i));
        QSignalSpy changed(&tabs, &pf::TabControl::pageChanged);
        tabs.setCurrentPageFromCode(2);
        QCOMPARE(changed.count(), 0);
        tabs.setCurrentIndex(1);  // as a tab click does
        QCOMPARE(changed.count(), 1);
    }

    // qtNameFilter reads "description|patterns" pairs. A description that already ends in its
    // pattern in parentheses is kept as it is. Otherwise " (patterns)" is appended with ';' turned
    // into spaces, and the pairs are joined by ";;".
    void saveDialogFilterAndSuffix() {
        QCOMPARE(pf::qtNameFilter(QString::fromUtf8("文本文件(*.txt)|*.txt")),
                 QString::fromUtf8("文本文件(*.txt)"));
        QCOMPARE(pf::qtNameFilter(QString::fromUtf8("图片|*.gif;*.png|全部|*")),
                 QString::fromUtf8("图片 (*.gif *.png);;全部 (*)"));
        pf::ScopedTestHooks hooks;
        // The hook stands in for the native dialog: returning a name means the user accepted, and
        // an empty optional means the user cancelled.
        hooks->saveDialog = [](const pf::SaveFileDialog&) {
            return std::optional<QString>("/tmp/a/sheet");
        };
        pf::SaveFileDialog d;
        d.defaultSuffix = QStringLiteral("txt");
        QVERIFY(d.show());
        // The default suffix is added only when the chosen name has no suffix; "b.text" already
        // has one, so it is kept even though it is not "txt".
        QCOMPARE(d.fileName, QStringLiteral("/tmp/a/sheet.txt"));
        hooks->saveDialog = [](const pf::SaveFileDialog&) {
            return std::optional<QString>("/tmp/a/b.text");
        };
        QVERIFY(d.show());
        QCOMPARE(d.fileName, QStringLiteral("/tmp/a/b.text"));
        hooks->saveDialog = [](const pf::SaveFileDialog&) { return std::optional<QString>(); };
        // On cancel, show returns false and fileName keeps the previous choice.
        QVERIFY(!d.show());
        QCOMPARE(d.fileName, QStringLiteral("/tmp/a/b.text"));  // kept for the next time
    }
};

// Creates the application and runs every private slot as a test, feeding each _data slot's rows to
// the test of the same name.
QTEST_MAIN(PlatformUnitsTest)
#include "platform_units_test.moc"
