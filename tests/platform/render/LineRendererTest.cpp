/*
 * Draws a LineRenderer into a draw list and checks the pixels, the cases that add no command, and
 * how its point count grows and shrinks.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "platform/render/LineRenderer.h"

namespace engine {
namespace {

using namespace rendertest;

// (0, 5) is halfway along the line; (35, 11) lies close to its extension, so a line running past
// its last point would fail.
TEST(LineRenderer, AimingLineDrawsBetweenItsPoints) {
    SoftwareRenderer renderer(SmallScreen(80, 40));
    Camera camera = PixelCamera(80, 40);
    LineRenderer aim;
    aim.width = 2;
    aim.color = WHITE;
    aim.SetPositionCount(2);
    aim.SetPosition(0, {-30, 0});
    aim.SetPosition(1, {30, 10});
    DrawList list;
    aim.Draw(list, {});
    renderer.Render(list, camera);
    EXPECT_TRUE(ColorNear(WorldPixel(renderer, camera, {0, 5}), WHITE, 0.1f));
    EXPECT_TRUE(ColorNear(WorldPixel(renderer, camera, {0, -5}), BLACK));
    EXPECT_TRUE(ColorNear(WorldPixel(renderer, camera, {35, 11}), BLACK));
}

TEST(LineRenderer, DrawsNothingWhenItCannot) {
    LineRenderer line;
    DrawList list;
    line.SetPositions({{0, 0}});
    line.Draw(list, {});
    line.SetPositions({{0, 0}, {1, 1}});
    line.enabled = false;
    line.Draw(list, {});
    line.enabled = true;
    line.width = 0;
    line.Draw(list, {});
    EXPECT_EQ(list.Size(), 0u);
    // The same line draws once its width is positive, so the earlier refusals came from the
    // conditions set above.
    line.width = 0.1f;
    line.Draw(list, {});
    EXPECT_EQ(list.Size(), 1u);
}

TEST(LineRenderer, GrowingRepeatsTheLastPoint) {
    LineRenderer line;
    line.SetPositions({{1, 2}});
    line.SetPositionCount(3);
    EXPECT_EQ(line.GetPosition(2), (Vec2{1, 2}));
    line.SetPositionCount(1);
    EXPECT_EQ(line.PositionCount(), 1);
    // An index past the count throws instead of growing the line.
    EXPECT_THROW(line.SetPosition(5, {}), std::out_of_range);
}

}  // namespace
}  // namespace engine
