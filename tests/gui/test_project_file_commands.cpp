// The frame's file commands on real windows: Open, Save, Save As and the
// overwrite question; the project reader's refusals, which change nothing;
// the recent-file menu; saving and opening a simulation project.
#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <functional>

#include "analysis/ui/ChildForm1.h"
#include "app/WebForm.h"
#include "platform/Big5.h"
#include "platform/UserFolders.h"
#include "platform/ui/FilePanel.h"
#include "platform/ui/QtTexts.h"
#include "project/ProjectFile.h"
#include "project/RecentFiles.h"
#include "simulation/ui/ChildForm.h"
#include "doubles/ui/RecordingFileDialogs.h"
#include "doubles/ui/RecordingShell.h"
#include "frame_test_support.h"
#include "../common/NoRegularFile.h"
#include "../common/ProjectTokens.h"

namespace {

QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

ProjectHeader DistinctHeader() {
    ProjectHeader h;
    h.Title = QStringLiteral("模擬路網(模擬模式)");
    h.Analyst = QString();  // written "???"
    h.Agency = QStringLiteral("交通局 規劃科");  // a blank: written full-width
    h.Owner = QStringLiteral("owner");
    h.AnalysisPeriod = QStringLiteral("peak");
    h.AnalysisDate = QDate(2012, 12, 18);
    h.AnalysisYear = QStringLiteral("2031");
    h.Description = QStringLiteral("desc");
    h.StreetEW = QStringLiteral("中正路");
    h.StreetSN = QStringLiteral("???");  // literally three question marks: reads back empty
    return h;
}

}  // namespace

class FileCommandsTest : public FrameTestBase {
protected:
    void SetUp() override {
        FrameTestBase::SetUp();
        CopyDefaultTables(work);
        frame = std::make_unique<TMainForm>();
        frame->StartShown = true;
        frame->show();
    }
    void TearDown() override {
        CloseChildrenUnasked(*frame);
        frame.reset();
        FrameTestBase::TearDown();
    }
    void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    TChiForm1* New() {
        frame->FileNew();
        return qobject_cast<TChiForm1*>(frame->ActiveChild());
    }
    ProjectWindow* Active() { return frame->ActiveProjectWindow(); }
    void Activate(QWidget* w) {
        frame->ClientArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
    }
    void Type(MarkedLineEdit* field, const QString& text) {
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClicks(field, text);
    }
    // Opens `path` through the Open command, the dialog answering it.
    ProjectWindow* OpenThroughDialog(const QString& path) {
        dialogs->openAnswers = {path};
        const int before = frame->ChildCount();
        frame->FileOpen();
        return frame->ChildCount() > before ? Active() : nullptr;
    }
    QString File(const QString& name) { return work.absoluteFilePath(name); }
    QStringList RecentEntries() const {
        QStringList l;
        for (const QString& e : frame->RecentFiles)
            if (!e.isEmpty()) l << e;
        return l;
    }
    QStringList MenuCaptions() const {
        QStringList l;
        for (QAction* a : frame->File_history)
            if (a->isVisible()) l << a->text();
        return l;
    }

    std::unique_ptr<TMainForm> frame;
    ScopedFileDialogs dialogs;
    ScopedShellRecorder shell;
};

// ---------------------------------------------------------------- Save, Save As

TEST_F(FileCommandsTest, SaveAsProposesTheCaptionAndSavingMakesTheWindowItsFiles) {
    TChiForm1* w = New();
    ASSERT_NE(w, nullptr);
    Type(w->edt_anaman, QStringLiteral("ab"));
    ASSERT_TRUE(w->edt_anaman->Modified());
    ASSERT_TRUE(frame->FileSaveItem->isEnabled());
    ASSERT_TRUE(frame->EditUndoItem->isEnabled());

    // The first Save of a new window goes through the save dialog.
    const QString first = File(QStringLiteral("first.ZUL"));
    dialogs->saveAnswers = {first};
    frame->FileSave();
    ASSERT_EQ(dialogs->saveRequests.size(), 1);
    const FileDialogRequest& request = dialogs->saveRequests[0];
    EXPECT_EQ(request.FileName, QStringLiteral("INTERSECTION1.ZUL"));
    EXPECT_EQ(request.DefaultSuffix, QStringLiteral("ZUL"));
    ASSERT_EQ(request.Filters.size(), 3);
    EXPECT_EQ(request.Filters[0].Label, QStringLiteral("DururaRuzudedaziva Files (*.ZUL)"));
    EXPECT_EQ(request.Filters[0].Pattern, QStringLiteral("*.ZUL *.zul"));
    EXPECT_EQ(request.Filters[1].Label, QStringLiteral("Text Files (*.TXT)"));
    EXPECT_EQ(request.Filters[2].Pattern, QStringLiteral("*.*"));

    EXPECT_EQ(ReadBytes(first), AnalysisProjectBytes(w->Project, CurrentEdition()));
    EXPECT_EQ(w->windowTitle(), first);
    EXPECT_EQ(w->ProjectPath, first);
    EXPECT_EQ(w->ProjectName, first);
    EXPECT_FALSE(w->ProjectModified);
    EXPECT_FALSE(w->edt_anaman->Modified());
    EXPECT_FALSE(frame->FileSaveItem->isEnabled());
    EXPECT_FALSE(frame->sbtn_save->isEnabled());
    EXPECT_TRUE(frame->EditUndoItem->isEnabled());  // a save leaves Undo alone
    EXPECT_EQ(RecentEntries(), QStringList({first}));
    EXPECT_EQ(MenuCaptions(), QStringList({QStringLiteral("0") + first}));
    EXPECT_TRUE(recorder->boxes.isEmpty());

    // Saving again writes in place, asks nothing, lists nothing new.
    Type(w->edt_anaman, QStringLiteral("c"));
    frame->FileSave();
    EXPECT_EQ(dialogs->saveRequests.size(), 1);
    EXPECT_EQ(FromBig5(ReadBytes(first)).split(QStringLiteral("\r\n")).value(2), QStringLiteral("abc"));
    EXPECT_EQ(RecentEntries(), QStringList({first}));

    // Save As on a saved window proposes its full path; cancelling it marks
    // the window modified and writes nothing.
    frame->FileSaveAs();
    ASSERT_EQ(dialogs->saveRequests.size(), 2);
    EXPECT_EQ(dialogs->saveRequests[1].FileName, first);
    EXPECT_TRUE(w->ProjectModified);
    EXPECT_EQ(w->ProjectPath, first);

    // A window opened from a.ZUL is captioned with the file's name.
    ASSERT_TRUE(QFile::copy(first, File(QStringLiteral("a.ZUL"))));
    ProjectWindow* opened = OpenThroughDialog(File(QStringLiteral("a.ZUL")));
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->windowTitle(), QStringLiteral("a.ZUL"));
    EXPECT_EQ(frame->FileTitle, QStringLiteral("a.ZUL"));
    frame->FileSaveAs();
    ASSERT_EQ(dialogs->saveRequests.size(), 3);
    EXPECT_EQ(dialogs->saveRequests[2].FileName, QStringLiteral("a.ZUL"));

    // With a browser window active, or no window, Save and Save As do nothing.
    frame->ViewBrowserClick();
    ASSERT_NE(qobject_cast<TWebshow*>(frame->ActiveChild()), nullptr);
    frame->FileSave();
    frame->FileSaveAs();
    EXPECT_EQ(dialogs->saveRequests.size(), 3);
    CloseChildrenUnasked(*frame);
    ASSERT_EQ(frame->ChildCount(), 0);
    frame->FileSave();
    frame->FileSaveAs();
    EXPECT_EQ(dialogs->saveRequests.size(), 3);
    EXPECT_TRUE(recorder->boxes.isEmpty());
}

