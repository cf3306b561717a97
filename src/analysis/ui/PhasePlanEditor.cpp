#include "analysis/ui/PhasePlanEditor.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <stdexcept>

#include "analysis/PhaseGreens.h"
#include "analysis/ProjectFields.h"
#include "analysis/ProjectNumbers.h"
#include "analysis/ReportFiles.h"
#include "analysis/SettingLists.h"
#include "analysis/ui/ChildForm1.h"
#include "analysis/ui/LaneGroupTable.h"
#include "app/Frame.h"
#include "platform/Edition.h"
#include "platform/FileWrites.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/UserFolders.h"
#include "platform/ui/CanvasImage.h"
#include "platform/ui/ControlLook.h"
#include "platform/ui/HelpKey.h"
#include "platform/ui/HtmlHelp.h"
#include "platform/ui/InputLimit.h"
#include "platform/ui/MarkedLineEdit.h"
#include "platform/ui/RadioChoice.h"
#include "platform/ui/UpDown.h"
#include "platform/ui/WheelFocus.h"

namespace {

constexpr int kDiagramWidth = 76;
constexpr int kDiagramHeight = 65;
constexpr int kPhaseCountTopic = 10074;
constexpr int kCycleTopic = 10073;
constexpr int kOtherTopic = 10009;

const QColor kSkyBlue(166, 202, 240);
const QColor kNavy(0, 0, 128);
const QColor kLightGreen(136, 255, 136);
const QColor kPaleYellow(255, 255, 128);
const QColor kLightPink(255, 217, 217);

const QString kPedestrianMessage =
    QStringLiteral("設置行人專用時相必須三時相以上!請修改時相數或時相設定。");

// The exclusive pedestrian phase's symbol: four crossing walkways.
constexpr QPoint kPedestrianLines[4][2] = {
    {{0, 16}, {57, 67}}, {{19, 0}, {76, 49}}, {{57, 0}, {0, 49}}, {{76, 19}, {19, 65}}};

bool AllDigits(const QString& text) {
    for (QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// The application's title, under which its plain messages are shown.
QString ApplicationTitle() { return MainFrame() ? Frame::FrameCaption() : QCoreApplication::applicationName(); }

// A message with an OK button alone, without beep or icon.
void ShowPlainMessage(const QString& text) {
    Messages().show(text, ApplicationTitle(), MessageIcon::None, MessageButtons::Ok);
}

void SetFieldColour(QWidget* field, const QColor& colour) {
    QPalette pal = field->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) pal.setColor(group, QPalette::Base, colour);
    field->setPalette(pal);
}

QColor ButtonFace() { return QApplication::palette().color(QPalette::Button); }

// A frame drawn with a sky-blue pen two pixels wide, inside its bounds, not filled.
class ShapeFrame : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(0, 0, width(), 2, kSkyBlue);
        p.fillRect(0, height() - 2, width(), 2, kSkyBlue);
        p.fillRect(0, 0, 2, height(), kSkyBlue);
        p.fillRect(width() - 2, 0, 2, height(), kSkyBlue);
    }
};

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(x, y);
    label->adjustSize();
    return label;
}

}  // namespace

PhasePlanEditor::PhasePlanEditor(TChiForm1& window, QGroupBox* gbox_signal)
    : QObject(gbox_signal), window_(window), project_(window.Project) {
    BuildDesignedControls(gbox_signal);
}

PhasePlanEditor::~PhasePlanEditor() = default;

template <typename F>
void PhasePlanEditor::Handle(F&& operation) {
    try {
        operation();
    } catch (...) {
        ShowEscapedException();
    }
}

// ---------------------------------------------------------------------------
// The designed controls

