/*
 * Runs the single print preview window. A static guarded pointer tracks the open window, so
 * showFor either redraws it with a new table or builds a new one. The window owns a PDF printer
 * that the preview widget paints on through paintPages. Printing is a chain: print asks the server
 * off the event loop, then printAsked opens the dialog with either the kept choices or a PDF-only
 * printer. It then writes the PDF file at once or passes the printer to handOver, which sends the
 * job in the background. setActivity blocks a second print while a step runs, and refreshControls
 * keeps the label and buttons in step with the view.
 */
#include "platform/sheet/sheet_preview.h"

#include <QGraphicsItem>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/message_box.h"
#include "platform/sheet/background_task.h"
#include "platform/sheet/no_print_server.h"
#include "platform/sheet/print_dialogs.h"
#include "platform/sheet/print_job.h"
#include "platform/sheet/print_server.h"
#include "platform/sheet/sheet_print.h"

namespace pf {

namespace {

// Each zoom step multiplies or divides the factor by this: 1.0 becomes 1.25, then 1.5625, and
// zooming out from 1.0 gives 0.8.
constexpr double kZoomStep = 1.25;
// Beyond these the page no longer draws (the view's sizes overflow) or shrinks to nothing.
constexpr double kMinZoom = 0.1, kMaxZoom = 10;
// How long a job for a printer may take to reach the print server before it counts as not
// printed.
constexpr std::chrono::milliseconds kJobDeadline{15000};

// Shared by the NoAnswer outcome and by the dialog's ServerSilent answer, so both give the same
// text.
const QString kServerSilent = QStringLiteral("打印服务没有响应，没有打印。");

// What the user is told when a print fails; empty when it went through. `name` is the PDF
// file's path or the printer's name.
QString failureText(PrintOutcome outcome, bool toFile, const QString& name,
                    const QString& reason = {}) {
    // Printed yields the empty string that callers test to skip the message box; every other
    // outcome fills in the name, and Refused also fills in the reason.
    switch (outcome) {
        case PrintOutcome::Printed:
            return {};
        case PrintOutcome::CannotStart:
            // A file print with no path, which printSheetToFile reports as CannotStart, gets the
            // no-printer text instead of a write failure that names nothing.
            if (toFile && name.isEmpty()) return QStringLiteral("没有可用的打印机，没有打印。");
            return toFile ? QStringLiteral("无法写入文件“%1”，没有打印。").arg(name)
                          : QStringLiteral("打印机“%1”无法开始打印，没有打印。").arg(name);
        case PrintOutcome::Unfinished:
            return QStringLiteral("文件“%1”没有写完，打印失败。").arg(name);
        case PrintOutcome::NotAFile:
            return QStringLiteral("“%1”不是普通文件，没有打印。").arg(name);
        case PrintOutcome::Refused:
            return QStringLiteral("打印机“%1”没有接受打印任务（%2），没有打印。").arg(name, reason);
        case PrintOutcome::NoAnswer:
            return kServerSilent;
        case PrintOutcome::Lost:
            return QStringLiteral("打印服务停止了响应，没有打印。");
    }
    return {};
}

// Translates the background job's result one to one into the outcome that failureText understands;
// a value outside the listed members counts as Lost.
PrintOutcome outcomeOf(JobOutcome job) {
    switch (job) {
        case JobOutcome::Printed:
            return PrintOutcome::Printed;
        case JobOutcome::Refused:
            return PrintOutcome::Refused;
        case JobOutcome::NoAnswer:
            return PrintOutcome::NoAnswer;
        case JobOutcome::Lost:
            return PrintOutcome::Lost;
    }
    return PrintOutcome::Lost;
}

// The choices a print on `from` carries over to a printer for the PDF file only.
void copyChoices(const QPrinter& from, QPrinter& to) {
    // The file name is copied only from a PDF target, so choices for a printer leave `to`'s own
    // file name in place. The call runs both ways: from kept choices into a PDF-only printer, and
    // back after the dialog.
    if (from.outputFormat() == QPrinter::PdfFormat) to.setOutputFileName(from.outputFileName());
    to.setCopyCount(from.copyCount());
    to.setCollateCopies(from.collateCopies());
    to.setColorMode(from.colorMode());
    to.setPageOrder(from.pageOrder());
    to.setPrintRange(from.printRange());
    to.setPageRanges(from.pageRanges());
}

}  // namespace

// The guarded pointer turns null when the window is deleted, on close or with its owner, so
// instance and showFor treat a closed preview as none.
QPointer<SheetPreview> SheetPreview::open_;

SheetPreview* SheetPreview::instance() { return open_.data(); }

SheetPreview* SheetPreview::showFor(ws::SheetTable& table, QWidget* owner) {
    // The open window is reused: the table is swapped in, the pages are redrawn through
    // paintRequested, and the window is restored, raised and focused.
    if (SheetPreview* w = open_.data()) {
        w->setTable(table);
        w->view_->updatePreview();
        // Clearing only the minimised flag keeps any maximised state, so the window comes back as
        // large as it was.
        if (w->isMinimized()) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
        w->show();
        w->raise();
        w->activateWindow();
        return w;
    }
    auto* w = new SheetPreview(owner);
    open_ = w;
    w->setTable(table);
    // Without a window manager a maximise request changes nothing on X11: take the screen's
    // free area first, then ask to be maximised.
    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    // With no screen found, the size is left to showMaximized alone.
    if (screen) w->setGeometry(screen->availableGeometry());
    w->showMaximized();
    return w;
}

// A top-level window whose QObject parent is the owner, so it is deleted with the owner; on close
// it deletes itself, which clears open_.
SheetPreview::SheetPreview(QWidget* owner) : QWidget(owner, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("打印预览"));