// Save As proposes the window's caption with one project extension: a new
// window's caption gets it; the caption of an opened or saved project, which
// ends in it in whatever letter case, is proposed as it stands.
TEST_F(FileCommandsTest, SaveAsProposesOneProjectExtension) {
    const QString upper = File(QStringLiteral("upper.ZUL"));
    const QString lower = File(QStringLiteral("lower.zul"));
    const QString mixed = File(QStringLiteral("mixed.Zul"));
    const QString saved = File(QStringLiteral("saved.ZUL"));

    enum class Made { New, Opened, Saved };
    const struct {
        const char* name;
        Made made;
        QString path;      // the file opened or saved
        QString proposed;  // the name Save As proposes
    } cases[] = {
        {"new window", Made::New, QString(), QStringLiteral("INTERSECTION1.ZUL")},
        {"opened .ZUL", Made::Opened, upper, QStringLiteral("upper.ZUL")},
        {"opened .zul", Made::Opened, lower, QStringLiteral("lower.zul")},
        {"opened .Zul", Made::Opened, mixed, QStringLiteral("mixed.Zul")},
        {"saved new window", Made::Saved, saved, saved},
    };
    for (Edition e : {Edition::Chinese, Edition::English}) {
        SetEdition(e);
        for (const QString& path : {upper, lower, mixed}) ASSERT_TRUE(WriteAnalysisProject(AnalysisProject(), path));
        QFile::remove(saved);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(e == Edition::Chinese ? "signal: " : "tavrik: ") + c.name);
            if (c.made == Made::Opened) {
                ASSERT_NE(OpenThroughDialog(c.path), nullptr);
            } else {
                ASSERT_NE(New(), nullptr);
                if (c.made == Made::Saved) {
                    dialogs->saveAnswers = {c.path};
                    frame->FileSaveAs();
                    ASSERT_EQ(Active()->windowTitle(), c.path);
                }
            }
            dialogs->saveRequests.clear();
            dialogs->saveAnswers = {QString()};  // cancelled
            frame->FileSaveAs();
            ASSERT_EQ(dialogs->saveRequests.size(), 1);
            EXPECT_EQ(dialogs->saveRequests[0].FileName, c.proposed);
            CloseChildrenUnasked(*frame);
            Settle();
        }
    }
    EXPECT_TRUE(recorder->boxes.isEmpty());
}

TEST_F(FileCommandsTest, OverwriteIsAskedOnceAndNoKeepsTheDialogOpen) {
    const QString existing = File(QStringLiteral("old.ZUL"));
    const QString other = File(QStringLiteral("other.ZUL"));
    WriteBytes(existing, "kept");
    const struct {
        MessageAnswer answer;
        QString written;
    } cases[] = {{MessageAnswer::No, other}, {MessageAnswer::Yes, existing}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer == MessageAnswer::Yes ? "Yes" : "No");
        WriteBytes(existing, "kept");
        QFile::remove(other);
        TChiForm1* w = New();
        recorder->boxes.clear();
        recorder->beeps.clear();
        recorder->answers = {c.answer};
        dialogs->refused.clear();
        dialogs->saveAnswers = {existing, other};
        frame->FileSaveAs();
        ASSERT_EQ(recorder->boxes.size(), 1);
        const auto& box = recorder->boxes[0];
        EXPECT_EQ(box.text, QStringLiteral("檔案") + existing + QStringLiteral("已經存在\n是否覆蓋檔案？"));
        EXPECT_EQ(box.caption, QStringLiteral("WEXO ZADAZI"));
        EXPECT_EQ(box.icon, MessageIcon::None);
        EXPECT_EQ(box.buttons, MessageButtons::YesNo);
        EXPECT_TRUE(recorder->beeps.isEmpty());
        EXPECT_EQ(w->ProjectPath, c.written);
        if (c.answer == MessageAnswer::No) {
            EXPECT_EQ(dialogs->refused, QStringList({existing}));
            EXPECT_EQ(ReadBytes(existing), QByteArray("kept"));
        }
        EXPECT_EQ(ReadBytes(c.written), AnalysisProjectBytes(w->Project, CurrentEdition()));
    }
}

