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

struct BandCase {
    const char* name;
    int threads;
    int height;
};

const BandCase BAND_CASES[] = {
    {"OneThread", 1, 100}, {"FourThreads", 4, 100}, {"FewerRowsThanBands", 4, 5},
    {"OneRow", 4, 1},      {"NoRows", 4, 0},        {"UnevenSplit", 3, 97},
};

class RowBandsCover : public ::testing::TestWithParam<BandCase> {};

TEST_P(RowBandsCover, EveryRowExactlyOnceInEachRun) {
    RowBands bands(GetParam().threads);
    for (int run = 0; run < 3; ++run) {
        std::vector<std::atomic<int>> painted(static_cast<size_t>(GetParam().height));
        bands.Run(GetParam().height, [&](int top, int bottom) {
            for (int row = top; row < bottom; ++row) ++painted[static_cast<size_t>(row)];
        });
        for (size_t row = 0; row < painted.size(); ++row) EXPECT_EQ(painted[row].load(), 1) << "row " << row;
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, RowBandsCover, ::testing::ValuesIn(BAND_CASES), casenames::ByName);

// Turned, scaled and tinted figures in a crowd, under and over a live shape and a clip, with
// text: enough blits between the live items to be drawn in bands.
void FillCrowd(DrawList& list, const VectorShape& figure, const VectorShape& banner) {
    const SortKey key{SortingLayers().Default(), 0, 0};
    for (int i = 0; i < 60; ++i) {
        const Vec2 at{static_cast<float>(i % 12) * 8 - 44, static_cast<float>(i / 12) * 7 - 16};
        const Affine place = Affine::TranslateRotateScale(at, static_cast<float>(i * 17), {0.6f + 0.01f * i, 1});
        list.AddVectorShape(figure, "figure", place, Color{1, 1, 1, 0.4f + 0.01f * i}, key);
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
    ASSERT_EQ(banded.Threads(), 4);
    single.Render(list, camera);
    banded.Render(list, camera);
    const Texture& a = single.Frame();
    const Texture& b = banded.Frame();
    EXPECT_EQ(std::memcmp(a.Pixels(), b.Pixels(), static_cast<size_t>(a.Width()) * a.Height() * 4), 0);
    EXPECT_EQ(single.Stats().drawn, banded.Stats().drawn);
    EXPECT_EQ(single.Stats().culled, banded.Stats().culled);
}

}  // namespace
}  // namespace engine
