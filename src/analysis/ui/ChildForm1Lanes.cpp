// The analysis window's handlers of the lane-group table: the separation of
// an approach and the lane-geometry rules, the checks of the typed fields,
// the lane-group boxes, the up-downs, the paired tabs, the city list and the
// volume button.
#include "analysis/ui/ChildForm1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QToolButton>

#include "analysis/AdjustmentFactors.h"
#include "analysis/AnalysisReport.h"
#include "analysis/LaneGeometry.h"
#include "analysis/LaneInputChecks.h"
#include "analysis/PhaseGreens.h"
#include "analysis/ProjectNumbers.h"
#include "analysis/SettingLists.h"
#include "analysis/ui/LaneGroupTable.h"
#include "analysis/ui/Volume.h"
#include "app/Frame.h"
#include "platform/Edition.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/ui/ControlLook.h"
#include "platform/ui/HelpKey.h"
#include "platform/ui/HtmlHelp.h"
#include "platform/ui/UpDown.h"

namespace {

// The help topic opened by F1 from every lane-group and approach field handled in this file, and
// answered by the city list.
constexpr int kHelpTopic = 10009;

// Gives a field family's default text, looked up first among the lane-group field rows and, when
// the family is not a lane-group field, among the approach field rows. The box handlers use it to
// put dependent values back when a box is cleared.
QString DefaultText(LaneCell family) {
    if (const FieldRow<LaneGroup>* row = LaneGroupFieldOf(family)) return QString::fromLatin1(row->Info.Default);
    return QString::fromLatin1(ApproachFieldOf(family)->Info.Default);
}

}  // namespace

// ---------------------------------------------------------------------------
// Wiring

void TChiForm1::BuildCityList() {
    // Finds the settings row keyed "CityIndex"; its label, in the edition's language, names the
    // city list.
    const FieldInfo* city = nullptr;
    for (const FieldRow<IntersectionSettings>& row : SettingsFieldRows())
        if (QByteArray(row.Info.Key) == "CityIndex") city = &row.Info;
    auto* label = new QLabel(FieldLabel(*city, IsEnglishEdition()), gbox_pos);
    label->setGeometry(16, 26, 70, 21);
    cbo_pos = new QComboBox(gbox_pos);
    cbo_pos->setObjectName(QStringLiteral("cbo_pos"));
    cbo_pos->setGeometry(88, 24, 110, 25);
    cbo_pos->setEditable(false);
    // The cities as the report names them.
    for (const QString& name : CityNames()) cbo_pos->addItem(name.trimmed());
    // The list starts at the project's city.
    cbo_pos->setCurrentIndex(Project.Settings.CityIndex);
    // Every index change, by the user or by code, is written back into Project.Settings.CityIndex.
    // Marking and the report are left to the activated connection below.
    connect(cbo_pos, &QComboBox::currentIndexChanged, this, [this](int i) { Project.Settings.CityIndex = i; });
    // Only a choice of the user runs the handler, not one made by code.
    connect(cbo_pos, &QComboBox::activated, this, &TChiForm1::cbo_posChange);
    AnswerHelpKey(cbo_pos, kHelpTopic);
}

// Routes the lane-group table's signals to this window: key, exit and click of the typed fields,
// box ticks, up-down clicks, the volume button and the arrival-type choice.
void TChiForm1::ConnectLaneGroupTable() {
    connect(LaneTable, &LaneGroupTable::cellKeyDown, this, &TChiForm1::LaneCellKeyDown);
    connect(LaneTable, &LaneGroupTable::cellExit, this, &TChiForm1::LaneCellExit);
    connect(LaneTable, &LaneGroupTable::cellClick, this, &TChiForm1::LaneCellClick);
    connect(LaneTable, &LaneGroupTable::boxClick, this, &TChiForm1::LaneBoxClick);
    // Which up-down button was pressed is dropped; LaneUpDownClick reads the new value from the
    // up-down itself.
    connect(LaneTable, &LaneGroupTable::upDownClick, this,
            [this](LaneCell family, int g, UpDown::Button) { LaneUpDownClick(family, g); });
    connect(LaneTable, &LaneGroupTable::volumeClick, this, &TChiForm1::OpenVolumeDialog);
    connect(LaneTable, &LaneGroupTable::arrivalChange, this, &TChiForm1::ArrivalTypeChange);
    // The geometry page and the result page show the same approach. Choosing
    // a tab that is already current changes nothing, so the pair does not
    // run again.
    connect(LaneTable->page_geo, &QTabWidget::currentChanged, LaneTable->page_groupres,
            &QTabWidget::setCurrentIndex);
    connect(LaneTable->page_groupres, &QTabWidget::currentChanged, LaneTable->page_geo,
            &QTabWidget::setCurrentIndex);
}

