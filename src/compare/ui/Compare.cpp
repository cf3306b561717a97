/*
 * Runs the case comparison dialog: three slots each hold a file path, a browse button and the case
 * record read from it, a grid of check boxes built from the section table picks the quantities,
 * and buttons write and show the report. A slot counts as chosen exactly when its path edit holds
 * text, which Chosen derives each time it is asked. Browsing reads only project files into Cases,
 * then re-checks analysis types; comparing re-runs the type gate, writes the report file and
 * points the embedded browser at it. Cases, paths and ticks live in the one instance and persist
 * between showings.
 */
#include "compare/ui/Compare.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "analysis/ReportFiles.h"
#include "app/Frame.h"
#include "platform/Edition.h"
#include "platform/Messages.h"
#include "platform/ui/Browser.h"
#include "platform/ui/FileDialogs.h"

// Starts null; code elsewhere reaches the dialog through this pointer.
TCompareForm* CompareForm = nullptr;

namespace {

// Built once; the project filter comes first, so it is presumably the dialog's initial choice.
const QList<OpenFileFilter>& CaseFileFilters() {
    static const QList<OpenFileFilter> filters = {
        {QStringLiteral("Project Files (*.ZUL)"), QStringLiteral("*.ZUL")},
        {QStringLiteral("Text Files (*.TXT)"), QStringLiteral("*.txt")},
        {QStringLiteral("All Files (*.*)"), QStringLiteral("*.*")},
    };
    return filters;
}

// Fixed geometry rather than layouts, matching the positioned widgets of the form.
QPushButton* MakeButton(const QString& name, const QString& caption, QWidget* parent, int x, int y, int w,
                        int h) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(x, y, w, h);
    return b;
}

}  // namespace

TCompareForm::TCompareForm(QWidget* parent) : QDialog(parent) {
    const bool en = IsEnglishEdition();
    setObjectName(QStringLiteral("CompareForm"));
    setWindowTitle(QStringLiteral("案例比較"));
    // A sizeable border: the English program's form is short and can be enlarged.
    setSizeGripEnabled(true);
    // The two editions use different sizes and positions; the English form is shorter, hence the
    // size grip above.
    if (en) {
        resize(696, 480);
        move(192, 158);
    } else {
        resize(690, 765);
        move(369, 150);
    }

    // Step 1.
    gbox_select_file = new QGroupBox(QStringLiteral("STEP 1：選擇檔案"), this);
    gbox_select_file->setObjectName(QStringLiteral("gbox_select_file"));
    gbox_select_file->setGeometry(8, 8, 665, 89);
    // Per-slot x positions and widths, indexed by slot 0..2 in the loop below.
    const int labelX[] = {56, 280, 496};
    const int labelW[] = {73, 81, 81};
    const int editX[] = {24, 248, 464};
    const int buttonX[] = {152, 376, 592};
    // Colours of the slots: maroon, blue-green (0, 128, 192) and green.
    const QColor colours[] = {QColor(128, 0, 0), QColor(0, 128, 192), QColor(0, 128, 0)};
    const char16_t* names[] = {u"案例一", u"案例二", u"案例三"};
    // Pointers to the members let one loop create all three slots and store each widget in its
    // named field.
    QLabel** labels[] = {&Label1, &Label2, &Label3};
    QLineEdit** fileEdits[] = {&edt_File1, &edt_File2, &edt_File3};
    QPushButton** browse[] = {&btn_browser1, &btn_browser2, &btn_browser3};
    QFont labelFont = font();
    labelFont.setBold(true);
    labelFont.setPixelSize(13);
    for (int s = 0; s < kCompareSlots; ++s) {
        QLabel* l = new QLabel(QString::fromUtf16(names[s]), gbox_select_file);
        l->setObjectName(QStringLiteral("Label%1").arg(s + 1));
        l->setGeometry(labelX[s], 24, labelW[s], 16);
        l->setFont(labelFont);
        // Only the label's text colour changes; the rest of the palette is kept.
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, colours[s]);
        l->setPalette(pal);
        *labels[s] = l;

        QLineEdit* e = new QLineEdit(gbox_select_file);
        e->setObjectName(QStringLiteral("edt_File%1").arg(s + 1));
        e->setGeometry(editX[s], 48, 113, 21);
        *fileEdits[s] = e;

        *browse[s] = MakeButton(QStringLiteral("btn_browser%1").arg(s + 1), QStringLiteral("瀏覽"),
                                gbox_select_file, buttonX[s], 48, 49, 21);
    }
    connect(btn_browser1, &QPushButton::clicked, this, &TCompareForm::btn_browser1Click);
    connect(btn_browser2, &QPushButton::clicked, this, &TCompareForm::btn_browser2Click);
    connect(btn_browser3, &QPushButton::clicked, this, &TCompareForm::btn_browser3Click);

    // Step 2: the check boxes in the three columns of the section table.
    gbox_select_parameter = new QGroupBox(QStringLiteral("STEP2：選擇顯示參數"), this);
    gbox_select_parameter->setObjectName(QStringLiteral("gbox_select_parameter"));
    gbox_select_parameter->setGeometry(8, 104, 665, 305);
    const int columnX[] = {26, 212, 393};
    const int columnWidth[] = {180, 175, 165};
    // Boxes follow the section table, so SectionBoxes[i] matches kSections[i] and the ticks read
    // in btn_compareClick line up with the section writers.
    for (int i = 0; i < kCompareSections; ++i) {
        const CompareSection& section = CompareSections()[i];
        auto* box = new QCheckBox(QString::fromUtf16(section.Caption), gbox_select_parameter);
        box->setObjectName(QString::fromLatin1(section.CheckBox));
        // Column 1..3 selects the x and width; row r puts the box at 22 + 30r, so row 8 lands at
        // 262 inside the 305-high group.
        box->setGeometry(columnX[section.Column - 1], 22 + 30 * section.Row, columnWidth[section.Column - 1], 17);
        SectionBoxes[i] = box;
    }
    btn_selectall = MakeButton(QStringLiteral("btn_selectall"), QStringLiteral("全選"), gbox_select_parameter,
                               568, 24, 89, 25);
    btn_selectnone = MakeButton(QStringLiteral("btn_selectnone"), QStringLiteral("全不選"),
                                gbox_select_parameter, 568, 56, 89, 25);
    btn_compare = MakeButton(QStringLiteral("btn_compare"), QStringLiteral("進行比較"), gbox_select_parameter,
                             568, 88, 89, 25);
    btn_Print = MakeButton(QStringLiteral("btn_Print"), QStringLiteral("列印"), gbox_select_parameter, 568,
                           122, 89, 25);
    connect(btn_selectall, &QPushButton::clicked, this, &TCompareForm::btn_selectallClick);
    connect(btn_selectnone, &QPushButton::clicked, this, &TCompareForm::btn_selectnoneClick);
    connect(btn_compare, &QPushButton::clicked, this, &TCompareForm::btn_compareClick);
    // The English program shows the print button but binds nothing to it.
    if (!en) connect(btn_Print, &QPushButton::clicked, this, &TCompareForm::btn_PrintClick);

    // Step 3: the browser fills the result box.
    gbox_result = new QGroupBox(QStringLiteral("STEP3：比較結果"), this);
    gbox_result->setObjectName(QStringLiteral("gbox_result"));
    gbox_result->setGeometry(8, 416, 665, 313);
    // The browser fills the result group through a layout, minus a 2-pixel margin.
    auto* layout = new QVBoxLayout(gbox_result);
    layout->setContentsMargins(2, 2, 2, 2);
    WebBrowser1 = CreateBrowser(gbox_result);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    layout->addWidget(WebBrowser1);
}

