#include "platform/sheet/sheet_preview.h"

#include <QGraphicsItem>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/dialogs.h"
#include "platform/sheet/print_dialogs.h"
#include "platform/sheet/sheet_print.h"

namespace pf {

namespace {

constexpr double kZoomStep = 1.25;

// What the user is told when a print run fails; empty when it went through.
QString failureText(PrintOutcome outcome, const QPrinter& printer, const QString& reason) {
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    const QString name = toFile ? printer.outputFileName() : printer.printerName();
    switch (outcome) {
        case PrintOutcome::Printed:
            return {};
        case PrintOutcome::PrinterUnusable:
            return QStringLiteral("无法使用打印机“%1”，没有打印。").arg(name);
        case PrintOutcome::CannotStart:
            if (toFile && name.isEmpty()) return QStringLiteral("没有可用的打印机，没有打印。");
            return toFile ? QStringLiteral("无法写入文件“%1”，没有打印。").arg(name)
                          : QStringLiteral("打印机“%1”无法开始打印，没有打印。").arg(name);
        case PrintOutcome::Unfinished:
            return toFile ? QStringLiteral("文件“%1”没有写完，打印失败。").arg(name)
                          : QStringLiteral("打印机“%1”出错，打印没有完成。").arg(name);
        case PrintOutcome::Refused:
            return QStringLiteral("打印机“%1”没有接受打印任务（%2），没有打印。").arg(name, reason);
    }
    return {};
}

}  // namespace

QPointer<SheetPreview> SheetPreview::open_;

SheetPreview* SheetPreview::instance() { return open_.data(); }

SheetPreview* SheetPreview::showFor(ws::SheetTable& table, QWidget* owner) {
    if (SheetPreview* w = open_.data()) {
        w->setTable(table);
        w->view_->updatePreview();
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
    if (screen) w->setGeometry(screen->availableGeometry());
    w->showMaximized();
    return w;
}

SheetPreview::SheetPreview(QWidget* owner) : QWidget(owner, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("打印预览"));

    addButton("打印", [this] { print(); });
    addButton("打印设置", [this] { pageSetup(); });
    previous_ = addButton("上页", [this] { previousPage(); });
    next_ = addButton("下页", [this] { nextPage(); });
    addButton("到指定页", [this] { goToPage(); });
    addButton("放大", [this] { zoomIn(); });
    addButton("缩小", [this] { zoomOut(); });
    addButton("等宽", [this] { fitWidth(); });
    addButton("等高", [this] { fitHeight(); });
    addButton("退出", [this] { close(); });

    auto* bar = new QHBoxLayout;
    for (QPushButton* b : buttons_) bar->addWidget(b);
    bar->addSpacing(12);
    pageLabel_ = new QLabel(this);
    bar->addWidget(pageLabel_);
    bar->addStretch();

    view_ = new QPrintPreviewWidget(&printer_, this);
    connect(view_, &QPrintPreviewWidget::paintRequested, this, &SheetPreview::paintPages);
    connect(view_, &QPrintPreviewWidget::previewChanged, this, &SheetPreview::refreshControls);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(view_, 1);
}

QPushButton* SheetPreview::addButton(const char* caption, std::function<void()> command) {
    auto* b = new QPushButton(QString::fromUtf8(caption), this);
    b->setObjectName(QString::fromUtf8(caption));
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, std::move(command));
    buttons_ << b;
    return b;
}

void SheetPreview::setTable(ws::SheetTable& table) {
    table_ = &table;
    printer_.setPageLayout(pageLayoutOf(table.setup));
}

void SheetPreview::paintPages(QPrinter* printer) {
    QPainter p;
    if (!table_ || !p.begin(printer)) return;
    paintSheetPages(p, *printer, *table_);
}

void SheetPreview::print() {
    if (!table_) return;
    // The dialog starts from the table's page setup, and a page range chosen there holds for
    // this run only.
    printer_.setPageLayout(pageLayoutOf(table_->setup));
    printer_.setPrintRange(QPrinter::AllPages);
    printer_.setFromTo(0, 0);
    if (!askPrinter(printer_, this)) return;
    // Qt's dialog puts the chosen printer's default paper and its smallest margins on the
    // printer; the sheet prints as the preview shows it, with the table's page setup.
    printer_.setPageLayout(pageLayoutOf(table_->setup));
    QString reason;
    const PrintOutcome outcome = printSheetTable(printer_, *table_, &reason);
    printer_.setPrintRange(QPrinter::AllPages);
    printer_.setFromTo(0, 0);
    // The preview keeps showing the table's own page setup.
    printer_.setPageLayout(pageLayoutOf(table_->setup));
    view_->updatePreview();
    if (const QString failure = failureText(outcome, printer_, reason); !failure.isEmpty())
        messageBox(failure);
}

void SheetPreview::pageSetup() {
    if (!table_) return;
    printer_.setPageLayout(pageLayoutOf(table_->setup));
    if (!askPageSetup(printer_, this)) return;
    storePageLayout(printer_.pageLayout(), table_->setup);
    printer_.setPageLayout(pageLayoutOf(table_->setup));
    view_->updatePreview();
}

void SheetPreview::showPage(int page) {
    view_->setCurrentPage(std::clamp(page, 1, std::max(1, view_->pageCount())));
    refreshControls();
}

void SheetPreview::previousPage() { showPage(view_->currentPage() - 1); }

void SheetPreview::nextPage() { showPage(view_->currentPage() + 1); }

void SheetPreview::goToPage() {
    if (const std::optional<int> page =
            askPageNumber(view_->currentPage(), view_->pageCount(), this))
        showPage(*page);
}

void SheetPreview::zoomIn() {
    view_->zoomIn(kZoomStep);
    refreshControls();
}

void SheetPreview::zoomOut() {
    view_->zoomOut(kZoomStep);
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
    if (!graphics || !graphics->scene()) return;
    QList<QGraphicsItem*> pages = graphics->scene()->items();
    if (pages.isEmpty()) return;
    std::sort(pages.begin(), pages.end(), [](const QGraphicsItem* a, const QGraphicsItem* b) {
        return a->pos().y() < b->pos().y();
    });
    const int current = std::clamp(view_->currentPage(), 1, int(pages.size()));
    QGraphicsItem* page = pages[current - 1];
    const double scale = graphics->viewport()->height() / page->sceneBoundingRect().height();
    view_->setZoomFactor(scale * printer_.logicalDpiY() / view_->logicalDpiY());
    graphics->centerOn(page);
    refreshControls();
}

void SheetPreview::refreshControls() {
    const int page = view_->currentPage(), count = view_->pageCount();
    pageLabel_->setText(QStringLiteral("第 %1 页，共 %2 页　　%3%")
                            .arg(page)
                            .arg(count)
                            .arg(qRound(view_->zoomFactor() * 100)));
    previous_->setEnabled(page > 1);
    next_->setEnabled(page < count);
}

}  // namespace pf
