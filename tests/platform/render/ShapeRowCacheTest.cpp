/*
 * Checks a cache that keeps a shape's painted rows together with the pixels that lay under them,
 * so that a later paint over the same pixels can copy the rows back. Claim hands out the entry for
 * a shape, tint, placement and area; Keep fills it, and Restore writes its rows only if the target
 * still holds the pixels seen by Keep. EndFrame closes a frame, drops entries not claimed during
 * it and lets the next frame find the others. The first tests drive the cache by hand on small
 * textures; the last compares whole frames from a long-lived renderer with those of new ones.
 */
#include <gtest/gtest.h>

#include <functional>

#include "RenderTestSupport.h"
#include "platform/render/ShapeRowCache.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/render/SortingLayers.h"

namespace engine {
namespace {

using namespace rendertest;

// PAINTED is not the red of PANEL: the cache never paints a shape itself, so a pixel of this value
// can only have come from the kept rows.
constexpr uint32_t GREY = 0xff808080u, WHITE_PIXEL = 0xffffffffu, PAINTED = 0xff00ff00u;

const VectorShape PANEL{{Square({0, 0}, 4, RED)}};
const Affine PLACED{2, 0, 0, 2, 10, 6};
// Left, top, right, bottom, with right and bottom exclusive: columns 4 to 11 and rows 2 to 7,
// which leaves a grey margin all round in the 16 by 10 target.
const PixelRect AREA{4, 2, 12, 8};

// A target of grey pixels, and the same area as if a shape had painted it.
Texture Grey() { return Texture(16, 10, GREY); }
// Only as large as the area, 8 by 6, so its row 0 belongs to target row AREA.top, while Keep and
// Restore are given rows of the target.
Texture Painted() { return Texture(AREA.right - AREA.left, AREA.bottom - AREA.top, PAINTED); }

TEST(ShapeRowCache, KeptRowsComeBackOverTheSamePixels) {
    ShapeRowCache cache;
    ShapeRowCache::Entry* entry = cache.Claim(PANEL, RED, PLACED, AREA);
    ASSERT_NE(entry, nullptr);
    Texture target = Grey();
    EXPECT_FALSE(entry->Restore(target, AREA.top, AREA.bottom)) << "nothing is kept before the first paint";
    // Keep only records and leaves the target alone, which is why the area's first row is still
    // grey further down.
    entry->Keep(target, Painted(), AREA.top, AREA.bottom);
    // A band may ask for part of what was kept: here rows 3 and 4 out of 2 to 7.
    ASSERT_TRUE(entry->Restore(target, AREA.top + 1, AREA.top + 3));
    EXPECT_EQ(target.At(AREA.left, AREA.top), GREY) << "rows outside the asked ones stay";
    EXPECT_EQ(target.At(AREA.left, AREA.top + 1), PAINTED);
    EXPECT_EQ(target.At(AREA.right - 1, AREA.top + 2), PAINTED);
    EXPECT_EQ(target.At(AREA.right, AREA.top + 2), GREY) << "columns past the area stay";
    EXPECT_EQ(target.At(AREA.left, AREA.top + 3), GREY);
}

// One differing pixel anywhere in the asked rows must refuse the whole restore. The first and last
// corners catch a comparison that stops a row or column short.
TEST(ShapeRowCache, AChangedPixelUnderAnyRowPaintsAgain) {
    struct Case {
        const char* name;
        int x, y;
    };
    for (const Case& c : {Case{"first row, first column", AREA.left, AREA.top},
                          Case{"last row, last column", AREA.right - 1, AREA.bottom - 1},
                          Case{"middle", 7, 5}}) {
        ShapeRowCache cache;
        ShapeRowCache::Entry* entry = cache.Claim(PANEL, RED, PLACED, AREA);
        Texture target = Grey();
        entry->Keep(target, Painted(), AREA.top, AREA.bottom);
        target.Row(c.y)[c.x] = WHITE_PIXEL;
        const Texture changed = target;
        EXPECT_FALSE(entry->Restore(target, AREA.top, AREA.bottom)) << c.name;
        // All 160 pixels of the target are compared. When only the last row differs, the rows
        // before it must not have been written either, so checking has to finish before copying
        // starts.
        EXPECT_TRUE(std::equal(changed.Pixels(), changed.Pixels() + 160, target.Pixels())) << c.name << ": nothing written";
    }
}

// Rows 2 to 4 are kept out of 2 to 7. Restoring exactly those must work although the rest of the
// area was never painted.
TEST(ShapeRowCache, OnlyTheRowsKeptComeBack) {
    ShapeRowCache cache;
    ShapeRowCache::Entry* entry = cache.Claim(PANEL, RED, PLACED, AREA);
    Texture target = Grey();
    entry->Keep(target, Painted(), AREA.top, AREA.top + 3);
    EXPECT_TRUE(entry->Restore(target, AREA.top, AREA.top + 3));
    EXPECT_FALSE(entry->Restore(target, AREA.top + 2, AREA.top + 4)) << "a band reaching an unpainted row";
}

TEST(ShapeRowCache, AShapePaintedAnotherWayStartsAfresh) {
    const VectorShape moved{{Square({0.5f, 0}, 4, RED)}};
    const VectorShape restroked{{[] {
        VectorPrimitive p = Square({0, 0}, 4, RED);
        p.hasStroke = true;
        p.strokeWidth = 0.5f;
        return p;
    }()}};
    const VectorShape twice{{Square({0, 0}, 4, RED), Square({0, 0}, 4, RED)}};
    struct Case {
        const char* name;
        const VectorShape* shape;
        Color tint;
        Affine placed;
        PixelRect area;
    };
    // Each case differs from the first claim in a single respect, except that a shift by a whole
    // pixel takes the area along with it.
    for (const Case& c : {Case{"a primitive moved", &moved, RED, PLACED, AREA},
                          Case{"a stroke added", &restroked, RED, PLACED, AREA},
                          Case{"a primitive more", &twice, RED, PLACED, AREA},
                          Case{"another tint", &PANEL, {1, 0, 0, 0.5f}, PLACED, AREA},
                          Case{"shifted a pixel", &PANEL, RED, {2, 0, 0, 2, 11, 6}, {5, 2, 13, 8}},
                          Case{"shifted a fraction", &PANEL, RED, {2, 0, 0, 2, 10.25f, 6}, AREA}}) {
        ShapeRowCache cache;
        Texture target = Grey();
        cache.Claim(PANEL, RED, PLACED, AREA)->Keep(target, Painted(), AREA.top, AREA.bottom);
        // Within a frame, a second claim gets an entry of its own even for an equal shape. Only
        // after EndFrame could the kept entry be found again, so without this call the cases would
        // pass without testing the match.
        cache.EndFrame();
        ShapeRowCache::Entry* again = cache.Claim(*c.shape, c.tint, c.placed, c.area);
        ASSERT_NE(again, nullptr) << c.name;
        // The target is still all grey, as it was at Keep, so the pixels underneath give no reason
        // to refuse; the changed claim must.
        EXPECT_FALSE(again->Restore(target, c.area.top, c.area.bottom)) << c.name;
    }
}

TEST(ShapeRowCache, EachShapeOfAFrameHasItsOwnRowsAndUnpaintedOnesGo) {
    ShapeRowCache cache;
    ShapeRowCache::Entry* first = cache.Claim(PANEL, RED, PLACED, AREA);
    ShapeRowCache::Entry* second = cache.Claim(PANEL, RED, PLACED, AREA);
    EXPECT_NE(first, second) << "the same panel twice in a frame, one over the other";
    Texture target = Grey();
    first->Keep(target, Painted(), AREA.top, AREA.bottom);
    cache.EndFrame();
    // Equal claims are handed out again from the kept entries, so a shape drawn in every frame
    // gets its rows back.
    EXPECT_EQ(cache.Claim(PANEL, RED, PLACED, AREA), first) << "the next frame finds the kept one";
    EXPECT_TRUE(first->Restore(target, AREA.top, AREA.bottom));
    cache.EndFrame();
    EXPECT_EQ(cache.Size(), 1u) << "the second panel was not painted in the last frame";
    // No claim came before this call, so the remaining entry goes too.
    cache.EndFrame();
    EXPECT_EQ(cache.Size(), 0u);
}

TEST(ShapeRowCache, ShapesPastTheLimitAreNotKept) {
    ShapeRowCache cache;
    // No EndFrame comes between these claims, so equal panels each take a slot and fill the cache.
    // Past the limit Claim returns null, and callers must be ready for that.
    for (size_t i = 0; i < ShapeRowCache::MAX_ENTRIES; ++i) ASSERT_NE(cache.Claim(PANEL, RED, PLACED, AREA), nullptr);
    EXPECT_EQ(cache.Claim(PANEL, RED, PLACED, AREA), nullptr);
}

// Frames of a HUD over a changing world, painted by one renderer frame after frame, must equal
// each frame painted by a fresh renderer: kept rows never show through where a fresh paint
// would differ.
class ShapeRowsAcrossFrames : public ::testing::Test {
protected:
    static constexpr int WIDTH = 120, HEIGHT = 90;

