#include "platform/save_dialog.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "platform/test_hooks.h"

namespace pf {

QString qtNameFilter(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = u'(' + parts[i + 1].split(u';').join(u' ') + u')';
        const QString& description = parts[i];
        filters << (description.endsWith(patterns) ? description : description + u' ' + patterns);
    }
    return filters.join(QStringLiteral(";;"));
}

// Qt's file dialog checks the name the user typed, but the program writes the name with its
// default suffix added: "victim." is written as "victim..txt". This dialog makes both checks
// (the folder exists, an existing file may be replaced) on the name that will be written, in
// Qt's own words, so they read in the program's language once its translations are loaded.
class SaveNameDialog : public QFileDialog {
public:
    SaveNameDialog(QWidget* parent, const SaveFileDialog& owner)
        : QFileDialog(parent), owner_(owner) {
        setAcceptMode(QFileDialog::AcceptSave);
        setFileMode(QFileDialog::AnyFile);
        setOption(QFileDialog::DontUseNativeDialog);
        setOption(QFileDialog::DontConfirmOverwrite);  // asked below, about the written name
        setWindowModality(Qt::ApplicationModal);
    }

    QString chosen;

    void accept() override {
        const QStringList files = selectedFiles();
        if (files.isEmpty()) return;
        if (QFileInfo(files.constFirst()).isDir()) {
            QFileDialog::accept();  // opens the folder
            return;
        }
        const QString target = owner_.withDefaultSuffix(files.constFirst());
        const QFileInfo info(target);
        if (!QFileInfo(info.absolutePath()).isDir()) {
            QMessageBox::warning(
                this, windowTitle(),
                QCoreApplication::translate(
                    "QFileDialog",
                    "%1\nDirectory not found.\nPlease verify the correct directory name was given.")
                    .arg(info.absolutePath()));
            return;
        }
        if (info.exists() &&
            QMessageBox::warning(
                this, windowTitle(),
                QCoreApplication::translate("QFileDialog",
                                            "%1 already exists.\nDo you want to replace it?")
                    .arg(info.fileName()),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes) {
            return;
        }
        chosen = target;
        QDialog::accept();
    }

private:
    const SaveFileDialog& owner_;
};

SaveFileDialog::SaveFileDialog(QObject* owner) : QObject(owner) {}

SaveFileDialog::~SaveFileDialog() { delete dialog_; }

QString SaveFileDialog::withDefaultSuffix(const QString& path) const {
    if (defaultSuffix.isEmpty() || path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + u'.' + defaultSuffix;
}

bool SaveFileDialog::show(QWidget* parent) {
    if (const auto& hook = testHooks().saveDialog) {
        const std::optional<QString> chosen = hook(*this);
        if (!chosen) return false;
        fileName = withDefaultSuffix(*chosen);
        return true;
    }
    if (!dialog_) dialog_ = new SaveNameDialog(parent, *this);
    dialog_->setObjectName(objectName());
    dialog_->setWindowTitle(title);
    dialog_->setNameFilter(qtNameFilter(filter));
    dialog_->setDefaultSuffix(defaultSuffix);
    if (!fileName.isEmpty()) dialog_->selectFile(fileName);
    dialog_->chosen.clear();
    if (dialog_->exec() != QDialog::Accepted || dialog_->chosen.isEmpty()) return false;
    fileName = dialog_->chosen;
    return true;
}

}  // namespace pf
