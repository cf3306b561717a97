#pragma once
// Where the lanes of each approach stand on the 380 x 380 intersection sketch
// of the quick-entry dialog (x to the right, y downwards).
//
// Each approach's leg has a lane area holding lane positions 0..6 side by
// side, 30 pixels apart. Position 0 is the driver's leftmost lane on the
// northbound, westbound and eastbound legs; the southbound leg keeps the
// screen order of the northbound one, so its position 0 is the lane at the
// west edge, the southbound driver's rightmost.
#include <array>
#include <optional>

#include "quickentry/LaneCodes.h"

namespace quickentry {

inline constexpr int kSketchSize = 380;
inline constexpr int kArrowPoints = 14;

// Arrow points of one lane position, entry 14 * p + i for point i of position p:
//  0 tail of the stem, 1 fork, 2 end of the through branch, 3..5 through head
//  (4 its tip), 6 end of the branch turning towards position 0 and 7..9 its
//  head (8 the tip), 10 end of the branch turning towards position 6 and
//  11..13 its head (12 the tip).
// Lane-band corners: entries 0..7 are the eight boundaries between lane bands
// along one long edge of the lane area (the smaller coordinate), entries
// 8..15 the same boundaries along the other edge; the band of position p is
// spanned by corners p and p + 9.
struct ApproachGeometry {
    std::array<int, kLanePositions * kArrowPoints> ArrowX{};
    std::array<int, kLanePositions * kArrowPoints> ArrowY{};
    std::array<int, 16> LaneRectX{};
    std::array<int, 16> LaneRectY{};

    int PointX(int position, int point) const { return ArrowX[kArrowPoints * position + point]; }
    int PointY(int position, int point) const { return ArrowY[kArrowPoints * position + point]; }
    friend bool operator==(const ApproachGeometry&, const ApproachGeometry&) = default;
};

// The geometry of approach 0..3 (northbound, westbound, southbound, eastbound).
const ApproachGeometry& GeometryOf(int approach);

// A rectangle of the sketch with both bounds of each range included.
struct SketchRect {
    int left, top, right, bottom;
    bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    friend bool operator==(const SketchRect&, const SketchRect&) = default;
};

// The lane area of an approach's leg, corner to corner.
SketchRect LaneArea(int approach);
// The band of lane position p (0..6) of an approach, 31 pixels across:
// neighbouring bands share their boundary line.
SketchRect LaneBand(int approach, int position);

// The lane position picked by a press at `down` and a release at `up`: the
// first band, from position 0 on, that holds both points; none when no band
// does.
std::optional<int> PickLanePosition(int approach, int downX, int downY, int upX, int upY);

}  // namespace quickentry
