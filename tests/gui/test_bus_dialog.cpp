/*
 * Tests of the bus dialog: the bus-lane box switches the lane choice on and off, adding a route
 * asks through a recorded input box, and saving hides the form while its entries survive the next
 * show(). A disabled test saves a picture of it.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "doubles/ui/RecordingInputBox.h"
#include "simulation/ui/Bus.h"

namespace {

// The rows' texts in list order; an empty list gives an empty list.
QStringList Items(const QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
    return items;
}

}  // namespace

TEST(BusDialog, TheBusLaneBoxEnablesTheLaneChoice) {
    TBusForm form;
    form.show();
    EXPECT_TRUE(form.chk_buslane->isChecked());
    // The box starts ticked, so the first click unticks it and turns both off, and the second
    // turns them back on.
    for (bool expected : {false, true}) {
        QTest::mouseClick(form.chk_buslane, Qt::LeftButton);
        EXPECT_EQ(form.lab_buslane->isEnabled(), expected);
        EXPECT_EQ(form.cbo_buslane->isEnabled(), expected);
    }
}

TEST(BusDialog, AddingARouteAsksForItsNameAndKeepsTheRouteList) {
    TBusForm form;
    form.show();
    ScopedInputBoxRecorder box;
    // Answers are used in order, one per click: the first click confirms 77, the second cancels.
    box->answers = {QStringLiteral("77"), std::nullopt};  // confirmed, then cancelled
    for (int k = 0; k < 2; ++k) QTest::mouseClick(form.btn_insertRout, Qt::LeftButton);
    ASSERT_EQ(box->questions.size(), 2);
    EXPECT_EQ(box->questions[0].caption, "新增公車路線");
    EXPECT_EQ(box->questions[0].prompt, "輸入路線名稱(<=20)");
    EXPECT_EQ(box->questions[0].defaultText, "1");
    // After both answers the route list is expected to hold just these three rows.
    EXPECT_EQ(Items(form.ListBox1), (QStringList{"4", "16", "20"}));
}

TEST(BusDialog, SaveClosesAndTheEntriesStayForTheNextOpening) {
    TBusForm form;
    form.show();
    form.edt_headway->setText(QStringLiteral("90"));
    form.cbo_origin->setCurrentIndex(0);
    // Save hides the form; showing the same object again shows the headway and origin entries as
    // they were left.
    QTest::mouseClick(form.btn_save, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    form.show();
    EXPECT_EQ(form.edt_headway->text(), "90");
    EXPECT_EQ(form.cbo_origin->currentText(), "50");
    EXPECT_EQ(Items(form.ListBox3), (QStringList{"52", "1", "2", "5", ""}));
}

// A picture of the dialog. Run by hand under a display:
//   JUNCTA_SCREENSHOT_DIR=/tmp/shots QT_QPA_PLATFORM=xcb xvfb-run -a \
//     ./gui_tests --gtest_also_run_disabled_tests --gtest_filter='*Screenshot*'
TEST(BusDialog, DISABLED_Screenshot) {
    // Fails unless JUNCTA_SCREENSHOT_DIR is set; the 200 ms wait lets events run before the grab.
    const QString outDir = qEnvironmentVariable("JUNCTA_SCREENSHOT_DIR");
    ASSERT_FALSE(outDir.isEmpty());
    QDir().mkpath(outDir);
    TBusForm form;
    form.show();
    QTest::qWait(200);
    EXPECT_TRUE(form.grab().save(QDir(outDir).filePath("bus.png")));
}
