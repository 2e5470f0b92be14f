// Putting the sheet grid's table on paper: its page setup as a printer's page layout and back,
// the pages drawn on a printer (or on the preview's printer), and a whole print run.
#pragma once

#include <QPageLayout>

#include "worksheet/sheet_table.h"

class QPainter;
class QPrinter;

namespace pf {

// The page layout a page setup asks for: the paper by its Windows paper code (A4 for a code
// Qt does not know), portrait or landscape, and the margins. The margins are kept exactly as
// given, even inside a printer's unprintable border: the sheet is placed from the paper's corner.
QPageLayout pageLayoutOf(const ws::PageSetup& setup);

// Writes a page layout's paper, orientation and margins into `setup`; its other settings stay.
void storePageLayout(const QPageLayout& layout, ws::PageSetup& setup);

// The zoom a page setup asks for, as a factor, for a table `tableWidth` units wide on paper
// with `room` units between the side margins.
double zoomFactorOf(const ws::PageSetup& setup, double tableWidth, double room);

// Draws the table's pages on a painter that is active on `printer`: each page's rows at the
// page layout's top-left margin corner, scaled by the zoom, a new page for each page after the
// first. Only the pages of the printer's page range, when it has one.
void paintSheetPages(QPainter& p, QPrinter& printer, const ws::SheetTable& table);

enum class PrintOutcome {
    Printed,
    PrinterUnusable,  // the printer is not valid
    CannotStart,      // the printer refused to begin (no such file folder, no such queue)
    Unfinished,       // the printer reported an error while or after the pages were sent
    Refused,          // the print system did not take the job (a queue that accepts no jobs)
};

// Prints the table on `printer` with the printer's page layout. For a refused job, `reason`
// gets the print system's own words.
PrintOutcome printSheetTable(QPrinter& printer, const ws::SheetTable& table,
                             QString* reason = nullptr);

}  // namespace pf
