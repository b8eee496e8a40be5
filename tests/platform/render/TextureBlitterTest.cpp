/*
 * Checks how a textured quad is painted into a target texture, first with small cases whose pixels
 * can be worked out by hand, then by comparing the fast drawing path with the plain one. A
 * BlitRequest carries the source, an affine map from the unit square to target pixels, the part of
 * the texture to read and a tint. The comparison builds awkward sources and a busy backdrop, draws
 * the same request three ways on equal copies and demands identical pixels. A span table is
 * optional in a request and must match the source's size to be used.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "platform/render/TextureBlitter.h"

namespace engine {
namespace {

using namespace rendertest;

// 8 x 6 texels, every one a different opaque colour.
Texture Gradient() {
    // Red grows by 30 a column and green by 40 a row, reaching 210 and 200, so neither overflows
    // its byte and no two texels match. The texel at (2, 3) is 0xff3c7855.
    Texture t(8, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) t.Row(y)[x] = 0xff000000u | (x * 30) << 16 | (y * 40) << 8 | 0x55;
    return t;
}

TEST(TextureBlitter, WholePixelPlacementCopiesTexelsExactly) {
    Texture source = Gradient();
    Texture target(20, 20, 0xff000000u);
    // The affine maps the unit square to 8 x 6 pixels with its corner at (5, 7), exactly the
    // texture's size. Each pixel centre then meets a texel centre, and filtering has nothing to
    // blend.
    ASSERT_TRUE(TextureBlitter::Draw(target, {&source, Affine{8, 0, 0, 6, 5, 7}, {0, 0}, {1, 1}, false, WHITE}));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(target.At(5 + x, 7 + y), source.At(x, y)) << x << "," << y;
    // The quad covers columns 5 to 12 and rows 7 to 12. These four pixels lie just beyond its
    // left, right, top and bottom sides and must keep the background.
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
    // Texel x fills the pixel from 12 - x to 13 - x, so column 0 lands on pixel 12 and column 7 on
    // pixel 5. Target row 9 is source row 2, as the quad starts at row 7.
    for (int x = 0; x < 8; ++x) EXPECT_EQ(target.At(12 - x, 9), source.At(x, 2)) << x;
}

TEST(TextureBlitter, MagnificationBlendsNeighbours) {
    Texture source(2, 1);
    source.Row(0)[0] = 0xff000000u;
    source.Row(0)[1] = 0xffffffffu;
    Texture target(40, 1, 0xff000000u);
    // Each texel becomes 20 pixels wide, which puts the two texel centres at 10 and 30.
    ASSERT_TRUE(TextureBlitter::Draw(target, {&source, Affine{40, 0, 0, 1, 0, 0}, {0, 0}, {1, 1}, false, WHITE}));
    // Flat ends beyond the texel centres, a ramp between them.
    EXPECT_EQ(target.At(0, 0), 0xff000000u);
    EXPECT_EQ(target.At(39, 0), 0xffffffffu);
    // From pixel 10 to pixel 28 the sample moves 1/20 of a texel at a time, about 13 levels, so
    // each pixel must be strictly brighter than the one before.
    for (int x = 11; x < 29; ++x) EXPECT_GT(target.At(x, 0) & 0xff, target.At(x - 1, 0) & 0xff) << x;
    // Pixel 20 has its centre at 20.5, which is 20.5 / 20 - 0.5 = 0.525 of the way from black to
    // white: 0.525 * 255 is about 134.
    EXPECT_NEAR(static_cast<int>(target.At(20, 0) & 0xff), 134, 8);
}

TEST(TextureBlitter, TranslucentTintBlendsOver) {
    Texture white(4, 4, 0xffffffffu);
    Texture target(4, 4, 0xff0000ffu);  // blue underneath
    ASSERT_TRUE(TextureBlitter::Draw(target, {&white, Affine{4, 0, 0, 4, 0, 0}, {0, 0}, {1, 1}, false, {1, 0, 0, 0.5f}}));
    Color c = target.ColorAt(2, 2);
    // Half of the red tint plus half of the blue below it. Red would come out as 1 if the tint's
    // colour were not scaled by its alpha.
    EXPECT_TRUE(ColorNear(c, {0.5f, 0, 0.5f, 1}));
}

// Draw reports whether there was anything to paint. A quad without area, one outside the target
// and a missing source must each return false and leave the target's pixels alone.
TEST(TextureBlitter, NothingToDraw) {
    Texture source = Gradient();
    Texture target(10, 10, 0);
    // Both axes of this map run along x, (8, 0) and (16, 0), so its determinant is zero and it
    // can't be inverted to find texels.
    EXPECT_FALSE(TextureBlitter::Draw(target, {&source, Affine{8, 0, 16, 0, 0, 0}, {0, 0}, {1, 1}, false, WHITE}));  // collapsed
    EXPECT_FALSE(TextureBlitter::Draw(target, {&source, Affine{8, 0, 0, 6, 30, 0}, {0, 0}, {1, 1}, false, WHITE}));  // off to the right
    EXPECT_FALSE(TextureBlitter::Draw(target, {nullptr, Affine{8, 0, 0, 6, 0, 0}, {0, 0}, {1, 1}, false, WHITE}));
    EXPECT_TRUE(std::all_of(target.Pixels(), target.Pixels() + 100, [](uint32_t p) { return p == 0; }));
}

// A quad reaching far past int's range (a huge number in content) covers the whole target.
TEST(TextureBlitter, AQuadFarBeyondTheTargetFillsIt) {
    Texture white(4, 4, 0xffffffffu);
    Texture target(10, 10, 0);
    // The quad spans -5e10 to 5e10 across and -1e11 to 2e11 down, while an int ends near 2.1e9.
    // Its bounds have to be limited to the target before they become ints, since converting an
    // out-of-range float is undefined.
    ASSERT_TRUE(TextureBlitter::Draw(target, {&white, Affine{1e11f, 0, 0, 3e11f, -5e10f, -1e11f}, {0, 0}, {1, 1}, false, WHITE}));
    EXPECT_TRUE(std::all_of(target.Pixels(), target.Pixels() + 100, [](uint32_t p) { return p == 0xffffffffu; }));
}

TEST(TextureBlitter, RotatedQuadStaysInsideItsCorners) {
    Texture white(16, 16, 0xffffffffu);
    Texture target(64, 64, 0xff000000u);
    // The rightmost factor applies first: a 30-pixel square is centred on the origin, turned by 45
    // degrees and moved to (32, 32). Its corners end up 15 * sqrt(2), about 21.2 pixels, from the
    // centre.
    Affine diamond = Affine::Translation({32, 32}) * Affine::Rotation(45) * Affine{30, 0, 0, 30, -15, -15};
    ASSERT_TRUE(TextureBlitter::Draw(target, {&white, diamond, {0, 0}, {1, 1}, false, WHITE}));
    EXPECT_EQ(target.At(32, 32), 0xffffffffu);
    // 19 pixels above the centre is still short of the corner at 21.2. The points 14 across and 14
    // down add up to 28, which is past the diamond's edge.
    EXPECT_EQ(target.At(32, 32 - 19), 0xffffffffu);
    EXPECT_EQ(target.At(32 - 14, 32 - 14), 0xff000000u);  // a corner of the square's box, outside the diamond
    EXPECT_EQ(target.At(32 + 14, 32 + 14), 0xff000000u);
}

enum class Source { PADDED, TOUCHING_THE_SIDES, TRANSLUCENT };

// A shape as the rasteriser leaves it: ragged rows of premultiplied texels, some translucent,
// inside transparent padding. TOUCHING_THE_SIDES adds texels on all four outermost rows and
// columns, where the sampler's clamped taps read them beyond the texture; TRANSLUCENT is
// every texel a different partial alpha, no padding, so "over" meets many alphas.
Texture Blob(Source kind) {
    constexpr int W = 13, H = 11;
    Texture t(W, H);
    if (kind == Source::TRANSLUCENT) {
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                // The remainder keeps alpha between 1 and 254, so no texel is fully clear or fully
                // opaque, where a shortcut could apply.
                const uint32_t alpha = 1 + (x * 37 + y * 91) % 254;
                // Each colour is alpha times a fraction of at most one. Premultiplied colours must
                // not exceed their alpha, or blending over a bright pixel could overflow a byte.
                t.Row(y)[x] = alpha << 24 | (alpha * (W - x) / W) << 16 | (alpha * y / H) << 8 | alpha * x / W;
            }
        return t;
    }
    // The row number shifts both ends, so neighbouring rows start and stop at different columns:
    // row 2 fills columns 4 to 9, row 3 columns 3 to 10. At least two clear texels remain on every
    // side.
    for (int y = 2; y < H - 2; ++y)
        for (int x = 2 + (y * 3) % 4; x < W - 2 - (y * 5) % 3; ++x) {
            const uint32_t alpha = (x + y) % 3 == 0 ? 0x80u : 0xffu;
            t.Row(y)[x] = alpha << 24 | (alpha * x / W) << 16 | (alpha * y / H) << 8 | alpha / 2;
        }
    if (kind == Source::TOUCHING_THE_SIDES) {
        t.Row(0)[6] = 0xffff0000u;
        t.Row(H - 1)[3] = 0x80008000u;
        // Rows 5 and 7 already hold texels, so these two leave a gap inside the row. Row 5 had
        // columns 5 to 9; its span now starts at 0 and includes the clear columns 1 to 4.
        t.Row(5)[0] = 0xff0000ffu;
        t.Row(7)[W - 1] = 0x40404040u;
    }
    return t;
}

// An opaque picture whose every pixel differs from its neighbours, so any change shows.
Texture Backdrop() {
    Texture t(48, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) t.Row(y)[x] = 0xff000000u | (x * 5) << 16 | (y * 5) << 8 | ((x + y) * 3 & 0xff);
    return t;
}

// Where a quad goes and which part of the texture it shows. The name becomes the start of a test
// name, so it must be unique and made of letters and digits.
struct PlacementCase {
    const char* name;
    Affine pixelFromUnit;
    // Beyond [0, 1) the edge texels stretch, and clamped taps read them.
    Vec2 uvOffset{0, 0};
    Vec2 uvScale{1, 1};
};

// The sizes are relative to Blob's 13 x 11 texels and the 48 x 48 target: "wholePixels" is one to
// one, "magnified" 3.3 times as large, "shrunk" a little over half. Negative scales mirror, and
// the rotated quads turn about a point near the target's centre. "stretchedEdges" reads u from
// -0.4 to 1.3, beyond the texture on both sides.
const PlacementCase PLACEMENTS[] = {
    {"wholePixels", {13, 0, 0, 11, 3, 4}},
    {"magnified", {42.9f, 0, 0, 36.3f, 1.3f, 2.7f}},
    {"shrunk", {7.1f, 0, 0, 5.9f, 10.2f, 10.6f}},
    {"mirrored", {-20.3f, 0, 0, 17.5f, 30.4f, 5.2f}},
    {"upsideDown", {19, 0, 0, -23.4f, 6.5f, 40.1f}},
    {"beyondTheTarget", {60, 0, 0, 50, -9.6f, -7.3f}},
    {"rotated30", Affine::Translation({24, 24}) * Affine::Rotation(30) * Affine{31, 0, 0, 27, -15.5f, -13.5f}},
    {"rotated90", Affine::Translation({24.3f, 23.8f}) * Affine::Rotation(90) * Affine{29, 0, 0, 25, -14.5f, -12.5f}},
    {"rotated200", Affine::Translation({23.6f, 24.2f}) * Affine::Rotation(200) * Affine{33, 0, 0, 21, -16.5f, -10.5f}},
    {"steep", Affine::Translation({24, 24}) * Affine::Rotation(84) * Affine{45, 0, 0, 9, -22.5f, -4.5f}},
    {"sheared", {25, 3.7f, 9.2f, 19, 4.1f, 5.9f}},
    {"stretchedEdges", {40, 0, 0, 38, 4.3f, 5.1f}, {-0.4f, -0.3f}, {1.7f, 1.6f}},
    {"stretchedRotated", Affine::Translation({24, 24}) * Affine::Rotation(-35) * Affine{36, 0, 0, 30, -18, -15},
     {-0.35f, -0.25f}, {1.6f, 1.5f}},
};

struct SpanCase {
    PlacementCase placement;
    Source source;
    bool tinted;
    bool clipped;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SpanCase. Failures then show the placement's name instead of raw bytes.
void PrintTo(const SpanCase& c, std::ostream* out) { *out << c.placement.name; }

class TextureBlitterFastPaths : public ::testing::TestWithParam<SpanCase> {};

// Draw's shortcuts (the SSE interior, upright rows read along one pair of texel rows, the span
// table's skipped pixels) leave the picture exactly as the plain sampler paints it.
TEST_P(TextureBlitterFastPaths, DrawThePlainSamplersPixels) {
    const SpanCase& c = GetParam();
    const Texture source = Blob(c.source);
    const TexelSpans spans(source);
    const PixelRect clip = c.clipped ? PixelRect{5, 7, 31, 29} : PixelRect{0, 0, 48, 48};
    const Color tint = c.tinted ? Color{0.8f, 0.5f, 0.3f, 0.6f} : WHITE;
    BlitRequest request{&source, c.placement.pixelFromUnit, c.placement.uvOffset, c.placement.uvScale, false, tint};
    // Three equal backdrops, one for each way of drawing, so that blending starts from the same
    // pixels.
    Texture plain = Backdrop(), sampled = Backdrop(), skipped = Backdrop();
    ASSERT_TRUE(TextureBlitter::DrawPlain(plain, request, clip));
    ASSERT_TRUE(TextureBlitter::Draw(sampled, request, clip));
    // Set only now, so the Draw above ran without a table. A difference in "sampled" thus points
    // at the sampling, and one in "skipped" alone at the skipping.
    request.spans = &spans;
    ASSERT_TRUE(TextureBlitter::Draw(skipped, request, clip));
    const Texture untouched = Backdrop();
    int changed = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            // Exact equality, with no tolerance: a fast path that rounds differently by one level
            // fails, and the first such pixel is named.
            ASSERT_EQ(sampled.At(x, y), plain.At(x, y)) << "pixel " << x << "," << y;
            ASSERT_EQ(skipped.At(x, y), plain.At(x, y)) << "pixel " << x << "," << y << ", spans skipped";
            changed += plain.At(x, y) != untouched.At(x, y);
        }
    // Three untouched backdrops would also be equal, so the request must have changed something.
    EXPECT_GT(changed, 0);
}

// Every combination of 13 placements, 3 sources, tint and clip: 156 cases. A new placement adds
// 12.
std::vector<SpanCase> SpanCases() {
    std::vector<SpanCase> cases;
    for (const PlacementCase& placement : PLACEMENTS)
        for (Source source : {Source::PADDED, Source::TOUCHING_THE_SIDES, Source::TRANSLUCENT})
            for (bool tinted : {false, true})
                for (bool clipped : {false, true}) cases.push_back({placement, source, tinted, clipped});
    return cases;
}

// Joins the case's parts into a unique name such as "rotated30_padded_tinted_clipped".
INSTANTIATE_TEST_SUITE_P(Placements, TextureBlitterFastPaths, ::testing::ValuesIn(SpanCases()), [](const auto& info) {
    const SpanCase& c = info.param;
    const char* source = c.source == Source::PADDED ? "_padded"
                         : c.source == Source::TOUCHING_THE_SIDES ? "_touchingTheSides"
                                                                  : "_translucent";
    return std::string(c.placement.name) + source +
           (c.tinted ? "_tinted" : "") + (c.clipped ? "_clipped" : "");
});

TEST(TextureBlitter, SpansOfAnotherSizeAreIgnored) {
    const Texture source = Blob(Source::TOUCHING_THE_SIDES);
    BlitRequest request{&source, {26, 0, 0, 22, 3.5f, 2.5f}, {0, 0}, {1, 1}, false, WHITE};
    Texture sampled = Backdrop(), withWrong = Backdrop();
    TextureBlitter::Draw(sampled, request);
    const TexelSpans other(Texture(12, 11));  // all empty: used, it would skip every pixel
    request.spans = &other;
    TextureBlitter::Draw(withWrong, request);
    EXPECT_TRUE(std::equal(sampled.Pixels(), sampled.Pixels() + 48 * 48, withWrong.Pixels()));
    // Without this the test could pass with nothing drawn. The temporary backdrop lives until the
    // comparison has finished.
    EXPECT_FALSE(std::equal(sampled.Pixels(), sampled.Pixels() + 48 * 48, Backdrop().Pixels()));
}

}  // namespace
}  // namespace engine
