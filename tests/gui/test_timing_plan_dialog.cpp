/*
 * Tests TTimingForm: how its phase panel is laid out for a given phase count and pedestrian
 * (scramble) phase, how interval fields are checked and summed into the cycle, how phase diagrams
 * are selected, and how movement buttons draw into the selected diagram and save it as a bitmap.
 * The fixture points JUNCTA_USER_HOME at a temporary folder before each test, and Open fills the
 * form the way the simulation window does and shows it once. Message boxes and beeps go to a
 * recorder, so checks read their text, caption and icon. Most checks pin exact pixels and
 * geometry.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "doubles/RecordingMessages.h"
#include "platform/UserFolders.h"
#include "platform/ui/UpDown.h"
#include "simulation/ui/TimingPlan.h"

namespace {

// Colours the pixel checks compare against: navy and green arrow pens, sky-blue frames and
// crossing walks, and a white background.
const QColor kNavy(0x00, 0x00, 0x80);
const QColor kGreen(0x00, 0x80, 0x00);
const QColor kSky(0xA6, 0xCA, 0xF0);
const QColor kWhite(Qt::white);

// All eight directions active, the default for Open.
std::array<bool, 8> AllActive() {
    std::array<bool, 8> a;
    a.fill(true);
    return a;
}

// True when every pixel is white, meaning nothing is drawn. An empty image also counts as white.
bool AllWhite(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != kWhite) return false;
    return true;
}

class TimingPlanDialogTest : public ::testing::Test {
protected:
    // The home variable is redirected to tmp and restored in TearDown. The save tests expect the
    // diagram folder to start with no zulp files.
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        oldHome_ = qgetenv("JUNCTA_USER_HOME");
        qputenv("JUNCTA_USER_HOME", tmp.path().toLocal8Bit());
    }
    void TearDown() override { qputenv("JUNCTA_USER_HOME", oldHome_); }

    // Opens the dialog as the simulation window does, but without waiting.
    void Open(int phases, bool scramble, const QString& scrambleLength = QStringLiteral("0"),
              const std::array<bool, 8>& active = AllActive()) {
        // Labels 50 to 57 give each direction a distinct text.
        for (int d = 0; d < 8; ++d) form.lab_dir[d]->setText(QString::number(50 + d));
        // "1" is the text lab_node shows, as OnlyMovementsBetweenActiveDirectionsHaveButtons
        // checks.
        form.ShowMovementButtons(active, QStringLiteral("1"));
        form.cbo_timing->setCurrentText(QStringLiteral("2"));
        form.chk_scramble->setChecked(scramble);
        form.edt_scramble->setText(scrambleLength);
        // The cycle starts equal to the scramble length;
        // TheCycleAddsUpThePhasesAndThePedestrianPhase checks it still reads that before any field
        // is typed.
        form.edt_cycle->setText(scrambleLength);
        // The edits and diagrams are created only once. Later Opens lay out the same controls
        // again, so typed text and drawn pictures carry over between Opens.
        if (!form.ControlsCreated) {
            form.CreateIntervalEdits();
            form.CreatePhaseImages();
        }
        form.LayoutPhasePanel(phases, scramble);
        // Shown and activated only the first time. The form must be the active window so that
        // focus and key clicks reach its fields.
        if (!form.isVisible()) {
            form.show();
            form.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        }
    }
    // Click to focus, select all and delete to empty the field, type, then finish with Enter or
    // Tab so the field's check on Enter or on leaving runs.
    void Type(QLineEdit* field, const QString& text, Qt::Key finish = Qt::Key_Return) {
        QTest::mouseClick(field, Qt::LeftButton);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
        QTest::keyClick(field, finish);
    }
    // One bitmap per phase, numbered from 1: phase index 0 is zulp1.bmp.
    QString DiagramFile(int phaseNumber) {
        return WritableProgramFolder() + QStringLiteral("zulp%1.bmp").arg(phaseNumber);
    }
    // Buttons are found by object name such as "sp04". A missing one fails the test here instead
    // of crashing on the click.
    void Press(const char* button) {
        QToolButton* b = form.MovementButton(QString::fromLatin1(button));
        ASSERT_NE(b, nullptr) << button;
        QTest::mouseClick(b, Qt::LeftButton);
    }

    QTemporaryDir tmp;
    ScopedMessageRecorder recorder;
    TTimingForm form;

private:
    QByteArray oldHome_;
};

}  // namespace

// Rows of four: 3 phases show one row of interval fields (4) and a 321-high box; 5 phases show
// both rows (8) and a 505-high box. With scramble, 4 phases still use one row, and the last phase
// is the pedestrian one.
TEST_F(TimingPlanDialogTest, LayoutFollowsThePhaseCountAndThePedestrianPhase) {
    const struct {
        int phases;
        bool scramble;
        int shownDiagrams;    // diagrams 1..shownDiagrams are shown
        int intervalRows;     // phases whose interval fields are shown
        int enabledPhases;    // phases whose interval fields are enabled
        int phaseBoxHeight;
    } cases[] = {
        {3, false, 3, 4, 3, 321},
        {5, false, 5, 8, 5, 505},
        {4, true, 4, 4, 4, 321},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phases);
        Open(c.phases, c.scramble);
        EXPECT_EQ(form.edt_phaseN->text(), QString::number(c.phases));
        EXPECT_EQ(form.UD_phaseN->position(), c.phases);
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(form.Img_phase[i]->isVisible(), i < c.shownDiagrams) << i;
            EXPECT_EQ(form.edt_green[i]->isVisible(), i < c.intervalRows) << i;
            EXPECT_EQ(form.edt_pedf[i]->isVisible(), i < c.intervalRows) << i;
            EXPECT_EQ(form.edt_pedw[i]->isEnabled(), i < c.enabledPhases) << i;
            // With scramble the last phase keeps its walk field enabled while its green, red and
            // diagram are disabled. For 4 phases this is index 3.
            const bool vehicleOpen = i < c.enabledPhases && !(c.scramble && i == c.phases - 1);
            EXPECT_EQ(form.edt_green[i]->isEnabled(), vehicleOpen) << i;
            EXPECT_EQ(form.edt_red[i]->isEnabled(), vehicleOpen) << i;
            if (i < c.shownDiagrams) EXPECT_EQ(form.Img_phase[i]->isEnabled(), vehicleOpen) << i;
            // Shapes and captions of the second row show only beyond four phases.
            EXPECT_EQ(form.Shape[i]->isVisible(), i < 4 || c.phases > 4) << i;
            EXPECT_EQ(form.PhaseCaption[i]->isVisible(), i < 4 || c.phases > 4) << i;
        }
        EXPECT_EQ(form.gbox_phase->height(), c.phaseBoxHeight);
        // The main box is 120 taller and the form 18 taller again; for 3 phases that is 321, 441
        // and 459.
        EXPECT_EQ(form.gbox_main->height(), c.phaseBoxHeight + 120);
        EXPECT_EQ(form.height(), c.phaseBoxHeight + 120 + 18);
        // Second-row intervals sit below the second row of diagrams.
        EXPECT_EQ(form.edt_amber[5]->pos(), QPoint(30 + 84, 404));
        EXPECT_EQ(form.Img_phase[6]->pos(), QPoint(10 + 168, 294));

        // The last phase's diagram, which is the pedestrian one when scramble is on.
        const QImage& last = form.Img_phase[c.phases - 1]->Picture();
        if (c.scramble) {
            // The four crossing walks of the pedestrian phase, in sky blue.
            for (QPoint p : {QPoint(19, 38), QPoint(38, 19), QPoint(10, 47), QPoint(47, 48)})
                EXPECT_EQ(last.pixelColor(p), kSky) << p.x() << "," << p.y();
            // The middle of the crossing stays white.
            EXPECT_EQ(last.pixelColor(38, 38), kWhite);
        } else {
            EXPECT_TRUE(AllWhite(last));
        }
    }
}

// Each case starts from the first phase's fields at 0 and a cycle of 77. An out-of-range number
// brings a warning and resets the field (green to 10, amber and red to 3). Empty, non-numeric or
// negative text only beeps and resets. A valid value re-sums the cycle: 120 with the rest at 0
// gives 120. A rejected value leaves 77.
TEST_F(TimingPlanDialogTest, IntervalsAreCheckedOnEnterAndOnLeaving) {
    const struct {
        IntervalKind kind;
        const char* typed;
        Qt::Key finish;
        const char* shows;
        const char* warning;  // null: no message box
        bool beepOnly;
        const char* cycle;
    } cases[] = {
        {IntervalKind::Green, "121", Qt::Key_Return, "10", "綠燈長度範圍0 ～ 120", false, "77"},
        {IntervalKind::Green, "120", Qt::Key_Return, "120", nullptr, false, "120"},
        {IntervalKind::Green, "", Qt::Key_Return, "10", nullptr, true, "77"},
        {IntervalKind::Green, "1a", Qt::Key_Return, "10", nullptr, true, "77"},
        {IntervalKind::Green, "-1", Qt::Key_Tab, "10", nullptr, true, "77"},
        {IntervalKind::Amber, "11", Qt::Key_Return, "3", "黃燈長度範圍0 ～ 10", false, "77"},
        {IntervalKind::Red, "11", Qt::Key_Tab, "3", "紅燈長度範圍0 ～ 10", false, "77"},
        {IntervalKind::Red, "10", Qt::Key_Tab, "10", nullptr, false, "10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Open(2, false, QStringLiteral("77"));
        // setText runs no check, so the cycle still reads 77 until a typed value is accepted.
        for (QLineEdit* e : {form.edt_green[0], form.edt_amber[0], form.edt_red[0]}) e->setText("0");
        recorder->boxes.clear();
        recorder->beeps.clear();
        QLineEdit* field = c.kind == IntervalKind::Green   ? form.edt_green[0]
                           : c.kind == IntervalKind::Amber ? form.edt_amber[0]
                                                           : form.edt_red[0];
        Type(field, QString::fromUtf8(c.typed), c.finish);
        EXPECT_EQ(field->text(), c.shows);
        if (c.warning) {
            ASSERT_EQ(recorder->boxes.size(), 1);
            EXPECT_EQ(recorder->boxes[0].text, QString::fromUtf8(c.warning));
            EXPECT_EQ(recorder->boxes[0].caption, "警告訊息視窗");
        } else {
            EXPECT_TRUE(recorder->boxes.isEmpty());
        }
        if (c.beepOnly) EXPECT_EQ(recorder->beeps, QList<BeepKind>{BeepKind::Exclamation});
        if (!c.warning && !c.beepOnly) EXPECT_TRUE(recorder->beeps.isEmpty());
        EXPECT_EQ(form.edt_cycle->text(), c.cycle);
        // A reset leaves nothing pending: Enter again changes nothing.
        if (c.shows != QString::fromUtf8(c.typed)) EXPECT_FALSE(field->isModified());
    }
}

// 3 phases: (40+3+2) + (20+3+2) + (10+3+1) = 45 + 25 + 14 = 84. With scramble: 35 + 30 + 20 = 85,
// plus the scramble length 20, gives 105.
TEST_F(TimingPlanDialogTest, TheCycleAddsUpThePhasesAndThePedestrianPhase) {
    const struct {
        int phases;
        bool scramble;
        const char* scrambleLength;
        int intervals[3][3];
        const char* cycle;
    } cases[] = {
        {3, false, "0", {{40, 3, 2}, {20, 3, 2}, {10, 3, 1}}, "84"},
        {4, true, "20", {{30, 3, 2}, {25, 3, 2}, {15, 3, 2}}, "105"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cycle);
        Open(c.phases, c.scramble, QString::fromLatin1(c.scrambleLength));
        // The pedestrian phase's own intervals do not count.
        form.edt_green[3]->setText(QStringLiteral("99"));
        EXPECT_EQ(form.edt_cycle->text(), QString::fromLatin1(c.scrambleLength));  // as opened
        for (int i = 0; i < 3; ++i) {
            Type(form.edt_green[i], QString::number(c.intervals[i][0]));
            Type(form.edt_amber[i], QString::number(c.intervals[i][1]));
            Type(form.edt_red[i], QString::number(c.intervals[i][2]));
        }
        EXPECT_EQ(form.edt_cycle->text(), c.cycle);
    }
    // A cycle text that is no number stops the sum with the conversion error;
    // the cycle keeps its text.
    QTest::mouseClick(form.edt_green[0], Qt::LeftButton);  // leaves the last field with its sum
    ASSERT_TRUE(recorder->boxes.isEmpty());
    // The scramble text "x" cannot be converted when the cycle is summed. The cycle is set to 50
    // first, to show it keeps its old text when the conversion error comes.
    Open(2, true, QStringLiteral("x"));
    form.edt_cycle->setText(QStringLiteral("50"));
    Type(form.edt_green[0], QStringLiteral("30"));
    ASSERT_EQ(recorder->boxes.size(), 1);
    EXPECT_EQ(recorder->boxes[0].text, "'x' is not a valid integer value.");
    EXPECT_EQ(form.edt_cycle->text(), "50");
}

TEST_F(TimingPlanDialogTest, ReopeningWithFewerPhasesKeepsWhatWasTyped) {
    // Four phases with the pedestrian phase last, a typed value in phase 3, and an arrow drawn
    // into the selected diagram 1.
    Open(4, true, QStringLiteral("5"));
    Type(form.edt_green[2], QStringLiteral("30"));
    QTest::mouseClick(form.Img_phase[1], Qt::LeftButton);
    Press("sp04");
    ASSERT_FALSE(AllWhite(form.Img_phase[1]->Picture()));
    Open(2, false);
    // The last phase's diagram starts white again, its arrows gone.
    EXPECT_TRUE(AllWhite(form.Img_phase[1]->Picture()));
    EXPECT_EQ(form.edt_phaseN->text(), "2");
    // The typed 30 survives even though phase 3 is now outside the two phases and disabled.
    EXPECT_EQ(form.edt_green[2]->text(), "30");
    EXPECT_FALSE(form.edt_green[2]->isEnabled());
    EXPECT_FALSE(form.Img_phase[2]->isVisible());
    EXPECT_FALSE(form.Img_phase[3]->isVisible());
    Type(form.edt_green[0], QStringLiteral("12"));
    // The 30 in phase 3 is not summed.
    EXPECT_EQ(form.edt_cycle->text(), "12");  // phases 1 and 2 only
    // The diagram that was the pedestrian phase can be picked again.
    Open(5, false);
    // Index 3 was the pedestrian phase at the first Open; with five phases and no scramble it is
    // enabled again.
    EXPECT_TRUE(form.Img_phase[3]->isEnabled());
    EXPECT_TRUE(form.edt_green[3]->isEnabled());
}

TEST_F(TimingPlanDialogTest, EnterAtTheFirstOpeningPressesTheUnseenResetButton) {
    Open(5, false);
    // Selecting directly through PhaseImageClick leaves the focus on btn_reset, as asserted below.
    form.PhaseImageClick(0);  // a framed diagram
    ASSERT_FALSE(AllWhite(form.Img_phase[0]->Picture()));
    ASSERT_EQ(QApplication::focusWidget(), form.btn_reset);
    // It lies outside its box, so nothing of it is seen.
    EXPECT_FALSE(form.gbox_phase->rect().intersects(form.btn_reset->geometry()));

    // Enter goes to the focused reset button: every diagram is cleared and the phase count drops
    // to 2.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    for (int i = 0; i < 8; ++i) EXPECT_TRUE(AllWhite(form.Img_phase[i]->Picture())) << i;
    EXPECT_EQ(form.edt_phaseN->text(), "2");
    EXPECT_EQ(form.UD_phaseN->position(), 2);
    EXPECT_EQ(form.gbox_phase->height(), 505);  // the layout stays
    EXPECT_TRUE(form.PhaseSelected[0]);         // and so does the selection
}

TEST_F(TimingPlanDialogTest, TabWalksTheIntervalEditsKindByKind) {
    // Eight phases make all 40 interval edits shown and enabled. The expected order is every
    // green, then amber, red, walk and flash, each from phase 1 to 8.
    Open(8, false);
    form.edt_green[0]->setFocus();
    QList<QLineEdit*> expected;
    for (auto* edits : {&form.edt_green, &form.edt_amber, &form.edt_red, &form.edt_pedw, &form.edt_pedf})
        for (QLineEdit* e : *edits) expected.append(e);
    for (int k = 1; k < expected.size(); ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), expected[k]) << k;
    }
}

TEST_F(TimingPlanDialogTest, ClickingADiagramSelectsItInsideASkyBlueFrame) {
    Open(4, false);
    // Clicking diagram 2 after diagram 1 leaves both drawn with a frame, but only the last click
    // counts as selected.
    QTest::mouseClick(form.Img_phase[1], Qt::LeftButton);
    QTest::mouseClick(form.Img_phase[2], Qt::LeftButton);
    for (int i : {1, 2}) {
        // (1, 38) lies on the frame's left edge; (38, 38) is the centre, still white.
        EXPECT_EQ(form.Img_phase[i]->Picture().pixelColor(1, 38), kSky) << i;
        EXPECT_EQ(form.Img_phase[i]->Picture().pixelColor(38, 38), kWhite) << i;
    }
    EXPECT_EQ(form.PhaseSelected, (std::array<bool, 8>{false, false, true, false, false, false, false, false}));
}

TEST_F(TimingPlanDialogTest, MovementButtonsDrawIntoTheSelectedDiagramAndSaveIt) {
    Open(4, false);
    // No diagram picked yet: nothing is drawn and no file is written.
    Press("sp04");
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(AllWhite(form.Img_phase[i]->Picture()));
    EXPECT_TRUE(QDir(WritableProgramFolder()).entryList({"zulp*"}).isEmpty());

    const struct {
        int phase;
        const char* button;
        QColor pen;
        QList<QPoint> onArrow;
        QPoint offArrow;
    } cases[] = {
        {1, "sp04", kNavy, {{38, 70}, {38, 60}, {38, 55}}, {30, 60}},
        {0, "sp16", kGreen, {{8, 68}, {16, 68}, {20, 71}}, {12, 72}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(form.Img_phase[c.phase], Qt::LeftButton);
        Press(c.button);
        const QImage& picture = form.Img_phase[c.phase]->Picture();
        for (QPoint p : c.onArrow) EXPECT_EQ(picture.pixelColor(p), c.pen) << p.x() << "," << p.y();
        EXPECT_EQ(picture.pixelColor(c.offArrow), kWhite);
        const QImage saved(DiagramFile(c.phase + 1));
        ASSERT_FALSE(saved.isNull());
        EXPECT_EQ(saved.size(), QSize(76, 76));
        // The bitmap may be stored in another pixel format, so both images are converted to RGB32
        // before they are compared.
        EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), picture.convertToFormat(QImage::Format_RGB32));
    }
    // Only the phases that were drawn have files.
    EXPECT_EQ(QDir(WritableProgramFolder()).entryList({"zulp*"}), (QStringList{"zulp1.bmp", "zulp2.bmp"}));
}

TEST_F(TimingPlanDialogTest, AHiddenSelectedPhaseIsStillDrawnAndSaved) {
    Open(4, false);
    QTest::mouseClick(form.Img_phase[3], Qt::LeftButton);
    // Reopening with two phases hides diagram 4 but keeps it selected.
    Open(2, false);
    ASSERT_FALSE(form.Img_phase[3]->isVisible());
    Press("sp44");
    // Drawn and saved as zulp4.bmp even though hidden.
    EXPECT_EQ(form.Img_phase[3]->Picture().pixelColor(38, 8), kNavy);
    EXPECT_TRUE(QFile::exists(DiagramFile(4)));
}

TEST_F(TimingPlanDialogTest, ADiagramThatCannotBeSavedIsReportedAndTheArrowStays) {
    Open(2, false);
    QTest::mouseClick(form.Img_phase[0], Qt::LeftButton);
    // A plain file where the folder of the diagrams belongs.
    const QString folder = QDir::cleanPath(WritableProgramFolder());
    // Makes the parent folder, then a plain file at the path where the diagram folder belongs, so
    // writing zulp1.bmp cannot succeed.
    QDir().mkpath(QFileInfo(folder).path());
    {
        QFile blocker(folder);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    Press("sp04");
    // The arrow stays in the picture after the failed save; the error comes as one stop-icon box
    // naming the file.
    EXPECT_EQ(form.Img_phase[0]->Picture().pixelColor(38, 60), kNavy);
    ASSERT_EQ(recorder->boxes.size(), 1);
    EXPECT_TRUE(recorder->boxes[0].text.startsWith("Cannot create file")) << recorder->boxes[0].text.toStdString();
    EXPECT_TRUE(recorder->boxes[0].text.contains("zulp1.bmp"));
    EXPECT_EQ(recorder->boxes[0].icon, MessageIcon::Stop);
}

TEST_F(TimingPlanDialogTest, OnlyMovementsBetweenActiveDirectionsHaveButtons) {
    // South, west and east active: the node's label, their labels, and the
    // movements among them.
    std::array<bool, 8> active{};
    // Directions 0, 2 and 6 are active; their labels show and the other five are hidden.
    active[0] = active[2] = active[6] = true;
    Open(2, false, "0", active);
    EXPECT_EQ(form.lab_node->text(), "1");
    for (int d = 0; d < 8; ++d) EXPECT_EQ(form.lab_dir[d]->isVisible(), active[d]) << d;
    QStringList shown;
    for (QToolButton* b : form.MovementButtons)
        if (b->isVisible()) shown.append(b->objectName());
    // The visible buttons are exactly the six ordered pairs of distinct active directions; no
    // button naming a direction twice is shown here.
    EXPECT_EQ(shown, (QStringList{"sp02", "sp06", "sp24", "sp26", "sp62", "sp64"}));
    // sp02 (south to west) sits in the west cell of the south box.
    EXPECT_EQ(form.MovementButton("sp02")->parentWidget(), form.gbox_dir[0]);
    // Its place inside the south box, which itself sits at (112, 215) in the form.
    EXPECT_EQ(form.MovementButton("sp02")->geometry(), QRect(5, 39, 25, 25));
    EXPECT_EQ(form.gbox_dir[0]->geometry().topLeft(), QPoint(112, 215));
}

// A picture of the dialog with five phases, the last the pedestrian phase,
// and a few movements drawn. Run by hand under a display:
//   JUNCTA_SCREENSHOT_DIR=/tmp/shots QT_QPA_PLATFORM=xcb xvfb-run -a \
//     ./gui_tests --gtest_also_run_disabled_tests --gtest_filter='*Screenshot*'
TEST_F(TimingPlanDialogTest, DISABLED_ScreenshotFivePhasesWithThePedestrianPhase) {
    const QString outDir = qEnvironmentVariable("JUNCTA_SCREENSHOT_DIR");
    ASSERT_FALSE(outDir.isEmpty());
    QDir().mkpath(outDir);
    std::array<bool, 8> active{};
    // Five active directions and five phases with the pedestrian phase last. The first four phases
    // get their greens and 3 and 2 for amber and red.
    active[0] = active[2] = active[4] = active[6] = active[5] = true;
    Open(5, true, QStringLiteral("20"), active);
    const int greens[4] = {40, 25, 30, 15};
    for (int i = 0; i < 4; ++i) {
        Type(form.edt_green[i], QString::number(greens[i]));
        Type(form.edt_amber[i], QStringLiteral("3"));
        Type(form.edt_red[i], QStringLiteral("2"));
    }
    const struct {
        int phase;
        QList<const char*> buttons;
    } plan[] = {{0, {"sp04", "sp44", "sp06", "sp46"}}, {1, {"sp02", "sp42"}}, {2, {"sp24", "sp64", "sp26", "sp66"}},
                {3, {"sp22", "sp62", "sp53"}}};
    for (const auto& p : plan) {
        QTest::mouseClick(form.Img_phase[p.phase], Qt::LeftButton);
        for (const char* b : p.buttons) Press(b);
    }
    // Lets painting finish before the form is grabbed.
    QTest::qWait(200);
    EXPECT_TRUE(form.grab().save(QDir(outDir).filePath("timing-plan.png")));
}