// The real save dialog: the name it proposes, its file types, the default
// suffix, and one question only (its own overwrite prompt is off): No keeps
// it open, Yes closes it.
TEST_F(FileCommandsTest, RealSaveDialogAsksOnceAndNoKeepsItOpen) {
    auto previous = InstallFileDialogs(std::make_unique<QtFileDialogs>());
    const QString existing = File(QStringLiteral("there.ZUL"));
    WriteBytes(existing, "kept");
    TChiForm1* w = New();
    recorder->answers = {MessageAnswer::No, MessageAnswer::Yes};

    QStringList seenFilters;
    QString proposed;
    QString suffix;
    bool stillOpenAfterNo = false;
    bool foreignBox = false;
    int step = 0;
    QTimer driver;
    driver.setInterval(20);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {  // a prompt of the dialog's own
            foreignBox = true;
            box->reject();
            return;
        }
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) return;
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name) return;
        if (step == 0) {
            seenFilters = dialog->nameFilters();
            proposed = name->text();
            suffix = dialog->defaultSuffix();
            name->setText(QStringLiteral("there"));  // the default suffix makes it there.ZUL
            QTest::keyClick(name, Qt::Key_Return);
            step = 1;
        } else if (step == 1) {
            stillOpenAfterNo = dialog->isVisible();
            name->setText(existing);
            QTest::keyClick(name, Qt::Key_Return);
            step = 2;
        }
    });
    driver.start();
    QTimer::singleShot(20000, [&] {  // never wait for ever
        if (QWidget* m = QApplication::activeModalWidget()) m->close();
    });
    frame->FileSaveAs();
    driver.stop();
    InstallFileDialogs(std::move(previous));

    EXPECT_EQ(proposed, QStringLiteral("INTERSECTION1.ZUL"));
    EXPECT_EQ(seenFilters, QStringList({QStringLiteral("DururaRuzudedaziva Files (*.ZUL *.zul)"),
                                        QStringLiteral("Text Files (*.txt *.TXT)"),
                                        QStringLiteral("All Files (*)")}));
    EXPECT_EQ(suffix, QStringLiteral("ZUL"));
    EXPECT_TRUE(stillOpenAfterNo);
    EXPECT_FALSE(foreignBox);
    ASSERT_EQ(recorder->boxes.size(), 2);
    EXPECT_EQ(recorder->boxes[0].text, QStringLiteral("檔案") + existing + QStringLiteral("已經存在\n是否覆蓋檔案？"));
    EXPECT_EQ(w->ProjectPath, existing);
    EXPECT_EQ(ReadBytes(existing), AnalysisProjectBytes(w->Project, CurrentEdition()));
}

// The real open dialog: the "*.ZUL" it is given is a pattern of the file
// list, not a name to open, so Enter on what it shows at first opens
// nothing and tells nothing; a name picked in it opens.
TEST_F(FileCommandsTest, RealOpenDialogTakesItsPatternAsNoName) {
    auto previous = InstallFileDialogs(std::make_unique<QtFileDialogs>());
    TChiForm1* w = New();
    const QString saved = File(QStringLiteral("picked.ZUL"));
    ASSERT_TRUE(WriteAnalysisProject(w->Project, saved));
    CloseChildrenUnasked(*frame);

    QString shownFirst = QStringLiteral("(not shown)");
    bool foreignBox = false;
    bool openAfterEnter = false;
    int step = 0;
    // A box the dialog shows of its own is answered by a timer of its own:
    // it comes up while the driver's key press is still being handled.
    QTimer boxCloser;
    boxCloser.setInterval(20);
    QObject::connect(&boxCloser, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            foreignBox = true;
            box->reject();
        }
    });
    boxCloser.start();
    QTimer driver;
    driver.setInterval(20);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name) return;
        if (step == 0) {
            shownFirst = name->text();
            QTest::keyClick(name, Qt::Key_Return);
            step = 1;
        } else if (step == 1) {
            openAfterEnter = dialog->isVisible();
            name->setText(QStringLiteral("picked.ZUL"));
            QTest::keyClick(name, Qt::Key_Return);
            step = 2;
        }
    });
    driver.start();
    QTimer::singleShot(20000, [&] {  // never wait for ever
        if (QWidget* m = QApplication::activeModalWidget()) m->close();
    });
    frame->FileOpen();
    driver.stop();
    boxCloser.stop();
    InstallFileDialogs(std::move(previous));

    EXPECT_EQ(shownFirst, QString());
    EXPECT_FALSE(foreignBox);
    EXPECT_TRUE(openAfterEnter);
    ASSERT_NE(Active(), nullptr);
    EXPECT_EQ(Active()->ProjectPath, saved);
    EXPECT_TRUE(recorder->boxes.isEmpty());
}

