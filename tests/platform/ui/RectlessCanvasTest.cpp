// A canvas whose object has no RectTransform is laid out as if it had one covering the screen
// with its pivot in the middle: its elements sit, draw and take the pointer where they would on
// a canvas with such a RectTransform.
#include <gtest/gtest.h>

#include <string>

#include "UiTestSupport.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"

namespace engine {
namespace {

// The first five fields are what Place writes into a RectTransform; onScreen is the result
// expected from them. Tests that work out their own expectation pass {} for it, and Place never
// reads it.
struct Placement {
    std::string name;
    Vec2 anchorMin, anchorMax, pivot, position, size;
    Rect onScreen;  // where it lands on a 1280 x 720 screen, in pixels
};

class RectlessCanvasTest : public uitest::UiTest {
protected:
    // Only the fixture's canvas gets switched off, so its elements can't take the pointer or
    // affect the layout under test. "Hud" is given a UiCanvas and no RectTransform. The scale mode
    // makes one canvas unit one pixel, which lets the table below use the same numbers for sizes
    // and for screen pixels.
    RectlessCanvasTest() {
        root().SetActive(false);  // the fixture's canvas, which has a RectTransform
        GameObject& object = engine.world().Create("Hud");
        bare = &object.AddComponent<UiCanvas>();
        bare->scaleMode = CanvasScaleMode::CONSTANT_PIXEL_SIZE;
    }
    // The element becomes a direct child of the bare canvas, so its anchors resolve against
    // whatever rectangle that canvas stands for. Its sizeDelta is added to the span between the
    // anchors rather than being the size itself.
    RectTransform& Place(const Placement& p) {
        auto& rect = bare->gameObject().CreateChild(p.name).AddComponent<RectTransform>();
        rect.SetAnchors(p.anchorMin, p.anchorMax);
        rect.pivot = p.pivot;
        rect.anchoredPosition = p.position;
        rect.sizeDelta = p.size;
        return rect;
    }
    // Converts two opposite corners and takes their difference, which is enough for the unrotated
    // elements used here. The local rectangle is measured from the pivot, so its x and y are often
    // negative.
    static Rect ScreenBounds(const RectTransform& rect) {
        const Rect local = rect.rect();
        Vec2 low, high;
        EXPECT_TRUE(rect.LocalToScreen({local.x, local.y}, low));
        EXPECT_TRUE(rect.LocalToScreen({local.x + local.width, local.y + local.height}, high));
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    UiCanvas* bare = nullptr;
};

// Allows a thousandth of a pixel, since the corners pass through several float conversions.
void ExpectRectNear(Rect actual, Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// TopRight: the anchor is at (1280, 720), the offset puts the pivot at (1270, 710), and as the
// pivot is the upper right corner, the lower left one is at (1170, 660). BottomBar: the anchors
// span 1280, -40 leaves 1240, and a pivot in the middle puts the left edge at 640 - 620 = 20.
const Placement PLACEMENTS[] = {
    {"TopRight", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {1170, 660, 100, 50}},
    {"BottomLeft", {0, 0}, {0, 0}, {0, 0}, {20, 30}, {80, 40}, {20, 30, 80, 40}},
    {"Centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {540, 310, 200, 100}},
    {"BottomBar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {-40, 60}, {20, 0, 1240, 60}},
    {"Stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1280, 720}},
};

TEST_F(RectlessCanvasTest, ElementsAreLaidOutOverTheWholeScreen) {
    for (const Placement& p : PLACEMENTS) {
        SCOPED_TRACE(p.name);
        const RectTransform& rect = Place(p);
        ExpectRectNear(ScreenBounds(rect), p.onScreen);
        // The screen canvas puts its origin at the screen's centre, as a centred RectTransform would.
        ExpectRectNear(rect.CanvasBounds(), {p.onScreen.x - 640, p.onScreen.y - 360, p.onScreen.width, p.onScreen.height});
    }
}

TEST_F(RectlessCanvasTest, EachElementTakesThePointerOnItsOwnRectangle) {
    for (const Placement& p : PLACEMENTS) {
        SCOPED_TRACE(p.name);
        RectTransform& rect = Place(p);
        rect.gameObject().AddComponent<Image>();
        int clicks = 0;
        // The listener holds a reference to a counter that ends with this pass of the loop, so it
        // must not be called in a later pass.
        rect.gameObject().AddComponent<Button>().onClick.AddListener([&clicks] { ++clicks; });
        Tap(p.onScreen.Center());
        EXPECT_EQ(clicks, 1);
        Vec2 local;
        // An assertion, because local has no meaning if the conversion fails.
        ASSERT_TRUE(rect.ScreenToLocal(p.onScreen.Center(), local));
        EXPECT_NEAR(local.x, rect.rect().Center().x, 1e-3f);
        EXPECT_NEAR(local.y, rect.rect().Center().y, 1e-3f);
        // Centre and Stretched share the midpoint (640, 360), so an element left active could
        // compete for a later tap and call a listener whose counter is gone.
        rect.gameObject().SetActive(false);
    }
}

TEST_F(RectlessCanvasTest, ASliderFollowsTheFingerWhereItIsDrawn) {
    // A track along the bottom-left corner: screen x 100..500.
    RectTransform& track = Place({"Volume", {0, 0}, {0, 0}, {0, 0}, {100, 40}, {400, 20}, {}});
    track.gameObject().AddComponent<Image>();
    auto& handle = track.gameObject().CreateChild("Handle").AddComponent<RectTransform>();
    handle.sizeDelta = {20, 0};
    auto& slider = track.gameObject().AddComponent<Slider>();
    slider.handleRect = &handle;
    // (400 - 100) / 400 gives 0.75 of the track, and the move to 200 gives 0.25.
    Press({400, 50});
    EXPECT_FLOAT_EQ(slider.value(), 0.75f);
    MoveTo({200, 50});
    EXPECT_FLOAT_EQ(slider.value(), 0.25f);
    Release({200, 50});
    // The handle is anchored within the track, so its centre is drawn at 100 + 0.25 * 400 = 200,
    // right under the finger.
    EXPECT_NEAR(ScreenBounds(handle).Center().x, 200, 1e-3f);
}

TEST_F(RectlessCanvasTest, SettingASizeUnderStretchedAnchorsUsesTheScreen) {
    RectTransform& bar = Place({"Bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 60}, {}});
    // The anchors already span 1280 units, so SetSize has to store 1000 - 1280 = -280. The pivot
    // in the middle leaves (1280 - 1000) / 2 = 140 on each side.
    bar.SetSize({1000, 60});
    EXPECT_FLOAT_EQ(bar.sizeDelta.x, -280);
    ExpectRectNear(ScreenBounds(bar), {140, 0, 1000, 60});
}

TEST_F(RectlessCanvasTest, TheLayoutFollowsTheScreenItIsShownOn) {
    bare->scaleMode = CanvasScaleMode::SCALE_WITH_SCREEN_SIZE;
    bare->SetScreenSize({1920, 1080});  // 1.5 pixels per unit
    RectTransform& corner = Place({"TopRight", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {}});
    corner.gameObject().AddComponent<Image>();
    int clicks = 0;
    corner.gameObject().AddComponent<Button>().onClick.AddListener([&clicks] { ++clicks; });
    // The margin of 10 becomes 15 pixels and the size 150 x 75, so the left edge is 1920 - 15 -
    // 150 = 1755 and the lower edge 1080 - 15 - 75 = 990.
    ExpectRectNear(ScreenBounds(corner), {1755, 990, 150, 75});
    Tap({1830, 1027});
    EXPECT_EQ(clicks, 1);
    // Five pixels left of the edge at 1755, so the count must stay at 1.
    Tap({1750, 1027});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine
