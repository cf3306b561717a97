#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

#include "../common/QuickEntryTestLanes.h"
#include "platform/Messages.h"
#include "quickentry/ui/Qinput.h"
#include "quickentry/ui/Qinput_new.h"
#include "quickentry/ui/SketchDrawing.h"

using namespace quickentry;

// Pictures of the dialog, empty and with lanes and volumes on all four legs.
// Run by hand under a display:
//   JUNCTA_SCREENSHOT_DIR=/tmp/shots QT_QPA_PLATFORM=xcb xvfb-run -a \
//     ./gui_tests --gtest_also_run_disabled_tests --gtest_filter='*Screenshot*'
TEST(QuickEntryScreenshot, DISABLED_EmptyAndFilled) {
    const QString outDir = qEnvironmentVariable("JUNCTA_SCREENSHOT_DIR");
    ASSERT_FALSE(outDir.isEmpty());
    QDir().mkpath(outDir);
    ScopedMessageRecorder recorder;
    TQentry_new dialog;
    dialog.show();
    QTest::qWait(300);
    EXPECT_TRUE(dialog.grab().save(QDir(outDir).filePath("quickentry-empty.png")));
    dialog.hide();
    dialog.State().SetLaneEditing(std::make_unique<TestLanes>(nullptr));
    dialog.State().InitLaneCount = {LaneMix::FromCode("1010001"), LaneMix::FromCode("0001002"),
                                    LaneMix::FromCode("1000020"), LaneMix::FromCode("2100011")};
    dialog.State().InitVolume = {{{120, 850, 95}, {60, 1234, 300}, {7, 99999, 45}, {210, 640, 12345}}};
    dialog.show();
    QTest::qWait(300);
    EXPECT_TRUE(dialog.grab().save(QDir(outDir).filePath("quickentry-lanes.png")));
}
