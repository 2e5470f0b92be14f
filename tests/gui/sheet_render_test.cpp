// The sheet renderer, read back from rendered pixels at one pixel per 0.1 mm: where texts and
// pictures land in their cells, the byte grid of the column sums, faces and font heights,
// colours, merged ranges, and rules only where asked for.
#include "platform/sheet/sheet_render.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QTest>

#include "ink.h"
#include "platform/sheet/cell_text.h"
#include "platform/fonts.h"
#include "sample_sheets.h"

Q_DECLARE_METATYPE(ws::SheetTable)

namespace {

using namespace ws::cellflag;

// A one-cell table `w` x `h` units with the given cell.
ws::SheetTable oneCell(int w, int h, ws::SheetCell c) {
    ws::SheetTable t;
    t.columnWidths = {w};
    t.rowHeights = {h};
    t.cells = {std::move(c)};
    return t;
}

QImage solid(int w, int h, QColor colour = Qt::black) {
    QImage image(w, h, QImage::Format_RGB888);
    image.fill(colour);
    return image;
}

// The runs of columns holding ink within a band of rows, left to right.
QList<QPair<int, int>> inkColumns(const QImage& image, QRect band) {
    QList<QPair<int, int>> runs;
    int start = -1;
    for (int x = band.left(); x <= band.right() + 1; ++x) {
        const bool any =
            x <= band.right() && ink::count(image, QRect(x, band.top(), 1, band.height())) > 0;
        if (any && start < 0) start = x;
        if (!any && start >= 0) {
            runs.append({start, x - 1});
            start = -1;
        }
    }
    return runs;
}

QString describe(const QRect& r) {
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The points of `dark` are inked, those of `light` are not.
void checkInk(const QImage& image, const QList<QPoint>& dark, const QList<QPoint>& light) {
    for (QPoint p : dark) {
        QVERIFY2(ink::dark(image.pixel(p)),
                 qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    }
    for (QPoint p : light) {
        QVERIFY2(!ink::dark(image.pixel(p)),
                 qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    }
}

}  // namespace

class SheetRenderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { pf::installFonts(); }

    void facesMapToInstalledOnesWithTheirCharacterCellHeight_data() {
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("installed");
        QTest::newRow("no name") << ""
                                 << "AR PL UMing CN";
        QTest::newRow("宋体") << "宋体"
                              << "AR PL UMing CN";
        QTest::newRow("新宋体") << "新宋体"
                                << "AR PL UMing CN";
        QTest::newRow("楷体_GB2312") << "楷体_GB2312"
                                     << "AR PL UKai CN";
        QTest::newRow("黑体") << "黑体"
                              << "WenQuanYi Zen Hei";
    }
    void facesMapToInstalledOnesWithTheirCharacterCellHeight() {
        QFETCH(QString, face);
        QFETCH(QString, installed);
        const ws::SheetCell c =
            sample::cell(kBold, face.isEmpty() ? nullptr : face.toUtf8().constData(), 490);
        const QFont f = pf::cellFont(c);
        QCOMPARE(QFontInfo(f).family(), installed);
        QVERIFY(f.bold());
        // The font height is the character cell's: ascent plus descent.
        QVERIFY2(qAbs(QFontMetricsF(f).height() - 490) <= 6,
                 qPrintable(QString::number(QFontMetricsF(f).height())));
    }

    void titleStandsCentredAndBoldAtTheTopOfItsMergedRow() {
        ws::SheetTable t = sample::twoColumnSheet();
        const QImage image = ink::render(t);
        const QRect title = ink::box(image, QRect(0, 0, 1400, 128));
        // Centred over both columns (140 mm), not over the first one.
        QVERIFY2(qAbs(title.center().x() - 700) <= 6, qPrintable(describe(title)));
        // At the top: inside the first character cell below the 0.9 mm inner margin.
        QVERIFY2(title.top() >= 9 && title.bottom() <= 9 + 77, qPrintable(describe(title)));
        QVERIFY2(title.width() > 200, qPrintable(describe(title)));  // three characters, two spaces

        t.cell(1, 1).flags &= ~kBold;
        const int regular = ink::count(ink::render(t), QRect(0, 0, 1400, 128));
        const int bold = ink::count(image, QRect(0, 0, 1400, 128));
        QVERIFY2(bold > regular * 11 / 10,
                 qPrintable(QStringLiteral("%1 vs %2").arg(bold).arg(regular)));
    }

    void columnQuestionStandsFromTheTopWithCentredLines() {
        ws::SheetTable t = sample::columnSheet();
        sample::setText(t, 5, 1, "  ______\r\n7 ) 6 3 ");
        sample::setText(t, 6, 1, "12 ＋ 5 ＝");  // one line
        const QImage image = ink::render(t);
        // Row 5 spans y 328 to 533, column 1 x 0 to 470; the inner rectangle starts 9 in.
        const QRect twoLines = ink::box(image, QRect(0, 328, 470, 205));
        QVERIFY2(twoLines.top() >= 337 && twoLines.bottom() <= 337 + 2 * 49,
                 qPrintable(describe(twoLines)));
        QVERIFY2(qAbs(twoLines.center().x() - 235) <= 5, qPrintable(describe(twoLines)));
        // The underscores stand on the first line, the divisor and dividend on the second; both
        // lines are eight bytes, so the underscores end where the second line ends.
        const QRect first = ink::box(image, QRect(0, 328, 470, 9 + 49));
        const QRect second = ink::box(image, QRect(0, 337 + 49, 470, 49));
        QVERIFY2(!first.isEmpty() && first.left() > second.left() + 40,
                 qPrintable(describe(first)));
        QVERIFY2(second.top() > 337 + 49 && second.top() < 337 + 49 + 20,
                 qPrintable(describe(second)));
        QVERIFY2(qAbs(first.right() - second.right()) < 30, qPrintable(describe(second)));

        // A single line stands in the middle of its cell (row 6: y 533 to 738).
        const QRect oneLine = ink::box(image, QRect(0, 533, 470, 205));
        QVERIFY2(qAbs(oneLine.center().y() - 635) <= 8, qPrintable(describe(oneLine)));
        QVERIFY2(qAbs(oneLine.center().x() - 235) <= 8, qPrintable(describe(oneLine)));
    }

    void columnDigitsLineUp_data() {
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>(
            "digitRuns");  // runs of ink on line 2 that are digits, from the right
        QTest::newRow("44 times 4") << "   4 4 \r\n×   4 \r\n───—" << 1;
        QTest::newRow("44 plus 44") << "   4 4 \r\n＋ 4 4 \r\n───—" << 2;
        QTest::newRow("44 minus 44") << "   4 4 \r\n－ 4 4 \r\n───—" << 2;
    }
    void columnDigitsLineUp() {
        QFETCH(QString, question);
        QFETCH(int, digitRuns);
        ws::SheetTable t = sample::columnSheet();
        sample::setText(t, 5, 2, question.toUtf8().constData());
        const QImage image = ink::render(t);
        // Column 2 spans x 470 to 940; the lines start at y 337 and are 49 units apart.
        const auto top = inkColumns(image, QRect(470, 337, 470, 49));
        const auto bottom = inkColumns(image, QRect(470, 337 + 49, 470, 49));
        QCOMPARE(top.size(), 2);
        QVERIFY(bottom.size() >= digitRuns + 1);
        for (int i = 1; i <= digitRuns; ++i)
            QCOMPARE(bottom[bottom.size() - i], top[top.size() - i]);
        // The rule below spans the whole eight-byte line, centred on the cell.
        const QRect rule = ink::box(image, QRect(470, 337 + 98, 470, 49));
        QVERIFY2(qAbs(rule.center().x() - 705) <= 3, qPrintable(describe(rule)));
        QVERIFY(rule.left() < top.first().first);
    }

    void clockPictureIsStretchedOverItsCell() {
        ws::SheetTable t = sample::clockSheet();
        sample::setPicture(t, 3, 1, sample::bmpOf(solid(128, 128)));
        const QImage image = ink::render(t);
        // Row 3 starts at y 178: the picture covers 38.2 x 38.2 mm inside the 0.9 mm margin.
        QCOMPARE(ink::box(image, QRect(0, 178, 400, 400)), QRect(9, 187, 382, 382));
    }

    void answerBlanksStartOnTheFourthLineAtTheLeft() {
        const QImage image = ink::render(sample::clockSheet());
        // Row 3, column 2: x 400 to 755, y 178 to 578; lines of 宋体 4.2 mm from y 187.
        const QRect blanks = ink::box(image, QRect(400, 178, 355, 400));
        QVERIFY2(blanks.top() >= 187 + 3 * 42 && blanks.top() <= 187 + 3 * 42 + 21,
                 qPrintable(describe(blanks)));
        // The underscores of the sixth line reach a little below its character cell.
        QVERIFY2(blanks.bottom() < 187 + 6 * 42 + 6 && blanks.bottom() >= 187 + 5 * 42,
                 qPrintable(describe(blanks)));
        // Two spaces in, at the left of the cell.
        QVERIFY2(blanks.left() > 409 && blanks.left() < 409 + 60, qPrintable(describe(blanks)));
        QVERIFY2(blanks.right() < 755 - 60, qPrintable(describe(blanks)));
        // Line 5 stays empty between the two lines of blanks.
        QCOMPARE(ink::count(image, QRect(400, 187 + 4 * 42 + 4, 355, 34)), 0);
    }

    void fontHeightIsTheLinePitch() {
        ws::SheetCell c = sample::cell(0, "宋体", 100, "口\r\n口\r\n口");
        const QImage image = ink::render(oneCell(600, 600, c));
        QList<int> tops;
        for (int line = 0; line < 3; ++line)
            tops << ink::box(image, QRect(0, 9 + line * 100, 600, 100)).top();
        // Within the rounding of a glyph to whole pixels.
        QVERIFY2(qAbs(tops[1] - tops[0] - 100) <= 1 && qAbs(tops[2] - tops[0] - 200) <= 1,
                 qPrintable(QStringLiteral("%1 %2 %3").arg(tops[0]).arg(tops[1]).arg(tops[2])));
    }

    void longTextWrapsFromTheTop() {
        const char* text = "12 ＋ 5 ＝ 17 12 ＋ 5 ＝ 17 12 ＋ 5 ＝ 17";
        const QImage wrapped = ink::render(oneCell(400, 400, sample::cell(5, "宋体", 49, text)));
        const QRect box = ink::box(wrapped);
        QVERIFY2(box.top() >= 9 && box.top() < 9 + 20, qPrintable(describe(box)));
        QVERIFY2(box.height() > 2 * 49, qPrintable(describe(box)));  // three lines or more
        QVERIFY(box.right() < 400 - 9 + 1);
    }

    void ampersandIsAnOrdinaryCharacter() {
        const QImage image = ink::render(oneCell(300, 100, sample::cell(0, "宋体", 49, "&")));
        QVERIFY(!ink::box(image).isEmpty());
    }

    void coloursAreBlueGreenRed_data() {
        QTest::addColumn<uint>("background");
        QTest::addColumn<uint>("text");
        QTest::addColumn<QRgb>("fill");
        QTest::addColumn<QRgb>("ink");
        QTest::newRow("none, black")
            << uint(ws::kNoBackground) << 0u << qRgb(255, 255, 255) << qRgb(0, 0, 0);
        QTest::newRow("red, blue")
            << 0x000000FFu << 0x00FF0000u << qRgb(255, 0, 0) << qRgb(0, 0, 255);
        QTest::newRow("yellow, green")
            << 0x0000FFFFu << 0x0000FF00u << qRgb(255, 255, 0) << qRgb(0, 255, 0);
    }
    void coloursAreBlueGreenRed() {
        QFETCH(uint, background);
        QFETCH(uint, text);
        QFETCH(QRgb, fill);
        QFETCH(QRgb, ink);
        ws::SheetCell c = sample::cell(0, "宋体", 200, "口");
        c.background = background;
        c.textColour = text;
        const QImage image = ink::render(oneCell(400, 300, c));
        QCOMPARE(image.pixel(390, 290), fill);
        int matching = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x) matching += image.pixel(x, y) == ink;
        QVERIFY2(matching > 200, qPrintable(QString::number(matching)));
    }

    void picturesArePlacedByTheirCode_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<QRectF>("expected");
        // Cell 200 x 100 with a margin of 10: inner rectangle x 10 to 190, y 10 to 90. A
        // 20 x 10 pixel picture is 52.9 x 26.5 units at its own size (1/96 inch a pixel).
        const QSize small(20, 10);
        QTest::newRow("0 top left") << 0 << small << QRectF(10, 10, 52.9, 26.5);
        QTest::newRow("1 top left") << 1 << small << QRectF(10, 10, 52.9, 26.5);
        QTest::newRow("2 top centre") << 2 << small << QRectF(73.5, 10, 52.9, 26.5);
        QTest::newRow("3 top right") << 3 << small << QRectF(137.1, 10, 52.9, 26.5);
        QTest::newRow("4 middle left") << 4 << small << QRectF(10, 36.8, 52.9, 26.5);
        QTest::newRow("5 middle centre") << 5 << small << QRectF(73.5, 36.8, 52.9, 26.5);
        QTest::newRow("6 middle right") << 6 << small << QRectF(137.1, 36.8, 52.9, 26.5);
        QTest::newRow("7 bottom left") << 7 << small << QRectF(10, 63.5, 52.9, 26.5);
        QTest::newRow("8 bottom centre") << 8 << small << QRectF(73.5, 63.5, 52.9, 26.5);
        QTest::newRow("9 bottom right") << 9 << small << QRectF(137.1, 63.5, 52.9, 26.5);
        QTest::newRow("10 stretched") << 10 << small << QRectF(10, 10, 180, 80);
        QTest::newRow("11 small, not enlarged") << 11 << small << QRectF(73.5, 36.8, 52.9, 26.5);
        QTest::newRow("11 large, shrunk") << 11 << QSize(400, 100) << QRectF(10, 27.5, 180, 45);
        QTest::newRow("12 enlarged to fit") << 12 << small << QRectF(20, 10, 160, 80);
        QTest::newRow("0 large, clipped") << 0 << QSize(400, 100) << QRectF(10, 10, 180, 80);
    }
    void picturesArePlacedByTheirCode() {
        QFETCH(int, code);
        QFETCH(QSize, pixels);
        QFETCH(QRectF, expected);
        ws::SheetCell c = sample::cell(kPicture | std::uint32_t(code), nullptr, 40);
        c.innerMargin = 10;
        c.content = sample::bmpOf(solid(pixels.width(), pixels.height()));
        const QRect box = ink::box(ink::render(oneCell(200, 100, c)));
        const QRectF got(box.left(), box.top(), box.width(), box.height());
        const auto near = [](double a, double b) { return qAbs(a - b) <= 1.5; };
        QVERIFY2(near(got.left(), expected.left()) && near(got.top(), expected.top()) &&
                     near(got.right(), expected.right()) && near(got.bottom(), expected.bottom()),
                 qPrintable(describe(box)));
    }