void PhasePlanEditor::BuildDesignedControls(QGroupBox* box) {
    const bool en = IsEnglishEdition();

    Radio_UserPhase = new RadioChoice(EditionText(u"自訂時相", "Phase Setup"), box);
    Radio_UserPhase->setObjectName(QStringLiteral("Radio_UserPhase"));
    Radio_UserPhase->setGeometry(12, 22, 116, 22);
    Radio_CommonPhase = new RadioChoice(EditionText(u"常用時相", "Typical Phase"), box);
    Radio_CommonPhase->setObjectName(QStringLiteral("Radio_CommonPhase"));
    Radio_CommonPhase->setGeometry(132, 22, 116, 22);
    // A new window is laid out with the user plans chosen; its handler has not run.
    Radio_UserPhase->setChecked(true);

    // Fields start right of the widest label of the column.
    const int fieldLeft = en ? 104 : 76;
    Label3 = MakeLabel(box, "Label3", EditionText(u"常用時相", "Phase "), 12, 56);
    cbo_phase = new QComboBox(box);
    cbo_phase->setObjectName(QStringLiteral("cbo_phase"));
    cbo_phase->addItems(PhasePlanNames());
    cbo_phase->setGeometry(fieldLeft, 52, 248 - fieldLeft, 24);
    cbo_phase->setCurrentIndex(0);
    WheelOnlyWithFocus(cbo_phase);  // a wheel turned over it never rebuilds the plan
    // The plan list is offered from the start in the English program only.
    Label3->setEnabled(en);
    cbo_phase->setEnabled(en);

    Label12 = MakeLabel(box, "Label12", EditionText(u"時相數", "No. of Phases"), 12, 92);
    edt_phaseN = new MarkedLineEdit(box);
    edt_phaseN->setObjectName(QStringLiteral("edt_phaseN"));
    edt_phaseN->setGeometry(fieldLeft, 88, 30, 23);
    SetInputLimit(edt_phaseN, 1);
    SetFieldColour(edt_phaseN, kPaleYellow);
    const QString countHint = QStringLiteral("時相數範圍:2~8");
    edt_phaseN->setToolTip(countHint);
    UD_phaseN = new UpDown(box);
    UD_phaseN->setObjectName(QStringLiteral("UD_phaseN"));
    UD_phaseN->setGeometry(fieldLeft + 30, 88, 16, 23);
    UD_phaseN->setRange(2, 8);
    UD_phaseN->setPosition(2);
    UD_phaseN->setWrap(false);
    UD_phaseN->setToolTip(countHint);
    UD_phaseN->setAssociate(edt_phaseN);  // shows "2"

    chk_scramble = new QCheckBox(EditionText(u"行人專用時相設置", "Pedestrian Protect"), box);
    chk_scramble->setObjectName(QStringLiteral("chk_scramble"));
    chk_scramble->setGeometry(12, 124, 236, 22);

    Label14 = MakeLabel(box, "Label14", EditionText(u"週   期  ", "Cycle Length"), 12, 160);
    edt_cycle = new MarkedLineEdit(box);
    edt_cycle->setObjectName(QStringLiteral("edt_cycle"));
    edt_cycle->setGeometry(fieldLeft, 156, 60, 23);
    edt_cycle->setReadOnly(true);
    QFont bold = edt_cycle->font();
    bold.setBold(true);
    edt_cycle->setFont(bold);
    edt_cycle->setText(QStringLiteral("0"));
    Label17 = MakeLabel(box, "Label17", EditionText(u"秒", "sec"), fieldLeft + 66, 160);

    const auto& buttons = MovementButtons();
    for (int k = 1; k <= kMovementButtons; ++k) {
        const MovementButton& b = buttons[k - 1];
        auto* button = new QPushButton(EditionText(b.captionZh, b.captionEn), box);
        button->setObjectName(QStringLiteral("btn_p1m") + QString::number(k));
        button->setGeometry(b.left, b.top, 25, 25);
        // Enabled from the start in the Chinese program; the English one
        // waits for the first click on a phase diagram.
        button->setEnabled(!en);
        btn_p1m[k - 1] = button;
        connect(button, &QPushButton::clicked, this, [this, k] { Handle([&] { MovementClick(k); }); });
    }

    gbox_phase = new QGroupBox(EditionText(u"時相型態及長度", "Phases Type and Cycle Length"), box);
    gbox_phase->setObjectName(QStringLiteral("gbox_phase"));
    gbox_phase->setGeometry(256, 22, 364, 295);
    const char* labelNames[kPhases] = {"Label1", "Label5", "Label6", "Label7", "lab_p5", "lab_p6", "lab_p7", "lab_p8"};
    for (int p = 0; p < kPhases; ++p) {
        const int left = 9 + 84 * (p % 4);
        const int top = p < 4 ? 55 : 229;
        Shape[p] = new ShapeFrame(gbox_phase);
        Shape[p]->setObjectName(QStringLiteral("Shape") + QString::number(p + 1));
        Shape[p]->setGeometry(left, top, 78, 67);
        PhaseLabel[p] = MakeLabel(gbox_phase, labelNames[p], QStringLiteral("Φ") + QString::number(p + 1), left + 28,
                                  p < 4 ? 32 : 204);
        QFont f = PhaseLabel[p]->font();
        f.setBold(true);
        PhaseLabel[p]->setFont(f);
        PhaseLabel[p]->adjustSize();
        if (p >= 4) {
            Shape[p]->hide();
            PhaseLabel[p]->hide();
        }
    }
    // The reset of the editor: neither button can be reached as laid out.
    btn_reset = new QToolButton(box);
    btn_reset->setObjectName(QStringLiteral("btn_reset"));
    btn_reset->setToolTip(QStringLiteral("重新設定"));
    btn_reset->hide();
    Button1 = new QPushButton(QStringLiteral("重新設定"), gbox_phase);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(592, 456, 75, 25);
    // Clipped away, but Tab would still stop on it and Space would wipe the plan.
    Button1->setFocusPolicy(Qt::NoFocus);
    for (QAbstractButton* reset : {static_cast<QAbstractButton*>(btn_reset), static_cast<QAbstractButton*>(Button1)})
        connect(reset, &QAbstractButton::clicked, this, [this] { Handle([&] { btn_resetClick(); }); });

    // The fields write the project at every change, by the user or by code.
    connect(edt_phaseN, &QLineEdit::textChanged, this, [this](const QString& t) { project_.Settings.PhaseCountText = t; });
    connect(edt_cycle, &QLineEdit::textChanged, this, [this](const QString& t) { project_.Settings.CycleText = t; });
    connect(chk_scramble, &QCheckBox::toggled, this, [this](bool on) {
        project_.Settings.PedPhase = on;
        // Every change of the box runs its handling, also one made by code.
        if (!showing_) Handle([&] { chk_scrambleClick(); });
    });
    connect(Radio_UserPhase, &QAbstractButton::toggled, this, [this](bool on) {
        project_.Settings.UserPlanChosen = on;
        if (on && !showing_) Handle([&] { Radio_UserPhaseClick(); });
    });
    connect(Radio_CommonPhase, &QAbstractButton::toggled, this, [this](bool on) {
        project_.Settings.UseCommonPlan = on;
        if (on && !showing_) Handle([&] { Radio_CommonPhaseClick(); });
    });
    connect(cbo_phase, &QComboBox::currentIndexChanged, this, [this](int i) { project_.Settings.PhasePlan = i; });
    // Only the user's pick builds a plan; the same item picked again builds it again.
    connect(cbo_phase, &QComboBox::activated, this, [this] { Handle([&] { cbo_phaseChange(); }); });
    connect(UD_phaseN, &UpDown::clicked, this, [this] { Handle([&] { UD_phaseNClick(); }); });
    connect(edt_phaseN, &MarkedLineEdit::clicked, this, [this] { edt_phaseNClick(); });

    edt_phaseN->installEventFilter(this);
    AnswerHelpKey(edt_cycle, kCycleTopic);
    AnswerHelpKey(cbo_phase, kPhaseCountTopic);
    AnswerHelpKey(chk_scramble, kOtherTopic);

    // The project starts as the controls show it.
    project_.Settings.PhaseCountText = edt_phaseN->text();
    project_.Settings.CycleText = edt_cycle->text();
    project_.Settings.PedPhase = false;
    project_.Settings.UserPlanChosen = true;
    project_.Settings.UseCommonPlan = false;
    project_.Settings.PhasePlan = 0;
}