// ---------------------------------------------------------------------------
// Typed fields

void TChiForm1::LaneCellEdited(LaneCell family, int index) {
    // Only a line edit's own modified flag counts. A box or other widget in the cell, or a field
    // without a typed change, leaves the project unmarked.
    auto* edit = qobject_cast<QLineEdit*>(LaneTable->CellAt(family, index));
    if (edit && edit->isModified()) MarkModified();
}

void TChiForm1::LaneCellKeyDown(LaneCell family, int index, QKeyEvent* event) {
    // Checked families go wholly through ValidateLaneCell, which marks, checks and serves F1
    // itself. All other families only mark, and answer F1 for the families listed below.
    if (IsCheckedLaneInput(family)) {
        ValidateLaneCell(family, index, CellEvent::KeyDown, event->key());
        return;
    }
    // A key pressed in a field that holds a typed change marks the project.
    LaneCellEdited(family, index);
    if (event->key() != Qt::Key_F1) return;
    // Only these unchecked families open help on F1; for any other family the key does nothing
    // here.
    switch (family) {
    case LaneCell::Median: case LaneCell::Sep: case LaneCell::MotoArea: case LaneCell::MotoWidth:
    case LaneCell::AdjBus: case LaneCell::BusStop: case LaneCell::CurbPark: case LaneCell::PedConflict:
    case LaneCell::Arrival: case LaneCell::Discharge: case LaneCell::Fv: case LaneCell::Fg:
    case LaneCell::Fb: case LaneCell::Fs: case LaneCell::Fz: case LaneCell::Fp:
        ShowHelpTopic(kHelpTopic);
        break;
    default:
        break;
    }
}

void TChiForm1::LaneCellExit(LaneCell family, int index) {
    // Leaving a checked field runs its check when it holds a typed change. Leaving any other field
    // only marks the project if it was edited.
    if (IsCheckedLaneInput(family)) ValidateLaneCell(family, index, CellEvent::Exit, 0);
    else LaneCellEdited(family, index);
}

void TChiForm1::LaneCellClick(LaneCell family, int index) {
    // A click into a field that holds a typed change marks the project, so
    // closing asks before the change is lost.
    LaneCellEdited(family, index);
    // The mark comes first; a checked field then updates the frame's clipboard commands through
    // the Click branch.
    if (IsCheckedLaneInput(family)) ValidateLaneCell(family, index, CellEvent::Click, 0);
}

// Each named validator fixes one family and hands the event to ValidateLaneCell, e.g.
// ValidateBusRate serves LaneCell::BusFrequency and ValidatePedestrians serves
// LaneCell::ConflictPeds.
void TChiForm1::ValidateLanes(int index, CellEvent event, int key) {
    ValidateLaneCell(LaneCell::Lanes, index, event, key);
}
void TChiForm1::ValidateLaneWidth(int index, CellEvent event, int key) {
    ValidateLaneCell(LaneCell::LaneWidth, index, event, key);
}
void TChiForm1::ValidateLaneType(int index, CellEvent event, int key) {
    ValidateLaneCell(LaneCell::LaneType, index, event, key);
}
void TChiForm1::ValidateGrade(int index, CellEvent event, int key) {
    ValidateLaneCell(LaneCell::Grade, index, event, key);
}
void TChiForm1::ValidateBusStopDistance(int index, CellEvent event, int key) {
    ValidateLaneCell(LaneCell::BusStopDistance, index, event, key);
}
void TChiForm1::ValidateBusRate(int index, CellEvent event, int key) {
    ValidateLaneCell(LaneCell::BusFrequency, index, event, key);
}
void TChiForm1::ValidateParkingRate(int index, CellEvent event, int key) {
    ValidateLaneCell(LaneCell::ParkingRate, index, event, key);
}
void TChiForm1::ValidatePedestrians(int index, CellEvent event, int key) {
    ValidateLaneCell(LaneCell::ConflictPeds, index, event, key);
}
void TChiForm1::ValidateCornerStorage(int index, CellEvent event, int key) {
    ValidateLaneCell(LaneCell::CornerStorage, index, event, key);
}
void TChiForm1::ValidateAreaDepth(int index, CellEvent event, int key) {
    ValidateLaneCell(LaneCell::MotoDepth, index, event, key);
}
void TChiForm1::ValidateAreaOccupancy(int index, CellEvent event, int key) {
    ValidateLaneCell(LaneCell::MotoOccupancy, index, event, key);
}

