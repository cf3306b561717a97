/*
 * Builds a fixed-size dialog of lane data for a link, on three tabs. The first holds lane counts
 * with spinners, part-length lanes and a right-turn bay, beside a drawn sketch of the link with
 * number badges laid on it. The second holds lane widths, with parking and motorcycle options
 * whose fields a check box enables. The third is a scrolling grid of per-lane use and turn lists
 * beside a drawn key of turn numbers. The constructor places every control at fixed coordinates
 * and ends with FormCreate, which builds the grid. The downstream count decides how many grid rows
 * show, and Enter in the upstream count field goes through the event filter to a range check.
 * Badges change only when a handler copies text into them.
 */
#include "simulation/ui/Lane.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QtMath>

#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/ui/ControlLook.h"
#include "platform/ui/InputLimit.h"
#include "platform/ui/UpDown.h"
#include "simulation/ui/DialogControls.h"

// Global handle to the dialog; it starts null.
TLaneForm* LaneForm = nullptr;

namespace {

// Sky blue backs the node-number badges and the sketch's end node, yellow backs the editable
// fields and the lane-count badges, and the dark blue is the ink of captions and arrows.
const QColor kSkyBlue(0xA6, 0xCA, 0xF0);
const QColor kFieldYellow(0xFF, 0xFF, 0x80);
const QColor kCaptionBlue(0x00, 0x40, 0x80);

// A number shown on a coloured patch: bold, centred.
QLabel* MakeBadge(const char* name, const QString& text, QWidget* parent, int left, int top,
                  const QColor& textColour, const QColor& background, QSize size = QSize(25, 20)) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(QRect(QPoint(left, top), size));
    l->setAlignment(Qt::AlignCenter);
    // A QLabel paints its Window colour only with auto-fill on; without it the patch would show
    // the parent's background.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::WindowText, textColour);
    l->setPalette(p);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// Plan view of a link, travelled from left to right: three lanes at the
// upstream end, a lane on the left that does not run the full length, a
// right-turn bay at the downstream end and the end node. The dialog's
// labels for the end node, the link number and the two lane counts lie on
// the places left for them.
QPixmap LinkLanesPicture(QSize size) {
    QPixmap pm(size);
    pm.fill(QColor(0xF4, 0xF8, 0xEC));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QFont small = p.font();
    small.setPixelSize(12);
    p.setFont(small);

    // With lanes 20 wide and the right edge at y 114, three lanes span y 54 to 114 and the
    // four-lane section reaches up to y 34. The x values are distances along the link, with the
    // stop line at 252.
    const double lane = 20, right = 114;  // the right-hand edge of the carriageway
    const double stop = 252, taperFrom = 150, leftLaneFrom = 172, bayFrom = 214, bayTaper = 198;
    QPainterPath road;
    // The carriageway outline is three lanes wide up to x 150, widens on a taper to four lanes by
    // x 172, then stays at four lanes to the stop line.
    road.moveTo(8, right - 3 * lane);
    road.lineTo(taperFrom, right - 3 * lane);
    road.lineTo(leftLaneFrom, right - 4 * lane);
    road.lineTo(stop, right - 4 * lane);
    road.lineTo(stop, right);
    road.lineTo(8, right);
    road.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x80, 0x80, 0x80));
    p.drawPath(road);
    // The right-turn bay, drawn lighter: it may be left out.
    QPainterPath bay;
    // The bay lies below the right edge, from y 114 to 134, tapering in from x 198 to full width
    // at 214.
    bay.moveTo(bayTaper, right);
    bay.lineTo(bayFrom, right + lane);
    bay.lineTo(stop, right + lane);
    bay.lineTo(stop, right);
    bay.closeSubpath();
    p.setBrush(QColor(0xA8, 0xA8, 0xA8));
    p.drawPath(bay);

    // Lane lines, edges and the stop line.
    p.setPen(QPen(Qt::white, 1.5, Qt::DashLine));
    // The dashes at y 94 and 74 run the whole length. The one at y 54 starts where the added left
    // lane reaches full width, and the one at y 114 starts where the bay does.
    for (int k = 1; k < 3; ++k) p.drawLine(QPointF(8, right - k * lane), QPointF(stop, right - k * lane));
    p.drawLine(QPointF(leftLaneFrom, right - 3 * lane), QPointF(stop, right - 3 * lane));
    p.drawLine(QPointF(bayFrom, right), QPointF(stop, right));
    p.setPen(QPen(Qt::white, 2));
    // The stop line covers the four lanes and the bay, from y 34 to 134.
    p.drawLine(QPointF(stop, right - 4 * lane), QPointF(stop, right + lane));

    // The end node, where the end node's number is shown.
    p.setPen(QPen(QColor(0x40, 0x60, 0x90), 2));
    p.setBrush(kSkyBlue);
    // The picture is made at the label's own size, so it shows one to one. The label sits at
    // (16,24) in the sketch box, which puts this circle's centre at (293,98) there, under the
    // end-node badge lab_des1 at (280,86) to (305,106).
    p.drawEllipse(QPointF(277, 74), 22, 22);

    // Direction of travel.
    const QColor ink = kCaptionBlue;
    p.setPen(QPen(ink, 2));
    p.setBrush(ink);
    p.drawLine(QPointF(40, 18), QPointF(196, 18));
    // The shaft stops at x 196, inside the 10-long head whose base is at 194.
    DrawArrowHead(p, QPointF(204, 18), QPointF(1, 0), 10, 5);
    p.setPen(ink);
    p.drawText(QRectF(40, 22, 160, 14), Qt::AlignCenter, QStringLiteral("節線方向"));

    // Captions of the places.
    p.drawText(QRectF(leftLaneFrom, right - 4 * lane - 17, 90, 14), Qt::AlignLeft, QStringLiteral("非全長車道"));
    p.drawText(QRectF(bayTaper - 36, right + lane + 2, 120, 14), Qt::AlignLeft, QStringLiteral("右轉專用短車道彎"));
    p.drawText(QRectF(38, 163, 90, 14), Qt::AlignLeft, QStringLiteral("上游車道數"));
    p.drawText(QRectF(294, 152, 90, 14), Qt::AlignLeft, QStringLiteral("下游車道數"));
    p.drawText(QRectF(304, 68, 90, 14), Qt::AlignLeft, QStringLiteral("結束節點"));
    p.drawText(QRectF(56, 118, 66, 14), Qt::AlignRight, QStringLiteral("節線編號"));
    // Brackets from the lane counts to the two ends of the link.
    p.setPen(QPen(ink, 1));
    // The left bracket runs at x 20 down to y 150, toward the upstream count badge, which starts
    // at (8,152) in picture terms.
    p.drawLine(QPointF(20, right + 4), QPointF(20, 150));
    // The right bracket drops from below the end node to y 139, toward the downstream count badge
    // at (264,141) in picture terms.
    p.drawLine(QPointF(276, 98), QPointF(276, 139));
    return pm;
}

