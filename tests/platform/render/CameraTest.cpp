/*
 * Checks how an orthographic camera maps between world units, screen points and pixel rows, and
 * how it is read from JSON. Most tests share one camera whose numbers are easy to follow by hand,
 * and compare both directions of the mapping. Screen y grows upwards from the bottom-left corner,
 * while pixel rows grow downwards. The content tests cover accepted values, defaults and the
 * errors raised for bad fields.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "../../CaseNames.h"
#include "platform/ContentError.h"
#include "platform/render/Camera.h"

namespace engine {
namespace {

// The orthographic size is half the view's height, so this camera sees y from -6 to 4, and 720 /
// 10 = 72 pixels make one unit.
Camera Battle() {
    Camera camera(1280, 720);
    camera.SetOrthographicSize(5);
    camera.SetPosition({3, -1});
    return camera;
}

TEST(Camera, ViewBoundsFollowSizeAspectAndPosition) {
    Camera camera = Battle();
    Rect view = camera.ViewBounds();
    // The width follows from the aspect ratio: 5 * 1280 / 720 is about 8.89 on either side of the
    // centre.
    float halfWidth = 5 * 1280.0f / 720.0f;
    EXPECT_FLOAT_EQ(view.x, 3 - halfWidth);
    EXPECT_FLOAT_EQ(view.y, -6);
    EXPECT_FLOAT_EQ(view.width, 2 * halfWidth);
    EXPECT_FLOAT_EQ(view.height, 10);
    EXPECT_FLOAT_EQ(camera.PixelsPerUnit(), 72);
}

struct ScreenCase {
    Vec2 world;
    Vec2 screen;
};

class CameraEdges : public ::testing::TestWithParam<ScreenCase> {};

// Each pair is checked in both directions, so two errors that cancel in a round trip would still
// be caught.
TEST_P(CameraEdges, WorldAndScreenCorrespond) {
    Camera camera = Battle();
    Vec2 screen = camera.WorldToScreen(GetParam().world);
    EXPECT_NEAR(screen.x, GetParam().screen.x, 1e-3);
    EXPECT_NEAR(screen.y, GetParam().screen.y, 1e-3);
    Vec2 world = camera.ScreenToWorld(GetParam().screen);
    EXPECT_NEAR(world.x, GetParam().world.x, 1e-4);
    EXPECT_NEAR(world.y, GetParam().world.y, 1e-4);
}

const float HALF_WIDTH = 5 * 1280.0f / 720.0f;

// One unit right of the centre is 640 + 72 = 712. The last point lies outside the view and must be
// extrapolated, not clamped: y = -11 is 10 below the centre, giving 360 - 720 = -360.
INSTANTIATE_TEST_SUITE_P(Points, CameraEdges,
                         ::testing::Values(ScreenCase{{3, -1}, {640, 360}},                       // centre
                                           ScreenCase{{3 - HALF_WIDTH, -6}, {0, 0}},              // bottom-left corner
                                           ScreenCase{{3 + HALF_WIDTH, 4}, {1280, 720}},          // top-right corner
                                           ScreenCase{{3, 4}, {640, 720}},                        // top edge
                                           ScreenCase{{4, -1}, {712, 360}},                       // one unit right
                                           ScreenCase{{3 + 2 * HALF_WIDTH, -11}, {1920, -360}}),  // beyond the view
                         [](const auto& info) {
                             // GoogleTest needs distinct names within a suite, and the screen
                             // points all differ.
                             return casenames::CaseName("Screen", info.param.screen.x, info.param.screen.y);
                         });

TEST(Camera, RoundTripIsStableAcrossTheScreen) {
    Camera camera = Battle();
    for (float x = 0; x <= 1280; x += 160)
        for (float y = 0; y <= 720; y += 90) {
            Vec2 back = camera.WorldToScreen(camera.ScreenToWorld({x, y}));
            EXPECT_NEAR(back.x, x, 1e-3);
            EXPECT_NEAR(back.y, y, 1e-3);
        }
}

TEST(Camera, PixelMapFlipsScreenYIntoRows) {
    Camera camera = Battle();
    Affine pixels = camera.PixelFromWorld();
    // Worked through, the screen point is (640 + 2.5 * 72, 360 - 2.25 * 72) = (820, 198), so the
    // pixel row is 720 - 198 = 522.
    Vec2 world{5.5f, -3.25f};
    Vec2 screen = camera.WorldToScreen(world);
    Vec2 pixel = pixels.Apply(world);
    EXPECT_NEAR(pixel.x, screen.x, 1e-3);
    EXPECT_NEAR(pixel.y, 720 - screen.y, 1e-3);
}

TEST(Camera, ContentSetsSizeAndPosition) {
    // The position has a third number, which the 2D camera accepts and leaves out.
    auto json = nlohmann::json::parse(R"({"orthographicSize": 4.5, "position": [2, -1.5, -10]})");
    Camera camera = Camera::FromJson(json, "Levels/Level1.json", 1280, 720);
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 4.5f);
    EXPECT_EQ(camera.Position(), (Vec2{2, -1.5f}));
    // An empty object is valid content and yields the default size.
    Camera defaults = Camera::FromJson(nlohmann::json::object(), "Levels/Level1.json", 640, 360);
    EXPECT_FLOAT_EQ(defaults.OrthographicSize(), Camera::DEFAULT_ORTHOGRAPHIC_SIZE);
}

TEST(Camera, BadContentNamesTheField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"orthographicSize": "big"})", "camera.orthographicSize"},
        {R"({"orthographicSize": 0})", "camera.orthographicSize"},
        {R"({"position": [1]})", "camera.position"},
        {R"({"position": {"x": 1}})", "camera.position"},
        {R"([])", "camera"},
    };
    for (const auto& [text, field] : cases) {
        try {
            Camera::FromJson(nlohmann::json::parse(text), "level.json", 100, 100);
            // Reached only if nothing was thrown; the failure is recorded and the remaining cases
            // still run.
            ADD_FAILURE() << "accepted " << text;
        } catch (const ContentError& e) {
            EXPECT_EQ(e.field(), field) << text;
            EXPECT_EQ(e.file(), "level.json");
        }
    }
}

}  // namespace
}  // namespace engine
