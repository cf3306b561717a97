#pragma once
#include <QList>
#include <QString>
#include <QWidget>
#include <array>

class Browser;
class MarkedLineEdit;
struct ProjectFileContents;
struct ProjectHeader;
class QAction;
class QMenu;

// What the closing of the frame's last child window does to the frame's
// Preview command, which the window tells the frame as it closes
// (Frame::ChildWindowClosed): the analysis and browser windows switch it off
// with the other project commands, the simulation window leaves it as it was.
enum class PreviewOnLastClose { SwitchOff, Keep };

// Every window the frame holds as a child (project windows and file browser
// windows). The frame finds out what the active child is by its class, never
// by its Tag, which a browser window shares with the analysis window.
class MdiChildWindow : public QWidget {
    Q_OBJECT
public:
    explicit MdiChildWindow(QWidget* parent = nullptr) : QWidget(parent) {}

    // 1 for the analysis window and the browser window, 0 for the simulation window.
    virtual int Tag() const = 0;
    // The embedded browser that shows the window's page (null until made).
    virtual Browser* browser() const = 0;
    // Run by the frame when the window becomes its active child window.
    virtual void FormActivate() {}
    // Menus of the window's own, shown in the frame's menu bar after Window
    // while the window is active (the Help menu of a project window).
    virtual QList<QMenu*> OwnMenus() const { return {}; }
    // Items of the window's own, shown at the end of the frame's View menu
    // after a separator while the window is active.
    virtual QList<QAction*> OwnViewItems() const { return {}; }
};

enum class ProjectKind { Simulation = 0, Analysis = 1 };

// What the analysis window and the simulation window share, as the frame's
// commands, its menu-state protocol and the file commands see them.
//
// A derived window:
// - passes its kind to the constructor (the constructor switches the frame's
//   project commands on, as every created project window does);
// - lays out the eight header fields made here and gives the window its
//   embedded browser with SetBrowser() (CreateBrowser() from platform/ui);
// - is made by the maker registered for its kind (Frame.h), which the frame
//   runs for New and the project reader and puts the window into the frame;
// - calls MarkModified() on every change of an input (and may override it to
//   add its own status text, calling the base first);
// - overrides HasUnsavedMarks() when more than the header fields decide the
//   save question on closing, and ClearUnsavedMarks() to clear those too;
// - fills itself from a project file (ShowOpenedProject) and writes its
//   project (SaveProject) for the frame's file commands.
class ProjectWindow : public MdiChildWindow {
    Q_OBJECT
public:
    explicit ProjectWindow(ProjectKind kind, QWidget* parent = nullptr);
    ~ProjectWindow() override;

    ProjectKind Kind() const { return kind_; }
    int Tag() const override { return static_cast<int>(kind_); }
    Browser* browser() const override { return browser_; }
    // The page printed or exported from the browser goes by the window's
    // caption without its extension (a saved project's file name without
    // folder and extension), kept in step as the caption changes.
    void SetBrowser(Browser* b);

    // The eight single-line header fields, each with its own modified mark and
    // one-step undo. Object names are the member names.
    MarkedLineEdit* edt_anaman;       // analyst
    MarkedLineEdit* edt_compan;       // agency or company
    MarkedLineEdit* edt_anatime;      // analysis period
    MarkedLineEdit* edt_jurisdict;    // owner
    MarkedLineEdit* edt_anayear;      // analysis year
    MarkedLineEdit* edt_prodescript;  // project description
    MarkedLineEdit* edt_EW;           // east-west street name
    MarkedLineEdit* edt_SN;           // north-south street name
    // In the order above (the order in which the frame's Edit commands walk them).
    std::array<MarkedLineEdit*, 8> HeaderFields() const;
    // True when one of the eight carries its modified mark.
    bool AnyHeaderFieldMarked() const;
    // Shows the texts of `header` in the eight fields, none of them marked
    // (a project just read or made). The title and date are the window's own.
    void ShowHeaderFields(const ProjectHeader& header);

    QString ProjectPath;   // the project's file; empty until saved (or when made by New)
    QString ProjectName;   // the name in the save question
    QString ReportPath;    // the window's report file, fixed at creation
    bool ProjectModified = false;

    // Sets ProjectModified and switches the frame's Save and Undo on.
    virtual void MarkModified();
    // Save and Undo from ProjectModified; the frame's browser tool bar hidden.
    void FormActivate() override;
    // Whether closing asks to save: by default a marked header field.
    virtual bool HasUnsavedMarks() const { return AnyHeaderFieldMarked(); }

    // ---- project files ----
    // Fills the window, just made for the file's mode, from a project file
    // the project reader has read and checked. The reader then clears the
    // window's marks: an opened project counts as unchanged.
    virtual void ShowOpenedProject(const ProjectFileContents& contents) = 0;
    // Writes the project to `path`. False, with the reason for the user in
    // `error`, when it cannot: nothing is written then, and an existing file
    // stays as it was.
    virtual bool SaveProject(const QString& path, QString* error) = 0;
    // Clears what a completed save and an opening clear: the modified marks
    // that the save question looks at and the window's change flags. By
    // default the header fields' marks.
    virtual void ClearUnsavedMarks();

    // Frame's Paste follows the clipboard; Cut and Copy follow hasSelection.
    static void UpdatePasteCommands();
    static void UpdateCopyCutCommands(bool hasSelection);

protected:
    // The save question and the frame's bookkeeping of a closing child.
    void closeEvent(QCloseEvent* event) override;
    // What closing the frame's last child window does to its Preview
    // command when this window is that child: by default switched off.
    virtual PreviewOnLastClose PreviewWhenLastClosed() const { return PreviewOnLastClose::SwitchOff; }
    // A click in a header field that can take the focus: Paste follows the
    // clipboard, Cut and Copy the field's selection. The header fields are
    // connected to it already; a derived window may extend it.
    virtual void HeaderFieldClick(MarkedLineEdit* field);

private:
    void NameBrowserDocument();

    ProjectKind kind_;
    Browser* browser_ = nullptr;
};
