#pragma once
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <array>
#include <memory>

#include "app/Frame.h"

class QAction;
class QComboBox;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QStatusBar;
class QToolButton;
class QWidget;
class MdiChildWindow;
class ProjectWindow;
class Browser;
class SingleInstanceGuard;

// The names of the seven parameter tables, in the order of ParamFilePaths.
extern const std::array<const char*, 7> ParamFileNames;

// The frame window: menus, tool bar, address box, status bar, the child
// windows, and the settings found at start-up that other windows read (the
// fields of Frame). Windows see it only as a Frame.
class TMainForm : public QMainWindow, public Frame {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // True when start-up found another instance running: that one was asked
    // to come to the front and this one must end without going on.
    bool SecondInstance() const { return secondInstance_; }

    // ---- child windows ----
    QMdiSubWindow* AddChildWindow(QWidget* window) override;
    int ChildCount() const override;
    MdiChildWindow* MakeWindow(WindowKind kind) override;
    ProjectWindow* NewAnalysisWindow() override;
    QWidget* ActiveChild() const;
    // The active child when it is a project window, else null.
    ProjectWindow* ActiveProjectWindow() const;
    // The active child when it is a browser window (a child that is not a
    // project window), else null.
    MdiChildWindow* ActiveBrowserWindow() const;
    QMdiArea* ClientArea() const { return mdi_; }

    // ---- menu-state protocol, called by the child windows ----
    void ProjectCommandsOn(bool withPreview = true) override;
    void ProjectCommandsOff() override;
    void ChildWindowClosed(PreviewOnLastClose preview) override;
    void SetSaveCommands(bool on) override;     // FileSaveItem, sbtn_save
    void SetUndoCommands(bool on) override;     // EditUndoItem, sbtn_undo
    void SetCutCopyCommands(bool on) override;  // EditCutItem, sbtn_cut, EditCopyItem, sbtn_copy
    void SetPasteCommands(bool on) override;    // EditPasteItem, sbtn_paste
    void UpdatePasteCommands() override;
    void ShowBrowserToolbar(bool on) override;  // sbtn_ff ... cbo_url
    void ShowBrowserLocation(const QString& location) override;  // cbo_url and panel 0
    void SetStatusText(const QString& text) override;
    QString StatusText() const override;

    // ---- projects ----
    // Save for `window`: through Save As when it has no file yet.
    void SaveWindow(ProjectWindow* window) override;
    // Save As for `window`: the save dialog proposes its caption + ".ZUL".
    void SaveWindowAs(ProjectWindow* window);
    int OpenProjectFile(const QString& path, ProjectOpener opener) override;
    // The close test of the save dialog: an existing file is overwritten
    // only when the user says so; No keeps the dialog open.
    bool SaveDialogCanClose(const QString& file);

    // ---- recent-file list (RecentFiles, RecentIniPath) ----
    // The first n entries in the menu, whether their files exist or not.
    void ShowRecentFiles(int n);
    // The menu rebuilt from the entries whose files exist.
    void RefreshRecentFiles(int n);
    // Adds a path (opened or saved) and refreshes the menu when it changed.
    void AddToRecentFiles(const QString& path);
    // The path that item n (1 ... 10) opens; empty when it shows none.
    QString RecentItemPath(int n) const;

    // Shows the start dialog once (posted when the frame first appears;
    // nothing when StartShown is already set).
    void ShowStartDialog();

    // ---- commands ----
    // File commands by the kind of the active child window; the browser
    // window, or none, does nothing.
    void FileNew() override;
    void FileOpen() override;
    void FileSave();
    void FileSaveAs();
    void FileCloseClick();
    void FileOutItemClick();
    void FilePreviewClick();
    void FilePrint();
    void FilePrintSetup();
    void FileExit();
    void CompareClick();
    void File_historyClick(int n);  // n = 1 ... 10
    void EditUndo();
    void EditCut();
    void EditCopy();
    void EditPaste();
    void ViewToolbarClick();
    void ViewStatusbarClick();
    void ViewBrowserClick();
    void WindowTiltleHorClick();
    void WindowTitleVerClick();
    void WindowCascade();
    void WindowArrange();
    void sbtn_ffClick();
    void sbtn_bbClick();
    void sbtn_stopClick();
    void sbtn_refreshClick();
    void sbtn_uhomeClick();
    void sbtn_searchClick();
    // Enter in the address box (the key itself goes on unchanged).
    void cbo_urlEnter();

