#include <QCheckBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "simulation/ui/Check.h"

// The check dialog holds its controls as designed and nothing acts on them:
// its buttons change none of its rule boxes, its message or its bar.
TEST(CheckDialog, ItsControlsStandAsDesignedAndHaveNoAction) {
    TCheckForm form;
    EXPECT_EQ(form.windowTitle(), "資料檢查");
    const QStringList rules = {"忽略公車資料", "忽略MOE設定", "忽略號誌設定", "忽略車道資料", "忽略車流轉向", "忽略機車"};
    const bool checked[] = {false, true, true, false, false, false};
    auto state = [&] {
        QList<bool> s;
        for (QCheckBox* b : form.CheckBoxes) s.append(b->isChecked());
        return s;
    };
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(form.CheckBoxes[i]->text(), rules[i]);
        EXPECT_EQ(form.CheckBoxes[i]->isChecked(), checked[i]);
    }
    const QList<bool> before = state();
    form.show();
    for (QPushButton* b : {form.btn_selectall, form.btn_selectnone, form.btn_start}) QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(state(), before);
    EXPECT_EQ(form.memo_message->toPlainText(), "1.節線5 未設公車站位");
    EXPECT_EQ(form.Gauge1->value(), 60);
    EXPECT_TRUE(form.isVisible());
}

// A picture of the dialog. Run by hand under a display:
//   JUNCTA_SCREENSHOT_DIR=/tmp/shots QT_QPA_PLATFORM=xcb xvfb-run -a \
//     ./gui_tests --gtest_also_run_disabled_tests --gtest_filter='*Screenshot*'
TEST(CheckDialog, DISABLED_Screenshot) {
    const QString outDir = qEnvironmentVariable("JUNCTA_SCREENSHOT_DIR");
    ASSERT_FALSE(outDir.isEmpty());
    QDir().mkpath(outDir);
    TCheckForm form;
    form.show();
    QTest::qWait(200);
    EXPECT_TRUE(form.grab().save(QDir(outDir).filePath("check.png")));
}
