// Prints the addition sheet (thirty questions "1 ＋ 1 ＝" to "30 ＋ 1 ＝") on the named queue as
// the preview's print command hands a job over, on this thread: the sheet painted to a PDF
// document, then the job to the print server under its deadline. Exit code: 0 printed, 3
// refused by the print server (its reason on stdout), 5 no answer in time, 6 the server went
// away, 1 the document could not be made. The outcome is on stdout. With --stay it then runs on
// until it is ended, so that a cancel it left to the background can land.
// With --preview instead of a queue it opens the print preview of that sheet and runs until it
// is closed.
#include <QApplication>
#include <QPrinter>
#include <QThread>
#include <cstdio>

#include "platform/fonts.h"
#include "platform/sheet/print_job.h"
#include "platform/sheet/sheet_preview.h"
#include "platform/sheet/sheet_print.h"
#include "sample_sheets.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args.size() > 2 || (args.size() == 2 && args[1] != "--stay")) {
        std::fprintf(stderr, "usage: print_sheet QUEUE [--stay] | --preview\n");
        return 2;
    }
    pf::installFonts();
    ws::SheetTable sheet = sample::filledTwoColumnSheet();
    if (args[0] == QStringLiteral("--preview")) {
        pf::SheetPreview::showFor(sheet);
        return app.exec();
    }
    // The choices of a print dialog: one copy of all pages, in colour.
    const std::unique_ptr<QPrinter> choices = pf::makePdfPrinter();
    const std::optional<QByteArray> document = pf::sheetDocument(*choices, sheet);
    if (!document) {
        std::printf("no document\n");
        return 1;
    }
    pf::PrintJob job = pf::printJobFor(*choices, sheet, *document);
    job.printer = args[0].toStdString();
    const pf::JobResult result = pf::sendPrintJob(job, std::chrono::seconds(15));
    int code = 1;
    switch (result.outcome) {
        case pf::JobOutcome::Printed:
            std::printf("printed\n");
            code = 0;
            break;
        case pf::JobOutcome::Refused:
            std::printf("refused: %s\n", result.reason.c_str());
            code = 3;
            break;
        case pf::JobOutcome::NoAnswer:
            std::printf("no answer\n");
            code = 5;
            break;
        case pf::JobOutcome::Lost:
            std::printf("lost\n");
            code = 6;
            break;
    }
    std::fflush(stdout);
    if (args.size() == 2) {
        for (;;) QThread::sleep(60);
    }
    return code;
}
