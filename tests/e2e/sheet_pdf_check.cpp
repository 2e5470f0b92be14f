// Reads a printed sheet back from its PDF with poppler's tools and checks what a teacher gets on
// paper: one A4 portrait page in the expected faces; the fixed lines of the sheet in their
// rows; on the arithmetic sheets one question in every question cell, each of a shape the page
// makes, all distinct, the shapes in the numbers given; the digits of the written-out sums
// standing in columns; on the clock sheet the answer blanks beside ten different clock
// pictures, stored lossless and purely black and white. The cell grid is the sheet's own, in
// 0.1 mm from the paper's corner.
//
//   sheet_pdf_check addsub|muldiv|column|clock FILE.pdf [SHAPE=COUNT ...]
//
// Shapes: addsub ＋ － ＋＋ ＋－ －＋; muldiv × ×± ÷ (exact) ÷r (with remainder) ÷± (exact, then
// plus or minus); column ＋ － × ÷. On success it prints the question cells in sheet order
// ("slot<TAB>text", a cell's lines joined by " / ") and exits 0; otherwise it says what is
// wrong on stderr and exits 1.
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

QStringList problems;

void problem(const QString& what) { problems << what; }

QString run(const QString& tool, const QStringList& arguments) {
    QProcess p;
    p.start(tool, arguments);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        p.kill();
        p.waitForFinished(1000);
        problem(QStringLiteral("%1 %2 failed: %3")
                    .arg(tool, arguments.join(u' '),
                         QString::fromLocal8Bit(p.readAllStandardError()).trimmed()));
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

// ---- the sheets' grids, as the templates lay them out ----

struct Grid {
    int left = 0, top = 0;  // margins, 0.1 mm
    std::vector<int> columns, rows;

    // The rectangle of cells (row, column) to (lastRow, lastColumn), 1-based, in points.
    QRectF cells(int row, int column, int lastRow, int lastColumn) const {
        double x = left, y = top, w = 0, h = 0;
        for (int c = 1; c < column; ++c) x += columns[std::size_t(c - 1)];
        for (int r = 1; r < row; ++r) y += rows[std::size_t(r - 1)];
        for (int c = column; c <= lastColumn; ++c) w += columns[std::size_t(c - 1)];
        for (int r = row; r <= lastRow; ++r) h += rows[std::size_t(r - 1)];
        return {points(x), points(y), points(w), points(h)};
    }
    QRectF cell(int row, int column) const { return cells(row, column, row, column); }
    QRectF wholeRow(int row) const { return cells(row, 1, row, int(columns.size())); }

    static double points(double units) { return units / 254.0 * 72.0; }
};

std::vector<int> repeated(std::vector<int> head, int height, int count) {
    head.insert(head.end(), std::size_t(count), height);
    return head;
}

const Grid kTwoColumnGrid{300, 250, {700, 700}, repeated({128, 81, 159, 88}, 125, 15)};
const Grid kColumnGrid{260, 230, {470, 470, 470}, repeated({109, 81, 97, 41}, 205, 10)};
const Grid kClockGrid{
    230, 200, {400, 355, 400, 355}, {119, 59, 400, 60, 400, 60, 400, 60, 400, 60, 400}};

// A cell's inner margin, 0.9 mm.
const double kInnerMargin = Grid::points(9);

// ---- the words on the page ----

struct Word {
    QRectF box;
    QString text;
};

QString unescaped(QString s) {
    s.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    s.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    s.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    s.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    s.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return s;
}

std::vector<Word> wordsOf(const QString& file) {
    std::vector<Word> words;
    const QString xhtml = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, "-"});
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">(.*?)</word>)re"));
    for (auto it = word.globalMatch(xhtml); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
        words.push_back({QRectF(topLeft, bottomRight), unescaped(m.captured(5))});
    }
    return words;
}

