// What the analysis window does for the frame's file commands: filling a
// new window from a project file the reader has checked, writing the
// project, and clearing the marks that a save or an opening clears.
#include "analysis/ui/ChildForm1.h"

#include "platform/ui/MarkedLineEdit.h"
#include "project/ProjectFile.h"

void TChiForm1::ShowOpenedProject(const ProjectFileContents& contents) {
    const ProjectHeader own = Project.Header;
    Project = contents.Analysis;
    if (!contents.TitleAndDateRead) {
        // Files without title and date rows: the window keeps its own.
        Project.Header.Title = own.Title;
        Project.Header.AnalysisDate = own.AnalysisDate;
    }
    ShowProject();
    WriteAnalysisReport();
}

bool TChiForm1::SaveProject(const QString& path, QString* error) {
    return WriteAnalysisProject(Project, path, error);
}

void TChiForm1::ClearUnsavedMarks() {
    ProjectWindow::ClearUnsavedMarks();
    for (MarkedLineEdit* field : {edt_phaseN, edt_cycle})
        if (field) field->SetModified(false);
    GeometryDirty = SignalDirty = VolumeDirty = false;
}
