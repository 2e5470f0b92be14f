// Putting sheets on paper: the page setup as a page layout and back, the zoom, where pages
// break, and whole sheets printed to PDF files read back with poppler's tools.
#include "platform/sheet/sheet_print.h"

#include <QApplication>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "pdf_tools.h"
#include "platform/fonts.h"
#include "platform/sheet/sheet_render.h"
#include "sample_sheets.h"

// Tests how a sheet's page setup becomes a QPageLayout and is stored back, how the zoom factor is
// chosen, where pages break between rows, and how whole sheets print to PDF files that are then
// read back with poppler's pdfinfo, pdftotext and pdfimages. Registering SheetTable and vectors of
// SheetRows as metatypes lets them be used as QTest data columns. The `column` helper builds small
// one-column tables with chosen merges for the page-break rows. `printToPdf` makes a PDF printer,
// gives it a file name and prints through printSheetToFile, and the tests compare the PrintOutcome
// it returns.
Q_DECLARE_METATYPE(ws::SheetTable)
Q_DECLARE_METATYPE(std::vector<pf::SheetRows>)

namespace {

// `rows` rows of 100 units in one column; `joins` lists the rows merged with the row below.
ws::SheetTable column(int rows, std::initializer_list<int> joins = {}) {
    ws::SheetTable t;
    t.columnWidths = {500};
    // Every row is 100 units high, so a page height of 250 holds two rows and 200 holds exactly
    // two.
    t.rowHeights.assign(std::size_t(rows), 100);
    t.cells.assign(std::size_t(rows), ws::SheetCell{});
    // Row numbers in `joins` count from 1, the same way SheetRows does, and r + 1 must still be a
    // row. A join on row r flags r as merged down and r + 1 as merged up, which makes the two rows
    // one block.
    for (int r : joins) {
        t.cell(r, 1).flags |= ws::cellflag::kMergedDown;
        t.cell(r + 1, 1).flags |= ws::cellflag::kMergedUp;
    }
    return t;
}

QString pdfIn(const QTemporaryDir& dir, const QString& name) { return dir.filePath(name + ".pdf"); }

}  // namespace

class SheetPrintTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // Prints `t` to a PDF file with its own page setup.
    pf::PrintOutcome printToPdf(const ws::SheetTable& t, const QString& file) {
        // The printer comes back owned, and the unique_ptr frees it once printing has returned.
        const std::unique_ptr<QPrinter> printer = pf::makePdfPrinter();
        printer->setOutputFileName(file);
        return pf::printSheetToFile(*printer, t);
    }

