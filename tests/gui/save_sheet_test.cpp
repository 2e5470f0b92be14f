// Saving an arithmetic sheet as a text file, through the real menu item: the count check, the
// save dialog, the file's bytes, cancelling, refusals, and failed writes that keep the old file.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

#include "app/globals.h"
#include "app/main_window_layout.h"
#include "gui_support.h"
#include "platform/dialogs.h"
#include "platform/test_hooks.h"
#include "platform/qtext.h"
#include "platform/units.h"
#include "runtime/text.h"
#include "worksheet/pages.h"
#include "worksheet/sheet_text.h"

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

}  // namespace

class SaveSheetTest : public QObject {
    Q_OBJECT

private:
    std::optional<pf::ScopedTestHooks> hooks;
    std::unique_ptr<app::MainWindow> w;
    QTemporaryDir dir;
    QStringList messages;
    int dialogsShown = 0;
    std::optional<QString> answer;  // what the scripted dialog chooses

    void setCounts(int page, const QStringList& counts) {
        int i = 0;
        for (const ws::SubKind& s : ws::subKindsOf(page)) {
            pf::unit<pf::CountBox>(w.get(), s.countBox)->setText(i < counts.size() ? counts[i] : QString());
            ++i;
        }
    }
    void save() { w->menuItem(u8(app::kSaveItem))->trigger(); }

private slots:
    void init() {
        w = openMainWindow();
        messages.clear();
        dialogsShown = 0;
        answer.reset();
        hooks.emplace();
        (*hooks)->messageBox = [this](const pf::MessageBoxCall& c) {
            QCOMPARE(c.caption, u8("信息："));
            messages << c.text;
        };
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
    void cleanup() {
        w.reset();
        hooks.reset();
    }

    void savesEachArithmeticPageByteForByte_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("counts");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("lines");
        QTest::newRow("加减") << 0 << QStringList{"3", "3", "3", "3", "3", "3", "3", "3", "3", "3"}
                            << u8("\u3000加减法口算题") << 31;
        QTest::newRow("乘除") << 1 << QStringList{"5", "5", "5", "5", "5", "5"} << u8("\u3000乘除法口算题") << 31;
        QTest::newRow("竖式") << 2 << QStringList{"30", "", "", ""} << u8("\u3000竖式计算题") << 1 + 30 * 4;
    }
    void savesEachArithmeticPageByteForByte() {
        QFETCH(int, page);
        QFETCH(QStringList, counts);
        w->SelectPage(page);
        setCounts(page, counts);
        answer = dir.filePath(QStringLiteral("sheet%1").arg(page));  // typed without extension
        save();
        QCOMPARE(dialogsShown, 1);
        QCOMPARE(messages, QStringList{u8("生成口算题至文本文件成功！")});

        const QString path = *answer + QStringLiteral(".txt");
        QCOMPARE(w->saveDialog().fileName, path);
        const QByteArray bytes = readAll(path);
        const rt::Text expected = ws::BuildSheetText(page, w->questionList(), app::sheetOrder);
        QCOMPARE(bytes, QByteArray::fromStdString(expected));
        QVERIFY(!bytes.endsWith("\r\n"));
        const QList<QByteArray> split = bytes.split('\n');
        QFETCH(int, lines);
        QCOMPARE(split.size(), lines);
        QFETCH(QString, title);
        QCOMPARE(pf::qs(split[0].chopped(1).toStdString()), title);

        // Every question of the list appears, and the hidden combo box shows the list.
        QCOMPARE(app::sheetOrder.size(), size_t(30));
        QCOMPARE(w->questionList().count(), 30);
        QCOMPARE(pf::unit<QComboBox>(w.get(), "组合框1")->count(), 30);
        for (const rt::Text& q : w->questionList().items()) {
            QVERIFY(bytes.contains(QByteArray::fromStdString(q)));
        }
    }

    void savingOverALongerFileLeavesOnlyTheNewSheet() {
        const QString path = dir.filePath(QStringLiteral("long.txt"));
        writeAll(path, QByteArray(100000, 'x'));
        w->SelectPage(1);
        setCounts(1, {"30", "0", "0", "0", "0", "0"});
        answer = path;
        save();
        QCOMPARE(messages, QStringList{u8("生成口算题至文本文件成功！")});
        const QByteArray bytes = readAll(path);
        QVERIFY(bytes.size() < 1000);
        QVERIFY(!bytes.contains('x'));
    }

