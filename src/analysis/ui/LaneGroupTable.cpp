/*
 * Builds the analysis window's two halves, the geometry-and-volume input tabs and the result tabs,
 * one tab per approach, and fills them with one cell per lane group and field row. Every cell is
 * registered in two maps, cell to (family, index) and (family, index) to cell; lookups, the
 * per-lane-group arrays and the event filter all rest on these maps. Input cells are bound to
 * fields of the project through FieldRow accessors, so each change in a cell writes its field,
 * while ShowModel and the Show* methods copy the project back into the cells. The constructor
 * makes only the containers; BuildLaneGroupControls makes the cells once, and the show methods do
 * nothing until it has run. The event filter turns key presses, focus loss, clicks and enabled
 * changes into signals and never consumes an event.
 */
#include "analysis/ui/LaneGroupTable.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>

#include <type_traits>

#include "platform/Edition.h"
#include "platform/ui/ControlLook.h"
#include "platform/ui/InputLimit.h"

namespace {

// Height of every edit cell and of the arrival list.
constexpr int kEditHeight = 21;

// Left edge of an input cell at a lane position; positions are 57 pixels apart, so position 2 sits
// at 146 + 114 = 260.
int InputColumn(int position) { return 146 + 57 * position; }
// Result cells sit 6 pixels left of the input columns: position 0 at 140, position 1 at 197.
int ResultColumn(int position) { return 140 + 57 * position; }

// The tooltip names the upper bound from MaxLanes for the position and separation; when MaxLanes
// gives 0, the hint shows 3 instead.
QString LaneCountHint(int position, bool separated) {
    return QStringLiteral("車道數範圍:0~%1").arg(MaxLanes(position, separated) ? MaxLanes(position, separated) : 3);
}

// The parent owns the label; it is sized to its text at the given point.
QLabel* MakeLabel(QWidget* parent, const QString& text, int x, int y) {
    auto* l = new QLabel(text, parent);
    l->move(x, y);
    l->adjustSize();
    return l;
}

// A row heading that ends before the first column of cells; the longer
// English headings take a smaller font.
QLabel* MakeRowHeading(QWidget* parent, const QString& text, int x, int y, int cellsLeft) {
    // The English shrink comes before the fit below, so the fit starts from the smaller font, and
    // its font key keeps it apart in the cache.
    auto* l = new QLabel(text, parent);
    if (IsEnglishEdition()) {
        QFont f = l->font();
        f.setPointSizeF(f.pointSizeF() * 0.85);
        l->setFont(f);
    }
    // The heading ends 4 pixels before the cells: at x 16 with cells from 146 it gets 126 pixels,
    // and an indented one at x 40 gets 102.
    const int width = cellsLeft - 4 - x;
    // Fonts here are wider than the ones the layout was drawn for: shrink a
    // heading that would otherwise be cut off by the first column of cells.
    // Every window has the same headings: each size is found once.
    static QHash<QString, qreal> fitted;
    QFont f = l->font();
    // Font key, width and text together: the same text at another width or in another font is
    // fitted again.
    const QString key = f.key() + u' ' + QString::number(width) + u' ' + text;
    auto it = fitted.constFind(key);
    if (it == fitted.constEnd()) {
        QFont fit = f;
        // Steps down half a point at a time and stops at 6 points even if the text still does not
        // fit, so a very long heading may still be cut off.
        while (QFontMetrics(fit).horizontalAdvance(text) > width && fit.pointSizeF() > 6.0)
            fit.setPointSizeF(fit.pointSizeF() - 0.5);
        it = fitted.insert(key, fit.pointSizeF());
    }
    // The font is set only when the fitted size differs, so a heading that already fits keeps the
    // label's own font.
    if (*it != f.pointSizeF()) {
        f.setPointSizeF(*it);
        l->setFont(f);
    }
    // Two pixels above the row top and 20 high, so the heading lines up with the 21-pixel cells
    // next to it.
    l->setGeometry(x, y - 2, width, 20);
    return l;
}

// The picture of the lane positions of an approach: one column per position
// with the movements it serves; with separation a bold line parts the fast
// lanes (0..3) from the slow lanes (4..6).
// Only the top `drawnHeight` pixels are drawn; the rest stays clear (the
// input picture reaches under the first row of cells).
QPixmap LanePicture(bool separated, int width, int fullHeight, int drawnHeight) {
    // The transparent fill leaves everything below the drawn height clear.
    QPixmap pm(width, fullHeight);
    pm.fill(Qt::transparent);
    // A drawn height larger than the pixmap is clamped to the pixmap.
    const int height = qMin(drawnHeight, fullHeight);
    QPainter p(&pm);
    p.fillRect(0, 0, width, height, QColor(96, 96, 96));
    p.setRenderHint(QPainter::Antialiasing);
    // Each table has one entry per column; the non-separated one has six strings, and its seventh
    // slot is never read because only six columns are drawn then.
    static const char16_t* sep[] = {u"←", u"←↑", u"↑", u"↑→", u"↑", u"↑→", u"→"};
    static const char16_t* unsep[] = {u"←", u"←↑", u"↑", u"←↑→", u"↑→", u"→", nullptr};
    const int columns = separated ? 7 : 6;
    const int left = 8;  // the columns of the table start 8 pixels right of the picture
    QFont f = p.font();
    // The arrows take half the drawn height: the input picture drawn 42 high gets 21-pixel text.
    f.setPixelSize(height / 2);
    f.setBold(true);
    p.setFont(f);
    for (int i = 0; i < columns; ++i) {
        // Each column is 51 wide on a 57-pixel stride, matching the cell columns, so a 6-pixel gap
        // separates neighbours.
        const QRect cell(left + 57 * i, 0, 51, height);
        p.setPen(QPen(Qt::white, 1, Qt::DashLine));
        // The dashed divider runs 3 pixels left of a column, in the middle of the gap; the first
        // column gets none.
        if (i > 0) p.drawLine(cell.left() - 3, 4, cell.left() - 3, height - 4);
        p.setPen(Qt::white);
        p.drawText(cell, Qt::AlignCenter, QString::fromUtf16(separated ? sep[i] : unsep[i]));
    }
    if (separated) {
        p.setPen(QPen(QColor(255, 255, 0), 4));
        // 8 + 57 × 4 − 3 = 233, the gap between position 3 and position 4.
        const int x = left + 57 * 4 - 3;
        p.drawLine(x, 0, x, height);
    }
    p.setPen(QPen(Qt::white, 3));
    // Drawn 2 pixels above the bottom of the drawn part, not of the pixmap, so it stays visible
    // above the cells that overlap the picture.
    p.drawLine(0, height - 2, width, height - 2);  // stop line
    return pm;
}

// Wraps a cached lane picture in a label of the given geometry.
QLabel* MakePicture(QWidget* parent, bool separated, int x, int y, int w, int h, int drawnHeight) {
    // Every window shows the same four pictures: each is drawn once, and
    // every label shows that one pixmap rather than a copy of its pixels.
    // The pixmaps live as long as the program: none is freed after the
    // application object is gone.
    static auto* drawn = new QHash<QString, QPixmap>;
    // The application font is in the key because the picture draws its text in the painter's font;
    // a change of font draws the picture again.
    const QString key = QStringLiteral("%1 %2 %3 %4 ").arg(separated).arg(w).arg(h).arg(drawnHeight) +
                        QGuiApplication::font().key();
    auto it = drawn->constFind(key);
    if (it == drawn->constEnd()) it = drawn->insert(key, LanePicture(separated, w, h, drawnHeight));
    auto* l = new QLabel(parent);
    l->setGeometry(x, y, w, h);
    l->setPixmap(*it);
    return l;
}

}  // namespace

