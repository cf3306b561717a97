/*
 * Builds and runs the timing-plan dialog: a compass pad of eight direction boxes around the node,
 * each holding tool buttons for the movements that start there, and a phase panel of up to eight
 * phases, each with a frame, caption, diagram and five interval edits. The interval edits and the
 * diagrams are made lazily by the first LayoutPhasePanel call, which then lays out two to eight
 * phases and the optional exclusive pedestrian phase. Clicking a diagram wipes it and makes it the
 * only selected phase; a movement button then draws its arrow into that diagram and writes it to a
 * bitmap file. Green, amber and red edits are checked on Enter or when focus leaves them, and an
 * accepted value recomputes the cycle length.
 */
#include "simulation/ui/TimingPlan.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <stdexcept>

#include "platform/FileWrites.h"
#include "platform/Messages.h"
#include "platform/UserFolders.h"
#include "platform/ui/BitmapFile.h"
#include "platform/ui/InputLimit.h"
#include "platform/ui/UpDown.h"
#include "simulation/ui/DialogControls.h"

TTimingForm* TimingForm = nullptr;

namespace {

const QColor kSkyBlue(0xA6, 0xCA, 0xF0);

// The alpha byte is forced to opaque, so a plain 0xRRGGBB value gives a solid colour.
QColor Rgb(std::uint32_t rgb) { return QColor::fromRgb(QRgb(0xFF000000u | rgb)); }

// A font `cellHeight` pixels high from the top of its accents to the bottom
// of its descenders (the height the form gives), bold or not.
void SetCellFont(QWidget* w, int cellHeight, bool bold) {
    QFont f = w->font();
    // The pixel size is 13/16 of the cell height with integer division: a cell of 20 gives 16 px,
    // one of 16 gives 13 px.
    f.setPixelSize(cellHeight * 13 / 16);
    f.setBold(bold);
    w->setFont(f);
}

// A rectangle frame, drawn with a sky-blue pen of width 2 and no fill.
class FrameShape : public QWidget {
public:
    // Mouse events pass through the frame to whatever lies under it.
    explicit FrameShape(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(kSkyBlue, 2));
        p.setBrush(Qt::NoBrush);
        // Inset by one pixel so the 2-px pen lies wholly inside the widget.
        p.drawRect(QRectF(1, 1, width() - 2, height() - 2));
    }
};

// Draws one movement: from the start of its direction to the bend, on to the
// end, and the arrowhead, with the movement's pen and a white fill.
void DrawMovement(QImage& image, const MovementArrow& m) {
    QPainter p(&image);
    p.setPen(QPen(Rgb(m.Colour), 2, Qt::SolidLine));
    p.setBrush(Qt::white);
    p.drawLine(ArrowStart(m.From), ArrowMiddle(m.From));
    p.drawLine(ArrowMiddle(m.From), m.End);
    p.drawPolygon(m.Head.data(), int(m.Head.size()));
}

// The button glyph: the movement's path in black on white, fitted into the
// 25 x 25 button with its direction kept, and a head large enough to read.
QPixmap MovementGlyph(const MovementArrow& m) {
    constexpr int kSize = 25;
    QImage glyph(kSize, kSize, QImage::Format_RGB32);
    glyph.fill(Qt::white);
    // The glyph keeps the movement's shape: the bounding box of start, bend and end is scaled so
    // its longer side becomes 15 px and centred in the 25-px square. A path 60 wide and 30 high
    // scales by 0.25 to 15 x 7.5; a path with all three points equal keeps scale 1.
    const QPointF pts[3] = {ArrowStart(m.From), ArrowMiddle(m.From), m.End};
    QRectF box(pts[0], QSizeF(0, 0));
    for (const QPointF& q : pts) box = box.united(QRectF(q, QSizeF(0, 0)));
    const double span = qMax(box.width(), box.height());
    const double scale = span > 0 ? 15.0 / span : 1.0;
    const QPointF centre(kSize / 2.0, kSize / 2.0);
    QPointF g[3];
    for (int i = 0; i < 3; ++i) g[i] = centre + (pts[i] - box.center()) * scale;
    QPainter p(&glyph);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(g, 3);
    QPointF dir = g[2] - g[1];
    const double len = std::hypot(dir.x(), dir.y());
    // The head follows the last segment only, with its tip pushed 2.5 px past the end; a
    // zero-length last segment gets no head.
    if (len > 0) {
        p.setBrush(Qt::black);
        DrawArrowHead(p, g[2] + dir / len * 2.5, dir, 5.5, 3.5);
    }
    p.end();
    return QPixmap::fromImage(glyph);
}

