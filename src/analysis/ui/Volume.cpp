/*
 * Runs the modal dialog in which the user enters one lane group's traffic volumes: nine counts by
 * vehicle kind and turn, given as vehicles or as percentages of a typed total, together with the
 * peak-hour factor, the U-turn box and the shares of motorcycles riding beside other vehicles. Run
 * points the dialog at a project for the length of one modal run. Showing the dialog then loads
 * row CurLaneGroup of the project's volume table into the controls, and OK converts every field
 * into a new row and stores it with the factor. Between those, an event filter checks a field's
 * typed change when Enter is pressed in it or focus leaves it. It does so through Guarded, which
 * keeps one check from starting inside another and shows any exception the check throws.
 */
#include "analysis/ui/Volume.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QToolButton>

#include "analysis/AnalysisProject.h"
#include "app/Frame.h"
#include "platform/Edition.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/ui/ControlLook.h"
#include "platform/ui/HtmlHelp.h"
#include "platform/ui/InputLimit.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/UpDown.h"

// Global handle to the dialog; this file only starts it at null.
TVolForm* VolForm = nullptr;

namespace {

// F1 topics: the factor field opens its own, and every other filtered control opens the general
// one.
constexpr int kHelpTopic = 10009;
constexpr int kPhfHelpTopic = 10071;
// The largest count in vehicles mode and the largest typed total; four digits, in line with the
// cells' input limit of 4.
constexpr int kVehicleLimit = 9999;
// The largest cell value in percent mode, in line with its three-digit input limit.
constexpr int kPercentLimit = 100;
// What a rejected factor is put back to, with text and position kept in step: position 90 is 0.90.
const QString kPhfPutBack = QStringLiteral("0.90");
constexpr int kPhfPutBackPosition = 90;

// Returns true on empty text, so every caller tests isEmpty first; a sign, point or space counts
// as a non-digit.
bool AllDigits(const QString& text) {
    for (QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return true;
}

QLabel* MakeLabel(QWidget* parent, const QString& text, int x, int y, const char* name = nullptr) {
    auto* l = new QLabel(text, parent);
    if (name) l->setObjectName(QString::fromLatin1(name));
    l->move(x, y);
    // adjustSize fits the label to its text, so a later setGeometry or FitLabel can read a real
    // height.
    l->adjustSize();
    return l;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, int x, int y, int width, int limit) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    // Every edit is 21 pixels tall, the height MakeUpDown copies for the up-down beside it.
    e->setGeometry(x, y, width, 21);
    SetInputLimit(e, limit);
    return e;
}

// An up-down of width 13 at the right edge of `edit`, as tall as the edit;
// tied to it (`attached`) it writes its position into the edit.
UpDown* MakeUpDown(QWidget* parent, const QString& name, QLineEdit* edit, int minimum, int maximum,
                   bool attached = true) {
    auto* u = new UpDown(parent);
    u->setObjectName(name);
    u->setGeometry(edit->x() + edit->width(), edit->y(), 13, edit->height());
    u->setRange(minimum, maximum);
    // An unattached up-down, as for the factor, leaves its owner to write the text on each click.
    if (attached) u->setAssociate(edit);
    return u;
}

// A label that ends before `width` pixels: the longer English captions
// take a smaller font.
void FitLabel(QLabel* label, int width) {
    QFont f = label->font();
    // Shrinks the font in half-point steps while the text is wider than width. The loop stops at 6
    // points even if the text still does not fit; a 9-point caption that first fits at 7.5 takes
    // three steps.
    while (QFontMetrics(f).horizontalAdvance(label->text()) > width && f.pointSizeF() > 6.0) {
        f.setPointSizeF(f.pointSizeF() - 0.5);
        label->setFont(f);
    }
    // The label is then given exactly width pixels, whether its text is wider or narrower.
    label->resize(width, label->height());
}

}  // namespace

TVolForm::TVolForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("VolForm"));
    setWindowTitle(QStringLiteral("流量輸入"));
    // A fixed-size box that stays over the frame.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // All controls are built once here; each showing only fills them.
    FormCreate();
}