// The words whose centre lies in `area`, taken out of `words`, as lines from the top: a word
// whose top is within 2 points of a line's first word belongs to that line.
std::vector<std::vector<Word>> takeLines(std::vector<Word>& words, const QRectF& area) {
    std::vector<Word> inside;
    std::erase_if(words, [&](const Word& w) {
        if (!area.contains(w.box.center())) return false;
        inside.push_back(w);
        return true;
    });
    std::sort(inside.begin(), inside.end(),
              [](const Word& a, const Word& b) { return a.box.top() < b.box.top(); });
    std::vector<std::vector<Word>> lines;
    for (const Word& w : inside) {
        if (lines.empty() || w.box.top() - lines.back().front().box.top() > 2) lines.emplace_back();
        lines.back().push_back(w);
    }
    for (auto& line : lines) {
        std::sort(line.begin(), line.end(),
                  [](const Word& a, const Word& b) { return a.box.left() < b.box.left(); });
    }
    return lines;
}

QString lineText(const std::vector<Word>& line) {
    QStringList parts;
    for (const Word& w : line) parts << w.text;
    return parts.join(u' ');
}

QStringList linesText(const std::vector<std::vector<Word>>& lines) {
    QStringList out;
    for (const auto& line : lines) out << lineText(line);
    return out;
}

bool near(double a, double b, double tolerance) { return std::abs(a - b) <= tolerance; }

// ---- checks ----

// The faces the sheets are printed in, as the installed stand-ins for the ones they name.
void checkFonts(const QString& file, const QStringList& expected) {
    QStringList faces;
    const QStringList lines = run(QStringLiteral("pdffonts"), {file}).split(u'\n');
    // Two heading lines, then the face's name first on each line.
    for (qsizetype i = 2; i < lines.size(); ++i) {
        if (const QString face = lines[i].section(u' ', 0, 0); !face.isEmpty()) faces << face;
    }
    faces.sort();
    QStringList wanted = expected;
    wanted.sort();
    if (faces != wanted)
        problem(
            QStringLiteral("printed in %1, not in %2").arg(faces.join(u' '), wanted.join(u' ')));
}

void checkPage(const QString& file) {
    const QString info = run(QStringLiteral("pdfinfo"), {file});
    if (!QRegularExpression(QStringLiteral("^Pages: +1$"), QRegularExpression::MultilineOption)
             .match(info)
             .hasMatch())
        problem(QStringLiteral("not exactly one page:\n") + info);
    if (!QRegularExpression(QStringLiteral(R"(Page size: +595(\.\d+)? x 842(\.\d+)? pts \(A4\))"))
             .match(info)
             .hasMatch())
        problem(QStringLiteral("not an A4 portrait page:\n") + info);
}

// A fixed line of the sheet, written as the sheet holds it; the PDF keeps words, not the
// spaces between them.
void checkRow(std::vector<Word>& words, const Grid& grid, int row, const QString& expected) {
    const QString got = linesText(takeLines(words, grid.wholeRow(row))).join(u'\n');
    if (got != expected.simplified())
        problem(QStringLiteral("row %1 holds \"%2\", not \"%3\"").arg(row).arg(got, expected));
}

// The title stands centred over the table's full width.
void checkTitleCentred(const std::vector<Word>& words, const Grid& grid) {
    const QRectF row = grid.wholeRow(1);
    double left = 1e9, right = -1e9;
    for (const Word& w : words) {
        if (!row.contains(w.box.center())) continue;
        left = std::min(left, w.box.left());
        right = std::max(right, w.box.right());
    }
    if (!near((left + right) / 2, row.center().x(), 2))
        problem(QStringLiteral("the title is not centred: %1 to %2 pt over %3 to %4 pt")
                    .arg(left)
                    .arg(right)
                    .arg(row.left())
                    .arg(row.right()));
}

void checkNothingElse(const std::vector<Word>& words) {
    for (const Word& w : words)
        problem(QStringLiteral("\"%1\" at %2, %3 pt is in no cell of the sheet")
                    .arg(w.text)
                    .arg(w.box.left())
                    .arg(w.box.top()));
}