// ---------------------------------------------------------------------------
// Run-time controls

void PhasePlanEditor::BuildPhaseControls() {
    const auto phaseRows = PhaseFieldRows();
    auto imageLeft = [](int p) { return 10 + 84 * (p % 4); };
    auto imageTop = [](int p) { return 56 + 174 * (p / 4); };

    for (int p = 0; p < kPhases; ++p) {
        auto* image = new CanvasImage(kDiagramWidth, kDiagramHeight, gbox_phase);
        image->setObjectName(QStringLiteral("Img_phase") + QString::number(p + 1));
        image->move(imageLeft(p), imageTop(p));
        image->setToolTip(QStringLiteral("滑鼠按下後重新選擇流動方向"));
        image->SetBrush(Qt::white);
        image->SetPen(Qt::white, 2);
        image->Rectangle(1, 1, 76, 76);
        connect(image, &CanvasImage::clicked, this, [this, p] { Handle([&] { PhaseImageClick(p); }); });
        Img_phase[p] = image;
    }
    // Labels and fields family by family, so Tab walks the greens of phases 1
    // to 8, then the ambers, then the reds.
    struct Family {
        std::array<QLabel*, kPhases>* labels;
        std::array<MarkedLineEdit*, kPhases>* fields;
        const char* caption;
        const char* labelName;
        const char* fieldName;
        const char16_t* hint;
        Interval kind;
    };
    const Family families[] = {
        {&lab_G, &edt_green, " G ", "lab_G", "edt_green", u"綠燈時間長度範圍:0~120秒", Interval::Green},
        {&lab_Y, &edt_amber, " Y ", "lab_Y", "edt_amber", u"黃燈時間長度範圍:0~10秒", Interval::Amber},
        {&lab_R, &edt_red, " R ", "lab_R", "edt_red", u"紅燈時間長度範圍:0~10秒", Interval::Red},
    };
    for (int k = 0; k < 3; ++k) {
        const Family& family = families[k];
        const FieldInfo& info = phaseRows[k].Info;
        for (int p = 0; p < kPhases; ++p) {
            auto* label = new QLabel(QString::fromLatin1(family.caption), gbox_phase);
            label->setObjectName(QString::fromLatin1(family.labelName) + QString::number(p + 1));
            QFont f = label->font();
            f.setPixelSize(16);
            label->setFont(f);
            label->setGeometry(imageLeft(p), imageTop(p) + kDiagramHeight + 5 + 24 * k, 25, 21);
            (*family.labels)[p] = label;
        }
        for (int p = 0; p < kPhases; ++p) {
            QLabel* label = (*family.labels)[p];
            auto* field = new MarkedLineEdit(gbox_phase);
            field->setObjectName(QString::fromLatin1(family.fieldName) + QString::number(p + 1));
            field->setGeometry(label->x() + 20, label->y(), 49, 21);
            field->setToolTip(QString::fromUtf16(family.hint));
            SetInputLimit(field, info.InputLimit);
            field->setInputMethodHints(Qt::ImhLatinOnly | Qt::ImhNoPredictiveText);
            (*family.fields)[p] = field;
            const Interval kind = family.kind;
            connect(field, &QLineEdit::textChanged, this, [this, kind, p](const QString& t) {
                PhaseData& phase = project_.Phases[p];
                (kind == Interval::Green ? phase.Green : kind == Interval::Amber ? phase.Amber : phase.Red) = t;
            });
            field->setText(QStringLiteral("0"));
            connect(field, &MarkedLineEdit::clicked, this, [this, kind, p] { IntervalClick(kind, p); });
            field->installEventFilter(this);
            AnswerHelpKey(field, kOtherTopic);
        }
    }
    built_ = true;
    for (int p = 0; p < kPhases; ++p) {
        for (QWidget* w : {static_cast<QWidget*>(Img_phase[p]), static_cast<QWidget*>(lab_G[p]),
                           static_cast<QWidget*>(edt_green[p]), static_cast<QWidget*>(lab_Y[p]),
                           static_cast<QWidget*>(edt_amber[p]), static_cast<QWidget*>(lab_R[p]),
                           static_cast<QWidget*>(edt_red[p])})
            w->show();
    }
    SetPhaseCount(2);
    ShowPlanItem0();
    SetGroupHeights(2);
}