void TVolForm::FormCreate() {
    // The group box holds the mode buttons, the factor, the nine cells and the total; the U-turn
    // box, the buttons and the collateral box sit below it on the dialog itself.
    gbox_vol = new QGroupBox(this);
    gbox_vol->setObjectName(QStringLiteral("gbox_vol"));
    gbox_vol->setGeometry(8, 4, kWidth - 16, 248);

    // Entry mode: two grouped buttons, vehicles down.
    btn_veh = new QToolButton(gbox_vol);
    btn_veh->setObjectName(QStringLiteral("btn_veh"));
    btn_veh->setText(EditionText(u"車輛數", "Number"));
    btn_veh->setGeometry(16, 24, 64, 24);
    btn_percent = new QToolButton(gbox_vol);
    btn_percent->setObjectName(QStringLiteral("btn_percent"));
    btn_percent->setText(EditionText(u"百分比", "%"));
    btn_percent->setGeometry(82, 24, 64, 24);
    // The button group is exclusive by default, so checking one mode button unchecks the other;
    // the mode is read back from btn_veh's checked state.
    auto* modes = new QButtonGroup(this);
    for (QToolButton* b : {btn_veh, btn_percent}) {
        b->setCheckable(true);
        b->setAutoRaise(false);
        modes->addButton(b);
    }
    // Vehicles is the starting mode, matching the percent controls hidden at the end of
    // FormCreate.
    btn_veh->setChecked(true);
    connect(btn_veh, &QToolButton::clicked, this, &TVolForm::btn_vehClick);
    connect(btn_percent, &QToolButton::clicked, this, &TVolForm::btn_percentClick);

    // Peak-hour factor.
    Label3 = MakeLabel(gbox_vol, QStringLiteral("PHF"), 180, 28, "Label3");
    edt_PHF = MakeEdit(gbox_vol, "edt_PHF", 214, 25, 40, 4);
    edt_PHF->setToolTip(QStringLiteral("尖峰小時係數(PHF)"));
    // The factor is shown as hundredths of the position.
    UD_PHF = MakeUpDown(gbox_vol, QStringLiteral("UD_PHF"), edt_PHF, 25, 100, false);
    // The range 25 to 100 gives factors 0.25 to 1.00; starting at 100 matches the text 1.
    UD_PHF->setPosition(100);
    edt_PHF->setText(QStringLiteral("1"));
    connect(UD_PHF, &UpDown::clicked, this, &TVolForm::UD_PHFClick);

    // Column and row headings, then the nine cells.
    const QString columns[3] = {EditionText(u"左 轉", "Left"), EditionText(u"直 行", "Straight"),
                                EditionText(u"右 轉", "Right")};
    const QString rows[3] = {EditionText(u"機車", "Motorcycle"), EditionText(u"小車", "Car"),
                             EditionText(u"大車", "Truck")};
    for (int c = 0; c < 3; ++c) {
        QLabel* l = MakeLabel(gbox_vol, columns[c], 72 + 64 * c, 74);
        l->setGeometry(72 + 64 * c, 74, 62, l->height());
        l->setAlignment(Qt::AlignCenter);
    }
    for (int r = 0; r < 3; ++r) FitLabel(MakeLabel(gbox_vol, rows[r], 8, 99 + 32 * r), 62);
    // Cell k sits in row k / 3 (vehicle kind) and column k % 3 (turn): k = 5 is row 1, column 2,
    // placed at (200, 128).
    for (int k = 0; k < 9; ++k) {
        const int row = k / 3;
        const int column = k % 3;
        QLineEdit* cell = MakeEdit(gbox_vol, "", 72 + 64 * column, 96 + 32 * row, 49, 4);
        // The cell is created unnamed and named afterwards, since its name carries k.
        cell->setObjectName(QStringLiteral("edt_vol%1").arg(k));
        cell->setText(QStringLiteral("0"));
        cell->setToolTip(QStringLiteral("流量範圍:0~9999"));
        cell->setInputMethodHints(Qt::ImhPreferLatin | Qt::ImhNoPredictiveText);
        // The cell is filtered so that Enter and leaving it run its check.
        cell->installEventFilter(this);
        VolumeCells[size_t(k)] = cell;
        // Attached: a click writes the position into the cell, then the total is summed again.
        UpDown* ud = MakeUpDown(gbox_vol, QStringLiteral("UD_vol%1").arg(k), cell, 0, kVehicleLimit);
        VolumeUpDowns[size_t(k)] = ud;
        // The sum runs through Guarded, so a cell whose text is no number shows its conversion
        // error instead of letting it escape the slot.
        connect(ud, &UpDown::clicked, this, [this] {
            Guarded([this] { SumVolumes(); });
        });
    }

    // The total: the sum of the cells (vehicles), or typed (percentages).
    const QString total = EditionText(u"總車輛數", "Total");
    // Two label, field and unit sets share one place. This one shows the summed total in vehicles
    // mode; the one from lab_pveh shows the typed total in percent mode. SetVolumeMode shows one
    // set and hides the other.
    lab_veh = MakeLabel(gbox_vol, total, 8, 199, "lab_veh");
    FitLabel(lab_veh, 62);
    lab_Tvol = new QLabel(QStringLiteral("0"), gbox_vol);
    lab_Tvol->setObjectName(QStringLiteral("lab_Tvol"));
    lab_Tvol->setGeometry(72, 196, 62, 21);
    lab_Tvol->setFrameShape(QFrame::Panel);
    lab_Tvol->setFrameShadow(QFrame::Sunken);
    lab_Tvol->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lab_vunit = MakeLabel(gbox_vol, QStringLiteral("veh"), 140, 199, "lab_vunit");
    lab_pveh = MakeLabel(gbox_vol, total, 8, 199, "lab_pveh");
    FitLabel(lab_pveh, 62);
    edt_pveh = MakeEdit(gbox_vol, "edt_pveh", 72, 196, 62, 6);
    edt_pveh->setText(QStringLiteral("0"));
    lab_punit = MakeLabel(gbox_vol, QStringLiteral("veh"), 140, 199, "lab_punit");
    lab_tt2 = MakeLabel(gbox_vol, QStringLiteral("註：加總若非100，將自動計算百分比。"), 8, 224, "lab_tt2");

    // U-turns, offered for the exclusive left lane group only.
    chk_return = new QCheckBox(EditionText(u"車輛是否迴轉", "U turn"), this);
    chk_return->setObjectName(QStringLiteral("chk_return"));
    chk_return->setGeometry(16, 254, 180, 20);

    btn_colater = new QPushButton(QStringLiteral("機車並行比例"), this);
    btn_colater->setObjectName(QStringLiteral("btn_colater"));
    btn_colater->setGeometry(16, 276, 120, 25);
    connect(btn_colater, &QPushButton::clicked, this, &TVolForm::btn_colaterClick);
    btn_OK = new QPushButton(EditionText(u"確定", "OK"), this);
    btn_OK->setObjectName(QStringLiteral("btn_OK"));
    btn_OK->setGeometry(kWidth - 8 - 84, 276, 84, 25);
    connect(btn_OK, &QPushButton::clicked, this, &TVolForm::btn_OKClick);
    // Enter checks the field it is pressed in; it never presses a button.
    for (QPushButton* b : {btn_colater, btn_OK}) {
        // With neither flag set, Enter in a field reaches the event filter's check and does not
        // close the dialog.
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    // Shares of the motorcycles that ride beside other vehicles.
    gbox_colater = new QGroupBox(QStringLiteral("機車與其他車並行比例"), this);
    gbox_colater->setObjectName(QStringLiteral("gbox_colater"));
    gbox_colater->setGeometry(8, 306, kWidth - 16, 62);
    MakeLabel(gbox_colater, QStringLiteral("直行機車"), 10, 29);
    edt_colaterth = MakeEdit(gbox_colater, "edt_colaterth", 70, 26, 36, 3);
    edt_colaterth->setToolTip(QStringLiteral("直行機車並行車輛數/直行機車總數"));
    UD_colaterth = MakeUpDown(gbox_colater, QStringLiteral("UD_colaterth"), edt_colaterth, 0, 100);
    MakeLabel(gbox_colater, QStringLiteral("%"), 122, 29);
    MakeLabel(gbox_colater, QStringLiteral("右轉機車"), 150, 29);
    edt_colaterrt = MakeEdit(gbox_colater, "edt_colaterrt", 210, 26, 36, 3);
    edt_colaterrt->setToolTip(QStringLiteral("右轉機車並行車輛數/右轉機車總數"));
    UD_colaterrt = MakeUpDown(gbox_colater, QStringLiteral("UD_colaterrt"), edt_colaterrt, 0, 100);
    MakeLabel(gbox_colater, QStringLiteral("%"), 262, 29);
    for (UpDown* u : {UD_colaterth, UD_colaterrt}) u->setToolTip(QStringLiteral("範圍：0~100 %"));
    // The collateral box starts hidden; FormShow shows it when a stored share is above zero, and
    // btn_colaterClick shows it when pressed.
    gbox_colater->hide();

    // These controls are filtered for Enter, leaving and F1; the check box and the mode buttons
    // only act on F1, because the check handles line edits alone.
    for (QWidget* input : std::initializer_list<QWidget*>{edt_pveh, edt_PHF, edt_colaterth, edt_colaterrt,
                                                          chk_return, btn_veh, btn_percent})
        input->installEventFilter(this);

    // Vehicles mode until the first opening sets the mode of its lane group.
    for (QWidget* w : std::initializer_list<QWidget*>{lab_tt2, lab_pveh, edt_pveh, lab_punit}) w->hide();
    // The height is set here because the collateral box starts hidden; each showing sets it again.
    SetHeight(kPlainHeight);
}

void TVolForm::SetHeight(int height) { setFixedSize(kWidth, height); }

int TVolForm::Run(AnalysisProject& project) {
    // The project is reached only during one modal run: Release sets project_ back to null when
    // RunModal returns or throws, and every handler that writes the project tests it first.
    project_ = &project;
    struct Release {
        AnalysisProject*& p;
        ~Release() { p = nullptr; }
    } release{project_};
    return RunModal(*this);
}

void TVolForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // FormShow runs before the centring because it sets this opening's height, which frameGeometry
    // then reflects.
    FormShow();
    // Centred on the main window each time it opens, at the height this
    // opening gave it.
    if (QWidget* owner = parentWidget()) {
        QRect box = frameGeometry();
        // The dialog is centred on the parent's top-level window, not on the parent itself.
        box.moveCenter(owner->window()->frameGeometry().center());
        move(box.topLeft());
    }
}

