/*
 * Builds the quick-entry form and wires each control so that an event runs one operation on state_
 * through Handle. After each operation, ShowState copies the state back into the widgets and
 * redraws the sketch. Text the user types into a volume box goes straight into state_, without a
 * redraw. FormCreate must follow Build, because its first ShowState touches every widget. A
 * confirm runs the state's own operation, lets ConfirmCheck veto it by restoring a snapshot, and
 * then writes the sketch bitmap before the dialog ends.
 */
#include "quickentry/ui/Qinput_new.h"

#include <QBitmap>
#include <QButtonGroup>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <stdexcept>

#include "app/Frame.h"
#include "platform/FileWrites.h"
#include "platform/UserFolders.h"
#include "platform/ui/BitmapFile.h"
#include "platform/ui/HtmlHelp.h"
#include "platform/ui/MarkedLineEdit.h"
#include "quickentry/ui/SketchDrawing.h"

using namespace quickentry;

TQentry_new* Qentry_new = nullptr;

// ---------------------------------------------------------------------------
// SketchView

SketchView::SketchView(QWidget* parent) : QWidget(parent) {
    // With WA_OpaquePaintEvent, Qt does not clear the widget before painting, so paintEvent must
    // cover the whole kSketchSize square; where the picture does not, the navy Shape1 frame placed
    // beneath at the same rectangle is not what shows, since nothing is cleared.
    setFixedSize(kSketchSize, kSketchSize);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SketchView::SetPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void SketchView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, picture_);
}

void SketchView::mousePressEvent(QMouseEvent* e) {
    // Any button other than left or right, including a back or forward button, is reported as
    // Middle.
    MouseButton button = MouseButton::Middle;
    if (e->button() == Qt::LeftButton) button = MouseButton::Left;
    else if (e->button() == Qt::RightButton) button = MouseButton::Right;
    // Qt gives the position in fractional pixels; toPoint rounds it to the picture coordinate the
    // state expects.
    const QPoint at = e->position().toPoint();
    emit pressed(button, at.x(), at.y());
}

// A release reports no button, so the state decides on its own which press it ends.
void SketchView::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint at = e->position().toPoint();
    emit released(at.x(), at.y());
}

// ---------------------------------------------------------------------------
// Form

namespace {

QLabel* HeadingLabel(QWidget* parent, const char* name, const QString& text, int x, int y) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(x, y, 33, 13);
    return l;
}

QPushButton* PushButton(QWidget* parent, const char* name, const QString& text, int x, int y) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(x, y, 75, 25);
    // Enter in the dialog never presses a button.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

// Only Enter, Return and F1 map to a state key code; every other key gives 0, which eventFilter
// passes on without calling a handler.
int KeyCode(const QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return kKeyEnter;
    case Qt::Key_F1:
        return kKeyF1;
    default:
        return 0;
    }
}

}  // namespace

// Delegates with the first dialog's place, caption and object name; TQentry passes its own through
// the protected constructor.
TQentry_new::TQentry_new(QWidget* parent)
    : TQentry_new(parent, QPoint(236, 246), QStringLiteral("路口車道與流量輸入"), "Qentry_new") {}

TQentry_new::TQentry_new(QWidget* parent, QPoint position, const QString& caption, const char* objectName)
    : QDialog(parent) {
    setObjectName(QLatin1String(objectName));
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(694, 406);
    move(position);
    // Build must come first, because FormCreate ends in ShowState, which uses every widget and the
    // glyph list.
    Build();
    FormCreate();
}