// Only the containers exist after construction; the cells come later from BuildLaneGroupControls.
LaneGroupTable::LaneGroupTable(AnalysisProject& project, QWidget* parent)
    : QObject(parent), project_(project) {
    BuildContainers(parent);
}

// Makes both group boxes, their tab widgets, the per-approach tabs, row headings, lane pictures,
// the hidden waiting-area box and the delay and LOS labels, storing each in its member for the
// later build.
void LaneGroupTable::BuildContainers(QWidget* parent) {
    const bool en = IsEnglishEdition();
    const QString tabCaptions[4] = {EditionText(u"東向→", "East→"), EditionText(u"西向←", "West←"),
                                    EditionText(u"北向↑", "North↑"), EditionText(u"南向↓", "South↓")};

    // Input half.
    gbox_geoflow = new QGroupBox(EditionText(u"道路幾何與流量參數", "Geometric Design and Volume"), parent);
    gbox_geoflow->setObjectName(QStringLiteral("gbox_geoflow"));
    gbox_geoflow->resize(700, 672);
    page_geo = new QTabWidget(gbox_geoflow);
    page_geo->setObjectName(QStringLiteral("page_geo"));
    page_geo->setGeometry(8, 20, 600, 644);
    const char* tabNames[4] = {"tab_EB", "tab_WB", "tab_NB", "tab_SB"};
    // Holds the members' addresses, so the loop below writes each tab into its own member.
    QWidget** tabs[4] = {&tab_EB, &tab_WB, &tab_NB, &tab_SB};
    const QString rowHeadings[] = {
        EditionText(u"車道數", "No. of Lanes"),          EditionText(u"車道寬(m)", "Lane Wid.(m)"),
        EditionText(u"禁行機車", "No Motor Passing"),     EditionText(u"車道類型", "Lane Type"),
        EditionText(u"流量設定", "Volume"),               EditionText(u"緊鄰公車專用道", "Close to Bus Lane"),
        EditionText(u"公車停靠", "Bus stop"),             EditionText(u"離路口距離(m)", "Distance(m)"),
        EditionText(u"公車頻率(vph)", "Frequency(vph)"),  EditionText(u"路旁停車", "Paking"),
        EditionText(u"停車操作率(vph)", "Turnover Rate(vph)"), EditionText(u"行人衝突", "Pedestrian Conflict"),
        EditionText(u"行人衝突數(pph)", "No. of Conclict(pph)"),
        EditionText(u"轉角儲存車數(v)", "Corner Storage Vehicle(v)"), EditionText(u"車隊到達型態", "Arrival Type"),
    };
    // Pairs by index with rowHeadings and indented; the loop runs over the size of this array, so
    // all three must keep the same length (15).
    const int rowTops[] = {88, 114, 140, 166, 192, 218, 244, 270, 296, 323, 352, 378, 401, 431, 460};
    // An indented heading starts at 40 instead of 16 and so is 24 pixels narrower before the first
    // column.
    const bool indented[] = {false, false, false, false, false, false, false, true,
                             true,  false, true,  false, true,  true,  false};
    for (int a = 0; a < kApproaches; ++a) {
        QWidget* tab = new QWidget;
        tab->setObjectName(QString::fromLatin1(tabNames[a]));
        *tabs[a] = tab;
        page_geo->addTab(tab, tabCaptions[a]);
        MakeLabel(tab, EditionText(u"中央分隔型式", "Median Type"), 8, 16);
        MakeLabel(tab, EditionText(u"快慢分隔型式", "Lane Divided"), 200, 16);
        MakeLabel(tab, EditionText(u"坡度", "Grade"), 392, 16);
        MakeLabel(tab, QStringLiteral("%"), 488, 16);

        auto* geo = new QGroupBox(EditionText(u"道路幾何設計與流量", "Geometric Design and Volume"), tab);
        geo->setObjectName(QStringLiteral("gbox_geo%1").arg(a + 1));
        geo->setGeometry(8, 40, 569, 553);
        gbox_geo[a] = geo;
        // Two separation labels per approach: index 2a for the fast lanes and 2a + 1 for the slow
        // lanes; object names count from 1.
        lab_sep[2 * a] = MakeLabel(geo, EditionText(u"快車道", "Fast Traffic Lane"), 146 + 60, 24);
        lab_sep[2 * a + 1] = MakeLabel(geo, EditionText(u"慢車道", "All-Purpose Traffic Lane"), 374 + 30, 24);
        lab_sep[2 * a]->setObjectName(QStringLiteral("lab_sep%1").arg(2 * a + 1));
        lab_sep[2 * a + 1]->setObjectName(QStringLiteral("lab_sep%1").arg(2 * a + 2));
        // 407 x 49; its last pixels lie under the lane-count row at top 84.
        Img_sep[a] = MakePicture(geo, true, 138, 40, 407, 49, 84 - 40 - 2);
        Img_nosep[a] = MakePicture(geo, false, 138, 40, 407, 49, 84 - 40 - 2);
        Img_sep[a]->setObjectName(QStringLiteral("Img_sep%1").arg(a + 1));
        Img_nosep[a]->setObjectName(QStringLiteral("Img_nosep%1").arg(a + 1));
        // Both pictures occupy the same place; the separated one is shown first, matching a
        // separation box ticked by default in step 5 of the build.
        Img_nosep[a]->hide();
        for (int r = 0; r < int(std::size(rowTops)); ++r)
            MakeRowHeading(geo, rowHeadings[r], indented[r] ? 40 : 16, rowTops[r], InputColumn(0));

        // The box's rectangle depends on the edition, and for the west approach (index 1) it
        // starts 8 pixels further left in English, also 8 in Chinese.
        QRect mstop = en ? QRect(a == 1 ? 176 : 184, 484, 377, 57)
                         : QRect(a == 1 ? 192 : 200, 484, 361, 57);
        auto* ms = new QGroupBox(EditionText(u"機車停等區", "Motorcycle Waiting Area"), geo);
        ms->setObjectName(QStringLiteral("gbox_mstop%1").arg(a + 1));
        ms->setGeometry(mstop);
        // The box stays hidden until something outside this class shows it.
        ms->hide();
        gbox_mstop[a] = ms;
        // Each label ends before the field to its right (placed below).
        if (en) {
            // Each heading's right limit is the x at which step 5 of the build places the matching
            // field (105, 206 and 318 here; 110, 182 and 302 in Chinese).
            MakeRowHeading(ms, QStringLiteral("Wid.(m)"), 62, 26, 105);
            MakeRowHeading(ms, QStringLiteral("Dep.(m)"), 160, 26, 206);
            MakeRowHeading(ms, QStringLiteral("% of Usage"), 250, 26, 318);
            MakeLabel(ms, QStringLiteral("%"), 356, 24);
        } else {
            MakeRowHeading(ms, QStringLiteral("寬(m)"), 72, 26, 110);
            MakeRowHeading(ms, QStringLiteral("深(m)"), 150, 26, 182);
            MakeRowHeading(ms, QStringLiteral("佔用比例(%)"), 224, 26, 302);
            MakeLabel(ms, QStringLiteral("%"), 344, 24);
        }
    }

    // Result half.
    gbox_result = new QGroupBox(EditionText(u"分析結果", "The Result"), parent);
    gbox_result->setObjectName(QStringLiteral("gbox_result"));
    gbox_result->resize(700, 660);
    page_groupres = new QTabWidget(gbox_result);
    page_groupres->setObjectName(QStringLiteral("page_groupres"));
    page_groupres->setGeometry(8, 20, 600, 580);
    // Fourteen headings, one per result row, matching the fourteen rows of cells built in step 7.
    const QString resultHeadings[] = {
        QStringLiteral("Ng"), QStringLiteral("Fv"), QStringLiteral("Fg"), QStringLiteral("Fb"),
        QStringLiteral("Fs"), QStringLiteral("Fz"), QStringLiteral("Fp"), QStringLiteral("G"),
        EditionText(u"車道容量", "Lane Group Capacity"), QStringLiteral("V/C"), EditionText(u"車隊比", "Platoon  Ratio"),
        EditionText(u"延滯調整因素", "Delay Adj. Factor"), EditionText(u"車道群延滯", "Lane Group Delay"),
        EditionText(u"車道群服務水準", "Lane Group LOS"),
    };
    // Letters for the object names of the approach labels; the north approach gets "lab_nicdelay"
    // and "lab_niclevel".
    const char* letters = "ewns";
    const char* englishLetters = "EWNS";
    const char16_t* chineseApproach[4] = {u"東向", u"西向", u"北向", u"南向"};
    for (int a = 0; a < kApproaches; ++a) {
        QWidget* sheet = new QWidget;
        sheet->setObjectName(QStringLiteral("TabSheet%1").arg(a + 1));
        TabSheet[a] = sheet;
        page_groupres->addTab(sheet, tabCaptions[a]);
        auto* factor = new QGroupBox(EditionText(u"計算參數", "The Result"), sheet);
        factor->setObjectName(QStringLiteral("gbox_factor%1").arg(a + 1));
        factor->setGeometry(16, 8, 553, 529);
        gbox_factor[a] = factor;
        lab_sepa[2 * a] = MakeLabel(factor, EditionText(u"快車道", "Fast Traffic Lane"), 140 + 60, 22);
        lab_sepa[2 * a + 1] = MakeLabel(factor, EditionText(u"慢車道", "All-Purpose Traffic Lane"), 368 + 30, 22);
        lab_sepa[2 * a]->setObjectName(QStringLiteral("lab_sepa%1").arg(2 * a + 1));
        lab_sepa[2 * a + 1]->setObjectName(QStringLiteral("lab_sepa%1").arg(2 * a + 2));
        // Unlike the input picture, the result picture is drawn over its full 57 pixels, since no
        // cells overlap it.
        Img_sepa[a] = MakePicture(factor, true, 132, 40, 407, 57, 57);
        Img_nosepa[a] = MakePicture(factor, false, 132, 40, 407, 57, 57);
        Img_sepa[a]->setObjectName(QStringLiteral("Img_sepa%1").arg(a + 1));
        Img_nosepa[a]->setObjectName(QStringLiteral("Img_nosepa%1").arg(a + 1));
        Img_nosepa[a]->hide();
        // The count of 14 must match resultHeadings; rows sit 26 apart from 114, the last at 452.
        for (int r = 0; r < 14; ++r) MakeRowHeading(factor, resultHeadings[r], 16, 114 + 26 * r, ResultColumn(0));
        // English appends the approach letter in brackets to the heading; Chinese puts the
        // approach name in front of it.
        const QString dir = en ? QStringLiteral(" (%1)").arg(QChar::fromLatin1(englishLetters[a]))
                               : QString::fromUtf16(chineseApproach[a]);
        // The two approach rows continue the 26-pixel spacing: 478 and 504.
        MakeRowHeading(factor, en ? QStringLiteral("Approach Delay") + dir : dir + QStringLiteral("平均延滯"), 16, 478,
                       ResultColumn(0));
        MakeRowHeading(factor, en ? QStringLiteral("Approach LOS") + dir : dir + QStringLiteral("服務水準"), 16, 504,
                       ResultColumn(0));
        // k = 0 makes the delay label, k = 1 the LOS label, each 4 pixels above its heading's row
        // top.
        for (int k = 0; k < 2; ++k) {
            auto* l = new QLabel(factor);
            l->setObjectName(QStringLiteral("lab_%1ic%2").arg(QChar::fromLatin1(letters[a]))
                                 .arg(k == 0 ? QStringLiteral("delay") : QStringLiteral("level")));
            l->setGeometry(140, k == 0 ? 474 : 500, 80, 21);
            l->setFrameShape(QFrame::Panel);
            l->setFrameShadow(QFrame::Sunken);
            l->setAlignment(Qt::AlignCenter);
            (k == 0 ? lab_apdelay : lab_aplevel)[a] = l;
        }
    }
    // Intersection totals sit below the result tabs, outside every approach sheet.
    MakeLabel(gbox_result, EditionText(u"路口平均延滯", "Intersection Delay"), 24, 614);
    MakeLabel(gbox_result, EditionText(u"路口服務水準", "Intersection LOS"), 300, 614);
    lab_icdelay = new QLabel(gbox_result);
    lab_iclevel = new QLabel(gbox_result);
    lab_icdelay->setObjectName(QStringLiteral("lab_icdelay"));
    lab_iclevel->setObjectName(QStringLiteral("lab_iclevel"));
    lab_icdelay->setGeometry(160, 610, 80, 21);
    lab_iclevel->setGeometry(436, 610, 80, 21);
    for (QLabel* l : {lab_icdelay, lab_iclevel}) {
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setAlignment(Qt::AlignCenter);
    }
}

