// Painting in bands of rows on several threads gives the very pixels of painting on one.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <vector>

#include "../../CaseNames.h"
#include "RenderTestSupport.h"
#include "platform/render/RowBands.h"
#include "platform/render/SortingLayers.h"

namespace engine {
namespace {

using namespace rendertest;

// One split to try: `threads` painters share `height` rows.
struct BandCase {
    const char* name;
    int threads;
    int height;
};

// The split must hold where rows don't divide evenly: 97 rows over 3 threads leave one over after
// 32 each, a single row can occupy only one of four threads, and zero rows leave nothing to paint.
const BandCase BAND_CASES[] = {
    {"OneThread", 1, 100}, {"FourThreads", 4, 100}, {"FewerRowsThanBands", 4, 5},
    {"OneRow", 4, 1},      {"NoRows", 4, 0},        {"UnevenSplit", 3, 97},
};

class RowBandsCover : public ::testing::TestWithParam<BandCase> {};

// The same RowBands serves three runs, so its threads must be ready for new work after finishing a
// round. With height 0 the vector is empty and no count is checked; the case then asks only that
// Run comes back.
TEST_P(RowBandsCover, EveryRowExactlyOnceInEachRun) {
    RowBands bands(GetParam().threads);
    for (int run = 0; run < 3; ++run) {
        // New counters for each run keep a row missed in one run from being hidden by a row
        // painted twice in another. They are atomic because bands count from several threads: two
        // bands sharing a row then give a plain 2 instead of a data race.
        std::vector<std::atomic<int>> painted(static_cast<size_t>(GetParam().height));
        bands.Run(GetParam().height, [&](int top, int bottom) {
            for (int row = top; row < bottom; ++row) ++painted[static_cast<size_t>(row)];
        });
        // Reading here relies on Run returning only once all bands are done.
        for (size_t row = 0; row < painted.size(); ++row) EXPECT_EQ(painted[row].load(), 1) << "row " << row;
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, RowBandsCover, ::testing::ValuesIn(BAND_CASES), casenames::ByName);

// Turned, scaled and tinted figures in a crowd, under and over a live shape and a clip, with
// text: enough blits between the live items to be drawn in bands.
void FillCrowd(DrawList& list, const VectorShape& figure, const VectorShape& banner) {
    // Everything in the crowd shares one key, so submission order alone decides what covers what.
    const SortKey key{SortingLayers().Default(), 0, 0};
    for (int i = 0; i < 60; ++i) {
        // Twelve columns 8 apart and five rows 7 apart: figure 30 sits in column 6 of row 2, at
        // (4, -2).
        const Vec2 at{static_cast<float>(i % 12) * 8 - 44, static_cast<float>(i / 12) * 7 - 16};
        const Affine place = Affine::TranslateRotateScale(at, static_cast<float>(i * 17), {0.6f + 0.01f * i, 1});
        // Opacity climbs from 0.4 to 0.99, so figures blend with what lies below and a wrong
        // painting order would change the pixels.
        list.AddVectorShape(figure, "figure", place, Color{1, 1, 1, 0.4f + 0.01f * i}, key);
        // The rectangle lands after figure 30, with 31 figures under it and 29 over it. The clip
        // opens after figure 40 and so cuts figures 41 to 59, but not the banner and text added
        // after PopClip.
        if (i == 30) list.AddFilledRect({-20, -5, 40, 10}, {0, 0, 1, 0.5f}, key);
        if (i == 40) list.PushClip({-30, -12, 50, 20});
    }
    list.PopClip();
    list.AddVectorShape(banner, "banner", Affine::Translation({0, 14}), Color{}, key);
    TextStyle style;
    style.size = 6;
    style.color = WHITE;
    list.AddText("Bands", {-20, 10}, style, key);
}

TEST(RowBands, AFramePaintedInBandsMatchesOnePaintedByOneThread) {
    const VectorShape figure{{Square({0, 0}, 5, RED), Circle({0, 4}, 2, GREEN)}};
    const VectorShape banner{{Square({0, 0}, 30, BLUE)}};
    DrawList list;
    FillCrowd(list, figure, banner);
    const Camera camera = PixelCamera(200, 120, 2);
    RenderSettings one = SmallScreen(200, 120), four = SmallScreen(200, 120);
    one.paintThreads = 1;
    four.paintThreads = 4;
    SoftwareRenderer single(one), banded(four);
    // If both renderers ran on one thread, the comparison below would prove nothing.
    ASSERT_EQ(banded.Threads(), 4);
    single.Render(list, camera);
    banded.Render(list, camera);
    const Texture& a = single.Frame();
    const Texture& b = banded.Frame();
    // Byte for byte, four to a pixel, with no tolerance for rounding.
    EXPECT_EQ(std::memcmp(a.Pixels(), b.Pixels(), static_cast<size_t>(a.Width()) * a.Height() * 4), 0);
    EXPECT_EQ(single.Stats().drawn, banded.Stats().drawn);
    EXPECT_EQ(single.Stats().culled, banded.Stats().culled);
}

// Small live shapes at fractional places, many across the edges between bands, over a crowd.
// Inside a clip they are painted on the whole canvas at once; outside one they are gathered
// with the blits and painted band by band.
void FillPanels(DrawList& list, const std::vector<VectorShape>& panels, bool clipped) {
    const SortKey key{SortingLayers().Default(), 0, 0};
    // Panel places stay within about 20 units of the origin, so this clip cuts nothing away and
    // changes only the way the panels are painted.
    if (clipped) list.PushClip({-1000, -1000, 2000, 2000});
    for (size_t i = 0; i < panels.size(); ++i) {
        const Vec2 at{static_cast<float>(i % 16) * 2.53f - 20, static_cast<float>(i / 16) * 1.17f - 11};
        list.AddShape(panels[i], Affine::TranslateRotateScale(at, static_cast<float>(i * 11), {1, 1}), Color{}, key);
    }
    if (clipped) list.PopClip();
}

std::vector<VectorShape> Panels() {
    std::vector<VectorShape> panels;
    for (int i = 0; i < 320; ++i) {
        // Every third panel is opaque; the others run from about 0.35 to 0.83 in alpha, so both
        // plain overwriting and blending occur.
        const Color color{0.2f + 0.002f * i, 0.9f - 0.0025f * i, 0.5f, i % 3 == 0 ? 1 : 0.35f + 0.0015f * i};
        VectorPrimitive p = i % 2 ? Circle({0, 0}, 1.3f + 0.005f * i, color)
                                  : VectorPrimitive::Rect({0, 0}, {2.4f + 0.01f * i, 1.7f}, color, 0.6f);
        // i % 4 == 1 holds only for odd i, so the stroke falls on every second circle and on no
        // rectangle.
        p.hasStroke = i % 4 == 1;
        p.strokeWidth = 0.3f;
        panels.push_back({{p}});
    }
    return panels;
}

TEST(RowBands, LiveShapesPaintedBandByBandMatchThemPaintedOnTheWholeCanvas) {
    const VectorShape figure{{Square({0, 0}, 5, RED), Circle({0, 4}, 2, GREEN)}};
    const VectorShape banner{{Square({0, 0}, 30, BLUE)}};
    const std::vector<VectorShape> panels = Panels();
    DrawList gathered, whole, crowdOnly;
    for (DrawList* list : {&gathered, &whole, &crowdOnly}) FillCrowd(*list, figure, banner);
    FillPanels(gathered, panels, false);
    FillPanels(whole, panels, true);
    RenderSettings settings = SmallScreen(200, 120);
    settings.paintThreads = 4;
    SoftwareRenderer renderer(settings);
    const Camera camera = PixelCamera(200, 120, 5);
    auto frame = [&](const DrawList& list) {
        renderer.Render(list, camera);
        const Texture& f = renderer.Frame();
        // A copy, since the same renderer paints the next list and its frame would then hold other
        // pixels.
        return std::vector<uint32_t>(f.Pixels(), f.Pixels() + static_cast<size_t>(f.Width()) * f.Height());
    };
    const std::vector<uint32_t> banded = frame(gathered);
    EXPECT_TRUE(banded == frame(whole));
    // Without this check the test would also pass if neither list showed its panels.
    EXPECT_FALSE(banded == frame(crowdOnly)) << "the panels show";
}

}  // namespace
}  // namespace engine
