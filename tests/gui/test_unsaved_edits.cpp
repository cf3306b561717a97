// Edits that must not be lost: every change made through the lane-group table
// and the choice of the plan's kind mark the project, so closing asks first;
// the header fields take no more than a project file holds, so nothing is cut
// when the project is saved.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTest>

#include <functional>

#include "analysis/ui/ChildForm1.h"
#include "analysis/ui/LaneGroupTable.h"
#include "analysis/ui/PhasePlanEditor.h"
#include "platform/ui/RadioChoice.h"
#include "platform/ui/InputLimit.h"
#include "project/ProjectFile.h"
#include "frame_test_support.h"

namespace {

class UnsavedEditsTest : public FrameTestBase {
protected:
    void SetUp() override {
        FrameTestBase::SetUp();
        CopyDefaultTables(work);
        frame = std::make_unique<TMainForm>();
        frame->show();
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    }
    void TearDown() override {
        for (QMdiSubWindow* sub : frame->ClientArea()->subWindowList()) {
            if (auto* w = qobject_cast<TChiForm1*>(sub->widget())) {
                w->setFocus();  // out of any edited cell
                w->ProjectModified = false;
                for (MarkedLineEdit* f : w->HeaderFields()) f->SetModified(false);
            }
        }
        frame->ClientArea()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frame.reset();
        FrameTestBase::TearDown();
    }

