// Saving an arithmetic sheet as a text file, through the real menu item: the count check, the
// save dialog, the file's bytes, cancelling, refusals, and failed writes that keep the old file.
#include <sys/resource.h>
#include <unistd.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>
#include <functional>
#include <vector>

#include "app/globals.h"
#include "app/main_window_layout.h"
#include "gui_support.h"
#include "platform/qtext.h"
#include "platform/save_dialog.h"
#include "platform/test_hooks.h"
#include "runtime/random.h"
#include "runtime/text.h"
#include "worksheet/pages.h"
#include "worksheet/sheet_text.h"

Q_DECLARE_METATYPE(ws::Page)

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Holds the file size limit low for its lifetime, so that writes past it fail (as on a full
// disk) even for root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lower = old_;
        lower.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lower);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit old_{};
    void (*previous_)(int) = nullptr;
};

// Answers the dialogs a command shows, one step after another, while the command runs: each step
// waits for a dialog of its kind on top and acts on it. A step that waits longer than 20
// seconds (a deadline a busy machine meets), or a dialog still open after the last step, is
// cancelled, so the test cannot hang on it, and the script records that it got stuck.
class DialogScript : public QObject {
public:
    void onFileDialog(std::function<void(QFileDialog*)> act) {
        steps_.push_back([act](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            if (d) act(d);
            return d != nullptr;
        });
    }
    void onMessageBox(std::function<void(QMessageBox*)> act) {
        steps_.push_back([act](QWidget* w) {
            auto* b = qobject_cast<QMessageBox*>(w);
            if (b) act(b);
            return b != nullptr;
        });
    }
    // Types the name into the dialog's name field (selectFile() leaves that field alone while
    // it has the focus) and presses Save once this step has returned.
    static void type(QFileDialog* d, const QString& name) {
        d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
        QMetaObject::invokeMethod(d, "accept", Qt::QueuedConnection);
    }

    void run(const std::function<void()>& command) {
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [this] { tick(); });
        poll.start(20);
        command();
        poll.stop();
    }

    bool stuck = false;

private:
    // The dialog on top: a message box over the file dialog it came from.
    static QWidget* topDialog() {
        QWidget* file = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible()) continue;
            if (qobject_cast<QMessageBox*>(top)) return top;
            if (qobject_cast<QFileDialog*>(top)) file = top;
        }
        return file;
    }
    void tick() {
        if (settle_ > 0) {
            --settle_;
            return;
        }
        QWidget* top = topDialog();
        if (!top) return;
        if (next_ < steps_.size() && steps_[next_](top)) {
            ++next_;
            waiting_.invalidate();
            settle_ = 2;
            return;
        }
        if (!waiting_.isValid()) waiting_.start();
        if (waiting_.hasExpired(20000)) {
            stuck = true;
            if (auto* d = qobject_cast<QDialog*>(top)) d->reject();
        }
    }

    std::vector<std::function<bool(QWidget*)>> steps_;
    std::size_t next_ = 0;
    QElapsedTimer waiting_;  // since a dialog on top was not the next step's
    int settle_ = 0;
};

}  // namespace

class SaveSheetTest : public QObject {
    Q_OBJECT

private:
    MainWindowFixture fixture;
    std::optional<pf::ScopedTestHooks>& hooks = fixture.hooks;
    std::unique_ptr<app::MainWindow>& w = fixture.w;
    QStringList& messages = fixture.messages;
    QTemporaryDir dir;
    int dialogsShown = 0;
    std::optional<QString> answer;  // what the scripted dialog chooses

    void setCounts(ws::Page page, const QStringList& counts) { ::setCounts(w.get(), page, counts); }
    void save() { w->menuItem(u8(app::kSaveItem))->trigger(); }

private slots:
    void init() {
        fixture.init();
        dialogsShown = 0;
        answer.reset();
        (*hooks)->saveDialog = [this](const pf::SaveFileDialog& d) {
            ++dialogsShown;
            [&] {
                QCOMPARE(d.title, u8("请输入要保存的文本文件名："));
                QCOMPARE(d.filter, u8("文本文件(*.txt)|*.txt"));
                QCOMPARE(d.defaultSuffix, QStringLiteral("txt"));
            }();
            return answer;
        };
    }
    void cleanup() { fixture.cleanup(); }

