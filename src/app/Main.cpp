// The frame window: its layout, start-up, events, child windows, menu state and the commands other than the file commands.
#include "app/Main.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QToolButton>

#include "app/ProjectWindow.h"
#include "app/ToolGlyphs.h"
#include "compare/ui/Compare.h"
#include "platform/Edition.h"
#include "platform/Messages.h"
#include "platform/ReportFolderSweep.h"
#include "platform/UserFolders.h"
#include "platform/ui/Browser.h"
#include "platform/ui/MarkedLineEdit.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/PrinterSetupDialog.h"
#include "platform/ui/ScreenResolution.h"
#include "platform/ui/SingleInstance.h"
#include "project/RecentFiles.h"

// The constructor sets this itself and the destructor clears it, so it is non-null only while the
// frame exists.
TMainForm* MainForm = nullptr;

// The seven parameter tables, in the order of ParamFilePaths: FindSettingsFiles fills entry k from
// name k.
const std::array<const char*, 7> ParamFileNames = {
    "ZULfs.ini", "ZULfb.ini", "ZULfv.ini", "ZULfz.ini", "ZULdep.ini", "ZULAij.ini", "ZULPed.ini"};

namespace {

// A hint "short|long": the short part is the tool tip, the long part goes
// to the status bar. Without a bar both are the whole text.
void SetHint(QWidget* w, const QString& hint) {
    // For "Open|Open a saved project" the tool tip is "Open" and the status tip is "Open a saved
    // project". An empty part on either side of the bar gives an empty tip.
    const int bar = hint.indexOf(u'|');
    w->setToolTip(bar < 0 ? hint : hint.left(bar));
    w->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
}

// Menu actions get only the status part, because menu items show no tool tips here.
void SetHint(QAction* a, const QString& hint) {
    const int bar = hint.indexOf(u'|');
    a->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
}

void SwitchItem(QAction* a, bool on) {
    // The item is hidden as well as disabled, so a switched-off item disappears from its menu
    // instead of greying out.
    a->setEnabled(on);
    a->setVisible(on);
}

void SwitchMenu(QMenu* m, bool on) {
    // The menu's own action carries it in the menu bar, so that action is switched too, and a
    // switched-off menu vanishes from the bar.
    m->setEnabled(on);
    m->menuAction()->setEnabled(on);
    m->menuAction()->setVisible(on);
}

bool ClipboardHasText() {
    // The clipboard may hold no data at all, hence the null check.
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasText();
}

// A project window's header field that has the input focus, if any.
MarkedLineEdit* FocusedHeaderField(ProjectWindow* w) {
    // Cut, Copy and Paste act only on a header field that has the keyboard focus; with none
    // focused they do nothing.
    for (MarkedLineEdit* field : w->HeaderFields())
        if (field->hasFocus()) return field;
    return nullptr;
}

QList<QMdiSubWindow*> ArrangeableWindows(QMdiArea* mdi) {
    QList<QMdiSubWindow*> list;
    for (QMdiSubWindow* sub : mdi->subWindowList())
        if (sub->isVisible() && !sub->isMinimized()) list.append(sub);
    return list;
}

}  // namespace

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
    // MainForm is set first, so anything called later in construction already finds the frame
    // through it.
    MainForm = this;
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(FrameCaption());
    setWindowIcon(ToolGlyph(QStringLiteral("frame")));
    setContextMenuPolicy(Qt::NoContextMenu);

    mdi_ = new QMdiArea(this);
    mdi_->setObjectName(QStringLiteral("ClientArea"));
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdi_);
    connect(mdi_, &QMdiArea::subWindowActivated, this, &TMainForm::OnSubWindowActivated);

    // The order matters: the status bar must exist before resize reads its height, and the menus
    // and buttons must exist before FormCreate switches them off.
    BuildMenus();
    BuildSpeedBar();
    BuildStatusLine();
    // Client area of the stored layout: 1,024 x 622 (1,016 wide in English).
    resize(IsEnglishEdition() ? 1016 : 1024, 622 + menuBar()->sizeHint().height() + 33 +
                                                  StatusLine->sizeHint().height());
    FormCreate();
}

TMainForm::~TMainForm() {
    if (MainForm == this) MainForm = nullptr;
    // The printer setting lasts as long as the program.
    KeepPrinterSetting(std::nullopt);
    // The child windows go after this part of the frame: nothing they do on
    // the way may reach it.
    mdi_->disconnect(this);
}

// ---------------------------------------------------------------- layout

