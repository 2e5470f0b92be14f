/*
 * Turns the table's page setup into Qt page layouts and back, paints the sheet's pages on a
 * printer, and prepares prints. printSheetToFile and sheetDocument both go through writeSheetPdf.
 * It paints on a fresh PDF printer with the table's layout and only the dialog printer's colour
 * and page range, then checks the file's tail. printSheetToFile writes beside the target through
 * replaceFile; sheetDocument writes into a temporary file that is read back as bytes. printJobFor
 * turns the dialog's printer into option pairs for the server, taking the paper from the table.
 */
#include "platform/sheet/sheet_print.h"

#include <QDir>
#include <QFile>
#include <QPageRanges>
#include <QPageSize>
#include <QPainter>
#include <QPrintEngine>
#include <QPrinter>
#include <QTemporaryFile>
#include <algorithm>
#include <cmath>

#include "platform/files.h"
#include "platform/qtext.h"
#include "platform/sheet/no_print_server.h"
#include "platform/sheet/sheet_render.h"

namespace pf {

namespace {

// Where Qt's print engine for CUPS keeps the options its print dialog chose (Qt's
// PPK_CupsOptions): a list of names and values.
const auto kCupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// Options that do not go to the server as the dialog left them: the pages of a page range are
// the only ones painted, and the hold is applied once the job is whole.
const char* const kPageRangesOption = "page-ranges";

// Qt's PDF engine reports no write error: a full disk leaves a cut file behind a true end().
// A whole file ends with "startxref", the offset of its cross-reference table and "%%EOF".
bool pdfFileIsWhole(const QString& path) {
    // Only the last 64 bytes are read, trimmed of trailing whitespace; shorter or unreadable files
    // count as cut.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 64 || !file.seek(file.size() - 64))
        return false;
    const QByteArray tail = file.read(64).trimmed();
    const qsizetype at = tail.lastIndexOf("startxref");
    if (at < 0 || !tail.endsWith("%%EOF")) return false;
    bool number = false;
    // The offset sits between the 9 letters of startxref and the 5 of %%EOF: a tail ending
    // startxref, 12345, %%EOF gives 12345, and the file must read xref there.
    const qint64 table = tail.mid(at + 9, tail.size() - at - 9 - 5).trimmed().toLongLong(&number);
    return number && table > 0 && file.seek(table) && file.read(4) == "xref";
}

// Paints the sheet into the PDF file at `path` (there or not, emptied) and checks it is whole.
bool writeSheetPdf(const QString& path, const QPrinter& choices, const ws::SheetTable& table) {
    // Paper, orientation and margins come from the table, not from `choices`; only the colour and
    // a page range are taken over.
    const std::unique_ptr<QPrinter> pdf = makePdfPrinter();
    pdf->setOutputFileName(path);
    pdf->setPageLayout(pageLayoutOf(table.setup));
    pdf->setColorMode(choices.colorMode());
    if (choices.printRange() == QPrinter::PageRange) {
        pdf->setPrintRange(QPrinter::PageRange);
        pdf->setPageRanges(choices.pageRanges());
    }
    QPainter p;
    if (!p.begin(pdf.get())) return false;
    paintSheetPages(p, *pdf, table);
    // A failing end and a cut file both return false, so callers never keep a partial document.
    return p.end() && pdfFileIsWhole(path);
}

}  // namespace

QPageLayout pageLayoutOf(const ws::PageSetup& setup) {
    QPageSize::PageSizeId id = QPageSize::id(setup.paper);
    // QPageSize::id maps the stored Windows paper code; an unknown code gives Custom, which is
    // replaced by A4.
    if (id == QPageSize::Custom) id = QPageSize::A4;
    const QMarginsF margins(setup.leftMargin, setup.topMargin, setup.rightMargin,
                            setup.bottomMargin);
    QPageLayout layout(QPageSize(id),
                       setup.orientation == ws::pagesetup::kLandscape ? QPageLayout::Landscape
                                                                      : QPageLayout::Portrait,
                       margins / ws::kUnitsPerMillimetre, QPageLayout::Millimeter);
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

void storePageLayout(const QPageLayout& layout, ws::PageSetup& setup) {
    // Qt reports 0 for a paper with no Windows code. Only codes 1 to 255 are stored, and these fit
    // the 16-bit field.
    if (const int code = layout.pageSize().windowsId(); code > 0 && code < 256) {
        setup.paper = std::int16_t(code);
    }
    setup.orientation = layout.orientation() == QPageLayout::Landscape ? ws::pagesetup::kLandscape
                                                                       : ws::pagesetup::kPortrait;
    // Millimetres go back to table units, rounded to the nearest whole unit.
    const QMarginsF m = layout.margins(QPageLayout::Millimeter) * ws::kUnitsPerMillimetre;
    setup.leftMargin = std::int32_t(std::lround(m.left()));
    setup.topMargin = std::int32_t(std::lround(m.top()));
    setup.rightMargin = std::int32_t(std::lround(m.right()));
    setup.bottomMargin = std::int32_t(std::lround(m.bottom()));
}

double zoomFactorOf(const ws::PageSetup& setup, double tableWidth, double room) {
    using namespace ws::pagesetup;
    const int zoom = setup.zoom;
    // Fit codes are tested before the non-positive check, so they work whatever their values. For
    // room 1000, a table 1250 wide gives 0.8 for both; a table 800 wide gives 1.25 to fit and 1 to
    // shrink.
    if (zoom == kFitWidth || zoom == kShrinkToWidth) {
        if (tableWidth <= 0 || room <= 0) return 1;
        const double fit = room / tableWidth;
        return zoom == kShrinkToWidth ? std::min(1.0, fit) : fit;
    }
    // A non-positive percentage means unscaled; any other is clamped to the page setup's limits
    // and divided by 100.
    if (zoom <= 0) return 1;
    return std::clamp<int>(zoom, kMinZoom, kMaxZoom) / 100.0;
}

void paintSheetPages(QPainter& p, QPrinter& printer, const ws::SheetTable& table) {
    const QPageLayout layout = printer.pageLayout();
    const QRectF paper = layout.fullRect(QPageLayout::Millimeter);
    const QMarginsF margins = layout.margins(QPageLayout::Millimeter) * ws::kUnitsPerMillimetre;
    const QSizeF room =
        QSizeF(paper.width() * ws::kUnitsPerMillimetre - margins.left() - margins.right(),
               paper.height() * ws::kUnitsPerMillimetre - margins.top() - margins.bottom());
    const double zoom = zoomFactorOf(table.setup, tableSize(table).width(), room.width());
    // Rows are split by the unzoomed height a page holds: with 2000 units of room at zoom 0.8,
    // each page takes 2500 units of table.
    const std::vector<SheetRows> pages = splitSheetIntoPages(table, room.height() / zoom);

    // The printer's page ranges count from 1.
    const QPageRanges ranges =
        printer.printRange() == QPrinter::PageRange ? printer.pageRanges() : QPageRanges();
    // Device pixels per unit: the painter starts at the paper's corner in the printer's pixels.
    const double dpiX = p.device()->logicalDpiX(), dpiY = p.device()->logicalDpiY();
    const QRectF paperPixels = printer.paperRect(QPrinter::DevicePixel);
    const QRectF pagePixels = printer.pageRect(QPrinter::DevicePixel);
    bool first = true;
    // Pages outside the range are skipped without newPage, so with range 3-4 page 3 lands on the
    // first sheet.
    for (int page = 1; page <= int(pages.size()); ++page) {
        if (!ranges.isEmpty() && !ranges.contains(page)) continue;
        if (!first) printer.newPage();
        first = false;
        p.save();
        // Undo the printer's own offset when it does not start at the paper's corner.
        p.translate(paperPixels.left() - pagePixels.left(), paperPixels.top() - pagePixels.top());
        // Table units become device pixels (dots per inch over units per inch); the margin then
        // shifts the origin, and the zoom applies last, inside the margin.
        p.scale(dpiX / ws::kUnitsPerInch, dpiY / ws::kUnitsPerInch);
        p.translate(margins.left(), margins.top());
        p.scale(zoom, zoom);
        drawSheet(p, table, pages[std::size_t(page - 1)]);
        p.restore();
    }
}

PrintOutcome printSheetToFile(const QPrinter& choices, const ws::SheetTable& table) {
    const QString path = choices.outputFileName();
    if (path.isEmpty()) return PrintOutcome::CannotStart;
    const ReplaceOutcome outcome =
        replaceFile(QFile::encodeName(path).toStdString(), [&](int, const std::string& newFile) {
            return writeSheetPdf(QFile::decodeName(newFile.c_str()), choices, table);
        });
    // A failed write counts as Unfinished because the old file stays; a value outside the listed
    // members counts the same way.
    switch (outcome) {
        case ReplaceOutcome::Replaced:
            return PrintOutcome::Printed;
        case ReplaceOutcome::NotAFile:
            return PrintOutcome::NotAFile;
        case ReplaceOutcome::CannotCreate:
            return PrintOutcome::CannotStart;
        case ReplaceOutcome::Failed:
            return PrintOutcome::Unfinished;
    }
    return PrintOutcome::Unfinished;
}

std::optional<QByteArray> sheetDocument(const QPrinter& choices, const ws::SheetTable& table) {
    // The temporary file is opened only to claim a unique name and closed so writeSheetPdf can
    // write it. It is then reopened to read, and QTemporaryFile removes it on scope exit.
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/mathdrill-XXXXXX.pdf"));
    if (!file.open()) return std::nullopt;
    file.close();
    if (!writeSheetPdf(file.fileName(), choices, table) || !file.open()) return std::nullopt;
    return file.readAll();
}

PrintJob printJobFor(const QPrinter& choices, const ws::SheetTable& table, QByteArray document) {
    PrintJob job;
    // A printer's name may carry an instance of its own options after a slash.
    job.printer = choices.printerName().section(u'/', 0, 0).toStdString();
    job.title = sheetTitle(table).toStdString();
    job.document = document.toStdString();
    const auto add = [&job](const char* name, const QString& value) {
        job.options.emplace_back(name, value.toStdString());
    };
    // The paper comes from the table's page setup, matching the document painted with it.
    const QPageLayout layout = pageLayoutOf(table.setup);
    add("media", layout.pageSize().key());
    const int copies = choices.copyCount();
    // Copies and collation are sent only for more than one copy.
    if (copies > 1) {
        add("copies", QString::number(copies));
        if (choices.collateCopies()) add("Collate", QStringLiteral("True"));
    }
    const bool landscape = layout.orientation() == QPageLayout::Landscape;
    switch (choices.duplex()) {
        case QPrinter::DuplexNone:
            add("sides", QStringLiteral("one-sided"));
            break;
        // Automatic duplex binds on the short edge for landscape sheets and on the long edge for
        // portrait.
        case QPrinter::DuplexAuto:
            add("sides", landscape ? QStringLiteral("two-sided-short-edge")
                                   : QStringLiteral("two-sided-long-edge"));
            break;
        case QPrinter::DuplexLongSide:
            add("sides", QStringLiteral("two-sided-long-edge"));
            break;
        case QPrinter::DuplexShortSide:
            add("sides", QStringLiteral("two-sided-short-edge"));
            break;
    }
    // No orientation: the document's pages stand as the sheet does already.
    if (choices.colorMode() == QPrinter::GrayScale)
        add("print-color-mode", QStringLiteral("monochrome"));
    if (choices.pageOrder() == QPrinter::LastPageFirst)
        add("outputorder", QStringLiteral("reverse"));
    const QStringList dialog = cupsOptionsOf(choices);
    // Names and values alternate, and an unpaired last name is skipped; of the dialog's options,
    // only page-ranges is left out.
    for (qsizetype i = 0; i + 1 < dialog.size(); i += 2) {
        if (dialog[i] != QLatin1String(kPageRangesOption))
            job.options.emplace_back(dialog[i].toStdString(), dialog[i + 1].toStdString());
    }
    return job;
}

QStringList cupsOptionsOf(const QPrinter& printer) {
    return printer.printEngine()->property(kCupsOptions).toStringList();
}

void setCupsOptions(QPrinter& printer, const QStringList& options) {
    printer.printEngine()->setProperty(kCupsOptions, options);
}

QString sheetTitle(const ws::SheetTable& table) {
    // An empty table has no first cell, so its title is empty; cells count from 1.
    if (table.rows() < 1 || table.columns() < 1) return {};
    return qs(table.cell(1, 1).text());
}

std::unique_ptr<QPrinter> makePdfPrinter() {
    // The guard stays in place until the printer is built, the step that would otherwise ask the
    // server.
    const ScopedNoPrintServer noServer;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    return printer;
}

}  // namespace pf
