// The dialogs of printing: Qt's print dialog, its page-setup dialog and a question for a page
// number. Tests answer all three through their hooks (sheet_test_hooks.h).
#pragma once

#include <QPageLayout>
#include <QPrinter>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace pf {

// What the print dialog starts from.
struct PrintDialogOffer {
    // A line above the choices (why only the PDF file is offered); empty for none.
    QString note;
    // Whether the print server answers: then the dialog asks it again just before it accepts a
    // printer, and closes with ServerSilent when it does not answer in time. Otherwise the
    // caller has hidden the server, and the dialog offers the PDF file only.
    bool serverAnswers = false;
    // The sheet's page layout, which the printer carries: its 属性 dialog starts from it.
    QPageLayout sheetLayout;
    // The choices made before for the sheet, as the printer carried them before the dialog:
    // the PDF file, or the printer with the options and colour of its 属性 dialog.
    QString file;
    QString printer;
    QStringList printerOptions;
    QPrinter::ColorMode colour = QPrinter::Color;
};

enum class PrintDialogAnswer {
    Print,
    Cancel,
    ServerSilent,  // the print server stopped answering before the dialog could accept
};

struct PrintDialogResult {
    PrintDialogAnswer answer = PrintDialogAnswer::Cancel;
    // The page layout chosen under 属性, when it was confirmed there.
    std::optional<QPageLayout> chosenLayout;
};

// The print dialog on `printer`: for Print, with the printer (or the PDF file) and its options
// set on `printer`.
PrintDialogResult askPrinter(QPrinter& printer, const PrintDialogOffer& offer, QWidget* parent);

// The page-setup dialog on `printer`: true when the user confirmed, with the paper, the
// orientation and the margins set on `printer`.
bool askPageSetup(QPrinter& printer, QWidget* parent);

// Asks for a page from 1 to `count`, offering `current`; nothing when the user cancelled.
std::optional<int> askPageNumber(int current, int count, QWidget* parent);

}  // namespace pf