// Both maps must agree: CellOf and eventFilter use the first, CellAt and ClearEditMarks the
// second. Only filtered cells send their events through eventFilter.
void LaneGroupTable::Register(QObject* cell, LaneCell family, int index, bool filtered) {
    cells_.insert(cell, qMakePair(family, index));
    byFamily_.insert(CellKey(family, index), cell);
    if (filtered) cell->installEventFilter(this);
}

// Yields null for a family and index that has no registered cell.
QObject* LaneGroupTable::CellAt(LaneCell family, int index) const {
    return byFamily_.value(CellKey(family, index), nullptr);
}

// Every edit is 35 by 21. Result edits (input false) get no typing limit but are still filtered,
// so they send clicks and focus signals as well.
QLineEdit* LaneGroupTable::MakeEdit(QWidget* parent, LaneCell family, int index, bool input) {
    auto* e = new QLineEdit(parent);
    e->resize(35, kEditHeight);
    // The most characters the user types follow the field's row.
    if (input) {
        const FieldRow<LaneGroup>* row = LaneGroupFieldOf(family);
        const FieldRow<ApproachData>* approachRow = ApproachFieldOf(family);
        // The limit comes from the lane-group row first, then from the approach row; a family with
        // neither, or a limit of 0, leaves the edit unlimited.
        const int limit = row ? row->Info.InputLimit : approachRow ? approachRow->Info.InputLimit : 0;
        if (limit > 0) SetInputLimit(e, limit);
        e->setInputMethodHints(Qt::ImhPreferLatin | Qt::ImhNoPredictiveText);
    }
    Register(e, family, index, true);
    return e;
}