// Saves a phase diagram whole or not at all; a failure is raised as a file
// error, which the application shows.
void SavePhaseDiagram(const QImage& image, int phaseNumber) {
    const QString folder = WritableProgramFolder();
    const QString path = folder + PhaseDiagramFileName(phaseNumber);
    // The write is not tried when the folder cannot be made ready; either failure throws with the
    // full path.
    if (!EnsurePrivateFolder(folder) || !WriteBitmapFile(image, path)) throw CannotCreateFile(path);
}

}  // namespace

// ---------------------------------------------------------------- PhaseDiagram

PhaseDiagram::PhaseDiagram(QWidget* parent)
    : QWidget(parent), picture_(kPhaseDiagramSize, kPhaseDiagramSize, QImage::Format_RGB32) {
    resize(kPhaseDiagramSize, kPhaseDiagramSize);
    Clear();
}

void PhaseDiagram::Clear() {
    picture_.fill(Qt::white);
    update();
}

void PhaseDiagram::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, picture_);
}

void PhaseDiagram::mouseReleaseEvent(QMouseEvent* e) {
    QWidget::mouseReleaseEvent(e);
    // Only a left release inside the widget counts, so a press dragged off the diagram and
    // released outside does nothing.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}

// ---------------------------------------------------------------- TTimingForm

TTimingForm::TTimingForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TimingForm"));
    setWindowTitle(QStringLiteral("TimingForm"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    gbox_main = new QGroupBox(this);
    gbox_main->setObjectName(QStringLiteral("gbox_main"));
    gbox_main->setGeometry(8, 8, 705, 441);

    // The reset button comes first in the tab order, so it has the focus
    // when the dialog first opens. It lies beyond the right edge of its box
    // and is never seen.
    gbox_phase = new QGroupBox(QStringLiteral("時相型態及長度"), gbox_main);
    gbox_phase->setObjectName(QStringLiteral("gbox_phase"));
    gbox_phase->setGeometry(333, 104, 364, 321);
    SetColour(gbox_phase, QPalette::WindowText, QColor(0x00, 0x40, 0x80));
    btn_reset = new QPushButton(QStringLiteral("重新設定"), gbox_phase);
    btn_reset->setObjectName(QStringLiteral("btn_reset"));
    btn_reset->setGeometry(592, 456, 75, 25);
    btn_reset->setAutoDefault(true);
    connect(btn_reset, &QPushButton::clicked, this, &TTimingForm::btn_resetClick);

    Label13 = PlaceLabel(QStringLiteral("時制計畫編號"), gbox_main, 24, 36);
    cbo_timing = new QComboBox(gbox_main);
    cbo_timing->setObjectName(QStringLiteral("cbo_timing"));
    cbo_timing->setEditable(true);
    cbo_timing->addItem(QStringLiteral("1"));
    cbo_timing->setGeometry(112, 30, 57, 23);
    // The plan number and the phase count are not user-editable here; LayoutPhasePanel sets the
    // count.
    cbo_timing->setEnabled(false);

    gbox_parameter = new QGroupBox(gbox_main);
    gbox_parameter->setObjectName(QStringLiteral("gbox_parameter"));
    gbox_parameter->setGeometry(200, 16, 497, 81);
    Label12 = PlaceLabel(QStringLiteral("時相數"), gbox_parameter, 16, 20);
    edt_phaseN = new QLineEdit(QStringLiteral("2"), gbox_parameter);
    edt_phaseN->setObjectName(QStringLiteral("edt_phaseN"));
    edt_phaseN->setGeometry(72, 16, 49, 21);
    SetInputLimit(edt_phaseN, 1);
    edt_phaseN->setToolTip(QStringLiteral("時相數範圍:2~8"));
    edt_phaseN->setEnabled(false);
    UD_phaseN = new UpDown(gbox_parameter);
    UD_phaseN->setObjectName(QStringLiteral("UD_phaseN"));
    UD_phaseN->setGeometry(121, 16, 16, 21);
    UD_phaseN->setRange(2, 8);
    UD_phaseN->setPosition(2);
    UD_phaseN->setAssociate(edt_phaseN);
    UD_phaseN->setEnabled(false);
    chk_scramble = new QCheckBox(QStringLiteral("行人專用時相設置"), gbox_parameter);
    chk_scramble->setObjectName(QStringLiteral("chk_scramble"));
    chk_scramble->move(160, 18);
    chk_scramble->adjustSize();
    chk_scramble->setEnabled(false);
    Label21 = PlaceLabel(QStringLiteral("時相長度"), gbox_parameter, 304, 18);
    edt_scramble = new QLineEdit(QStringLiteral("0"), gbox_parameter);
    edt_scramble->setObjectName(QStringLiteral("edt_scramble"));
    edt_scramble->setGeometry(368, 14, 49, 21);
    edt_scramble->setEnabled(false);
    Label15 = PlaceLabel(QStringLiteral("秒"), gbox_parameter, 432, 18);
    Label14 = PlaceLabel(QStringLiteral("週   期  "), gbox_parameter, 264, 52);
    edt_cycle = new QLineEdit(QStringLiteral("100"), gbox_parameter);
    edt_cycle->setObjectName(QStringLiteral("edt_cycle"));
    edt_cycle->setGeometry(320, 48, 73, 21);
    // Read-only: RecalculateCycle is the only writer.
    edt_cycle->setReadOnly(true);
    SetInputLimit(edt_cycle, 3);
    QFont bold = edt_cycle->font();
    bold.setBold(true);
    edt_cycle->setFont(bold);
    Label17 = PlaceLabel(QStringLiteral("秒"), gbox_parameter, 400, 52);

    // The movement pad, laid out as the compass: north at the top.
    gbox_move = new QGroupBox(gbox_main);
    gbox_move->setObjectName(QStringLiteral("gbox_move"));
    gbox_move->setGeometry(8, 104, 321, 321);
    const int lefts[3] = {16, 112, 207};
    const int tops[3] = {16, 113, 215};
    // Grid cell (column, row) of directions 0 to 7; the node sits at (1, 1).
    const QPoint cells[kDirections] = {{1, 2}, {0, 2}, {0, 1}, {0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}};
    for (int d = 0; d < kDirections; ++d) {
        gbox_dir[d] = new QGroupBox(gbox_move);
        gbox_dir[d]->setObjectName(QStringLiteral("gbox_dir%1").arg(d));
        gbox_dir[d]->setGeometry(lefts[cells[d].x()], tops[cells[d].y()], 98, 98);
        lab_dir[d] = new QLabel(QString::number(d), gbox_dir[d]);
        lab_dir[d]->setObjectName(QStringLiteral("lab_dir%1").arg(d));
        lab_dir[d]->setGeometry(35, 39, 25, 25);
        lab_dir[d]->setAlignment(Qt::AlignCenter);
        lab_dir[d]->setFont(bold);
        SetColour(lab_dir[d], QPalette::WindowText, QColor(0x00, 0x80, 0x40));
    }
    gbox_node = new QGroupBox(gbox_move);
    gbox_node->setObjectName(QStringLiteral("gbox_node"));
    gbox_node->setGeometry(lefts[1], tops[1], 98, 98);
    lab_node = new QLabel(QStringLiteral("1"), gbox_node);
    lab_node->setObjectName(QStringLiteral("lab_node"));
    lab_node->setGeometry(35, 39, 25, 25);
    lab_node->setAlignment(Qt::AlignCenter);
    lab_node->setFont(bold);
    SetColour(lab_node, QPalette::WindowText, QColor(0xFF, 0x80, 0x00));

    const auto& arrows = MovementArrows();
    for (int m = 0; m < int(arrows.size()); ++m) {
        const MovementArrow& a = arrows[m];
        // Each button is a child of its starting direction's box and placed by its target; its
        // object name is what MovementButton searches for. No focus keeps the buttons out of the
        // tab order.
        auto* b = new QToolButton(gbox_dir[a.From]);
        b->setObjectName(QString::fromLatin1(a.Name));
        b->setFocusPolicy(Qt::NoFocus);
        b->setGeometry(QRect(MovementButtonPlace(a.Target()), QSize(25, 25)));
        b->setIconSize(QSize(25, 25));
        b->setIcon(MovementGlyph(a));
        // The index m is captured, and MovementButtons[m] matches MovementArrows()[m], which
        // ShowMovementButtons and MovementClick rely on.
        connect(b, &QToolButton::clicked, this, [this, m] { MovementClick(m); });
        MovementButtons[m] = b;
    }

    // Frames and captions of the eight diagrams.
    const int shapeLefts[4] = {9, 93, 177, 261};
    const int captionLefts[4] = {32, 120, 200, 288};
    const char* captionNames[kTimingPhases] = {"Label2", "Label5", "Label6", "Label7",
                                               "Label8", "Label9", "Label10", "Label11"};
    for (int i = 0; i < kTimingPhases; ++i) {
        // Phases fill two rows of four: index 5 gives column 1, row 1, so its frame sits at (93,
        // 293). The second row stays hidden until more than four phases are laid out.
        const int c = i % 4, r = i / 4;
        Shape[i] = new FrameShape(gbox_phase);
        Shape[i]->setObjectName(QStringLiteral("Shape%1").arg(i + 1));
        Shape[i]->setGeometry(shapeLefts[c], r == 0 ? 55 : 293, 78, 78);
        PhaseCaption[i] = new QLabel(QStringLiteral("Φ%1").arg(i + 1), gbox_phase);
        PhaseCaption[i]->setObjectName(QString::fromLatin1(captionNames[i]));
        PhaseCaption[i]->setGeometry(captionLefts[c], r == 0 ? 32 : 268, 32, 21);
        PhaseCaption[i]->setAlignment(Qt::AlignCenter);
        SetCellFont(PhaseCaption[i], 20, true);
        if (r == 1) {
            Shape[i]->hide();
            PhaseCaption[i]->hide();
        }
    }

    // Recomputed by LayoutPhasePanel whenever the phase panel grows or shrinks.
    setFixedSize(725, gbox_main->height() + 18);
    btn_reset->setFocus();
    FormCreate();
}

void TTimingForm::FormCreate() {
    // No phase is selected and the interval edits count as not yet made, so the first
    // LayoutPhasePanel call creates them.
    PhaseSelected.fill(false);
    ControlsCreated = false;
}

QToolButton* TTimingForm::MovementButton(const QString& name) const {
    // A linear search by object name; returns null when no button has that name.
    for (QToolButton* b : MovementButtons)
        if (b->objectName() == name) return b;
    return nullptr;
}

void TTimingForm::ShowMovementButtons(const std::array<bool, kDirections>& active, const QString& nodeText) {
    lab_node->setText(nodeText);
    // A direction's number shows only when it is active, and a movement button only when both its
    // start and its target are active.
    for (int d = 0; d < kDirections; ++d) lab_dir[d]->setVisible(active[d]);
    const auto& arrows = MovementArrows();
    for (int m = 0; m < int(arrows.size()); ++m)
        MovementButtons[m]->setVisible(active[arrows[m].From] && active[arrows[m].Target()]);
}

void TTimingForm::CreateIntervalEdits() {
    struct Kind {
        std::array<QLabel*, kTimingPhases>* labels;
        const char* labelName;
        QString caption;
        std::array<QLineEdit*, kTimingPhases>* edits;
        const char* editName;
        int limit;
        QColor background;
        QString hint;
        bool centred;
    };
    // Kinds are listed green, amber, red, Pw, Pf; the loop below relies on the first three being
    // the vehicle intervals that get checked.
    const Kind kinds[] = {
        {&lab_G, "lab_G", QStringLiteral(" G "), &edt_green, "edt_green", 3, QColor(0x88, 0xFF, 0x88),
         QStringLiteral("綠燈時間長度範圍:0~120秒"), false},
        {&lab_Y, "lab_Y", QStringLiteral(" Y "), &edt_amber, "edt_amber", 2, QColor(0xFF, 0xFF, 0x80),
         QStringLiteral("黃燈時間長度範圍:0~10秒"), false},
        {&lab_R, "lab_R", QStringLiteral(" R "), &edt_red, "edt_red", 2, QColor(0xFF, 0xD9, 0xD9),
         QStringLiteral("紅燈時間長度範圍:0~10秒"), false},
        {&lab_Pw, "lab_Pw", QStringLiteral("Pw"), &edt_pedw, "edt_pedw", 2, QColor(0xBF, 0xDF, 0xFF),
         QStringLiteral("行人可行時段範圍:0~30(sec)"), true},
        {&lab_Pf, "lab_Pf", QStringLiteral("Pf"), &edt_pedf, "edt_pedf", 2, QColor(0xBF, 0xDF, 0xFF),
         QStringLiteral("行人禁行時段範圍:0~10(sec)"), true},
    };
    // Made kind by kind, labels before edits: Tab walks the green edits of
    // phases 1 to 8, then the amber ones, the red, the Pw and the Pf edits.
    for (int k = 0; k < 5; ++k) {
        const Kind& kind = kinds[k];
        for (int i = 0; i < kTimingPhases; ++i) {
            auto* l = new QLabel(kind.caption, gbox_phase);
            // Names carry the zero-based phase index, so phase 1's green edit is edt_green0 while
            // its caption reads Φ1.
            l->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(kind.labelName)).arg(i));
            // Only sized here; LayoutPhasePanel gives every label and edit its position.
            l->resize(25, 21);
            SetCellFont(l, 16, false);
            // The edit covers the label's right edge; a two-letter caption
            // starts at the left so that it stays whole.
            if (kind.centred) l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            l->show();
            (*kind.labels)[i] = l;
        }
        for (int i = 0; i < kTimingPhases; ++i) {
            auto* e = new QLineEdit(QStringLiteral("0"), gbox_phase);
            e->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(kind.editName)).arg(i));
            e->resize(49, 21);
            SetInputLimit(e, kind.limit);
            SetColour(e, QPalette::Base, kind.background);
            e->setToolTip(kind.hint);
            // Only green, amber and red edits go through eventFilter; Pw and Pf are not checked.
            if (k < 3) e->installEventFilter(this);
            e->show();
            (*kind.edits)[i] = e;
        }
    }
    // Guards LayoutPhasePanel from making a second set.
    ControlsCreated = true;
}

