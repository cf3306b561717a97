#pragma once
// Shared set-up of the lane-group and volume tests: the frame with the
// default parameter tables in its working folder, the volume dialog made as
// start-up makes it, recorders for messages, help and modal dialogs, and the
// keys and clicks a user gives the analysis window.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>

#include "analysis/ProjectFields.h"
#include "analysis/ui/ChildForm1.h"
#include "analysis/ui/LaneGroupTable.h"
#include "analysis/ui/Volume.h"
#include "platform/ui/HtmlHelp.h"
#include "doubles/ui/RecordingHelp.h"
#include "doubles/ui/ScriptedModalRunner.h"
#include "frame_test_support.h"

// Every lane-group and approach field of a project as "key[index]" -> text
// (flags as 1 and 0), read through the field tables: two snapshots differ
// exactly in the fields that moved.
inline QMap<QString, QString> FieldTexts(AnalysisProject& p) {
    QMap<QString, QString> out;
    for (int g = 0; g < kLaneGroups; ++g)
        for (const FieldRow<LaneGroup>& row : LaneGroupFieldRows()) {
            const QString key = QStringLiteral("%1[%2]").arg(QString::fromLatin1(row.Info.Key)).arg(g);
            if (row.Text) out[key] = row.Text(p.Groups[g]);
            else if (row.Flag) out[key] = row.Flag(p.Groups[g]) ? "1" : "0";
            else if (row.Int) out[key] = QString::number(row.Int(p.Groups[g]));
        }
    for (int a = 0; a < kApproaches; ++a)
        for (const FieldRow<ApproachData>& row : ApproachFieldRows()) {
            const QString key = QStringLiteral("%1[%2]").arg(QString::fromLatin1(row.Info.Key)).arg(a);
            if (row.Text) out[key] = row.Text(p.Approaches[a]);
            else if (row.Flag) out[key] = row.Flag(p.Approaches[a]) ? "1" : "0";
        }
    for (int g = 0; g < kLaneGroups; ++g)
        for (int c = 0; c < kVolumeColumns; ++c) out[QStringLiteral("Volume[%1][%2]").arg(g).arg(c)] = QString::number(p.VolumeTable[g][c]);
    return out;
}

// The keys whose texts differ between two snapshots.
inline QStringList ChangedKeys(const QMap<QString, QString>& before, const QMap<QString, QString>& after) {
    QStringList keys;
    for (auto it = after.constBegin(); it != after.constEnd(); ++it)
        if (before.value(it.key()) != it.value()) keys << it.key();
    return keys;
}

class LaneWindowTest : public FrameTestBase {
protected:
    void SetUp() override {
        FrameTestBase::SetUp();
        CopyDefaultTables(work);
        frame = std::make_unique<TMainForm>();
        VolForm = new TVolForm(frame.get());
        frame->show();
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    }
    void TearDown() override {
        EXPECT_TRUE(modal->leftOpen.isEmpty()) << modal->leftOpen.join(' ').toStdString();
        for (QMdiSubWindow* sub : frame->ClientArea()->subWindowList()) {
            if (auto* w = qobject_cast<TChiForm1*>(sub->widget())) {
                w->setFocus();  // out of any edited cell
                w->ProjectModified = w->GeometryDirty = w->SignalDirty = w->VolumeDirty = false;
                for (MarkedLineEdit* f : w->HeaderFields()) f->SetModified(false);
            }
        }
        frame->ClientArea()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        VolForm = nullptr;
        frame.reset();
        FrameTestBase::TearDown();
    }

    TChiForm1* New() {
        frame->FileNew();
        recorder->boxes.clear();
        recorder->beeps.clear();
        return qobject_cast<TChiForm1*>(frame->ActiveChild());
    }
    // Closes a window without its save question.
    void Discard(TChiForm1* w) {
        w->setFocus();
        w->ProjectModified = false;
        w->ClearUnsavedMarks();  // the header, phase and lane fields' marks and the change flags
        frame->ClientArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
        frame->FileCloseClick();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static RecordingBrowser* BrowserOf(TChiForm1* w) { return static_cast<RecordingBrowser*>(w->browser()); }
    static int Reports(TChiForm1* w) { return BrowserOf(w)->navigations.size(); }

    // Shows the approach's tab, as the user picks it.
    static void ShowApproach(TChiForm1* w, int a) { w->LaneTable->page_geo->setCurrentIndex(a); }
    // Selects what the field holds and types over it (nothing committed yet).
    static void TypeOver(QWidget* field, const QString& text) {
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty()) QTest::keyClick(field, Qt::Key_Delete);
        else QTest::keyClicks(field, text);
    }
    // Leaves the field being edited for the data area, as a click on a
    // group's empty area does.
    static void Leave(TChiForm1* w) { w->sbox_data->setFocus(Qt::MouseFocusReason); }
    // Types over the field and presses Enter.
    static void Enter(QWidget* field, const QString& text) {
        TypeOver(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    // A click on a box's indicator, as the user ticks it.
    static void Tick(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); }
    // The lane count of lane group g typed and confirmed (its approach shown).
    static void SetLanes(TChiForm1* w, int g, int lanes) {
        ShowApproach(w, ApproachOf(g));
        Enter(w->LaneTable->edt_lanes[g], QString::number(lanes));
    }

    // Runs the volume dialog of lane group g from its button; `script` works
    // the shown dialog and closes it.
    void WithVolumeDialog(TChiForm1* w, int g, ScriptedModalRunner::Script script) {
        modal->scripts.append(std::move(script));
        ShowApproach(w, ApproachOf(g));
        QTest::mouseClick(w->LaneTable->btn_vol[g], Qt::LeftButton);
    }

    std::unique_ptr<TMainForm> frame;
    ScopedHelpRecorder help;
    ScopedModalScripts modal;
};