// A one-line question of the two-column sheets: its shape, or empty when it has none.
QString twoColumnShape(const QString& page, const QString& q) {
    if (page == QStringLiteral("addsub")) {
        static const QRegularExpression re(
            QStringLiteral("^\\d+ ([＋－]) \\d+(?: ([＋－]) \\d+)? ＝$"));
        const QRegularExpressionMatch m = re.match(q);
        if (!m.hasMatch()) return {};
        const QString shape = m.captured(1) + m.captured(2);
        return shape == QStringLiteral("－－") ? QString() : shape;
    }
    static const QRegularExpression re(
        QStringLiteral("^(\\d+) ([×÷]) (\\d+)(?: ([＋－]) \\d+)? ＝$"));
    const QRegularExpressionMatch m = re.match(q);
    if (!m.hasMatch()) return {};
    const bool exact = m.captured(1).toInt() % m.captured(3).toInt() == 0;
    const bool more = m.capturedLength(4) > 0;
    if (m.captured(2) == QStringLiteral("×"))
        return more ? QStringLiteral("×±") : QStringLiteral("×");
    if (more) return exact ? QStringLiteral("÷±") : QString();
    return exact ? QStringLiteral("÷") : QStringLiteral("÷r");
}

// Questions on the addition/subtraction and multiplication/division sheets: slots 1 to 15
// down the left column (rows 5 to 19), 16 to 30 down the right, each one line at the cell's
// left edge.
QStringList checkTwoColumnQuestions(std::vector<Word>& words, const QString& page,
                                    QMap<QString, int>& shapes) {
    QStringList questions;
    for (int column = 1; column <= 2; ++column) {
        for (int row = 5; row <= 19; ++row) {
            const QRectF cell = kTwoColumnGrid.cell(row, column);
            const auto lines = takeLines(words, cell);
            const QString q = linesText(lines).join(QStringLiteral(" / "));
            questions << q;
            if (lines.size() != 1) {
                problem(QStringLiteral("cell (%1, %2) holds \"%3\", not one question")
                            .arg(row)
                            .arg(column)
                            .arg(q));
                continue;
            }
            if (const QString shape = twoColumnShape(page, q); shape.isEmpty())
                problem(QStringLiteral("\"%1\" is no %2 question").arg(q, page));
            else
                ++shapes[shape];
            const double left = lines.front().front().box.left();
            if (!near(left, cell.left() + kInnerMargin, 0.5))
                problem(QStringLiteral("\"%1\" starts at %2 pt, not at the cell's inner edge %3")
                            .arg(q)
                            .arg(left)
                            .arg(cell.left() + kInnerMargin));
        }
    }
    return questions;
}

// One written-out sum: the numbers one above the other with their tens and units digits in
// the same columns and the rule beneath, or the divisor and dividend under the bracket line.
// Returns its shape and a short form for the duplicate test.
std::pair<QString, QString> columnQuestion(const std::vector<std::vector<Word>>& lines) {
    const QStringList text = linesText(lines);
    static const QRegularExpression top(QStringLiteral("^\\d \\d$"));
    static const QRegularExpression bottom(QStringLiteral("^([＋－×]) (?:(\\d) )?(\\d)$"));
    static const QRegularExpression bracket(QStringLiteral("^\\d \\) \\d \\d$"));
    const QString joined = text.join(QStringLiteral(" / "));
    if (text.size() == 3 && top.match(text[0]).hasMatch() && text[2] == QStringLiteral("───—")) {
        const QRegularExpressionMatch m = bottom.match(text[1]);
        if (!m.hasMatch()) return {};
        // Units under units, tens under tens.
        const auto& a = lines[0];
        const auto& b = lines[1];
        if (!near(a.back().box.left(), b.back().box.left(), 0.3) ||
            (m.capturedLength(2) > 0 && !near(a.front().box.left(), b[1].box.left(), 0.3)))
            problem(QStringLiteral("the digits of \"%1\" do not stand in columns").arg(joined));
        QString sum = text[0] + m.captured(1) + m.captured(2) + m.captured(3);
        sum.remove(u' ');
        return {m.captured(1), sum};
    }
    if (text.size() == 2 && text[0] == QStringLiteral("______") &&
        bracket.match(text[1]).hasMatch()) {
        // The bracket line starts over the ")".
        if (!near(lines[0].front().box.left(), lines[1][1].box.left(), 0.3))
            problem(QStringLiteral("the bracket line of \"%1\" is not over the \")\"").arg(joined));
        QString sum = text[1];
        sum.remove(u' ');
        return {QStringLiteral("÷"), sum};
    }
    return {};
}