void TQentry_new::Build() {
    // Created before Image1 at the same rectangle, so it lies beneath the sketch.
    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(24, 8, kSketchSize, kSketchSize);
    Shape1->setAutoFillBackground(true);
    QPalette navy = Shape1->palette();
    navy.setColor(QPalette::Window, kSketchNavy);
    Shape1->setPalette(navy);

    Image1 = new SketchView(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->move(24, 8);
    connect(Image1, &SketchView::pressed, this, [this](MouseButton button, int x, int y) {
        Handle([&] { state_.Image1MouseDown(button, x, y); });
    });
    connect(Image1, &SketchView::released, this,
            [this](int x, int y) { Handle([&] { state_.Image1MouseUp(x, y); }); });

    // Button t passes its 1-based number to LaneButtonClick; sb holds seven slots, so kLaneTypes
    // cannot exceed 7. NoFocus keeps keyboard focus in the volume boxes while lanes are added.
    for (int t = 1; t <= kLaneTypes; ++t) {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("sb%1").arg(t));
        b->setGeometry(416 + 40 * (t - 1), 168, 30, 30);
        b->setIconSize(QSize(16, 16));
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, [this, t] { Handle([&] { state_.LaneButtonClick(t); }); });
        sb[t - 1] = b;
    }

    // The approach buttons, set out as a compass.
    approachGroup_ = new QButtonGroup(this);
    approachGroup_->setExclusive(true);
    struct ApproachButton {
        QToolButton** field;
        const char* name;
        const char16_t* caption;
        int x, y;
    };
    // Table index a is the dialog row in the order northbound, westbound, southbound, eastbound;
    // it is both the group id and the index ShowState uses with the state's Down.
    const ApproachButton approaches[] = {
        {&nsb, "nsb", u"北向", 528, 112},
        {&wsb, "wsb", u"西向", 568, 88},
        {&ssb, "ssb", u"南向", 528, 64},
        {&esb, "esb", u"東向", 488, 88},
    };
    for (int a = 0; a < kApproaches; ++a) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(approaches[a].name));
        b->setText(QString::fromUtf16(approaches[a].caption));
        b->setGeometry(approaches[a].x, approaches[a].y, 41, 22);
        b->setCheckable(true);
        b->setFocusPolicy(Qt::NoFocus);
        approachGroup_->addButton(b, a);
        // Pressing the button that is already down still runs its handler.
        connect(b, &QToolButton::clicked, this, [this, a] { Handle([&] { state_.PressApproach(a); }); });
        *approaches[a].field = b;
        approachButtons_[a] = b;
    }
    // Matches the starting row 0, northbound, until the first ShowState checks the state's own
    // Down.
    nsb->setChecked(true);

    lab1 = HeadingLabel(this, "lab1", QStringLiteral("左轉"), 464, 216);
    lab2 = HeadingLabel(this, "lab2", QStringLiteral("直行"), 544, 216);
    lab3 = HeadingLabel(this, "lab3", QStringLiteral("右轉"), 624, 216);
    lab4 = HeadingLabel(this, "lab4", QStringLiteral("流量"), 408, 248);

    const char* boxNames[] = {"medt_ltu", "medt_stu", "medt_rtu"};
    for (int k = 0; k < kMovements; ++k) {
        auto* box = new MarkedLineEdit(this);
        box->setObjectName(QLatin1String(boxNames[k]));
        box->setGeometry(440 + 80 * k, 248, 73, 21);
        // Boxes start closed; ShowState opens them from Boxes[k].Enabled.
        box->setEnabled(false);
        box->installEventFilter(this);
        // textEdited fires only on user edits and not on setText, so ShowState writing the text
        // back does not loop into state_; typing also triggers no redraw.
        connect(box, &QLineEdit::textEdited, this, [this, k](const QString& text) { state_.Boxes[k].Text = text; });
        connect(box, &MarkedLineEdit::clicked, this, [this, k] { Handle([&] { state_.VolumeBoxClick(k); }); });
        boxes_[k] = box;
    }
    medt_ltu = boxes_[0];
    medt_stu = boxes_[1];
    medt_rtu = boxes_[2];

    // The committed volumes over the sketch, one per approach and movement.
    struct LabelPlace {
        const char* name;
        int x, y;
    };
    // Indexed by dialog row, then by left, through, right, the same order as the state's Labels
    // and PictureLabels.
    const LabelPlace places[4][3] = {
        {{"lab_n1", 160, 280}, {"lab_n2", 200, 280}, {"lab_n3", 240, 280}},
        {{"lab_w1", 264, 216}, {"lab_w2", 264, 192}, {"lab_w3", 264, 168}},
        {{"lab_s1", 240, 104}, {"lab_s2", 200, 88}, {"lab_s3", 160, 104}},
        {{"lab_e1", 128, 168}, {"lab_e2", 128, 192}, {"lab_e3", 128, 216}},
    };
    for (int a = 0; a < kApproaches; ++a)
        for (int k = 0; k < kMovements; ++k) {
            auto* l = new QLabel(this);
            l->setObjectName(QLatin1String(places[a][k].name));
            l->setGeometry(places[a][k].x, places[a][k].y, a == kEastbound ? 38 : 32, 13);
            l->setAlignment(Qt::AlignCenter);
            l->setAutoFillBackground(true);
            QPalette pal = l->palette();
            pal.setColor(QPalette::Window, kSketchNavy);
            pal.setColor(QPalette::WindowText, kSketchWhite);
            l->setPalette(pal);
            QFont f = l->font();
            f.setPixelSize(11);
            l->setFont(f);
            // Keeps each label stacked above the sketch view that paints beneath it.
            l->raise();
            PictureLabels[a][k] = l;
        }

    bt_ok = PushButton(this, "bt_ok", QStringLiteral("確定"), 488, 352);
    bt_cel = PushButton(this, "bt_cel", QStringLiteral("取消"), 584, 352);
    btn_clear = PushButton(this, "btn_clear", QStringLiteral("清除重選"), 600, 288);
    connect(bt_ok, &QPushButton::clicked, this, [this] { bt_okClick(); });
    connect(bt_cel, &QPushButton::clicked, this, [this] { bt_celClick(); });
    connect(btn_clear, &QPushButton::clicked, this, [this] { Handle([&] { state_.btn_clearClick(); }); });
    // Only Cancel and Clear, among the push buttons, get key handling; OK gets no filter.
    bt_cel->installEventFilter(this);
    btn_clear->installEventFilter(this);

    // The lane and approach buttons take no focus, so Tab cycles OK, Cancel, the three boxes, and
    // Clear.
    setTabOrder(bt_ok, bt_cel);
    setTabOrder(bt_cel, medt_ltu);
    setTabOrder(medt_ltu, medt_stu);
    setTabOrder(medt_stu, medt_rtu);
    setTabOrder(medt_rtu, btn_clear);
}