void TVolForm::FormShow() {
    // Without a project nothing is loaded, and the controls keep what they held.
    if (!project_) return;
    const int g = CurLaneGroup;
    const auto& row = project_->VolumeTable[size_t(g)];
    // 1. Mode and total.
    if (row[VolEntryMode] != 0) {
        SetVolumeMode(VolumeMode::Percent);
        edt_pveh->setText(QString::number(row[VolTotal]));
    } else {
        SetVolumeMode(VolumeMode::Vehicles);
        lab_Tvol->setText(QString::number(row[VolTotal]));
    }
    // 2. The nine counts.
    for (int k = 0; k < 9; ++k) VolumeCells[size_t(k)]->setText(QString::number(row[size_t(k)]));
    // 3. Peak-hour factor.
    const int phf = project_->PhfTable[size_t(g)];
    UD_PHF->setPosition(phf);
    edt_PHF->setText(FormatSig(phf / 100.0, 4));
    // 4, 5. Collateral shares, shown when one of them is set.
    edt_colaterth->setText(QString::number(row[VolMotoThroughBeside]));
    edt_colaterrt->setText(QString::number(row[VolMotoRightBeside]));
    const bool collateral = row[VolMotoThroughBeside] > 0 || row[VolMotoRightBeside] > 0;
    gbox_colater->setVisible(collateral);
    btn_colater->setVisible(collateral);
    // The height follows the box: the collateral height when stored shares show it, the plain one
    // otherwise.
    SetHeight(collateral ? kCollateralHeight : kPlainHeight);
    // 6. The cells of the movements that the lane position serves.
    const int position = PositionOf(g);
    for (int k = 0; k < 9; ++k) {
        // A column's three cells share one answer, taken from the turn k % 3 and whether the
        // approach is separated, so a turn the position does not serve is greyed for every vehicle
        // kind.
        const bool served = PositionServesTurn(position, CurSeparated, k % 3);
        VolumeCells[size_t(k)]->setEnabled(served);
        VolumeUpDowns[size_t(k)]->setEnabled(served);
    }
    // The shares of motorcycles beside other vehicles belong to the shared
    // through-and-right lane groups.
    if (position == 4) btn_colater->setVisible(!CurSeparated);
    if (position == 5) btn_colater->setVisible(CurSeparated);
}