// Column sums: slots 1 to 10, 11 to 20 and 21 to 30 down the three columns (rows 5 to 14).
QStringList checkColumnQuestions(std::vector<Word>& words, QMap<QString, int>& shapes,
                                 QStringList& shortForms) {
    QStringList questions;
    for (int column = 1; column <= 3; ++column) {
        for (int row = 5; row <= 14; ++row) {
            const auto lines = takeLines(words, kColumnGrid.cell(row, column));
            const QString joined = linesText(lines).join(QStringLiteral(" / "));
            questions << joined;
            const auto [shape, sum] = columnQuestion(lines);
            if (shape.isEmpty()) {
                problem(QStringLiteral("cell (%1, %2) holds \"%3\", not a written-out sum")
                            .arg(row)
                            .arg(column)
                            .arg(joined));
                continue;
            }
            ++shapes[shape];
            shortForms << sum;
        }
    }
    return questions;
}

void checkShapes(const QMap<QString, int>& got, const QStringList& wanted) {
    QMap<QString, int> expected;
    for (const QString& w : wanted) {
        const qsizetype eq = w.indexOf(u'=');
        expected[w.left(eq)] = w.mid(eq + 1).toInt();
    }
    if (got == expected) return;
    QStringList g, e;
    for (auto it = got.begin(); it != got.end(); ++it) g << it.key() + u'=' + QString::number(*it);
    for (auto it = expected.begin(); it != expected.end(); ++it)
        e << it.key() + u'=' + QString::number(*it);
    problem(QStringLiteral("question shapes %1, not %2").arg(g.join(u' '), e.join(u' ')));
}

void checkDistinct(const QStringList& questions) {
    const QSet<QString> distinct(questions.begin(), questions.end());
    if (distinct.size() != questions.size())
        problem(QStringLiteral("the questions are not all different:\n") + questions.join(u'\n'));
}