void PhasePlanEditor::DestroyPhaseControls() {
    for (int p = 0; p < kPhases; ++p) {
        for (QWidget* w : {static_cast<QWidget*>(Img_phase[p]), static_cast<QWidget*>(lab_G[p]),
                           static_cast<QWidget*>(edt_green[p]), static_cast<QWidget*>(lab_Y[p]),
                           static_cast<QWidget*>(edt_amber[p]), static_cast<QWidget*>(lab_R[p]),
                           static_cast<QWidget*>(edt_red[p])}) {
            if (!w) continue;
            w->removeEventFilter(this);
            delete w;
        }
        Img_phase[p] = nullptr;
        lab_G[p] = lab_Y[p] = lab_R[p] = nullptr;
        edt_green[p] = edt_amber[p] = edt_red[p] = nullptr;
    }
    built_ = false;
}

MarkedLineEdit* PhasePlanEditor::IntervalField(Interval kind, int p) const {
    switch (kind) {
    case Interval::Green: return edt_green.at(p);
    case Interval::Amber: return edt_amber.at(p);
    case Interval::Red: return edt_red.at(p);
    }
    return nullptr;
}

void PhasePlanEditor::EnablePhaseFields(int p, bool on, bool colour) {
    for (QLabel* label : {lab_G[p], lab_Y[p], lab_R[p]}) label->setEnabled(on);
    const QColor colours[] = {kLightGreen, kPaleYellow, kLightPink};
    MarkedLineEdit* fields[] = {edt_green[p], edt_amber[p], edt_red[p]};
    for (int k = 0; k < 3; ++k) {
        fields[k]->setEnabled(on);
        if (colour) SetFieldColour(fields[k], on ? colours[k] : ButtonFace());
    }
}

void PhasePlanEditor::SetMovementButtons(bool on) {
    for (QPushButton* b : btn_p1m) b->setEnabled(on);
}

void PhasePlanEditor::ShowPlanItem0() { cbo_phase->setCurrentIndex(0); }

