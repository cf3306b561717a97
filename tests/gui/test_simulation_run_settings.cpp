// The run settings of the simulation window, the run of the simulator from
// its menu, and the two dialogs it opens (timing plan, lanes of a link).
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "doubles/ui/RecordingShell.h"
#include "platform/ui/UpDown.h"
#include "simulation/SimulatorInput.h"
#include "simulation/SimulatorRun.h"
#include "simulation/ui/Bus.h"
#include "simulation/ui/ChildForm.h"
#include "simulation/ui/Lane.h"
#include "simulation/ui/NetworkMap.h"
#include "simulation/ui/TimingPlan.h"
#include "frame_test_support.h"

namespace {

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList Items(QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    return items;
}

QPoint MapPoint(int x, int y) { return QPoint(x + NetworkGeometry::kMapLeft, y + NetworkGeometry::kMapTop); }

const QString kEndMessage = QStringLiteral("[執行模擬模式結束]：請按[執行模擬]-->[檢視輸出檔]讀取分析結果");

}  // namespace

class SimulationRunSettingsTest : public FrameTestBase {
protected:
    void SetUp() override {
        FrameTestBase::SetUp();
        frame = std::make_unique<TMainForm>();
        frame->show();
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        frame->OpenedFromFile = false;
        w = new TChiForm;
        frame->AddChildWindow(w);
        w->ProjectName = QStringLiteral("sim.ZUL");
    }
    void TearDown() override {
        w->ProjectModified = false;
        for (MarkedLineEdit* f : w->HeaderFields()) f->SetModified(false);
        frame->ClientArea()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frame.reset();
        FrameTestBase::TearDown();
    }

