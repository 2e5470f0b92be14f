// The two dialogs the program shows: the message box and the save-file dialog. Both can be
// answered by a hook, which is how tests drive them without a person at the screen.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace pf {

// The message box: the text, the information icon, one OK button, the caption "信息：" unless
// another is given, modal to the whole program. Returns when it is dismissed.
void messageBox(const QString& text, const QString& caption = QStringLiteral("信息："));

struct MessageBoxCall {
    QString text;
    QString caption;
};
using MessageBoxHook = std::function<void(const MessageBoxCall&)>;
void setMessageBoxHook(MessageBoxHook hook);

// The save-file common dialog. `filter` is written "description|pattern" as the layouts store
// it; `defaultSuffix` is added to a name typed without one; choosing an existing file asks
// before replacing it; the folder of a typed name must exist. The dialog on screen carries
// this object's name.
class SaveFileDialog : public QObject {
    Q_OBJECT
public:
    explicit SaveFileDialog(QObject* owner = nullptr) : QObject(owner) {}

    QString title;
    QString filter;
    QString defaultSuffix;
    QString fileName;  // the chosen path after show() returned true; offered again next time

    // True when the user confirmed a name, false when the user cancelled.
    bool show(QWidget* parent = nullptr);
};

// The hook gets the dialog as it is about to be shown and returns the chosen path, or
// nothing for a cancel.
using SaveDialogHook = std::function<std::optional<QString>(const SaveFileDialog&)>;
void setSaveDialogHook(SaveDialogHook hook);

// "description|pattern" pairs as a Qt name filter: "图片|*.gif;*.png" gives
// "图片 (*.gif *.png)"; a description that already ends with its patterns in brackets, as
// "文本文件(*.txt)|*.txt" does, stands as it is.
QString qtNameFilter(const QString& filter);

}  // namespace pf
