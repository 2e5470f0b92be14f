// Printing and previewing a sheet: one sheet of each template shape drawn into a PDF file, and
// the print preview opened until its first page has been painted on screen. Runs on the
// offscreen platform unless another is set.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>

#include "platform/fonts.h"
#include "platform/sheet_preview.h"
#include "platform/sheet_print.h"
#include "sample_sheets.h"

namespace {

ws::SheetTable sheetOfShape(int shape) {
    switch (shape) {
        case 0:
            return sample::filledTwoColumnSheet();
        case 1:
            return sample::filledColumnSheet();
        default:
            return sample::filledClockSheet();
    }
}

const char* const kShapes[] = {"two columns", "column sums", "clocks"};

void BM_SheetToPdf(benchmark::State& state) {
    const ws::SheetTable sheet = sheetOfShape(int(state.range(0)));
    state.SetLabel(kShapes[state.range(0)]);
    QTemporaryDir dir;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("sheet.pdf"));
        printer.setPageLayout(pf::pageLayoutOf(sheet.setup));
        if (pf::printSheetTable(printer, sheet) != pf::PrintOutcome::Printed) {
            state.SkipWithError("the PDF was not written");
            break;
        }
    }
}
BENCHMARK(BM_SheetToPdf)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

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
    ws::SheetTable sheet = sheetOfShape(int(state.range(0)));
    state.SetLabel(kShapes[state.range(0)]);
    for (auto _ : state) {
        pf::SheetPreview* w = pf::SheetPreview::showFor(sheet);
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
BENCHMARK(BM_PreviewFirstPaint)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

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