void PhasePlanEditor::SetGroupHeights(int n) {
    const int extra = 80 * (n / 5);
    gbox_phase->resize(gbox_phase->width(), 295 + extra);
    QWidget* signalBox = gbox_phase->parentWidget();
    signalBox->resize(signalBox->width(), 350 + extra);
    window_.RestackGroups();
}

void PhasePlanEditor::Blank(int p, int x1, int y1) {
    CanvasImage* image = Img_phase.at(p);
    image->SetPen(Qt::white, 2);
    image->Rectangle(x1, y1, kDiagramWidth, kDiagramHeight);
}

void PhasePlanEditor::DrawPedestrianSymbol(int p) {
    CanvasImage* image = Img_phase.at(p);
    image->SetPen(kSkyBlue, 2);
    for (const auto& line : kPedestrianLines) image->Line(line[0], line[1]);
}

void PhasePlanEditor::MakePedestrianPhase(int p) {
    // Pedestrians alone cross in it: no vehicle movement runs, and no button
    // acts on it until the user picks it again (which ends the pedestrian
    // phase). A file being read keeps the movements it stores: they are
    // pressed again after the count is laid out (a window being filled holds
    // none before that).
    if (!window_.FillingFromFile()) project_.PhaseMovements.at(p).fill(0);
    window_.PhaseSelected.at(p) = false;
    DrawPedestrianSymbol(p);
}

void PhasePlanEditor::SaveDiagram(int p, const QString& path) {
    if (!Img_phase.at(p)->SaveBitmap(path)) throw CannotCreateFile(path);
}

void PhasePlanEditor::SaveReportDiagram(int p) {
    SaveDiagram(p, PhaseDiagramPath(window_.ReportPath, p + 1));
    written_[p] = Img_phase[p]->picture();  // shared until the canvas draws again
}

void PhasePlanEditor::WriteReportDiagrams(int count) {
    if (!built_ || window_.FillingFromFile()) return;
    for (int p = 0; p < std::min(count, kPhases); ++p) {
        // Only this window writes its diagrams; one still on disk as the
        // canvas shows it needs no new copy.
        if (Img_phase[p]->picture() == written_[p] &&
            QFileInfo::exists(PhaseDiagramPath(window_.ReportPath, p + 1)))
            continue;
        SaveReportDiagram(p);
    }
}

int PhasePlanEditor::FieldPhaseCount() const { return StrToInt(edt_phaseN->text()); }

void PhasePlanEditor::ShowLaneTypes() {
    if (window_.LaneTable) window_.LaneTable->ShowResults();
}

// ---------------------------------------------------------------------------
// Phase count and layout

void PhasePlanEditor::SetPhaseCount(int n) {
    if (!built_) return;
    // 1. The second row of phases.
    const bool secondRow = n >= 5;
    for (int p = 4; p < kPhases; ++p) {
        Shape[p]->setVisible(secondRow);
        PhaseLabel[p]->setVisible(secondRow);
        for (QWidget* w : {static_cast<QWidget*>(Img_phase[p]), static_cast<QWidget*>(lab_G[p]),
                           static_cast<QWidget*>(edt_green[p]), static_cast<QWidget*>(lab_Y[p]),
                           static_cast<QWidget*>(edt_amber[p]), static_cast<QWidget*>(lab_R[p]),
                           static_cast<QWidget*>(edt_red[p])})
            w->setVisible(secondRow);
    }
    // 2. Phases within the count: shown blank, fields enabled in their colours.
    for (int p = 0; p < kPhases; ++p) {
        const bool used = p < n;
        window_.PhaseUsed[p] = used;
        if (used) {
            Img_phase[p]->show();
            Blank(p, 2, 2);
        } else {
            Img_phase[p]->hide();
        }
        EnablePhaseFields(p, used, true);
    }
    laidOut_ = n;
    // 3. Every lane group's lane type back to "0" (the table shows it once it exists).
    for (LaneGroup& g : project_.Groups) g.LaneType = QStringLiteral("0");
    ShowLaneTypes();
    // 4. The pedestrian phase is the last one.
    if (chk_scramble->isChecked()) {
        if (n >= 3) {
            MakePedestrianPhase(n - 1);
        } else {
            ShowPlainMessage(kPedestrianMessage);
            chk_scramble->setChecked(false);  // the cycle follows in step 6
        }
    }
    // 5. Heights; the groups below follow.
    SetGroupHeights(n);
    // 6. The cycle is the sum over the phases now laid out, so the plan, the
    // computation and the file never disagree on it. A file being read keeps
    // the cycle it holds (its pedestrian phase was refused, if at all, when
    // the box was ticked, before the count is laid out).
    if (!window_.FillingFromFile()) edt_cycle->setText(CycleText(project_, n));
}