void TVolForm::SetVolumeMode(VolumeMode mode) {
    const bool vehicles = mode == VolumeMode::Vehicles;
    // Every mode change discards what was entered: the cells, their up-downs and the visible total
    // all return to 0.
    for (int k = 0; k < 9; ++k) {
        QLineEdit* cell = VolumeCells[size_t(k)];
        cell->setText(QStringLiteral("0"));
        // Vehicles allow four digits up to 9999 and percentages three digits up to 100, matching
        // VolumeLimit.
        SetInputLimit(cell, vehicles ? 4 : 3);
        cell->setToolTip(vehicles ? QStringLiteral("車輛數範圍：0~9999") : QStringLiteral("車輛百分比範圍：0~100 (%)"));
        VolumeUpDowns[size_t(k)]->setMaximum(vehicles ? kVehicleLimit : kPercentLimit);
        VolumeUpDowns[size_t(k)]->setPosition(0);
    }
    if (vehicles) lab_Tvol->setText(QStringLiteral("0"));
    else edt_pveh->setText(QStringLiteral("0"));
    for (QWidget* w : std::initializer_list<QWidget*>{lab_veh, lab_Tvol, lab_vunit}) w->setVisible(vehicles);
    for (QWidget* w : std::initializer_list<QWidget*>{lab_tt2, lab_pveh, edt_pveh, lab_punit}) w->setVisible(!vehicles);
}

