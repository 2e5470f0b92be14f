#include "platform/sheet/sheet_print.h"

#include <cups/cups.h>

#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QString>
#include <algorithm>
#include <cmath>

#include "platform/sheet/sheet_render.h"

namespace pf {

namespace {

constexpr double kUnitsPerMillimetre = 10;

}  // namespace

QPageLayout pageLayoutOf(const ws::PageSetup& setup) {
    QPageSize::PageSizeId id = QPageSize::id(setup.paper);
    if (id == QPageSize::Custom) id = QPageSize::A4;
    const QMarginsF margins(setup.leftMargin, setup.topMargin, setup.rightMargin,
                            setup.bottomMargin);
    QPageLayout layout(QPageSize(id),
                       setup.orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait,
                       margins / kUnitsPerMillimetre, QPageLayout::Millimeter);
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

void storePageLayout(const QPageLayout& layout, ws::PageSetup& setup) {
    if (const int code = layout.pageSize().windowsId(); code > 0 && code < 256) {
        setup.paper = std::int16_t(code);
    }
    setup.orientation = layout.orientation() == QPageLayout::Landscape ? 2 : 1;
    const QMarginsF m = layout.margins(QPageLayout::Millimeter) * kUnitsPerMillimetre;
    setup.leftMargin = std::int32_t(std::lround(m.left()));
    setup.topMargin = std::int32_t(std::lround(m.top()));
    setup.rightMargin = std::int32_t(std::lround(m.right()));
    setup.bottomMargin = std::int32_t(std::lround(m.bottom()));
}

double zoomFactorOf(const ws::PageSetup& setup, double tableWidth, double room) {
    const int zoom = setup.zoom;
    if (zoom == -1 || zoom == -2) {
        if (tableWidth <= 0 || room <= 0) return 1;
        const double fit = room / tableWidth;
        return zoom == -2 ? std::min(1.0, fit) : fit;
    }
    if (zoom <= 0) return 1;
    return std::clamp(zoom, 20, 1000) / 100.0;
}

void paintSheetPages(QPainter& p, QPrinter& printer, const ws::SheetTable& table) {
    const QPageLayout layout = printer.pageLayout();
    const QRectF paper = layout.fullRect(QPageLayout::Millimeter);
    const QMarginsF margins = layout.margins(QPageLayout::Millimeter) * kUnitsPerMillimetre;
    const QSizeF room =
        QSizeF(paper.width() * kUnitsPerMillimetre - margins.left() - margins.right(),
               paper.height() * kUnitsPerMillimetre - margins.top() - margins.bottom());
    const double zoom = zoomFactorOf(table.setup, tableSize(table).width(), room.width());
    const std::vector<SheetRows> pages = splitSheetIntoPages(table, room.height() / zoom);

    // The printer's page range is 1-based; 0 means from the first or to the last page.
    const int from = std::max(1, printer.fromPage());
    const int to =
        printer.toPage() > 0 ? std::min(printer.toPage(), int(pages.size())) : int(pages.size());
    // Device pixels per unit: the painter starts at the paper's corner in the printer's pixels.
    const double dpiX = p.device()->logicalDpiX(), dpiY = p.device()->logicalDpiY();
    const QRectF paperPixels = printer.paperRect(QPrinter::DevicePixel);
    const QRectF pagePixels = printer.pageRect(QPrinter::DevicePixel);
    bool first = true;
    for (int page = from; page <= to; ++page) {
        if (!first) printer.newPage();
        first = false;
        p.save();
        // Undo the printer's own offset when it does not start at the paper's corner.
        p.translate(paperPixels.left() - pagePixels.left(), paperPixels.top() - pagePixels.top());
        p.scale(dpiX / 254.0, dpiY / 254.0);
        p.translate(margins.left(), margins.top());
        p.scale(zoom, zoom);
        drawSheet(p, table, pages[std::size_t(page - 1)]);
        p.restore();
    }
}

PrintOutcome printSheetTable(QPrinter& printer, const ws::SheetTable& table, QString* reason) {
    if (!printer.isValid()) return PrintOutcome::PrinterUnusable;
    QPainter p;
    if (!p.begin(&printer)) return PrintOutcome::CannotStart;
    paintSheetPages(p, printer, table);
    const bool ended = p.end();
    if (!ended || printer.printerState() == QPrinter::Error) return PrintOutcome::Unfinished;
    // Qt hands the pages for a printer to CUPS as it ends and does not look at the answer, so
    // a job the queue refused would pass for printed. The answer is libcups' last status.
    if (printer.outputFormat() == QPrinter::NativeFormat &&
        cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) {
        if (reason) *reason = QString::fromUtf8(cupsLastErrorString());
        return PrintOutcome::Refused;
    }
    return PrintOutcome::Printed;
}

}  // namespace pf
