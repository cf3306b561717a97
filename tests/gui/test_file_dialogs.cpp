// The programs' file dialogs on a folder whose files do not all answer a
// read (/proc/kmsg, for a user who may read it, waits for the kernel's next
// message): they list it and go on, and the next dialog, which Qt opens in the folder the last one showed,
// opens too. A hang cannot be caught in the process that hangs, so the
// dialogs are shown in a child run of this test program, under a time limit
// and with a home of its own (the test program gives every run of it a
// configuration folder of its own, where Qt keeps the dialogs' history).
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QProcess>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "platform/ui/BrowserDialogs.h"
#include "platform/ui/FileDialogs.h"

namespace {

const char kChildMark[] = "JUNCTA_FILE_DIALOG_CHILD";
const QString kProc = QStringLiteral("/proc");

// Runs `ask`, which shows one file dialog and waits for it. When `typed` is
// given, it is typed into the dialog's name box and entered, as a user goes
// to a folder. Once the dialog has listed `folder`, it is closed by Escape
// after a few more turns of its event loop; a dialog that stops its loop
// never returns from here.
void ShowAndClose(const std::function<void()>& ask, const QString& folder, const QString& typed) {
    QFileDialog* dialog = nullptr;
    QSet<QString> loaded;  // folders the dialog's model has listed whole
    int afterwards = -1;
    QTimer driver;
    driver.setInterval(20);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        auto* shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!shown) return;
        if (shown != dialog) {
            dialog = shown;
            auto* model = dialog->findChild<QFileSystemModel*>();
            ASSERT_NE(model, nullptr);
            QObject::connect(model, &QFileSystemModel::directoryLoaded, dialog,
                             [&](const QString& path) { loaded.insert(path); });
            if (!typed.isEmpty()) {
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                ASSERT_NE(name, nullptr);
                name->setText(typed);
                QTest::keyClick(name, Qt::Key_Return);
            }
            return;
        }
        // A folder typed is listed whole when its model says so. The one
        // the dialog opens in may be listed before the driver first looks;
        // its files show only after the folder of the history, which the
        // dialog lists first, has been listed.
        auto* model = dialog->findChild<QFileSystemModel*>();
        const bool listed = typed.isEmpty() ? model->rowCount(model->index(folder)) > 0 : loaded.contains(folder);
        if (afterwards < 0 && listed && dialog->directory().absolutePath() == folder) afterwards = 0;
        if (afterwards >= 0 && ++afterwards > 10) QTest::keyClick(dialog, Qt::Key_Escape);
    });
    driver.start();
    ask();
}

// The child run: each dialog of the programs taken to /proc, then each one
// again as it opens in a plain folder, with /proc in the dialogs' history.
void ShowTheDialogsOnProcAndThenElsewhere() {
    const QString plain = QDir::currentPath();  // holds a project and a PDF file
    QtFileDialogs files;
    QtBrowserDialogs browser;
    FileDialogRequest project;
    project.Filters = {{QStringLiteral("Project Files (*.ZUL)"), QStringLiteral("*.ZUL *.zul")}};
    project.FileName = QStringLiteral("*.ZUL");
    project.DefaultSuffix = QStringLiteral("ZUL");
    const std::function<void()> dialogs[] = {
        [&] { EXPECT_EQ(files.askOpenFile(nullptr, project), QString()); },
        [&] { EXPECT_EQ(files.askSaveFile(nullptr, project), QString()); },
        [&] { EXPECT_EQ(browser.askSaveFileName(nullptr, plain + QStringLiteral("/report.pdf")), QString()); },
    };
    for (const auto& ask : dialogs) ShowAndClose(ask, kProc, kProc);
    const QSettings qt(QSettings::UserScope, QStringLiteral("QtProject"));
    EXPECT_EQ(qt.value(QStringLiteral("FileDialog/lastVisited")).toString(), QStringLiteral("file:///proc"));
    for (const auto& ask : dialogs) ShowAndClose(ask, plain, QString());
}

}  // namespace

TEST(FileDialogs, ListAFolderWhoseFilesDoNotAnswerAndOpenAgainAfterIt) {
    if (qEnvironmentVariableIsSet(kChildMark)) {
        ShowTheDialogsOnProcAndThenElsewhere();
        return;
    }
    QTemporaryDir home;
    QTemporaryDir plain;
    ASSERT_TRUE(home.isValid() && plain.isValid());
    for (const char* name : {"plain.ZUL", "plain.pdf"}) {
        QFile f(plain.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildMark), QStringLiteral("1"));
    env.insert(QStringLiteral("HOME"), home.path());
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(plain.path());
    child.setProcessChannelMode(QProcess::MergedChannels);
    const ::testing::TestInfo* self = ::testing::UnitTest::GetInstance()->current_test_info();
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=%1.%2").arg(QLatin1String(self->test_suite_name()),
                                                            QLatin1String(self->name()))});
    ASSERT_TRUE(child.waitForStarted());
    if (!child.waitForFinished(30000)) {
        child.kill();
        child.waitForFinished();
        FAIL() << "a dialog stopped its event loop:\n" << child.readAll().toStdString();
    }
    EXPECT_TRUE(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0)
        << child.readAll().toStdString();
}