// The limit is read from the mode button, so cell checks follow the mode shown.
int TVolForm::VolumeLimit() const { return btn_veh->isChecked() ? kVehicleLimit : kPercentLimit; }

// Sums all nine cells, greyed ones included; in percent mode the result goes to the hidden
// vehicles total, which OK does not store.
void TVolForm::SumVolumes() {
    int sum = 0;
    for (QLineEdit* cell : VolumeCells) sum += StrToInt(cell->text());
    lab_Tvol->setText(QString::number(sum));
}

void TVolForm::btn_vehClick() { SetVolumeMode(VolumeMode::Vehicles); }

void TVolForm::btn_percentClick() {
    // The switch clears the cells like any mode change, then a notice with an OK button alone
    // follows.
    SetVolumeMode(VolumeMode::Percent);
    // The plain box of the application, captioned with its title.
    Messages().show(QStringLiteral("註：需輸入總車輛數!"), ApplicationCaption(), MessageIcon::None, MessageButtons::Ok);
}

void TVolForm::btn_colaterClick() {
    // Opens the collateral box and grows the dialog to the height that includes it; the box stays
    // open until the next showing sets it again.
    gbox_colater->show();
    SetHeight(kOpenedCollateralHeight);
}

// The factor's up-down has no associate, so this writes both the text and the current lane group's
// factor; position 90 gives 0.90.
void TVolForm::UD_PHFClick() {
    const int position = UD_PHF->position();
    edt_PHF->setText(FormatSig(position / 100.0, 4));
    if (project_) project_->PhfTable[size_t(CurLaneGroup)] = position;
}

template <typename Check>
void TVolForm::Guarded(Check check) {
    // Runs one check at a time: if a warning box takes focus, the field's FocusOut arrives here
    // and returns at once instead of checking again. The rollback clears the flag even when the
    // check throws, and the exception is shown and goes no further.
    if (checking_) return;
    QScopedValueRollback<bool> checking(checking_, true);
    try {
        check();
    } catch (...) {
        ShowEscapedException();
    }
}

void TVolForm::VolumeEditKeyDown(int k) {
    QLineEdit* cell = VolumeCells[size_t(k)];
    const QString text = cell->text();
    // Empty or non-digit text beeps and too large a number warns; either way the cell returns to
    // 0. In percent mode 150 is above 100 and becomes 0. The total is summed again in every case.
    if (text.isEmpty() || !AllDigits(text)) {
        Messages().beep(BeepKind::Exclamation);
        cell->setText(QStringLiteral("0"));
    } else if (StrToInt(text) > VolumeLimit()) {
        ShowWarning(QStringLiteral("超過數值範圍！"));
        cell->setText(QStringLiteral("0"));
    }
    SumVolumes();
}

void TVolForm::edt_pvehKeyDown() {
    const QString text = edt_pveh->text();
    // The same checks as a cell, against 9999 whatever the mode, and without summing.
    if (text.isEmpty() || !AllDigits(text)) {
        Messages().beep(BeepKind::Exclamation);
        edt_pveh->setText(QStringLiteral("0"));
    } else if (StrToInt(text) > kVehicleLimit) {
        ShowWarning(QStringLiteral("車輛數範圍:0 ～ 9999"));
        edt_pveh->setText(QStringLiteral("0"));
    }
}