    TChiForm1* New() {
        frame->FileNew();
        recorder->boxes.clear();
        return qobject_cast<TChiForm1*>(frame->ActiveChild());
    }
    void Close(TChiForm1* w) {
        frame->ClientArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
        frame->FileCloseClick();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Selects what the field holds and types over it.
    static void TypeOver(QWidget* field, const QString& text) {
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
    }
    // A click on a box's indicator, as the user ticks it.
    static void Tick(QCheckBox* box) {
        box->setEnabled(true);  // as the rules that offer it do
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    }

    std::unique_ptr<TMainForm> frame;
};

constexpr int kThrough = LaneGroupIndex(0, 2);  // eastbound fast through lanes

// What a case does to the window; most of them act on its lane-group table.
using WindowAct = std::function<void(TChiForm1*)>;
WindowAct OnTable(std::function<void(LaneGroupTable*)> act) {
    return [act](TChiForm1* w) { act(w->LaneTable); };
}
void Choose(RadioChoice* radio) { QTest::mouseClick(radio, Qt::LeftButton); }

QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST_F(UnsavedEditsTest, EveryChangeThroughTheLaneGroupTableOrThePlanKindMarksTheProject) {
    using Table = LaneGroupTable;
    struct Case {
        const char* name;
        WindowAct act;
        std::function<bool(const AnalysisProject&)> changed;  // the edit reached the project
        bool marks;
        bool flagOnly = false;  // sets a change flag without marking: closing still asks
    };
    const Case cases[] = {
        {"a lane count typed, then Tab",
         OnTable([](Table* t) {
             TypeOver(t->edt_lanes[kThrough], QStringLiteral("3"));
             QTest::keyClick(t->edt_lanes[kThrough], Qt::Key_Tab);
         }),
         [](const AnalysisProject& p) { return p.Groups[kThrough].Lanes == "3"; }, true},
        {"a lane count typed, then the field clicked again",
         OnTable([](Table* t) {
             TypeOver(t->edt_lanes[kThrough], QStringLiteral("4"));
             QTest::mouseClick(t->edt_lanes[kThrough], Qt::LeftButton);
         }),
         [](const AnalysisProject& p) { return p.Groups[kThrough].Lanes == "4"; }, true},
        {"a grade typed, then another cell clicked",
         OnTable([](Table* t) {
             TypeOver(t->edt_grade[0], QStringLiteral("2"));
             QTest::mouseClick(t->edt_lanes[kThrough], Qt::LeftButton);
         }),
         [](const AnalysisProject& p) { return p.Approaches[0].Grade == "2"; }, true},
        {"a lane-group box ticked", OnTable([](Table* t) { Tick(t->chk_busstop[kThrough]); }),
         [](const AnalysisProject& p) { return p.Groups[kThrough].HasBusStop; }, true},
        // The adjacent-bus-lane box acts only at the next computation, but
        // its tick is saved with the project.
        {"the adjacent-bus-lane box ticked", OnTable([](Table* t) { Tick(t->chk_adjbus[kThrough]); }),
         [](const AnalysisProject& p) { return p.Groups[kThrough].AdjBusLane; }, true},
        {"an approach box ticked", OnTable([](Table* t) { Tick(t->chk_median[1]); }),
         [](const AnalysisProject& p) { return p.Approaches[1].HasMedian; }, true},
        {"a motorcycle ban ticked", OnTable([](Table* t) { Tick(t->chk_moto_through[2]); }),
         [](const AnalysisProject& p) { return p.Approaches[2].MotoBanThrough.Prohibited; }, true},
        // The lane-count up-down leaves the modified state and the report
        // alone; its change flag makes closing ask.
        {"the lane-count up-down",
         OnTable([](Table* t) { QTest::mouseClick(t->UD_lanes[kThrough]->upButton(), Qt::LeftButton); }),
         [](const AnalysisProject& p) { return p.Groups[kThrough].Lanes == "1"; }, false, true},
        {"the volume button",
         OnTable([](Table* t) {
             t->btn_vol[kThrough]->setEnabled(true);
             QTest::mouseClick(t->btn_vol[kThrough], Qt::LeftButton);
         }),
         [](const AnalysisProject&) { return true; }, true},
        // Nothing typed: passing through a cell or clicking into it changes nothing.
        {"a click into a cell",
         OnTable([](Table* t) { QTest::mouseClick(t->edt_lanes[kThrough], Qt::LeftButton); }),
         [](const AnalysisProject& p) { return p.Groups[kThrough].Lanes == "0"; }, false},
        {"Tab through a cell",
         OnTable([](Table* t) {
             t->edt_lanes[kThrough]->setFocus();
             QTest::keyClick(t->edt_lanes[kThrough], Qt::Key_Tab);
         }),
         [](const AnalysisProject& p) { return p.Groups[kThrough].Lanes == "0"; }, false},
        // The plan's kind: the file keeps the state of both choices.
        {"the common plans chosen", [](TChiForm1* w) { Choose(w->PhaseEditor->Radio_CommonPhase); },
         [](const AnalysisProject& p) { return p.Settings.UseCommonPlan && !p.Settings.UserPlanChosen; }, true},
        {"the user plans chosen again on a saved choice of the common plans",
         [](TChiForm1* w) {
             Choose(w->PhaseEditor->Radio_CommonPhase);
             w->ProjectModified = false;  // as after a save
             Choose(w->PhaseEditor->Radio_UserPhase);
         },
         [](const AnalysisProject& p) { return p.Settings.UserPlanChosen && !p.Settings.UseCommonPlan; }, true},
        {"a click on the kind already chosen", [](TChiForm1* w) { Choose(w->PhaseEditor->Radio_UserPhase); },
         [](const AnalysisProject& p) { return p.Settings.UserPlanChosen && !p.Settings.UseCommonPlan; }, false},
    };
    for (const Case& c : cases) {
        QPointer<TChiForm1> w = New();
        ASSERT_FALSE(w->ProjectModified) << c.name;
        c.act(w);
        EXPECT_TRUE(c.changed(w->Project)) << c.name;
        EXPECT_EQ(w->ProjectModified, c.marks) << c.name;
        EXPECT_EQ(frame->FileSaveItem->isEnabled(), c.marks) << c.name;
        if (c.marks) EXPECT_EQ(w->StatusPanelText(0), QStringLiteral("請按計算鍵重新分析")) << c.name;

        // Closing asks exactly when something was changed.
        recorder->answers = {MessageAnswer::No};
        Close(w);
        EXPECT_EQ(recorder->boxes.size(), c.marks || c.flagOnly ? 1 : 0) << c.name;
        EXPECT_TRUE(w.isNull()) << c.name;
        recorder->answers.clear();
    }
}

TEST_F(UnsavedEditsTest, ClosingRightAfterOneTypedKeyStillAsks) {
    // One key over the lane count leaves the field holding the change; the
    // window is closed with the field still focused.
    QPointer<TChiForm1> w = New();
    TypeOver(w->LaneTable->edt_lanes[kThrough], QStringLiteral("2"));
    ASSERT_EQ(w->Project.Groups[kThrough].Lanes, QStringLiteral("2"));
    recorder->answers = {MessageAnswer::Cancel};
    Close(w);
    ASSERT_EQ(recorder->boxes.size(), 1);
    EXPECT_EQ(recorder->boxes[0].text, QStringLiteral("您要將變更儲存到INTERSECTION1嗎？"));
    ASSERT_FALSE(w.isNull());
    EXPECT_TRUE(w->ProjectModified);
}

TEST_F(UnsavedEditsTest, ASavedValueIsNotAskedAboutAgain) {
    // A lane count typed and taken with Enter, the focus still in its field,
    // then saved: closing has nothing left to ask about.
    QPointer<TChiForm1> w = New();
    TypeOver(w->LaneTable->edt_lanes[kThrough], QStringLiteral("2"));
    QTest::keyClick(w->LaneTable->edt_lanes[kThrough], Qt::Key_Return);
    ASSERT_TRUE(w->LaneTable->edt_lanes[kThrough]->hasFocus());
    w->ProjectPath = work.filePath(QStringLiteral("saved.ZUL"));
    frame->SaveWindow(w);
    ASSERT_FALSE(w->ProjectModified);
    recorder->boxes.clear();
    Close(w);
    EXPECT_TRUE(recorder->boxes.isEmpty());
    EXPECT_TRUE(w.isNull());
}

// A project opened from its file, its plan's kind then chosen the other way:
// closing asks; Cancel, and a Yes whose save fails, keep the window open with
// the choice; No drops it; Yes saves it. Both ways round.
TEST_F(UnsavedEditsTest, APlanKindChosenInAnOpenedProjectIsAskedAboutBeforeItIsLost) {
    for (const bool savedCommon : {false, true}) {
        SCOPED_TRACE(savedCommon ? "saved with the common plans" : "saved with the user plans");
        const QString path = work.filePath(savedCommon ? QStringLiteral("common.ZUL") : QStringLiteral("user.ZUL"));
        {
            TChiForm1* w = New();
            if (savedCommon) Choose(w->PhaseEditor->Radio_CommonPhase);
            w->ProjectPath = path;
            frame->SaveWindow(w);
            ASSERT_FALSE(w->ProjectModified);
            Close(w);
        }
        const QByteArray saved = ReadBytes(path);
        auto openAndChooseTheOtherKind = [&]() -> TChiForm1* {
            recorder->boxes.clear();
            if (frame->OpenProjectFile(path, ProjectOpener::OpenCommand) != 1) return nullptr;
            auto* w = qobject_cast<TChiForm1*>(frame->ActiveChild());
            EXPECT_FALSE(w->ProjectModified);
            EXPECT_EQ(w->PhaseEditor->Radio_CommonPhase->isChecked(), savedCommon);
            Choose(savedCommon ? w->PhaseEditor->Radio_UserPhase : w->PhaseEditor->Radio_CommonPhase);
            return w;
        };
        const QString question = QStringLiteral("您要將變更儲存到") + path + QStringLiteral("嗎？");

        QPointer<TChiForm1> w = openAndChooseTheOtherKind();
        ASSERT_FALSE(w.isNull());
        recorder->answers = {MessageAnswer::Cancel};
        Close(w);
        ASSERT_EQ(recorder->boxes.size(), 1);
        EXPECT_EQ(recorder->boxes[0].text, question);
        ASSERT_FALSE(w.isNull());
        EXPECT_TRUE(w->ProjectModified);
        EXPECT_EQ(w->Project.Settings.UseCommonPlan, !savedCommon);

        // The save fails (its folder is gone): told, and the window stays.
        w->ProjectPath = work.filePath(QStringLiteral("gone/x.ZUL"));
        recorder->boxes.clear();
        recorder->answers = {MessageAnswer::Yes};
        Close(w);
        ASSERT_EQ(recorder->boxes.size(), 2);
        EXPECT_EQ(recorder->boxes[1].caption, QStringLiteral("錯誤訊息視窗"));
        ASSERT_FALSE(w.isNull());
        EXPECT_TRUE(w->ProjectModified);

        w->ProjectPath = path;
        recorder->boxes.clear();
        recorder->answers = {MessageAnswer::No};
        Close(w);
        EXPECT_EQ(recorder->boxes.size(), 1);
        EXPECT_TRUE(w.isNull());
        EXPECT_EQ(ReadBytes(path), saved);

        w = openAndChooseTheOtherKind();
        ASSERT_FALSE(w.isNull());
        recorder->answers = {MessageAnswer::Yes};
        Close(w);
        EXPECT_TRUE(w.isNull());
        const ProjectReadResult r = ReadProjectFile(path);
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.Contents.CommonPlanFlag, !savedCommon);
        EXPECT_EQ(r.Contents.UserPlanFlag, savedCommon);
        recorder->answers.clear();
    }
}

TEST_F(UnsavedEditsTest, HeaderFieldsTakeNoMoreThanAProjectFileHolds) {
    TChiForm1* w = New();
    for (MarkedLineEdit* f : w->HeaderFields()) EXPECT_EQ(InputByteLimitOf(f), kMaxTokenBytes) << f->objectName().toStdString();

    const QString twoByte(126, QChar(u'路'));  // 252 bytes in Big5
    // Chinese text arrives from the input method, Latin letters and blanks as keys.
    auto viaInputMethod = [](QWidget* f, const QString& text) {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(f, &commit);
    };
    auto viaKey = [](QWidget* f, const QString& text) { QTest::keyClicks(f, text); };
    struct Case {
        const char* name;
        QString before;
        std::function<void(QWidget*, const QString&)> type;
        QString typed;
        bool taken;
    };
    const Case cases[] = {
        {"to 252 bytes by the input method", QString(), viaInputMethod, twoByte, true},
        {"a letter to 253 bytes", twoByte, viaKey, QStringLiteral("a"), true},
        {"a character to 254 bytes", twoByte, viaInputMethod, QStringLiteral("路"), false},
        {"a blank, stored as a full-width blank, to 254 bytes", twoByte, viaKey, QStringLiteral(" "), false},
        {"a letter past 253 bytes", twoByte + QStringLiteral("a"), viaKey, QStringLiteral("b"), false},
        {"letters up to 253 bytes", QString(250, QLatin1Char('x')), viaKey, QStringLiteral("abc"), true},
        {"a paste past 253 bytes", QString(), viaInputMethod, QString(127, QChar(u'路')), false},
    };
    MarkedLineEdit* field = w->edt_prodescript;
    for (const Case& c : cases) {
        field->setText(c.before);
        field->setFocus();
        field->end(false);
        c.type(field, c.typed);
        EXPECT_EQ(field->text(), c.taken ? c.before + c.typed : c.before) << c.name;
        EXPECT_EQ(w->Project.Header.Description, field->text()) << c.name;
    }

    // What the field took is saved whole and reads back unchanged.
    field->setText(twoByte);
    field->end(false);
    QTest::keyClicks(field, QStringLiteral("a"));
    const QString path = work.filePath(QStringLiteral("long.ZUL"));
    ASSERT_TRUE(WriteAnalysisProject(w->Project, path));
    const ProjectReadResult r = ReadProjectFile(path);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.Contents.Analysis.Header.Description, twoByte + QStringLiteral("a"));
}
