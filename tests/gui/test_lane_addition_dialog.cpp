// The lane-use buttons and lane removal in the quick-entry dialogs, driven by
// mouse and keys: what the buttons, boxes, labels and sketch show after
// clicks, a removal on the sketch, a round trip through another approach,
// and a showing whose input clicking could not build.
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../common/LaneGlyphProbes.h"
#include "doubles/RecordingMessages.h"
#include "platform/ui/MarkedLineEdit.h"
#include "quickentry/ui/Qinput.h"
#include "quickentry/ui/Qinput_new.h"

using namespace quickentry;

namespace {

using Buttons = std::array<bool, kLaneTypes>;

// A private home for the per-user folders and a message recorder.
class LaneAdditionDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        oldHome_ = qgetenv("JUNCTA_USER_HOME");
        qputenv("JUNCTA_USER_HOME", home.path().toLocal8Bit());
    }
    void TearDown() override { qputenv("JUNCTA_USER_HOME", oldHome_); }

    QTemporaryDir home;
    ScopedMessageRecorder recorder;

private:
    QByteArray oldHome_;
};

void Show(TQentry_new& dialog) {
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
}

MarkedLineEdit* Box(TQentry_new& d, int k) { return std::array{d.medt_ltu, d.medt_stu, d.medt_rtu}[k]; }
QToolButton* Approach(TQentry_new& d, int a) { return std::array{d.nsb, d.wsb, d.ssb, d.esb}[a]; }

void ClickLanes(TQentry_new& d, std::initializer_list<int> types) {
    for (int t : types) QTest::mouseClick(d.sb[t - 1], Qt::LeftButton);
}

void Retype(TQentry_new& d, int k, const QString& text) {
    QTest::keyClick(Box(d, k), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Box(d, k), text);
}
void TypeAndEnter(TQentry_new& d, int k, const QString& text) {
    Retype(d, k, text);
    QTest::keyClick(Box(d, k), Qt::Key_Return);
}

// A press and release on the sketch in the middle of a lane band.
void ClickBand(TQentry_new& d, int approach, int position) {
    const SketchRect band = LaneBand(approach, position);
    const QPoint at((band.left + band.right) / 2, (band.top + band.bottom) / 2);
    QTest::mousePress(d.Image1, Qt::LeftButton, {}, at);
    QTest::mouseRelease(d.Image1, Qt::LeftButton, {}, at);
}

// The lane-use buttons the dialog shows enabled.
Buttons EnabledShown(TQentry_new& d) {
    Buttons b{};
    for (int t = 0; t < kLaneTypes; ++t) b[t] = d.sb[t]->isEnabled();
    return b;
}
Buttons ButtonSet(std::initializer_list<int> types) {
    Buttons b{};
    for (int t : types) b[t - 1] = true;
    return b;
}

// The leg of an approach shows exactly the lanes of `layout`, each glyph at
// its position, the empty positions plain road.
void ExpectLeg(TQentry_new& d, int approach, const char* layout) {
    const LaneLayout want = LaneLayout::FromCode(layout);
    const QImage sketch = d.Image1->Picture();
    for (int p = 0; p < kLanePositions; ++p)
        EXPECT_EQ(PartsShown(sketch, approach, p), PartsOf(want[p]))
            << "approach " << approach << " position " << p << " of " << layout;
}

// The three boxes as shown: their texts (empty for a closed box) and which are open.
void ExpectBoxes(TQentry_new& d, std::array<const char*, 3> texts) {
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(Box(d, k)->text(), QString::fromUtf8(texts[k])) << "box " << k;
        EXPECT_EQ(Box(d, k)->isEnabled(), *texts[k] != '\0') << "box " << k;
    }
}
void ExpectLabels(TQentry_new& d, int approach, std::array<const char*, 3> texts) {
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(d.PictureLabels[approach][k]->text(), QString::fromUtf8(texts[k]))
            << "approach " << approach << " label " << k;
}

}  // namespace