void TTimingForm::CreatePhaseImages() {
    for (int i = 0; i < kTimingPhases; ++i) {
        auto* img = new PhaseDiagram(gbox_phase);
        img->setObjectName(QStringLiteral("Img_phase%1").arg(i));
        // A provisional single row; LayoutPhasePanel moves the diagrams into their rows.
        img->move(10 + 84 * i, 56);
        img->setStatusTip(QStringLiteral("滑鼠按下後重新選擇流動方向"));
        img->hide();
        connect(img, &PhaseDiagram::clicked, this, [this, i] { PhaseImageClick(i); });
        Img_phase[i] = img;
    }
}

void TTimingForm::LayoutPhasePanel(int phases, bool scramble) {
    // Edits and diagrams are made on the first call only, so the dialog must be laid out before
    // any interval or diagram is used.
    if (!ControlsCreated) CreateIntervalEdits();
    if (!Img_phase[0]) CreatePhaseImages();
    // The dialog lays out two to eight phases.
    const int n = qBound(2, phases, kTimingPhases);
    UD_phaseN->setPosition(n);
    edt_phaseN->setText(QString::number(n));

    const bool big = n > 4;
    for (int i = 4; i < kTimingPhases; ++i) {
        Shape[i]->setVisible(big);
        PhaseCaption[i]->setVisible(big);
    }
    for (int i = 0; i < kTimingPhases; ++i) {
        const int c = i % 4, r = i / 4;
        // Phase 6 (index 5) lands in column 1 of row 1: diagram at (94, 294), green label at (94,
        // 380) with its edit 20 px right, Pf 96 px lower at 476.
        const int left = 10 + 84 * c;
        Img_phase[i]->move(left, r == 0 ? 56 : 294);
        const std::array<QLabel*, 5> labels = {lab_G[i], lab_Y[i], lab_R[i], lab_Pw[i], lab_Pf[i]};
        const std::array<QLineEdit*, 5> edits = {edt_green[i], edt_amber[i], edt_red[i], edt_pedw[i],
                                                 edt_pedf[i]};
        // The whole second row is hidden below five phases. Phases past n in a shown row keep
        // visible but disabled edits and a hidden diagram: with n = 3, phase 4's edits show greyed
        // and its diagram is gone.
        const bool rowShown = i < 4 || big;
        for (int k = 0; k < 5; ++k) {
            const int top = (r == 0 ? 144 : 380) + 24 * k;
            labels[k]->move(left, top);
            edits[k]->move(left + 20, top);
            labels[k]->setVisible(rowShown);
            edits[k]->setVisible(rowShown);
            labels[k]->setEnabled(i < n);
            edits[k]->setEnabled(i < n);
        }
        Img_phase[i]->setVisible(rowShown && i < n);
        // Every diagram of the plan can be picked again, also one that was
        // the pedestrian phase at an earlier opening.
        Img_phase[i]->setEnabled(i < n);
    }
    // Two rows need 505 px, one row 321.
    gbox_phase->resize(gbox_phase->width(), big ? 505 : 321);

    // The last phase: with the exclusive pedestrian phase its diagram and
    // vehicle intervals are closed (its length is the pedestrian length) and
    // the diagram shows the crossing walks; otherwise it starts white.
    const int j = n - 1;
    // The last phase of the plan, index n - 1; its Pw and Pf edits stay enabled either way.
    for (QWidget* w : std::initializer_list<QWidget*>{Img_phase[j], lab_G[j], edt_green[j], lab_Y[j],
                                                      edt_amber[j], lab_R[j], edt_red[j]})
        w->setEnabled(!scramble);
    if (scramble) {
        // The crossing walks are drawn over whatever the diagram already holds, without clearing
        // it first.
        QPainter p(&Img_phase[j]->Picture());
        p.setPen(QPen(kSkyBlue, 2, Qt::SolidLine));
        p.drawLine(0, 19, 57, 76);
        p.drawLine(19, 0, 76, 57);
        p.drawLine(57, 0, 0, 57);
        p.drawLine(76, 19, 19, 76);
        p.end();
        Img_phase[j]->update();
    } else {
        Img_phase[j]->Clear();
    }

    // The main box is the phase box plus 120 and the dialog 18 more: with two rows that gives 625
    // and 643.
    gbox_main->resize(gbox_main->width(), gbox_phase->height() + 120);
    setFixedSize(width(), gbox_main->height() + 18);
}