// The shared body of all validators. A cell that is not a line edit is ignored for every event.
void TChiForm1::ValidateLaneCell(LaneCell family, int index, CellEvent event, int key) {
    auto* edit = qobject_cast<QLineEdit*>(LaneTable->CellAt(family, index));
    if (!edit) return;
    if (event == CellEvent::Click) {
        // The frame's clipboard commands follow the clicked field.
        if (edit->isEnabled() && edit->isVisible()) {
            UpdatePasteCommands();
            UpdateCopyCutCommands(edit->hasSelectedText());
        }
        return;
    }
    // The field's own mark as the key goes down: set by typing, cleared
    // whenever the window writes the field, kept by an accepted value.
    const bool marked = edit->isModified();
    if (marked) MarkModified();
    // A check runs only for a marked field, and only on leaving it or on Enter. Other keys in a
    // marked field just mark the project.
    if (marked && (event == CellEvent::Exit || IsEnterKey(key))) {
        // A message box of the check takes the focus: that is no new exit.
        if (validating_) return;
        // The rollback restores the flag when the check returns, so the next real exit checks
        // again.
        QScopedValueRollback<bool> validating(validating_, true);
        CheckLaneCell(family, index);
        return;
    }
    // F1 opens help whether or not the field is marked, because F1 is not Enter and so never takes
    // the check branch.
    if (event == CellEvent::KeyDown && key == Qt::Key_F1) ShowHelpTopic(kHelpTopic);
}

// Checks the field's text against its family's rule. An accepted value goes to AcceptLaneCell; any
// other verdict puts the field back and leaves the project's value in force.
void TChiForm1::CheckLaneCell(LaneCell family, int index) {
    auto* edit = qobject_cast<QLineEdit*>(LaneTable->CellAt(family, index));
    int mostLanes = 0;
    // Only the lane-count family has an upper limit, taken from the group's position and whether
    // its approach is separated; other families pass 0.
    if (family == LaneCell::Lanes)
        mostLanes = MaxLanes(PositionOf(index), Project.Approaches[size_t(ApproachOf(index))].Separated);
    const InputCheck check = CheckLaneInput(family, edit->text(), mostLanes);
    if (check.Verdict == InputVerdict::Accepted) {
        AcceptLaneCell(family, index);
        return;
    }
    // A rejection without a message only beeps; otherwise the message is shown as a warning.
    if (check.Message.isEmpty()) Messages().beep(BeepKind::Exclamation);
    else ShowWarning(check.Message);
    // The put-back value and its settings; nothing else moves.
    edit->setText(check.PutBack);
    // Clearing the modified flag keeps the put-back text from counting as a typed change, so
    // leaving the field again does not check it again.
    edit->setModified(false);
    ApplyPutBackSettings(Project, family, index);
    // Only controls that mirror the put-back value are refreshed: the width up-down, the grade
    // factor of each of the approach's positions, or the group's pedestrian factor.
    switch (family) {
    case LaneCell::LaneWidth:
        LaneTable->UD_lanwid[index]->setPosition(DecimalTextToHundredths(check.PutBack));
        break;
    case LaneCell::Grade:
        for (int pos = 0; pos < kPositions; ++pos) LaneTable->ShowCellText(LaneCell::Fg, LaneGroupIndex(index, pos));
        break;
    case LaneCell::ConflictPeds:
    case LaneCell::CornerStorage:
        LaneTable->ShowCellText(LaneCell::Fp, index);
        break;
    default:
        break;
    }
}

