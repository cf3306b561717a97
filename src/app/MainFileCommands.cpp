// The frame's file commands: New, Open, Save and Save As, the recent-file menu and the start dialog's hooks.
#include "app/Main.h"

#include <algorithm>

#include <QAction>
#include <QFileInfo>

#include "app/ProjectWindow.h"
#include "app/SttForm.h"
#include "platform/Messages.h"
#include "platform/ui/FileDialogs.h"
#include "project/ProjectFile.h"
#include "project/ProjectFileName.h"
#include "project/RecentFiles.h"

namespace {

// The file-type lists of the Open and Save dialogs. Project and text files
// are matched in either letter case, as the file systems the projects come
// from do.
QList<OpenFileFilter> OpenDialogFilters() {
    return {{QStringLiteral("DevaziZozazuredodu Files (*.ZUL)"), QStringLiteral("*.ZUL *.zul")},
            {QStringLiteral("Text Files (*.TXT)"), QStringLiteral("*.txt *.TXT")},
            {QStringLiteral("All Files (*.*)"), QStringLiteral("*.*")}};
}

QList<OpenFileFilter> SaveDialogFilters() {
    return {{QStringLiteral("DururaRuzudedaziva Files (*.ZUL)"), QStringLiteral("*.ZUL *.zul")},
            {QStringLiteral("Text Files (*.TXT)"), QStringLiteral("*.txt *.TXT")},
            {QStringLiteral("All Files (*.*)"), QStringLiteral("*.*")}};
}

// What a file refused as malformed is told, by who asked to open it.
QString FormatErrorMessage(ProjectOpener opener) {
    switch (opener) {
    case ProjectOpener::RecentList:
    case ProjectOpener::StartDialog: return ProjectFormatOrMissingMessage();
    case ProjectOpener::OpenCommand:
    case ProjectOpener::FilePanel: break;
    }
    return ProjectFormatErrorMessage();
}

}  // namespace

// ---------------------------------------------------------------- file commands

// New always makes an analysis window with the defaults of a new project.
void TMainForm::FileNew() {
    AnalysisMode = false;
    OpenedFromFile = false;
    NewAnalysisWindow();
}

void TMainForm::SetProjectOpened(bool opened) {
    if (StartForm) StartForm->ProjectOpened = opened;
}

void TMainForm::FileOpen() {
    // Set before the dialog, and kept when it is cancelled.
    OpenedFromFile = true;
    FileDialogRequest request;
    request.Filters = OpenDialogFilters();
    request.FileName = QStringLiteral("*.ZUL");
    const QString path = CurrentFileDialogs().askOpenFile(this, request);
    SetProjectOpened(false);
    if (path.isEmpty()) return;
    if (!HasProjectExtension(path)) {
        ShowError(ProjectFormatErrorMessage());
        return;
    }
    // Only a file that opened is listed and counts as opened.
    if (OpenProjectFile(path, ProjectOpener::OpenCommand) == 0) return;
    AddToRecentFiles(path);
    SetProjectOpened(true);
}

int TMainForm::OpenProjectFile(const QString& path, ProjectOpener opener) {
    // The file is read and checked whole before any window is made: a file
    // that is refused changes nothing.
    const ProjectReadResult read = ReadProjectFile(path);
    if (read.Status == ProjectReadStatus::CannotOpen) {
        ShowError(ProjectCannotOpenMessage());
        return 0;
    }
    if (read.Status == ProjectReadStatus::Malformed) {
        ShowError(FormatErrorMessage(opener));
        return 0;
    }
    const WindowKind kind =
        read.Contents.Mode == ProjectMode::Simulation ? WindowKind::Simulation : WindowKind::Analysis;
    auto* window = dynamic_cast<ProjectWindow*>(MakeWindow(kind));
    if (!window) return 0;
    window->ProjectPath = path;
    window->ProjectName = path;
    FileTitle = QFileInfo(path).fileName();
    window->setWindowTitle(FileTitle);
    SetSaveCommands(false);
    try {
        window->ShowOpenedProject(read.Contents);
    } catch (...) {
        // An error while the window is filled (a diagram that cannot be
        // written) ends the filling: it is shown, and the window stays with
        // what it holds so far.
        ShowEscapedException();
        return 1;
    }
    // Filling the window ran its handlers, which marked it modified; the
    // opened project counts as unchanged.
    window->ClearUnsavedMarks();
    window->ProjectModified = false;
    SetSaveCommands(false);
    SetUndoCommands(false);
    return 1;
}

void TMainForm::FileSave() {
    if (ProjectWindow* w = ActiveProjectWindow()) SaveWindow(w);
}

void TMainForm::FileSaveAs() {
    if (ProjectWindow* w = ActiveProjectWindow()) SaveWindowAs(w);
}

