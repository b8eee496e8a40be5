// The draw list's clip rectangle: every kind of command is cut at the same pixels (those whose
// centres lie inside), nested clips intersect, and world clips follow the camera.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "RenderTestSupport.h"
#include "platform/render/SortingLayers.h"

namespace engine {
namespace {

using namespace rendertest;

// Screen pixels, y up; the centres of columns 20..59 and rows 10..39 lie inside. The edges sit
// off the pixel grid, so rounding them any other way shows.
constexpr Rect CLIP{20.4f, 10.4f, 39.2f, 29.2f};
constexpr int SCREEN_W = 100, SCREEN_H = 60;

// One parameter of the suite. The name becomes part of the test's name, so it must be unique and
// hold only letters, digits or underscores.
struct CommandCase {
    std::string name;
    std::function<void(DrawList&)> add;  // covers the whole screen in white, or a band across it
    // The default lets the cases that fill the screen leave it out; the polyline sets it, because
    // rows 10..14 and 35..39 stay black there even inside the clip.
    bool band = false;                   // only rows 15..34 (y up) are covered
};

std::shared_ptr<Texture> WhiteTexture() { return std::make_shared<Texture>(4, 4, Texture::Pack(WHITE)); }

// A side of 100 around (50, 30) spans x 0..100 and y -20..80, so no edge of the square falls
// inside the screen and a cut that shows comes from the clip. It's static because the function
// hands out a reference.
const VectorShape& ScreenSquare() {
    static const VectorShape shape{{Square({50, 30}, 100, WHITE)}};
    return shape;
}

class ClipByCommand : public ::testing::TestWithParam<CommandCase> {
protected:
    SoftwareRenderer renderer{SmallScreen(SCREEN_W, SCREEN_H)};
    Camera camera = PixelCamera(SCREEN_W, SCREEN_H);
    DrawList list;
};

// The left edge at 20.4 lies before the centre 20.5 and the right edge at 59.6 after the centre
// 59.5, so columns 20 and 59 must be fully white. A clip that blends its edges would give both
// about 0.6 coverage, far outside ColorNear's tolerance of 0.02.
TEST_P(ClipByCommand, KeepsThePixelsWhoseCentresLieInside) {
    list.PushClip(CLIP);
    GetParam().add(list);
    list.PopClip();
    // The clip is popped before rendering, so this passes only if the list stored it with the
    // command when that was added.
    renderer.Render(list, camera);
    const int top = GetParam().band ? 15 : 10, bottom = GetParam().band ? 34 : 39;
    for (int y : {top, 25, bottom}) {
        SCOPED_TRACE("row " + std::to_string(y));
        EXPECT_TRUE(ColorNear(ScreenPixel(renderer, {20, float(y)}), WHITE)) << "first column, fully";
        EXPECT_TRUE(ColorNear(ScreenPixel(renderer, {59, float(y)}), WHITE)) << "last column, fully";
        EXPECT_TRUE(ColorNear(ScreenPixel(renderer, {19, float(y)}), BLACK));
        EXPECT_TRUE(ColorNear(ScreenPixel(renderer, {60, float(y)}), BLACK));
    }
    // For a band, rows 9 and 40 are black with or without a clip, so checking them would prove
    // nothing.
    if (!GetParam().band) {
        EXPECT_TRUE(ColorNear(ScreenPixel(renderer, {40, 9}), BLACK));
        EXPECT_TRUE(ColorNear(ScreenPixel(renderer, {40, 40}), BLACK));
    }
    EXPECT_EQ(renderer.Stats().drawn, 1);
}

INSTANTIATE_TEST_SUITE_P(
    EveryCommand, ClipByCommand,
    ::testing::Values(
        CommandCase{"FilledRect",
                    [](DrawList& l) { l.AddFilledRect({0, 0, 100, 60}, WHITE, {}, DrawSpace::SCREEN); }},
        CommandCase{"LiveShape",
                    [](DrawList& l) { l.AddShape(ScreenSquare(), Affine::Identity(), WHITE, {}, DrawSpace::SCREEN); }},
        CommandCase{"CachedShape",
                    [](DrawList& l) {
                        l.AddVectorShape(ScreenSquare(), "clip-test-square", Affine::Identity(), WHITE, {},
                                         DrawSpace::SCREEN);
                    }},
        CommandCase{"TexturedQuad",
                    [](DrawList& l) {
                        // The quad holds a bare pointer and is rendered after this lambda has
                        // returned, so the texture has to outlive the call.
                        static const auto texture = WhiteTexture();
                        QuadCommand quad;
                        quad.texture = texture.get();
                        quad.local = {0, 0, 100, 60};
                        l.AddQuad(quad, {}, DrawSpace::SCREEN);
                    }},
        CommandCase{"Line",
                    [](DrawList& l) {
                        // Both ends lie 10 pixels off the screen, so the line's caps can't show;
                        // 20 wide around y = 25 gives the band y 15..35.
                        const Vec2 points[] = {{-10, 25}, {110, 25}};
                        l.AddPolyline(points, 20, WHITE, {}, DrawSpace::SCREEN);
                    },
                    true}),
    [](const auto& info) { return info.param.name; });

// Lit pixels of the frame inside and outside a block of columns [left, right), all rows.
std::pair<int, int> LitInsideAndOutsideColumns(const Texture& frame, int left, int right) {
    // Counting whole columns makes the result independent of which way y runs. The 0.05 threshold
    // takes in the soft edge pixels of glyphs unless they're nearly black.
    int inside = 0, outside = 0;
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x)
            if (frame.ColorAt(x, y).r > 0.05f) (x >= left && x < right ? inside : outside)++;
    return {inside, outside};
}

// Renders the same text without and with the clip and compares the counts. Equality also needs the
// text to fit into rows 10..39, as both counts take in whole columns.
TEST(Clip, CutsTextThroughItsGlyphs) {
    SoftwareRenderer renderer(SmallScreen(SCREEN_W, SCREEN_H));
    Camera camera = PixelCamera(SCREEN_W, SCREEN_H);
    TextStyle style;
    style.size = 24;
    style.color = WHITE;
    style.vertical = VerticalAlign::MIDDLE;
    DrawList list;
    list.AddText("MWMWMWMW", {0, 30}, style, {}, DrawSpace::SCREEN);
    renderer.Render(list, camera);
    const auto [unclippedInside, unclippedOutside] = LitInsideAndOutsideColumns(renderer.Frame(), 20, 60);
    ASSERT_GT(unclippedOutside, 0) << "the text must reach past the clip for this test to mean anything";

    list.Clear();
    list.PushClip(CLIP);
    list.AddText("MWMWMWMW", {0, 30}, style, {}, DrawSpace::SCREEN);
    renderer.Render(list, camera);
    const auto [inside, outside] = LitInsideAndOutsideColumns(renderer.Frame(), 20, 60);
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(inside, unclippedInside) << "inside the clip the text is untouched";
}

TEST(Clip, NestedClipsIntersectAndPopBack) {
    SoftwareRenderer renderer(SmallScreen(SCREEN_W, SCREEN_H));
    DrawList list;
    const Rect whole{0, 0, 100, 60};
    list.AddFilledRect(whole, BLUE, {0, 0, 0}, DrawSpace::SCREEN);
    list.PushClip({10, 10, 50, 40});  // columns 10..59, rows 10..49
    list.PushClip({30, 0, 60, 30});   // within that: columns 30..59, rows 10..29
    // Order 2 puts red above green although green is added later, so each colour shows exactly
    // where its clip reaches.
    list.AddFilledRect(whole, RED, {0, 2, 0}, DrawSpace::SCREEN);
    list.PopClip();
    list.AddFilledRect(whole, GREEN, {0, 1, 0}, DrawSpace::SCREEN);
    list.PopClip();
    EXPECT_FALSE(list.CurrentClip());
    renderer.Render(list, PixelCamera(SCREEN_W, SCREEN_H));

    EXPECT_TRUE(ColorNear(ScreenPixel(renderer, {30, 10}), RED));
    EXPECT_TRUE(ColorNear(ScreenPixel(renderer, {59, 29}), RED));
    EXPECT_TRUE(ColorNear(ScreenPixel(renderer, {29, 20}), GREEN)) << "outer clip only";
    EXPECT_TRUE(ColorNear(ScreenPixel(renderer, {40, 30}), GREEN));
    EXPECT_TRUE(ColorNear(ScreenPixel(renderer, {10, 49}), GREEN));
    EXPECT_TRUE(ColorNear(ScreenPixel(renderer, {60, 20}), BLUE)) << "the inner clip reaches no further";
    EXPECT_TRUE(ColorNear(ScreenPixel(renderer, {9, 20}), BLUE));
    EXPECT_TRUE(ColorNear(ScreenPixel(renderer, {40, 50}), BLUE));
}

TEST(Clip, WorldClipsAreInWorldUnits) {
    SoftwareRenderer renderer(SmallScreen(SCREEN_W, SCREEN_H));
    const Camera camera = PixelCamera(SCREEN_W, SCREEN_H, 10);  // 10 x 6 units, origin in the middle
    DrawList list;
    const SortKey key{SortingLayers().Default(), 0, 0};
    // x = -2 lands at 50 - 2 * 10 = 30 and y = -1 at 30 - 1 * 10 = 20.
    list.PushClip({-2, -1, 4, 2});  // columns 30..69, rows 20..39 from the bottom
    list.AddFilledRect({-5, -3, 10, 6}, WHITE, key);
    renderer.Render(list, camera);
    EXPECT_TRUE(ColorNear(ScreenPixel(renderer, {30, 20}), WHITE));
    EXPECT_TRUE(ColorNear(ScreenPixel(renderer, {69, 39}), WHITE));
    EXPECT_TRUE(ColorNear(ScreenPixel(renderer, {29, 30}), BLACK));
    EXPECT_TRUE(ColorNear(ScreenPixel(renderer, {70, 30}), BLACK));
    EXPECT_TRUE(ColorNear(ScreenPixel(renderer, {50, 19}), BLACK));
    EXPECT_TRUE(ColorNear(ScreenPixel(renderer, {50, 40}), BLACK));
}

TEST(Clip, WhatLiesWhollyOutsideItsClipIsCulled) {
    SoftwareRenderer renderer(SmallScreen(SCREEN_W, SCREEN_H));
    DrawList list;
    list.PushClip({0, 0, 10, 10});
    list.AddFilledRect({50, 30, 10, 10}, WHITE, {}, DrawSpace::SCREEN);
    list.PushClip({50, 30, 10, 10});  // disjoint from the outer one: nothing is left
    // An empty intersection must stay a clip: reported as no clip, it would let the next rectangle
    // fill the screen. The product below is stricter than it looks, since unclamped sides of -40
    // and -20 would give 800.
    EXPECT_TRUE(list.CurrentClip());
    EXPECT_LE(list.CurrentClip()->width * list.CurrentClip()->height, 0);
    list.AddFilledRect({0, 0, 100, 60}, WHITE, {}, DrawSpace::SCREEN);
    renderer.Render(list, PixelCamera(SCREEN_W, SCREEN_H));
    EXPECT_EQ(renderer.Stats().drawn, 0);
    EXPECT_EQ(renderer.Stats().culled, 2);
    EXPECT_TRUE(ColorNear(ScreenPixel(renderer, {55, 35}), BLACK));
    EXPECT_TRUE(ColorNear(ScreenPixel(renderer, {5, 5}), BLACK));
}

TEST(Clip, ClearDropsClipsLeftPushed) {
    DrawList list;
    list.PushClip({0, 0, 10, 10});
    list.Clear();
    EXPECT_FALSE(list.CurrentClip());
    // Items take the clip that's current when they're added, so this one shows that Clear emptied
    // the clip stack as well.
    list.AddFilledRect({0, 0, 5, 5}, WHITE, {}, DrawSpace::SCREEN);
    EXPECT_FALSE(list.Item(0).clip);
}

}  // namespace
}  // namespace engine
