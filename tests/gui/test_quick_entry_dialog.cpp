// The quick-entry dialog driven by mouse and keys: the same input gives the
// same state and sketch as the plain state, confirm, cancel and close,
// Enter, Escape and F1, the sketch's pixels and the lane-use glyphs.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <iostream>
#include <variant>

#include "../common/QuickEntryTestLanes.h"
#include "platform/Edition.h"
#include "platform/Messages.h"
#include "platform/UserFolders.h"
#include "platform/ui/HtmlHelp.h"
#include "platform/ui/MarkedLineEdit.h"
#include "quickentry/ui/Qinput.h"
#include "quickentry/ui/Qinput_new.h"
#include "quickentry/ui/SketchDrawing.h"
#include "doubles/RecordingMessages.h"
#include "doubles/ui/RecordingHelp.h"

using namespace quickentry;

namespace {

// A private home for the per-user folders, a message recorder, and a dialog
// that places lanes by the test rule.
class QuickEntryDialogTest : public ::testing::Test {
protected:
    // Sets the per-user home only after the fixture's members are built, so the dialog's
    // constructor runs under the previous value. Installing TestLanes before any show lets every
    // lane edit the dialog makes be recorded in calls.
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        // The previous value is kept so TearDown can restore it for later tests.
        oldHome_ = qgetenv("JUNCTA_USER_HOME");
        qputenv("JUNCTA_USER_HOME", home.path().toLocal8Bit());
        dialog.State().SetLaneEditing(std::make_unique<TestLanes>(&calls));
    }
    void TearDown() override { qputenv("JUNCTA_USER_HOME", oldHome_); }

    // Maps box index 0, 1 and 2 to the left, through and right volume boxes; the recording and the
    // tests use the same indices as the state's Boxes. The array is rebuilt on each call, so a
    // later change to the widget pointers is always seen.
    MarkedLineEdit* Box(int k) { return std::array{dialog.medt_ltu, dialog.medt_stu, dialog.medt_rtu}[k]; }
    // Ctrl+A selects whatever the box holds, so the typed text replaces it rather than being added
    // to it. This matches Apply, which assigns Text outright.
    void Retype(int k, const QString& text) {
        QTest::keyClick(Box(k), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Box(k), text);
    }
    // Waits until the window is exposed, so later mouse and key events reach a mapped window with
    // its real geometry.
    void ShowDialog() {
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }

    // Deleted with its contents when the fixture is destroyed, so files such as the written sketch
    // bitmap never outlive a test.
    QTemporaryDir home;
    // Collects the beeps and message boxes raised while the fixture is alive. The tests compare
    // these lists against expected kinds and texts.
    ScopedMessageRecorder recorder;
    std::vector<TestLanes::Call> calls;
    // Declared last, so it is built after the recorder and destroyed before it and before the
    // temporary folder.
    TQentry_new dialog;

private:
    QByteArray oldHome_;
};