// The overwrite question's buttons and the file dialogs' own labels speak
// the program's language: Chinese in the Chinese program, Qt's English in
// the English one.
TEST(QtTexts, TheChineseProgramShowsQtsOwnTextsInChinese) {
    for (Edition e : {Edition::Chinese, Edition::English}) {
        SCOPED_TRACE(e == Edition::Chinese ? "signal" : "tavrik");
        QTranslator* texts = InstallQtTexts(e);
        EXPECT_EQ(texts != nullptr, e == Edition::Chinese);
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
        auto* lookIn = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
        ASSERT_NE(lookIn, nullptr);
        const QString yes = box.button(QMessageBox::Yes)->text();
        const QString no = box.button(QMessageBox::No)->text();
        if (e == Edition::Chinese) {
            EXPECT_TRUE(yes.contains(u'是')) << yes.toStdString();
            EXPECT_TRUE(no.contains(u'否')) << no.toStdString();
            EXPECT_NE(lookIn->text(), QStringLiteral("Look in:"));
        } else {
            EXPECT_EQ(yes, QStringLiteral("&Yes"));
            EXPECT_EQ(lookIn->text(), QStringLiteral("Look in:"));
        }
        if (texts) {
            QCoreApplication::removeTranslator(texts);
            delete texts;
        }
    }
}

