/*
 * Draws UI canvases with the software renderer and checks single pixels of the result. A test
 * builds elements, calls Render, which submits the world to a draw list and rasterises it, and
 * reads colours back through At. Renderer and camera are both 320 x 180, so a unit of the screen
 * canvas is a pixel unless a test changes the scale mode. Rectangles cover their start but not
 * their end: x 40 with width 80 fills columns 40 to 119. The background is black, so a black pixel
 * mostly stands for nothing drawn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "UiTestSupport.h"
#include "platform/render/Camera.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRenderer.h"

namespace engine {
namespace {

constexpr Color RED{1, 0, 0, 1};
constexpr Color BLACK{0, 0, 0, 1};
constexpr Color WHITE{1, 1, 1, 1};

::testing::AssertionResult Near(Color actual, Color expected, float tolerance = 0.02f) {
    // Alpha is left out of the comparison. The default tolerance of 0.02 is about 5 steps of 255,
    // enough for rounding to 8 bits.
    const bool near = std::fabs(actual.r - expected.r) <= tolerance && std::fabs(actual.g - expected.g) <= tolerance &&
                      std::fabs(actual.b - expected.b) <= tolerance;
    if (near) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << actual.r << ", " << actual.g << ", " << actual.b << ")";
}

// Draws the world's canvases on a 320 x 180 software screen.
class UiRenderTest : public uitest::UiTest {
protected:
    static RenderSettings Screen(int width, int height) {
        RenderSettings settings;
        settings.width = width;
        settings.height = height;
        return settings;
    }
    void Render() {
        // A new list for each call, so a second Render after a change holds only the current
        // picture.
        DrawList list;
        UiRenderer::Submit(engine.world(), list, camera);
        renderer.Render(list, camera);
    }
    // The pixel whose square has its bottom-left corner at the screen point (y up).
    Color At(float x, float y) const {
        // The frame counts rows from the top and the tests count from the bottom: y 0 reads row
        // 179 and y 179 reads row 0.
        return renderer.Frame().ColorAt(static_cast<int>(x), renderer.Height() - 1 - static_cast<int>(y));
    }
    Image& Picture(GameObject& parent, const std::string& name, Rect area, Color color = RED) {
        auto& image = Element(parent, name, area).gameObject().AddComponent<Image>();
        image.color = color;
        return image;
    }

    SoftwareRenderer renderer{Screen(320, 180)};
    Camera camera{320, 180};
};

TEST_F(UiRenderTest, AButtonCoversExactlyItsRectangle) {
    int clicks = 0;
    MakeButton(root(), "Play", {40, 40, 80, 40}, clicks).GetComponent<Image>()->color = RED;
    Render();
    EXPECT_TRUE(Near(At(80, 60), RED));
    // Two opposite corners and the first pixel past each side pin the edges: 40 to 119 across and
    // 40 to 79 up.
    EXPECT_TRUE(Near(At(40, 40), RED));
    EXPECT_TRUE(Near(At(119, 79), RED));
    EXPECT_TRUE(Near(At(39, 60), BLACK));
    EXPECT_TRUE(Near(At(120, 60), BLACK));
    EXPECT_TRUE(Near(At(80, 80), BLACK));
    EXPECT_TRUE(Near(At(80, 39), BLACK));
}

TEST_F(UiRenderTest, ThePressedTintDarkensTheButton) {
    int clicks = 0;
    Button& button = MakeButton(root(), "Play", {40, 40, 80, 40}, clicks);
    button.GetComponent<Image>()->color = WHITE;
    // No fade, so the pressed tint shows in full after the frames below.
    button.colors.fadeDuration = 0;
    button.colors.pressed = {0.5f, 0.5f, 0.5f, 1};
    input().SetTouchSupported(true);
    input().TouchDown(0, {80, 60});
    engine.RunFrames(2);
    Render();
    EXPECT_TRUE(Near(At(80, 60), {0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(UiRenderTest, LaterSiblingsDrawOverEarlierOnes) {
    Picture(root(), "Back", {0, 0, 100, 100}, RED);
    Picture(root(), "Front", {50, 50, 100, 100}, WHITE);
    Render();
    EXPECT_TRUE(Near(At(25, 25), RED));
    EXPECT_TRUE(Near(At(75, 75), WHITE));
}

TEST_F(UiRenderTest, CanvasGroupAlphaFadesEverythingBelow) {
    GameObject& panel = Element(root(), "Panel", {0, 0, 320, 180}).gameObject();
    panel.AddComponent<CanvasGroup>().alpha = 0.5f;
    GameObject& inner = Element(panel, "Inner", {0, 0, 320, 180}).gameObject();
    // Group alphas multiply down the tree: the inner picture gets 0.5 * 0.5 = 0.25 over black.
    inner.AddComponent<CanvasGroup>().alpha = 0.5f;
    Picture(panel, "Half", {0, 0, 50, 50});
    Picture(inner, "Quarter", {100, 0, 50, 50});
    Render();
    EXPECT_TRUE(Near(At(25, 25), {0.5f, 0, 0, 1}));
    EXPECT_TRUE(Near(At(125, 25), {0.25f, 0, 0, 1}));
}

TEST_F(UiRenderTest, RadialFillSweepsClockwiseFromTheTop) {
    Image& ring = Picture(root(), "Ring", {100, 50, 80, 80});  // centre (140, 90)
    ring.fillMethod = FillMethod::RADIAL_360;
    ring.fillAmount = 0.25f;
    Render();
    // The samples lie 20 off the centre on both axes, so each falls in a quadrant of its own; a
    // quarter fill clockwise covers the top right only.
    EXPECT_TRUE(Near(At(160, 110), RED)) << "top right";
    EXPECT_TRUE(Near(At(120, 110), BLACK)) << "top left";
    EXPECT_TRUE(Near(At(160, 70), BLACK)) << "bottom right";
    ring.fillAmount = 0.75f;
    Render();
    EXPECT_TRUE(Near(At(160, 70), RED));
    EXPECT_TRUE(Near(At(120, 70), RED));
    EXPECT_TRUE(Near(At(120, 110), BLACK));
    ring.fillClockwise = false;
    ring.fillAmount = 0.25f;
    Render();
    EXPECT_TRUE(Near(At(120, 110), RED));
    EXPECT_TRUE(Near(At(160, 110), BLACK));
}

TEST_F(UiRenderTest, HorizontalFillShowsTheStartOnly) {
    Image& bar = Picture(root(), "Bar", {100, 50, 100, 20});
    bar.shape = ImageShape::ROUNDED_RECTANGLE;
    bar.cornerRadius = 4;
    bar.fillMethod = FillMethod::HORIZONTAL;
    bar.fillAmount = 0.3f;
    Render();
    // 30 of 100 units are filled, x 100 to 129; from the end it is x 170 to 199.
    EXPECT_TRUE(Near(At(120, 60), RED));
    EXPECT_TRUE(Near(At(135, 60), BLACK));
    bar.fillFromEnd = true;
    Render();
    EXPECT_TRUE(Near(At(190, 60), RED));
    EXPECT_TRUE(Near(At(160, 60), BLACK));
}

TEST_F(UiRenderTest, CirclesLeaveTheirCornersEmpty) {
    Image& dot = Picture(root(), "Dot", {100, 50, 60, 60});
    dot.shape = ImageShape::CIRCLE;
    Render();
    EXPECT_TRUE(Near(At(130, 80), RED));
    // The circle has radius 30 around (130, 80). This point is 27 off on both axes, about 38 away,
    // so it is in the rectangle but outside the circle.
    EXPECT_TRUE(Near(At(103, 53), BLACK));
    EXPECT_TRUE(Near(At(156, 106), BLACK));
}

TEST_F(UiRenderTest, MasksCutTheirContent) {
    GameObject& viewport = Element(root(), "Viewport", {100, 50, 60, 60}).gameObject();
    viewport.AddComponent<RectMask>();
    // Positions are relative to the viewport, which covers x 100 to 159 and y 50 to 109. Wide
    // lands on x 60 to 259 and crosses both sides; Round lands on x 130 to 189 and crosses the
    // right one.
    Picture(viewport, "Wide", {-40, 10, 200, 20});
    Image& round = Picture(viewport, "Round", {30, 35, 60, 20}, WHITE);
    round.shape = ImageShape::ROUNDED_RECTANGLE;
    Picture(viewport, "Gone", {100, 0, 20, 20}, WHITE);  // wholly outside
    Render();
    EXPECT_TRUE(Near(At(130, 70), RED));
    EXPECT_TRUE(Near(At(95, 70), BLACK));
    EXPECT_TRUE(Near(At(165, 70), BLACK));
    EXPECT_TRUE(Near(At(150, 95), WHITE));
    EXPECT_TRUE(Near(At(165, 95), BLACK));
    EXPECT_TRUE(Near(At(210, 60), BLACK));
}

TEST_F(UiRenderTest, MasksCutTextAndVectorDrawingsAtTheirEdges) {
    GameObject& viewport = Element(root(), "Viewport", {100, 50, 60, 60}).gameObject();  // x 100..159
    viewport.AddComponent<RectMask>();
    auto& label = Element(viewport, "Label", {-40, 30, 140, 30}).gameObject().AddComponent<Text>();
    label.SetText("MWMWMWMWMW");  // far wider than the viewport, so it crosses both sides
    label.fontSize = 24;
    label.color = WHITE;
    // Green has no red in it, so the count of text pixels below, which looks at red, does not pick
    // up the drawing.
    Image& drawing = Picture(viewport, "Drawing", {30, 5, 60, 20}, {0, 1, 0, 1});  // x 130..189, y 55..74
    // The shape is 6 x 2 and the picture 60 x 20, the same proportions, so it can fill the picture
    // to its edges. It is white and takes the image's green as a tint.
    drawing.SetVectorShape(std::make_shared<VectorShape>(VectorShape{{VectorPrimitive::Rect({0, 0}, {6, 2}, WHITE)}}));
    Render();
    EXPECT_TRUE(Near(At(130, 60), {0, 1, 0, 1}));
    EXPECT_TRUE(Near(At(159, 60), {0, 1, 0, 1})) << "the last column inside the mask";
    EXPECT_TRUE(Near(At(160, 60), BLACK)) << "the first column outside";
    int textInside = 0, textOutside = 0;
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x) {
            if (At(static_cast<float>(x), static_cast<float>(y)).r < 0.2f) continue;
            (x >= 100 && x < 160 && y >= 50 && y < 110 ? textInside : textOutside)++;
        }
    EXPECT_GT(textInside, 50);
    EXPECT_EQ(textOutside, 0);
}

TEST_F(UiRenderTest, NestedMasksShowOnlyWhereTheyOverlap) {
    GameObject& outer = Element(root(), "Outer", {100, 50, 60, 60}).gameObject();  // x 100..159, y 50..109
    outer.AddComponent<RectMask>();
    GameObject& inner = Element(outer, "Inner", {30, 30, 60, 60}).gameObject();  // x 130..189, y 80..139
    inner.AddComponent<RectMask>();
    // The offsets -130 and -80 undo those of both masks (100 + 30 and 50 + 30), so the label
    // covers the whole screen.
    auto& label = Element(inner, "Label", {-130, -80, 320, 180}).gameObject().AddComponent<Text>();
    label.SetText("WWWWWWWWWWWWWWWWWWWW\nWWWWWWWWWWWWWWWWWWWW\nWWWWWWWWWWWWWWWWWWWW\nWWWWWWWWWWWWWWWWWWWW");
    label.fontSize = 40;
    label.color = {0, 0, 1, 1};
    Picture(inner, "Fill", {-130, -80, 320, 180});  // the whole screen, in red over the text
    Render();
    // The masks share x 130 to 159 and y 80 to 109. These are two opposite corners of that area,
    // and the black points below each lie one pixel past an edge.
    EXPECT_TRUE(Near(At(130, 80), RED));
    EXPECT_TRUE(Near(At(159, 109), RED));
    EXPECT_TRUE(Near(At(129, 90), BLACK)) << "outside the inner mask";
    EXPECT_TRUE(Near(At(140, 79), BLACK));
    EXPECT_TRUE(Near(At(160, 90), BLACK)) << "outside the outer mask";
    EXPECT_TRUE(Near(At(140, 110), BLACK));
    int blue = 0;
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x) blue += At(static_cast<float>(x), static_cast<float>(y)).b > 0.2f;
    EXPECT_EQ(blue, 0) << "the text lies under the fill inside both masks and is cut everywhere else";
}

TEST_F(UiRenderTest, StateTintsShowInThePicture) {
    int clicks = 0;
    Button& button = MakeButton(root(), "Play", {40, 40, 80, 40}, clicks);
    button.GetComponent<Image>()->color = WHITE;
    button.colors.fadeDuration = 0;
    Press({80, 60});
    Render();
    // The default pressed tint is 200 of 255 on each colour channel; on a white image it is seen
    // unchanged.
    const float pressed = 200 / 255.0f;
    EXPECT_TRUE(Near(At(80, 60), {pressed, pressed, pressed, 1}));
    // After the release the pointer is still over the button, so it goes to highlighted and not to
    // normal.
    Release({80, 60});
    Render();
    EXPECT_TRUE(Near(At(80, 60), {245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1})) << "highlighted";
    button.interactable = false;
    engine.RunFrames(1);
    Render();
    const float disabled = pressed * 128 / 255.0f;  // grey at half alpha over black
    EXPECT_TRUE(Near(At(80, 60), {disabled, disabled, disabled, 1}));
}

TEST_F(UiRenderTest, TexturesAreTintedAndCutByTheirFill) {
    auto texture = std::make_shared<Texture>(4, 4, Texture::Pack(WHITE));
    // Columns 2 and 3 of 4 are blue, so on an 80 wide picture at x 100 the colours meet at x 140.
    for (int y = 0; y < 4; ++y)
        for (int x = 2; x < 4; ++x) texture->Row(y)[x] = Texture::Pack({0, 0, 1, 1});  // right half blue
    Image& picture = Picture(root(), "Picture", {100, 50, 80, 40}, {1, 1, 0, 1});
    picture.SetTexture(texture);
    Render();
    EXPECT_TRUE(Near(At(110, 70), {1, 1, 0, 1})) << "white tinted yellow";
    // The tint multiplies: (0, 0, 1) by (1, 1, 0) is black, though the picture is drawn here.
    EXPECT_TRUE(Near(At(170, 70), BLACK)) << "blue tinted yellow";
    picture.color = WHITE;
    picture.fillMethod = FillMethod::HORIZONTAL;
    picture.fillAmount = 0.25f;
    Render();
    EXPECT_TRUE(Near(At(110, 70), WHITE));
    // A quarter fill ends at x 120. The texture is white at 130, so black here means that the fill
    // cut it.
    EXPECT_TRUE(Near(At(130, 70), BLACK));
    picture.fillMethod = FillMethod::RADIAL_360;
    picture.fillAmount = 0.5f;
    Render();
    EXPECT_TRUE(Near(At(170, 70), {0, 0, 1, 1})) << "the right half is swept";
    EXPECT_TRUE(Near(At(110, 70), BLACK));
}

TEST_F(UiRenderTest, WorldCanvasesDrawWhereTheirObjectIs) {
    GameObject& bar = engine.world().Create("HealthBar");
    bar.transform().localPosition = {2, 1, 0};
    bar.transform().localScale = {0.01f, 0.01f, 1};
    // 100 x 20 at scale 0.01 is 1 x 0.2 world units around (2, 1), so x runs from 1.5 to 2.5 and
    // the sample at 2.7 is past the end.
    bar.AddComponent<RectTransform>().sizeDelta = {100, 20};
    bar.AddComponent<UiCanvas>().renderMode = CanvasRenderMode::WORLD;
    auto& fill = bar.CreateChild("Fill").AddComponent<RectTransform>();
    fill.SetAnchors({0, 0}, {1, 1});
    // With the anchors stretched over the parent, a zero sizeDelta gives exactly the parent's
    // size.
    fill.sizeDelta = {};
    fill.gameObject().AddComponent<Image>().color = RED;
    Render();
    const Vec2 centre = camera.WorldToScreen({2, 1});
    EXPECT_TRUE(Near(At(centre.x, centre.y), RED));
    const Vec2 beyond = camera.WorldToScreen({2.7f, 1});
    EXPECT_TRUE(Near(At(beyond.x, beyond.y), BLACK));
}

TEST_F(UiRenderTest, MasksOnWorldCanvasesCutInTheWorld) {
    GameObject& bar = engine.world().Create("HealthBar");
    bar.transform().localPosition = {2, 1, 0};
    bar.transform().localScale = {0.01f, 0.01f, 1};
    bar.AddComponent<RectTransform>().sizeDelta = {100, 20};  // 1 x 0.2 world units
    bar.AddComponent<UiCanvas>().renderMode = CanvasRenderMode::WORLD;
    bar.AddComponent<RectMask>();
    auto& fill = bar.CreateChild("Fill").AddComponent<RectTransform>();
    fill.SetAnchors({0, 0}, {1, 1});
    fill.sizeDelta = {200, 0};  // twice as wide as the bar
    auto& glyphs = fill.gameObject().AddComponent<Image>();
    glyphs.color = RED;
    glyphs.SetVectorShape(std::make_shared<VectorShape>(VectorShape{{VectorPrimitive::Rect({0, 0}, {2, 1}, WHITE)}}));
    Render();
    const Vec2 left = camera.WorldToScreen({1.5f, 1}), right = camera.WorldToScreen({2.5f, 1});
    EXPECT_TRUE(Near(At(left.x + 1, left.y), RED));
    EXPECT_TRUE(Near(At(right.x - 1, right.y), RED));
    EXPECT_TRUE(Near(At(left.x - 2, left.y), BLACK));
    EXPECT_TRUE(Near(At(right.x + 1, right.y), BLACK));
}

TEST_F(UiRenderTest, TextDrawsInsideItsRectangle) {
    auto& label = Element(root(), "Label", {100, 60, 120, 40}).gameObject().AddComponent<Text>();
    label.SetText("Play");
    label.fontSize = 24;
    label.color = WHITE;
    Render();
    int inside = 0, outside = 0;
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x) {
            if (At(static_cast<float>(x), static_cast<float>(y)).r < 0.2f) continue;
            (x >= 100 && x < 220 && y >= 60 && y < 100 ? inside : outside)++;
        }
    // Bright pixels are required inside as well, since an empty picture would pass the second
    // check alone.
    EXPECT_GT(inside, 50);
    EXPECT_EQ(outside, 0);
}

TEST_F(UiRenderTest, AReferenceLayoutScalesWithTheScreen) {
    canvas->scaleMode = CanvasScaleMode::SCALE_WITH_SCREEN_SIZE;  // 1280 x 720 onto 320 x 180
    Picture(root(), "Button", {400, 200, 400, 200});
    Render();
    // The scale is 320 / 1280 = 0.25, so a 400 x 200 picture at (400, 200) covers x 100 to 199 and
    // y 50 to 99.
    EXPECT_TRUE(Near(At(101, 51), RED));
    EXPECT_TRUE(Near(At(199, 99), RED));
    EXPECT_TRUE(Near(At(99, 75), BLACK));
    EXPECT_TRUE(Near(At(201, 75), BLACK));
}

}  // namespace
}  // namespace engine
