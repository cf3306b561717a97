#pragma once
// Pictures of the quick-entry dialog: the intersection sketch, drawn whole
// from the dialog's state, and the 28 small lane-use glyphs of its buttons.
#include <QColor>
#include <QImage>
#include <array>

#include "quickentry/ApproachGeometry.h"

class QPainter;

namespace quickentry {

struct QuickEntryData;

inline const QColor kSketchNavy{0, 0, 128};
inline const QColor kSketchWhite{255, 255, 255};
inline const QColor kSketchGray{128, 128, 128};
// Background of the lane-use glyphs.
inline const QColor kGlyphBackground{162, 200, 169};

// The empty sketch: navy roads, grey corner blocks up to their white curbs
// and rounded corners, and the four navy lane areas.
void DrawEmptySketch(QPainter& painter);

// The white arrow of lane-use type `type` (1..7) at lane position `position`
// (0..6) of an approach, from its arrow points, with a pen 3 pixels wide: one
// to three strokes, each its lines and then its filled head.
void DrawLaneGlyph(QPainter& painter, const ApproachGeometry& geometry, int type, int position,
                   const QColor& colour = kSketchWhite);

// The whole sketch of a state: the empty sketch, then on each leg the lanes
// of the layout its approach shows. 380 x 380, without the volume labels.
QImage DrawSketch(const QuickEntryData& state);

// The 28 glyphs of the lane-use buttons, 16 x 16: seven per approach in the
// order northbound, westbound, southbound, eastbound, each row in the order
// of the buttons sb1..sb7; black arrows on kGlyphBackground pointing the way
// the approach's traffic drives across the sketch.
std::array<QImage, 28> MakeLaneUseGlyphs();

}  // namespace quickentry