    // The bar shows the buttons in the order of these calls; only the handles that setActivity and
    // refreshControls enable or disable are kept.
    print_ = addButton("打印", [this] { print(); });
    addButton("打印设置", [this] { pageSetup(); });
    previous_ = addButton("上页", [this] { previousPage(); });
    next_ = addButton("下页", [this] { nextPage(); });
    addButton("到指定页", [this] { goToPage(); });
    zoomIn_ = addButton("放大", [this] { zoomIn(); });
    zoomOut_ = addButton("缩小", [this] { zoomOut(); });
    addButton("等宽", [this] { fitWidth(); });
    addButton("等高", [this] { fitHeight(); });
    addButton("退出", [this] { close(); });

    auto* bar = new QHBoxLayout;
    for (QPushButton* b : buttons_) bar->addWidget(b);
    bar->addSpacing(12);
    pageLabel_ = new QLabel(this);
    bar->addWidget(pageLabel_);
    bar->addSpacing(12);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("状态"));
    bar->addWidget(status_);
    bar->addStretch();

    // The preview's printer comes from makePdfPrinter, so opening the window never asks the
    // server; it must exist before the view that is given it.
    printer_ = makePdfPrinter();
    view_ = new QPrintPreviewWidget(printer_.get(), this);
    // The view calls paintPages on every redraw; previewChanged then updates the page label and
    // buttons.
    connect(view_, &QPrintPreviewWidget::paintRequested, this, &SheetPreview::paintPages);
    connect(view_, &QPrintPreviewWidget::previewChanged, this, &SheetPreview::refreshControls);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(view_, 1);
}

SheetPreview::~SheetPreview() = default;

// Captions double as object names, so a button can be found by its caption. Commands use the
// window as context, so they stop when it is destroyed.
QPushButton* SheetPreview::addButton(const char* caption, std::function<void()> command) {
    auto* b = new QPushButton(QString::fromUtf8(caption), this);
    b->setObjectName(QString::fromUtf8(caption));
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, std::move(command));
    buttons_ << b;
    return b;
}

void SheetPreview::setTable(ws::SheetTable& table) {
    // Runs on every showFor, even for the same table, so the dialog's kept choices are dropped
    // each time the preview is shown again.
    table_ = &table;
    // A new sheet starts from the default printer and one copy.
    choices_.reset();
    printer_->setPageLayout(pageLayoutOf(table.setup));
}

void SheetPreview::paintPages(QPrinter* printer) {
    QPainter p;
    // Nothing is drawn when no table is bound or the painter cannot start; the view then shows no
    // pages.
    if (!table_ || !p.begin(printer)) return;
    paintSheetPages(p, *printer, *table_);
}

void SheetPreview::print() {
    // A print is ignored while a server check or hand-over runs, even when reached by a direct
    // call rather than the disabled button.
    if (!table_ || activity_ != Activity::None) return;
    // Making a printer and the print dialog ask the print server on this thread; one that
    // takes connections but does not answer, or takes none, would hold the window for
    // minutes. It is asked beside the event loop first.
    setActivity(Activity::AskingServer);
    // The activity is cleared before the dialog opens, so the button is usable again and a later
    // print is not refused.
    checkPrintServer(this, kPrintServerWaitMsec, [this](PrintServerState server) {
        setActivity(Activity::None);
        printAsked(server);
    });
}

