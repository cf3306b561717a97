/*
 * The shared base of the analysis and simulation windows builds the eight header fields and caps
 * the free-text ones at the byte size of a file token. It keeps the browser's document name in
 * step with the caption, drives the frame's Save, Undo, Cut, Copy and Paste commands, and asks the
 * save question on closing. MarkModified sets ProjectModified and switches Save and Undo on, and
 * FormActivate sets them again from that flag. closeEvent relies on the frame's SaveWindow leaving
 * ProjectModified true when a save does not happen.
 */
#include "app/ProjectWindow.h"

#include <QCloseEvent>
#include <QFileInfo>

#include "analysis/AnalysisProject.h"
#include "analysis/ProjectFields.h"
#include "app/Frame.h"
#include "platform/Messages.h"
#include "platform/ui/Browser.h"
#include "platform/ui/InputLimit.h"
#include "platform/ui/MarkedLineEdit.h"
#include "project/ProjectFile.h"

namespace {

MarkedLineEdit* MakeHeaderField(QWidget* owner, const char* name) {
    auto* field = new MarkedLineEdit(owner);
    // The object name must match the control name in HeaderFieldRows, because the constructor
    // finds the field by that name to set its byte limit.
    field->setObjectName(QString::fromLatin1(name));
    return field;
}

}  // namespace

ProjectWindow::ProjectWindow(ProjectKind kind, QWidget* parent)
    : MdiChildWindow(parent), kind_(kind) {
    edt_anaman = MakeHeaderField(this, "edt_anaman");
    edt_compan = MakeHeaderField(this, "edt_compan");
    edt_anatime = MakeHeaderField(this, "edt_anatime");
    edt_jurisdict = MakeHeaderField(this, "edt_jurisdict");
    edt_anayear = MakeHeaderField(this, "edt_anayear");
    edt_prodescript = MakeHeaderField(this, "edt_prodescript");
    edt_EW = MakeHeaderField(this, "edt_EW");
    edt_SN = MakeHeaderField(this, "edt_SN");
    for (MarkedLineEdit* field : HeaderFields())
        connect(field, &MarkedLineEdit::clicked, this, [this, field] { HeaderFieldClick(field); });
    // Each header text is one token of the project file: the field takes no
    // more than the file holds (Big5 bytes, a blank stored as a full-width
    // blank), so nothing is cut when the project is saved.
    for (const FieldRow<ProjectHeader>& row : HeaderFieldRows()) {
        // A row with no control, or one whose token is not free text, gets no byte limit.
        if (!row.Info.Control || row.Info.Kind != TokenKind::FreeText) continue;
        // A row whose control name matches no child of this window is skipped without a limit.
        if (auto* field = findChild<MarkedLineEdit*>(QString::fromLatin1(row.Info.Control)))
            SetInputByteLimit(field, kMaxTokenBytes,
                              [](const QString& text) { return TextTokenBytes(text).size(); });
    }
    // Each caption change renames the browser's document; for example, the caption "C:/p/X.ZUL"
    // gives "X".
    connect(this, &QWidget::windowTitleChanged, this, [this] { NameBrowserDocument(); });
    // Every project window switches the frame's project commands on when it is made.
    if (Frame* frame = MainFrame()) frame->ProjectCommandsOn(true);
}

ProjectWindow::~ProjectWindow() = default;

void ProjectWindow::SetBrowser(Browser* b) {
    browser_ = b;
    // The name is set at once, so a browser given after the caption is set still gets the current
    // name.
    NameBrowserDocument();
}

void ProjectWindow::NameBrowserDocument() {
    if (browser_) browser_->SetDocumentName(QFileInfo(windowTitle()).completeBaseName());
}

std::array<MarkedLineEdit*, 8> ProjectWindow::HeaderFields() const {
    return {edt_anaman, edt_compan, edt_anatime, edt_jurisdict,
            edt_anayear, edt_prodescript, edt_EW, edt_SN};
}

bool ProjectWindow::AnyHeaderFieldMarked() const {
    for (const MarkedLineEdit* field : HeaderFields())
        if (field->Modified()) return true;
    return false;
}

void ProjectWindow::ShowHeaderFields(const ProjectHeader& h) {
    // This order must match HeaderFields(), because index i pairs each text with its field.
    const QString texts[] = {h.Analyst, h.Agency, h.AnalysisPeriod, h.Owner,
                             h.AnalysisYear, h.Description, h.StreetEW, h.StreetSN};
    const auto fields = HeaderFields();
    for (size_t i = 0; i < fields.size(); ++i) {
        fields[i]->setText(texts[i]);
        // The mark is cleared after the text is set, so a project that is just shown does not
        // count as edited.
        fields[i]->SetModified(false);
    }
}

void ProjectWindow::ClearUnsavedMarks() {
    for (MarkedLineEdit* field : HeaderFields()) field->SetModified(false);
}

void ProjectWindow::MarkModified() {
    ProjectModified = true;
    if (Frame* frame = MainFrame()) {
        frame->SetSaveCommands(true);
        frame->SetUndoCommands(true);
    }
}

void ProjectWindow::FormActivate() {
    Frame* frame = MainFrame();
    if (!frame) return;
    // Save and Undo follow the flag of the window that becomes active, replacing whatever the
    // previous active window left.
    frame->SetSaveCommands(ProjectModified);
    frame->SetUndoCommands(ProjectModified);
    frame->ShowBrowserToolbar(false);
}

void ProjectWindow::UpdatePasteCommands() {
    if (Frame* frame = MainFrame()) frame->UpdatePasteCommands();
}

void ProjectWindow::UpdateCopyCutCommands(bool hasSelection) {
    if (Frame* frame = MainFrame()) frame->SetCutCopyCommands(hasSelection);
}

void ProjectWindow::HeaderFieldClick(MarkedLineEdit* field) {
    // A click in a disabled or hidden field leaves the commands as they are.
    if (!field->isEnabled() || !field->isVisible()) return;
    UpdatePasteCommands();
    UpdateCopyCutCommands(!field->selectedText().isEmpty());
}

void ProjectWindow::closeEvent(QCloseEvent* event) {
    // Only HasUnsavedMarks decides the question; ProjectModified alone, with no marked field,
    // closes without asking.
    if (HasUnsavedMarks()) {
        Messages().beep(BeepKind::Exclamation);
        const MessageAnswer answer =
            Messages().show(QStringLiteral("您要將變更儲存到") + ProjectName + QStringLiteral("嗎？"),
                            QStringLiteral("WEXO ZADAZI"), MessageIcon::None,
                            MessageButtons::YesNoCancel);
        if (answer == MessageAnswer::Cancel) {
            event->ignore();
            return;
        }
        if (answer == MessageAnswer::Yes) {
            // The window that asks is the one saved, active or not.
            if (Frame* frame = MainFrame()) frame->SaveWindow(this);
            // A cancelled Save As or a failed write leaves ProjectModified true, so the close is
            // refused and the window stays.
            if (ProjectModified) {  // the save dialog was cancelled
                event->ignore();
                return;
            }
        }
    }
    // This runs for every close that goes ahead, whether the answer was No or a save succeeded.
    if (Frame* frame = MainFrame()) frame->ChildWindowClosed(PreviewWhenLastClosed());
    event->accept();
}