void TMainForm::SaveWindow(ProjectWindow* window) {
    if (!window) return;
    if (window->ProjectPath.isEmpty()) {
        SaveWindowAs(window);
        return;
    }
    WriteWindow(window, window->ProjectPath);
}

void TMainForm::SaveWindowAs(ProjectWindow* window) {
    if (!window) return;
    FileDialogRequest request;
    request.Filters = SaveDialogFilters();
    // The caption with the project extension: a saved or opened project's
    // caption already ends in it and gets no second one.
    const QString caption = window->windowTitle();
    request.FileName = HasProjectExtension(caption) ? caption : caption + QStringLiteral(".ZUL");
    request.DefaultSuffix = QStringLiteral("ZUL");
    request.CanClose = [this](const QString& file) { return SaveDialogCanClose(file); };
    const QString path = CurrentFileDialogs().askSaveFile(this, request);
    if (path.isEmpty()) {
        // A cancelled Save As leaves the project marked modified.
        window->ProjectModified = true;
        return;
    }
    if (WriteWindow(window, path)) window->ProjectModified = false;
}

bool TMainForm::WriteWindow(ProjectWindow* window, const QString& path) {
    QString error;
    if (!window->SaveProject(path, &error)) {
        // Nothing was written and the window stays as it was, modified, also
        // when only a header field's mark held the edit: closing then keeps
        // the window open instead of dropping what the save could not keep.
        ShowError(error);
        window->ProjectModified = true;
        return false;
    }
    window->ProjectPath = path;
    window->setWindowTitle(path);
    window->ProjectName = path;
    SetSaveCommands(false);
    window->ProjectModified = false;
    AddToRecentFiles(path);
    window->ClearUnsavedMarks();
    return true;
}

bool TMainForm::SaveDialogCanClose(const QString& file) {
    if (!QFileInfo::exists(file)) return true;
    const QString question =
        QStringLiteral("檔案") + file + QStringLiteral("已經存在\n") + QStringLiteral("是否覆蓋檔案？");
    return Messages().show(question, QStringLiteral("WEXO ZADAZI"), MessageIcon::None, MessageButtons::YesNo) ==
           MessageAnswer::Yes;
}

// ---------------------------------------------------------------- recent files

void TMainForm::LoadRecentFileList() {
    // The settings file is only ever read and rewritten, never created: a
    // list without it lasts as long as the program runs.
    const QString path = RecentFilesPath();
    bool existed = false;
    RecentFiles = LoadRecentFiles(path, &existed);
    RecentIniPath = existed ? path : QString();
    const int n = RecentFileCount(RecentFiles);
    SortRecentFiles(RecentFiles, n);
    ShowRecentFiles(n);
}

void TMainForm::ShowRecentFiles(int n) {
    n = std::clamp(n, 0, kRecentFileCount);
    if (n == 0) return;
    for (int k = 0; k < n; ++k) {
        File_history[k]->setText(RecentMenuCaption(k, RecentFiles[k]));
        File_history[k]->setData(RecentFiles[k]);
        File_history[k]->setVisible(true);
    }
    File_line3->setVisible(true);
}

void TMainForm::RefreshRecentFiles(int n) {
    for (QAction* item : File_history) {
        item->setText(QString());
        item->setData(QVariant());
        item->setVisible(false);
    }
    File_line3->setVisible(false);
    int shown = 0;
    for (const QString& path : RecentFiles) {
        if (!RecentFileExists(path)) continue;
        QAction* item = File_history[shown];
        item->setText(RecentMenuCaption(shown, path));
        item->setData(path);
        item->setVisible(true);
        ++shown;
    }
    if (n >= 1) File_line3->setVisible(true);
}

void TMainForm::AddToRecentFiles(const QString& path) {
    if (AddRecentFile(RecentFiles, path)) RefreshRecentFiles(RecentFileCount(RecentFiles));
}

QString TMainForm::RecentItemPath(int n) const {
    if (n < 1 || n > kRecentFileCount) return QString();
    return File_history[n - 1]->data().toString();
}

void TMainForm::File_historyClick(int n) {
    const QString path = RecentItemPath(n);
    if (path.isEmpty()) return;
    // Neither the list nor OpenedFromFile changes here.
    if (!HasProjectExtension(path)) {
        ShowError(ProjectFormatOrMissingMessage());
        return;
    }
    OpenProjectFile(path, ProjectOpener::RecentList);
}

// ---------------------------------------------------------------- start dialog

void TMainForm::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // The start dialog comes once the frame is on the screen.
    if (!StartShown && !startPosted_) {
        startPosted_ = true;
        QMetaObject::invokeMethod(this, &TMainForm::ShowStartDialog, Qt::QueuedConnection);
    }
}

void TMainForm::ShowStartDialog() {
    if (StartShown) return;
    StartShown = true;
    if (StartForm) StartForm->ShowModal();
}