void SheetPreview::printAsked(PrintServerState server) {
    // The answer arrives later from the event loop, so the table is checked again.
    if (!table_) return;
    PrintDialogOffer offer;
    offer.sheetLayout = pageLayoutOf(table_->setup);
    offer.serverAnswers = server == PrintServerState::Answers;
    std::unique_ptr<QPrinter> pdfOnly;
    QPrinter* printer = nullptr;
    if (offer.serverAnswers) {
        // The kept printer is made only after the server has answered, because making it asks the
        // server. The offer then starts from the earlier choices: the file for a PDF target,
        // otherwise the printer, its dialog options and its colour.
        if (!choices_) choices_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer = choices_.get();
        if (printer->outputFormat() == QPrinter::PdfFormat) {
            offer.file = printer->outputFileName();
        } else {
            offer.printer = printer->printerName();
            offer.printerOptions = cupsOptionsOf(*printer);
            offer.colour = printer->colorMode();
        }
    } else {
        // The dialog offers the PDF file only, as when no server runs, and a cancel leaves the
        // choices made before as they were.
        pdfOnly = makePdfPrinter();
        if (choices_) copyChoices(*choices_, *pdfOnly);
        printer = pdfOnly.get();
        // Only a silent server earns a note; an absent one gets the PDF-only dialog with no
        // explanation.
        if (server == PrintServerState::Silent)
            offer.note = QStringLiteral("打印服务没有响应，只能打印到PDF文件。");
    }
    // The dialog always opens with the sheet's own layout, whatever an earlier print chose.
    printer->setPageLayout(offer.sheetLayout);
    PrintDialogResult result;
    {
        // The PDF-only dialog runs under the same guard that makePdfPrinter uses, held for the
        // dialog alone; an answering server gets no guard.
        std::optional<ScopedNoPrintServer> noServer;
        if (pdfOnly) noServer.emplace();
        result = askPrinter(*printer, offer, this);
    }
    // A server that falls silent during the dialog is reported here; the next line then returns,
    // because the answer is not Print.
    if (result.answer == PrintDialogAnswer::ServerSilent) messageBox(kServerSilent);
    // The dialog is modal and the event loop ran meanwhile, so the table is checked once more.
    if (result.answer != PrintDialogAnswer::Print || !table_) return;
    // Accepted PDF-only choices become the kept ones. An existing kept printer is switched to PDF
    // and takes them over; otherwise the PDF-only printer itself is kept. Either way, the next
    // dialog starts from this file.
    if (pdfOnly) {
        if (choices_) {
            choices_->setOutputFormat(QPrinter::PdfFormat);
            copyChoices(*pdfOnly, *choices_);
        } else {
            choices_ = std::move(pdfOnly);
        }
        printer = choices_.get();
    }
    // A layout chosen in the dialog goes into the table first, so both the preview and the print
    // that follows use it.
    if (result.chosenLayout) {
        storePageLayout(*result.chosenLayout, table_->setup);
        applyTableLayout();
    }
    // A PDF target is written here on the GUI thread with no server involved, and any failure
    // becomes a message box.
    if (printer->outputFormat() == QPrinter::PdfFormat) {
        const QString file = printer->outputFileName();
        if (const QString failure = failureText(printSheetToFile(*printer, *table_), true, file);
            !failure.isEmpty())
            messageBox(failure);
        return;
    }
    handOver(*printer);
}

// The document is painted on the GUI thread; only the sending waits on the server, and it runs in
// the background.
void SheetPreview::handOver(const QPrinter& choices) {
    const QString name = choices.printerName();
    std::optional<QByteArray> document = sheetDocument(choices, *table_);
    // A document that could not be made is reported as a printer that cannot start, and nothing is
    // sent.
    if (!document) {
        messageBox(failureText(PrintOutcome::CannotStart, false, name));
        return;
    }
    // The job is built before the background step and captured by value, so the worker touches
    // neither the table nor the window.
    PrintJob job = printJobFor(choices, *table_, std::move(*document));
    setActivity(Activity::HandingOver);
    // The outcome is told even when the preview has gone meanwhile.
    QPointer<SheetPreview> self(this);
    // The application is the callback's context, so the outcome is still reported after the
    // preview closes; the guarded self only keeps setActivity off a deleted window.
    runInBackground<JobResult>(
        QCoreApplication::instance(), [job] { return sendPrintJob(job, kJobDeadline); },
        [self, name](JobResult result) {
            if (self) self->setActivity(Activity::None);
            const QString failure = failureText(outcomeOf(result.outcome), false, name,
                                                QString::fromStdString(result.reason));
            if (!failure.isEmpty()) messageBox(failure);
        });
}