private slots:
    void initTestCase() {
        pf::installFonts();
        QVERIFY(dir_.isValid());
        // Each print test reads its PDF back through these tools, so the whole case fails early if
        // any of them is missing.
        for (const char* tool : {"pdfinfo", "pdftotext", "pdfimages"})
            QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(), "poppler-utils are needed");
    }

    void pageSetupBecomesAPageLayout_data() {
        QTest::addColumn<ws::PageSetup>("setup");
        QTest::addColumn<int>("pageSize");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QMarginsF>("millimetres");
        // Margins are stored in tenths of a millimetre, so this setup's 300, 250, 300 and 230 read
        // as 30, 25, 30 and 23 mm.
        ws::PageSetup two = sample::twoColumnSheet().setup;
        QTest::newRow("two columns")
            << two << int(QPageSize::A4) << int(QPageLayout::Portrait) << QMarginsF(30, 25, 30, 23);
        QTest::newRow("clocks") << sample::clockSheet().setup << int(QPageSize::A4)
                                << int(QPageLayout::Portrait) << QMarginsF(23, 20, 23, 20);
        ws::PageSetup wide = two;
        wide.orientation = 2;
        wide.paper = 8;  // A3
        QTest::newRow("A3 landscape") << wide << int(QPageSize::A3) << int(QPageLayout::Landscape)
                                      << QMarginsF(30, 25, 30, 23);
        ws::PageSetup unknown = two;
        // Paper 0 names no known size, and the layout falls back to A4.
        unknown.paper = 0;
        QTest::newRow("unknown paper") << unknown << int(QPageSize::A4)
                                       << int(QPageLayout::Portrait) << QMarginsF(30, 25, 30, 23);
    }
    void pageSetupBecomesAPageLayout() {
        QFETCH(ws::PageSetup, setup);
        QFETCH(int, pageSize);
        QFETCH(int, orientation);
        QFETCH(QMarginsF, millimetres);
        const QPageLayout layout = pf::pageLayoutOf(setup);
        QCOMPARE(int(layout.pageSize().id()), pageSize);
        QCOMPARE(int(layout.orientation()), orientation);
        QCOMPARE(layout.margins(QPageLayout::Millimeter), millimetres);
    }

    void pageLayoutIsStoredBack() {
        ws::PageSetup s = sample::twoColumnSheet().setup;
        s.zoom = 150;
        s.ruleAllEdges = 1;
        const QPageLayout letter(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                                 QMarginsF(12.3, 4, 5.55, 0), QPageLayout::Millimeter);
        // The conversion gives Letter as paper 1 and Landscape as orientation 2. Millimetres
        // become tenths, rounded: 12.3 becomes 123 and 5.55 becomes 56.
        pf::storePageLayout(letter, s);
        QCOMPARE(s.paper, std::int16_t(1));
        QCOMPARE(s.orientation, std::int16_t(2));
        QCOMPARE(s.leftMargin, 123);
        QCOMPARE(s.topMargin, 40);
        QCOMPARE(s.rightMargin, 56);
        QCOMPARE(s.bottomMargin, 0);
        QCOMPARE(s.zoom, std::int16_t(150));  // not the layout's to change
        QCOMPARE(s.ruleAllEdges, 1u);
    }

    void zoomFollowsThePageSetup_data() {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<double>("room");
        QTest::addColumn<double>("factor");
        // A table 1400 units wide.
        QTest::newRow("100 %") << 100 << 2000.0 << 1.0;
        // 0 is read as 100 %, 10 is raised to the 20 % floor, and 4000 is capped at 1000 %.
        QTest::newRow("0 reads as 100") << 0 << 2000.0 << 1.0;
        QTest::newRow("10 reads as 20") << 10 << 2000.0 << 0.2;
        QTest::newRow("250 %") << 250 << 2000.0 << 2.5;
        QTest::newRow("above 1000") << 4000 << 2000.0 << 10.0;
        // -1 fits the width: 2100 / 1400 gives 1.5.
        QTest::newRow("fit the width") << -1 << 2100.0 << 1.5;
        // -2 only ever shrinks. With 2100 of room the table already fits, so the factor stays 1.0;
        // with 700 it becomes 700 / 1400 = 0.5.
        QTest::newRow("shrink only, wide paper") << -2 << 2100.0 << 1.0;
        QTest::newRow("shrink only, narrow paper") << -2 << 700.0 << 0.5;
    }
    void zoomFollowsThePageSetup() {
        QFETCH(int, zoom);
        QFETCH(double, room);
        QFETCH(double, factor);
        ws::PageSetup s;
        s.zoom = std::int16_t(zoom);
        QCOMPARE(pf::zoomFactorOf(s, 1400, room), factor);
    }

    void pagesBreakBetweenRows_data() {
        QTest::addColumn<ws::SheetTable>("table");
        QTest::addColumn<double>("pageHeight");
        QTest::addColumn<std::vector<pf::SheetRows>>("pages");
        // 2490 is A4's 297 mm less the 25 and 23 mm margins (249 mm), counted in tenths of a
        // millimetre.
        QTest::newRow("two columns on A4")
            << sample::twoColumnSheet() << 2490.0 << std::vector<pf::SheetRows>{{1, 19}};
        // A4 landscape with the same margins: 162 mm for rows of 45.6 mm and 12.5 mm each.
        QTest::newRow("two columns on A4 landscape")
            << sample::twoColumnSheet() << 1620.0 << std::vector<pf::SheetRows>{{1, 13}, {14, 19}};
        // A page of 250 takes rows 1 and 2 (200 units). A third row would make 300, so row 3
        // starts the next page.
        QTest::newRow("whole rows only")
            << column(5) << 250.0 << std::vector<pf::SheetRows>{{1, 2}, {3, 4}, {5, 5}};
        // A row that ends exactly at the page's bottom edge still belongs to that page.
        QTest::newRow("rows that fill a page exactly")
            << column(5) << 200.0 << std::vector<pf::SheetRows>{{1, 2}, {3, 4}, {5, 5}};
        // Rows 2 and 3 form a block of 200. Added to row 1 it would make 300, which is more than
        // 250, so the whole block moves to page 2.
        QTest::newRow("merged rows move together")
            << column(5, {2}) << 250.0 << std::vector<pf::SheetRows>{{1, 1}, {2, 3}, {4, 5}};
        // Rows 1 to 3 join into a 300-unit block that cannot fit any page of 250. It gets a page
        // of its own and is not split.
        QTest::newRow("a block taller than a page stands alone")
            << column(5, {1, 2}) << 250.0 << std::vector<pf::SheetRows>{{1, 3}, {4, 5}};
        // A table with no rows still yields one page, the empty range 1 to 0.
        QTest::newRow("no rows") << column(0) << 250.0 << std::vector<pf::SheetRows>{{1, 0}};
    }
    void pagesBreakBetweenRows() {
        QFETCH(ws::SheetTable, table);
        QFETCH(double, pageHeight);
        QFETCH(std::vector<pf::SheetRows>, pages);
        QVERIFY(pf::splitSheetIntoPages(table, pageHeight) == pages);
    }

    void eachSheetPrintsOnOneA4Page_data() {
        QTest::addColumn<ws::SheetTable>("table");
        QTest::newRow("two columns") << sample::filledTwoColumnSheet();
        QTest::newRow("column sums") << sample::filledColumnSheet();
        QTest::newRow("clocks") << sample::filledClockSheet();
    }
    void eachSheetPrintsOnOneA4Page() {
        QFETCH(ws::SheetTable, table);
        // Each data row writes its own file, named after its data tag.
        const QString file = pdfIn(dir_, QTest::currentDataTag());
        QCOMPARE(printToPdf(table, file), pf::PrintOutcome::Printed);
        const QString info = pdf::info(file);
        // pdfinfo prints the A4 size as 595 x 842 points, sometimes with decimals.
        QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(
                     "Page size:\\s+595(\\.\\d+)? x 842(\\.\\d+)? pts \\(A4\\)")),
                 qPrintable(info));
    }

    void printedTextReadsInSheetOrder() {
        const QString file = pdfIn(dir_, "addition");
        QCOMPARE(printToPdf(sample::filledTwoColumnSheet(), file), pf::PrintOutcome::Printed);
        QStringList lines = pdf::text(file).split(u'\n');
        lines.removeIf([](const QString& l) { return l.trimmed().isEmpty(); });
        // 18 non-blank lines: the title, the date line, the time and score line, and 15 rows that
        // each hold two sums.
        QVERIFY2(lines.size() == 18, qPrintable(lines.join(u'|')));
        QCOMPARE(lines[0].simplified(), QStringLiteral("口 算 题"));
        QCOMPARE(lines[1].simplified(), QStringLiteral("年 月 日"));
        QCOMPARE(lines[2].simplified(), QStringLiteral("用时: ______分钟 得分：__________"));
        for (int i = 1; i <= 15; ++i)
            QCOMPARE(lines[2 + i].simplified(),
                     QStringLiteral("%1 ＋ 1 ＝ %2 ＋ 1 ＝").arg(i).arg(i + 15));
    }

    void columnSumsPrintAsTheyAreWritten() {
        const QString file = pdfIn(dir_, "column");
        QCOMPARE(printToPdf(sample::filledColumnSheet(), file), pf::PrintOutcome::Printed);
        const QString text = pdf::text(file);
        // Three lines per row of sums: the top numbers, the signs with the bottom numbers and
        // the divisions, then the rules.
        for (int i = 1; i <= 10; ++i) {
            const QString n = QString::number(10 + i);
            // The two digits of each top number are spaced apart. For i = 1 the pattern is "1 1",
            // then "1 1" again, then the underscores of a division.
            const QString top = QStringLiteral("%1 %2\\s+%1 %2\\s+______").arg(n[0]).arg(n[1]);
            QVERIFY2(text.contains(QRegularExpression(top)), qPrintable(top + "\n" + text));
        }
        // All ten rows of sums share these signs, bottom numbers and divisions, so each gives one
        // match.
        QCOMPARE(text.count(QRegularExpression("＋ 3 7\\s+×   5\\s+7 \\) 6 3")), 10);
        // Twenty rules across the ten rows of sums, two to a row.
        QCOMPARE(text.count(QStringLiteral("───—")), 20);
    }

    void clockPicturesAreStoredLosslessAtTheirOwnSize() {
        const QString file = pdfIn(dir_, "clocks");
        QCOMPARE(printToPdf(sample::filledClockSheet(), file), pf::PrintOutcome::Printed);
        const QList<pdf::Image> images = pdf::images(file);
        QVERIFY(!images.isEmpty());
        for (const pdf::Image& image : images) {
            QCOMPARE(image.width, 128);
            QCOMPARE(image.height, 128);
            // jpeg and jpx are lossy encodings, so a clock picture stored in either would lose
            // detail.
            QVERIFY2(image.encoding != "jpeg" && image.encoding != "jpx",
                     qPrintable(image.encoding));
        }
        // One time caption is printed under each of the ten clocks.
        QCOMPARE(pdf::text(file).count(QStringLiteral("时___分")), 10);
    }

    void aPrintThatCannotStartSaysSo() {
        const QString file = dir_.filePath("no such folder/sheet.pdf");
        // The folder does not exist, so the print never starts and no file is created.
        QCOMPARE(printToPdf(sample::filledTwoColumnSheet(), file), pf::PrintOutcome::CannotStart);
        QVERIFY(!QFile::exists(file));
    }

    void aPageRangePrintsOnlyThosePages() {
        ws::SheetTable t = sample::filledTwoColumnSheet();
        // In landscape the sheet runs to two pages, and the title is only on the first.
        t.setup.orientation = 2;  // two pages
        const QString file = pdfIn(dir_, "second page");
        const std::unique_ptr<QPrinter> printer = pf::makePdfPrinter();
        printer->setOutputFileName(file);
        printer->setPrintRange(QPrinter::PageRange);
        // Only page 2 is printed, so the file has one page: it holds a sum and not the title.
        printer->setFromTo(2, 2);
        QCOMPARE(pf::printSheetToFile(*printer, t), pf::PrintOutcome::Printed);
        QVERIFY(pdf::info(file).contains(QRegularExpression("Pages:\\s+1\\n")));
        const QString text = pdf::text(file);
        QVERIFY2(text.contains(QStringLiteral("15 ＋ 1 ＝")) &&
                     !text.contains(QStringLiteral("口 算 题")),
                 qPrintable(text));
    }
};

QTEST_MAIN(SheetPrintTest)
#include "sheet_print_test.moc"