    // Types over what the field holds and finishes with `finish`.
    void Type(QLineEdit* field, const QString& text, Qt::Key finish = Qt::Key_Return) {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        if (!text.isEmpty()) QTest::keyClicks(field, text);
        if (finish == Qt::Key_Tab) w->page_character->setFocus(Qt::TabFocusReason);  // leaves the field
        else QTest::keyClick(field, finish);
    }
    // The stand-in simulator as "morv.exe" in the current folder: it keeps
    // the input it found and writes an output.
    void InstallSimulator() {
        QFile f(work.filePath("morv.exe"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\ncp MORV.txt '" + QFile::encodeName(home.filePath("seen")) +
                "'\nprintf 'out' > MVOUT.txt\n");
        f.close();
        ASSERT_TRUE(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    // How often the window's page was shown.
    int Pages() { return static_cast<RecordingBrowser*>(w->browser())->navigations.size(); }

    std::unique_ptr<TMainForm> frame;
    TChiForm* w = nullptr;
    ScopedShellRecorder shell;
};

TEST_F(SimulationRunSettingsTest, RunFieldsAreCheckedAndAccepted) {
    const QString none;
    const struct {
        MarkedLineEdit* TChiForm::*field;
        const char* typed;
        Qt::Key finish;
        QString warning;
        const char* shows;
    } cases[] = {
        {&TChiForm::edt_times, "", Qt::Key_Return, "輸入模擬作業次數", "1"},
        {&TChiForm::edt_times, "ab", Qt::Key_Return, "請輸入正整數", "1"},
        {&TChiForm::edt_times, "0", Qt::Key_Return, "模擬作業次數範圍:1~40", "1"},
        {&TChiForm::edt_times, "41", Qt::Key_Return, "模擬作業次數範圍:1~40", "1"},
        {&TChiForm::edt_times, "12", Qt::Key_Return, none, "12"},
        {&TChiForm::edt_times, "5", Qt::Key_Tab, none, "5"},  // leaving is no Enter here
        {&TChiForm::edt_period, "21", Qt::Key_Return, "模擬時段數範圍:1~20", "2"},
        {&TChiForm::edt_period, "x", Qt::Key_Return, "請輸入正整數", "2"},
        {&TChiForm::edt_warm, "301", Qt::Key_Tab, "熱機時間範圍:1~300(建議範圍100~300)", "200"},
        {&TChiForm::edt_warm, "0", Qt::Key_Return, "熱機時間範圍:1~300(建議範圍100~300)", "200"},
        {&TChiForm::edt_warm, "", Qt::Key_Tab, "輸入熱機時間", "200"},
        {&TChiForm::edt_warm, "150", Qt::Key_Tab, none, "150"},
        {&TChiForm::edt_duration, "14", Qt::Key_Return, "模擬時段長範圍:15~999", "300"},
        {&TChiForm::edt_duration, "1200", Qt::Key_Tab, "模擬時段長範圍:15~999", "300"},
        {&TChiForm::edt_timing, "6", Qt::Key_Return, "時制計畫套數範圍:1~5", "3"},
        {&TChiForm::edt_timing, "x", Qt::Key_Return, "請輸入時制計畫套數", "3"},
        {&TChiForm::edt_phaseN, "9", Qt::Key_Return, "時相數範圍:2~8", "2"},
        {&TChiForm::edt_phaseN, "", Qt::Key_Return, "輸入時相數", "2"},
    };
    for (const auto& c : cases) {
        MarkedLineEdit* field = w->*c.field;
        SCOPED_TRACE(field->objectName().toStdString() + " '" + c.typed + "'");
        recorder->boxes.clear();
        const int pages = Pages();
        Type(field, QString::fromUtf8(c.typed), c.finish);
        EXPECT_EQ(field->text(), c.shows);
        if (c.warning.isEmpty()) {
            EXPECT_TRUE(recorder->boxes.isEmpty());
        } else {
            ASSERT_EQ(recorder->boxes.size(), 1);
            EXPECT_EQ(recorder->boxes[0].text, c.warning);
            EXPECT_EQ(recorder->boxes[0].caption, "警告訊息視窗");
        }
        EXPECT_TRUE(w->ProjectModified);
        // Every outcome but the refusal of a non-digit rewrites the page.
        const bool checked = c.finish == Qt::Key_Return || field == w->edt_warm || field == w->edt_duration;
        const bool digitRefusal = QString::fromUtf8(c.typed).contains(QRegularExpression("[^0-9]"));
        EXPECT_EQ(Pages() > pages, checked && !digitRefusal);
    }
    // A period length that was refused leaves the stored length as it was.
    EXPECT_EQ(w->PeriodLengths[0], 300);
    // A text longer than the field takes (set, not typed) counts as out of range.
    w->edt_duration->setText(QStringLiteral("000300"));
    w->edt_duration->SetModified(true);
    recorder->boxes.clear();
    QTest::keyClick(w->edt_duration, Qt::Key_Return);
    ASSERT_EQ(recorder->boxes.size(), 1);
    EXPECT_EQ(recorder->boxes[0].text, "模擬時段長範圍:15~999");
}

TEST_F(SimulationRunSettingsTest, AcceptedCountsRefillTheirListsAndRows) {
    // Periods: the list, the arrows' position and every listed length 300.
    w->PeriodLengths[1] = 450;
    Type(w->edt_period, "4");
    EXPECT_EQ(Items(w->cbo_period), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(w->UD_period->position(), 4);
    EXPECT_EQ(w->PeriodLengths[1], 300);
    EXPECT_EQ(w->edt_duration->text(), "300");
    // A length goes to the selected period; choosing a period shows its length.
    w->cbo_period->setCurrentIndex(2);
    Type(w->edt_duration, "450", Qt::Key_Tab);
    EXPECT_EQ(w->PeriodLengths[2], 450);
    w->cbo_period->setCurrentIndex(0);
    emit w->cbo_period->activated(0);
    EXPECT_EQ(w->edt_duration->text(), "300");
    w->cbo_period->setCurrentIndex(2);
    emit w->cbo_period->activated(2);
    EXPECT_EQ(w->edt_duration->text(), "450");
    // The arrows too set every listed period back to 300.
    w->UD_period->click(UpDown::Up);
    EXPECT_EQ(Items(w->cbo_period).size(), 5);
    EXPECT_EQ(w->PeriodLengths[2], 300);
    EXPECT_EQ(w->cbo_period->currentIndex(), 0);

    // Timing plans: the plan list and the rows of plan lengths.
    auto shownRows = [this] {
        int n = 0;
        for (QLineEdit* e : w->edt_timplan) n += !e->isHidden();
        return n;
    };
    EXPECT_EQ(shownRows(), 3);
    Type(w->edt_timing, "5");
    EXPECT_EQ(Items(w->cbo_seltiming).size(), 5);
    EXPECT_EQ(shownRows(), 5);
    w->UD_timing->click(UpDown::Down);
    EXPECT_EQ(Items(w->cbo_seltiming).size(), 4);
    EXPECT_EQ(shownRows(), 4);
    EXPECT_EQ(w->edt_timplan[0]->text(), "1000");

    // Phases: the synchronised-phase list and the pedestrian phase from three phases on.
    EXPECT_FALSE(w->chk_scramble->isEnabled());
    Type(w->edt_phaseN, "3");
    EXPECT_EQ(Items(w->cbo_synphase), (QStringList{"1", "2", "3"}));
    EXPECT_TRUE(w->chk_scramble->isEnabled());
    EXPECT_TRUE(w->edt_scramble->isEnabled());
    w->UD_phaseN->click(UpDown::Down);
    EXPECT_EQ(Items(w->cbo_synphase).size(), 2);
    EXPECT_FALSE(w->chk_scramble->isEnabled());
    // A refused count goes back to the count of the list.
    w->UD_phaseN->click(UpDown::Up);
    w->UD_phaseN->click(UpDown::Up);
    Type(w->edt_phaseN, "1");
    EXPECT_EQ(w->edt_phaseN->text(), "4");
}

TEST_F(SimulationRunSettingsTest, AShortWarmUpAsksFirst) {
    for (MessageAnswer answer : {MessageAnswer::Yes, MessageAnswer::No}) {
        recorder->boxes.clear();
        recorder->answers = {answer};
        Type(w->edt_warm, "50");
        ASSERT_EQ(recorder->boxes.size(), 1);
        EXPECT_EQ(recorder->boxes[0].text, "超過建議值域(100~300)，是否確定繼續?");
        EXPECT_EQ(recorder->boxes[0].caption, "Warning");
        EXPECT_EQ(recorder->boxes[0].icon, MessageIcon::Question);
        EXPECT_EQ(recorder->boxes[0].buttons, MessageButtons::YesNo);
        const int expected = answer == MessageAnswer::Yes ? 50 : 200;
        EXPECT_EQ(w->edt_warm->text(), QString::number(expected));
        EXPECT_EQ(w->UD_warm->position(), expected);
    }
}

TEST_F(SimulationRunSettingsTest, TheRunWritesTheInputRunsTheSimulatorAndOffersBothFiles) {
    InstallSimulator();
    // A period count typed and not confirmed does not reach the file.
    Type(w->edt_period, "9", Qt::Key_Tab);
    ASSERT_EQ(w->UD_period->position(), 2);
    recorder->boxes.clear();

    w->SExe->trigger();

    QFile golden(QStringLiteral(TEST_DATA_DIR "/simulation/defaults.txt"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(ReadAll(home.filePath("seen")), golden.readAll());
    ASSERT_EQ(recorder->boxes.size(), 1);
    EXPECT_EQ(recorder->boxes[0].text, kEndMessage);
    EXPECT_EQ(recorder->boxes[0].caption, frame->windowTitle());
    EXPECT_EQ(recorder->boxes[0].icon, MessageIcon::None);
    EXPECT_TRUE(w->SInput->isEnabled());
    EXPECT_TRUE(w->SOutput->isEnabled());
    EXPECT_EQ(w->StatusPanelText(1), kEndMessage);
    w->SInput->trigger();
    w->SOutput->trigger();
    EXPECT_EQ(shell->opened, (QStringList{SimulatorInputPath(), SimulatorOutputPath()}));
    EXPECT_EQ(ReadAll(shell->opened[1]), "out");
}

TEST_F(SimulationRunSettingsTest, AFailedRunLeavesTheMenusAndTheStatusBar) {
    // No simulator in the current folder.
    w->SExe->trigger();
    ASSERT_EQ(recorder->boxes.size(), 1);
    EXPECT_EQ(recorder->boxes[0].caption, "錯誤訊息視窗");
    EXPECT_TRUE(recorder->boxes[0].text.contains(work.filePath("morv.exe")));
    EXPECT_FALSE(w->SInput->isEnabled());
    EXPECT_FALSE(w->SOutput->isEnabled());
    EXPECT_EQ(w->StatusPanelText(1), "[手動模式]");
    EXPECT_FALSE(QFile::exists(SimulatorInputPath()));
}

TEST_F(SimulationRunSettingsTest, AWindowAboutToBeFilledShowsTheFirstPeriodsLength) {
    frame->OpenedFromFile = true;
    auto* opened = new TChiForm;
    frame->AddChildWindow(opened);
    EXPECT_EQ(opened->edt_duration->text(), "300");
    EXPECT_EQ(opened->cbo_period->currentIndex(), 0);
    opened->close();
}

// ---------------------------------------------------------------------------
// The dialogs the window opens

class SimulationDialogOpenersTest : public SimulationRunSettingsTest {
protected:
    void SetUp() override {
        SimulationRunSettingsTest::SetUp();
        timing_ = std::make_unique<TTimingForm>();
        lane_ = std::make_unique<TLaneForm>();
        TimingForm = timing_.get();
        LaneForm = lane_.get();
    }
    void TearDown() override {
        TimingForm = nullptr;
        LaneForm = nullptr;
        SimulationRunSettingsTest::TearDown();
    }
    // Presses `button`; while the modal dialog is up, runs `look` and closes it.
    // False when no dialog came up.
    bool OpenWith(QPushButton* button, QDialog* dialog, const std::function<void()>& look) {
        bool shown = false;
        QTimer::singleShot(0, dialog, [&] {
            shown = dialog->isVisible();
            look();
            dialog->close();
        });
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
        return shown;
    }

    std::unique_ptr<TTimingForm> timing_;
    std::unique_ptr<TLaneForm> lane_;
};

TEST_F(SimulationDialogOpenersTest, TheTimingPlanOpensWithTheWindowsSignalSettings) {
    w->page_character->setCurrentWidget(w->tab_signal);
    Type(w->edt_timing, "4");
    w->cbo_seltiming->setCurrentIndex(3);
    Type(w->edt_phaseN, "5");
    w->chk_scramble->setChecked(true);
    w->edt_scramble->setText("20");
    const struct {
        const char* typed;  // in the phase count, not confirmed
        int phases;
    } cases[] = {{"5", 5}, {"3", 3}, {"9", 5}, {"1", 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        w->edt_phaseN->setText(QString::fromLatin1(c.typed));
        const bool shown = OpenWith(w->btn_signal, timing_.get(), [&] {
            EXPECT_EQ(timing_->edt_phaseN->text(), QString::number(c.phases));
            EXPECT_EQ(timing_->gbox_phase->height(), c.phases > 4 ? 505 : 321);
            EXPECT_TRUE(timing_->chk_scramble->isChecked());
            EXPECT_EQ(timing_->edt_scramble->text(), "20");
            EXPECT_EQ(timing_->edt_cycle->text(), "20");
            EXPECT_EQ(timing_->cbo_timing->currentText(), "4");
            // The default network: south, west, north and east.
            for (int d = 0; d < 8; ++d) {
                EXPECT_EQ(timing_->lab_dir[d]->text(), d % 2 == 0 ? QString::number(50 + d / 2) : QString());
                EXPECT_EQ(timing_->lab_dir[d]->isVisible(), d % 2 == 0);
            }
            EXPECT_TRUE(timing_->MovementButton("sp02")->isVisible());
            EXPECT_FALSE(timing_->MovementButton("sp03")->isVisible());
            EXPECT_EQ(timing_->lab_node->text(), "1");
        });
        EXPECT_TRUE(shown);
    }
    // A count that is no number: the conversion error, and no dialog.
    recorder->boxes.clear();
    w->edt_phaseN->setText("x");
    EXPECT_FALSE(OpenWith(w->btn_signal, timing_.get(), [] {}));
    ASSERT_EQ(recorder->boxes.size(), 1);
    EXPECT_EQ(recorder->boxes[0].text, "'x' is not a valid integer value.");
}

TEST_F(SimulationDialogOpenersTest, BothLaneButtonsOfferTheOutboundLinks) {
    // The north direction with a split outbound link.
    QTest::mouseClick(w->gbox_map, Qt::LeftButton, Qt::NoModifier, MapPoint(92, 40));
    ASSERT_EQ(w->Network.CurrentDirection, 4);
    w->cbo_sepout->setCurrentIndex(0);
    w->cbo_sepoutClick();
    ASSERT_EQ(w->Network.LinkTypes[4][kOutbound], 2);
    const QStringList outbound = {w->edt_out->text(), w->edt_out1->text()};
    for (QPushButton* button : {w->btn_laneout, w->btn_lanein}) {
        SCOPED_TRACE(button->objectName().toStdString());
        const bool shown = OpenWith(button, lane_.get(), [&] {
            EXPECT_EQ(lane_->lab_orig->text(), "1");
            EXPECT_EQ(lane_->lab_des->text(), "52");
            EXPECT_EQ(lane_->lab_des1->text(), "52");
            EXPECT_EQ(Items(lane_->cbo_linkno), outbound);
            EXPECT_EQ(lane_->lab_link0->text(), outbound[0]);
        });
        EXPECT_TRUE(shown);
    }
    // A closed outbound link offers no number.
    w->chk_stopout->click();
    EXPECT_TRUE(OpenWith(w->btn_lanein, lane_.get(), [&] {
        EXPECT_EQ(lane_->cbo_linkno->count(), 0);
        EXPECT_EQ(lane_->lab_link0->text(), "");
    }));
}

// The lane dialog opens centred on the screen wherever the main window
// stands; the timing and bus dialogs open centred over the main window. The
// main window stands in its normal state at two heights in turn, its centre
// above and below the screen's. (Across, the test screen is narrower than
// the main window, which keeps every dialog near the screen's middle, so
// the dialogs that follow the main window are compared by height.)
TEST_F(SimulationRunSettingsTest, TheLaneDialogOpensCentredOnTheScreenTheOthersOverTheMainWindow) {
    TLaneForm lane(frame.get());
    TTimingForm timing(frame.get());
    TBusForm bus(frame.get());
    LaneForm = &lane;
    TimingForm = &timing;
    struct Reset {
        ~Reset() { LaneForm = nullptr; TimingForm = nullptr; }
    } reset;
    // Where a dialog's centre stands while it is open.
    const auto centreWhenOpen = [](QDialog& dialog, const std::function<void()>& open) {
        QPoint centre(-1, -1);
        QTimer::singleShot(0, &dialog, [&] {
            if (dialog.isVisible()) centre = dialog.frameGeometry().center();
            dialog.close();
        });
        open();
        return centre;
    };
    const QPoint screenCentre = frame->screen()->availableGeometry().center();
    frame->showNormal();
    for (const QRect& place : {QRect(10, 10, 780, 500), QRect(10, 200, 780, 560)}) {
        SCOPED_TRACE(place.y());
        frame->setGeometry(place);
        QCoreApplication::processEvents();
        const int frameMiddle = frame->frameGeometry().center().y();
        ASSERT_GT(std::abs(frameMiddle - screenCentre.y()), 50);

        const QPoint lanes = centreWhenOpen(lane, [&] { QTest::mouseClick(w->btn_laneout, Qt::LeftButton); });
        EXPECT_LE((lanes - screenCentre).manhattanLength(), 2) << lanes.x() << "," << lanes.y();
        w->page_character->setCurrentWidget(w->tab_signal);
        const QPoint timings = centreWhenOpen(timing, [&] { QTest::mouseClick(w->btn_signal, Qt::LeftButton); });
        EXPECT_LE(std::abs(timings.y() - frameMiddle), 1) << timings.y();
        const QPoint buses = centreWhenOpen(bus, [&] { bus.exec(); });
        EXPECT_LE(std::abs(buses.y() - frameMiddle), 1) << buses.y();
    }
}

// A picture of the run settings and the signal tab under a display. Run by hand:
//   JUNCTA_SCREENSHOT_DIR=/tmp/shots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
//     ./gui_tests --gtest_also_run_disabled_tests --gtest_filter='*RunSettingsScreenshot*'
TEST_F(SimulationRunSettingsTest, DISABLED_RunSettingsScreenshot) {
    const QString outDir = qEnvironmentVariable("JUNCTA_SCREENSHOT_DIR");
    ASSERT_FALSE(outDir.isEmpty());
    QDir().mkpath(outDir);
    frame->showMaximized();
    frame->resize(1024, 768);
    Type(w->edt_phaseN, "4");
    w->page_character->setCurrentWidget(w->tab_signal);
    w->sbox_data->verticalScrollBar()->setValue(w->gbox_set->y() - 4);
    QTest::qWait(500);
    EXPECT_TRUE(frame->grab().save(QDir(outDir).filePath("simulation-run-settings.png")));
    w->sbox_data->verticalScrollBar()->setValue(w->page_character->y());
    QTest::qWait(300);
    EXPECT_TRUE(frame->grab().save(QDir(outDir).filePath("simulation-signal-tab.png")));
}
