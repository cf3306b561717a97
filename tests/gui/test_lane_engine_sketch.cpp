// The lane glyphs and the sketch after a lane-use press, in pixels: each glyph
// shows exactly its own strokes, and a press on an approach whose lanes stand
// in an arrangement other than the one a case table starts from still leaves
// the sketch showing the new layout, because the sketch is drawn from the
// state.
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "../common/LaneGlyphProbes.h"
#include "quickentry/ApproachGeometry.h"
#include "quickentry/LaneEngine.h"
#include "quickentry/QuickEntryState.h"
#include "quickentry/ui/SketchDrawing.h"

using namespace quickentry;

// The seven glyphs at lane position 0 of the northbound and southbound legs:
// every stroke and head of the type white, every one it lacks navy. The
// left-only glyph turns west on both legs, the right-only glyph east.
TEST(LaneGlyphPixels, EachGlyphShowsExactlyItsStrokes) {
    for (int a : {kNorthbound, kSouthbound})
        for (int type = 1; type <= kLaneTypes; ++type) {
            SCOPED_TRACE("approach " + std::to_string(a) + " type " + std::to_string(type));
            QImage image(kSketchSize, kSketchSize, QImage::Format_RGB32);
            image.fill(kSketchNavy);
            {
                QPainter p(&image);
                DrawLaneGlyph(p, GeometryOf(a), type, 0);
            }
            EXPECT_EQ(PartsShown(image, a, 0), PartsOf(type));

            // The arms of position 0 (stem at x 100) reach x 90 and x 110,
            // ten pixels towards and away from the intersection's middle.
            const int armY = a == kNorthbound ? 345 : 35;
            const bool west = type == 1 || type == 2 || type == 4 || type == 5;
            const bool east = type == 4 || type == 5 || type == 6 || type == 7;
            EXPECT_EQ(image.pixelColor(95, armY) == kSketchWhite, west);
            EXPECT_EQ(image.pixelColor(105, armY) == kSketchWhite, east);
        }
}

// The presses whose case tables assume the lanes stand in another arrangement
// than the one they do (the lanes added in another order): drawn from the
// state, the leg shows the new layout after the press, on every approach.
TEST(LaneEngineSketch, PressesFromASecondArrangementShowTheNewLayout) {
    const std::vector<std::tuple<int, const char*, const char*>> cases{
        {2, "2020000", "1133000"}, {2, "0020003", "0337770"}, {2, "0030002", "0333770"},
        {3, "2010000", "0113000"}, {3, "2020000", "1133000"}, {3, "0120001", "0233700"},
        {3, "0120002", "0233770"}, {3, "0010011", "0003670"}, {3, "0010012", "0003677"},
        {3, "0030002", "0033377"}, {3, "0020003", "0033777"}, {3, "0100011", "0002670"},
        {3, "0100012", "0002677"}, {7, "0120001", "0233700"}, {7, "0120002", "0233770"},
        {7, "0100011", "0002670"}, {7, "0100012", "0002677"}, {7, "0010011", "0003670"},
        {7, "0010012", "0003677"}, {7, "0020003", "0337770"}, {7, "0030002", "0333770"},
    };
    for (const auto& [type, mix, standing] : cases)
        for (int a = 0; a < 4; ++a) {
            SCOPED_TRACE("sb" + std::to_string(type) + " on " + mix + " standing as " + standing + ", approach " +
                         std::to_string(a));
            QuickEntryData state;
            state.Down = a;
            state.CurCount = LaneMix::FromCode(mix);
            state.CurLayout = LaneLayout::FromCode(standing);
            ASSERT_EQ(state.CurLayout.Mix(), state.CurCount);

            const auto press = PressLaneButton(type, state.CurCount);
            ASSERT_TRUE(press);
            state.CurCount = press->count;
            state.CurLayout = press->layout;
            const QImage sketch = DrawSketch(state);
            for (int p = 0; p < kLanePositions; ++p)
                EXPECT_EQ(PartsShown(sketch, a, p), PartsOf(press->layout[p])) << "position " << p;
        }
}