// On both dialog classes: three clicks build 0 1 1 3 0 0 0 (the second
// arrangement of two left-only lanes and a through lane); removing the
// through lane on the sketch leaves 0 0 1 1 0 0 0 with every button enabled.
TEST_F(LaneAdditionDialogTest, ClicksAndARemovalOnTheSketch) {
    std::unique_ptr<TQentry_new> dialogs[] = {std::make_unique<TQentry_new>(), std::make_unique<TQentry>()};
    for (auto& dialog : dialogs) {
        TQentry_new& d = *dialog;
        SCOPED_TRACE(d.metaObject()->className());
        Show(d);
        ClickLanes(d, {1, 3, 1});
        EXPECT_EQ(d.State().CurLayout.Code(), "0 1 1 3 0 0 0");
        ExpectLeg(d, kNorthbound, "0113000");
        EXPECT_EQ(EnabledShown(d), ButtonSet({1, 2, 3, 6, 7}));
        ExpectBoxes(d, {"0", "0", ""});
        ExpectLabels(d, kNorthbound, {"0", "0", ""});

        TypeAndEnter(d, kLeft, QStringLiteral("120"));
        TypeAndEnter(d, kThrough, QStringLiteral("850"));
        ClickBand(d, kNorthbound, 3);
        EXPECT_EQ(d.State().CurLayout.Code(), "0 0 1 1 0 0 0");
        ExpectLeg(d, kNorthbound, "0011000");
        EXPECT_EQ(EnabledShown(d), ButtonSet({1, 2, 3, 4, 5, 6, 7}));
        ExpectBoxes(d, {"120", "", ""});
        ExpectLabels(d, kNorthbound, {"120", "", ""});
        EXPECT_EQ(d.State().ApproachVolume[kNorthbound], (std::array<int, 3>{120, 850, 0}));

        // The stored through volume comes back with a through lane.
        ClickLanes(d, {3});
        ExpectBoxes(d, {"120", "850", ""});
        ExpectLabels(d, kNorthbound, {"120", "850", ""});
        d.close();
    }
    EXPECT_TRUE(recorder->beeps.isEmpty());
}

// Leaving an approach and coming back brings its lanes, buttons and boxes
// back, the other leg keeping its own lanes on the sketch; a removal after
// the return works on the restored lanes.
TEST_F(LaneAdditionDialogTest, LeavingAndComingBackRestoresTheApproach) {
    TQentry_new d;
    Show(d);
    ClickLanes(d, {2, 6, 7});
    ExpectLeg(d, kNorthbound, "0026700");
    Retype(d, kThrough, QStringLiteral("300"));  // committed by leaving

    QTest::mouseClick(d.wsb, Qt::LeftButton);
    ExpectBoxes(d, {"", "", ""});
    EXPECT_EQ(EnabledShown(d), ButtonSet({1, 2, 3, 4, 5, 6, 7}));
    ClickLanes(d, {4, 7});
    ExpectLeg(d, kWestbound, "0004700");
    EXPECT_EQ(EnabledShown(d), ButtonSet({1, 7}));

    QTest::mouseClick(d.nsb, Qt::LeftButton);
    EXPECT_EQ(d.State().CurLayout.Code(), "0 0 2 6 7 0 0");
    EXPECT_EQ(EnabledShown(d), ButtonSet({1, 3, 7}));
    ExpectBoxes(d, {"0", "300", "0"});
    ExpectLabels(d, kNorthbound, {"0", "300", "0"});
    ExpectLeg(d, kNorthbound, "0026700");
    ExpectLeg(d, kWestbound, "0004700");

    // Both remaining lanes move one position to the right.
    ClickBand(d, kNorthbound, 4);
    ExpectLeg(d, kNorthbound, "0002600");
    EXPECT_EQ(EnabledShown(d), ButtonSet({1, 3, 7}));
    ExpectBoxes(d, {"0", "300", "0"});  // through and right still served

    QTest::mouseClick(d.ssb, Qt::LeftButton);
    QTest::mouseClick(d.nsb, Qt::LeftButton);
    EXPECT_EQ(d.State().CurLayout.Code(), "0 0 0 2 6 0 0");
    EXPECT_EQ(EnabledShown(d), ButtonSet({1, 3, 7}));
    ExpectBoxes(d, {"0", "300", "0"});
    ExpectLeg(d, kNorthbound, "0002600");
    ExpectLeg(d, kWestbound, "0004700");
    EXPECT_EQ(d.State().LaneCount[kSouthbound], LaneMix{});
}