QCheckBox* LaneGroupTable::MakeBox(QWidget* parent, LaneCell family, int index, const QString& caption) {
    auto* b = new QCheckBox(caption, parent);
    Register(b, family, index, true);
    return b;
}

// Shows a row's default text from its field info, as a new project would hold it, without touching
// the model.
template <typename R>
void LaneGroupTable::ShowDefault(const FieldRow<R>& row, QObject* cell) {
    const QByteArray value(row.Info.Default);
    if (auto* edit = qobject_cast<QLineEdit*>(cell)) {
        edit->setText(QString::fromLatin1(value));
    } else if (auto* label = qobject_cast<QLabel*>(cell)) {
        label->setText(QString::fromLatin1(value));
    } else if (auto* box = qobject_cast<QCheckBox*>(cell)) {
        // For a row marked CellOffered, the value "1" enables the box instead of ticking it; any
        // other value disables or unticks.
        if (row.Info.CellOffered) box->setEnabled(value == "1");
        else box->setChecked(value == "1");
    } else if (auto* list = qobject_cast<QComboBox*>(cell)) {
        // A default that is not a number gives index 0.
        list->setCurrentIndex(value.toInt());
    }
}

// Ties a cell to one field of one record: each lambda keeps the field's address, so later changes
// of the cell write straight into that record. Labels get no binding.
template <typename R>
void LaneGroupTable::Bind(const FieldRow<R>& row, QObject* cell, R& record) {
    if (auto* edit = qobject_cast<QLineEdit*>(cell)) {
        QString* field = &row.Text(record);
        connect(edit, &QLineEdit::textChanged, this, [field](const QString& t) { *field = t; });
    } else if (auto* box = qobject_cast<QCheckBox*>(cell)) {
        bool* field = &row.Flag(record);
        // An offered-state box gets no signal: eventFilter writes its enabled state into the field
        // on each enabled change.
        if (row.Info.CellOffered) enabledFields_.insert(box, field);
        else connect(box, &QCheckBox::toggled, this, [field](bool on) { *field = on; });
    } else if (auto* list = qobject_cast<QComboBox*>(cell)) {
        int* field = &row.Int(record);
        connect(list, &QComboBox::currentIndexChanged, this, [field](int i) { *field = i; });
    }
}

// Shows one field of a record in its cell, choosing the action by the cell's widget type; a null
// cell matches no branch and is skipped.
template <typename R>
void LaneGroupTable::ShowField(const FieldRow<R>& row, QObject* cell, const R& record) {
    R& r = const_cast<R&>(record);  // only read: the accessors hand out references
    if (auto* edit = qobject_cast<QLineEdit*>(cell)) {
        ShowText(edit, row.Text(r));
    } else if (auto* label = qobject_cast<QLabel*>(cell)) {
        label->setText(row.Text(r));
    } else if (auto* box = qobject_cast<QCheckBox*>(cell)) {
        if (row.Info.CellOffered) box->setEnabled(row.Flag(r));
        else box->setChecked(row.Flag(r));
    } else if (auto* list = qobject_cast<QComboBox*>(cell)) {
        list->setCurrentIndex(row.Int(r));
    }
}

namespace {

// Rows filled by the results or delay-results runs are outputs: they are neither bound nor shown
// among the inputs.
bool IsResultRow(const FieldInfo& info) {
    return info.Run == FileRun::Results || info.Run == FileRun::DelayResults;
}

}  // namespace

// An unchanged text is left alone, so the cursor and selection of a field showing the same value
// stay as they are.
void LaneGroupTable::ShowText(QLineEdit* edit, const QString& text) {
    // Setting the text from the window clears the field's own modified mark.
    if (edit->text() != text) edit->setText(text);
    edit->setModified(false);
}

// Emits cellExit for a writable registered edit that has focus, as losing focus would; focus
// itself is not moved. Read-only and unregistered widgets are ignored.
void LaneGroupTable::LeaveEditedCell() {
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    LaneCell family;
    int index = 0;
    if (edit && !edit->isReadOnly() && CellOf(edit, &family, &index)) emit cellExit(family, index);
}

// Clears the modified mark of every registered edit, results included.
void LaneGroupTable::ClearEditMarks() {
    for (QObject* cell : std::as_const(byFamily_))
        if (auto* edit = qobject_cast<QLineEdit*>(cell)) edit->setModified(false);
}

