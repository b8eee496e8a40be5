/*
 * Checks how rectangles get their place and size from anchors, pivot, anchored position and size
 * delta, and how canvases scale to the screen and map points to and from it. Tests change a layout
 * or the tree and read the result straight away without running a frame, so results must follow
 * parent changes immediately. Two tables cover the layout arithmetic and the canvas scale; the
 * remaining tests cover rotation, reparenting, nested canvases and a canvas in the world.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../../CaseNames.h"
#include "UiTestSupport.h"
#include "platform/render/Camera.h"

namespace engine {
namespace {

class RectTransformTest : public uitest::UiTest {};

// Compares with a small tolerance, because bounds pass through several float transforms before
// they are read.
void ExpectRectNear(Rect actual, Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// Size is the span between the anchors plus sizeDelta. The pivot sits at anchoredPosition from the
// point that lies at the pivot's own fraction of that span. HorizontalBand, for example: the width
// is 200 - 40 = 160 and the height 0 + 30; the pivot is at (0, 0 + 5), the bottom middle, so the
// rectangle starts at (-80, 5).
struct LayoutCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected;  // in the parent's space: the parent is 200 x 100 around its centre
};

class RectLayout : public uitest::UiTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(RectLayout, PlacesTheRectangleInItsParent) {
    const LayoutCase& c = GetParam();
    GameObject& parent = root().CreateChild("Parent");
    auto& parentRect = parent.AddComponent<RectTransform>();
    parentRect.SetAnchors({0, 0}, {0, 0});
    parentRect.pivot = {0.5f, 0.5f};
    parentRect.anchoredPosition = {300, 200};  // its centre, in canvas units
    parentRect.sizeDelta = {200, 100};
    auto& rect = parent.CreateChild("Child").AddComponent<RectTransform>();
    rect.SetAnchors(c.anchorMin, c.anchorMax);
    rect.pivot = c.pivot;
    rect.anchoredPosition = c.anchoredPosition;
    rect.sizeDelta = c.sizeDelta;

    // Bounds come in canvas units. Taking off the parent's centre at (300, 200) turns them into
    // the space the table uses.
    const Rect bounds = rect.CanvasBounds();
    ExpectRectNear({bounds.x - 300, bounds.y - 200, bounds.width, bounds.height}, c.expected);
    EXPECT_NEAR(rect.Size().x, c.expected.width, 1e-3f);
    EXPECT_NEAR(rect.Size().y, c.expected.height, 1e-3f);
}

// Covers point anchors, anchors stretched on one or both axes and pivots off the centre. With
// point anchors the span is 0 and sizeDelta is the size itself; with stretched ones a negative
// sizeDelta becomes a margin, as 200 - 20 = 180 in StretchedWithMargins.
INSTANTIATE_TEST_SUITE_P(
    AnchorsAndPivots, RectLayout,
    ::testing::Values(
        LayoutCase{"Centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {50, 40}, {-15, 0, 50, 40}},
        LayoutCase{"TopLeftCorner", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {30, 30}, {-95, 15, 30, 30}},
        LayoutCase{"BottomRightCorner", {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {20, 20}, {70, -40, 20, 20}},
        LayoutCase{"PivotAtTheRightEdge", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0.5f}, {0, 0}, {40, 20}, {-40, -10, 40, 20}},
        LayoutCase{"StretchedWithMargins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {-90, -45, 180, 90}},
        LayoutCase{"StretchedAndShifted", {0, 0}, {1, 1}, {0, 0}, {7, 3}, {0, 0}, {-93, -47, 200, 100}},
        LayoutCase{"HorizontalBand", {0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 5}, {-40, 30}, {-80, 5, 160, 30}},
        LayoutCase{"RightHalf", {0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, -50, 100, 100}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RectTransformTest, ScaleAndRotationTurnAboutThePivot) {
    RectTransform& parent = Element(root(), "Parent", {100, 100, 200, 200});
    auto& rect = parent.gameObject().CreateChild("Child").AddComponent<RectTransform>();
    rect.pivot = {0, 0};  // centre anchors: the pivot sits at the parent's centre (200, 200)
    rect.sizeDelta = {40, 10};
    // The pivot is the lower left corner, so it stays at (200, 200) and the size grows away from
    // it: 40 * 2 by 10 * 3.
    rect.transform().localScale = {2, 3, 1};
    ExpectRectNear(rect.CanvasBounds(), {200, 200, 80, 30});
    rect.transform().localScale = {1, 1, 1};
    // A quarter turn anticlockwise sends the 40-long side up and the 10-high side to the left, so
    // the box around it starts at x = 200 - 10 and measures 10 by 40.
    rect.transform().localRotation = 90;
    ExpectRectNear(rect.CanvasBounds(), {190, 200, 10, 40});
}

TEST_F(RectTransformTest, SetSizeGivesTheSizeUnderStretchedAnchors) {
    RectTransform& parent = Element(root(), "Parent", {0, 0, 300, 100});
    auto& rect = parent.gameObject().CreateChild("Child").AddComponent<RectTransform>();
    rect.SetAnchors({0, 0}, {0.5f, 1});
    // The anchors span half of 300 and all of 100, that is 150 by 100. SetSize stores the
    // difference: 120 - 150 = -30 and 40 - 100 = -60.
    rect.SetSize({120, 40});
    EXPECT_EQ(rect.sizeDelta, (Vec2{-30, -60}));
    EXPECT_NEAR(rect.Size().x, 120, 1e-4f);
    EXPECT_NEAR(rect.Size().y, 40, 1e-4f);
}

// Bounds are read before each move as well as after it, so a cached layout that isn't renewed
// would show up as the old rectangle.
TEST_F(RectTransformTest, AMovedElementIsLaidOutInItsNewParent) {
    RectTransform& wide = Element(root(), "Wide", {0, 0, 200, 100});
    RectTransform& small = Element(root(), "Small", {300, 300, 50, 40});
    auto& filler = wide.gameObject().CreateChild("Filler").AddComponent<RectTransform>();
    filler.SetAnchors({0, 0}, {1, 1});
    filler.sizeDelta = {0, 0};
    ExpectRectNear(filler.CanvasBounds(), {0, 0, 200, 100});
    filler.gameObject().SetParent(&small.gameObject(), false);
    ExpectRectNear(filler.CanvasBounds(), {300, 300, 50, 40});
    EXPECT_EQ(filler.ParentRect(), &small);
    // Anchored to the wide one's corner, which sits where the canvas's does; then it follows.
    small.gameObject().SetParent(&wide.gameObject(), false);
    // The filler is two levels below, so a change has to reach grandchildren and not just direct
    // children: 300 + 10 = 310.
    wide.anchoredPosition = {10, 0};
    ExpectRectNear(filler.CanvasBounds(), {310, 300, 50, 40});
}

// The direct parent decides. An object without a rectangle counts as size 0, and the filler
// doesn't look further up to the canvas. Adding or destroying the parent's rectangle takes effect
// at the next read.
TEST_F(RectTransformTest, AParentRectangleAddedLaterTakesOverTheLayout) {
    GameObject& bare = root().CreateChild("Bare");
    auto& filler = bare.CreateChild("Filler").AddComponent<RectTransform>();
    filler.SetAnchors({0, 0}, {1, 1});
    filler.sizeDelta = {0, 0};
    EXPECT_EQ(filler.Size(), (Vec2{0, 0})) << "nothing to stretch over";
    auto& rect = bare.AddComponent<RectTransform>();
    rect.sizeDelta = {200, 100};
    EXPECT_EQ(filler.Size(), (Vec2{200, 100}));
    engine.world().Destroy(rect);
    EXPECT_EQ(filler.Size(), (Vec2{0, 0}));
}

// While it is a root, a canvas ignores its own anchors and sizeDelta but keeps them, so the values
// set here come into force once it is nested.
TEST_F(RectTransformTest, ACanvasMovedIntoAnotherBecomesAPlainElementAndBackOnItsOwn) {
    UiCanvas& inner = MakeCanvas("Inner");
    auto& innerRect = *inner.GetComponent<RectTransform>();
    innerRect.SetAnchors({0, 0}, {0, 0});
    innerRect.anchoredPosition = {10, 20};
    innerRect.sizeDelta = {100, 50};
    EXPECT_EQ(innerRect.Size(), (Vec2{1280, 720})) << "a root canvas fills the screen";
    inner.gameObject().SetParent(&root(), false);
    EXPECT_FALSE(inner.IsRootCanvas());
    ExpectRectNear(innerRect.CanvasBounds(), {10, 20, 100, 50});
    // Just the canvas component goes. Its object stays as the parent, so inner becomes a root
    // without leaving its place in the tree.
    engine.world().Destroy(*canvas);
    EXPECT_TRUE(inner.IsRootCanvas()) << "the canvas above is gone";
    EXPECT_EQ(innerRect.Size(), (Vec2{1280, 720}));
}

// A screen size, the width or height match, and the pixels per canvas unit expected from them
// against the 1280 x 720 reference.
struct ScreenCase {
    Vec2 screen;
    float match;
    float scale;
    CanvasScaleMode mode = CanvasScaleMode::SCALE_WITH_SCREEN_SIZE;
};

class ScaleToFit : public uitest::UiTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScaleToFit, FitsTheReferenceResolutionToTheScreen) {
    const ScreenCase& c = GetParam();
    canvas->scaleMode = c.mode;
    canvas->matchWidthOrHeight = c.match;
    // The screen gives two ratios, width / 1280 and height / 720. Match 0 takes the first, 1 the
    // second, and 0.5 their geometric mean: 2560 x 720 gives 2 and 1, so sqrt(2). Expanding takes
    // the smaller one, as 0.75 for 960 x 720.
    canvas->SetScreenSize(c.screen);
    EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f);
    EXPECT_NEAR(canvas->Size().x, c.screen.x / c.scale, 1e-2f);
    EXPECT_NEAR(canvas->Size().y, c.screen.y / c.scale, 1e-2f);

    // A corner button keeps its place and scales with the screen.
    auto& corner = root().CreateChild("Corner").AddComponent<RectTransform>();
    corner.SetAnchors({1, 1}, {1, 1});
    // With the pivot in the upper right corner, local (0, 0) is that corner and (-100, -50) the
    // opposite one. At scale 1.5 on a 1920-wide screen the right edge is at 1920 - 20 * 1.5 =
    // 1890.
    corner.pivot = {1, 1};
    corner.anchoredPosition = {-20, -10};
    corner.sizeDelta = {100, 50};
    Vec2 topRight, bottomLeft;
    // ASSERT ends the test if the mapping fails, before the points are compared.
    ASSERT_TRUE(corner.LocalToScreen({0, 0}, topRight));
    ASSERT_TRUE(corner.LocalToScreen({-100, -50}, bottomLeft));
    EXPECT_NEAR(topRight.x, c.screen.x - 20 * c.scale, 1e-2f);
    EXPECT_NEAR(topRight.y, c.screen.y - 10 * c.scale, 1e-2f);
    EXPECT_NEAR(topRight.x - bottomLeft.x, 100 * c.scale, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(ScreenShapes, ScaleToFit,
                         ::testing::Values(ScreenCase{{1280, 720}, 0.5f, 1}, ScreenCase{{1920, 1080}, 0.5f, 1.5f},
                                           ScreenCase{{640, 360}, 0.5f, 0.5f},
                                           ScreenCase{{2560, 720}, 0.5f, std::sqrt(2.0f)},
                                           ScreenCase{{1280, 1440}, 0.5f, std::sqrt(2.0f)},
                                           ScreenCase{{2560, 720}, 0, 2}, ScreenCase{{2560, 720}, 1, 1},
                                           // Expanding ignores the match and keeps the whole reference on screen.
                                           ScreenCase{{2560, 720}, 0, 1, CanvasScaleMode::EXPAND},
                                           ScreenCase{{960, 720}, 1, 0.75f, CanvasScaleMode::EXPAND},
                                           ScreenCase{{1920, 1440}, 0.5f, 1.5f, CanvasScaleMode::EXPAND}),
                         [](const auto& info) {
                             // The mode has to be part of the name: 2560 x 720 with match 0 is
                             // listed for both modes, and test names must be unique.
                             const bool expands = info.param.mode == CanvasScaleMode::EXPAND;
                             return casenames::CaseName(info.param.screen.x, "By", info.param.screen.y,
                                                        expands ? "Expand" : "Match", info.param.match);
                         });

TEST_F(RectTransformTest, ScreenPointsMapIntoAWorldCanvasThroughItsCamera) {
    Camera camera(1280, 720);  // 5 units of half height: 72 pixels per unit, origin at the centre
    GameObject& bar = engine.world().Create("HealthBar");
    bar.transform().localPosition = {3, 2, 0};
    // At this scale 100 canvas units are one world unit, so the bar is 1 wide and 0.2 high around
    // (3, 2).
    bar.transform().localScale = {0.01f, 0.01f, 1};
    auto& barRect = bar.AddComponent<RectTransform>();
    barRect.sizeDelta = {100, 20};
    auto& barCanvas = bar.AddComponent<UiCanvas>();
    barCanvas.renderMode = CanvasRenderMode::WORLD;

    auto& fill = bar.CreateChild("Fill").AddComponent<RectTransform>();
    fill.sizeDelta = {50, 10};
    Vec2 local;
    EXPECT_FALSE(fill.ScreenToLocal({0, 0}, local)) << "no camera, no mapping";
    barCanvas.worldCamera = &camera;
    // The point is (0.25, 0.05) from the bar's centre, which divided by 0.01 is (25, 5): the upper
    // right corner of the 50 x 10 fill.
    const Vec2 screen = camera.WorldToScreen({3.25f, 2.05f});
    ASSERT_TRUE(fill.ScreenToLocal(screen, local));
    EXPECT_NEAR(local.x, 25, 1e-2f);
    EXPECT_NEAR(local.y, 5, 1e-2f);
    Vec2 back;
    // Mapping back must return the same pixel, so the two directions are checked against each
    // other as well as against the numbers above.
    ASSERT_TRUE(fill.LocalToScreen(local, back));
    EXPECT_NEAR(back.x, screen.x, 1e-2f);
    EXPECT_NEAR(back.y, screen.y, 1e-2f);
}

}  // namespace
}  // namespace engine
