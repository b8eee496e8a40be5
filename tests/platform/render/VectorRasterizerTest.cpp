/*
 * Checks the store of painted vector shapes: which requests share a raster, how large it is and
 * what its texels show. Get looks up a key together with a scale bucket, paints on the first
 * request and returns null for a shape with nothing in it. PaintAhead fills the same store on
 * several threads, so later Get calls find their rasters ready. RasterCount is how the tests tell
 * a new painting from a reused one.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "RenderTestSupport.h"
#include "platform/render/VectorRasterizer.h"

namespace engine {
namespace {

using namespace rendertest;

// 70 and 72 pixels per unit share a bucket and return the same raster. 82.08 and 54.72 each fall
// into another one.
TEST(VectorRasterizer, EachKeyIsPaintedOncePerBucket) {
    VectorRasterizer rasterizer;
    VectorShape head{{Circle({0, 0}, 0.2f, RED)}};
    const auto* first = rasterizer.Get("archer/head", head, 72);
    const auto* again = rasterizer.Get("archer/head", head, 70);  // same bucket
    EXPECT_EQ(first, again);
    EXPECT_EQ(rasterizer.RasterCount(), 1);
    rasterizer.Get("archer/head", head, 72 * 1.14f);
    rasterizer.Get("archer/head", head, 72 * 0.76f);
    EXPECT_EQ(rasterizer.RasterCount(), 3);
    // The same shape under a new key is painted again: the key identifies it, not its geometry.
    rasterizer.Get("giant/head", head, 72);
    EXPECT_EQ(rasterizer.RasterCount(), 4);
}

// Painted ahead on four threads, each wanted raster is painted once and is the one Get paints.
TEST(VectorRasterizer, RastersPaintedAheadAreThoseGetPaints) {
    const VectorShape head{{Circle({0, 0}, 0.2f, RED)}};
    const VectorShape flag{{Square({0, 1}, 1, RED), Square({0, -1}, 1, BLUE)}};
    const VectorShape nothing{{}};
    // Five rasters come out of eight entries: "head" at 72 and 70 share one, 100 and 9 add two,
    // "flag" has one for 16 and one for 300, and "nothing" has none. The repeats check that two
    // threads don't paint the same raster.
    const VectorRasterizer::Wanted wanted[] = {{"head", &head, 72},  {"head", &head, 70}, {"head", &head, 100},
                                               {"flag", &flag, 16},  {"flag", &flag, 16}, {"nothing", &nothing, 16},
                                               {"flag", &flag, 300}, {"head", &head, 9}};
    VectorRasterizer ahead, onDemand;
    RowBands bands(4);
    ahead.PaintAhead(wanted, bands);
    EXPECT_EQ(ahead.RasterCount(), 5);
    for (const VectorRasterizer::Wanted& w : wanted) {
        const auto* painted = ahead.Get(w.key, *w.shape, w.pixelsPerUnit);
        const auto* expected = onDemand.Get(w.key, *w.shape, w.pixelsPerUnit);
        // Both must agree on whether there is a raster before either is read. Only "nothing" has
        // none, and it is skipped below.
        ASSERT_EQ(painted == nullptr, expected == nullptr) << w.key;
        if (!expected) continue;
        const Texture& a = painted->texture;
        const Texture& b = expected->texture;
        // These stop the test on a mismatch because memcmp below reads a's byte count, four per
        // texel, from both textures.
        ASSERT_EQ(a.Width(), b.Width()) << w.key;
        ASSERT_EQ(a.Height(), b.Height()) << w.key;
        EXPECT_EQ(std::memcmp(a.Pixels(), b.Pixels(), static_cast<size_t>(a.Width()) * a.Height() * 4), 0) << w.key;
        // Both carry the table the sampler skips empty texels by.
        EXPECT_TRUE(painted->spans.Fits(a)) << w.key;
        EXPECT_TRUE(expected->spans.Fits(b)) << w.key;
    }
    // Still five after the loop, so Get found the prepared rasters and painted no more.
    EXPECT_EQ(ahead.RasterCount(), 5);
}

// A bucket is the requested scale rounded up, by less than 19 percent. For 72 it lies between 72
// and about 85.7, so rasters are drawn at their size or shrunk, not enlarged and blurred. The
// factor 0.999 only allows for float rounding.
TEST(VectorRasterizer, BucketsNeverMagnifyAndStayClose) {
    for (float ppu : {0.5f, 3.0f, 47.0f, 72.0f, 82.08f, 200.0f, 1000.0f}) {
        float bucket = VectorRasterizer::BucketScale(ppu);
        EXPECT_GE(bucket, ppu * 0.999f) << ppu;
        EXPECT_LT(bucket, ppu * 1.19f) << ppu;
    }
}

TEST(VectorRasterizer, RasterCoversTheShapeWithTransparentPadding) {
    VectorRasterizer rasterizer;
    VectorShape box{{Square({1, 0.5f}, 2, GREEN)}};  // x 0..2, y -0.5..1.5
    const auto* raster = rasterizer.Get("box", box, 16);
    ASSERT_NE(raster, nullptr);
    EXPECT_LE(raster->local.x, 0);
    EXPECT_GE(raster->local.x + raster->local.width, 2);
    EXPECT_LE(raster->local.y, -0.5f);
    EXPECT_GE(raster->local.y + raster->local.height, 1.5f);
    const Texture& t = raster->texture;
    // Clear corners show that the padding exists; with it, filtering at the raster's border fades
    // to nothing instead of cutting off.
    EXPECT_EQ(t.At(0, 0), 0u);
    EXPECT_EQ(t.At(t.Width() - 1, t.Height() - 1), 0u);
    EXPECT_TRUE(ColorNear(t.ColorAt(t.Width() / 2, t.Height() / 2), GREEN));
}

TEST(VectorRasterizer, ShapeUpIsTextureTop) {
    VectorRasterizer rasterizer;
    // Red covers y 0.5 to 1.5 and blue y -1.5 to -0.5, with a gap between. A quarter of the way
    // down the texture is about y 0.75, inside red, and three quarters down is inside blue.
    VectorShape flag{{Square({0, 1}, 1, RED), Square({0, -1}, 1, BLUE)}};
    const auto* raster = rasterizer.Get("flag", flag, 8);
    ASSERT_NE(raster, nullptr);
    const Texture& t = raster->texture;
    EXPECT_TRUE(ColorNear(t.ColorAt(t.Width() / 2, t.Height() / 4), RED));
    EXPECT_TRUE(ColorNear(t.ColorAt(t.Width() / 2, t.Height() * 3 / 4), BLUE));
}

// Callers have to expect null here, and the empty shape adds nothing to the count.
TEST(VectorRasterizer, EmptyShapeHasNoRaster) {
    VectorRasterizer rasterizer;
    EXPECT_EQ(rasterizer.Get("nothing", VectorShape{}, 72), nullptr);
    EXPECT_EQ(rasterizer.RasterCount(), 0);
}

TEST(VectorRasterizer, ExtremeZoomStaysWithinTheTextureLimit) {
    VectorRasterizer rasterizer;
    VectorShape wall{{Square({0, 0}, 30, RED)}};
    // 30 units at 500 pixels each would need 15000 pixels a side. The shape must still get a
    // raster, with both sides held to the limit.
    const auto* raster = rasterizer.Get("wall", wall, 500);
    ASSERT_NE(raster, nullptr);
    EXPECT_LE(raster->texture.Width(), VectorRasterizer::MAX_TEXTURE_SIZE);
    EXPECT_LE(raster->texture.Height(), VectorRasterizer::MAX_TEXTURE_SIZE);
}

TEST(VectorRasterizer, StrokesAndPolylinesPaint) {
    VectorRasterizer rasterizer;
    VectorPrimitive bowString;
    bowString.kind = VectorPrimitive::Kind::POLYLINE;
    bowString.points = {{0, -1}, {0, 1}};
    bowString.hasStroke = true;
    bowString.stroke = WHITE;
    bowString.strokeWidth = 0.5f;
    // The stroke straddles the circle's radius of 1, so it runs from 0.8 to 1.2 around (3, 0). The
    // point (4, 0) is in the middle of it, and its left side at x = 1.8 is clear of the bow
    // string, which ends at 0.25.
    VectorPrimitive ring = Circle({3, 0}, 1, RED);
    ring.hasFill = false;
    ring.hasStroke = true;
    ring.stroke = BLUE;
    ring.strokeWidth = 0.4f;
    const auto* raster = rasterizer.Get("bow", VectorShape{{bowString, ring}}, 10);
    ASSERT_NE(raster, nullptr);
    const Texture& t = raster->texture;
    // Turns a point of the shape into its texel. Rows count down from the top edge, local.y +
    // height, while y counts up. The raster's own pixelsPerUnit is used because its bucket may be
    // finer than the 10 asked for.
    auto at = [&](Vec2 local) {
        int x = static_cast<int>((local.x - raster->local.x) * raster->pixelsPerUnit);
        int y = static_cast<int>((raster->local.y + raster->local.height - local.y) * raster->pixelsPerUnit);
        return t.ColorAt(x, y);
    };
    EXPECT_TRUE(ColorNear(at({0, 0}), WHITE, 0.1f));
    EXPECT_TRUE(ColorNear(at({4, 0}), BLUE, 0.1f));
    EXPECT_FLOAT_EQ(at({3, 0}).a, 0);  // an unfilled ring is hollow
}

}  // namespace
}  // namespace engine