void TMainForm::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu"));

    // Each menu's bar action gets the menu's object name too, so the bar entry can be found by the
    // same name.
    auto menu = [&](QMenu*& m, const char* name, const char* zh, const char* en) {
        m = new QMenu(EditionText(zh, en), this);
        m->setObjectName(QString::fromLatin1(name));
        m->menuAction()->setObjectName(QString::fromLatin1(name));
        bar->addMenu(m);
    };
    // Creates an action captioned for the edition, owned by the frame and appended to menu m, with
    // an optional shortcut and status hint.
    auto item = [&](QMenu* m, const char* name, const char* zh, const char* en,
                    const QKeySequence& key = {}, const QString& hint = {}) {
        auto* a = new QAction(EditionText(zh, en), this);
        a->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty()) a->setShortcut(key);
        if (!hint.isEmpty()) SetHint(a, hint);
        m->addAction(a);
        return a;
    };
    auto line = [&](QMenu* m, const char* name) {
        QAction* a = m->addSeparator();
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };

    menu(FileMenu, "FileMenu", "檔案(&F)", "&File(&F)");
    FileNewItem = item(FileMenu, "FileNewItem", "開新檔案(&N)", "&New(&N)", QKeySequence(QStringLiteral("Ctrl+N")));
    FileOpenItem = item(FileMenu, "FileOpenItem", "開啟舊檔(&O)", "&Open(&O)", QKeySequence(QStringLiteral("Ctrl+O")));
    FileSaveItem = item(FileMenu, "FileSaveItem", "儲存檔案(&S)", "Save(&S)", QKeySequence(QStringLiteral("Ctrl+S")));
    FileSaveAsItem = item(FileMenu, "FileSaveAsItem", "另存新檔(&A)", "Save As(&A)");
    FileClose = item(FileMenu, "FileClose", "關閉視窗(&C)", "Close(&C)", {},
                     QStringLiteral("關閉以開啟的分析專案"));
    File_line1 = line(FileMenu, "File_line1");
    FileOutItem = item(FileMenu, "FileOutItem", "輸出到檔案...", "Export To......");
    FilePreview = item(FileMenu, "FilePreview", "&預覽列印", "Preview");
    FilePrintItem = item(FileMenu, "FilePrintItem", "列印(&P)...", "Print(&P)",
                         QKeySequence(QStringLiteral("Ctrl+P")), QStringLiteral("|列印分析專案結果"));
    FilePrintSetupItem = item(FileMenu, "FilePrintSetupItem", "&列印設定...", "&Printer Setup", {},
                              QStringLiteral("|列印設定"));
    // Compare is placed by edition. In the Chinese menu it follows Print Setup; in the English one
    // it comes last, after Exit. Either way it is added once.
    Compare = new QAction(EditionText("案例比較", "Compare"), this);
    Compare->setObjectName(QStringLiteral("Compare"));
    if (!IsEnglishEdition()) FileMenu->addAction(Compare);
    File_line2 = line(FileMenu, "File_line2");
    // Ten hidden slots for the recent files. Slot k passes number k + 1 (1 to 10) to
    // File_historyClick.
    for (int k = 0; k < 10; ++k) {
        auto* a = new QAction(this);
        a->setObjectName(QStringLiteral("File_history%1").arg(k + 1));
        a->setVisible(false);
        FileMenu->addAction(a);
        connect(a, &QAction::triggered, this, [this, k] { File_historyClick(k + 1); });
        File_history[k] = a;
    }
    File_line3 = line(FileMenu, "File_line3");
    // The separator is hidden like the history slots it follows.
    File_line3->setVisible(false);
    FileExitItem = item(FileMenu, "FileExitItem", "離開(&E)", "Exit(&E)",
                        QKeySequence(QStringLiteral("Ctrl+Q")), QStringLiteral("|離開") + ProductTitle());
    if (IsEnglishEdition()) FileMenu->addAction(Compare);

    menu(EditMenu, "EditMenu", "編輯(&E)", "Edit(&E)");
    EditUndoItem = item(EditMenu, "EditUndoItem", "復原(&U)", "Undo(&U)",
                        QKeySequence(QStringLiteral("Ctrl+Z")), QStringLiteral("|復原修改內容"));
    Edit_line1 = line(EditMenu, "Edit_line1");
    EditCutItem = item(EditMenu, "EditCutItem", "剪下(&T)", "Cut(&T)",
                       QKeySequence(QStringLiteral("Ctrl+X")), QStringLiteral("|剪下"));
    EditCopyItem = item(EditMenu, "EditCopyItem", "複製(&C)", "Copy(&C)",
                        QKeySequence(QStringLiteral("Ctrl+C")), QStringLiteral("|複製"));
    EditPasteItem = item(EditMenu, "EditPasteItem", "貼上(&P)", "Paste(&P)",
                         QKeySequence(QStringLiteral("Ctrl+V")), QStringLiteral("|貼上"));

    menu(ViewMenu, "ViewMenu", "檢視(&V)", "View(&V)");
    ViewToolbar = item(ViewMenu, "ViewToolbar", "&工具列", "&ToolBar");
    ViewToolbar->setCheckable(true);
    ViewToolbar->setChecked(true);
    ViewStatusbar = item(ViewMenu, "ViewStatusbar", "&狀態列", "&Status Bar");
    ViewStatusbar->setCheckable(true);
    ViewStatusbar->setChecked(true);
    View_line1 = line(ViewMenu, "View_line1");
    ViewBrowser = item(ViewMenu, "ViewBrowser", "檔案瀏覽視窗(&B)", "File Browse(&B)",
                       QKeySequence(QStringLiteral("Ctrl+B")));

    menu(WindowMenu, "WindowMenu", "視窗(&W)", "Window(&W)");
    // Tiling is a submenu with horizontal and vertical entries, and its bar action carries the
    // status hint.
    WindowTileItem = new QMenu(EditionText("&依標題排列", "&Tile Arrange"), this);
    WindowTileItem->setObjectName(QStringLiteral("WindowTileItem"));
    WindowTileItem->menuAction()->setObjectName(QStringLiteral("WindowTileItem"));
    SetHint(WindowTileItem->menuAction(), QStringLiteral("|依標題排列所有視窗"));
    WindowMenu->addMenu(WindowTileItem);
    WindowTiltleHor = item(WindowTileItem, "WindowTiltleHor", "&水平排列", "&Tile Horizontally");
    WindowTitleVer = item(WindowTileItem, "WindowTitleVer", "&垂直排列", "&Tile Vertically");
    WindowCascadeItem = item(WindowMenu, "WindowCascadeItem", "&排列顯示", "&Cascade", {},
                             QStringLiteral("|分割顯示所有視窗"));
    WindowArrangeItem = item(WindowMenu, "WindowArrangeItem", "&並列顯示", "&Arrange", {},
                             QStringLiteral("|陳列最小化視窗"));
    // The numbered list of child windows is rebuilt each time the menu opens.
    connect(WindowMenu, &QMenu::aboutToShow, this, &TMainForm::FillWindowMenu);

    connect(FileNewItem, &QAction::triggered, this, &TMainForm::FileNew);
    connect(FileOpenItem, &QAction::triggered, this, &TMainForm::FileOpen);
    connect(FileSaveItem, &QAction::triggered, this, &TMainForm::FileSave);
    connect(FileSaveAsItem, &QAction::triggered, this, &TMainForm::FileSaveAs);
    connect(FileClose, &QAction::triggered, this, &TMainForm::FileCloseClick);
    connect(FileOutItem, &QAction::triggered, this, &TMainForm::FileOutItemClick);
    connect(FilePreview, &QAction::triggered, this, &TMainForm::FilePreviewClick);
    connect(FilePrintItem, &QAction::triggered, this, &TMainForm::FilePrint);
    connect(FilePrintSetupItem, &QAction::triggered, this, &TMainForm::FilePrintSetup);
    connect(Compare, &QAction::triggered, this, &TMainForm::CompareClick);
    connect(FileExitItem, &QAction::triggered, this, &TMainForm::FileExit);
    connect(EditUndoItem, &QAction::triggered, this, &TMainForm::EditUndo);
    connect(EditCutItem, &QAction::triggered, this, &TMainForm::EditCut);
    connect(EditCopyItem, &QAction::triggered, this, &TMainForm::EditCopy);
    connect(EditPasteItem, &QAction::triggered, this, &TMainForm::EditPaste);
    // The handlers toggle the check marks themselves.
    connect(ViewToolbar, &QAction::triggered, this, [this] {
        // Qt flips a checkable action's mark before triggered fires. This flips it back, and
        // ViewToolbarClick then flips it once more and shows or hides the bar to match.
        ViewToolbar->setChecked(!ViewToolbar->isChecked());
        ViewToolbarClick();
    });
    connect(ViewStatusbar, &QAction::triggered, this, [this] {
        // The status bar item uses the same double flip.
        ViewStatusbar->setChecked(!ViewStatusbar->isChecked());
        ViewStatusbarClick();
    });
    connect(ViewBrowser, &QAction::triggered, this, &TMainForm::ViewBrowserClick);
    connect(WindowTiltleHor, &QAction::triggered, this, &TMainForm::WindowTiltleHorClick);
    connect(WindowTitleVer, &QAction::triggered, this, &TMainForm::WindowTitleVerClick);
    connect(WindowCascadeItem, &QAction::triggered, this, &TMainForm::WindowCascade);
    connect(WindowArrangeItem, &QAction::triggered, this, &TMainForm::WindowArrange);
}