TCompareForm::~TCompareForm() = default;

// Swallows the keys that would close the dialog or press a default button; all others go to
// QDialog.
void TCompareForm::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter: event->accept(); return;
    default: QDialog::keyPressEvent(event);
    }
}

// Reads the edits on each call, so a path typed by hand also counts as chosen even if no file was
// read.
ChosenSlots TCompareForm::Chosen() const {
    ChosenSlots chosen{};
    const auto e = edits();
    for (int s = 0; s < kCompareSlots; ++s) chosen[s] = !e[s]->text().isEmpty();
    return chosen;
}

int TCompareForm::ReadCaseFile(int slot, const QString& path) {
    // Out-of-range slots are refused with 0 and no record is touched.
    if (slot < 1 || slot > kCompareSlots) return 0;
    return ::ReadCaseFile(Cases[slot - 1], path);
}

// Slot is 1-based here; edits() is indexed from 0.
void TCompareForm::BrowseCase(int slot) {
    QLineEdit* edit = edits()[slot - 1];
    FileDialogRequest request;
    request.Filters = CaseFileFilters();
    const QString path = CurrentFileDialogs().askOpenFile(this, request);
    // An empty path means the dialog was cancelled, and the edit keeps its previous text.
    if (!path.isEmpty()) {
        edit->setText(path);
        // Only project files are read; another file is shown and left alone.
        if (QFileInfo(path).suffix().compare(QLatin1String("ZUL"), Qt::CaseInsensitive) == 0)
            ReadCaseFile(slot, path);
    }
    // Cancelled or not, the slot must agree with the others.
    WarnOnMixedTypesAfterBrowse(slot - 1, Chosen(), Cases);
}

void TCompareForm::btn_browser1Click() { BrowseCase(1); }
void TCompareForm::btn_browser2Click() { BrowseCase(2); }
void TCompareForm::btn_browser3Click() { BrowseCase(3); }

void TCompareForm::btn_selectallClick() {
    for (QCheckBox* box : SectionBoxes) box->setChecked(true);
}

void TCompareForm::btn_selectnoneClick() {
    for (QCheckBox* box : SectionBoxes) box->setChecked(false);
}

void TCompareForm::btn_compareClick() {
    const ChosenSlots chosen = Chosen();
    // The gate's result is stored before the checks below, and the previous value is passed in so
    // the gate can build on it.
    CompareAllowed = AnalysisTypeGate(chosen, Cases, CompareAllowed);

    // Every press names a report file of its own, made empty as it is named,
    // before the checks below; a press they stop leaves the page shown before.
    ReportPath = ReportFilePath();
    // No slot has a path: warn and keep the page shown before.
    if (!chosen[0] && !chosen[1] && !chosen[2]) {
        ShowWarning(QStringLiteral("請選擇檔案"));
        return;
    }
    // Stops silently here; the gate is left to tell the user why.
    if (CompareAllowed != 1) return;

    SectionTicks ticked{};
    // Ticks are read at press time, in section-table order.
    for (int i = 0; i < kCompareSections; ++i) ticked[i] = SectionBoxes[i]->isChecked();
    QString error;
    if (!WriteReportFile(ReportPath, CompareReportText(Cases, chosen, ticked, FrameReportLogos()), &error)) {
        ShowError(error);  // the page shown before stays
        return;
    }
    // Shown only after the file was written, so a failed write leaves the old page in view.
    WebBrowser1->Navigate(ReportAddress(ReportPath).toString());
}

void TCompareForm::btn_PrintClick() {
    // Prints the page shown, asking for the printer; with no page shown the
    // browser has nothing to print and does nothing.
    WebBrowser1->ExecWB(BrowserCommand::Print, BrowserOption::AskUser);
}
