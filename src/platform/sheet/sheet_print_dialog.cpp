/*
 * Extends Qt's print dialog for the sheet and steers it through its buttons and child widgets. The
 * constructor adds the note, presets the PDF file, and reroutes OK so checkFileFirst runs before
 * Qt's field check. accept waits for the print server, and asking_ blocks both accept and done
 * during that wait. After the wait it runs Qt's accept and then keeps either the confirmed page
 * layout or the offer's earlier options. Every widget child gets an event filter, so when the 属性
 * dialog shows, the earlier choices are loaded into it and its confirmation is recorded in
 * confirmed_.
 */
#include "platform/sheet/sheet_print_dialog.h"

#include <cups/ppd.h>

#include <QBoxLayout>
#include <QChildEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QSpinBox>
#include <QTimeEdit>
#include <cstring>

#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/sheet/print_server.h"
#include "platform/sheet/sheet_print.h"

namespace pf {

namespace {

// Options the print dialog itself sets; the others come from its 属性 dialog.
bool isMainDialogOption(const QString& name) {
    // Used by keepEarlierProperties to split a CUPS option list into this dialog's own part and
    // the 属性 part.
    return name == QLatin1String("page-set") || name == QLatin1String("page-ranges");
}

// `options` is a flat list of name, value pairs. The first pair with a matching name wins, and an
// absent name gives an empty string.
QString optionValue(const QStringList& options, const char* name) {
    // The i + 1 < size test skips a trailing name that has no value.
    for (qsizetype i = 0; i + 1 < options.size(); i += 2) {
        if (options[i] == QLatin1String(name)) return options[i + 1];
    }
    return {};
}

// A choice list of Qt's 属性 dialog by its values, in the order the dialog lists them.
void choose(QWidget* properties, const char* box, std::initializer_list<const char*> values,
            const QString& value) {
    // Widgets are found by object name; without the combo nothing changes.
    auto* combo = properties->findChild<QComboBox*>(QLatin1String(box));
    if (!combo) return;
    int index = 0;
    // The position of `value` in `values` is taken as the combo row. For example, "4" among
    // {"1","2","4",…} selects row 2. A value that is not listed, or a row past the combo's count,
    // leaves the selection as it is.
    for (const char* v : values) {
        if (value == QLatin1String(v) && index < combo->count()) {
            combo->setCurrentIndex(index);
            return;
        }
        ++index;
    }
}

// Both lists must keep the order of the combo rows, since choose selects by position.
const std::initializer_list<const char*> kBannerPages = {
    "none", "standard", "unclassified", "confidential", "classified", "secret", "topsecret"};
const std::initializer_list<const char*> kHolds = {
    "no-hold", "indefinite", "day-time", "night", "second-shift", "third-shift", "weekend"};
// The hold until a time of day: the last entry of the list, the time in UTC.
constexpr int kHoldUntilTime = 7;

// The printer's own options (its PPD's) among the 属性 dialog's advanced choices.
void chooseAdvanced(QWidget* properties, const QStringList& options) {
    // Only combos that carry a `_q_ppd_option` property are the printer's own options.
    for (QComboBox* combo : properties->findChildren<QComboBox*>()) {
        const QVariant stored = combo->property("_q_ppd_option");
        // The variant must hold a pointer type before its storage is read as a ppd_option_t
        // pointer.
        if (!stored.isValid() || !(stored.metaType().flags() & QMetaType::IsPointer)) continue;
        const auto* option = *static_cast<const ppd_option_t* const*>(stored.constData());
        if (!option) continue;
        // Qt's dialog keeps an option only where it differs from the printer's default.
        QString wanted = optionValue(options, option->keyword);
        // Without a stored value the printer's default is selected, not whatever the combo showed.
        if (wanted.isEmpty()) wanted = QString::fromLatin1(option->defchoice);
        for (int i = 0; i < option->num_choices; ++i) {
            if (wanted == QLatin1String(option->choices[i].choice)) {
                // The combo's item data is the choice index, and findData maps it to a row. If no
                // choice matches, the combo is left unchanged.
                if (const int at = combo->findData(i); at >= 0) combo->setCurrentIndex(at);
                break;
            }
        }
    }
}

}  // namespace

SheetPrintDialog::SheetPrintDialog(QPrinter* printer, const PrintDialogOffer& offer,
                                   QWidget* parent)
    : QPrintDialog(printer, parent), offer_(offer) {
    if (!offer_.note.isEmpty()) {
        auto* note = new QLabel(offer_.note, this);
        note->setObjectName(QStringLiteral("printServerNote"));
        note->setWordWrap(true);
        // The note goes first only when the dialog's layout is a box layout; otherwise it is not
        // placed.
        if (auto* box = qobject_cast<QBoxLayout*>(layout())) box->insertWidget(0, note);
    }
    if (!offer_.file.isEmpty()) {
        // A preset file also switches the printer itself to PDF output, so the printer and the
        // file field agree.
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(offer_.file);
        if (auto* name = findChild<QLineEdit*>(QStringLiteral("filename")))
            name->setText(offer_.file);
    }
    auto* buttons = findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
    // The string-based disconnect returns true only if Qt's own connection existed. Only then is
    // checkFileFirst connected, so OK never loses its check and never runs it twice.
    if (buttons && disconnect(buttons, SIGNAL(accepted()), this, SLOT(_q_checkFields())))
        connect(buttons, &QDialogButtonBox::accepted, this, &SheetPrintDialog::checkFileFirst);
}

bool SheetPrintDialog::printsToFile() const {
    // Qt enables the file field only while the PDF file is chosen.
    const auto* name = findChild<QLineEdit*>(QStringLiteral("filename"));
    // With no file field this answers false, so printing goes the printer path.
    return name && name->isEnabled();
}

void SheetPrintDialog::checkFileFirst() {
    if (printsToFile()) {
        QString path = findChild<QLineEdit*>(QStringLiteral("filename"))->text();
        // A relative name is taken under the home directory, for example "out.pdf" becomes
        // "<home>/out.pdf".
        if (QDir::isRelativePath(path)) path = QDir::homePath() + QDir::separator() + path;
        // A path that names something other than a regular file keeps the dialog open with a
        // message, and Qt's check never runs.
        if (namesNonRegularFile(QFile::encodeName(path).toStdString())) {
            messageBox(QStringLiteral("“%1”不是普通文件，请另选一个文件名。").arg(path));
            return;
        }
    }
    // Qt's private slot is invoked by name; on the same thread it runs at once.
    QMetaObject::invokeMethod(this, "_q_checkFields");
}

void SheetPrintDialog::accept() {
    // While the server is being asked, a repeated accept reached through the event loop is
    // ignored.
    if (asking_) return;
    // Qt's accept asks the server about the chosen printer on this thread, with long timeouts.
    if (offer_.serverAnswers && !printsToFile()) {
        asking_ = true;
        auto* buttons = findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
        // Buttons are disabled during the wait so OK or Cancel cannot be pressed again.
        if (buttons) buttons->setEnabled(false);
        const PrintServerState state = waitForPrintServer(kPrintServerWaitMsec);
        if (buttons) buttons->setEnabled(true);
        asking_ = false;
        if (state != PrintServerState::Answers) {
            serverSilent_ = true;
            // The base done is called directly and serverSilent_ is set, so the caller can tell
            // this rejection from a cancel.
            QPrintDialog::done(Rejected);
            return;
        }
    }
    QDialog* properties = propertiesDialog();
    // Confirmation counts only if the current 属性 dialog is the very one whose accepted signal
    // fired. It is read before Qt's accept runs.
    const bool confirmed = properties && properties == confirmed_;
    QPrintDialog::accept();
    // Qt's accept may leave the dialog open (its checks failed); then nothing is kept.
    if (result() != Accepted) return;
    if (confirmed)
        chosenLayout_ = printer()->pageLayout();
    else
        keepEarlierProperties();
}

void SheetPrintDialog::done(int result) {
    // Not while the server is asked: the wait ends within seconds either way.
    if (asking_) return;
    QPrintDialog::done(result);
}

void SheetPrintDialog::childEvent(QChildEvent* event) {
    QPrintDialog::childEvent(event);
    // The 属性 dialog is made when first wanted; it is known once it shows.
    if (event->added() && event->child()->isWidgetType()) event->child()->installEventFilter(this);
}

bool SheetPrintDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->inherits("QPrintPropertiesDialog")) {
        auto* properties = static_cast<QDialog*>(watched);
        // Each time it shows, the earlier choices are loaded again, unless the user already
        // confirmed this dialog, whose own choices then stand.
        if (properties != confirmed_) showEarlierProperties(properties);
        // The accepted signal is connected once per dialog instance, so repeated shows do not
        // stack connections. The QPointer clears if the dialog is destroyed.
        if (properties != watched_) {
            watched_ = properties;
            connect(properties, &QDialog::accepted, this,
                    [this, properties] { confirmed_ = properties; });
        }
    }
    // The event is passed on, so the 属性 dialog still shows normally.
    return QPrintDialog::eventFilter(watched, event);
}