void PhasePlanEditor::edt_phaseNKeyDown(int key) {
    if (edt_phaseN->Modified()) {
        window_.MarkModified();
        if (IsEnterKey(key)) {
            const QString text = edt_phaseN->text();
            // A refused count puts back the count the editor is laid out for,
            // so the project never holds a count other than the one shown.
            const QString putBack = QString::number(laidOut_);
            int value = 0;
            if (text.isEmpty() || !AllDigits(text)) {
                Messages().beep(BeepKind::Exclamation);
                edt_phaseN->setText(putBack);
            } else if (value = StrToInt(text); value < 2 || value > 8) {
                ShowWarning(QStringLiteral("時相數範圍2 ～ 8"));
                edt_phaseN->setText(putBack);
            } else {
                SetPhaseCount(value);
                ShowPlanItem0();
                window_.WriteAnalysisReport();
            }
        }
    }
    if (key == Qt::Key_F1) ShowHelpTopic(kPhaseCountTopic);
}

void PhasePlanEditor::edt_phaseNExit() { edt_phaseNKeyDown(Qt::Key_Return); }

void PhasePlanEditor::edt_phaseNClick() {
    if (!edt_phaseN->hasFocus()) return;
    ProjectWindow::UpdatePasteCommands();
    ProjectWindow::UpdateCopyCutCommands(!edt_phaseN->selectedText().isEmpty());
}

void PhasePlanEditor::UD_phaseNClick() {
    window_.MarkModified();
    window_.SignalDirty = true;
    SetPhaseCount(FieldPhaseCount());
    ShowPlanItem0();
    window_.WriteAnalysisReport();
}

// ---------------------------------------------------------------------------
// Picking a phase

void PhasePlanEditor::PhaseImageClick(int p) {
    ShowPlanItem0();
    window_.SignalDirty = true;
    auto pick = [this, p] {
        CanvasImage* image = Img_phase.at(p);
        image->SetPen(kSkyBlue, 2);
        image->Rectangle(1, 1, kDiagramWidth, kDiagramHeight);
        SetMovementButtons(true);
        window_.PhaseSelected.fill(false);
        window_.PhaseSelected[p] = true;
        project_.PhaseMovements[p].fill(0);
        edt_green[p]->setText(QStringLiteral("0"));
    };
    // The picked phase's times are cleared: the cycle follows, as it does when
    // an interval is typed, so the page never shows a cycle its phases do not
    // add up to.
    const auto showCycle = [this] { edt_cycle->setText(CycleText(project_, FieldPhaseCount())); };
    if (p == 0) {
        window_.PhaseUsed[0] = true;
        EnablePhaseFields(0, true, false);
        pick();
        showCycle();
    } else if (window_.PhaseUsed.at(p - 1)) {
        window_.PhaseUsed[p] = true;
        const int n = FieldPhaseCount();
        if (n < p + 1) {
            edt_phaseN->setText(QString::number(p + 1));
            UD_phaseN->setPosition(p + 1);
        } else if (n == p + 1) {
            chk_scramble->setChecked(false);
        }
        EnablePhaseFields(p, true, true);
        pick();
        edt_amber[p]->setText(QStringLiteral("0"));
        edt_red[p]->setText(QStringLiteral("0"));
        showCycle();
    }
    window_.WriteAnalysisReport();
}

// ---------------------------------------------------------------------------
// Movement buttons

void PhasePlanEditor::MovementClick(int k) {
    const MovementButton& button = MovementButtons().at(k - 1);
    const int m = k - 1;
    window_.MarkModified();
    QPoint stroke[3];
    for (int i = 0; i < button.strokePoints; ++i) stroke[i] = QPoint(button.stroke[i].x, button.stroke[i].y);
    QPoint head[3];
    for (int i = 0; i < 3; ++i) head[i] = QPoint(button.head[i].x, button.head[i].y);
    for (int p = 0; p < kPhases; ++p) {
        if (!window_.PhaseSelected[p]) continue;
        CanvasImage* image = Img_phase[p];
        image->SetPen(kNavy, 2);
        image->Polyline(std::span<const QPoint>(stroke, button.strokePoints));
        image->Polygon(head);
        project_.PhaseMovements[p][m] = 1;
        // The north and south left turns also keep a copy of their diagram
        // where the program keeps its own files.
        if (k == 7 || k == 10)
            SaveDiagram(p, WritableProgramFolder() + QStringLiteral("zulp") + QString::number(p + 1) + QStringLiteral(".bmp"));
        SaveReportDiagram(p);
    }
    ClassifyAxis(project_, button.approach);
    ShowLaneTypes();
    for (int crossing : CrossingButtons(k)) btn_p1m[crossing - 1]->setEnabled(false);
    window_.WriteAnalysisReport();
}