// Builds every cell once; built_ makes later calls return at once. Cells are created row by row,
// and Qt's default focus order follows creation, so Tab moves along a row before the next one.
void LaneGroupTable::BuildLaneGroupControls() {
    if (built_) return;
    built_ = true;
    const bool en = IsEnglishEdition();
    const QString divided = EditionText(u"實體分隔", "Divided");
    const QString yes = EditionText(u"有", "Yes");
    QWidget* tabs[4] = {tab_EB, tab_WB, tab_NB, tab_SB};

    // 1. Median and separation boxes, grade fields.
    for (int a = 0; a < kApproaches; ++a) {
        // The median and separation boxes share the same caption; CellAt tells them apart by
        // family.
        chk_median[a] = MakeBox(tabs[a], LaneCell::Median, a, divided);
        chk_sep[a] = MakeBox(tabs[a], LaneCell::Sep, a, divided);
    }
    for (int a = 0; a < kApproaches; ++a) edt_grade[a] = MakeEdit(tabs[a], LaneCell::Grade, a, true);

    // 2. Waiting-area cells.
    for (int a = 0; a < kApproaches; ++a) {
        chk_motoarea[a] = MakeBox(gbox_mstop[a], LaneCell::MotoArea, a, EditionText(u"有設置", "Yes"));
        edt_mwid[a] = MakeEdit(gbox_mstop[a], LaneCell::MotoWidth, a, true);
        edt_mleng[a] = MakeEdit(gbox_mstop[a], LaneCell::MotoDepth, a, true);
        edt_mocc[a] = MakeEdit(gbox_mstop[a], LaneCell::MotoOccupancy, a, true);
    }

    // 3. Input cells, family by family, lane groups in order. A family that
    // shows a field gets the cell its kind asks for: an edit for a text, a
    // box for a flag, a list for an index.
    struct InputFamily {
        LaneCell family;
        QString caption;  // of a box or a button
    };
    const InputFamily inputOrder[] = {
        {LaneCell::Lanes, {}},         {LaneCell::UDLanes, {}},      {LaneCell::LaneWidth, {}},
        {LaneCell::UDLaneWidth, {}},   {LaneCell::LaneType, {}},     {LaneCell::Volume, EditionText(u"設定", "Setup")},
        {LaneCell::AdjBus, {}},        {LaneCell::BusStop, yes},     {LaneCell::BusStopDistance, {}},
        {LaneCell::BusFrequency, {}},  {LaneCell::CurbPark, yes},    {LaneCell::ParkingRate, {}},
        {LaneCell::PedConflict, yes},  {LaneCell::ConflictPeds, {}}, {LaneCell::CornerStorage, {}},
        {LaneCell::Arrival, {}},
    };
    // Each lane group's cells go into the geometry box of its approach.
    auto geo = [this](int g) { return gbox_geo[ApproachOf(g)]; };
    for (const InputFamily& input : inputOrder) {
        const FieldRow<LaneGroup>* row = LaneGroupFieldOf(input.family);
        for (int g = 0; g < kLaneGroups; ++g) {
            // Families without a lane-group row are registered unfiltered: their clicks are
            // connected in step 6 instead.
            if (!row) {  // the up-downs and the volume button
                QWidget* cell = input.family == LaneCell::Volume
                                    ? static_cast<QWidget*>(new QPushButton(input.caption, geo(g)))
                                    : static_cast<QWidget*>(new UpDown(geo(g)));
                Register(cell, input.family, g, false);
            } else if (row->Info.Kind == TokenKind::Flag) {
                MakeBox(geo(g), input.family, g, input.caption);
            } else if (row->Info.Kind == TokenKind::Index) {
                auto* list = new QComboBox(geo(g));
                list->setEditable(false);
                Register(list, input.family, g, true);
            } else {
                MakeEdit(geo(g), input.family, g, true);
            }
        }
    }

    // 4. Result cells: the seven factors in read-only edits, the others in labels.
    auto res = [this](int g) { return gbox_factor[ApproachOf(g)]; };
    // Discharge is the "Ng" row; these seven are edits, filtered like any other, while the seven
    // label rows below are not filtered.
    const LaneCell resultEditFamilies[] = {LaneCell::Discharge, LaneCell::Fv, LaneCell::Fg, LaneCell::Fb,
                                           LaneCell::Fs, LaneCell::Fz, LaneCell::Fp};
    for (LaneCell family : resultEditFamilies)
        for (int g = 0; g < kLaneGroups; ++g) MakeEdit(res(g), family, g, false);
    const LaneCell resultLabelFamilies[] = {LaneCell::EffGreen, LaneCell::Capacity, LaneCell::VC, LaneCell::Rp,
                                            LaneCell::PF, LaneCell::Delay, LaneCell::Los};
    for (LaneCell family : resultLabelFamilies)
        for (int g = 0; g < kLaneGroups; ++g) Register(new QLabel(res(g)), family, g, false);
    // Must run after every lane-group cell is registered; steps 5 to 7 use the arrays it fills.
    CollectLaneGroupCells();
    // Order matches the rows and the first seven hints of step 7; resultLabels matches the other
    // seven.
    PerLaneGroup<QLineEdit>* resultEdits[] = {&edt_discharge, &edt_Fv, &edt_Fg, &edt_Fb,
                                              &edt_Fs, &edt_Fz, &edt_Fp};
    PerLaneGroup<QLabel>* resultLabels[] = {&lab_effgreen, &lab_lgcap, &lab_lgvc, &lab_Rp,
                                            &lab_PF, &lab_lgdelay, &lab_lglos};

    // 5. Approach cells: waiting area, then median, separation and grade. Each
    // shows its field's value in a new project before it is bound to the
    // field (so the separation box is ticked before its handler is bound).
    auto showAndBind = [this](int a, std::initializer_list<LaneCell> families) {
        for (LaneCell family : families) {
            QObject* cell = CellAt(family, a);
            const FieldRow<ApproachData>* row = ApproachFieldOf(family);
            ShowDefault(*row, cell);
            Bind(*row, cell, project_.Approaches[a]);
        }
    };
    for (int a = 0; a < kApproaches; ++a) {
        // All three waiting-area fields start disabled; the width field is also read-only.
        chk_motoarea[a]->move(8, 24);
        chk_motoarea[a]->resize(en ? 49 : 65, chk_motoarea[a]->sizeHint().height());
        const QPoint wid = en ? QPoint(105, 22) : QPoint(110, 20);
        const QPoint dep = en ? QPoint(206, 22) : QPoint(182, 20);
        const QPoint occ = en ? QPoint(318, 22) : QPoint(302, 20);
        edt_mwid[a]->move(wid);
        edt_mwid[a]->setEnabled(false);
        // The width follows the lane count and lane width of the waiting
        // area's lane group; a typed text could save a project that no
        // longer opens.
        edt_mwid[a]->setReadOnly(true);
        edt_mwid[a]->setToolTip(QStringLiteral("機車停等區寬度(車道寬度)"));
        edt_mleng[a]->move(dep);
        edt_mleng[a]->setEnabled(false);
        edt_mleng[a]->setToolTip(QStringLiteral("機車停等區深度範圍:5.0~10.0(m)"));
        edt_mocc[a]->move(occ);
        edt_mocc[a]->setEnabled(false);
        edt_mocc[a]->setToolTip(QStringLiteral("機車停等區佔用比例:10~70 %"));
        showAndBind(a, {LaneCell::MotoArea, LaneCell::MotoWidth, LaneCell::MotoDepth, LaneCell::MotoOccupancy});
        // Connected after showAndBind, so showing the default tick sends no boxClick.
        connect(chk_motoarea[a], &QCheckBox::toggled, this, [this, a] { BoxToggled(LaneCell::MotoArea, a); });
    }
    for (int a = 0; a < kApproaches; ++a) {
        chk_median[a]->move(96, 14);
        chk_median[a]->adjustSize();
        chk_sep[a]->move(296, 14);
        chk_sep[a]->adjustSize();
        edt_grade[a]->move(431, 12);
        edt_grade[a]->setToolTip(QStringLiteral("坡度範圍:-6~6 %"));
        showAndBind(a, {LaneCell::Median, LaneCell::Sep, LaneCell::Grade});
        connect(chk_median[a], &QCheckBox::toggled, this, [this, a] { BoxToggled(LaneCell::Median, a); });
        connect(chk_sep[a], &QCheckBox::toggled, this, [this, a] { BoxToggled(LaneCell::Sep, a); });
    }

    // 6. Input cells of each lane group, row by row.
    QFont small = btn_vol[0]->font();
    small.setPointSize(8);
    for (int g = 0; g < kLaneGroups; ++g) {
        const int pos = PositionOf(g);
        // Reads the box step 5 already set to its default, so the lane-count range below matches
        // the separation the approach starts with.
        const bool separated = chk_sep[ApproachOf(g)]->isChecked();
        QLineEdit* lanes = edt_lanes[g];
        // Lane counts sit at y 84; position 1 puts the edit at 203, and the up-down fills the 16
        // pixels right after its 35-pixel width.
        lanes->move(InputColumn(pos), 84);
        const int x = lanes->x();
        UD_lanes[g]->setGeometry(x + 35, lanes->y(), 16, lanes->height());
        SetLaneCountLimit(g, separated);
        UD_lanes[g]->setIncrement(1);
        UD_lanes[g]->setAssociate(lanes);

        edt_lanwid[g]->move(x, 110);
        edt_lanwid[g]->setEnabled(false);
        edt_lanwid[g]->setToolTip(QStringLiteral("車道寬範圍:2.0~6.0(m)"));
        UD_lanwid[g]->setGeometry(x + 35, edt_lanwid[g]->y(), 16, edt_lanwid[g]->height());
        UD_lanwid[g]->setRange(0, 600);
        UD_lanwid[g]->setPosition(200);
        UD_lanwid[g]->setEnabled(false);

        // The lane-type cell is 38 by 15, smaller than the other edits, and starts with the name
        // of lane type 0 as its tooltip.
        edt_lanetype[g]->setGeometry(x, 162, 38, 15);
        edt_lanetype[g]->setEnabled(false);
        edt_lanetype[g]->setToolTip(LaneTypeName(0));

        btn_vol[g]->setGeometry(x, 188, 38, 18);
        btn_vol[g]->setFont(small);
        btn_vol[g]->setEnabled(false);
        btn_vol[g]->setToolTip(QStringLiteral("點選輸入流量"));

        chk_adjbus[g]->setGeometry(x + 10, 214, 17, 21);
        chk_adjbus[g]->setEnabled(false);

        // The three boxes share one column and differ only in top: 238, 318 and 374.
        QCheckBox* yesBoxes[] = {chk_busstop[g], chk_curbpark[g], chk_pedconf[g]};
        const int yesTops[] = {238, 318, 374};
        for (int k = 0; k < 3; ++k) {
            yesBoxes[k]->setGeometry(x, yesTops[k], 49, 21);
            yesBoxes[k]->setEnabled(false);
        }
        // One entry per numeric input row: the edit, its top and its tooltip text.
        struct EditRow { QLineEdit* e; int top; const char16_t* hint; };
        const EditRow rows[] = {
            {edt_icleng[g], 262, u"站位距路口距離範圍:0~70(m)"},
            {edt_tiaou[g], 293, u"公車停靠頻率範圍:0~80(%)"},
            {edt_park[g], 349, u"停車操作率範圍:0~60(vph)"},
            {edt_ped[g], 398, u"衝突行人數範圍:0~300(p)"},
            {edt_corner[g], 428, u"轉角可儲車輛數範圍:0~10(veh)"},
        };
        for (const EditRow& r : rows) {
            r.e->move(x, r.top);
            r.e->setEnabled(false);
            r.e->setToolTip(QString::fromUtf16(r.hint));
        }

        // Items are added before the default is shown, so the default index has an item to select;
        // the first item's index change comes before Bind and writes nothing.
        QComboBox* arrival = cbo_arrival[g];
        arrival->setGeometry(x, 456, 35, kEditHeight);
        for (int k = 1; k <= 6; ++k) arrival->addItem(QString::number(k));
        arrival->setEnabled(false);

        // Each input cell shows its field's value in a new project; from here
        // on every change of the cell writes the field.
        for (const FieldRow<LaneGroup>& row : LaneGroupFieldRows()) {
            if (row.Info.Cell == LaneCell::None || IsResultRow(row.Info)) continue;
            QObject* cell = CellAt(row.Info.Cell, g);
            ShowDefault(row, cell);
            Bind(row, cell, project_.Groups[g]);
        }
        // The adjacent-bus box's enabled state is written to AdjBusLaneEnabled by eventFilter on
        // every enabled change.
        enabledFields_.insert(chk_adjbus[g], &project_.Groups[g].AdjBusLaneEnabled);
        // activated fires only on a choice by the user, not when ShowField sets the index, so
        // showing a project sends no arrivalChange.
        connect(arrival, &QComboBox::activated, this, [this, g] { emit arrivalChange(g); });
        // The up-down's button is passed on with the family and lane group.
        connect(UD_lanes[g], &UpDown::clicked, this,
                [this, g](UpDown::Button b) { emit upDownClick(LaneCell::UDLanes, g, b); });
        connect(UD_lanwid[g], &UpDown::clicked, this,
                [this, g](UpDown::Button b) { emit upDownClick(LaneCell::UDLaneWidth, g, b); });
        connect(btn_vol[g], &QPushButton::clicked, this, [this, g] { emit volumeClick(g); });
        connect(chk_adjbus[g], &QCheckBox::toggled, this, [this, g] { BoxToggled(LaneCell::AdjBus, g); });
        connect(chk_busstop[g], &QCheckBox::toggled, this, [this, g] { BoxToggled(LaneCell::BusStop, g); });
        connect(chk_curbpark[g], &QCheckBox::toggled, this, [this, g] { BoxToggled(LaneCell::CurbPark, g); });
        connect(chk_pedconf[g], &QCheckBox::toggled, this, [this, g] { BoxToggled(LaneCell::PedConflict, g); });
    }

    // 7. Result cells of each lane group, one row every 26 pixels.
    const QColor editColour(255, 188, 155);
    const QColor greenColour(128, 255, 128);
    const QColor labelColour(202, 255, 255);
    const char16_t* hints[14] = {
        u"特定狀況下，在綠燈時段及燈號轉換時段中能疏解之平均停等車輛數", u"車種及行進方向調整因素",
        u"坡度調整因素", u"公車站調整因素", u"路邊停車調整因素", u"交叉路口所在市區調整因素",
        u"衝突行人調整因素", u"有效時相長度", u"車道群車道容量", u"V/C", u"車隊比", u"延滯調整因素",
        u"車道群延滯", u"車道群服務水準"};
    // The seven edits fill tops 110 to 266 and the seven labels 292 to 448, all in the lane
    // group's result column.
    for (int g = 0; g < kLaneGroups; ++g) {
        const int x = ResultColumn(PositionOf(g));
        int top = 110;
        for (int k = 0; k < 7; ++k, top += 26) {
            QLineEdit* e = (*resultEdits[k])[g];
            e->setGeometry(x, top, 45, kEditHeight);
            e->setReadOnly(true);
            e->setEnabled(false);
            e->setToolTip(QString::fromUtf16(hints[k]));
            // The colour as a palette, as a style sheet would draw it (field
            // and frame) without the sheet's rules kept for every cell.
            QPalette pal = e->palette();
            pal.setColor(QPalette::Base, editColour);
            pal.setColor(QPalette::Window, editColour);
            e->setPalette(pal);
        }
        for (int k = 0; k < 7; ++k, top += 26) {
            QLabel* l = (*resultLabels[k])[g];
            l->setGeometry(x, top, 45, 21);
            l->setAlignment(Qt::AlignCenter);
            // The effective-green row (k = 0) is tinted green; the other labels take the light
            // colour.
            Tint(l, k == 0 ? greenColour : labelColour);
            l->setEnabled(false);
            l->setToolTip(QString::fromUtf16(hints[7 + k]));
        }
    }

    // 8. Motorcycle prohibition boxes, family by family: the tick is the ban,
    // the enabled state its offer.
    PerApproach<QCheckBox>* motoFamilies[] = {&chk_moto_LTS, &chk_moto_through, &chk_moto_RTS};
    const LaneCell motoCells[] = {LaneCell::MotoLTS, LaneCell::MotoThrough, LaneCell::MotoRTS};
    const int motoLeft[] = {215, 275, 390};
    for (int k = 0; k < 3; ++k)
        for (int a = 0; a < kApproaches; ++a) {
            const LaneCell family = motoCells[k];
            QCheckBox* box = MakeBox(gbox_geo[a], family, a, yes);
            (*motoFamilies[k])[a] = box;
            box->setGeometry(motoLeft[k], 136, 49, 21);
            // Each box is shown and bound twice: the offered row through its enabled state, the
            // other row through its tick.
            for (bool offered : {true, false}) {
                const FieldRow<ApproachData>* row = ApproachFieldOf(family, offered);
                ShowDefault(*row, box);
                Bind(*row, box, project_.Approaches[a]);
            }
            // Connected after both rows are shown, so the defaults send no boxClick.
            connect(box, &QCheckBox::toggled, this, [this, family, a] { BoxToggled(family, a); });
        }
    // The boxes join the end of their geometry group's focus order: Tab
    // reaches them right after the approach's last lane-group input, before
    // anything outside the group (the result cells were made before them).
    for (int a = 0; a < kApproaches; ++a) {
        // The chain starts at the arrival list of the approach's last lane position.
        QWidget::setTabOrder(cbo_arrival[LaneGroupIndex(a, kPositions - 1)], chk_moto_LTS[a]);
        QWidget::setTabOrder(chk_moto_LTS[a], chk_moto_through[a]);
        QWidget::setTabOrder(chk_moto_through[a], chk_moto_RTS[a]);
    }

    // Every cell starts in the same state as a new project; a project that is
    // not new (the reader fills it afterwards) is shown by ShowModel.
    for (auto it = cells_.constBegin(); it != cells_.constEnd(); ++it) {
        if (auto* w = qobject_cast<QWidget*>(const_cast<QObject*>(it.key()))) w->show();
    }
    // Fills lane types and result cells from the project as it now stands.
    ShowResults();
}

