// The clock draw panel: its BMP picture, and lines, ellipses and text drawn where asked,
// black on white.
#include "platform/sheet/clock_panel.h"

#include <QApplication>
#include <QTest>
#include <cstring>

#include "ink.h"
#include "platform/fonts.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "worksheet/clock_face.h"

namespace {

// Copies four bytes from offset at into a host-order value; memcpy avoids any alignment need. BMP
// fields are little-endian, so the checks below that use it hold on a little-endian host.
std::uint32_t u32(const std::string& b, std::size_t at) {
    std::uint32_t v = 0;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}
// Two-byte form of the same read, used for the plane count and the bits per pixel.
std::uint16_t u16(const std::string& b, std::size_t at) {
    std::uint16_t v = 0;
    std::memcpy(&v, b.data() + at, 2);
    return v;
}
// Signed read, because the sign of a BMP height gives the row order: positive means the rows are
// stored bottom-up.
std::int32_t i32(const std::string& b, std::size_t at) {
    std::int32_t v = 0;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

// Exact colour matches, so an anti-aliased grey pixel passes neither check.
bool isBlack(const QImage& image, int x, int y) { return image.pixel(x, y) == qRgb(0, 0, 0); }
bool isWhite(const QImage& image, int x, int y) { return image.pixel(x, y) == qRgb(255, 255, 255); }

}  // namespace

// QTEST_MAIN runs each private slot as one test; initTestCase runs once before all of them.
class ClockPanelTest : public QObject {
    Q_OBJECT

private slots:
    // Installed first so that text measures 6 pixels per digit and 12 pixels high in the text
    // test.
    void initTestCase() { pf::installFonts(); }

    void pictureIsA24BitBottomUpBmp() {
        pf::ClockPanel panel;
        // One line along the top row: the last row stored in the file.
        panel.setPenWidth(1);
        // The line lies on y = 0, the top row of the image, which a bottom-up file stores last.
        panel.line(0, 0, 127, 0);
        const std::string bmp = panel.picture();
        QCOMPARE(bmp.size(), std::size_t(128 * 128 * 3 + 54));
        QCOMPARE(bmp.substr(0, 2), std::string("BM"));
        QCOMPARE(u32(bmp, 2), 49206u);  // file size
        QCOMPARE(u32(bmp, 10), 54u);    // pixel data offset
        QCOMPARE(u32(bmp, 14), 40u);    // information header size
        QCOMPARE(i32(bmp, 18), 128);    // width
        QCOMPARE(i32(bmp, 22), 128);    // height, positive: rows bottom-up
        QCOMPARE(u16(bmp, 26), std::uint16_t(1));
        QCOMPARE(u16(bmp, 28), std::uint16_t(24));
        QCOMPARE(u32(bmp, 30), 0u);  // no compression
        // 128 pixels × 3 bytes = 384 per row, a multiple of four, so rows carry no padding; 54 +
        // 128 × 384 = 49206, the file size checked above.
        const std::size_t row = 384;
        QCOMPARE(bmp.substr(54, row), std::string(row, '\xFF'));            // bottom row
        QCOMPARE(bmp.substr(54 + 127 * row, row), std::string(row, '\0'));  // top row
        QCOMPARE(QImage::fromData(QByteArray::fromStdString(bmp)).size(), QSize(128, 128));
    }

    void staysHiddenWhenItsWindowShows() {
        // The panel is a child of a shown window, yet it must stay hidden; it still draws into its
        // own image.
        QWidget window;
        auto* panel = new pf::ClockPanel(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!panel->isVisible());
        panel->line(0, 0, 10, 10);  // drawing works while hidden
        QVERIFY(!ink::box(panel->image()).isEmpty());
    }

    void clearMakesTheWholePanelWhite() {
        pf::ClockPanel panel;
        // A fresh panel is already all white, so its ink box is empty before anything is drawn.
        QVERIFY(ink::box(panel.image()).isEmpty());
        panel.setPenWidth(2);
        panel.ellipse(0, 0, 128, 128);
        panel.writeText(60, 60, "12");
        QVERIFY(!ink::box(panel.image()).isEmpty());
        panel.clear();
        QVERIFY(ink::box(panel.image()).isEmpty());
    }

    // Each off point lies about four pixels to one side of its line. For the hour hand at 3:00,
    // (64,64) to (92,63), the midpoint is near (78,63), and (78,59) above it must stay white, so
    // the stroke cannot be wider than asked or placed off the line.
    void linesEndWhereAsked_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QLine>("line");
        QTest::addColumn<QPoint>("off");
        QTest::newRow("first short tick") << 1 << QLine(70, 4, 69, 8) << QPoint(74, 6);
        QTest::newRow("twelve o'clock tick") << 2 << QLine(63, 4, 63, 11) << QPoint(67, 8);
        QTest::newRow("three o'clock tick") << 2 << QLine(124, 63, 117, 63) << QPoint(120, 67);
        QTest::newRow("hour hand at 3:00") << 2 << QLine(64, 64, 92, 63) << QPoint(78, 59);
        QTest::newRow("minute hand at 6:30") << 1 << QLine(64, 64, 64, 109) << QPoint(60, 90);
        QTest::newRow("hour hand at 9:45") << 2 << QLine(64, 64, 38, 53) << QPoint(50, 64);
    }
    void linesEndWhereAsked() {
        QFETCH(int, width);
        QFETCH(QLine, line);
        QFETCH(QPoint, off);
        pf::ClockPanel panel;
        // Colour 0 is black, the colour isBlack expects at both ends and at the middle.
        panel.setPenColour(0);
        panel.setPenWidth(width);
        panel.line(line.x1(), line.y1(), line.x2(), line.y2());
        const QImage& image = panel.image();
        QVERIFY(isBlack(image, line.x1(), line.y1()));
        QVERIFY(isBlack(image, line.x2(), line.y2()));
        QVERIFY(isBlack(image, line.center().x(), line.center().y()));
        QVERIFY(isWhite(image, off.x(), off.y()));
    }