// ---------------------------------------------------------------------------
// Exclusive pedestrian phase

void PhasePlanEditor::chk_scrambleClick() {
    const int n = FieldPhaseCount();
    const bool ticked = chk_scramble->isChecked();
    // A tick with three or more phases empties the last one: its page is
    // written once the phase is empty, at the end.
    const bool makesPedestrianPhase = ticked && n >= 3;
    window_.MarkModified();
    // The report shows the box's new state before the phase changes below.
    if (!makesPedestrianPhase) window_.WriteAnalysisReport();
    window_.SignalDirty = true;
    if (LaneGroupTable* table = window_.LaneTable; table && table->chk_pedconf[0]) {
        for (int g = 0; g < kLaneGroups; ++g) {
            // Unticking a box runs its own handling (its pedestrians and
            // corner storage go back to none).
            table->chk_pedconf[g]->setChecked(false);
            table->chk_pedconf[g]->setEnabled(!ticked);
            table->edt_ped[g]->setEnabled(!ticked);
            table->edt_corner[g]->setEnabled(!ticked);
        }
    }
    if (ticked && n < 3) {
        ShowPlainMessage(kPedestrianMessage);
        chk_scramble->setChecked(false);  // runs this handler on its untick path
    } else if (makesPedestrianPhase) {
        Blank(n - 1, 1, 1);
        MakePedestrianPhase(n - 1);
    } else {
        Blank(n - 1, 1, 1);
    }
    edt_cycle->setText(CycleText(project_, n));
    if (makesPedestrianPhase) {
        window_.WriteAnalysisReport();
    } else {
        // The report was written before the last phase changed; the page is
        // shown with the diagram as it now looks.
        WriteReportDiagrams(n);
    }
}

// ---------------------------------------------------------------------------
// User and common plans

// The file keeps the state of both choices, so choosing one is a change of
// the project like any other.
void PhasePlanEditor::Radio_CommonPhaseClick() {
    window_.MarkModified();
    Label3->setEnabled(true);
    cbo_phase->setEnabled(true);
    for (QWidget* w : {static_cast<QWidget*>(Label12), static_cast<QWidget*>(edt_phaseN),
                       static_cast<QWidget*>(UD_phaseN), static_cast<QWidget*>(chk_scramble)})
        w->setEnabled(false);
    SetMovementButtons(false);
    chk_scramble->setChecked(false);
}

void PhasePlanEditor::Radio_UserPhaseClick() {
    window_.MarkModified();
    Label3->setEnabled(false);
    cbo_phase->setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(Label12), static_cast<QWidget*>(edt_phaseN),
                       static_cast<QWidget*>(UD_phaseN), static_cast<QWidget*>(chk_scramble)})
        w->setEnabled(true);
    SetMovementButtons(true);
}

void PhasePlanEditor::cbo_phaseChange() {
    const int item = cbo_phase->currentIndex();
    if (item < 0) return;
    window_.MarkModified();
    window_.WriteAnalysisReport();
    window_.SignalDirty = true;
    window_.PhaseSelected.fill(false);
    for (auto& row : project_.PhaseMovements) row.fill(0);
    const CommonPlan& plan = CommonPhasePlan(item);
    edt_phaseN->setText(QString::number(plan.phaseCount));
    // A common plan gives every one of its phases vehicle movements, so none
    // of them can be the pedestrian phase: as choosing the common plans does,
    // a plan of three or more phases ends it (a two-phase plan refuses it
    // with its message as the count is laid out).
    if (plan.phaseCount >= 3) chk_scramble->setChecked(false);
    SetPhaseCount(plan.phaseCount);
    for (int s = 0; s < plan.stepCount; ++s) {
        const PlanStep& step = plan.steps[s];
        window_.PhaseSelected.fill(false);
        window_.PhaseSelected[step.phase] = true;
        for (int b = 0; b < step.buttonCount; ++b) MovementClick(step.buttons[b]);
        ClassifyAxis(project_, MovementButtons()[step.buttons[0] - 1].approach);
        ShowLaneTypes();
    }
}

// ---------------------------------------------------------------------------
// Reset

void PhasePlanEditor::btn_resetClick() {
    DestroyPhaseControls();
    window_.PhaseUsed.fill(false);
    for (auto& row : project_.PhaseMovements) row.fill(0);
    edt_phaseN->setText(QStringLiteral("2"));
    UD_phaseN->setPosition(2);
    BuildPhaseControls();
    ShowPlanItem0();
    window_.MarkModified();
    window_.WriteAnalysisReport();
}

