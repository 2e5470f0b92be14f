// Printing and previewing each kind of sheet as the print command makes it: a sheet generated
// with typical counts, laid out on its template (the clock faces drawn on a real clock panel)
// and drawn into a PDF file; the layout alone; and the print preview of the laid-out sheet
// opened until its first page has been painted on screen. Runs on the offscreen platform
// unless another is set. Aims: layout and PDF within 50 ms, preview within 150 ms.
//
// Beside layout and PDF, in alternation, a bare Qt program paints the same laid-out sheet
// into a QPdfWriter: every cell's text in its font and its rules as plain QPainter calls, and
// the clock sheet's ten pictures as images decoded beforehand. Its time is the counter
// bare_ms, and ratio is the program's time over it; aim: a ratio of at most 1.5 on every
// sheet, the clock sheet's ten faces included.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QPdfWriter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <vector>

#include "platform/fonts.h"
#include "platform/qtext.h"
#include "platform/sheet/cell_text.h"
#include "platform/sheet/clock_panel.h"
#include "platform/sheet/sheet_preview.h"
#include "platform/sheet/sheet_print.h"
#include "worksheet/make_sheet.h"
#include "worksheet/sheet_layout.h"

namespace {

const char* const kPages[] = {"加减", "乘除", "竖式", "钟面"};

// Typical counts of each page, in row order.
const std::vector<ws::Counts> kTypical = {
    {3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
    {5, 5, 5, 5, 5, 5},
    {8, 8, 7, 7},
    {3, 3, 2, 2},
};

// One sheet's questions and order, made as the print command makes them.
struct MadeSheet {
    ws::Page page;
    ws::QuestionList list;
    std::vector<int> order;
    bool made = false;
};

MadeSheet makeSheet(benchmark::State& state) {
    MadeSheet s{ws::Page(state.range(0)), {}, {}};
    const ws::Counts& counts = kTypical[std::size_t(state.range(0))];
    s.made = ws::makeSheet(
                 s.page, [&] { return counts; }, {}, s.list, s.order)
                 .outcome == ws::MakeSheetResult::Outcome::Made;
    state.SetLabel(kPages[state.range(0)]);
    if (!s.made) state.SkipWithError("the sheet was not made");
    return s;
}

void BM_LayOutSheet(benchmark::State& state) {
    const MadeSheet s = makeSheet(state);
    pf::ClockPanel panel;
    ws::SheetTable table;
    for (auto _ : state) {
        ws::LayOutSheet(s.page, s.list, s.order, table, panel);
        benchmark::DoNotOptimize(table.cells.data());
    }
}
BENCHMARK(BM_LayOutSheet)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The laid-out sheet as the bare program paints it: what each cell holds, made ready
// beforehand, so that only the painting is timed.
struct BareSheet {
    struct Text {
        QRectF rect;
        QFont font;
        QString text;
    };
    QPageLayout layout;
    QMarginsF margins;  // 0.1 mm
    std::vector<Text> texts;
    std::vector<std::pair<QPointF, QImage>> pictures;
    std::vector<QLineF> rules;
};

BareSheet bareSheetOf(const ws::SheetTable& t) {
    BareSheet b;
    b.layout = pf::pageLayoutOf(t.setup);
    b.margins = {double(t.setup.leftMargin), double(t.setup.topMargin), double(t.setup.rightMargin),
                 double(t.setup.bottomMargin)};
    std::vector<double> xs{0}, ys{0};
    for (int w : t.columnWidths) xs.push_back(xs.back() + w);
    for (int h : t.rowHeights) ys.push_back(ys.back() + h);
    for (int r = 1; r <= t.rows(); ++r) {
        for (int c = 1; c <= t.columns(); ++c) {
            const ws::SheetCell& cell = t.cell(r, c);
            const QRectF rect(QPointF(xs[std::size_t(c - 1)], ys[std::size_t(r - 1)]),
                              QPointF(xs[std::size_t(c)], ys[std::size_t(r)]));
            b.rules.emplace_back(rect.bottomLeft(), rect.bottomRight());
            b.rules.emplace_back(rect.topRight(), rect.bottomRight());
            if (cell.isTextCell() && !cell.text().empty()) {
                b.texts.push_back({rect, pf::cellFont(cell), pf::qs(cell.text())});
            } else if (!cell.isTextCell() && !cell.content.empty()) {
                b.pictures.emplace_back(
                    rect.topLeft(),
                    QImage::fromData(reinterpret_cast<const uchar*>(cell.content.data()),
                                     int(cell.content.size())));
            }
        }
    }
    return b;
}

bool paintBareSheet(const BareSheet& b, const QString& file) {
    QPdfWriter writer(file);
    writer.setResolution(1200);
    writer.setPageLayout(b.layout);
    QPainter p(&writer);
    p.setRenderHint(QPainter::LosslessImageRendering);
    p.scale(1200 / 254.0, 1200 / 254.0);
    p.translate(b.margins.left(), b.margins.top());
    for (const BareSheet::Text& t : b.texts) {
        p.setFont(t.font);
        p.drawText(t.rect, Qt::AlignCenter, t.text);
    }
    for (const auto& [at, picture] : b.pictures)
        p.drawImage(QRectF(at, QSizeF(picture.size()) * (254.0 / 96.0)), picture);
    p.setPen(QPen(Qt::black, 2));
    p.drawLines(b.rules.data(), int(b.rules.size()));
    return p.end();
}

void BM_LayOutSheetAndPrintToPdf(benchmark::State& state) {
    const MadeSheet s = makeSheet(state);
    pf::ClockPanel panel;
    ws::SheetTable table;
    QTemporaryDir dir;
    // The print dialog's choice: a PDF file.
    const std::unique_ptr<QPrinter> printer = pf::makePdfPrinter();
    printer->setOutputFileName(dir.filePath(QStringLiteral("sheet.pdf")));
    ws::LayOutSheet(s.page, s.list, s.order, table, panel);
    const BareSheet bare = bareSheetOf(table);
    const QString bareFile = dir.filePath(QStringLiteral("bare.pdf"));
    double programMs = 0, bareMs = 0;
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        ws::LayOutSheet(s.page, s.list, s.order, table, panel);
        if (pf::printSheetToFile(*printer, table) != pf::PrintOutcome::Printed) {
            state.SkipWithError("the PDF was not written");
            break;
        }
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        programMs += ms;
        state.SetIterationTime(ms / 1000);
        timer.start();
        if (!paintBareSheet(bare, bareFile)) {
            state.SkipWithError("the bare PDF was not written");
            break;
        }
        bareMs += double(timer.nsecsElapsed()) / 1e6;
    }
    using benchmark::Counter;
    state.counters["bare_ms"] = Counter(bareMs, Counter::kAvgIterations);
    state.counters["ratio"] = bareMs > 0 ? programMs / bareMs : 0;
}
BENCHMARK(BM_LayOutSheetAndPrintToPdf)
    ->DenseRange(0, 3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Counts the paint events of the preview's page view.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

void BM_PreviewFirstPaint(benchmark::State& state) {
    const MadeSheet s = makeSheet(state);
    pf::ClockPanel panel;
    ws::SheetTable table;
    ws::LayOutSheet(s.page, s.list, s.order, table, panel);
    for (auto _ : state) {
        pf::SheetPreview* w = pf::SheetPreview::showFor(table);
        auto* viewport = w->view()->findChild<QGraphicsView*>()->viewport();
        PaintCounter counter;
        viewport->installEventFilter(&counter);
        QElapsedTimer timer;
        timer.start();
        while (counter.paints == 0 && timer.elapsed() < 5000) QCoreApplication::processEvents();
        viewport->removeEventFilter(&counter);
        if (counter.paints == 0) {
            state.SkipWithError("the preview was not painted");
            break;
        }
        state.PauseTiming();
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PreviewFirstPaint)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace

// The offscreen platform says on every window that it cannot pass size hints on.
QtMessageHandler previousHandler = nullptr;
void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.contains(QStringLiteral("propagateSizeHints"))) return;
    if (previousHandler) previousHandler(type, context, text);
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    previousHandler = qInstallMessageHandler(quietOffscreen);
    QApplication app(argc, argv);
    pf::installFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