    // Brings the frame to the front, restoring it when minimised (asked by
    // a second start of the program).
    void BringToFront();

    // ---- components (object names are the member names) ----
    QMenu* FileMenu;
    QAction* FileNewItem;
    QAction* FileOpenItem;
    QAction* FileSaveItem;
    QAction* FileSaveAsItem;
    QAction* FileClose;
    QAction* File_line1;
    QAction* FileOutItem;
    QAction* FilePreview;
    QAction* FilePrintItem;
    QAction* FilePrintSetupItem;
    QAction* Compare;
    QAction* File_line2;
    std::array<QAction*, 10> File_history;  // File_history1 ... File_history10
    QAction* File_line3;
    QAction* FileExitItem;
    QMenu* EditMenu;
    QAction* EditUndoItem;
    QAction* Edit_line1;
    QAction* EditCutItem;
    QAction* EditCopyItem;
    QAction* EditPasteItem;
    QMenu* ViewMenu;
    QAction* ViewToolbar;
    QAction* ViewStatusbar;
    QAction* View_line1;
    QAction* ViewBrowser;
    QMenu* WindowMenu;
    QMenu* WindowTileItem;
    QAction* WindowTiltleHor;
    QAction* WindowTitleVer;
    QAction* WindowCascadeItem;
    QAction* WindowArrangeItem;

    QWidget* SpeedBar;
    QToolButton* sbtn_new;
    QToolButton* sbtn_open;
    QToolButton* sbtn_save;
    QToolButton* sbtn_cut;
    QToolButton* sbtn_copy;
    QToolButton* sbtn_paste;
    QToolButton* sbtn_title;
    QToolButton* sbtn_caste;
    QToolButton* sbtn_arrange;
    QToolButton* sbtn_print;
    QToolButton* sbtn_vbw;
    QToolButton* sbtn_undo;
    QToolButton* sbtn_ff;
    QToolButton* sbtn_bb;
    QToolButton* sbtn_stop;
    QToolButton* sbtn_refresh;
    QToolButton* sbtn_uhome;
    QToolButton* sbtn_search;
    QComboBox* cbo_url;
    QStatusBar* StatusLine;

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // The project menu items and buttons off; Preview too when `preview` says so.
    void SwitchProjectCommandsOff(PreviewOnLastClose preview);
    void BuildMenus();
    void BuildSpeedBar();
    void BuildStatusLine();
    void FormCreate();
    void AskScreenResolution();
    void FindSettingsFiles();
    void LoadRecentFileList();
    // Writes `window` to `path` and, when that succeeded, marks it saved
    // under that path; a failure is shown and changes nothing.
    bool WriteWindow(ProjectWindow* window, const QString& path);
    void SetProjectOpened(bool opened);
    void OnSubWindowActivated(QMdiSubWindow* sub);
    void MergeChildMenus(MdiChildWindow* child);
    void FillWindowMenu();

    QMdiArea* mdi_ = nullptr;
    std::array<QLabel*, 5> panels_{};
    std::unique_ptr<SingleInstanceGuard> guard_;
    bool secondInstance_ = false;
    QList<QAction*> mergedMenus_;
    // The active window's View items after their separator; a closed window
    // takes its items with it.
    QList<QPointer<QAction>> mergedViewItems_;
    QList<QAction*> windowListActions_;
    QPointer<QWidget> lastActive_;
    bool startPosted_ = false;
};

extern TMainForm* MainForm;