// A file that cannot be written is told with its reason; the window stays
// as it was (caption, path, name, modified, marks, flags), nothing is
// listed and a file already there keeps its bytes.
TEST_F(FileCommandsTest, FailedWritesChangeNothingButTellWhy) {
    const QString existing = File(QStringLiteral("keep.ZUL"));
    const QString folder = File(QStringLiteral("afolder.ZUL"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const struct {
        const char* name;
        QString path;
        std::function<void(TChiForm1*)> spoil;  // makes the project unsavable
        QString reasonHolds;
    } cases[] = {
        {"folder missing", File(QStringLiteral("no/such/x.ZUL")), {}, File(QStringLiteral("no/such/x.ZUL"))},
        {"a folder of that name", folder, {}, folder},
        {"a field that would not read back", existing,
         [](TChiForm1* w) { w->Project.Groups[3].LaneWidth = QStringLiteral("3,5"); }, QStringLiteral("3,5")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool throughSaveAs : {false, true}) {
            SCOPED_TRACE(throughSaveAs ? "Save As" : "Save of a saved window");
            WriteBytes(existing, "kept");
            TChiForm1* w = New();
            const QString before = File(QStringLiteral("before.ZUL"));
            if (!throughSaveAs) {
                // A window saved once under the failing path's name.
                w->ProjectPath = c.path;
                w->ProjectName = c.path;
                w->setWindowTitle(c.path);
            } else {
                dialogs->saveAnswers = {before};
                frame->FileSaveAs();
                ASSERT_EQ(w->ProjectPath, before);
            }
            if (c.spoil) c.spoil(w);
            Type(w->edt_compan, QStringLiteral("xy"));  // the second key marks the project
            w->SignalDirty = true;
            const QString caption = w->windowTitle();
            const QString path = w->ProjectPath;
            const QString name = w->ProjectName;
            const QStringList listed = RecentEntries();
            recorder->boxes.clear();
            recorder->beeps.clear();
            recorder->answers = {MessageAnswer::Yes};  // overwrite, where asked
            if (throughSaveAs) {
                dialogs->saveAnswers = {c.path};
                frame->FileSaveAs();
            } else {
                frame->FileSave();
            }
            ASSERT_FALSE(recorder->boxes.isEmpty());
            const auto& box = recorder->boxes.last();
            EXPECT_EQ(box.caption, QStringLiteral("錯誤訊息視窗"));
            EXPECT_EQ(box.icon, MessageIcon::Stop);
            EXPECT_TRUE(box.text.contains(c.reasonHolds)) << box.text.toStdString();
            EXPECT_EQ(recorder->beeps.last(), BeepKind::Stop);
            EXPECT_EQ(w->windowTitle(), caption);
            EXPECT_EQ(w->ProjectPath, path);
            EXPECT_EQ(w->ProjectName, name);
            EXPECT_TRUE(w->ProjectModified);
            EXPECT_TRUE(w->edt_compan->Modified());
            EXPECT_TRUE(w->SignalDirty);
            EXPECT_TRUE(frame->FileSaveItem->isEnabled());
            EXPECT_EQ(RecentEntries(), listed);
            EXPECT_EQ(ReadBytes(existing), QByteArray("kept"));
            EXPECT_TRUE(QFileInfo(folder).isDir());
            w->ProjectModified = false;
            w->ClearUnsavedMarks();
            w->parentWidget()->close();
            Settle();
        }
    }
}

// The save question of a closing window saves that window; a cancelled
// Save As keeps it open and modified.
TEST_F(FileCommandsTest, SaveQuestionSavesTheClosingWindow) {
    TChiForm1* first = New();
    Type(first->edt_anaman, QStringLiteral("one"));
    TChiForm1* second = New();
    ASSERT_EQ(Active(), second);
    QPointer<TChiForm1> guard(first);

    recorder->answers = {MessageAnswer::Yes};
    first->parentWidget()->close();  // Save As cancelled: stays open
    Settle();
    ASSERT_FALSE(guard.isNull());
    EXPECT_TRUE(first->ProjectModified);
    ASSERT_EQ(dialogs->saveRequests.size(), 1);
    EXPECT_EQ(dialogs->saveRequests[0].FileName, QStringLiteral("INTERSECTION1.ZUL"));

    const QString path = File(QStringLiteral("one.ZUL"));
    recorder->answers = {MessageAnswer::Yes};
    dialogs->saveAnswers = {path};
    first->parentWidget()->close();
    Settle();
    EXPECT_TRUE(guard.isNull());
    EXPECT_TRUE(FromBig5(ReadBytes(path)).contains(QStringLiteral("\r\none\r\n")));
    EXPECT_FALSE(second->ProjectModified);
    EXPECT_TRUE(second->ProjectPath.isEmpty());
}

// ---------------------------------------------------------------- Open

TEST_F(FileCommandsTest, OpenCommandAsksForAProjectFileAndListsWhatOpened) {
    TChiForm1* w = New();
    Type(w->edt_anaman, QStringLiteral("ab"));
    const QString saved = File(QStringLiteral("x.zul"));
    ASSERT_TRUE(WriteAnalysisProject(w->Project, saved));
    frame->OpenedFromFile = false;

    // Cancelled: OpenedFromFile stays set, nothing opens or is listed.
    frame->FileOpen();
    ASSERT_EQ(dialogs->openRequests.size(), 1);
    const FileDialogRequest& request = dialogs->openRequests[0];
    EXPECT_EQ(request.FileName, QStringLiteral("*.ZUL"));
    ASSERT_EQ(request.Filters.size(), 3);
    EXPECT_EQ(request.Filters[0].Label, QStringLiteral("DevaziZozazuredodu Files (*.ZUL)"));
    EXPECT_EQ(request.Filters[0].Pattern, QStringLiteral("*.ZUL *.zul"));
    EXPECT_TRUE(frame->OpenedFromFile);
    EXPECT_EQ(frame->ChildCount(), 1);

    // A text file: the Open command's message, nothing listed.
    WriteBytes(File(QStringLiteral("x.txt")), "1");
    EXPECT_EQ(OpenThroughDialog(File(QStringLiteral("x.txt"))), nullptr);
    ASSERT_EQ(recorder->boxes.size(), 1);
    EXPECT_EQ(recorder->boxes[0].text, QStringLiteral("檔案格式錯誤，無法開啟"));
    EXPECT_TRUE(RecentEntries().isEmpty());

    // A lower-case extension opens; the window is captioned by the file's
    // name, its save question names the full path; it opens unchanged.
    ProjectWindow* opened = OpenThroughDialog(saved);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->windowTitle(), QStringLiteral("x.zul"));
    EXPECT_EQ(opened->ProjectName, saved);
    EXPECT_EQ(opened->ProjectPath, saved);
    EXPECT_FALSE(opened->ProjectModified);
    EXPECT_FALSE(frame->FileSaveItem->isEnabled());
    EXPECT_FALSE(frame->EditUndoItem->isEnabled());
    EXPECT_EQ(RecentEntries(), QStringList({saved}));

    // Opening it again makes a second window and lists nothing new.
    ASSERT_NE(OpenThroughDialog(saved), nullptr);
    EXPECT_EQ(frame->ChildCount(), 3);
    EXPECT_EQ(RecentEntries(), QStringList({saved}));

    // Closing an opened window asks nothing; Undo cannot blank its header.
    Activate(opened);
    frame->EditUndo();
    EXPECT_EQ(opened->edt_anaman->text(), QStringLiteral("ab"));
    for (MarkedLineEdit* f : opened->HeaderFields()) EXPECT_FALSE(f->Modified());
    recorder->boxes.clear();
    QPointer<ProjectWindow> guard(opened);
    frame->FileCloseClick();
    Settle();
    EXPECT_TRUE(guard.isNull());
    EXPECT_TRUE(recorder->boxes.isEmpty());
}

// A file that is missing or refused as malformed, from every opener, with an
// edited window open: one message, the opener's own, and nothing else moves.
TEST_F(FileCommandsTest, RefusedFilesChangeNothingFromEveryOpener) {
    TChiForm1* edited = New();
    const QByteArray good = AnalysisProjectBytes(edited->Project, CurrentEdition());
    Type(edited->edt_anaman, QStringLiteral("typed"));
    edited->VolumeDirty = true;
    frame->FileTitle = QStringLiteral("earlier.ZUL");
    const QString listed = File(QStringLiteral("listed.ZUL"));
    WriteBytes(listed, good);
    frame->AddToRecentFiles(listed);

    const struct {
        const char* name;
        QByteArray bytes;  // empty: the file does not exist
    } files[] = {
        {"missing", QByteArray()},
        {"ends early", good.left(good.size() / 2)},
        {"a letter where a number stands", ReplaceToken(good, 20, "x")},
        {"phase count 9", ReplaceToken(good, 41, "9")},
        {"city index 8", ReplaceToken(good, 13, "8")},
        {"a 254-byte header text", ReplaceToken(good, 3, QByteArray(254, 'x'))},
        {"simulation header short", QByteArray("0 T a b c")},
    };
    const struct {
        const char* name;
        ProjectOpener opener;
        QString formatMessage;
    } openers[] = {
        {"Open command", ProjectOpener::OpenCommand, QStringLiteral("檔案格式錯誤，無法開啟")},
        {"file panel", ProjectOpener::FilePanel, QStringLiteral("檔案格式錯誤，無法開啟")},
        {"recent menu", ProjectOpener::RecentList, QStringLiteral("檔案格式錯誤或找不到檔案，無法開啟")},
        {"start dialog", ProjectOpener::StartDialog, QStringLiteral("檔案格式錯誤或找不到檔案，無法開啟")},
    };
    auto* panel = qobject_cast<FilePanel*>(edited->pan_filelist);
    ASSERT_NE(panel, nullptr);
    const int navigations = static_cast<RecordingBrowser*>(edited->browser())->navigations.size();
    for (const auto& f : files) {
        for (const auto& o : openers) {
            SCOPED_TRACE(std::string(f.name) + ", " + o.name);
            const QString path = File(QStringLiteral("bad.ZUL"));
            QFile::remove(path);
            if (!f.bytes.isEmpty()) WriteBytes(path, f.bytes);
            recorder->boxes.clear();
            switch (o.opener) {
            case ProjectOpener::OpenCommand:
                dialogs->openAnswers = {path};
                frame->FileOpen();
                break;
            case ProjectOpener::FilePanel:
                if (f.bytes.isEmpty()) {
                    // The panel lists only files that are there.
                    frame->OpenProjectFile(path, ProjectOpener::FilePanel);
                    break;
                }
                panel->ChangeFolder(work.path());
                edited->FileListBox1->setCurrentItem(
                    edited->FileListBox1->findItems(QStringLiteral("bad.ZUL"), Qt::MatchExactly).value(0));
                edited->FileListBox1DblClick();
                break;
            case ProjectOpener::RecentList:
                frame->RecentFiles[1] = path;
                frame->ShowRecentFiles(2);
                ASSERT_EQ(frame->RecentItemPath(2), path);
                frame->File_historyClick(2);
                frame->RecentFiles[1].clear();
                frame->RefreshRecentFiles(1);
                break;
            case ProjectOpener::StartDialog:
                frame->OpenProjectFile(path, ProjectOpener::StartDialog);
                break;
            }
            ASSERT_EQ(recorder->boxes.size(), 1);
            EXPECT_EQ(recorder->boxes[0].text,
                      f.bytes.isEmpty() ? QStringLiteral("檔案不存在，無法開啟") : o.formatMessage);
            EXPECT_EQ(recorder->boxes[0].caption, QStringLiteral("錯誤訊息視窗"));
            EXPECT_EQ(frame->ChildCount(), 1);
            EXPECT_EQ(Active(), edited);
            EXPECT_EQ(edited->windowTitle(), QStringLiteral("INTERSECTION1"));
            EXPECT_EQ(edited->edt_anaman->text(), QStringLiteral("typed"));
            EXPECT_TRUE(edited->edt_anaman->Modified());
            EXPECT_TRUE(edited->ProjectModified);
            EXPECT_TRUE(edited->VolumeDirty);
            EXPECT_TRUE(frame->FileSaveItem->isEnabled());
            EXPECT_TRUE(frame->EditUndoItem->isEnabled());
            EXPECT_EQ(static_cast<RecordingBrowser*>(edited->browser())->navigations.size(), navigations);
            EXPECT_EQ(frame->FileTitle, QStringLiteral("earlier.ZUL"));
            EXPECT_EQ(RecentEntries(), QStringList({listed}));
            EXPECT_EQ(MenuCaptions(), QStringList({QStringLiteral("0") + listed}));
        }
    }
}

// A path that names no regular file (a link to /dev/zero, which never ends,
// or a named pipe, which nobody writes) is refused at once from every opener
// with the message of a file that cannot be opened: nothing is read, no
// window is made, nothing is listed, and the program goes on. A damaged
// regular file is refused as before, with the opener's own message.
TEST_F(FileCommandsTest, APathThatNamesNoRegularFileIsRefusedAtOnce) {
    QString zero, pipe;
    ASSERT_TRUE(MakeDeviceLinkAndPipe(QDir(work.path()), &zero, &pipe));
    const QString damaged = File(QStringLiteral("damaged.ZUL"));
    WriteBytes(damaged, "1 title x");
    const struct {
        const char* name;
        QString path;
        bool regular;
    } files[] = {{"a link to /dev/zero", zero, false}, {"a named pipe", pipe, false}, {"a damaged file", damaged, true}};
    const struct {
        const char* name;
        std::function<void(const QString&)> open;
        QString formatMessage;
    } openers[] = {
        {"Open command",
         [this](const QString& path) {
             dialogs->openAnswers = {path};
             frame->FileOpen();
         },
         QStringLiteral("檔案格式錯誤，無法開啟")},
        {"recent menu",
         [this](const QString& path) {
             frame->RecentFiles[0] = path;
             frame->ShowRecentFiles(1);
             ASSERT_EQ(frame->RecentItemPath(1), path);
             frame->File_historyClick(1);
             frame->RecentFiles[0].clear();
             frame->RefreshRecentFiles(0);
         },
         QStringLiteral("檔案格式錯誤或找不到檔案，無法開啟")},
        {"start dialog", [this](const QString& path) { frame->OpenProjectFile(path, ProjectOpener::StartDialog); },
         QStringLiteral("檔案格式錯誤或找不到檔案，無法開啟")},
    };
    for (const auto& f : files) {
        for (const auto& o : openers) {
            SCOPED_TRACE(std::string(f.name) + ", " + o.name);
            recorder->boxes.clear();
            QElapsedTimer clock;
            clock.start();
            {
                const Deadline deadline(std::string("opening ") + f.name + " by the " + o.name, 5);
                o.open(f.path);
            }
            EXPECT_LT(clock.elapsed(), 1000);
            ASSERT_EQ(recorder->boxes.size(), 1);
            EXPECT_EQ(recorder->boxes[0].text, f.regular ? o.formatMessage : QStringLiteral("檔案不存在，無法開啟"));
            EXPECT_EQ(recorder->boxes[0].caption, QStringLiteral("錯誤訊息視窗"));
            EXPECT_EQ(frame->ChildCount(), 0);
            EXPECT_TRUE(RecentEntries().isEmpty());
        }
    }
    // The program goes on: a project opens as ever.
    const QString good = File(QStringLiteral("good.ZUL"));
    ASSERT_TRUE(WriteAnalysisProject(AnalysisProject(), good));
    EXPECT_NE(OpenThroughDialog(good), nullptr);
}

// ---------------------------------------------------------------- simulation

// A simulation project saved, opened and saved again gives the same bytes,
// in both programs; the window shows the file's header and page unchanged.
TEST_F(FileCommandsTest, SimulationProjectSaveOpenSaveKeepsItsBytes) {
    for (Edition e : {Edition::Chinese, Edition::English}) {
        SCOPED_TRACE(e == Edition::Chinese ? "signal" : "tavrik");
        SetEdition(e);
        const ProjectHeader h = DistinctHeader();
        const QString path = File(QStringLiteral("sim.ZUL"));
        ASSERT_TRUE(WriteSimulationProject(h, path));
        const QByteArray original = ReadBytes(path);
        // Tokens after the header rows are not read.
        WriteBytes(path, original + "\r\n1 2 3 junk");

        frame->OpenedFromFile = false;
        auto* w = qobject_cast<TChiForm*>(OpenThroughDialog(path));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->Tag(), 0);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("sim.ZUL"));
        EXPECT_EQ(w->ProjectName, path);
        EXPECT_EQ(w->panel_title->text(), h.Title);
        const QPair<MarkedLineEdit*, QString> shown[] = {
            {w->edt_anaman, QString()}, {w->edt_compan, QString(h.Agency).replace(u' ', QChar(0x3000))},
            {w->edt_jurisdict, h.Owner},
            {w->edt_anatime, h.AnalysisPeriod}, {w->edt_anayear, h.AnalysisYear},
            {w->edt_prodescript, h.Description}, {w->edt_EW, h.StreetEW}, {w->edt_SN, QString()}};
        for (const auto& [field, text] : shown) {
            EXPECT_EQ(field->text(), text) << field->objectName().toStdString();
            EXPECT_FALSE(field->Modified());
        }
        EXPECT_EQ(w->DateTimePicker->date(), h.AnalysisDate);
        EXPECT_TRUE(FromBig5(ReadBytes(w->ReportPath)).contains(QStringLiteral("中正路")));
        EXPECT_FALSE(w->ProjectModified);
        EXPECT_FALSE(frame->FileSaveItem->isEnabled());
        EXPECT_FALSE(frame->EditUndoItem->isEnabled());
        EXPECT_TRUE(recorder->boxes.isEmpty());

        // Saved in place and under another name: the header as it was read.
        frame->FileSave();
        EXPECT_EQ(ReadBytes(path), original);
        const QString copy = File(QStringLiteral("sim2.ZUL"));
        dialogs->saveAnswers = {copy};
        frame->FileSaveAs();
        EXPECT_EQ(ReadBytes(copy), ReadBytes(path));
        EXPECT_EQ(w->windowTitle(), copy);

        // Closing asks nothing.
        recorder->boxes.clear();
        QPointer<TChiForm> guard(w);
        frame->FileCloseClick();
        Settle();
        EXPECT_TRUE(guard.isNull());
        EXPECT_TRUE(recorder->boxes.isEmpty());
        frame->ClientArea()->closeAllSubWindows();
        Settle();
    }
}

