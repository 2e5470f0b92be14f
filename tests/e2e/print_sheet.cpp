// Prints the addition sheet (thirty questions "1 ＋ 1 ＝" to "30 ＋ 1 ＝") on the named printer
// through QPrinter, as the preview's print command does. Exit code: 0 printed, 3 refused by
// the print system, 4 no such printer, 1 any other failure. The outcome is on stdout.
// With --preview instead of a printer it opens the print preview of that sheet and runs until
// it is closed.
#include <QApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <cstdio>

#include "platform/fonts.h"
#include "platform/sheet/sheet_preview.h"
#include "platform/sheet/sheet_print.h"
#include "sample_sheets.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: print_sheet PRINTER | --preview\n");
        return 1;
    }
    pf::installFonts();
    const QString name = QString::fromLocal8Bit(argv[1]);
    ws::SheetTable sheet = sample::filledTwoColumnSheet();
    if (name == QStringLiteral("--preview")) {
        pf::SheetPreview::showFor(sheet);
        return app.exec();
    }
    // Qt quietly falls back to the default printer for a name it does not know.
    if (!QPrinterInfo::availablePrinterNames().contains(name)) {
        std::printf("no such printer\n");
        return 4;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(name);
    printer.setDocName(QStringLiteral("口算题"));
    printer.setPageLayout(pf::pageLayoutOf(sheet.setup));
    QString reason;
    switch (pf::printSheetTable(printer, sheet, &reason)) {
        case pf::PrintOutcome::Printed:
            std::printf("printed\n");
            return 0;
        case pf::PrintOutcome::Refused:
            std::printf("refused: %s\n", qPrintable(reason));
            return 3;
        case pf::PrintOutcome::PrinterUnusable:
            std::printf("printer unusable\n");
            return 1;
        case pf::PrintOutcome::CannotStart:
            std::printf("cannot start\n");
            return 1;
        case pf::PrintOutcome::Unfinished:
            std::printf("unfinished\n");
            return 1;
    }
    return 1;
}