    void countsThatDoNotAddUpChangeNothing() {
        w->SelectPage(0);
        setCounts(0, {"29"});
        answer = dir.filePath(QStringLiteral("never.txt"));
        save();
        QCOMPARE(messages, QStringList{u8("请确保各个类型的题目总数等于30。")});
        QCOMPARE(dialogsShown, 0);
        QVERIFY(!QFile::exists(*answer));
        QCOMPARE(w->questionList().count(), 0);
    }

    void aCountNoSubKindCanMeetIsRefusedBeforeTheDialog() {
        w->SelectPage(0);
        setCounts(0, {"-10", "0", "0", "0", "0", "0", "40", "0", "0", "0"});
        answer = dir.filePath(QStringLiteral("never.txt"));
        save();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains(u8("◆　20以内退位减法")) && messages[0].contains(QStringLiteral("36")),
                 qPrintable(messages[0]));
        QCOMPARE(dialogsShown, 0);
        QVERIFY(!QFile::exists(*answer));
    }

    void cancellingChangesNothingAndSaysNothing() {
        w->SelectPage(0);
        setCounts(0, {"30"});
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
        w->SelectPage(0);
        setCounts(0, {"30"});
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
        w->SelectPage(2);
        setCounts(2, {"10", "10", "5", "5"});
        answer = dir.filePath(QStringLiteral("folder.txt"));
        save();
        QCOMPARE(messages, QStringList{u8("生成口算题至文本文件失败！")});
        QVERIFY(QFileInfo(*answer).isDir());
    }

    void aReadOnlyFolderFails() {
        if (geteuid() == 0) QSKIP("root writes into read-only folders");
        const QString sub = dir.filePath(QStringLiteral("ro"));
        QVERIFY(QDir().mkpath(sub));
        writeAll(sub + QStringLiteral("/a.txt"), "old");
        QFile::setPermissions(sub, QFile::ReadOwner | QFile::ExeOwner);
        w->SelectPage(0);
        setCounts(0, {"30"});
        answer = sub + QStringLiteral("/a.txt");
        save();
        QFile::setPermissions(sub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(messages, QStringList{u8("生成口算题至文本文件失败！")});
        QCOMPARE(readAll(*answer), QByteArray("old"));
    }

    void theRealDialogIsSetUpAsStored() {
        (*hooks)->saveDialog = {};
        w->SelectPage(0);
        setCounts(0, {"30"});
        const QString path = dir.filePath(QStringLiteral("real"));
        bool checked = false;
        bool stuck = false;
        // Answers the dialog once it is up. The name is typed into the name field itself:
        // selectFile() leaves that field alone while it has the focus. A dialog that does not
        // match is cancelled, and one that is still open a second after being answered is
        // cancelled too, so the test cannot hang on it.
        int ticksSinceAnswer = -1;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            QFileDialog* d = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (auto* f = qobject_cast<QFileDialog*>(top); f && f->isVisible()) d = f;
            }
            if (!d) return;
            if (ticksSinceAnswer >= 0) {
                if (++ticksSinceAnswer > 50) {
                    stuck = true;
                    d->reject();
                }
                return;
            }
            ticksSinceAnswer = 0;
            checked = d->windowTitle() == u8("请输入要保存的文本文件名：") &&
                      d->acceptMode() == QFileDialog::AcceptSave && d->defaultSuffix() == QStringLiteral("txt") &&
                      d->nameFilters() == QStringList{u8("文本文件(*.txt)")} &&
                      d->objectName() == u8("通用对话框1") &&
                      !d->testOption(QFileDialog::DontConfirmOverwrite);
            auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!checked || !name) {
                checked = false;
                d->reject();
                return;
            }
            name->setText(path);
            QMetaObject::invokeMethod(d, "accept");
        });
        poll.start(20);
        save();
        poll.stop();
        QVERIFY(checked);
        QVERIFY(!stuck);
        QCOMPARE(messages, QStringList{u8("生成口算题至文本文件成功！")});
        QVERIFY(QFile::exists(path + QStringLiteral(".txt")));
    }

    void clockPageOffersNoTextExport() {
        w->SelectPage(3);
        QVERIFY(!w->menuItem(u8(app::kSaveItem))->isEnabled());
        w->SaveSheetAsText();  // even when called directly it does nothing there
        QCOMPARE(dialogsShown, 0);
        QVERIFY(messages.isEmpty());
    }
};

QTEST_MAIN(SaveSheetTest)
#include "save_sheet_test.moc"
