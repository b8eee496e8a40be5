/*
 * Checks which of two drawn items ends up on top. A sort key compares layer first, then order,
 * then z, where the lower z is drawn later; equal keys fall back to submission order, and screen
 * items come after world items whatever their keys. Some tests render overlapping rectangles and
 * read a pixel, others inspect the sorted indices of the draw list directly.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "platform/render/SortingLayers.h"

namespace engine {
namespace {

using namespace rendertest;

struct SortCase {
    const char* name;
    SortKey first;   // submitted first, drawn in red
    SortKey second;  // submitted second, drawn in blue
    Color onTop;
};

class SortOrderTest : public ::testing::TestWithParam<SortCase> {};

// Two overlapping squares; the colour left in the overlap is the one drawn last.
TEST_P(SortOrderTest, OverlapShowsTheLaterCommand) {
    const SortCase& c = GetParam();
    SoftwareRenderer renderer(SmallScreen(40, 40));
    Camera camera = PixelCamera(40, 40);
    DrawList list;
    // Red covers -10 to 5 on both axes and blue -5 to 10, so the origin lies in both.
    list.AddFilledRect({-10, -10, 15, 15}, RED, c.first);
    list.AddFilledRect({-5, -5, 15, 15}, BLUE, c.second);
    renderer.Render(list, camera);
    EXPECT_TRUE(ColorNear(WorldPixel(renderer, camera, {0, 0}), c.onTop)) << c.name;
}

// Plain layer numbers: the key compares them as integers, and gaps between them don't matter.
const int BACKGROUND = 0, STAGE = 2, UI = 5;

// Red is submitted first, so it wins only where its key puts it later; with equal keys blue stays
// on top. NaN compares false with every number and would upset the sort, so it ranks as 0, and red
// at z -1 covers it.
INSTANTIATE_TEST_SUITE_P(
    Keys, SortOrderTest,
    ::testing::Values(SortCase{"higher layer on top", {STAGE, 0, 0}, {BACKGROUND, 0, 0}, RED},
                      SortCase{"layer beats order", {UI, -5, 0}, {STAGE, 100, 0}, RED},
                      SortCase{"layer beats z", {STAGE, 0, 9}, {BACKGROUND, 0, -9}, RED},
                      SortCase{"higher order on top", {STAGE, 3, 0}, {STAGE, 2, 0}, RED},
                      SortCase{"order beats z", {STAGE, 1, 5}, {STAGE, 0, -5}, RED},
                      SortCase{"lower z covers higher z", {STAGE, 0, -4.5f}, {STAGE, 0, -2.5f}, RED},
                      SortCase{"higher z is covered", {STAGE, 0, -2.5f}, {STAGE, 0, -4.5f}, BLUE},
                      SortCase{"equal keys keep submission order", {STAGE, 1, -3}, {STAGE, 1, -3}, BLUE},
                      SortCase{"NaN depth counts as zero", {STAGE, 0, -1}, {STAGE, 0, std::nanf("")}, RED}),
    [](const auto& info) {
        std::string name = info.param.name;
        // Test names may hold only letters, digits and underscores: "layer beats z" becomes
        // layer_beats_z.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(DrawListSort, ManyEqualKeysStayInSubmissionOrder) {
    DrawList list;
    VectorShape shape;
    // Three orders times two depths give six different keys, each shared by 33 or 34 of the 200
    // items.
    for (int i = 0; i < 200; ++i) list.AddShape(shape, Affine::Identity(), WHITE, {1, i % 3, static_cast<float>(i % 2)});
    auto order = list.SortedIndices(DrawSpace::WORLD);
    ASSERT_EQ(order.size(), 200u);
    for (size_t i = 1; i < order.size(); ++i) {
        const SortKey& a = list.Item(order[i - 1]).key;
        const SortKey& b = list.Item(order[i]).key;
        bool sameKey = a.layer == b.layer && a.order == b.order && a.z == b.z;
        // Indices are submission numbers, so they must rise within a run of equal keys.
        if (sameKey) EXPECT_LT(order[i - 1], order[i]);
        else EXPECT_TRUE(DrawList::DrawsBefore(a, b));
    }
}

TEST(DrawListSort, ScreenItemsDrawAfterWorldItemsWhateverTheirLayer) {
    SoftwareRenderer renderer(SmallScreen(40, 40));
    Camera camera = PixelCamera(40, 40);
    DrawList list;
    // Green has the lowest layer and order and is submitted first, so only its screen space can
    // put it on top.
    list.AddFilledRect({0, 0, 40, 40}, GREEN, {BACKGROUND, -100, 0}, DrawSpace::SCREEN);
    list.AddFilledRect({-20, -20, 40, 40}, RED, {UI, 100, 0});
    renderer.Render(list, camera);
    EXPECT_TRUE(ColorNear(WorldPixel(renderer, camera, {0, 0}), GREEN));
}

TEST(DrawListSort, CacheKeysSurviveLaterAdditions) {
    DrawList list;
    VectorShape shape;
    list.AddVectorShape(shape, "archer/bow", Affine::Identity(), WHITE, {});
    // Adding a second, longer key must not spoil the one stored before it.
    list.AddVectorShape(shape, "giant/club-with-a-long-name", Affine::Identity(), WHITE, {});
    EXPECT_EQ(list.KeyOf(std::get<VectorQuadCommand>(list.Item(0).payload)), "archer/bow");
    EXPECT_EQ(list.KeyOf(std::get<VectorQuadCommand>(list.Item(1).payload)), "giant/club-with-a-long-name");
    list.Clear();
    EXPECT_EQ(list.Size(), 0u);
}

}  // namespace
}  // namespace engine
