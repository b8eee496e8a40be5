#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "platform/render/TextureBlitter.h"

namespace engine {
namespace {

using namespace rendertest;

// 8 x 6 texels, every one a different opaque colour.
Texture Gradient() {
    Texture t(8, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) t.Row(y)[x] = 0xff000000u | (x * 30) << 16 | (y * 40) << 8 | 0x55;
    return t;
}

TEST(TextureBlitter, WholePixelPlacementCopiesTexelsExactly) {
    Texture source = Gradient();
    Texture target(20, 20, 0xff000000u);
    ASSERT_TRUE(TextureBlitter::Draw(target, {&source, Affine{8, 0, 0, 6, 5, 7}, {0, 0}, {1, 1}, false, WHITE}));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(target.At(5 + x, 7 + y), source.At(x, y)) << x << "," << y;
    EXPECT_EQ(target.At(4, 7), 0xff000000u);
    EXPECT_EQ(target.At(13, 7), 0xff000000u);
    EXPECT_EQ(target.At(5, 6), 0xff000000u);
    EXPECT_EQ(target.At(5, 13), 0xff000000u);
}

TEST(TextureBlitter, MirroredPlacementReversesTheTexels) {
    Texture source = Gradient();
    Texture target(20, 20, 0xff000000u);
    // x runs right to left: the texture's left column lands on the right.
    ASSERT_TRUE(TextureBlitter::Draw(target, {&source, Affine{-8, 0, 0, 6, 13, 7}, {0, 0}, {1, 1}, false, WHITE}));
    for (int x = 0; x < 8; ++x) EXPECT_EQ(target.At(12 - x, 9), source.At(x, 2)) << x;
}

TEST(TextureBlitter, MagnificationBlendsNeighbours) {
    Texture source(2, 1);
    source.Row(0)[0] = 0xff000000u;
    source.Row(0)[1] = 0xffffffffu;
    Texture target(40, 1, 0xff000000u);
    ASSERT_TRUE(TextureBlitter::Draw(target, {&source, Affine{40, 0, 0, 1, 0, 0}, {0, 0}, {1, 1}, false, WHITE}));
    // Flat ends beyond the texel centres, a ramp between them.
    EXPECT_EQ(target.At(0, 0), 0xff000000u);
    EXPECT_EQ(target.At(39, 0), 0xffffffffu);
    for (int x = 11; x < 29; ++x) EXPECT_GT(target.At(x, 0) & 0xff, target.At(x - 1, 0) & 0xff) << x;
    EXPECT_NEAR(static_cast<int>(target.At(20, 0) & 0xff), 134, 8);
}

TEST(TextureBlitter, TranslucentTintBlendsOver) {
    Texture white(4, 4, 0xffffffffu);
    Texture target(4, 4, 0xff0000ffu);  // blue underneath
    ASSERT_TRUE(TextureBlitter::Draw(target, {&white, Affine{4, 0, 0, 4, 0, 0}, {0, 0}, {1, 1}, false, {1, 0, 0, 0.5f}}));
    Color c = target.ColorAt(2, 2);
    EXPECT_TRUE(ColorNear(c, {0.5f, 0, 0.5f, 1}));
}

TEST(TextureBlitter, NothingToDraw) {
    Texture source = Gradient();
    Texture target(10, 10, 0);
    EXPECT_FALSE(TextureBlitter::Draw(target, {&source, Affine{8, 0, 16, 0, 0, 0}, {0, 0}, {1, 1}, false, WHITE}));  // collapsed
    EXPECT_FALSE(TextureBlitter::Draw(target, {&source, Affine{8, 0, 0, 6, 30, 0}, {0, 0}, {1, 1}, false, WHITE}));  // off to the right
    EXPECT_FALSE(TextureBlitter::Draw(target, {nullptr, Affine{8, 0, 0, 6, 0, 0}, {0, 0}, {1, 1}, false, WHITE}));
    EXPECT_TRUE(std::all_of(target.Pixels(), target.Pixels() + 100, [](uint32_t p) { return p == 0; }));
}

// A quad reaching far past int's range (a huge number in content) covers the whole target.
TEST(TextureBlitter, AQuadFarBeyondTheTargetFillsIt) {
    Texture white(4, 4, 0xffffffffu);
    Texture target(10, 10, 0);
    ASSERT_TRUE(TextureBlitter::Draw(target, {&white, Affine{1e11f, 0, 0, 3e11f, -5e10f, -1e11f}, {0, 0}, {1, 1}, false, WHITE}));
    EXPECT_TRUE(std::all_of(target.Pixels(), target.Pixels() + 100, [](uint32_t p) { return p == 0xffffffffu; }));
}

TEST(TextureBlitter, RotatedQuadStaysInsideItsCorners) {
    Texture white(16, 16, 0xffffffffu);
    Texture target(64, 64, 0xff000000u);
    Affine diamond = Affine::Translation({32, 32}) * Affine::Rotation(45) * Affine{30, 0, 0, 30, -15, -15};
    ASSERT_TRUE(TextureBlitter::Draw(target, {&white, diamond, {0, 0}, {1, 1}, false, WHITE}));
    EXPECT_EQ(target.At(32, 32), 0xffffffffu);
    EXPECT_EQ(target.At(32, 32 - 19), 0xffffffffu);
    EXPECT_EQ(target.At(32 - 14, 32 - 14), 0xff000000u);  // a corner of the square's box, outside the diamond
    EXPECT_EQ(target.At(32 + 14, 32 + 14), 0xff000000u);
}

}  // namespace
}  // namespace engine