void TQentry_new::FormCreate() {
    // Lets the state open help without depending on Qt.
    state_.HtmlHelpProc = [](const QString& file, int command, unsigned long data) { HtmlHelp(file, command, data); };
    // Must be filled before state_.FormCreate and ShowState, because ShowGlyphs indexes it.
    Qilist = MakeLaneUseGlyphs();
    state_.FormCreate(ProgramFolder());
    // glyphRowShown_ is still -1 here, so this first showing always loads the glyph row.
    ShowState();
}

// ---------------------------------------------------------------------------
// Events

template <typename F>
void TQentry_new::Handle(F&& operation) {
    // The destructor shows the state even when the operation throws, because it runs during stack
    // unwinding, so the widgets never lag behind a partly changed state.
    struct ShowAfter {
        TQentry_new* dialog;
        ~ShowAfter() { dialog->ShowState(); }
    } showAfter{this};
    operation();
}

void TQentry_new::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Every showing made by the program starts from the opener's input; a
    // window manager's restore does not.
    if (!e->spontaneous()) Handle([&] { state_.FormShow(); });
}

void TQentry_new::keyPressEvent(QKeyEvent* e) {
    // No button answers Enter or Escape: the dialog ends only by its buttons
    // and its close box.
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->ignore();
        return;
    }
    QDialog::keyPressEvent(e);
}

// The close box ends with code 2, the same code as Cancel, but without running the state's
// bt_celClick.
void TQentry_new::reject() { done(2); }

bool TQentry_new::eventFilter(QObject* watched, QEvent* e) {
    // A control that is disabled takes no keys.
    if (e->type() == QEvent::KeyPress && static_cast<QWidget*>(watched)->isEnabled()) {
        const int key = KeyCode(static_cast<QKeyEvent*>(e));
        if (key != 0) {
            // The key is passed on as well: a handler never consumes it.
            for (int k = 0; k < kMovements; ++k)
                if (watched == boxes_[k]) Handle([&] { state_.VolumeBoxKeyDown(k, key); });
            if (watched == btn_clear) Handle([&] { state_.btn_clearKeyDown(key); });
            if (watched == bt_cel) Handle([&] { state_.bt_celKeyDown(key); });
        }
    }
    return QDialog::eventFilter(watched, e);
}