// The turn numbers of the lane-use rows, for an approach from below:
// 1 sharp left, 2 left, 3 oblique left, 4 through, 5 oblique right,
// 6 right, 7 sharp right.
QPixmap TurnNumbersPicture(QSize size) {
    QPixmap pm(size);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The arrows fan out from a point 92 down the centre line; the grey approach and its arrow
    // fill the space below that point.
    const QPointF centre(size.width() / 2.0, 92);
    // The approach.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD0, 0xD0, 0xD0));
    p.drawRect(QRectF(centre.x() - 12, centre.y(), 24, size.height() - centre.y()));
    const QColor ink = kCaptionBlue;
    p.setPen(QPen(ink, 2));
    p.drawLine(QPointF(centre.x(), size.height() - 4), centre);

    const struct {
        double degrees;  // clockwise from straight ahead
        const char16_t* name;
    } turns[] = {{-135, u"急左轉"}, {-90, u"左轉"}, {-45, u"左斜轉"}, {0, u"直行"},
                 {45, u"右斜轉"},   {90, u"右轉"},  {135, u"急右轉"}};
    QFont f = p.font();
    f.setPixelSize(12);
    QFont bold = f;
    bold.setBold(true);
    for (int t = 0; t < 7; ++t) {
        const double a = qDegreesToRadians(turns[t].degrees);
        // Angles run clockwise from up in screen coordinates, where y grows downward: 0 gives
        // (0,-1), 90 gives (1,0) and -90 gives (-1,0).
        const QPointF dir(std::sin(a), -std::cos(a));
        const double reach = 50;
        const QPointF tip = centre + dir * reach;
        p.setPen(QPen(ink, 2));
        p.setBrush(ink);
        // The shaft ends 6 short of the tip, inside the 9-long head.
        p.drawLine(centre, tip - dir * 6);
        DrawArrowHead(p, tip, dir, 9, 5);
        // The number in a circle beyond the tip, its name on the outer side.
        const QPointF mark = centre + dir * (reach + 15);
        p.setBrush(QColor(0xD2, 0xFF, 0xD2));
        p.setPen(QPen(QColor(0x00, 0x80, 0x40), 1.5));
        p.drawEllipse(mark, 9, 9);
        p.setFont(bold);
        p.drawText(QRectF(mark.x() - 9, mark.y() - 9, 18, 18), Qt::AlignCenter, QString::number(t + 1));
        p.setFont(f);
        p.setPen(ink);
        const QString name = QString::fromUtf16(turns[t].name);
        const double w = 42;
        QRectF box;
        // Left turns put their names left of the circle, right-aligned; through and right turns
        // put them on the right, left-aligned. With centre x 128.5, turn 6 at 90 degrees has its
        // circle at x 193.5 and its name from 205.5 to 247.5, and turn 2 at -90 has x 63.5 and 9.5
        // to 51.5.
        if (t < 3)
            box = QRectF(mark.x() - 12 - w, mark.y() - 7, w, 14);
        else if (t > 3)
            box = QRectF(mark.x() + 12, mark.y() - 7, w, 14);
        else
            box = QRectF(mark.x() + 12, mark.y() - 7, w, 14);
        p.drawText(box, t < 3 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter, name);
    }
    return pm;
}

}  // namespace