// The clock pictures: ten of 128 x 128 pixels, each stored without loss (Flate, not JPEG),
// only black and white, no two alike.
void checkClockPictures(const QString& file) {
    const QStringList list =
        run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file}).split(u'\n');
    int pictures = 0;
    for (qsizetype i = 2; i < list.size(); ++i) {
        const QStringList f = list[i].simplified().split(u' ');
        if (f.size() < 9) continue;
        ++pictures;
        if (f[3] != QStringLiteral("128") || f[4] != QStringLiteral("128") ||
            f[8] != QStringLiteral("image"))
            problem(QStringLiteral("a clock picture is stored as: ") + list[i].simplified());
    }
    if (pictures != 10) problem(QStringLiteral("%1 pictures, not ten").arg(pictures));

    QTemporaryDir dir;
    run(QStringLiteral("pdfimages"), {QStringLiteral("-png"), file, dir.filePath("clock")});
    QSet<QByteArray> distinct;
    for (int i = 0; i < pictures; ++i) {
        const QImage picture(dir.filePath(
            QStringLiteral("clock-%1.png").arg(QString::number(i).rightJustified(3, u'0'))));
        if (picture.isNull()) {
            problem(QStringLiteral("clock picture %1 does not read back").arg(i + 1));
            continue;
        }
        const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
        int grey = 0;
        for (int y = 0; y < rgb.height(); ++y) {
            const uchar* line = rgb.constScanLine(y);
            for (int x = 0; x < rgb.width() * 3; ++x) grey += line[x] != 0 && line[x] != 255;
        }
        if (grey > 0)
            problem(QStringLiteral("clock picture %1 is not black and white only").arg(i + 1));
        distinct.insert(
            QByteArray(reinterpret_cast<const char*>(rgb.constBits()), rgb.sizeInBytes()));
    }
    if (distinct.size() != pictures) problem(QStringLiteral("two clock pictures are the same"));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    static const QStringList kinds{"addsub", "muldiv", "column", "clock"};
    if (args.size() < 3 || !kinds.contains(args[1])) {
        std::fprintf(stderr,
                     "usage: sheet_pdf_check addsub|muldiv|column|clock FILE.pdf "
                     "[SHAPE=COUNT ...]\n");
        return 2;
    }
    const QString kind = args[1], file = args[2];
    const QStringList wantedShapes = args.mid(3);
    if (!QFile::exists(file)) {
        std::fprintf(stderr, "no file %s\n", qPrintable(file));
        return 1;
    }

    checkPage(file);
    std::vector<Word> words = wordsOf(file);
    QStringList questions;
    QMap<QString, int> shapes;
    // The title in 楷体_GB2312 (or 黑体 on the clock sheet), the rest in 宋体 and 新宋体.
    checkFonts(file, {kind == QStringLiteral("clock") ? QStringLiteral("WenQuanYiZenHei")
                                                      : QStringLiteral("UKaiCN"),
                      QStringLiteral("UMingCN")});
    if (kind == QStringLiteral("addsub") || kind == QStringLiteral("muldiv")) {
        checkTitleCentred(words, kTwoColumnGrid);
        checkRow(words, kTwoColumnGrid, 1, QStringLiteral("口 算 题"));
        checkRow(words, kTwoColumnGrid, 2, QStringLiteral("年   月   日"));
        checkRow(words, kTwoColumnGrid, 3,
                 QStringLiteral("用时: ______分钟          得分：__________"));
        questions = checkTwoColumnQuestions(words, kind, shapes);
        checkShapes(shapes, wantedShapes);
        checkDistinct(questions);
    } else if (kind == QStringLiteral("column")) {
        checkTitleCentred(words, kColumnGrid);
        checkRow(words, kColumnGrid, 1, QStringLiteral("口 算 题"));
        checkRow(words, kColumnGrid, 2, QStringLiteral("年   月   日"));
        checkRow(words, kColumnGrid, 3, QStringLiteral("用时：    分钟：     得分："));
        QStringList shortForms;
        questions = checkColumnQuestions(words, shapes, shortForms);
        checkShapes(shapes, wantedShapes);
        checkDistinct(shortForms);
    } else {
        checkTitleCentred(words, kClockGrid);
        checkRow(words, kClockGrid, 1, QStringLiteral("看钟面识时间"));
        // The answer blanks beside each clock, from the cell's fourth line down.
        for (int row = 3; row <= 11; row += 2) {
            for (int column : {2, 4}) {
                const QRectF cell = kClockGrid.cell(row, column);
                const auto lines = takeLines(words, cell);
                const QString got = linesText(lines).join(QStringLiteral(" / "));
                if (got != QStringLiteral("___时___分 / ____:____"))
                    problem(QStringLiteral("the blanks of cell (%1, %2) are \"%3\"")
                                .arg(row)
                                .arg(column)
                                .arg(got));
                else if (!near(lines.front().front().box.top(),
                               cell.top() + kInnerMargin + Grid::points(3 * 42), 1))
                    problem(QStringLiteral(
                                "the blanks of cell (%1, %2) do not start on its fourth line")
                                .arg(row)
                                .arg(column));
            }
        }
        checkClockPictures(file);
    }
    checkNothingElse(words);

    if (!problems.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(file), qPrintable(problems.join(u'\n')));
        return 1;
    }
    for (qsizetype i = 0; i < questions.size(); ++i)
        std::printf("%lld\t%s\n", static_cast<long long>(i + 1), qPrintable(questions[i]));
    return 0;
}