void TVolForm::edt_PHFKeyDown() {
    const QString text = edt_PHF->text();
    // A rejected factor goes back to 0.90, not to the value it held before.
    auto putBack = [this] {
        edt_PHF->setText(kPhfPutBack);
        UD_PHF->setPosition(kPhfPutBackPosition);
    };
    if (text.isEmpty()) {
        ShowWarning(QStringLiteral("輸入PHF"));
        putBack();
        return;
    }
    // Digits with at most one point pass; a second point or any other character beeps, so 0.9.5
    // and 1,0 are both put back.
    bool point = false;
    for (QChar c : text) {
        if (c >= u'0' && c <= u'9') continue;
        if (c == u'.' && !point) {
            point = true;
            continue;
        }
        Messages().beep(BeepKind::Exclamation);
        putBack();
        return;
    }
    const double phf = StrToFloat(text);  // a lone point is no number: the conversion error shows
    // The value range check: 0.2 and 1.05 warn and are put back, while 0.25 and 1.00 pass.
    if (phf < 0.25 || phf > 1.0) {
        ShowWarning(QStringLiteral("PHF範圍:0.25 ～ 1.00"));
        putBack();
        return;
    }
    // Exact hundredths of the typed decimals, a third decimal rounding up.
    UD_PHF->setPosition(DecimalTextToHundredths(text));
    // The project takes the up-down's position, the value just set, not the typed text.
    if (project_) project_->PhfTable[size_t(CurLaneGroup)] = UD_PHF->position();
}

// Shared by both share fields; the limit is 100 whatever the volume mode.
void TVolForm::CollateralKeyDown(QLineEdit* edit) {
    const QString text = edit->text();
    if (text.isEmpty() || !AllDigits(text)) {
        Messages().beep(BeepKind::Exclamation);
        edit->setText(QStringLiteral("0"));
    } else if (StrToInt(text) > 100) {
        ShowWarning(QStringLiteral("並行車輛比例範圍:0 ～ 100 %"));
        edit->setText(QStringLiteral("0"));
    }
}

void TVolForm::btn_OKClick() {
    if (!project_) return;
    const int g = CurLaneGroup;
    // Everything is converted before anything is stored: a text that is no
    // number stops here with its conversion error and the row stays as it was.
    VolumeRow row{};
    try {
        for (int k = 0; k < 9; ++k) row[size_t(k)] = StrToInt(VolumeCells[size_t(k)]->text());
        const bool vehicles = btn_veh->isChecked();
        // Percent mode is stored as 1, and FormShow treats any non-zero mode as percent.
        row[VolEntryMode] = vehicles ? 0 : 1;
        // The total comes from whichever total the mode shows: the summed label or the typed
        // field.
        row[VolTotal] = StrToInt(vehicles ? lab_Tvol->text() : edt_pveh->text());
        row[VolUTurn] = chk_return->isChecked() ? 1 : 0;
        row[VolMotoThroughBeside] = StrToInt(edt_colaterth->text());
        row[VolMotoRightBeside] = StrToInt(edt_colaterrt->text());
    } catch (...) {
        ShowEscapedException();
        return;
    }
    // Reached only when every conversion succeeded; on a failure the dialog stays open.
    project_->VolumeTable[size_t(g)] = row;
    project_->PhfTable[size_t(g)] = UD_PHF->position();
    // The factor taken is also the one the next save writes, whether or not
    // the lane group is computed before.
    project_->PhfPercent[size_t(g)] = UD_PHF->position();
    accept();
}

bool TVolForm::eventFilter(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    // The position of the edit among the cells; any other watched object gives 9, the size of the
    // array, which the check reads as no cell.
    const int cell = edit ? int(std::find(VolumeCells.begin(), VolumeCells.end(), edit) - VolumeCells.begin()) : 9;
    // The check of a field that holds a typed change; Enter and leaving the
    // field run it (the total only on Enter).
    auto check = [&](bool leaving) {
        // Only a typed change is checked; setText clears QLineEdit's modified flag, so a value a
        // check has put back is not checked again when focus leaves.
        if (!edit || !edit->isModified()) return;
        if (cell < 9) Guarded([&] { VolumeEditKeyDown(cell); });
        else if (edit == edt_PHF) Guarded([&] { edt_PHFKeyDown(); });
        else if (edit == edt_colaterth || edit == edt_colaterrt) Guarded([&] { CollateralKeyDown(edit); });
        else if (edit == edt_pveh && !leaving) Guarded([&] { edt_pvehKeyDown(); });
    };
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // IsEnterKey decides which keys count as Enter; F1 opens help from any filtered control.
        if (IsEnterKey(key)) check(false);
        else if (key == Qt::Key_F1) ShowHelpTopic(watched == edt_PHF ? kPhfHelpTopic : kHelpTopic);
    } else if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Leaving the dialog or opening a menu is not leaving the field.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) check(true);
    }
    // No event is consumed here: the key or focus change still reaches the control after its
    // check.
    return QDialog::eventFilter(watched, event);
}
