// Printing and previewing each kind of sheet as the print command makes it: a sheet generated
// with typical counts, laid out on its template (the clock faces drawn on a real clock panel)
// and drawn into a PDF file; the layout alone; and the print preview of the laid-out sheet
// opened until its first page has been painted on screen. Runs on the offscreen platform
// unless another is set. Aims: layout and PDF within 50 ms, preview within 150 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <vector>

#include "platform/sheet/clock_panel.h"
#include "platform/fonts.h"
#include "platform/sheet/sheet_preview.h"
#include "platform/sheet/sheet_print.h"
#include "worksheet/sheet_layout.h"
#include "worksheet/make_sheet.h"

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
    s.made = ws::MakeSheet(
                 s.page, [&] { return counts; }, {}, s.list, s.order)
                 .outcome == ws::SheetRoadResult::Outcome::Made;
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

void BM_LayOutSheetAndPrintToPdf(benchmark::State& state) {
    const MadeSheet s = makeSheet(state);
    pf::ClockPanel panel;
    ws::SheetTable table;
    QTemporaryDir dir;
    // The preview keeps one printer; the print dialog turns it to a PDF file.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("sheet.pdf")));
    for (auto _ : state) {
        ws::LayOutSheet(s.page, s.list, s.order, table, panel);
        printer.setPageLayout(pf::pageLayoutOf(table.setup));
        if (pf::printSheetTable(printer, table) != pf::PrintOutcome::Printed) {
            state.SkipWithError("the PDF was not written");
            break;
        }
    }
}
BENCHMARK(BM_LayOutSheetAndPrintToPdf)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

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
