// The save-file dialog. Tests answer it through its hook (test_hooks.h).
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace pf {

class SaveNameDialog;

// The save-file common dialog. `filter` is written "description|pattern" as the layouts store
// it; `defaultSuffix` is added to a name typed without one; choosing an existing file asks
// before replacing it, about the name that will be written; the folder of a typed name must
// exist. The dialog on screen carries this object's name; one dialog serves every showing.
class SaveFileDialog : public QObject {
    Q_OBJECT
public:
    explicit SaveFileDialog(QObject* owner = nullptr);
    ~SaveFileDialog() override;

    QString title;
    QString filter;
    QString defaultSuffix;
    QString fileName;  // the chosen path after show() returned true; offered again next time

    // True when the user confirmed a name, false when the user cancelled.
    bool show(QWidget* parent = nullptr);

    // The name written for a typed name: the default suffix added when the name has none
    // ("sheet" becomes "sheet.txt", "sheet." becomes "sheet..txt").
    QString withDefaultSuffix(const QString& path) const;

private:
    QPointer<SaveNameDialog> dialog_;
};

// "description|pattern" pairs as a Qt name filter: "图片|*.gif;*.png" gives
// "图片 (*.gif *.png)"; a description that already ends with its patterns in brackets, as
// "文本文件(*.txt)|*.txt" does, stands as it is.
QString qtNameFilter(const QString& filter);

}  // namespace pf
