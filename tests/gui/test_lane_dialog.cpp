/*
 * Tests the simulation's lane dialog by driving it as a user would. Each test gets a fresh dialog
 * that is shown and active. It is opened for a link the way the simulation window opens it, then
 * checked through its widgets and through the boxes and beeps the recorder collects. The cases
 * cover which links the link list offers, how upstream and downstream lane counts reach the sketch
 * and the lane rows, and check boxes that switch fields on and off.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "doubles/RecordingMessages.h"
#include "platform/ui/UpDown.h"
#include "simulation/ui/Lane.h"

namespace {

// The recorder is declared before the form, so it is built first and destroyed last. Any message
// the form sends while closing is still recorded.
class LaneDialogTest : public ::testing::Test {
protected:
    // Key clicks only reach a window that is active, so SetUp waits for activation. A failed
    // assertion here stops the test before its body runs.
    void SetUp() override {
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    // Opens the dialog for a link as the simulation window does.
    void OpenFor(const QString& from, const QString& to, const QStringList& links, int type) {
        form.lab_orig->setText(from);
        form.lab_des->setText(to);
        form.lab_des1->setText(to);
        // SetLinkChoices runs after the labels are set, which is the order the simulation window
        // uses.
        form.SetLinkChoices(links, type);
    }
    QStringList Items(QComboBox* c) {
        QStringList items;
        for (int i = 0; i < c->count(); ++i) items << c->itemText(i);
        return items;
    }
    // Rows are counted with isHidden rather than isVisible, because isVisible is false for every
    // widget on a page that is not in front.
    int ShownRows() {
        int n = 0;
        for (int i = 0; i < TLaneForm::kLaneRows; ++i) {
            // Shown on their page, whichever page is in front.
            const bool on = !form.lab_laneno[i]->isHidden();
            EXPECT_EQ(!form.cbo_laneuse[i]->isHidden(), on);
            EXPECT_EQ(!form.cbo_turn[i][3]->isHidden(), on);
            EXPECT_EQ(!form.cbo_afterturn[i]->isHidden(), on);
            // Shown rows must form an unbroken run from row 0. With four rows shown, they are rows
            // 0 to 3.
            if (on) EXPECT_EQ(n, i) << "rows shown from lane 1 on";
            n += on;
        }
        return n;
    }

    ScopedMessageRecorder recorder;
    TLaneForm form;
};

}  // namespace

// Each type selects links from the same list {"12","13"}. Type 0 gives an empty list, no current
// item and an empty sketch label. Type 1 gives only the first link. Type 2 gives both links, with
// the sketch showing the first.
TEST_F(LaneDialogTest, TheLinkListOffersTheLinksOfTheDirection) {
    const struct {
        int type;
        QStringList items;
        const char* sketch;
    } cases[] = {
        {0, {}, ""},
        {1, {"12"}, "12"},
        {2, {"12", "13"}, "12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        OpenFor("1", "52", {"12", "13"}, c.type);
        ASSERT_NE(form.cbo_linkno, nullptr);
        EXPECT_EQ(Items(form.cbo_linkno), c.items);
        EXPECT_EQ(form.cbo_linkno->currentIndex(), c.items.isEmpty() ? -1 : 0);
        EXPECT_EQ(form.lab_link0->text(), c.sketch);
        EXPECT_TRUE(form.cbo_linkno->isVisible());
        EXPECT_EQ(form.cbo_linkno->parentWidget(), static_cast<QWidget*>(form.gbox_main));
    }
    // Ten openings leave one list, holding the last opening's links; what the
    // user chose elsewhere in the dialog stays.
    form.cbo_turn[0][1]->setCurrentIndex(4);
    form.page_lane->setCurrentIndex(2);
    for (int k = 0; k < 10; ++k) OpenFor("1", QString::number(50 + k), {QString::number(k), "x"}, 2);
    // The dialog is opened ten times, yet only one child named cbo_linkno exists. Each opening
    // replaces the list's contents rather than adding another list.
    EXPECT_EQ(form.findChildren<QComboBox*>(QStringLiteral("cbo_linkno")).size(), 1);
    EXPECT_EQ(Items(form.cbo_linkno), (QStringList{"9", "x"}));
    EXPECT_EQ(form.lab_des1->text(), "59");
    EXPECT_EQ(form.cbo_turn[0][1]->currentText(), "5");
    EXPECT_EQ(form.page_lane->currentIndex(), 2);
}

// The cases show the check's rules. "9" and "0" fall outside 1 to 8, so a warning box and a beep
// appear and 3 is put back. Empty or non-numeric text only beeps. "5" with Enter is accepted
// everywhere. "5" with Tab stays in the field but leaves the sketch and the up-down at 3.
TEST_F(LaneDialogTest, UpstreamLaneCountIsCheckedOnEnterOnly) {
    const struct {
        const char* typed;
        Qt::Key finish;
        const char* field;
        const char* sketch;
        int position;
        bool warning;
        bool beep;
    } cases[] = {
        {"9", Qt::Key_Return, "3", "3", 3, true, false},
        {"0", Qt::Key_Return, "3", "3", 3, true, false},
        {"", Qt::Key_Return, "3", "3", 3, false, true},
        {"x", Qt::Key_Return, "3", "3", 3, false, true},
        {"5", Qt::Key_Return, "5", "5", 5, false, false},
        {"5", Qt::Key_Tab, "5", "3", 3, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.finish == Qt::Key_Tab ? " Tab" : " Enter"));
        // Field, up-down and sketch all start at 3 in every case, so each case is judged against
        // the same starting value.
        form.edt_ulans->setText("3");
        form.UD_ulans->setPosition(3);
        form.lab_ulans->setText("3");
        recorder->boxes.clear();
        recorder->beeps.clear();
        form.page_lane->setCurrentIndex(0);
        QTest::mouseClick(form.edt_ulans, Qt::LeftButton);
        // Select-all followed by Delete empties the field, so the typed text replaces the old
        // count instead of being inserted into it.
        form.edt_ulans->selectAll();
        QTest::keyClick(form.edt_ulans, Qt::Key_Delete);
        QTest::keyClicks(form.edt_ulans, QString::fromLatin1(c.typed));
        QTest::keyClick(form.edt_ulans, c.finish);
        EXPECT_EQ(form.edt_ulans->text(), c.field);
        EXPECT_EQ(form.lab_ulans->text(), c.sketch);
        EXPECT_EQ(form.UD_ulans->position(), c.position);
        if (c.warning) {
            ASSERT_EQ(recorder->boxes.size(), 1);
            EXPECT_EQ(recorder->boxes[0].text, "上游車道數範圍：1~8");
            EXPECT_EQ(recorder->boxes[0].caption, "警告訊息視窗");
        } else {
            EXPECT_TRUE(recorder->boxes.isEmpty());
        }
        EXPECT_EQ(recorder->beeps.contains(BeepKind::Exclamation), c.warning || c.beep);
        EXPECT_TRUE(form.isVisible());  // Enter in a field does not close the dialog
    }
}

// The dialog starts with four rows. Two Up clicks take the count to 6, and the sketch label and
// the rows follow.
TEST_F(LaneDialogTest, DownstreamArrowsSetTheSketchAndTheLaneRows) {
    EXPECT_EQ(ShownRows(), 4);
    form.UD_dlans->click(UpDown::Up);
    form.UD_dlans->click(UpDown::Up);
    EXPECT_EQ(form.lab_dlans->text(), "6");
    EXPECT_EQ(ShownRows(), 6);
    // Typing alone changes neither; the next arrow click starts from it.
    form.edt_dlans->setText("3");
    EXPECT_EQ(form.lab_dlans->text(), "6");
    EXPECT_EQ(ShownRows(), 6);
    // Five Down clicks bring the count to 1, so the field, the sketch label and the rows all show
    // one lane.
    for (int k = 0; k < 5; ++k) form.UD_dlans->click(UpDown::Down);
    EXPECT_EQ(form.edt_dlans->text(), "1");
    EXPECT_EQ(form.lab_dlans->text(), "1");
    EXPECT_EQ(ShownRows(), 1);
    // The upstream arrows show their count on the sketch too.
    form.UD_ulans->click(UpDown::Up);
    EXPECT_EQ(form.lab_ulans->text(), "4");
}

TEST_F(LaneDialogTest, BoxesEnableTheirFieldsAndKeepTheirTexts) {
    // The parking and turning boxes are on page 1.
    form.page_lane->setCurrentIndex(1);
    const struct {
        QCheckBox* box;
        QList<QLineEdit*> fields;
    } cases[] = {{form.chk_park, {form.edt_rpwid, form.edt_lpwid}}, {form.chk_motoLT, {form.edt_mototurn}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString());
        for (QLineEdit* f : c.fields) EXPECT_FALSE(f->isEnabled());
        QTest::mouseClick(c.box, Qt::LeftButton);
        for (QLineEdit* f : c.fields) {
            EXPECT_TRUE(f->isEnabled());
            f->setText("2.5");
        }
        // Clearing a box disables its fields but keeps their "2.5".
        QTest::mouseClick(c.box, Qt::LeftButton);
        for (QLineEdit* f : c.fields) {
            EXPECT_FALSE(f->isEnabled());
            EXPECT_EQ(f->text(), "2.5");
        }
    }
    QTest::mouseClick(form.btn_exit, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
}

// A picture of each page of the dialog. Run by hand under a display:
//   JUNCTA_SCREENSHOT_DIR=/tmp/shots QT_QPA_PLATFORM=xcb xvfb-run -a \
//     ./gui_tests --gtest_also_run_disabled_tests --gtest_filter='*Screenshot*'
TEST_F(LaneDialogTest, DISABLED_ScreenshotEachPage) {
    // This test needs JUNCTA_SCREENSHOT_DIR set and creates the directory if it does not exist.
    const QString outDir = qEnvironmentVariable("JUNCTA_SCREENSHOT_DIR");
    ASSERT_FALSE(outDir.isEmpty());
    QDir().mkpath(outDir);
    OpenFor("1", "52", {"3", "4"}, 2);
    for (int page = 0; page < 3; ++page) {
        form.page_lane->setCurrentIndex(page);
        // The 200 ms wait lets the newly selected page paint before it is grabbed.
        QTest::qWait(200);
        EXPECT_TRUE(form.grab().save(QDir(outDir).filePath(QStringLiteral("lane-%1.png").arg(page + 1))));
    }
}
