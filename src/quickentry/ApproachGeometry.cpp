#include "quickentry/ApproachGeometry.h"

namespace quickentry {

namespace {

// One northbound arrow relative to its lane's centre line c: x offset from c
// and the absolute y of each of the 14 points.
struct ArrowPoint {
    int across;
    int along;
};
constexpr std::array<ArrowPoint, kArrowPoints> kNorthboundArrow = {{
    {0, 370}, {0, 350}, {0, 330},                 // tail, fork, through end
    {6, 330}, {0, 322}, {-6, 330},                // through head
    {-10, 340}, {-4, 335}, {-14, 335}, {-14, 345},  // left end and head
    {10, 340}, {4, 335}, {14, 335}, {14, 345},    // right end and head
}};

ApproachGeometry Build(int approach) {
    ApproachGeometry g;
    for (int p = 0; p < kLanePositions; ++p) {
        for (int i = 0; i < kArrowPoints; ++i) {
            const int d = kNorthboundArrow[i].across;
            const int v = kNorthboundArrow[i].along;
            int x = 0, y = 0;
            switch (approach) {
            case kNorthbound:  // travels up from the bottom arm
                x = 100 + 30 * p + d;
                y = v;
                break;
            case kWestbound:  // travels left from the right arm; position 0 at the south edge
                x = v;
                y = 280 - 30 * p - d;
                break;
            case kSouthbound:  // travels down from the top arm; screen order kept
                x = 100 + 30 * p + d;
                y = kSketchSize - v;
                break;
            case kEastbound:  // travels right from the left arm; position 0 at the north edge
                x = kSketchSize - v;
                y = 100 + 30 * p + d;
                break;
            }
            g.ArrowX[kArrowPoints * p + i] = x;
            g.ArrowY[kArrowPoints * p + i] = y;
        }
    }
    // Lane-band boundaries: their place along the leg, and their two ends on
    // the long edges of the lane area, the smaller coordinate first.
    const SketchRect area = LaneArea(approach);
    const bool vertical = approach == kNorthbound || approach == kSouthbound;
    for (int j = 0; j < 8; ++j) {
        const int boundary = approach == kWestbound ? 295 - 30 * j : 85 + 30 * j;
        if (vertical) {
            g.LaneRectX[j] = g.LaneRectX[j + 8] = boundary;
            g.LaneRectY[j] = area.top;
            g.LaneRectY[j + 8] = area.bottom;
        } else {
            g.LaneRectY[j] = g.LaneRectY[j + 8] = boundary;
            g.LaneRectX[j] = area.left;
            g.LaneRectX[j + 8] = area.right;
        }
    }
    return g;
}

}  // namespace

const ApproachGeometry& GeometryOf(int approach) {
    static const std::array<ApproachGeometry, 4> all = {Build(kNorthbound), Build(kWestbound),
                                                        Build(kSouthbound), Build(kEastbound)};
    return all.at(approach);
}

SketchRect LaneArea(int approach) {
    switch (approach) {
    case kNorthbound: return {85, 320, 295, 375};
    case kWestbound: return {320, 85, 375, 295};
    case kSouthbound: return {85, 5, 295, 60};
    default: return {5, 85, 60, 295};
    }
}

SketchRect LaneBand(int approach, int p) {
    switch (approach) {
    case kNorthbound: return {85 + 30 * p, 320, 115 + 30 * p, 375};
    case kWestbound: return {320, 265 - 30 * p, 375, 295 - 30 * p};
    case kSouthbound: return {85 + 30 * p, 5, 115 + 30 * p, 60};
    default: return {5, 85 + 30 * p, 60, 115 + 30 * p};
    }
}

std::optional<int> PickLanePosition(int approach, int downX, int downY, int upX, int upY) {
    for (int p = 0; p < kLanePositions; ++p) {
        const SketchRect band = LaneBand(approach, p);
        if (band.Contains(downX, downY) && band.Contains(upX, upY)) return p;
    }
    return std::nullopt;
}

}  // namespace quickentry