// Either output pointer may be null when only the other one, or only the answer, is needed.
bool LaneGroupTable::CellOf(const QObject* cell, LaneCell* family, int* index) const {
    auto it = cells_.constFind(cell);
    if (it == cells_.constEnd()) return false;
    if (family) *family = it->first;
    if (index) *index = it->second;
    return true;
}

// Always returns false, so every event still reaches the cell itself; objects that are not
// registered are ignored.
bool LaneGroupTable::eventFilter(QObject* watched, QEvent* event) {
    auto it = cells_.constFind(watched);
    if (it == cells_.constEnd()) return false;
    const LaneCell family = it->first;
    const int index = it->second;
    switch (event->type()) {
    case QEvent::KeyPress:
        // Emitted before the cell handles the key, so a handler sees the key while the text is
        // still unchanged.
        emit cellKeyDown(family, index, static_cast<QKeyEvent*>(event));
        break;
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Leaving the window or opening a menu is not leaving the field.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            qobject_cast<QLineEdit*>(watched))
            emit cellExit(family, index);
        break;
    }
    case QEvent::MouseButtonRelease:
        // Only edits report clicks, and only on release.
        if (qobject_cast<QLineEdit*>(watched)) emit cellClick(family, index);
        break;
    case QEvent::EnabledChange: {
        // The offered state of a box that carries one in the model.
        if (bool* field = enabledFields_.value(watched, nullptr))
            *field = !static_cast<QWidget*>(watched)->testAttribute(Qt::WA_ForceDisabled);
        break;
    }
    default:
        break;
    }
    return false;
}

