/*
 * Renders short draw lists into a small frame and compares single pixels with positions worked out
 * by hand. The shared fixture holds renderer, camera, list and sort key; a test adds commands to
 * the list, renders, then samples the frame. Samples are taken either by world position, which
 * goes through the camera and flips y, or straight from the frame, whose rows count down from the
 * top. Derived fixtures add a marked shape for transforms and a two-coloured texture for texture
 * coordinates.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/render/SortingLayers.h"

namespace engine {
namespace {

using namespace rendertest;

class RendererPixelTest : public ::testing::Test {
protected:
    SoftwareRenderer renderer{SmallScreen(100, 80)};
    // The world origin is at column 50, 40 pixels up; x runs from -25 to 25 and y from -20 to 20.
    Camera camera = PixelCamera(100, 80, 2);  // 50 x 40 world units in view
    DrawList list;
    SortKey key{SortingLayers().Default(), 0, 0};
};

TEST_F(RendererPixelTest, FilledRectCoversExactlyItsArea) {
    list.AddFilledRect({-5, -5, 10, 6}, RED, key);  // columns 40..59, rows 38..49 (y up, rows down)
    renderer.Render(list, camera);
    const Texture& frame = renderer.Frame();
    EXPECT_TRUE(ColorNear(frame.ColorAt(40, 38), RED));
    EXPECT_TRUE(ColorNear(frame.ColorAt(59, 49), RED));
    EXPECT_TRUE(ColorNear(frame.ColorAt(50, 44), RED));
    EXPECT_TRUE(ColorNear(frame.ColorAt(39, 44), BLACK));
    EXPECT_TRUE(ColorNear(frame.ColorAt(60, 44), BLACK));
    EXPECT_TRUE(ColorNear(frame.ColorAt(50, 37), BLACK));
    EXPECT_TRUE(ColorNear(frame.ColorAt(50, 50), BLACK));
}

TEST_F(RendererPixelTest, AResizedPictureIsDrawnWholeAtItsNewSize) {
    renderer.Resize(160, 80);
    const Camera wide = PixelCamera(160, 80, 2);
    list.AddFilledRect({-40, -20, 80, 40}, RED, key);  // the whole 80 x 40 world units in view
    renderer.Render(list, wide);
    EXPECT_EQ(renderer.Frame().Width(), 160);
    EXPECT_EQ(renderer.Frame().Height(), 80);
    for (int x : {0, 80, 159}) EXPECT_TRUE(ColorNear(renderer.Frame().ColorAt(x, 40), RED)) << x;
}

TEST_F(RendererPixelTest, WorldYGrowsUpTheScreen) {
    list.AddFilledRect({-2, 10, 4, 4}, GREEN, key);
    renderer.Render(list, camera);
    EXPECT_TRUE(ColorNear(WorldPixel(renderer, camera, {0, 12}), GREEN));
    EXPECT_TRUE(ColorNear(WorldPixel(renderer, camera, {0, -12}), BLACK));
    EXPECT_LT(camera.WorldToScreen({0, 12}).y, renderer.Height());
    // Read without the camera helper, so a wrong flip there can't hide a wrong flip in the
    // renderer: y = 12 is 24 pixels above the middle.
    EXPECT_TRUE(ColorNear(renderer.Frame().ColorAt(50, 40 - 24), GREEN));
}

// A circle with a blue marker on its +x side, rasterized once and drawn transformed.
class AttachmentTest : public RendererPixelTest {
protected:
    // The square spans x 0.5..0.9 and y -0.2..0.2, wholly inside the circle, and shows on top
    // because it comes second.
    VectorShape marked{{Circle({0, 0}, 1, RED), Square({0.7f, 0}, 0.4f, BLUE)}};
};

TEST_F(AttachmentTest, RotationTurnsTheMarker) {
    // The marker's centre (0.7, 0) turns to (0, 0.7) and scales to (0, 2.8). The two red samples
    // are where it would be with no turn or with a turn the other way.
    Affine transform = Affine::TranslateRotateScale({0, 0}, 90, {4, 4});
    list.AddVectorShape(marked, "marked", transform, WHITE, key);
    renderer.Render(list, camera);
    EXPECT_TRUE(ColorNear(WorldPixel(renderer, camera, {0, 2.8f}), BLUE, 0.05f));
    EXPECT_TRUE(ColorNear(WorldPixel(renderer, camera, {2.8f, 0}), RED, 0.05f));
    EXPECT_TRUE(ColorNear(WorldPixel(renderer, camera, {0, -2.8f}), RED, 0.05f));
}

TEST_F(AttachmentTest, ScaleSetsTheDrawnRadius) {
    Affine transform = Affine::TranslateRotateScale({5, -3}, 0, {6, 3});  // an ellipse 12 x 6 around (5, -3)
    list.AddVectorShape(marked, "marked", transform, WHITE, key);
    renderer.Render(list, camera);
    // The half axes are 6 and 3, so 5.5 and 2.6 fall inside and 6.6 and 3.5 outside; the marker
    // lands at 0.7 * 6 = 4.2.
    EXPECT_TRUE(ColorNear(WorldPixel(renderer, camera, {5 - 5.5f, -3}), RED, 0.05f));
    EXPECT_TRUE(ColorNear(WorldPixel(renderer, camera, {5 - 6.6f, -3}), BLACK, 0.05f));
    EXPECT_TRUE(ColorNear(WorldPixel(renderer, camera, {5, -3 + 2.6f}), RED, 0.05f));
    EXPECT_TRUE(ColorNear(WorldPixel(renderer, camera, {5, -3 + 3.5f}), BLACK, 0.05f));
    EXPECT_TRUE(ColorNear(WorldPixel(renderer, camera, {5 + 4.2f, -3}), BLUE, 0.05f));
}

TEST_F(AttachmentTest, TintMultipliesAndFadesTheRaster) {
    list.AddVectorShape(marked, "marked", Affine::Scaling({5, 5}), Color{1, 1, 1, 0.5f}, key);
    renderer.Render(list, camera);
    // Half-transparent red over black.
    EXPECT_TRUE(ColorNear(WorldPixel(renderer, camera, {-2, 0}), Color{0.5f, 0, 0, 1}));
}

TEST_F(AttachmentTest, EdgesAreAntiAliased) {
    list.AddVectorShape(marked, "marked", Affine::Scaling({10, 10}), WHITE, key);
    renderer.Render(list, camera);
    int partial = 0;
    const Texture& frame = renderer.Frame();
    // Row 30 is about 10 pixels above the centre of a circle 20 pixels in radius, so it crosses
    // the slanted edge on both sides and passes above the marker.
    for (int x = 0; x < frame.Width(); ++x) {
        float r = frame.ColorAt(x, 30).r;
        if (r > 0.05f && r < 0.95f) ++partial;
    }
    EXPECT_GE(partial, 1);
}

TEST_F(RendererPixelTest, RendersTheSameFrameTwice) {
    VectorShape shape{{Circle({0, 0}, 1, RED)}};
    for (int i = 0; i < 30; ++i)
        list.AddVectorShape(shape, "dot", Affine::TranslateRotateScale({i - 15.0f, i * 0.3f - 5}, i * 12.0f, {3, 2}),
                            Color{0.2f + i * 0.02f, 1, 1, 0.7f}, {key.layer, 0, -static_cast<float>(i)});
    renderer.Render(list, camera);
    // A copy, since the next Render draws into the renderer's frame again. The shapes overlap and
    // are translucent, so a changed drawing order would alter pixels.
    Texture first = renderer.Frame();
    renderer.Render(list, camera);
    ASSERT_EQ(first.Width(), renderer.Frame().Width());
    EXPECT_TRUE(std::equal(first.Pixels(), first.Pixels() + 100 * 80, renderer.Frame().Pixels()));
}

TEST_F(RendererPixelTest, OffscreenCommandsAreCulled) {
    VectorShape shape{{Circle({0, 0}, 1, RED)}};
    list.AddVectorShape(shape, "dot", Affine::Translation({0, 0}), WHITE, key);
    list.AddVectorShape(shape, "dot", Affine::Translation({40, 0}), WHITE, key);
    list.AddFilledRect({-10, 30, 2, 2}, RED, key);
    renderer.Render(list, camera);
    EXPECT_EQ(renderer.Stats().drawn, 1);
    EXPECT_EQ(renderer.Stats().culled, 2);
}

// Red on the left half, blue on the right, for material offset and tiling.
class MaterialTest : public RendererPixelTest {
protected:
    Texture halves{8, 1};
    void SetUp() override {
        for (int x = 0; x < 8; ++x) halves.Row(0)[x] = Texture::Pack(x < 4 ? RED : BLUE);
    }
    QuadCommand Quad() const {
        QuadCommand quad;
        quad.texture = &halves;
        // 40 units across 8 texels makes each texel 5 units wide, with the colour change at x = 0.
        quad.local = {-20, -10, 40, 20};
        return quad;
    }
};

TEST_F(MaterialTest, PlainQuadStretchesTheTexture) {
    list.AddQuad(Quad(), key);
    renderer.Render(list, camera);
    EXPECT_TRUE(ColorNear(WorldPixel(renderer, camera, {-15, 0}), RED));
    EXPECT_TRUE(ColorNear(WorldPixel(renderer, camera, {15, 0}), BLUE));
    EXPECT_TRUE(ColorNear(WorldPixel(renderer, camera, {-21, 0}), BLACK));
}

TEST_F(MaterialTest, OffsetShiftsARepeatingTexture) {
    QuadCommand quad = Quad();
    quad.repeat = true;
    // x = -15 has u = 5 / 40 + 0.5 = 0.625, in the blue half; x = 15 has 1.375, which wraps to
    // 0.375, in the red.
    quad.uvOffset = {0.5f, 0};
    list.AddQuad(quad, key);
    renderer.Render(list, camera);
    EXPECT_TRUE(ColorNear(WorldPixel(renderer, camera, {-15, 0}), BLUE));
    EXPECT_TRUE(ColorNear(WorldPixel(renderer, camera, {15, 0}), RED));
    // Where the texture wraps, its last texel blends into its first.
    Color seam = WorldPixel(renderer, camera, {-0.25f, 0});
    // Here u is 0.994, or 7.95 texels, between the centres of the last texel and the repeated
    // first one, so red and blue mix about evenly.
    EXPECT_GT(seam.r, 0.3f);
    EXPECT_GT(seam.b, 0.3f);
}

TEST_F(MaterialTest, TilingRepeatsTheTexture) {
    QuadCommand quad = Quad();
    quad.repeat = true;
    quad.uvScale = {2, 1};
    list.AddQuad(quad, key);
    renderer.Render(list, camera);
    const float centres[4] = {-17.5f, -7.5f, 2.5f, 12.5f};
    const Color expected[4] = {RED, BLUE, RED, BLUE};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(ColorNear(WorldPixel(renderer, camera, {centres[i], 0}), expected[i])) << "tile " << i;
}

TEST_F(RendererPixelTest, PolylineDrawsAlongItsPoints) {
    std::vector<Vec2> aim{{-20, -10}, {0, 0}, {20, -10}};
    list.AddPolyline(aim, 2, GREEN, key);
    renderer.Render(list, camera);
    EXPECT_TRUE(ColorNear(WorldPixel(renderer, camera, {-10, -5}), GREEN, 0.1f));
    EXPECT_TRUE(ColorNear(WorldPixel(renderer, camera, {10, -5}), GREEN, 0.1f));
    // A filled outline would cover (0, -5); the stroke leaves it black.
    EXPECT_TRUE(ColorNear(WorldPixel(renderer, camera, {0, -5}), BLACK));
    EXPECT_TRUE(ColorNear(WorldPixel(renderer, camera, {0, 3}), BLACK));
}

TEST_F(RendererPixelTest, ScreenItemsUseBottomLeftPixels) {
    list.AddFilledRect({0, 0, 10, 5}, BLUE, key, DrawSpace::SCREEN);
    renderer.Render(list, camera);
    EXPECT_TRUE(ColorNear(ScreenPixel(renderer, {2, 2}), BLUE));
    EXPECT_TRUE(ColorNear(renderer.Frame().ColorAt(2, 79), BLUE));
    EXPECT_TRUE(ColorNear(renderer.Frame().ColorAt(2, 0), BLACK));
}

TEST_F(RendererPixelTest, DegenerateTransformsDrawNothing) {
    VectorShape shape{{Circle({0, 0}, 1, RED)}};
    // A zero scale can't be inverted, and a cairo context keeps an error once one occurs, so
    // passing such a matrix on would stop later drawing too. Both the keyed and the direct shape
    // call are tried.
    list.AddVectorShape(shape, "dot", Affine::Scaling({0, 5}), WHITE, key);
    list.AddShape(shape, Affine::Scaling({5, 0}), WHITE, key);
    list.AddFilledRect({-5, -5, 10, 10}, GREEN, key);  // proves cairo still draws after them
    renderer.Render(list, camera);
    EXPECT_TRUE(ColorNear(WorldPixel(renderer, camera, {0, 0}), GREEN));
}

}  // namespace
}  // namespace engine