// In a simulation file only the nine header rows read "???" as an empty
// text: a title "???" is shown as it stands, in the title panel and between
// the hyphens of the basic-data page, and saved again as it was. An
// analysis file's title "???" keeps its own rule and reads as empty.
TEST_F(FileCommandsTest, ASimulationTitleOfThreeQuestionMarksIsShownAsItStands) {
    const QString path = File(QStringLiteral("sim.ZUL"));
    const QByteArray original("0\r\n???\r\n???\r\n???\r\n???\r\n???\r\n2012/12/18\r\n???\r\n???\r\n???\r\n???\r\n");
    WriteBytes(path, original);
    frame->OpenedFromFile = true;
    auto* w = qobject_cast<TChiForm*>(OpenThroughDialog(path));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->panel_title->text(), QStringLiteral("???"));
    for (MarkedLineEdit* field : w->HeaderFields()) EXPECT_EQ(field->text(), QString()) << field->objectName().toStdString();
    const QString page = FromBig5(ReadBytes(w->ReportPath));
    EXPECT_TRUE(page.contains(QStringLiteral("<tr><th align=\"center\" colspan=4>\t\t\t\t\t"
                                             "----------------???" "----------------</th></tr>")))
        << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("分析人員：</td><td width=300></td>")));
    frame->FileSave();
    EXPECT_EQ(ReadBytes(path), original);

    AnalysisProject p;
    p.ResetToDefaults(QDate(2012, 12, 18));
    p.Header.Title = QString();
    const QByteArray analysis = AnalysisProjectBytes(p, Edition::Chinese);
    ASSERT_EQ(Tokens(analysis).at(1), QByteArray("???"));
    const QString analysisPath = File(QStringLiteral("analysis.ZUL"));
    WriteBytes(analysisPath, analysis);
    auto* a = qobject_cast<TChiForm1*>(OpenThroughDialog(analysisPath));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Project.Header.Title, QString());
    EXPECT_EQ(a->panel_title->text(), QString());
    EXPECT_TRUE(recorder->boxes.isEmpty());
}

