#pragma once
// Which strokes of a lane glyph a picture of the quick-entry sketch shows,
// each probed at one pixel: the stem, the three arms at their middles and the
// three heads inside their triangles.
#include <QColor>
#include <QImage>
#include <QPoint>
#include <array>
#include <gtest/gtest.h>

#include "quickentry/ApproachGeometry.h"
#include "quickentry/ui/SketchDrawing.h"

namespace quickentry {

enum GlyphPart { kStem, kLeftArm, kLeftHead, kThroughArm, kThroughHead, kRightArm, kRightHead, kGlyphParts };
using GlyphParts = std::array<bool, kGlyphParts>;

// The parts a lane of `type` shows; none for an empty position (type 0).
inline GlyphParts PartsOf(int type) {
    const bool left = type == 1 || type == 2 || type == 4 || type == 5;
    const bool through = type == 2 || type == 3 || type == 4 || type == 6;
    const bool right = type == 4 || type == 5 || type == 6 || type == 7;
    return {type != 0, left, left, through, through, right, right};
}

inline QPoint Middle(const ApproachGeometry& g, int p, int a, int b) {
    return QPoint((g.PointX(p, a) + g.PointX(p, b)) / 2, (g.PointY(p, a) + g.PointY(p, b)) / 2);
}
inline QPoint Inside(const ApproachGeometry& g, int p, int a, int b, int c) {
    return QPoint((g.PointX(p, a) + g.PointX(p, b) + g.PointX(p, c) + 1) / 3,
                  (g.PointY(p, a) + g.PointY(p, b) + g.PointY(p, c) + 1) / 3);
}

// Which parts of a glyph lane position `p` of approach `a` shows in white;
// every probe must be white or navy.
inline GlyphParts PartsShown(const QImage& image, int a, int p) {
    const ApproachGeometry& g = GeometryOf(a);
    const QPoint probes[kGlyphParts] = {Middle(g, p, 0, 1),     Middle(g, p, 1, 6),  Inside(g, p, 7, 8, 9),
                                        Middle(g, p, 1, 2),     Inside(g, p, 3, 4, 5), Middle(g, p, 1, 10),
                                        Inside(g, p, 11, 12, 13)};
    GlyphParts shown{};
    for (int i = 0; i < kGlyphParts; ++i) {
        const QColor c = image.pixelColor(probes[i]);
        EXPECT_TRUE(c == kSketchWhite || c == kSketchNavy) << "approach " << a << " position " << p << " part " << i;
        shown[i] = c == kSketchWhite;
    }
    return shown;
}

}  // namespace quickentry
