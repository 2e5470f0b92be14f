// Qt's print dialog for the sheet, guarded against a print server that stops and made to keep
// the sheet's choices. Beyond Qt's dialog it
// - shows a line above the choices saying why only the PDF file is offered, when it is so;
// - asks the print server again, beside the event loop and with the dialog kept painted, just
//   before Qt's own accept of a printer (which asks the server on this thread with long
//   timeouts), and closes as rejected, saying so, when the server does not answer;
// - turns away a PDF file whose path names no regular file before Qt's own check opens it for
//   writing, which blocks on a FIFO until a reader comes;
// - offers the PDF file chosen before again (Qt's dialog moves its printer to the default
//   printer as it is made);
// - shows the sheet's own paper under 属性 (Qt shows the printer's default paper), and there
//   the choices made before for the same printer (Qt shows the printer's defaults); when 属性 is
//   not confirmed, the printer keeps those earlier choices instead of Qt's defaults.
// It does not restore a chosen page range, copies or duplex: Qt takes those from the printer.
#pragma once

#include <QPageLayout>
#include <QPointer>
#include <QPrintDialog>
#include <optional>

#include "platform/sheet/print_dialogs.h"

class QDialog;

namespace pf {

class SheetPrintDialog : public QPrintDialog {
    Q_OBJECT
public:
    SheetPrintDialog(QPrinter* printer, const PrintDialogOffer& offer, QWidget* parent);

    // After a rejection: whether it was the print server's silence at the accept.
    bool serverSilent() const { return serverSilent_; }
    // After an acceptance: the page layout chosen and confirmed under 属性, if any.
    std::optional<QPageLayout> chosenLayout() const { return chosenLayout_; }

    void accept() override;
    void done(int result) override;

protected:
    void childEvent(QChildEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void checkFileFirst();
    bool printsToFile() const;
    QDialog* propertiesDialog() const;
    void showEarlierProperties(QDialog* properties);
    void keepEarlierProperties();

    PrintDialogOffer offer_;
    bool asking_ = false;
    bool serverSilent_ = false;
    QPointer<QDialog> watched_;    // the 属性 dialog whose confirmation is watched
    QPointer<QDialog> confirmed_;  // the 属性 dialog the user confirmed
    std::optional<QPageLayout> chosenLayout_;
};

}  // namespace pf