// A simulation title is saved as the title panel shows it and reopens as it
// was saved: an empty title (that of a window made while the frame is in
// analysis mode) as one full-width blank, which keeps the row one token and
// reads back empty; "???" as it stands; a blank as a full-width blank. The
// reopened window saves the same bytes again.
TEST_F(FileCommandsTest, ASimulationTitleReopensAsItWasSaved) {
    const struct {
        const char* what;
        QString title;
        QString row;  // the title row as the file holds it
        QString reopened;
    } cases[] = {
        {"empty", QString(), QStringLiteral("\u3000"), QString()},
        {"three question marks", QStringLiteral("???"), QStringLiteral("???"), QStringLiteral("???")},
        {"a blank inside", QStringLiteral("路口 模擬"), QStringLiteral("路口\u3000模擬"), QStringLiteral("路口\u3000模擬")},
        {"non-ASCII", QStringLiteral("中正路口(模擬模式)"), QStringLiteral("中正路口(模擬模式)"),
         QStringLiteral("中正路口(模擬模式)")},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        frame->OpenedFromFile = false;
        frame->AnalysisMode = true;
        auto* w = qobject_cast<TChiForm*>(frame->MakeWindow(WindowKind::Simulation));
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->panel_title->text(), QString());
        w->panel_title->setText(c.title);
        const QString path = File(QStringLiteral("title%1.ZUL").arg(++n));
        dialogs->saveAnswers = {path};
        frame->FileSaveAs();
        const QByteArray saved = ReadBytes(path);
        EXPECT_EQ(Tokens(saved).size(), std::size_t(kSimulationTokenCount));
        EXPECT_EQ(saved.split('\n').value(1), ToBig5(c.row) + '\r');
        auto* reopened = qobject_cast<TChiForm*>(OpenThroughDialog(path));
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(reopened->panel_title->text(), c.reopened);
        frame->FileSave();
        EXPECT_EQ(ReadBytes(path), saved);
        EXPECT_TRUE(recorder->boxes.isEmpty());
        CloseChildrenUnasked(*frame);
        Settle();
    }
}