    // Frame `n`: world squares that move on frame 3 only, under screen panels with soft edges,
    // one whose tint changes on frame 5 and one that moves a fraction of a pixel on frame 6.
    void Frame(DrawList& list, int n) {
        const SortKey world{layers.Default(), 0, 0}, hud{layers.Default(), 1, 0};
        for (int i = 0; i < 12; ++i) {
            // The shift holds for frame 3 alone, so the pixels under the panels change twice: on
            // frame 3 and again on frame 4, when the squares return.
            const float x = -50.0f + 9 * i + (n == 3 ? 1.5f : 0), y = -30.0f + 5 * i;
            list.AddShape(block, Affine::TranslateRotateScale({x, y}, 0, {1, 1}), Color{1, 1, 1, 1}, world);
        }
        for (int i = 0; i < 20; ++i) {
            // Neighbouring panels lie closer together than their size and overlap, so a panel's
            // underlying pixels include the panels before it. When panel 5 changes its tint, rows
            // kept for panel 6 can go stale as well.
            const float x = 10.5f + 5.3f * i, y = 12.25f + 3.7f * i;
            const Color tint = i == 5 && n >= 5 ? Color{0.5f, 1, 1, 0.8f} : Color{1, 1, 1, 1};
            const Vec2 at = i == 9 && n >= 6 ? Vec2{x + 0.3f, y} : Vec2{x, y};
            list.AddShape(panel, Affine::TranslateRotateScale(at, 7.0f * i, {1, 1}), tint, hud, DrawSpace::SCREEN);
        }
    }