// ---------------------------------------------------------------------------
// Interval fields

void PhasePlanEditor::IntervalKeyDown(Interval kind, int p, int key) {
    // F1 is answered by the field's help key, whatever happens here.
    MarkedLineEdit* field = IntervalField(kind, p);
    if (!field->Modified()) return;
    window_.MarkModified();
    window_.SignalDirty = true;
    if (!IsEnterKey(key)) return;
    const QString putBack = QString::fromLatin1(PhaseFieldRows()[static_cast<int>(kind)].Info.PutBack);
    const QString text = field->text();
    if (text.isEmpty() || !AllDigits(text)) {
        Messages().beep(BeepKind::Exclamation);
        field->setText(putBack);
    } else if (kind == Interval::Green && StrToInt(text) > 120) {
        ShowWarning(QStringLiteral("綠燈長度範圍0 ～ 120"));
        field->setText(putBack);
    }
    // A value put back is taken as if typed: the cycle, the phase's lane
    // groups and the report follow what the field shows.
    edt_cycle->setText(CycleText(project_, FieldPhaseCount()));
    if (kind == Interval::Green) {
        ProjectNumbers numbers(project_);
        AssignPhaseGreens(project_, p, numbers);
        ShowLaneTypes();
    }
    window_.WriteAnalysisReport();
}

void PhasePlanEditor::IntervalExit(Interval kind, int p) { IntervalKeyDown(kind, p, Qt::Key_Return); }

void PhasePlanEditor::IntervalClick(Interval kind, int p) {
    MarkedLineEdit* field = IntervalField(kind, p);
    if (!field->hasFocus()) return;
    ProjectWindow::UpdatePasteCommands();
    ProjectWindow::UpdateCopyCutCommands(!field->selectedText().isEmpty());
}

// ---------------------------------------------------------------------------
// Showing the project

void PhasePlanEditor::ShowModel() {
    // Copies: the controls write the project back as they change.
    const IntersectionSettings s = project_.Settings;
    const std::array<PhaseData, kPhases> phases = project_.Phases;
    showing_ = true;
    edt_phaseN->setText(s.PhaseCountText);
    int n = 0;
    if (TryStrToInt(s.PhaseCountText, &n)) UD_phaseN->setPosition(n);
    edt_cycle->setText(s.CycleText);
    if (built_)
        for (int p = 0; p < kPhases; ++p) {
            edt_green[p]->setText(phases[p].Green);
            edt_amber[p]->setText(phases[p].Amber);
            edt_red[p]->setText(phases[p].Red);
        }
    chk_scramble->setChecked(s.PedPhase);
    Radio_UserPhase->setChecked(s.UserPlanChosen);
    Radio_CommonPhase->setChecked(s.UseCommonPlan);
    cbo_phase->setCurrentIndex(s.PhasePlan);
    showing_ = false;
}

// ---------------------------------------------------------------------------
// Keys and leaving the fields

bool PhasePlanEditor::IntervalOf(const QObject* field, Interval* kind, int* p) const {
    for (int q = 0; q < kPhases && built_; ++q)
        for (Interval k : {Interval::Green, Interval::Amber, Interval::Red})
            if (field == IntervalField(k, q)) {
                *kind = k;
                *p = q;
                return true;
            }
    return false;
}

void PhasePlanEditor::LeaveEditedField() {
    QWidget* focus = QApplication::focusWidget();
    Interval kind;
    int p = 0;
    if (focus && focus == edt_phaseN) Handle([&] { edt_phaseNExit(); });
    else if (focus && IntervalOf(focus, &kind, &p)) Handle([&] { IntervalExit(kind, p); });
}

bool PhasePlanEditor::eventFilter(QObject* watched, QEvent* event) {
    const bool key = event->type() == QEvent::KeyPress;
    bool exit = false;
    if (event->type() == QEvent::FocusOut) {
        // Leaving for a modal box or a popup is not leaving the field.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        exit = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
    }
    if (!key && !exit) return false;
    const int k = key ? static_cast<QKeyEvent*>(event)->key() : 0;
    Interval kind;
    int p = 0;
    if (watched == edt_phaseN)
        Handle([&] { key ? edt_phaseNKeyDown(k) : edt_phaseNExit(); });
    else if (IntervalOf(watched, &kind, &p))
        Handle([&] { key ? IntervalKeyDown(kind, p, k) : IntervalExit(kind, p); });
    return false;
}
