// The analysis window's quick entry: the project's lanes and volumes shown in
// the quick-entry dialog, and what the user changed there written back.
#include "analysis/ui/ChildForm1.h"

#include <optional>

#include "analysis/ProjectFields.h"
#include "analysis/ui/LaneGroupTable.h"
#include "analysis/ui/PhasePlanEditor.h"
#include "platform/Edition.h"
#include "platform/Messages.h"
#include "platform/ui/ModalRunner.h"
#include "quickentry/QuickEntryTransfer.h"
#include "quickentry/ui/Qinput_new.h"

void TChiForm1::OpenQuickEntry() {
    if (!Qentry_new) return;
    // A value still being typed is judged first, as leaving its field judges
    // it: the dialog shows, and a confirm writes back, only checked values.
    LaneTable->LeaveEditedCell();
    PhaseEditor->LeaveEditedField();
    quickentry::QuickEntryState& dialog = Qentry_new->State();
    const quickentry::QuickEntryInput input = quickentry::ReadQuickEntryInput(Project);
    dialog.InitLaneCount = input.InitLaneCount;
    dialog.InitVolume = input.InitVolume;
    // Only the confirm button sets it again: the close box counts as cancelling.
    dialog.Accepted = 0;
    // A confirm is written when the button is pressed, all or nothing; one
    // that does not fit is refused there, with the dialog kept open as the
    // user left it, to be corrected or cancelled.
    std::optional<quickentry::QuickEntryWrite> written;
    Qentry_new->ConfirmCheck = [&](const quickentry::QuickEntryData& confirmed) {
        quickentry::QuickEntryWrite w = quickentry::WriteQuickEntryConfirm(Project, confirmed, CurrentEdition());
        if (w.Refusal) {
            ShowWarning(*w.Refusal);
            return false;
        }
        written = std::move(w);
        return true;
    };
    RunModal(*Qentry_new);
    Qentry_new->ConfirmCheck = nullptr;
    if (dialog.Accepted != 1 || !written) return;

    ShowProject();
    // A lane count written here does what one set with its up-down does.
    for (int g : written->LaneGroups) LaneUpDownClick(LaneCell::UDLanes, g);
    GeometryDirty = true;
    VolumeDirty = true;
    MarkModified();
    WriteAnalysisReport();
}