// A showing whose input clicking could not build: the lanes that fit are
// added in ascending type, each further press runs only the tail, so the
// boxes of a type whose lane was not added still open with their volumes.
TEST_F(LaneAdditionDialogTest, AShowingAddsWhatFitsOfItsInput) {
    TQentry_new d;
    QuickEntryState& s = d.State();
    s.InitLaneCount = {LaneMix::FromCode("0000020"), LaneMix::FromCode("9000000"), LaneMix::FromCode("0011000"),
                       LaneMix::FromCode("0000100")};
    s.InitVolume = {{{1, 2, 3}, {40, 50, 60}, {7, 8, 9}, {10, 11, 12}}};
    Show(d);

    // Two through-and-right lanes: one is added.
    EXPECT_EQ(s.CurCount, LaneMix::FromCode("0000010"));
    ExpectLeg(d, kNorthbound, "0006000");
    EXPECT_EQ(EnabledShown(d), ButtonSet({1, 2, 3, 7}));
    ExpectBoxes(d, {"", "2", "3"});
    ExpectLabels(d, kNorthbound, {"", "2", "3"});

    // Nine left-only lanes: seven, every button locked.
    QTest::mouseClick(d.wsb, Qt::LeftButton);
    EXPECT_EQ(s.CurCount, LaneMix::FromCode("7000000"));
    ExpectLeg(d, kWestbound, "1111111");
    EXPECT_EQ(EnabledShown(d), Buttons{});
    ExpectBoxes(d, {"40", "", ""});

    // A through lane and a type-4 lane: the through lane only, and all three
    // boxes open with their volumes.
    QTest::mouseClick(d.ssb, Qt::LeftButton);
    EXPECT_EQ(s.CurCount, LaneMix::FromCode("0010000"));
    ExpectLeg(d, kSouthbound, "0003000");
    EXPECT_EQ(EnabledShown(d), ButtonSet({1, 2, 3, 6, 7}));
    ExpectBoxes(d, {"7", "8", "9"});
    ExpectLabels(d, kSouthbound, {"7", "8", "9"});

    QTest::mouseClick(d.esb, Qt::LeftButton);
    ExpectLeg(d, kEastbound, "0005000");
    ExpectBoxes(d, {"10", "", "12"});
    EXPECT_TRUE(recorder->beeps.isEmpty());
}

// Pictures of the dialog with lanes on every leg, each of the seven glyphs at
// least once, then after one removal. Run by hand under a display:
//   JUNCTA_SCREENSHOT_DIR=/tmp/shots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
//     ./gui_tests --gtest_also_run_disabled_tests --gtest_filter='*LaneAdditionScreenshot*'
TEST_F(LaneAdditionDialogTest, DISABLED_LaneAdditionScreenshot) {
    const QString outDir = qEnvironmentVariable("JUNCTA_SCREENSHOT_DIR");
    ASSERT_FALSE(outDir.isEmpty());
    QDir().mkpath(outDir);
    TQentry_new d;
    Show(d);
    QTest::mouseClick(d.esb, Qt::LeftButton);
    ClickLanes(d, {1, 5});
    TypeAndEnter(d, kLeft, QStringLiteral("210"));
    TypeAndEnter(d, kRight, QStringLiteral("35"));
    QTest::mouseClick(d.ssb, Qt::LeftButton);
    ClickLanes(d, {1, 3, 3, 7});  // screen order: the right-only lane at the west edge
    TypeAndEnter(d, kLeft, QStringLiteral("95"));
    TypeAndEnter(d, kThrough, QStringLiteral("1234"));
    TypeAndEnter(d, kRight, QStringLiteral("60"));
    QTest::mouseClick(d.wsb, Qt::LeftButton);
    ClickLanes(d, {1, 4, 7});
    TypeAndEnter(d, kThrough, QStringLiteral("640"));
    QTest::mouseClick(d.nsb, Qt::LeftButton);
    ClickLanes(d, {2, 6, 7});
    TypeAndEnter(d, kLeft, QStringLiteral("120"));
    TypeAndEnter(d, kThrough, QStringLiteral("850"));
    TypeAndEnter(d, kRight, QStringLiteral("0150"));
    QTest::qWait(200);
    EXPECT_TRUE(d.grab().save(QDir(outDir).filePath("lane-addition-four-legs.png")));
    ClickBand(d, kNorthbound, 4);  // the right-only lane
    QTest::qWait(200);
    EXPECT_TRUE(d.grab().save(QDir(outDir).filePath("lane-addition-after-removal.png")));
}