void TMainForm::BuildSpeedBar() {
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("SpeedBar"));
    bar->setMovable(false);
    bar->setFloatable(false);
    // The height is fixed at 33 pixels, the amount the constructor adds for this bar when it sizes
    // the window.
    bar->setFixedHeight(33);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->toggleViewAction()->setVisible(false);
    addToolBar(Qt::TopToolBarArea, bar);
    SpeedBar = bar;

    // The buttons stand at fixed places on one panel, as laid out.
    auto* panel = new QWidget(bar);
    panel->setObjectName(QStringLiteral("SpeedBarPanel"));
    // 937 pixels: the address box ends at 544 + 385, with 8 pixels to spare after it.
    panel->setFixedSize(544 + 385 + 8, 33);
    bar->addWidget(panel);

    auto button = [&](QToolButton*& b, const char* name, int left, const QString& hint) {
        b = new QToolButton(panel);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoRaise(true);
        b->setGeometry(left, 4, 25, 25);
        b->setIconSize(QSize(18, 18));
        // The icon key is the name without its "sbtn_" prefix, so "sbtn_new" asks ToolGlyph for
        // "new".
        b->setIcon(ToolGlyph(QString::fromLatin1(name).mid(5)));
        if (!hint.isEmpty()) SetHint(b, hint);
    };
    button(sbtn_new, "sbtn_new", 8, QStringLiteral("開新檔案|開啟一個新的分析專案"));
    button(sbtn_open, "sbtn_open", 33, QStringLiteral("開啟舊檔|開啟已存檔的分析專案"));
    button(sbtn_save, "sbtn_save", 58, QStringLiteral("存檔|儲存分析專案數值與結果"));
    button(sbtn_cut, "sbtn_cut", 88, QStringLiteral("剪下|剪下"));
    button(sbtn_copy, "sbtn_copy", 113, QStringLiteral("複製|複製"));
    button(sbtn_paste, "sbtn_paste", 138, QStringLiteral("貼上|貼上"));
    button(sbtn_title, "sbtn_title", 168, QStringLiteral("依標題排列|依標題垂直排列"));
    button(sbtn_caste, "sbtn_caste", 193, QStringLiteral("並排顯示|並排顯示"));
    button(sbtn_arrange, "sbtn_arrange", 218, QStringLiteral("視窗陳列|視窗陳列"));
    button(sbtn_print, "sbtn_print", 248, QStringLiteral("列印|列印分析報表"));
    button(sbtn_vbw, "sbtn_vbw", 273, QStringLiteral("開啟我的電腦|瀏覽我的電腦或開啟網頁"));
    button(sbtn_undo, "sbtn_undo", 298, QStringLiteral("復原|復原"));
    button(sbtn_ff, "sbtn_ff", 376, QStringLiteral("前一頁|前一頁"));
    button(sbtn_bb, "sbtn_bb", 401, QStringLiteral("後一頁|後一頁"));
    button(sbtn_stop, "sbtn_stop", 426, QStringLiteral("停止載入|停止載入"));
    button(sbtn_refresh, "sbtn_refresh", 451, QStringLiteral("重新整理|重新整理"));
    button(sbtn_uhome, "sbtn_uhome", 476, QStringLiteral("IE首頁|IE首頁"));
    // This is the only button given no hint.
    button(sbtn_search, "sbtn_search", 504, QString());

    cbo_url = new QComboBox(panel);
    cbo_url->setObjectName(QStringLiteral("cbo_url"));
    cbo_url->setEditable(true);
    // NoInsert keeps Enter from adding the text to the list by itself; cbo_urlEnter adds the
    // entries instead.
    cbo_url->setInsertPolicy(QComboBox::NoInsert);
    cbo_url->setGeometry(544, 5, 385, 23);
    SetHint(cbo_url, QStringLiteral("網址列|網址列"));
    // Keys typed into the box reach its line edit through the box, which
    // holds the focus; the line edit tells Enter and Return itself.
    connect(cbo_url->lineEdit(), &QLineEdit::returnPressed, this, &TMainForm::cbo_urlEnter);

    connect(sbtn_new, &QToolButton::clicked, this, &TMainForm::FileNew);
    connect(sbtn_open, &QToolButton::clicked, this, &TMainForm::FileOpen);
    connect(sbtn_save, &QToolButton::clicked, this, &TMainForm::FileSave);
    connect(sbtn_cut, &QToolButton::clicked, this, &TMainForm::EditCut);
    connect(sbtn_copy, &QToolButton::clicked, this, &TMainForm::EditCopy);
    connect(sbtn_paste, &QToolButton::clicked, this, &TMainForm::EditPaste);
    // The toolbar's tile button runs the vertical tiling, which places windows side by side.
    connect(sbtn_title, &QToolButton::clicked, this, &TMainForm::WindowTitleVerClick);
    connect(sbtn_caste, &QToolButton::clicked, this, &TMainForm::WindowCascade);
    connect(sbtn_arrange, &QToolButton::clicked, this, &TMainForm::WindowArrange);
    connect(sbtn_print, &QToolButton::clicked, this, &TMainForm::FilePrint);
    connect(sbtn_vbw, &QToolButton::clicked, this, &TMainForm::ViewBrowserClick);
    connect(sbtn_undo, &QToolButton::clicked, this, &TMainForm::EditUndo);
    connect(sbtn_ff, &QToolButton::clicked, this, &TMainForm::sbtn_ffClick);
    connect(sbtn_bb, &QToolButton::clicked, this, &TMainForm::sbtn_bbClick);
    connect(sbtn_stop, &QToolButton::clicked, this, &TMainForm::sbtn_stopClick);
    connect(sbtn_refresh, &QToolButton::clicked, this, &TMainForm::sbtn_refreshClick);
    connect(sbtn_uhome, &QToolButton::clicked, this, &TMainForm::sbtn_uhomeClick);
    connect(sbtn_search, &QToolButton::clicked, this, &TMainForm::sbtn_searchClick);
}

