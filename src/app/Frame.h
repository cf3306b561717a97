#pragma once
// The frame as the windows see it: the settings it found at start-up, its
// status text, its child windows, its command states, saving a window and
// opening a project file. Every window and dialog reaches the frame through
// this header alone; the frame window itself (TMainForm) implements it.

#include <QString>
#include <array>
#include <functional>

#include "analysis/ReportFiles.h"

class MdiChildWindow;
class ProjectWindow;
class QMdiSubWindow;
class QWidget;

// The kinds of child window the frame makes.
enum class WindowKind { Analysis, Simulation, Browser };

// Who asks to open a project file: a refused file gets its opener's message.
enum class ProjectOpener { OpenCommand, FilePanel, RecentList, StartDialog };

// What the closing of the frame's last child window does to its Preview
// command (defined with the child windows in app/ProjectWindow.h).
enum class PreviewOnLastClose;

class Frame {
public:
    // ---- settings and flags the windows read (and a few set) ----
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

    // The frame's caption, which also keys the single-instance guard and
    // captions the application's error boxes; it differs between the two
    // programs.
    static QString FrameCaption();

    // ---- status bar ----
    // Panel 0 of the frame's status bar (hints, browser address, prompts).
    virtual void SetStatusText(const QString& text) = 0;
    virtual QString StatusText() const = 0;

    // ---- child windows ----
    // Puts a window into the frame as a child window, shown maximised and
    // made active. Its caption is the window's title.
    virtual QMdiSubWindow* AddChildWindow(QWidget* window) = 0;
    virtual int ChildCount() const = 0;
    // A child window really closes: counts OpenChildCount down and, when it
    // is the frame's only child window (still counted), switches the
    // project commands off, Preview as `preview` says.
    virtual void ChildWindowClosed(PreviewOnLastClose preview) = 0;
    // Makes a window of `kind` with the maker registered for it and puts it
    // into the frame. Null when no maker is registered for the kind.
    virtual MdiChildWindow* MakeWindow(WindowKind kind) = 0;
    // A new analysis window, captioned and named "INTERSECTION" followed by
    // the number of child windows with it. Null when none can be made.
    virtual ProjectWindow* NewAnalysisWindow() = 0;

    // ---- menu-state protocol ----
    // A project window was created (withPreview) or a browser window
    // (Preview keeps its state): project menu items and buttons on; Undo,
    // Cut and Copy off; Paste follows the clipboard.
    virtual void ProjectCommandsOn(bool withPreview) = 0;
    // The only child window closed: project menu items and buttons off; the
    // Undo, Cut, Copy and Paste buttons disabled.
    virtual void ProjectCommandsOff() = 0;
    virtual void SetSaveCommands(bool on) = 0;     // Save menu item and button
    virtual void SetUndoCommands(bool on) = 0;     // Undo menu item and button
    virtual void SetCutCopyCommands(bool on) = 0;  // Cut and Copy items and buttons
    virtual void SetPasteCommands(bool on) = 0;    // Paste item and button
    virtual void UpdatePasteCommands() = 0;        // Paste on exactly when the clipboard holds text
    virtual void ShowBrowserToolbar(bool on) = 0;  // the browser buttons and address box
    // A browser window's location: the address box and panel 0 of the status bar.
    virtual void ShowBrowserLocation(const QString& location) = 0;

    // ---- projects ----
    // New: an analysis window with the defaults of a new project.
    virtual void FileNew() = 0;
    // Open: a project file picked in the Open dialog (tells the start dialog
    // whether a project was opened).
    virtual void FileOpen() = 0;
    // Saves `window` (not necessarily the active one): the save question of
    // a closing window saves that window.
    virtual void SaveWindow(ProjectWindow* window) = 0;
    // Reads a project file into a new window of the kind its mode names.
    // Returns 1 when a window was made, 0 otherwise: a file that cannot be
    // read, or one refused as malformed (told with the opener's message),
    // makes no window and changes nothing.
    virtual int OpenProjectFile(const QString& path, ProjectOpener opener) = 0;

protected:
    // The frame being made becomes MainFrame() until it is destroyed.
    Frame();
    virtual ~Frame();
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;
};

// The program's frame; null before it exists and once it is being destroyed.
Frame* MainFrame();

// The report pictures the frame found at start-up (none without a frame).
ReportLogos FrameReportLogos();

// Makes a window of one kind, not yet put into the frame (its creation runs
// as it is made and may read the frame's settings).
using WindowMaker = std::function<MdiChildWindow*()>;
// Registers the maker of a kind, replacing any before it; an empty maker
// removes the registration. Start-up registers the project windows' makers.
void RegisterWindowMaker(WindowKind kind, WindowMaker maker);
// The maker registered for a kind (empty when none is).
WindowMaker RegisteredWindowMaker(WindowKind kind);

// The caption of the application's plain message boxes and error boxes:
// the frame's caption, or the application's name before there is a frame.
QString ApplicationCaption();

// Shows the exception being handled (call inside a catch block) as the
// application shows every escaped error: its message, the frame's caption,
// the stop icon and an OK button. Any exception that is not a std::exception
// shows with an empty message.
void ShowEscapedException();
