/*
 * Draws small scenes offscreen and reads single pixels back to check what the render system shows:
 * which of two overlapping figures is on top, what is skipped, which camera is used, and where
 * sprites and lines land. Tests build objects, call Render and then sample with At, which takes a
 * world point, or ScreenPixel, which takes pixels. With the fixture's camera the picture spans x
 * -10..10 and y -6..6, so half a unit from an edge is 5 pixels clear of it.
 */
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "platform/scene/LineRendererComponent.h"
#include "platform/scene/SpriteRenderer.h"

namespace engine {
namespace {

using namespace rendertest;
using namespace scenetest;

using RenderSystemTest = SceneTest;

// One case of two figures on the same spot; front is the colour expected in the middle of their
// first square.
struct Overlap {
    const char* name;
    float redZ, greenZ;
    bool redFirst;  // joined the world first
    Color front;
};

void PrintTo(const Overlap& value, std::ostream* out) { *out << value.name; }

class SceneDepthSortTest : public SceneTest, public ::testing::WithParamInterface<Overlap> {};

// Two markers on the same spot, layer and order: the one with the smaller z (lower on the
// battlefield, nearer the viewer) covers the other, whichever joined the world first.
TEST_P(SceneDepthSortTest, SmallerZCoversWhateverTheOrderOfJoining) {
    const Overlap& o = GetParam();
    auto addRed = [&] { Figure("Red", {0, 0, o.redZ}); };
    // The Green skin recolours the square that is otherwise red, so one pixel tells which figure
    // is on top.
    auto addGreen = [&] { Figure("Green", {0, 0, o.greenZ}).skeleton().SetSkin("Green"); };
    if (o.redFirst) addRed(), addGreen();
    else addGreen(), addRed();
    Render();
    EXPECT_TRUE(ColorNear(At({0.5f, 0.5f}), o.front));
}

// Both joining orders are run for a nearer red and for a nearer green, so a sort that ignored z
// would fail one of each pair. At equal z the later one wins: red joins first, both stand at 1,
// and green is in front.
INSTANTIATE_TEST_SUITE_P(Overlaps, SceneDepthSortTest,
                         ::testing::Values(Overlap{"RedNearerJoinedFirst", -1, 2, true, RED},
                                           Overlap{"RedNearerJoinedLast", -1, 2, false, RED},
                                           Overlap{"GreenNearerJoinedFirst", 3, 0.5f, false, GREEN},
                                           Overlap{"GreenNearerJoinedLast", 3, 0.5f, true, GREEN},
                                           Overlap{"SameDepthLaterJoinedOnTop", 1, 1, true, GREEN}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderSystemTest, LayerAndOrderComeBeforeDepth) {
    SkeletonAnimation& red = Figure("Red", {0, 0, -5});
    SkeletonAnimation& green = Figure("Green", {0, 0, 5});
    green.skeleton().SetSkin("Green");
    green.sortingLayer = "Units";
    Render();
    EXPECT_TRUE(ColorNear(At({0.5f, 0.5f}), GREEN));
    green.sortingLayer = red.sortingLayer;
    // With the layers equal again, an order of -1 puts red under green, although its z of -5 is
    // nearer than green's 5.
    red.sortingOrder = -1;
    Render();
    EXPECT_TRUE(ColorNear(At({0.5f, 0.5f}), GREEN));
}

TEST_F(RenderSystemTest, InactiveObjectsAndDisabledRenderersAreSkipped) {
    GameObject& parent = engine.world().Create("Parent");
    SkeletonAnimation& hidden = Figure("Hidden", {-6, 0, 0});
    SkeletonAnimation& disabled = Figure("Disabled", {-2, 0, 0});
    // The parent stands at the origin, so the local x of 2 is also the world x. The child itself
    // stays active; its parent alone hides it.
    SkeletonAnimation& orphaned = Figure("UnderInactiveParent", {2, 0, 0}, {1, 1}, &parent);
    Figure("Shown", {6, 0, 0});
    hidden.gameObject().SetActive(false);
    disabled.SetEnabled(false);
    parent.SetActive(false);
    Render();
    EXPECT_TRUE(ColorNear(At({-5.5f, 0.5f}), BLACK));
    EXPECT_TRUE(ColorNear(At({-1.5f, 0.5f}), BLACK));
    EXPECT_TRUE(ColorNear(At({2.5f, 0.5f}), BLACK));
    EXPECT_TRUE(ColorNear(At({6.5f, 0.5f}), RED));
    EXPECT_EQ(rendering.LastFrame().Size(), 2u);  // the shown marker's two squares

    hidden.gameObject().SetActive(true);
    disabled.SetEnabled(true);
    parent.SetActive(true);
    Render();
    for (SkeletonAnimation* figure : {&hidden, &disabled, &orphaned})
        EXPECT_TRUE(ColorNear(At(figure->transform().position().xy() + Vec2{0.5f, 0.5f}), RED))
            << figure->gameObject().name;
}

TEST_F(RenderSystemTest, TheMainCameraPlacesTheViewAndPaintsTheBackground) {
    Figure("Marker", {3, -2, 0});
    camera->transform().localPosition = {3, -2, 0};
    camera->backgroundColor = {0, 0, 0.5f, 1};
    GameObject& other = engine.world().Create("Untagged Camera");
    other.AddComponent<CameraComponent>().backgroundColor = WHITE;
    Render();
    EXPECT_EQ(CameraComponent::Main(), camera);
    // The camera stands on the marker's corner, so the picture's centre is (3, -2), and 5 pixels
    // right and up is half a unit into the red square.
    EXPECT_TRUE(ColorNear(ScreenPixel(renderer, {WIDTH / 2.0f + 5, HEIGHT / 2.0f + 5}), RED));
    EXPECT_TRUE(ColorNear(ScreenPixel(renderer, {5, 5}), Color{0, 0, 0.5f, 1}));
}

TEST_F(RenderSystemTest, TheCamerasViewTakesTheEnginesScreen) {
    camera->orthographicSize = 5;
    // orthographicSize is half the height: 5 gives 10 units, and 10 * 200 / 120 is about 16.7
    // wide. At 240 x 60 the width becomes 10 * 4 = 40, so x 20 is the right edge, at pixel 240.
    EXPECT_NEAR(camera->ViewBounds().width, 10.0f * WIDTH / HEIGHT, 1e-4f);
    engine.SetScreen({240, 60});
    EXPECT_NEAR(camera->ViewBounds().width, 40, 1e-4f) << "four times as wide as high";
    EXPECT_NEAR(camera->ViewBounds().height, 10, 1e-4f) << "the height stays";
    EXPECT_NEAR(camera->WorldToScreen({20, 0}).x, 240, 1e-3f);
}

TEST_F(RenderSystemTest, WithoutAMainCameraTheFirstActiveCameraIsUsed) {
    camera->gameObject().tag = "Untagged";
    camera->gameObject().SetActive(false);
    GameObject& second = engine.world().Create("Second");
    second.AddComponent<CameraComponent>().backgroundColor = WHITE;
    Render();
    EXPECT_EQ(CameraComponent::Main(), second.GetComponent<CameraComponent>());
    EXPECT_TRUE(ColorNear(ScreenPixel(renderer, {5, 5}), WHITE));
}

TEST_F(RenderSystemTest, SpriteShapeFollowsItsObjectAndMirrors) {
    GameObject& object = engine.world().Create("Sprite");
    object.transform().localPosition = {-5, 3, 0};
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.SetShape(VectorShape{{Square({0.5f, 0}, 1, GREEN)}});  // covers x 0..1 of the object
    Render();
    EXPECT_TRUE(ColorNear(At({-4.5f, 3}), GREEN));
    EXPECT_TRUE(ColorNear(At({-5.5f, 3}), BLACK));
    // Mirrored about the object's x of -5, the square moves from -5..-4 to -6..-5.
    sprite.flipX = true;
    Render();
    EXPECT_TRUE(ColorNear(At({-5.5f, 3}), GREEN));
    EXPECT_TRUE(ColorNear(At({-4.5f, 3}), BLACK));
}

TEST_F(RenderSystemTest, TextureSpriteCoversItsPixelsPerUnitSize) {
    GameObject& object = engine.world().Create("Sprite");
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.SetTexture(std::make_shared<const Texture>(20, 10, Texture::Pack(BLUE)));
    sprite.pixelsPerUnit = 5;  // 4 x 2 units around the object
    Render();
    // The half extents are 2 and 1, so these points lie 0.1 units, one pixel, inside and then
    // outside the edges.
    EXPECT_TRUE(ColorNear(At({1.9f, 0.9f}), BLUE));
    EXPECT_TRUE(ColorNear(At({-1.9f, -0.9f}), BLUE));
    EXPECT_TRUE(ColorNear(At({2.1f, 0}), BLACK));
    EXPECT_TRUE(ColorNear(At({0, 1.1f}), BLACK));
}

TEST_F(RenderSystemTest, LocalSpaceLinesMoveWithTheirObject) {
    GameObject& object = engine.world().Create("Line");
    object.transform().localPosition = {4, 4, 0};
    auto& line = object.AddComponent<LineRendererComponent>();
    line.line.SetPositions({{-2, 0}, {2, 0}});
    line.line.width = 0.6f;
    line.line.color = GREEN;
    // Taken as local, the line runs from (2, 4) to (6, 4). Taken as world points, it runs from
    // (-2, 0) to (2, 0) and the object's position no longer counts.
    line.useWorldSpace = false;
    Render();
    EXPECT_TRUE(ColorNear(At({4, 4}), GREEN));
    EXPECT_TRUE(ColorNear(At({0, 0}), BLACK));
    line.useWorldSpace = true;
    Render();
    EXPECT_TRUE(ColorNear(At({0, 0}), GREEN));
    EXPECT_TRUE(ColorNear(At({4, 4}), BLACK));
}

}  // namespace
}  // namespace engine