    // With the clock stopped (tick 5000, the generator at its start-up state) the saved file is
    // the golden sheet of its page, byte for byte.
    void savesEachArithmeticPageByteForByte_data() {
        QTest::addColumn<ws::Page>("page");
        QTest::addColumn<QStringList>("counts");
        QTest::addColumn<QString>("golden");
        QTest::newRow("加减") << ws::Page::AddSub
                              << QStringList{"3", "3", "3", "3", "3", "3", "3", "3", "3", "3"}
                              << QStringLiteral("sheet_page0.txt");
        QTest::newRow("乘除") << ws::Page::MulDiv << QStringList{"5", "5", "5", "5", "5", "5"}
                              << QStringLiteral("sheet_page1.txt");
        QTest::newRow("竖式") << ws::Page::Column << QStringList{"8", "8", "7", "7"}
                              << QStringLiteral("sheet_page2.txt");
    }
    void savesEachArithmeticPageByteForByte() {
        QFETCH(ws::Page, page);
        QFETCH(QStringList, counts);
        w->SelectPage(page);
        setCounts(page, counts);
        answer = dir.filePath(QStringLiteral("sheet%1").arg(int(page)));  // typed without extension
        rt::resetRandom();
        rt::setTickSource([] { return 5000u; });
        save();
        rt::resetRandom();
        QCOMPARE(dialogsShown, 1);
        QCOMPARE(messages, QStringList{u8("生成口算题至文本文件成功！")});

        const QString path = *answer + QStringLiteral(".txt");
        QCOMPARE(w->saveDialog().fileName, path);
        const QByteArray bytes = readAll(path);
        QFETCH(QString, golden);
        QCOMPARE(bytes, readAll(QStringLiteral(MATHDRILL_TEST_DATA "/") + golden));
        QCOMPARE(app::sheetOrder.size(), size_t(30));
        QCOMPARE(pf::unit<QComboBox>(w.get(), "组合框1")->count(), 30);
    }

    void savingOverALongerFileLeavesOnlyTheNewSheet() {
        const QString path = dir.filePath(QStringLiteral("long.txt"));
        writeAll(path, QByteArray(100000, 'x'));
        w->SelectPage(ws::Page::MulDiv);
        setCounts(ws::Page::MulDiv, {"30", "0", "0", "0", "0", "0"});
        answer = path;
        save();
        QCOMPARE(messages, QStringList{u8("生成口算题至文本文件成功！")});
        const QByteArray bytes = readAll(path);
        QVERIFY(bytes.size() < 1000);
        QVERIFY(!bytes.contains('x'));
    }

    void countsThatDoNotAddUpChangeNothing() {
        w->SelectPage(ws::Page::AddSub);
        setCounts(ws::Page::AddSub, {"29"});
        answer = dir.filePath(QStringLiteral("never.txt"));
        save();
        QCOMPARE(messages, QStringList{u8("请确保各个类型的题目总数等于30。")});
        QCOMPARE(dialogsShown, 0);
        QVERIFY(!QFile::exists(*answer));
        QCOMPARE(w->questionList().count(), 0);
    }

