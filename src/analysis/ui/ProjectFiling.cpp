// What the analysis window does for the frame's file commands: filling a
// new window from a project file the reader has checked, writing the
// project, and clearing the marks that a save or an opening clears.
#include "analysis/ui/ChildForm1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "analysis/LaneGeometry.h"
#include "analysis/ui/LaneGroupTable.h"
#include "analysis/ui/PhasePlanEditor.h"
#include "platform/Numbers.h"
#include "platform/ui/MarkedLineEdit.h"
#include "platform/ui/RadioChoice.h"
#include "platform/ui/UpDown.h"
#include "project/ProjectFile.h"

// The window is filled row by row in the order of the file, through the
// window's own controls and operations, as the user would have entered the
// project: setting a box or a plan choice runs its click handling, the phase
// count lays the editor out, each stored movement is pressed again on its
// phase alone (which draws the diagrams), and each approach is laid out for
// its separation before its lane counts are put in. What that handling
// changes is put in again by the later rows. The stored results are shown as
// they were saved; nothing is computed. The frame then clears the marks the
// filling left: an opened project counts as unchanged.
// Every step that rewrites the report asks for it; the page is written once,
// as the last step asked for it, also when a step fails and ends the filling;
// its phase pictures follow it when the filling has ended whole.
void TChiForm1::ShowOpenedProject(const ProjectFileContents& contents) {
    deferReport_ = true;
    try {
        FillFromFile(contents);
    } catch (...) {
        WriteDeferredReport(false);
        throw;
    }
    WriteDeferredReport(true);
}

void TChiForm1::WriteDeferredReport(bool withPictures) {
    deferReport_ = false;
    if (!deferredReport_) return;
    const AnalysisProject last = std::move(*deferredReport_);
    deferredReport_.reset();
    // A page that cannot be written gets no pictures; a picture that cannot
    // be written ends the opening as a failed step does.
    if (WriteReportOf(last) && withPictures) PhaseEditor->WriteReportDiagrams(last.PhaseCount());
}