void TMainForm::BuildStatusLine() {
    StatusLine = new QStatusBar(this);
    StatusLine->setObjectName(QStringLiteral("StatusLine"));
    // Panel 0, 600 pixels wide, carries hints, prompts and browser addresses through
    // SetStatusText. Panels 1 to 4 are 50 pixels each.
    const int widths[5] = {600, 50, 50, 50, 50};
    for (int i = 0; i < 5; ++i) {
        auto* panel = new QLabel(StatusLine);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setFixedWidth(widths[i]);
        // Plain text, so a hint or address containing markup characters is shown as typed.
        panel->setTextFormat(Qt::PlainText);
        StatusLine->addWidget(panel);
        panels_[i] = panel;
    }
    setStatusBar(StatusLine);
}

// ---------------------------------------------------------------- start-up

void TMainForm::FormCreate() {
    AskScreenResolution();

    // The guard is keyed by the frame caption, which differs between the two programs, so each
    // program has a guard of its own.
    guard_ = std::make_unique<SingleInstanceGuard>(FrameCaption());
    // On failure nothing else is set up. CreateForms then asks SecondInstance and deletes this
    // frame.
    if (!guard_->TryAcquire()) {
        // Another instance runs and was asked to come to the front; this one ends.
        secondInstance_ = true;
        return;
    }
    // The running instance comes forward when a later start signals it through raiseRequested.
    connect(guard_.get(), &SingleInstanceGuard::raiseRequested, this, &TMainForm::BringToFront);

    // No child window exists yet, so the project commands and the browser controls start off.
    ProjectCommandsOff();
    ShowBrowserToolbar(false);

    BrowserCount = 0;
    StartShown = false;

    FindSettingsFiles();
    PrepareReportFolder();
    LoadRecentFileList();
}