QColor Pixel(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

// ---------------------------------------------------------------------------
// One recorded input, applied to the plain state as the user's events reach
// it and driven through the dialog's widgets.

struct ApproachPress { int approach; };
// type is 1-based and matches the lane button number; it indexes sb and sbEnabled as type - 1.
struct LanePress { int type; };
// box is 0, 1 or 2 as in Box; the text is UTF-8.
struct TypeText { int box; const char* text; };
struct EnterKey { int box; };
struct BoxClick { int box; };
// x and y are pixels within Image1, which is drawn unscaled at 380 by 380.
struct SketchPress { Qt::MouseButton button; int x, y; };
// The button is used only when the dialog replays the input; the plain state's mouse-up takes no
// button.
struct SketchRelease { Qt::MouseButton button; int x, y; };
struct ClearPress {};
using Input = std::variant<ApproachPress, LanePress, TypeText, EnterKey, BoxClick, SketchPress, SketchRelease, ClearPress>;

// The same sequence feeds both the plain state and the dialog. It covers every approach, commits
// by Enter, by clicking another box and by changing approach, refused lane presses, text in a box
// that is closed, the clear button, and sketch drags.
const std::vector<Input> kRecording = {
    ApproachPress{kWestbound}, LanePress{1}, LanePress{3}, TypeText{0, "120"}, EnterKey{0},
    TypeText{1, "0850"}, BoxClick{0},                          // commits through; right box closed
    ApproachPress{kNorthbound}, LanePress{4}, LanePress{1}, LanePress{3},  // the through press is refused
    TypeText{2, "12a"}, EnterKey{2}, TypeText{2, "45"},
    ApproachPress{kNorthbound},                              // the button already down reloads
    TypeText{0, "9"}, ApproachPress{kSouthbound},              // commits 9 into northbound
    LanePress{2}, LanePress{7}, LanePress{7}, TypeText{1, "333"}, BoxClick{2},
    ApproachPress{kEastbound}, LanePress{3}, LanePress{3}, LanePress{6}, TypeText{1, "300"}, EnterKey{1},
    SketchPress{Qt::LeftButton, 30, 190}, SketchRelease{Qt::LeftButton, 40, 200},  // removes the lane at position 3
    SketchPress{Qt::RightButton, 300, 300}, SketchRelease{Qt::RightButton, 50, 176},  // judged against the left press
    ApproachPress{kSouthbound}, ClearPress{}, LanePress{5}, TypeText{0, "77"},
    SketchPress{Qt::LeftButton, 100, 30}, SketchRelease{Qt::LeftButton, 101, 31},  // an empty position
    ApproachPress{kWestbound}, SketchPress{Qt::LeftButton, 350, 200}, SketchRelease{Qt::LeftButton, 360, 180},
};

// Mirrors what the widgets let through: lane presses only when the button is enabled, and typing,
// Enter or a click only when the box is open. A disabled widget drops these events, so the plain
// state must skip them too to stay in step.
void Apply(QuickEntryState& s, const Input& input) {
    std::visit(
        [&](const auto& in) {
            using T = std::decay_t<decltype(in)>;
            if constexpr (std::is_same_v<T, ApproachPress>) s.PressApproach(in.approach);
            else if constexpr (std::is_same_v<T, LanePress>) {
                // The button number is 1-based, so type 3 reads sbEnabled[2].
                if (s.sbEnabled[in.type - 1]) s.LaneButtonClick(in.type);
            } else if constexpr (std::is_same_v<T, TypeText>) {
                // Only the text changes here; nothing is committed until Enter, a box click, an
                // approach change or confirm.
                if (s.Boxes[in.box].Enabled) s.Boxes[in.box].Text = QString::fromUtf8(in.text);
            } else if constexpr (std::is_same_v<T, EnterKey>) {
                if (s.Boxes[in.box].Enabled) s.VolumeBoxKeyDown(in.box, kKeyEnter);
            } else if constexpr (std::is_same_v<T, BoxClick>) {
                if (s.Boxes[in.box].Enabled) s.VolumeBoxClick(in.box);
            } else if constexpr (std::is_same_v<T, SketchPress>) {
                // Any button other than left is treated as Right. Only left and right buttons
                // appear in the recording.
                s.Image1MouseDown(in.button == Qt::LeftButton ? MouseButton::Left : MouseButton::Right, in.x, in.y);
            } else if constexpr (std::is_same_v<T, SketchRelease>) s.Image1MouseUp(in.x, in.y);
            else s.btn_clearClick();
        },
        input);
}

}  // namespace