void TChiForm1::FillFromFile(const ProjectFileContents& contents) {
    const AnalysisProject& file = contents.Analysis;
    LaneGroupTable* t = LaneTable;
    PhasePlanEditor* e = PhaseEditor;

    // Header. Files without title and date rows leave the window's own.
    const ProjectHeader own = Project.Header;
    ProjectHeader header = file.Header;
    if (!contents.TitleAndDateRead) {
        header.Title = own.Title;
        header.AnalysisDate = own.AnalysisDate;
    }
    Project.Header.Title = header.Title;
    panel_title->setText(header.Title);
    ShowHeaderFields(header);
    settingDate_ = true;
    DateTimePicker->setDate(header.AnalysisDate);
    settingDate_ = false;

    // Plan choices: checking one unchooses the other, so with both flags set
    // the user plans end chosen, and with neither none is.
    e->Radio_CommonPhase->setChecked(contents.CommonPlanFlag);
    e->Radio_UserPhase->setChecked(contents.UserPlanFlag);

    // The intersection's lists: selected, no handler runs.
    cbo_pos->setCurrentIndex(file.Settings.CityIndex);
    cbo_signal1->setCurrentIndex(file.Settings.SignalKind);
    cbo_signal->setCurrentIndex(file.Settings.Coordinated);
    e->cbo_phase->setCurrentIndex(file.Settings.PhasePlan);

    // The intervals of all eight phases, also those beyond the count.
    for (int p = 0; p < kPhases; ++p) {
        e->edt_green[p]->setText(file.Phases[p].Green);
        e->edt_amber[p]->setText(file.Phases[p].Amber);
        e->edt_red[p]->setText(file.Phases[p].Red);
    }

    // Phase count and cycle.
    const int n = StrToInt(file.Settings.PhaseCountText);
    e->edt_phaseN->setText(file.Settings.PhaseCountText);
    e->UD_phaseN->setPosition(n);
    e->edt_cycle->setText(file.Settings.CycleText);

    // The pedestrian phase: ticking it runs its handling, which writes the
    // cycle anew and, with fewer than three phases, says so and unticks it.
    if (file.Settings.PedPhase) e->chk_scramble->setChecked(true);

    // The editor laid out for the count: the phases within it in use, their
    // fields enabled, their diagrams blank.
    e->SetPhaseCount(n);

    // The movements, each phase alone, in the order of the movements.
    PhaseSelected.fill(false);
    for (int j = 0; j < n; ++j) {
        for (int m = 0; m < kMovements; ++m) Project.PhaseMovements[j][m] = file.PhaseMovements[j][m] ? 1 : 0;
        for (int m = 0; m < kMovements; ++m) {
            if (!Project.PhaseMovements[j][m]) continue;
            PhaseSelected[j] = true;
            e->MovementClick(m + 1);
            PhaseSelected[j] = false;
        }
    }

    // Each approach's boxes, then its layout for its separation; the lane
    // counts that the layout resets come from the rows below.
    for (int a = 0; a < kApproaches; ++a) {
        const ApproachData& ap = file.Approaches[a];
        t->chk_median[a]->setChecked(ap.HasMedian);
        t->chk_sep[a]->setChecked(ap.Separated);
        t->chk_motoarea[a]->setChecked(ap.HasMotoArea);
        SetApproachSeparation(a, ap.Separated);
    }

    // This window's own volumes (another open window keeps its own).
    Project.VolumeTable = file.VolumeTable;

    // Lane counts and widths with their up-downs.
    for (int g = 0; g < kLaneGroups; ++g) {
        Project.Groups[g].Lanes = file.Groups[g].Lanes;
        t->ShowCellText(LaneCell::Lanes, g);
        t->UD_lanes[g]->setPosition(LaneCount(Project, g));
    }
    for (int g = 0; g < kLaneGroups; ++g) {
        Project.Groups[g].LaneWidth = file.Groups[g].LaneWidth;
        t->ShowCellText(LaneCell::LaneWidth, g);
        // The exact hundredths of the decimals; a width in another form of
        // number leaves the up-down where it was.
        try {
            t->UD_lanwid[g]->setPosition(DecimalTextToHundredths(file.Groups[g].LaneWidth));
        } catch (const ConversionError&) {
        }
    }

    // The motorcycle prohibitions: six runs over the approaches, the offer
    // of a box, then its tick (which runs its handling).
    using BanOf = const MotoBanFlag& (*)(const ApproachData&);
    const struct {
        BanOf ban;
        PerApproach<QCheckBox>& boxes;
    } bans[] = {
        {[](const ApproachData& ap) -> const MotoBanFlag& { return ap.MotoBanLeftThrough; }, t->chk_moto_LTS},
        {[](const ApproachData& ap) -> const MotoBanFlag& { return ap.MotoBanThrough; }, t->chk_moto_through},
        {[](const ApproachData& ap) -> const MotoBanFlag& { return ap.MotoBanThroughRight; }, t->chk_moto_RTS},
    };
    for (const auto& run : bans) {
        for (int a = 0; a < kApproaches; ++a) run.boxes[a]->setEnabled(run.ban(file.Approaches[a]).Enabled);
        for (int a = 0; a < kApproaches; ++a) run.boxes[a]->setChecked(run.ban(file.Approaches[a]).Prohibited);
    }

    // Lane types, the lane groups' boxes (each tick runs its handling), their
    // values and arrival types.
    for (int g = 0; g < kLaneGroups; ++g) {
        Project.Groups[g].LaneType = file.Groups[g].LaneType;
        t->ShowLaneType(g);
    }
    const struct {
        bool LaneGroup::*flag;
        PerLaneGroup<QCheckBox>& boxes;
    } boxes[] = {
        {&LaneGroup::AdjBusLane, t->chk_adjbus},
        {&LaneGroup::HasBusStop, t->chk_busstop},
        {&LaneGroup::HasCurbParking, t->chk_curbpark},
        {&LaneGroup::HasPedConflict, t->chk_pedconf},
    };
    for (const auto& row : boxes)
        for (int g = 0; g < kLaneGroups; ++g) row.boxes[g]->setChecked(file.Groups[g].*row.flag);
    const struct {
        QString LaneGroup::*text;
        LaneCell cell;
    } values[] = {
        {&LaneGroup::BusStopDistance, LaneCell::BusStopDistance},
        {&LaneGroup::BusFrequency, LaneCell::BusFrequency},
        {&LaneGroup::ParkingRate, LaneCell::ParkingRate},
        {&LaneGroup::ConflictPeds, LaneCell::ConflictPeds},
        {&LaneGroup::CornerStorage, LaneCell::CornerStorage},
    };
    for (const auto& row : values)
        for (int g = 0; g < kLaneGroups; ++g) {
            Project.Groups[g].*row.text = file.Groups[g].*row.text;
            t->ShowCellText(row.cell, g);
        }
    for (int g = 0; g < kLaneGroups; ++g) t->cbo_arrival[g]->setCurrentIndex(file.Groups[g].ArrivalType);

    // Each approach's grade and waiting area.
    for (int a = 0; a < kApproaches; ++a) {
        ApproachData& ap = Project.Approaches[a];
        ap.Grade = file.Approaches[a].Grade;
        ap.MotoAreaWidth = file.Approaches[a].MotoAreaWidth;
        ap.MotoAreaDepth = file.Approaches[a].MotoAreaDepth;
        ap.MotoAreaOccupancy = file.Approaches[a].MotoAreaOccupancy;
        for (LaneCell cell : {LaneCell::Grade, LaneCell::MotoWidth, LaneCell::MotoDepth, LaneCell::MotoOccupancy})
            t->ShowCellText(cell, a);
    }

    // The stored results, the peak-hour factors (this window's own), the
    // delays and levels of service, shown as they were saved.
    for (int g = 0; g < kLaneGroups; ++g) {
        LaneGroup& lg = Project.Groups[g];
        const LaneGroup& stored = file.Groups[g];
        for (QString LaneGroup::*result :
             {&LaneGroup::BaseDischarge, &LaneGroup::Fv, &LaneGroup::Fg, &LaneGroup::Fb, &LaneGroup::Fs, &LaneGroup::Fz,
              &LaneGroup::Fp, &LaneGroup::EffectiveGreen, &LaneGroup::Capacity, &LaneGroup::VC, &LaneGroup::PlatoonRatio,
              &LaneGroup::DelayFactor, &LaneGroup::LaneGroupDelay, &LaneGroup::LaneGroupLos})
            lg.*result = stored.*result;
    }
    Project.PhfPercent = file.PhfPercent;
    Project.PhfTable = file.PhfPercent;
    Project.ApproachDelay = file.ApproachDelay;
    Project.ApproachLos = file.ApproachLos;
    t->ShowResults();

    // A lane group's fields follow its lane count.
    for (int g = 0; g < kLaneGroups; ++g) {
        const bool inUse = LaneCount(Project, g) > 0;
        for (QWidget* cell : t->LaneGroupCells(g, false)) cell->setEnabled(inUse);
    }
    // The waiting areas of the approaches whose shared through-and-right
    // position has lanes.
    ApplyMotoAreaVisibilityRule();

    // The plan mode: the common plans run no pedestrian phase; the user
    // plans open the hand editor, otherwise the plan list is offered.
    if (e->Radio_CommonPhase->isChecked()) e->chk_scramble->setChecked(false);
    const bool byHand = e->Radio_UserPhase->isChecked();
    e->Label3->setEnabled(!byHand);
    e->cbo_phase->setEnabled(!byHand);
    for (QWidget* w : {static_cast<QWidget*>(e->Label12), static_cast<QWidget*>(e->edt_phaseN),
                       static_cast<QWidget*>(e->UD_phaseN), static_cast<QWidget*>(e->chk_scramble)})
        w->setEnabled(byHand);
    for (QPushButton* button : e->btn_p1m) button->setEnabled(byHand);

    WriteAnalysisReport();
}

bool TChiForm1::SaveProject(const QString& path, QString* error) {
    return WriteAnalysisProject(Project, path, error);
}

void TChiForm1::ClearUnsavedMarks() {
    ProjectWindow::ClearUnsavedMarks();
    for (MarkedLineEdit* field : {edt_phaseN, edt_cycle})
        if (field) field->SetModified(false);
    if (PhaseEditor)
        for (int p = 0; p < kPhases; ++p)
            for (MarkedLineEdit* field : {PhaseEditor->edt_green[p], PhaseEditor->edt_amber[p], PhaseEditor->edt_red[p]})
                if (field) field->SetModified(false);
    if (LaneTable) LaneTable->ClearEditMarks();
    GeometryDirty = SignalDirty = VolumeDirty = false;
}