// Does nothing before the cells are built; otherwise shows every input cell from the project, then
// the results.
void LaneGroupTable::ShowModel() {
    if (!built_) return;
    // Showing the project is not a click: the window's box handlers stay out of it.
    QScopedValueRollback<bool> showing(showing_, true);
    for (int a = 0; a < kApproaches; ++a) {
        // Reading from the copy means a write-back caused by one cell cannot change what a later
        // row shows.
        const ApproachData ap = project_.Approaches[a];  // a copy: the boxes write back as they change
        for (const FieldRow<ApproachData>& row : ApproachFieldRows())
            if (QObject* cell = CellAt(row.Info.Cell, a)) ShowField(row, cell, ap);
    }
    for (int g = 0; g < kLaneGroups; ++g) {
        const LaneGroup lg = project_.Groups[g];
        // Set before the rows, as ShowLaneType does.
        chk_adjbus[g]->setEnabled(lg.AdjBusLaneEnabled);
        for (const FieldRow<LaneGroup>& row : LaneGroupFieldRows())
            if (row.Info.Cell != LaneCell::None && !IsResultRow(row.Info))
                ShowField(row, CellAt(row.Info.Cell, g), lg);
    }
    ShowResults();
}

// Refreshes lane types, result cells and approach results together.
void LaneGroupTable::ShowResults() {
    if (!built_) return;
    for (int g = 0; g < kLaneGroups; ++g) {
        ShowLaneType(g);
        ShowResultCells(g);
    }
    ShowApproachResults();
}