// Grade, motorcycle-area depth and occupancy are approach fields whose index already is the
// approach. Every other family is a lane-group field whose approach is derived from the group
// index.
void TChiForm1::AcceptLaneCell(LaneCell family, int index) {
    const int approach = family == LaneCell::Grade || family == LaneCell::MotoDepth ||
                                 family == LaneCell::MotoOccupancy
                             ? index
                             : ApproachOf(index);
    // ApplyAcceptedInput writes the accepted value and its derived values into the project.
    try {
        ApplyAcceptedInput(Project, Tables, family, index);
    } catch (...) {
        // As the compute button: the handler stops, what was written before
        // the error stays and is shown, and the report is not rewritten.
        for (int g = 0; g < kLaneGroups; ++g) LaneTable->ShowResultCells(g);
        for (int a = 0; a < kApproaches; ++a) LaneTable->ShowCellText(LaneCell::MotoWidth, a);
        ShowEscapedException();
        return;
    }
    switch (family) {
    // A new lane count refreshes the group's results and the approach's motorcycle-area width,
    // then reruns the three geometry rules. The count decides which cells and ban boxes are
    // enabled and whether the area is shown.
    case LaneCell::Lanes:
        LaneTable->ShowResultCells(index);  // Fs and Fb
        LaneTable->ShowCellText(LaneCell::MotoWidth, approach);
        ApplyActivationRule(index);
        ApplyBanOfferRule();
        ApplyMotoAreaVisibilityRule();
        break;
    case LaneCell::LaneWidth: {
        auto* edit = qobject_cast<QLineEdit*>(LaneTable->CellAt(family, index));
        // The exact hundredths of the typed decimals ("2.2" is 220).
        LaneTable->UD_lanwid[index]->setPosition(DecimalTextToHundredths(edit->text()));
        LaneTable->ShowCellText(LaneCell::MotoWidth, approach);
        break;
    }
    case LaneCell::LaneType:
        // A new lane type refreshes the results of every lane group, not only its own.
        for (int g = 0; g < kLaneGroups; ++g) LaneTable->ShowResultCells(g);
        break;
    case LaneCell::Grade:
        // A grade belongs to an approach, so the grade factor of each of its positions is shown
        // again.
        for (int pos = 0; pos < kPositions; ++pos) LaneTable->ShowCellText(LaneCell::Fg, LaneGroupIndex(index, pos));
        break;
    case LaneCell::BusStopDistance:
    case LaneCell::BusFrequency:
    case LaneCell::ParkingRate:
    case LaneCell::ConflictPeds:
    case LaneCell::CornerStorage:
        LaneTable->ShowResultCells(index);
        break;
    default:
        break;
    }
    // Whether an accepted value rewrites the report depends on its family, as
    // AcceptedInputRewritesReport decides.
    if (AcceptedInputRewritesReport(family)) WriteAnalysisReport();
}

// ---------------------------------------------------------------------------
// The lane-geometry rules on the cells

void TChiForm1::ApplyActivationRule(int g) {
    // A lane group is in use with at least one lane. With zero lanes its cells are disabled, and
    // so are the approach's three motorcycle ban boxes, which ApplyBanOfferRule may enable again.
    const bool inUse = LaneCount(Project, g) >= 1;
    for (QWidget* cell : LaneTable->LaneGroupCells(g, false)) cell->setEnabled(inUse);
    if (!inUse) {
        const int a = ApproachOf(g);
        for (QCheckBox* box : {LaneTable->chk_moto_LTS[a], LaneTable->chk_moto_through[a], LaneTable->chk_moto_RTS[a]})
            box->setEnabled(false);
    }
}

void TChiForm1::ApplyBanOfferRule() {
    for (int a = 0; a < kApproaches; ++a) {
        // Enables only the boxes the project offers and never disables one, so a box not offered
        // stays as the earlier rules left it.
        const BanOffers offers = OfferedBans(Project, a);
        if (offers.LeftThrough) LaneTable->chk_moto_LTS[a]->setEnabled(true);
        if (offers.Through) LaneTable->chk_moto_through[a]->setEnabled(true);
        if (offers.ThroughRight) LaneTable->chk_moto_RTS[a]->setEnabled(true);
    }
}