// The plain state is driven directly and the dialog through real widget events. Afterwards the
// data, volumes, labels, lane counts, lane-edit call count, beeps, sketch and widget states must
// all agree.
TEST_F(QuickEntryDialogTest, RecordedInputGivesTheSameStateAndSketchAsThePlainState) {
    // A separate call list is used so the number of lane edits from each run can be compared.
    std::vector<TestLanes::Call> plainCalls;
    QuickEntryState plain;
    plain.SetLaneEditing(std::make_unique<TestLanes>(&plainCalls));
    QList<BeepKind> plainBeeps;
    {
        // An inner recorder catches the plain run's beeps; they are copied out before it goes out
        // of scope.
        ScopedMessageRecorder plainRecorder;
        // Create and then show, in that order, as the dialog does when it is built and shown.
        plain.FormCreate(ProgramFolder());
        plain.FormShow();
        for (const Input& input : kRecording) Apply(plain, input);
        plainBeeps = plainRecorder->beeps;
    }

    ShowDialog();
    // Indexed by the approach constant, so this order (north, west, south, east) must match their
    // values. This is the same order as the glyph rows at 0, 7, 14 and 21.
    const QToolButton* approaches[] = {dialog.nsb, dialog.wsb, dialog.ssb, dialog.esb};
    for (const Input& input : kRecording) {
        std::visit(
            [&](const auto& in) {
                using T = std::decay_t<decltype(in)>;
                if constexpr (std::is_same_v<T, ApproachPress>)
                    QTest::mouseClick(const_cast<QToolButton*>(approaches[in.approach]), Qt::LeftButton);
                else if constexpr (std::is_same_v<T, LanePress>)
                    QTest::mouseClick(dialog.sb[in.type - 1], Qt::LeftButton);
                else if constexpr (std::is_same_v<T, TypeText>) {
                    // Retype is skipped for a closed box, as Apply skips it. Enter and clicks are
                    // always sent, and a disabled box drops them.
                    if (Box(in.box)->isEnabled()) Retype(in.box, QString::fromUtf8(in.text));
                } else if constexpr (std::is_same_v<T, EnterKey>)
                    QTest::keyClick(Box(in.box), Qt::Key_Return);
                else if constexpr (std::is_same_v<T, BoxClick>)
                    QTest::mouseClick(Box(in.box), Qt::LeftButton);
                else if constexpr (std::is_same_v<T, SketchPress>)
                    QTest::mousePress(dialog.Image1, in.button, {}, QPoint(in.x, in.y));
                else if constexpr (std::is_same_v<T, SketchRelease>)
                    QTest::mouseRelease(dialog.Image1, in.button, {}, QPoint(in.x, in.y));
                else
                    QTest::mouseClick(dialog.btn_clear, Qt::LeftButton);
            },
            input);
    }

    EXPECT_TRUE(dialog.State().Data() == plain.Data());
    EXPECT_EQ(dialog.State().ApproachVolume, plain.ApproachVolume);
    EXPECT_EQ(dialog.State().Labels, plain.Labels);
    EXPECT_EQ(dialog.State().LaneCount, plain.LaneCount);
    // Only the count of lane-edit calls is compared, not their contents.
    EXPECT_EQ(calls.size(), plainCalls.size());
    EXPECT_EQ(recorder->beeps, plainBeeps);
    // The recording went through every kind of change.
    EXPECT_EQ(plain.Labels[kNorthbound][kLeft], QStringLiteral("9"));
    // Westbound through was committed as 850 by clicking the left box. The final sketch drag on
    // the westbound leg removed that lane, and the volume stayed.
    EXPECT_EQ(plain.ApproachVolume[kWestbound][kThrough], 850);  // kept when its lane was removed
    // Each digit of the code counts one lane type in button order. Southbound was cleared and then
    // got one type-5 lane, so the fifth digit is 1.
    EXPECT_EQ(plain.LaneCount[kSouthbound], LaneMix::FromCode("0000100"));
    EXPECT_EQ(plain.LaneCount[kEastbound], LaneMix::FromCode("0010000"));
    EXPECT_EQ(plain.LaneCount[kWestbound], LaneMix::FromCode("1000000"));

    // The widgets show the state, and the sketch is the plain state's drawing, unscaled.
    const QImage sketch = DrawSketch(plain);
    EXPECT_EQ(dialog.Image1->Picture(), sketch);
    // Grabbing the widget gives the same pixels as the picture, which shows the widget paints the
    // drawing at 1:1. The grab is converted first because its pixel format may differ.
    EXPECT_EQ(dialog.Image1->grab().toImage().convertToFormat(sketch.format()), sketch);
    EXPECT_EQ(dialog.medt_stu->text(), plain.Boxes[kThrough].Text);
    EXPECT_EQ(dialog.medt_stu->isEnabled(), plain.Boxes[kThrough].Enabled);
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("lab_w1"))->text(), QStringLiteral("120"));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("lab_w2"))->text(), QString());
    for (int t = 0; t < kLaneTypes; ++t) EXPECT_EQ(dialog.sb[t]->isEnabled(), plain.sbEnabled[t]) << t;
    // Westbound was the last approach pressed in the recording.
    EXPECT_TRUE(dialog.wsb->isChecked());
}

