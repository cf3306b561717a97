// A program that cannot keep its single-instance lock still starts; the two
// programs running together keep each other's pages; a page that cannot be
// written or exported says so.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

#include "analysis/ReportFiles.h"
#include "platform/UserFolders.h"
#include "platform/ui/SingleInstance.h"
#include "app/Application.h"
#include "frame_test_support.h"

namespace {

void WriteFile(const QString& path, const QByteArray& data = "x") {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

}  // namespace

// Whatever keeps the lock from being taken, other than another instance,
// leaves the program running without the guard, silently.
TEST_F(FrameTestBase, LockThatCannotBeTakenLeavesTheProgramRunningUnguarded) {
    const QString folder = QDir::cleanPath(SingleInstanceGuard::RuntimeFolder());
    const QString elsewhere = home.filePath("elsewhere");
    const struct {
        const char* name;
        std::function<void()> arrange;
    } cases[] = {
        {"runtime folder is a file", [&] { WriteFile(folder); }},
        {"runtime folder is a link", [&] {
             ASSERT_TRUE(QDir().mkpath(elsewhere));
             ASSERT_TRUE(QFile::link(elsewhere, folder));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(home.filePath("home")).removeRecursively();
        QDir().mkpath(QFileInfo(folder).path());
        c.arrange();

        SingleInstanceGuard first(TMainForm::FrameCaption());
        EXPECT_TRUE(first.TryAcquire());
        EXPECT_FALSE(first.Guarding());
        {
            TMainForm frame;
            EXPECT_FALSE(frame.SecondInstance());
            EXPECT_TRUE(QDir(ReportFolder()).exists());  // start-up went on
        }
        ASSERT_TRUE(CreateForms());
        DestroyForms();
        EXPECT_TRUE(recorder->boxes.isEmpty());
        EXPECT_TRUE(recorder->beeps.isEmpty());
        EXPECT_TRUE(QDir(elsewhere).isEmpty());  // nothing was put through a link
    }
}