void TChiForm1::ApplyMotoAreaVisibilityRule() {
    // Each approach's motorcycle stop area group is shown or hidden as MotoAreaShown decides for
    // that approach.
    for (int a = 0; a < kApproaches; ++a) LaneTable->gbox_mstop[a]->setVisible(MotoAreaShown(Project, a));
}

void TChiForm1::ApplyMotoAreaWidthRule(int a) {
    ::ApplyMotoAreaWidthRule(Project, a);
    LaneTable->ShowCellText(LaneCell::MotoWidth, a);
}

// Changes only what is shown. The last position's cells and the separated pictures and labels
// appear when separated, the unseparated pictures otherwise, and positions 4 and 5 get the
// lane-count limit for the layout. The project is not touched.
void TChiForm1::ShowSeparationLayout(int a, bool separated) {
    LaneGroupTable* t = LaneTable;
    for (QWidget* cell : t->LaneGroupCells(LaneGroupIndex(a, kPositions - 1), true)) cell->setVisible(separated);
    for (QWidget* w : std::initializer_list<QWidget*>{t->Img_sep[a], t->lab_sep[2 * a], t->lab_sep[2 * a + 1],
                                                      t->Img_sepa[a], t->lab_sepa[2 * a], t->lab_sepa[2 * a + 1]})
        w->setVisible(separated);
    t->Img_nosep[a]->setVisible(!separated);
    t->Img_nosepa[a]->setVisible(!separated);
    for (int pos : {4, 5}) t->SetLaneCountLimit(LaneGroupIndex(a, pos), separated);
}

// Order matters: box, layout, reclassification in the project, then each position's lane type and
// results shown from the reclassified groups.
void TChiForm1::SetApproachSeparation(int a, bool separated) {
    LaneGroupTable* t = LaneTable;
    {
        // The box shows the separation; setting it here is no click.
        const QSignalBlocker quiet(t->chk_sep[a]);
        t->chk_sep[a]->setChecked(separated);
    }
    ShowSeparationLayout(a, separated);
    // The lane groups classified again and positions 4 to 6 without lanes.
    SwitchSeparation(Project, a, separated);
    for (int pos = 0; pos < kPositions; ++pos) {
        const int g = LaneGroupIndex(a, pos);
        t->ShowLaneType(g);
        t->ShowResultCells(g);
    }
    // The lane counts of positions 4, 5 and 6 are shown from the project, and their up-downs are
    // set to 0.
    for (int pos : {4, 5, 6}) {
        const int g = LaneGroupIndex(a, pos);
        t->ShowCellText(LaneCell::Lanes, g);
        t->UD_lanes[g]->setPosition(0);
    }
    // Separating disables the approach's three ban boxes; the offer rule then re-enables the ones
    // still offered.
    if (separated)
        for (QCheckBox* box : {t->chk_moto_LTS[a], t->chk_moto_through[a], t->chk_moto_RTS[a]}) box->setEnabled(false);
    ApplyBanOfferRule();
    MarkModified();
    WriteAnalysisReport();
}

// Rebuilds the cells' geometry state from the project alone. It sets each approach's layout and
// motorcycle-area fields, then each group's enabling and up-downs, and finally the area
// visibility.
void TChiForm1::ShowLaneGeometry() {
    LaneGroupTable* t = LaneTable;
    for (int a = 0; a < kApproaches; ++a) {
        const ApproachData& approach = Project.Approaches[size_t(a)];
        ShowSeparationLayout(a, approach.Separated);
        for (QLineEdit* field : {t->edt_mwid[a], t->edt_mleng[a], t->edt_mocc[a]}) field->setEnabled(approach.HasMotoArea);
    }
    for (int g = 0; g < kLaneGroups; ++g) {
        // The lane group's cells follow its lane count; the motorcycle boxes
        // and the adjacent-bus-lane box show their own offers.
        const bool inUse = LaneCount(Project, g) >= 1;
        for (QWidget* cell : t->LaneGroupCells(g, false))
            if (cell != t->chk_adjbus[g]) cell->setEnabled(inUse);
        // A stored width such as "3.5" becomes 350 hundredths. A width text that cannot be
        // converted keeps the up-down's current position instead of stopping the window from
        // showing.
        int hundredths = 0;
        try {
            hundredths = DecimalTextToHundredths(Project.Groups[size_t(g)].LaneWidth);
        } catch (const ConversionError&) {
            hundredths = t->UD_lanwid[g]->position();
        }
        t->UD_lanwid[g]->setPosition(hundredths);
        // The lane up-down shows the project's lane count of the group.
        t->UD_lanes[g]->setPosition(LaneCount(Project, g));
    }
    ApplyMotoAreaVisibilityRule();
}

