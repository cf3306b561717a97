#include "quickentry/ui/SketchDrawing.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include "quickentry/QuickEntryState.h"

namespace quickentry {

namespace {

QPen CurbPen() { return QPen(kSketchWhite, 4, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin); }

// One corner block: the area between the image's corner and the two curbs,
// rounded by the quarter circle that joins the curbs' ends.
struct Corner {
    QPoint outer;       // the image's corner
    QPoint road;        // where the two curb lines would meet
    QPoint centre;      // centre of the rounding, 15 pixels inside the block
};

// The curb of a block: its vertical curb from the image's edge, the quarter
// circle that joins it to the horizontal curb, bulging towards the road's
// corner, and the horizontal curb back to the image's edge.
QPainterPath CurbLine(const Corner& c) {
    const int sx = c.road.x() > c.outer.x() ? 1 : -1;
    const int sy = c.road.y() > c.outer.y() ? 1 : -1;
    QPainterPath path;
    path.moveTo(c.road.x(), c.outer.y());
    path.lineTo(c.road.x(), c.centre.y());
    const QRectF circle(c.centre.x() - 15, c.centre.y() - 15, 30, 30);
    path.arcTo(circle, sx > 0 ? 0.0 : 180.0, (sx > 0) == (sy > 0) ? -90.0 : 90.0);
    path.lineTo(c.outer.x(), c.road.y());
    return path;
}

// The block itself: the curb closed along the image's edges.
QPainterPath BlockShape(const Corner& c) {
    QPainterPath path = CurbLine(c);
    path.lineTo(c.outer);
    path.closeSubpath();
    return path;
}

void Stroke(QPainter& p, int position, const ApproachGeometry& g, std::initializer_list<std::pair<int, int>> lines,
            int h0, int h1, int h2, const QColor& colour) {
    p.setPen(QPen(colour, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const auto& [from, to] : lines)
        p.drawLine(g.PointX(position, from), g.PointY(position, from), g.PointX(position, to),
                   g.PointY(position, to));
    p.setBrush(colour);
    const QPolygon head({QPoint(g.PointX(position, h0), g.PointY(position, h0)),
                         QPoint(g.PointX(position, h1), g.PointY(position, h1)),
                         QPoint(g.PointX(position, h2), g.PointY(position, h2))});
    p.drawPolygon(head);
}

}  // namespace

void DrawEmptySketch(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(0, 0, kSketchSize, kSketchSize, kSketchNavy);

    // The grey blocks first, then their curbs over their edges.
    const Corner corners[] = {
        {{0, 0}, {80, 80}, {65, 65}},
        {{380, 0}, {300, 80}, {315, 65}},
        {{380, 380}, {300, 300}, {315, 315}},
        {{0, 380}, {80, 300}, {65, 315}},
    };
    p.setPen(Qt::NoPen);
    p.setBrush(kSketchGray);
    for (const Corner& c : corners) p.drawPath(BlockShape(c));

    p.setBrush(Qt::NoBrush);
    p.setPen(CurbPen());
    for (const Corner& c : corners) p.drawPath(CurbLine(c));

    // The four lane areas.
    p.setPen(Qt::NoPen);
    for (int a = 0; a < 4; ++a) {
        const SketchRect r = LaneArea(a);
        p.fillRect(QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)), kSketchNavy);
    }
}

void DrawLaneGlyph(QPainter& p, const ApproachGeometry& g, int type, int position, const QColor& colour) {
    // Strokes: each its lines, then its head.
    auto stemAndLeft = [&] { Stroke(p, position, g, {{0, 1}, {1, 6}}, 7, 8, 9, colour); };
    auto stemAndRight = [&] { Stroke(p, position, g, {{0, 1}, {1, 10}}, 11, 12, 13, colour); };
    auto straight = [&] { Stroke(p, position, g, {{0, 2}}, 3, 4, 5, colour); };
    auto throughBranch = [&] { Stroke(p, position, g, {{1, 2}}, 3, 4, 5, colour); };
    auto rightBranch = [&] { Stroke(p, position, g, {{1, 10}}, 11, 12, 13, colour); };
    switch (type) {
    case 1: stemAndLeft(); break;
    case 2: stemAndLeft(); throughBranch(); break;
    case 3: straight(); break;
    case 4: stemAndLeft(); throughBranch(); rightBranch(); break;
    case 5: stemAndLeft(); rightBranch(); break;
    case 6: stemAndRight(); throughBranch(); break;
    case 7: stemAndRight(); break;
    default: break;  // an empty position has no glyph
    }
}

QImage DrawSketch(const QuickEntryData& state) {
    QImage image(kSketchSize, kSketchSize, QImage::Format_RGB32);
    QPainter p(&image);
    DrawEmptySketch(p);
    for (int a = 0; a < 4; ++a) {
        const LaneLayout layout = state.ShownLayout(a);
        for (int pos = 0; pos < kLanePositions; ++pos) DrawLaneGlyph(p, GeometryOf(a), layout[pos], pos);
    }
    return image;
}

std::array<QImage, 28> MakeLaneUseGlyphs() {
    std::array<QImage, 28> glyphs;
    for (int a = 0; a < 4; ++a) {
        const ApproachGeometry& g = GeometryOf(a);
        // The arrow of lane position 0, scaled about the middle between its
        // tail and its through tip into the 16 x 16 picture.
        const QPointF mid((g.PointX(0, 0) + g.PointX(0, 4)) / 2.0, (g.PointY(0, 0) + g.PointY(0, 4)) / 2.0);
        for (int t = 1; t <= kLaneTypes; ++t) {
            QImage image(16, 16, QImage::Format_RGB32);
            image.fill(kGlyphBackground);
            QPainter p(&image);
            p.translate(7.5, 7.5);
            p.scale(0.3, 0.3);
            p.translate(-mid);
            DrawLaneGlyph(p, g, t, 0, Qt::black);
            glyphs[7 * a + t - 1] = image;
        }
    }
    return glyphs;
}

}  // namespace quickentry