void TMainForm::AskScreenResolution() {
    DisplayModes& display = SystemDisplayModes();
    QSize size;
    // Nothing is asked when the current mode cannot be read or the screen size needs no change.
    if (!display.CurrentMode(&size) || !ScreenSizeNeedsChange(size)) return;
    const QString question = EditionText(
        "本軟體適用螢幕解析度為:1024*768，請問是否修改為適用螢幕解析度?",
        "WEXO is best viewed with 1024*768 resolution,would you want to change to the "
        "best-viewed resolution?");
    // Only Yes switches the display mode; No leaves the display as it is.
    if (Messages().show(question, QStringLiteral("Warning"), MessageIcon::Question,
                        MessageButtons::YesNo) == MessageAnswer::Yes)
        display.SwitchTo1024x768();
}

void TMainForm::FindSettingsFiles() {
    const QDir work = QDir::current();
    // A file counts when it lies in the working folder under its name; as on
    // the file systems the tables come from, letter case does not matter.
    const QStringList present = work.entryList(QDir::Files | QDir::Readable);
    // The exact name is tried first. Otherwise the folder listing is searched ignoring case, so
    // "zulfs.ini" answers for "ZULfs.ini", and the returned path keeps the entry's own spelling.
    auto find = [&](const QString& name) -> QString {
        if (QFileInfo(work.filePath(name)).isFile()) return work.absoluteFilePath(name);
        for (const QString& entry : present)
            if (entry.compare(name, Qt::CaseInsensitive) == 0) return work.absoluteFilePath(entry);
        return QString();
    };
    // A table that is not found leaves its entry empty instead of stopping start-up.
    for (size_t k = 0; k < ParamFileNames.size(); ++k)
        ParamFilePaths[k] = find(QString::fromLatin1(ParamFileNames[k]));
    // The logos are looked for in the working folder but taken from the
    // per-user application-data folder, where the reports expect them.
    if (!find(QStringLiteral("KUV.gif")).isEmpty())
        LogoPath = AppDataFolder() + QStringLiteral("WEXO/Img/KUV.gif");
    // Each logo path stays empty when its file is missing from the working folder.
    if (!find(QStringLiteral("kuv_logo_s.gif")).isEmpty())
        SmallLogoPath = AppDataFolder() + QStringLiteral("WEXO/Img/kuv_logo_s.gif");
}