    // Returns a copy of the frame, which stays valid after the renderer paints again or is
    // destroyed.
    Texture Painted(SoftwareRenderer& renderer, int n) {
        DrawList list;
        Frame(list, n);
        renderer.Render(list, camera);
        return renderer.Frame();
    }

    RenderSettings Settings() const {
        RenderSettings settings = SmallScreen(WIDTH, HEIGHT);
        settings.paintThreads = 4;
        return settings;
    }

    SortingLayers layers;
    Camera camera = PixelCamera(WIDTH, HEIGHT, 1);
    VectorShape block{{Square({0, 0}, 14, BLUE)}};
    VectorShape panel{{[] {
        // Fill and stroke are translucent, so the world shows through and rows kept over an older
        // world would be visible.
        VectorPrimitive p = VectorPrimitive::Rect({0, 0}, {13.3f, 7.6f}, Color{0.2f, 0.8f, 0.4f, 0.6f}, 2);
        p.hasStroke = true;
        p.stroke = Color{1, 1, 1, 0.9f};
        p.strokeWidth = 1.2f;
        return p;
    }()}};
};

TEST_F(ShapeRowsAcrossFrames, EveryFrameEqualsAFreshPaint) {
    // This renderer lives through all the frames and carries its kept rows along, while the one
    // inside the loop starts empty each time.
    SoftwareRenderer kept(Settings());
    for (int n = 0; n < 8; ++n) {
        SoftwareRenderer fresh(Settings());
        const Texture expected = Painted(fresh, n);
        const Texture actual = Painted(kept, n);
        ASSERT_TRUE(std::equal(expected.Pixels(), expected.Pixels() + WIDTH * HEIGHT, actual.Pixels())) << "frame " << n;
    }
}

}  // namespace
}  // namespace engine