// Builds every control once, at fixed positions. The starting texts are kept in step with their
// spinners and badges (3 and 4 lanes, end node 50). The link-number list is not made here but by
// SetLinkChoices.
TLaneForm::TLaneForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("LaneForm"));
    setWindowTitle(QStringLiteral("車道資料設定"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(775, 394);

    gbox_main = new QGroupBox(this);
    gbox_main->setObjectName(QStringLiteral("gbox_main"));
    gbox_main->setGeometry(8, 3, 753, 350);
    Label23 = PlaceLabel(QStringLiteral("起始節點編號："), gbox_main, 24, 28);
    lab_orig = MakeBadge("lab_orig", QStringLiteral("1"), gbox_main, 128, 22, Qt::black, kSkyBlue, QSize(49, 23));
    Label3 = PlaceLabel(QStringLiteral("結束節點編號："), gbox_main, 192, 28);
    lab_des = MakeBadge("lab_des", QStringLiteral("50"), gbox_main, 304, 22, Qt::black, kSkyBlue, QSize(49, 23));
    // The link-number list sits to the right of this caption, at x 456, once SetLinkChoices
    // creates it.
    Label1 = PlaceLabel(QStringLiteral("節線編號："), gbox_main, 384, 28);

    page_lane = new QTabWidget(gbox_main);
    page_lane->setObjectName(QStringLiteral("page_lane"));
    page_lane->setGeometry(16, 56, 721, 281);

    btn_exit = new QPushButton(QStringLiteral("關閉"), this);
    btn_exit->setObjectName(QStringLiteral("btn_exit"));
    btn_exit->setGeometry(664, 360, 97, 25);
    // Auto-default is off, so no button becomes a default; keyPressEvent decides what Enter does.
    btn_exit->setAutoDefault(false);
    connect(btn_exit, &QPushButton::clicked, this, &TLaneForm::btn_exitClick);

    // ---- lane layout
    tab_lanes = new QWidget;
    tab_lanes->setObjectName(QStringLiteral("tab_lanes"));
    page_lane->addTab(tab_lanes, QStringLiteral("車道配置"));
    Label2 = PlaceLabel(QStringLiteral("上游車道數(Nup)"), tab_lanes, 24, 24);
    edt_ulans = PlaceEdit("edt_ulans", QStringLiteral("3"), tab_lanes, 144, 18, 57, kFieldYellow);
    SetInputLimit(edt_ulans, 1);
    edt_ulans->setToolTip(QStringLiteral("上游車道數範圍：1~8"));
    // Only this field is filtered, so only the upstream count gets the Enter range check in
    // edt_ulansKeyDown.
    edt_ulans->installEventFilter(this);
    UD_ulans = new UpDown(tab_lanes);
    UD_ulans->setObjectName(QStringLiteral("UD_ulans"));
    UD_ulans->setGeometry(201, 18, 16, 21);
    UD_ulans->setRange(1, 8);
    UD_ulans->setPosition(3);
    // Associated with its field, as UD_dlans is below; the starting position 3 matches the field
    // text and ResetUpstreamLanes.
    UD_ulans->setAssociate(edt_ulans);
    UD_ulans->setToolTip(edt_ulans->toolTip());
    connect(UD_ulans, &UpDown::clicked, this, &TLaneForm::UD_ulansClick);
    Label4 = PlaceLabel(QStringLiteral("下游車道數(Ndown)"), tab_lanes, 24, 56);
    edt_dlans = PlaceEdit("edt_dlans", QStringLiteral("4"), tab_lanes, 144, 52, 57, kFieldYellow);
    edt_dlans->setToolTip(QStringLiteral("下游車道數範圍：1~8"));
    UD_dlans = new UpDown(tab_lanes);
    UD_dlans->setObjectName(QStringLiteral("UD_dlans"));
    UD_dlans->setGeometry(201, 52, 16, 21);
    UD_dlans->setRange(1, 8);
    UD_dlans->setPosition(4);
    UD_dlans->setAssociate(edt_dlans);
    UD_dlans->setToolTip(edt_dlans->toolTip());
    connect(UD_dlans, &UpDown::clicked, this, &TLaneForm::UD_dlansClick);

    gbox_bay = new QGroupBox(QStringLiteral("非全長車道"), tab_lanes);
    gbox_bay->setObjectName(QStringLiteral("gbox_bay"));
    gbox_bay->setGeometry(26, 80, 193, 97);
    PlaceLabel(QStringLiteral("車道數"), gbox_bay, 46, 20);
    PlaceLabel(QStringLiteral("長度"), gbox_bay, 104, 20);
    PlaceLabel(QStringLiteral("左側"), gbox_bay, 10, 44);
    PlaceLabel(QStringLiteral("右側"), gbox_bay, 10, 70);
    Edit1 = PlaceEdit("Edit1", QStringLiteral("1"), gbox_bay, 46, 40, 41, kFieldYellow);
    Edit3 = PlaceEdit("Edit3", QStringLiteral("160"), gbox_bay, 96, 40, 49, kFieldYellow);
    Edit2 = PlaceEdit("Edit2", QStringLiteral("0"), gbox_bay, 46, 66, 41, kFieldYellow);
    Edit4 = PlaceEdit("Edit4", QStringLiteral("0"), gbox_bay, 96, 66, 49, kFieldYellow);
    // Only the left-side count and length and the right-side count start editable; the right-side
    // length and the bay length below start disabled.
    Edit4->setEnabled(false);
    PlaceLabel(QStringLiteral("公尺"), gbox_bay, 150, 44);
    PlaceLabel(QStringLiteral("公尺"), gbox_bay, 150, 70);

    gbx_RTsbay = new QGroupBox(QStringLiteral("右轉專用短車道彎"), tab_lanes);
    gbx_RTsbay->setObjectName(QStringLiteral("gbx_RTsbay"));
    gbx_RTsbay->setGeometry(24, 185, 193, 52);
    PlaceLabel(QStringLiteral("長度"), gbx_RTsbay, 48, 24);
    Edit5 = PlaceEdit("Edit5", QStringLiteral("0"), gbx_RTsbay, 96, 20, 49, kFieldYellow);
    Edit5->setEnabled(false);
    PlaceLabel(QStringLiteral("公尺"), gbx_RTsbay, 150, 24);

    gbox_lanesketch = new QGroupBox(QStringLiteral("節線示意圖"), tab_lanes);
    gbox_lanesketch->setObjectName(QStringLiteral("gbox_lanesketch"));
    gbox_lanesketch->setGeometry(248, 4, 433, 233);
    Img_linklanes = new QLabel(gbox_lanesketch);
    Img_linklanes->setObjectName(QStringLiteral("Img_linklanes"));
    Img_linklanes->setGeometry(16, 24, 409, 201);
    Img_linklanes->setScaledContents(true);
    Img_linklanes->setPixmap(LinkLanesPicture(Img_linklanes->size()));
    // These badges lie over the sketch's marked places: end node, upstream and downstream lane
    // counts, and link number.
    lab_des1 = MakeBadge("lab_des1", QStringLiteral("50"), gbox_lanesketch, 280, 86, Qt::black, kSkyBlue);
    lab_ulans = MakeBadge("lab_ulans", QStringLiteral("3"), gbox_lanesketch, 24, 176, QColor(0x00, 0x80, 0x00),
                          kFieldYellow);
    lab_dlans = MakeBadge("lab_dlans", QStringLiteral("4"), gbox_lanesketch, 280, 165, QColor(0x00, 0x80, 0x00),
                          kFieldYellow);
    lab_link0 = MakeBadge("lab_link0", QStringLiteral("1"), gbox_lanesketch, 144, 139, QColor(0x00, 0x80, 0x00),
                          QColor(0xD2, 0xFF, 0xD2));

    // ---- widths
    tab_width = new QWidget;
    tab_width->setObjectName(QStringLiteral("tab_width"));
    page_lane->addTab(tab_width, QStringLiteral("車道寬度"));
    gbox_width = new QGroupBox(QStringLiteral("車道寬度"), tab_width);
    gbox_width->setObjectName(QStringLiteral("gbox_width"));
    gbox_width->setGeometry(16, 16, 625, 193);
    PlaceLabel(QStringLiteral("一般車道寬度"), gbox_width, 24, 32);
    Edit6 = PlaceEdit("Edit6", QStringLiteral("0"), gbox_width, 120, 28, 57, kFieldYellow);
    UpDown1 = new UpDown(gbox_width);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setGeometry(177, 28, 16, 21);
    UpDown1->setRange(1, 8);
    UpDown1->setPosition(4);
    UpDown1->setEnabled(false);
    PlaceLabel(QStringLiteral("公尺"), gbox_width, 198, 32);
    chk_park = new QCheckBox(QStringLiteral("路邊停車"), gbox_width);
    chk_park->setObjectName(QStringLiteral("chk_park"));
    chk_park->move(24, 64);
    chk_park->adjustSize();
    // QCheckBox::clicked fires only on user action, so checking the box from code leaves the
    // parking widths disabled.
    connect(chk_park, &QCheckBox::clicked, this, &TLaneForm::chk_parkClick);
    PlaceLabel(QStringLiteral("右側停車位寬度"), gbox_width, 42, 90);
    // White, not yellow, and disabled until the parking box is ticked.
    edt_rpwid = PlaceEdit("edt_rpwid", QStringLiteral("0"), gbox_width, 152, 84, 57, Qt::white);
    edt_rpwid->setEnabled(false);
    PlaceLabel(QStringLiteral("公尺"), gbox_width, 214, 90);
    PlaceLabel(QStringLiteral("左側停車位寬度"), gbox_width, 42, 114);
    edt_lpwid = PlaceEdit("edt_lpwid", QStringLiteral("0"), gbox_width, 152, 108, 57, Qt::white);
    edt_lpwid->setEnabled(false);
    PlaceLabel(QStringLiteral("公尺"), gbox_width, 214, 114);
    chk_motoLT = new QCheckBox(QStringLiteral("機車兩段式左轉"), gbox_width);
    chk_motoLT->setObjectName(QStringLiteral("chk_motoLT"));
    chk_motoLT->move(24, 136);
    chk_motoLT->adjustSize();
    // Same pattern as parking: edt_mototurn is enabled only while this box is ticked.
    connect(chk_motoLT, &QCheckBox::clicked, this, &TLaneForm::chk_motoLTClick);
    PlaceLabel(QStringLiteral("下游待轉區長度"), gbox_width, 42, 162);
    edt_mototurn = PlaceEdit("edt_mototurn", QStringLiteral("0"), gbox_width, 152, 156, 57, Qt::white);
    edt_mototurn->setEnabled(false);
    PlaceLabel(QStringLiteral("公尺"), gbox_width, 214, 162);

    GroupBox1 = new QGroupBox(QStringLiteral("右側機慢車道之設定"), gbox_width);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(272, 40, 281, 129);
    // One list serves both separation choices, and each starts at its first entry.
    const QStringList separations = {QStringLiteral("導桿分隔"), QStringLiteral("實體分隔"),
                                     QStringLiteral("標線分隔")};
    PlaceLabel(QStringLiteral("左側分隔"), GroupBox1, 16, 26);
    ComboBox26 = PlaceList("ComboBox26", separations, 0, GroupBox1, QRect(128, 22, 97, 21));
    PlaceLabel(QStringLiteral("右側分隔"), GroupBox1, 16, 52);
    ComboBox27 = PlaceList("ComboBox27", separations, 0, GroupBox1, QRect(128, 48, 97, 21));
    PlaceLabel(QStringLiteral("車道寬"), GroupBox1, 16, 78);
    Edit9 = PlaceEdit("Edit9", QStringLiteral("0"), GroupBox1, 128, 74, 57, kFieldYellow);
    Edit9->setEnabled(false);
    Edit9->setStatusTip(QStringLiteral("車道寬範圍:1.2~?"));
    PlaceLabel(QStringLiteral("公尺"), GroupBox1, 190, 78);
    PlaceLabel(QStringLiteral("90%使用率寬度"), GroupBox1, 16, 104);
    Edit10 = PlaceEdit("Edit10", QStringLiteral("0"), GroupBox1, 128, 100, 57, QColor(0xC0, 0xC0, 0xC0));
    Edit10->setEnabled(false);
    PlaceLabel(QStringLiteral("公尺"), GroupBox1, 190, 104);

    // ---- lane use and turns
    tab_laneuse = new QWidget;
    tab_laneuse->setObjectName(QStringLiteral("tab_laneuse"));
    page_lane->addTab(tab_laneuse, QStringLiteral("車道使用與轉向"));
    gbox_lane = new QGroupBox(QStringLiteral("下游路口車道使用設定"), tab_laneuse);
    gbox_lane->setObjectName(QStringLiteral("gbox_lane"));
    gbox_lane->setGeometry(16, 4, 681, 241);
    // Column captions, on two lines where the columns are narrow.
    const struct {
        const char16_t* text;
        int left, width;
    } captions[] = {{u"車道\n編號", 16, 36},   {u"車道使用", 56, 80},     {u"轉向\n編號", 144, 36},
                    {u"轉向\n編號", 184, 36}, {u"轉向\n編號", 224, 36}, {u"轉向\n編號", 264, 36},
                    {u"轉彎後\n使用車道", 300, 64}};
    // Captions sit over the grid's columns. The grid starts at x 8 in this box, so the first turn
    // caption at 144 covers the column at 132 inside it.
    for (const auto& c : captions) {
        auto* l = new QLabel(QString::fromUtf16(c.text), gbox_lane);
        l->setGeometry(c.left, 32, c.width, 36);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    sbox_laneuse = new QScrollArea(gbox_lane);
    sbox_laneuse->setObjectName(QStringLiteral("sbox_laneuse"));
    sbox_laneuse->setGeometry(8, 72, 369, 153);
    // The grid page has a fixed size with room for every row. Row i starts at 24i+8 and is 21
    // high, so the last row ends 5 above the bottom. The scroll area scrolls when more rows show
    // than its 153-pixel height holds.
    laneRows_ = new QWidget;
    laneRows_->resize(345, 24 * kLaneRows + 10);
    sbox_laneuse->setWidget(laneRows_);
    gbox_turnno = new QGroupBox(QStringLiteral("轉向編號圖示"), gbox_lane);
    gbox_turnno->setObjectName(QStringLiteral("gbox_turnno"));
    gbox_turnno->setGeometry(384, 16, 281, 217);
    Img_turn = new QLabel(gbox_turnno);
    Img_turn->setObjectName(QStringLiteral("Img_turn"));
    Img_turn->setGeometry(16, 16, 257, 193);
    Img_turn->setScaledContents(true);
    // Drawn at the label's own size, like the link sketch.
    Img_turn->setPixmap(TurnNumbersPicture(Img_turn->size()));

    // Comes last, because the grid reads edt_dlans, which must already exist.
    FormCreate();
}

void TLaneForm::FormCreate() { CreateLaneUseRows(); }

// Fills the lane-use grid, each row at a position fixed by its lane index. Rows past the
// downstream lane count are built but hidden, so with the starting text 4, rows 1 to 4 show.
void TLaneForm::CreateLaneUseRows() {
    int shown = 0;
    TryStrToInt(edt_dlans->text(), &shown);
    const QStringList uses = {QStringLiteral("一般車道"), QStringLiteral("機車專用道"), QStringLiteral("公車專用道")};
    QStringList turns;
    for (int t = 1; t <= 7; ++t) turns << QString::number(t);
    const QStringList sides = {QStringLiteral("內側"), QStringLiteral("外側")};
    // Made column by column: Tab walks the lane-use lists, then each turn
    // column from lane 1 to lane 8, then the after-turn lists.
    for (int i = 0; i < kLaneRows; ++i) {
        // Made with no name and named right after, since each name carries its index, e.g.
        // lab_laneno3 for lane 4.
        lab_laneno[i] = MakeBadge("", QString::number(i + 1), laneRows_, 8, 24 * i + 9, kCaptionBlue,
                                  QColor(0x80, 0xFF, 0x80), QSize(33, 20));
        lab_laneno[i]->setObjectName(QStringLiteral("lab_laneno%1").arg(i));
    }
    for (int i = 0; i < kLaneRows; ++i) {
        cbo_laneuse[i] = PlaceList("", uses, 0, laneRows_, QRect(44, 24 * i + 8, 85, 21));
        cbo_laneuse[i]->setObjectName(QStringLiteral("cbo_laneuse%1").arg(i));
    }
    for (int k = 0; k < kTurnColumns; ++k)
        for (int i = 0; i < kLaneRows; ++i) {
            // Turn lists start with nothing chosen (index -1); their items are the turn numbers 1
            // to 7 of the key picture.
            cbo_turn[i][k] = PlaceList("", turns, -1, laneRows_, QRect(132 + 40 * k, 24 * i + 8, 37, 21));
            cbo_turn[i][k]->setObjectName(QStringLiteral("cbo_turn%1_%2").arg(i).arg(k));
        }
    for (int i = 0; i < kLaneRows; ++i) {
        cbo_afterturn[i] = PlaceList("", sides, 0, laneRows_, QRect(292, 24 * i + 8, 53, 21));
        cbo_afterturn[i]->setObjectName(QStringLiteral("cbo_afterturn%1").arg(i));
    }
    ShowLaneRows(shown);
}

// Shows the first count rows and hides the rest: 0 or less hides all, and kLaneRows or more shows
// all. With 4, indices 0 to 3 show.
void TLaneForm::ShowLaneRows(int count) {
    for (int i = 0; i < kLaneRows; ++i) {
        const bool on = i < count;
        lab_laneno[i]->setVisible(on);
        cbo_laneuse[i]->setVisible(on);
        for (QComboBox* c : cbo_turn[i]) c->setVisible(on);
        cbo_afterturn[i]->setVisible(on);
    }
}

// Makes the link-number list on the first call and empties it on later ones, then adds the first
// count texts, with count clamped to the range 0 to the number of texts. Count 5 with 3 texts adds
// 3; count -2 adds none and leaves nothing selected.
void TLaneForm::SetLinkChoices(const QStringList& texts, int count) {
    if (!cbo_linkno) {
        cbo_linkno = new QComboBox(gbox_main);
        cbo_linkno->setObjectName(QStringLiteral("cbo_linkno"));
        cbo_linkno->setGeometry(456, 24, 57, 21);
    } else {
        cbo_linkno->clear();
    }
    const int n = qBound(0, count, int(texts.size()));
    for (int i = 0; i < n; ++i) cbo_linkno->addItem(texts[i]);
    cbo_linkno->setCurrentIndex(n > 0 ? 0 : -1);
    // The sketch's link badge copies the chosen text.
    lab_link0->setText(cbo_linkno->currentText());
    // A child made after its parent is shown stays hidden until shown.
    cbo_linkno->show();
}

// Puts field, spinner and badge back to 3 together; setText also clears the field's modified flag.
void TLaneForm::ResetUpstreamLanes() {
    edt_ulans->setText(QStringLiteral("3"));
    UD_ulans->setPosition(3);
    lab_ulans->setText(edt_ulans->text());
}

// Checks the upstream count on Enter, but only if the user changed the text since it was last set.
// Only plain digits pass the first test: empty text, "-2" or " 3" beeps and resets. Digits outside
// 1 to 8 warn and reset, e.g. "12", or a digit run too long for int, which converts to 0. A good
// value moves the spinner and puts the text on the badge as typed, so "05" shows "05".
void TLaneForm::edt_ulansKeyDown() {
    if (!edt_ulans->isModified()) return;
    const QString text = edt_ulans->text();
    bool digits = !text.isEmpty();
    for (QChar c : text) digits = digits && c >= u'0' && c <= u'9';
    if (!digits) {
        Messages().beep(BeepKind::Exclamation);
        ResetUpstreamLanes();
        return;
    }
    const int n = text.toInt();
    if (n < 1 || n > 8) {
        ShowWarning(QStringLiteral("上游車道數範圍：1~8"));
        ResetUpstreamLanes();
        return;
    }
    UD_ulans->setPosition(n);
    lab_ulans->setText(text);
}

// Copies the field's text, not the spinner's position, to the sketch badge.
void TLaneForm::UD_ulansClick() { lab_ulans->setText(edt_ulans->text()); }

// Also sets how many grid rows show from the new downstream count.
void TLaneForm::UD_dlansClick() {
    lab_dlans->setText(edt_dlans->text());
    ShowLaneRows(StrToInt(edt_dlans->text()));
}

void TLaneForm::chk_parkClick() {
    edt_rpwid->setEnabled(chk_park->isChecked());
    edt_lpwid->setEnabled(chk_park->isChecked());
}

void TLaneForm::chk_motoLTClick() { edt_mototurn->setEnabled(chk_motoLT->isChecked()); }

void TLaneForm::btn_exitClick() { close(); }

// Enter in the upstream field, as IsEnterKey judges it, is consumed here, so it never reaches the
// field or keyPressEvent. Every other event goes on to the base filter.
bool TLaneForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edt_ulans && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (IsEnterKey(key)) {
            edt_ulansKeyDown();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TLaneForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centred on the screen each time it opens, wherever the main window is.
    if (QScreen* shownOn = screen()) {
        // frameGeometry includes the window frame, so the whole framed window is centred on the
        // screen's available area.
        QRect box = frameGeometry();
        box.moveCenter(shownOn->availableGeometry().center());
        move(box.topLeft());
    }
}

// Keys other than Enter, Escape among them, get QDialog's usual handling.
void TLaneForm::keyPressEvent(QKeyEvent* e) {
    // Enter presses a focused button only; in a field it does nothing.
    if (!HandleEnterWithoutDefault(this, e)) QDialog::keyPressEvent(e);
}
