#pragma once
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <array>
#include <memory>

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
// windows, and the settings found at start-up that other windows read.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // The frame's caption, which also keys the single-instance guard; it
    // differs between the two programs.
    static QString FrameCaption();

    // ---- settings and flags read by the other windows ----
    QString FileTitle;                     // file name of the last project read
    bool OpenedFromFile = false;           // false after New, true after Open
    bool AnalysisMode = false;             // set by the mode choice, cleared by New
    std::array<QString, 10> RecentFiles;   // the recent-file list, newest first
    QString RecentIniPath;                 // "zulfile.ini" when it existed at start-up
    std::array<QString, 7> ParamFilePaths; // full paths of the tables; empty when not found
    QString LogoPath;                      // large report picture (watermark)
    QString SmallLogoPath;                 // small picture of the report title row
    int OpenChildCount = 0;                // children still open while the frame closes
    int BrowserCount = 0;                  // open file browser windows
    bool StartShown = false;

    // True when start-up found another instance running: that one was asked
    // to come to the front and this one must end without going on.
    bool SecondInstance() const { return secondInstance_; }

    // ---- child windows ----
    // Puts a window into the frame as a child window, shown maximised and
    // made active. Its caption is the window's title.
    QMdiSubWindow* AddChildWindow(QWidget* window);
    int ChildCount() const;
    QWidget* ActiveChild() const;
    // The active child when it is a project window, else null.
    ProjectWindow* ActiveProjectWindow() const;
    // The active child when it is a browser window (a child that is not a
    // project window), else null.
    MdiChildWindow* ActiveBrowserWindow() const;
    QMdiArea* ClientArea() const { return mdi_; }

    // ---- menu-state protocol, called by the child windows ----
    // A project window was created (withPreview) or a browser window
    // (Preview keeps its state): project menu items and buttons on; Undo,
    // Cut and Copy off; Paste follows the clipboard.
    void ProjectCommandsOn(bool withPreview = true);
    // The only child window closed: project menu items and buttons off;
    // the Undo, Cut, Copy and Paste buttons disabled.
    void ProjectCommandsOff();
    // A child window really closes: counts OpenChildCount down and, when it
    // is the frame's only child window (still counted), switches off.
    void ChildWindowClosed();
    void SetSaveCommands(bool on);      // FileSaveItem, sbtn_save
    void SetUndoCommands(bool on);      // EditUndoItem, sbtn_undo
    void SetCutCopyCommands(bool on);   // EditCutItem, sbtn_cut, EditCopyItem, sbtn_copy
    void SetPasteCommands(bool on);     // EditPasteItem, sbtn_paste
    void UpdatePasteCommands();         // Paste on exactly when the clipboard holds text
    void ShowBrowserToolbar(bool on);   // sbtn_ff ... cbo_url enabled and shown, or off
    // Panel 0 of the status bar (hints, browser address, prompts).
    void SetStatusText(const QString& text);
    QString StatusText() const;

    // ---- commands ----
    // File commands; New, Open, Save and Save As are filled in by the file
    // commands of the project files.
    void FileNew();
    void FileOpen();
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
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void BuildMenus();
    void BuildSpeedBar();
    void BuildStatusLine();
    void FormCreate();
    void AskScreenResolution();
    void FindSettingsFiles();
    void OnSubWindowActivated(QMdiSubWindow* sub);
    void MergeChildMenus(MdiChildWindow* child);
    void FillWindowMenu();

    QMdiArea* mdi_ = nullptr;
    std::array<QLabel*, 5> panels_{};
    std::unique_ptr<SingleInstanceGuard> guard_;
    bool secondInstance_ = false;
    QList<QAction*> mergedMenus_;
    QList<QAction*> windowListActions_;
    QPointer<QWidget> lastActive_;
};

extern TMainForm* MainForm;
