/*
 * Draws text through the software renderer and judges the result by the pixels of its finished
 * frame. A test fills a DrawList, renders it with a pixel-sized camera, then scans the frame,
 * either counting lit or coloured pixels or comparing it with plain black. MeasureText supplies
 * the box that drawn text is held to, so measuring and drawing must agree on style, draw space and
 * camera. The last test leaves the renderer out and drives TextRenderer directly, since the cache
 * ages only when a frame is ended.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "platform/Log.h"

namespace engine {
namespace {

using namespace rendertest;

struct Box {
    int left, top, right, bottom;  // pixel rows run down; right and bottom exclusive
};

// Lit pixels inside and outside a box of the frame.
std::pair<int, int> LitInsideAndOutside(const Texture& frame, Box box) {
    int inside = 0, outside = 0;
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x) {
            // Only the red channel is read, so this works for white text on black; green or blue
            // text would count as unlit. The 0.05 threshold ignores the faintest edge pixels.
            if (frame.ColorAt(x, y).r < 0.05f) continue;
            bool in = x >= box.left && x < box.right && y >= box.top && y < box.bottom;
            (in ? inside : outside)++;
        }
    return {inside, outside};
}

struct AlignCase {
    HorizontalAlign horizontal;
    VerticalAlign vertical;
};

class TextAlignment : public ::testing::TestWithParam<AlignCase> {};

// Measures the text first, works out from the anchor where that box must lie, and then requires
// lit pixels inside it and none outside. An alignment that moved the text the wrong way would
// leave pixels outside the box.
TEST_P(TextAlignment, DrawsInsideItsMeasuredBoxOnly) {
    SoftwareRenderer renderer(SmallScreen(200, 100));
    Camera camera = PixelCamera(200, 100);
    TextStyle style;
    style.size = 20;
    style.horizontal = GetParam().horizontal;
    style.vertical = GetParam().vertical;
    style.color = WHITE;
    const std::string text = "Statue 40\ngold";
    Vec2 size = renderer.MeasureText(text, style, DrawSpace::SCREEN, camera);
    ASSERT_GT(size.x, 20);
    ASSERT_GT(size.y, 40);  // two lines
    DrawList list;
    // 50 is half the frame's height, so the anchor falls on pixel row 50 whether y is counted up
    // or down.
    Vec2 anchor{100, 50};
    list.AddText(text, anchor, style, {}, DrawSpace::SCREEN);
    renderer.Render(list, camera);
    int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    // The anchor is the box's left edge, its middle or its right edge. With w = 80 the box starts
    // at column 100, 60 or 20.
    int left = style.horizontal == HorizontalAlign::LEFT ? 100 : style.horizontal == HorizontalAlign::CENTER ? 100 - w / 2 : 100 - w;
    int top = style.vertical == VerticalAlign::TOP ? 50 : style.vertical == VerticalAlign::MIDDLE ? 50 - h / 2 : 50 - h;
    // The extra pixel on each side makes up for cutting the size to whole pixels and for the
    // integer halving. A centred width of 81.6 really spans 59.2 to 140.8; here w is 81 and left
    // is 60, so the widened box takes in columns 59 to 141.
    auto [inside, outside] = LitInsideAndOutside(renderer.Frame(), {left - 1, top - 1, left + w + 1, top + h + 1});
    EXPECT_GT(inside, 50);
    EXPECT_EQ(outside, 0);
}

// A case named by where it puts the text: "TopLeft", "MiddleCentre", ...
std::string AlignName(const ::testing::TestParamInfo<AlignCase>& info) {
    // Both tables are indexed by enumerator value, so their order must follow the enums' own. The
    // names become part of the test names, which must be unique and may hold no spaces or dashes.
    constexpr const char* HORIZONTAL[] = {"Left", "Centre", "Right"};
    constexpr const char* VERTICAL[] = {"Top", "Middle", "Bottom"};
    return std::string(VERTICAL[static_cast<int>(info.param.vertical)]) +
           HORIZONTAL[static_cast<int>(info.param.horizontal)];
}

// Three cases along the diagonal use each name in AlignName's tables once, without running all
// nine pairs.
INSTANTIATE_TEST_SUITE_P(Anchors, TextAlignment,
                         ::testing::Values(AlignCase{HorizontalAlign::LEFT, VerticalAlign::TOP},
                                           AlignCase{HorizontalAlign::CENTER, VerticalAlign::MIDDLE},
                                           AlignCase{HorizontalAlign::RIGHT, VerticalAlign::BOTTOM}),
                         AlignName);

// World text is measured in units but drawn in pixels, so a height between 2.5 and 5 shows that
// MeasureText divided by the camera's scale: the same text measured in pixels would be about 30.
TEST(TextRendering, ColourAndWorldSizeApply) {
    SoftwareRenderer renderer(SmallScreen(200, 100));
    Camera camera = PixelCamera(200, 100, 10);  // 10 pixels per unit
    TextStyle style;
    style.size = 3;  // 30 pixels
    style.bold = true;
    style.color = GREEN;
    Vec2 measured = renderer.MeasureText("HH", style, DrawSpace::WORLD, camera);
    EXPECT_GT(measured.y, 2.5f);
    EXPECT_LT(measured.y, 5.0f);
    DrawList list;
    list.AddText("HH", {-5, 2}, style, {});
    renderer.Render(list, camera);
    int green = 0, otherColour = 0;
    const Texture& frame = renderer.Frame();
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x) {
            Color c = frame.ColorAt(x, y);
            if (c.g > 0.5f) ++green;
            // Smoothed edges of green text on black are only darker greens, so any red or blue
            // means that the colour was not applied to the whole glyph.
            if (c.r > 0.05f || c.b > 0.05f) ++otherColour;
        }
    EXPECT_GT(green, 100);
    EXPECT_EQ(otherColour, 0);
}

TEST(TextRendering, MissingFontIsLoggedOnceAndSkipped) {
    RenderSettings settings = SmallScreen(50, 50);
    settings.fonts.regularPath = "/nonexistent/NoSuchFont.ttf";
    SoftwareRenderer renderer(settings);
    Camera camera = PixelCamera(50, 50);
    // The capture starts after the renderer is built, so the one line counted below has to come
    // from drawing or measuring, not from the constructor.
    LogCapture log;
    DrawList list;
    TextStyle style;
    style.size = 12;
    list.AddText("lost", {10, 30}, style, {}, DrawSpace::SCREEN);
    list.AddText("lost again", {10, 10}, style, {}, DrawSpace::SCREEN);
    renderer.Render(list, camera);
    // Two texts in two frames, and the measurement after them, need the missing font five times in
    // all, yet only one line may reach the log.
    renderer.Render(list, camera);
    EXPECT_EQ(renderer.MeasureText("lost", style, DrawSpace::SCREEN, camera), (Vec2{0, 0}));
    int fontLines = 0;
    for (const auto& line : log.Lines())
        if (line.find("[Render]") == 0 && line.find("NoSuchFont.ttf") != std::string::npos) ++fontLines;
    EXPECT_EQ(fontLines, 1);
    const Texture& frame = renderer.Frame();
    // The skipped text must leave the frame as it was cleared: opaque black in all 2500 pixels.
    EXPECT_TRUE(std::all_of(frame.Pixels(), frame.Pixels() + 50 * 50, [](uint32_t p) { return p == 0xff000000u; }));
}

TEST(TextRendering, UnusedLinesLeaveTheCache) {
    TextRenderer text;
    text.Layout("old score", 16, false, HorizontalAlign::LEFT, VerticalAlign::TOP);
    EXPECT_EQ(text.CachedLineCount(), 1u);
    // Runs FRAMES_KEPT_UNUSED + 2 frames, enough for the old line to pass its limit. The new line
    // is laid out again before each EndFrame, so it stays and the count comes back to one.
    for (int frame = 0; frame <= TextRenderer::FRAMES_KEPT_UNUSED + 1; ++frame) {
        text.Layout("new score", 16, false, HorizontalAlign::LEFT, VerticalAlign::TOP);
        text.EndFrame();
    }
    EXPECT_EQ(text.CachedLineCount(), 1u);
}

}  // namespace
}  // namespace engine