void TTimingForm::RecalculateCycle() {
    std::array<PhaseIntervalTexts, kTimingPhases> phases;
    for (int i = 0; i < kTimingPhases; ++i)
        if (edt_green[i]) phases[i] = {edt_green[i]->text(), edt_amber[i]->text(), edt_red[i]->text()};
    const int total = CycleLength(edt_phaseN->text(), chk_scramble->isChecked(), edt_scramble->text(), phases);
    edt_cycle->setText(QString::number(total));
}

QLineEdit* TTimingForm::IntervalEdit(IntervalKind kind, int phase) const {
    switch (kind) {
        case IntervalKind::Green: return edt_green[phase];
        case IntervalKind::Amber: return edt_amber[phase];
        case IntervalKind::Red: return edt_red[phase];
    }
    // Reached only for a value outside the three kinds; callers treat null as nothing to check.
    return nullptr;
}

void TTimingForm::IntervalEditKeyDown(IntervalKind kind, int phase) {
    QLineEdit* edit = IntervalEdit(kind, phase);
    // Unchanged text is not checked again. checking_ blocks a nested check while one runs, such as
    // one set off by an event delivered while the warning box is up.
    if (!edit || !edit->isModified() || checking_) return;
    checking_ = true;
    const IntervalRule& rule = IntervalRuleOf(kind);
    switch (CheckInterval(kind, edit->text())) {
        case IntervalCheck::Beep:
            Messages().beep(BeepKind::Exclamation);
            // A rejected value is replaced by the rule's reset text; setText also clears the
            // modified flag, so the same field is not checked again on the next Enter or focus
            // loss.
            edit->setText(QString::fromUtf16(rule.Reset));
            break;
        case IntervalCheck::Warn:
            ShowWarning(QString::fromUtf16(rule.Message));
            edit->setText(QString::fromUtf16(rule.Reset));
            break;
        case IntervalCheck::Accept:
            // Cleared before recalculating, so a conversion error thrown from RecalculateCycle
            // does not leave checks blocked.
            checking_ = false;
            RecalculateCycle();  // may raise a conversion error, which the application shows
            break;
    }
    checking_ = false;
}