    void aCountNoSubKindCanMeetIsRefusedBeforeTheDialog() {
        w->SelectPage(ws::Page::AddSub);
        setCounts(ws::Page::AddSub, {"-10", "0", "0", "0", "0", "0", "40", "0", "0", "0"});
        answer = dir.filePath(QStringLiteral("never.txt"));
        save();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains(u8("◆　20以内退位减法")) &&
                     messages[0].contains(QStringLiteral("36")),
                 qPrintable(messages[0]));
        QCOMPARE(dialogsShown, 0);
        QVERIFY(!QFile::exists(*answer));
    }

    void cancellingChangesNothingAndSaysNothing() {
        w->SelectPage(ws::Page::AddSub);
        setCounts(ws::Page::AddSub, {"30"});
        answer = dir.filePath(QStringLiteral("first.txt"));
        save();
        const std::vector<rt::Text> questions = w->questionList().items();
        const std::vector<int> order = app::sheetOrder;
        messages.clear();

        answer.reset();
        save();
        save();
        QCOMPARE(dialogsShown, 3);
        QVERIFY(messages.isEmpty());
        QVERIFY(w->questionList().items() == questions);
        QVERIFY(app::sheetOrder == order);
    }

    void aFailedWriteKeepsTheOldFile() {
        const QString path = dir.filePath(QStringLiteral("kept.txt"));
        const QByteArray old(5000, 'k');
        writeAll(path, old);
        w->SelectPage(ws::Page::AddSub);
        setCounts(ws::Page::AddSub, {"30"});
        answer = path;
        {
            FileSizeLimit limit(100);  // the new sheet is longer than this
            save();
        }
        QCOMPARE(messages, QStringList{u8("生成口算题至文本文件失败！")});
        QCOMPARE(readAll(path), old);
        // No temporary file is left behind.
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*kept*")}, QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("kept.txt")});
    }

    void aFolderAsTargetFails() {
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("folder.txt")));
        w->SelectPage(ws::Page::Column);
        setCounts(ws::Page::Column, {"10", "10", "5", "5"});
        answer = dir.filePath(QStringLiteral("folder.txt"));
        save();
        QCOMPARE(messages, QStringList{u8("生成口算题至文本文件失败！")});
        QVERIFY(QFileInfo(*answer).isDir());
    }

    void theRealDialogAsksForATextFile() {
        (*hooks)->saveDialog = {};
        w->SelectPage(ws::Page::AddSub);
        setCounts(ws::Page::AddSub, {"30"});
        const QString path = dir.filePath(QStringLiteral("real"));
        bool asAsked = false;
        DialogScript script;
        script.onFileDialog([&](QFileDialog* d) {
            asAsked = d->windowTitle() == u8("请输入要保存的文本文件名：") &&
                      d->acceptMode() == QFileDialog::AcceptSave &&
                      d->defaultSuffix() == QStringLiteral("txt") &&
                      d->nameFilters() == QStringList{u8("文本文件(*.txt)")} &&
                      d->objectName() == u8("通用对话框1");
            DialogScript::type(d, path);
        });
        script.run([&] { save(); });
        QVERIFY(asAsked);
        QVERIFY(!script.stuck);
        QCOMPARE(messages, QStringList{u8("生成口算题至文本文件成功！")});
        QVERIFY(QFile::exists(path + QStringLiteral(".txt")));

        // The same dialog serves the next save, offering the name chosen last.
        QString offered;
        QFileDialog* first = w->findChild<QFileDialog*>(u8("通用对话框1"));
        DialogScript again;
        again.onFileDialog([&](QFileDialog* d) {
            QCOMPARE(d, first);
            offered = d->selectedFiles().value(0);
            d->reject();
        });
        again.run([&] { save(); });
        QCOMPARE(offered, path + QStringLiteral(".txt"));
    }

    // "victim." is written as "victim..txt": the question before replacing names that file, and
    // "No" leaves it as it was with the dialog still open.
    void theReplaceQuestionNamesTheFileThatIsWritten() {
        (*hooks)->saveDialog = {};
        w->SelectPage(ws::Page::AddSub);
        setCounts(ws::Page::AddSub, {"30"});
        const QString victim = dir.filePath(QStringLiteral("victim..txt"));
        writeAll(victim, "old");
        QString asked;
        DialogScript script;
        script.onFileDialog([&](QFileDialog* d) {
            DialogScript::type(d, dir.filePath(QStringLiteral("victim.")));
        });
        script.onMessageBox([&](QMessageBox* b) {
            asked = b->text();
            b->button(QMessageBox::No)->click();
        });
        script.onFileDialog([](QFileDialog* d) { d->reject(); });  // still open after "No"
        script.run([&] { save(); });
        QVERIFY(!script.stuck);
        QVERIFY2(asked.contains(QStringLiteral("victim..txt")), qPrintable(asked));
        QVERIFY2(asked.contains(u8("已存在")), qPrintable(asked));  // in the program's language
        QCOMPARE(readAll(victim), QByteArray("old"));
        QVERIFY(messages.isEmpty());

        DialogScript yes;
        yes.onFileDialog([&](QFileDialog* d) {
            DialogScript::type(d, dir.filePath(QStringLiteral("victim.")));
        });
        yes.onMessageBox([](QMessageBox* b) { b->button(QMessageBox::Yes)->click(); });
        yes.run([&] { save(); });
        QVERIFY(!yes.stuck);
        QCOMPARE(messages, QStringList{u8("生成口算题至文本文件成功！")});
        QVERIFY(readAll(victim).startsWith(QByteArray::fromStdString(rt::gbk("　加减法口算题"))));
    }

    void theDialogRefusesAFolderThatDoesNotExist() {
        (*hooks)->saveDialog = {};
        w->SelectPage(ws::Page::AddSub);
        setCounts(ws::Page::AddSub, {"30"});
        const QString missing = dir.filePath(QStringLiteral("nosuch"));
        QString warned;
        DialogScript script;
        script.onFileDialog(
            [&](QFileDialog* d) { DialogScript::type(d, missing + QStringLiteral("/sheet")); });
        script.onMessageBox([&](QMessageBox* b) {
            warned = b->text();
            b->accept();
        });
        script.onFileDialog([](QFileDialog* d) { d->reject(); });  // still open after the warning
        script.run([&] { save(); });
        QVERIFY(!script.stuck);
        QVERIFY2(warned.contains(missing), qPrintable(warned));
        QVERIFY(messages.isEmpty());
        QCOMPARE(w->questionList().count(), 0);  // nothing was made
        QVERIFY(!QFileInfo::exists(missing));
    }

    // A count box can hold a long paste. Its text is read once per reading of the counts, so a
    // save with 100,000 zeros before "7921" takes no longer than with "7921" (it once read every
    // box again on every try and froze the window for minutes).
    void aLongCountTextIsReadOnce() {
        w->SelectPage(ws::Page::Column);
        setCounts(ws::Page::Column,
                  {QString(100000, u'0') + QStringLiteral("7921"), QStringLiteral("-7891")});
        answer = dir.filePath(QStringLiteral("long.txt"));
        save();
        QCOMPARE(messages, QStringList{u8("生成口算题至文本文件成功！")});
        QCOMPARE(w->questionList().count(), 7921);
    }

    void clockPageOffersNoTextExport() {
        w->SelectPage(ws::Page::Clock);
        QVERIFY(!w->menuItem(u8(app::kSaveItem))->isEnabled());
        w->SaveSheetAsText();  // even when called directly it does nothing there
        QCOMPARE(dialogsShown, 0);
        QVERIFY(messages.isEmpty());
    }
};

QTEST_MAIN(SaveSheetTest)
#include "save_sheet_test.moc"
