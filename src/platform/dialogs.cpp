/*
 * Shows the message box and the save dialog, each answered by its test hook instead of a window
 * when that hook is set. Both sources of the save dialog, hook or on-screen dialog, yield an
 * optional path, and one shared tail then adds the default suffix and stores the path in fileName.
 */
#include "platform/dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "platform/test_hooks.h"

namespace pf {

void messageBox(const QString& text, const QString& caption) {
    if (const auto& hook = testHooks().messageBox) {
        hook({text, caption});
        return;
    }
    QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

QString qtNameFilter(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    // Parts are read two at a time, as description then patterns; an odd last part has no patterns
    // and is dropped, so "a|*.a|b" gives one filter.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = u'(' + parts[i + 1].split(u';').join(u' ') + u')';
        const QString& description = parts[i];
        filters << (description.endsWith(patterns) ? description : description + u' ' + patterns);
    }
    return filters.join(QStringLiteral(";;"));
}

bool SaveFileDialog::show(QWidget* parent) {
    std::optional<QString> chosen;
    if (const auto& hook = testHooks().saveDialog) {
        chosen = hook(*this);
    } else {
        QFileDialog dialog(parent, title);
        dialog.setObjectName(objectName());
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilter(qtNameFilter(filter));
        dialog.setDefaultSuffix(defaultSuffix);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setWindowModality(Qt::ApplicationModal);
        if (!fileName.isEmpty()) dialog.selectFile(fileName);
        // An accepted dialog with no selected file counts as a cancel.
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
            chosen = dialog.selectedFiles().constFirst();
        }
    }
    // A cancel leaves fileName as it was.
    if (!chosen) return false;
    QString path = *chosen;
    // A name without a suffix takes the default one, hook answers included: "report" with suffix
    // "txt" becomes "report.txt", while "report.csv" stays.
    if (!defaultSuffix.isEmpty() && !path.isEmpty() && QFileInfo(path).suffix().isEmpty()) {
        path += u'.' + defaultSuffix;
    }
    fileName = path;
    return true;
}

}  // namespace pf