// ---------------------------------------------------------------- recent menu

TEST_F(FileCommandsTest, RecentMenuOpensItsEntriesAndIsWrittenOnlyWhenItsFileExisted) {
    TChiForm1* w = New();
    const QByteArray project = AnalysisProjectBytes(w->Project, CurrentEdition());
    w->parentWidget()->close();
    Settle();
    const QString a = File(QStringLiteral("a.ZUL"));
    const QString b = File(QStringLiteral("R&D b.zul"));
    const QString gone = File(QStringLiteral("gone.ZUL"));
    const QString text = File(QStringLiteral("notes.txt"));
    for (const QString& p : {a, b, text}) WriteBytes(p, project);
    const QDateTime t0 = QDateTime::currentDateTime().addSecs(-3600);
    for (const auto& [p, secs] : {std::pair{a, 0}, std::pair{b, 60}, std::pair{text, 120}}) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(t0.addSecs(secs), QFileDevice::FileModificationTime));
    }
    const QString ini = RecentFilesPath();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(ini).path()));
    WriteBytes(ini, QFile::encodeName(a) + "?\n" + QFile::encodeName(gone) + "?\n" + QFile::encodeName(b) +
                        "?\n" + QFile::encodeName(text) + "??");

    // Start-up: loaded, sorted by the files' times (no time last), all shown.
    frame.reset();
    frame = std::make_unique<TMainForm>();
    frame->StartShown = true;
    frame->show();
    EXPECT_EQ(frame->RecentIniPath, ini);
    EXPECT_EQ(RecentEntries(), QStringList({text, b, a, gone}));
    EXPECT_EQ(MenuCaptions(), QStringList({"0" + text, "1" + QString(b).replace("&", "&&"), "2" + a, "3" + gone}));
    EXPECT_TRUE(frame->File_line3->isVisible());

    // A text file: the recent list's message; a missing one: the reader's.
    frame->File_historyClick(1);
    frame->File_historyClick(4);
    ASSERT_EQ(recorder->boxes.size(), 2);
    EXPECT_EQ(recorder->boxes[0].text, QStringLiteral("檔案格式錯誤或找不到檔案，無法開啟"));
    EXPECT_EQ(recorder->boxes[1].text, QStringLiteral("檔案不存在，無法開啟"));
    EXPECT_EQ(frame->ChildCount(), 0);

    // A lower-case extension opens; the list and OpenedFromFile stay.
    frame->OpenedFromFile = false;
    frame->File_historyClick(2);
    ASSERT_NE(Active(), nullptr);
    EXPECT_EQ(Active()->ProjectPath, b);
    EXPECT_FALSE(frame->OpenedFromFile);
    EXPECT_EQ(RecentEntries(), QStringList({text, b, a, gone}));

    // The first change of the list shows only entries whose files exist.
    const QString c = File(QStringLiteral("c.ZUL"));
    dialogs->saveAnswers = {c};
    frame->FileSaveAs();
    EXPECT_EQ(RecentEntries(), QStringList({c, text, b, a, gone}));
    EXPECT_EQ(MenuCaptions(), QStringList({"0" + c, "1" + text, "2" + QString(b).replace("&", "&&"), "3" + a}));
    EXPECT_EQ(frame->RecentItemPath(4), a);

    // A window that stays open keeps the frame open and the file as it was.
    const QByteArray written = ReadBytes(ini);
    ProjectWindow* open = Active();
    open->edt_anaman->SetModified(true);
    recorder->answers = {MessageAnswer::Cancel};
    EXPECT_FALSE(frame->close());
    EXPECT_EQ(frame->ChildCount(), 1);
    EXPECT_EQ(ReadBytes(ini), written);

    // Closing the frame writes the entries whose files exist.
    open->ClearUnsavedMarks();
    ASSERT_TRUE(frame->close());
    EXPECT_EQ(ReadBytes(ini), QFile::encodeName(c) + "?\n" + QFile::encodeName(text) + "?\n" +
                                  QFile::encodeName(b) + "?\n" + QFile::encodeName(a) + "??");

    // Without the settings file at start-up, the list lives only in the run.
    QFile::remove(ini);
    frame.reset();
    frame = std::make_unique<TMainForm>();
    frame->StartShown = true;
    EXPECT_TRUE(frame->RecentIniPath.isEmpty());
    ASSERT_NE(OpenThroughDialog(a), nullptr);
    EXPECT_EQ(RecentEntries(), QStringList({a}));
    frame->ClientArea()->closeAllSubWindows();
    Settle();
    ASSERT_TRUE(frame->close());
    EXPECT_FALSE(QFileInfo::exists(ini));
}