// The print button is enabled only when no activity runs, and the status line names the running
// step, so the flag and what the user sees agree.
void SheetPreview::setActivity(Activity activity) {
    activity_ = activity;
    print_->setEnabled(activity == Activity::None);
    switch (activity) {
        case Activity::None:
            status_->clear();
            break;
        case Activity::AskingServer:
            status_->setText(QStringLiteral("正在联系打印服务…"));
            break;
        case Activity::HandingOver:
            status_->setText(QStringLiteral("正在打印…"));
            break;
    }
}

void SheetPreview::applyTableLayout() {
    printer_->setPageLayout(pageLayoutOf(table_->setup));
    view_->updatePreview();
}

void SheetPreview::pageSetup() {
    if (!table_) return;
    // The printer is resynced from the table first, so the dialog starts from the table's values;
    // a cancel leaves the table untouched.
    printer_->setPageLayout(pageLayoutOf(table_->setup));
    if (!askPageSetup(*printer_, this)) return;
    storePageLayout(printer_->pageLayout(), table_->setup);
    applyTableLayout();
}

void SheetPreview::showPage(int page) {
    // The page is clamped to the view's range: with 3 pages, 5 becomes 3 and 0 becomes 1. With no
    // pages, the upper bound is raised to 1.
    view_->setCurrentPage(std::clamp(page, 1, std::max(1, view_->pageCount())));
    refreshControls();
}

void SheetPreview::previousPage() { showPage(view_->currentPage() - 1); }

void SheetPreview::nextPage() { showPage(view_->currentPage() + 1); }

void SheetPreview::goToPage() {
    // When askPageNumber returns no value, the page stays as it was.
    if (const std::optional<int> page =
            askPageNumber(view_->currentPage(), view_->pageCount(), this))
        showPage(*page);
}

void SheetPreview::zoomIn() {
    // The factor is capped at kMaxZoom: 9 times 1.25 is 11.25, which is stored as 10.
    view_->setZoomFactor(std::min(view_->zoomFactor() * kZoomStep, kMaxZoom));
    refreshControls();
}

void SheetPreview::zoomOut() {
    // The factor is floored at kMinZoom: 0.12 divided by 1.25 is 0.096, which is stored as 0.1.
    view_->setZoomFactor(std::max(view_->zoomFactor() / kZoomStep, kMinZoom));
    refreshControls();
}

void SheetPreview::fitWidth() {
    view_->fitToWidth();
    refreshControls();
}

void SheetPreview::fitHeight() {
    // The preview widget fits a page to the width or into the view; fitting it to the view's
    // height alone scales the page item (paper and its shadow) to the viewport's height.
    auto* graphics = view_->findChild<QGraphicsView*>();
    // The preview widget's inner graphics view is found by type; without it, without a scene, or
    // with an empty scene, nothing changes.
    if (!graphics || !graphics->scene()) return;
    QList<QGraphicsItem*> pages = graphics->scene()->items();
    if (pages.isEmpty()) return;
    // Items are sorted top to bottom, so the current page number, clamped to the item count,
    // indexes its item.
    std::sort(pages.begin(), pages.end(), [](const QGraphicsItem* a, const QGraphicsItem* b) {
        return a->pos().y() < b->pos().y();
    });
    const int current = std::clamp(view_->currentPage(), 1, int(pages.size()));
    QGraphicsItem* page = pages[current - 1];
    // The viewport height over the page item's scene height is turned into the widget's zoom
    // through the printer-to-screen resolution ratio. For example, 0.08 at 1200 and 96 dots per
    // inch gives 1.0, which is then kept within the zoom limits.
    const double scale = graphics->viewport()->height() / page->sceneBoundingRect().height();
    view_->setZoomFactor(
        std::clamp(scale * printer_->logicalDpiY() / view_->logicalDpiY(), kMinZoom, kMaxZoom));
    // Centring on the page after zooming brings the whole page into view.
    graphics->centerOn(page);
    refreshControls();
}

void SheetPreview::refreshControls() {
    const int page = view_->currentPage(), count = view_->pageCount();
    // The zoom shows as a rounded percentage, so a factor of 1.25 reads 125%.
    pageLabel_->setText(QStringLiteral("第 %1 页，共 %2 页　　%3%")
                            .arg(page)
                            .arg(count)
                            .arg(qRound(view_->zoomFactor() * 100)));
    // The paging buttons turn off at the first and last page, and each zoom button turns off once
    // the factor reaches its limit.
    previous_->setEnabled(page > 1);
    next_->setEnabled(page < count);
    zoomIn_->setEnabled(view_->zoomFactor() < kMaxZoom);
    zoomOut_->setEnabled(view_->zoomFactor() > kMinZoom);
}

}  // namespace pf