// ---------------------------------------------------------------------------
// Boxes and up-downs

void TChiForm1::LaneBoxClick(LaneCell family, int index) {
    LaneGroupTable* t = LaneTable;
    auto* box = qobject_cast<QCheckBox*>(t->CellAt(family, index));
    // A cell that is not a box counts as cleared.
    const bool on = box && box->isChecked();
    // An exception from any box's handling refreshes every group's results and is reported. What
    // was written before it stays.
    try {
        switch (family) {
        case LaneCell::Sep:
            SetApproachSeparation(index, on);
            MarkModified();
            WriteAnalysisReport();
            break;
        case LaneCell::Median:
            MarkModified();
            WriteAnalysisReport();
            break;
        case LaneCell::AdjBus:
            // Acts only at the next computation, so the report stays; the
            // mark keeps the tick from being lost on closing.
            MarkModified();
            break;
        case LaneCell::MotoArea: {
            // Ticking or clearing enables or disables the area's three fields. Clearing also sets
            // the occupancy back to its default; the other fields keep their text.
            ApproachData& approach = Project.Approaches[size_t(index)];
            // The width is written from the lanes whether the box is ticked or cleared.
            approach.MotoAreaWidth = MotoAreaWidthText(Project, index);
            t->ShowCellText(LaneCell::MotoWidth, index);
            for (QLineEdit* field : {t->edt_mwid[index], t->edt_mleng[index], t->edt_mocc[index]})
                field->setEnabled(on);
            if (!on) {
                approach.MotoAreaOccupancy = DefaultText(LaneCell::MotoOccupancy);
                t->ShowCellText(LaneCell::MotoOccupancy, index);
            }
            MarkModified();
            GeometryDirty = true;
            WriteAnalysisReport();
            break;
        }
        case LaneCell::MotoLTS:
        case LaneCell::MotoThrough:
        case LaneCell::MotoRTS: {
            GeometryDirty = true;
            MarkModified();
            // Each ban box reclassifies every lane group of approach `index` with numbers taken
            // fresh from the project. The report is not rewritten.
            ProjectNumbers numbers(Project);
            for (int pos = 0; pos < kPositions; ++pos) {
                const int g = LaneGroupIndex(index, pos);
                ClassifyLaneGroup(Project, g, numbers);
                t->ShowLaneType(g);
                t->ShowResultCells(g);
            }
            break;
        }
        case LaneCell::BusStop: {
            GeometryDirty = true;
            MarkModified();
            LaneGroup& group = Project.Groups[size_t(index)];
            // The two bus fields follow the tick. Ticking derives Fb from the project and tables;
            // clearing sets the bus frequency and Fb back to their defaults.
            t->edt_icleng[index]->setEnabled(on);
            t->edt_tiaou[index]->setEnabled(on);
            if (on) {
                group.Fb = BusStopFactorText(Project, Tables, index);
            } else {
                group.BusFrequency = DefaultText(LaneCell::BusFrequency);
                group.Fb = DefaultText(LaneCell::Fb);
                t->ShowCellText(LaneCell::BusFrequency, index);
            }
            t->ShowResultCells(index);
            WriteAnalysisReport();
            break;
        }
        case LaneCell::CurbPark: {
            GeometryDirty = true;
            MarkModified();
            LaneGroup& group = Project.Groups[size_t(index)];
            t->edt_park[index]->setEnabled(on);
            if (on) {
                // The parking factor also depends on the total lane count of the group's approach.
                // Clearing sets the parking rate and Fs back to their defaults.
                group.Fs = ParkingFactorText(Project, Tables, index, ApproachLaneTotal(Project, ApproachOf(index)));
            } else {
                group.ParkingRate = DefaultText(LaneCell::ParkingRate);
                group.Fs = DefaultText(LaneCell::Fs);
                t->ShowCellText(LaneCell::ParkingRate, index);
            }
            t->ShowResultCells(index);
            WriteAnalysisReport();
            break;
        }
        case LaneCell::PedConflict: {
            GeometryDirty = true;
            MarkModified();
            LaneGroup& group = Project.Groups[size_t(index)];
            // Both pedestrian fields follow the tick. Clearing sets the conflicting pedestrians,
            // corner storage and Fp back to their defaults and shows the two fields.
            t->edt_ped[index]->setEnabled(on);
            t->edt_corner[index]->setEnabled(on);
            if (on) {
                group.Fp = PedestrianFactorText(Project, Tables, index);
            } else {
                group.ConflictPeds = DefaultText(LaneCell::ConflictPeds);
                group.CornerStorage = DefaultText(LaneCell::CornerStorage);
                group.Fp = DefaultText(LaneCell::Fp);
                t->ShowCellText(LaneCell::ConflictPeds, index);
                t->ShowCellText(LaneCell::CornerStorage, index);
            }
            t->ShowResultCells(index);
            WriteAnalysisReport();
            break;
        }
        default:
            break;
        }
    } catch (...) {
        for (int g = 0; g < kLaneGroups; ++g) t->ShowResultCells(g);
        ShowEscapedException();
    }
}

