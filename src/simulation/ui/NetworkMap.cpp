/*
 * Paints and hit-tests the network group from the model it holds by reference: the road map
 * picture, the road lines (silver where the direction is active, white where not), a teal border,
 * the orange central node and one node circle per direction filled from the model's Fill. All
 * positions come from NetworkGeometry constants. HitTest is the single source for tool tips,
 * presses and the hover hint, so what the user sees and what a press does always agree. The widget
 * only reads the model, which must outlive it; presses leave as signals and nothing here changes
 * the model.
 */
#include "simulation/ui/NetworkMap.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "simulation/ui/NetworkPictures.h"

namespace {

using G = NetworkGeometry;

const QColor kSilver = WindowsColor(12632256);
const QColor kNodePen = WindowsColor(12615680);
const QColor kYellow = WindowsColor(65535);
const QColor kOrange = WindowsColor(2987775);
const QColor kTeal(0, 128, 128);

// The point is taken at its pixel centre (+0.5) and must lie within half the shorter side of the
// shape's centre. For the 25 x 20 node shape at (0,0) the centre is (12.5,10) and the radius 10,
// so pixel (12,19) gives dy 9.5 and is inside, while pixel (12,20) gives 10.5 and is outside.
bool InCircle(const QRect& r, const QPoint& p) {
    // The circle of a shape: the largest one centred in its bounds.
    const double d = qMin(r.width(), r.height());
    const QPointF c = QRectF(r).center();
    const double dx = p.x() + 0.5 - c.x(), dy = p.y() + 0.5 - c.y();
    return dx * dx + dy * dy <= d * d / 4.0;
}

// The same circle as InCircle, as a square for drawEllipse, so what is painted matches what a
// press hits.
QRectF CircleIn(const QRect& r) {
    const double d = qMin(r.width(), r.height());
    const QPointF c = QRectF(r).center();
    return QRectF(c.x() - d / 2.0, c.y() - d / 2.0, d, d);
}

}  // namespace

NetworkMapBox::NetworkMapBox(const NetworkModel& model, QWidget* parent) : QGroupBox(parent), model_(model) {
    setMouseTracking(true);
}

QRect NetworkMapBox::NodeRect(int d) {
    return QRect(G::kNodeLeft[d], G::kNodeTop[d], G::kNodeWidth, G::kNodeHeight);
}

QRect NetworkMapBox::CentreRect() { return QRect(G::kCentreLeft, G::kCentreTop, G::kCentreSize, G::kCentreSize); }

QRect NetworkMapBox::MapRect() { return QRect(G::kMapLeft, G::kMapTop, G::kMapWidth, G::kMapHeight); }

// Directions are tried from the highest down, so where two node circles overlap the higher
// direction wins. Any node circle also beats the central node and the map, even where it lies on
// the map.
int NetworkMapBox::HitTest(const QPoint& pos) {
    for (int d = kDirections - 1; d >= 0; --d)
        if (InCircle(NodeRect(d), pos)) return d;
    if (InCircle(CentreRect(), pos)) return kCentre;
    if (MapRect().contains(pos)) return kMap;
    return kNothing;
}

QString NetworkMapBox::ToolTipAt(const QPoint& pos) const {
    const int hit = HitTest(pos);
    // A node's tip is empty unless the model marks its hint as shown; an empty tip makes event
    // hide any tool tip.
    if (hit >= 0 && hit < kDirections) return model_.HintShown[hit] ? model_.NodeHint[hit] : QString();
    if (hit == kCentre) return QStringLiteral("節點：1");
    if (hit == kMap) return mapHint_;
    return QString();
}

void NetworkMapBox::paintEvent(QPaintEvent* e) {
    QGroupBox::paintEvent(e);
    QPainter p(this);
    const QRect map = MapRect();
    p.drawImage(map.topLeft(), RoadMapPicture());
    if (model_.RoadsDrawn) {
        p.save();
        // Clipped to the map and translated to its corner, so kRoads holds coordinates in map
        // pixels and no road spills over the frame.
        p.setClipRect(map);
        p.translate(map.topLeft());
        p.setRenderHint(QPainter::Antialiasing);
        // Roads are painted in kRoadOrder, so a later road covers an earlier one where they cross.
        for (int d : G::kRoadOrder) {
            // An inactive road is painted over in white.
            p.setPen(QPen(model_.DirectionActive[d] ? kSilver : QColor(Qt::white), G::kRoadWidth, Qt::SolidLine,
                          Qt::RoundCap));
            const G::Line& l = G::kRoads[d];
            p.drawLine(l.x1, l.y1, l.x2, l.y2);
        }
        p.restore();
    }
    p.setPen(QPen(kTeal, 3));
    // Inset by half the 3-px pen width, so the whole border falls inside the map rectangle.
    p.drawRect(QRectF(map).adjusted(1.5, 1.5, -1.5, -1.5));

    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kOrange);
    // The nodes come last so they sit on top of the roads and the border.
    p.drawEllipse(CircleIn(CentreRect()).adjusted(0.5, 0.5, -0.5, -0.5));
    for (int d = 0; d < kDirections; ++d) {
        const NodeFill fill = model_.Fill[d];
        p.setPen(QPen(kNodePen, 2));
        // White and Yellow map to their colours; any other fill is orange.
        p.setBrush(fill == NodeFill::White ? QColor(Qt::white) : fill == NodeFill::Yellow ? kYellow : kOrange);
        p.drawEllipse(CircleIn(NodeRect(d)).adjusted(1, 1, -1, -1));
    }
}

void NetworkMapBox::mousePressEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    const int hit = HitTest(pos);
    if (hit >= 0 && hit < kDirections) {
        const NodeButton button = e->button() == Qt::LeftButton    ? NodeButton::Left
                                  : e->button() == Qt::RightButton ? NodeButton::Right
                                                                   : NodeButton::Other;
        emit nodePressed(hit, button);
    } else if (hit == kCentre) {
        emit centrePressed();
    } else if (hit == kMap) {
        // Map coordinates, not widget ones: a press at (kMapLeft + 10, kMapTop + 5) emits (10, 5).
        emit mapPressed(pos.x() - G::kMapLeft, pos.y() - G::kMapTop);
    } else {
        QGroupBox::mousePressEvent(e);
    }
    // A repaint is requested after every press, whatever was hit.
    update();
}

void NetworkMapBox::mouseMoveEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    // Only a position over the map updates the hint, so elsewhere it keeps the last map position.
    if (HitTest(pos) == kMap)
        mapHint_ = QStringLiteral("%1,%2").arg(pos.x() - G::kMapLeft).arg(pos.y() - G::kMapTop);
    QGroupBox::mouseMoveEvent(e);
}

void NetworkMapBox::contextMenuEvent(QContextMenuEvent* e) {
    // Every context-menu request in the group emits the signal, wherever the pointer is; accepting
    // keeps it from reaching the parent.
    emit nodeMenuRequested(e->globalPos());
    e->accept();
}

bool NetworkMapBox::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        const QString tip = ToolTipAt(help->pos());
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, this);
        // Consumed even when hidden, so the group box's own tool tip never shows.
        return true;
    }
    return QGroupBox::event(e);
}