QDialog* SheetPrintDialog::propertiesDialog() const {
    // Only direct children are searched, and the first match is returned.
    for (QObject* child : children()) {
        if (child->inherits("QPrintPropertiesDialog")) return static_cast<QDialog*>(child);
    }
    return nullptr;
}

void SheetPrintDialog::showEarlierProperties(QDialog* properties) {
    if (auto* sizes = properties->findChild<QComboBox*>(QStringLiteral("pageSizeCombo"))) {
        const QPageSize::PageSizeId paper = offer_.sheetLayout.pageSize().id();
        for (int i = 0; i < sizes->count(); ++i) {
            const QVariant size = sizes->itemData(i);
            // The paper is matched by QPageSize id. Rows without QPageSize data are skipped, and
            // the first match wins.
            if (size.canConvert<QPageSize>() && size.value<QPageSize>().id() == paper) {
                sizes->setCurrentIndex(i);
                break;
            }
        }
    }
    const QStringList& options = offer_.printerOptions;
    // Earlier options are restored only for native printing to the same printer they were recorded
    // for.
    if (options.isEmpty() || printer()->outputFormat() != QPrinter::NativeFormat ||
        printer()->printerName() != offer_.printer)
        return;
    choose(properties, "pagesPerSheetCombo", {"1", "2", "4", "6", "9", "16"},
           optionValue(options, "number-up"));
    choose(properties, "pagesPerSheetLayoutCombo",
           {"lrtb", "lrbt", "rlbt", "rltb", "btlr", "btrl", "tblr", "tbrl"},
           optionValue(options, "number-up-layout"));
    const QString hold = optionValue(options, "job-hold-until");
    // A value such as "22:30" is a UTC time of day. It selects the hold-until-time row and shows
    // today's local time, for example 06:30 at UTC+8.
    if (const QTime time = QTime::fromString(hold, QStringLiteral("HH:mm")); time.isValid()) {
        if (auto* holds = properties->findChild<QComboBox*>(QStringLiteral("jobHoldComboBox")))
            holds->setCurrentIndex(kHoldUntilTime);
        if (auto* edit = properties->findChild<QTimeEdit*>(QStringLiteral("jobHoldTimeEdit")))
            edit->setTime(QDateTime(QDate::currentDate(), time, Qt::UTC).toLocalTime().time());
    } else {
        // An absent value selects "no-hold".
        choose(properties, "jobHoldComboBox", kHolds,
               hold.isEmpty() ? QStringLiteral("no-hold") : hold);
    }
    if (auto* billing = properties->findChild<QLineEdit*>(QStringLiteral("jobBillingLineEdit")))
        billing->setText(optionValue(options, "job-billing"));
    bool number = false;
    const int priority = optionValue(options, "job-priority").toInt(&number);
    auto* priorityBox = properties->findChild<QSpinBox*>(QStringLiteral("jobPrioritySpinBox"));
    // Applied only when the value parses as an integer. QSpinBox clamps it to its range.
    if (priorityBox && number) priorityBox->setValue(priority);
    const QStringList banners = optionValue(options, "job-sheets").split(u',');
    // Expects "start,end", for example "standard,none". An absent value splits into one empty part
    // and leaves both banners unchanged.
    if (banners.size() == 2) {
        choose(properties, "startBannerPageCombo", kBannerPages, banners[0]);
        choose(properties, "endBannerPageCombo", kBannerPages, banners[1]);
    }
    chooseAdvanced(properties, options);
}

void SheetPrintDialog::keepEarlierProperties() {
    QPrinter* p = printer();
    // Same conditions as for showing the earlier choices, so only options recorded for this
    // printer are written back.
    if (p->outputFormat() != QPrinter::NativeFormat || offer_.printerOptions.isEmpty() ||
        p->printerName() != offer_.printer)
        return;
    // Qt's accept gave the printer the defaults of a 属性 dialog that was not confirmed: the
    // earlier 属性 choices stay, beside this time's own options of the print dialog.
    QStringList options;
    const auto take = [&options](const QStringList& list, bool mainDialog) {
        for (qsizetype i = 0; i + 1 < list.size(); i += 2) {
            // A pair is kept when its name's belonging to this dialog matches `mainDialog`.
            if (isMainDialogOption(list[i]) == mainDialog) options << list[i] << list[i + 1];
        }
    };
    take(offer_.printerOptions, false);
    // For example, if the offer holds number-up 4 and page-ranges 1-2, and the printer now holds
    // page-ranges 3-5, the result is number-up 4 with page-ranges 3-5.
    take(cupsOptionsOf(*p), true);
    setCupsOptions(*p, options);
    // The colour mode is restored from the offer as well.
    p->setColorMode(offer_.colour);
}

}  // namespace pf