QString TQentry_new::SketchBitmapPath() { return WritableProgramFolder() + QStringLiteral("zulroad.bmp"); }

void TQentry_new::bt_okClick() {
    bool refused = false;
    Handle([&] {
        // The snapshot covers only the QuickEntryData part of state_, which is what the restore
        // below assigns back.
        const QuickEntryData before = state_;
        state_.bt_okClick();
        // An empty ConfirmCheck runs no check, so the confirm always proceeds.
        if (ConfirmCheck && !ConfirmCheck(state_)) {
            // Nothing of the refused confirm stays: neither `Accepted` (so the
            // close box still cancels) nor the commit of the boxes.
            static_cast<QuickEntryData&>(state_) = before;
            refused = true;
        }
    });
    // ShowState has already run inside Handle, so the restored state is on screen and the dialog
    // stays open.
    if (refused) return;
    const QString path = SketchBitmapPath();
    try {
        // A false return is turned into an exception, so both ways of failing reach the one catch
        // below.
        if (!WriteBitmapFile(DrawSketch(state_), path)) throw CannotCreateFile(path);
    } catch (...) {
        // Shown as the application shows every error; the confirmation stands
        // and the dialog still ends, with the confirm button's result.
        ShowEscapedException();
        done(1);
        return;
    }
    done(2);
}

void TQentry_new::bt_celClick() {
    // The state's cancel operation runs and is shown before the dialog ends with code 2.
    Handle([&] { state_.bt_celClick(); });
    done(2);
}

// ---------------------------------------------------------------------------
// Showing the state

void TQentry_new::ShowGlyphs(int row) {
    for (int t = 0; t < kLaneTypes; ++t) {
        // Qilist holds seven glyphs per row, so row r uses entries 7r to 7r+6.
        LaneGlyphs[t] = QPixmap::fromImage(Qilist[7 * row + t]);
        // A button shows its glyph with the background colour see-through.
        QPixmap shown = LaneGlyphs[t];
        shown.setMask(QBitmap::fromImage(Qilist[7 * row + t].createMaskFromColor(kGlyphBackground.rgb())));
        sb[t]->setIcon(QIcon(shown));
    }
    // Recorded so that ShowState reloads the icons only when the glyph row changes.
    glyphRowShown_ = row;
}

void TQentry_new::ShowState() {
    const QuickEntryData& s = state_;
    // In the exclusive group, checking the state's row unchecks the others, which also undoes the
    // check Qt gave a clicked button if the state chose differently.
    approachButtons_[s.Down]->setChecked(true);
    // The initial -1 never equals a row, so the first call always loads glyphs.
    if (glyphRowShown_ != s.GlyphRow) ShowGlyphs(s.GlyphRow);
    for (int t = 0; t < kLaneTypes; ++t) sb[t]->setEnabled(s.sbEnabled[t]);
    for (int k = 0; k < kMovements; ++k) {
        MarkedLineEdit* box = boxes_[k];
        // setText moves the cursor to the end, so it is skipped when the text already matches,
        // leaving the caret in place while the user types.
        if (box->text() != s.Boxes[k].Text) box->setText(s.Boxes[k].Text);
        box->setEnabled(s.Boxes[k].Enabled);
        // An open box has the window colour, a closed one the button face.
        QPalette pal = palette();
        // Every colour group gets the closed colour, so a disabled box does not fall back to the
        // style's disabled Base.
        if (!s.Boxes[k].Enabled)
            for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                pal.setColor(group, QPalette::Base, palette().color(QPalette::Active, QPalette::Button));
        box->setPalette(pal);
    }
    for (int a = 0; a < kApproaches; ++a)
        for (int k = 0; k < kMovements; ++k)
            if (PictureLabels[a][k]->text() != s.Labels[a][k]) PictureLabels[a][k]->setText(s.Labels[a][k]);
    // The sketch is drawn whole from the state after every operation, never patched.
    Image1->SetPicture(DrawSketch(s));
}