// ---------------------------------------------------------------------------
// Confirm, cancel, close

TEST_F(QuickEntryDialogTest, ConfirmWithWestboundCurrentWritesRowOneAndTheSketch) {
    // The path lies under the temporary home, as the final check against WritableProgramFolder
    // shows. A stale file is put there first, so the checks below prove that confirm overwrites
    // it.
    const QString path = TQentry_new::SketchBitmapPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older file");
    }
    ShowDialog();
    // Northbound is current when the dialog is first shown, so this lane lands on the northbound
    // leg.
    QTest::mouseClick(dialog.sb[0], Qt::LeftButton);  // northbound left-turn lane
    // Not committed with Enter; switching approach on the next line commits it, giving northbound
    // {15, 0, 0}.
    Retype(0, "15");
    QTest::mouseClick(dialog.wsb, Qt::LeftButton);
    QTest::mouseClick(dialog.sb[5], Qt::LeftButton);  // westbound through-and-right lane
    // Confirm commits the through box's text as 400 even though Enter was never pressed.
    Retype(1, "0400");                                 // never entered
    Retype(2, "123456");
    QTest::mouseClick(dialog.bt_ok, Qt::LeftButton);

    const QuickEntryState& s = dialog.State();
    EXPECT_FALSE(dialog.isVisible());
    // A successful write gives result 2; the unwritable-folder test below expects 1.
    EXPECT_EQ(dialog.result(), 2);
    EXPECT_EQ(s.Accepted, 1);
    EXPECT_EQ(s.LaneCount[kWestbound], LaneMix::FromCode("0000010"));
    EXPECT_EQ(s.MovementUsed[kWestbound], (std::array<std::uint8_t, 3>{0, 1, 1}));
    EXPECT_EQ(s.ApproachVolume[kWestbound], (std::array<int, 3>{0, 400, 0}));
    EXPECT_EQ(s.ApproachVolume[kNorthbound], (std::array<int, 3>{15, 0, 0}));
    // Labels keep what they held before confirm; only the volumes take the boxes' text.
    EXPECT_EQ(s.Labels[kWestbound], (std::array<QString, 3>{"", "0", "0"}));  // confirming shows nothing
    EXPECT_EQ(recorder->beeps, QList<BeepKind>{BeepKind::Stop});
    EXPECT_TRUE(recorder->boxes.isEmpty());

    // Read back as BMP, at the sketch's 380 by 380 size, and converted to RGB32 so it can be
    // compared with a fresh drawing of the final state.
    QImage written(path, "BMP");
    ASSERT_FALSE(written.isNull());
    EXPECT_EQ(written.size(), QSize(380, 380));
    EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), DrawSketch(s));
    EXPECT_EQ(path, WritableProgramFolder() + QStringLiteral("zulroad.bmp"));
}