void LaneGroupTable::ShowLaneType(int g) {
    if (!built_) return;
    const LaneGroup& lg = project_.Groups[g];
    ShowText(edt_lanetype[g], lg.LaneType);
    // An empty hint keeps the tooltip the cell already has, at first the name of lane type 0.
    if (!lg.LaneTypeHint.isEmpty()) edt_lanetype[g]->setToolTip(lg.LaneTypeHint);
    // The classification also offers the adjacent-bus-lane box of a
    // through lane group.
    chk_adjbus[g]->setEnabled(lg.AdjBusLaneEnabled);
}

// Shows only result rows, and only for lane group g.
void LaneGroupTable::ShowResultCells(int g) {
    if (!built_) return;
    const LaneGroup& lg = project_.Groups[g];
    for (const FieldRow<LaneGroup>& row : LaneGroupFieldRows())
        if (IsResultRow(row.Info)) ShowField(row, CellAt(row.Info.Cell, g), lg);
}

// Indices 0 to 3 are the approaches; index 4 holds the intersection totals.
void LaneGroupTable::ShowApproachResults() {
    if (!built_) return;
    for (int a = 0; a < kApproaches; ++a) {
        lab_apdelay[a]->setText(project_.ApproachDelay[a]);
        lab_aplevel[a]->setText(project_.ApproachLos[a]);
    }
    lab_icdelay->setText(project_.ApproachDelay[4]);
    lab_iclevel->setText(project_.ApproachLos[4]);
}

// Shows the model's text again in one edit, looking in the lane-group rows first, then the
// approach rows; a family without an edit is skipped.
void LaneGroupTable::ShowCellText(LaneCell family, int index) {
    auto* edit = qobject_cast<QLineEdit*>(CellAt(family, index));
    if (!edit) return;
    if (const FieldRow<LaneGroup>* row = LaneGroupFieldOf(family))
        ShowText(edit, row->Text(project_.Groups[index]));
    else if (const FieldRow<ApproachData>* row = ApproachFieldOf(family))
        ShowText(edit, row->Text(project_.Approaches[index]));
}

// Inputs come first, then results, in row order; without the lane count, its edit and up-down are
// left out.
QList<QWidget*> LaneGroupTable::LaneGroupCells(int g, bool withLaneCount) const {
    QList<QWidget*> cells;
    if (withLaneCount) cells << edt_lanes[g] << UD_lanes[g];
    cells << edt_lanwid[g] << UD_lanwid[g] << edt_lanetype[g] << btn_vol[g] << chk_adjbus[g] << chk_busstop[g]
          << edt_icleng[g] << edt_tiaou[g] << chk_curbpark[g] << edt_park[g] << chk_pedconf[g] << edt_ped[g]
          << edt_corner[g] << cbo_arrival[g];
    cells << edt_discharge[g] << edt_Fv[g] << edt_Fg[g] << edt_Fb[g] << edt_Fs[g] << edt_Fz[g] << edt_Fp[g]
          << lab_effgreen[g] << lab_lgcap[g] << lab_lgvc[g] << lab_Rp[g] << lab_PF[g] << lab_lgdelay[g] << lab_lglos[g];
    return cells;
}

// Updates the tooltip and the up-down range together, from the same MaxLanes bound.
void LaneGroupTable::SetLaneCountLimit(int g, bool separated) {
    const int pos = PositionOf(g);
    edt_lanes[g]->setToolTip(LaneCountHint(pos, separated));
    UD_lanes[g]->setRange(0, MaxLanes(pos, separated));
}

// Suppressed while ShowModel runs, so only changes by the user send boxClick.
void LaneGroupTable::BoxToggled(LaneCell family, int index) {
    if (!showing_) emit boxClick(family, index);
}

// Fills each per-lane-group array from the registered cells; the lambda takes the cast type from
// the array's element type.
void LaneGroupTable::CollectLaneGroupCells() {
    auto collect = [this](auto& array, LaneCell family) {
        using Cell = std::remove_pointer_t<typename std::remove_reference_t<decltype(array)>::value_type>;
        // A cell that is missing, or of another widget type, leaves a null entry.
        for (int g = 0; g < kLaneGroups; ++g) array[g] = qobject_cast<Cell*>(CellAt(family, g));
    };
    collect(edt_lanes, LaneCell::Lanes);
    collect(UD_lanes, LaneCell::UDLanes);
    collect(edt_lanwid, LaneCell::LaneWidth);
    collect(UD_lanwid, LaneCell::UDLaneWidth);
    collect(edt_lanetype, LaneCell::LaneType);
    collect(btn_vol, LaneCell::Volume);
    collect(chk_adjbus, LaneCell::AdjBus);
    collect(chk_busstop, LaneCell::BusStop);
    collect(edt_icleng, LaneCell::BusStopDistance);
    collect(edt_tiaou, LaneCell::BusFrequency);
    collect(chk_curbpark, LaneCell::CurbPark);
    collect(edt_park, LaneCell::ParkingRate);
    collect(chk_pedconf, LaneCell::PedConflict);
    collect(edt_ped, LaneCell::ConflictPeds);
    collect(edt_corner, LaneCell::CornerStorage);
    collect(cbo_arrival, LaneCell::Arrival);
    collect(edt_discharge, LaneCell::Discharge);
    collect(edt_Fv, LaneCell::Fv);
    collect(edt_Fg, LaneCell::Fg);
    collect(edt_Fb, LaneCell::Fb);
    collect(edt_Fs, LaneCell::Fs);
    collect(edt_Fz, LaneCell::Fz);
    collect(edt_Fp, LaneCell::Fp);
    collect(lab_effgreen, LaneCell::EffGreen);
    collect(lab_lgcap, LaneCell::Capacity);
    collect(lab_lgvc, LaneCell::VC);
    collect(lab_Rp, LaneCell::Rp);
    collect(lab_PF, LaneCell::PF);
    collect(lab_lgdelay, LaneCell::Delay);
    collect(lab_lglos, LaneCell::Los);
}