void TMainForm::BringToFront() {
    // A minimised frame is restored, keeping its other state flags, before it is shown, raised and
    // activated.
    if (isMinimized()) setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

// ---------------------------------------------------------------- events

bool TMainForm::event(QEvent* e) {
    // Status tips from hovered menu items and buttons go to panel 0 instead of appearing as a
    // temporary status-bar message.
    if (e->type() == QEvent::StatusTip) {
        // Hints go to panel 0 of the status bar.
        SetStatusText(static_cast<QStatusTipEvent*>(e)->tip());
        return true;
    }
    return QMainWindow::event(e);
}

void TMainForm::closeEvent(QCloseEvent* e) {
    // Each child is asked once: the active one first, then the ones behind
    // it, from the front to the back, each made active before it is asked.
    const QList<QMdiSubWindow*> children = mdi_->subWindowList(QMdiArea::StackingOrder);
    // ChildWindowClosed counts this down for each child that really closes, so any number left
    // over means a child stayed open.
    OpenChildCount = static_cast<int>(children.size());
    // In StackingOrder the list runs back to front, so walking it reversed goes front to back. The
    // guarded pointers skip any child already deleted while an earlier one was closing.
    for (const QPointer<QMdiSubWindow>& sub : QList<QPointer<QMdiSubWindow>>(children.rbegin(), children.rend())) {
        if (!sub) continue;
        mdi_->setActiveSubWindow(sub);
        sub->close();
    }
    // A single refused close keeps the frame and the remaining children open, and the recent list
    // is not saved then.
    if (OpenChildCount > 0) {
        e->ignore();
        return;
    }
    // The recent list is written only to the file found at start-up; without one, it is not kept.
    if (!RecentIniPath.isEmpty()) SaveRecentFiles(RecentFiles, RecentIniPath);
    e->accept();
}

// ---------------------------------------------------------------- children

QMdiSubWindow* TMainForm::AddChildWindow(QWidget* window) {
    QMdiSubWindow* sub = mdi_->addSubWindow(window);
    // The sub-window is deleted when it is closed.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // A window that still has the application's default icon takes the frame's icon instead.
    if (window->windowIcon().cacheKey() == QApplication::windowIcon().cacheKey())
        sub->setWindowIcon(windowIcon());
    sub->showMaximized();
    mdi_->setActiveSubWindow(sub);
    return sub;
}

int TMainForm::ChildCount() const { return static_cast<int>(mdi_->subWindowList().size()); }

MdiChildWindow* TMainForm::MakeWindow(WindowKind kind) {
    const WindowMaker maker = RegisteredWindowMaker(kind);
    // With no registered maker, nothing is made and null is returned.
    if (!maker) return nullptr;
    MdiChildWindow* window = maker();
    // A maker may return null, and only a window that was made is added.
    if (window) AddChildWindow(window);
    return window;
}

ProjectWindow* TMainForm::NewAnalysisWindow() {
    auto* window = dynamic_cast<ProjectWindow*>(MakeWindow(WindowKind::Analysis));
    if (!window) return nullptr;
    // The count is taken after the window was added, so the first analysis window is titled
    // INTERSECTION1 and a second one opened beside it INTERSECTION2.
    window->setWindowTitle(QStringLiteral("INTERSECTION") + QString::number(ChildCount()));
    // The project name starts as the window's caption.
    window->ProjectName = window->windowTitle();
    return window;
}

QWidget* TMainForm::ActiveChild() const {
    QMdiSubWindow* sub = mdi_->activeSubWindow();
    // activeSubWindow is null while the frame itself is not active; the current sub-window still
    // names the child the commands should act on.
    if (!sub) sub = mdi_->currentSubWindow();
    return sub ? sub->widget() : nullptr;
}

ProjectWindow* TMainForm::ActiveProjectWindow() const {
    return dynamic_cast<ProjectWindow*>(ActiveChild());
}

MdiChildWindow* TMainForm::ActiveBrowserWindow() const {
    auto* child = dynamic_cast<MdiChildWindow*>(ActiveChild());
    // Any child that is an MdiChildWindow but not a project window counts as a browser window.
    if (!child || dynamic_cast<ProjectWindow*>(child)) return nullptr;
    return child;
}

void TMainForm::OnSubWindowActivated(QMdiSubWindow* sub) {
    // Only a change of the active child counts; the frame itself losing and
    // regaining the focus does not activate the child again.
    QWidget* w = sub ? sub->widget() : nullptr;
    // A null activation comes when the frame loses the focus or the last child goes. The merged
    // menus are removed only in the second case.
    if (!w) {
        if (ChildCount() == 0) {
            lastActive_ = nullptr;
            MergeChildMenus(nullptr);
        }
        return;
    }
    // Activating the same child again after the frame regains the focus neither re-merges its
    // menus nor calls FormActivate.
    if (w == lastActive_) return;
    lastActive_ = w;
    auto* child = dynamic_cast<MdiChildWindow*>(w);
    MergeChildMenus(child);
    if (child) child->FormActivate();
}

void TMainForm::MergeChildMenus(MdiChildWindow* child) {
    // The previous child's menus and View items are removed before the new child's are merged, so
    // at most one child's menus show at a time.
    for (QAction* a : mergedMenus_) menuBar()->removeAction(a);
    mergedMenus_.clear();
    for (const QPointer<QAction>& a : mergedViewItems_) {
        if (!a) continue;
        ViewMenu->removeAction(a);
        if (a->parent() == ViewMenu) delete a.data();  // the separator is the frame's own
    }
    mergedViewItems_.clear();
    if (!child) return;
    for (QMenu* m : child->OwnMenus()) {
        QAction* a = menuBar()->addMenu(m);
        // A bar action without a name takes its menu's name, as the frame's own menus do.
        if (a->objectName().isEmpty()) a->setObjectName(m->objectName());
        mergedMenus_.append(a);
    }
    const QList<QAction*> viewItems = child->OwnViewItems();
    // A separator goes before the child's View items only when there are some. It is tracked with
    // them so the next merge removes and deletes it.
    if (!viewItems.isEmpty()) {
        mergedViewItems_.append(ViewMenu->addSeparator());
        for (QAction* a : viewItems) {
            ViewMenu->addAction(a);
            mergedViewItems_.append(a);
        }
    }
}

void TMainForm::FillWindowMenu() {
    // The actions from the previous opening are removed, and deleteLater defers their deletion to
    // the event loop.
    for (QAction* a : windowListActions_) {
        WindowMenu->removeAction(a);
        a->deleteLater();
    }
    windowListActions_.clear();
    const QList<QMdiSubWindow*> list = mdi_->subWindowList();
    if (list.isEmpty()) return;
    QAction* sep = WindowMenu->addSeparator();
    windowListActions_.append(sep);
    int n = 0;
    for (QMdiSubWindow* sub : list) {
        // Entries are numbered from 1 with an accelerator, as in "&1 INTERSECTION1", and the
        // active child's entry is checked.
        auto* a = new QAction(QStringLiteral("&%1 %2").arg(++n).arg(sub->windowTitle()), WindowMenu);
        a->setCheckable(true);
        a->setChecked(sub == mdi_->activeSubWindow());
        // The pointer is guarded, so picking the entry of a window closed since then does nothing.
        connect(a, &QAction::triggered, this, [this, p = QPointer<QMdiSubWindow>(sub)] {
            if (p) mdi_->setActiveSubWindow(p);
        });
        WindowMenu->addAction(a);
        windowListActions_.append(a);
    }
}

// ---------------------------------------------------------------- menu state

void TMainForm::ProjectCommandsOn(bool withPreview) {
    // Save, Save As, Close and Print appear. Preview appears only for project windows; a browser
    // window leaves it as it was.
    for (QAction* a : {FileSaveItem, FileSaveAsItem, FileClose, FilePrintItem}) SwitchItem(a, true);
    if (withPreview) SwitchItem(FilePreview, true);
    SwitchMenu(EditMenu, true);
    SwitchMenu(WindowMenu, true);
    for (QToolButton* b : {sbtn_save, sbtn_print, sbtn_title, sbtn_caste, sbtn_arrange})
        b->setEnabled(true);
    // Undo, Cut and Copy start disabled, and Paste follows what the clipboard holds at this
    // moment.
    SetUndoCommands(false);
    SetCutCopyCommands(false);
    UpdatePasteCommands();
}

void TMainForm::ProjectCommandsOff() { SwitchProjectCommandsOff(PreviewOnLastClose::SwitchOff); }

// The Undo, Cut, Copy and Paste buttons are disabled here too; their menu items vanish with the
// Edit menu.
void TMainForm::SwitchProjectCommandsOff(PreviewOnLastClose preview) {
    for (QAction* a : {FileSaveItem, FileSaveAsItem, FileClose, FilePrintItem}) SwitchItem(a, false);
    if (preview == PreviewOnLastClose::SwitchOff) SwitchItem(FilePreview, false);
    SwitchMenu(EditMenu, false);
    SwitchMenu(WindowMenu, false);
    for (QToolButton* b : {sbtn_save, sbtn_print, sbtn_undo, sbtn_cut, sbtn_copy, sbtn_paste,
                           sbtn_title, sbtn_caste, sbtn_arrange})
        b->setEnabled(false);
}

void TMainForm::ChildWindowClosed(PreviewOnLastClose preview) {
    --OpenChildCount;
    // The closing child is still listed, so a count of 1 or fewer means it was the last.
    if (ChildCount() <= 1) SwitchProjectCommandsOff(preview);
}

void TMainForm::SetSaveCommands(bool on) {
    FileSaveItem->setEnabled(on);
    sbtn_save->setEnabled(on);
}

void TMainForm::SetUndoCommands(bool on) {
    EditUndoItem->setEnabled(on);
    sbtn_undo->setEnabled(on);
}

void TMainForm::SetCutCopyCommands(bool on) {
    EditCutItem->setEnabled(on);
    sbtn_cut->setEnabled(on);
    EditCopyItem->setEnabled(on);
    sbtn_copy->setEnabled(on);
}

void TMainForm::SetPasteCommands(bool on) {
    EditPasteItem->setEnabled(on);
    sbtn_paste->setEnabled(on);
}

void TMainForm::UpdatePasteCommands() { SetPasteCommands(ClipboardHasText()); }

void TMainForm::ShowBrowserToolbar(bool on) {
    // The browser buttons and the address box are hidden as well as disabled, so they show only
    // while a browser window is wanted.
    for (QWidget* w : std::initializer_list<QWidget*>{sbtn_ff, sbtn_bb, sbtn_stop, sbtn_refresh,
                                                      sbtn_uhome, sbtn_search, cbo_url}) {
        w->setEnabled(on);
        w->setVisible(on);
    }
}

void TMainForm::ShowBrowserLocation(const QString& location) {
    // Both the address box and status panel 0 show the new location.
    cbo_url->setEditText(location);
    SetStatusText(location);
}

void TMainForm::SetStatusText(const QString& text) { panels_[0]->setText(text); }

QString TMainForm::StatusText() const { return panels_[0]->text(); }

// ---------------------------------------------------------------- commands

void TMainForm::ViewBrowserClick() {
    MdiChildWindow* window = MakeWindow(WindowKind::Browser);
    // With no browser maker registered, nothing changes.
    if (!window) return;
    ShowBrowserToolbar(true);
    // The drive root of the desktop the window was made for is the root here.
    window->setWindowTitle(QStringLiteral("/"));
    ++BrowserCount;
}

void TMainForm::FileCloseClick() {
    // With no child left, the only effect is that the project commands are switched off.
    if (ChildCount() == 0) {
        ProjectCommandsOff();
        return;
    }
    QMdiSubWindow* sub = mdi_->activeSubWindow();
    if (!sub) sub = mdi_->currentSubWindow();
    // Closes the active child, or the current one while the frame is inactive.
    if (sub) sub->close();
}

void TMainForm::FilePrint() {
    ProjectWindow* w = ActiveProjectWindow();
    // Printing, preview and export act on the active project window's report browser. With no such
    // window or browser, nothing happens.
    if (w && w->browser()) w->browser()->ExecWB(BrowserCommand::Print, BrowserOption::AskUser);
}

void TMainForm::FilePreviewClick() {
    ProjectWindow* w = ActiveProjectWindow();
    // Preview runs without asking the user, while Print and Export ask.
    if (w && w->browser()) w->browser()->ExecWB(BrowserCommand::PrintPreview, BrowserOption::DontAsk);
}

void TMainForm::FileOutItemClick() {
    ProjectWindow* w = ActiveProjectWindow();
    if (w && w->browser()) w->browser()->ExecWB(BrowserCommand::SaveAs, BrowserOption::AskUser);
}

void TMainForm::FilePrintSetup() {
    // No system-wide printer setting to change: the program keeps the one
    // chosen here, and printing, the preview and the PDF export start from it.
    PrinterSetupDialog dialog(CurrentPrinterSetting(), this);
    // Only an accepted dialog changes the kept printer setting.
    if (RunModal(dialog) == QDialog::Accepted) KeepPrinterSetting(dialog.Setting());
}

void TMainForm::FileExit() { close(); }

void TMainForm::CompareClick() {
    // The compare form runs modally; without it, nothing opens.
    if (CompareForm) CompareForm->exec();
}

void TMainForm::EditUndo() {
    ProjectWindow* w = ActiveProjectWindow();
    if (!w) return;
    const auto fields = w->HeaderFields();
    if (w->Kind() == ProjectKind::Analysis) {
        // The first six are reverted whether marked or not, the street names only when marked.
        for (int i = 0; i < 6; ++i) fields[i]->Undo();
        for (int i = 6; i < 8; ++i)
            if (fields[i]->Modified()) fields[i]->Undo();
    } else {
        for (MarkedLineEdit* field : fields)
            if (field->Modified()) field->Undo();
    }
    SetUndoCommands(false);
}

void TMainForm::EditCut() {
    ProjectWindow* w = ActiveProjectWindow();
    if (!w) return;
    if (MarkedLineEdit* field = FocusedHeaderField(w)) field->cut();
}

void TMainForm::EditCopy() {
    ProjectWindow* w = ActiveProjectWindow();
    if (!w) return;
    if (MarkedLineEdit* field = FocusedHeaderField(w)) field->copy();
}

void TMainForm::EditPaste() {
    ProjectWindow* w = ActiveProjectWindow();
    if (!w) return;
    if (MarkedLineEdit* field = FocusedHeaderField(w)) field->paste();
    // Cut and Copy are switched off after a paste, whether or not a field took it.
    SetCutCopyCommands(false);
}

void TMainForm::ViewToolbarClick() {
    // Flips the check mark and makes the bar match it; a hidden bar is also disabled.
    const bool on = !ViewToolbar->isChecked();
    ViewToolbar->setChecked(on);
    SpeedBar->setEnabled(on);
    SpeedBar->setVisible(on);
}

void TMainForm::ViewStatusbarClick() {
    // The status bar is handled the same way. SetStatusText still writes panel 0 while the bar is
    // hidden.
    const bool on = !ViewStatusbar->isChecked();
    ViewStatusbar->setChecked(on);
    StatusLine->setEnabled(on);
    StatusLine->setVisible(on);
}

void TMainForm::WindowTiltleHorClick() {
    // One above the other, each across the whole width.
    const QList<QMdiSubWindow*> list = ArrangeableWindows(mdi_);
    if (list.isEmpty()) return;
    const QRect area = mdi_->viewport()->rect();
    // Heights come from integer division: three windows in a 601-pixel area get 200 pixels each at
    // y 0, 200 and 400, and the last pixel row stays empty.
    const int h = area.height() / static_cast<int>(list.size());
    int y = 0;
    for (QMdiSubWindow* sub : list) {
        // Each window is restored from maximised so that it takes the given place and size.
        sub->showNormal();
        sub->setGeometry(0, y, area.width(), h);
        y += h;
    }
}

void TMainForm::WindowTitleVerClick() {
    // Side by side, each over the whole height.
    const QList<QMdiSubWindow*> list = ArrangeableWindows(mdi_);
    if (list.isEmpty()) return;
    const QRect area = mdi_->viewport()->rect();
    // Widths are equal: four windows in 1,000 pixels get 250 each, at x 0, 250, 500 and 750.
    const int w = area.width() / static_cast<int>(list.size());
    int x = 0;
    for (QMdiSubWindow* sub : list) {
        sub->showNormal();
        sub->setGeometry(x, 0, w, area.height());
        x += w;
    }
}

void TMainForm::WindowCascade() { mdi_->cascadeSubWindows(); }

void TMainForm::WindowArrange() {
    // Minimised windows in a row along the bottom of the client area.
    const QRect area = mdi_->viewport()->rect();
    int x = 0;
    // Rows fill from the bottom up, so the first row's windows end on the last pixel row of the
    // area.
    int y = area.bottom();
    for (QMdiSubWindow* sub : mdi_->subWindowList()) {
        if (!sub->isMinimized() || !sub->isVisible()) continue;
        const QSize s = sub->size();
        // A window that would pass the right edge starts a new row above, unless it is the first
        // in its row. With 160-pixel-wide windows in a 400-pixel area, the first two sit at x 0
        // and 160 and the third moves up a row to x 0.
        if (x > 0 && x + s.width() > area.width()) {
            x = 0;
            y -= s.height();
        }
        // bottom() is the last pixel row, not one past it, so a top of y - height + 1 puts the
        // window's bottom edge exactly on y.
        sub->move(x, y - s.height() + 1);
        x += s.width();
    }
}

void TMainForm::sbtn_ffClick() {
    // Navigation acts only on an active browser window that has a browser; a project window's
    // report is never moved.
    if (MdiChildWindow* w = ActiveBrowserWindow(); w && w->browser()) w->browser()->GoBack();
}

void TMainForm::sbtn_bbClick() {
    if (MdiChildWindow* w = ActiveBrowserWindow(); w && w->browser()) w->browser()->GoForward();
}

void TMainForm::sbtn_stopClick() {
    if (MdiChildWindow* w = ActiveBrowserWindow(); w && w->browser()) w->browser()->Stop();
}

void TMainForm::sbtn_refreshClick() {
    if (MdiChildWindow* w = ActiveBrowserWindow(); w && w->browser()) w->browser()->Refresh();
}

void TMainForm::sbtn_uhomeClick() {
    if (MdiChildWindow* w = ActiveBrowserWindow(); w && w->browser()) w->browser()->GoHome();
}

// The desktop offers no search window that a program could open the way
// this button is meant to; the button stays, and does nothing.
void TMainForm::sbtn_searchClick() {}

void TMainForm::cbo_urlEnter() {
    const QString typed = cbo_url->currentText();
    // An empty box does nothing.
    if (typed.isEmpty()) return;
    MdiChildWindow* w = ActiveBrowserWindow();
    if (!w || !w->browser()) return;
    // The typed address is loaded and kept in the list only when a browser window is active.
    w->browser()->Navigate(typed);
    // The typed text is added as it was entered; the location added next may be a different
    // address.
    cbo_url->addItem(typed);
    // Navigation runs on: this is normally still the page shown before.
    const QString location = w->browser()->LocationURL();
    cbo_url->addItem(location);
    cbo_url->setEditText(location);
}