TEST_F(QuickEntryDialogTest, CancelAndTheCloseBoxWriteNothing) {
    const QString path = TQentry_new::SketchBitmapPath();
    ShowDialog();
    QTest::mouseClick(dialog.sb[2], Qt::LeftButton);
    QTest::mouseClick(dialog.bt_cel, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.State().Accepted, 0);
    // Cancel hides the dialog but leaves the lane just added in the state.
    EXPECT_EQ(dialog.State().LaneCount[kNorthbound], LaneMix::FromCode("0010000"));  // nothing rolled back
    EXPECT_FALSE(QFile::exists(path));

    // Confirmed once, then shown again: the showing starts from the input
    // alone, and the close box leaves Accepted as the confirm left it.
    ShowDialog();
    // The reshown dialog starts from its initial input, so the lane added before cancel is gone.
    EXPECT_TRUE(dialog.State().LaneCount[kNorthbound].Empty());
    QTest::mouseClick(dialog.bt_ok, Qt::LeftButton);
    // Removes the file that confirm wrote, so the final check sees only what closing does.
    ASSERT_TRUE(QFile::remove(path));
    ShowDialog();
    QTest::mouseClick(dialog.sb[2], Qt::LeftButton);
    // close() stands for the window's close box: the dialog hides, Accepted keeps the 1 from the
    // confirm, and no bitmap is written.
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.State().Accepted, 1);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(QuickEntryDialogTest, AnUnwritableFolderShowsTheErrorAndStillCloses) {
    // A folder where the bitmap should be: the file cannot be created.
    const QString path = TQentry_new::SketchBitmapPath();
    // A directory made at the bitmap's own path makes creating the file fail.
    ASSERT_TRUE(QDir().mkpath(path));
    ShowDialog();
    QTest::mouseClick(dialog.sb[2], Qt::LeftButton);
    Retype(1, "250");
    QTest::mouseClick(dialog.bt_ok, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    // With the failed write the result is 1, against 2 when the write succeeds. Accepted is still
    // 1 and the volume is still committed.
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_EQ(dialog.State().Accepted, 1);
    EXPECT_EQ(dialog.State().ApproachVolume[kNorthbound][kThrough], 250);
    ASSERT_EQ(recorder->boxes.size(), 1);
    // Exactly one Stop box names the path, with a full stop added after it.
    EXPECT_EQ(recorder->boxes[0].text, QStringLiteral("Cannot create file ") + path + u'.');
    EXPECT_EQ(recorder->boxes[0].icon, MessageIcon::Stop);
    EXPECT_TRUE(QFileInfo(path).isDir());
}

// ---------------------------------------------------------------------------
// Keys

TEST_F(QuickEntryDialogTest, EnterAndEscapeDoNotCloseAndTabCommitsNothing) {
    ShowDialog();
    // A closed box has the button face, an open one the window colour.
    const QColor face = dialog.palette().color(QPalette::Button), window = dialog.palette().color(QPalette::Base);
    // Guards the colour checks below: if the two colours were equal, they could not tell an open
    // box from a closed one.
    ASSERT_NE(face, window);
    EXPECT_EQ(dialog.medt_ltu->palette().color(QPalette::Base), face);
    QTest::mouseClick(dialog.sb[3], Qt::LeftButton);  // opens all three boxes
    EXPECT_EQ(dialog.medt_ltu->palette().color(QPalette::Base), window);
    Retype(0, "12");
    // Return commits the left box into the label ("12").
    QTest::keyClick(dialog.medt_ltu, Qt::Key_Return);
    Retype(1, "34");
    // Keypad Enter commits the through box as Return does ("34").
    QTest::keyClick(dialog.medt_stu, Qt::Key_Enter, Qt::KeypadModifier);
    Retype(2, "56");
    // Tab moves focus without committing, so the right label stays "0".
    QTest::keyClick(dialog.medt_rtu, Qt::Key_Tab);
    // Escape on a box or on the dialog, and Return on the OK button, neither close nor confirm the
    // dialog, as the checks below show.
    QTest::keyClick(dialog.medt_rtu, Qt::Key_Escape);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QTest::keyClick(dialog.bt_ok, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.State().Labels[kNorthbound], (std::array<QString, 3>{"12", "34", "0"}));
    EXPECT_EQ(dialog.State().Accepted, 0);
}

// F1 is pressed over four controls; only three of them open help.
TEST_F(QuickEntryDialogTest, F1OpensTheTopicOfEachControlAndCommitsNothing) {
    ScopedHelpRecorder help;
    ShowDialog();
    QTest::mouseClick(dialog.sb[2], Qt::LeftButton);
    Retype(1, "12a");
    QTest::keyClick(dialog.medt_stu, Qt::Key_F1);
    // Shift+F1 still opens the control's topic.
    QTest::keyClick(dialog.btn_clear, Qt::Key_F1, Qt::ShiftModifier);
    QTest::keyClick(dialog.bt_cel, Qt::Key_F1);
    // The OK button has no topic, so there are three calls, not four.
    QTest::keyClick(dialog.bt_ok, Qt::Key_F1);  // no topic
    ASSERT_EQ(help->calls.size(), 3);
    for (const auto& call : help->calls) {
        // Every call uses the same help file with the ">Main" suffix and context lookup; only the
        // data differs by control.
        EXPECT_EQ(call.file, HelpFilePath() + QStringLiteral(">Main"));
        EXPECT_EQ(call.command, HelpCommand::HelpContext);
    }
    EXPECT_EQ(help->calls[0].data, 60031u);
    EXPECT_EQ(help->calls[1].data, 60032u);
    EXPECT_EQ(help->calls[2].data, 60034u);
    // F1 leaves the invalid "12a" in the box uncommitted and raises no beep.
    EXPECT_EQ(dialog.medt_stu->text(), QStringLiteral("12a"));
    EXPECT_EQ(dialog.State().Labels[kNorthbound][kThrough], QStringLiteral("0"));
    EXPECT_TRUE(recorder->beeps.isEmpty());
    EXPECT_TRUE(dialog.isVisible());
}

// ---------------------------------------------------------------------------
// Pictures

TEST_F(QuickEntryDialogTest, SketchPixels) {
    // Checks fixed points of the empty sketch: the crossing and the lane areas are navy, the
    // rounded corners grey, and the curbs and corner arcs white.
    ShowDialog();
    const QImage empty = dialog.Image1->Picture();
    const QColor navy(0, 0, 128), white(255, 255, 255), grey(128, 128, 128);
    struct Case {
        int x, y;
        QColor colour;
    };
    for (const Case& c : {
             Case{190, 190, navy},                                       // the crossing
             Case{10, 10, grey}, Case{370, 10, grey}, Case{370, 370, grey}, Case{10, 370, grey},
             Case{70, 70, grey}, Case{310, 70, grey}, Case{310, 310, grey}, Case{70, 310, grey},  // inside the rounding
             Case{80, 30, white}, Case{30, 80, white}, Case{300, 30, white}, Case{350, 80, white},  // curbs
             Case{300, 350, white}, Case{350, 300, white}, Case{80, 350, white}, Case{30, 300, white},
             Case{76, 76, white}, Case{304, 76, white}, Case{304, 304, white}, Case{76, 304, white},  // arcs
             Case{81, 81, navy}, Case{299, 81, navy}, Case{299, 299, navy}, Case{81, 299, navy},  // past the corners
             Case{190, 350, navy}, Case{350, 190, navy}, Case{190, 30, navy}, Case{30, 190, navy},  // lane areas
         })
        EXPECT_EQ(Pixel(empty, c.x, c.y), c.colour) << c.x << ", " << c.y;

    // Northbound position 3: the through branch of a left, through and right
    // lane, which a left-and-right lane lacks.
    QTest::mouseClick(dialog.sb[3], Qt::LeftButton);
    // On an empty leg one type-4 lane sits at layout position 3 with value 4.
    ASSERT_EQ(dialog.State().CurLayout[3], 4);
    // Point (190, 338) lies on the through branch, which type 4 draws in white.
    EXPECT_EQ(Pixel(dialog.Image1->Picture(), 190, 338), white);
    QTest::mouseClick(dialog.btn_clear, Qt::LeftButton);
    // Clear brings back the exact pixels of the empty sketch.
    EXPECT_EQ(dialog.Image1->Picture(), empty);
    QTest::mouseClick(dialog.sb[4], Qt::LeftButton);
    // Type 5 at the same position lacks the through branch, so the same point stays navy while the
    // stem below it is white.
    ASSERT_EQ(dialog.State().CurLayout[3], 5);
    EXPECT_EQ(Pixel(dialog.Image1->Picture(), 190, 338), navy);
    EXPECT_EQ(Pixel(dialog.Image1->Picture(), 190, 360), white);  // the stem

    // Removing the lane leaves the leg as the empty sketch has it.
    QTest::mousePress(dialog.Image1, Qt::LeftButton, {}, QPoint(190, 350));
    QTest::mouseRelease(dialog.Image1, Qt::LeftButton, {}, QPoint(190, 350));
    EXPECT_EQ(dialog.Image1->Picture(), empty);
}

// 28 glyphs: four approach rows of seven lane types, at index row * 7 + type - 1. Westbound button
// 1 is glyph 7 and eastbound button 7 is glyph 27.
TEST(QuickEntryGlyphs, TwentyEightArrowsTurningTheWayOfTheirLeg) {
    const auto glyphs = MakeLaneUseGlyphs();
    // Black pixels on each side of the glyph's middle, across and along.
    struct Count {
        int left = 0, right = 0, top = 0, bottom = 0;
    };
    // Columns and rows 7 and 8 are counted on neither side, so a stem centred there does not tip
    // the left or right balance.
    auto count = [](const QImage& g) {
        Count c;
        for (int x = 0; x < 16; ++x)
            for (int y = 0; y < 16; ++y) {
                // Only exact black counts; the background and any other colour are skipped.
                if (g.pixelColor(x, y) != QColor(Qt::black)) continue;
                if (x < 7) ++c.left;
                if (x > 8) ++c.right;
                if (y < 7) ++c.top;
                if (y > 8) ++c.bottom;
            }
        return c;
    };
    for (int i = 0; i < 28; ++i) {
        const QImage& g = glyphs[i];
        ASSERT_EQ(g.size(), QSize(16, 16));
        // Both left corners hold one background colour in every glyph.
        EXPECT_EQ(g.pixelColor(0, 0), QColor(162, 200, 169)) << i;
        EXPECT_EQ(g.pixelColor(0, 15), QColor(162, 200, 169)) << i;
    }
    // The left-only lane (button 1) turns west on the northbound and the
    // southbound leg, south on the westbound and north on the eastbound leg;
    // the right-only lane (button 7) the other way.
    const Count n1 = count(glyphs[0]), n7 = count(glyphs[6]);
    const Count w1 = count(glyphs[7]), w7 = count(glyphs[13]);
    const Count s1 = count(glyphs[14]), s7 = count(glyphs[20]);
    const Count e1 = count(glyphs[21]), e7 = count(glyphs[27]);
    EXPECT_GT(n1.left, n1.right);
    EXPECT_GT(n7.right, n7.left);
    EXPECT_GT(s1.left, s1.right);
    EXPECT_GT(s7.right, s7.left);
    EXPECT_GT(w1.bottom, w1.top);
    EXPECT_GT(w7.top, w7.bottom);
    EXPECT_GT(e1.top, e1.bottom);
    EXPECT_GT(e7.bottom, e7.top);
    // The through lane points the way its traffic drives: its head has more
    // black than its tail.
    const Count n3 = count(glyphs[2]), s3 = count(glyphs[16]);
    // Northbound through traffic heads up the picture, so the top half has more black than the
    // bottom.
    EXPECT_GT(n3.top, n3.bottom);
    EXPECT_GT(s3.bottom, s3.top);
}

TEST_F(QuickEntryDialogTest, ButtonsCarryTheGlyphsOfTheCurrentApproach) {
    ShowDialog();
    EXPECT_EQ(dialog.State().GlyphRow, kNorthbound);
    // The button's glyph, converted to RGB32, must equal the first glyph of the northbound row in
    // Qilist.
    EXPECT_EQ(dialog.LaneGlyphs[0].toImage().convertToFormat(QImage::Format_RGB32), dialog.Qilist[0]);
    // Pressing southbound switches the buttons to row 2, glyphs 14 to 20.
    QTest::mouseClick(dialog.ssb, Qt::LeftButton);
    for (int t = 0; t < kLaneTypes; ++t)
        EXPECT_EQ(dialog.LaneGlyphs[t].toImage().convertToFormat(QImage::Format_RGB32), dialog.Qilist[14 + t]) << t;
    EXPECT_FALSE(dialog.sb[6]->icon().isNull());
}

TEST(QuickEntryForms, TheSecondDialogIsTheSameFormElsewhere) {
    ScopedMessageRecorder recorder;
    // Neither dialog is shown; both are compared in the state they are in after construction.
    TQentry_new first;
    TQentry second;
    EXPECT_EQ(first.windowTitle(), QStringLiteral("路口車道與流量輸入"));
    // Only the title and class name differ; size, geometry, initial widget state, picture and data
    // are checked equal.
    EXPECT_EQ(second.windowTitle(), ProductTitle());
    EXPECT_STREQ(second.metaObject()->className(), "TQentry");
    EXPECT_EQ(first.size(), QSize(694, 406));
    EXPECT_EQ(second.size(), first.size());
    EXPECT_EQ(first.Image1->geometry(), QRect(24, 8, 380, 380));
    EXPECT_EQ(second.Image1->geometry(), first.Image1->geometry());
    EXPECT_EQ(second.medt_rtu->geometry(), QRect(600, 248, 73, 21));
    EXPECT_EQ(second.findChild<QLabel*>(QStringLiteral("lab_e3"))->geometry(), QRect(128, 216, 38, 13));
    // Both start created: northbound down, boxes closed, the empty sketch.
    EXPECT_TRUE(second.nsb->isChecked());
    EXPECT_FALSE(second.medt_ltu->isEnabled());
    EXPECT_EQ(second.Image1->Picture(), first.Image1->Picture());
    EXPECT_EQ(second.State().Data(), first.State().Data());
}

// ---------------------------------------------------------------------------
// By hand

// Time of one whole drawing of the sketch with seven lanes on every leg. Run by hand:
//   ./gui_tests --gtest_also_run_disabled_tests --gtest_filter='*DrawingTime*'
TEST(QuickEntryDrawingTime, DISABLED_WholeSketchWithTwentyEightLanes) {
    // Draws from bare data without a dialog, so only the drawing is timed.
    QuickEntryData s;
    for (int a = 0; a < kApproaches; ++a) {
        // Digits 3, 1 and 3 give seven lanes, matching the layout's three type-1, one type-4 and
        // three type-7 lanes.
        s.LaneCount[a] = LaneMix::FromCode("3001003");
        s.LaneLayout[a] = LaneLayout::FromCode("1 1 1 4 7 7 7");
    }
    // Northbound (index 0) is made the current leg from the same counts and layout.
    s.CurCount = s.LaneCount[0];
    s.CurLayout = s.LaneLayout[0];
    const int rounds = 2000;
    QElapsedTimer timer;
    timer.start();
    qint64 checksum = 0;
    // Each drawing's pixel is summed and printed, so every result is used.
    for (int i = 0; i < rounds; ++i) checksum += DrawSketch(s).pixel(190, 338);
    // Nanoseconds to microseconds, divided by the 2000 rounds to give the time of one drawing.
    const double us = timer.nsecsElapsed() / 1000.0 / rounds;
    std::cout << "one whole drawing: " << us << " us (checksum " << checksum << ")\n";
    // The timing is also stored as a property of the test result.
    RecordProperty("microseconds", QString::number(us).toStdString());
}

// Pictures of the dialog, empty and with lanes and volumes on all four legs.
// Run by hand under a display:
//   JUNCTA_SCREENSHOT_DIR=/tmp/shots QT_QPA_PLATFORM=xcb xvfb-run -a \
//     ./gui_tests --gtest_also_run_disabled_tests --gtest_filter='*QuickEntryScreenshot*'
TEST(QuickEntryScreenshot, DISABLED_EmptyAndFilled) {
    const QString outDir = qEnvironmentVariable("JUNCTA_SCREENSHOT_DIR");
    // The output folder must be given in the environment; without it the test stops here.
    ASSERT_FALSE(outDir.isEmpty());
    QDir().mkpath(outDir);
    ScopedMessageRecorder recorder;
    TQentry_new dialog;
    dialog.show();
    QTest::qWait(300);
    EXPECT_TRUE(dialog.grab().save(QDir(outDir).filePath("quickentry-empty.png")));
    dialog.hide();
    // Initial input is set while the dialog is hidden, so the next show starts from these lanes
    // and volumes.
    dialog.State().SetLaneEditing(std::make_unique<TestLanes>(nullptr));
    dialog.State().InitLaneCount = {LaneMix::FromCode("1010001"), LaneMix::FromCode("0001002"),
                                    LaneMix::FromCode("1000010"), LaneMix::FromCode("2100011")};
    // One triple per approach, in left, through, right order.
    dialog.State().InitVolume = {{{120, 850, 95}, {60, 1234, 300}, {7, 99999, 45}, {210, 640, 12345}}};
    dialog.show();
    QTest::qWait(300);
    EXPECT_TRUE(dialog.grab().save(QDir(outDir).filePath("quickentry-lanes.png")));
    // Switching to southbound changes the lane buttons' glyphs and the current leg before the
    // third picture.
    QTest::mouseClick(dialog.ssb, Qt::LeftButton);
    QTest::qWait(100);
    EXPECT_TRUE(dialog.grab().save(QDir(outDir).filePath("quickentry-southbound.png")));
}