bool TTimingForm::eventFilter(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    // Only key presses and focus losses of line edits are looked at; everything else goes to the
    // base filter.
    if (edit && (event->type() == QEvent::KeyPress || event->type() == QEvent::FocusOut)) {
        for (int i = 0; i < kTimingPhases; ++i) {
            IntervalKind kind;
            if (edit == edt_green[i]) kind = IntervalKind::Green;
            else if (edit == edt_amber[i]) kind = IntervalKind::Amber;
            else if (edit == edt_red[i]) kind = IntervalKind::Red;
            else continue;
            if (event->type() == QEvent::KeyPress) {
                const int key = static_cast<QKeyEvent*>(event)->key();
                // Other keys go on to the edit as usual.
                if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
                IntervalEditKeyDown(kind, i);
                return true;  // Enter belongs to the field, not to a button of the dialog
            }
            // Leaving the field counts as Enter; a message box or a window
            // switch taking the focus is no leaving.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                IntervalEditKeyDown(kind, i);
            // The focus loss itself is not stopped, so the edit still loses focus normally.
            return false;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TTimingForm::keyPressEvent(QKeyEvent* e) {
    // Enter presses a focused button only (the reset button at the first
    // opening); in a field it does nothing.
    if (!HandleEnterWithoutDefault(this, e)) QDialog::keyPressEvent(e);
}

void TTimingForm::PhaseImageClick(int phase) {
    // The picture is wiped to white with a sky-blue frame, and this phase becomes the only
    // selected one; movements clicked afterwards add to this picture one by one.
    QImage& picture = Img_phase[phase]->Picture();
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setPen(QPen(kSkyBlue, 2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1, 1, kPhaseDiagramSize - 2, kPhaseDiagramSize - 2));
    p.end();
    Img_phase[phase]->update();
    PhaseSelected.fill(false);
    PhaseSelected[phase] = true;
}

void TTimingForm::btn_resetClick() {
    // Diagrams exist only after the first layout, hence the null check. Only the count text and
    // the up-down are reset; the panel is not laid out again and the selection is kept.
    for (PhaseDiagram* img : Img_phase)
        if (img) img->Clear();
    edt_phaseN->setText(QStringLiteral("2"));
    UD_phaseN->setPosition(2);
}

void TTimingForm::MovementClick(int movement) {
    const MovementArrow& m = MovementArrows()[movement];
    // Each selected phase gets the arrow and is saved under its one-based number, so phase index 0
    // writes the file for phase 1. PhaseImageClick leaves at most one phase selected, and a failed
    // save throws out of the click.
    for (int p = 0; p < kTimingPhases; ++p) {
        if (!PhaseSelected[p] || !Img_phase[p]) continue;
        DrawMovement(Img_phase[p]->Picture(), m);
        Img_phase[p]->update();
        SavePhaseDiagram(Img_phase[p]->Picture(), p + 1);
    }
}