    void penColourIsRedGreenBlue() {
        pf::ClockPanel panel;
        panel.setPenWidth(1);
        // Colours are 0xRRGGBB, so 0xFF0000 gives qRgb(255, 0, 0) and 0x0000FF gives blue.
        panel.setPenColour(0xFF0000);
        panel.line(10, 10, 20, 10);
        QCOMPARE(panel.image().pixel(15, 10), qRgb(255, 0, 0));
        panel.setPenColour(0x0000FF);
        panel.line(10, 20, 20, 20);
        QCOMPARE(panel.image().pixel(15, 20), qRgb(0, 0, 255));
    }

    void outerCircleTouchesTheEdgesAndIsFilledWhite() {
        pf::ClockPanel panel;
        panel.setPenWidth(1);
        // The ellipse is drawn after this line, and its white fill must cover the line; (30,64)
        // therefore checks the fill, not just the outline.
        panel.line(0, 64, 127, 64);  // under the circle: its fill covers it
        panel.setPenWidth(2);
        panel.ellipse(0, 0, 128, 128);
        const QImage& image = panel.image();
        // The ink box is exactly 128 by 128, so the outline reaches every edge of the panel
        // without going past it.
        QCOMPARE(ink::box(image), QRect(0, 0, 128, 128));
        QVERIFY(isWhite(image, 64, 64));
        QVERIFY(isWhite(image, 30, 64));
        QVERIFY(isWhite(image, 3, 3));  // the corners stay white
        QVERIFY(isWhite(image, 124, 124));

        // With corners 61 and 67, the ring's black spans x = 61 to 66, and its filled middle at 64
        // stays white.
        panel.ellipse(61, 61, 67, 67);  // the centre dot: a ring filled white
        QVERIFY(isBlack(image, 61, 64));
        QVERIFY(isBlack(image, 66, 64));
        QVERIFY(isWhite(image, 64, 64));
    }

    void textIsMeasuredAndPlacedByItsTopLeft() {
        pf::ClockPanel panel;
        // 宋体 9 pt: digits 6 pixels wide, 12 pixels high.
        QCOMPARE(panel.textWidth("1"), 6);
        QCOMPARE(panel.textWidth("12"), 12);
        QCOMPARE(panel.textHeight("12"), 12);
        // The y given to writeText is the top of the text box. The tolerances allow up to two
        // pixels of side bearing and three of space above the glyphs.
        panel.writeText(57, 12, "12");
        const QRect box = ink::box(panel.image());
        QVERIFY2(box.left() >= 57 && box.left() <= 59, qPrintable(QString::number(box.left())));
        QVERIFY(box.right() < 57 + 12);
        QVERIFY2(box.top() >= 12 && box.top() <= 15, qPrintable(QString::number(box.top())));
        QVERIFY(box.bottom() < 12 + 12);
    }

    void drawingIsBlackOnWhiteOnly() {
        pf::ClockPanel panel;
        panel.setPenWidth(2);
        panel.ellipse(0, 0, 128, 128);
        panel.line(64, 64, 92, 63);
        panel.setPenWidth(1);
        // The mix of pen widths, a diagonal hand and twelve numbers gives many chances for
        // anti-aliased edges to appear.
        panel.line(64, 64, 19, 64);
        for (int n = 1; n <= 12; ++n)
            panel.writeText(8 * n, 40 + n * 3, rt::text(static_cast<long long>(n)));
        const QImage& image = panel.image();
        int black = 0;
        for (int y = 0; y < 128; ++y) {
            for (int x = 0; x < 128; ++x) {
                const QRgb c = image.pixel(x, y);
                // Any grey pixel means smoothing is on somewhere; the message names the first one
                // found.
                QVERIFY2(c == qRgb(0, 0, 0) || c == qRgb(255, 255, 255),
                         qPrintable(QStringLiteral("grey at %1,%2").arg(x).arg(y)));
                black += c == qRgb(0, 0, 0);
            }
        }
        QVERIFY(black > 0);
    }

    // A clock drawn by the clock routines on the panel: black along each hand up to its end,
    // white on the far side of the centre.
    void aDrawnClockShowsItsHands() {
        pf::ClockPanel panel;
        ws::DrawClockFace(panel);
        ws::DrawClockHands(panel, 3, 0);
        const QImage& img = panel.image();
        auto black = [&](int x, int y) { return img.pixelColor(x, y) == QColor(Qt::black); };
        // The minute hand runs up to (64, 19), the hour hand right to (92, 63).
        for (int y = 20; y <= 58; y += 6) QVERIFY2(black(64, y), qPrintable(QString::number(y)));
        QVERIFY(black(64, 20));
        // From (64,64) to (92,63) the hour hand drops one row along its length, so each sample may
        // fall on row 63 or row 64.
        for (int x = 70; x <= 91; x += 7)
            QVERIFY2(black(x, 63) || black(x, 64), qPrintable(QString::number(x)));
        QVERIFY(black(91, 63) || black(91, 64));
        // Beyond the centre, opposite each hand.
        for (const QPoint p : {QPoint(64, 84), QPoint(44, 64), QPoint(40, 90)}) {
            QCOMPARE(img.pixelColor(p), QColor(Qt::white));
        }
    }
};

// The moc include supplies the meta-object code that Q_OBJECT and the slots need.
QTEST_MAIN(ClockPanelTest)
#include "clock_panel_test.moc"