void TChiForm1::LaneUpDownClick(LaneCell family, int g) {
    LaneGroupTable* t = LaneTable;
    const int a = ApproachOf(g);
    try {
        if (family == LaneCell::UDLanes) {
            // The up-down has written the count into its field. The project
            // is not marked and the report stays; the change flag is set.
            GeometryDirty = true;
            // The factors that depend on the lane count are written from the new count before the
            // results and rules are shown.
            WriteLaneCountFactors(Project, Tables, g);
            t->ShowResultCells(g);
            ApplyActivationRule(g);
            ApplyBanOfferRule();
            ApplyMotoAreaVisibilityRule();
            // The approach's motorcycle-area width is derived again only when this group counts
            // for that area.
            if (IsMotoAreaLaneGroup(Project, g)) ApplyMotoAreaWidthRule(a);
        } else if (family == LaneCell::UDLaneWidth) {
            GeometryDirty = true;
            // The width text is taken from the up-down's position, so field and up-down agree.
            Project.Groups[size_t(g)].LaneWidth = LaneWidthOfPosition(t->UD_lanwid[g]->position());
            t->ShowCellText(LaneCell::LaneWidth, g);
            if (IsMotoAreaLaneGroup(Project, g)) ApplyMotoAreaWidthRule(a);
            MarkModified();
            WriteAnalysisReport();
        }
    } catch (...) {
        for (int k = 0; k < kLaneGroups; ++k) t->ShowResultCells(k);
        ShowEscapedException();
    }
}

// ---------------------------------------------------------------------------
// City list and volume button

void TChiForm1::cbo_posChange() {
    // Marks the project, rewrites the report with the chosen city and sets the signal change flag.
    MarkModified();
    WriteAnalysisReport();
    SignalDirty = true;
}

void TChiForm1::OpenVolumeDialog(int g) {
    // The volume flag and the mark are set before the dialog is looked for, so they hold even when
    // VolForm is absent.
    VolumeDirty = true;
    MarkModified();
    if (!VolForm) return;
    const int position = PositionOf(g);
    const VolumeRow& row = Project.VolumeTable[size_t(g)];
    // The dialog learns which lane group it edits and whether that group's approach is separated.
    VolForm->CurLaneGroup = g;
    VolForm->CurSeparated = Project.Approaches[size_t(ApproachOf(g))].Separated;
    // U-turns are offered for the exclusive left lane group; elsewhere the box
    // is hidden with its tick as it was.
    if (position == 0) {
        VolForm->chk_return->show();
        VolForm->chk_return->setChecked(row[VolUTurn] != 0);
    } else {
        VolForm->chk_return->hide();
    }
    (row[VolEntryMode] == 0 ? VolForm->btn_veh : VolForm->btn_percent)->setChecked(true);
    // The group's percent peak-hour factor starts equal to its entry in the peak-hour factor table
    // before the dialog runs on the project.
    Project.PhfPercent[size_t(g)] = Project.PhfTable[size_t(g)];
    VolForm->Run(Project);
}
