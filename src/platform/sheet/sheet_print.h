// Putting the sheet grid's table on paper: its page setup as a page layout and back, the pages
// drawn on a printer (or on the preview's printer), the sheet printed to a PDF file, and the
// job that takes it to a printer.
//
// The printer that the print dialog sets up only carries the choices; the sheet is never
// painted on it. Each print paints the sheet afresh on a PDF printer that asks no print server:
// into a new file beside the chosen PDF file, or into the document of a job for the printer.
#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "platform/sheet/print_job.h"
#include "worksheet/sheet_table.h"

class QPainter;
class QPrinter;

namespace pf {

// The page layout a page setup asks for: the paper by its Windows paper code (A4 for a code
// Qt does not know), portrait or landscape, and the margins. The margins are kept exactly as
// given, even inside a printer's unprintable border: the sheet is placed from the paper's corner.
QPageLayout pageLayoutOf(const ws::PageSetup& setup);

// Writes a page layout's paper, orientation and margins into `setup`; its other settings stay.
// A paper without a Windows paper code (a custom size) leaves the paper as it was.
void storePageLayout(const QPageLayout& layout, ws::PageSetup& setup);

// The zoom a page setup asks for, as a factor, for a table `tableWidth` units wide on paper
// with `room` units between the side margins.
double zoomFactorOf(const ws::PageSetup& setup, double tableWidth, double room);

// Draws the table's pages on a painter that is active on `printer`: each page's rows at the
// page layout's top-left margin corner, scaled by the zoom, a new page for each page after the
// first. Only the pages of the printer's page ranges, when it prints a range.
void paintSheetPages(QPainter& p, QPrinter& printer, const ws::SheetTable& table);

enum class PrintOutcome {
    Printed,
    CannotStart,  // no file can be written there (no such folder, no permission), or the
                  // document for the printer could not be made
    Unfinished,   // the PDF file did not come out whole (a full disk); what was there stays
    NotAFile,     // the PDF file's path names a folder, a FIFO, a device: left untouched
    Refused,      // the print server did not take the job (a queue that takes no jobs)
    NoAnswer,     // the print server did not answer in time; the job is cancelled
    Lost,         // the print server went away while the job was handed over
};

// Prints the table to the PDF file that `choices` names, with the table's page setup and the
// page range and colour mode of `choices`. The file is written as a new file beside it, which
// takes its place only when whole (writeFileReplacing's rules), so a failure leaves the path as
// it was. A path that names no regular file is refused before anything is written.
PrintOutcome printSheetToFile(const QPrinter& choices, const ws::SheetTable& table);

// The sheet as the PDF document a print on `choices` sends, painted into a private temporary
// file that is gone again; nothing when it could not be made.
std::optional<QByteArray> sheetDocument(const QPrinter& choices, const ws::SheetTable& table);

// The job for a print of the table on the printer `choices` names: the sheet's title line as
// the job's name, the sheet's paper, and the options the print dialog chose (copies, collate,
// sides, colour, order, and the options of its 属性 dialog).
PrintJob printJobFor(const QPrinter& choices, const ws::SheetTable& table, QByteArray document);

// The options (name, value, name, value, ...) that Qt's print dialog keeps on a printer for the
// print server: those of its 属性 dialog, the page set and the server's page ranges.
QStringList cupsOptionsOf(const QPrinter& printer);
void setCupsOptions(QPrinter& printer, const QStringList& options);

// The sheet's title line: the text of its first cell ("口 算 题", "看钟面识时间").
QString sheetTitle(const ws::SheetTable& table);

// A printer that prints to PDF, made without asking the print server anything: Qt's printer
// asks CUPS for the default printer as it is made, on the calling thread, with 60 s timeouts.
std::unique_ptr<QPrinter> makePdfPrinter();

}  // namespace pf