    void picturesAreTiledFromTheTopLeft_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QList<int>>("blackAt");
        QTest::addColumn<QList<int>>("whiteAt");
        // A 20 x 10 picture, its left half black. Code 13: tiles 52.9 units wide from x 10;
        // code 14: tiles 160 units wide (the size code 12 gives).
        QTest::newRow("13 own size") << 13 << QList<int>{20, 70, 125} << QList<int>{45, 95, 150};
        QTest::newRow("14 fitted size") << 14 << QList<int>{20, 80, 180} << QList<int>{100, 160};
    }
    void picturesAreTiledFromTheTopLeft() {
        QFETCH(int, code);
        QFETCH(QList<int>, blackAt);
        QFETCH(QList<int>, whiteAt);
        QImage half = solid(20, 10, Qt::white);
        QPainter(&half).fillRect(0, 0, 10, 10, Qt::black);
        ws::SheetCell c = sample::cell(kPicture | std::uint32_t(code), nullptr, 40);
        c.innerMargin = 10;
        c.content = sample::bmpOf(half);
        const QImage image = ink::render(oneCell(200, 100, c));
        for (int x : blackAt)
            QVERIFY2(ink::dark(image.pixel(x, 50)), qPrintable(QString::number(x)));
        for (int x : whiteAt)
            QVERIFY2(!ink::dark(image.pixel(x, 50)), qPrintable(QString::number(x)));
        QVERIFY(!ink::dark(image.pixel(5, 50)));  // nothing in the margin
        QVERIFY(!ink::dark(image.pixel(195, 50)));
    }

    void bytesThatAreNoPictureDrawNothing() {
        ws::SheetCell c = sample::cell(kPicture | 10, nullptr, 40);
        c.content = "BM not really a picture";
        QVERIFY(ink::box(ink::render(oneCell(200, 100, c))).isEmpty());
    }

    void sheetsHaveNoRuledLines_data() {
        QTest::addColumn<ws::SheetTable>("table");
        QTest::newRow("two columns") << sample::filledTwoColumnSheet();
        QTest::newRow("column sums") << sample::filledColumnSheet();
        QTest::newRow("clocks") << sample::filledClockSheet();
    }
    void sheetsHaveNoRuledLines() {
        QFETCH(ws::SheetTable, table);
        const QImage image = ink::render(table, 0.5);
        // The longest strokes are the score line's underscores and the sums' rules.
        QVERIFY2(ink::longestRun(image, Qt::Horizontal) < 150,
                 qPrintable(QString::number(ink::longestRun(image, Qt::Horizontal))));
        QVERIFY2(ink::longestRun(image, Qt::Vertical) < 60,
                 qPrintable(QString::number(ink::longestRun(image, Qt::Vertical))));
    }

    void edgesAreRuledWhereAsked_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<uint>("flags");
        QTest::addColumn<bool>("ruleAll");
        QTest::addColumn<QList<QPoint>>("dark");
        QTest::addColumn<QList<QPoint>>("light");
        // Two-column sheet: row 5 spans y 456 to 581, row 6 to 706; column 2 starts at x 700.
        QTest::newRow("left") << 5 << 1 << uint(kRuleLeft) << false << QList<QPoint>{{0, 520}}
                              << QList<QPoint>{{350, 456}, {699, 520}, {0, 640}};
        QTest::newRow("top") << 5 << 1 << uint(kRuleTop) << false << QList<QPoint>{{350, 456}}
                             << QList<QPoint>{{0, 520}, {350, 581}, {1050, 456}};
        QTest::newRow("right") << 5 << 1 << uint(kRuleRight) << false << QList<QPoint>{{700, 520}}
                               << QList<QPoint>{{0, 520}, {700, 640}};
        QTest::newRow("bottom") << 5 << 2 << uint(kRuleBottom) << false
                                << QList<QPoint>{{1050, 581}}
                                << QList<QPoint>{{350, 581}, {1050, 456}};
        // Every edge, except inside the merged rows 1 to 3.
        QTest::newRow("all")
            << 5 << 1 << 0u << true
            << QList<QPoint>{{700, 640}, {350, 456}, {1050, 706}, {350, 209}, {1399, 100}}
            << QList<QPoint>{{700, 115}, {700, 150}, {700, 360}};
        QTest::newRow("none") << 5 << 1 << 0u << false << QList<QPoint>{}
                              << QList<QPoint>{{0, 520}, {350, 456}, {700, 520}, {350, 581}};
    }
    void edgesAreRuledWhereAsked() {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(uint, flags);
        QFETCH(bool, ruleAll);
        QFETCH(QList<QPoint>, dark);
        QFETCH(QList<QPoint>, light);
        ws::SheetTable t = sample::twoColumnSheet();
        t.cell(row, column).flags |= flags;
        t.setup.ruleAllEdges = ruleAll ? 1 : 0;
        const QImage image = ink::render(t);
        checkInk(image, dark, light);
    }

    void diagonalsAreDrawnWhereAsked_data() {
        QTest::addColumn<uint>("flags");
        QTest::addColumn<QList<QPoint>>("dark");
        QTest::addColumn<QList<QPoint>>("light");
        // A 400 x 200 cell.
        QTest::newRow("top left to bottom right")
            << uint(kDiagonal) << QList<QPoint>{{200, 100}, {100, 50}}
            << QList<QPoint>{{100, 150}, {200, 50}};
        QTest::newRow("to the middles of the far edges")
            << uint(kDiagonalFan) << QList<QPoint>{{200, 50}, {100, 100}}
            << QList<QPoint>{{200, 100}, {100, 150}};
        QTest::newRow("both diagonals")
            << uint(kDiagonalCross) << QList<QPoint>{{200, 100}, {100, 50}, {100, 150}}
            << QList<QPoint>{{200, 50}};
        QTest::newRow("picture cell: none") << uint(kDiagonalCross | kPicture) << QList<QPoint>{}
                                            << QList<QPoint>{{200, 100}, {100, 50}};
    }
    void diagonalsAreDrawnWhereAsked() {
        QFETCH(uint, flags);
        QFETCH(QList<QPoint>, dark);
        QFETCH(QList<QPoint>, light);
        const QImage image = ink::render(oneCell(400, 200, sample::cell(flags, nullptr, 40)));
        checkInk(image, dark, light);
    }

    void rowsOfAPageAreDrawnFromTheTop() {
        ws::SheetTable t = sample::twoColumnSheet();
        sample::setText(t, 19, 2, "30 ＋ 1 ＝");
        QImage image(1400, 125, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            pf::drawSheet(p, t, {19, 19});
        }
        const QRect box = ink::box(image);
        QVERIFY2(box.left() >= 709 && qAbs(box.center().y() - 62) <= 8, qPrintable(describe(box)));
    }
};

QTEST_MAIN(SheetRenderTest)
#include "sheet_render_test.moc"
